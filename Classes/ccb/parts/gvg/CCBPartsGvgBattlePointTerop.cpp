// @file The points an attack gained on the guild-battle screen.
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattlePointTerop.h"

#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Writes the points and special points of an attack into two labels and replays the "in" timeline
// on each call. Either label may be absent from the layout; the other one and the timeline still
// work.
constexpr const char* kSource = "Classes/ccb/parts/gvg/CCBPartsGvgBattlePointTerop";
}  // namespace

CCBPartsGvgBattlePointTerop* CCBPartsGvgBattlePointTerop::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgBattlePointTerop>(parent, reader);
}

bool CCBPartsGvgBattlePointTerop::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelPoint_")) return bindMember(m_point, node, kSource);
  if (isMemberName(name, "ccbLabelSpecialPoint_")) return bindMember(m_special, node, kSource);
  return false;
}

void CCBPartsGvgBattlePointTerop::showPoints(int points, int specialPoints) {
  if (m_point) m_point->setString(std::to_string(points).c_str());
  if (m_special) {
    // The test is for non-zero, so a negative value shows too. The label is shown again here after
    // an earlier 0 had hidden it.
    m_special->setVisible(specialPoints != 0);
    m_special->setString(std::to_string(specialPoints).c_str());
  }
  run("in");
}
