// @file The scene manager: the one road of every scene change.
#include "Classes/SceneManager/SceneManager.h"

#include <cstdlib>
#include <string>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/Work/TalkWork.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothContactLog.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/popup/PopupUtil.h"
#include "data/work/CommonDataWork.h"
#include "data/work/ProduceEventDataWork.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "platform/OSPluginManager.h"

namespace {

// Leads a scene change from the request to the new current scene. changeScene sets the loading
// animation, shows the indicator and asks the intercept handler, which may take the change over
// and finish it later through changeSceneDirect or changeSceneNoIntercept. changeSceneDirect
// records the target in m_nextSceneId and hands over to the running BasicScene; changeSceneReally,
// called under the relay scene, makes the target current. Parameters travel beside this in
// m_sceneParam, addressed to one scene id and read once. Error exits open a popup whose button
// starts a normal change.
constexpr const char* kDataMismatchMessage = "データの取得に失敗しました。\nお手数ですが、リソース修復をお願いいたします。";
constexpr const char* kDataMismatchRetryMessage = "データの取得に失敗しました。\n再取得のため、タイトルに戻ります。";
constexpr const char* kCloseButtonText = "閉じる";

}  // namespace

SceneManager* SceneManager::s_instance = nullptr;

void SceneManager::tagSceneParam::clear() {
  senderSceneId = SceneConst::kSceneIdNone;
  targetSceneId = SceneConst::kSceneIdNone;
  if (parameters) {
    // The record holds one reference, from new or copy(), and gives it up here; the pointer is
    // nulled so a second clear does not release again.
    parameters->removeAllObjects();
    parameters->release();
    parameters = nullptr;
  }
}

SceneManager* SceneManager::getInstance() {
  if (!s_instance) {
    engine::assertFailed("未生成だよ");
    // If the report above returns, an instance is made so that callers never get null.
    s_instance = new SceneManager();
  }
  return s_instance;
}

SceneManager* SceneManager::createInstance() {
  if (!s_instance) s_instance = new SceneManager();
  return s_instance;
}

void SceneManager::destroyInstance() {
  delete s_instance;
  s_instance = nullptr;
}

SceneManager::~SceneManager() { m_sceneParam.clear(); }

void SceneManager::create() {
  m_currentSceneId = SceneConst::kSceneIdNone;
  m_nextSceneId = SceneConst::kSceneIdNone;
  m_previousSceneId = SceneConst::kSceneIdNone;
  m_fadeTime = kFadeTime;
  m_fadeColor = ccColor3B { 0, 0, 0 };
  m_sceneParam.clear();
  m_sceneParam.parameters = new CCDictionary();
  m_created = true;
}

void SceneManager::destroy() {
  if (m_created) m_sceneParam.clear();
}

bool SceneManager::changeScene(SceneId id, bool fade) {
  SceneHistory::report("sceneId", id);
  changeLoading(id);
  showLoadingIndicator(true, false);
  showLoadingIndicator(true, false);
  // True means the handler has taken the change over, so this method stops without touching the
  // history itself.
  if (changeSceneIntercept(id)) return true;
  return changeSceneNoIntercept(id, fade);
}

void SceneManager::changeLoading(SceneId id) {
  // The produce event's screens show the event's own loading animation.
  if (id == kSceneIdProduceEvent) {
    Data::ProduceEventData held;
    MProduceEvent event;
    Data::GameDataManager::sharedManager()->getProduceEventGameData(&held);
    if (Data::ProduceEventDataWork().getMProduceEvent(held.produceEventId, &event)) {
      OSPluginManager::setIndicatorName(event.loadingAnimationFileSuffix, event.loadingAnimationImgCount, true);
      return;
    }
  }
  // Reached for other scenes and when no event row is found, so a name set by an earlier change
  // does not stay.
  OSPluginManager::setIndicatorName(nullptr, 0, true);
}

bool SceneManager::changeSceneIntercept(SceneId id) {
  // The intercept manager (tutorial images, network status, resources, and the scenes that
  // fetch data before they open) answers here once it is registered.
  return m_interceptHandler ? m_interceptHandler(id) : false;
}

bool SceneManager::changeSceneNoIntercept(SceneId id, bool fade) {
  // The talk top loads with the messenger's animation: its first-load form while the talk data
  // is to be refreshed.
  if (id == kSceneIdTalkTop) {
    const bool refresh = Work::TalkWork::sharedWork()->getOtherDataUpdateFlag();
    OSPluginManager::setIndicatorName(refresh ? "messagesplashInitialize" : "messagesplash", 1, true);
  }
  return changeSceneDirect(id, fade);
}

bool SceneManager::changeSceneDirect(SceneId id, bool fade) {
  m_history.push(id);
  // changeSceneReally needs this id later; without it the switch would have no target.
  m_nextSceneId = id;
  BasicScene* running = getRunningBasicScene();
  if (!running) return false;
  running->changeScene(id, fade);
  return true;
}

void SceneManager::changeSceneReally() {
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (!running || running->getTag() != kTagRelayScene) engine::assertFailed("基本中継シーン以外からの呼び出し");
  if (m_nextSceneId == SceneConst::kSceneIdNone) engine::assertFailed("シーン切り替え中じゃない");
  // The order matters: with 5000 current and 150 next, previous becomes 5000 and current 150;
  // setting the current id first would lose 5000.
  m_previousSceneId = m_currentSceneId;
  m_currentSceneId = m_nextSceneId;
  m_nextSceneId = SceneConst::kSceneIdNone;
}

void SceneManager::setSceneParam(CCDictionary* parameters, SceneId target, SceneId sender) {
  m_sceneParam.clear();
  m_sceneParam.targetSceneId = target;
  m_sceneParam.senderSceneId = sender == SceneConst::kSceneIdNone ? m_currentSceneId : sender;
  // A copy is kept, so entries the caller adds or removes afterwards do not reach the receiving
  // scene.
  if (parameters) m_sceneParam.parameters = static_cast<CCDictionary*>(parameters->copy());
}

CCDictionary* SceneManager::getSceneParam() {
  // Parameters for another scene are left in place, and null is returned, until their target
  // becomes current.
  if (m_sceneParam.targetSceneId != m_currentSceneId) return nullptr;
  CCDictionary* copy = nullptr;
  if (m_sceneParam.parameters) {
    copy = static_cast<CCDictionary*>(m_sceneParam.parameters->copy());
    // The caller gets its own autoreleased copy, because clear() below empties and releases the
    // stored dictionary; it must be retained to be kept for longer. The read works once, as
    // clear() also resets the target id.
    copy->autorelease();
  }
  m_sceneParam.clear();
  return copy;
}

SceneManager::TouchGuardFactory& SceneManager::touchGuardFactory() {
  static TouchGuardFactory factory = nullptr;
  return factory;
}

void SceneManager::setTouchGuardFactory(TouchGuardFactory factory) { touchGuardFactory() = factory; }

CCNode* SceneManager::createTouchGuard() { return touchGuardFactory() ? touchGuardFactory()() : nullptr; }

void SceneManager::showLoadingIndicator(bool show, bool flag) {
  // Calls nest: only the one made at count 0 sets the indicator and adds the guard; later ones
  // just raise the count.
  if (m_indicatorCount == 0) {
    OSPluginManager::setCommonIndicator(show, flag);
    // No touch reaches the screen while it waits.
    CCScene* running = CCDirector::sharedDirector()->getRunningScene();
    CCNode* guard = running && touchGuardFactory() ? touchGuardFactory()() : nullptr;
    if (guard) running->addChild(guard, 0, kTagTouchGuard);
  }
  ++m_indicatorCount;
}

void SceneManager::hideLoadingIndicator() {
  const int before = m_indicatorCount--;
  // With two shows open, the first hide takes the count from 2 to 1 and stops here; the second
  // switches the indicator off.
  if (before > 1) return;
  OSPluginManager::setCommonIndicator(false, false);
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (running && running->getChildByTag(kTagTouchGuard)) running->removeChildByTag(kTagTouchGuard);
  // A hide without a show would leave -1, so the count is set back to 0.
  m_indicatorCount = 0;
}

void SceneManager::hideLoadingIndicatorForced() {
  OSPluginManager::setTouchEnable(true);
  // The body runs at least once, so the indicator and the guard go even when the count is already
  // 0.
  do {
    hideLoadingIndicator();
  } while (m_indicatorCount > 0);
}

BasicScene* SceneManager::getRunningBasicScene() {
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (!running) return engine::assertFailedReturn(nullptr, "実行中のシーンが無い");
  auto* scene = dynamic_cast<BasicScene*>(running);
  if (!scene) return engine::assertFailedReturn(nullptr, "シーンが基本シーンじゃない");
  return scene;
}

bool SceneManager::isRunningBasicScene(CCScene* scene) {
  // Null or a scene that is not running gives a plain false, with no assertion as in
  // getRunningBasicScene.
  if (!scene) return false;
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  return running == scene && dynamic_cast<BasicScene*>(running) != nullptr;
}

CCNode* SceneManager::getCommonHeaderNode() {
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (!running) return nullptr;
  CCArray* children = running->getChildren();
  if (!children || children->count() == 0) return nullptr;
  auto* first = dynamic_cast<CCNode*>(children->objectAtIndex(0));
  return first ? first->getChildByTag(BasicScene::kTagCommonHeader) : nullptr;
}

void SceneManager::changeSceneForError(const std::string& message, SceneId id) {
  changeSceneForError(message, id, std::string());
}

void SceneManager::changeSceneForError(const std::string& message, SceneId id, const std::string& title) {
  // Kept for pressedPopupNeutralButton, which starts the change when the popup's button is
  // pressed.
  m_errorNextSceneId = id;
  // One line per error exit, for the support log readers and the tests.
  CCLog("SceneManager: error popup [%s] %s (%s leads to scene %d)", title.c_str(), message.c_str(), kCloseButtonText,
        id);
  CCBPartsPopupMaster* popup =
      title.empty() ? PopupUtil::singleButtonPopup(kCloseButtonText, message.c_str(), PopupUtil::kSmallPopup, this)
                    : PopupUtil::singleButtonTitlePopup(kCloseButtonText, title.c_str(), message.c_str(),
                                                        PopupUtil::kSmallPopup, this);
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (popup && running) {
    running->addChild(popup);
  } else {
    engine::errorLine("SceneManager: the error popup could not be opened");
  }
  // The waiting state ends here, because its touch guard would keep the popup's button from being
  // pressed.
  hideLoadingIndicatorForced();
}

void SceneManager::changeSceneForDataMisMatch() {
  const char* flag = Data::CommonDataWork::getMConfigValue("DATA_MISMATCH_FIX_FLAG");
  const char* message = kDataMismatchMessage;
  // Only a value that reads as 1 chooses the retry message; a missing value keeps the repair
  // message. Both lead to the title.
  if (flag && std::atoi(flag) == 1) {
    Data::GameDataManager::sharedManager()->m_titleDataMismatch = true;
    message = kDataMismatchRetryMessage;
  }
  changeSceneForError(message, SceneConst::kSceneIdTitle);
}

void SceneManager::changeSceneForApiRetryError(const std::string& message, SceneId id, int apiType) {
  // The request kind's URL follows the tag once the API information table exists; until then
  // the kind's number stands for it.
  ZelvothContactLog::getInstance()->logWrite("[API_RETRY_MAX]" + std::to_string(apiType));
  changeSceneForError(message, id);
}

void SceneManager::changeSceneForForceUpdate(const std::string& message, const std::string& url) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // The flag and the text are stored before the title scene is asked for, so they are in place
  // when it opens.
  data->setForceUpdate(true);
  data->setForceUpdateText(message, url);
  changeSceneDirect(SceneConst::kSceneIdTitle, false);
}

void SceneManager::changeSceneForMaintenance() {
  Data::GameDataManager::sharedManager()->setMaintenance(true);
  changeSceneDirect(SceneConst::kSceneIdTitle, false);
}

// Uses the full change rather than the direct one, so the error's target passes the loading and
// intercept steps too.
void SceneManager::pressedPopupNeutralButton(CCBPartsPopupMaster* /*popup*/) { changeScene(m_errorNextSceneId, false); }
