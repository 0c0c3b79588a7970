// @file Decoders of the dice-game records, by description.
#include "Classes/Work/RecordReader.h"
#include "Classes/Work/WorkParameter.h"

namespace Work {

// Decodes dice-game data, covering map, throw, challenge, reward and card-raising records, each
// into a struct owned by the caller. A body consists of one call, so adding a record means adding
// a function that picks the right reader, and the struct type does the rest. Types read with
// readRow are IUserDicegame, IUserDicegameNovel and IUserRaiseCard; the others use readRecord. No
// body retains or releases the dictionary, so its lifetime is left to the caller and the reader.
void WorkParameter::getApiDicegameMapGetFromCCDictionary(CCDictionary* source, ApiDicegameMapGet* out) {
  readRecord(source, out);
}

void WorkParameter::getApiDicegameDiceThrowFromCCDictionary(CCDictionary* source, ApiDicegameDiceThrow* out) {
  readRecord(source, out);
}

void WorkParameter::getApiDicegameChallengeExecFromCCDictionary(CCDictionary* source, ApiDicegameChallengeExec* out) {
  readRecord(source, out);
}

// Has its own result type, ApiDicegameChallengeCancel, separate from the one used by
// getApiDicegameChallengeExecFromCCDictionary, so altering one struct leaves the other function's
// signature alone.
void WorkParameter::getApiDicegameChallengeCancelFromCCDictionary(CCDictionary* source,
                                                                  ApiDicegameChallengeCancel* out) {
  readRecord(source, out);
}

void WorkParameter::getApiDicegameRaiseCardTopFromCCDictionary(CCDictionary* source, ApiDicegameRaiseCardTop* out) {
  readRecord(source, out);
}

void WorkParameter::getApiDicegameRaiseCardEnhanceFromCCDictionary(CCDictionary* source,
                                                                   ApiDicegameRaiseCardEnhance* out) {
  readRecord(source, out);
}

void WorkParameter::getUserDicegameFromCCDictionary(CCDictionary* source, UserDicegame* out) {
  readRecord(source, out);
}

void WorkParameter::getUserDicegameMassFromCCDictionary(CCDictionary* source, UserDicegameMass* out) {
  readRecord(source, out);
}

void WorkParameter::getUserDicegameChallengeFromCCDictionary(CCDictionary* source, UserDicegameChallenge* out) {
  readRecord(source, out);
}

void WorkParameter::getDicegameChallengeFromCCDictionary(CCDictionary* source, DicegameChallenge* out) {
  readRecord(source, out);
}

void WorkParameter::getUserDicegameCharacterNovelFromCCDictionary(CCDictionary* source,
                                                                  UserDicegameCharacterNovel* out) {
  readRecord(source, out);
}

void WorkParameter::getDicegameRewardFromCCDictionary(CCDictionary* source, DicegameReward* out) {
  readRecord(source, out);
}

void WorkParameter::getDicegameRankPointCompRewardFromCCDictionary(CCDictionary* source,
                                                                   DicegameRankPointCompReward* out) {
  readRecord(source, out);
}

void WorkParameter::getRaiseCardInfoFromCCDictionary(CCDictionary* source, RaiseCardInfo* out) {
  readRecord(source, out);
}

// IUserDicegame and UserDicegame are different types despite the close names. This one goes
// through readRow, while getUserDicegameFromCCDictionary uses readRecord, so check both the type
// and the reader before reusing either.
void WorkParameter::getIUserDicegameFromCCDictionary(CCDictionary* source, IUserDicegame* out) { readRow(source, out); }

void WorkParameter::getIUserDicegameNovelFromCCDictionary(CCDictionary* source, IUserDicegameNovel* out) {
  readRow(source, out);
}

// Last of the three readRow calls here; UserRaise, further down, has a similar name but is read
// with readRecord.
void WorkParameter::getIUserRaiseCardFromCCDictionary(CCDictionary* source, IUserRaiseCard* out) {
  readRow(source, out);
}

// Returns to readRecord after the readRow group. UserDice is again a type of its own, not a
// shorter spelling of UserDicegame.
void WorkParameter::getUserDiceFromCCDictionary(CCDictionary* source, UserDice* out) { readRecord(source, out); }

void WorkParameter::getUserRaiseFromCCDictionary(CCDictionary* source, UserRaise* out) { readRecord(source, out); }

}  // namespace Work
