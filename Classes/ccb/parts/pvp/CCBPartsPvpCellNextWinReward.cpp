// @file A win-reward row of the rematch row's list.
#include "Classes/ccb/parts/pvp/CCBPartsPvpCellNextWinReward.h"

#include <cstdio>

#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows one reward row. The layout hands the count label over by member name, and setItemInfo then
// stores the row and writes its count. Binding has to come first, since the text is written only
// while setItemInfo runs.
const char* const kSource = "Classes/ccb/parts/pvp/CCBPartsPvpCellNextWinReward";
}  // namespace

CCBPartsPvpCellNextWinReward* CCBPartsPvpCellNextWinReward::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpCellNextWinReward>(parent, reader);
}

CCBPartsPvpCellNextWinReward* CCBPartsPvpCellNextWinReward::createFromCCB() {
  return dynamic_cast<CCBPartsPvpCellNextWinReward*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpCellNextWinRewardBuilderLoader::loader()));
}

bool CCBPartsPvpCellNextWinReward::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelCount_")) return bindMember(m_count, node, kSource);
  return false;
}

void CCBPartsPvpCellNextWinReward::setItemInfo(const MPvpWinReward& row) {
  m_row = row;
  // The row is kept even without a label, so getItemInfo still answers.
  if (!m_count) return;
  char text[32];
  // A count of 12 reads "× 12"; even the longest int fits in the 32 bytes.
  std::snprintf(text, sizeof text, "× %d", row.count);
  m_count->setString(text);
}

CCBPartsPvpCellNextWinReward::~CCBPartsPvpCellNextWinReward() = default;
