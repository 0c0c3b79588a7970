// @file One playing card of the poker table: its face, its turns and its hold.
#include "Classes/ccb/parts/casino/CCBPartsCasinoCard.h"

#include <cstdio>
#include <cstring>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one poker card and turns touches and finished turns into delegate calls. The layout
// supplies the face sprite, the button selector and the timelines; setting a card value picks the
// face image, and playing an animation looks up its timeline and sound in one table. Both delegate
// calls identify the card by its node tag, so whoever places the card must give it a tag that
// tells it apart. The hold flag lives here and changes without telling the delegate.
const char* const kSource = "Classes/ccb/parts/casino/CCBPartsCasinoCard";
// Suits count from 1, so the index is suit - 1: suit 3 gives "d".
const char* const kSuitLetters[] = { "s", "h", "d", "c" };

struct AnimeEntry {
  const char* timeline;
  const char* sound;
};

// Indexed directly by eCardAnime, so the rows must stay in the enum's order. A null sound means a
// silent animation.
const AnimeEntry kAnimes[] = {
  { "backKeep", nullptr },
  { "open", "se_casino_card_turnup.mp3" },
  { "hold", "se_casino_card_hold.mp3" },
  { "openKeep", nullptr },
  { "backEffectKeep", nullptr },
};

}  // namespace

CCBPartsCasinoCard* CCBPartsCasinoCard::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCasinoCard>(parent, reader);
}

CCBPartsCasinoCard* CCBPartsCasinoCard::createFromCCB() {
  return dynamic_cast<CCBPartsCasinoCard*>(Util::loadCustomParts(kLayout, CCBPartsCasinoCardBuilderLoader::loader()));
}

CCBPartsCasinoCard::~CCBPartsCasinoCard() {
  m_delegate = nullptr;
  // Detach only while this card is still the delegate, so that another object registered since
  // then keeps its callbacks. Without this the manager could call a destroyed card.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void CCBPartsCasinoCard::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsCasinoCard::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsCasinoCard::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsCasinoCard::pressed);
  return nullptr;
}

bool CCBPartsCasinoCard::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbCardSprite_")) return bindMember(m_cardSprite, node, kSource);
  return false;
}

void CCBPartsCasinoCard::completedAnimationSequenceNamed(const char* name) {
  // Only the end of "open" is reported; "hold" and the resting timelines end unnoticed.
  if (name && std::strcmp(name, "open") == 0 && m_delegate) m_delegate->endCardOpenAnimation(getTag());
}

std::string CCBPartsCasinoCard::cardImageName(const Work::Trump& card) {
  // Besides choosing the joker, this check keeps suit - 1 inside kSuitLetters.
  if (card.suit < 1 || card.suit > 4 || card.no < 1 || card.no > 13) return "ui_casino_card_joker.png";
  char name[64];
  // Suit 2 with number 12 gives "ui_casino_card_h12.png"; the number is not padded.
  std::snprintf(name, sizeof name, "ui_casino_card_%s%d.png", kSuitLetters[card.suit - 1], card.no);
  return name;
}

void CCBPartsCasinoCard::setCardNumber(const Work::Trump& card) {
  m_card = card;
  // The value is stored above even when no sprite is bound, so getCardNumber stays correct without
  // a face.
  if (m_cardSprite) Zorvik::CCB::Parts::showLookedUpImage(m_cardSprite.get(), cardImageName(card).c_str());
}

void CCBPartsCasinoCard::playAnime(eCardAnime anime) {
  if (anime < kAnimeBackKeep || anime > kAnimeBackEffectKeep) return;
  const AnimeEntry& entry = kAnimes[anime];
  // The sound does not depend on the timeline: it plays even if the layout lacks that sequence.
  if (entry.sound) SoundManager::sharedSoundManager()->playSe(entry.sound, false);
  if (m_animationManager && m_animationManager->hasSequenceNamed(entry.timeline)) {
    m_animationManager->runAnimationsForSequenceNamed(entry.timeline);
  }
}

void CCBPartsCasinoCard::toggleHold() {
  // Flip first, because the new state selects the animation. clearHold, in contrast, resets the
  // flag without playing anything.
  m_hold = !m_hold;
  playAnime(m_hold ? kAnimeHold : kAnimeOpenKeep);
}

void CCBPartsCasinoCard::pressed(CCObject* /*sender*/, unsigned int /*event*/) {
  if (m_delegate) m_delegate->pressedCard(getTag());
}
