// @file What the PvP battle buttons share.
#include "Classes/ccb/parts/pvp/CCBPartsPvpBattleButtonBase.h"

#include <algorithm>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/core/GameDataManager.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Binds the shared parts of a battle button and drives its balls, balloon and timelines. A press
// found in the layout goes through `pressedBattle` to `onPressed`, which the derived button
// supplies. The other methods only change what is shown, except `storeRemainingPoint`, which
// writes to the game data shared by the whole program.
const char* const kSource = "Classes/ccb/parts/pvp/CCBPartsPvpBattleButtonBase";
// The order gives the index in `m_balls`, and `setPoint` fills from the first one up.
const char* const kBallNames[CCBPartsPvpBattleButtonBase::kBallCount] = { "ccbBall1_", "ccbBall2_", "ccbBall3_",
                                                                           "ccbBall4_", "ccbBall5_" };
}  // namespace

void CCBPartsPvpBattleButtonBase::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    // Lets the reader build the sound tap buttons nested in the layout.
    library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  }
  m_animationManager = reader->getAnimationManager();
}

SEL_MenuHandler CCBPartsPvpBattleButtonBase::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsPvpBattleButtonBase::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Resolves one selector, and only for this node; null leaves other names and targets unhandled
  // here.
  if (target != this || !isMemberName(name, "pressedBattle:")) return nullptr;
  return cccontrol_selector(&CCBPartsPvpBattleButtonBase::pressedBattle);
}

bool CCBPartsPvpBattleButtonBase::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelTooltip_")) return bindMember(m_tooltip, node, kSource);
  if (isMemberName(name, "ccbBtn_")) return bindMember(m_button, node, kSource);
  if (isMemberName(name, "ccbBaloon_")) return bindMember(m_baloon, node, kSource);
  if (isMemberName(name, "ccbSpriteBattle_")) return bindMember(m_battle, node, kSource);
  if (isMemberName(name, "ccbSpriteBattleBack_")) return bindMember(m_battleBack, node, kSource);
  if (isMemberName(name, "ccbSpriteBattleLong_")) return bindMember(m_battleLong, node, kSource);
  if (isMemberName(name, "ccbSpriteBattleLongBack_")) return bindMember(m_battleLongBack, node, kSource);
  // The ball names are tried last; a name that matches none of them returns false.
  for (int i = 0; i < kBallCount; ++i) {
    if (isMemberName(name, kBallNames[i])) return bindMember(m_balls[i], node, kSource);
  }
  return false;
}

// The sender and event play no part, so the derived class gets a press without its details.
void CCBPartsPvpBattleButtonBase::pressedBattle(CCObject* /*sender*/, CCControlEvent /*event*/) { onPressed(); }

void CCBPartsPvpBattleButtonBase::setPoint(int bp) {
  // Clamps to 0 to 5: 7 points show five balls, -1 shows none, and 3 shows indexes 0 to 2.
  const int shown = std::min(std::max(bp, 0), kBallCount);
  for (int i = 0; i < kBallCount; ++i) {
    if (m_balls[i]) m_balls[i]->setVisible(i < shown);
  }
}

int CCBPartsPvpBattleButtonBase::getVisibleBallCount() const {
  int count = 0;
  for (const auto& ball : m_balls) {
    // Counts what is shown on the bound balls, so a layout with fewer balls can give less than the
    // number passed to `setPoint`.
    if (ball && ball->isVisible()) ++count;
  }
  return count;
}

void CCBPartsPvpBattleButtonBase::setBaloonVisible(bool visible) {
  if (m_baloon) m_baloon->setVisible(visible);
  if (m_tooltip) m_tooltip->setVisible(visible);
}

void CCBPartsPvpBattleButtonBase::showTooltip(const std::string& text) {
  // The text is set before the balloon appears, so the old one is not shown with it.
  if (m_tooltip) m_tooltip->setString(text.c_str());
  setBaloonVisible(true);
}

void CCBPartsPvpBattleButtonBase::runOnOff(bool on) {
  // Recorded even without a manager, so `getLastTimeline` tells what was asked for, not that it
  // played.
  m_lastTimeline = on ? "on" : "off";
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(m_lastTimeline.c_str());
}

void CCBPartsPvpBattleButtonBase::storeRemainingPoint(int bp) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::PvpGameData record;
  // Reads the whole record first, because it is written back whole: only the one field changes and
  // the rest keeps its stored values.
  data->getPvpGameData(&record);
  // Stored as given; the limit of five applies to the balls alone.
  record.topData.pvpUser.remainingOffensePoint = bp;
  data->setPvpGameData(&record);
}

CCBPartsPvpBattleButtonBase::~CCBPartsPvpBattleButtonBase() = default;
