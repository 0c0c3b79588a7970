// @file The full-screen closing title of a quest chapter (its next installment to come) with the end-call voice.
#include "Classes/ccb/scene/quest/CCBSceneQuestNextInstallmentZv.h"

#include "Classes/ccb/parts/quest/CCBPartsQuestOpeningTitleEndTerop.h"
#include "Classes/ccb/parts/quest/QuestTeropFiles.h"
#include "Classes/ccb/scene/quest/CCBSceneQuestNextInstallmentZvDelegate.h"
#include "Classes/ccb/scene/quest/QuestPanelLayout.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Builds the panel from its layout, hangs the title of a given number in it, plays the matching
// voice when the timeline reaches its keyframe, and passes the end or a skip on to the delegate.
// Loading comes first and binds the nodes; the owner then sets the delegate and calls
// playAnimation(), whose stored number the voice callback reads later. Both ways out go through
// report(), and the panel does not remove itself.
constexpr const char* kSource = "CCBSceneQuestNextInstallmentZv.cpp";
}

CCBSceneQuestNextInstallmentZv* CCBSceneQuestNextInstallmentZv::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneQuestNextInstallmentZv>(parent, reader);
}

CCBSceneQuestNextInstallmentZv* CCBSceneQuestNextInstallmentZv::createFromCCB() {
  // The cast also gives null when the root of the layout is of another class, so callers have one
  // failure value to test.
  return dynamic_cast<CCBSceneQuestNextInstallmentZv*>(
      Util::loadCustomParts(kLayout, CCBSceneQuestNextInstallmentZvBuilderLoader::loader()));
}

void CCBSceneQuestNextInstallmentZv::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The library finds loaders by class name, so this entry is what lets a node of that class in
  // the layout be created.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsQuestOpeningTitleEndTerop",
                                                         CCBPartsQuestOpeningTitleEndTeropBuilderLoader::loader());
  m_animationManager = reader->getAnimationManager();
  // Without this the end of a timeline would not reach completedAnimationSequenceNamed() and just
  // the skip button could end the panel.
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void CCBSceneQuestNextInstallmentZv::onEnter() {
  CCLayer::onEnter();
  // onEnter() runs each time the node enters a running scene, so the flag keeps a later entry from
  // raising the button again.
  if (!m_skipRaised) QuestPanelLayout::raiseOnTallScreen(m_skip.get());
  m_skipRaised = true;
}

SEL_MenuHandler CCBSceneQuestNextInstallmentZv::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                               const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBSceneQuestNextInstallmentZv::onResolveCCBCCControlSelector(CCObject* target,
                                                                                   const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedNext:")) return cccontrol_selector(&CCBSceneQuestNextInstallmentZv::pressedNext);
  return nullptr;
}

SEL_CallFuncN CCBSceneQuestNextInstallmentZv::onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) {
  // Keyframe callbacks meant for another target, or with another name, are left unresolved here.
  if (target != this || !QuestPanelLayout::isTitleVoiceCallback(name)) return nullptr;
  return callfuncN_selector(&CCBSceneQuestNextInstallmentZv::titleVoiceCallback);
}

bool CCBSceneQuestNextInstallmentZv::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbEndTitleTeropNode")) return bindMember(m_endTitleTeropNode, node, kSource);
  if (isMemberName(name, "ccbSkip_")) return bindMember(m_skip, node, kSource);
  return false;
}

void CCBSceneQuestNextInstallmentZv::playAnimation(int number) {
  // Stored before the node check, so the voice still has its number when the title has no place:
  // playAnimation(3) with no bound node adds no title, yet the callback asks for voice 3.
  m_number = number;
  if (!m_endTitleTeropNode) return;
  // The title is added to what the node already holds, so one call for each panel is expected. A
  // title that cannot be created is left out and the timeline runs on.
  if (CCNode* title = CCBPartsQuestOpeningTitleEndTerop::createFromCCB(number)) m_endTitleTeropNode->addChild(title);
}

void CCBSceneQuestNextInstallmentZv::titleVoiceCallback(CCNode* /*sender*/) {
  // -1 is the starting value. The layout plays by itself, so the keyframe can arrive before
  // playAnimation() has given a number; it is then silent.
  if (m_number == -1) return;
  const std::string voice = QuestTeropFiles::voiceName(kVoicePrefix, m_number);
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceWithDurationAdx2(voice.c_str(), 0, nullptr);
}

void CCBSceneQuestNextInstallmentZv::completedAnimationSequenceNamed(const char* /*name*/) { report(); }

void CCBSceneQuestNextInstallmentZv::pressedNext(CCObject* /*sender*/, unsigned int /*event*/) { report(); }

void CCBSceneQuestNextInstallmentZv::report() {
  // A panel without a delegate plays on its own and its end goes unheard.
  if (m_delegate) m_delegate->pressedQuestAnimeSkipButton();
}
