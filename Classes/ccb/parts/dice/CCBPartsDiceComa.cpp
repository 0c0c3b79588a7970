// @file The player's piece on the dice board.
#include "Classes/ccb/parts/dice/CCBPartsDiceComa.h"

#include <cstdio>

#include "Classes/Work/DicegameWork/DicegameWork.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceComaEmotion.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMinicharaMoji.h"
#include "Classes/ccb/parts/dice/animation/CCBPartsDiceMoveCount.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/network/ResourceManager.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Binds the piece's parts from the layout, swaps in the event's image on entering the scene, and
// turns the board's calls into counter, jump, emotion and points pop-up. The setters only store
// the step's values; `showPtAnim` copies them into a new pop-up. A part the layout does not supply
// is skipped, and the rest of the call still runs.
constexpr const char* kSource = "Classes/ccb/parts/dice/CCBPartsDiceComa";
}

CCBPartsDiceComa* CCBPartsDiceComa::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceComa>(parent, reader);
}

CCBPartsDiceComa* CCBPartsDiceComa::createFromCCB() {
  return dynamic_cast<CCBPartsDiceComa*>(Util::loadCustomParts(kLayout, CCBPartsDiceComaBuilderLoader::loader()));
}

// Event 12 gives "ui_sugoroku_event_piece_12_001.png". The buffer has room for any int, since the
// fixed text takes 32 characters and the number at most 11.
std::string CCBPartsDiceComa::pieceImage(int eventId) {
  char name[64];
  std::snprintf(name, sizeof name, "ui_sugoroku_event_piece_%d_001.png", eventId);
  return name;
}

void CCBPartsDiceComa::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // Until this has run there is no animation manager, and `jump` does nothing.
  m_animationManager = reader->getAnimationManager();
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  if (!library) return;
  // The layout nests these two parts, so the library needs their loaders to build them; the built
  // nodes are then bound by name in `onAssignCCBMemberVariable`.
  library->registerCCNodeLoader(CCBPartsDiceMoveCount::kLayout, CCBPartsDiceMoveCountBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsDiceComaEmotion::kLayout, CCBPartsDiceComaEmotionBuilderLoader::loader());
}

bool CCBPartsDiceComa::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsDiceMoveCount_")) return bindMember(m_moveCount, node, kSource);
  if (isMemberName(name, "ccbNodeMinicharaMoji_")) return bindMember(m_minicharaMoji, node, kSource);
  if (isMemberName(name, "ccbPartsDiceComaEmotion_")) return bindMember(m_emotion, node, kSource);
  if (isMemberName(name, "ccbSpriteComa_")) return bindMember(m_coma, node, kSource);
  return false;
}

void CCBPartsDiceComa::onEnter() {
  CCNode::onEnter();
  // Runs on every entry, so a piece that comes back to the stage looks up the current event's
  // image again.
  loadPieceImage();
}

void CCBPartsDiceComa::loadPieceImage() {
  if (!m_coma) return;
  const int eventId = Work::DicegameWork::getDicegameEventId();
  // A negative id names no event image; the sprite keeps the picture it has.
  if (eventId < 0) return;
  Data::ResourceManager* resources = Data::ResourceManager::sharedResourceManager();
  const std::string image = pieceImage(eventId);
  // Checked before the texture is asked for, so an image that is not on the device leaves the
  // sprite unchanged.
  if (!resources->isExist(image)) return;
  if (CCTexture2D* texture = resources->getDBTexture(image, true)) Zorvik::CCB::Parts::setWholeTexture(m_coma.get(), texture);
}

void CCBPartsDiceComa::jump() {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(kJumpTimeline);
}

void CCBPartsDiceComa::startMoveCount(int n) {
  // The counter is optional, the jump is not tied to it: a layout without a counter still moves
  // the piece.
  if (m_moveCount) m_moveCount->startMoveCount(n);
  jump();
}

void CCBPartsDiceComa::updateMoveCount(int n) {
  if (m_moveCount) m_moveCount->updateMoveCount(n);
  jump();
}

void CCBPartsDiceComa::endMoveCount() {
  // Ending the count is the one counter call that does not make the piece jump.
  if (m_moveCount) m_moveCount->endMoveCount();
}

void CCBPartsDiceComa::showEmotion(bool success) {
  // The sound does not depend on the bubble and plays even when the layout has none.
  SoundManager::sharedSoundManager()->playSe(kEmotionSound, false);
  if (m_emotion) m_emotion->showEmotion(success);
}

CCBPartsDiceMinicharaMoji* CCBPartsDiceComa::showPtAnim(bool stop) {
  // Tested before the pop-up is loaded, so nothing is built that would have no parent.
  if (!m_minicharaMoji) return nullptr;
  CCBPartsDiceMinicharaMoji* moji = CCBPartsDiceMinicharaMoji::createFromCCB();
  if (!moji) return nullptr;
  // The holder retains the pop-up as its child; the caller gets a plain pointer that is good only
  // while the pop-up stays there.
  m_minicharaMoji->addChild(moji);
  // Values and flags are handed over before the animation starts. Later calls to the piece's
  // setters do not reach this pop-up, only the ones created after it.
  moji->setRankingPt(m_rankingPtPerStep);
  moji->setRaiseExp(m_raiseExp);
  moji->hasFeverModeEffect(m_fever);
  moji->hasSpecialDiceEffect(m_specialDice);
  moji->hasSpecialCardEffect(m_specialCard);
  moji->showMojiAnim(stop);
  return moji;
}
