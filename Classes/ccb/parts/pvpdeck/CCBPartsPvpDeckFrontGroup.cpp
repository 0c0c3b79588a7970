// @file The front group board of a PvP deck page.
#include "Classes/ccb/parts/pvpdeck/CCBPartsPvpDeckFrontGroup.h"

#include <string>

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsPvpDeckFrontGroupDelegate.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbnailDeckFront.h"
#include "Classes/core/KizunaUtil.h"
#include "data/master/card/MCardEvolution.h"
#include "data/work/CardDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Fills the fifteen tiles of a deck page and passes their taps to one delegate. The layout reader
// first binds the tiles by member name, then setDeckData splits the records: place 1 goes into
// m_infos and is drawn by drawLeaders, while places 2 and 3 go straight to their thumbs through
// setCard. Because the leaders are kept as data, onEnter can draw them again without the deck.
// Drawing gives tiles status 0 and leaves m_statusType alone, so changeStatusType belongs after
// setDeckData.
constexpr const char* kSource = "CCBPartsPvpDeckFrontGroup.cpp";

}  // namespace

CCBPartsPvpDeckFrontGroup* CCBPartsPvpDeckFrontGroup::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsPvpDeckFrontGroup>(parent, reader);
}

CCBPartsPvpDeckFrontGroup::~CCBPartsPvpDeckFrontGroup() { m_delegate = nullptr; }

void CCBPartsPvpDeckFrontGroup::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // The layout names these two classes for its nested tiles, so their loaders must be in the
  // library before the reader gets to them.
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsThumbnailDeckFront", CCBPartsThumbnailDeckFrontBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

bool CCBPartsPvpDeckFrontGroup::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this || !name) return false;
  for (int group = 1; group <= kGroups; ++group) {
    // Member names count from 1 and the arrays from 0: "ccbThumbnailDeck03_" binds m_leaders[2],
    // and "ccbPartsThumb10_" below binds m_thumbs[9]. A name that matches neither loop returns
    // false, which leaves the member unclaimed.
    const std::string member = "ccbThumbnailDeck0" + std::to_string(group) + "_";
    if (isMemberName(name, member.c_str())) return bindMember(m_leaders[static_cast<size_t>(group - 1)], node, kSource);
  }
  for (int index = 1; index <= kGroups * 2; ++index) {
    const std::string member = "ccbPartsThumb" + std::to_string(index) + "_";
    if (isMemberName(name, member.c_str())) return bindMember(m_thumbs[static_cast<size_t>(index - 1)], node, kSource);
  }
  return false;
}

void CCBPartsPvpDeckFrontGroup::onEnter() {
  CCNode::onEnter();
  // Before the first setDeckData each info has card id 0, so this draws empty frames.
  drawLeaders();
}

CCBPartsThumbnailDeckFront* CCBPartsPvpDeckFrontGroup::getLeader(int group) const {
  // Null stands both for a group outside 1 to 5 and for a tile the layout did not bind, so callers
  // check the result.
  return group >= 1 && group <= kGroups ? m_leaders[static_cast<size_t>(group - 1)].get() : nullptr;
}

CCBPartsThumb* CCBPartsPvpDeckFrontGroup::getThumb(int index) const {
  return index >= 1 && index <= kGroups * 2 ? m_thumbs[static_cast<size_t>(index - 1)].get() : nullptr;
}

void CCBPartsPvpDeckFrontGroup::setDeckData(const std::vector<Work::PvpDeckCard>& mainCards) {
  // Old leaders and thumbs are cleared before the records are read, so a place without a record
  // ends up empty instead of keeping the previous deck's card.
  m_infos = {};
  m_partnerId = Work::MyUserWork::getPartnerUserCardId();
  for (int index = 1; index <= kGroups * 2; ++index) {
    CCBPartsThumb* thumb = getThumb(index);
    if (!thumb) continue;
    thumb->createCcbCard("", 0);
    thumb->setReader(false);
    // Both thumbs of a group carry its number: indexes 5 and 6 give 6 / 2 and 7 / 2, both 3.
    // singleTapFromThumb reads this tag back.
    thumb->setTag((index + 1) / 2);
    thumb->setDelegate(this);
    thumb->openDetail = false;
  }
  for (const Work::PvpDeckCard& card : mainCards) {
    if (card.lineNo == 1 && card.dispNo >= 1 && card.dispNo <= kGroups) {
      CcbThumbnailDeckInfo& info = m_infos[static_cast<size_t>(card.dispNo - 1)];
      info.userCardId = card.userCard.userCardId;
      info.cardId = card.userCard.cardId;
      // The empty check keeps a player without a partner from matching a record whose id is empty
      // too.
      info.partner = !m_partnerId.empty() && m_partnerId == card.userCard.userCardId;
    } else {
      // A place 1 record with a group outside 1 to 5 also lands here, and setCard drops it because
      // it takes only places 2 and 3.
      setCard(card.lineNo, card.dispNo, card.userCard);
    }
  }
  drawLeaders();
}

void CCBPartsPvpDeckFrontGroup::setCard(int lineNo, int dispNo, const IUserCard& card) {
  if ((lineNo != 2 && lineNo != 3) || dispNo < 1 || dispNo > kGroups) return;
  // Group 3 gives 6 - 3 + 2 = 5 for place 2 and 6 for place 3, the thumb order the tags rely on.
  CCBPartsThumb* thumb = getThumb(dispNo * 2 - 3 + lineNo);
  if (!thumb) return;
  thumb->createCcbCard(card.userCardId, static_cast<unsigned int>(card.cardId));
  thumb->setIUserCard(card, 0);
  // m_partnerId is fetched only by setDeckData, so a card set before the first call gets no
  // partner mark.
  thumb->setReader(card.cardId != 0 && !m_partnerId.empty() && m_partnerId == card.userCardId);
  thumb->setStatusType(0);
  thumb->setKizunaBurst(KizunaUtil::isKizunaBursted(std::string(card.kizunaBurstStartDatetime)));
}

void CCBPartsPvpDeckFrontGroup::drawLeaders() {
  Data::CardDataWork cards;
  for (int group = 1; group <= kGroups; ++group) {
    CCBPartsThumbnailDeckFront* leader = getLeader(group);
    if (!leader) continue;
    const CcbThumbnailDeckInfo& info = m_infos[static_cast<size_t>(group - 1)];
    leader->setFrontDelegate(this);
    leader->setGroupNumber(group);
    leader->setStatusType(0);
    leader->createCcbCard(info.userCardId.c_str(), static_cast<unsigned int>(info.cardId));
    if (info.cardId == 0) {
      // The tile is reused between decks, so a burst mark from its previous card has to be
      // switched off here.
      leader->setKizunaBurst(false);
      continue;  // the empty frame
    }
    IUserCard card;
    // The info holds only ids; the full card is looked up by user card id, and its rarity comes
    // from the evolution row for its limit break count. If the lookup fails, these calls are
    // skipped and the tile keeps what createCcbCard gave it.
    if (cards.getIUserCard(&card, info.userCardId.c_str())) {
      leader->setIUserCard(card);
      leader->setKizunaBurst(KizunaUtil::isKizunaBursted(std::string(card.kizunaBurstStartDatetime)));
      MCardEvolution evolution;
      if (cards.getMCardEvolution(&evolution, card.cardId, card.limitBreakCount)) leader->setRarity(evolution.rarityType);
    }
    leader->setReader(info.partner);
  }
}

void CCBPartsPvpDeckFrontGroup::changeStatusType(int statusType) {
  m_statusType = statusType;
  for (auto& leader : m_leaders) {
    if (leader) leader->setStatusType(statusType);
  }
  for (auto& thumb : m_thumbs) {
    if (thumb) thumb->setStatusType(statusType);
  }
}

void CCBPartsPvpDeckFrontGroup::removeCard() {
  // Clears only what is drawn. m_infos keeps the leaders, so the next drawLeaders shows them
  // again; setDeckData with an empty list clears both.
  for (auto& leader : m_leaders) {
    if (leader) leader->createCcbCard("", 0);
  }
  for (auto& thumb : m_thumbs) {
    if (thumb) thumb->createCcbCard("", 0);
  }
}

void CCBPartsPvpDeckFrontGroup::onSingleTap() {
  if (m_delegate) m_delegate->onSingleTap();
}

void CCBPartsPvpDeckFrontGroup::onSingleTap(int group) {
  if (m_delegate) m_delegate->onSingleTap(group);
}

void CCBPartsPvpDeckFrontGroup::singleTapFromThumb(CCObject* sender) {
  // The tag is the group number, so the owner hears the same call for a leader and for its thumbs.
  // A sender that is not a node is ignored.
  auto* thumb = dynamic_cast<CCNode*>(sender);
  if (thumb && m_delegate) m_delegate->onSingleTap(thumb->getTag());
}
