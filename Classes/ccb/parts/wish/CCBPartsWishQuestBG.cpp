// @file The per-event background of the wish quest.
#include "Classes/ccb/parts/wish/CCBPartsWishQuestBG.h"

#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestBGDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestDoor.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Plays the background's own timelines and chains the steps behind a zoom in: the end of "zoomIn"
// opens the door ahead, the end of that opening starts the item effect, and the effect's end goes
// to the delegate. Both doors and the effect report back to this object, which makes itself their
// delegate on entering the scene and withdraws in the destructor.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishQuestBG";
// Indexed by eWishBGAnimType, so the order has to match the enum: kAdvance = 1 picks "advance",
// and the same index is reported when it ends.
constexpr const char* kTimelines[] = { "Default Timeline", "advance", "zoomIn", "zoomOut" };
constexpr int kTimelineCount = 4;
}  // namespace

CCBPartsWishQuestBG* CCBPartsWishQuestBG::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishQuestBG>(parent, reader);
}

CCBPartsWishQuestBG::~CCBPartsWishQuestBG() {
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
  if (m_frontDoor) m_frontDoor->setDelegate(nullptr);
  if (m_door) m_door->setDelegate(nullptr);
  if (m_itemEffect) m_itemEffect->setDelegate(nullptr);
}

void CCBPartsWishQuestBG::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  if (!library) return;
  library->registerCCNodeLoader(CCBPartsWishQuestDoor::kLayout, CCBPartsWishQuestDoorBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsBasicAnim", CCBPartsBasicAnimBuilderLoader::loader());
}

bool CCBPartsWishQuestBG::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsWishQuestDoorBefore_")) return bindMember(m_frontDoor, node, kSource);
  if (isMemberName(name, "ccbPartsWishQuestDoor_")) return bindMember(m_door, node, kSource);
  if (isMemberName(name, "ccbPartsAnimItemGet_")) return bindMember(m_itemEffect, node, kSource);
  return false;
}

void CCBPartsWishQuestBG::onEnter() {
  CCNode::onEnter();
  bindParts();
}

void CCBPartsWishQuestBG::bindParts() {
  if (m_frontDoor) m_frontDoor->setDelegate(this);
  if (m_door) m_door->setDelegate(this);
  if (m_itemEffect) m_itemEffect->setDelegate(this);
}

void CCBPartsWishQuestBG::playAnimation(eWishBGAnimType type) {
  m_animation = type;
  // kItemEffect (4) would fail the range check below, so it is handled first and goes to the
  // effect part instead of a timeline.
  if (type == kItemEffect) {
    bindParts();
    if (m_itemEffect) m_itemEffect->playAnimation(kItemEffectIn);
    return;
  }
  if (type < kDefault || type >= kTimelineCount) return;
  WishPartsSupport::runTimeline(m_animationManager, kTimelines[type]);
}

void CCBPartsWishQuestBG::setDoorVisible(bool visible) {
  if (!m_frontDoor) {
    CCLog("%s", kNoFrontDoor);
    return;
  }
  if (!m_door) return;
  // Has to run before the door ahead gets its new loop, which overwrites the last state read here.
  // After an opening that state is kOpenLoop (3), so the front door stands open while the door
  // ahead may close again. Before any loop was played it is kNone, and the front door starts
  // nothing.
  m_frontDoor->playAnimation(m_door->getLastState());
  m_door->setVisible(true);
  m_door->playAnimation(visible ? CCBPartsWishQuestDoor::kCloseLoop : CCBPartsWishQuestDoor::kOpenLoop);
}

void CCBPartsWishQuestBG::completedAnimationSequenceNamed(const char* name) {
  const int ended = WishPartsSupport::timelineIndex(name, kTimelines, kTimelineCount);
  if (ended == kNone) return;
  // This end is not reported; m_animation stays kZoomIn until the door has opened and the item
  // effect takes over.
  if (ended == kZoomIn) {
    bindParts();
    if (m_door) m_door->playAnimation(CCBPartsWishQuestDoor::kOpen);
    return;
  }
  // Cleared before the call, so that an animation the delegate starts from inside it keeps its
  // record.
  m_animation = kNone;
  if (m_delegate) m_delegate->wishBGAnimationEnded(this, ended);
}

void CCBPartsWishQuestBG::WishDoorAnimationEnded(CCBPartsWishQuestDoor* door, int animation) {
  // The front door reports here too, so the sender is checked as well as the timeline; ends of the
  // loops are ignored.
  if (door == m_door.get() && animation == CCBPartsWishQuestDoor::kOpen) playAnimation(kItemEffect);
}

void CCBPartsWishQuestBG::onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) {
  if (anim != m_itemEffect.get() || !WishPartsSupport::sameName(name, kItemEffectIn)) return;
  m_animation = kNone;
  if (m_delegate) m_delegate->wishBGAnimationEnded(this, kItemEffect);
}
