// @file The home screen's card slide.
#include "Classes/ccb/parts/mypage/CCBPartsMypageCardSlide.h"

#include <algorithm>

#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/ccb/parts/common/CCBPartsCardFull.h"
#include "Classes/core/Util.h"
#include "data/user/IUser.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows the home screen's cards one at a time with two full-card parts. Each entry into a scene
// rebuilds the id list, returns to its first card and puts that card on both parts. A flick gives
// the old card to the part sliding out, steps m_index around the list and gives the new card to
// the part sliding in. The list and m_index together define the current card, which
// getCurrentUserCardId reads for the other methods.
const char* const kSource = "Classes/ccb/parts/mypage/CCBPartsMypageCardSlide";

// With no user data the result is empty, which cardOrder takes as having no partner.
std::string partnerUserCardId() {
  Data::MyUserData* mine = Data::UserDataManager::sharedManager()->getMyUserData();
  IUser* user = mine ? mine->getMyUser() : nullptr;
  return user ? std::string(user->partnerUserCardId) : std::string();
}

}  // namespace

// The animation manager and both card parts hold a plain pointer to this slide and can outlive it
// if something else retains them, so each is detached.
CCBPartsMypageCardSlide::~CCBPartsMypageCardSlide() {
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
  if (m_before) m_before->setDelegate(nullptr);
  if (m_after) m_after->setDelegate(nullptr);
}

CCBPartsMypageCardSlide* CCBPartsMypageCardSlide::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsMypageCardSlide>(parent, reader);
}

CCBPartsMypageCardSlide* CCBPartsMypageCardSlide::createFromCCB() {
  return dynamic_cast<CCBPartsMypageCardSlide*>(
      Util::loadCustomParts(kLayoutName, CCBPartsMypageCardSlideBuilderLoader::loader()));
}

bool CCBPartsMypageCardSlide::init() { return CCNode::init(); }

void CCBPartsMypageCardSlide::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The two card parts are nested custom nodes, so the reader needs their loader before it reaches
  // them.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsCardFull", CCBPartsCardFullBuilderLoader::loader());
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsMypageCardSlide::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsMypageCardSlide::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsMypageCardSlide::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsCardFullBefore_")) return bindMember(m_before, node, kSource);
  if (isMemberName(name, "ccbPartsCardFullAfter_")) return bindMember(m_after, node, kSource);
  return false;
}

// Runs on each entry, not just the first, so a changed partner or deck is picked up and the
// earlier position is dropped.
void CCBPartsMypageCardSlide::onEnter() {
  CCNode::onEnter();
  setCardData();
  m_index = 0;
  if (m_before) m_before->setDelegate(this);
  if (m_after) m_after->setDelegate(this);
}

// Partner "7" with the deck "3", "", "7", "5" gives "7", "3", "5". Empty slots are skipped, and
// the partner's own slot too, so that it is not shown twice. Other ids that repeat in the deck are
// kept.
std::vector<std::string> CCBPartsMypageCardSlide::cardOrder(const std::string& partnerUserCardId,
                                                           const std::vector<std::string>& deck) {
  std::vector<std::string> order;
  if (!partnerUserCardId.empty()) order.push_back(partnerUserCardId);
  for (const std::string& id : deck) {
    if (id.empty() || id == partnerUserCardId) continue;
    order.push_back(id);
  }
  return order;
}

std::string CCBPartsMypageCardSlide::getCurrentUserCardId() const {
  // This also covers an empty list: index 0 is not below size 0, so the result is an empty string.
  if (m_index < 0 || m_index >= static_cast<int>(m_userCardIds.size())) return std::string();
  return m_userCardIds[static_cast<size_t>(m_index)];
}

void CCBPartsMypageCardSlide::show(CCBPartsCardFull* card, const std::string& userCardId) {
  if (!card) return;
  card->createCardWithUserCardIdToDetailCardDataMypage(userCardId.c_str());
  card->setVisibleType(kCardVariant, false);
}

void CCBPartsMypageCardSlide::setCardData() {
  m_index = 0;
  m_userCardIds = cardOrder(partnerUserCardId(), MyPageManager::getDeckCardIds());
  const std::string first = getCurrentUserCardId();
  // With no cards at all both parts are left untouched.
  if (first.empty()) return;
  // Both parts get the same card, so the outgoing part does not hold one from an earlier visit.
  show(m_before.get(), first);
  show(m_after.get(), first);
  setManaSprite(first);
}

void CCBPartsMypageCardSlide::play(const char* timeline) {
  if (m_animationManager && m_animationManager->hasSequenceNamed(timeline)) {
    m_animationManager->runAnimationsForSequenceNamed(timeline);
  }
}

void CCBPartsMypageCardSlide::play(CCBPartsCardFull* card, const char* timeline) {
  // A card part runs its own timelines: its animation manager is read from the node's user object.
  // The cast gives null if another object or none is stored there, and the timeline is then
  // skipped.
  auto* manager = card ? dynamic_cast<CCBAnimationManager*>(card->getUserObject()) : nullptr;
  if (manager && manager->hasSequenceNamed(timeline)) manager->runAnimationsForSequenceNamed(timeline);
}

int CCBPartsMypageCardSlide::flickedCardSlide(bool toLeft) {
  const int count = static_cast<int>(m_userCardIds.size());
  if (count < 2) return 0;
  // A flick gives both parts a new card, so it is refused while either of them is still loading
  // its picture.
  if ((m_before && m_before->isDownloading()) || (m_after && m_after->isDownloading())) return 0;
  play(toLeft ? "slideLeft" : "slideRight");
  play(m_before.get(), "slideOut");
  // Has to come before m_index moves, since getCurrentUserCardId reads it; afterwards the outgoing
  // part would show the new card.
  show(m_before.get(), getCurrentUserCardId());
  // Wraps at both ends. With three cards a left flick goes 0, 1, 2, 0, and a right flick from 0
  // gives (0 + 3 - 1) % 3 = 2. Adding count first keeps the dividend from going negative, as -1 %
  // 3 is -1 in C++.
  m_index = toLeft ? (m_index + 1) % count : (m_index + count - 1) % count;
  play(m_after.get(), "slideIn");
  const std::string current = getCurrentUserCardId();
  show(m_after.get(), current);
  setManaSprite(current);
  return m_index;
}

void CCBPartsMypageCardSlide::setManaSprite(const std::string& /*userCardId*/) {
  removeManaSprite();
  // The card's full-size movie plays here once the cards' movie check exists.
}

void CCBPartsMypageCardSlide::removeManaSprite() {
  if (m_before) m_before->removeManaSprite();
}

void CCBPartsMypageCardSlide::downloadComplete(int /*cardId*/) {
  // Only a movie card's picture would start its movie; the movie check is not built yet.
}
