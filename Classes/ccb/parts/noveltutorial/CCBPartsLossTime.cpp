// @file The first-mission guide overlay.
#include "Classes/ccb/parts/noveltutorial/CCBPartsLossTime.h"

#include "Classes/Work/TutorialWork.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsLossTimeDelegate.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one step of a guide by playing its timeline, and passes taps on the pointed place to the
// delegate. setProgress drives it: it sets touch priorities, keeps the step in m_step, and adjusts
// positions to the screen height. Steps 1 to 3 are also written to the user defaults, while step
// 101 only displays an arrow and takes no taps. pressed reads m_step back to decide whether a tap
// is reported. The overlay never moves to the next step itself; that is up to the owner.
const char* const kSource = "Classes/ccb/parts/noveltutorial/CCBPartsLossTime";

// The y axis points up, so subtracting moves the node down: 200 with a shift of 32 becomes 168. A
// negative value moves it up.
void moveDown(CCNode* node, float points) {
  if (node) node->setPositionY(node->getPositionY() - points);
}

}  // namespace

CCBPartsLossTime::~CCBPartsLossTime() {
  delegate = nullptr;
  // The animation manager has this object as its delegate and may outlive it, so the link is cut
  // before the object is gone.
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

CCBPartsLossTime* CCBPartsLossTime::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsLossTime>(parent, reader);
}

CCBPartsLossTime* CCBPartsLossTime::createFromCCB() {
  return dynamic_cast<CCBPartsLossTime*>(Util::loadCustomParts("CCBPartsLossTime", CCBPartsLossTimeBuilderLoader::loader()));
}

bool CCBPartsLossTime::init() { return CCNode::init(); }

void CCBPartsLossTime::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // Without a reader m_animationManager stays null, and play then does nothing.
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsLossTime::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsLossTime::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsLossTime::pressed);
  return nullptr;
}

bool CCBPartsLossTime::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbTapListener")) return bindMember(m_tapListener, node, kSource);
  if (isMemberName(name, "ccbHiddenBtn")) return bindMember(m_hiddenButton, node, kSource);
  if (isMemberName(name, "ccbMypageNode")) return bindMember(m_mypageNode, node, kSource);
  if (isMemberName(name, "ccbMypageText_")) return bindMember(m_mypageText, node, kSource);
  if (isMemberName(name, "ccbQuestNode")) return bindMember(m_questNode, node, kSource);
  if (isMemberName(name, "ccbStoryTabNode")) return bindMember(m_storyTabNode, node, kSource);
  // The name, "Allow" included, has to match the one in the layout, or the arrow stays unbound.
  if (isMemberName(name, "ccbMypageEpisodeAllow")) return bindMember(m_episodeArrow, node, kSource);
  if (isMemberName(name, "ccbQuestBelovedNode_")) return bindMember(m_questBelovedNode, node, kSource);
  if (isMemberName(name, "ccbMissionMask_")) return bindMember(m_missionMask, node, kSource);
  if (isMemberName(name, "ccbQuestTabNode_")) return bindMember(m_questTabNode, node, kSource);
  if (isMemberName(name, "ccbQuestMissionNode_")) return bindMember(m_questMissionNode, node, kSource);
  return false;
}

// The override is required by the delegate interface, but the guide waits for a tap and not for
// the end of a timeline.
void CCBPartsLossTime::completedAnimationSequenceNamed(const char* /*name*/) {}

void CCBPartsLossTime::play(const char* timeline) {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(timeline);
}

void CCBPartsLossTime::store(int step) {
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  defaults->setIntegerForKey(Work::TutorialWork::kLossTimeProgressKey, step);
  // Flushing writes the step at once, so it is not lost if the app is closed soon afterwards.
  defaults->flush();
}

// The step is remembered even when the switch does not know it. Such a value, for example 100,
// plays no timeline and is not stored.
void CCBPartsLossTime::setProgress(int step) {
  setTouchPriority(Util::getPopupToucnPriority());
  m_step = step;
  switch (step) {
    case kStepMypage:
      if (ScreenConst::isTallScreen()) moveDown(m_mypageNode.get(), kTallMypageShift);
      play("showMypage");
      store(step);
      return;
    case kStepMission:
      play("showMypageMission");
      store(step);
      return;
    case kStepQuest:
      if (ScreenConst::isTallScreen()) moveDown(m_questNode.get(), kTallQuestShift);
      play("showQuest");
      store(step);
      return;
    case kStepEpisodeArrow:
      if (m_episodeArrow) {
        m_episodeArrow->setVisible(true);
        // The minus sign turns moveDown into a move up: on a screen that is not tall, y 100
        // becomes 132.
        if (!ScreenConst::isTallScreen()) moveDown(m_episodeArrow.get(), -kEpisodeArrowShift);
      }
      play("MypageEpisodeArrow");
      // A disabled control takes no touches, so the listener does not catch taps meant for the
      // screen under the arrow.
      if (m_tapListener) m_tapListener->setEnabled(false);
      return;
    default:
      return;
  }
}

// Lower numbers are asked first. With a priority of -200 the hidden button gets -199 and the tap
// listener -198, so the button comes before the listener, and controls at -200 come before both.
void CCBPartsLossTime::setTouchPriority(int priority) {
  if (m_tapListener) m_tapListener->setTouchPriority(priority + 2);
  if (m_hiddenButton) m_hiddenButton->setTouchPriority(priority + 1);
}

void CCBPartsLossTime::setMypageTextSpriteVisible(bool visible) {
  if (m_mypageText) m_mypageText->setVisible(visible);
}

// The step is ignored and m_step stays as it is, so getProgress still returns the step set last.
void CCBPartsLossTime::showArrowOnly(int /*step*/) {
  if (m_tapListener) m_tapListener->setTouchEnabled(false);
  if (m_hiddenButton) m_hiddenButton->setTouchEnabled(false);
}

void CCBPartsLossTime::pressed(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  // Only a sender with tag 2 counts; a press from any other control bound to this handler is
  // dropped.
  if (!node || node->getTag() != kTapListenerTag) return;
  // Only steps 1 to 3 are reported. Before setProgress the step is 0, and for the arrow it is 101;
  // both end here.
  if (m_step < kStepMypage || m_step > kStepQuest) return;
  if (delegate) delegate->tutorialButtonTapped(m_step);
}
