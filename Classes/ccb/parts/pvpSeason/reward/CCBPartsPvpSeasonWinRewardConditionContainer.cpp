// @file The condition text of a season rank's rewards.
#include "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonWinRewardConditionContainer.h"

#include "Classes/core/Util.h"
#include "data/work/PvPDataWork.h"
#include "engine/base/LogGuard.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Looks up a season rank's comment in the master data and shows it in the one label bound from the
// layout. The lookup is static, so the text can also be had without building a node.
const char* const kSource = "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonWinRewardConditionContainer";
}  // namespace

CCBPartsPvpSeasonWinRewardConditionContainer* CCBPartsPvpSeasonWinRewardConditionContainer::create(
    CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpSeasonWinRewardConditionContainer>(parent, reader);
}

CCBPartsPvpSeasonWinRewardConditionContainer* CCBPartsPvpSeasonWinRewardConditionContainer::createFromCCB() {
  return dynamic_cast<CCBPartsPvpSeasonWinRewardConditionContainer*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpSeasonWinRewardConditionContainerBuilderLoader::loader()));
}

std::string CCBPartsPvpSeasonWinRewardConditionContainer::conditionText(int seasonPvpRank) {
  MSeasonPvpRank row;
  // The row is filled through the pointer and is read only after the lookup succeeds; a missing
  // rank gives an empty string, so callers need no check of their own.
  if (!Data::PvPDataWork().getMSeasonPvpRank(seasonPvpRank, &row)) {
    return engine::errorLineReturn(std::string(), engine::formatLine("no MSeasonPvpRank %d", seasonPvpRank));
  }
  return row.comment;
}

bool CCBPartsPvpSeasonWinRewardConditionContainer::onAssignCCBMemberVariable(CCObject* target, const char* name,
                                                                             CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelCondition_")) return bindMember(m_condition, node, kSource);
  return false;
}

// The id is kept even while no label is bound, but the text is not filled in later, so call this
// after the layout is loaded. An unknown rank blanks the label.
void CCBPartsPvpSeasonWinRewardConditionContainer::setRankId(int seasonPvpRank) {
  m_rankId = seasonPvpRank;
  if (m_condition) m_condition->setString(conditionText(seasonPvpRank).c_str());
}
