// @file A role row of the role popup.
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildRoleCell.h"

#include <cstdio>

#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildRoleCellDelegate.h"
#include "Classes/ccb/scene/guild/GuildMemberRules.h"
#include "Classes/core/Util.h"
#include "data/master/guild/MGuildRole.h"
#include "data/work/GuildDataWork.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Fills one row of a role list and reports its press. The row is given a role id, looks the role
// up in the master data and shows its title and pictures, while the effect text and the number of
// free places come from the caller. The id is kept so that a press on the row's button can hand it
// to the delegate.
constexpr const char* kSource = "CCBPartsGuildRoleCell.cpp";

// Replaces the picture held by `slot` with the image, keeping its place.
void replacePicture(CCNode* slot, const std::string& path) {
  if (!slot) return;
  // Old pictures are removed first; otherwise each new call would stack another one on the slot.
  slot->removeAllChildrenWithCleanup(true);
  // A sprite is anchored at its centre by default; with the anchor at the corner it extends up and
  // to the right from its position.
  if (CCNode* picture = Util::createSpriteAddNode(slot, path)) picture->setAnchorPoint(CCPoint(0, 0));
}
}  // namespace

CCBPartsGuildRoleCell* CCBPartsGuildRoleCell::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsGuildRoleCell>(parent, reader);
}

CCBPartsGuildRoleCell* CCBPartsGuildRoleCell::createFromCCB() {
  return dynamic_cast<CCBPartsGuildRoleCell*>(Util::loadCustomParts(kLayout, CCBPartsGuildRoleCellBuilderLoader::loader()));
}

bool CCBPartsGuildRoleCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbChangeBtn_")) return bindMember(m_button, node, kSource);
  if (isMemberName(name, "ccbItemSprite_")) return bindMember(m_picture, node, kSource);
  if (isMemberName(name, "ccbDispLabel_")) return bindMember(m_effect, node, kSource);
  if (isMemberName(name, "ccbRoleBg_")) return bindMember(m_background, node, kSource);
  if (isMemberName(name, "ccbRoleLabel_")) return bindMember(m_title, node, kSource);
  if (isMemberName(name, "ccbRemainLabel_")) return bindMember(m_remain, node, kSource);
  return false;
}

SEL_MenuHandler CCBPartsGuildRoleCell::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsGuildRoleCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Only the row's own button handler is known here; null leaves any other name unresolved.
  if (target != this || !isMemberName(name, "pressed:")) return nullptr;
  return cccontrol_selector(&CCBPartsGuildRoleCell::pressed);
}

CCLabelTTF* CCBPartsGuildRoleCell::getLabel(const char* member) const {
  if (isMemberName(member, "ccbDispLabel_")) return m_effect.get();
  if (isMemberName(member, "ccbRoleLabel_")) return m_title.get();
  if (isMemberName(member, "ccbRemainLabel_")) return m_remain.get();
  return nullptr;
}

void CCBPartsGuildRoleCell::setRoleData(int roleId, const std::string& effect, int remaining) {
  // Stored before the lookup, so getRoleId and a press report the given id even when the master
  // data has no such role.
  m_roleId = roleId;
  MGuildRole role;
  // Returns before any node is touched, so a row filled earlier would keep its former texts and
  // pictures.
  if (!Data::GuildDataWork().getMGuildRole(roleId, &role)) return;
  if (m_title) m_title->setString(role.title);
  if (m_effect) m_effect->setString(effect.c_str());
  // The background depends on the role's type, while the picture below depends on its id.
  replacePicture(m_background.get(), GuildMemberRules::roleBackImage(role.guildRoleType));
  char picture[64];
  // Role id 3 gives "item_guild_role_3.jpg"; an image must exist under that name for each role
  // offered.
  std::snprintf(picture, sizeof picture, "item_guild_role_%d.jpg", roleId);
  replacePicture(m_picture.get(), picture);
  if (!m_remain) return;
  char text[32];
  // Two places left reads "あと2枠". The fixed text takes 9 bytes and an int at most 11, which fits
  // the 32.
  std::snprintf(text, sizeof text, "あと%d枠", remaining);
  m_remain->setString(text);
  // The plain member type shows no count. Visibility is set both ways so that a refilled row can
  // show it again.
  m_remain->setVisible(role.guildRoleType != Work::GuildWork::kRoleTypeMember);
}

void CCBPartsGuildRoleCell::setTouchPriority(int priority) {
  if (m_button) m_button->setTouchPriority(priority);
}

// The id comes from the row and not from the sender, so the button needs no tag.
void CCBPartsGuildRoleCell::pressed(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->pressedRoleCellSelect(this, m_roleId);
}
