// @file The text row of the PvP result list.
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultText.h"

#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/PvpWork/PvpSeasonWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpTitleName.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "data/user/IUserSeasonPvpRank.h"
#include "data/work/PvPDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace Zorvik {

namespace {

// Fills one result row in one of two blocks of the same layout. Loading comes first: onLoadCCB
// registers the nested parts' loaders, and onAssignCCBMemberVariable stores the layout's nodes as
// members. The caller then picks setPvpUserAndBattleType or setSeasonResult, and both show their
// own block and hide the other. The wording is chosen in the static functions promotionLine and
// seasonArrowTimeline, which touch no nodes and so work without a loaded layout. Members that were
// not bound are skipped when the row is filled.
const char* const kSource = "Classes/ccb/parts/pvp/CCBPartsPvpResultText";
// The promotionBattleType of a rank that asks for wins in a row; other values get the
// wins-out-of-battles text.
constexpr int kSuccessiveWinsType = 2;

std::string number(int value) {
  char text[32];
  std::snprintf(text, sizeof text, "%d", value);
  return text;
}

// A pattern with a single %d simply ignores `second`, as printf drops surplus arguments. Text
// beyond 127 bytes is cut.
std::string format(const char* pattern, int first, int second = 0) {
  char text[128];
  std::snprintf(text, sizeof text, pattern, first, second);
  return text;
}

void write(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

// Decides by battle type first, then by the wins still missing, then by whether a rank above
// exists. Fields not set here keep their defaults, so the number stays hidden and the font size
// unchanged unless a branch says otherwise.
CCBPartsPvpResultText::PromotionLine CCBPartsPvpResultText::promotionLine(const Work::PvpUser& user, int battleType,
                                                                          const MPvpRank* nextRank) {
  PromotionLine line;
  if (battleType != kRankedBattle) {
    // With no rank above there is nothing to announce: changeText stays false and the layout's own
    // text remains.
    if (!nextRank) return line;
    const Work::PvpUserPromotionBattle& battle = user.pvpUserPromotionBattle;
    line.changeText = true;
    // With 2 wins needed in a row the line reads あと2連勝で昇格!!. With 3 battles left and 2 wins needed
    // it reads あと3戦中2勝で昇格!!, so the battle count must be passed before the win count.
    line.text = nextRank->promotionBattleType == kSuccessiveWinsType
                    ? format("あと%d連勝で昇格!!", battle.remainingPromotionBattleWinCount)
                    : format("あと%d戦中%d勝で昇格!!", battle.remainingPromotionBattleCount,
                             battle.remainingPromotionBattleWinCount);
    line.fontSizeDelta = -2;
    return line;
  }
  const int wins = user.remainingPromotionWinRankCount;
  line.changeText = true;
  if (wins > 0) {
    line.number = number(wins);
    // The count appears in one place only. Without a promotion battle ahead, the separate number
    // label shows it over the gap left in the text; otherwise the text holds the number itself and
    // the label is hidden. For 3 wins that is a visible "3", or あと3勝で昇格戦突入!!.
    line.numberVisible = !user.nextPromotionHasPromotionBattle;
    line.text = user.nextPromotionHasPromotionBattle ? format("あと%d勝で昇格戦突入!!", wins) : "あと　 勝で昇格!!";
    return line;
  }
  // No wins are missing here (zero or less), so the line depends only on whether a rank above
  // exists.
  if (nextRank) {
    line.text = "次の対抗戦から昇格戦突入!!";
    line.fontSizeDelta = -1;
  } else {
    line.text = "上位階級準備中";
  }
  return line;
}

// Works on the plain numbers: from 3 to 5 gives "rankUp", from 5 to 3 "rankDown". An empty result
// means that no animation is to be played.
std::string CCBPartsPvpResultText::seasonArrowTimeline(int lastSeasonRank, int seasonPvpRank) {
  if (lastSeasonRank == -1 || lastSeasonRank == seasonPvpRank) return std::string();
  return lastSeasonRank < seasonPvpRank ? "rankUp" : "rankDown";
}

CCBPartsPvpResultText* CCBPartsPvpResultText::create(CCNode* parent, CCBReader* reader) {
  return CCB::Parts::createPart<CCBPartsPvpResultText>(parent, reader);
}

// The cast gives null when nothing was loaded or the root is of another class, so callers must
// check the result.
CCBPartsPvpResultText* CCBPartsPvpResultText::createFromCCB() {
  return dynamic_cast<CCBPartsPvpResultText*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpResultTextBuilderLoader::loader()));
}

// The layout nests these three parts by class name, so their loaders must be in the reader's
// library before it reaches those nodes.
void CCBPartsPvpResultText::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader(CCBPartsPvpTitleName::kLayout, CCBPartsPvpTitleNameBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsBasicAnim", CCBPartsBasicAnimBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsPvpResultText::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "goUserDataClicked:")) return cccontrol_selector(&CCBPartsPvpResultText::goUserDataClicked);
  return nullptr;
}

// Accepts names only when this part is the owner, then looks them up in the table and hands the
// node to the matching member. The result tells the reader whether the name was taken.
bool CCBPartsPvpResultText::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  // One of the two pointers is set in a row and the other is null; the loop below uses this to
  // pick the member's type. A new row must keep to it.
  struct Binding {
    const char* name;
    engine::RetainPtr<CCNode>* node;
    engine::RetainPtr<CCLabelTTF>* label;
  };
  const Binding bindings[] = {
    { "ccbNodePvpResultNormal_", &m_normal, nullptr },
    { "ccbNodeTotalResult_", &m_totalNode, nullptr },
    { "ccbTotalWinCount_", nullptr, &m_totalWin },
    { "ccbTotalLoseCount_", nullptr, &m_totalLose },
    { "ccbNodeAttackResult_", &m_attackNode, nullptr },
    { "ccbAttackWinCount_", nullptr, &m_attackWin },
    { "ccbAttackLoseCount_", nullptr, &m_attackLose },
    { "ccbNodeRankup_", &m_rankUpNode, nullptr },
    { "ccbRankUpPoint_", nullptr, &m_rankUpPoint },
    { "ccbRankUpText_", nullptr, &m_rankUpText },
    { "ccbNodeConsecutiveWin_", &m_consecutiveNode, nullptr },
    { "ccbConsecutiveVictories_", nullptr, &m_consecutive },
    { "ccbMedalLabelBefore_", nullptr, &m_medalBefore },
    { "ccbMedalLabelAfter_", nullptr, &m_medalAfter },
    { "ccbShowUserDataNode_", &m_showUserData, nullptr },
    { "ccbNodePvpResultSeason_", &m_season, nullptr },
    { "ccbLabelCrownBefore_", nullptr, &m_crownBefore },
    { "ccbLabelCrownAfter_", nullptr, &m_crownAfter },
    { "ccbLabelMedalBefore_", nullptr, &m_seasonMedalBefore },
    { "ccbLabelMedalAfter_", nullptr, &m_seasonMedalAfter },
    { "ccbLabelSeasonRank_", nullptr, &m_seasonRank },
    { "ccbLabelSeasonWin_", nullptr, &m_seasonWin },
    { "ccbLabelSeasonLose_", nullptr, &m_seasonLose },
  };
  for (const Binding& binding : bindings) {
    if (!isMemberName(name, binding.name)) continue;
    return binding.node ? bindMember(*binding.node, node, kSource) : bindMember(*binding.label, node, kSource);
  }
  // These two members have types of their own that the table has no column for.
  if (isMemberName(name, "ccbPartsSeasonArrow_")) return bindMember(m_arrow, node, kSource);
  if (isMemberName(name, "ccbPartsPvpTitleName_")) return bindMember(m_titleName, node, kSource);
  // The fixed texts of the record blocks are the layout's own.
  return isMemberName(name, "ccbTotalHistoryTextFront_") || isMemberName(name, "ccbTotalHistoryTextWin_") ||
         isMemberName(name, "ccbTotalHistoryTextLose_") || isMemberName(name, "ccbAttackHistoryTextFront_") ||
         isMemberName(name, "ccbAttackHistoryTextWin_") || isMemberName(name, "ccbAttackHistoryTextLose_");
}

void CCBPartsPvpResultText::setPvpUserAndBattleType(const Work::PvpUser& user, int battleType) {
  show(m_normal.get(), true);
  show(m_season.get(), false);
  write(m_totalWin.get(), number(user.offenseWinCountSum + user.defenseWinCountSum));
  write(m_totalLose.get(), number(user.offenseLoseCountSum + user.defenseLoseCountSum));
  write(m_attackWin.get(), number(user.offenseWinRankCount));
  write(m_attackLose.get(), number(user.offenseLoseRankCount));
  // The sum already includes the tickets just gained, so the old amount is found by subtraction: a
  // sum of 50 with 8 added shows 42, then 50.
  write(m_medalBefore.get(), number(user.pvpTicketSum - user.addedPvpTicket));
  write(m_medalAfter.get(), number(user.pvpTicketSum));
  showPromotionLine(user, battleType);
  // A streak of zero hides the whole block, not just its number.
  if (user.offenseConsecutiveWinCount > 0) {
    write(m_consecutive.get(), number(user.offenseConsecutiveWinCount));
  } else {
    show(m_consecutiveNode.get(), false);
  }
}

void CCBPartsPvpResultText::showPromotionLine(const Work::PvpUser& user, int battleType) {
  MPvpRank next;
  // Ranks count upwards, so the next one is pvpRank + 1. `next` is passed on only when the lookup
  // found a row.
  const bool hasNext = Data::PvPDataWork().getMPvpRank(&next, user.pvpRank + 1);
  const PromotionLine line = promotionLine(user, battleType, hasNext ? &next : nullptr);
  if (m_rankUpPoint) {
    // The number label is updated even when changeText is false; it then becomes empty and hidden.
    m_rankUpPoint->setString(line.number.c_str());
    m_rankUpPoint->setVisible(line.numberVisible);
  }
  if (!m_rankUpText || !line.changeText) return;
  m_rankUpText->setString(line.text.c_str());
  // The delta is added to the label's current size: a 20 point label goes to 18 for a promotion
  // battle.
  if (line.fontSizeDelta != 0) m_rankUpText->setFontSize(m_rankUpText->getFontSize() + line.fontSizeDelta);
}

void CCBPartsPvpResultText::setSeasonResult(const Work::SeasonPvpResult& result, const Work::PvpUser& user,
                                            int lastSeasonRank) {
  show(m_normal.get(), false);
  show(m_season.get(), true);
  const int seasonPvpId = Work::PvpSeasonWork::getPvpSeasonStatus().second;
  // The crowns after the battle and the season's wins and losses come from the player's stored row
  // for the current season, not from `result`.
  IUserSeasonPvpRank row;
  if (!Data::PvPDataWork().getIUserSeasonPvpRank(Work::MyUserWork::getUserId(), seasonPvpId, &row)) {
    CCLog("Assert failed: seasonPvpIdが不正:%d:", seasonPvpId);
  }
  // Taking the gain off the result's count gives the earlier one: 120 crowns with 15 added shows
  // 105.
  write(m_crownBefore.get(), number(result.userSeasonPvpRank.ratingCount - result.addRatingCount));
  write(m_crownAfter.get(), number(row.ratingCount));
  write(m_seasonMedalBefore.get(), number(user.pvpTicketSum - user.addedPvpTicket));
  write(m_seasonMedalAfter.get(), number(user.pvpTicketSum));
  write(m_seasonRank.get(), number(result.seasonRank));
  write(m_seasonWin.get(), number(row.offenseWinCountSum));
  write(m_seasonLose.get(), number(row.offenseLoseCountSum));
  if (m_titleName) m_titleName->setTitleId(result.seasonPvpRank, true);
  // The arrow comes last because the returns below end the method; a label written after them
  // could be skipped.
  if (!m_arrow) return;
  // -1 means there is no earlier rank to compare with, so the arrow is hidden. An equal rank
  // leaves it visible but starts no animation.
  if (lastSeasonRank == -1) {
    m_arrow->setVisible(false);
    return;
  }
  const std::string timeline = seasonArrowTimeline(lastSeasonRank, result.seasonPvpRank);
  if (!timeline.empty()) m_arrow->playAnimation(timeline.c_str());
}

// Only hides the node; passing false does not show it again.
void CCBPartsPvpResultText::setIsNpc(bool npc) {
  if (npc) show(m_showUserData.get(), false);
}

// Measures the requested block whether or not it is visible, and gives 0 when it is not bound.
float CCBPartsPvpResultText::getContentHeight(bool season) const {
  CCNode* block = season ? m_season.get() : m_normal.get();
  return block ? block->getContentSize().height : 0;
}

void CCBPartsPvpResultText::goUserDataClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  data->setPvpGameDataKeepCount(1);
  Data::PvpGameData record;
  data->getPvpGameData(&record);
  // The opponent's id must be stored before the scene change, as changeScene is given only the
  // scene number.
  data->setMyDataUserId(record.targetUser.userId);
  SceneManager::getInstance()->changeScene(kProfileScene, false);
}

// Defined here because the header only forward declares the members' classes, while releasing them
// needs the full types.
CCBPartsPvpResultText::~CCBPartsPvpResultText() = default;

}  // namespace Zorvik
