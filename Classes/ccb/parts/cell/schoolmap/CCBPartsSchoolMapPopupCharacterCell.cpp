// @file One row of the student list popup.
#include "Classes/ccb/parts/cell/schoolmap/CCBPartsSchoolMapPopupCharacterCell.h"

#include <string>

#include "Classes/ccb/parts/cell/schoolmap/SchoolMapStudentIcon.h"
#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaIcon.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapChatIcon.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCScale9Sprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one student in the list popup from a single area record. The reader binds the nodes after
// onLoadCCB has registered loaders for the two nested parts, the face icon and the chat icon.
// setDataInfo then keeps a copy of the record, takes the first student of the first place and
// fills pictures, texts and chat mark. The place label is laid out from the measured width of the
// area name, so the texts have to be set before the positions are worked out.
const char* const kSource = "Classes/ccb/parts/cell/schoolmap/CCBPartsSchoolMapPopupCharacterCell";

}  // namespace

CCBPartsSchoolMapPopupCharacterCell* CCBPartsSchoolMapPopupCharacterCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSchoolMapPopupCharacterCell>(parent, reader);
}

// The result is null when the layout's root is not this row type.
CCBPartsSchoolMapPopupCharacterCell* CCBPartsSchoolMapPopupCharacterCell::createFromCCB() {
  return dynamic_cast<CCBPartsSchoolMapPopupCharacterCell*>(
      Util::loadCustomParts(kLayout, CCBPartsSchoolMapPopupCharacterCellBuilderLoader::loader()));
}

void CCBPartsSchoolMapPopupCharacterCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // Both nested parts need their loaders in the library before the reader comes to their nodes,
  // since it picks a loader by class name.
  library->registerCCNodeLoader("CCBPartsSSCharaIcon", CCBPartsSSCharaIconBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsSchoolMapChatIcon", CCBPartsSchoolMapChatIconBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsSchoolMapPopupCharacterCell::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsSchoolMapPopupCharacterCell::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  // The row has no control handler of its own, so a control selector is not resolved here.
  return nullptr;
}

bool CCBPartsSchoolMapPopupCharacterCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteIconBG_")) return bindMember(m_iconBackground, node, kSource);
  if (isMemberName(name, "ccbPartsSSCharaIcon_")) return bindMember(m_icon, node, kSource);
  if (isMemberName(name, "ccbSpriteIconFrame_")) return bindMember(m_iconFrame, node, kSource);
  if (isMemberName(name, "ccbLabelCharcterName_")) return bindMember(m_characterName, node, kSource);
  if (isMemberName(name, "ccbSprite9Area_")) return bindMember(m_areaBacking, node, kSource);
  if (isMemberName(name, "ccbLabelAreaName_")) return bindMember(m_areaName, node, kSource);
  if (isMemberName(name, "ccbLabelPlaceName_")) return bindMember(m_placeName, node, kSource);
  if (isMemberName(name, "ccbNodeIcon_")) return bindMember(m_iconNode, node, kSource);
  if (isMemberName(name, "ccbPartsChatIcon_")) return bindMember(m_chatIcon, node, kSource);
  return false;
}

void CCBPartsSchoolMapPopupCharacterCell::setDataInfo(const Data::PartsSchoolMapAreaData& record) {
  // The copy is taken before the check below, so getData returns the new record even when there is
  // no student to show.
  m_data = record;
  // The order of the two tests matters: front() on an empty list is undefined, so the place list
  // is checked before its first entry is touched. On this early return the nodes keep what they
  // showed before.
  if (record.placeList.empty() || record.placeList.front().characterList.empty()) return;
  const Data::SchoolMapPlaceData& place = record.placeList.front();
  const Data::SchoolMapCharacterData& student = place.characterList.front();

  const std::string name = SchoolMapStudentIcon::show(student.chat, m_iconBackground.get(), m_icon.get(), m_iconFrame.get());
  // An empty name means that the character has no master row, and the label is left as it was.
  if (m_characterName && !name.empty()) m_characterName->setString(name.c_str());
  if (m_placeName) m_placeName->setString(place.place.placeName);
  if (m_areaName) {
    m_areaName->setString(record.area.areaName);
    // Measured after setString, so the width belongs to the new text. For a name 40 wide the
    // backing becomes 44; with the backing at x 10, the place name goes to 10 + 44 + 2 = 56.
    const float backing = m_areaName->getContentSize().width + kAreaBackingPadding;
    if (m_areaBacking) m_areaBacking->setPreferredSize(CCSizeMake(backing, m_areaBacking->getContentSize().height));
    // Without a backing the area label's own x serves as the left edge.
    const float left = m_areaBacking ? m_areaBacking->getPositionX() : m_areaName->getPositionX();
    if (m_placeName) m_placeName->setPositionX(left + backing + kPlaceLabelGap);
  }
  // The chip count is passed on as a plain yes or no: 0 gives false, 3 gives true.
  if (m_chatIcon) m_chatIcon->setChatIconType(student.characterStatus, student.chipCount > 0);
}
