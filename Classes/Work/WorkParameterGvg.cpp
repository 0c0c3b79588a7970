// @file Decoders of the guild-battle records, by description.
#include "Classes/Work/RecordReader.h"
#include "Classes/Work/WorkParameter.h"

namespace Work {

// Decodes guild-battle replies, from the event areas and live battle state to turns, actions and
// histories, by forwarding source and out unchanged to readRecord. The functions keep no state and
// do not depend on one another's order. Since the type of out picks the description,
// near-identical method names can lead to quite different records. The turn-end action at the end
// is the exception and names its layout itself.
void WorkParameter::getGvgAPIBattleStatusParamFromCCDictionary(CCDictionary* source, APIGvgBattleStatus* out) {
  readRecord(source, out);
}

void WorkParameter::getGvgAPISupportParamFromCCDictionary(CCDictionary* source, APIGvgSupportParam* out) {
  readRecord(source, out);
}

void WorkParameter::getGvgAPIOracleParamFromCCDictionary(CCDictionary* source, APIGvgOracleParam* out) {
  readRecord(source, out);
}

void WorkParameter::getGvgAPIGuildMemberParamFromCCDictionary(CCDictionary* source, APIGvgMemberParam* out) {
  readRecord(source, out);
}

void WorkParameter::getApiEventAreaEntryParamFromCCDictionary(CCDictionary* source, ApiEventAreaEntryParam* out) {
  readRecord(source, out);
}

void WorkParameter::getApiEventAreaListParamFromCCDictionary(CCDictionary* source, ApiEventAreaListParam* out) {
  readRecord(source, out);
}

// EventAreaDetail is a separate type from the EventAreaInfo read by
// getEventAreaInfoFromCCDictionary, so a field added to one description does not appear in the
// other.
void WorkParameter::getEventAreaDetailFromCCDictionary(CCDictionary* source, EventAreaDetail* out) {
  readRecord(source, out);
}

void WorkParameter::getGvgGuildStatusParamFromCCDictionary(CCDictionary* source, GvgGuildStatus* out) {
  readRecord(source, out);
}

// Fills CrystalBreakStatus, a different type from the GvgCrystalBreakHistory used for history
// entries.
void WorkParameter::getGvgCrystalBreakStatusParamFromCCDictionary(CCDictionary* source, CrystalBreakStatus* out) {
  readRecord(source, out);
}

void WorkParameter::getGvgFeverStatusParamFromCCDictionary(CCDictionary* source, FeverStatus* out) {
  readRecord(source, out);
}

// One of three battle status decoders with similar names. GvgBattleBaseStatus, GvgBattleStatus and
// APIGvgBattleStatus are distinct types, so pick the method by the type of out.
void WorkParameter::getGvgBattleBaseStatusParamFromCCDictionary(CCDictionary* source, GvgBattleBaseStatus* out) {
  readRecord(source, out);
}

void WorkParameter::getGvgBattleComboStatusFromCCDictionary(CCDictionary* source, GvgBattleComboStatus* out) {
  readRecord(source, out);
}

// Reads BoxMedal; the PvP replies have their own PvpBoxMedal and decoder.
void WorkParameter::getGvgBoxMedalParamFromCCDictionary(CCDictionary* source, BoxMedal* out) {
  readRecord(source, out);
}

void WorkParameter::getGvgGuildMemberSupportDetailParamFromCCDictionary(CCDictionary* source,
                                                                        GuildMemberSupportDetail* out) {
  readRecord(source, out);
}

void WorkParameter::getGvgAPIBattleParamFromCCDictionary(CCDictionary* source, APIGvgBattleParam* out) {
  readRecord(source, out);
}

void WorkParameter::getGvgBattleStatusParamFromCCDictionary(CCDictionary* source, GvgBattleStatus* out) {
  readRecord(source, out);
}

void WorkParameter::getGvgBattleDeckParamFromCCDictionary(CCDictionary* source, GvgBattleDeck* out) {
  readRecord(source, out);
}

// Battle cards, their bonuses and sub cards each have a type and decoder of their own, and GvgCard
// is another type again.
void WorkParameter::getGvgBattleCardParamFromCCDictionary(CCDictionary* source, GvgBattleCard* out) {
  readRecord(source, out);
}

void WorkParameter::getGvgBattleCardBonusParamFromCCDictionary(CCDictionary* source, GvgBattleCardBonus* out) {
  readRecord(source, out);
}

void WorkParameter::getGvgBattleSubCardParamFromCCDictionary(CCDictionary* source, GvgBattleSubCard* out) {
  readRecord(source, out);
}

void WorkParameter::getGvgCardParamFromCCDictionary(CCDictionary* source, GvgCard* out) { readRecord(source, out); }

void WorkParameter::getGvgBattleTurnParamFromCCDictionary(CCDictionary* source, GvgBattleTurn* out) {
  readRecord(source, out);
}

// Reads the action itself into GvgBattleAction; GvgBattleActionDetail has a separate decoder just
// below.
void WorkParameter::getGvgBattleActionParamFromCCDictionary(CCDictionary* source, GvgBattleAction* out) {
  readRecord(source, out);
}

void WorkParameter::getGvgBattleActionDetailFromCCDictionary(CCDictionary* source, GvgBattleActionDetail* out) {
  readRecord(source, out);
}

void WorkParameter::getGvgAddStatusParamFromCCDictionary(CCDictionary* source, GvgAddStatus* out) {
  readRecord(source, out);
}

// GvgRecoveredStatus belongs to this decoder alone here; the recovery entry of a history is read
// as GvgRecoveryHistory.
void WorkParameter::getGvgRecoveredStatusParamFromCCDictionary(CCDictionary* source, GvgRecoveredStatus* out) {
  readRecord(source, out);
}

void WorkParameter::getGvgBattleCooperationSkillActionParamFromCCDictionary(CCDictionary* source,
                                                                            GvgBattleCooperationSkillAction* out) {
  readRecord(source, out);
}

void WorkParameter::getGvgBattleHistoryParamFromCCDictionary(CCDictionary* source, GvgBattleHistory* out) {
  readRecord(source, out);
}

void WorkParameter::getGvgRecoveryHistoryParamFromCCDictionary(CCDictionary* source, GvgRecoveryHistory* out) {
  readRecord(source, out);
}

void WorkParameter::getGvgAttackHistoryParamFromCCDictionary(CCDictionary* source, GvgAttackHistory* out) {
  readRecord(source, out);
}

void WorkParameter::getGvgCryastalBreakHistoryParamFromCCDictionary(CCDictionary* source, GvgCrystalBreakHistory* out) {
  readRecord(source, out);
}

void WorkParameter::getGvgJoinHistoryParamFromCCDictionary(CCDictionary* source, GvgJoinHistory* out) {
  readRecord(source, out);
}

// Fills APIGvgHistoryParam. The list reply uses APIGvgHistoryListParam and the result reply
// APIGvgHistoryResultParam, so passing a dictionary to the wrong one of the three applies another
// description.
void WorkParameter::getGvgAPIHistoryParamFromCCDictionary(CCDictionary* source, APIGvgHistoryParam* out) {
  readRecord(source, out);
}

// GvgResultHistory is not the type filled by getGvgAPIGvgHistoryResultFromCCDictionary, although
// both names combine result and history.
void WorkParameter::getGvgResultHistoryParamFromCCDictionary(CCDictionary* source, GvgResultHistory* out) {
  readRecord(source, out);
}

// Takes a dictionary, not an array, despite List in the name; the record as a whole is the output.
void WorkParameter::getGvgAPIHistoryListParamFromCCDictionary(CCDictionary* source, APIGvgHistoryListParam* out) {
  readRecord(source, out);
}

void WorkParameter::getGvgHistoryParamFromCCDictionary(CCDictionary* source, GvgHistory* out) {
  readRecord(source, out);
}

void WorkParameter::getGvgPtRankingParamFromCCDicitonary(CCDictionary* source, GvgPtRanking* out) {
  readRecord(source, out);
}

void WorkParameter::getGvgAPIGvgHistoryResultFromCCDictionary(CCDictionary* source, APIGvgHistoryResultParam* out) {
  readRecord(source, out);
}

// Names GvgTurnEndActionLayout explicitly, so this reply is read by that layout and not by the
// choice readRecord would make from the type. Switching to readRecord would therefore tie it to a
// different lookup.
void WorkParameter::getGvgTurnEndActionFromCCDictionary(CCDictionary* source, TurnEndAction* out) {
  RecordReader::fill(GvgTurnEndActionLayout::get(), source, out);
}

}  // namespace Work
