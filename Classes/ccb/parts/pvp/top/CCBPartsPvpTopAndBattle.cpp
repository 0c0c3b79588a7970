// @file The strip back to the season top.
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpTopAndBattle.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsTouchGuard.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpReplayAndBattleDelegate.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonBtnBattleStart.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Drives a strip with three ways out: to the season top, to the playback scene and into a battle.
// Loading stores the reader's animation manager, which playBtnAnimation uses later, and registers
// the loaders of the nested buttons; entering makes the strip the delegate of its bound
// battle-start button. The top and replay buttons play a tap sound and change the scene
// themselves, while a battle press is passed on to the delegate, which decides what follows.
const char* const kSource = "Classes/ccb/parts/pvp/top/CCBPartsPvpTopAndBattle";
}  // namespace

CCBPartsPvpTopAndBattle* CCBPartsPvpTopAndBattle::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpTopAndBattle>(parent, reader);
}

CCBPartsPvpTopAndBattle* CCBPartsPvpTopAndBattle::createFromCCB() {
  return dynamic_cast<CCBPartsPvpTopAndBattle*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpTopAndBattleBuilderLoader::loader()));
}

void CCBPartsPvpTopAndBattle::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // Taken before the library is looked at, so that playBtnAnimation has its manager even when the
  // reader has no loader library.
  m_animationManager = reader->getAnimationManager();
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  if (!library) return;
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsPvpSeasonBtnBattleStart::kLayout,
                                CCBPartsPvpSeasonBtnBattleStartBuilderLoader::loader());
}

void CCBPartsPvpTopAndBattle::onEnter() {
  CCNode::onEnter();
  if (m_battleStart) m_battleStart->setDelegate(this);
}

SEL_MenuHandler CCBPartsPvpTopAndBattle::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsPvpTopAndBattle::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "toTopBtnClicked:")) return cccontrol_selector(&CCBPartsPvpTopAndBattle::toTopBtnClicked);
  if (isMemberName(name, "replayBtnClicked:")) return cccontrol_selector(&CCBPartsPvpTopAndBattle::replayBtnClicked);
  return nullptr;
}

bool CCBPartsPvpTopAndBattle::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsPvpSeasonBtnBattleStart_")) return bindMember(m_battleStart, node, kSource);
  return false;
}

void CCBPartsPvpTopAndBattle::playBtnAnimation(const char* name) {
  // Before loading, or with a null name, the call does nothing; otherwise the name has to be that
  // of a sequence in this strip's layout.
  if (m_animationManager && name) m_animationManager->runAnimationsForSequenceNamed(name);
}

void CCBPartsPvpTopAndBattle::onPressedBattleStart() {
  // Without a delegate the press is dropped. No tap sound is played here, unlike in the two
  // handlers below.
  if (m_delegate) m_delegate->onBattleStartCallback();
}

void CCBPartsPvpTopAndBattle::toTopBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  SoundManager::sharedSoundManager()->playSe(kTapSound, false);
  SceneManager::getInstance()->changeScene(kSeasonTopScene, false);
}

void CCBPartsPvpTopAndBattle::replayBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  SoundManager::sharedSoundManager()->playSe(kTapSound, false);
  // The guard goes on the running scene, not on this strip, and is added before the scene change
  // is requested, so that further taps are already held off while the change is under way. With no
  // running scene the guard is left out and the change still goes ahead.
  if (CCScene* running = CCDirector::sharedDirector()->getRunningScene()) {
    running->addChild(CCBPartsTouchGuard::create(), 0, kTouchGuardTag);
  }
  SceneManager::getInstance()->changeScene(kPlaybackScene, false);
}

CCBPartsPvpTopAndBattle::~CCBPartsPvpTopAndBattle() = default;
