// @file The PvP battle-start button.
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnBattleStart.h"

#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/button/CCBPartsButtonImages.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnBattleStartDelegate.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "data/work/PvPDataWork.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

namespace {

// Fills the battle-start button from the PvP hand-over record. Entering the scene runs
// InitializeData, which picks the status and battle type for the current scene, and updatePvpPoint
// does the same job after the points change. Both end in draw, which sets the points, switches to
// the promotion images outside ranked battles, builds the tooltip text and turns the button on or
// off. The text goes through the virtual applyTooltip, so a derived button can keep this flow and
// change only how the balloon behaves.
constexpr int kSuccessiveWinsType = 2;

// Patterns with a single %d may be used too: printf ignores surplus arguments, so `second` then
// has no effect. The result is cut at 95 bytes, and the Japanese characters take several bytes
// each.
std::string format(const char* pattern, int first, int second = 0) {
  char text[96];
  std::snprintf(text, sizeof text, pattern, first, second);
  return text;
}

}  // namespace

CCBPartsPvpBtnBattleStart* CCBPartsPvpBtnBattleStart::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpBtnBattleStart>(parent, reader);
}

CCBPartsPvpBtnBattleStart* CCBPartsPvpBtnBattleStart::createFromCCB() {
  return dynamic_cast<CCBPartsPvpBtnBattleStart*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpBtnBattleStartBuilderLoader::loader()));
}

// Builds the text from its arguments alone. A ranked battle with 3 wins left and no promotion
// battle to follow gives "あと3勝で昇格!!"; with 0 left it gives an empty string. `nextRank` is read
// only outside ranked battles.
std::string CCBPartsPvpBtnBattleStart::tooltipText(const Work::PvpUser& status, int battleType,
                                                   const MPvpRank& nextRank) {
  if (isRankedType(battleType)) {
    const int wins = status.remainingPromotionWinRankCount;
    if (wins <= 0) return std::string();
    return format(status.nextPromotionHasPromotionBattle ? "あと%d勝で昇格戦突入!!" : "あと%d勝で昇格!!", wins);
  }
  const Work::PvpUserPromotionBattle& battle = status.pvpUserPromotionBattle;
  const bool noCount = battle.remainingPromotionBattleCount == -1;
  // Successive wins need one number, the wins, while the other kind needs battles and wins. With a
  // count of -1 and a row asking for 3 wins the text is "あと3連勝で昇格!!"; otherwise the status's own
  // remaining wins are shown.
  if (nextRank.promotionBattleType == kSuccessiveWinsType) {
    return format("あと%d連勝で昇格!!",
                  noCount ? nextRank.promotionBattleSuccessWinCount : battle.remainingPromotionBattleWinCount);
  }
  if (noCount) {
    return format("あと%d戦中%d勝で昇格!!", nextRank.promotionBattleMaxBattleCount,
                  nextRank.promotionBattleSuccessWinCount);
  }
  return format("あと%d戦中%d勝で昇格!!", battle.remainingPromotionBattleCount, battle.remainingPromotionBattleWinCount);
}

void CCBPartsPvpBtnBattleStart::onEnter() {
  CCBPartsPvpBattleButtonBase::onEnter();
  InitializeData();
}

// `status` refers into the local `record`, so it must not be kept beyond this call.
void CCBPartsPvpBtnBattleStart::InitializeData() {
  Data::PvpGameData record;
  Data::GameDataManager::sharedManager()->getPvpGameData(&record);
  const bool inResult = SceneManager::getInstance()->getCurrentSceneId() == kResultScene;
  const Work::PvpUser& status = inResult ? record.battleData.pvpUser : record.topData.pvpUser;
  const int battleType = inResult ? record.battleData.pvpBattleType : record.topData.pvpBattleType;
  draw(status, battleType, record.topData.pvpUser.remainingOffensePoint);
}

void CCBPartsPvpBtnBattleStart::updatePvpPoint(int bp) {
  storeRemainingPoint(bp);
  Data::PvpGameData record;
  Data::GameDataManager::sharedManager()->getPvpGameData(&record);
  draw(record.topData.pvpUser, record.topData.pvpBattleType, bp);
}

// The row of the rank above (rank 4 looks up 5) is fetched only outside ranked battles, because
// only their text uses it. It has to be loaded before tooltipText is called.
void CCBPartsPvpBtnBattleStart::draw(const Work::PvpUser& status, int battleType, int bp) {
  setPoint(bp);
  MPvpRank nextRank;
  if (!isRankedType(battleType)) {
    setIsPromotionBattle();
    Data::PvPDataWork().getMPvpRank(&nextRank, status.pvpRank + 1);
  }
  applyTooltip(status, battleType, tooltipText(status, battleType, nextRank));
  // One point is enough to battle: 0 turns the button off, 1 or more turns it on.
  runOnOff(bp >= 1);
}

// Status and battle type are not needed here; they are passed for overrides that decide visibility
// by them.
void CCBPartsPvpBtnBattleStart::applyTooltip(const Work::PvpUser& /*status*/, int /*battleType*/,
                                             const std::string& text) {
  if (!text.empty()) showTooltip(text);
}

void CCBPartsPvpBtnBattleStart::setIsPromotionBattle() {
  m_promotionLook = true;
  Zorvik::CCB::Parts::showLookedUpImage(m_battle.get(), kPromotionImage);
  Zorvik::CCB::Parts::showLookedUpImage(m_battleBack.get(), kPromotionImage);
  // The long backgrounds are changed only when the layout has bound both the long variant and the
  // button itself; the two images above are handled either way.
  if (!m_battleLong || !m_button) return;
  m_button->setBackgroundSpriteForState(Zorvik::CCB::Parts::createWholeTextureSprite(kPromotionLongImage),
                                        CCControlStateNormal);
  m_button->setBackgroundSpriteForState(Zorvik::CCB::Parts::createWholeTextureSprite(kPromotionLongHoverImage),
                                        CCControlStateHighlighted);
}

void CCBPartsPvpBtnBattleStart::onPressed() {
  if (m_delegate) m_delegate->onPressedBattleStart();
}
