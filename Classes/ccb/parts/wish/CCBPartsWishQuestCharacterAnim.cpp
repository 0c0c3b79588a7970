// @file The event character's own motion.
#include "Classes/ccb/parts/wish/CCBPartsWishQuestCharacterAnim.h"

#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "engine/layout/CCBReader.h"

namespace {
// Runs the character's inner motion and plays the step sound when a timeline calls "soundCall:".
// The table is indexed by eAnimType, so kWalk = 2 picks "walk"; entry 0 is never played because
// playAnimation() refuses kNone.
constexpr const char* kTimelines[] = { "", "idle", "walk" };
}  // namespace

CCBPartsWishQuestCharacterAnim* CCBPartsWishQuestCharacterAnim::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishQuestCharacterAnim>(parent, reader);
}

void CCBPartsWishQuestCharacterAnim::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) m_animationManager = reader->getAnimationManager();
}

SEL_CallFuncN CCBPartsWishQuestCharacterAnim::onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) {
  if (target != this || !Zorvik::CCB::Parts::isMemberName(name, "soundCall:")) return nullptr;
  return callfuncN_selector(&CCBPartsWishQuestCharacterAnim::soundCall);
}

void CCBPartsWishQuestCharacterAnim::playAnimation(eAnimType type) {
  if (type <= kNone || type > kWalk) return;
  // Holds the motion last started, not proof that it still runs: this class does not listen for
  // timeline ends and never resets it.
  m_playing = type;
  WishPartsSupport::runTimeline(m_animationManager, kTimelines[type]);
}

void CCBPartsWishQuestCharacterAnim::soundCall(CCNode* /*sender*/) { WishPartsSupport::playSe(kWalkSound); }
