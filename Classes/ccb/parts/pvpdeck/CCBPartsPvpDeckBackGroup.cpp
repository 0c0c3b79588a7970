// @file The back group strip of a PvP deck page.
#include "Classes/ccb/parts/pvpdeck/CCBPartsPvpDeckBackGroup.h"

#include <algorithm>
#include <cstdio>

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsPvpDeckBackGroupDelegate.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/KizunaUtil.h"
#include "data/work/CardDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows the first back cards as tiles and the number left over as text. setDeckData copies ids
// into m_infos, sets the rest count and redraws; drawThumbs then works from m_infos and looks up
// each full card by its user card id. The status type is kept as a member so that a redraw applies
// it again. A tap on a tile reaches the delegate without saying which card it was.
constexpr const char* kSource = "CCBPartsPvpDeckBackGroup.cpp";
}  // namespace

CCBPartsPvpDeckBackGroup* CCBPartsPvpDeckBackGroup::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsPvpDeckBackGroup>(parent, reader);
}

CCBPartsPvpDeckBackGroup::~CCBPartsPvpDeckBackGroup() { m_delegate = nullptr; }

void CCBPartsPvpDeckBackGroup::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // Lets the reader build the tile nodes, whose loader it finds in the library under this class
  // name.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

bool CCBPartsPvpDeckBackGroup::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this || !name) return false;
  if (isMemberName(name, "ccbLabelRestMemberCount_")) return bindMember(m_restLabel, node, kSource);
  for (int index = 1; index <= kShown; ++index) {
    // Layout names count from 1 and the array from 0, so ccbPartsThumb3_ is bound to m_thumbs[2].
    const std::string member = "ccbPartsThumb" + std::to_string(index) + "_";
    if (isMemberName(name, member.c_str())) return bindMember(m_thumbs[static_cast<size_t>(index - 1)], node, kSource);
  }
  return false;
}

CCBPartsThumb* CCBPartsPvpDeckBackGroup::getThumb(int index) const {
  return index >= 1 && index <= kShown ? m_thumbs[static_cast<size_t>(index - 1)].get() : nullptr;
}

void CCBPartsPvpDeckBackGroup::setDeckData(const std::vector<Work::PvpDeckCard>& subCards) {
  // Reset first, so with only two cards the last three entries do not keep cards of the deck shown
  // before.
  m_infos = {};
  const std::string partnerId = Work::MyUserWork::getPartnerUserCardId();
  const size_t shown = std::min(subCards.size(), static_cast<size_t>(kShown));
  for (size_t i = 0; i < shown; ++i) {
    const IUserCard& card = subCards[i].userCard;
    m_infos[i].userCardId = card.userCardId;
    m_infos[i].cardId = card.cardId;
    // Without the empty test, a card with an empty id would count as the partner when no partner
    // is set.
    m_infos[i].partner = !partnerId.empty() && partnerId == card.userCardId;
  }
  // The size is cast before subtracting, since unsigned arithmetic would wrap: 8 cards give 3, and
  // 2 cards give -3, raised to 0.
  setRestMemberCount(std::max(0, static_cast<int>(subCards.size()) - kShown));
  drawThumbs();
}

void CCBPartsPvpDeckBackGroup::drawThumbs() {
  Data::CardDataWork cards;
  for (int index = 1; index <= kShown; ++index) {
    CCBPartsThumb* thumb = getThumb(index);
    if (!thumb) continue;
    const CcbThumbnailDeckInfo& info = m_infos[static_cast<size_t>(index - 1)];
    thumb->setDelegate(this);
    thumb->openDetail = false;
    // Called for slots without a card too, so that their tiles are overwritten as well.
    thumb->createCcbCard(info.userCardId.c_str(), static_cast<unsigned int>(info.cardId));
    IUserCard card;
    // A card id of 0 skips the lookup. When nothing is found, card keeps its initial state, and
    // the burst test below is skipped as well.
    const bool found = info.cardId != 0 && cards.getIUserCard(&card, info.userCardId.c_str());
    if (found) thumb->setIUserCard(card, 0);
    thumb->setKizunaBurst(found && KizunaUtil::isKizunaBursted(std::string(card.kizunaBurstStartDatetime)));
    thumb->setReader(info.cardId != 0 && info.partner);
    thumb->setStatusType(m_statusType);
  }
}

void CCBPartsPvpDeckBackGroup::setRestMemberCount(int count) {
  // Stored before the label check, so getRestMemberCount is right even when the layout binds no
  // label.
  m_restCount = count;
  if (!m_restLabel) return;
  // In UTF-8 the text needs at most 18 bytes: two characters of 3 bytes, up to 11 for the number
  // and the terminator.
  char text[32];
  std::snprintf(text, sizeof text, "他%d名", count);
  m_restLabel->setString(text);
  m_restLabel->setVisible(count > 0);
}

void CCBPartsPvpDeckBackGroup::changeStatusType(int statusType) {
  m_statusType = statusType;
  for (auto& thumb : m_thumbs) {
    if (thumb) thumb->setStatusType(statusType);
  }
}

// Blanks the tiles only; m_infos and the rest count stay as they are until the next setDeckData.
void CCBPartsPvpDeckBackGroup::removeCard() {
  for (auto& thumb : m_thumbs) {
    if (thumb) thumb->createCcbCard("", 0);
  }
}

void CCBPartsPvpDeckBackGroup::singleTapFromThumb(CCObject* /*sender*/) {
  if (m_delegate) m_delegate->onSingleTapFromBackGroup();
}
