// @file The mini-room tutorial's progress, requests, release checks and stories.
#include "Classes/Work/VothTutorialWork.h"

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/MiniVothWork.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ClientPlatform.h"
#include "data/local/OtherDataManager.h"
#include "data/user/IUserMainMission.h"
#include "data/user/MyUserData.h"
#include "data/work/CommonDataWork.h"
#include "data/work/MiniVothDataWork.h"
#include "data/work/SchoolDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCUserDefault.h"

namespace Work {

namespace {

// The transport's code for an answer that came but could not be read.
constexpr int kUnreadableAnswer = 200;
constexpr int kSceneHome = 1000;
constexpr int kSceneSchoolMap = 5000;
constexpr const char* kMissionKey = "MINIVOTH_TUTORIAL_REQUIREMENT_MAIN_MISSION_ID";
constexpr const char* kReleaseKey = "MINIVOTH_TUTORIAL_RELEASE_DATETIME";
constexpr const char* kBeforeReleaseNovelKey = "MINIVOTH_TUTORIAL_BEFORE_RELESED_NOVEL_ID";
constexpr const char* kReleasedNovelKey = "MINIVOTH_TUTORIAL_RELEASED_NOVEL_ID";
constexpr const char* kPromotionKey = "MINIVOTH_TUTORIAL_PROMOTION_ID";

Network::ApiRequestGenerator* generator() { return Network::ApiRequestGenerator::sharedApiGenerator(); }

// The callers treat a value below 1, or below 0 for the mission, as not configured.
int configInt(const char* key) { return Data::CommonDataWork::getMConfigValueInt(key); }

// The story's configuration key of a type; null (logged) for another type.
const char* novelKey(int type) {
  if (type == VothTutorialWork::kNovelBeforeRelease) return kBeforeReleaseNovelKey;
  if (type == VothTutorialWork::kNovelReleased) return kReleasedNovelKey;
  CCLog("Assert failed: unexcepted type = %d", type);
  return nullptr;
}

// The log entry's presence is the whole answer; stackReadNovel writes it when the story before the
// release is queued.
bool promotionPlayed() {
  return Data::OtherDataManager::sharedManager()->getOMyPageLogData()->getOMyPageLogPromoPlay(
             configInt(kPromotionKey)) != nullptr;
}

}  // namespace

// Default for delegates that do not override it: shows the message and leads to the home scene;
// the code is not used.
void VothTutorialWorkDelegate::callbackVothTutorialWorkError(int /*code*/, std::string message) {
  Network::ClientPlatform::get().changeSceneForError(message, kSceneHome, std::string());
}

VothTutorialWork::VothTutorialWork() : ApiRequestWork(MiniVothWork::miniRoomRoad("VothTutorialWork")) {}

VothTutorialWork::~VothTutorialWork() { m_delegate = nullptr; }

// A key that was never stored reads as kProgressNone, the state before the tutorial.
int VothTutorialWork::getTutorialProgressType() {
  return CCUserDefault::sharedUserDefault()->getIntegerForKey(kProgressKey, kProgressNone);
}

bool VothTutorialWork::setTutorialProgressType(int value) {
  const int current = getTutorialProgressType();
  // An equal value counts as forward, so storing 31 twice answers true. Storing 21 after 31 is
  // logged and answers false, yet 21 is what later reads return.
  const bool forward = value >= current;
  if (!forward) {
    CCLog("Assert failed: ミニヴォスチュートリアルの戻りは不正な動作です。。currentProgressType = %d progressType = %d",
          current, value);
  }
  CCUserDefault::sharedUserDefault()->setIntegerForKey(kProgressKey, value);
  return forward;
}

int VothTutorialWork::getTutorialCommunicationCharacterId() const {
  return configInt("MINIVOTH_TUTORIAL_COMMUNICATION_CHARACTER_ID");
}

int VothTutorialWork::getTutorialCommunicationId() const {
  return configInt("MINIVOTH_TUTORIAL_COMMUNICATION_COMMUNICATION_ID");
}

int VothTutorialWork::getTutorialGimmickId() const { return configInt("MINIVOTH_TUTORIAL_GIMMICK_ID"); }

int VothTutorialWork::getTutorialItemId() const { return configInt("MINIVOTH_INIT_MINIVOTH_ITEM_ID"); }

bool VothTutorialWork::checkClearedMainMissionForMinivoth() const {
  int missionId = configInt(kMissionKey);
  // A missing id is replaced by 0, so the lookup below still runs, with mission 0.
  if (missionId < 0) {
    CCLog("Assert failed: getMConfig fail key = %s", kMissionKey);
    missionId = 0;
  }
  IUserMainMission mission;
  // The row's existence alone decides the result; its contents are not looked at.
  return Data::SchoolDataWork().getIUserMainMission(&mission, Data::MyUserData::getMyUserId(), missionId);
}

bool VothTutorialWork::checkMinivothTutorialReleased() const {
  const char* release = Data::CommonDataWork::getMConfigValue(kReleaseKey);
  if (!release) {
    CCLog("Assert failed: getMConfig fail key = %s", kReleaseKey);
    return false;
  }
  // The configured text is read as Japan time before it is compared with the game clock.
  return ZelvothTime::sharedTime()->beyondTime(ZelvothTime::getTimeFromAPIFormatJST(release));
}

bool VothTutorialWork::stackReadNovel(int type) {
  const char* key = novelKey(type);
  int next = kSceneHome;
  // The promotion is logged as played before the story id is checked, so the entry stands even
  // when this method answers false.
  if (type == kNovelBeforeRelease) {
    OMyPageLogPromoPlay played;
    played.promotionId = configInt(kPromotionKey);
    Data::OtherDataManager::sharedManager()->getOMyPageLogData()->setOMyPageLogPromoPlay(played);
  } else if (type == kNovelReleased) {
    // Only the story at the release leads on to the school map; the other one returns to the home
    // scene.
    next = kSceneSchoolMap;
  }
  // An unknown type gives -1 and is refused below together with a missing or zero id. That check
  // also keeps a negative number out of the unsigned cast.
  const int novelId = key ? configInt(key) : -1;
  if (novelId < 1) return false;
  Data::GameDataManager::sharedManager()->setNovelGameDataWithNovelId(static_cast<unsigned int>(novelId), kSceneHome,
                                                                      next);
  return true;
}

// Two sources can answer yes: the promotion log, which counts only for the story before the
// release, and the story currently queued in GameDataManager. For the story at the release, only
// the queue is asked.
bool VothTutorialWork::alreadyReadNovel(int type) const {
  const char* key = novelKey(type);
  if (!key) return false;
  if (type == kNovelBeforeRelease && promotionPlayed()) return true;
  Data::NovelGameData queued;
  if (!Data::GameDataManager::sharedManager()->getNovelGameData(&queued)) return false;
  const int novelId = configInt(key);
  // The range check comes first, because -1 cast to unsigned would turn into a very large id.
  return novelId >= 1 && queued.novelId == static_cast<unsigned int>(novelId);
}

// ---- requests ----

bool VothTutorialWork::ApiRequestMinivothTutorialUpdate(int progress) {
  // The kind and parameters are kept in members rather than passed on, so that a failed connection
  // can rebuild the same request from them.
  m_requestKind = kApiUpdate;
  m_progress = progress;
  return sendStored();
}

bool VothTutorialWork::ApiRequestMinivothTutorialCommunicationExec(int characterId, int communicationId,
                                                                   int progress) {
  // Starting a request overwrites the stored one, so a resend always concerns the latest request.
  m_requestKind = kApiCommunicationExec;
  m_characterId = characterId;
  m_communicationId = communicationId;
  m_progress = progress;
  return sendStored();
}

// Builds the request anew from the stored kind and parameters; both the first send and the resend
// come through here. With the initial kind, kApiNone, nothing is sent and the answer is false.
bool VothTutorialWork::sendStored() {
  switch (m_requestKind) {
    case kApiUpdate: return send(kApiUpdate, generator()->createRequestDictionaryForVothTutorialUpdate(m_progress));
    case kApiCommunicationExec:
      return send(kApiCommunicationExec, generator()->createRequestDictionaryForVothTutorialCommunicationExec(
                                             m_characterId, m_communicationId, m_progress));
    default:
      CCLog("Assert failed: 想定してないレスポンスです。 requestType_ = %d", m_requestKind);
      return false;
  }
}

// Clears the parameters but keeps m_requestKind, which onAnswer still needs after this call to
// choose the decoder.
void VothTutorialWork::initRequestParam() {
  m_characterId = 0;
  m_communicationId = 0;
  m_progress = 0;
}

// ---- failures ----

bool VothTutorialWork::isOwnerErrorCode(int status) {
  // Accepts 28115, 28118 and 28120 to 28123; 28119, for example, is not among them.
  return status == 28115 || status == 28118 || (status >= 28120 && status <= 28123);
}

void VothTutorialWork::onConnectionFailed(int code) {
  if (code == kUnreadableAnswer) {
    CCLog("VothTutorialWork: the answer of request %d cannot be read; it is not sent again", m_requestKind);
    initRequestParam();
    return;
  }
  // The parameters must still be intact here, so this path does not clear them before sending
  // again.
  sendStored();
}

void VothTutorialWork::onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) {
  // When the answer has been taken over elsewhere, neither the parameters nor the delegate are
  // touched.
  if (lastAnswerTakenOver()) return;
  initRequestParam();
  if (isOwnerErrorCode(common.status)) {
    if (m_delegate) m_delegate->callbackVothTutorialWorkError(common.status, common.errorMessage);
    return;
  }
  // Other result codes are handled like a normal answer: decoded by request kind and passed to the
  // delegate's regular callback.
  onAnswer(answer);
}

void VothTutorialWork::onRetryError() { initRequestParam(); }

// ---- answers ----

void VothTutorialWork::onAnswer(CCDictionary* answer) {
  // Cleared before the delegate is called. A callback may start the next request at once, and
  // clearing afterwards would wipe the parameters that request needs for a resend.
  initRequestParam();
  switch (m_requestKind) {
    case kApiUpdate: {
      ApiMinivothTutorialUpdate update;
      WorkParameter::getApiMinivothTutorialUpdateFromCCDictionary(answer, &update);
      if (m_delegate) m_delegate->getMinivothTutorialUpdateApiCallback(update);
      return;
    }
    case kApiCommunicationExec: ApiCallbackCommunicationExec(answer); return;
    default: CCLog("Assert failed: 想定してないレスポンスです。 requestType_ = %d", m_requestKind); return;
  }
}

// Only the items the player does not hold yet are added; the board points only when the last
// result names them. The communication itself is applied by the room.
void VothTutorialWork::ApiCallbackCommunicationExec(CCDictionary* answer) {
  ApiMinivothTutorialCommunicationExec exec;
  WorkParameter::getApiMinivothTutorialCommunicationExecFromCCDictionary(answer, &exec);
  Data::MiniVothDataWork rooms;
  for (const MinivothItem& item : exec.minivothItemList) {
    IUserMinivothItem held;
    // The lookup serves only as an existence test, so an item already held keeps its cached row
    // unchanged.
    if (!rooms.getIUserMinivothItem(item.userMinivothItemId.c_str(), &held)) UserRowStore::writeMinivothItem(item);
  }
  // Zero stands for no board points in the result. The empty check must come first, since back()
  // on an empty list is undefined.
  if (!exec.communicationResultList.empty() && exec.communicationResultList.back().afterBoardPoint != 0) {
    const int userId = Data::MyUserData::getMyUserId();
    IUserMinivothMoney money {};
    // A player without a money row gets a zeroed one carrying their id.
    if (!rooms.getIUserMinivothMoney(userId, &money)) money.userId = userId;
    // The result holds the new total, not a gain: with 120 cached and 150 in the result, 150 is
    // stored.
    money.boardPoint = exec.communicationResultList.back().afterBoardPoint;
    rooms.setIUserMinivothMoney(money);
  }
  // Called last, so the delegate already finds the new items and board points in the cached rows.
  if (m_delegate) m_delegate->getMinivothTutorialCommunicationExecApiCallback(exec);
}

}  // namespace Work
