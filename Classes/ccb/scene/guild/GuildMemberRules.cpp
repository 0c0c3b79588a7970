// @file The member and invitation screens' decisions that need no scene.
#include "Classes/ccb/scene/guild/GuildMemberRules.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/scene/guild/GuildTopRules.h"

namespace GuildMemberRules {

namespace {

// Decides what the member and invitation screens show from records, the role table and the
// viewer's rank, without touching a scene. A member record names its role by id while the rules
// compare role types, so lookups in the role table link the two. The texts and policy tables of
// GuildFormRules and GuildTopRules are reused, which means row numbers here depend on the order
// there.
constexpr const char* kOrdinaryRoleEffect = "特に無し";
constexpr const char* kDefaultRoleTitle = "メンバー";
constexpr float kStatusCellWidth = 285;
constexpr float kStatusCellBaseHeight = 122;
constexpr float kStatusCellInviteExtra = 40;

// The result points into the caller's vector and is valid only while that vector is unchanged;
// null when the id is absent.
const MGuildRole* roleById(const std::vector<MGuildRole>& roles, int roleId) {
  for (const MGuildRole& role : roles) {
    if (role.guildRoleId == roleId) return &role;
  }
  return nullptr;
}

const MGuildRole* roleByType(const std::vector<MGuildRole>& roles, int roleType) {
  for (const MGuildRole& role : roles) {
    if (role.guildRoleType == roleType) return &role;
  }
  return nullptr;
}

}  // namespace

// The ace flag matters only for an ordinary member, so a master with the flag still shows as
// master. If the table has no ace row, the member's own role is shown. An unknown role id gives
// false and leaves out untouched.
bool displayedRole(const IGuildMember& member, const std::vector<MGuildRole>& roles, MGuildRole* out) {
  const MGuildRole* own = roleById(roles, member.guildRoleId);
  const MGuildRole* shown = own;
  if (own && own->guildRoleType == Work::GuildWork::kRoleTypeMember && member.aceFlg) {
    if (const MGuildRole* ace = roleByType(roles, kRoleTypeAce)) shown = ace;
  }
  if (!shown) return false;
  if (out) *out = *shown;
  return true;
}

const char* roleBackImage(int roleType) {
  switch (roleType) {
    case Work::GuildWork::kRoleTypeMaster:
    case Work::GuildWork::kRoleTypeSubMaster: return "ui_common_text_bg_003.png";
    case kRoleTypeAce: return "ui_common_text_bg_004.png";
    case kRoleTypeSpecial: return "ui_common_text_bg_005.png";
    default: return "ui_common_text_bg_002.png";
  }
}

// Master wins when both flags are set.
Viewer viewerOf(bool master, bool subMaster) {
  if (master) return Viewer::kMaster;
  return subMaster ? Viewer::kSubMaster : Viewer::kMember;
}

// Depends on the two ranks alone. A master gets both buttons for everyone but a master, a
// sub-master for everyone below that rank, and an ordinary member gets the default result whoever
// the target is.
MemberButtons memberButtons(Viewer viewer, int targetRoleType) {
  const bool targetMaster = targetRoleType == Work::GuildWork::kRoleTypeMaster;
  const bool targetSubMaster = targetRoleType == Work::GuildWork::kRoleTypeSubMaster;
  switch (viewer) {
    case Viewer::kMaster:
      if (targetMaster) return {};
      return { true, true };
    case Viewer::kSubMaster:
      if (targetMaster) return { false, true };
      if (targetSubMaster) return {};
      return { true, true };
    case Viewer::kMember: return {};
  }
  return {};
}

// Only a negative setting falls back to 1. A setting of 0 stays 0, and then a master who logged in
// today already meets the limit.
int removeMasterDayLimit(int configured) { return configured < 0 ? 1 : configured; }

// The limit is inclusive: with 7 configured, "7" passes and "6" does not. Text without a number
// reads as 0.
bool masterRemovable(const std::string& lastLoginDays, int configured) {
  return std::atoi(lastLoginDays.c_str()) >= removeMasterDayLimit(configured);
}

// Uses the same limit as masterRemovable, so the number of days in the message matches the check.
std::string masterNotRemovableText(int configured) {
  return "代表が" + std::to_string(removeMasterDayLimit(configured)) + "日間ログインの無かった場合、代表を除名することが出来ます。";
}

ApplicationButtons applicationButtons(int remainingPersons) {
  if (remainingPersons < 1) return { false, true };
  return {};
}

float miniRoomNodeX(const MemberButtons& buttons) {
  if (buttons.role && buttons.expel) return -98;
  if (buttons.role) return -30;
  return 0;
}

bool handOverButton(bool viewerIsMaster, int targetRoleType, int level, int minLevel) {
  return viewerIsMaster && targetRoleType != Work::GuildWork::kRoleTypeMaster && level >= minLevel;
}

// Keeps the answer's roles that still have room, then adds the ordinary role as the last entry.
// That entry is made here and is never full; it is left out when the member is already ordinary.
// Its id is 0 if the table has no ordinary role.
std::vector<Work::GuildRole> offeredRoles(const std::vector<Work::GuildRole>& answerRoles, int memberRoleType,
                                          const std::string& memberGuildId, const std::vector<MGuildRole>& table) {
  std::vector<Work::GuildRole> offered;
  for (const Work::GuildRole& role : answerRoles) {
    if (!role.isFullFlg) offered.push_back(role);
  }
  if (memberRoleType == Work::GuildWork::kRoleTypeMember) return offered;
  const MGuildRole* ordinary = roleByType(table, Work::GuildWork::kRoleTypeMember);
  Work::GuildRole entry;
  entry.roleId = ordinary ? ordinary->guildRoleId : 0;
  entry.number = 0;
  entry.isFullFlg = false;
  entry.guildId = memberGuildId;
  entry.effect = kOrdinaryRoleEffect;
  offered.push_back(entry);
  return offered;
}

// Goes through displayedRole, so an ace sees the ace title, not the ordinary one.
std::string currentRoleTitle(const IGuildMember& member, const std::vector<MGuildRole>& table) {
  MGuildRole shown;
  if (!displayedRole(member, table, &shown)) return kDefaultRoleTitle;
  return shown.title;
}

// A negative total is raised to 0 before the cast, because as size_t it would turn into a huge
// count.
int memberPageCount(int total) { return GuildTopRules::listPageCount(static_cast<size_t>(std::max(total, 0))); }

int memberCurrentPage(int storedPage) { return storedPage < 1 ? 1 : storedPage; }

// The shorter list sets the number of rows, so one index is valid in both.
size_t pairedRows(size_t records, size_t details) { return std::min(records, details); }

const std::vector<std::string>& experienceNames() {
  // The position is the experience type, so reordering the names would change what stored types
  // mean.
  static const std::vector<std::string> kNames = { "経験なし", "上級者", "中級者", "初心者" };
  return kNames;
}

std::string experienceName(int experienceType) {
  const std::vector<std::string>& names = experienceNames();
  if (experienceType < 0 || experienceType >= static_cast<int>(names.size())) return names.front();
  return names[static_cast<size_t>(experienceType)];
}

// Policy types start at 1 and rows at 0, so type 3 selects row 2. Types 0 and 6 have no row and
// fall back to the first.
int waitPolicyRow(int policyType) {
  const int row = policyType - 1;
  if (row < 0 || row >= static_cast<int>(GuildFormRules::policyNames().size())) return 0;
  return row;
}

int waitExperienceRow(int experienceType) {
  if (experienceType < 0 || experienceType >= static_cast<int>(experienceNames().size())) return 0;
  return experienceType;
}

// The leading "指定なし" shifts every type down by one row: type 1 is row 2 here but row 1 in
// experienceNames. A row from waitExperienceRow therefore does not fit this table.
const std::vector<GuildFormRules::Choice>& searchExperienceChoices() {
  static const std::vector<GuildFormRules::Choice> kChoices = {
    { "指定なし", -1 }, { "経験なし", 0 }, { "上級者", 1 }, { "中級者", 2 }, { "初心者", 3 },
  };
  return kChoices;
}

bool memberSearchHasCondition(const std::string& name, int policyRow, int experienceRow) {
  return !name.empty() || policyRow != 0 || experienceRow != 0;
}

StatusCellGeometry statusCellGeometry(int cellType) {
  StatusCellGeometry geometry;
  geometry.size = CCSize(kStatusCellWidth, kStatusCellBaseHeight);
  geometry.buttonNodePosition = CCPoint(160, 63);
  geometry.confirmImage = cellType == 2 ? "ui_pvp_btn_005.png" : "ui_pvp_btn_004.png";
  geometry.confirmImageHover = cellType == 2 ? "ui_pvp_btn_005_hover.png" : "ui_pvp_btn_004_hover.png";
  switch (cellType) {
    case 1:
      geometry.confirmLabel = "勧誘";
      // The cell grows from 122 to 162, and the button node drops by the same 40, from 63 to 23.
      geometry.size.height += kStatusCellInviteExtra;
      geometry.buttonNodePosition = CCPoint(160, 23);
      geometry.showStatus = true;
      return geometry;
    case 2: geometry.confirmLabel = "取り消し"; return geometry;
    case 3:
      geometry.confirmLabel = "承認";
      geometry.confirmX = 55;
      geometry.showReject = true;
      return geometry;
    // The geometry still has the base size and button position, so callers have to look at known
    // to tell an unknown type.
    default: geometry.known = false; return geometry;
  }
}

// The last row is tested first and is 30 high whatever its type, so a list of one gives 30. Three
// rows of type 1 give 171, 168 and 30.
float statusRowHeight(int cellType, int index, int count) {
  if (index == count - 1) return 30;
  return statusCellGeometry(cellType).size.height + (index == 0 ? 9 : 6);
}

}  // namespace GuildMemberRules
