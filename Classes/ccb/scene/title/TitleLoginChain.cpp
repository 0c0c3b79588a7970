// @file The steps of the title's session checks, the answers to the transfer and warning popups, and the resource repair.
#include "Classes/ccb/scene/title/TitleLoginChain.h"

#include <cstdlib>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/AccountShiftWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/DataUpdateManager.h"
#include "data/local/OtherDataManager.h"
#include "data/work/CommonDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/base/LogGuard.h"
#include "engine/platform/CCUserDefault.h"
#include "platform/OSPluginManager.h"

namespace {

// Walks the player's session from the version check to the start-up downloads, one server request
// at a time. checkRegistAndAuth is the hub: it starts the first open step and returns, and that
// step's callback enters it again until nothing is left and the view plays its closing timeline. A
// waiting transfer or an unread warning pauses the walk at the entry check until the player's
// answer resumes it. The flags that mark finished steps are shared with the repair path, which can
// also leave for the downloads directly.
constexpr int kShiftAccepted = 1;
constexpr int kShiftDeclined = 2;

SceneManager* scenes() { return SceneManager::getInstance(); }

}  // namespace

TitleLoginChain::TitleLoginChain(TitleLoginChainView* view) : m_view(view) {}

TitleLoginChain::~TitleLoginChain() = default;

// Created on first use and kept, so every step registers its callback and sends its request on the
// same object.
Work::MyUserWork& TitleLoginChain::work() {
  if (!m_userWork) m_userWork = std::make_unique<Work::MyUserWork>();
  return *m_userWork;
}

// The nullptr ends each variadic create call's argument list; it is not an element.
CCArray* TitleLoginChain::behaveList(const std::string& adid) {
  CCDictionary* record = CCDictionary::create();
  record->setObject(CCString::create("adid"), "key");
  record->setObject(CCArray::create(CCString::create(adid), nullptr), "values");
  return CCArray::create(record, nullptr);
}

// An empty stored time counts as 0. With "1000" stored, a warning sent at 1000 is still unread and
// one sent at 999 is read.
bool TitleLoginChain::isWarningUnread(long sendTime, const std::string& storedReadTime) {
  const long readTime = storedReadTime.empty() ? 0 : std::strtol(storedReadTime.c_str(), nullptr, 10);
  return sendTime >= readTime;
}

void TitleLoginChain::checkRegistAndAuth() {
  Work::MyUserWork& user = work();
  if (!m_versionChecked) {
    // Set before the request because the callback re-enters this method; otherwise the version
    // would be asked for again without end.
    m_versionChecked = true;
    user.SetVersionCallback(this, Work::myuserwork_selector(&TitleLoginChain::checkRegistAndAuth));
    user.ApiRequestVersion();
    return;
  }
  if (Work::MyUserWork::needRegistUser()) {
    user.SetRegistCallback(this, Work::myuserwork_selector(&TitleLoginChain::checkRegistAndAuth));
    user.ApiRequestRegistUser();
    return;
  }
  if (Work::MyUserWork::needAuthorize()) {
    user.SetCallback(this, Work::myuserwork_selector(&TitleLoginChain::checkRegistAndAuth));
    user.ApiRequestAuth();
    return;
  }
  // This flag is set by the answer handlers, not here, so the step stays open while a popup waits
  // for the player.
  if (!m_entryChecked) {
    user.SetUserCheckCallback(this, Work::myuserworkentry_selector(&TitleLoginChain::checkUser));
    user.ApiRequestUserCheck();
    return;
  }
  if (!m_behaveSent) {
    user.setUserBehaveCallback(this, Work::myuserwork_selector(&TitleLoginChain::userBehave));
    user.ApiRequestUserBehave(behaveList(OSPluginManager::getAdid()));
    return;
  }
  if (m_view) m_view->playSceneOut();
}

void TitleLoginChain::userBehave() {
  m_behaveSent = true;
  checkRegistAndAuth();
}

// Either popup branch returns without calling the hub; warningClosed, acceptTransfer or
// declineTransfer has to carry the chain on.
void TitleLoginChain::checkUser(Work::APIEntryGet entry) {
  // A waiting transfer comes first; the warning of the same answer is left for the next check.
  if (entry.dto.userId >= 1) {
    // Kept as a member because acceptTransfer needs the whole record after this callback has
    // returned.
    m_pendingShift = entry.dto;
    scenes()->hideLoadingIndicatorForced();
    if (m_view) m_view->showTransferQuestion(m_pendingShift.name);
    return;
  }
  const std::string& message = entry.warning.warningMessage;
  const long sendTime = ZelvothTime::getTimeFromAPIFormatJST(entry.warning.warningMessageSendDatetime.c_str());
  if (message.empty() ||
      !isWarningUnread(sendTime, CCUserDefault::sharedUserDefault()->getStringForKey(kWarningReadKey, ""))) {
    m_entryChecked = true;
    checkRegistAndAuth();
    return;
  }
  scenes()->hideLoadingIndicatorForced();
  if (m_view) m_view->showWarning(message);
}

void TitleLoginChain::warningClosed() {
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  // Stored as decimal text, the form isWarningUnread parses, so warnings sent before this moment
  // count as read.
  defaults->setStringForKey(kWarningReadKey, std::to_string(ZelvothTime::sharedTime()->getNowTimeJST()));
  defaults->flush();
  m_entryChecked = true;
  checkRegistAndAuth();
}

void TitleLoginChain::acceptTransfer() {
  // Checked before anything is written, so an incomplete record leaves the stored identity
  // untouched.
  if (!Work::AccountShiftWork::isComplete(m_pendingShift)) {
    engine::assertFailed("端末移行情報にNULLの要素があります");
    return;
  }
  Work::MyUserWork& user = work();
  // Has to run before the setters below replace the identity values.
  user.saveCredentials();
  OSPluginManager::setUuid(m_pendingShift.userUuid.c_str());
  OSPluginManager::setSignature(m_pendingShift.signature.c_str());
  OSPluginManager::setUserId(std::to_string(m_pendingShift.userId).c_str());
  OSPluginManager::setSessionId(m_pendingShift.sessionId.c_str());
  OSPluginManager::setExpireDate(m_pendingShift.expireDatetime);
  // The scene must stay, since the transfer report is still to be sent; the downloads follow once
  // the chain ends.
  runCacheClear(false);
  m_entryChecked = true;
  // The transfer report answers through the same callback slot as the entry check, so checkUser is
  // replaced here; it would otherwise examine this answer for a transfer or warning.
  user.SetUserCheckCallback(this, Work::myuserworkentry_selector(&TitleLoginChain::checkUserAfterShift));
  user.ApiRequestAccountShift(kShiftAccepted);
}

void TitleLoginChain::declineTransfer() {
  m_entryChecked = true;
  Work::MyUserWork& user = work();
  user.SetUserCheckCallback(this, Work::myuserworkentry_selector(&TitleLoginChain::checkUserAfterShift));
  user.ApiRequestAccountShift(kShiftDeclined);
}

void TitleLoginChain::checkUserAfterShift(Work::APIEntryGet /*entry*/) { checkRegistAndAuth(); }

void TitleLoginChain::requestRepair() {
  if (m_versionChecked) {
    runCacheClearAndChangeNextScene();
    return;
  }
  // Also counts for checkRegistAndAuth, which then skips its own version request.
  m_versionChecked = true;
  Work::MyUserWork& user = work();
  user.SetVersionCallback(this, Work::myuserwork_selector(&TitleLoginChain::runCacheClearAndChangeNextScene));
  user.ApiRequestVersion();
}

// Gives the version callback a form without arguments.
void TitleLoginChain::runCacheClearAndChangeNextScene() { runCacheClear(true); }

void TitleLoginChain::runCacheClear(bool changeScene) {
  Data::OtherDataManager* local = Data::OtherDataManager::sharedManager();
  local->clearResouceVersion();
  local->clearTalkData();
  Data::DataUpdateManager::sharedDataUpdateManager()->clearData();
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  defaults->setIntegerForKey(kTalkRoomVersionKey, 0);
  defaults->flush();
  if (changeScene) scenes()->changeScene(SceneConst::kSceneIdDownloading, false);
}

void TitleLoginChain::sceneOutCompleted() {
  scenes()->hideLoadingIndicator();
  Data::GameDataManager* game = Data::GameDataManager::sharedManager();
  if (game->m_titleDataMismatch) {
    // Cleared before the setting is read, so one mismatch leads to at most one repair, even when
    // the setting is not 1.
    game->m_titleDataMismatch = false;
    if (Data::CommonDataWork::getMConfigValueInt(kDataMismatchFixKey) == 1) {
      // This already clears the update manager and changes the scene, so the return keeps the
      // ordinary exit from doing both again.
      runCacheClear(true);
      return;
    }
  }
  Data::DataUpdateManager::sharedDataUpdateManager()->clearData();
  scenes()->changeScene(SceneConst::kSceneIdDownloading, false);
}
