// @file Response records of guilds: top page, search, recommendation, applications, invitations, members, roles and investment.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/PartnerRecords.h"
#include "Classes/Work/RecordLayout.h"
#include "data/master/guild/MGuildRole.h"
#include "data/user/IGuild.h"
#include "data/user/IGuildMember.h"
#include "data/user/IUserGuildJoinApplication.h"

namespace Work {

// A guild and its owner.
struct GuildInfo {
  // The braces value-initialize the row, so a GuildInfo made on the stack does not start with
  // leftover memory even if IGuild is a plain struct. The owner comes from "guildOwnerUserDetail"
  // under the type's own layout and from "guildOwnerUser" under GuildCreateLayout.
  IGuild guild {};
  UserDetail guildOwnerUserDetail;
};

// A page of guilds found; the list comes under "guildInfo" or, from the search, "fetchGuildList".
struct ApiGuildSearch {
  // Read from its own key and not compared here with the length of the list, which holds one page.
  // A total of 57 beside a list of 20 is ordinary, so loops must run over the list and not up to
  // the total.
  int totalGuildCount { 0 };
  std::vector<GuildInfo> guildInfoList;
};

// Holds the same two values as ApiGuildSearch but is a type of its own, because ReplyRecordLayout
// has one specialization per type: this one reads "fetchGuildList" by default, while
// ApiGuildSearch reads "guildInfo".
struct ApiGuildSearchRankingGetParam {
  int totalGuildCount { 0 };
  std::vector<GuildInfo> fetchGuildList;
};

// The guild and its owner are direct members and not a nested GuildInfo, because the layout reads
// their keys at the same level as the role id and the application flag.
struct ApiGuildMemberApplicationRequest {
  int guildRoleId { 0 };
  IGuild guild {};
  UserDetail guildOwnerUserDetail;
  bool isJoinApplication { false };
};

struct ApiGuildAppointmentParam {
  IGuild guild {};
  std::vector<UserDetail> appointedUserList;
};

struct ApiGuildInvestParam {
  IGuild guild {};
  IGuildMember ownGuildMember {};
  // Both amounts start at 0 and also read 0 when the reply lacks them, so a missing pair looks
  // like an investment that changed nothing (0 to 0). ApiGuildTopParam treats its own pair in the
  // same way.
  int prevFund { 0 };
  int nextFund { 0 };
};

// A role as it arrives with the member list. It is not the master row MGuildRole: the id here is
// read from "roleId", while the master's column is "guildRoleId", so one layout cannot stand in
// for the other.
struct GuildRole {
  int roleId { 0 };
  int number { 0 };
  bool isFullFlg { false };
  std::string guildId;
  std::string effect;
};

// The member list, or the list after a member's removal.
struct ApiGuildMemberGet {
  // Filled by GuildMemberDeleteLayout alone. The type's own layout has no entry for it, just as
  // the removal layout has none for guildRoleInfoList, so after either reading one of the two
  // members keeps the value it had before.
  IGuildMember deletedGuildMember {};
  int memberCount { 0 };
  std::vector<IGuildMember> guildMemberList;
  // Paired with guildMemberList by index, which is how GuildWork::sortApiGuildMemberGet treats the
  // two. Keep the same gap rule on both lists in the layouts: if the third entry were dropped from
  // the details alone, the third member would be shown with the fourth member's details.
  std::vector<UserDetail> guildMemberUserDetailList;
  std::vector<GuildRole> guildRoleInfoList;
};

// The guild top page; `hasGuild` tells whether the player belongs to a guild, and only then are
// the guild, its owner and the player's membership read.
struct ApiGuildTopParam {
  // Starts at -1 and not at 0 as in ApiGuildMemberApplicationRequest, and its layout entry states
  // no value for an absent key.
  int guildRoleId { -1 };
  IGuild guild {};
  UserDetail guildOwnerUserDetail;
  // A fixed buffer with room for 31 bytes and the terminator. The braces zero it, so it is an
  // empty string until an id has been read into it.
  char ownGuildId[32] {};
  int invitedAllCount { 0 };
  bool isInvited { false };
  bool isJoinApplication { false };
  IGuildMember ownGuildMember {};
  int prevFund { 0 };
  int nextFund { 0 };
  bool newFacilityFlg { false };
  std::vector<int> facilityIdList;
  // Not a key of its own in the reply: the layout derives it from the presence of "guild". Test it
  // before using the guild, the owner or the own member row, which otherwise still hold their
  // initial values.
  bool hasGuild { false };
};

struct ApiGuildMemberApplicationGet {
  int totalJoinApplicationCount { 0 };
  std::vector<IUserGuildJoinApplication> userGuildJoinApplicationList;
  std::vector<UserDetail> joinApplicationUserDetailList;
};

struct ApiGuildMemberApplicationApprove {
  int totalJoinApplicationCount { 0 };
  IGuildMember joinedGuildMember {};
  std::vector<IUserGuildJoinApplication> userGuildJoinApplicationList;
  std::vector<UserDetail> joinApplicationUserDetailList;
};

struct ApiGuildMemberApplicationReject {
  int totalJoinApplicationCount { 0 };
  // An application row here, although the approval record has a guild member row under the same
  // name and the same reply key. Code copied between the two records must change the type.
  IUserGuildJoinApplication joinedGuildMember {};
  std::vector<IUserGuildJoinApplication> userGuildJoinApplicationList;
  std::vector<UserDetail> joinApplicationUserDetailList;
};

struct GuildInvite {
  int userId { 0 };
  std::string guildId;
  // Kept as the text the server sent; nothing here parses it, so comparing or formatting dates is
  // left to the reader of the record.
  std::string inviteDatetime;
  UserDetail userDetail;
};

// A player on the invitation waiting list.
struct GuildInviteAwait {
  int userId { 0 };
  int policyType { 0 };
  int experienceType { 0 };
  std::string comment;
  UserDetail userDetail;
};

// The player's own waiting-list settings; an empty policy reads 1, an empty experience 0.
struct ApiGuildInviteAwaitGetParam {
  int policyType { 0 };
  int experienceType { 0 };
  std::string comment;
};

struct ApiGuildInviteSearchParam {
  int totalCount { 0 };
  std::vector<GuildInviteAwait> awaitList;
};

struct ApiGuildInviteRequestGetParam {
  int totalCount { 0 };
  std::vector<GuildInvite> guildInviteList;
};

struct GuildMemberHistory {
  // Each buffer holds up to 255 bytes and the terminator. The limit counts bytes and not
  // characters: Japanese text in UTF-8 mostly takes three bytes a character, which leaves room for
  // about 85.
  char historyDatetime[256] {};
  char history[256] {};
};

// A guild as replies carry it; a missing average strength reads 0.
template <>
struct RowReplyLayout<IGuild> {
  // The layout is a function-local static, as in the other layouts below: it is built on the first
  // call and the same object is returned afterwards. Building it on demand also avoids depending
  // on the order in which static objects of different source files are initialized.
  static const RecordLayout& get() {
    // Starts from the columns of the master row layout and swaps in a changed description for one
    // of them, so a column added to the master layout is picked up here without an edit. The
    // column name is a plain string, so the compiler does not notice a renaming.
    static const RecordLayout layout = withField(describeRow(Data::MasterRowLayout<IGuild>::get()), "avgStrength",
                                                 [](const ReplyField& column) { return column.absentAs(0); });
    return layout;
  }
};

// A role as replies carry it: its id and notice stay the master's.
template <>
struct RowReplyLayout<MGuildRole> {
  static const RecordLayout& get() {
    // The two names are plain strings that must agree with the column names of the master layout;
    // the compiler cannot check them.
    static const RecordLayout layout =
        describeRow(Data::MasterRowLayout<MGuildRole>::get(), { "guildRoleId", "notice" });
    return layout;
  }
};

// The guild creation reply names the owner "guildOwnerUser".
struct GuildCreateLayout {
  // A named layout and not a specialization, since GuildInfo already has its ReplyRecordLayout and
  // a type can have just one. It is therefore not chosen by type: the code that reads the creation
  // reply has to name it.
  static const RecordLayout& get() {
    static const RecordLayout layout("GuildInfo of the creation reply", {
        recordField("guildOwnerUser", &GuildInfo::guildOwnerUserDetail),
        rowField("guild", &GuildInfo::guild),
    });
    return layout;
  }
};

// The search reply sends its guilds under "fetchGuildList".
struct GuildSearchLayout {
  // Fills the same record as ReplyRecordLayout<ApiGuildSearch> and differs in the list's key
  // alone, so code that uses the result need not know which reply it came from.
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiGuildSearch of the search reply", {
        field("totalGuildCount", &ApiGuildSearch::totalGuildCount),
        recordListField("fetchGuildList", &ApiGuildSearch::guildInfoList).gapAddsDefault(),
    });
    return layout;
  }
};

// The removal reply: the member removed and the list after it.
struct GuildMemberDeleteLayout {
  // Reads into the record of the ordinary member list, so the list left after a removal can take
  // the same path, sorting included. The roles are not part of this reply's layout and stay as
  // they were in the target.
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiGuildMemberGet of the removal reply", {
        rowField("deletedGuildMember", &ApiGuildMemberGet::deletedGuildMember),
        field("memberCount", &ApiGuildMemberGet::memberCount),
        rowListField("guildMemberList", &ApiGuildMemberGet::guildMemberList).gapAddsDefault(),
        recordListField("guildMemberUserDetailList", &ApiGuildMemberGet::guildMemberUserDetailList).gapAddsDefault(),
    });
    return layout;
  }
};

// What the top page reads of a player who belongs to a guild.
struct GuildTopMembershipLayout {
  // The second half of reading ApiGuildTopParam. The type's own layout comes first and sets
  // hasGuild; these three entries are kept apart so that a player without a guild does not need to
  // have them in the reply.
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiGuildTopParam membership", {
        rowField("guild", &ApiGuildTopParam::guild),
        recordField("guildOwnerUserDetail", &ApiGuildTopParam::guildOwnerUserDetail),
        rowField("ownGuildMember", &ApiGuildTopParam::ownGuildMember),
    });
    return layout;
  }
};

// The default layout of a guild with its owner, found by type. It also describes the elements of
// the GuildInfo lists, so a key changed here changes the search, recommendation and ranking pages
// together.
template <>
struct ReplyRecordLayout<GuildInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GuildInfo", {
        rowField("guild", &GuildInfo::guild),
        recordField("guildOwnerUserDetail", &GuildInfo::guildOwnerUserDetail),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiGuildSearch> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiGuildSearch", {
        field("totalGuildCount", &ApiGuildSearch::totalGuildCount),
        recordListField("guildInfo", &ApiGuildSearch::guildInfoList).gapAddsDefault(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiGuildSearchRankingGetParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiGuildSearchRankingGetParam", {
        field("totalGuildCount", &ApiGuildSearchRankingGetParam::totalGuildCount),
        recordListField("fetchGuildList", &ApiGuildSearchRankingGetParam::fetchGuildList).gapAddsDefault(),
    });
    return layout;
  }
};

// The role id has a stated value for an absent key, 0, which equals the member's initial value;
// the other entries state none.
template <>
struct ReplyRecordLayout<ApiGuildMemberApplicationRequest> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiGuildMemberApplicationRequest", {
        field("guildRoleId", &ApiGuildMemberApplicationRequest::guildRoleId).absentAs(0),
        rowField("guild", &ApiGuildMemberApplicationRequest::guild),
        recordField("guildOwnerUserDetail", &ApiGuildMemberApplicationRequest::guildOwnerUserDetail),
        field("isJoinApplication", &ApiGuildMemberApplicationRequest::isJoinApplication),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiGuildAppointmentParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiGuildAppointmentParam", {
        rowField("guild", &ApiGuildAppointmentParam::guild),
        recordListField("appointedUserList", &ApiGuildAppointmentParam::appointedUserList).gapAddsDefault(),
    });
    return layout;
  }
};

// Both funds need the same absent value. With 0 for one and something else for the other, a reply
// without them would show a change of funds that never took place.
template <>
struct ReplyRecordLayout<ApiGuildInvestParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiGuildInvestParam", {
        rowField("guild", &ApiGuildInvestParam::guild),
        rowField("ownGuildMember", &ApiGuildInvestParam::ownGuildMember),
        field("prevFund", &ApiGuildInvestParam::prevFund).absentAs(0),
        field("nextFund", &ApiGuildInvestParam::nextFund).absentAs(0),
    });
    return layout;
  }
};

// Serves the plain member list; the removed member is left out because GuildMemberDeleteLayout is
// the one that reads it. The member and detail lists share one gap rule to keep their indexes
// aligned.
template <>
struct ReplyRecordLayout<ApiGuildMemberGet> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiGuildMemberGet", {
        field("memberCount", &ApiGuildMemberGet::memberCount),
        rowListField("guildMemberList", &ApiGuildMemberGet::guildMemberList).gapAddsDefault(),
        recordListField("guildMemberUserDetailList", &ApiGuildMemberGet::guildMemberUserDetailList).gapAddsDefault(),
        recordListField("guildRoleInfoList", &ApiGuildMemberGet::guildRoleInfoList).gapAddsDefault(),
    });
    return layout;
  }
};

// The part of the top page that is read for a player with or without a guild. The entries of
// GuildTopMembershipLayout must not move in here, or a player without a guild would be read as if
// the membership had to be there.
template <>
struct ReplyRecordLayout<ApiGuildTopParam> {
  static const RecordLayout& get() {
    // Note that "guild" appears here as a presence test that yields a bool, while
    // GuildTopMembershipLayout reads the row itself from the same key. Renaming the key means
    // changing both places.
    static const RecordLayout layout("ApiGuildTopParam", {
        field("guildRoleId", &ApiGuildTopParam::guildRoleId),
        field("invitedAllCount", &ApiGuildTopParam::invitedAllCount).absentAs(0),
        field("isInvited", &ApiGuildTopParam::isInvited),
        field("isJoinApplication", &ApiGuildTopParam::isJoinApplication),
        field("ownGuildId", &ApiGuildTopParam::ownGuildId),
        presenceField("guild", &ApiGuildTopParam::hasGuild),
        field("prevFund", &ApiGuildTopParam::prevFund).absentAs(0),
        field("nextFund", &ApiGuildTopParam::nextFund).absentAs(0),
        field("newFacilityFlg", &ApiGuildTopParam::newFacilityFlg),
        intListField("facilityIdList", &ApiGuildTopParam::facilityIdList).resetWhenAbsent(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiGuildMemberApplicationGet> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiGuildMemberApplicationGet", {
        field("totalJoinApplicationCount", &ApiGuildMemberApplicationGet::totalJoinApplicationCount),
        rowListField("userGuildJoinApplicationList", &ApiGuildMemberApplicationGet::userGuildJoinApplicationList)
            .gapAddsDefault(),
        recordListField("joinApplicationUserDetailList", &ApiGuildMemberApplicationGet::joinApplicationUserDetailList)
            .gapAddsDefault(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiGuildMemberApplicationApprove> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiGuildMemberApplicationApprove", {
        field("totalJoinApplicationCount", &ApiGuildMemberApplicationApprove::totalJoinApplicationCount),
        rowField("joinedGuildMember", &ApiGuildMemberApplicationApprove::joinedGuildMember),
        rowListField("userGuildJoinApplicationList", &ApiGuildMemberApplicationApprove::userGuildJoinApplicationList)
            .gapAddsDefault(),
        recordListField("joinApplicationUserDetailList",
                        &ApiGuildMemberApplicationApprove::joinApplicationUserDetailList).gapAddsDefault(),
    });
    return layout;
  }
};

// Mirrors the approval layout key for key. What differs is the row type behind
// "joinedGuildMember", which rowField takes from the member pointer.
template <>
struct ReplyRecordLayout<ApiGuildMemberApplicationReject> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiGuildMemberApplicationReject", {
        field("totalJoinApplicationCount", &ApiGuildMemberApplicationReject::totalJoinApplicationCount),
        rowField("joinedGuildMember", &ApiGuildMemberApplicationReject::joinedGuildMember),
        rowListField("userGuildJoinApplicationList", &ApiGuildMemberApplicationReject::userGuildJoinApplicationList)
            .gapAddsDefault(),
        recordListField("joinApplicationUserDetailList",
                        &ApiGuildMemberApplicationReject::joinApplicationUserDetailList).gapAddsDefault(),
    });
    return layout;
  }
};

// Describes one element of guildRoleInfoList in the member list reply. The keys equal the member
// names, but each is a separate string, so renaming a member does not change what is read.
template <>
struct ReplyRecordLayout<GuildRole> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GuildRole", {
        field("roleId", &GuildRole::roleId),
        field("number", &GuildRole::number),
        field("isFullFlg", &GuildRole::isFullFlg),
        field("guildId", &GuildRole::guildId),
        field("effect", &GuildRole::effect),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<GuildInvite> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GuildInvite", {
        field("userId", &GuildInvite::userId),
        field("guildId", &GuildInvite::guildId),
        field("inviteDatetime", &GuildInvite::inviteDatetime),
        recordField("userDetail", &GuildInvite::userDetail),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<GuildInviteAwait> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GuildInviteAwait", {
        field("userId", &GuildInviteAwait::userId),
        field("policyType", &GuildInviteAwait::policyType),
        field("experienceType", &GuildInviteAwait::experienceType),
        field("comment", &GuildInviteAwait::comment),
        recordField("userDetail", &GuildInviteAwait::userDetail),
    });
    return layout;
  }
};

// Has the three settings of GuildInviteAwait without the user id and the user detail, because the
// settings are the player's own.
template <>
struct ReplyRecordLayout<ApiGuildInviteAwaitGetParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiGuildInviteAwaitGetParam", {
        field("policyType", &ApiGuildInviteAwaitGetParam::policyType),
        field("experienceType", &ApiGuildInviteAwaitGetParam::experienceType),
        field("comment", &ApiGuildInviteAwaitGetParam::comment),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiGuildInviteSearchParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiGuildInviteSearchParam", {
        field("totalCount", &ApiGuildInviteSearchParam::totalCount),
        recordListField("awaitList", &ApiGuildInviteSearchParam::awaitList).gapAddsDefault(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiGuildInviteRequestGetParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiGuildInviteRequestGetParam", {
        field("totalCount", &ApiGuildInviteRequestGetParam::totalCount),
        recordListField("guildInviteList", &ApiGuildInviteRequestGetParam::guildInviteList).gapAddsDefault(),
    });
    return layout;
  }
};

// The two entries stand in a different order from the members of the struct. Each one ties its key
// to a member pointer, so neither order has to follow the other.
template <>
struct ReplyRecordLayout<GuildMemberHistory> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GuildMemberHistory", {
        field("history", &GuildMemberHistory::history),
        field("historyDatetime", &GuildMemberHistory::historyDatetime),
    });
    return layout;
  }
};

}  // namespace Work
