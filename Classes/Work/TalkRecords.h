// @file Response records of talks, messages, likes, SNS campaign messages and the profile message.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/IUserTalkReplyLayout.h"
#include "Classes/Work/PartnerRecords.h"
#include "Classes/Work/RecordLayout.h"
#include "Classes/Work/ResourceData.h"
#include "Classes/Work/Reward.h"
#include "Classes/Work/UserStatus.h"
#include "data/user/IUserCharacterCostume.h"

namespace Work {

// Holds one decoded reply. Its members are filled through the ReplyRecordLayout specialisation
// further down, so a new member stays at its default until that layout gets an entry for it.
struct ApiTalkCreateGetParam {
  std::vector<int> talkRoomIdList;
  int version { 0 };
  std::vector<IUserTalk> releaseIUserTalkList;
};

// The talk synchronisation reply.
struct ApiTalk {
  // These are whole table rows, listed with rowListField, unlike the records declared here, which
  // go through recordListField and a layout of their own.
  std::vector<IUserTalk> iuserTalkList;
  std::vector<IUserCharacterCostume> iuserCharacterCostumeList;
  std::vector<IUserTalk> releaseIUserTalkList;
};

struct ApiTalkRoomGroupFavoriteParam {
  int talkRoomGroupId { 0 };
  bool favoriteFlg { false };
  // Kept as the text received; nothing here parses it, so an empty string is the default.
  std::string favoriteAddDatetime;
};

// A talk voice file: its signed address and its extension, as the other downloaded resources.
using TalkVoiceResource = ResourceData;

struct ApiTalkResourceVoiceGetParam {
  int talkRoomId { 0 };
  int talkId { 0 };
  int version { 0 };
  // TalkVoiceResource is an alias, not a new type, so its elements use whatever layout
  // ResourceData has. Specialising ReplyRecordLayout for both names would define the same
  // specialisation twice.
  std::vector<TalkVoiceResource> resourceList;
};

// One private message.
struct Message {
  // The fixed array has room for 255 characters and the terminator, whereas messageBody is a
  // std::string and has no such limit.
  char messagePostId[256] {};
  char messageDatetime[256] {};
  std::string messageBody;
  int userId { 0 };
  bool readFlg { false };
};

// A player the player exchanges messages with, and the latest message.
struct MessageUser {
  int userId { 0 };
  // Names have 128 bytes here and in MessageSend but 256 in LikeUser and LikeSend. Copying a name
  // from a like record into a message record therefore needs a length check.
  char name[128] {};
  PartnerDetail partner;
  char messageDatetime[256] {};
  int newCount { 0 };
  std::string messageBody;
};

struct MessageUserListGet {
  std::vector<MessageUser> messageUserList;
};

// Holds both sides of a conversation and its messages. MessageListGet inherits these members but
// has a separate layout, so a member added here needs an entry in both layouts to be read from
// both replies.
struct MessageSend {
  int myUserId { 0 };
  char myUserName[128] {};
  PartnerDetail myPartner;
  int targetUserId { 0 };
  char targetUserName[128] {};
  PartnerDetail targetPartner;
  std::vector<Message> messageList;
};

// As a send reply, but the other player's id comes under "userId".
struct MessageListGet : MessageSend {};

struct LikeSend {
  int targetUserId { 0 };
  char targetUserName[256] {};
  bool rewardGetFlg { false };
  // All the counts start at 0, so a 0 alone does not tell a real zero from a record that was never
  // filled.
  int getCount { 0 };
  int beforeCount { 0 };
  int afterCount { 0 };
  int targetUserGetCount { 0 };
};

struct LikeUser {
  int userId { 0 };
  char name[256] {};
  PartnerDetail partner;
  char likeDatetime[256] {};
  bool todayLikeFlg { false };
};

struct LikeReceiveGet {
  std::vector<LikeUser> likeUserList;
};

// A character's SNS message and the rewards it carries.
struct SnsMessage {
  int snsType { 0 };
  std::string message;
  std::vector<Reward> rewardList;
  int characterId { 0 };
  int elapsedDays { 0 };

  // Assigning a fresh record resets every member to its declared default and empties rewardList,
  // so a reused object keeps no rewards from the previous message. A member added later is covered
  // too, as long as it has an initialiser.
  void init() { *this = SnsMessage {}; }
};

struct ApiSnsMessageShow {
  std::string authenticateUrl;
  int snsCampaignId { 0 };
  std::vector<SnsMessage> snsMessageList;
};

struct ApiSnsTwitterPost {
  std::string authenticateUrl;
  std::vector<Reward> rewardList;
};

// The profile-message change; the status is read only when the reply has it.
struct APIUserProfileMessage {
  UserStatus userStatus;
};

// Each specialisation from here on ties reply keys to the members of one record. The quoted
// strings must match the keys of the reply; a member can be renamed freely as long as its string
// stays the same.
template <>
struct ReplyRecordLayout<ApiTalkCreateGetParam> {
  static const RecordLayout& get() {
    // The function-local static is built once, on the first call, and C++ makes that
    // initialisation thread-safe. Later calls return the same constant object, so the reference
    // stays valid between calls.
    static const RecordLayout layout("ApiTalkCreateGetParam", {
        intListField("talkRoomIdList", &ApiTalkCreateGetParam::talkRoomIdList),
        field("version", &ApiTalkCreateGetParam::version),
        rowListField("releaseIUserTalkList", &ApiTalkCreateGetParam::releaseIUserTalkList).endsAtGap(),
    });
    return layout;
  }
};

// All three lists are marked gapAddsDefault, while the other row and record lists in these layouts
// are marked endsAtGap. The key releaseIUserTalkList thus has a different gap rule here than in
// ApiTalkCreateGetParam, so the two entries are not interchangeable.
template <>
struct ReplyRecordLayout<ApiTalk> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiTalk", {
        rowListField("iuserTalkList", &ApiTalk::iuserTalkList).gapAddsDefault(),
        rowListField("iuserCharacterCostumeList", &ApiTalk::iuserCharacterCostumeList).gapAddsDefault(),
        rowListField("releaseIUserTalkList", &ApiTalk::releaseIUserTalkList).gapAddsDefault(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiTalkRoomGroupFavoriteParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiTalkRoomGroupFavoriteParam", {
        field("talkRoomGroupId", &ApiTalkRoomGroupFavoriteParam::talkRoomGroupId),
        field("favoriteFlg", &ApiTalkRoomGroupFavoriteParam::favoriteFlg),
        field("favoriteAddDatetime", &ApiTalkRoomGroupFavoriteParam::favoriteAddDatetime),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiTalkResourceVoiceGetParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiTalkResourceVoiceGetParam", {
        field("talkRoomId", &ApiTalkResourceVoiceGetParam::talkRoomId),
        field("talkId", &ApiTalkResourceVoiceGetParam::talkId),
        field("version", &ApiTalkResourceVoiceGetParam::version),
        recordListField("resourceList", &ApiTalkResourceVoiceGetParam::resourceList).endsAtGap(),
    });
    return layout;
  }
};

// This layout stands above those of MessageSend and MessageListGet, which list Message records. An
// explicit specialisation must be declared before anything instantiates it, so keep element
// layouts ahead of their containers.
template <>
struct ReplyRecordLayout<Message> {
  static const RecordLayout& get() {
    static const RecordLayout layout("Message", {
        field("messagePostId", &Message::messagePostId),
        field("messageDatetime", &Message::messageDatetime),
        field("messageBody", &Message::messageBody),
        field("userId", &Message::userId),
        field("readFlg", &Message::readFlg),
    });
    return layout;
  }
};

// messageBody comes before newCount here, the reverse of the struct. Each entry carries its own
// key and member pointer, so the difference does not change which member a key fills.
template <>
struct ReplyRecordLayout<MessageUser> {
  static const RecordLayout& get() {
    static const RecordLayout layout("MessageUser", {
        field("userId", &MessageUser::userId),
        field("name", &MessageUser::name),
        recordField("partner", &MessageUser::partner),
        field("messageDatetime", &MessageUser::messageDatetime),
        field("messageBody", &MessageUser::messageBody),
        field("newCount", &MessageUser::newCount),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<MessageUserListGet> {
  static const RecordLayout& get() {
    static const RecordLayout layout("MessageUserListGet", {
        recordListField("messageUserList", &MessageUserListGet::messageUserList).endsAtGap(),
    });
    return layout;
  }
};

// Here the other player's id is read from "targetUserId"; this is the one key that differs from
// the MessageListGet layout.
template <>
struct ReplyRecordLayout<MessageSend> {
  static const RecordLayout& get() {
    static const RecordLayout layout("MessageSend", {
        field("myUserId", &MessageSend::myUserId),
        field("myUserName", &MessageSend::myUserName),
        recordField("myPartner", &MessageSend::myPartner),
        field("targetUserId", &MessageSend::targetUserId),
        field("targetUserName", &MessageSend::targetUserName),
        recordField("targetPartner", &MessageSend::targetPartner),
        recordListField("messageList", &MessageSend::messageList).endsAtGap(),
    });
    return layout;
  }
};

// Specialisations are not inherited, so MessageListGet needs its own although it adds no members.
// The key "userId" fills targetUserId: a reply with userId 42 gives targetUserId 42, and code
// written for MessageSend can read either record. An alias in place of the derived struct would
// leave no distinct type to hang this layout on.
template <>
struct ReplyRecordLayout<MessageListGet> {
  static const RecordLayout& get() {
    static const RecordLayout layout("MessageListGet", {
        field("myUserId", &MessageSend::myUserId),
        field("myUserName", &MessageSend::myUserName),
        recordField("myPartner", &MessageSend::myPartner),
        field("userId", &MessageSend::targetUserId),
        field("targetUserName", &MessageSend::targetUserName),
        recordField("targetPartner", &MessageSend::targetPartner),
        recordListField("messageList", &MessageSend::messageList).endsAtGap(),
    });
    return layout;
  }
};
template <>
struct ReplyRecordLayout<LikeSend> {
  static const RecordLayout& get() {
    static const RecordLayout layout("LikeSend", {
        field("targetUserId", &LikeSend::targetUserId),
        field("targetUserName", &LikeSend::targetUserName),
        field("rewardGetFlg", &LikeSend::rewardGetFlg),
        field("getCount", &LikeSend::getCount),
        field("beforeCount", &LikeSend::beforeCount),
        field("afterCount", &LikeSend::afterCount),
        field("targetUserGetCount", &LikeSend::targetUserGetCount),
    });
    return layout;
  }
};

// The layout for one element of LikeReceiveGet::likeUserList; the partner card is a nested record
// with its own keys, not flattened into this one.
template <>
struct ReplyRecordLayout<LikeUser> {
  static const RecordLayout& get() {
    static const RecordLayout layout("LikeUser", {
        field("userId", &LikeUser::userId),
        field("name", &LikeUser::name),
        recordField("partner", &LikeUser::partner),
        field("likeDatetime", &LikeUser::likeDatetime),
        field("todayLikeFlg", &LikeUser::todayLikeFlg),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<LikeReceiveGet> {
  static const RecordLayout& get() {
    static const RecordLayout layout("LikeReceiveGet", {
        recordListField("likeUserList", &LikeReceiveGet::likeUserList).endsAtGap(),
    });
    return layout;
  }
};

// Rewards are nested inside each message, so an ApiSnsMessageShow reply is read three levels deep:
// the reply, its messages, then the rewards of each message.
template <>
struct ReplyRecordLayout<SnsMessage> {
  static const RecordLayout& get() {
    static const RecordLayout layout("SnsMessage", {
        field("snsType", &SnsMessage::snsType),
        field("characterId", &SnsMessage::characterId),
        field("elapsedDays", &SnsMessage::elapsedDays),
        field("message", &SnsMessage::message),
        recordListField("rewardList", &SnsMessage::rewardList).endsAtGap(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiSnsMessageShow> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiSnsMessageShow", {
        field("authenticateUrl", &ApiSnsMessageShow::authenticateUrl),
        field("snsCampaignId", &ApiSnsMessageShow::snsCampaignId),
        recordListField("snsMessageList", &ApiSnsMessageShow::snsMessageList).endsAtGap(),
    });
    return layout;
  }
};

// The rewards sit directly in this reply, not inside a message as they do in ApiSnsMessageShow, so
// the two rewardList keys belong to different levels.
template <>
struct ReplyRecordLayout<ApiSnsTwitterPost> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiSnsTwitterPost", {
        field("authenticateUrl", &ApiSnsTwitterPost::authenticateUrl),
        recordListField("rewardList", &ApiSnsTwitterPost::rewardList).endsAtGap(),
    });
    return layout;
  }
};

// The status is a nested record under "userStatus", not a set of keys at the top level of the
// reply.
template <>
struct ReplyRecordLayout<APIUserProfileMessage> {
  static const RecordLayout& get() {
    static const RecordLayout layout("APIUserProfileMessage", {
        recordField("userStatus", &APIUserProfileMessage::userStatus),
    });
    return layout;
  }
};

}  // namespace Work
