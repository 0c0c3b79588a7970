// @file Decoders of the quest records and the copies of the quest progress rows, by description.
#include "Classes/Work/RecordReader.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/Work/RecordRowCopy.h"
#include "data/user/IUserQuest.h"
#include "data/user/TUserQuestCardReward.h"

namespace Work {

// Turns parsed reply dictionaries into typed quest records by handing source and out straight to
// readRecord, where the type of out decides at compile time which record's reading runs. The
// decoders add no null check, default or return value of their own, so a caller learns the outcome
// only from the record it passed in. Two copy functions at the end take the next step and move a
// decoded UserQuest or UserQuestCardReward into its row type through copyRecordIntoRow. Data
// therefore runs from dictionary to record to row, and a record has to be decoded before it is
// copied.
void WorkParameter::getAQuestExecuteParam(CCDictionary* source, AQuestExecuteParam* out) { readRecord(source, out); }

void WorkParameter::getAQuestResouceParamFromCCDictionary(CCDictionary* source, AQuestResouceParam* out) {
  readRecord(source, out);
}

void WorkParameter::getQuestResultFromCCDictionary(CCDictionary* source, QuestResult* out) { readRecord(source, out); }

void WorkParameter::getBossResultFromCCDictionary(CCDictionary* source, BossResult* out) { readRecord(source, out); }

void WorkParameter::getTurnFromCCDictionary(CCDictionary* source, Turn* out) { readRecord(source, out); }

void WorkParameter::getNormalResultFromCCDictionary(CCDictionary* source, NormalResult* out) { readRecord(source, out); }

void WorkParameter::getSetFromCCDictionary(CCDictionary* source, Set* out) { readRecord(source, out); }

void WorkParameter::getUserInfoFromCCDictionary(CCDictionary* source, UserInfo* out) { readRecord(source, out); }

void WorkParameter::getStrengthenResultFromCCDictionary(CCDictionary* source, StrengthenResult* out) {
  readRecord(source, out);
}

void WorkParameter::getQuestAreaInfoFromCCDictionary(CCDictionary* source, QuestAreaInfo* out) {
  readRecord(source, out);
}

void WorkParameter::getCharacterVoiceInfoFromCCDictionary(CCDictionary* source, CharacterVoiceInfo* out) {
  readRecord(source, out);
}

void WorkParameter::getBossInfoFromCCDictionary(CCDictionary* source, BossInfo* out) { readRecord(source, out); }

void WorkParameter::getNovelInfoFromCCDictionary(CCDictionary* source, NovelInfo* out) { readRecord(source, out); }

void WorkParameter::getAttackEffectInfoFromCCDictionary(CCDictionary* source, AttackEffectInfo* out) {
  readRecord(source, out);
}

void WorkParameter::getEnemyInfoFromCCDictionary(CCDictionary* source, EnemyInfo* out) { readRecord(source, out); }

// First half of a two-step path: the UserQuest filled here is the type that copyUserQuestParam
// takes as its input for an IUserQuest row.
void WorkParameter::getUserQuestFromCCDictionary(CCDictionary* source, UserQuest* out) { readRecord(source, out); }

// Decoding stops at the record; reaching a TUserQuestCardReward row takes a separate call to
// copyUUserQuestCardRewardParam with this same record type.
void WorkParameter::getUserQuestCardRewardFromCCDictionary(CCDictionary* source, UserQuestCardReward* out) {
  readRecord(source, out);
}

void WorkParameter::getQuestEventInfoFromCCDictionary(CCDictionary* source, QuestEventInfo* out) {
  readRecord(source, out);
}

void WorkParameter::getQuestFeverInfoFromCCDictionary(CCDictionary* source, QuestFeverInfo* out) {
  readRecord(source, out);
}

void WorkParameter::getQuestBurstInfoFromCCDictionary(CCDictionary* source, QuestBurstInfo* out) {
  readRecord(source, out);
}

void WorkParameter::getQuestOutbreakInfoFromCCDictionary(CCDictionary* source, QuestOutbreakInfo* out) {
  readRecord(source, out);
}

// The target comes first and the input second, the reverse of the decoders above, where out is the
// last argument. The const on record marks the side that is only read.
void WorkParameter::copyUserQuestParam(IUserQuest* row, const UserQuest* record) { copyRecordIntoRow(row, record); }

// A free function of the namespace and not a WorkParameter member, so it is called without the
// class name, unlike copyUserQuestParam.
void copyUUserQuestCardRewardParam(TUserQuestCardReward* row, const UserQuestCardReward* record) {
  copyRecordIntoRow(row, record);
}

}  // namespace Work
