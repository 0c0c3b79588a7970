// @file The event's walking character on the wish quest stage.
#include "Classes/ccb/parts/wish/CCBPartsWishQuestCharacter.h"

#include "Classes/ccb/parts/wish/CCBPartsWishQuestCharacterAnim.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestCharacterDelegate.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCBValue.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Moves the event's character through its timelines and reports their ends to the delegate.
// Loading hands over the animation manager, the inner motion part and the character id from the
// layout; playAnimation() then starts a timeline, and the manager calls back here when it
// completes.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishQuestCharacter";
// The position is the eWishCharacterAnimType value: kWalk = 3 picks "walk". Changing one order
// without the other plays and reports the wrong timeline.
constexpr const char* kTimelines[] = { "Default Timeline", "in", "out", "walk" };
constexpr int kTimelineCount = 4;
}  // namespace

CCBPartsWishQuestCharacter* CCBPartsWishQuestCharacter::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishQuestCharacter>(parent, reader);
}

CCBPartsWishQuestCharacter::~CCBPartsWishQuestCharacter() {
  // The manager may have been given another delegate since, and that one must stay in place.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void CCBPartsWishQuestCharacter::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  if (library) {
    library->registerCCNodeLoader(CCBPartsWishQuestCharacterAnim::kLayout,
                                  CCBPartsWishQuestCharacterAnimBuilderLoader::loader());
  }
}

bool CCBPartsWishQuestCharacter::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsWishQuestCharacterAnim_")) return bindMember(m_anim, node, kSource);
  return false;
}

bool CCBPartsWishQuestCharacter::onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) {
  // Returning false leaves the property unclaimed; m_characterId stays 0 unless the layout
  // supplies an id.
  if (target != this || !value || !isMemberName(name, "ccbPropCharacterId_")) return false;
  m_characterId = value->getIntValue();
  return true;
}

void CCBPartsWishQuestCharacter::playAnimation(eWishCharacterAnimType type) {
  // Refused before m_playing is written, so kNone (-1) neither starts a timeline nor changes the
  // record.
  if (type < kDefault || type >= kTimelineCount) return;
  m_playing = type;
  WishPartsSupport::runTimeline(m_animationManager, kTimelines[type]);
  // Only the walk touches the inner motion; "in" and "out" leave it in whatever motion it has.
  if (type == kWalk && m_anim) m_anim->playAnimation(CCBPartsWishQuestCharacterAnim::kWalk);
}

void CCBPartsWishQuestCharacter::completedAnimationSequenceNamed(const char* name) {
  const int ended = WishPartsSupport::timelineIndex(name, kTimelines, kTimelineCount);
  if (ended == kNone) return;
  // A late end must not wipe a newer start: if "in" (1) ends while m_playing is kWalk (3), the
  // record stays 3, yet the delegate is still told 1.
  if (ended == m_playing) m_playing = kNone;
  if (m_delegate) m_delegate->wishCharacterAnimationEnded(this, ended);
}
