// @file Decoders of the raid records and the battle effects they share, by description.
#include "Classes/Work/RecordReader.h"
#include "Classes/Work/WorkParameter.h"

namespace Work {

// Fills raid records from reply dictionaries, mostly by passing both pointers unchanged to
// readRecord, which is resolved by the type of out. Two methods depart from that: IUserRaidNovel
// goes through readRow, and getRaidEventInfoFromCCDictionary settles null arguments itself before
// it reads. The bodies keep no state between calls, so they impose no order on one another.
void WorkParameter::getAPIRaidQuestListParamFromCCDictionary(CCDictionary* source, APIRaidQuestListParam* out) {
  readRecord(source, out);
}

void WorkParameter::getAPIRaidQuestGetParamFromCCDictionary(CCDictionary* source, APIRaidQuestGetParam* out) {
  readRecord(source, out);
}

void WorkParameter::getAPIRaidQuestExecuteParamFromCCDictionary(CCDictionary* source, APIRaidQuestExecuteParam* out) {
  readRecord(source, out);
}

void WorkParameter::getAPIRaidBossAdvanceParamFromCCDictionary(CCDictionary* source, APIRaidBossAdvanceParam* out) {
  readRecord(source, out);
}

void WorkParameter::getAPIRaidBossExecuteParamFromCCDictionary(CCDictionary* source, APIRaidBossExecuteParam* out) {
  readRecord(source, out);
}

void WorkParameter::getAPIRaidBossListParamFromCCDictionary(CCDictionary* source, APIRaidBossListParam* out) {
  readRecord(source, out);
}

void WorkParameter::getAPIRaidHistoryListParamFromCCDictionary(CCDictionary* source, APIRaidHistoryListParam* out) {
  readRecord(source, out);
}

void WorkParameter::getAPIRaidHistoryDetailParamFromCCDictionary(CCDictionary* source, APIRaidHistoryDetailParam* out) {
  readRecord(source, out);
}

void WorkParameter::getRaidQuestFromCCDictionary(CCDictionary* source, RaidQuest* out) { readRecord(source, out); }

// IUserRaidNovel is handled by readRow and not by readRecord. The call follows from the target
// type, so bringing it into line with its neighbours would send the type to a different reader.
void WorkParameter::getIUserRaidNovelFromCCDictionary(CCDictionary* source, IUserRaidNovel* out) {
  readRow(source, out);
}

void WorkParameter::getRaidBossBattleRewardFromCCDictionary(CCDictionary* source, RaidBossBattleReward* out) {
  readRecord(source, out);
}

void WorkParameter::getSubjugationPointCompRewardFromCCDictionary(CCDictionary* source,
                                                                  SubjugationPointCompReward* out) {
  readRecord(source, out);
}

void WorkParameter::getRaidBossBattleDeckFromCCDictionary(CCDictionary* source, RaidBossBattleDeck* out) {
  readRecord(source, out);
}

void WorkParameter::getRaidBossBattleFrontCardFromCCDictionary(CCDictionary* source, RaidBossBattleFrontCard* out) {
  readRecord(source, out);
}

void WorkParameter::getRaidBossBattleCardBonusFromCCDictionary(CCDictionary* source, RaidBossBattleCardBonus* out) {
  readRecord(source, out);
}

void WorkParameter::getRaidBossBattleTurnFromCCDictionary(CCDictionary* source, RaidBossBattleTurn* out) {
  readRecord(source, out);
}

void WorkParameter::getRaidBossBattleActionFromCCDictionary(CCDictionary* source, RaidBossBattleAction* out) {
  readRecord(source, out);
}

void WorkParameter::getRaidBossBattleActionDetailFromCCDictionary(CCDictionary* source,
                                                                  RaidBossBattleActionDetail* out) {
  readRecord(source, out);
}

void WorkParameter::getUserRaidBattleFromCCDictionary(CCDictionary* source, UserRaidBattle* out) {
  readRecord(source, out);
}

void WorkParameter::getRaidBattleHistoryFromCCDictionary(CCDictionary* source, RaidBattleHistory* out) {
  readRecord(source, out);
}

void WorkParameter::getRaidBattleHistoryDetailFromCCDictionary(CCDictionary* source, RaidBattleHistoryDetail* out) {
  readRecord(source, out);
}

void WorkParameter::getBattleJoinUserListFromCCDictionary(CCDictionary* source, BattleJoinUserList* out) {
  readRecord(source, out);
}

void WorkParameter::getTurnEndActionFromCCDictionary(CCDictionary* source, TurnEndAction* out) {
  readRecord(source, out);
}

// A reply without the raid situation gives its defaults (no boss).
void WorkParameter::getRaidEventInfoFromCCDictionary(CCDictionary* source, RaidEventInfo* out) {
  // Tested before source because both later paths write through out. With a null out there is
  // nothing to fill, and even the reset below would dereference a null pointer.
  if (!out) return;
  // A null dictionary is an ordinary input here and not an error. The whole record is overwritten,
  // so an object that still holds the boss of an earlier reply ends up with nothing but the member
  // defaults.
  if (!source) {
    *out = RaidEventInfo {};
    // Leaving here keeps the null source from reaching readRecord.
    return;
  }
  // Both pointers are known to be non-null at this point. Unlike the branch above, this path
  // resets nothing beforehand, so what happens to values already in the record is up to
  // readRecord.
  readRecord(source, out);
}

}  // namespace Work
