// @file The player's avatar on the quest field.
#include "Classes/ccb/parts/quest/CCBPartsQuestAvatar.h"

#include "Classes/ccb/parts/quest/CCBPartsQuestAvatarAction.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestAvatarActionCtrl.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestAvatarDelegate.h"
#include "Classes/core/Util.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Plays the avatar's named layout sequences and chains them. onEnter starts the initial animation;
// whenever a sequence ends, the animation manager calls completedAnimationSequenceNamed, which
// turns the name back into an id, starts the follow-up from nextAnimation and then tells the
// delegate. Sequences can also call back while they run, through the two cancel commands. It all
// depends on onLoadCCB having stored the animation manager; without one, playAnimation does
// nothing.
const char* const kSource = "Classes/ccb/parts/quest/CCBPartsQuestAvatar";

// Indexed by AnimId, so the order must follow the enum. init builds the reverse lookup from the
// same table, and the strings must match the sequence names in the layouts.
const char* const kAnimNames[CCBPartsQuestAvatar::kAnimCount] = {
  "standby",     "attack01",  "attack02",   "short_attack02", "attack03",   "short_attack03",
  "fatigue_in",  "fatigue_loop", "fatigue_out", "happy_in",    "happy_loop", "chance_in",
  "chance_loop", "chance_attack", "@all_visible_off", "In",
};

}  // namespace

CCBPartsQuestAvatar* CCBPartsQuestAvatar::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsQuestAvatar>(parent, reader);
}

CCBPartsQuestAvatar* CCBPartsQuestAvatar::createFromCCB(const std::string& prefix) {
  const std::string name = "CCBPartsQuest" + prefix;
  // The cast gives null when the loaded root is not an avatar, so callers must check the result.
  return dynamic_cast<CCBPartsQuestAvatar*>(
      Util::loadCustomParts("CCBPartsQuestAvatar", name.c_str(), CCBPartsQuestAvatarBuilderLoader::loader()));
}

const char* CCBPartsQuestAvatar::getAnimName(AnimId id) {
  // kAnimNone is a normal value and is answered before the range check, so that only bad ids are
  // logged.
  if (id == kAnimNone) return "<none>";
  if (id < 0 || id >= kAnimCount) {
    CCLog("Assert failed: 不正なアニメID");
    return "<none>";
  }
  return kAnimNames[id];
}

// An "in" sequence leads to its loop, and a loop leads to itself until another animation is
// played: fatigue_in, fatigue_loop, fatigue_loop and so on. A chance attack falls back to the
// chance loop. Everything else, including kAnimNone, returns to standby.
CCBPartsQuestAvatar::AnimId CCBPartsQuestAvatar::nextAnimation(AnimId finished) {
  switch (finished) {
    case kAnimFatigueIn:
    case kAnimFatigueLoop:
      return kAnimFatigueLoop;
    case kAnimHappyIn:
    case kAnimHappyLoop:
      return kAnimHappyLoop;
    case kAnimChanceIn:
    case kAnimChanceLoop:
    case kAnimChanceAttack:
      return kAnimChanceLoop;
    case kAnimAllVisibleOff:
      return kAnimNone;
    default:
      return kAnimStandby;
  }
}

bool CCBPartsQuestAvatar::init() {
  if (!CCNode::init()) return false;
  for (int id = 0; id < kAnimCount; ++id) m_animIds[kAnimNames[id]] = static_cast<AnimId>(id);
  return true;
}

void CCBPartsQuestAvatar::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  if (library) {
    library->registerCCNodeLoader("CCBPartsQuestAvatarAction", CCBPartsQuestAvatarActionBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsQuestAvatarActionCtrl", CCBPartsQuestAvatarActionCtrlBuilderLoader::loader());
  }
  m_animationManager = reader->getAnimationManager();
  // Without this the end of a sequence would go unnoticed, and neither loops nor the return to
  // standby would happen.
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void CCBPartsQuestAvatar::onEnter() {
  CCNode::onEnter();
  // These four nodes must be bound by the layout under exactly these names.
  CCAssert(m_avatarNode.get() != nullptr, "ccbAvatarNode", kSource);
  CCAssert(m_enemyNode.get() != nullptr, "ccbEnemyNode", kSource);
  CCAssert(m_enemyFookNode.get() != nullptr, "ccbEnemyFookNode", kSource);
  CCAssert(m_cameraNode.get() != nullptr, "ccbCameraNode", kSource);
  playAnimation(m_initAnimation);
}

SEL_MenuHandler CCBPartsQuestAvatar::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }
SEL_CCControlHandler CCBPartsQuestAvatar::onResolveCCBCCControlSelector(CCObject*, const char*) { return nullptr; }

SEL_CallFuncN CCBPartsQuestAvatar::onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // The layout's timeline names these callbacks; a name not listed gets no handler.
  if (isMemberName(name, "cancel_input")) return callfuncN_selector(&CCBPartsQuestAvatar::onCmdCancelInput);
  if (isMemberName(name, "cancel_point")) return callfuncN_selector(&CCBPartsQuestAvatar::onCmdCancelPoint);
  return nullptr;
}

bool CCBPartsQuestAvatar::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbAvatarNode")) return bindMember(m_avatarNode, node, kSource);
  if (isMemberName(name, "ccbEnemyNode")) return bindMember(m_enemyNode, node, kSource);
  if (isMemberName(name, "ccbEnemyFookNode")) return bindMember(m_enemyFookNode, node, kSource);
  if (isMemberName(name, "ccbCameraNode")) return bindMember(m_cameraNode, node, kSource);
  return false;
}

void CCBPartsQuestAvatar::completedAnimationSequenceNamed(const char* name) {
  const auto found = name ? m_animIds.find(name) : m_animIds.end();
  // A null or unknown name becomes kAnimNone, so the avatar goes to standby and the delegate
  // receives kAnimNone.
  const AnimId finished = found == m_animIds.end() ? kAnimNone : found->second;
  // playAnimation runs this sequence itself as a preparation step, so its end must not be reported
  // to the delegate as a finished animation.
  if (finished == kAnimAllVisibleOff) return;
  playAnimation(nextAnimation(finished));
  // Told last, so an animation the delegate starts in this call comes after the follow-up and is
  // not overridden by it. When attack01 ends, standby is already running as the delegate hears of
  // attack01.
  if (m_delegate) m_delegate->onQuestAvatarAnimationCompleted(finished);
}

void CCBPartsQuestAvatar::playAnimation(AnimId id, float tween) {
  if (!m_animationManager) return;
  const char* name = getAnimName(id);
  // A layout need not have every sequence; a request for one it lacks is dropped and the current
  // animation goes on.
  if (id == kAnimNone || !m_animationManager->hasSequenceNamed(name)) return;
  // The reset sequence runs first, without a tween, so the requested one starts from the state it
  // sets and not from what the last animation left. It is skipped if it is itself the request or
  // the layout lacks it.
  if (id != kAnimAllVisibleOff && m_animationManager->hasSequenceNamed(kAnimNames[kAnimAllVisibleOff])) {
    m_animationManager->runAnimationsForSequenceNamedTweenDuration(kAnimNames[kAnimAllVisibleOff], 0);
  }
  m_animationManager->runAnimationsForSequenceNamedTweenDuration(name, tween);
}

void CCBPartsQuestAvatar::onCmdCancelInput(CCNode* /*sender*/) {
  // Comes from a point inside the running sequence, so it can reach the delegate before the
  // completion call does.
  if (m_delegate) m_delegate->onCmdCancelInput();
}

void CCBPartsQuestAvatar::onCmdCancelPoint(CCNode* /*sender*/) {
  if (m_delegate) m_delegate->onCmdCancelPoint();
}
