// @file One round of the circle's round history.
#include "Classes/ccb/parts/wish/CCBPartsWishRoundHistoryCell.h"

#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/ccb/parts/wish/WishRoundHistoryRows.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Turns one history record into three label texts and a card thumbnail. The layout reader first
// registers the thumbnail class and binds the nodes by name; setData then writes into whatever was
// bound, so it has to come after loading. The wording of the numbers is left to
// WishRoundHistoryRows.
const char* const kSource = "Classes/ccb/parts/wish/CCBPartsWishRoundHistoryCell";

}  // namespace

CCBPartsWishRoundHistoryCell* CCBPartsWishRoundHistoryCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishRoundHistoryCell>(parent, reader);
}

// A root of another class fails the cast and also gives null.
CCBPartsWishRoundHistoryCell* CCBPartsWishRoundHistoryCell::createFromCCB() {
  return dynamic_cast<CCBPartsWishRoundHistoryCell*>(
      Util::loadCustomParts(kLayout, CCBPartsWishRoundHistoryCellBuilderLoader::loader()));
}

void CCBPartsWishRoundHistoryCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // Without this entry the reader has no loader for the thumbnail named in the layout.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

// Binds only names addressed to this cell; others return false.
bool CCBPartsWishRoundHistoryCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelRound_")) return bindMember(m_round, node, kSource);
  if (isMemberName(name, "ccbLabelRank_")) return bindMember(m_rank, node, kSource);
  if (isMemberName(name, "ccbLabelPoint_")) return bindMember(m_point, node, kSource);
  if (isMemberName(name, "ccbPartsThumb_")) return bindMember(m_thumb, node, kSource);
  return false;
}

// Null leaves the cell as it was. The data is read here and not kept, so the caller may pass a
// local.
void CCBPartsWishRoundHistoryCell::setData(const TDispPatam* data) {
  if (!data) return;
  if (m_round) m_round->setString(WishRoundHistoryRows::roundText(data->roundId).c_str());
  if (m_rank) m_rank->setString(WishRoundHistoryRows::rankText(data->rank).c_str());
  if (m_point) m_point->setString(WishRoundHistoryRows::pointText(data->point).c_str());
  if (m_thumb) m_thumb->setCardId(static_cast<unsigned>(data->partner.cardId), data->partner.limitBreakCount, 0, 0);
}
