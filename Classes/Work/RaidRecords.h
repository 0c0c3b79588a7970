// @file Response records of raids: quest list and state, quest steps, boss appearance and fight, joined bosses and history.
#pragma once

#include <vector>

#include "Classes/Work/BattleEffectRecords.h"
#include "Classes/Work/CardGrowthRecords.h"
#include "Classes/Work/CardRecords.h"
#include "Classes/Work/IUserTalkReplyLayout.h"
#include "Classes/Work/RecordLayout.h"
#include "Classes/Work/UserCard.h"
#include "Classes/Work/UserCardDictionary.h"
#include "Classes/Work/UserCharacter.h"
#include "Classes/Work/UserGift.h"
#include "data/user/IUserRaidNovel.h"

namespace Data {

// The raid situation as the server's answers tell it (the home answer writes it here): a boss
// that appeared (id 0: none) and a relief request, each with whether the player has yet to
// attack it. The game-data manager keeps it for the screens that show it.
struct RaidEventInfoData {
  bool specialEncountFlg { false };
  // Id 0 is the test for "no boss". The layout pins an absent key to 0 as well, so check this id
  // before using the boss flag or the attribute.
  int appearsBossId { 0 };
  bool appearsBossNotAttackFlg { false };
  bool reliefRequestFlg { false };
  bool reliefRequestNotAttackFlg { false };
  // Starts at -1 and not at 0, so a zero here is a value that was set and not the sign of an empty
  // record.
  int appearsBossAttribute { -1 };
};

}  // namespace Data

namespace Work {

// The raid situation; a reply without it gives the defaults (no boss: id 0, attribute -1).
using RaidEventInfo = Data::RaidEventInfoData;

// The attack kinds of a boss execute; the request sends them as texts.
enum eRaidAttackType { kRaidAttackNone = 0, kRaidAttackNormal = 1, kRaidAttackFirstTimes = 2, kRaidAttackSuicide = 3 };

// Whom a relief request asks: the player's circle, or everyone.
enum eRaidRelieType { kRaidRelieNone = 0, kRaidRelieGuild = 1, kRaidRelieAll = 2 };

// One middle story of a raid event, as the event story list shows it.
struct RaidEventStoryCell {
  // None of the reply layouts below fills this row; whoever builds the story list sets its fields
  // directly.
  int novelId { 0 };
  // Holds at most 255 bytes and the terminating zero. A title in a multi-byte encoding fits fewer
  // characters than that, so the limit has to be counted in bytes.
  char novelTitle[256] {};
  char clearConditionText[256] {};
  bool isRead { false };
  int storySeq { 0 };
};

// The answer of a relief request; a missing key reads false (or status 0).
struct APIRaidReliefrequestSendParam {
  // RaidWork compares this with 1 to decide whether the request was accepted. The default 0
  // therefore counts as not accepted, as does any other number.
  int raidReliefStatusType { 0 };
  bool reliefPossibleFlg { false };
  bool reliefPossibleGuildFlg { false };
};

// One entry of the quest list answer. It is only handed to the listener; RaidWork writes none of
// it into the cache.
struct RaidQuest {
  int raidQuestId { 0 };
  bool openFlg { false };
  int eventId { 0 };
  int bossSubjugationCount { 0 };
};

// The two lists part ways in RaidWork: the novel rows are stored first, one by one, and then the
// whole record, novels included, goes to the listener.
struct APIRaidQuestListParam {
  std::vector<RaidQuest> raidQuestList;
  std::vector<IUserRaidNovel> userRaidNovelList;
};

// RaidWork passes on only the raid situation of this answer to the game-data manager. Level, coin,
// exp and the rest reach the listener alone, unlike in the quest step, where they update the
// cached status and money.
struct APIRaidQuestGetParam {
  char maxVitalRecoveryTime[256] {};
  int raidQuestId { 0 };
  int maxVital { 0 };
  char feverModeEndDatetime[256] {};
  char maxRaidPointRecoveryTime[256] {};
  int level { 0 };
  int coin { 0 };
  int exp { 0 };
  bool raidBossJoinFlg { false };
  int eventId { 0 };
  int raidBossJoinNewNumber { 0 };
  // Read as sent: the correction to the range 0 to 5 belongs to the field of the same name in the
  // quest step, not to this one.
  int pvpOffensePoint { 0 };
  int raidPoint { 0 };
  RaidEventInfo raidEventInfo;
};

// One raid quest step; offense points outside 0 to 5 (a missing value included) read 5.
struct APIRaidQuestExecuteParam {
  int raidQuestId { 0 };
  // Goes into the cached status only when the step's result is a level-up; after other steps the
  // cached card limit stays as it was.
  int maxCardNum { 0 };
  // When the step carried no character, RaidWork sets the characterId in here to 0 before the
  // listener sees the record. The card, dictionary and gift records are marked the same way
  // through their own ids.
  UserCharacter userCharacter;
  int getRewardId { 0 };
  int getRewardCount { 0 };
  UserGift userGift;
  // The value as the answer gives it. The cached status may hold less, because RaidWork bounds it
  // by the level's master row; with 120 here and 100 in the row, this field still reads 120 and
  // the cache 100.
  int maxVital { 0 };
  // Has a meaning for the cached battle points only together with the result type: type 16 under
  // "CARD_REWARD" lets the new points through.
  int getRewardType { 0 };
  UserCard userCard;
  char feverModeEndDatetime[256] {};
  // Kept as text and compared whole with "LEVEL_UP" and "CARD_REWARD". It decides which of the
  // other fields RaidWork writes into the cache, so a new result text has to be checked against
  // those conditions.
  char resultType[256] {};
  int eventId { 0 };
  int exp { 0 };
  int addCoin { 0 };
  bool feverModeFlg { false };
  int level { 0 };
  // The new total, which replaces the cached coin amount. The gain in addCoin is not added to the
  // cache, as that would count it twice.
  int coin { 0 };
  int deckPoint { 0 };
  int decreaseVital { 0 };
  UserCardDictionary userCardDictionary;
  UserCardNewInformation userCardNewInformation;
  int raidBattleId { 0 };
  // Handed to the game-data manager after each step that was answered. A step without this part
  // gives the defaults, so an earlier boss does not linger in what is handed on.
  RaidEventInfo raidEventInfo;
  bool feverModeOccurrenceFlg { false };
  int addExp { 0 };
  char maxVitalRecoveryTime[256] {};
  // The number alone does not tell whether the server sent it: a missing value and a sent 5 both
  // read 5. Look at hasPvpOffensePoint before storing it.
  int pvpOffensePoint { 0 };
  int encountBossId { 0 };
  bool isCardBelovedUp { false };
  CardBelovedUpResult cardBelovedUpResult;
  // Passed to the talk work object before the listener is called, so the listener need not add
  // these talks itself.
  std::vector<IUserTalk> releaseIUserTalkList;
  int raidPoint { 0 };
  // Also copied into the shared raid game data, where it outlives this record; each answered step
  // overwrites the value of the one before.
  int encountBossAttribute { 0 };
  // Which parts the step carried; an absent one is not written into the cache.
  bool hasUserCard { false };
  // Guards a lookup by user id, card id and limit break count. Without the flag the ids of an
  // empty record would be used to search for and write a row.
  bool hasUserCardDictionary { false };
  bool hasUserCharacter { false };
  bool hasUserGift { false };
  // Tells a real offense point value from the 5 that stands in for a missing one. If it were
  // ignored, a level-up step without the value would set the points to 5.
  bool hasPvpOffensePoint { false };
};

// The answer is only read and handed on. Its raid situation is not written to the game-data
// manager, so a listener that needs it has to take it from here.
struct APIRaidBossAdvanceParam {
  int subjugationPoint { 0 };
  int remainHp { 0 };
  RaidEventInfo raidEventInfo;
  bool findUserFlg { false };
  bool firstTimesFlg { false };
  // The layout uses this same spelling as the reply key. The member may be renamed freely, but the
  // key text is what the answer is searched for and has to stay.
  char raidPontRecoveryDatetime[256] {};
  bool feverTimeFlg { false };
  int appearsBossCount { 0 };
  int bossId { 0 };
  char feverModeEndDatetime[256] {};
  char escapeDatetime[256] {};
  int bossLevel { 0 };
  int raidPoint { 0 };
  bool reliefPossibleFlg { false };
  bool reliefPossibleGuildFlg { false };
  std::vector<BattleJoinUserList> battleJoinUserList;
  int bossAttribute { 0 };
};

// One reward of a boss fight. The two type fields come from different keys and are read
// independently, so one cannot be derived from the other here.
struct RaidBossBattleReward {
  int count { 0 };
  int rewardType { 0 };
  int raidRewardType { 0 };
  int rewardId { 0 };
};

// One entry of subjugationPointCompRewardList. It names a target by type and point and then the
// reward by type, id and count; only the reward half has the same shape as a battle reward.
struct SubjugationPointCompReward {
  int rewardTargetType { 0 };
  int rewardTargetPoint { 0 };
  int count { 0 };
  int rewardType { 0 };
  int rewardId { 0 };
};

// One bonus of a front card. The kind is kept as the text the reply sends, so comparing it needs a
// string comparison and not the == of two arrays.
struct RaidBossBattleCardBonus {
  int addHitPoint { 0 };
  int addOffense { 0 };
  char battleBonusType[256] {};
  int addDefense { 0 };
};

// A card is known by its text id, the same form that the actions and their details use. Matching
// an action to its card therefore means comparing the characters of the two buffers.
struct RaidBossBattleFrontCard {
  char userCardId[256] {};
  std::vector<RaidBossBattleCardBonus> raidBossBattleCardBonusList;
};

// Wraps a single list because the reply puts the cards under an object of their own,
// raidBossBattleDeck, and each layout describes one such object.
struct RaidBossBattleDeck {
  std::vector<RaidBossBattleFrontCard> mainRaidBossBattleCardList;
};

// One effect within an action. Its `enemy` flag is read from its own key, separate from the flag
// of the action that holds it, so the two may differ and should not be swapped.
struct RaidBossBattleActionDetail {
  bool enemy { false };
  char toUserCardId[256] {};
  int cardBattleSkillEffectId { 0 };
  int addOffense { 0 };
  int addDefense { 0 };
  int addHitPoint { 0 };
  int effectSourceType { 0 };
  char sourceUserCardId[256] {};
  // The innermost list of the fight: turn, action, detail, then these statuses.
  std::vector<PvpAddStatus> addStatusList;
};

// Who acts (a deck card, or the boss when `enemy` is set) and what its action does.
struct RaidBossBattleAction {
  // Test this first: when it is set the boss acts, and userCardId is not to be looked up in the
  // deck.
  bool enemy { false };
  char userCardId[256] {};
  bool invocationSkill { false };
  bool invocationSupportSkill { false };
  std::vector<RaidBossBattleActionDetail> raidBossBattleActionDetailList;
};

// One round of the fight. Turn-end actions have a record type and a list of their own, so a replay
// has to walk both lists to show the whole turn.
struct RaidBossBattleTurn {
  std::vector<RaidBossBattleAction> raidBossBattleActionList;
  std::vector<TurnEndAction> raidBossBattleTurnEndActionList;
};

// The boss fight, replayed turn by turn.
struct APIRaidBossExecuteParam {
  // Filled from the answer in one go, then completed by RaidWork with the one field that comes
  // from the request. Like the advance answer, its raid situation goes to the listener and not to
  // the game-data manager.
  int subjugationPoint { 0 };
  int remainHp { 0 };
  int remainBeforeHp { 0 };
  int userDeckMaxHp { 0 };
  std::vector<RaidBossBattleReward> raidBossBattleRewardList;
  std::vector<BattleJoinUserList> battleJoinUserList;
  bool circleMemberReliefFlg { false };
  char raidPontRecoveryDatetime[256] {};
  std::vector<SubjugationPointCompReward> subjugationPointCompRewardList;
  int appearsBossCount { 0 };
  int thisTimeDamage { 0 };
  // The whole fight lies in memory as nested lists, and a copy of the record copies all of it.
  // Each action detail alone holds two 256-byte ids, so 10 turns of 10 actions with 2 details each
  // make 200 details and over 100,000 bytes; pass it by reference.
  std::vector<RaidBossBattleTurn> raidBossBattleTurnList;
  int bossId { 0 };
  int getSubjugationPoint { 0 };
  char escapeDatetime[256] {};
  int bossLevel { 0 };
  int raidPoint { 0 };
  RaidBossBattleDeck raidBossBattleDeck;
  bool winFlg { false };
  // Of use only when novelPlayFlg is set; RaidWork stores the row in the cache under that
  // condition and otherwise leaves the cache alone. The braces give the row zeroed fields until it
  // is read.
  IUserRaidNovel userRaidNovel {};
  bool novelPlayFlg { false };
  bool feverTimeFlg { false };
  // A fresh record holds -1, which no quest id of 0 can be mistaken for; test for a negative value
  // and not for zero.
  int nextQuestId { -1 };
  char feverModeEndDatetime[256] {};
  RaidEventInfo raidEventInfo;
  int bossAttribute { 0 };
  // Set by the work when the attack sent was a full attack; no part of the reply.
  bool fullAttackFlg { false };
};

// Serves both the battle the player has joined and the ones offered for relief, so the record
// itself does not say which of the two it is. That follows from the field of the list answer it
// came from.
struct UserRaidBattle {
  bool newFlg { false };
  int raidBattleId { 0 };
  int bossId { 0 };
  int remainHp { 0 };
  char escapeDatetime[256] {};
  char findUserName[256] {};
  char bossName[256] {};
  int bossLv { 0 };
  int bossAttribute { 0 };
};

// At most one joined battle but a list of relief battles. There is no presence flag for
// battleJoin, so an empty one shows only by its own fields, such as a raidBattleId still at 0.
struct APIRaidBossListParam {
  UserRaidBattle battleJoin;
  int eventId { 0 };
  std::vector<UserRaidBattle> battleReliefList;
};

// One past battle. Its raidBattleId is what the history detail request takes to fetch the attacks
// of that battle.
struct RaidBattleHistory {
  int bossId { 0 };
  int bossLevel { 0 };
  int raidBattleId { 0 };
  char findUserName[256] {};
  bool successFlg { false };
  char resultDateTime[256] {};
  char bossName[256] {};
  char mvpUserName[256] {};
  int bossAttribute { 0 };
};

struct APIRaidHistoryListParam {
  std::vector<RaidBattleHistory> raidBattleHistoryList;
};

// One attack on the boss of a past battle. The row carries no battle id, so the screen has to
// remember which battle it asked about.
struct RaidBattleHistoryDetail {
  int damage { 0 };
  char attackUserName[256] {};
  int attackUserPartnerCardId { 0 };
  int attackUserPartnerCardLimitBreakCount { 0 };
  int attackUserLv { 0 };
  char attackDatetime[256] {};
  int attackUserId { 0 };
};

// Only the attacks; the boss, the result and the names of the battle are in the history list's row
// and are not repeated here.
struct APIRaidHistoryDetailParam {
  std::vector<RaidBattleHistoryDetail> raidBattleHistoryDetailList;
};

// The raid situation under "raidEventInfo", its defaults when the reply has none.
template <class Reply>
ReplyField raidEventInfoField(RaidEventInfo Reply::*member) {
  // One helper for the quest get, quest step, boss advance and boss execute answers, so they treat
  // a missing situation alike. The reply type is deduced from the member pointer, which lets each
  // layout pass just its own member.
  return recordField("raidEventInfo", member).resetWhenAbsent();
}

// The calls are qualified because of argument-dependent lookup: a pointer to a member of a Data
// type makes the compiler search Data as well, and a plain `field` could then match there too.
template <>
struct ReplyRecordLayout<RaidEventInfo> {
  // The record lives in namespace Data, whose table descriptions also have a `field`.
  static const RecordLayout& get() {
    // Built on the first call and kept until the program ends, as a local static is.
    // Initialization happens once even if two threads come here together, and the reference that
    // is returned stays valid.
    static const RecordLayout layout("RaidEventInfo", {
        Work::field("appearsBossId", &RaidEventInfo::appearsBossId).absentAs(0),
        Work::field("appearsBossAttribute", &RaidEventInfo::appearsBossAttribute),
        Work::field("specialEncountFlg", &RaidEventInfo::specialEncountFlg),
        Work::field("appearsBossNotAttackFlg", &RaidEventInfo::appearsBossNotAttackFlg),
        Work::field("reliefRequestFlg", &RaidEventInfo::reliefRequestFlg),
        Work::field("reliefRequestNotAttackFlg", &RaidEventInfo::reliefRequestNotAttackFlg),
    });
    return layout;
  }
};

// Specializations for inner records stand above those of the records that hold them. C++ requires
// a specialization to be declared before a use that would instantiate the general template for the
// same type, so keep this order when adding one.
template <>
struct ReplyRecordLayout<RaidQuest> {
  static const RecordLayout& get() {
    // Each entry ties a reply key to a member. A member added to the struct without an entry here
    // keeps its initial value whatever the answer contains.
    static const RecordLayout layout("RaidQuest", {
        field("raidQuestId", &RaidQuest::raidQuestId),
        field("openFlg", &RaidQuest::openFlg),
        field("eventId", &RaidQuest::eventId),
        field("bossSubjugationCount", &RaidQuest::bossSubjugationCount),
    });
    return layout;
  }
};

// The two lists use different helpers: quests are records with a layout in this header, while the
// novels are cache rows of the type IUserRaidNovel.
template <>
struct ReplyRecordLayout<APIRaidQuestListParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("APIRaidQuestListParam", {
        recordListField("raidQuestList", &APIRaidQuestListParam::raidQuestList),
        rowListField("userRaidNovelList", &APIRaidQuestListParam::userRaidNovelList),
    });
    return layout;
  }
};

// Plain entries apart from the last one, which goes through the shared helper so that a missing
// situation becomes "no boss".
template <>
struct ReplyRecordLayout<APIRaidQuestGetParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("APIRaidQuestGetParam", {
        field("maxVitalRecoveryTime", &APIRaidQuestGetParam::maxVitalRecoveryTime),
        field("raidQuestId", &APIRaidQuestGetParam::raidQuestId),
        field("maxVital", &APIRaidQuestGetParam::maxVital),
        field("feverModeEndDatetime", &APIRaidQuestGetParam::feverModeEndDatetime),
        field("maxRaidPointRecoveryTime", &APIRaidQuestGetParam::maxRaidPointRecoveryTime),
        field("level", &APIRaidQuestGetParam::level),
        field("coin", &APIRaidQuestGetParam::coin),
        field("exp", &APIRaidQuestGetParam::exp),
        field("raidBossJoinFlg", &APIRaidQuestGetParam::raidBossJoinFlg),
        field("eventId", &APIRaidQuestGetParam::eventId),
        field("raidBossJoinNewNumber", &APIRaidQuestGetParam::raidBossJoinNewNumber),
        field("pvpOffensePoint", &APIRaidQuestGetParam::pvpOffensePoint),
        field("raidPoint", &APIRaidQuestGetParam::raidPoint),
        raidEventInfoField(&APIRaidQuestGetParam::raidEventInfo),
    });
    return layout;
  }
};

// Some keys are named twice on purpose: once to read the value, and once at the end to note
// whether the answer had it. Removing one of the later entries leaves its flag false, and RaidWork
// would then skip storing that part.
template <>
struct ReplyRecordLayout<APIRaidQuestExecuteParam> {
  static const RecordLayout& get() {
    using R = APIRaidQuestExecuteParam;
    // The offense points have the bounds 0 and 5 and the replacement 5: a sent 3 stays 3, while 6,
    // -1 or no value at all become 5. That replacement is why their presence is recorded
    // separately.
    static const RecordLayout layout("APIRaidQuestExecuteParam", {
        field("raidQuestId", &R::raidQuestId),
        field("maxCardNum", &R::maxCardNum),
        recordField("userCharacter", &R::userCharacter),
        field("getRewardId", &R::getRewardId),
        field("getRewardCount", &R::getRewardCount),
        recordField("userGift", &R::userGift),
        field("maxVital", &R::maxVital),
        field("getRewardType", &R::getRewardType),
        recordField("userCard", &R::userCard),
        field("feverModeEndDatetime", &R::feverModeEndDatetime),
        field("resultType", &R::resultType),
        field("eventId", &R::eventId),
        field("exp", &R::exp),
        field("addCoin", &R::addCoin),
        field("feverModeFlg", &R::feverModeFlg),
        field("level", &R::level),
        field("coin", &R::coin),
        field("deckPoint", &R::deckPoint),
        field("decreaseVital", &R::decreaseVital),
        recordField("userCardDictionary", &R::userCardDictionary),
        recordField("userCardNewInformation", &R::userCardNewInformation),
        field("raidBattleId", &R::raidBattleId),
        raidEventInfoField(&R::raidEventInfo),
        field("feverModeOccurrenceFlg", &R::feverModeOccurrenceFlg),
        field("addExp", &R::addExp),
        field("maxVitalRecoveryTime", &R::maxVitalRecoveryTime),
        field("pvpOffensePoint", &R::pvpOffensePoint).outsideAs(0, 5, 5),
        field("encountBossId", &R::encountBossId),
        field("isCardBelovedUp", &R::isCardBelovedUp),
        recordField("cardBelovedUpResult", &R::cardBelovedUpResult),
        rowListField("releaseIUserTalkList", &R::releaseIUserTalkList),
        field("raidPoint", &R::raidPoint),
        field("encountBossAttribute", &R::encountBossAttribute),
        presenceField("userCard", &R::hasUserCard),
        presenceField("userCardDictionary", &R::hasUserCardDictionary),
        presenceField("userCharacter", &R::hasUserCharacter),
        presenceField("userGift", &R::hasUserGift),
        keyPresentField("pvpOffensePoint", &R::hasPvpOffensePoint),
    });
    return layout;
  }
};

// Reads the same situation and the same boss keys as the execute answer, but has its own entries;
// a key changed for one of the two replies has to be changed for the other by hand.
template <>
struct ReplyRecordLayout<APIRaidBossAdvanceParam> {
  static const RecordLayout& get() {
    using R = APIRaidBossAdvanceParam;
    static const RecordLayout layout("APIRaidBossAdvanceParam", {
        field("subjugationPoint", &R::subjugationPoint),
        field("remainHp", &R::remainHp),
        raidEventInfoField(&R::raidEventInfo),
        field("findUserFlg", &R::findUserFlg),
        field("firstTimesFlg", &R::firstTimesFlg),
        field("raidPontRecoveryDatetime", &R::raidPontRecoveryDatetime),
        field("feverTimeFlg", &R::feverTimeFlg),
        field("appearsBossCount", &R::appearsBossCount),
        field("bossId", &R::bossId),
        field("feverModeEndDatetime", &R::feverModeEndDatetime),
        field("escapeDatetime", &R::escapeDatetime),
        field("bossLevel", &R::bossLevel),
        field("raidPoint", &R::raidPoint),
        field("reliefPossibleFlg", &R::reliefPossibleFlg),
        field("reliefPossibleGuildFlg", &R::reliefPossibleGuildFlg),
        recordListField("battleJoinUserList", &R::battleJoinUserList),
        field("bossAttribute", &R::bossAttribute),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<RaidBossBattleReward> {
  static const RecordLayout& get() {
    static const RecordLayout layout("RaidBossBattleReward", {
        field("count", &RaidBossBattleReward::count),
        field("rewardType", &RaidBossBattleReward::rewardType),
        field("raidRewardType", &RaidBossBattleReward::raidRewardType),
        field("rewardId", &RaidBossBattleReward::rewardId),
    });
    return layout;
  }
};

// The entries stand in another order than the struct's members. That is harmless, since each entry
// names both its key and its member and no position is used.
template <>
struct ReplyRecordLayout<SubjugationPointCompReward> {
  static const RecordLayout& get() {
    static const RecordLayout layout("SubjugationPointCompReward", {
        field("rewardTargetPoint", &SubjugationPointCompReward::rewardTargetPoint),
        field("count", &SubjugationPointCompReward::count),
        field("rewardType", &SubjugationPointCompReward::rewardType),
        field("rewardTargetType", &SubjugationPointCompReward::rewardTargetType),
        field("rewardId", &SubjugationPointCompReward::rewardId),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<RaidBossBattleCardBonus> {
  static const RecordLayout& get() {
    static const RecordLayout layout("RaidBossBattleCardBonus", {
        field("addHitPoint", &RaidBossBattleCardBonus::addHitPoint),
        field("addOffense", &RaidBossBattleCardBonus::addOffense),
        field("battleBonusType", &RaidBossBattleCardBonus::battleBonusType),
        field("addDefense", &RaidBossBattleCardBonus::addDefense),
    });
    return layout;
  }
};

// Nests one level: the card's own id, then its bonuses, each read by the layout just above.
template <>
struct ReplyRecordLayout<RaidBossBattleFrontCard> {
  static const RecordLayout& get() {
    static const RecordLayout layout("RaidBossBattleFrontCard", {
        field("userCardId", &RaidBossBattleFrontCard::userCardId),
        recordListField("raidBossBattleCardBonusList", &RaidBossBattleFrontCard::raidBossBattleCardBonusList),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<RaidBossBattleDeck> {
  static const RecordLayout& get() {
    static const RecordLayout layout("RaidBossBattleDeck", {
        recordListField("mainRaidBossBattleCardList", &RaidBossBattleDeck::mainRaidBossBattleCardList),
    });
    return layout;
  }
};

// The short name R only saves space; the layout's name text and the keys are written out in full
// and do not depend on it.
template <>
struct ReplyRecordLayout<RaidBossBattleActionDetail> {
  static const RecordLayout& get() {
    using R = RaidBossBattleActionDetail;
    static const RecordLayout layout("RaidBossBattleActionDetail", {
        field("addHitPoint", &R::addHitPoint),
        field("toUserCardId", &R::toUserCardId),
        field("cardBattleSkillEffectId", &R::cardBattleSkillEffectId),
        field("addOffense", &R::addOffense),
        field("addDefense", &R::addDefense),
        field("enemy", &R::enemy),
        field("effectSourceType", &R::effectSourceType),
        field("sourceUserCardId", &R::sourceUserCardId),
        recordListField("addStatusList", &R::addStatusList),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<RaidBossBattleAction> {
  static const RecordLayout& get() {
    using R = RaidBossBattleAction;
    static const RecordLayout layout("RaidBossBattleAction", {
        field("enemy", &R::enemy),
        field("userCardId", &R::userCardId),
        field("invocationSkill", &R::invocationSkill),
        field("invocationSupportSkill", &R::invocationSupportSkill),
        recordListField("raidBossBattleActionDetailList", &R::raidBossBattleActionDetailList),
    });
    return layout;
  }
};

// Only the turn-end list carries the endsAtGap option; the action list is read without it. Keep
// the option attached to its own entry when lines are moved or added.
template <>
struct ReplyRecordLayout<RaidBossBattleTurn> {
  static const RecordLayout& get() {
    static const RecordLayout layout("RaidBossBattleTurn", {
        recordListField("raidBossBattleActionList", &RaidBossBattleTurn::raidBossBattleActionList),
        recordListField("raidBossBattleTurnEndActionList", &RaidBossBattleTurn::raidBossBattleTurnEndActionList)
            .endsAtGap(),
    });
    return layout;
  }
};

// There is no entry for fullAttackFlg, because the answer does not say which attack was sent.
// RaidWork sets it after reading, so reading this record elsewhere leaves it false.
template <>
struct ReplyRecordLayout<APIRaidBossExecuteParam> {
  static const RecordLayout& get() {
    using R = APIRaidBossExecuteParam;
    // The novel uses rowField and the deck recordField: the first is a cache row type, the second
    // a record with a layout above.
    static const RecordLayout layout("APIRaidBossExecuteParam", {
        field("subjugationPoint", &R::subjugationPoint),
        field("remainHp", &R::remainHp),
        field("remainBeforeHp", &R::remainBeforeHp),
        field("userDeckMaxHp", &R::userDeckMaxHp),
        recordListField("raidBossBattleRewardList", &R::raidBossBattleRewardList),
        recordListField("battleJoinUserList", &R::battleJoinUserList),
        field("circleMemberReliefFlg", &R::circleMemberReliefFlg),
        field("raidPontRecoveryDatetime", &R::raidPontRecoveryDatetime),
        recordListField("subjugationPointCompRewardList", &R::subjugationPointCompRewardList),
        field("appearsBossCount", &R::appearsBossCount),
        field("thisTimeDamage", &R::thisTimeDamage),
        recordListField("raidBossBattleTurnList", &R::raidBossBattleTurnList),
        field("bossId", &R::bossId),
        field("getSubjugationPoint", &R::getSubjugationPoint),
        field("escapeDatetime", &R::escapeDatetime),
        field("bossLevel", &R::bossLevel),
        field("raidPoint", &R::raidPoint),
        recordField("raidBossBattleDeck", &R::raidBossBattleDeck),
        field("winFlg", &R::winFlg),
        rowField("userRaidNovel", &R::userRaidNovel),
        field("novelPlayFlg", &R::novelPlayFlg),
        field("feverTimeFlg", &R::feverTimeFlg),
        field("nextQuestId", &R::nextQuestId),
        field("feverModeEndDatetime", &R::feverModeEndDatetime),
        raidEventInfoField(&R::raidEventInfo),
        field("bossAttribute", &R::bossAttribute),
    });
    return layout;
  }
};

// This answer has no part that goes into the cache; RaidWork reads it and passes on just three
// booleans, so the raw status number does not reach the listener.
template <>
struct ReplyRecordLayout<APIRaidReliefrequestSendParam> {
  static const RecordLayout& get() {
    using R = APIRaidReliefrequestSendParam;
    static const RecordLayout layout("APIRaidReliefrequestSendParam", {
        field("raidReliefStatusType", &R::raidReliefStatusType).absentAs(0),
        field("reliefPossibleFlg", &R::reliefPossibleFlg),
        field("reliefPossibleGuildFlg", &R::reliefPossibleGuildFlg),
    });
    return layout;
  }
};

// Describes the joined battle and the relief battles alike, so a key added here is read for both.
template <>
struct ReplyRecordLayout<UserRaidBattle> {
  static const RecordLayout& get() {
    static const RecordLayout layout("UserRaidBattle", {
        field("newFlg", &UserRaidBattle::newFlg),
        field("raidBattleId", &UserRaidBattle::raidBattleId),
        field("remainHp", &UserRaidBattle::remainHp),
        field("bossLv", &UserRaidBattle::bossLv),
        field("bossId", &UserRaidBattle::bossId),
        field("escapeDatetime", &UserRaidBattle::escapeDatetime),
        field("findUserName", &UserRaidBattle::findUserName),
        field("bossName", &UserRaidBattle::bossName),
        field("bossAttribute", &UserRaidBattle::bossAttribute),
    });
    return layout;
  }
};

// battleJoin is a single nested record and battleReliefList a list of the same record type, hence
// the two different helpers for one layout.
template <>
struct ReplyRecordLayout<APIRaidBossListParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("APIRaidBossListParam", {
        recordField("battleJoin", &APIRaidBossListParam::battleJoin),
        field("eventId", &APIRaidBossListParam::eventId),
        recordListField("battleReliefList", &APIRaidBossListParam::battleReliefList),
    });
    return layout;
  }
};

// The names are copied into fixed buffers of 256 bytes in the struct, while the result and the ids
// are plain values.
template <>
struct ReplyRecordLayout<RaidBattleHistory> {
  static const RecordLayout& get() {
    static const RecordLayout layout("RaidBattleHistory", {
        field("bossId", &RaidBattleHistory::bossId),
        field("bossLevel", &RaidBattleHistory::bossLevel),
        field("raidBattleId", &RaidBattleHistory::raidBattleId),
        field("findUserName", &RaidBattleHistory::findUserName),
        field("successFlg", &RaidBattleHistory::successFlg),
        field("resultDateTime", &RaidBattleHistory::resultDateTime),
        field("bossName", &RaidBattleHistory::bossName),
        field("mvpUserName", &RaidBattleHistory::mvpUserName),
        field("bossAttribute", &RaidBattleHistory::bossAttribute),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<APIRaidHistoryListParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("APIRaidHistoryListParam", {
        recordListField("raidBattleHistoryList", &APIRaidHistoryListParam::raidBattleHistoryList),
    });
    return layout;
  }
};

// The partner card arrives as an id and a limit break count, not as a whole card, so anything else
// about it has to be looked up by the screen.
template <>
struct ReplyRecordLayout<RaidBattleHistoryDetail> {
  static const RecordLayout& get() {
    using R = RaidBattleHistoryDetail;
    static const RecordLayout layout("RaidBattleHistoryDetail", {
        field("damage", &R::damage),
        field("attackUserName", &R::attackUserName),
        field("attackUserPartnerCardId", &R::attackUserPartnerCardId),
        field("attackUserPartnerCardLimitBreakCount", &R::attackUserPartnerCardLimitBreakCount),
        field("attackUserLv", &R::attackUserLv),
        field("attackDatetime", &R::attackDatetime),
        field("attackUserId", &R::attackUserId),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<APIRaidHistoryDetailParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("APIRaidHistoryDetailParam", {
        recordListField("raidBattleHistoryDetailList", &APIRaidHistoryDetailParam::raidBattleHistoryDetailList),
    });
    return layout;
  }
};

}  // namespace Work
