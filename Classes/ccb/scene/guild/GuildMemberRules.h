// @file The member and invitation screens' decisions that need no scene: the displayed role,
// who may change roles, expel or hand over, the master's expulsion days, the role popup's
// offer, the invitation tables and the status cell's geometry by type.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/GuildRecords.h"
#include "Classes/ccb/scene/guild/GuildFormRules.h"
#include "data/master/guild/MGuildRole.h"
#include "data/user/IGuildMember.h"
#include "engine/base/CCGeometry.h"

namespace GuildMemberRules {

constexpr int kRoleTypeAce = 2001;
constexpr int kRoleTypeSpecial = 3001;
constexpr int kMembersPerPage = 10;
constexpr int kSearchNameMaxCharacters = 11;
constexpr int kWaitCommentMaxCharacters = 20;

// The role a row shows: a type-1 member with the ace flag shows the first role of type 2001 of
// `roles` (the master table); any other member his own row. False when neither is in the table.
bool displayedRole(const IGuildMember& member, const std::vector<MGuildRole>& roles, MGuildRole* out);
// The role background image for a displayed role type.
const char* roleBackImage(int roleType);

// Who looks at the list.
enum class Viewer { kMember, kSubMaster, kMaster };
Viewer viewerOf(bool master, bool subMaster);

// The management buttons of a member row.
struct MemberButtons {
  bool role { false };
  bool expel { false };
};
MemberButtons memberButtons(Viewer viewer, int targetRoleType);

// The day limit for expelling the master: the configured value, 1 when missing (below 0).
int removeMasterDayLimit(int configured);
// The master may be expelled once he has not logged in for the limit's days; `days` is the
// last-login day text read as a number.
bool masterRemovable(const std::string& lastLoginDays, int configured);

// The popup a sub-master sees when the master may not be expelled yet.
std::string masterNotRemovableText(int configured);

// Application rows: a full guild (no free places) shows only the centre button.
struct ApplicationButtons {
  bool sides { true };
  bool centre { false };
};
ApplicationButtons applicationButtons(int remainingPersons);

// Where the mini-room node stands, by the visible buttons: -98 with both, 0 with the expel
// button only, -30 with the role button only (the role node then moves to 60); 0 without any.
float miniRoomNodeX(const MemberButtons& buttons);

// The hand-over button shows for the master, on a row not of the master, whose level reaches
// the guild creation level minimum.
bool handOverButton(bool viewerIsMaster, int targetRoleType, int level, int minLevel);

// The role popup's offer: the answer's roles that are not full, in order; for a member not of
// type 1 also the ordinary role (the first type-1 row of `table`) with "特に無し".
std::vector<Work::GuildRole> offeredRoles(const std::vector<Work::GuildRole>& answerRoles, int memberRoleType,
                                          const std::string& memberGuildId, const std::vector<MGuildRole>& table);
// The popup's current role title: "メンバー" unless the displayed role is in the table.
std::string currentRoleTitle(const IGuildMember& member, const std::vector<MGuildRole>& table);

// The member pager: ceil(total / 10), at least 1; the stored page, or 1 when none.
int memberPageCount(int total);
int memberCurrentPage(int storedPage);

// Rows of two parallel lists: as many as the shorter one holds.
size_t pairedRows(size_t records, size_t details);

// The experience name of a type 0 to 3; "経験なし" for any other value.
std::string experienceName(int experienceType);
// The experience names of the wait settings picker; row i is experience type i.
const std::vector<std::string>& experienceNames();

// The wait settings form's rows for a stored record: policy type - 1 and the experience type,
// row 0 for a value outside the tables.
int waitPolicyRow(int policyType);
int waitExperienceRow(int experienceType);

// The member search form's experience choices ("指定なし" first, sending -1); its policy
// choices are the guild search's.
const std::vector<GuildFormRules::Choice>& searchExperienceChoices();
// The search form asks for a name or one of the two choices.
bool memberSearchHasCondition(const std::string& name, int policyRow, int experienceRow);

// The status cell by type: 1 invite, 2 cancel an invitation, 3 approve or reject.
struct StatusCellGeometry {
  CCSize size;
  CCPoint buttonNodePosition;
  float confirmX { 0 };
  const char* confirmLabel { nullptr };  // null: left as the layout has it
  bool showReject { false };
  bool showStatus { false };
  const char* confirmImage { "" };
  const char* confirmImageHover { "" };
  bool known { true };
};
StatusCellGeometry statusCellGeometry(int cellType);
// A table row of status cells: the last row (the pager) is 30 high, the others the cell's
// height plus 9 for the first row and 6 for the others.
float statusRowHeight(int cellType, int index, int count);

}  // namespace GuildMemberRules
