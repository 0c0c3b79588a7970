// @file Decoders of the wish-event records, the ranking records and the public player records, by description.
#include "Classes/Work/RecordReader.h"
#include "Classes/Work/WorkParameter.h"

namespace Work {

// Converts dictionaries of the wish event, the rankings and the public player data into typed
// records. The work is a single readRecord call per method, resolved by the type of out, except
// for getApiWishBingoChallengeParamFromCCDictionary, whose body is empty. There is no null check,
// default or return value at this level, so what the caller finds in its record afterwards is the
// only answer. The bodies hold no state and set no order among the calls.
void WorkParameter::getApiWishQuestPvpExecuteParamFromCCDictionary(CCDictionary* source,
                                                                   ApiWishQuestPvpExecuteParam* out) {
  readRecord(source, out);
}

void WorkParameter::getWishPvpBonusInfoFromCCDictionary(CCDictionary* source, WishPvpBonusInfo* out) {
  readRecord(source, out);
}

void WorkParameter::getApiWishQuestGetParamFromCCDictionary(CCDictionary* source, ApiWishQuestGetParam* out) {
  readRecord(source, out);
}

void WorkParameter::getApiWishQuestExecuteParamFromCCDictionary(CCDictionary* source, ApiWishQuestExecuteParam* out) {
  readRecord(source, out);
}

void WorkParameter::getApiWishQuestTreasureExecuteParamFromCCDictionary(CCDictionary* source,
                                                                        ApiWishQuestTreasureExecuteParam* out) {
  readRecord(source, out);
}

void WorkParameter::getApiWishRouletteGetParamFromCCDictionary(CCDictionary* source, ApiWishRouletteGetParam* out) {
  readRecord(source, out);
}

void WorkParameter::getApiWishRouletteExecuteParamFromCCDictionary(CCDictionary* source,
                                                                   ApiWishRouletteExecuteParam* out) {
  readRecord(source, out);
}

void WorkParameter::getApiWishChallengeGetParamFromCCDictionary(CCDictionary* source, ApiWishChallengeGetParam* out) {
  readRecord(source, out);
}

void WorkParameter::getApiWishChallengeExecuteParamFromCCDictionary(CCDictionary* source,
                                                                    ApiWishChallengeExecuteParam* out) {
  readRecord(source, out);
}

void WorkParameter::getApiWishBingoInfoGetParamFromCCDictionary(CCDictionary* source, ApiWishBingoInfoGetParam* out) {
  readRecord(source, out);
}

void WorkParameter::getApiWishBingoSheetNextParamFromCCDictionary(CCDictionary* source,
                                                                  ApiWishBingoSheetNextParam* out) {
  readRecord(source, out);
}

void WorkParameter::getApiWishGuildHistoryParamFromCCDictionary(CCDictionary* source, ApiWishGuildHistoryParam* out) {
  readRecord(source, out);
}

// ApiRoundResultHistoryParam is a different type from RoundResultHistory, which has its own
// decoder further down; the prefix and the ending tell the two method names apart.
void WorkParameter::getApiRoundResultHistoryParamFromCCDictionary(CCDictionary* source,
                                                                  ApiRoundResultHistoryParam* out) {
  readRecord(source, out);
}

// Pairs with getRoundMemberHistoryFromCCDictionary in the same way: ApiRoundMemberParam and
// RoundMemberHistory are decoded separately, and neither method calls the other.
void WorkParameter::getApiRoundMemberParamFromCCDictionary(CCDictionary* source, ApiRoundMemberParam* out) {
  readRecord(source, out);
}

void WorkParameter::getWishFeverInfoFromCCDictionary(CCDictionary* source, WishFeverInfo* out) {
  readRecord(source, out);
}

void WorkParameter::getBingoInfoFromCCDictionary(CCDictionary* source, BingoInfo* out) { readRecord(source, out); }

void WorkParameter::getRouletteInfoFromCCDictionary(CCDictionary* source, RouletteInfo* out) {
  readRecord(source, out);
}

void WorkParameter::getWishGuildBingoProgressFromCCDictionary(CCDictionary* source, WishGuildBingoProgress* out) {
  readRecord(source, out);
}

// WishChallenge is the plain challenge record; ExecutionWishChallenge is a type of its own with a
// decoder below, so a record of one is not filled by the method of the other.
void WorkParameter::getWishChallengeFromCCDictionary(CCDictionary* source, WishChallenge* out) {
  readRecord(source, out);
}

void WorkParameter::getWishRouletteRewardFromCCDictionary(CCDictionary* source, WishRouletteReward* out) {
  readRecord(source, out);
}

void WorkParameter::getWishGuildMemberHistoryFromCCDictionary(CCDictionary* source, WishGuildMemberHistory* out) {
  readRecord(source, out);
}

void WorkParameter::getRoundResultHistoryFromCCDictionary(CCDictionary* source, RoundResultHistory* out) {
  readRecord(source, out);
}

void WorkParameter::getRoundMemberHistoryFromCCDictionary(CCDictionary* source, RoundMemberHistory* out) {
  readRecord(source, out);
}

void WorkParameter::getRankingGuildFromCCDictionary(CCDictionary* source, RankingGuild* out) {
  readRecord(source, out);
}

void WorkParameter::getExecutionWishChallengeFromCCDictionary(CCDictionary* source, ExecutionWishChallenge* out) {
  readRecord(source, out);
}

// RankingGuildResult, RankingGuild and Ranking are three target types. Their names share a stem,
// but the reading is bound to the exact type of out, so a changed parameter type also changes what
// is read.
void WorkParameter::getRankingGuildResultFromCCDictionary(CCDictionary* source, RankingGuildResult* out) {
  readRecord(source, out);
}

void WorkParameter::getRankingRewardFromCCDictionary(CCDictionary* source, RankingReward* out) {
  readRecord(source, out);
}

// The next, the comprehensive and the plain ranking reward each have a separate type and method,
// so a field added to one of these records does not reach the other two through this code.
void WorkParameter::getNextRankingRewardFromCCDictionary(CCDictionary* source, NextRankingReward* out) {
  readRecord(source, out);
}

void WorkParameter::getCompRankingRewardFromCCDictionary(CCDictionary* source, CompRankingReward* out) {
  readRecord(source, out);
}

void WorkParameter::getRankingFromCCDictionary(CCDictionary* source, Ranking* out) { readRecord(source, out); }

void WorkParameter::getActionUserBeanFromCCDictionary(CCDictionary* source, ActionUserBean* out) {
  readRecord(source, out);
}

void WorkParameter::getUserDetailFromCCDictionary(CCDictionary* source, UserDetail* out) { readRecord(source, out); }

void WorkParameter::getOwnerUserFromCCDictionary(CCDictionary* source, OwnerUser* out) { readRecord(source, out); }

// Both parameters are unnamed because the body uses neither. The record keeps exactly what it held
// before the call, so a caller must not expect values from the dictionary in it.
void WorkParameter::getApiWishBingoChallengeParamFromCCDictionary(CCDictionary*, ApiWishBingoChallengeParam*) {}

}  // namespace Work
