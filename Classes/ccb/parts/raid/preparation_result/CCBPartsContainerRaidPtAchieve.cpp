// @file Popup content of one raid-point achievement reward.
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsContainerRaidPtAchieve.h"

#include "Classes/ccb/parts/raid/preparation_result/RaidCellRules.h"
#include "Classes/ccb/parts/raid/preparation_result/RaidPointLines.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Fills a popup body with a title and one line made of a number and the text after it. Loading the
// layout binds four nodes through onAssignCCBMemberVariable, and the two setters then write into
// them, so the setters belong after loading.
const char* const kSource = "Classes/ccb/parts/raid/preparation_result/CCBPartsContainerRaidPtAchieve";
}  // namespace

CCBPartsContainerRaidPtAchieve* CCBPartsContainerRaidPtAchieve::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerRaidPtAchieve>(parent, reader);
}

CCBPartsContainerRaidPtAchieve* CCBPartsContainerRaidPtAchieve::createFromCCB(const char* layoutName) {
  // The cast gives null when the loaded root node is of another type, so the caller has to check
  // the result.
  return dynamic_cast<CCBPartsContainerRaidPtAchieve*>(
      Util::loadCustomParts(kLayoutName, layoutName, CCBPartsContainerRaidPtAchieveBuilderLoader::loader()));
}

bool CCBPartsContainerRaidPtAchieve::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelAchive_")) return bindMember(ccbLabelAchive_, node, kSource);
  if (isMemberName(name, "ccbNodeCentering_")) return bindMember(ccbNodeCentering_, node, kSource);
  if (isMemberName(name, "ccbLabelRaidPtValue_")) return bindMember(ccbLabelRaidPtValue_, node, kSource);
  if (isMemberName(name, "ccbLabelRaidPtConcat_")) return bindMember(ccbLabelRaidPtConcat_, node, kSource);
  return false;
}

// The number is written before chain runs, because its text width decides where the next label
// starts and how the line centres. The value passes through int, so points has to stay within
// 2147483647.
void CCBPartsContainerRaidPtAchieve::setAchievePoint(unsigned int points) {
  RaidPointLines::setNumber(ccbLabelRaidPtValue_.get(), static_cast<int>(points));
  RaidPointLines::chain(this, ccbNodeCentering_.get(), { ccbLabelRaidPtValue_.get(), ccbLabelRaidPtConcat_.get() });
}

void CCBPartsContainerRaidPtAchieve::setTitleTextType(bool circle, bool reverse) {
  if (ccbLabelAchive_) ccbLabelAchive_->setString(RaidCellRules::achieveTitle(circle, reverse));
}
