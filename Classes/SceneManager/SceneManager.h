// @file The scene manager: the one road of every scene change, the loading indicator, scene parameters and the error exits.
#pragma once

#include <functional>
#include <string>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneHistory.h"
#include "Classes/SceneManager/SceneInterceptRows.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "engine/base/ccTypes.h"

class BasicScene;
class CCDictionary;
class CCNode;
class CCScene;

// Created at start-up, lives for the process. A change runs: crash key and indicator name,
// the loading indicator shown twice (the new scene hides it twice when it has entered), the
// intercept step, the history of the last ten ids, then the running base scene's own change.
class SceneManager : public CCBPartsPopupMasterDelegate {
 public:
  using SceneId = SceneConst::SceneId;
  // Asked first for every change; true when it takes the change over (it fetches what the next
  // scene needs and then calls changeSceneNoIntercept or an error exit itself).
  using InterceptHandler = std::function<bool(SceneId id)>;

  struct tagSceneParam {
    SceneId senderSceneId { SceneConst::kSceneIdNone };
    SceneId targetSceneId { SceneConst::kSceneIdNone };
    CCDictionary* parameters { nullptr };
    void clear();
  };

  static constexpr int kTagTouchGuard = 5678;
  static constexpr int kTagRelayScene = 456456456;
  static constexpr float kFadeTime = 0.15f;
  // The produce event's screen, which loads with the event's own animation.
  static constexpr SceneId kSceneIdProduceEvent = 13001;
  static constexpr SceneId kSceneIdTalkTop = 20000;

  // The instance made at start-up by createInstance(); reaching it before logs an assertion.
  static SceneManager* getInstance();
  // Makes the node that swallows every touch while the loading indicator shows; the common parts
  // install it from their registration (without one, no guard is added).
  using TouchGuardFactory = CCNode* (*)();
  static void setTouchGuardFactory(TouchGuardFactory factory);
  // A new guard from the installed factory; null without one.
  static CCNode* createTouchGuard();
  static SceneManager* createInstance();
  // Drops the instance; for tests.
  static void destroyInstance();
  ~SceneManager() override;

  void create();
  void destroy();

  bool changeScene(SceneId id, bool fade);
  bool changeSceneNoIntercept(SceneId id, bool fade);
  bool changeSceneDirect(SceneId id, bool fade);
  bool changeSceneIntercept(SceneId id);
  void changeLoading(SceneId id);
  // Commits the change from the relay scene.
  void changeSceneReally();
  void setInterceptHandler(InterceptHandler handler) { m_interceptHandler = std::move(handler); }

  // One dictionary in flight: kept (as a copy) for `target`; sender -1 means the current scene.
  void setSceneParam(CCDictionary* parameters, SceneId target, SceneId sender);
  // For the target scene: an autoreleased copy, and the record is cleared. Null for any other.
  CCDictionary* getSceneParam();

  // Counted: the platform indicator shows with the first show and hides with the last hide.
  void showLoadingIndicator(bool show, bool touchable);
  void hideLoadingIndicator();
  void hideLoadingIndicatorForced();
  int getIndicatorCount() const { return m_indicatorCount; }

  // The running base scene; logs an assertion and answers null when there is none.
  BasicScene* getRunningBasicScene();
  bool isRunningBasicScene(CCScene* scene);
  // The common header (tag 900) of the running scene's first child, or null.
  CCNode* getCommonHeaderNode();

  // Error exits: the player always lands on a scene.
  void changeSceneForError(const std::string& message, SceneId id);
  void changeSceneForError(const std::string& message, SceneId id, const std::string& title);
  void changeSceneForDataMisMatch();
  void changeSceneForApiRetryError(const std::string& message, SceneId id, int apiType);
  void changeSceneForForceUpdate(const std::string& message, const std::string& url);
  void changeSceneForMaintenance();
  // The error popup's button: the change to the error exit's scene.
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;

  SceneId getCurrentSceneId() const { return m_currentSceneId; }
  void setCurrentSceneId(SceneId id) { m_currentSceneId = id; }
  SceneId getNextSceneId() const { return m_nextSceneId; }
  void setNextSceneId(SceneId id) { m_nextSceneId = id; }
  SceneId getPreviousSceneId() const { return m_previousSceneId; }
  void setPreviousSceneId(SceneId id) { m_previousSceneId = id; }
  SceneId getErrorNextSceneId() const { return m_errorNextSceneId; }
  float getFadeTime() const { return m_fadeTime; }
  const ccColor3B& getFadeColor() const { return m_fadeColor; }
  const SceneHistory& getHistory() const { return m_history; }

 private:
  static TouchGuardFactory& touchGuardFactory();
  SceneManager() = default;

  static SceneManager* s_instance;

  bool m_created { false };
  SceneId m_currentSceneId { SceneConst::kSceneIdNone };
  SceneId m_nextSceneId { SceneConst::kSceneIdNone };
  SceneId m_previousSceneId { SceneConst::kSceneIdNone };
  float m_fadeTime { kFadeTime };
  ccColor3B m_fadeColor { 0, 0, 0 };
  tagSceneParam m_sceneParam;
  SceneHistory m_history;
  SceneId m_errorNextSceneId { SceneConst::kSceneIdNone };
  int m_indicatorCount { 0 };
  // The shared intercept rows until a caller sets another handler.
  InterceptHandler m_interceptHandler { &SceneInterceptRows::interceptShared };
};
