// @file The result-list line naming the rank a promotion battle is fought for.
#include "Classes/ccb/parts/pvp/CCBPartsPvpPromotionResult.h"

#include "Classes/core/Util.h"
#include "data/work/PvPDataWork.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Writes a rank's name into one label and places the fixed text right behind it, then gives the
// surrounding node the width of both. The labels come from the layout, so setRankId belongs after
// loading.
const char* const kSource = "Classes/ccb/parts/pvp/CCBPartsPvpPromotionResult";
}  // namespace

CCBPartsPvpPromotionResult* CCBPartsPvpPromotionResult::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpPromotionResult>(parent, reader);
}

CCBPartsPvpPromotionResult* CCBPartsPvpPromotionResult::createFromCCB() {
  return dynamic_cast<CCBPartsPvpPromotionResult*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpPromotionResultBuilderLoader::loader()));
}

bool CCBPartsPvpPromotionResult::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeCenter_")) return bindMember(m_center, node, kSource);
  if (isMemberName(name, "ccbLabelRank_")) return bindMember(m_rank, node, kSource);
  if (isMemberName(name, "ccbLabelRankConcat_")) return bindMember(m_concat, node, kSource);
  return false;
}

void CCBPartsPvpPromotionResult::setRankId(int rank) {
  MPvpRank row;
  // A rank without a master row hides the whole line and leaves the labels as they were.
  if (!Data::PvPDataWork().getMPvpRank(&row, rank)) {
    setVisible(false);
    return;
  }
  if (!m_rank || !m_concat) return;
  m_rank->setString(row.name);
  // Measured after setString, because the label's width follows its text.
  const float rankWidth = m_rank->getContentSize().width;
  const float concatWidth = m_concat->getContentSize().width;
  // Takes the rank label's x as its left edge. With x 0, a name 60 wide and a fixed text 100 wide,
  // the text starts at 60 and the node becomes 160 wide.
  m_concat->setPositionX(m_rank->getPositionX() + rankWidth);
  if (m_center) m_center->setContentSize(CCSize(rankWidth + concatWidth, m_center->getContentSize().height));
}

// Defined here because the header just forward-declares CCLabelTTF, which the RetainPtr members
// need complete to release.
CCBPartsPvpPromotionResult::~CCBPartsPvpPromotionResult() = default;
