// @file The rescue raid's three class totals.
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseClassTotalPoint.h"

#include <string>

#include "Classes/ccb/parts/raid/deck/RaidDeckRules.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows one total per raid class, each in its own label bound from the layout. setClassTotalPoint
// finds the label through getLabel and writes the number, so labels must be bound before totals
// can appear.
constexpr const char* kSource = "CCBPartsRaidReverseClassTotalPoint.cpp";
}  // namespace

CCBPartsRaidReverseClassTotalPoint* CCBPartsRaidReverseClassTotalPoint::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsRaidReverseClassTotalPoint>(parent, reader);
}

bool CCBPartsRaidReverseClassTotalPoint::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelClassTotalPoint1_")) return bindMember(m_lily, node, kSource);
  if (isMemberName(name, "ccbLabelClassTotalPoint2_")) return bindMember(m_rose, node, kSource);
  if (isMemberName(name, "ccbLabelClassTotalPoint3_")) return bindMember(m_sunflower, node, kSource);
  return false;
}

// The class constants, not the digits in the layout's label names, decide the label. Null comes
// back both for an unknown class and for a label that was not bound, so callers need one check.
CCLabelTTF* CCBPartsRaidReverseClassTotalPoint::getLabel(int classAttribute) const {
  switch (classAttribute) {
    case RaidDeckRules::kClassLily: return m_lily.get();
    case RaidDeckRules::kClassRose: return m_rose.get();
    case RaidDeckRules::kClassSunflower: return m_sunflower.get();
    default: return nullptr;
  }
}

void CCBPartsRaidReverseClassTotalPoint::setClassTotalPoint(int classAttribute, int points) {
  // Plain decimal without separators: 12500 shows as "12500".
  if (CCLabelTTF* label = getLabel(classAttribute)) label->setString(std::to_string(points).c_str());
}
