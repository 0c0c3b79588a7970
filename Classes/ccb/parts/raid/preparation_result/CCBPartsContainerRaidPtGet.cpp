// @file Popup content of the raid points a battle gained.
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsContainerRaidPtGet.h"

#include "Classes/ccb/parts/raid/preparation_result/RaidPointLines.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows the outcome of a battle as three separately centred lines: damage, points gained, and the
// change of the total. Loading the layout binds a centring node and the labels for each line.
// setRaidPtGet then writes the numbers and lays the lines out again, so it can be called
// repeatedly with new values.
const char* const kSource = "Classes/ccb/parts/raid/preparation_result/CCBPartsContainerRaidPtGet";
}  // namespace

CCBPartsContainerRaidPtGet* CCBPartsContainerRaidPtGet::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerRaidPtGet>(parent, reader);
}

CCBPartsContainerRaidPtGet* CCBPartsContainerRaidPtGet::createFromCCB(const char* layoutName) {
  return dynamic_cast<CCBPartsContainerRaidPtGet*>(
      Util::loadCustomParts(kLayoutName, layoutName, CCBPartsContainerRaidPtGetBuilderLoader::loader()));
}

// The strings have to match the member names stored in the layout exactly. A name missing here
// returns false and its member stays null.
bool CCBPartsContainerRaidPtGet::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeDamageCentering_")) return bindMember(ccbNodeDamageCentering_, node, kSource);
  if (isMemberName(name, "ccbLabelDamagePrefix_")) return bindMember(ccbLabelDamagePrefix_, node, kSource);
  if (isMemberName(name, "ccbLabelDamage_")) return bindMember(ccbLabelDamage_, node, kSource);
  if (isMemberName(name, "ccbNodePtCentering_")) return bindMember(ccbNodePtCentering_, node, kSource);
  if (isMemberName(name, "ccbLabelRaidPtPrefix_")) return bindMember(ccbLabelRaidPtPrefix_, node, kSource);
  if (isMemberName(name, "ccbLabelRaidPtValue_")) return bindMember(ccbLabelRaidPtValue_, node, kSource);
  if (isMemberName(name, "ccbLabelRaidPtConcat_")) return bindMember(ccbLabelRaidPtConcat_, node, kSource);
  if (isMemberName(name, "ccbNodeValueChangeCentering_")) {
    return bindMember(ccbNodeValueChangeCentering_, node, kSource);
  }
  if (isMemberName(name, "ccbLabelBeforePoint_")) return bindMember(ccbLabelBeforePoint_, node, kSource);
  if (isMemberName(name, "ccbLabelArrow_")) return bindMember(ccbLabelArrow_, node, kSource);
  if (isMemberName(name, "ccbLabelTotalPoint_")) return bindMember(ccbLabelTotalPoint_, node, kSource);
  return false;
}

// Within each line the numbers are written first and chain runs last, because a new number changes
// the label's width and so the position of its neighbours. The prefix, concat and arrow labels are
// only placed; their text is left as it was.
void CCBPartsContainerRaidPtGet::setRaidPtGet(TRaidPtGet values) {
  RaidPointLines::setNumber(ccbLabelDamage_.get(), values.damage);
  RaidPointLines::chain(this, ccbNodeDamageCentering_.get(), { ccbLabelDamagePrefix_.get(), ccbLabelDamage_.get() });
  RaidPointLines::setNumber(ccbLabelRaidPtValue_.get(), values.getPoint);
  RaidPointLines::chain(this, ccbNodePtCentering_.get(),
                        { ccbLabelRaidPtPrefix_.get(), ccbLabelRaidPtValue_.get(), ccbLabelRaidPtConcat_.get() });
  // Both totals are shown as passed and never computed here: beforePoint 1200 with getPoint 300
  // and totalPoint 1400 still shows 1400. Both are set before the one chain call that places them
  // around the arrow.
  RaidPointLines::setNumber(ccbLabelBeforePoint_.get(), values.beforePoint);
  RaidPointLines::setNumber(ccbLabelTotalPoint_.get(), values.totalPoint);
  RaidPointLines::chain(this, ccbNodeValueChangeCentering_.get(),
                        { ccbLabelBeforePoint_.get(), ccbLabelArrow_.get(), ccbLabelTotalPoint_.get() });
}
