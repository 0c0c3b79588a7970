// @file The motion part of a story character: an inner sprite-sheet character moved by named timelines.
#include "Classes/ccb/parts/novel/CCBPartsCharaMotion.h"

#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaBase.h"
#include "Classes/ccb/parts/novel/CCBPartsCharaMotionDelegate.h"
#include "Classes/ccb/parts/novel/NovelInnerChara.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/render/CCSpriteFrame.h"

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Novel {

namespace {

// Forwards story commands to an inner character and plays timelines on two levels, the part's own
// and the character's. The setters reach the character through getChara(), which loads it on first
// use, while the timeline and size queries only look at one that is already loaded. The end of a
// timeline on the part's own animation manager is passed on to the delegate.
const char* const kSource = "Classes/ccb/parts/novel/CCBPartsCharaMotion";

}  // namespace

CCBPartsCharaMotion* CCBPartsCharaMotion::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCharaMotion>(parent, reader);
}

bool CCBPartsCharaMotion::init() { return CCNode::init(); }

void CCBPartsCharaMotion::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  // Registering here is what brings completedAnimationSequenceNamed() its calls; without it the
  // delegate would never hear that a timeline has ended.
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsCharaMotion::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsCharaMotion::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsCharaMotion::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbCharaNode")) return bindMember(m_charaNode, node, kSource);
  return false;
}

void CCBPartsCharaMotion::completedAnimationSequenceNamed(const char* name) {
  if (m_delegate) m_delegate->endCharaAnimation(name);
}

// Read on first use, inside the inner node (or the part itself when the layout has none).
CCBPartsSSCharaBase* CCBPartsCharaMotion::getChara() {
  // The loaded character is kept, so later calls skip the search and work on the same object.
  if (m_chara) return m_chara.get();
  CCBPartsSSCharaBase* chara = NovelInnerChara::load(m_charaNode ? m_charaNode.get() : static_cast<CCNode*>(this));
  // A failed load is not remembered: the next call tries again, and the setters do nothing in the
  // meantime.
  if (!chara) return nullptr;
  m_chara.reset(chara);
  return chara;
}

void CCBPartsCharaMotion::setCharacter(int characterId, const char* costume, const char* pose, const char* face,
                                       bool animate) {
  // This may be the call that loads the character, so charaHasTimeline() and getCharaSize() can
  // give real answers from here on.
  if (CCBPartsSSCharaBase* chara = getChara()) chara->setCharacterForNovel(characterId, costume, pose, face, animate);
}

void CCBPartsCharaMotion::setCharacterForSheet(const char* sheet, const char* face, bool animate) {
  if (CCBPartsSSCharaBase* chara = getChara()) chara->setCharacterForSheet(sheet, face, animate);
}

void CCBPartsCharaMotion::setFace(const char* face) {
  if (CCBPartsSSCharaBase* chara = getChara()) chara->setFaceForNovel(face, true);
}

void CCBPartsCharaMotion::closeEye() {
  if (CCBPartsSSCharaBase* chara = getChara()) chara->setCloseEyes();
}

void CCBPartsCharaMotion::setCharaOpacity(GLubyte opacity) {
  if (CCBPartsSSCharaBase* chara = getChara()) chara->setOpacity(opacity);
}

void CCBPartsCharaMotion::actionColor(float seconds, const ccColor3B& color) {
  if (CCBPartsSSCharaBase* chara = getChara()) chara->actionColor(seconds, color);
}

void CCBPartsCharaMotion::setNodePos(const CCPoint& position) {
  // Moves the inner node only; the part's own position stays as it is, and a layout without that
  // node ignores the call.
  if (m_charaNode) m_charaNode->setPosition(position);
}

bool CCBPartsCharaMotion::hasTimeline(const char* name) const {
  return NovelInnerChara::hasTimeline(m_animationManager, name);
}

void CCBPartsCharaMotion::runTimeline(const char* name) {
  // An unknown name is skipped, so callers may ask for timelines that a layout does not have.
  if (hasTimeline(name)) m_animationManager->runAnimationsForSequenceNamed(name);
}

bool CCBPartsCharaMotion::charaHasTimeline(const char* name) const {
  // Reads m_chara directly because a const method cannot load it. Until a setter has loaded the
  // character, the answer is false for any name.
  return m_chara && NovelInnerChara::hasTimeline(m_chara->getAnimationManager(), name);
}

void CCBPartsCharaMotion::runCharaTimeline(const char* name) {
  // The check also covers a character not loaded yet, so m_chara is not null when it is used here.
  if (charaHasTimeline(name)) m_chara->getAnimationManager()->runAnimationsForSequenceNamed(name);
}

CCSize CCBPartsCharaMotion::getCharaSize() const {
  CCSpriteFrame* body = m_chara ? m_chara->getBodyFrame() : nullptr;
  // The original size includes transparent borders trimmed off in the sprite sheet. Without a
  // loaded character or a body frame the result is 0 × 0, which callers must not divide by.
  return body ? body->getOriginalSize() : CCSize(0, 0);
}

}  // namespace Novel
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
