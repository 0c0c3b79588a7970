// @file Decoders of the election and produce-event records, by description.
#include "Classes/Work/RecordReader.h"
#include "Classes/Work/ReplyReader.h"
#include "Classes/Work/WorkParameter.h"
#include "engine/base/CCDictionary.h"

namespace Work {

// Turns dictionaries from server replies into typed records by handing source and out straight to
// readRecord, where the type of out selects what is read. The produce-event execute decoder at the
// end does more: after the shared decode it looks at the reply again, zeroes the ids of sections
// that are absent, and derives one field from another.
void WorkParameter::getApiElectionTopFromCCDictionary(CCDictionary* source, ApiElectionTop* out) {
  readRecord(source, out);
}

void WorkParameter::getApiElectionVotingTopFromCCDictionary(CCDictionary* source, ApiElectionVotingTop* out) {
  readRecord(source, out);
}

void WorkParameter::getApiElectionVotingExecuteFromCCDictionary(CCDictionary* source, ApiElectionVotingExecute* out) {
  readRecord(source, out);
}

void WorkParameter::getApiElectionDailyRankingPrefigureFromCCDictionary(CCDictionary* source,
                                                                        ApiElectionDailyRankingPrefigure* out) {
  readRecord(source, out);
}

void WorkParameter::getAProduceEventGetParamFromCCDictionary(CCDictionary* source, AProduceEventGetParam* out) {
  readRecord(source, out);
}

void WorkParameter::getVotedCharacterFromCCDictionary(CCDictionary* source, VotedCharacter* out) {
  readRecord(source, out);
}

void WorkParameter::getCharacterRankingFromCCDictionary(CCDictionary* source, CharacterRanking* out) {
  readRecord(source, out);
}

void WorkParameter::getDailyRankingPrefigureFromCCDictionary(CCDictionary* source, DailyRankingPrefigure* out) {
  readRecord(source, out);
}

void WorkParameter::getPrefigureResultFromCCDictionary(CCDictionary* source, PrefigureResult* out) {
  readRecord(source, out);
}

void WorkParameter::getVotedUserFromCCDictionary(CCDictionary* source, VotedUser* out) { readRecord(source, out); }

void WorkParameter::getVoteRewardFromCCDictionary(CCDictionary* source, VoteReward* out) { readRecord(source, out); }

void WorkParameter::getProduceEventRewardFromCCDictionary(CCDictionary* source, ProduceEventReward* out) {
  readRecord(source, out);
}

void WorkParameter::getAProduceEventCommunicationParamFromCCDictionary(CCDictionary* source,
                                                                       AProduceEventCommunicationParam* out) {
  readRecord(source, out);
}

void WorkParameter::getAProduceEventExecuteParamFromCCDictionary(CCDictionary* source, AProduceEventExecuteParam* out) {
  // Both pointers are checked first because the steps after the decode write through out and build
  // a ReplyReader on source.
  if (!source || !out) return;
  readRecord(source, out);
  const ReplyReader reply(source);
  // An absent section forces the id to 0 after the decode, so a card id left in a reused record
  // cannot pass for a new one.
  if (!reply.dictionary("userCard")) out->userCard.cardId = 0;
  // Must stay below the reset above, since it copies the final id: a decoded cardId of 120 gives
  // 120 here, while a reply with no userCard gives 0.
  out->getCardId = out->userCard.cardId;
  // The same rule for the other sections. Just the id is cleared; the remaining fields keep what
  // the decode left, so test the id before using them.
  if (!reply.dictionary("userCharacter")) out->userCharacter.characterId = 0;
  if (!reply.dictionary("userCardDictionary")) out->userCardDictionary.cardId = 0;
  if (!reply.dictionary("userGift")) out->userGift.giftId = 0;
}

}  // namespace Work
