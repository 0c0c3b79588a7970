// @file The home request, its answer, the deck duplicate check and the home voices.
#include "Classes/Work/MyPageWork/MyPageTopWork.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/ErrorDictionaryLog.h"
#include "Classes/Work/MyPageWork/MyPageTopWorkCallBack.h"
#include "Classes/Work/ReplyReader.h"
#include "Classes/Work/TutorialWork.h"
#include "Classes/Work/VothTutorialWork.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiConnect.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiUtil.h"
#include "Classes/network/ClientPlatform.h"
#include "data/master/card/MCard.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserCharacter.h"
#include "data/user/IUserMainMission.h"
#include "data/user/IUserStampcard.h"
#include "data/user/IUserDeck.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "data/work/CardDataWork.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/DeckDataWork.h"
#include "data/work/SchoolDataWork.h"
#include "data/work/VoiceDataWork.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/Random.h"

namespace Work {

namespace {

// Fetches the home answer, writes its data into the game's stores and hands it to the callback; it
// also holds the deck duplicate check and the choice of voices. ApiRequestMyPageTop() sends the
// request, and a connection error comes back through ApiCallbackError() into retryApi(), which
// sends it again until the retry count passes its limit. A successful answer goes through
// errorHandling(), storeAnswer() and tell() in that order, so the stores are written before the
// callback acts on them. The deck and voice methods read cached user data and need no request
// under way.
constexpr int kLongLoginCardType = 6;
constexpr int kMainMissionType = 1;
constexpr const char* kBeginnerFreeGacha = "DRAW_BEGINNER_FREE_GACHA";

Network::ClientPlatform& platform() { return Network::ClientPlatform::get(); }

// Fisher-Yates over the seeded random source.
template <typename T>
void shuffle(std::vector<T>& list) {
  // Slot i-1 swaps with a random slot from 0 to i-1, itself included, so an element may stay in
  // place. Lists of zero or one element draw no random number.
  for (size_t i = list.size(); i > 1; --i) {
    const size_t j = engine::Random::getInstance()->nextBelow(static_cast<uint32_t>(i));
    std::swap(list[i - 1], list[j]);
  }
}

bool cachedCard(const std::string& userCardId, IUserCard* out) {
  return Data::CardDataWork().getIUserCard(out, userCardId.c_str());
}

// The character of a cached card, or 0.
int characterOfCard(const std::string& userCardId) {
  IUserCard card;
  if (!cachedCard(userCardId, &card)) return 0;
  MCard master;
  if (!Data::CardDataWork().getMCard(&master, card.cardId)) return 0;
  return master.characterId;
}

// Removes every entry equal to the id and lowers left by the number removed, so the caller can
// compare removals with the duplicates it counted.
void removeId(std::vector<std::string>& list, const std::string& id, int& left) {
  const auto before = list.size();
  list.erase(std::remove(list.begin(), list.end(), id), list.end());
  left -= static_cast<int>(before - list.size());
}

void upsertStampcard(const StampCard& card) {
  IUserStampcard row;
  row.stampcardId = card.stampcardId;
  row.userId = card.userId;
  row.totalAcquireCount = card.totalAcquireCount;
  row.dayCount = card.dayCount;
  copyTextField(row.lastAcquiringDate, sizeof row.lastAcquiringDate, card.lastAcquiringDate);
  row.stampcardCount = card.stampcardCount;
  row.stampcardType = card.stampcardType;
  Data::UserDataManager::sharedManager()->getUserStampcardData()->setIUserStampcard(row);
}

void updateMainMission(const Mission& mission) {
  // A missionId of 0 stands for no mission here, and other mission types leave the main mission
  // rows alone.
  if (mission.missionId == 0 || mission.missionType != kMainMissionType) return;
  Data::SchoolDataWork school;
  IUserMainMission row;
  // Only a row that is already stored gets updated; it is read first so that its other fields
  // survive the write.
  if (!school.getIUserMainMission(&row, Data::MyUserData::getMyUserId(), mission.missionId)) return;
  row.statusType = mission.missionStatus;
  school.setIUserMainMission(row);
}

// Erases at most one entry, the first match; a list without one stays as it is.
void dropFirstBeginnerGacha(std::vector<NewArrivals>& list) {
  const auto found = std::find_if(list.begin(), list.end(), [](const NewArrivals& entry) {
    return std::strcmp(entry.arrivalsType, kBeginnerFreeGacha) == 0;
  });
  if (found != list.end()) list.erase(found);
}

}  // namespace

MyPageTopWork::MyPageTopWork() = default;

MyPageTopWork::~MyPageTopWork() { m_callback = nullptr; }

// ---- request ----

void MyPageTopWork::ApiRequestMyPageTop() {
  // The count is tested before sending and raised after each failure. With a limit of 3, requests
  // go out at counts 0 to 3, four in all, and count 4 leads to the title scene. The reset lets a
  // later visit start with a full set of tries.
  if (m_retryCount > kMaxRetries) {
    m_retryCount = 0;
    platform().changeSceneForApiRetryError(kRetryErrorMessage, SceneConst::kSceneIdTitle, kApiType);
    return;
  }
  // The connection is made on the first request and reused by the retries.
  if (!m_connect) m_connect = std::make_unique<Network::ApiConnect>();
  m_connect->SetRequestDictionary(Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForDefault());
  m_connect->SetCallbackData(this, Network::apiconnectdata_selector(&MyPageTopWork::ApiCallbackMyPageTop),
                             Network::apiconnecterror_selector(&MyPageTopWork::ApiCallbackError));
  platform().showLoadingIndicator(true, false);
  m_connect->RequestNetwork(kApiType, Network::CCHttpNetwork::kHttpContentGzipText, true);
}

void MyPageTopWork::retryApi() {
  ++m_retryCount;
  ApiRequestMyPageTop();
}

// ---- answer ----

void MyPageTopWork::ApiCallbackError(int code, CCDictionary* message) {
  platform().hideLoadingIndicator();
  logErrorDictionary("MyPageTopWork", code, message);
  retryApi();
}

void MyPageTopWork::ApiCallbackMyPageTop(std::string* text) {
  platform().hideLoadingIndicator();
  CCDictionary* answer = text ? CCJSONConverter::sharedConverter()->dictionaryFrom(text->c_str()) : nullptr;
  if (!answer) {
    CCLog("MyPageTopWork: the home answer is not a JSON object");
    return;
  }
  ApiCommonResponse common;
  WorkParameter::getApiCommonResponseFromCCDictionary(answer, &common);
  if (errorHandling(common)) return;
  // Reset only once the answer has passed errorHandling(), so connection errors in a row keep
  // adding up.
  m_retryCount = 0;
  APIMyPageParam param;
  WorkParameter::getAPIMyPageParamFromCCDictionary(answer, &param);
  storeAnswer(param);
  tell(param);
}

// True means the answer must not be processed further. The common handling goes first; a status it
// leaves alone but that is not success is reported to the callback as an empty answer.
bool MyPageTopWork::errorHandling(const ApiCommonResponse& response) {
  if (Network::ApiUtil::apiCommonErrorHandling(&response, true, false)) return true;
  if (response.status == Network::ApiUtil::kResultSuccess) return false;
  ApiResponseError();
  return true;
}

void MyPageTopWork::ApiResponseError() { tell(emptyAnswer()); }

// The callback is still called after a refused request; the coin of -1 is the value set on this
// otherwise default param.
APIMyPageParam MyPageTopWork::emptyAnswer() {
  APIMyPageParam param;
  param.userMoney.coin = -1;
  return param;
}

// Takes the param by reference because it may trim newArrivals; tell() then passes on the trimmed
// list, so the callback sees the same entries as were kept here.
void MyPageTopWork::storeAnswer(APIMyPageParam& param) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  data->setPvpBp(param.pvpBp);
  data->setPvpBpMaxRecoveryTime(ZelvothTime::getTimeFromAPIFormatJST(param.pvpBpMaxRecoveryTime.c_str()));
  if (data->getAppVersionFlag()) dropFirstBeginnerGacha(param.newArrivals);
  for (const StampCard& card : param.stampCard) {
    // Other card types are not stored here; they reach the callback in the param only.
    if (card.stampcardType == kLongLoginCardType) upsertStampcard(card);
  }
  data->setGoldSale(param.goldSaleFlg);
  updateMainMission(param.mainMissionInfo);
  TutorialWork::checkMissionDataLossTime();
  VothTutorialWork::setTutorialProgressType(param.minivothTutorialProgressType);
  m_timeRangeType = param.timeRangeType;
}

void MyPageTopWork::tell(const APIMyPageParam& param) {
  if (m_callback) m_callback->myPageTopWorkCallBack(param);
}

// ---- deck check ----

bool MyPageTopWork::checkForValidateOneDeck(IUserDeck& deck, const CardLookup& lookup) {
  // Main cards are collected before sub cards, and an id that the lookup cannot resolve is left
  // out of the comparison and stays in the deck.
  std::vector<IUserCard> cards;
  for (const auto* list : { &deck.mainUserCardIds, &deck.subUserCardIds }) {
    for (const std::string& id : *list) {
      IUserCard card;
      if (lookup(id, &card)) cards.push_back(card);
    }
  }
  // Equal cardIds keep their list order.
  std::stable_sort(cards.begin(), cards.end(),
                   [](const IUserCard& a, const IUserCard& b) { return a.cardId < b.cardId; });
  std::vector<std::string> duplicates;
  // The start values stand for no previous card, which relies on real cards not having cardId 0.
  int previousCardId = 0;
  int previousLimitBreak = 0;
  for (const IUserCard& card : cards) {
    // Two cards clash only when both cardId and limitBreakCount agree, and the later one is
    // recorded. If main holds a and sub holds b, both with cardId 10 and limit break 0, the stable
    // sort keeps a first, so b is removed from sub and a stays.
    if (card.cardId == previousCardId && card.limitBreakCount == previousLimitBreak) duplicates.push_back(card.userCardId);
    previousCardId = card.cardId;
    previousLimitBreak = card.limitBreakCount;
  }
  if (duplicates.empty()) return true;
  int left = static_cast<int>(duplicates.size());
  for (const std::string& id : duplicates) {
    removeId(deck.subUserCardIds, id, left);
    removeId(deck.mainUserCardIds, id, left);
  }
  // Zero means that as many entries were removed as duplicates were recorded; in the example above
  // left goes from 1 to 0.
  if (left != 0) engine::assertFailed("checkForValidateOneDeck");
  return false;
}

// Uses the cached user cards as the lookup; the other overload lets a caller supply its own.
bool MyPageTopWork::checkForValidateOneDeck(IUserDeck& deck) { return checkForValidateOneDeck(deck, &cachedCard); }

bool MyPageTopWork::checkForValidateAllDeckList() {
  Data::DeckDataWork decks;
  bool allPassed = true;
  // The deck is a copy that the check edits in place, so removed cards vanish from storage only
  // through the writes below. The loop goes on after a failed deck, so each deck gets repaired in
  // one call.
  for (IUserDeck deck : decks.getIUserDeckListAll()) {
    if (checkForValidateOneDeck(deck)) continue;
    allPassed = false;
    // The deck cards of the deck, then the deck row with its two card-id lists.
    decks.setIUserDeck(deck);
    Data::UserDataManager::sharedManager()->getUserDeckData()->setIUserDeck(deck);
  }
  return allPassed;
}

// ---- voices ----

int MyPageTopWork::voiceCategoryForTimeRange(int timeRangeType) {
  switch (timeRangeType) {
    case 10: return 3005;
    case 20: return 3006;
    case 30: return 3007;
    case 40: return 3008;
    default: return kVoiceGreeting;
  }
}

// The greeting passes before the file and points are looked at. Chat categories need an existing
// file and, where a condition exists, enough points: a condition of 50 refuses 49 and accepts 50.
bool MyPageTopWork::isChatVoiceAllowed(int category, bool fileFound, bool hasBelovedCondition, int conditionValue,
                                       int belovedPoint) {
  if (category == kVoiceGreeting) return true;
  if (category < kVoiceChatFirst || category > kVoiceChatLast) return false;
  if (!fileFound) return false;
  return !hasBelovedCondition || belovedPoint >= conditionValue;
}

// Picks one voice of the category at random by shuffling and taking the first. An uncached card, a
// card without master data and a category without voices all give an empty path.
std::string MyPageTopWork::getCharaVoicePath(const std::string& userCardId, int category) {
  const int characterId = characterOfCard(userCardId);
  if (characterId == 0) return "";
  std::vector<MVoice> voices;
  Data::VoiceDataWork().getMVoiceListAtCategory(&voices, characterId, category);
  if (voices.empty()) return "";
  shuffle(voices);
  return voices.front().voicePath;
}

std::vector<std::string> MyPageTopWork::getCharaVoicePathListChat(const std::string& userCardId) {
  std::vector<std::string> paths;
  const int characterId = characterOfCard(userCardId);
  if (characterId == 0) return paths;
  IUserCharacter character;
  // A character without a user row counts as 0 points, so voices without a condition stay
  // available.
  const int beloved =
      Data::CharacterDataWork().getIUserCharacter(&character, Data::MyUserData::getMyUserId(), characterId)
          ? character.belovedPoint
          : 0;
  Data::VoiceDataWork voiceData;
  std::vector<MVoice> voices;
  voiceData.getMVoiceListAtCharacter(&voices, characterId);
  for (const MVoice& voice : voices) {
    MVoiceCondition condition;
    const bool hasCondition = voiceData.getMVoiceCondition(&condition, voice.voiceId, kVoiceConditionBeloved);
    const bool found = CCFileUtils::sharedFileUtils()->isFileExist(voice.voicePath);
    if (isChatVoiceAllowed(voice.voiceCategoryType, found, hasCondition, std::atoi(condition.value), beloved)) {
      paths.emplace_back(voice.voicePath);
    }
  }
  // Shuffled after filtering, so the caller can play the list from front to back in random order
  // without repeating an entry.
  shuffle(paths);
  return paths;
}

}  // namespace Work
