// @file One member of the circle's current round.
#include "Classes/ccb/parts/wish/CCBPartsWishRoundMemberCell.h"

#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/ccb/parts/wish/WishRoundHistoryRows.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one circle member from a round member record: name, two point values and the partner's
// card. Loading the layout binds the nodes, and setData fills them afterwards, skipping those that
// are absent. Both point values go through the same formatter as the history rows, so they read
// alike.
const char* const kSource = "Classes/ccb/parts/wish/CCBPartsWishRoundMemberCell";

}  // namespace

CCBPartsWishRoundMemberCell* CCBPartsWishRoundMemberCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishRoundMemberCell>(parent, reader);
}

// Null when the layout gives no root or one of another class.
CCBPartsWishRoundMemberCell* CCBPartsWishRoundMemberCell::createFromCCB() {
  return dynamic_cast<CCBPartsWishRoundMemberCell*>(
      Util::loadCustomParts(kLayout, CCBPartsWishRoundMemberCellBuilderLoader::loader()));
}

// The thumbnail is a custom part, so its loader must be in the library before the layout names it.
void CCBPartsWishRoundMemberCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

// Each accepted name ties one layout node to one member; a foreign target is turned away first.
bool CCBPartsWishRoundMemberCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbLabelNowPoint_")) return bindMember(m_nowPoint, node, kSource);
  if (isMemberName(name, "ccbLabelAllPoint_")) return bindMember(m_allPoint, node, kSource);
  if (isMemberName(name, "ccbPartsThumb_")) return bindMember(m_thumb, node, kSource);
  return false;
}

// Null changes nothing, so a reused cell would keep its former member.
void CCBPartsWishRoundMemberCell::setData(const Work::RoundMemberHistory* data) {
  if (!data) return;
  if (m_name) m_name->setString(data->userDetail.name);
  // The points of the round come from currentPoint and the overall points from point; swapping
  // them would still compile.
  if (m_nowPoint) m_nowPoint->setString(WishRoundHistoryRows::pointText(data->currentPoint).c_str());
  if (m_allPoint) m_allPoint->setString(WishRoundHistoryRows::pointText(data->point).c_str());
  // The card belongs to this member, unlike the history rows, which all show the owner's.
  const Work::PartnerDetail& partner = data->userDetail.partner;
  if (m_thumb) m_thumb->setCardId(static_cast<unsigned>(partner.cardId), partner.limitBreakCount, 0, 0);
}
