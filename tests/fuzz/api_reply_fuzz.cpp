// @file Fuzz target of the server reply path: inflate, JSON, every described record, row copies and result codes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/network/ApiUtil.h"
#include "Classes/network/CCHttpNetwork.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserCardDictionary.h"
#include "data/user/IUserCharacter.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserGift.h"
#include "data/user/IUserMinivothCharacter.h"
#include "data/user/IUserMinivothInterior.h"
#include "data/user/IUserMinivothItem.h"
#include "data/user/IUserMinivothMoney.h"
#include "data/user/IUserMoney.h"
#include "data/user/IUserQuest.h"
#include "data/user/IUserStatus.h"
#include "data/user/TUserQuestCardReward.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"

namespace {

// Runs once per process, from the static in LLVMFuzzerTestOneInput, and prepares the state that
// all later inputs share: a quiet log, a private writable folder and a scene manager with a
// current scene. It returns a bool only so that a static variable can be initialised with it; the
// value is the same whether or not the folder could be made.
bool start() {
  engine::LogRecorder::getInstance()->setEcho(false);
  // Whatever the handling writes (the user defaults) goes to a folder of its own.
  char folder[] = "/tmp/api_reply_fuzz_XXXXXX";
  // mkdtemp replaces the six X characters in place, which is why folder is a char array and not a
  // pointer to a literal. It returns the path without a trailing slash, so one is added, as in
  // "/tmp/api_reply_fuzz_ab12Cd/". If it returns null, the writable path stays as it was.
  if (mkdtemp(folder)) CCFileUtils::sharedFileUtils()->setWritablePath(std::string(folder) + "/");
  // The manager has to exist before getInstance is used on the next line, and both steps come
  // before the first reply, so the result code handling at the end of decodeEverything already
  // finds a manager and a current scene.
  SceneManager::createInstance()->create();
  SceneManager::getInstance()->setCurrentSceneId(1000);
  return true;
}

// A nested record's dictionary, or the reply itself when there is none under the key.
CCDictionary* nestedOr(CCDictionary* reply, const char* key) {
  // A dynamic_cast of null gives null, so a missing key and a value of another kind end the same
  // way: the caller gets the reply itself. With {"userMoney": {...}} the inner dictionary is
  // returned, with {"userMoney": 5} the outer one. The result is therefore never null as long as
  // reply is not, which the entry point checks before any decoding.
  auto* nested = dynamic_cast<CCDictionary*>(reply->objectForKey(std::string(key)));
  return nested ? nested : reply;
}

// Reads one record and then copies it into a row of its own type. Both types are deduced from the
// two function pointers, and Record appears in each of them, so a decoder paired with the copy
// function of a different record does not compile. The key is not covered by that check: a
// misspelt one compiles and makes nestedOr hand over the whole reply every time.
template <class Record, class Row>
void decodeAndCopy(CCDictionary* reply, const char* key, void (*decode)(CCDictionary*, Record*),
                   void (*copy)(Row*, const Record*)) {
  // Fields that decode leaves alone, for instance because their key is absent, keep what default
  // construction gave them, and copy receives the record in that state.
  Record record;
  decode(nestedOr(reply, key), &record);
  // Row and record are locals of this call, so nothing in them carries over to the next record or
  // the next input, and the record is still alive while copy reads from it.
  Row row;
  copy(&row, &record);
}

// For records that are only read, without a row copy. The type comes from the decoder's second
// parameter, so adding a record takes one more call and no type name. The decoder must be a plain
// function or static member of the form void(CCDictionary*, Record*); any other return type or
// first parameter fails to match. The record is destroyed on return, so its destructor runs on
// whatever was decoded.
template <class Record>
void decodeRecord(CCDictionary* reply, void (*decode)(CCDictionary*, Record*)) {
  Record record;
  decode(reply, &record);
}

// The replies of rewards, gifts, home, cards, growth, gacha, shop, quests, stories, raids and the
// school map; their nested records are read through them.
void decodeResponseRecords(CCDictionary* reply) {
  using Work::WorkParameter;
  // Each decoder in this list gets the whole reply, not a nested dictionary, and fills a record of
  // its own. The kind of reply is not examined first: text shaped for one record also goes through
  // all the others, which then have to cope with absent keys and values of unexpected kinds.
  decodeRecord(reply, &WorkParameter::getAGiftUnreceivedParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAGiftReceivedHistoryParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAGiftReceiveParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIMyPageParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIUserPartnerCardFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getDeckStatusFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getADeckParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getACardSellParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getTDeckCharacterEditFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiAlbumBonusRewardListFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiAlbumBonusRewardReceiveListFromCCDictionary);
  decodeRecord(reply, &WorkParameter::copyUserCardNewInformationFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getACardEnhanceParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getACardLimitBreakParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAKizunaBurstParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiConvergeFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiPresentFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiCharacterBelovedFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAGachaDrawParamFromCCDictionary);
  // In spite of the List ending, this decoder and the next take a single CCDictionary*, as
  // decodeRecord could not accept them otherwise. Readers that take a CCArray* belong in
  // decodeLists.
  decodeRecord(reply, &WorkParameter::getAPIGachaMixerCardListFromCCDictionaryList);
  decodeRecord(reply, &WorkParameter::getGachaSugorokuResultFromCCDictionaryList);
  decodeRecord(reply, &WorkParameter::getAShopParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getShopProductListFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAGoldStoreListParamFromCCDictionary);
  // The naming of the decoders is not uniform, and some lack the FromCCDictionary ending. Only the
  // signature matters to decodeRecord.
  decodeRecord(reply, &WorkParameter::getApiPurchaseAgeAuthorizeParam);
  decodeRecord(reply, &WorkParameter::getApiCostumeBoxTopParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiCostumeBoxDrawParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAUserItemUseNovelParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAQuestExecuteParam);
  decodeRecord(reply, &WorkParameter::getNormalResultFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getSetFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getUserInfoFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAQuestResouceParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getQuestEventInfoFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPINovelGetParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiTutorialProgressGetParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIEventStoryGetParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiResponseVoiceGet2FromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIRaidQuestListParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIRaidQuestGetParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIRaidQuestExecuteParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIRaidBossAdvanceParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIRaidBossExecuteParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIRaidBossListParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIRaidHistoryListParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIRaidHistoryDetailParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getRaidEventInfoFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getSchoolStatusParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getMapAppointmentAcceptParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getMapAppointmentClearParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getMapChatParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getMissionFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getSchoolClearParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getStampCardFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getGvgEventInfoFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getShopMinivothPurchaseResultFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getMinivothGachaResultFromCCDictionary);
  // Here the reply itself is read as the character. decodeEventRecords uses the same decoder
  // again, but there prefers the dictionary under "minivothCharacter" and adds the row copy. If
  // that key holds no dictionary, both calls read the same input.
  decodeRecord(reply, &WorkParameter::getMinivothCharacter);
  // From here on a nested dictionary is preferred. A reply with a dictionary under "userQuest" has
  // only that inner part decoded by this call, while one with an array there falls back to its top
  // level, so a single input exercises one of the two forms and not both.
  decodeAndCopy(reply, "userQuest", &WorkParameter::getUserQuestFromCCDictionary, &WorkParameter::copyUserQuestParam);
  // This copy function is a free function of the namespace Work, unlike its neighbours in
  // WorkParameter. Both fit the same parameter, because the address of a static member function is
  // an ordinary function pointer.
  decodeAndCopy(reply, "userQuestCardReward", &WorkParameter::getUserQuestCardRewardFromCCDictionary,
                &Work::copyUUserQuestCardRewardParam);
  decodeAndCopy(reply, "minivothMoney", &WorkParameter::getMinivothMoney, &WorkParameter::copyUserMinivothMoneyParam);
}

// The replies of PvP, seasons, guild battles, guilds, boards, talk, the mini room, the dice game,
// the casino, the election, the produce event and wish events.
void decodeEventRecords(CCDictionary* reply) {
  using Work::WorkParameter;
  // Works like the list in decodeResponseRecords: the same reply, one fresh record per call, no
  // result kept. A new decoder can go at any position, since no call uses the record of another.
  decodeRecord(reply, &WorkParameter::getAPIPvpTopGetParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIPvpTargetsMatchingParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIPvpBattleExecuteParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getPvpUserEventFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiPvpSeasonStatusGetParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIPvpSeasonRankingFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getPartnerDetailFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getUserPvpFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getGvgAPIBattleStatusParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getGvgAPISupportParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getGvgAPIOracleParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getGvgAPIGuildMemberParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiEventAreaEntryParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiEventAreaListParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getGvgAPIBattleParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getGvgAPIHistoryParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getGvgAPIHistoryListParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getGvgAPIGvgHistoryResultFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getGuildInfoFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIGuildCreateParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIGuildApplicationFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIGuildSearchParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIGuildSearchRankingGetParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIGuildMemberApplicationRequestFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIGuildAppointmentFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIGuildInvestFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIGuildMemberFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIGuildMemberDeleteFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIGuildTopGetParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIGuildMemberApplicationFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIGuildMemberApplicationApproveFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIGuildMemberApplicationRejectFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIGuildInviteSearchParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIGuildInviteRequestGetParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIGuildInviteAwaitGetParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getMGuildRoleFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getABbsTopicGetLongParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getABbsTopicGetParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getABbsTopicCreateParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getABbsTopicDeleteParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getABbsResponseGetParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getABbsResponseCreateParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getABbsResponseDeleteParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIGuildBbsDelete);
  decodeRecord(reply, &WorkParameter::getApiTalkCreateGetParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiTalkFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiTalkRoomGroupFavoriteParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiApiTalkResourceVoiceGetParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getMessageUserListGetFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getMessageSendFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getMessageListGetFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getLikeSendFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getLikeReceiveGetFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiSnsMessageShowFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiSnsTwitterPostFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIUserProfileMessageFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiResponseVothRoomGetFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiResponseVothRoomVisitFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiResponseVothRoomEditFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiResponseDeckItemEditFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiResponseMinivothCharacterListFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiResponseCommunicationClearFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiMinivothTutorialCommunicationExecFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiMinivothTutorialUpdateFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiMinivothInteriorSellFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiMinivothItemSellFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiMinivothBoardUpdateFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiResponseMinivothResourceCharacterGetFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiResponseMinivothResourceGimmickGetFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiResponseMinivothResourceInteriorGetFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiResponseMinivothResourceRoomGetFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiDicegameMapGetFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiDicegameDiceThrowFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiDicegameChallengeExecFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiDicegameChallengeCancelFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiDicegameRaiseCardTopFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiDicegameRaiseCardEnhanceFromCCDictionary);
  // The dice and raise records are read straight from the top level, without a key, so fields
  // placed directly in the reply reach these two decoders.
  decodeRecord(reply, &WorkParameter::getUserDiceFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getUserRaiseFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiCasinoTopParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiCasinoPokerStartParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiCasinoPokerResultParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiCasinoDoubleUpStartParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiCasinoDoubleUpEndParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiElectionTopFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiElectionVotingTopFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiElectionVotingExecuteFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiElectionDailyRankingPrefigureFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAProduceEventGetParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAProduceEventExecuteParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAProduceEventCommunicationParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiWishQuestPvpExecuteParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiWishQuestGetParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiWishQuestExecuteParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiWishQuestTreasureExecuteParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiWishRouletteGetParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiWishRouletteExecuteParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiWishChallengeGetParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiWishChallengeExecuteParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiWishBingoInfoGetParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiWishBingoSheetNextParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiWishGuildHistoryParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiRoundResultHistoryParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiRoundMemberParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getExecutionWishChallengeFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getRankingGuildResultFromCCDictionary);
  // Second use of this decoder, now with the nested dictionary if there is one, and followed by
  // the copy into a row.
  decodeAndCopy(reply, "minivothCharacter", &WorkParameter::getMinivothCharacter,
                &WorkParameter::copyUserMinivothCharacterParam);
  decodeAndCopy(reply, "minivothItem", &WorkParameter::getMinivothItem, &WorkParameter::copyUserMinivothItemParam);
  decodeAndCopy(reply, "minivothInterior", &WorkParameter::getMinivothInterior,
                &WorkParameter::copyUserMinivothInteriorParam);
  // This one takes a single value instead of a dictionary, so it fits neither helper. The result
  // of objectForKey goes in unchecked: a value of any kind, or whatever the lookup gives for a
  // missing key, reaches the conversion.
  WorkParameter::getPokerHandTypeFormCCObject(reply->objectForKey(std::string("handType")));
}

// Every array member through the lists read by themselves.
void decodeLists(CCDictionary* reply) {
  using Work::WorkParameter;
  // Walks the members by position, so an array is found under any key. Five readers run per array:
  // a reply with three members, two of them arrays, makes ten reader calls. Only the top level is
  // walked; an array inside a nested dictionary is not visited here.
  for (unsigned int index = 0; index < reply->count(); ++index) {
    auto* list = dynamic_cast<CCArray*>(reply->elementAt(index)->getObject());
    // Skips members that are not arrays. An empty array is not null and still goes through the
    // readers, which covers the case of a list without elements.
    if (!list) continue;
    // The output vectors are created anew for each array, so results do not pile up from one list
    // to the next. The cast above has checked the list but not its elements, which may be of any
    // kind when the readers meet them.
    std::vector<Work::DeckInfo> decks;
    WorkParameter::getDeckInfoFromCCDictionary(list, &decks);
    std::vector<std::string> ids;
    WorkParameter::getUsedUserCardIdListFromCCDictionary(list, &ids);
    std::vector<Work::GachaSheetResult> sheets;
    WorkParameter::getGachaSheetResultFromCCDictionaryList(list, &sheets);
    std::vector<Work::GuildInfo> guilds;
    WorkParameter::getAPIGuildRecommendFromCCDictionary(list, &guilds);
    std::vector<Work::GuildMemberHistory> history;
    WorkParameter::getAPIGuildMembersHistoryFromCCDictionary(list, &history);
  }
}

void decodeEverything(CCDictionary* reply) {
  using Work::WorkParameter;
  // Declared at this level, unlike the records inside the helpers, because the result code
  // handling at the end of the method needs it again. It has to be filled before that point.
  Work::ApiCommonResponse common;
  WorkParameter::getApiCommonResponseFromCCDictionary(reply, &common);
  Work::APIRegistUser account;
  WorkParameter::getAPIRegistUserFromCCDictionary(reply, &account);
  Work::APIEntryGet entry;
  WorkParameter::getAPIEntryGetParamFromCCDictionary(reply, &entry);

  // The string names the member that holds the record and must be kept in step with the decoder by
  // hand. If it is wrong, nothing fails visibly: nestedOr falls back to the reply and the nested
  // record is no longer reached by this call.
  decodeAndCopy(reply, "userStatus", &WorkParameter::getUserStatusFromCCDictionary,
                &WorkParameter::copyUserStatusParam);
  decodeAndCopy(reply, "userMoney", &WorkParameter::getUserMoneyFromCCDictionary, &WorkParameter::copyUserMoneyParam);
  decodeAndCopy(reply, "userCard", &WorkParameter::getUserCardFromCCDictionary, &WorkParameter::copyUserCardParam);
  decodeAndCopy(reply, "userCardDictionary", &WorkParameter::getUserCardDictionaryFromCCDictionary,
                &WorkParameter::copyUserCardDictionaryParam);
  decodeAndCopy(reply, "userCharacter", &WorkParameter::getUserCharacterFromCCDictionary,
                &WorkParameter::copyUserCharacterParam);
  decodeAndCopy(reply, "userConsumeItem", &WorkParameter::getUserConsumeItemFromCCDictionary,
                &WorkParameter::copyUserConsumeItemParam);
  decodeAndCopy(reply, "userGift", &WorkParameter::getUserGiftFromCCDictionary, &WorkParameter::copyUserGiftParam);
  // The account shift and the warning are decoded without a row copy, so they call nestedOr
  // directly but keep its fallback to the whole reply.
  Work::UserAccountShiftDto shift;
  WorkParameter::getUserAccountShiftDtoFromCCDictionary(nestedOr(reply, "userAccountShift"), &shift);
  Work::UserWarning warning;
  WorkParameter::getUserWarningFromCCDictionary(nestedOr(reply, "userWarning"), &warning);
  decodeResponseRecords(reply);
  decodeEventRecords(reply);
  decodeLists(reply);

  // Every member through every primitive, whatever its kind.
  for (unsigned int index = 0; index < reply->count(); ++index) {
    // No cast and no null check here, in contrast to decodeLists: the conversions are meant to
    // meet dictionaries, arrays, text and numbers alike. A reply with three members gives twelve
    // conversions, and their results are dropped.
    CCObject* value = reply->elementAt(index)->getObject();
    WorkParameter::getIntFromCCObject(value, nullptr);
    WorkParameter::getBoolFromCCObject(value, nullptr);
    WorkParameter::getFloatFromCCObject(value, nullptr);
    WorkParameter::getStringFromCCObject(value, nullptr);
  }

  // Runs last, on the common response filled at the top of this method, and also when the reply
  // carried no result fields, in which case the handlers see what the decoder left there. Both
  // calls get the same object, so the second sees any change the first makes to it.
  Network::ApiUtil::apiCommonErrorHandling(&common, true, false);
  Network::ApiUtil::apiPaymentErrorHandling(&common);
}

}  // namespace

// libFuzzer calls this again and again in one process, so everything made for one input has to be
// gone before the return. The bytes belong to the caller and need not end in a zero, so they are
// copied into a vector first. They then pass through decodeReplyText, the JSON converter and, if
// that yields a dictionary, decodeEverything.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A local static is initialised on the first call only, so the folder and the scene manager are
  // made once and not per input. The cast to void keeps the otherwise unread variable from raising
  // a warning.
  static const bool started = start();
  (void)started;
  // The reply text as the transport hands it over in the gzip-accepting mode.
  const std::string text = Network::CCHttpNetwork::decodeReplyText(std::vector<char>(data, data + size));
  // Text that does not give a dictionary ends here, having tested only the reply decoding and the
  // parser. c_str() hands over a zero-terminated string, so a zero byte within the text ends it
  // for the parser: "{}", a zero and more bytes are read as "{}".
  if (CCDictionary* reply = CCJSONConverter::sharedConverter()->dictionaryFrom(text.c_str())) decodeEverything(reply);
  // The reply is not released by hand; it is left to the pool. Clearing must therefore wait until
  // decodeEverything has returned, as the dictionaries and values it works on would otherwise be
  // freed under it. Without this line the objects of every input would add up over the run.
  CCAutoreleasePool::getInstance()->clear();
  // Empties the recorder so that its messages do not accumulate over many inputs. The 0 returned
  // afterwards tells libFuzzer that the input may be kept in its corpus.
  engine::LogRecorder::getInstance()->clear();
  return 0;
}
