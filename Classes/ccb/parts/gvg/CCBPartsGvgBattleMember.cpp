// @file The member counts of both circles on the guild-battle screen.
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleMember.h"

#include <cstdio>

#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Writes three status counts per side into a table of labels indexed by side and count. Binding
// and setMemberCount share these indexes, so their orders have to agree.
constexpr const char* kSource = "Classes/ccb/parts/gvg/CCBPartsGvgBattleMember";
}  // namespace

CCBPartsGvgBattleMember* CCBPartsGvgBattleMember::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgBattleMember>(parent, reader);
}

bool CCBPartsGvgBattleMember::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  static const char* const kSides[] { "Player", "Enemy" };
  static const char* const kCounts[] { "J", "F", "W" };
  for (int side = 0; side < 2; ++side) {
    for (int count = 0; count < 3; ++count) {
      char member[32];
      // The longest name, such as "ccbLabelPlayerJ_", takes 16 characters and the terminator, well
      // within the buffer. Longer side or count names would be cut off and never match.
      std::snprintf(member, sizeof member, "ccbLabel%s%s_", kSides[side], kCounts[count]);
      if (isMemberName(name, member)) return bindMember(m_labels[side][count], node, kSource);
    }
  }
  return false;
}

void CCBPartsGvgBattleMember::setMemberCount(bool enemySide, int j, int f, int w) {
  // Must keep the order of kCounts, "J", "F", "W"; swapping entries in one place would put a count
  // under the wrong label.
  const int values[] { j, f, w };
  for (int count = 0; count < 3; ++count) {
    CCLabelTTF* label = m_labels[enemySide ? 1 : 0][count].get();
    // A label the layout did not bind is skipped, and the other counts are still written.
    if (label) label->setString(std::to_string(values[count]).c_str());
  }
}

CCLabelTTF* CCBPartsGvgBattleMember::getLabel(bool enemySide, int index) const {
  // An index outside 0 to 2 gives null, the same answer as for an unbound label.
  return index >= 0 && index < 3 ? m_labels[enemySide ? 1 : 0][index].get() : nullptr;
}
