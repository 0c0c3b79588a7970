// @file Response records of quests: area steps with boss turns, the walk's resource lists, progress rows and quest events.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/CardGrowthRecords.h"
#include "Classes/Work/IUserTalkReplyLayout.h"
#include "Classes/Work/PartnerRecords.h"
#include "Classes/Work/RecordLayout.h"
#include "Classes/Work/Reward.h"
#include "Classes/Work/UserCard.h"
#include "Classes/Work/UserCardDictionary.h"
#include "Classes/Work/UserCharacter.h"
#include "Classes/Work/UserConsumeItem.h"
#include "Classes/Work/UserGift.h"
#include "Classes/Work/UserMoney.h"
#include "Classes/Work/UserStatus.h"

namespace Work {

// One replayed boss turn; the turn's kind and outcome are words of the server.
struct Turn {
  int deckHp { 0 };
  int bossHp { 0 };
  int attackPoint { 0 };
  char battleResultType[256] {};
  char turnType[256] {};
};

// The outcome of a boss fight: the turns to replay and one reward.
struct BossResult {
  // Sent as a value of its own; nothing here ties it to the size of turnList.
  int turnCount { 0 };
  std::vector<Turn> turnList;
  // Belongs with rewardId: an id names a reward only together with its type.
  int rewardType { 0 };
  int rewardId { 0 };
};

// One step of a normal area's script: taps, or one event (level-up, drop, deck support, chance, ...).
struct Set {
  // The record is flat and serves every kind of step, so members that a step does not use stay 0,
  // false or empty. A 0 may therefore mean that the value is not part of this step.
  int dropRewardCount { 0 };
  // A number, while the matching value after a quest-point drop,
  // dropQuestPointAfterMaxVitalRecoveryTime, is text; the two cannot be compared directly.
  int userMaxVitalRecoveryTime { 0 };
  int deckSupportGetKizunaPoint { 0 };
  // Text like burstToTime; both need parsing before they can be compared with a clock.
  char burstFromTime[256] {};
  // The id of a player's own card is text, unlike the integer ids of rewards, chapters and areas
  // beside it.
  char deckSupportUserCardId[256] {};
  int dropRewardId { 0 };
  char dropQuestPointAfterMaxVitalRecoveryTime[256] {};
  bool areaClearFlg { false };
  int userMaxVital { 0 };
  int perExp { 0 };
  // Forms a pair with dropQuestCardCompRewardId and is separate from the ordinary drop's type and
  // id.
  int dropQuestCardCompRewardType { 0 };
  int userVital { 0 };
  // The only list in this record. It holds plain strings, which is why its layout entry uses
  // stringListField.
  std::vector<std::string> effectList;
  int userDeckPoint { 0 };
  int userLevel { 0 };
  int burstChapterId { 0 };
  char burstToTime[256] {};
  // Tells which kind of step this is, and so which of the other members carry a value.
  char setType[256] {};
  int perCoin { 0 };
  int dropQuestCardCompRewardId { 0 };
  int tapCount { 0 };
  bool dropQuestCardCompFlg { false };
  int userExp { 0 };
  int burstQuestAreaId { 0 };
  int userMaxCardNum { 0 };
  int dropQuestPointAfterVital { 0 };
  // Text, whereas the reward types of BossResult and of the card completion are integers; code
  // that handles both has to convert one of them.
  char dropRewardType[256] {};
  int dropEventPoint { 0 };
  char eventItemName[256] {};
  int eventItemEffect { 0 };
  int gachaId { 0 };
};

// The counterpart of BossResult for areas without a boss: the steps are played from setList.
struct NormalResult {
  // Comes from the answer beside the list and is not computed from it.
  int setCount { 0 };
  std::vector<Set> setList;
};

// Progress in one chapter; copied into IUserQuest by WorkParameter::copyUserQuestParam.
struct UserQuest {
  int userId { 0 };
  int chapterId { 0 };
  // The area within chapterId that the player has reached; it is not an id to be used without the
  // chapter.
  int currentQuestAreaId { 0 };
  int questAreaType { 0 };
  int bossKillTimes { 0 };
  // Dates in this record are text, and an unfilled one reads as an empty string.
  char questAreaStartDatetime[256] {};
  int clearCount { 0 };
  // A flag kept as an int, unlike the bool flags of Set.
  int cardCompFlg { 0 };
  char insertDatetime[256] {};
  int tapCount { 0 };
  char updateDatetime[256] {};
};

// A chapter card obtained; copied into TUserQuestCardReward by copyUUserQuestCardRewardParam.
struct UserQuestCardReward {
  int chapterId { 0 };
  int userId { 0 };
  char cardGetDatetime[256] {};
  // Holds 64 bytes with the closing zero, so 63 characters at most, while cardGetDatetime beside
  // it has room for 255.
  char insertDatetime[64] {};
  int questCardVarietyId { 0 };
  char updateDatetime[64] {};
};

// The user rows an answer carries; QuestWork::ApplyUserInfo writes them into the cache. The
// presence flags tell which single rows came, so that an absent one overwrites nothing.
struct UserInfo {
  // Filled from the same reply key as the record it describes; see the paired entries in the
  // layout of UserInfo.
  bool hasUserPvp { false };
  bool hasUserStatus { false };
  bool hasUserQuest { false };
  bool hasUserMoney { false };
  // Without its flag this record holds only default values, which must not be taken for the
  // player's real ones.
  UserPvp userPvp;
  // Lists carry no flag: an absent list and an empty one look the same, and both bring no rows.
  std::vector<UserConsumeItem> userConsumeItem;
  UserStatus userStatus;
  std::vector<UserCard> userCard;
  std::vector<UserCardDictionary> userCardDictionary;
  UserQuest userQuest;
  // The leading t is part of the reply key as well, so the spelling in the layout has to keep it.
  std::vector<UserQuestCardReward> tuserQuestCardRewardList;
  UserMoney userMoney;
  std::vector<UserGift> userGift;
  std::vector<UserCharacter> userCharacter;
};

// Gathers what one quest action brought about. The boss and the normal result are both present as
// members whatever the area was; the one that the answer does not fill stays at count 0 with an
// empty list.
struct QuestResult {
  BossResult bossResult;
  NormalResult normalResult;
  std::vector<Reward> chapterRewardList;
  // The record that follows has no presence flag in this header, so this bool is the value to test
  // before using it.
  bool isCardBelovedUp { false };
  CardBelovedUpResult cardBelovedUpResult;
  // Talk rows use the layout from IUserTalkReplyLayout.h and are read with rowListField instead of
  // recordListField.
  std::vector<IUserTalk> releaseIUserTalkList;
  // Kept apart from the results above: those are for showing, these rows are for the cache.
  UserInfo userInfo;
};

// Ranking points with two reward lists, one for points already counted and one for the next goal.
struct StrengthenResult {
  int itemId { 0 };
  int addRankingPoint { 0 };
  // Sent ready-made next to the added points; no sum is formed here.
  int totalRankingPoint { 0 };
  int rewardPoint { 0 };
  // Has the same type as nextRewardList, so the compiler would not notice if the two were swapped
  // in the layout.
  std::vector<Reward> rankingPointRewardList;
  int nextRewardPoint { 0 };
  std::vector<Reward> nextRewardList;
};

// The outermost record of a quest action's answer: a status, the area it concerns, and the nested
// results. The nested records are held by value, so copying this one copies every list below it.
struct AQuestExecuteParam {
  int status { 0 };
  int chapterId { 0 };
  int questAreaType { 0 };
  int questAreaId { 0 };
  // Start and end are text of the same form of storage as in UserQuest, empty when not filled.
  char questAreaStartDatetime[256] {};
  char questEndDatetime[256] {};
  QuestResult questResult;
  // A plain member without a presence flag; when the answer has no such part, its numbers stay 0
  // and its lists empty.
  StrengthenResult strengthenResult;
  bool raidPointRecover { false };
};

// One area of the resource answer. It names its boss and its enemies by id only; the details stand
// in the BossInfo and EnemyInfo rows of the same answer.
struct QuestAreaInfo {
  int totalTapCount { 0 };
  int seqNo { 0 };
  int questAreaType { 0 };
  int questAreaId { 0 };
  int questAreaNormalRewardGroupId { 0 };
  // Corresponds to BossInfo::questBossId.
  int questBossId { 0 };
  int chapterBurstGroupId { 0 };
  // Names a group, not a single enemy; several EnemyInfo rows can carry the same group id.
  int questEnemyGroupId { 0 };
  char backgroundImagePath[256] {};
};

// The two dates come as numbers.
struct CharacterVoiceInfo {
  int insertDatetime { 0 };
  char voicePath[256] {};
  int voiceCategoryType { 0 };
  int updateDatetime { 0 };
};

// Carries both its own id and that of its area, so a row can be found from either side.
struct BossInfo {
  int attack { 0 };
  int questAreaId { 0 };
  int questBossId { 0 };
  int hitPoint { 0 };
  // Refers to a group of rewards; the rewards themselves are not part of this answer's records.
  int questRewardGroupId { 0 };
  char bossImagePath[256] {};
  char bossName[256] {};
  int defense { 0 };
};

// Has two paths, one for the download and one for the resource itself, and its dates are numbers
// as in CharacterVoiceInfo.
struct NovelInfo {
  int novelId { 0 };
  // The spelling "Resouce" is also that of the reply key; the string in the layout has to keep it
  // even if the member were renamed.
  char novelResouceDlPath[256] {};
  int insertDatetime { 0 };
  char novelResoucePath[256] {};
  int updateDatetime { 0 };
};

// Only a path and a type: unlike the boss and enemy rows it names no area.
struct AttackEffectInfo {
  char effectImagePath[256] {};
  int effectType { 0 };
};

// Belongs to an area and to a group at once; QuestAreaInfo refers to it through the group.
struct EnemyInfo {
  int questEnemyId { 0 };
  int questAreaId { 0 };
  int questEnemyGroupId { 0 };
  char enemyImagePath[256] {};
};

// Everything the walk through the areas needs, as parallel lists that refer to each other by id
// and not by position.
struct AQuestResouceParam {
  int status { 0 };
  std::vector<QuestAreaInfo> questAreaInfo;
  std::vector<CharacterVoiceInfo> characterVoiceInfo;
  std::vector<BossInfo> bossInfo;
  std::vector<NovelInfo> novelInfo;
  std::vector<AttackEffectInfo> attackEffectInfo;
  char resourceFilePath[256] {};
  std::vector<EnemyInfo> enemyInfo;
  // A single version for the whole answer, not one for each list.
  int resourceVersion { 0 };
};

// The end is text and there is no start, so a record says only until when the fever lasts.
struct QuestFeverInfo {
  int feverType { 0 };
  char endDatetime[256] {};
};

// Holds two places, the chapter and area of the burst and, in the source members, a second chapter
// and area; both pairs are plain ints and easily confused.
struct QuestBurstInfo {
  int chapterId { 0 };
  char endDatetime[256] {};
  int questAreaId { 0 };
  int sourceQuestAreaId { 0 };
  int tapCount { 0 };
  int sourceChapterId { 0 };
};

// Close to QuestBurstInfo, but with a gacha id in place of the source pair.
struct QuestOutbreakInfo {
  int chapterId { 0 };
  char endDatetime[256] {};
  int gachaId { 0 };
  int questAreaId { 0 };
  int tapCount { 0 };
};

// Fevers come as a list, so several can be present. The burst and the outbreak are single records
// without presence flags; an unfilled one has ids of 0 and an empty endDatetime.
struct QuestEventInfo {
  std::vector<QuestFeverInfo> feverInfoList;
  QuestBurstInfo burstInfo;
  QuestOutbreakInfo outBreakInfo;
};

// Each specialization from here on ties reply keys to members of one record. The string is the key
// of the reply, the pointer-to-member the place for its value, so a member can be renamed freely
// while its string must stay.
template <>
struct ReplyRecordLayout<Turn> {
  static const RecordLayout& get() {
    // Built on the first call and shared afterwards, so the returned reference stays valid for the
    // rest of the program; C++11 makes this first construction safe across threads.
    static const RecordLayout layout("Turn", {
        field("deckHp", &Turn::deckHp),
        field("bossHp", &Turn::bossHp),
        field("attackPoint", &Turn::attackPoint),
        field("battleResultType", &Turn::battleResultType),
        field("turnType", &Turn::turnType),
    });
    return layout;
  }
};

// Nested records have their layout above that of the record holding them, here Turn before
// BossResult, so the specialization is declared before an outer layout needs it.
template <>
struct ReplyRecordLayout<BossResult> {
  static const RecordLayout& get() {
    // turnList is a list of records and needs recordListField, which works with the layout of
    // Turn; the other entries are plain values.
    static const RecordLayout layout("BossResult", {
        field("turnCount", &BossResult::turnCount),
        recordListField("turnList", &BossResult::turnList),
        field("rewardType", &BossResult::rewardType),
        field("rewardId", &BossResult::rewardId),
    });
    return layout;
  }
};

// Also reached through UserInfo, whose userQuest entry holds one record of this type.
template <>
struct ReplyRecordLayout<UserQuest> {
  static const RecordLayout& get() {
    static const RecordLayout layout("UserQuest", {
        field("userId", &UserQuest::userId),
        field("chapterId", &UserQuest::chapterId),
        field("currentQuestAreaId", &UserQuest::currentQuestAreaId),
        field("questAreaType", &UserQuest::questAreaType),
        field("bossKillTimes", &UserQuest::bossKillTimes),
        field("questAreaStartDatetime", &UserQuest::questAreaStartDatetime),
        field("clearCount", &UserQuest::clearCount),
        field("cardCompFlg", &UserQuest::cardCompFlg),
        field("insertDatetime", &UserQuest::insertDatetime),
        field("tapCount", &UserQuest::tapCount),
        field("updateDatetime", &UserQuest::updateDatetime),
    });
    return layout;
  }
};

// The text members differ in length, 256 and 64 bytes; the length is part of the type of each
// pointer-to-member, so no size has to be written here.
template <>
struct ReplyRecordLayout<UserQuestCardReward> {
  static const RecordLayout& get() {
    static const RecordLayout layout("UserQuestCardReward", {
        field("chapterId", &UserQuestCardReward::chapterId),
        field("userId", &UserQuestCardReward::userId),
        field("cardGetDatetime", &UserQuestCardReward::cardGetDatetime),
        field("insertDatetime", &UserQuestCardReward::insertDatetime),
        field("questCardVarietyId", &UserQuestCardReward::questCardVarietyId),
        field("updateDatetime", &UserQuestCardReward::updateDatetime),
    });
    return layout;
  }
};

// The flagged records have two entries under one key: one notes whether the key came, the other
// reads the record. Both must use the same string, or the flag would speak of a different part of
// the reply.
template <>
struct ReplyRecordLayout<UserInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("UserInfo", {
        presenceField("userPvp", &UserInfo::hasUserPvp),
        recordField("userPvp", &UserInfo::userPvp),
        recordListField("userConsumeItem", &UserInfo::userConsumeItem),
        presenceField("userStatus", &UserInfo::hasUserStatus),
        recordField("userStatus", &UserInfo::userStatus),
        recordListField("userCard", &UserInfo::userCard),
        recordListField("userCardDictionary", &UserInfo::userCardDictionary),
        presenceField("userQuest", &UserInfo::hasUserQuest),
        recordField("userQuest", &UserInfo::userQuest),
        recordListField("tuserQuestCardRewardList", &UserInfo::tuserQuestCardRewardList),
        presenceField("userMoney", &UserInfo::hasUserMoney),
        recordField("userMoney", &UserInfo::userMoney),
        recordListField("userGift", &UserInfo::userGift),
        recordListField("userCharacter", &UserInfo::userCharacter),
    });
    return layout;
  }
};

// A member added to Set also needs an entry here; without one nothing in this layout fills it and
// it keeps its default.
template <>
struct ReplyRecordLayout<Set> {
  static const RecordLayout& get() {
    // Numbers, flags and fixed text all go through field, which gets the kind of value from the
    // member's type; only effectList needs a helper of its own.
    static const RecordLayout layout("Set", {
        field("dropRewardCount", &Set::dropRewardCount),
        field("userMaxVitalRecoveryTime", &Set::userMaxVitalRecoveryTime),
        field("deckSupportGetKizunaPoint", &Set::deckSupportGetKizunaPoint),
        field("burstFromTime", &Set::burstFromTime),
        field("deckSupportUserCardId", &Set::deckSupportUserCardId),
        field("dropRewardId", &Set::dropRewardId),
        field("dropQuestPointAfterMaxVitalRecoveryTime", &Set::dropQuestPointAfterMaxVitalRecoveryTime),
        field("areaClearFlg", &Set::areaClearFlg),
        field("userMaxVital", &Set::userMaxVital),
        field("perExp", &Set::perExp),
        field("dropQuestCardCompRewardType", &Set::dropQuestCardCompRewardType),
        field("userVital", &Set::userVital),
        stringListField("effectList", &Set::effectList),
        field("userDeckPoint", &Set::userDeckPoint),
        field("userLevel", &Set::userLevel),
        field("burstChapterId", &Set::burstChapterId),
        field("burstToTime", &Set::burstToTime),
        field("setType", &Set::setType),
        field("perCoin", &Set::perCoin),
        field("dropQuestCardCompRewardId", &Set::dropQuestCardCompRewardId),
        field("tapCount", &Set::tapCount),
        field("dropQuestCardCompFlg", &Set::dropQuestCardCompFlg),
        field("userExp", &Set::userExp),
        field("burstQuestAreaId", &Set::burstQuestAreaId),
        field("userMaxCardNum", &Set::userMaxCardNum),
        field("dropQuestPointAfterVital", &Set::dropQuestPointAfterVital),
        field("dropRewardType", &Set::dropRewardType),
        field("dropEventPoint", &Set::dropEventPoint),
        field("eventItemName", &Set::eventItemName),
        field("eventItemEffect", &Set::eventItemEffect),
        field("gachaId", &Set::gachaId),
    });
    return layout;
  }
};

// Stands after the layout of Set, which setList needs for its elements.
template <>
struct ReplyRecordLayout<NormalResult> {
  static const RecordLayout& get() {
    static const RecordLayout layout("NormalResult", {
        field("setCount", &NormalResult::setCount),
        recordListField("setList", &NormalResult::setList),
    });
    return layout;
  }
};

// Mixes four helpers: field for a plain value, recordField for one nested record, recordListField
// for a list of records and rowListField for the talk rows. Changing a member from a record to a
// list means changing its helper too.
template <>
struct ReplyRecordLayout<QuestResult> {
  static const RecordLayout& get() {
    static const RecordLayout layout("QuestResult", {
        recordField("bossResult", &QuestResult::bossResult),
        recordField("normalResult", &QuestResult::normalResult),
        recordListField("chapterRewardList", &QuestResult::chapterRewardList),
        field("isCardBelovedUp", &QuestResult::isCardBelovedUp),
        recordField("cardBelovedUpResult", &QuestResult::cardBelovedUpResult),
        rowListField("releaseIUserTalkList", &QuestResult::releaseIUserTalkList),
        recordField("userInfo", &QuestResult::userInfo),
    });
    return layout;
  }
};

// Both reward lists use the layout of Reward, so only the key decides which one a list lands in.
template <>
struct ReplyRecordLayout<StrengthenResult> {
  static const RecordLayout& get() {
    static const RecordLayout layout("StrengthenResult", {
        field("itemId", &StrengthenResult::itemId),
        field("addRankingPoint", &StrengthenResult::addRankingPoint),
        field("totalRankingPoint", &StrengthenResult::totalRankingPoint),
        field("rewardPoint", &StrengthenResult::rewardPoint),
        recordListField("rankingPointRewardList", &StrengthenResult::rankingPointRewardList),
        field("nextRewardPoint", &StrengthenResult::nextRewardPoint),
        recordListField("nextRewardList", &StrengthenResult::nextRewardList),
    });
    return layout;
  }
};

// The root for a quest action: from here the reading goes down through QuestResult to BossResult
// and Turn, or to NormalResult and Set, and through UserInfo to the user rows.
template <>
struct ReplyRecordLayout<AQuestExecuteParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("AQuestExecuteParam", {
        field("status", &AQuestExecuteParam::status),
        field("chapterId", &AQuestExecuteParam::chapterId),
        field("questAreaType", &AQuestExecuteParam::questAreaType),
        field("questAreaId", &AQuestExecuteParam::questAreaId),
        field("questAreaStartDatetime", &AQuestExecuteParam::questAreaStartDatetime),
        field("questEndDatetime", &AQuestExecuteParam::questEndDatetime),
        recordField("questResult", &AQuestExecuteParam::questResult),
        recordField("strengthenResult", &AQuestExecuteParam::strengthenResult),
        field("raidPointRecover", &AQuestExecuteParam::raidPointRecover),
    });
    return layout;
  }
};

// The ids stay plain numbers here; no entry resolves a boss or an enemy group into its row.
template <>
struct ReplyRecordLayout<QuestAreaInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("QuestAreaInfo", {
        field("totalTapCount", &QuestAreaInfo::totalTapCount),
        field("seqNo", &QuestAreaInfo::seqNo),
        field("questAreaType", &QuestAreaInfo::questAreaType),
        field("questAreaId", &QuestAreaInfo::questAreaId),
        field("questAreaNormalRewardGroupId", &QuestAreaInfo::questAreaNormalRewardGroupId),
        field("questBossId", &QuestAreaInfo::questBossId),
        field("chapterBurstGroupId", &QuestAreaInfo::chapterBurstGroupId),
        field("questEnemyGroupId", &QuestAreaInfo::questEnemyGroupId),
        field("backgroundImagePath", &QuestAreaInfo::backgroundImagePath),
    });
    return layout;
  }
};

// Binds insertDatetime and updateDatetime to ints, while UserQuest binds the same keys to text.
// Keys belong to their record, so the two do not disturb each other.
template <>
struct ReplyRecordLayout<CharacterVoiceInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("CharacterVoiceInfo", {
        field("insertDatetime", &CharacterVoiceInfo::insertDatetime),
        field("voicePath", &CharacterVoiceInfo::voicePath),
        field("voiceCategoryType", &CharacterVoiceInfo::voiceCategoryType),
        field("updateDatetime", &CharacterVoiceInfo::updateDatetime),
    });
    return layout;
  }
};

// Plain values only; the rewards appear as a group id, so no nested layout is needed.
template <>
struct ReplyRecordLayout<BossInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("BossInfo", {
        field("attack", &BossInfo::attack),
        field("questAreaId", &BossInfo::questAreaId),
        field("questBossId", &BossInfo::questBossId),
        field("hitPoint", &BossInfo::hitPoint),
        field("questRewardGroupId", &BossInfo::questRewardGroupId),
        field("bossImagePath", &BossInfo::bossImagePath),
        field("bossName", &BossInfo::bossName),
        field("defense", &BossInfo::defense),
    });
    return layout;
  }
};

// The keys "novelResouceDlPath" and "novelResoucePath" differ only by "Dl", and both members have
// the same type, so a mix-up would compile.
template <>
struct ReplyRecordLayout<NovelInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("NovelInfo", {
        field("novelId", &NovelInfo::novelId),
        field("novelResouceDlPath", &NovelInfo::novelResouceDlPath),
        field("insertDatetime", &NovelInfo::insertDatetime),
        field("novelResoucePath", &NovelInfo::novelResoucePath),
        field("updateDatetime", &NovelInfo::updateDatetime),
    });
    return layout;
  }
};

// effectType is read as a number, unlike the words used for Turn::turnType and Set::setType.
template <>
struct ReplyRecordLayout<AttackEffectInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("AttackEffectInfo", {
        field("effectImagePath", &AttackEffectInfo::effectImagePath),
        field("effectType", &AttackEffectInfo::effectType),
    });
    return layout;
  }
};

// Gives the group id beside the enemy's own id, which lets the rows of one group be collected from
// the flat list.
template <>
struct ReplyRecordLayout<EnemyInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("EnemyInfo", {
        field("questEnemyId", &EnemyInfo::questEnemyId),
        field("questAreaId", &EnemyInfo::questAreaId),
        field("questEnemyGroupId", &EnemyInfo::questEnemyGroupId),
        field("enemyImagePath", &EnemyInfo::enemyImagePath),
    });
    return layout;
  }
};

// The root for the resource answer. Its list keys are singular, such as "bossInfo", although each
// holds a list, so the helper and not the name shows the shape.
template <>
struct ReplyRecordLayout<AQuestResouceParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("AQuestResouceParam", {
        field("status", &AQuestResouceParam::status),
        recordListField("questAreaInfo", &AQuestResouceParam::questAreaInfo),
        recordListField("characterVoiceInfo", &AQuestResouceParam::characterVoiceInfo),
        recordListField("bossInfo", &AQuestResouceParam::bossInfo),
        recordListField("novelInfo", &AQuestResouceParam::novelInfo),
        recordListField("attackEffectInfo", &AQuestResouceParam::attackEffectInfo),
        field("resourceFilePath", &AQuestResouceParam::resourceFilePath),
        recordListField("enemyInfo", &AQuestResouceParam::enemyInfo),
        field("resourceVersion", &AQuestResouceParam::resourceVersion),
    });
    return layout;
  }
};

// Used for the elements of QuestEventInfo::feverInfoList.
template <>
struct ReplyRecordLayout<QuestFeverInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("QuestFeverInfo", {
        field("feverType", &QuestFeverInfo::feverType),
        field("endDatetime", &QuestFeverInfo::endDatetime),
    });
    return layout;
  }
};

// The source keys have the same type as the plain ones, so a swapped pair would go unnoticed by
// the compiler.
template <>
struct ReplyRecordLayout<QuestBurstInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("QuestBurstInfo", {
        field("chapterId", &QuestBurstInfo::chapterId),
        field("endDatetime", &QuestBurstInfo::endDatetime),
        field("questAreaId", &QuestBurstInfo::questAreaId),
        field("sourceQuestAreaId", &QuestBurstInfo::sourceQuestAreaId),
        field("tapCount", &QuestBurstInfo::tapCount),
        field("sourceChapterId", &QuestBurstInfo::sourceChapterId),
    });
    return layout;
  }
};

// Shares most keys with the burst layout but is a layout of its own, since each is bound to the
// members of one type.
template <>
struct ReplyRecordLayout<QuestOutbreakInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("QuestOutbreakInfo", {
        field("chapterId", &QuestOutbreakInfo::chapterId),
        field("endDatetime", &QuestOutbreakInfo::endDatetime),
        field("gachaId", &QuestOutbreakInfo::gachaId),
        field("questAreaId", &QuestOutbreakInfo::questAreaId),
        field("tapCount", &QuestOutbreakInfo::tapCount),
    });
    return layout;
  }
};

// Comes last because it needs the three layouts above. The key "outBreakInfo" has a capital B,
// unlike the type name QuestOutbreakInfo, and has to be kept in that form.
template <>
struct ReplyRecordLayout<QuestEventInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("QuestEventInfo", {
        recordListField("feverInfoList", &QuestEventInfo::feverInfoList),
        recordField("burstInfo", &QuestEventInfo::burstInfo),
        recordField("outBreakInfo", &QuestEventInfo::outBreakInfo),
    });
    return layout;
  }
};

}  // namespace Work
