// @file The rules the raid preparation screen and its button rows decide by.
#include "Classes/ccb/parts/raid/preparation_result/RaidPreparationRules.h"

#include "Classes/Work/ScopedCompositionSort.h"

namespace RaidPreparationRules {

namespace {

// Decides what the raid preparation screen shows and allows, from plain values and without
// touching a node; the caller applies the returned structs and texts. An attack can pass through
// several of these rules. hasPointsFor tells whether the points suffice, a pending value names the
// attack a recovery popup was opened for, pickResult describes that popup's button after a pick,
// and attackOf turns the pending value back into an attack type. The const char* results point to
// string literals, so callers must not free them.
constexpr const char* kTitleUse = "使用する";
constexpr const char* kTitleRecoverNormal = "回復して\n通常攻撃";
constexpr const char* kTitleRecoverNormalReverse = "回復して\nお助け";
constexpr const char* kTitleRecoverFull = "全回復して\n６倍攻撃";
constexpr const char* kTitleRecoverFullReverse = "全回復して\n全力お助け";

constexpr const char* kReliefLimit = "救援依頼の送信可能上限数\nに達しています。";
constexpr const char* kReliefNoMember = "現在、援助依頼を送信できる\nサークルメンバーがいません。";
constexpr const char* kReliefAskAll = "全体に救援要請を送りますか？";
constexpr const char* kReliefAskCircle = "サークルに救援要請を送りますか？";
constexpr const char* kReliefSentAll = "全体に救援要請を送りました。";
constexpr const char* kReliefSentCircle = "サークルに救援要請を送りました。";

constexpr const char* kButtonBlue = "image/ui_common_btn_long_blue.png";
constexpr const char* kButtonDisabled = "image/ui_common_btn_long_desable.png";

constexpr int kRefusedEventOver = 24005;
constexpr int kRefusedBossGone = 24006;

struct SortRow {
  const char* text;
  int type;
};
// Indexed directly by menu row, so the order here is the order of the menu. Row 0 is the caption,
// and its type 0 is also what sortType gives for a row out of range.
const SortRow kSortRowsTable[kSortRows] = {
  { "編成メニュー", 0 },
  { "おすすめ", ZelvothCommon::kSortCompositionBalance },
  { "攻撃重視", ZelvothCommon::kSortCompositionOffense },
  { "防御重視", ZelvothCommon::kSortCompositionDefense },
};

const char* attributeShortName(int attribute) {
  switch (attribute) {
    case 1: return "ﾛｰｽﾞ";
    case 2: return "ﾘﾘｨ";
    case 3: return "ｻﾝﾌﾗﾜｰ";
    default: return "";
  }
}

}  // namespace

VisitLayout visitLayout(bool findUserFlg, bool firstTimesFlg) {
  VisitLayout layout;
  // A finder's first visit has neither ranking nor relief row, and later visits have both. A
  // supporter always has the ranking and never the relief row, and on the first visit gets the
  // middle attack slot alone.
  layout.ranking = !(findUserFlg && firstTimesFlg);
  layout.relief = findUserFlg && !firstTimesFlg;
  layout.firstAttackOnly = !findUserFlg && firstTimesFlg;
  return layout;
}

const char* headerTitle(bool findUserFlg, bool reverse) {
  if (reverse) return findUserFlg ? "お助け準備" : "お助け準備・救援中";
  return findUserFlg ? "レイドボス戦闘準備" : "レイドボス戦闘準備・救援中";
}

bool hasPointsFor(Work::eRaidAttackType type, int raidPoint) {
  switch (type) {
    case Work::kRaidAttackNormal: return raidPoint > 0;
    case Work::kRaidAttackSuicide: return raidPoint > kFullRaidPoint - 1;
    default: return true;
  }
}

Work::eRaidAttackType attackOf(int pending) {
  if (pending == kPendingNormal) return Work::kRaidAttackNormal;
  if (pending == kPendingFull) return Work::kRaidAttackSuicide;
  return Work::kRaidAttackNone;
}

int pointsNeeded(int pending) {
  if (pending == kPendingNormal) return 1;
  if (pending == kPendingFull) return kFullRaidPoint;
  return 0;
}

PickResult pickResult(int pendingAttack, int itemId, int count, int raidPoint, bool reverse) {
  // Starts as "change nothing": title, enabled and attackAfterUse count only when their change
  // flags are set.
  PickResult result { false, "", false, false, false, kPendingNone };
  // With nothing picked only the title goes back; the button's state and the attack stay as they
  // were.
  if (count <= 0) {
    result.changeTitle = true;
    result.title = kTitleUse;
    return result;
  }
  // One pick of any item is enough for the normal attack, so the points are not checked and the
  // button's state is not touched.
  if (pendingAttack == kPendingNormal) {
    result.changeTitle = true;
    result.title = reverse ? kTitleRecoverNormalReverse : kTitleRecoverNormal;
    result.changeAttack = true;
    result.attackAfterUse = kPendingNormal;
    return result;
  }
  if (pendingAttack != kPendingFull) return result;
  result.changeEnabled = true;
  // Item 6 suffices alone; any other item counts as one point each. From 2 raid points, two of
  // item 7 make 4 and this return disables the button, leaving title and attack alone; three make
  // 5 and go on to enable it.
  if (itemId != kItemFullRecovery && count + raidPoint < kFullRaidPoint) return result;
  result.enabled = true;
  result.changeTitle = true;
  result.title = reverse ? kTitleRecoverFullReverse : kTitleRecoverFull;
  result.changeAttack = true;
  result.attackAfterUse = kPendingFull;
  return result;
}

RecoveryStock recoveryStock(int expiringCount, int ownedCount) {
  // The two counts are never added: 2 expiring and 7 owned give a total of 2.
  if (expiringCount > 0) return { expiringCount, true };
  return { ownedCount, false };
}

ReliefPress reliefPress(bool circle, bool reliefPossible, bool guildReliefPossible) {
  if (!circle) {
    return { reliefPossible, reliefPossible ? kReliefAskAll : kReliefLimit, kReliefSentAll, Work::kRaidRelieAll };
  }
  const char* message = kReliefLimit;
  // The sending limit is reported ahead of a lack of members: the circle's own flag chooses the
  // text only while relief is possible at all.
  if (reliefPossible) message = guildReliefPossible ? kReliefAskCircle : kReliefNoMember;
  return { reliefPossible && guildReliefPossible, message, kReliefSentCircle, Work::kRaidRelieGuild };
}

const char* reliefLeftImage(bool reliefPossible, bool /*guildReliefPossible*/) {
  return reliefPossible ? kButtonBlue : kButtonDisabled;
}

const char* reliefRightImage(bool reliefPossible, bool guildReliefPossible) {
  return reliefPossible && guildReliefPossible ? kButtonBlue : kButtonDisabled;
}

std::vector<std::string> userCardIds(const std::vector<IUserCard>& cards) {
  std::vector<std::string> ids;
  for (const IUserCard& card : cards) {
    // Skipping empty ids closes the gaps, so an index in the result need not match the card's
    // place in the party.
    if (card.userCardId[0] != '\0') ids.emplace_back(card.userCardId);
  }
  return ids;
}

int pointsBefore(const Work::APIRaidBossExecuteParam& battle) {
  return battle.subjugationPoint - battle.getSubjugationPoint;
}

bool offersEventTop(int code) { return code == kRefusedEventOver || code == kRefusedBossGone; }

int sortType(int row) { return row >= 0 && row < kSortRows ? kSortRowsTable[row].type : 0; }

std::string sortText(int row, bool reverse, int attribute) {
  if (row < 0 || row >= kSortRows) return std::string();
  // The caption never names an attribute. In the rescue raid, row 2 with attribute 1 reads
  // "攻撃重視(ﾛｰｽﾞ優先)".
  if (!reverse || row == 0) return kSortRowsTable[row].text;
  return std::string(kSortRowsTable[row].text) + "(" + attributeShortName(attribute) + "優先)";
}

}  // namespace RaidPreparationRules
