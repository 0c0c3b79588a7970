// @file Decoders of the PvP records: top page, matching, battle replay, seasons, partner and PvP summaries, poker hands.
#include <string>

#include "Classes/Work/RecordReader.h"
#include "Classes/Work/WorkParameter.h"
#include "engine/base/CCObject.h"

namespace Work {

// Decodes PvP replies into records through readRecord and two season rows through readRow. A few
// functions add a step around the decode: a flag is preset before it or set after it, or a null
// dictionary resets the record. The last function stands apart, turning the text of a poker hand
// into a small number by its position in a table.
void WorkParameter::getAPIPvpTopGetParamFromCCDictionary(CCDictionary* source, ApiPvpTopGetParam* out) {
  readRecord(source, out);
}

void WorkParameter::getAPIPvpTargetsMatchingParamFromCCDictionary(CCDictionary* source,
                                                                  ApiPvpTargetsMatchingParam* out) {
  readRecord(source, out);
}

void WorkParameter::getPvpUserFromCCDictionary(CCDictionary* source, PvpUser* out) { readRecord(source, out); }

void WorkParameter::getPvpUserPromotionBattleFromCCDictionary(CCDictionary* source, PvpUserPromotionBattle* out) {
  readRecord(source, out);
}

// Unlike the plain decoders here, this one also records that a dictionary was supplied.
void WorkParameter::getPvpUserEventFromCCDictionary(CCDictionary* source, PvpUserEvent* out) {
  // With a null source the method returns before touching out, so isSet keeps its earlier value
  // and is not turned to false.
  if (!source || !out) return;
  readRecord(source, out);
  // Assigned after the decode so that nothing read from the dictionary can override it; even an
  // empty dictionary gives true.
  out->isSet = true;
}

void WorkParameter::getPvpCardFromCCDictionary(CCDictionary* source, PvpCard* out) { readRecord(source, out); }

void WorkParameter::getPvpSubCardFromCCDictionary(CCDictionary* source, PvpSubCard* out) { readRecord(source, out); }

void WorkParameter::getPvpTargetUserFromCCDictionary(CCDictionary* source, PvpTargetUser* out) {
  readRecord(source, out);
}

void WorkParameter::getPvpExtraBattleInfoFromCCDictionary(CCDictionary* source, PvpExtraBattleInfo* out) {
  readRecord(source, out);
}

void WorkParameter::getPvpRankingInfoFromCCDictionary(CCDictionary* source, PvpRankingInfo* out) {
  readRecord(source, out);
}

void WorkParameter::getEventTopBoxInfoFromCCDictionary(CCDictionary* source, EventTopBoxInfo* out) {
  readRecord(source, out);
}

void WorkParameter::getRegularBoxInfoFromCCDictionary(CCDictionary* source, RegularBoxInfo* out) {
  readRecord(source, out);
}

void WorkParameter::getEventRecommendArticleInfoFromCCDictionary(CCDictionary* source,
                                                                 EventRecommendArticleInfo* out) {
  readRecord(source, out);
}

void WorkParameter::getAPIPvpBattleExecuteParamFromCCDictionary(CCDictionary* source, ApiPvpBattleExecuteParam* out) {
  // Preset before the decode so that a reused record does not carry over an old true when the
  // decode leaves the flag alone. Moving it below readRecord would wipe out a decoded value.
  out->promotionFlg = false;
  readRecord(source, out);
}

void WorkParameter::getPvPvpBattleDeckFromCCDictionary(CCDictionary* source, PvpBattleDeck* out) {
  readRecord(source, out);
}

void WorkParameter::getPvpBattleCardFromCCDictionary(CCDictionary* source, PvpBattleCard* out) {
  readRecord(source, out);
}

void WorkParameter::getPvpCardBonusFromCCDictionary(CCDictionary* source, PvpCardBonus* out) {
  readRecord(source, out);
}

void WorkParameter::getPvpBattleSubCardFromCCDictionary(CCDictionary* source, PvpBattleSubCard* out) {
  readRecord(source, out);
}

void WorkParameter::getPvpBattleTurnFromCCDictionary(CCDictionary* source, PvpBattleTurn* out) {
  readRecord(source, out);
}

void WorkParameter::getPvpBattleActionFromCCDictionary(CCDictionary* source, PvpBattleAction* out) {
  readRecord(source, out);
}

void WorkParameter::getPvpBattleActionDetailFromCCDictionary(CCDictionary* source, PvpBattleActionDetail* out) {
  readRecord(source, out);
}

void WorkParameter::getPvpAddStatusFromCCDictionary(CCDictionary* source, PvpAddStatus* out) {
  readRecord(source, out);
}

void WorkParameter::getPvpRecoveredStatusFromCCDictionary(CCDictionary* source, PvpRecoveredStatus* out) {
  readRecord(source, out);
}

void WorkParameter::getPvpBattleCooperationSkillActionFromCCDictionary(CCDictionary* source,
                                                                       PvpBattleCooperationSkillAction* out) {
  readRecord(source, out);
}

// PvpReward, PvpEventReward, SeasonReward and RatingPointReward are separate types with separate
// decoders, so choose by the type of out.
void WorkParameter::getPvpRewardFromCCDictionary(CCDictionary* source, PvpReward* out) { readRecord(source, out); }

void WorkParameter::getPvpEventRewardFromCCDictionary(CCDictionary* source, PvpEventReward* out) {
  readRecord(source, out);
}

void WorkParameter::getApiPvpSeasonStatusGetParamFromCCDictionary(CCDictionary* source,
                                                                  ApiPvpSeasonStatusGetParam* out) {
  readRecord(source, out);
}

void WorkParameter::getAPIPvpSeasonRankingFromCCDictionary(CCDictionary* source, ApiPvpSeasonRankingParam* out) {
  readRecord(source, out);
}

void WorkParameter::getPvpSeasonInfoFromCCDictionary(CCDictionary* source, PvpSeasonInfo* out) {
  readRecord(source, out);
}

void WorkParameter::getSeasonPvpResultFromCCDictionary(CCDictionary* source, SeasonPvpResult* out) {
  readRecord(source, out);
}

void WorkParameter::getPvpBoxMedalFromCCDictionary(CCDictionary* source, PvpBoxMedal* out) { readRecord(source, out); }

void WorkParameter::getPvpSeasonRewardFromCCDictionary(CCDictionary* source, SeasonReward* out) {
  readRecord(source, out);
}

void WorkParameter::getRatingPointRewardFromCCDictionary(CCDictionary* source, RatingPointReward* out) {
  readRecord(source, out);
}

// Fills SeasonPvpRankingUser; the neighbouring getRankingUserFromCCDictionary fills RankingUser, a
// different type.
void WorkParameter::getPvpSeasonRankingUserFromCCDictionary(CCDictionary* source, SeasonPvpRankingUser* out) {
  readRecord(source, out);
}

void WorkParameter::getRankingUserFromCCDictionary(CCDictionary* source, RankingUser* out) {
  readRecord(source, out);
}

// A row type, so it goes through readRow, as the season deck below does.
void WorkParameter::getIUserSeasonPvpRankFromCCDictionary(CCDictionary* source, IUserSeasonPvpRank* out) {
  readRow(source, out);
}

void WorkParameter::getIUserSeasonPvpDeckFromCCDictionary(CCDictionary* source, IUserSeasonPvpDeck* out) {
  readRow(source, out);
}

void WorkParameter::getPartnerDetailFromCCDictionary(CCDictionary* source, PartnerDetail* out) {
  // Tested on its own first, because a null source still leads to a write through out.
  if (!out) return;
  // A null dictionary means no partner details: the record is value-initialized so that an earlier
  // partner's data does not linger.
  if (!source) {
    *out = PartnerDetail {};
    return;
  }
  // Reached with both pointers set. The record is not cleared on this path, so fields the decode
  // does not write keep their values.
  readRecord(source, out);
}

void WorkParameter::getUserPvpFromCCDictionary(CCDictionary* source, UserPvp* out) { readRecord(source, out); }

// Returns 1 to 9 for a known hand and 0 for anything else, so callers can treat 0 as no hand.
int WorkParameter::getPokerHandTypeFormCCObject(CCObject* value) {
  // The order is the contract, as the position decides the returned number. Inserting or
  // reordering names shifts the results of those after it; a new name at the end leaves existing
  // numbers alone.
  static const char* const hands[] = { "ONE_PAIR", "TWO_PAIR", "THREE_CARD", "STRAIGHT", "FLASH",
                                       "FULL_HOUSE", "FOUR_CARD", "STRAIGHT_FLASH", "ROYAL_STRAIGHT_FLASH" };
  // A null value gives the same 0 as an unknown name.
  if (!value) return 0;
  const std::string name = getStringFromCCObject(value, "handType");
  // The bound is computed from the array itself, so it follows the table when names are added.
  for (int index = 0; index < static_cast<int>(sizeof hands / sizeof hands[0]); ++index) {
    // The match is exact and case-sensitive. "FLASH" sits at index 4 and returns 5,
    // "ROYAL_STRAIGHT_FLASH" at index 8 returns 9, and "flash" matches nothing. Adding one keeps
    // "ONE_PAIR" at index 0 apart from the 0 for no match.
    if (name == hands[index]) return index + 1;
  }
  return 0;
}

}  // namespace Work
