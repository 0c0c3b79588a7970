// @file One line of the circle's activity log.
#include "Classes/ccb/parts/wish/CCBPartsWishGuildMemberCell.h"

#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/ccb/parts/wish/WishGuildLogLine.h"
#include "Classes/core/Util.h"
#include "data/user/MyUserData.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one record of the activity log in nodes that come from a layout file. onLoadCCB registers
// the loader for the nested thumbnail, onAssignCCBMemberVariable binds the child nodes by name,
// and setData then writes the record into them. Each child is tested before use, so a layout
// without one of them still shows the rest.
const char* const kSource = "Classes/ccb/parts/wish/CCBPartsWishGuildMemberCell";

}  // namespace

CCBPartsWishGuildMemberCell* CCBPartsWishGuildMemberCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishGuildMemberCell>(parent, reader);
}

CCBPartsWishGuildMemberCell* CCBPartsWishGuildMemberCell::createFromCCB() {
  return dynamic_cast<CCBPartsWishGuildMemberCell*>(
      Util::loadCustomParts(kLayout, CCBPartsWishGuildMemberCellBuilderLoader::loader()));
}

void CCBPartsWishGuildMemberCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

bool CCBPartsWishGuildMemberCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Only names assigned to this very node are taken. False reports the name as not handled here.
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsThumb_")) return bindMember(m_thumb, node, kSource);
  if (isMemberName(name, "ccbLabelUserName_")) return bindMember(m_userName, node, kSource);
  if (isMemberName(name, "ccbLabelAction_")) return bindMember(m_action, node, kSource);
  if (isMemberName(name, "ccbLabelTime_")) return bindMember(m_time, node, kSource);
  return false;
}

void CCBPartsWishGuildMemberCell::setData(const Work::WishGuildMemberHistory& row) {
  const Work::ActionUserBean& actor = row.actionUserBean;
  // An id of 0 or less leaves the thumbnail as it was. The test also guards the cast below, where
  // -1 would turn into a huge unsigned card id.
  if (m_thumb && actor.partnerCardId > 0) {
    m_thumb->setCardId(static_cast<unsigned int>(actor.partnerCardId), actor.partnerCardLimitBreakCount,
                       actor.partnerCardCardBelovedPoint, actor.partnerCardMaxCardBelovedPoint);
  }
  if (m_userName) {
    m_userName->setString(WishGuildLogLine::nameText(row).c_str());
    // The colour depends on the player's own user id as well as the row, so it is set with the
    // text each time the cell is filled again.
    m_userName->setColor(WishGuildLogLine::nameColour(row, Data::MyUserData::getMyUserId()));
  }
  if (m_action) m_action->setString(row.history.c_str());
  if (m_time) m_time->setString(WishGuildLogLine::timeText(row).c_str());
}
