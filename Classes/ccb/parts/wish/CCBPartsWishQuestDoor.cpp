// @file A door of the wish quest's background.
#include "Classes/ccb/parts/wish/CCBPartsWishQuestDoor.h"

#include "Classes/ccb/parts/wish/CCBPartsWishQuestDoorDelegate.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

namespace {
// Plays a door's timelines, remembers the loop it rests in and reports timeline ends to the
// delegate. The table follows eWishDoorAnimType, so kOpen = 2 picks "open", and a completed name
// is turned back into the same number.
constexpr const char* kTimelines[] = { "", "closeLoop", "open", "openLoop" };
}  // namespace

CCBPartsWishQuestDoor* CCBPartsWishQuestDoor::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishQuestDoor>(parent, reader);
}

CCBPartsWishQuestDoor::~CCBPartsWishQuestDoor() {
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void CCBPartsWishQuestDoor::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_CallFuncN CCBPartsWishQuestDoor::onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) {
  if (target != this || !Zorvik::CCB::Parts::isMemberName(name, "soundCall:")) return nullptr;
  return callfuncN_selector(&CCBPartsWishQuestDoor::soundCall);
}

void CCBPartsWishQuestDoor::playAnimation(eWishDoorAnimType type) {
  if (type <= kNone || type > kOpenLoop) return;
  m_playing = type;
  // Opening is a passage, not a resting state. A closed door keeps kCloseLoop (1) while "open"
  // runs and changes to kOpenLoop (3) when that ends.
  if (type != kOpen) m_lastState = type;
  WishPartsSupport::runTimeline(m_animationManager, kTimelines[type]);
}

void CCBPartsWishQuestDoor::soundCall(CCNode* /*sender*/) { WishPartsSupport::playSe(kOpenSound); }

void CCBPartsWishQuestDoor::completedAnimationSequenceNamed(const char* name) {
  // kOpenLoop + 1 = 4 is the table's length; a new last entry needs this bound moved.
  const int ended = WishPartsSupport::timelineIndex(name, kTimelines, kOpenLoop + 1);
  if (ended <= kNone) return;
  // Both states are settled before the delegate is called, so it reads the new rest state and may
  // start another timeline without having its record cleared.
  if (ended == kOpen) m_lastState = kOpenLoop;
  if (ended == m_playing) m_playing = kNone;
  if (m_delegate) m_delegate->WishDoorAnimationEnded(this, ended);
}
