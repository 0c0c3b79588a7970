// @file Response records of wish events: quests with treasure and rival battles, bingo, roulette, challenges, rounds and guild history.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Classes/Work/CardGrowthRecords.h"
#include "Classes/Work/CardRecords.h"
#include "Classes/Work/IUserTalkReplyLayout.h"
#include "Classes/Work/PartnerRecords.h"
#include "Classes/Work/PvpRecords.h"
#include "Classes/Work/RankingRecords.h"
#include "Classes/Work/RecordLayout.h"
#include "Classes/Work/Reward.h"
#include "Classes/Work/UserCard.h"
#include "Classes/Work/UserCardDictionary.h"
#include "Classes/Work/UserCharacter.h"
#include "Classes/Work/UserConsumeItem.h"
#include "Classes/Work/UserGift.h"
#include "data/user/IUserConsumeItemExpire.h"

namespace Work {

// Fever state inside ApiWishChallengeGetParam. BingoInfo carries its own feverFlg and
// feverEndDate, and nothing here keeps the two in step. endDateTime is plain text, not parsed
// here. The initializers matter: WishWork::dispatch declares reply records as plain locals, so
// without them a number or flag that decoding does not fill would be indeterminate.
struct WishFeverInfo {
  bool feverFlg { false };
  int effectValue { 0 };
  std::string endDateTime;
};

// Roulette state nested in most of the wish replies. After a roulette execution WishWork hands
// currentGage and then storedCount to the game data manager; both are ints, so swapping them would
// still compile.
struct RouletteInfo {
  int currentGage { 0 };
  int storedCount { 0 };
};

// One entry of BingoInfo::wishGuildBingoProgressList. Nothing here caps value at targetValue, so a
// reader that draws a ratio must cope with value 7 against target 5, and with the default target
// of 0.
struct WishGuildBingoProgress {
  int wishBingoChallengeType { 0 };
  int targetValue { 0 };
  int value { 0 };
};

// What the answer says about one challenge after an execution. It comes back from the server;
// ExecutionWishChallenge is the entry that goes out with the request.
struct WishChallenge {
  int challengeId { 0 };
  int addRankingPoint { 0 };
  int addSpecialRankingPoint { 0 };
};

// One entry of the list given to WishWork::ApiRequestWishChallengeExecute. The work object keeps a
// copy for retries and turns each entry into a network body entry just before sending.
struct ExecutionWishChallenge {
  int challengeId { 0 };
  int count { 0 };
};

// One roulette entry as ApiWishRouletteGetParam lists it. rewardList is a list, so a single entry
// may stand for several rewards, or for none when it is empty.
struct WishRouletteReward {
  int internalNo { 0 };
  std::string imagePath;
  std::vector<Reward> rewardList;
};

// One line of guild history. Five replies carry a list of these: quest get, quest execute,
// challenge get, next bingo sheet, and the guild history itself. A change to a member or its key
// therefore reaches all five.
struct WishGuildMemberHistory {
  std::string historyDatetime;
  int priority { 0 };
  ActionUserBean actionUserBean;
  std::string history;
};

// A guild's place in a ranking. guildId is text, unlike the int ids in the records around it, so
// compare it as a string and do not expect numeric order.
struct RankingGuild {
  std::string guildId;
  int rank { 0 };
  int point { 0 };
};

// A guild's ranking together with its rewards. The flag is separate from the list, so an empty
// rankingRewardList alone does not say what rankingRewardGetFlg holds.
struct RankingGuildResult {
  RankingGuild ranking;
  std::vector<RankingReward> rankingRewardList;
  bool rankingRewardGetFlg { false };
};

// One round's outcome in ApiRoundResultHistoryParam. Rank 0 is also the initial value, so it
// cannot be told from a rank that was never filled in.
struct RoundResultHistory {
  int roundId { 0 };
  int rank { 0 };
  int point { 0 };
};

// One member's entry in ApiRoundMemberParam. It holds two separate point values, read from the
// keys currentPoint and point; take care to use the intended one, as the types do not tell them
// apart.
struct RoundMemberHistory {
  UserDetail userDetail;
  int currentPoint { 0 };
  int point { 0 };
};

// The bingo sheet in play and the guild's progress on it.
struct BingoInfo {
  // WishWork passes the whole record to updateWishBingo after most answers that carry one, before
  // the delegate is called, so a screen reading the shared bingo state in its callback sees the
  // new values.
  int currentBingoSheetId { 0 };
  int nextBingoSheetId { 0 };
  int bingoAchievedCount { 0 };
  int bingoSheetCount { -1 };  // -1: no sheet known
  // A list of plain ints, so its layout entry uses intListField and not recordListField, which is
  // for lists of structs.
  std::vector<int> clearedBingoMassList;
  bool feverFlg { false };
  std::string feverEndDate;
  bool isFullBingo { false };
  std::vector<WishGuildBingoProgress> wishGuildBingoProgressList;
  int totalRankingPoint { 0 };
};

// One bonus of a rival battle. rate is a float kept without scaling or rounding here; its start
// value is 0, so code that multiplies by an unfilled entry gets 0 and not an unchanged amount.
struct WishPvpBonusInfo {
  int bonusType { 0 };
  float rate { 0.0f };
};

// Answer to ApiRequestWishQuestGet. WishWork decodes it into a fresh local, updates the shared
// bingo state from bingoInfo, then gives the delegate the whole record. The callback holds its own
// copy, so the decoded local may go out of scope first.
struct ApiWishQuestGetParam {
  int eventId { 0 };
  int wishQuestStatusType { 0 };
  int maxVital { 0 };
  std::string maxVitalRecoveryTime;
  int level { 0 };
  int exp { 0 };
  int coin { 0 };
  BingoInfo bingoInfo;
  bool bbsNewFlg { false };
  RouletteInfo rouletteInfo;
  PvpTargetUser pvpTargetUser;
  int pvpBattleType { 0 };
  int remainingFreeDrawCount { 0 };
  int boxCount { 0 };
  int pvpTargetUserTotalPower { 0 };
  int offenseWinCountSum { 0 };
  int offenseLoseCountSum { 0 };
  std::vector<WishGuildMemberHistory> wishGuildMemberHistoryList;
};

// One step of a wish quest; nested records the reply leaves out keep what they held.
struct ApiWishQuestExecuteParam {
  // The answer has its own eventId. WishWork clears its stored m_eventId before it runs a callback
  // from dispatch, so a callback should take the event from the record it was given.
  int eventId { 0 };
  int resultType { 0 };
  int maxVital { 0 };
  std::string maxVitalRecoveryTime;
  int decreaseVital { 0 };
  int level { 0 };
  int exp { 0 };
  int addExp { 0 };
  int coin { 0 };
  int addCoin { 0 };
  // A single reward by value, not a list as in the treasure and roulette answers. It exists even
  // if the reply has none, so its mere presence says nothing about a drop.
  Reward dropReward;
  int pvpBattleType { 0 };
  PvpTargetUser pvpTargetUser;
  int getCardId { 0 };
  int deckPoint { 0 };
  int maxCardNum { 0 };
  // The card, character, dictionary, new-card and gift records are held by value, so each is there
  // in its initial state even when the step gave no card.
  UserCard userCard;
  UserCharacter userCharacter;
  UserCardDictionary userCardDictionary;
  UserCardNewInformation userCardNewInformation;
  UserGift userGift;
  int boxCount { 0 };
  BingoInfo bingoInfo;
  bool bbsNewFlg { false };
  int pvpTargetUserTotalPower { 0 };
  int offenseWinCountSum { 0 };
  int offenseLoseCountSum { 0 };
  int remainingFreeDrawCount { 0 };
  RouletteInfo rouletteInfo;
  std::vector<WishGuildMemberHistory> wishGuildMemberHistoryList;
};

// Answer to ApiRequestWishQuestTreasureExecute. That request counts as changing the server's
// state, so when its answer cannot be read WishWork gives up and does not send it again.
struct ApiWishQuestTreasureExecuteParam {
  int wishQuestStatusType { 0 };
  int remainingFreeDrawCount { 0 };
  std::vector<Reward> rewardList;
  BingoInfo bingoInfo;
  RouletteInfo rouletteInfo;
  std::string maxVitalRecoveryTime;
  int decreaseVital { 0 };
};

// Answer to ApiRequestWishRouletteGet: the entries on offer plus the current roulette and bingo
// state. It is a plain read, so WishWork sends it again even after an unreadable answer.
struct ApiWishRouletteGetParam {
  std::vector<WishRouletteReward> wishRouletteRewardList;
  BingoInfo bingoInfo;
  RouletteInfo rouletteInfo;
};

// Answer to a roulette execution. Counts in consumeItemList are new totals, not differences:
// WishWork writes each one over the stored count, so a stock of 5 with an entry of 3 becomes 3.
struct ApiWishRouletteExecuteParam {
  std::vector<Reward> rewardList;
  std::vector<UserConsumeItem> consumeItemList;
  BingoInfo bingoInfo;
  RouletteInfo rouletteInfo;
};

// Answer to ApiRequestWishChallengeGet. It is the one reply with a separate WishFeverInfo beside
// the fever members inside bingoInfo.
struct ApiWishChallengeGetParam {
  int rankingPoint { 0 };
  NextRankingReward nextReward;
  WishFeverInfo feverInfo;
  BingoInfo bingoInfo;
  bool bbsNewFlg { false };
  RouletteInfo rouletteInfo;
  std::vector<WishGuildMemberHistory> wishGuildMemberHistoryList;
};

// Answer to a challenge execution. Its consumeItemList also holds new totals, but WishWork applies
// them only to items the player already has a row for, unlike the roulette answer, which may add a
// row.
struct ApiWishChallengeExecuteParam {
  std::vector<WishChallenge> wishChallengeList;
  Ranking ranking;
  NextRankingReward nextReward;
  CompRankingReward compReward;
  BingoInfo bingoInfo;
  RouletteInfo rouletteInfo;
  std::vector<Reward> rewardList;
  std::vector<UserConsumeItem> consumeItemList;
};

// A wrapper around one BingoInfo. The reply nests the record under the key bingoInfo, so the
// wrapper gives that key a place in the layout.
struct ApiWishBingoInfoGetParam {
  BingoInfo bingoInfo;
};

// Answer to the move to the next bingo sheet. WishWork updates the shared bingo state from
// bingoInfo before telling the delegate, so the callback already runs against the new sheet.
struct ApiWishBingoSheetNextParam {
  int eventId { 0 };
  int wishQuestStatusType { 0 };
  BingoInfo bingoInfo;
  RouletteInfo rouletteInfo;
  std::vector<WishGuildMemberHistory> wishGuildMemberHistoryList;
};

// The bingo challenge reply carries nothing the client reads.
struct ApiWishBingoChallengeParam {};

// Answer to ApiRequestWishGuildHistory. It repeats neither the offset nor a total, and WishWork
// resets its stored offset before the callback, so a caller that pages through the history must
// keep its own position.
struct ApiWishGuildHistoryParam {
  std::vector<WishGuildMemberHistory> wishGuildMemberHistoryList;
};

// Answer to ApiRequestRoundResultHistory. It carries no bingo or roulette state, so WishWork hands
// it straight to the delegate without updating anything shared.
struct ApiRoundResultHistoryParam {
  UserDetail ownerDetail;
  std::vector<RoundResultHistory> roundResultHistoryList;
};

// Answer to ApiRequestRoundMember, also passed on without touching shared state. An empty list is
// a valid value and still reaches the delegate.
struct ApiRoundMemberParam {
  std::vector<RoundMemberHistory> roundMemberHistoryList;
};

// The wish event's rival battle: the PvP battle core and the event's extras.
struct ApiWishQuestPvpExecuteParam {
  // The members from here to rewardList are bound to reply keys in the layout; the ones after it
  // are not, and stay empty until the wish work fills them.
  int pvpBattleType { 0 };
  PvpUser pvpUser;
  PvpBattleDeck userPvpBattleDeck;
  int targetUserId { 0 };
  PvpBattleDeck targetUserPvpBattleDeck;
  // Cooperation actions come as two lists, one for the player and one for the target, outside the
  // turn list. Code that walks only pvpBattleTurnList does not meet these entries.
  std::vector<PvpBattleCooperationSkillAction> cooperationSkillActionList;
  std::vector<PvpBattleCooperationSkillAction> targetCooperationSkillActionList;
  std::vector<PvpBattleTurn> pvpBattleTurnList;
  bool win { false };
  bool isCardBelovedUp { false };
  CardBelovedUpResult cardBelovedUpResult;
  std::vector<IUserTalk> releaseIUserTalkList;
  int addRouletteGage { 0 };
  RouletteInfo rouletteInfo;
  BingoInfo bingoInfo;
  std::vector<UserConsumeItem> consumeItemList;
  // Expiry rows are a list apart from consumeItemList. Both this list and releaseIUserTalkList
  // hold row types, which is why the layout binds them with rowListField.
  std::vector<IUserConsumeItemExpire> consumeItemExpireList;
  int normalGetCount { 0 };
  std::vector<WishPvpBonusInfo> wishPvpBonusInfoList;
  std::vector<Reward> rewardList;
  // Filled by the wish work after decoding, not read from the reply: the actions of all turns
  // in order that invoked a skill, a support skill, and (the player's only) a super-cooperation
  // skill; and the cut-in lines of each super-cooperation.
  std::vector<PvpBattleAction> skillActionList;
  // Holds actions by value, so these are copies: a later change to pvpBattleTurnList does not show
  // here, and the list must be built again to match.
  std::vector<PvpBattleAction> supportSkillActionList;
  std::vector<PvpBattleAction> superCooperationSkillActionList;
  // Ordered by its int key. Look entries up with find: operator[] on a missing key would insert an
  // empty line list, and it cannot be used on a const record.
  std::map<int, std::vector<MSuperCooperationSkillSerif>> superCooperationSerifMap;
};

// Ties reply keys to members through member pointers, so the compiler checks that each member
// exists while the key text is unchecked. A specialization must be visible before code that would
// instantiate the general template for the type. A new member is not bound to a key until it gets
// an entry here.
template <>
struct ReplyRecordLayout<WishFeverInfo> {
  // The layout is a function-local static: built on the first call, with thread-safe
  // initialization, and then shared. The returned reference stays valid between calls, so callers
  // need not copy it. The other layouts below work the same way.
  static const RecordLayout& get() {
    static const RecordLayout layout("WishFeverInfo", {
        field("feverFlg", &WishFeverInfo::feverFlg),
        field("effectValue", &WishFeverInfo::effectValue),
        field("endDateTime", &WishFeverInfo::endDateTime),
    });
    return layout;
  }
};

// Needed wherever a reply nests rouletteInfo through recordField; a key changed here changes for
// every such reply at once.
template <>
struct ReplyRecordLayout<RouletteInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("RouletteInfo", {
        field("currentGage", &RouletteInfo::currentGage),
        field("storedCount", &RouletteInfo::storedCount),
    });
    return layout;
  }
};

// Describes the entries of wishGuildBingoProgressList for the BingoInfo layout further down, which
// refers to them through recordListField.
template <>
struct ReplyRecordLayout<WishGuildBingoProgress> {
  static const RecordLayout& get() {
    static const RecordLayout layout("WishGuildBingoProgress", {
        field("wishBingoChallengeType", &WishGuildBingoProgress::wishBingoChallengeType),
        field("targetValue", &WishGuildBingoProgress::targetValue),
        field("value", &WishGuildBingoProgress::value),
    });
    return layout;
  }
};

// Describes the entries of wishChallengeList in the challenge execution answer.
template <>
struct ReplyRecordLayout<WishChallenge> {
  static const RecordLayout& get() {
    static const RecordLayout layout("WishChallenge", {
        field("challengeId", &WishChallenge::challengeId),
        field("addRankingPoint", &WishChallenge::addRankingPoint),
        field("addSpecialRankingPoint", &WishChallenge::addSpecialRankingPoint),
    });
    return layout;
  }
};

// Gives the request entry a layout as well. Sending does not use it: WishWork's challengeBody
// copies the two members directly into the network type.
template <>
struct ReplyRecordLayout<ExecutionWishChallenge> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ExecutionWishChallenge", {
        field("challengeId", &ExecutionWishChallenge::challengeId),
        field("count", &ExecutionWishChallenge::count),
    });
    return layout;
  }
};

// A nested list: each roulette entry is itself an element of wishRouletteRewardList and holds its
// own rewardList, so two levels of lists are described by two layouts.
template <>
struct ReplyRecordLayout<WishRouletteReward> {
  static const RecordLayout& get() {
    static const RecordLayout layout("WishRouletteReward", {
        field("internalNo", &WishRouletteReward::internalNo),
        field("imagePath", &WishRouletteReward::imagePath),
        recordListField("rewardList", &WishRouletteReward::rewardList).endsAtGap(),
    });
    return layout;
  }
};

// Mixes plain fields with one nested record. actionUserBean goes through recordField because it is
// a struct with members of its own.
template <>
struct ReplyRecordLayout<WishGuildMemberHistory> {
  static const RecordLayout& get() {
    static const RecordLayout layout("WishGuildMemberHistory", {
        field("historyDatetime", &WishGuildMemberHistory::historyDatetime),
        field("priority", &WishGuildMemberHistory::priority),
        recordField("actionUserBean", &WishGuildMemberHistory::actionUserBean),
        field("history", &WishGuildMemberHistory::history),
    });
    return layout;
  }
};

// guildId is bound with the same field() as the two ints; the member pointer's type tells the text
// from the numbers.
template <>
struct ReplyRecordLayout<RankingGuild> {
  static const RecordLayout& get() {
    static const RecordLayout layout("RankingGuild", {
        field("guildId", &RankingGuild::guildId),
        field("rank", &RankingGuild::rank),
        field("point", &RankingGuild::point),
    });
    return layout;
  }
};

// ranking is a RankingGuild, so its guildId, rank and point sit one level down under the key
// ranking and not beside rankingRewardGetFlg.
template <>
struct ReplyRecordLayout<RankingGuildResult> {
  static const RecordLayout& get() {
    static const RecordLayout layout("RankingGuildResult", {
        recordField("ranking", &RankingGuildResult::ranking),
        recordListField("rankingRewardList", &RankingGuildResult::rankingRewardList).endsAtGap(),
        field("rankingRewardGetFlg", &RankingGuildResult::rankingRewardGetFlg),
    });
    return layout;
  }
};

// Its keys rank and point also occur in RankingGuild. The layouts are independent, so changing a
// key in one leaves the other as it is.
template <>
struct ReplyRecordLayout<RoundResultHistory> {
  static const RecordLayout& get() {
    static const RecordLayout layout("RoundResultHistory", {
        field("roundId", &RoundResultHistory::roundId),
        field("rank", &RoundResultHistory::rank),
        field("point", &RoundResultHistory::point),
    });
    return layout;
  }
};

// userDetail is a nested record, while the two point values are read from the entry itself.
template <>
struct ReplyRecordLayout<RoundMemberHistory> {
  static const RecordLayout& get() {
    static const RecordLayout layout("RoundMemberHistory", {
        recordField("userDetail", &RoundMemberHistory::userDetail),
        field("currentPoint", &RoundMemberHistory::currentPoint),
        field("point", &RoundMemberHistory::point),
    });
    return layout;
  }
};

// Used by every wish reply that nests bingoInfo. Entries are tied by member pointer and not by
// position, so the order may differ from the struct: totalRankingPoint is the last member there
// but comes before the progress list here.
template <>
struct ReplyRecordLayout<BingoInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("BingoInfo", {
        field("currentBingoSheetId", &BingoInfo::currentBingoSheetId),
        field("nextBingoSheetId", &BingoInfo::nextBingoSheetId),
        field("bingoAchievedCount", &BingoInfo::bingoAchievedCount),
        field("bingoSheetCount", &BingoInfo::bingoSheetCount),
        intListField("clearedBingoMassList", &BingoInfo::clearedBingoMassList),
        field("feverFlg", &BingoInfo::feverFlg),
        field("feverEndDate", &BingoInfo::feverEndDate),
        field("isFullBingo", &BingoInfo::isFullBingo),
        field("totalRankingPoint", &BingoInfo::totalRankingPoint),
        recordListField("wishGuildBingoProgressList", &BingoInfo::wishGuildBingoProgressList).endsAtGap(),
    });
    return layout;
  }
};

// rate is bound to a float member here, while bonusType is an int; both use field().
template <>
struct ReplyRecordLayout<WishPvpBonusInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("WishPvpBonusInfo", {
        field("bonusType", &WishPvpBonusInfo::bonusType),
        field("rate", &WishPvpBonusInfo::rate),
    });
    return layout;
  }
};

// Mixes the quest's own numbers with nested records. maxVital and level are read from the top
// level of the reply, while the bingo, roulette and rival data sit under their own keys.
template <>
struct ReplyRecordLayout<ApiWishQuestGetParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiWishQuestGetParam", {
        field("eventId", &ApiWishQuestGetParam::eventId),
        field("wishQuestStatusType", &ApiWishQuestGetParam::wishQuestStatusType),
        field("maxVital", &ApiWishQuestGetParam::maxVital),
        field("maxVitalRecoveryTime", &ApiWishQuestGetParam::maxVitalRecoveryTime),
        field("level", &ApiWishQuestGetParam::level),
        field("exp", &ApiWishQuestGetParam::exp),
        field("coin", &ApiWishQuestGetParam::coin),
        recordField("bingoInfo", &ApiWishQuestGetParam::bingoInfo),
        field("bbsNewFlg", &ApiWishQuestGetParam::bbsNewFlg),
        recordField("rouletteInfo", &ApiWishQuestGetParam::rouletteInfo),
        recordField("pvpTargetUser", &ApiWishQuestGetParam::pvpTargetUser),
        field("pvpBattleType", &ApiWishQuestGetParam::pvpBattleType),
        field("remainingFreeDrawCount", &ApiWishQuestGetParam::remainingFreeDrawCount),
        field("boxCount", &ApiWishQuestGetParam::boxCount),
        field("pvpTargetUserTotalPower", &ApiWishQuestGetParam::pvpTargetUserTotalPower),
        field("offenseWinCountSum", &ApiWishQuestGetParam::offenseWinCountSum),
        field("offenseLoseCountSum", &ApiWishQuestGetParam::offenseLoseCountSum),
        recordListField("wishGuildMemberHistoryList", &ApiWishQuestGetParam::wishGuildMemberHistoryList).endsAtGap(),
    });
    return layout;
  }
};

// The gains addExp and addCoin have keys of their own beside exp and coin; the layout only binds
// them and does no sum, so a screen must not expect one value to be worked out from another.
template <>
struct ReplyRecordLayout<ApiWishQuestExecuteParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiWishQuestExecuteParam", {
        field("eventId", &ApiWishQuestExecuteParam::eventId),
        field("resultType", &ApiWishQuestExecuteParam::resultType),
        field("maxVital", &ApiWishQuestExecuteParam::maxVital),
        field("maxVitalRecoveryTime", &ApiWishQuestExecuteParam::maxVitalRecoveryTime),
        field("decreaseVital", &ApiWishQuestExecuteParam::decreaseVital),
        field("level", &ApiWishQuestExecuteParam::level),
        field("exp", &ApiWishQuestExecuteParam::exp),
        field("addExp", &ApiWishQuestExecuteParam::addExp),
        field("coin", &ApiWishQuestExecuteParam::coin),
        field("addCoin", &ApiWishQuestExecuteParam::addCoin),
        recordField("dropReward", &ApiWishQuestExecuteParam::dropReward),
        field("pvpBattleType", &ApiWishQuestExecuteParam::pvpBattleType),
        recordField("pvpTargetUser", &ApiWishQuestExecuteParam::pvpTargetUser),
        field("getCardId", &ApiWishQuestExecuteParam::getCardId),
        field("deckPoint", &ApiWishQuestExecuteParam::deckPoint),
        field("maxCardNum", &ApiWishQuestExecuteParam::maxCardNum),
        recordField("userCard", &ApiWishQuestExecuteParam::userCard),
        recordField("userCharacter", &ApiWishQuestExecuteParam::userCharacter),
        recordField("userCardDictionary", &ApiWishQuestExecuteParam::userCardDictionary),
        recordField("userCardNewInformation", &ApiWishQuestExecuteParam::userCardNewInformation),
        recordField("userGift", &ApiWishQuestExecuteParam::userGift),
        field("pvpBattleType", &ApiWishQuestExecuteParam::pvpBattleType),
        field("boxCount", &ApiWishQuestExecuteParam::boxCount),
        recordField("bingoInfo", &ApiWishQuestExecuteParam::bingoInfo),
        field("bbsNewFlg", &ApiWishQuestExecuteParam::bbsNewFlg),
        field("pvpTargetUserTotalPower", &ApiWishQuestExecuteParam::pvpTargetUserTotalPower),
        field("offenseWinCountSum", &ApiWishQuestExecuteParam::offenseWinCountSum),
        field("offenseLoseCountSum", &ApiWishQuestExecuteParam::offenseLoseCountSum),
        field("remainingFreeDrawCount", &ApiWishQuestExecuteParam::remainingFreeDrawCount),
        recordField("rouletteInfo", &ApiWishQuestExecuteParam::rouletteInfo),
        recordListField("wishGuildMemberHistoryList", &ApiWishQuestExecuteParam::wishGuildMemberHistoryList)
            .endsAtGap(),
    });
    return layout;
  }
};

// rewardList is a list here, where the quest step's layout binds a single dropReward. The two
// answers cannot share reward code without allowing for that.
template <>
struct ReplyRecordLayout<ApiWishQuestTreasureExecuteParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiWishQuestTreasureExecuteParam", {
        field("wishQuestStatusType", &ApiWishQuestTreasureExecuteParam::wishQuestStatusType),
        field("remainingFreeDrawCount", &ApiWishQuestTreasureExecuteParam::remainingFreeDrawCount),
        recordListField("rewardList", &ApiWishQuestTreasureExecuteParam::rewardList).endsAtGap(),
        recordField("bingoInfo", &ApiWishQuestTreasureExecuteParam::bingoInfo),
        recordField("rouletteInfo", &ApiWishQuestTreasureExecuteParam::rouletteInfo),
        field("maxVitalRecoveryTime", &ApiWishQuestTreasureExecuteParam::maxVitalRecoveryTime),
        field("decreaseVital", &ApiWishQuestTreasureExecuteParam::decreaseVital),
    });
    return layout;
  }
};

// The reward list needs the WishRouletteReward layout above, which in turn describes each entry's
// own list.
template <>
struct ReplyRecordLayout<ApiWishRouletteGetParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiWishRouletteGetParam", {
        recordListField("wishRouletteRewardList", &ApiWishRouletteGetParam::wishRouletteRewardList).endsAtGap(),
        recordField("bingoInfo", &ApiWishRouletteGetParam::bingoInfo),
        recordField("rouletteInfo", &ApiWishRouletteGetParam::rouletteInfo),
    });
    return layout;
  }
};

// rewardList and consumeItemList are separate keys: the first is for showing what was won, the
// second is what WishWork writes to the item store.
template <>
struct ReplyRecordLayout<ApiWishRouletteExecuteParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiWishRouletteExecuteParam", {
        recordListField("rewardList", &ApiWishRouletteExecuteParam::rewardList).endsAtGap(),
        recordListField("consumeItemList", &ApiWishRouletteExecuteParam::consumeItemList).endsAtGap(),
        recordField("bingoInfo", &ApiWishRouletteExecuteParam::bingoInfo),
        recordField("rouletteInfo", &ApiWishRouletteExecuteParam::rouletteInfo),
    });
    return layout;
  }
};

// nextReward and feverInfo are nested records, while rankingPoint and bbsNewFlg are read from the
// reply's top level.
template <>
struct ReplyRecordLayout<ApiWishChallengeGetParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiWishChallengeGetParam", {
        field("rankingPoint", &ApiWishChallengeGetParam::rankingPoint),
        recordField("nextReward", &ApiWishChallengeGetParam::nextReward),
        recordField("feverInfo", &ApiWishChallengeGetParam::feverInfo),
        recordField("bingoInfo", &ApiWishChallengeGetParam::bingoInfo),
        field("bbsNewFlg", &ApiWishChallengeGetParam::bbsNewFlg),
        recordField("rouletteInfo", &ApiWishChallengeGetParam::rouletteInfo),
        recordListField("wishGuildMemberHistoryList", &ApiWishChallengeGetParam::wishGuildMemberHistoryList)
            .endsAtGap(),
    });
    return layout;
  }
};

// The order differs from the struct, where wishChallengeList comes first; the member pointers keep
// the pairing right. The entries of that list use the WishChallenge layout, not the one for
// ExecutionWishChallenge.
template <>
struct ReplyRecordLayout<ApiWishChallengeExecuteParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiWishChallengeExecuteParam", {
        recordField("ranking", &ApiWishChallengeExecuteParam::ranking),
        recordField("nextReward", &ApiWishChallengeExecuteParam::nextReward),
        recordField("compReward", &ApiWishChallengeExecuteParam::compReward),
        recordField("bingoInfo", &ApiWishChallengeExecuteParam::bingoInfo),
        recordField("rouletteInfo", &ApiWishChallengeExecuteParam::rouletteInfo),
        recordListField("rewardList", &ApiWishChallengeExecuteParam::rewardList).endsAtGap(),
        recordListField("wishChallengeList", &ApiWishChallengeExecuteParam::wishChallengeList).endsAtGap(),
        recordListField("consumeItemList", &ApiWishChallengeExecuteParam::consumeItemList).endsAtGap(),
    });
    return layout;
  }
};

// One nested record, so the bingo members are looked for under bingoInfo and not at the reply's
// top level.
template <>
struct ReplyRecordLayout<ApiWishBingoInfoGetParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiWishBingoInfoGetParam", {
        recordField("bingoInfo", &ApiWishBingoInfoGetParam::bingoInfo),
    });
    return layout;
  }
};

// Binds the same bingoInfo, rouletteInfo and history keys as the quest get layout, but none of its
// vital, level or rival fields.
template <>
struct ReplyRecordLayout<ApiWishBingoSheetNextParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiWishBingoSheetNextParam", {
        field("eventId", &ApiWishBingoSheetNextParam::eventId),
        field("wishQuestStatusType", &ApiWishBingoSheetNextParam::wishQuestStatusType),
        recordField("bingoInfo", &ApiWishBingoSheetNextParam::bingoInfo),
        recordField("rouletteInfo", &ApiWishBingoSheetNextParam::rouletteInfo),
        recordListField("wishGuildMemberHistoryList", &ApiWishBingoSheetNextParam::wishGuildMemberHistoryList)
            .endsAtGap(),
    });
    return layout;
  }
};

// A single list bound under the same key as in the quest and challenge answers, so one kind of
// entry serves them all.
template <>
struct ReplyRecordLayout<ApiWishGuildHistoryParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiWishGuildHistoryParam", {
        recordListField("wishGuildMemberHistoryList", &ApiWishGuildHistoryParam::wishGuildMemberHistoryList)
            .endsAtGap(),
    });
    return layout;
  }
};

// The list is given before ownerDetail, the reverse of the struct; as elsewhere the pairing is by
// key and member pointer.
template <>
struct ReplyRecordLayout<ApiRoundResultHistoryParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiRoundResultHistoryParam", {
        recordListField("roundResultHistoryList", &ApiRoundResultHistoryParam::roundResultHistoryList).endsAtGap(),
        recordField("ownerDetail", &ApiRoundResultHistoryParam::ownerDetail),
    });
    return layout;
  }
};

// Only the list is bound; each entry carries its own userDetail through the RoundMemberHistory
// layout.
template <>
struct ReplyRecordLayout<ApiRoundMemberParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiRoundMemberParam", {
        recordListField("roundMemberHistoryList", &ApiRoundMemberParam::roundMemberHistoryList).endsAtGap(),
    });
    return layout;
  }
};

// Leaves out skillActionList, supportSkillActionList, superCooperationSkillActionList and
// superCooperationSerifMap on purpose: they are worked out from the decoded turns. The talk and
// expiry lists use rowListField, the other struct lists recordListField.
template <>
struct ReplyRecordLayout<ApiWishQuestPvpExecuteParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiWishQuestPvpExecuteParam", {
        field("pvpBattleType", &ApiWishQuestPvpExecuteParam::pvpBattleType),
        recordField("pvpUser", &ApiWishQuestPvpExecuteParam::pvpUser),
        recordField("userPvpBattleDeck", &ApiWishQuestPvpExecuteParam::userPvpBattleDeck),
        field("targetUserId", &ApiWishQuestPvpExecuteParam::targetUserId),
        recordField("targetUserPvpBattleDeck", &ApiWishQuestPvpExecuteParam::targetUserPvpBattleDeck),
        recordListField("cooperationSkillActionList", &ApiWishQuestPvpExecuteParam::cooperationSkillActionList)
            .endsAtGap(),
        recordListField("targetCooperationSkillActionList", &ApiWishQuestPvpExecuteParam::targetCooperationSkillActionList)
            .endsAtGap(),
        recordListField("pvpBattleTurnList", &ApiWishQuestPvpExecuteParam::pvpBattleTurnList).endsAtGap(),
        field("win", &ApiWishQuestPvpExecuteParam::win),
        field("isCardBelovedUp", &ApiWishQuestPvpExecuteParam::isCardBelovedUp),
        recordField("cardBelovedUpResult", &ApiWishQuestPvpExecuteParam::cardBelovedUpResult),
        rowListField("releaseIUserTalkList", &ApiWishQuestPvpExecuteParam::releaseIUserTalkList).endsAtGap(),
        recordListField("consumeItemList", &ApiWishQuestPvpExecuteParam::consumeItemList).endsAtGap(),
        rowListField("consumeItemExpireList", &ApiWishQuestPvpExecuteParam::consumeItemExpireList).endsAtGap(),
        field("normalGetCount", &ApiWishQuestPvpExecuteParam::normalGetCount),
        recordListField("wishPvpBonusInfoList", &ApiWishQuestPvpExecuteParam::wishPvpBonusInfoList).endsAtGap(),
        recordListField("rewardList", &ApiWishQuestPvpExecuteParam::rewardList).endsAtGap(),
        field("addRouletteGage", &ApiWishQuestPvpExecuteParam::addRouletteGage),
        recordField("rouletteInfo", &ApiWishQuestPvpExecuteParam::rouletteInfo),
        recordField("bingoInfo", &ApiWishQuestPvpExecuteParam::bingoInfo),
    });
    return layout;
  }
};

}  // namespace Work
