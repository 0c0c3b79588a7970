// @file One entry of the battle log: the acting card's thumbnail, its owner's name and lines of coloured words.
#include "Classes/ccb/parts/pvp/CCBPartsPvpBattleResultCell.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/card/MCardBattleSkill.h"
#include "data/master/card/MCardBattleSkillEffect.h"
#include "data/master/card/MCardSupportSkill.h"
#include "data/master/card/MSuperCooperationSkill.h"
#include "data/work/CardDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCScale9Sprite.h"

using namespace Zorvik::CCB::Parts;

// Builds one battle log entry as rows of separately coloured labels kept in m_lines, whose last
// element is the row being filled. The setDetailInfo methods turn names and numbers into lists of
// words, addWords makes a label for each, and layOutLine places a row from the labels' measured
// widths. Methods that begin with changeLine continue an entry that an earlier call has begun.
// changeLine also moves the cell and grows the background of the current side, so setEnemy belongs
// before the text. The layout's detail label is both the first word of many entries and the origin
// from which the rows are placed.
const ccColor3B CCBPartsPvpBattleResultCell::kBlue { 0, 122, 208 };
const ccColor3B CCBPartsPvpBattleResultCell::kDark { 41, 38, 31 };
const ccColor3B CCBPartsPvpBattleResultCell::kOrange { 238, 162, 0 };
const ccColor3B CCBPartsPvpBattleResultCell::kGreen { 88, 143, 35 };
const ccColor3B CCBPartsPvpBattleResultCell::kRed { 240, 47, 84 };

namespace {
constexpr const char* kSource = "CCBPartsPvpBattleResultCell.cpp";
constexpr const char* kPlayerStatusImage = "ui_popup_senreki_002.png";
constexpr const char* kEnemyStatusImage = "ui_popup_senreki_003.png";
constexpr float kLineHeightFallback = 14.0f;

// `pattern` must hold exactly one %d. The result is cut at 63 bytes; the longest pattern here, the
// party total, takes 24 bytes in UTF-8 plus the digits.
std::string format(const char* pattern, int value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// Building a std::string from a null pointer is undefined, so null names become empty words here.
std::string text(const char* value) { return value ? value : ""; }

// Effect kinds whose line reads "は" after the target.
bool readsWa(int effectType) { return effectType == 11 || effectType == 14 || effectType == 15; }

}  // namespace

CCBPartsPvpBattleResultCell* CCBPartsPvpBattleResultCell::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsPvpBattleResultCell>(parent, reader);
}

// The cast also answers null when the loaded root node is of another type, so callers have to
// check the result.
CCBPartsPvpBattleResultCell* CCBPartsPvpBattleResultCell::createFromCCB() {
  return dynamic_cast<CCBPartsPvpBattleResultCell*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpBattleResultCellBuilderLoader::loader()));
}

void CCBPartsPvpBattleResultCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The layout names CCBPartsThumb as a node class, and the reader can build it only when its
  // loader is in the library.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

bool CCBPartsPvpBattleResultCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Members meant for another owner are refused; false tells the reader that the name was not
  // taken here.
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsThumb_")) return bindMember(m_thumb, node, kSource);
  if (isMemberName(name, "ccbSpriteStatus_")) return bindMember(m_spriteStatus, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_labelName, node, kSource);
  if (isMemberName(name, "ccbLabelDetail_")) return bindMember(m_labelDetail, node, kSource);
  if (isMemberName(name, "ccbSpriteBottomLine_")) return bindMember(m_spriteBottomLine, node, kSource);
  if (isMemberName(name, "ccbSpriteTopLine_")) return bindMember(m_spriteTopLine, node, kSource);
  if (isMemberName(name, "ccbScaleSpriteBGPlayer_")) return bindMember(m_bgPlayer, node, kSource);
  if (isMemberName(name, "ccbScaleSpriteBGEnemy_")) return bindMember(m_bgEnemy, node, kSource);
  return false;
}

void CCBPartsPvpBattleResultCell::longTapFromThumb(CCObject* /*sender*/) {
  Data::GameDataManager::sharedManager()->setPvpGameDataKeepCount(1);
}

// Mirrors the cell for its side. The name label and the top line are moved only for an enemy, so a
// player cell relies on the positions the layout gave them.
void CCBPartsPvpBattleResultCell::setEnemy(bool enemy) {
  m_enemy = enemy;
  if (m_spriteStatus) {
    setWholeTexture(m_spriteStatus.get(), Data::ResourceManager::sharedResourceManager()->getDBTexture(
                                              enemy ? kEnemyStatusImage : kPlayerStatusImage, true));
  }
  if (m_thumb) m_thumb->setPosition(enemy ? CCPoint(237, 29) : CCPoint(33, 29));
  if (m_labelDetail) {
    m_labelDetail->setPosition(enemy ? CCPoint(204, 38) : CCPoint(65, 38));
    // Anchor y 1 hangs the text down from the point; anchor x 1 makes enemy text end there instead
    // of starting there.
    m_labelDetail->setAnchorPoint(enemy ? CCPoint(1, 1) : CCPoint(0, 1));
  }
  if (enemy && m_labelName) {
    m_labelName->setPosition(CCPoint(204, 49.5f));
    m_labelName->setAnchorPoint(CCPoint(1, 0.5f));
  }
  if (enemy && m_spriteTopLine) m_spriteTopLine->setPosition(CCPoint(115, 42));
  if (m_bgEnemy) m_bgEnemy->setVisible(enemy);
  if (m_bgPlayer) m_bgPlayer->setVisible(!enemy);
  // Rows that already exist depend on the side and on the detail label's place, so they are laid
  // out again, and only after that label has been moved above.
  for (size_t i = 0; i < m_lines.size(); ++i) layOutLine(i);
}

void CCBPartsPvpBattleResultCell::setUserName(const char* name) {
  // Names longer than 127 bytes are cut to fit the buffer, and null clears the name.
  std::snprintf(m_userName, sizeof m_userName, "%s", name ? name : "");
  if (m_labelName) m_labelName->setString(m_userName);
}

void CCBPartsPvpBattleResultCell::setThumbInfo(int cardId, int limitBreakCount, int belovedPoint, int maxBelovedPoint) {
  if (!m_thumb) return;
  // Makes this cell the receiver of the thumbnail's taps, which is how longTapFromThumb gets
  // called.
  m_thumb->setDelegate(this);
  m_thumb->setCardId(static_cast<unsigned int>(cardId), limitBreakCount, belovedPoint, maxBelovedPoint);
}

CCScale9Sprite* CCBPartsPvpBattleResultCell::getBackground() const {
  return m_enemy ? m_bgEnemy.get() : m_bgPlayer.get();
}

float CCBPartsPvpBattleResultCell::getCellHeight() const {
  CCScale9Sprite* background = getBackground();
  return background ? background->getContentSize().height : 0.0f;
}

// m_lineCount and m_lines grow together, so the count stays equal to the number of rows. The first
// two rows use the height the layout already has. With a name label 14 high and a background of
// 60, the third row moves the cell up by 16 and makes the background 74; the fourth makes these 32
// and 88 in total.
void CCBPartsPvpBattleResultCell::changeLine() {
  ++m_lineCount;
  m_lines.emplace_back();
  if (m_lineCount <= 2) return;
  const float nameHeight = m_labelName ? m_labelName->getContentSize().height : 0.0f;
  setPositionY(getPositionY() + nameHeight + 2);
  if (CCScale9Sprite* background = getBackground()) {
    const CCSize size = background->getContentSize();
    background->setPreferredSize(CCSize(size.width, size.height + nameHeight));
  }
}

// ---- lines ----

CCBPartsPvpBattleResultCell::Word CCBPartsPvpBattleResultCell::target(const char* value) {
  Word word { text(value), kOrange };
  // size() counts bytes, and a kana or kanji takes three in UTF-8: 16 of them (48 bytes) keep size
  // 11, 17 (51) get 10 and 18 (54) get 9. The larger limit has to be tested first, or the smaller
  // one would catch every long name.
  if (word.text.size() > 53) {
    word.fontSize = 9;
  } else if (word.text.size() > 49) {
    word.fontSize = 10;
  }
  return word;
}

CCBPartsPvpBattleResultCell::Word CCBPartsPvpBattleResultCell::actor(const char* value) {
  Word word { text(value), kBlue };
  // Again bytes: 17 kana (51) keep size 11, 18 (54) drop to 10.
  if (word.text.size() > 51) word.fontSize = 10;
  return word;
}

CCLabelTTF* CCBPartsPvpBattleResultCell::makeLabel(const Word& word) {
  CCLabelTTF* label = CCLabelTTF::create(word.text.c_str(), kFontName, word.fontSize);
  label->setColor(word.color);
  // Sharing the detail label's parent puts the new label in the same coordinate space, which
  // layOutLine needs because it takes its origin from the detail label.
  CCNode* parent = m_labelDetail && m_labelDetail->getParent() ? m_labelDetail->getParent() : this;
  parent->addChild(label);
  return label;
}

// Meant for the first row only. layOutLine reads the origin from the detail label and also places
// it as part of its row; in row 0 its y stays the same, while in a lower row the origin would sink
// with it.
void CCBPartsPvpBattleResultCell::useDetailLabel(const Word& word, int tag) {
  if (!m_labelDetail) {
    m_lines.back().emplace_back(makeLabel(word));
    m_lines.back().back()->setTag(tag);
  } else {
    m_labelDetail->setFontName(kFontName);
    m_labelDetail->setFontSize(word.fontSize);
    m_labelDetail->setString(word.text.c_str());
    m_labelDetail->setColor(word.color);
    m_labelDetail->setTag(tag);
    // Undoes an earlier hideDetailLabel, since the label now carries text of the entry.
    m_labelDetail->setVisible(true);
    m_lines.back().emplace_back(m_labelDetail.get());
  }
  layOutLine(m_lines.size() - 1);
}

// For entries whose first word is a new label, so that the layout's own text does not show behind
// it. The hidden label still supplies the origin and the row height.
void CCBPartsPvpBattleResultCell::hideDetailLabel() {
  if (m_labelDetail) m_labelDetail->setVisible(false);
}

// Measures the last row only, which is the one addWords is filling.
float CCBPartsPvpBattleResultCell::lineWidth() const {
  float width = 0;
  for (const auto& label : m_lines.back()) width += label->getContentSize().width;
  return width;
}

// The fallback serves both a missing detail label and one that measures no height, which would
// otherwise stack all rows on top of each other.
float CCBPartsPvpBattleResultCell::lineHeight() const {
  const float height = m_labelDetail ? m_labelDetail->getContentSize().height : 0.0f;
  return height > 0 ? height : kLineHeightFallback;
}

void CCBPartsPvpBattleResultCell::addWords(const std::vector<Word>& words, bool wrap) {
  for (const Word& word : words) {
    // The label is made before the wrap test because its width is known only once it exists. With
    // 150 already used, a label of 48 still fits, since 198 does not pass the limit, and one of 49
    // starts the next row.
    CCLabelTTF* label = makeLabel(word);
    if (wrap && !m_lines.back().empty() && lineWidth() + label->getContentSize().width > kWrapWidth) changeLine();
    m_lines.back().emplace_back(label);
  }
  layOutLine(m_lines.size() - 1);
}

// Line k starts at the detail label's place, one detail-label height lower per line.
void CCBPartsPvpBattleResultCell::layOutLine(size_t index) {
  const auto& line = m_lines[index];
  // Only y is taken from the origin on an enemy cell. There the detail label, as first word, is
  // pushed left by the words after it, so its x no longer marks the edge of the row; on a player
  // cell it stays at the start and x remains valid.
  const CCPoint origin = m_labelDetail ? m_labelDetail->getPosition() : CCPoint(m_enemy ? kEnemyLineRight : 65, 38);
  const float y = origin.y - static_cast<float>(index) * lineHeight();
  if (!m_enemy) {
    // With the origin at x 65 and widths 40, 20 and 30, the labels start at 65, 105 and 125.
    float x = origin.x;
    for (const auto& label : line) {
      label->setAnchorPoint(CCPoint(0, 1));
      label->setPosition(CCPoint(x, y));
      x += label->getContentSize().width;
    }
    return;
  }
  float right = kEnemyLineRight;
  // Goes from the last word to the first so that the row ends at the fixed edge: widths 40, 20 and
  // 30 give right edges of 154, 174 and 204, still reading left to right.
  for (auto it = line.rbegin(); it != line.rend(); ++it) {
    (*it)->setAnchorPoint(CCPoint(1, 1));
    (*it)->setPosition(CCPoint(right, y));
    right -= (*it)->getContentSize().width;
  }
}

std::string CCBPartsPvpBattleResultCell::party(bool enemySide) const { return enemySide ? "敵パーティ" : "自パーティ"; }

// ---- the operations ----

float CCBPartsPvpBattleResultCell::setDetailInfoFor(const char* actorText) {
  useDetailLabel(actor(actorText), kActorTag);
  // Wrapping is off so that both words stay in one row; otherwise lineWidth could measure the
  // particle alone.
  addWords({ Word { "が", kDark } }, false);
  m_lines.back().back()->setTag(kActorParticleTag);
  return lineWidth();
}

// `width` is the space already used in the current row, such as the result of setDetailInfoFor.
// The skill name and the words after it are measured as one group, so they move to the next row
// together, whereas addWords could break between them.
void CCBPartsPvpBattleResultCell::setDetailInfoForSkillSimple(int skillId, float width) {
  MCardBattleSkill skill {};
  Data::CardDataWork().getMCardBattleSkill(&skill, skillId);
  std::vector<Word> words { Word { skill.name, kGreen }, Word { "を発動", kDark } };
  std::vector<CCLabelTTF*> labels;
  float groupWidth = 0;
  for (const Word& word : words) {
    labels.push_back(makeLabel(word));
    groupWidth += labels.back()->getContentSize().width;
  }
  // Example: 90 used plus a group of 130 makes 220, which passes 198, so the whole group goes to a
  // new row.
  if (width + groupWidth > kWrapWidth) changeLine();
  // The labels join a row only now, after the choice above has settled which row is the last one.
  for (CCLabelTTF* label : labels) m_lines.back().emplace_back(label);
  layOutLine(m_lines.size() - 1);
}

void CCBPartsPvpBattleResultCell::setDetailInfoForSuperCooperationSkillSimple(const char* actorText, int superSkillId) {
  hideDetailLabel();
  // Both parts are added without wrapping, so the entry always takes two rows, with the skill name
  // on the second.
  addWords({ actor(actorText), Word { "が", kDark }, Word { "超連携スキル", kOrange } }, false);
  changeLine();
  MSuperCooperationSkill skill {};
  Data::CardDataWork().getMSuperCooperationSkill(superSkillId, &skill);
  addWords({ Word { skill.name, kGreen }, Word { "を発動", kDark } }, false);
}

void CCBPartsPvpBattleResultCell::setDetailInfoForNormalAttack(const char* actorText, const char* targetText, int hp) {
  useDetailLabel(actor(actorText), kActorTag);
  // A paralysed actor gets this one sentence; the target is not mentioned, so no second row is
  // started.
  if (hp == 0) {
    addWords({ Word { "は", kDark }, Word { "マヒで動けなかった", kDark } }, true);
    return;
  }
  addWords({ Word { "が", kDark }, Word { "通常攻撃", kDark } }, true);
  changeLine();
  // Damage arrives as a negative change and is shown without its sign: -120 reads 120.
  addWords({ target(targetText), Word { "に", kDark }, Word { std::to_string(-hp), kRed }, Word { "ダメージ", kDark } },
           true);
}

void CCBPartsPvpBattleResultCell::setDetailInfoForCounterNormalAttack(const char* actorText, const char* targetText,
                                                                      int group) {
  hideDetailLabel();
  addWords({ actor(actorText), Word { "が", kDark }, Word { "通常攻撃", kDark } }, true);
  // The attack did no damage, so 0 makes setDetailInfoForCounter leave out its damage row, and
  // with it the target's name. What remains is the row naming the one group that countered.
  setDetailInfoForCounter(targetText, 0, { group });
}

void CCBPartsPvpBattleResultCell::setDetailInfoForSkill(const char* actorText, const char* targetText, int skillId,
                                                        int hp, int attack, int defence) {
  MCardBattleSkill skill {};
  Data::CardDataWork().getMCardBattleSkill(&skill, skillId);
  useDetailLabel(actor(actorText), kActorTag);
  addWords({ Word { "が", kDark }, Word { skill.name, kGreen }, Word { "を発動", kDark } }, true);
  // drawEffectLine writes into the current row, so its callers start a new one first.
  changeLine();
  // Only the skill's first effect is drawn here; setDetailInfoForDoubleEffect adds a further one
  // with an effect id of its own.
  drawEffectLine(targetText, hp, attack, defence, skill.cardBattleSkillEffect1Id, false);
}

void CCBPartsPvpBattleResultCell::setDetailInfoForDoubleEffect(const char* targetText, int effectId, int hp,
                                                               int attack, int defence) {
  changeLine();
  drawEffectLine(targetText, hp, attack, defence, effectId, false);
}

// The target is not shown; this row only announces the support skill.
void CCBPartsPvpBattleResultCell::setDetailInfoForSupportSkillSimple(const char* /*target*/, int supportSkillId) {
  MCardSupportSkill skill {};
  Data::CardDataWork().getMCardSupportSkill(supportSkillId, &skill);
  changeLine();
  addWords({ Word { "サポートスキル", kBlue }, Word { skill.name, kGreen }, Word { "を発動", kDark } }, true);
}

void CCBPartsPvpBattleResultCell::setDetailInfoForSupportSkill(const char* targetText, int supportSkillId, int hp,
                                                               int attack, int defence, int /*unused*/) {
  setDetailInfoForSupportSkillSimple(targetText, supportSkillId);
  // Without any change the announcement is enough. Going on would make drawEffectLine write a row
  // with nothing but the target's name.
  if (hp == 0 && attack == 0 && defence == 0) return;
  MCardSupportSkill skill {};
  Data::CardDataWork().getMCardSupportSkill(supportSkillId, &skill);
  changeLine();
  drawEffectLine(targetText, hp, attack, defence, skill.cardSupportSkillEffect1Id, true);
}

void CCBPartsPvpBattleResultCell::setDetailInfoForParalysis(const char* targetText, int turns) {
  changeLine();
  addWords({ target(targetText), Word { "を", kDark }, Word { format("%dターン行動不能", turns), kRed } }, true);
}

void CCBPartsPvpBattleResultCell::setDetailInfoForParalysisMiss(const char* targetText) {
  changeLine();
  addWords({ target(targetText), Word { "は", kDark }, Word { "回避", kGreen } }, true);
}

void CCBPartsPvpBattleResultCell::setDetailInfoForSkillCancelByParalysis(const char* targetText) {
  changeLine();
  addWords({ target(targetText), Word { "はマヒで動けなかった", kDark } }, true);
}

void CCBPartsPvpBattleResultCell::setDetailInfoForTurnEndEffect(const PvpCommon::TAddStatusResult* result) {
  // Returns before changeLine, so a missing result does not leave an empty row or a taller cell.
  if (!result) return;
  const Work::PvpWork::StatusInfo status =
      Work::PvpWork::getStatusInfoFromStatusType(static_cast<ZelvothCommon::ePvpStatusType>(result->pvpStatusType));
  changeLine();
  addWords({ target(result->targetText.c_str()), Word { "が", kDark }, Word { format("%dターン", result->value), kRed },
             Word { status.name, status.color } },
           true);
}

void CCBPartsPvpBattleResultCell::setDetailInfoForCounter(const char* targetText, int damage,
                                                          const std::vector<int>& groups) {
  // `damage` may have either sign, as only its size is shown; 0 skips the row.
  if (damage != 0) {
    changeLine();
    addWords({ target(targetText), Word { "に", kDark }, Word { std::to_string(std::abs(damage)), kRed },
               Word { "ダメージ", kDark } },
             true);
  }
  std::string joined;
  // The comma goes before each number except the first: groups 1 and 3 give "1,3", shown as 第1,3班.
  for (int group : groups) joined += (joined.empty() ? "" : ",") + std::to_string(group);
  changeLine();
  // The defending side counters: the player's groups on an enemy cell.
  addWords({ Word { party(!m_enemy) + "第" + joined + "班", kOrange }, Word { "は", kDark },
             Word { "カウンター", kGreen }, Word { "で回避", kDark } },
           true);
}

void CCBPartsPvpBattleResultCell::setDetailInfoForCure(const char* targetText, int hp,
                                                       const std::vector<Work::PvpRecoveredStatus>& statuses) {
  changeLine();
  addWords({ target(targetText), Word { "のHPを", kDark }, Word { std::to_string(hp), kGreen }, Word { "回復", kDark } },
           true);
  // Keeps each kind once, in the order first met, while `cured` counts every successful record.
  // Records of kind 2 cured, 2 failed and 5 cured give kinds 2 and 5 and a count of 2. Failed
  // kinds are gathered as well because the failure row has to name them.
  std::vector<int> kinds;
  int cured = 0;
  for (const Work::PvpRecoveredStatus& status : statuses) {
    if (status.successFlg) ++cured;
    bool seen = false;
    for (int kind : kinds) seen = seen || kind == status.pvpStatusType;
    if (!seen) kinds.push_back(status.pvpStatusType);
  }
  std::string names;
  for (int kind : kinds) {
    const std::string name =
        Work::PvpWork::getStatusInfoFromStatusType(static_cast<ZelvothCommon::ePvpStatusType>(kind)).name;
    names += (names.empty() ? "" : "/") + name;
  }
  changeLine();
  if (cured == 0) {
    addWords({ Word { names, kGreen }, Word { "の治癒は失敗", kDark } }, true);
    return;
  }
  // The cure belongs to the cell's own side, hence m_enemy and not its opposite as in
  // setDetailInfoForCounter.
  addWords({ Word { format((party(m_enemy) + "合計%d班").c_str(), cured), kOrange }, Word { "の", kDark },
             Word { names, kGreen }, Word { "を", kDark }, Word { "治癒", kGreen } },
           true);
}

// Adds up the side's actions by status and writes two groups of words per status: how many cards
// were affected, then the status with its total.
bool CCBPartsPvpBattleResultCell::createDetailInfoForTurnEndAction(bool enemy,
                                                                   const std::vector<Work::TurnEndAction>& actions) {
  struct Sum {
    int total { 0 };
    // A set, so that a card with several records of one status counts once: values -30 and -20 for
    // one card and -50 for another give a total of -100 and 2 cards.
    std::set<std::string> cards;
  };
  std::map<int, Sum> byStatus;
  for (const Work::TurnEndAction& action : actions) {
    if (action.enemy != enemy) continue;
    Sum& sum = byStatus[action.pvpStatusType];
    sum.total += action.value;
    sum.cards.insert(action.userCardId);
  }
  // Leaves before anything is changed, so a cell without matching actions keeps its rows and its
  // detail label.
  if (byStatus.empty()) return false;
  hideDetailLabel();
  bool first = true;
  // Rows follow the order of the enum, not that of the actions. A status type gets rows only if it
  // lies between these two ends.
  for (int type = ZelvothCommon::kPvpStatusNone; type <= ZelvothCommon::kPvpStatusRegeneration; ++type) {
    auto found = byStatus.find(type);
    if (found == byStatus.end()) continue;
    // The first status uses the row that is already open; a break here would leave it empty.
    if (!first) changeLine();
    first = false;
    const int cards = static_cast<int>(found->second.cards.size());
    addWords({ Word { format((party(enemy) + "合計%d班").c_str(), cards), enemy ? kOrange : kBlue },
               Word { "に", kDark } },
             true);
    changeLine();
    const Work::PvpWork::StatusInfo status =
        Work::PvpWork::getStatusInfoFromStatusType(static_cast<ZelvothCommon::ePvpStatusType>(type));
    // The total loses its sign, so the status name alone tells loss from gain.
    addWords({ Word { status.name, status.color }, Word { "で", kDark },
               Word { std::to_string(std::abs(found->second.total)) + status.unit, kDark } },
             true);
  }
  return true;
}

// hp < 0 damage, hp > 0 healing, else the attack and defence changes; the particle after the
// target reads "は" for the effect kinds that say so.
void CCBPartsPvpBattleResultCell::drawEffectLine(const char* targetText, int hp, int attack, int defence,
                                                 int effectId, bool supportSkill) {
  // Chooses one kind of row by priority: a change in hp hides any attack or defence change passed
  // with it. An effect row that is not found costs only the special particle; the line is still
  // drawn with the usual one.
  bool wa = false;
  MCardBattleSkillEffect effect {};
  if (Data::CardDataWork().getMCardBattleSkillEffect(&effect, effectId)) {
    wa = readsWa(effect.cardBattleSkillEffectType);
  } else if (supportSkill) {
    // The flag changes nothing but this wording; both kinds of skill look up their effect in the
    // same table.
    CCLog("Assert failed: MCardBattleSkillEffect not found %d", effectId);
  } else {
    CCLog("Assert failed: battleSkillEffectIdが不正 %d ", effectId);
  }
  if (hp < 0) {
    addWords({ target(targetText), Word { wa ? "は" : "に", kDark }, Word { std::to_string(-hp), kRed },
               Word { "ダメージ", kDark } },
             true);
    return;
  }
  // Healing and status changes normally take "の", where damage above takes "に".
  const char* particle = wa ? "は" : "の";
  if (hp > 0) {
    addWords({ target(targetText), Word { particle, kDark }, Word { "HPを", kDark }, Word { std::to_string(hp), kGreen },
               Word { "回復", kDark } },
             true);
    return;
  }
  if (attack != 0 && defence != 0) {
    // Changes to both values share one row and are shown as their sum: 30 and 20 read 50.
    drawStatusAmount(targetText, particle, "攻・防を", attack + defence);
  } else if (attack != 0) {
    drawStatusAmount(targetText, particle, "攻撃力を", attack);
  } else if (defence != 0) {
    drawStatusAmount(targetText, particle, "防御力を", defence);
  } else {
    // Reached from skills and double effects without any change; support skills have returned
    // earlier in that case.
    addWords({ target(targetText) }, true);
  }
}

void CCBPartsPvpBattleResultCell::drawStatusAmount(const char* targetText, const char* particle, const char* what,
                                                   int value) {
  // The sign is carried by the colour and the last word: -15 reads 15 in red followed by ダウン.
  addWords({ target(targetText), Word { particle, kDark }, Word { what, kDark },
             Word { std::to_string(std::abs(value)), value > 0 ? kGreen : kRed },
             Word { value > 0 ? "アップ" : "ダウン", kDark } },
           true);
}
