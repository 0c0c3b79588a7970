// @file The PvP top's battle history.
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpBattleHistory.h"

#include <cstdio>

#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace Zorvik {

namespace {
// Fills three labels of a layout with win and lose counts. The layout reader first hands over the
// labels by name, and setPvpUser then formats the user's counts into them. The counts are not
// stored, so setPvpUser has to run after the layout is loaded; a label not bound by then is
// skipped.
const char* const kSource = "Classes/ccb/parts/pvp/top/CCBPartsPvpBattleHistory";

void write(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}
}  // namespace

CCBPartsPvpBattleHistory* CCBPartsPvpBattleHistory::create(CCNode* parent, CCBReader* reader) {
  return CCB::Parts::createPart<CCBPartsPvpBattleHistory>(parent, reader);
}

CCBPartsPvpBattleHistory* CCBPartsPvpBattleHistory::createFromCCB() {
  // The cast gives null when the loaded root is not this class, so callers have to check the
  // result.
  return dynamic_cast<CCBPartsPvpBattleHistory*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpBattleHistoryBuilderLoader::loader()));
}

std::string CCBPartsPvpBattleHistory::winLoseText(int win, int lose) {
  // Two ints take at most 11 characters each; with the space, two 3-byte UTF-8 characters and the
  // terminator that makes 30 bytes, within the 48.
  char text[48];
  std::snprintf(text, sizeof text, "%d勝 %d敗", win, lose);
  return text;
}

bool CCBPartsPvpBattleHistory::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelOffense_")) return bindMember(m_offense, node, kSource);
  if (isMemberName(name, "ccbLabelDefense_")) return bindMember(m_defense, node, kSource);
  if (isMemberName(name, "ccbLabelRankCount_")) return bindMember(m_rank, node, kSource);
  return false;
}

void CCBPartsPvpBattleHistory::setPvpUser(const Work::PvpUser& user) {
  write(m_offense.get(), winLoseText(user.offenseWinCountSum, user.offenseLoseCountSum));
  write(m_defense.get(), winLoseText(user.defenseWinCountSum, user.defenseLoseCountSum));
  // Attack and defence are added for the rank line: 3 and 2 wins with 1 and 4 losses show as "5勝
  // 5敗".
  write(m_rank.get(), winLoseText(user.offenseWinRankCount + user.defenseWinRankCount,
                                  user.offenseLoseRankCount + user.defenseLoseRankCount));
}

CCBPartsPvpBattleHistory::~CCBPartsPvpBattleHistory() = default;

}  // namespace Zorvik
