// @file A newly opened place in the map's list.
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapOpenPlaceCell.h"

#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapOpenPlaceCellDelegate.h"
#include "Classes/core/Util.h"
#include "data/master/school/MArea.h"
#include "data/work/SchoolDataWork.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills a list cell with a place's name and its area's name, and reports presses with both ids.
// setPlace stores the ids, looks up the area in the master data and lays the row out from left to
// right; pressedButton later hands the stored ids to the delegate. Until setPlace has run, a press
// reports 0 for both.
const char* const kSource = "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapOpenPlaceCell";

}  // namespace

CCBPartsSchoolMapOpenPlaceCell* CCBPartsSchoolMapOpenPlaceCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSchoolMapOpenPlaceCell>(parent, reader);
}

CCBPartsSchoolMapOpenPlaceCell* CCBPartsSchoolMapOpenPlaceCell::createFromCCB() {
  return dynamic_cast<CCBPartsSchoolMapOpenPlaceCell*>(
      Util::loadCustomParts(kLayout, CCBPartsSchoolMapOpenPlaceCellBuilderLoader::loader()));
}

SEL_MenuHandler CCBPartsSchoolMapOpenPlaceCell::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                               const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsSchoolMapOpenPlaceCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsSchoolMapOpenPlaceCell::pressedButton);
  return nullptr;
}

bool CCBPartsSchoolMapOpenPlaceCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteAreaBg_")) return bindMember(m_areaBg, node, kSource);
  if (isMemberName(name, "ccbLabelAreaName_")) return bindMember(m_areaName, node, kSource);
  if (isMemberName(name, "ccbLabelPlaceName_")) return bindMember(m_placeName, node, kSource);
  if (isMemberName(name, "ccbButton_")) return bindMember(m_button, node, kSource);
  return false;
}

// The area's background is as wide as its name plus the margin, and the place's name starts
// the margin past the area's name.
void CCBPartsSchoolMapOpenPlaceCell::setPlace(const Data::SchoolMapPlaceData& place) {
  // Stored before any label is checked, so a press names the right place even when the layout
  // lacks labels.
  m_areaId = place.place.areaId;
  m_placeId = place.place.placeId;
  MArea area;
  const bool hasArea = Data::SchoolDataWork().getMArea(&area, m_areaId);
  if (m_placeName) m_placeName->setString(place.place.placeName);
  // Without the area's label there is no width to measure, so the background and the place's name
  // keep their layout positions.
  if (!m_areaName) return;
  m_areaName->setString(hasArea ? area.areaName : "");
  // Read only after the text is set, since the label's size follows its string. With the area's
  // name at x 10 and 60 wide, the background becomes 68 wide and the place's name starts at 78.
  const float width = m_areaName->getContentSize().width;
  if (m_areaBg) m_areaBg->setContentSize(CCSize(width + kMargin, m_areaBg->getContentSize().height));
  if (m_placeName) m_placeName->setPositionX(m_areaName->getPositionX() + width + kMargin);
}

void CCBPartsSchoolMapOpenPlaceCell::pressedButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->pressedOpenPlaceCell(m_areaId, m_placeId);
}
