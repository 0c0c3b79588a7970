// @file The guild work's local data: the player's guild row, the cached coins, the guild roles and the member sort.
#include <algorithm>
#include <string>
#include <vector>

#include "Classes/Work/GuildWork.h"
#include "Classes/Work/TGuildMember.h"
#include "Classes/Work/UserRowStore.h"
#include "data/work/GuildDataWork.h"
#include "engine/base/LogGuard.h"

namespace Work {

namespace {

// Places an ace among the ordinary members ahead of the rest of them, as 2001 is below 10000.
constexpr int kSortKeyAce = 2001;
constexpr int kSortKeyOther = 10000;

// The last local guild row that is not marked deleted.
bool myGuildRow(IGuild* out) {
  bool found = false;
  for (const IGuild& row : Data::GuildDataWork().getIGuildListAll()) {
    if (row.deleteFlg == 1) continue;
    *out = row;
    found = true;
  }
  return found;
}

// A role missing from the master data counts as an ordinary member and gets 10000, even for an
// ace. A known ordinary member gets 2001 with the ace flag and 10000 without; any other role sorts
// by its own type, and the ace flag changes nothing there.
int sortKeyOf(const IGuildMember& member) {
  MGuildRole role {};
  const bool known = Data::GuildDataWork().getMGuildRole(member.guildRoleId, &role);
  int key = known ? role.guildRoleType : GuildWork::kRoleTypeMember;
  if (known && member.aceFlg != 0 && key == GuildWork::kRoleTypeMember) key = kSortKeyAce;
  return key == GuildWork::kRoleTypeMember ? kSortKeyOther : key;
}

// Ties on the key fall to the role id and then the user id. Both compare as unsigned, so a
// negative id sorts after the positive ones.
bool sortsBefore(const TGuildMember& a, const TGuildMember& b) {
  if (a.sortKey != b.sortKey) return a.sortKey < b.sortKey;
  const auto roleA = static_cast<unsigned int>(a.member.guildRoleId);
  const auto roleB = static_cast<unsigned int>(b.member.guildRoleId);
  if (roleA != roleB) return roleA < roleB;
  return static_cast<unsigned int>(a.member.userId) < static_cast<unsigned int>(b.member.userId);
}

}  // namespace

std::string GuildWork::getMyGuildIdByDb() {
  IGuild row {};
  return myGuildRow(&row) ? row.guildId : "";
}

std::string GuildWork::getMyGuildNameByDb() {
  IGuild row {};
  return myGuildRow(&row) ? row.name : "";
}

// Without a usable row the answer is -1, where the id and name readers give an empty string.
int GuildWork::getMyGuildOwnerIdByDb() {
  IGuild row {};
  return myGuildRow(&row) ? row.ownerUserId : -1;
}

void GuildWork::updateMyGuildDataDb(const IGuild& guild) { Data::GuildDataWork().setIGuild(guild); }

void GuildWork::deleteMyGuildDataDb() { Data::GuildDataWork().deleteIGuild(); }

// The amount is what is spent: 500 coins and an amount of 200 leave 300, and a negative amount
// would add coins.
void GuildWork::updateUserMoney(int amount) {
  IUserMoney money = UserRowStore::cachedMoney();
  money.coin -= amount;
  UserRowStore::storeMoney(money);
}

int GuildWork::getGuildRoleType(int guildRoleId) {
  MGuildRole role {};
  return Data::GuildDataWork().getMGuildRole(guildRoleId, &role) ? role.guildRoleType : kRoleTypeMember;
}

// The first role of the type wins. A null out is allowed and turns the call into a mere existence
// test.
bool GuildWork::getMGuildRoleByType(int roleType, MGuildRole* out) {
  for (const MGuildRole& role : Data::GuildDataWork().getMGuildRoleListAll()) {
    if (role.guildRoleType != roleType) continue;
    if (out) *out = role;
    return true;
  }
  return false;
}

void GuildWork::sortApiGuildMemberGet(ApiGuildMemberGet* members) {
  if (!members) return;
  std::vector<IGuildMember>& list = members->guildMemberList;
  std::vector<UserDetail>& details = members->guildMemberUserDetailList;
  if (list.size() != details.size()) {
    engine::assertFailed(engine::formatLine("guild members %ld and member details %ld differ; the shorter pairs",
                                            static_cast<long>(list.size()), static_cast<long>(details.size())));
  }
  // Lists of 5 members and 4 details give 4 rows, and the fifth member is gone from the result.
  const size_t paired = std::min(list.size(), details.size());
  std::vector<TGuildMember> rows;
  rows.reserve(paired);
  for (size_t i = 0; i < paired; ++i) rows.push_back({ list[i], details[i], sortKeyOf(list[i]) });
  // Stable, so rows equal in all three criteria keep the order they arrived in.
  std::stable_sort(rows.begin(), rows.end(), &sortsBefore);
  list.clear();
  details.clear();
  for (const TGuildMember& row : rows) {
    list.push_back(row.member);
    details.push_back(row.userDetail);
  }
}

}  // namespace Work
