// @file The hint of the guild battle's next double-up chance.
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleDoubleUpNext.h"

#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleDoubleUpNextDelegate.h"
#include "Classes/ccb/parts/gvg/GvgDoubleUpFaces.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows and hides a number hint by running two timelines on the layout's animation manager. The
// manager reports finished timelines back to this part, which passes on just the end of
// "outDouble", so the owner learns when the hint has gone. onLoadCCB must have stored the manager
// first.
constexpr const char* kSource = "Classes/ccb/parts/gvg/CCBPartsGvgBattleDoubleUpNext";
}  // namespace

CCBPartsGvgBattleDoubleUpNext* CCBPartsGvgBattleDoubleUpNext::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgBattleDoubleUpNext>(parent, reader);
}

CCBPartsGvgBattleDoubleUpNext::~CCBPartsGvgBattleDoubleUpNext() {
  // Clears the manager's plain pointer to this part, unless another delegate has taken its place.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void CCBPartsGvgBattleDoubleUpNext::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

bool CCBPartsGvgBattleDoubleUpNext::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteNextNumber_")) return bindMember(m_number, node, kSource);
  return false;
}

void CCBPartsGvgBattleDoubleUpNext::playShowAnimation() { PvpParts::runTimeline(m_animationManager, "showDouble"); }

// Returns at once while the timeline plays; wait for endedDoubleNextAnimation before relying on
// the hint being gone.
void CCBPartsGvgBattleDoubleUpNext::hide() { PvpParts::runTimeline(m_animationManager, "outDouble"); }

// Swaps the frame only and starts no timeline, so it can be called before playShowAnimation.
void CCBPartsGvgBattleDoubleUpNext::changeNextHintNumber(int number) {
  GvgDoubleUpFaces::showFrame(m_number.get(), GvgDoubleUpFaces::kHintSheet, GvgDoubleUpFaces::hintFrame(number));
}

void CCBPartsGvgBattleDoubleUpNext::completedAnimationSequenceNamed(const char* name) {
  // The end of "showDouble" also arrives here and is not reported.
  if (PvpParts::sameName(name, "outDouble") && m_delegate) m_delegate->endedDoubleNextAnimation();
}
