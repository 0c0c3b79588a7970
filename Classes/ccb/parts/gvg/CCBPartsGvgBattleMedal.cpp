// @file The medals a log entry won on the guild-battle screen.
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleMedal.h"

#include "engine/base/CCLog.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Writes the medals of a log entry into two pairs of name and count labels and plays the "in"
// timeline. The labels are bound while the layout is read; setMedals can then be called again for
// each entry, since it sets the visibility of both rows every time.
constexpr const char* kSource = "Classes/ccb/parts/gvg/CCBPartsGvgBattleMedal";
}  // namespace

CCBPartsGvgBattleMedal* CCBPartsGvgBattleMedal::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgBattleMedal>(parent, reader);
}

bool CCBPartsGvgBattleMedal::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  // The layout numbers its rows from 1, the arrays from 0.
  if (isMemberName(name, "ccbLabelMedalName1_")) return bindMember(m_names[0], node, kSource);
  if (isMemberName(name, "ccbLabelMedalCount1_")) return bindMember(m_counts[0], node, kSource);
  if (isMemberName(name, "ccbLabelMedalName2_")) return bindMember(m_names[1], node, kSource);
  if (isMemberName(name, "ccbLabelMedalCount2_")) return bindMember(m_counts[1], node, kSource);
  return false;
}

void CCBPartsGvgBattleMedal::setMedals(const std::vector<Work::BoxMedal>& medals) {
  // A longer list is reported but still shown: the loop below stops at kMedals, so the surplus is
  // left out.
  if (medals.size() > kMedals) CCLogAssert("%s: %zu medals, at most %zu are shown", kSource, medals.size(), kMedals);
  setVisible(!medals.empty());
  for (size_t index = 0; index < kMedals; ++index) {
    // Also guards the reads of medals[index]. With one medal, row 0 is filled and row 1 hidden
    // without touching the list.
    const bool shown = index < medals.size();
    if (m_names[index]) {
      m_names[index]->setVisible(shown);
      if (shown) m_names[index]->setString(medals[index].n.c_str());
    }
    if (m_counts[index]) {
      m_counts[index]->setVisible(shown);
      if (shown) m_counts[index]->setString(std::to_string(medals[index].c).c_str());
    }
  }
  // An empty list has hidden the whole part above, so there is nothing to animate.
  if (!medals.empty()) run("in");
}
