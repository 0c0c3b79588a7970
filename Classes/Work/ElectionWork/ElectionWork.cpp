// @file The election work object's requests, how their answers are stored, and the election's lookups.
#include "Classes/Work/ElectionWork/ElectionWork.h"

#include <algorithm>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ClientPlatform.h"
#include "data/master/event/MEvent.h"
#include "data/master/sns/MSnsCampaign.h"
#include "data/work/CardDataWork.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/ElectionDataWork.h"
#include "data/work/EventDataWork.h"
#include "data/work/SnsDataWork.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

namespace Work {

namespace {

// The transport's code for an answer that came but could not be read.
constexpr int kUnreadableAnswer = 200;
// The scene onErrorAnswer() opens for kResultGoElectionTop; kResultGoHome takes its scene id from
// SceneConst instead.
constexpr int kSceneIdElectionTop = 25000;

Network::ApiRequestGenerator* generator() { return Network::ApiRequestGenerator::sharedApiGenerator(); }

// Built by a free function because the base class is constructed before this object's members
// exist, so the options can rest on constants only.
ApiRequestWork::RoadOptions electionRoad() {
  ApiRequestWork::RoadOptions options;
  options.giveUpText = ElectionWork::kGiveUpText;
  options.resetCountOnGiveUp = true;
  options.resetCountOnlyOnAcceptedAnswer = true;
  return options;
}

// Copies the kept guesses, in their order, into the type the request generator takes. The three
// values are passed by position, so they must stay in the order ElectionRankingPrefigure expects;
// two swapped integers would still compile. An empty input gives an empty list.
std::vector<Network::ElectionRankingPrefigure> requestList(const std::vector<DailyRankingPrefigure>& prefigures) {
  std::vector<Network::ElectionRankingPrefigure> list;
  for (const DailyRankingPrefigure& prefigure : prefigures) {
    list.push_back({ prefigure.dateCount, prefigure.prefigureRanking, prefigure.characterId });
  }
  return list;
}

// First half of the load, change, store pattern of the answer handlers. Each handler sets only its
// own part, so it has to start from the loaded record; starting from a fresh one would hand back
// defaults for the other parts.
Data::ElectionGameData loadRecord() {
  Data::ElectionGameData election;
  Data::GameDataManager::sharedManager()->getElectionGameData(&election);
  return election;
}

void storeRecord(const Data::ElectionGameData& election) {
  Data::GameDataManager::sharedManager()->setElectionGameData(&election);
}

}  // namespace

ElectionWork::ElectionWork() : ApiRequestWork(electionRoad()) {}

// The delegate is not owned, so it is dropped here and not deleted.
ElectionWork::~ElectionWork() { m_delegate = nullptr; }

// ---- requests ----

bool ElectionWork::ApiRequestElectionTop() {
  // The kind goes in before exeApiRequest(), which picks the body by it; onAnswer() and
  // onConnectionFailed() later read the same member to route the answer or decide on a resend.
  m_requestKind = kApiElectionTop;
  return exeApiRequest();
}

bool ElectionWork::ApiRequestElectionVotingTop(int characterId) {
  m_requestKind = kApiElectionVotingTop;
  m_characterId = characterId;
  return exeApiRequest();
}

// Kind and arguments are overwritten before send() gives its result, so a call that returns false
// has still replaced those of the request before it.
bool ElectionWork::ApiRequestElectionVotingExecute(int characterId, int voteCount) {
  m_requestKind = kApiElectionVotingExecute;
  m_characterId = characterId;
  m_voteCount = voteCount;
  return exeApiRequest();
}

// Takes the list by value and moves it into the member, so later changes to the caller's list
// cannot alter a resend.
bool ElectionWork::ApiRequestElectionDailyRankingPrefigure(std::vector<DailyRankingPrefigure> prefigures) {
  m_requestKind = kApiElectionDailyRankingPrefigure;
  m_prefigures = std::move(prefigures);
  return exeApiRequest();
}

bool ElectionWork::ApiRequestSnsMessageShow(int campaignType, int characterId) {
  m_requestKind = kApiSnsMessageShow;
  m_campaignType = campaignType;
  m_characterId = characterId;
  return exeApiRequest();
}

bool ElectionWork::ApiRequestSnsTwitterPost(int snsCampaignId, int elapsedDays, std::string message,
                                            int characterId) {
  m_requestKind = kApiSnsTwitterPost;
  m_snsCampaignId = snsCampaignId;
  m_elapsedDays = elapsedDays;
  m_message = std::move(message);
  m_characterId = characterId;
  return exeApiRequest();
}

// Builds the body of the current kind from the kept arguments, so a resend is the same request.
bool ElectionWork::exeApiRequest() {
  // A new object holds kApiNone, which has no case here, so resending before any request was made
  // ends in the assertion and returns false.
  switch (m_requestKind) {
    case kApiElectionTop: return send(m_requestKind, generator()->createRequestDictionaryForDefault());
    case kApiElectionVotingTop:
      return send(m_requestKind, generator()->createRequestDictionaryCharacterId(static_cast<unsigned>(m_characterId)));
    case kApiElectionVotingExecute:
      return send(m_requestKind, generator()->createRequestDictionaryForElectionVotingExecute(m_characterId, m_voteCount));
    case kApiElectionDailyRankingPrefigure:
      return send(m_requestKind,
                  generator()->createRequestDictionaryForElectionDailyRankingPrefigure(requestList(m_prefigures)));
    case kApiSnsMessageShow:
      return send(m_requestKind, generator()->createRequestDictionaryForSnsMessageShow(m_campaignType, m_characterId));
    case kApiSnsTwitterPost:
      // The generator wants the character id second and the elapsed days last, unlike
      // ApiRequestSnsTwitterPost(), which takes the days second. Both are plain integers, so the
      // compiler would not notice a swap.
      return send(m_requestKind, generator()->createRequestDictionaryForSnsTwitterPost(
                                     m_snsCampaignId, m_characterId, m_message.c_str(), m_elapsedDays));
    default:
      engine::assertFailed("request未設定");
      return false;
  }
}

// Leaves m_requestKind alone, so getRequestKind() still names the last request after its answer.
// Only onAnswer() calls this: the failure and error paths keep the arguments. A new argument
// member needs its reset here too.
void ElectionWork::clearArguments() {
  m_characterId = 0;
  m_voteCount = 0;
  m_campaignType = 0;
  m_snsCampaignId = 0;
  m_elapsedDays = 0;
  m_message.clear();
  m_prefigures.clear();
}

// ---- failures ----

// An unreadable answer of the vote or the post may come from a request the server carried out:
// sending it again could spend the items or post twice, so the owner hears of an error instead.
void ElectionWork::onConnectionFailed(int code) {
  // Only these two kinds spend or publish something; the other four can be repeated without a
  // second effect. A new request that changes the player's state belongs in this test.
  const bool mayHaveRun = m_requestKind == kApiElectionVotingExecute || m_requestKind == kApiSnsTwitterPost;
  // Both conditions must hold. Code 200 for a vote (266) ends in the error callback, code 200 for
  // the top (264) is sent again, and a vote that fails with another code is sent again as well.
  if (code == kUnreadableAnswer && mayHaveRun) {
    CCLog("ElectionWork: the answer of request %d cannot be read; it is not sent again", m_requestKind);
    if (m_delegate) m_delegate->callbackApiElectionError(code, kUnreadableAnswerText);
    return;
  }
  exeApiRequest();
}

void ElectionWork::onErrorAnswer(CCDictionary* /*answer*/, const ApiCommonResponse& common) {
  // With this flag set the answer needs nothing more from this class: neither a scene change nor a
  // callback follows.
  if (lastAnswerTakenOver()) return;
  Network::ClientPlatform& platform = Network::ClientPlatform::get();
  switch (common.status) {
    // The two scene changes return without telling the delegate, so an owner waiting for
    // callbackApiElectionError() hears nothing for these results.
    case kResultGoHome: platform.changeSceneForError(common.errorMessage, SceneConst::kSceneIdMypage, ""); return;
    case kResultGoElectionTop: platform.changeSceneForError(common.errorMessage, kSceneIdElectionTop, ""); return;
    default:
      if (m_delegate) m_delegate->callbackApiElectionError(common.status, common.errorMessage);
      return;
  }
}

// ---- answers ----

void ElectionWork::onAnswer(CCDictionary* answer) {
  const int kind = m_requestKind;
  // Cleared before the handler runs, because a delegate may start its next request from inside its
  // callback; clearing afterwards would wipe that request's new arguments.
  clearArguments();
  switch (kind) {
    case kApiElectionTop: ApiCallbackElectionTop(answer); return;
    case kApiElectionVotingTop: ApiCallbackElectionVotingTop(answer); return;
    case kApiElectionVotingExecute: ApiCallbackElectionVotingExecute(answer); return;
    case kApiElectionDailyRankingPrefigure: ApiCallbackElectionDailyRankingPrefigure(answer); return;
    case kApiSnsMessageShow: ApiCallbackSnsMessageShow(answer); return;
    case kApiSnsTwitterPost: ApiCallbackSnsTwitterPost(answer); return;
    default: return;
  }
}

// Cells keep the ranking's order but not its indexes: if the second of three rows has no master
// row, two cells result and the third row sits at index 1. Use the cell's own characterId, not its
// position, to get back to a ranking row.
std::vector<ElectionCommon::ElectionCellCharacter> ElectionWork::createCellCharacters(
    const std::vector<CharacterRanking>& ranking) {
  std::vector<ElectionCommon::ElectionCellCharacter> cells;
  Data::CharacterDataWork characters;
  Data::CardDataWork cards;
  for (const CharacterRanking& row : ranking) {
    ElectionCommon::ElectionCellCharacter cell;
    if (!characters.getMCharacter(&cell.character, row.characterId)) {
      CCLog("ElectionWork: no MCharacter row for ranking character %d; it is left out", row.characterId);
      continue;
    }
    // Assigns only the CharacterRanking base part of the cell, so the master row fetched just
    // above stays in place.
    static_cast<CharacterRanking&>(cell) = row;
    cell.belovedPointSum = cards.getCharacterBelovedPointSum(row.characterId);
    cells.push_back(cell);
  }
  return cells;
}

void ElectionWork::ApiCallbackElectionTop(CCDictionary* answer) {
  Data::ElectionGameData election = loadRecord();
  // Emptied before decoding, so that a member the decoder does not write holds its default and not
  // the previous answer's value.
  election.top = ApiElectionTop {};
  WorkParameter::getApiElectionTopFromCCDictionary(answer, &election.top);
  // The cells are derived from the ranking list, so they are rebuilt with each top answer and
  // stored together with it; otherwise the two would describe different rankings.
  election.cellCharacters = createCellCharacters(election.top.characterRankingList);
  // Stored before the callback, since callbackApiElectionTop() carries no data and the owner has
  // to read the record.
  storeRecord(election);
  if (m_delegate) m_delegate->callbackApiElectionTop();
}

// Replaces only the voting part of the record; the top answer and its cells stay as loaded. The
// delegate also gets the answer as an argument.
void ElectionWork::ApiCallbackElectionVotingTop(CCDictionary* answer) {
  ApiElectionVotingTop votingTop;
  WorkParameter::getApiElectionVotingTopFromCCDictionary(answer, &votingTop);
  Data::ElectionGameData election = loadRecord();
  election.votingTop = votingTop;
  storeRecord(election);
  if (m_delegate) m_delegate->callbackApiElectionVotingTop(votingTop);
}

// The cached vote item takes the count the server reports; its use count grows by the votes
// spent, never by the count that remains.
void ElectionWork::ApiCallbackElectionVotingExecute(CCDictionary* answer) {
  ApiElectionVotingExecute vote;
  WorkParameter::getApiElectionVotingExecuteFromCCDictionary(answer, &vote);
  // The row is found by the item id in the answer, not through getEventVoteItemId(), so the update
  // does not depend on an election event being found at this moment.
  IUserConsumeItem item = UserRowStore::cachedConsumeItem(vote.itemId);
  // Read before item.count is overwritten: both the use count and the callback need the old value.
  const int beforeCount = item.count;
  // Going from 10 to 7 adds 3 to the use count. If the server reports more than the cache held,
  // say 8 against 5, the difference of -3 is raised to 0, so the use count never shrinks.
  item.useCount += std::max(0, beforeCount - vote.remainCount);
  item.count = vote.remainCount;
  UserRowStore::storeConsumeItem(item);
  // A reward list that names no character is dropped whole, so the delegate sees an empty reward.
  // The item counts are already stored by then and are not affected.
  if (!vote.voteReward.rewardList.empty() && vote.voteReward.characterId == 0) vote.voteReward = VoteReward {};
  if (m_delegate) m_delegate->callbackApiElectionVotingExecute(beforeCount, vote.remainCount, vote.voteReward);
}

void ElectionWork::ApiCallbackElectionDailyRankingPrefigure(CCDictionary* answer) {
  ApiElectionDailyRankingPrefigure prefigure;
  WorkParameter::getApiElectionDailyRankingPrefigureFromCCDictionary(answer, &prefigure);
  Data::ElectionGameData election = loadRecord();
  // Only the guesses inside the top answer change. The ranking list is untouched, so
  // cellCharacters still fits it and needs no rebuild.
  election.top.dailyRankingPrefigureList = prefigure.dailyRankingPrefigureList;
  storeRecord(election);
  if (m_delegate) m_delegate->callbackApiElectionDailyRankingPrefigure(prefigure);
}

void ElectionWork::ApiCallbackSnsMessageShow(CCDictionary* answer) {
  ApiSnsMessageShow show;
  WorkParameter::getApiSnsMessageShowFromCCDictionary(answer, &show);
  if (m_delegate) m_delegate->callbackApiSnsMessageShow(show);
}

// Nothing is stored here, and ElectionCommon::updateSnsPostTime() is not called either: the
// once-a-day rule does not learn of the post from this handler.
void ElectionWork::ApiCallbackSnsTwitterPost(CCDictionary* answer) {
  ApiSnsTwitterPost post;
  WorkParameter::getApiSnsTwitterPostFromCCDictionary(answer, &post);
  if (m_delegate) m_delegate->callbackApiSnsTwitterPost(post);
}

// ---- lookups ----

int ElectionWork::getElectionEventId() {
  MEvent event;
  if (!Data::EventDataWork().getEnableMEvent(kEventTypeElection, &event)) return 0;
  return event.eventId;
}

int ElectionWork::getEventVoteItemId() {
  const int eventId = getElectionEventId();
  MElectionEvent election;
  // The test for 0 comes first, so the master table is not asked for an event that was not found.
  if (eventId == 0 || !Data::ElectionDataWork().getMElectionEvent(eventId, &election)) return 0;
  return election.voteItemId;
}

int ElectionWork::getEventVoteItemCount() {
  const int itemId = getEventVoteItemId();
  if (itemId == 0) return 0;
  return UserRowStore::cachedConsumeItem(itemId).count;
}

// Uses getPublicMEvent(), whereas getElectionEventId() uses getEnableMEvent(), so this can find an
// event while that one returns 0. The day is counted from the end time, not by the calendar: an
// event ending at 14:00 has its first day until 14:00 on the next date.
bool ElectionWork::isCalcFirstDay() {
  MEvent event;
  if (!Data::EventDataWork().getPublicMEvent(kEventTypeElection, &event)) return false;
  const long end = ZelvothTime::getTimeFromAPIFormatJST(event.endDatetime);
  return ZelvothTime::sharedTime()->betweenTime(end, end + ZelvothTime::kSecondsPerDay);
}

bool ElectionWork::isSnsCampaignTerm(ElectionCommon::eSnsType type) {
  for (const MSnsCampaign& campaign : Data::SnsDataWork().getMSnsCampaignListAll()) {
    if (campaign.snsCampaignType != static_cast<int>(type)) continue;
    // Returns from inside the loop, so the first row of the type decides alone and the order of
    // the master list matters. Only when no row has the type does the loop run out and give false.
    return ZelvothTime::sharedTime()->betweenTime(ZelvothTime::getTimeFromAPIFormatJST(campaign.startDatetime),
                                                  ZelvothTime::getTimeFromAPIFormatJST(campaign.endDatetime));
  }
  return false;
}

}  // namespace Work
