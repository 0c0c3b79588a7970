// @file Scene 102: a tutorial story step, with the skip button, tap targets, explanation popups and the name entry.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/TutorialDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButtonDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolmapChangeTimeDelegate.h"
#include "Classes/ccb/scene/novelScript/CCBSceneNovelScriptDelegate.h"
#include "Classes/network/DataUpdateManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

class CCBPartsSchoolmapChangeTime;
class CCBSceneNovelScript;
class CCControlButton;

namespace Work {
class TutorialWork;
}

// Plays the tutorial manager's current script in the embedded story player (play mode 1) and
// answers its tutorial commands; at the end it asks for scene 100, the tutorial's next step. The
// gacha card-open scene embeds it too and takes the story's callbacks (SetNovelDelegate).
class CCBSceneTutorial : public CCLayer,
                         public CCBSelectorResolver,
                         public CCBMemberVariableAssigner,
                         public CCBSceneNovelScriptDelegate,
                         public CCBPartsSchoolmapChangeTimeDelegate,
                         public CCBPartsPopupMasterDelegate,
                         public CCBPartsPopupButtonDelegate,
                         public Work::TutorialDelegate,
                         public Data::DataUpdateManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBSceneTutorial";
  static constexpr const char* kLastStory = "tutoreal_12_lastnovel.spt";
  static constexpr const char* kNightLayout = "CCBPartsSchoolmapNightAnimation";
  static constexpr int kSceneIdTutorialNext = 100;
  static constexpr int kDownloadsFinished = 3;

  // Layout nodes by tag.
  enum Tag {
    kTagSkipButton = 100,
    kTagNovelContainer = 200,
    kTagMainTarget = 300,
    kTagMainHighlight = 301,
    kTagNewsTarget = 400,
    kTagNewsArrow = 401,
    kTagSchoolTarget = 500,
    kTagSchoolHighlight = 501,
    kTagImagePopup = 50,
    kTagImageClose = 700,
    kTagMissionClear = 1000,
    kTagMissionClearButton = 1001,
    kTagMissionStart = 1100,
    kTagMissionStartButton = 1101,
    kTagDownloading = 1200,
    kTagAppointmentList = 1400,
  };
  // Popups of this scene by tag.
  enum PopupTag {
    kPopupNameEntry = 800,
    kPopupNameConfirm = 900,
    kPopupNameRefused = 1300,
    kPopupSchoolMapHelp = 1500,
    kPopupChatReward = 1501,
    kPopupAppointmentReward = 1502,
    kPopupMatome = 500,
  };

  // The skip rule: whether the skip button shows for the step's skip type; -1 leaves it as it is.
  static int skipButtonVisibility(int skipType, bool skipAllowed, bool downloadsFinished);
  static bool downloadsFinished();

  static CCBSceneTutorial* create(CCNode* parent, CCBReader* reader);
  static CCBSceneTutorial* createFromCCB();
  ~CCBSceneTutorial() override;

  bool init() override { return CCLayer::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // ---- the story player ----
  void EndNovel() override;
  void playAnimation(const char* name) override;
  void showPopup(const char* name) override;
  void tutorialWaitTap(const char* name) override;
  void popupCallBack(bool shown) override;
  // Hands the story's callbacks to another screen (play mode 0); nothing without a story.
  void SetNovelDelegate(CCBSceneNovelScriptDelegate* delegate);

  // ---- the night fall ----
  void endChangeTimeAnimetion() override;

  // ---- buttons and popups ----
  // "pressed:" (the skip button and the tap targets), by the sender's tag.
  void pressed(CCObject* sender, CCControlEvent event);
  void pressedPopupButton(CCBPartsPopupButton* button) override;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNegativeButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;
  void endPopupAnimation(CCBPartsPopupMaster* popup) override;
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;

  // ---- the name and the invitation ----
  void tutorialRequestSendNameSuccess() override;
  void tutorialRequestSendNameError(std::string message) override;
  void tutorialRequestIntroIdSuccess() override;
  void tutorialRequestIntroIdError(std::string message) override;

  // ---- the start-up downloads ----
  void finishMasterUpdate() override {}
  void finishUpdateAll() override {}
  void finishUpdateWithError() override {}
  void resourcesDownloadTimeOver() override {}
  void finishResourceDL() override;

  CCBSceneNovelScript* getNovel() const { return m_novel; }
  CCControlButton* getSkipButton() const { return m_skipButton.get(); }
  CCBPartsSchoolmapChangeTime* getChangeTime() const { return m_changeTime; }
  Work::TutorialWork* getWork() const { return m_work.get(); }
  bool isSkipAllowed() const { return m_skipAllowed; }
  const std::string& getEnteredName() const { return m_name; }
  const std::string& getEnteredIntroId() const { return m_introId; }

 private:
  void continueNovel();
  void resumeNovel();
  void novelTouches(bool enabled);
  void showSkipButton(bool shown);
  void applySkipRule();
  void applyDownloadingRule();
  void popIn(CCNode* node, SEL_CallFunc end = nullptr);
  void popOut(CCNode* node);
  void popOutEnded();
  void imagePopupShown();
  void showImagePopup(const char* image);
  void openNameEntry();
  void openNameConfirm();
  void openSingleButtonPopup(int tag, const char* button, const char* text, CCNode* content, int size);
  void showRewardPopup(int tag, const char* text);
  void showSchoolMapHelp();
  void addPopup(CCBPartsPopupMaster* popup, int tag);
  CCNode* node(int tag) const;

  CCBSceneNovelScript* m_novel { nullptr };  // a child of container 200
  CCBPartsSchoolmapChangeTime* m_changeTime { nullptr };  // a child while it runs
  engine::RetainPtr<CCControlButton> m_skipButton;
  std::unique_ptr<Work::TutorialWork> m_work;
  std::string m_name;
  std::string m_introId;
  int m_hiddenHighlight { 0 };
  int m_hiddenPopup { 0 };
  bool m_skipAllowed { true };
  bool m_registeredForUpdates { false };
};

class CCBSceneTutorialBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneTutorialBuilderLoader, CCBSceneTutorial, CCLayerLoader> {};
