// @file Response records of PvP: the top page, the matched opponents and the battle replay with both decks, turns, actions and statuses.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Classes/Work/BattleEffectRecords.h"
#include "Classes/Work/CardGrowthRecords.h"
#include "Classes/Work/IUserTalkReplyLayout.h"
#include "Classes/Work/PvpEventReward.h"
#include "Classes/Work/PvpSeasonRecords.h"
#include "Classes/Work/RecordLayout.h"
#include "data/master/card/MSuperCooperationSkillSerif.h"

namespace Work {

// Both numbers -1 when the reply has no promotion battle.
struct PvpUserPromotionBattle {
  // The start value -1 keeps "no promotion battle" apart from a real count of 0: with 0 there is a
  // promotion battle and nothing remains, with -1 there is none at all. Code that shows or
  // calculates with these numbers has to test for -1 first.
  int remainingPromotionBattleWinCount { -1 };
  int remainingPromotionBattleCount { -1 };
};

// The player's standing in the running PvP event; `isSet` tells whether the reply had one. The
// two point sums stay texts, as the server sends them.
struct PvpUserEvent {
  // No entry in this record's own layout writes this flag. The layout of PvpUser does, because
  // only the object around the event can show whether the key "pvpUserEvent" is there. Decoding a
  // PvpUserEvent by itself therefore does not set it.
  bool isSet { false };
  int eventId { 0 };
  // Room for 63 characters and the closing zero. As a text it has to be converted before it is
  // added to or compared by size: compared as text, "900" comes after "1000".
  char eventPointSum[64] {};
  int addedEventPoint { 0 };
  char overLimenEventPoint[64] {};
  int rank { 0 };
  // Filled from the same reply key as overLimenEventPoint, but it records only that the key was
  // there. An empty buffer alone does not say whether the value was missing or sent as an empty
  // text, so callers need this flag to tell the two apart.
  bool hasOverLimenEventPoint { false };
};

// The player's PvP status.
struct PvpUser {
  int remainingOffensePoint { 0 };
  // The empty braces zero the whole buffer, so a new record already holds a valid empty text. The
  // longest text that fits has 255 characters.
  char offensePointMaxRecoveryDate[256] {};
  int offenseConsecutiveWinCount { 0 };
  int offenseWinCountSum { 0 };
  int offenseLoseCountSum { 0 };
  int defenseWinCountSum { 0 };
  int defenseLoseCountSum { 0 };
  int maxPvpRank { 0 };
  // A text, not a number. Compare its characters, for example with strcmp, because == between two
  // char arrays compares addresses.
  char promotionDemotionType[64] {};
  int pvpRank { 0 };
  bool nextPromotionHasPromotionBattle { false };
  // The RankCount values come from reply keys of their own, as do the CountSum totals above. None
  // is calculated from another here, so a change to one on the client does not carry over to the
  // rest.
  int offenseWinRankCount { 0 };
  int offenseLoseRankCount { 0 };
  int defenseWinRankCount { 0 };
  int defenseLoseRankCount { 0 };
  int remainingPromotionWinRankCount { 0 };
  int remainingDemotionLoseRankCount { 0 };
  int pvpTicketSum { 0 };
  int addedPvpTicket { 0 };
  // Held by value, so it exists even when the reply has no promotion battle. It has no presence
  // flag like the one in pvpUserEvent; its -1 values are the only sign.
  PvpUserPromotionBattle pvpUserPromotionBattle;
  PvpUserEvent pvpUserEvent;
};

// A card attached to a PvpCard, with its growth values only. PvpBattleSubCard is the counterpart
// inside a fight and adds side, position and skills, so one type cannot stand in for the other.
struct PvpSubCard {
  // This id is a std::string here, a 64-byte array in PvpCard and a 40-byte array in
  // PvpBattleCard. A std::string can be compared with either array by ==, while two arrays need
  // strcmp. An id copied into the 40-byte form may have at most 39 characters.
  std::string userCardId;
  int cardId { 0 };
  int limitBreakCount { 0 };
  int cardBelovedPoint { 0 };
  int maxCardBelovedPoint { 0 };
};

// A card of an opponent or a back line, without battle state.
struct PvpCard {
  char userCardId[64] {};
  int cardId { 0 };
  int limitBreakCount { 0 };
  // The attached cards are owned by value, so copying a PvpCard copies them too and a later change
  // to the copy does not reach the original.
  std::vector<PvpSubCard> pvpSubCardList;
  int cardBelovedPoint { 0 };
  int maxCardBelovedPoint { 0 };
};

// One opponent; `canCounter` and `npc` come as numbers and read true when absent.
struct PvpTargetUser {
  int userId { 0 };
  char name[256] {};
  int level { 0 };
  int pvpRank { 0 };
  int defenseWinRankCount { 0 };
  int defenseLoseRankCount { 0 };
  std::vector<PvpCard> mainPvpCardList;
  // The initializer applies only to a record that was never decoded. After decoding, a reply
  // without the key gives true, so a hand-built PvpTargetUser and a decoded one can differ here
  // and in `npc`.
  bool canCounter { false };
  bool npc { false };
  int minivothCharacterId { 0 };
  int npcType { 0 };
  int ratingCount { 0 };
};

// The reply with the matched opponents. Its own ratingCount and rank belong to the reply as a
// whole, while each entry of the list carries a separate ratingCount, so take care which of the
// two is read.
struct ApiPvpTargetsMatchingParam {
  int pvpBattleType { 0 };
  std::vector<PvpTargetUser> matchingPvpTargetUserList;
  int ratingCount { 0 };
  int rank { 0 };
};

// The day's special battle rule.
struct PvpExtraBattleInfo {
  std::vector<std::string> effectList;
  int specialCardNumber { 0 };
};

// The player's and the guild's place in the PvP event ranking.
struct PvpRankingInfo {
  int rank { 0 };
  int totalPoint { 0 };
  int nextRanking { 0 };
  int nextRankingPoint { 0 };
  char nextRewardName[256] {};
  char nextRewardImgPath[256] {};
  int nextRewardNumber { 0 };
  int nextRewardPoint { 0 };
  // The layout reads the guild numbers below whether this flag is true or not. Their being 0 is
  // therefore no replacement for testing the flag.
  bool isGuild { false };
  int guildRank { 0 };
  int guildPoint { 0 };
  int nextGuildRank { 0 };
  int nextGuildPoint { 0 };
  int nextRewardType { 0 };
  int nextRewardId { 0 };
};

// A medal of an event box shown on a top page.
struct EventTopBoxInfo {
  int itemId { 0 };
  char name[256] {};
  char imgPath[256] {};
  int count { 0 };
};

// A medal of the regular box; the same fields as an event box medal.
struct RegularBoxInfo {
  // The type stays separate from EventTopBoxInfo because a reply layout is chosen by record type,
  // and the two layouts treat missing numbers differently. Merging the structs would force one
  // rule on both boxes.
  int itemId { 0 };
  char name[256] {};
  char imgPath[256] {};
  int count { 0 };
};

// A shop article recommended on an event top page.
struct EventRecommendArticleInfo {
  int shopArticleId { 0 };
  char title[256] {};
  char imgPath[256] {};
  // The remaining time is a text of free length, unlike the fixed buffers above. Nothing in this
  // record turns it into a number or an end time.
  std::string reminingTime;
  bool newFlg { false };
};

// A battle reward.
struct PvpReward {
  // This type and rewardType below are two different numbers from two reply keys. PvpEventReward
  // has only rewardType, and has achievedPoint in place of this one.
  int pvpRewardType { 0 };
  int rewardType { 0 };
  int rewardId { 0 };
  int count { 0 };
};

// The PvP top page in one record. All blocks are held by value, so each can be read without a null
// test, but apart from the event inside pvpUser none of them has a flag that tells whether the
// reply contained it.
struct ApiPvpTopGetParam {
  int pvpBattleType { 0 };
  PvpUser pvpUser;
  std::vector<PvpReward> pvpRewardList;
  PvpExtraBattleInfo pvpExtraBattleInfo;
  PvpRankingInfo pvpEventRankingInfo;
  std::vector<EventTopBoxInfo> boxInfoList;
  std::vector<RegularBoxInfo> regularBoxInfoList;
  std::vector<EventRecommendArticleInfo> eventRecommendArticleInfoList;
  std::string eventInfomationDescription;
  // A season block is present as an object even when there was nothing to fill it. In a new record
  // its seasonPvpId is 0 and its lists are empty.
  PvpSeasonInfo seasonPvpInfo;
};

// One bonus applied to a fighting card.
struct PvpCardBonus {
  char pvpBattleBonusType[64] {};
  int addOffense { 0 };
  int addDefense { 0 };
  int addHitPoint { 0 };
};

// A support card attached to a fighting card.
struct PvpBattleSubCard {
  bool enemy { false };
  std::string userCardId;
  int cardId { 0 };
  int limitBreakCount { 0 };
  int dispNo { 0 };
  int lineNo { 0 };
  // belovedPoint and cardBelovedPoint are separate values with separate reply keys, and only the
  // second has a maximum beside it. Do not use one in place of the other.
  int belovedPoint { 0 };
  int cardBelovedPoint { 0 };
  int maxCardBelovedPoint { 0 };
  int skillLevel { 0 };
  int cardBattleSkillId { 0 };
  std::vector<int> cardBattleSkillEffectIdList;
  int cardSupportSkillId { 0 };
  std::vector<int> cardSupportSkillEffectIdList;
  int cardFeatureId { 0 };
};

// A fighting card with its state at the start and the end of the fight.
struct PvpBattleCard {
  bool enemy { false };
  // Room for 39 characters and the closing zero, the same size as the card ids in PvpBattleAction
  // and PvpBattleActionDetail. If one of these buffers is resized, the others should follow, so
  // that an id still matches across deck and actions.
  char userCardId[40] {};
  int cardId { 0 };
  int limitBreakCount { 0 };
  // The base values describe the card at the start and the last values below describe it at the
  // end. With baseHitPoint 1000 and lastHitPoint 0 the card ends with no hit points, but only the
  // actions in the turns tell when they were lost.
  int baseOffense { 0 };
  int baseDefense { 0 };
  int baseHitPoint { 0 };
  std::vector<PvpCardBonus> pvpBattleCardBonusList;
  int belovedPoint { 0 };
  int skillLevel { 0 };
  int cardBattleSkillId { 0 };
  std::vector<int> cardBattleSkillEffectIdList;
  int cardFeatureId { 0 };
  int lastOffense { 0 };
  int lastDefense { 0 };
  int lastHitPoint { 0 };
  int maxHitPoint { 0 };
  // The support cards are nested inside their fighting card and are not listed in the deck itself.
  // A search for a card id over a whole deck has to go into this list as well as over the main
  // cards.
  std::vector<PvpBattleSubCard> pvpBattleSubCardList;
  int dispNo { 0 };
  int lineNo { 0 };
  int cardBelovedPoint { 0 };
  int maxCardBelovedPoint { 0 };
  int cardSupportSkillId { 0 };
  std::vector<int> cardSupportSkillEffectIdList;
};

// One side's deck; a deck without a leader reads leader 0.
struct PvpBattleDeck {
  std::vector<PvpBattleCard> mainPvpBattleCardList;
  // The back line uses the plain PvpCard, which has no side flag, position, hit points or skills.
  // Code that handles fighting cards cannot take these entries without converting them.
  std::vector<PvpCard> subPvpCardList;
  int leaderMinivothCharacterId { 0 };
  std::vector<int> subMinivothCharacterIdList;
};

// A status effect removed from a card; `successFlg` comes as a number and reads true when absent.
struct PvpRecoveredStatus {
  int pvpStatusType { 0 };
  // As with canCounter, the initializer and the value for a missing key differ: a new record says
  // false, a decoded one without the key says true.
  bool successFlg { false };
};

// One effect of an action on one card.
struct PvpBattleActionDetail {
  bool enemy { false };
  char toUserCardId[40] {};
  char fromUserCardId[40] {};
  // Starts at -1, unlike the other numbers of this record, which start at 0. A new detail can so
  // be told from one that names effect 0, and a test for "no effect" must not look for 0.
  int cardBattleSkillEffectId { -1 };
  int addOffense { 0 };
  int addDefense { 0 };
  int addHitPoint { 0 };
  int effectSourceType { 0 };
  char sourceUserCardId[40] {};
  // One detail can change values, add statuses and remove statuses at once. A reader has to go
  // through the numbers and both lists instead of stopping at the first that is filled.
  std::vector<PvpAddStatus> addStatusList;
  std::vector<PvpRecoveredStatus> recoveredStatusList;
};

// One card's action in a turn; `enemy` tells that the acting card is the opponent's.
struct PvpBattleAction {
  bool enemy { false };
  char userCardId[40] {};
  // The three invocation flags are independent, and nothing in the record makes them exclude each
  // other. An action with two of them set belongs in two of the lists kept in
  // ApiPvpBattleExecuteParam.
  bool invocationSkill { false };
  bool invocationSupportSkill { false };
  bool invocationSuperCooperationSkill { false };
  int superCooperationSkillId { 0 };
  std::vector<PvpBattleActionDetail> pvpBattleActionDetailList;
};

// One turn of the fight. The actions of the cards and the turn-end actions have different types
// and stand in separate lists, so the record gives the order within each list but no common
// numbering across both.
struct PvpBattleTurn {
  std::vector<PvpBattleAction> pvpBattleActionList;
  std::vector<TurnEndAction> turnEndActionList;
};

// A cooperation skill fired by a group of cards.
struct PvpBattleCooperationSkillAction {
  bool enemy { false };
  // Despite its name this is a vector: it keeps the order of the ids and does not remove
  // duplicates. A membership test has to search through it.
  std::vector<std::string> userCardIdSet;
  int cooperationSkillId { 0 };
  std::vector<PvpBattleActionDetail> pvpBattleActionDetailList;
};

// The PvP battle answer: the whole fight as the server computed it.
struct ApiPvpBattleExecuteParam {
  // The record owns both decks, all turns and their nested details by value. A copy duplicates the
  // whole fight, so pass it by reference where no separate copy is wanted.
  int pvpBattleType { 0 };
  PvpUser pvpUser;
  PvpBattleDeck userPvpBattleDeck;
  int userId { 0 };
  PvpBattleDeck targetUserPvpBattleDeck;
  std::vector<PvpBattleTurn> pvpBattleTurnList;
  std::vector<PvpReward> pvpRewardList;
  std::vector<PvpEventReward> pvpEventRewardList;
  bool win { false };
  // Two client marks kept beside `win`, read from no reply key: the promotion flag, cleared when
  // an answer is decoded and read by the playback as a second promotion trigger, and the mark
  // that the result screen has shown the rewards.
  bool promotionFlg { false };
  // A new record starts with false, and no entry of the layout below writes this flag. Whoever
  // shows the rewards has to set it, or a second look at the same record will take them for not
  // yet shown.
  bool rewardShownFlg { false };
  // The player's cooperation skills are in this list and the opponent's in the next one. Both
  // stand outside pvpBattleTurnList, so a walk over the turns alone does not meet them.
  std::vector<PvpBattleCooperationSkillAction> cooperationSkillActionList;
  std::vector<PvpBattleCooperationSkillAction> targetCooperationSkillActionList;
  // Read from its own key and not worked out from cardBelovedUpResult, which exists as an object
  // even when this flag is false.
  bool isCardBelovedUp { false };
  CardBelovedUpResult cardBelovedUpResult;
  // IUserTalk is a user data row and not a record of this namespace's own making, which is why the
  // layout below uses rowListField for it where the other lists use recordListField.
  std::vector<IUserTalk> releaseIUserTalkList;
  int addPvpEventPoint { 0 };
  int totalPvpEventPoint { 0 };
  int nextPvpEventPoint { 0 };
  std::vector<PvpBoxMedal> boxMedalList;
  SeasonPvpResult seasonPvpResult;
  // Filled by the PvP work after decoding, not read from the reply: the actions of all turns in
  // order that invoked a skill, a support skill, and (the player's only) a super-cooperation
  // skill; and the cut-in lines of each super-cooperation, keyed by the acting card's display
  // number (negative for the opponent).
  std::vector<PvpBattleAction> skillActionList;
  // The entries are copies of actions from pvpBattleTurnList, not references to them. If the turns
  // are changed or replaced, these lists keep the old actions until they are built again.
  std::vector<PvpBattleAction> supportSkillActionList;
  std::vector<PvpBattleAction> superCooperationSkillActionList;
  // The sign of the key keeps the sides apart: the player's card with display number 3 has key 3,
  // the opponent's has key -3. This needs display numbers above 0, as 0 has no negative form. Look
  // up with find, since operator[] would add an empty entry for a card without lines.
  std::map<int, std::vector<MSuperCooperationSkillSerif>> superCooperationSerifMap;
};

// This layout covers only the numbers inside the object. What happens when the object itself is
// missing is decided by the resetWhenAbsent() mark in the layout of PvpUser, so another record
// that embeds this one needs the mark too for the -1 rule to hold.
template <>
struct ReplyRecordLayout<PvpUserPromotionBattle> {
  static const RecordLayout& get() {
    // A function-local static is built on the first call and lives until the program ends. The
    // returned reference therefore stays valid, later calls cost no rebuilding, and C++ guards the
    // first construction against parallel callers. The other layouts below follow the same
    // pattern.
    static const RecordLayout layout("PvpUserPromotionBattle", {
        field("remainingPromotionBattleWinCount", &PvpUserPromotionBattle::remainingPromotionBattleWinCount),
        field("remainingPromotionBattleCount", &PvpUserPromotionBattle::remainingPromotionBattleCount),
    });
    return layout;
  }
};

// Two entries use the key "overLimenEventPoint": one takes its text, the other notes that it was
// there. If the key is renamed, both have to change together, or the flag and the text will
// contradict each other.
template <>
struct ReplyRecordLayout<PvpUserEvent> {
  static const RecordLayout& get() {
    static const RecordLayout layout("PvpUserEvent", {
        field("eventId", &PvpUserEvent::eventId),
        field("rank", &PvpUserEvent::rank),
        field("addedEventPoint", &PvpUserEvent::addedEventPoint),
        field("eventPointSum", &PvpUserEvent::eventPointSum),
        field("overLimenEventPoint", &PvpUserEvent::overLimenEventPoint),
        keyPresentField("overLimenEventPoint", &PvpUserEvent::hasOverLimenEventPoint),
    });
    return layout;
  }
};

// C++ wants a specialisation declared before the first use that would instantiate it, so the
// layouts of the two nested records stand above this one. The last entry reaches through
// insideMember into pvpUserEvent and sets its isSet from the presence of the key in the player's
// object.
template <>
struct ReplyRecordLayout<PvpUser> {
  static const RecordLayout& get() {
    static const RecordLayout layout("PvpUser", {
        field("offensePointMaxRecoveryDate", &PvpUser::offensePointMaxRecoveryDate),
        field("remainingOffensePoint", &PvpUser::remainingOffensePoint),
        field("offenseConsecutiveWinCount", &PvpUser::offenseConsecutiveWinCount),
        field("offenseWinCountSum", &PvpUser::offenseWinCountSum),
        field("offenseLoseCountSum", &PvpUser::offenseLoseCountSum),
        field("defenseWinCountSum", &PvpUser::defenseWinCountSum),
        field("defenseLoseCountSum", &PvpUser::defenseLoseCountSum),
        field("maxPvpRank", &PvpUser::maxPvpRank),
        field("promotionDemotionType", &PvpUser::promotionDemotionType),
        field("pvpRank", &PvpUser::pvpRank),
        field("nextPromotionHasPromotionBattle", &PvpUser::nextPromotionHasPromotionBattle),
        field("offenseWinRankCount", &PvpUser::offenseWinRankCount),
        field("offenseLoseRankCount", &PvpUser::offenseLoseRankCount),
        field("defenseWinRankCount", &PvpUser::defenseWinRankCount),
        field("defenseLoseRankCount", &PvpUser::defenseLoseRankCount),
        field("remainingPromotionWinRankCount", &PvpUser::remainingPromotionWinRankCount),
        field("remainingDemotionLoseRankCount", &PvpUser::remainingDemotionLoseRankCount),
        field("pvpTicketSum", &PvpUser::pvpTicketSum),
        field("addedPvpTicket", &PvpUser::addedPvpTicket),
        recordField("pvpUserPromotionBattle", &PvpUser::pvpUserPromotionBattle).resetWhenAbsent(),
        recordField("pvpUserEvent", &PvpUser::pvpUserEvent),
        insideMember(&PvpUser::pvpUserEvent, presenceField("pvpUserEvent", &PvpUserEvent::isSet)),
    });
    return layout;
  }
};

// Each entry ties a key text to a member pointer, so the order of the entries need not match the
// order of the members. The compiler checks the member but not the key: a typing error in the text
// still compiles.
template <>
struct ReplyRecordLayout<PvpSubCard> {
  static const RecordLayout& get() {
    static const RecordLayout layout("PvpSubCard", {
        field("userCardId", &PvpSubCard::userCardId),
        field("cardId", &PvpSubCard::cardId),
        field("limitBreakCount", &PvpSubCard::limitBreakCount),
        field("cardBelovedPoint", &PvpSubCard::cardBelovedPoint),
        field("maxCardBelovedPoint", &PvpSubCard::maxCardBelovedPoint),
    });
    return layout;
  }
};

// The size of a char array is part of its member pointer's type. When a buffer such as userCardId
// is resized in the struct, the entry here takes on the new size without being edited.
template <>
struct ReplyRecordLayout<PvpCard> {
  static const RecordLayout& get() {
    static const RecordLayout layout("PvpCard", {
        field("userCardId", &PvpCard::userCardId),
        field("cardId", &PvpCard::cardId),
        field("limitBreakCount", &PvpCard::limitBreakCount),
        recordListField("pvpSubCardList", &PvpCard::pvpSubCardList),
        field("cardBelovedPoint", &PvpCard::cardBelovedPoint),
        field("maxCardBelovedPoint", &PvpCard::maxCardBelovedPoint),
    });
    return layout;
  }
};

// canCounter and npc use numberFlagField because the reply sends them as numbers. Changing them to
// a plain field entry would also drop the rule that a missing key reads true.
template <>
struct ReplyRecordLayout<PvpTargetUser> {
  static const RecordLayout& get() {
    static const RecordLayout layout("PvpTargetUser", {
        field("userId", &PvpTargetUser::userId),
        field("name", &PvpTargetUser::name),
        field("level", &PvpTargetUser::level),
        field("pvpRank", &PvpTargetUser::pvpRank),
        field("defenseWinRankCount", &PvpTargetUser::defenseWinRankCount),
        field("defenseLoseRankCount", &PvpTargetUser::defenseLoseRankCount),
        recordListField("mainPvpCardList", &PvpTargetUser::mainPvpCardList),
        numberFlagField("canCounter", &PvpTargetUser::canCounter),
        numberFlagField("npc", &PvpTargetUser::npc),
        field("minivothCharacterId", &PvpTargetUser::minivothCharacterId),
        field("npcType", &PvpTargetUser::npcType),
        field("ratingCount", &PvpTargetUser::ratingCount),
    });
    return layout;
  }
};

// Only the outer object is described here. The opponents follow the layout of PvpTargetUser, which
// in turn leads to PvpCard and PvpSubCard, so a new key of an opponent belongs there.
template <>
struct ReplyRecordLayout<ApiPvpTargetsMatchingParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiPvpTargetsMatchingParam", {
        field("pvpBattleType", &ApiPvpTargetsMatchingParam::pvpBattleType),
        recordListField("matchingPvpTargetUserList", &ApiPvpTargetsMatchingParam::matchingPvpTargetUserList),
        field("ratingCount", &ApiPvpTargetsMatchingParam::ratingCount),
        field("rank", &ApiPvpTargetsMatchingParam::rank),
    });
    return layout;
  }
};

// effectList holds plain texts and not objects, so it takes stringListField and needs no layout
// for its elements.
template <>
struct ReplyRecordLayout<PvpExtraBattleInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("PvpExtraBattleInfo", {
        field("specialCardNumber", &PvpExtraBattleInfo::specialCardNumber),
        stringListField("effectList", &PvpExtraBattleInfo::effectList),
    });
    return layout;
  }
};

// The guild entries have no condition attached and stand beside the player's own. A member added
// to PvpRankingInfo without an entry here compiles, but keeps its start value after decoding.
template <>
struct ReplyRecordLayout<PvpRankingInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("PvpRankingInfo", {
        field("rank", &PvpRankingInfo::rank),
        field("totalPoint", &PvpRankingInfo::totalPoint),
        field("nextRanking", &PvpRankingInfo::nextRanking),
        field("nextRankingPoint", &PvpRankingInfo::nextRankingPoint),
        field("nextRewardName", &PvpRankingInfo::nextRewardName),
        field("nextRewardImgPath", &PvpRankingInfo::nextRewardImgPath),
        field("nextRewardNumber", &PvpRankingInfo::nextRewardNumber),
        field("nextRewardPoint", &PvpRankingInfo::nextRewardPoint),
        field("isGuild", &PvpRankingInfo::isGuild),
        field("guildRank", &PvpRankingInfo::guildRank),
        field("guildPoint", &PvpRankingInfo::guildPoint),
        field("nextGuildRank", &PvpRankingInfo::nextGuildRank),
        field("nextGuildPoint", &PvpRankingInfo::nextGuildPoint),
        field("nextRewardType", &PvpRankingInfo::nextRewardType),
        field("nextRewardId", &PvpRankingInfo::nextRewardId),
    });
    return layout;
  }
};

// All four entries are plain, without the marks that RegularBoxInfo puts on the same two numbers.
// Copying entries between the two layouts would change how a missing number reads.
template <>
struct ReplyRecordLayout<EventTopBoxInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("EventTopBoxInfo", {
        field("itemId", &EventTopBoxInfo::itemId),
        field("name", &EventTopBoxInfo::name),
        field("imgPath", &EventTopBoxInfo::imgPath),
        field("count", &EventTopBoxInfo::count),
    });
    return layout;
  }
};

// Numbers the reply leaves out read 0.
template <>
struct ReplyRecordLayout<RegularBoxInfo> {
  static const RecordLayout& get() {
    // The mark on itemId and count leaves the member untouched when the key is missing, so the 0
    // comes from the initializers in the struct. A reply with only a name gives itemId 0 and count
    // 0. With another initializer, or a record that already holds values, the result would change.
    static const RecordLayout layout("RegularBoxInfo", {
        field("itemId", &RegularBoxInfo::itemId).keptWhenAbsentFromReply(),
        field("name", &RegularBoxInfo::name),
        field("imgPath", &RegularBoxInfo::imgPath),
        field("count", &RegularBoxInfo::count).keptWhenAbsentFromReply(),
    });
    return layout;
  }
};

// The key "reminingTime" is spelled like the member. The member can be renamed freely in the code,
// but the key text has to stay equal to what the reply contains.
template <>
struct ReplyRecordLayout<EventRecommendArticleInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("EventRecommendArticleInfo", {
        field("shopArticleId", &EventRecommendArticleInfo::shopArticleId),
        field("title", &EventRecommendArticleInfo::title),
        field("imgPath", &EventRecommendArticleInfo::imgPath),
        field("reminingTime", &EventRecommendArticleInfo::reminingTime),
        field("newFlg", &EventRecommendArticleInfo::newFlg),
    });
    return layout;
  }
};

// Used for pvpRewardList in both the top page reply and the battle reply, so a change here affects
// the two alike.
template <>
struct ReplyRecordLayout<PvpReward> {
  static const RecordLayout& get() {
    static const RecordLayout layout("PvpReward", {
        field("pvpRewardType", &PvpReward::pvpRewardType),
        field("rewardType", &PvpReward::rewardType),
        field("rewardId", &PvpReward::rewardId),
        field("count", &PvpReward::count),
    });
    return layout;
  }
};

// The struct has its own header, but its layout is here. A file that includes only
// PvpEventReward.h can hold these rewards, yet has no layout to decode them with.
template <>
struct ReplyRecordLayout<PvpEventReward> {
  static const RecordLayout& get() {
    static const RecordLayout layout("PvpEventReward", {
        field("achievedPoint", &PvpEventReward::achievedPoint),
        field("rewardType", &PvpEventReward::rewardType),
        field("rewardId", &PvpEventReward::rewardId),
        field("count", &PvpEventReward::count),
    });
    return layout;
  }
};

// The two box lists and the article list carry endsAtGap(), while pvpRewardList does not. The mark
// belongs to the list entry and not to the element type, so it has to be repeated wherever such a
// list is read under the same rule.
template <>
struct ReplyRecordLayout<ApiPvpTopGetParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiPvpTopGetParam", {
        field("pvpBattleType", &ApiPvpTopGetParam::pvpBattleType),
        recordField("pvpUser", &ApiPvpTopGetParam::pvpUser),
        recordListField("pvpRewardList", &ApiPvpTopGetParam::pvpRewardList),
        recordField("pvpExtraBattleInfo", &ApiPvpTopGetParam::pvpExtraBattleInfo),
        recordField("pvpEventRankingInfo", &ApiPvpTopGetParam::pvpEventRankingInfo),
        recordListField("boxInfoList", &ApiPvpTopGetParam::boxInfoList).endsAtGap(),
        recordListField("regularBoxInfoList", &ApiPvpTopGetParam::regularBoxInfoList).endsAtGap(),
        recordListField("eventRecommendArticleInfoList", &ApiPvpTopGetParam::eventRecommendArticleInfoList)
            .endsAtGap(),
        field("eventInfomationDescription", &ApiPvpTopGetParam::eventInfomationDescription),
        recordField("seasonPvpInfo", &ApiPvpTopGetParam::seasonPvpInfo),
    });
    return layout;
  }
};

// The bonus type stays a text while the three amounts are numbers; the entries pick this up from
// the member types.
template <>
struct ReplyRecordLayout<PvpCardBonus> {
  static const RecordLayout& get() {
    static const RecordLayout layout("PvpCardBonus", {
        field("pvpBattleBonusType", &PvpCardBonus::pvpBattleBonusType),
        field("addOffense", &PvpCardBonus::addOffense),
        field("addDefense", &PvpCardBonus::addDefense),
        field("addHitPoint", &PvpCardBonus::addHitPoint),
    });
    return layout;
  }
};

// The skill effect ids are bare numbers, so they use intListField. The battle skill and the
// support skill each have an id and an effect list of their own, and the pairs must not be
// crossed.
template <>
struct ReplyRecordLayout<PvpBattleSubCard> {
  static const RecordLayout& get() {
    static const RecordLayout layout("PvpBattleSubCard", {
        field("enemy", &PvpBattleSubCard::enemy),
        field("userCardId", &PvpBattleSubCard::userCardId),
        field("cardId", &PvpBattleSubCard::cardId),
        field("limitBreakCount", &PvpBattleSubCard::limitBreakCount),
        field("dispNo", &PvpBattleSubCard::dispNo),
        field("lineNo", &PvpBattleSubCard::lineNo),
        field("belovedPoint", &PvpBattleSubCard::belovedPoint),
        field("cardBelovedPoint", &PvpBattleSubCard::cardBelovedPoint),
        field("maxCardBelovedPoint", &PvpBattleSubCard::maxCardBelovedPoint),
        field("skillLevel", &PvpBattleSubCard::skillLevel),
        field("cardBattleSkillId", &PvpBattleSubCard::cardBattleSkillId),
        intListField("cardBattleSkillEffectIdList", &PvpBattleSubCard::cardBattleSkillEffectIdList),
        field("cardSupportSkillId", &PvpBattleSubCard::cardSupportSkillId),
        intListField("cardSupportSkillEffectIdList", &PvpBattleSubCard::cardSupportSkillEffectIdList),
        field("cardFeatureId", &PvpBattleSubCard::cardFeatureId),
    });
    return layout;
  }
};

// Three kinds of list meet here: bonuses and support cards are objects with layouts of their own,
// declared above, and the effect ids are plain numbers. The entry function has to fit the element
// type.
template <>
struct ReplyRecordLayout<PvpBattleCard> {
  static const RecordLayout& get() {
    static const RecordLayout layout("PvpBattleCard", {
        field("enemy", &PvpBattleCard::enemy),
        field("userCardId", &PvpBattleCard::userCardId),
        field("cardId", &PvpBattleCard::cardId),
        field("limitBreakCount", &PvpBattleCard::limitBreakCount),
        field("baseOffense", &PvpBattleCard::baseOffense),
        field("baseDefense", &PvpBattleCard::baseDefense),
        field("baseHitPoint", &PvpBattleCard::baseHitPoint),
        field("lineNo", &PvpBattleCard::lineNo),
        field("dispNo", &PvpBattleCard::dispNo),
        recordListField("pvpBattleCardBonusList", &PvpBattleCard::pvpBattleCardBonusList),
        field("belovedPoint", &PvpBattleCard::belovedPoint),
        field("skillLevel", &PvpBattleCard::skillLevel),
        field("cardBattleSkillId", &PvpBattleCard::cardBattleSkillId),
        intListField("cardBattleSkillEffectIdList", &PvpBattleCard::cardBattleSkillEffectIdList),
        field("cardSupportSkillId", &PvpBattleCard::cardSupportSkillId),
        intListField("cardSupportSkillEffectIdList", &PvpBattleCard::cardSupportSkillEffectIdList),
        field("cardFeatureId", &PvpBattleCard::cardFeatureId),
        field("lastOffense", &PvpBattleCard::lastOffense),
        field("lastDefense", &PvpBattleCard::lastDefense),
        field("lastHitPoint", &PvpBattleCard::lastHitPoint),
        field("maxHitPoint", &PvpBattleCard::maxHitPoint),
        recordListField("pvpBattleSubCardList", &PvpBattleCard::pvpBattleSubCardList),
        field("cardBelovedPoint", &PvpBattleCard::cardBelovedPoint),
        field("maxCardBelovedPoint", &PvpBattleCard::maxCardBelovedPoint),
    });
    return layout;
  }
};

// absentAs(0) states outright what a deck without a leader reads. The member's initializer is no
// substitute for it, as canCounter shows, where a missing key does not give the initial value.
template <>
struct ReplyRecordLayout<PvpBattleDeck> {
  static const RecordLayout& get() {
    static const RecordLayout layout("PvpBattleDeck", {
        recordListField("mainPvpBattleCardList", &PvpBattleDeck::mainPvpBattleCardList),
        recordListField("subPvpCardList", &PvpBattleDeck::subPvpCardList),
        field("leaderMinivothCharacterId", &PvpBattleDeck::leaderMinivothCharacterId).absentAs(0),
        intListField("subMinivothCharacterIdList", &PvpBattleDeck::subMinivothCharacterIdList),
    });
    return layout;
  }
};

// The status type is a plain number, and only successFlg goes through numberFlagField, which gives
// it the rule for a missing key.
template <>
struct ReplyRecordLayout<PvpRecoveredStatus> {
  static const RecordLayout& get() {
    static const RecordLayout layout("PvpRecoveredStatus", {
        field("pvpStatusType", &PvpRecoveredStatus::pvpStatusType),
        numberFlagField("successFlg", &PvpRecoveredStatus::successFlg),
    });
    return layout;
  }
};

// This layout serves the details of single card actions and of cooperation skills alike. The added
// statuses use the layout of PvpAddStatus, the removed ones that of PvpRecoveredStatus above.
template <>
struct ReplyRecordLayout<PvpBattleActionDetail> {
  static const RecordLayout& get() {
    static const RecordLayout layout("PvpBattleActionDetail", {
        field("enemy", &PvpBattleActionDetail::enemy),
        field("toUserCardId", &PvpBattleActionDetail::toUserCardId),
        field("fromUserCardId", &PvpBattleActionDetail::fromUserCardId),
        field("cardBattleSkillEffectId", &PvpBattleActionDetail::cardBattleSkillEffectId),
        field("addOffense", &PvpBattleActionDetail::addOffense),
        field("addDefense", &PvpBattleActionDetail::addDefense),
        field("addHitPoint", &PvpBattleActionDetail::addHitPoint),
        field("effectSourceType", &PvpBattleActionDetail::effectSourceType),
        field("sourceUserCardId", &PvpBattleActionDetail::sourceUserCardId),
        recordListField("addStatusList", &PvpBattleActionDetail::addStatusList),
        recordListField("recoveredStatusList", &PvpBattleActionDetail::recoveredStatusList),
    });
    return layout;
  }
};

// The flag for a super-cooperation and the id of its skill are read separately. The layout does
// not check that they agree, so test the flag before using the id.
template <>
struct ReplyRecordLayout<PvpBattleAction> {
  static const RecordLayout& get() {
    static const RecordLayout layout("PvpBattleAction", {
        field("enemy", &PvpBattleAction::enemy),
        field("userCardId", &PvpBattleAction::userCardId),
        field("invocationSkill", &PvpBattleAction::invocationSkill),
        field("invocationSupportSkill", &PvpBattleAction::invocationSupportSkill),
        field("invocationSuperCooperationSkill", &PvpBattleAction::invocationSuperCooperationSkill),
        field("superCooperationSkillId", &PvpBattleAction::superCooperationSkillId),
        recordListField("pvpBattleActionDetailList", &PvpBattleAction::pvpBattleActionDetailList),
    });
    return layout;
  }
};

// Only the turn-end list carries endsAtGap(). The list of card actions is read without that mark,
// and the two should not be made alike by accident.
template <>
struct ReplyRecordLayout<PvpBattleTurn> {
  static const RecordLayout& get() {
    static const RecordLayout layout("PvpBattleTurn", {
        recordListField("pvpBattleActionList", &PvpBattleTurn::pvpBattleActionList),
        recordListField("turnEndActionList", &PvpBattleTurn::turnEndActionList).endsAtGap(),
    });
    return layout;
  }
};

// userCardIdSet names several cards and is read as a list of texts, whereas a PvpBattleAction has
// a single userCardId.
template <>
struct ReplyRecordLayout<PvpBattleCooperationSkillAction> {
  static const RecordLayout& get() {
    static const RecordLayout layout("PvpBattleCooperationSkillAction", {
        field("enemy", &PvpBattleCooperationSkillAction::enemy),
        stringListField("userCardIdSet", &PvpBattleCooperationSkillAction::userCardIdSet),
        field("cooperationSkillId", &PvpBattleCooperationSkillAction::cooperationSkillId),
        recordListField("pvpBattleActionDetailList", &PvpBattleCooperationSkillAction::pvpBattleActionDetailList),
    });
    return layout;
  }
};

// The client's own members have no entry here: promotionFlg, rewardShownFlg, the three lists of
// skill actions and the map of cut-in lines. Decoding through this layout alone does not fill
// them, so the lists and the map can be used only after the PvP work has built them from the
// turns.
template <>
struct ReplyRecordLayout<ApiPvpBattleExecuteParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiPvpBattleExecuteParam", {
        field("pvpBattleType", &ApiPvpBattleExecuteParam::pvpBattleType),
        recordField("pvpUser", &ApiPvpBattleExecuteParam::pvpUser),
        recordField("userPvpBattleDeck", &ApiPvpBattleExecuteParam::userPvpBattleDeck),
        field("userId", &ApiPvpBattleExecuteParam::userId),
        recordField("targetUserPvpBattleDeck", &ApiPvpBattleExecuteParam::targetUserPvpBattleDeck),
        recordListField("pvpBattleTurnList", &ApiPvpBattleExecuteParam::pvpBattleTurnList),
        recordListField("pvpRewardList", &ApiPvpBattleExecuteParam::pvpRewardList),
        recordListField("pvpEventRewardList", &ApiPvpBattleExecuteParam::pvpEventRewardList),
        recordListField("cooperationSkillActionList", &ApiPvpBattleExecuteParam::cooperationSkillActionList),
        recordListField("targetCooperationSkillActionList",
                        &ApiPvpBattleExecuteParam::targetCooperationSkillActionList),
        field("win", &ApiPvpBattleExecuteParam::win),
        field("isCardBelovedUp", &ApiPvpBattleExecuteParam::isCardBelovedUp),
        recordField("cardBelovedUpResult", &ApiPvpBattleExecuteParam::cardBelovedUpResult),
        rowListField("releaseIUserTalkList", &ApiPvpBattleExecuteParam::releaseIUserTalkList),
        field("addPvpEventPoint", &ApiPvpBattleExecuteParam::addPvpEventPoint),
        field("totalPvpEventPoint", &ApiPvpBattleExecuteParam::totalPvpEventPoint),
        field("nextPvpEventPoint", &ApiPvpBattleExecuteParam::nextPvpEventPoint),
        recordListField("boxMedalList", &ApiPvpBattleExecuteParam::boxMedalList).endsAtGap(),
        recordField("seasonPvpResult", &ApiPvpBattleExecuteParam::seasonPvpResult),
    });
    return layout;
  }
};

}  // namespace Work
