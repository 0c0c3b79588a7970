// @file The tutorial's server calls, their answers, the tutorial resources, the tutorial gacha cards and the first-mission guide step.
#include "Classes/Work/TutorialWork.h"

#include <algorithm>
#include <vector>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/ErrorDictionaryLog.h"
#include "Classes/Work/ReplyReader.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ApiConnect.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiUtil.h"
#include "Classes/network/ClientPlatform.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "data/work/CardDataWork.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/CouponDataWork.h"
#include "data/work/SchoolDataWork.h"
#include "data/work/VoiceDataWork.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCUserDefault.h"

namespace Work {

namespace {

// The API numbers given to the connection. They are separate from the Request values, which only
// tell this class which answer it is waiting for.
constexpr int kStatusApi = 168;
constexpr int kUpdateApi = 169;
constexpr int kPartnerApi = 170;
constexpr int kNameApi = 171;
constexpr int kInviteApi = 172;

constexpr int kCodeNgWord = 22306;
// The invitation refusals form a range with both ends included: 22501, 22502 and 22503.
constexpr int kCodeInviteFirst = 22501;
constexpr int kCodeInviteLast = 22503;
// Let through by isAnswerCode and compared nowhere else, so it takes the same path as plain
// success.
constexpr int kCodeAccepted = 23501;
constexpr int kCardShowVoiceCategory = 5016;
constexpr int kDefaultInviteCampaignId = 1;

constexpr int kStatusAccepted = 1;
constexpr int kStatusAchieved = 2;
constexpr int kStatusCleared = 3;
constexpr int kStepQuest = 3;
constexpr int kStepFinished = 100;
// Also the step for a player without missions, whose status reads 0.
constexpr int kStepUndecided = 0;

Network::ClientPlatform& platform() { return Network::ClientPlatform::get(); }
Network::ApiRequestGenerator* generator() { return Network::ApiRequestGenerator::sharedApiGenerator(); }

std::function<void(int)>& partnerHandler() {
  // A static inside the function is built on first use, so a handler can be registered during
  // start-up whatever the order of initialisation. All TutorialWork objects share this one
  // handler.
  static std::function<void(int)> handler;
  return handler;
}

void tellPartner(int characterId) {
  // Calling an empty std::function throws, hence the test before the call.
  if (partnerHandler()) partnerHandler()(characterId);
}

// Decides between handling and resending. Refusals such as the NG word are in the list because
// sending the same text again would not help; they go on to the handler, which tells the owner. A
// code not listed here is sent again.
bool isAnswerCode(int status) {
  return status == Network::ApiUtil::kResultSuccess || status == kCodeNgWord ||
         (status >= kCodeInviteFirst && status <= kCodeInviteLast) || status == kCodeAccepted;
}

int firstInviteCampaignId() {
  const std::vector<MInviteCampaign> campaigns = Data::CouponDataWork().getMInviteCampaignListAll();
  // Takes the first campaign in the order the data work lists them; the default stands in when the
  // list is empty.
  return campaigns.empty() ? kDefaultInviteCampaignId : campaigns.front().inviteCampaignId;
}

// Takes the array by reference, so the compiler supplies its size: 127 for the texts of
// TutorialGachaData. Passing a plain pointer does not compile, which rules out a wrong length.
template <size_t N>
void copyText(char (&field)[N], const char* text) {
  copyTextField(field, N, text);
}

}  // namespace

// Defined here, as is the destructor, because the header only forward-declares ApiConnect and the
// unique_ptr member needs the full type to delete it.
TutorialWork::TutorialWork() = default;

TutorialWork::~TutorialWork() {
  delegate = nullptr;
  // Detached before the members are destroyed, so a late report from the downloader does not reach
  // an object that is going away.
  m_downloader.setDelegate(nullptr);
}

void TutorialWork::setPartnerCharacterHandler(std::function<void(int characterId)> handler) {
  // Replaces the handler set before; an empty function switches the reports off.
  partnerHandler() = std::move(handler);
}

// ---- requests ----

void TutorialWork::send(int request, int apiType, const char* body) {
  // The callbacks do not say which request they belong to, so answers and retries are sorted by
  // this value. Starting another request before the answer has come would send that answer to the
  // wrong handler.
  m_request = request;
  // The first send runs with count 0 and the resends with 1 to 5. The sixth failure raises the
  // count to 6 and ends here, after six transmissions in all.
  if (m_retryCount > kMaxRetries) {
    // Cleared before leaving, so a request made later with this object starts with all its retries
    // again.
    m_retryCount = 0;
    platform().changeSceneForApiRetryError(kRetryErrorMessage, SceneConst::kSceneIdTitle, apiType);
    return;
  }
  // Created on the first send and reused by the later ones.
  if (!m_connect) m_connect = std::make_unique<Network::ApiConnect>();
  m_connect->SetRequestDictionary(body);
  m_connect->SetCallbackData(this, Network::apiconnectdata_selector(&TutorialWork::ApiCallbackResponse),
                             Network::apiconnecterror_selector(&TutorialWork::ApiCallbackError));
  platform().showLoadingIndicator(true, false);
  m_connect->RequestNetwork(apiType, Network::CCHttpNetwork::kHttpContentGzipText, true);
}

void TutorialWork::ApiRequestGetStatus() { send(kRequestStatus, kStatusApi, generator()->createRequestDictionaryForDefault()); }

void TutorialWork::ApiRequestUpdate(unsigned progress) {
  // The argument is kept because retryApi builds the whole request again from the members; the
  // other requests with an argument do the same.
  m_progress = progress;
  send(kRequestUpdate, kUpdateApi, generator()->createRequestDictionaryForTutorialUpdate(progress));
}

void TutorialWork::ApiRequestSelectPartner(unsigned characterId) {
  m_partnerId = characterId;
  send(kRequestPartner, kPartnerApi, generator()->createRequestDictionaryCharacterId(characterId));
}

void TutorialWork::ApiRequestSendName(std::string name) {
  // Moving is fine on a retry too: retryApi passes m_name by value, so `name` is a separate copy
  // and not the member itself.
  m_name = std::move(name);
  send(kRequestName, kNameApi, generator()->createRequestDictionaryForSendName(m_name.c_str()));
}

void TutorialWork::ApiRequestInvite(std::string code) {
  m_inviteCode = std::move(code);
  // The campaign is looked up on each send, retries included; only the code is remembered.
  send(kRequestInvite, kInviteApi,
       generator()->createRequestDictionaryForInvite(firstInviteCampaignId(), m_inviteCode.c_str()));
}

void TutorialWork::ApiRequestTutorialResource(std::list<std::string> urls) {
  if (urls.empty()) {
    // The owner is called back before this method returns, so it must be ready for the answer when
    // it makes the call.
    if (delegate) delegate->tutorialResourceDownLoadSuccess();
    return;
  }
  m_downloader.setDelegate(this);
  m_downloader.runDownloadAndSave(std::vector<std::string>(urls.begin(), urls.end()), false);
}

void TutorialWork::retryApi() {
  // Raised before the resend, because send compares the count with the limit.
  ++m_retryCount;
  switch (m_request) {
    case kRequestStatus:
      ApiRequestGetStatus();
      break;
    case kRequestUpdate:
      ApiRequestUpdate(m_progress);
      break;
    case kRequestPartner:
      ApiRequestSelectPartner(m_partnerId);
      break;
    case kRequestName:
      ApiRequestSendName(m_name);
      break;
    case kRequestInvite:
      ApiRequestInvite(m_inviteCode);
      break;
    default:
      break;
  }
}

// ---- answers ----

void TutorialWork::ApiCallbackError(int code, CCDictionary* message) {
  // Hidden before the retry, since send shows the indicator again; in the other order the resend
  // would run without it.
  platform().hideLoadingIndicator();
  logErrorDictionary("TutorialWork", code, message);
  retryApi();
}

void TutorialWork::ApiCallbackResponse(std::string* text) {
  platform().hideLoadingIndicator();
  // A null text and a text that cannot be parsed both end as a null answer and share the branch
  // below.
  CCDictionary* answer = text ? CCJSONConverter::sharedConverter()->dictionaryFrom(text->c_str()) : nullptr;
  if (!answer) {
    // An unreadable answer would leave the tutorial waiting: it counts as a failed transfer.
    CCLog("TutorialWork: the answer of request %d is not a JSON object", m_request);
    retryApi();
    return;
  }
  ApiCommonResponse common;
  WorkParameter::getApiCommonResponseFromCCDictionary(answer, &common);
  // When the common handling reports true, the answer ends here: it is neither retried nor passed
  // to the delegate.
  if (Network::ApiUtil::apiCommonErrorHandling(&common, true, false)) return;
  if (!isAnswerCode(common.status)) {
    retryApi();
    return;
  }
  switch (m_request) {
    case kRequestStatus:
      onStatusAnswer(answer);
      break;
    case kRequestUpdate:
      onUpdateAnswer(answer);
      break;
    case kRequestPartner:
      // The partner answer carries nothing that is read here, so an accepted code is enough.
      m_retryCount = 0;
      if (delegate) delegate->tutorialRequestComplete();
      break;
    case kRequestName:
      onNameAnswer(answer, common.status);
      break;
    case kRequestInvite:
      onInviteAnswer(answer, common.status);
      break;
    default:
      break;
  }
}

void TutorialWork::onStatusAnswer(CCDictionary* answer) {
  m_retryCount = 0;
  ApiTutorialProgressGetParam param;
  WorkParameter::getApiTutorialProgressGetParamFromCCDictionary(answer, &param);
  std::list<std::string> urls;
  // A negative progressType means there is no progress to take over: step and partner stay as they
  // are and the delegate gets an empty list.
  if (param.progressType >= 0) {
    Data::GameDataManager::sharedManager()->setTutorialStep(param.progressType);
    if (param.characterId > 0) tellPartner(param.characterId);
    for (const ResourceData& resource : param.tutorialResource.resourceList) urls.push_back(resource.signedUrl);
  }
  if (delegate) delegate->tutorialRequestCompleteWithResourceUrlList(urls);
}

void TutorialWork::onUpdateAnswer(CCDictionary* answer) {
  m_retryCount = 0;
  const ReplyReader reader(answer);
  // Tested for presence first, because a missing key would otherwise leave 0 and set the tutorial
  // back to step 0.
  if (reader.has("progressType")) {
    int progress = 0;
    reader.read("progressType", progress);
    Data::GameDataManager::sharedManager()->setTutorialStep(progress);
    if (reader.has("characterId")) {
      int characterId = 0;
      reader.read("characterId", characterId);
      tellPartner(characterId);
    }
  }
  if (delegate) delegate->tutorialRequestComplete();
}

void TutorialWork::onNameAnswer(CCDictionary* answer, int status) {
  if (status == kCodeNgWord) {
    if (delegate) delegate->tutorialRequestSendNameError(kNgWordMessage);
    return;
  }
  m_retryCount = 0;
  CCDictionary* user = ReplyReader(answer).dictionary("user");
  IUser* cached = Data::UserDataManager::sharedManager()->getMyUserData()->getMyUser();
  // The cached name changes only when the answer holds one and the player's record is loaded. This
  // happens before the delegate is told, so a screen that redraws in the callback can read the new
  // name; success is reported either way.
  if (user && user->objectForKey("name") && cached) ReplyReader(user).read("name", cached->name);
  if (delegate) delegate->tutorialRequestSendNameSuccess();
}

void TutorialWork::onInviteAnswer(CCDictionary* answer, int status) {
  if (status >= kCodeInviteFirst && status <= kCodeInviteLast) {
    // The refusal text comes from the server, unlike the NG word case, which uses a fixed message.
    std::string message;
    ReplyReader(answer).read("errorMessage", message);
    if (delegate) delegate->tutorialRequestIntroIdError(message);
    return;
  }
  if (delegate) delegate->tutorialRequestIntroIdSuccess();
}

void TutorialWork::callbackDownloadAndSave(bool ok) {
  if (ok && delegate) {
    delegate->tutorialResourceDownLoadSuccess();
    return;
  }
  // The delegate has no call for a failed download; the player is taken to another scene with the
  // error text instead.
  platform().changeSceneForError(kResourceErrorMessage, SceneConst::kSceneIdMypage, std::string());
}

// ---- tutorial gacha ----

bool TutorialWork::getGachaDataByCardId(TutorialGachaData* out, int cardId, int limitBreakCount) {
  if (!out) return false;
  Data::CardDataWork cards;
  MCard card;
  MCardEvolution evolution;
  // The evolution row depends on the limit break count as well as the card, so the same card can
  // give another rarity and image.
  if (!cards.getMCard(&card, cardId) || !cards.getMCardEvolution(&evolution, cardId, limitBreakCount)) return false;
  MCharacter character;
  // From here on the result is true even if the record is left untouched. All lookups come before
  // the first write, so it is filled completely or not at all; callers should pass a fresh record.
  if (!Data::CharacterDataWork().getMCharacter(&character, card.characterId)) return true;
  std::vector<MVoice> voices;
  Data::VoiceDataWork().getMVoiceListAtCategory(&voices, card.characterId, kCardShowVoiceCategory);
  if (voices.empty()) return true;
  out->rarityType = evolution.rarityType;
  copyText(out->cardImagePath, evolution.cardImagePath);
  copyText(out->name, character.nickName);
  // Text and voice path come from the same entry, the first of the category, so that they belong
  // together.
  copyText(out->comment, voices.front().serif);
  copyText(out->voicePath, voices.front().voicePath);
  return true;
}

// ---- first-mission guide ----

int TutorialWork::getFirstMissionProgressType() {
  // Kept in a local because `first` points into it; the status is read before the list goes.
  const std::vector<IUserMainMission> missions = Data::SchoolDataWork().getIUserMainMissionListAll();
  const IUserMainMission* first = nullptr;
  for (const IUserMainMission& mission : missions) {
    // Unsigned comparison puts negative ids last: -1 becomes 4294967295, so of 12, 5 and -1 the
    // mission 5 is chosen. With equal ids the earlier entry stays.
    if (!first || static_cast<unsigned>(mission.mainMissionId) < static_cast<unsigned>(first->mainMissionId)) {
      first = &mission;
    }
  }
  return first ? first->statusType : 0;
}

int TutorialWork::lossTimeStepFor(int statusType) {
  // Status 1 gives step 3, 2 and 3 give 100, and everything else, including the 0 of a player
  // without missions, gives 0.
  switch (statusType) {
    case kStatusAccepted:
      return kStepQuest;
    case kStatusAchieved:
    case kStatusCleared:
      return kStepFinished;
    default:
      return kStepUndecided;
  }
}

int TutorialWork::checkMissionDataLossTime() {
  const int step = lossTimeStepFor(getFirstMissionProgressType());
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  // Written on every call, even when undecided, so an earlier step is overwritten by 0 if the
  // first mission's status no longer maps to one.
  defaults->setIntegerForKey(kLossTimeProgressKey, step);
  defaults->flush();
  return step;
}

}  // namespace Work
