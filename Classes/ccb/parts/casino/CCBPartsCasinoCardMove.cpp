// @file The travel of one poker card to and from its place on the table.
#include "Classes/ccb/parts/casino/CCBPartsCasinoCardMove.h"

#include <cstdio>

#include "Classes/ccb/parts/casino/CCBPartsCasinoCard.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Moves one embedded poker card by playing a timeline chosen from the kind of move and this node's
// tag. When a timeline ends, its name is turned back into a kind and handed to the delegate with
// the same tag. The tag therefore selects the animation, identifies the reporter and is copied to
// the inner card, so it must be set before the node enters the scene.
const char* const kSource = "Classes/ccb/parts/casino/CCBPartsCasinoCardMove";
// Indexed by the first three eMoveAnime values; kMoveKeep has no entry because timelineName
// answers it before the lookup.
const char* const kMoveNames[] = { "Start", "End", "EndSlow" };
const char* const kKeep = "pokerChangeKeep";
const char* const kArriveSound = "se_casino_card_handout.mp3";

}  // namespace

CCBPartsCasinoCardMove* CCBPartsCasinoCardMove::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCasinoCardMove>(parent, reader);
}

CCBPartsCasinoCardMove* CCBPartsCasinoCardMove::createFromCCB() {
  return dynamic_cast<CCBPartsCasinoCardMove*>(
      Util::loadCustomParts(kLayout, CCBPartsCasinoCardMoveBuilderLoader::loader()));
}

CCBPartsCasinoCardMove::~CCBPartsCasinoCardMove() {
  m_delegate = nullptr;
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void CCBPartsCasinoCardMove::onEnter() {
  CCNode::onEnter();
  // The inner card reports touches with its own tag, so it needs this node's. A tag changed later
  // reaches the card only at the next onEnter.
  if (m_card) m_card->setTag(getTag());
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void CCBPartsCasinoCardMove::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) {
    // Registers the card's loader so that the embedded node is built as a CCBPartsCasinoCard and
    // can be bound to m_card.
    reader->getCCNodeLoaderLibrary()->registerCCNodeLoader(CCBPartsCasinoCard::kLayout,
                                                           CCBPartsCasinoCardBuilderLoader::loader());
  }
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsCasinoCardMove::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsCasinoCardMove::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                          const char* /*name*/) {
  return nullptr;
}

bool CCBPartsCasinoCardMove::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsCard_")) return bindMember(m_card, node, kSource);
  return false;
}

std::string CCBPartsCasinoCardMove::timelineName(eMoveAnime anime, int tag) {
  // Covers kMoveKeep as well as values outside the enum, and keeps the index below within
  // kMoveNames.
  if (anime < kMoveStart || anime > kMoveEndSlow) return kKeep;
  char name[64];
  // kMoveEndSlow with tag 3 gives "pokerChangeEndSlow03".
  std::snprintf(name, sizeof name, "pokerChange%s%02d", kMoveNames[anime], tag);
  return name;
}

int CCBPartsCasinoCardMove::kindOfTimeline(const std::string& name) {
  if (name.find("Start") != std::string::npos) return kKindLeft;
  // "EndSlow" also contains "End", so both ways of arriving report kKindArrived; "pokerChangeKeep"
  // matches neither test and reports kKindOther.
  if (name.find("End") != std::string::npos) return kKindArrived;
  return kKindOther;
}

void CCBPartsCasinoCardMove::playMoveAnime(eMoveAnime anime) {
  // Only the normal arrival has a sound; kMoveEndSlow is silent.
  if (anime == kMoveEnd) SoundManager::sharedSoundManager()->playSe(kArriveSound, false);
  const std::string name = timelineName(anime, getTag());
  if (m_animationManager && m_animationManager->hasSequenceNamed(name.c_str())) {
    m_animationManager->runAnimationsForSequenceNamed(name.c_str());
  }
}

void CCBPartsCasinoCardMove::completedAnimationSequenceNamed(const char* name) {
  // The null test must come first: kindOfTimeline takes a std::string, which cannot be built from
  // a null pointer.
  if (!name || !m_delegate) return;
  m_delegate->endAnimationCallbackCardMove(getTag(), kindOfTimeline(name));
}
