// @file The member screens' rules: displayed roles, who sees which button, the master's
// expulsion days, the role popup's offer, the invitation tables and the status cell by type.
#include <gtest/gtest.h>

#include <cstring>

#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/scene/guild/GuildMemberRules.h"

namespace {

using GuildMemberRules::MemberButtons;
using GuildMemberRules::Viewer;

// The case tables hold role types as plain ints, so one column can mix these four with 3001, a
// type that has no constant here.
constexpr int kMaster = Work::GuildWork::kRoleTypeMaster;
constexpr int kSubMaster = Work::GuildWork::kRoleTypeSubMaster;
constexpr int kMember = Work::GuildWork::kRoleTypeMember;
constexpr int kAce = GuildMemberRules::kRoleTypeAce;

// strncpy writes at most one byte less than the array holds and pads a short title with zeros. A
// title that fills the array gets its terminator from MGuildRole's own initialisation, not from
// this call.
MGuildRole roleRow(int id, int type, const char* title) {
  MGuildRole role;
  role.guildRoleId = id;
  role.guildRoleType = type;
  std::strncpy(role.title, title, sizeof(role.title) - 1);
  return role;
}

// Two ace rows: only the first of type 2001 is shown.
const std::vector<MGuildRole>& roleTable() {
  // Built once and returned by reference, so the tests share the same rows. Their order matters:
  // id 4 must stay before id 5, or the ace cases would see "第二エース".
  static const std::vector<MGuildRole> table = {
    roleRow(1, kMaster, "代表"),      roleRow(2, kSubMaster, "副代表"), roleRow(3, kMember, "一般"),
    roleRow(4, kAce, "エース"),       roleRow(5, kAce, "第二エース"),   roleRow(6, 3001, "参謀"),
  };
  return table;
}

// The role id and the ace flag are the two inputs that vary between cases; the guild id is the
// same for each member built here.
IGuildMember memberOf(int roleId, int ace) {
  IGuildMember member;
  member.guildRoleId = roleId;
  member.aceFlg = ace;
  std::strncpy(member.guildId, "g-1", sizeof(member.guildId) - 1);
  return member;
}

TEST(GuildMemberRules, DisplayedRoleAndItsBackground) {
  const struct {
    int roleId, ace;
    bool found;
    const char* title;
    const char* image;
  } cases[] = {
    { 3, 1, true, "エース", "ui_common_text_bg_004.png" },     // a type-1 ace shows the first ace row
    { 3, 0, true, "一般", "ui_common_text_bg_002.png" },
    { 2, 1, true, "副代表", "ui_common_text_bg_003.png" },     // the ace flag only lifts type 1
    { 1, 0, true, "代表", "ui_common_text_bg_003.png" },
    { 6, 0, true, "参謀", "ui_common_text_bg_005.png" },
    { 99, 1, false, "", "" },
  };
  // The output role is declared inside the loop, so a title left by one case cannot satisfy the
  // next. Id 99 is in no row, so its case stops after the false result and the output is not read.
  for (const auto& c : cases) {
    MGuildRole shown;
    ASSERT_EQ(GuildMemberRules::displayedRole(memberOf(c.roleId, c.ace), roleTable(), &shown), c.found) << c.roleId;
    if (!c.found) continue;
    EXPECT_STREQ(shown.title, c.title) << c.roleId;
    // The image follows the type of the role returned, not the member's own row: role id 3 gives
    // _004 with the ace flag and _002 without it.
    EXPECT_STREQ(GuildMemberRules::roleBackImage(shown.guildRoleType), c.image) << c.roleId;
  }
  // An id without a row yields the general word "メンバー" instead of an empty title, so a screen can
  // print the result without a check of its own.
  EXPECT_EQ(GuildMemberRules::currentRoleTitle(memberOf(99, 0), roleTable()), "メンバー");
  EXPECT_EQ(GuildMemberRules::currentRoleTitle(memberOf(3, 1), roleTable()), "エース");

  // Without an ace row in the table the member keeps his own.
  const std::vector<MGuildRole> noAce = { roleRow(3, kMember, "一般") };
  MGuildRole shown;
  ASSERT_TRUE(GuildMemberRules::displayedRole(memberOf(3, 1), noAce, &shown));
  EXPECT_STREQ(shown.title, "一般");
}

// The rights are not symmetric. A sub-master may expel the master but not change his role, and may
// do neither to another sub-master, while a plain member gets no button.
TEST(GuildMemberRules, PermissionTable) {
  const struct {
    Viewer viewer;
    int target;
    bool role, expel;
  } cases[] = {
    { Viewer::kMaster, kMaster, false, false },       { Viewer::kMaster, kSubMaster, true, true },
    { Viewer::kMaster, kMember, true, true },         { Viewer::kMaster, kAce, true, true },
    { Viewer::kSubMaster, kMaster, false, true },     { Viewer::kSubMaster, kSubMaster, false, false },
    { Viewer::kSubMaster, kAce, true, true },         { Viewer::kSubMaster, 3001, true, true },
    { Viewer::kMember, kMaster, false, false },       { Viewer::kMember, kMember, false, false },
  };
  for (const auto& c : cases) {
    const MemberButtons buttons = GuildMemberRules::memberButtons(c.viewer, c.target);
    // Viewer is a scoped enum and does not stream by itself, hence the cast in the failure text.
    EXPECT_EQ(buttons.role, c.role) << static_cast<int>(c.viewer) << " on " << c.target;
    EXPECT_EQ(buttons.expel, c.expel) << static_cast<int>(c.viewer) << " on " << c.target;
  }
  // The first flag wins when both are set, so a master who also counts as sub-master is still
  // treated as master.
  EXPECT_EQ(GuildMemberRules::viewerOf(true, true), Viewer::kMaster);
  EXPECT_EQ(GuildMemberRules::viewerOf(false, true), Viewer::kSubMaster);
  EXPECT_EQ(GuildMemberRules::viewerOf(false, false), Viewer::kMember);

  // The node's x depends on which buttons are visible: -98 for both, 0 and -30 for one alone. The
  // braces fill MemberButtons in declaration order, so reordering its fields would swap the last
  // two cases.
  EXPECT_FLOAT_EQ(GuildMemberRules::miniRoomNodeX({ true, true }), -98);
  EXPECT_FLOAT_EQ(GuildMemberRules::miniRoomNodeX({ false, true }), 0);
  EXPECT_FLOAT_EQ(GuildMemberRules::miniRoomNodeX({ true, false }), -30);
}

// The day count arrives as text and the limit as a number. The limit is inclusive: "2" against 3
// is refused, "3" against 3 passes. A configured 0 is a real setting and allows removal at once,
// whereas -1 falls back to one day.
TEST(GuildMemberRules, MasterExpulsionWaitsForTheConfiguredDays) {
  const struct {
    const char* days;
    int configured;
    bool removable;
  } cases[] = {
    { "0", -1, false },  // missing setting: one day
    { "1", -1, true },   { "2", 3, false }, { "3", 3, true }, { "0", 0, true },
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GuildMemberRules::masterRemovable(c.days, c.configured), c.removable) << c.days << "/" << c.configured;
  }
  // The message uses the same fallback as the rule, so -1 prints 1日間 and the player reads the
  // limit that is really applied.
  EXPECT_EQ(GuildMemberRules::masterNotRemovableText(-1),
            "代表が1日間ログインの無かった場合、代表を除名することが出来ます。");
  EXPECT_EQ(GuildMemberRules::masterNotRemovableText(5),
            "代表が5日間ログインの無かった場合、代表を除名することが出来ます。");
}

// Three conditions must hold together: the viewer is the master, the target is not, and the
// target's level reaches the minimum. Level 30 against 30 passes and 29 fails; level 99 does not
// help when one of the other two is missing.
TEST(GuildMemberRules, HandOverAndApplicationButtons) {
  const struct {
    bool master;
    int target, level, minLevel;
    bool shown;
  } cases[] = {
    { true, kMember, 30, 30, true },   { true, kMember, 29, 30, false },  // below the creation minimum
    { true, kMaster, 99, 1, false },   { false, kMember, 99, 1, false },
    { true, kSubMaster, 5, -1, true },  // a missing minimum lets every level through
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GuildMemberRules::handOverButton(c.master, c.target, c.level, c.minLevel), c.shown)
        << c.master << " " << c.target << " Lv" << c.level;
  }
  // The centre button and the side pair exclude each other: 0 shows the centre, 1 shows the sides.
  EXPECT_TRUE(GuildMemberRules::applicationButtons(0).centre);
  EXPECT_FALSE(GuildMemberRules::applicationButtons(0).sides);
  EXPECT_FALSE(GuildMemberRules::applicationButtons(1).centre);
  EXPECT_TRUE(GuildMemberRules::applicationButtons(1).sides);
}

// The effect text is a filler that differs from "特に無し", so the popup test can tell an entry taken
// from the answer from the one the rules add.
Work::GuildRole answerRole(int id, int number, bool full) {
  Work::GuildRole role;
  role.roleId = id;
  role.number = number;
  role.isFullFlg = full;
  role.effect = "effect";
  return role;
}

TEST(GuildMemberRules, RolePopupOffersFreeRolesAndTheOrdinaryRoleToOthers) {
  // Role 2 is marked full and must drop out of the offer; 4 and 6 are free and keep their order
  // from the answer.
  const std::vector<Work::GuildRole> answer = { answerRole(2, 0, true), answerRole(4, 2, false), answerRole(6, 1, false) };

  const auto forMember = GuildMemberRules::offeredRoles(answer, kMember, "g-1", roleTable());
  ASSERT_EQ(forMember.size(), 2u);
  EXPECT_EQ(forMember[0].roleId, 4);
  EXPECT_EQ(forMember[1].roleId, 6);

  // A target who is not an ordinary member also gets the way back to that role. Id 3 is absent
  // from the answer and matches the kMember row of roleTable(); the entry goes last, with number
  // 0, not full, and the guild id passed in.
  const auto forSubMaster = GuildMemberRules::offeredRoles(answer, kSubMaster, "g-1", roleTable());
  ASSERT_EQ(forSubMaster.size(), 3u);
  EXPECT_EQ(forSubMaster[2].roleId, 3);
  EXPECT_EQ(forSubMaster[2].number, 0);
  EXPECT_FALSE(forSubMaster[2].isFullFlg);
  EXPECT_EQ(forSubMaster[2].guildId, "g-1");
  EXPECT_EQ(forSubMaster[2].effect, "特に無し");

  // An ordinary member already has the ordinary role, so nothing is added for him, and a single
  // full role leaves the list empty.
  EXPECT_TRUE(GuildMemberRules::offeredRoles({ answerRole(2, 0, true) }, kMember, "g-1", roleTable()).empty());
}

TEST(GuildMemberRules, PagesAndPairedRows) {
  const struct {
    int total, pages;
  } counts[] = { { 0, 1 }, { 10, 1 }, { 11, 2 }, { 25, 3 } };
  // Ten members fill a page and a started page counts: 11 gives 2 and 25 gives 3. Zero members
  // still make one page.
  for (const auto& c : counts) EXPECT_EQ(GuildMemberRules::memberPageCount(c.total), c.pages) << c.total;
  EXPECT_EQ(GuildMemberRules::memberCurrentPage(0), 1);
  EXPECT_EQ(GuildMemberRules::memberCurrentPage(3), 3);
  // The smaller of the two sizes is taken, so an index below the result is valid in both lists.
  EXPECT_EQ(GuildMemberRules::pairedRows(5, 3), 3u);
  EXPECT_EQ(GuildMemberRules::pairedRows(2, 4), 2u);
}

TEST(GuildMemberRules, InvitationTablesStayInRange) {
  const struct {
    int type;
    const char* name;
  } experiences[] = { { 0, "経験なし" }, { 1, "上級者" }, { 3, "初心者" }, { 4, "経験なし" }, { -1, "経験なし" } };
  // Types outside the table, here 4 and -1, read as type 0 instead of indexing past its ends.
  for (const auto& c : experiences) EXPECT_EQ(GuildMemberRules::experienceName(c.type), c.name) << c.type;

  const struct {
    int policy, row;
  } policies[] = { { 1, 0 }, { 5, 4 }, { 0, 0 }, { 7, 0 }, { -1, 0 } };
  // Policies count from 1 and rows from 0, so policy 5 lands on row 4. Values outside the range go
  // to row 0, the same row as policy 1.
  for (const auto& c : policies) EXPECT_EQ(GuildMemberRules::waitPolicyRow(c.policy), c.row) << c.policy;
  // Experience types already start at 0, so 3 stays row 3; an unknown 9 goes to row 0.
  EXPECT_EQ(GuildMemberRules::waitExperienceRow(3), 3);
  EXPECT_EQ(GuildMemberRules::waitExperienceRow(9), 0);

  const auto& choices = GuildMemberRules::searchExperienceChoices();
  // Row 0 carries -1 for no condition, which shifts the real types by one: row 1 is type 0 and row
  // 4 is type 3.
  EXPECT_EQ(GuildFormRules::choiceValue(choices, 0), -1);
  EXPECT_EQ(GuildFormRules::choiceValue(choices, 1), 0);
  EXPECT_EQ(GuildFormRules::choiceValue(choices, 4), 3);

  // One condition is enough. Zero in either number counts as not chosen.
  EXPECT_FALSE(GuildMemberRules::memberSearchHasCondition("", 0, 0));
  EXPECT_TRUE(GuildMemberRules::memberSearchHasCondition("あ", 0, 0));
  EXPECT_TRUE(GuildMemberRules::memberSearchHasCondition("", 2, 0));
  EXPECT_TRUE(GuildMemberRules::memberSearchHasCondition("", 0, 1));
}

TEST(GuildMemberRules, StatusCellByType) {
  // An unknown type such as 7 still gets a usable geometry: the size and button height of type 2
  // with the image of type 1. Its label is null, so a caller has to check that before setting
  // text.
  const struct {
    int type;
    float height, buttonY, confirmX;
    const char* label;
    bool reject, status, known;
    const char* image;
  } cases[] = {
    { 1, 162, 23, 0, "勧誘", false, true, true, "ui_pvp_btn_004.png" },
    { 2, 122, 63, 0, "取り消し", false, false, true, "ui_pvp_btn_005.png" },
    { 3, 122, 63, 55, "承認", true, false, true, "ui_pvp_btn_004.png" },
    { 7, 122, 63, 0, nullptr, false, false, false, "ui_pvp_btn_004.png" },
  };
  for (const auto& c : cases) {
    const auto geometry = GuildMemberRules::statusCellGeometry(c.type);
    EXPECT_FLOAT_EQ(geometry.size.width, 285) << c.type;
    EXPECT_FLOAT_EQ(geometry.size.height, c.height) << c.type;
    EXPECT_FLOAT_EQ(geometry.buttonNodePosition.y, c.buttonY) << c.type;
    EXPECT_FLOAT_EQ(geometry.confirmX, c.confirmX) << c.type;
    if (c.label) EXPECT_STREQ(geometry.confirmLabel, c.label) << c.type;
    else EXPECT_EQ(geometry.confirmLabel, nullptr) << c.type;
    EXPECT_EQ(geometry.showReject, c.reject) << c.type;
    EXPECT_EQ(geometry.showStatus, c.status) << c.type;
    EXPECT_EQ(geometry.known, c.known) << c.type;
    EXPECT_STREQ(geometry.confirmImage, c.image) << c.type;
  }
  // The row is taller than its cell: 171 for a 162 cell, 128 for a 122 one. Index 2 of 3 is the
  // last row and gets 30, whatever a type 2 cell would need.
  EXPECT_FLOAT_EQ(GuildMemberRules::statusRowHeight(1, 0, 3), 171);
  EXPECT_FLOAT_EQ(GuildMemberRules::statusRowHeight(3, 1, 3), 128);
  EXPECT_FLOAT_EQ(GuildMemberRules::statusRowHeight(2, 2, 3), 30);
}

}  // namespace
