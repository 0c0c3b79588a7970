// @file The crown count badge of a crown reward row.
#include "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonRewardCrown.h"

#include "Classes/core/Util.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Fills the badge's two layout nodes, the count label and the clear mark; both setters work on
// whatever onAssignCCBMemberVariable has bound and do nothing for a node that is absent.
const char* const kSource = "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonRewardCrown";
}  // namespace

CCBPartsPvpSeasonRewardCrown* CCBPartsPvpSeasonRewardCrown::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpSeasonRewardCrown>(parent, reader);
}

CCBPartsPvpSeasonRewardCrown* CCBPartsPvpSeasonRewardCrown::createFromCCB() {
  // Null when the layout gives no node of this type; the reward row tests for it.
  return dynamic_cast<CCBPartsPvpSeasonRewardCrown*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpSeasonRewardCrownBuilderLoader::loader()));
}

// The number followed directly by the counter word, so 3 reads "3個".
std::string CCBPartsPvpSeasonRewardCrown::crownCountText(int count) { return std::to_string(count) + "個"; }

bool CCBPartsPvpSeasonRewardCrown::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Another object's variables are refused, so only this badge's own nodes are bound.
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelCrownCount_")) return bindMember(m_count, node, kSource);
  if (isMemberName(name, "ccbSpriteClear_")) return bindMember(m_clear, node, kSource);
  return false;
}

void CCBPartsPvpSeasonRewardCrown::setCrownCount(int count) {
  if (m_count) m_count->setString(crownCountText(count).c_str());
}

void CCBPartsPvpSeasonRewardCrown::setIsClear(bool clear) {
  if (m_clear) m_clear->setVisible(clear);
}
