// @file The full-screen opening of a quest chapter: the book caption, then the title with its voice.
#include "Classes/ccb/scene/quest/CCBSceneQuestOpeningZv.h"

#include <cstring>

#include "Classes/ccb/parts/quest/CCBPartsQuestOpeningTerop.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestOpeningTitleTerop.h"
#include "Classes/ccb/parts/quest/QuestTeropFiles.h"
#include "Classes/ccb/scene/quest/CCBSceneQuestOpeningZvDelegate.h"
#include "Classes/ccb/scene/quest/QuestPanelLayout.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows two captions chosen by one number and runs them as a chain of two timelines, started by
// playAnimation() once the layout is loaded. The second timeline carries the voice, and just its
// end counts as the end of the panel, while the skip button counts at any moment. The number and
// the animation manager are the shared state: the voice callback needs both, and the manager's
// current timeline decides whether it may speak.
constexpr const char* kSource = "CCBSceneQuestOpeningZv.cpp";
}

CCBSceneQuestOpeningZv* CCBSceneQuestOpeningZv::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneQuestOpeningZv>(parent, reader);
}

CCBSceneQuestOpeningZv* CCBSceneQuestOpeningZv::createFromCCB() {
  return dynamic_cast<CCBSceneQuestOpeningZv*>(
      Util::loadCustomParts(kLayout, CCBSceneQuestOpeningZvBuilderLoader::loader()));
}

void CCBSceneQuestOpeningZv::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsQuestOpeningTerop",
                                                         CCBPartsQuestOpeningTeropBuilderLoader::loader());
  m_animationManager = reader->getAnimationManager();
  // Makes the timeline ends arrive at completedAnimationSequenceNamed(); without a manager the
  // skip button is the one way out.
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void CCBSceneQuestOpeningZv::onEnter() {
  CCNode::onEnter();
  // Sets an absolute height, so repeating it on a later entry changes nothing, unlike the raise of
  // the skip button below, which needs its flag.
  if (CCNode* base = getChildByTag(kTitleBaseTag)) base->setPositionY(kTitleBaseY);
  if (!m_skipRaised) QuestPanelLayout::raiseOnTallScreen(m_skip.get());
  m_skipRaised = true;
}

SEL_MenuHandler CCBSceneQuestOpeningZv::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBSceneQuestOpeningZv::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedNext:")) return cccontrol_selector(&CCBSceneQuestOpeningZv::pressedSkipButton);
  return nullptr;
}

SEL_CallFuncN CCBSceneQuestOpeningZv::onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) {
  if (target != this || !QuestPanelLayout::isTitleVoiceCallback(name)) return nullptr;
  return callfuncN_selector(&CCBSceneQuestOpeningZv::titleVoiceCallback);
}

bool CCBSceneQuestOpeningZv::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbBookTeropNode")) return bindMember(m_bookTeropNode, node, kSource);
  if (isMemberName(name, "ccbTitleTeropNode")) return bindMember(m_titleTeropNode, node, kSource);
  if (isMemberName(name, "ccbSkip_")) return bindMember(m_skip, node, kSource);
  return false;
}

void CCBSceneQuestOpeningZv::playAnimation(int number) {
  if (m_bookTeropNode) {
    // The two captions are independent: a missing node or a caption that cannot be created leaves
    // the other one and the timeline untouched.
    if (CCNode* book = CCBPartsQuestOpeningTerop::createFromCCB(number)) m_bookTeropNode->addChild(book);
  }
  if (m_titleTeropNode) {
    if (CCNode* title = CCBPartsQuestOpeningTitleTerop::createFromCCB(number)) m_titleTeropNode->addChild(title);
  }
  // Set before the timeline starts, so a keyframe reached from now on finds the new number; after
  // playAnimation(2) the callback builds the voice name from 2.
  m_number = number;
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(kBookTimeline);
}

void CCBSceneQuestOpeningZv::titleVoiceCallback(CCNode* /*sender*/) {
  if (m_number == -1 || !m_animationManager) return;
  const char* running = m_animationManager->getRunningSequenceName();
  // The keyframe speaks only while the title timeline runs, so the same callback reached during
  // the book timeline is ignored. The running name can be null, and strcmp must not be given null,
  // hence the first test.
  if (!running || std::strcmp(running, kTitleTimeline) != 0) return;
  const std::string voice = QuestTeropFiles::voiceName(kVoicePrefix, m_number);
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceWithDurationAdx2(voice.c_str(), 0, nullptr);
}

void CCBSceneQuestOpeningZv::completedAnimationSequenceNamed(const char* name) {
  // The end of the book timeline must not be reported: the owner would take the panel away before
  // the title had been seen.
  if (name && std::strcmp(name, kTitleTimeline) == 0) report();
}

// Does not look at the running timeline, so a press during the book part skips the title as well.
void CCBSceneQuestOpeningZv::pressedSkipButton(CCObject* /*sender*/, unsigned int /*event*/) { report(); }

void CCBSceneQuestOpeningZv::report() {
  if (m_delegate) m_delegate->pressedQuestAnimeSkipButton();
}
