// @file The story scene: plays a story from its hand-over record (or for an embedding screen) to the end.
#pragma once

#include <map>
#include <string>
#include <vector>
#include <memory>
#include <utility>

#include "Classes/Work/NovelWorkCallBack.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/novel/CCBPartsCharaNaviMotion.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMenuContainerDelegate.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindowDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapWeather.h"
#include "Classes/ccb/scene/novelScript/NovelDebugCallBack.h"
#include "Classes/ccb/scene/novelScript/NovelEngineCallBack.h"
#include "Classes/ccb/scene/novelScript/NovelSceneRules.h"
#include "Classes/core/sound/SoundManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

class CCBAnimationManager;
class CCBPartsNovelMsgWindow;
class CCBReader;
class CCBSceneNovelScriptDelegate;
class CCControlButton;
class CCLabelTTF;
class NovelCharacterManager;
class NovelEffectManager;
class NovelImageManager;
class NovelEngine;
class NovelSoundManager;
class NovelVothManager;
class CCBPartsNovelVothChara;
class CCBPartsPopupMaster;

namespace Work {
class NovelWork;
}

// Scene 150, and the layer the tutorial (mode 1) and the card episodes (mode 3) embed. It reads
// "CCBSceneNovelScript.ccbi", runs the script through its engine and decides after each command
// when the next line runs: at once, on a tap, after a wait, after the text (and its voice) with
// auto-play, or when an answer, a panel or the embedding screen says so.
class CCBSceneNovelScript : public CCLayer,
                            public CCBSelectorResolver,
                            public CCBMemberVariableAssigner,
                            public NovelEngineCallBack,
                            public NovelDebugCallBack,
                            public CCBPartsNovelMsgWindowDelegate,
                            public SoundManagerForAdx2Delegate,
                            public CCBPartsPopupMasterDelegate {
 public:
  enum eNovelMode { kNovelModeNormal = 0, kNovelModeTutorial = 1, kNovelModeCardEpisode = 3 };

  static constexpr const char* kLayout = "CCBSceneNovelScript";
  static constexpr int kTouchPriority = -1000;
  static constexpr float kUpdateInterval = 0.1f;
  static constexpr float kStartDelay = 0.5f;
  static constexpr float kAutoDelay = 0.5f;
  static constexpr int kTagQuestPanel = 1000;
  static constexpr int kQuestPanelOrder = 9999;
  static constexpr int kTagSkipButton = 567;
  static constexpr int kSkipButtonOrder = 2501;
  static constexpr int kCardEpisodeVoiceLimit = 3;
  static constexpr const char* kNoNovelText = "再生するノベルが設定されていません";
  static constexpr const char* kNoNextSceneText = "遷移するシーンが設定されていません";
  static constexpr const char* kNextStoryText = "次のストーリーを再生しますか？";
  static constexpr const char* kErrorTitle = "エラー";

  // One line of the story log: the speaker, the text and the voice played with it.
  struct LogEntry {
    std::string name;
    std::string message;
    std::string voice;
  };

  static CCBSceneNovelScript* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBSceneNovelScript* createFromCCB();

  CCBSceneNovelScript();
  ~CCBSceneNovelScript() override;
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // ---- embedding ----
  void setNovelMode(int mode) { m_mode = mode; }
  int getNovelMode() const { return m_mode; }
  void setDelegate(CCBSceneNovelScriptDelegate* delegate) { m_delegate = delegate; }
  // The skip entry of the story menu (on by default); an embedding screen with a skip button of
  // its own turns it off by inverting it.
  void invertSkipAllowed() { m_skipAllowed = !m_skipAllowed; }
  bool isSkipAllowed() const { return m_skipAllowed; }
  // The flag that holds the next line while a choice or the embedding screen is pending; an
  // embedding screen resumes by inverting it and running the next line.
  void invertWaitFlag() { m_busy = !m_busy; }
  // Touches of the story (taps that run the next line) off and on.
  void setNovelTouchEnabled(bool enabled) { setTouchEnabled(enabled); }

  // ---- playing ----
  // Checks the path, then starts it kStartDelay later; a refused path is a load failure.
  void selectScript(const char* scriptName) override;
  void runScript();
  void update(float dt) override;
  void pressedNextButton(CCObject* sender, unsigned int event);
  void ccTouchesBegan(CCSet* touches, CCEvent* event) override;
  void ccTouchesEnded(CCSet* touches, CCEvent* event) override;
  void pressedAns1Button(CCObject* sender, unsigned int event);
  void pressedAns2Button(CCObject* sender, unsigned int event);
  void pressMenuButton(CCObject* sender, unsigned int event);
  void requestReview(CCObject* sender, unsigned int event);
  void selectAuto();
  void selectSkip();
  void pressedSkipButton(CCObject* sender, unsigned int event);
  void pressedQuestAnimeSkipButton();
  void novelDownloadCallback(Work::NovelWorkCBInfo info);

  // ---- what the window and the sound middleware tell ----
  void endNovelMsgWindow() override;
  void finishSoundAdx2WithFileName(int soundId, std::string fileName) override;
  // ---- popups ----
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNegativeButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;

  // ---- engine commands ----
  void NECallbackNone(CmdNone* record) override;
  void NECallbackError(CmdError* record) override;
  void NECallbackEnd(CmdNone* record) override;
  void NECallbackMessageWindow(CmdMessageWindow* record) override;
  void NECallbackFontSize(CmdFontSize* record) override;
  void NECallbackFontColor(CmdFontColor* record) override;
  void NECallbackMessageSpeed(CmdMessageSpeed* record) override;
  void NECallbackTextAnimation(CmdTextAnimation* record) override;
  void NECallbackTextClear(CmdNone* record) override;
  void NECallbackCharaName(CmdCharaName* record) override;
  void NECallbackMessage(CmdMessage* record) override;
  void NECallbackChara(CmdChara* record) override;
  void NECallbackChara_c(CmdChara_c* record) override;
  void NECallbackCharaSetPosition(CmdCharaSetPosition* record) override;
  void NECallbackCharaChangePosition(CmdCharaChangePosition* record) override;
  void NECallbackChangeChara(CmdChangeChara* record) override;
  void NECallbackCharaHead(CmdCharaHead* record) override;
  void NECallbackCharaCloseEye(CmdCharaCloseEye* record) override;
  void NECallbackCharaAnimation(CmdCharaAnimation* record) override;
  void NECallbackCharaEmotion(CmdCharaEmotion* record) override;
  void NECallbackCharaRemove(CmdCharaRemove* record) override;
  void NECallbackCharaDefSize(CmdCharaDefSize* record) override;
  void NECallbackCharaNameLabel(CmdCharaNameLabel* record) override;
  void NECallbackReview(CmdReview* record) override;
  void NECallbackImage(CmdImage* record) override;
  void NECallbackChangeImage(CmdChangeImage* record) override;
  void NECallbackBgAnimation(CmdBgAnimation* record) override;
  void NECallbackImageAnimation(CmdImageAnimation* record) override;
  void NECallbackImageSetAnimation(CmdImageSetAnimation* record) override;
  void NECallbackImageRunAnimation(CmdImageRunAnimation* record) override;
  void NECallbackImageRemove(CmdImageRemove* record) override;
  void NECallbackCCBPlay(CmdCCBPlay* record) override;
  void NECallbackCCBPlayReuse(CmdCCBPlay* record) override;
  void NECallbackCCBPlayWithPoint(CmdCCBPlay* record) override;
  void NECallbackCCBRemove(CmdCCBRemove* record) override;
  void NECallbackPlaceName(CmdPlaceName* record) override;
  void NECallbackBGM(CmdBGM* record) override;
  void NECallbackBGMStop(CmdBGMStop* record) override;
  void NECallbackSE(CmdSE* record) override;
  void NECallbackSEStop(CmdSEStop* record) override;
  void NECallbackSELoop(CmdSELoop* record) override;
  void NECallbackSELoopStop(CmdSELoopStop* record) override;
  void NECallbackVoice(CmdVoice* record) override;
  void NECallbackVoiceStop(CmdVoiceStop* record) override;
  void NECallbackCamera(CmdCamera* record) override;
  void NECallbackCameraZoom(CmdCameraZoom* record) override;
  void NECallbackCameraAuto(CmdCameraAuto* record) override;
  void NECallbackRealTimeBg(CmdRealTimeBg* record) override;
  void NECallbackRealTimeWeather(CmdRealTimeWeather* record) override;
  void NECallbackTutorialAnimation(CmdTutorialAnimation* record) override;
  void NECallbackTutorialPopup(CmdTutorialPopup* record) override;
  void NECallbackTutorialWaitTap(CmdTutorialWaitTap* record) override;
  void NECallbackTutorialNon4InchCharaDown(CmdTutorialNon4InchCharaDown* record) override;
  void NECallbackQuestOpening(CmdQuestOpening* record) override;
  void NECallbackQuestEnding(CmdQuestEnding* record) override;
  void NECallbackSelect(CmdSelect* record) override;
  void NECallbackWaitTap(CmdNone* record) override;
  void NECallbackChangeScene(CmdChangeScene* record) override;
  void NECallbackWaitTime(CmdWaitTime* record) override;
  void NECallbackAuto(CmdAuto* record) override;
  void NECallbackSkipBtn(CmdSkipBtn* record) override;
  void NECallbackAllRemove(CmdNone* record) override;

  // ---- state (tests and embedding screens) ----
  bool isBusy() const { return m_busy; }
  bool isAutoPlay() const { return m_autoPlay; }
  bool isVoicePlaying() const { return m_voicePlaying; }
  NovelSceneRules::CameraPoint getCameraPoint() const { return m_cameraPoint; }
  const std::string& getScriptPath() const { return m_scriptPath; }
  const std::vector<LogEntry>& getLog() const { return m_log; }
  NovelEngine* getEngine() const { return m_engine.get(); }
  CCBPartsNovelMsgWindow* getMsgWindow() const { return m_msgWindow.get(); }
  CCNode* getAnswer(int number) const { return number == 1 ? m_answer1.get() : m_answer2.get(); }
  CCControlButton* getAnswerButton(int number) const {
    return number == 1 ? m_answerButton1.get() : m_answerButton2.get();
  }
  CCNode* getCamera() const { return m_camera.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }
  NovelImageManager* getImages() const { return m_images.get(); }
  NovelEffectManager* getEffects() const { return m_effects.get(); }

 private:
  // Hears the story data service for the scene (its listener type is a base of its own).
  struct DownloadListener : Work::NovelWorkCallBack {
    CCBSceneNovelScript* scene { nullptr };
    void done(Work::NovelWorkCBInfo info) { scene->novelDownloadCallback(std::move(info)); }
  };

  void startDownload(const Data::NovelGameData& record);
  void waitStartScript(float dt);
  void runScriptLater(float delay);
  void runScriptTimer(float dt);
  void runNextLine();
  void moveCamera(NovelSceneRules::CameraPoint to);
  void showAnswers(bool shown);
  void chooseAnswer(int index);
  void showQuestPanel(CCNode* panel);
  void endStory();
  void clearNovel();
  void allRemove();
  void afterEnd();
  void showMessageBox(const std::string& text, const std::string& title);
  void showTwoButtonPopup(int tag);
  void layoutForTallScreen();
  void playEffect(const CmdCCBPlay* record, float x, float y);
  void effectEnded(const std::string& key);

  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  engine::RetainPtr<CCNode> m_camera;
  engine::RetainPtr<CCNode> m_cameraBG;
  engine::RetainPtr<CCBPartsNovelMsgWindow> m_msgWindow;
  engine::RetainPtr<CCNode> m_blackBG;
  engine::RetainPtr<CCNode> m_nodePlaceName;
  engine::RetainPtr<CCLabelTTF> m_labelPlaceName;
  engine::RetainPtr<CCControlButton> m_nextButton;
  engine::RetainPtr<CCNode> m_menu;
  engine::RetainPtr<CCNode> m_titleName;
  engine::RetainPtr<CCNode> m_menuButton;
  engine::RetainPtr<CCNode> m_answer1;
  engine::RetainPtr<CCLabelTTF> m_answerLabel1;
  engine::RetainPtr<CCControlButton> m_answerButton1;
  engine::RetainPtr<CCNode> m_answer2;
  engine::RetainPtr<CCLabelTTF> m_answerLabel2;
  engine::RetainPtr<CCControlButton> m_answerButton2;
  engine::RetainPtr<CCNode> m_reviewButton;
  engine::RetainPtr<CCNode> m_dlSprite;

  std::unique_ptr<NovelEngine> m_engine;
  std::unique_ptr<NovelCharacterManager> m_characters;
  std::unique_ptr<NovelSoundManager> m_sounds;
  std::unique_ptr<NovelImageManager> m_images;
  std::unique_ptr<NovelEffectManager> m_effects;
  std::unique_ptr<Work::NovelWork> m_novelWork;
  DownloadListener m_downloadListener;
  CCBSceneNovelScriptDelegate* m_delegate { nullptr };

  int m_mode { kNovelModeNormal };
  bool m_busy { false };
  bool m_autoPlay { false };
  bool m_cameraAuto { true };
  bool m_voicePlaying { false };
  bool m_realTimeBg { true };
  bool m_realTimeWeather { false };
  bool m_skipAllowed { true };
  bool m_skipButtonMade { false };
  bool m_tallLayoutDone { false };
  NovelSceneRules::CameraPoint m_cameraPoint { NovelSceneRules::kCameraCenter };
  int m_voicesPlayed { 0 };
  std::string m_speakerName;
  std::string m_lastVoice;
  int m_answerLines[2] { -1, -1 };
  std::string m_scriptPath;
  std::vector<LogEntry> m_log;

  // ---- the navigator, the weather overlay and the tutorial image (CCBSceneNovelScriptNavi.cpp) ----
 public:
  static constexpr int kNaviOrder = 1200;
  static constexpr int kWeatherOrder = 1300;
  static constexpr float kWeatherX = -320.0f;
  static constexpr const char* kTutorialImageMypage = "mypage";
  static constexpr int kTutorialImageOrder = 200;
  // The store page the review button opens (a build setting; empty: none).
  static const char* reviewStorePage();

  void NECallbackWeather(CmdWeather* record) override;
  void NECallbackCharaNavi(CmdCharaNavi* record) override;
  void NECallbackCharaNaviCostume(CmdCharaNaviCostume* record) override;
  void NECallbackCharaNaviHead(CmdCharaNaviHead* record) override;
  void NECallbackCharaNaviSetPosition(CmdCharaNaviSetPosition* record) override;
  void NECallbackCharaNaviChange(CmdCharaNaviChange* record) override;
  void NECallbackCharaNaviAnimation(CmdCharaNaviAnimation* record) override;
  void NECallbackCharaNaviRemove(CmdCharaNaviRemove* record) override;
  void NECallbackTutorialImage(CmdTutorialImage* record) override;
  CCBPartsCharaNaviMotion* getNavi() const { return m_navi.get(); }
  CCBPartsSchoolMapWeather* getWeather() const { return m_weather.get(); }

 private:
  // The navigator at (x, 0) on the stage, made on first use; null when its layout cannot be read.
  CCBPartsCharaNaviMotion* placeNavi(int x, float scale, bool visible, const char* costume);
  void removeNavi();
  // Replaces the overlay by the one of `file` (the clock's current weather when empty).
  void placeWeather(const std::string& file);
  void removeWeather();
  void openReviewStorePage();

  engine::RetainPtr<CCBPartsCharaNaviMotion> m_navi;
  engine::RetainPtr<CCBPartsSchoolMapWeather> m_weather;

  // ---- mini characters, the title and the menu's content (CCBSceneNovelScriptVoth.cpp) ----
 public:
  void NECallbackTitle(CmdTitle* record) override;
  void NECallbackMinivothCharacter(CmdMinivothCharacter* record) override;
  void NECallbackMinivothTarget(CmdMinivothTarget* record) override;
  void NECallbackMinivothGimmick(CmdMinivothGimmick* record) override;
  void NECallbackMinivothCostume(CmdMinivothCostume* record) override;
  void NECallbackMinivothVector(CmdMinivothVector* record) override;
  void NECallbackMinivothVoice(CmdMinivothVoice* record) override;
  void NECallbackMinivothRemove(CmdMinivothRemove* record) override;
  // Auto-play off and the log popup over the menu, with the story's lines so far.
  void selectLog();
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;
  // The mini characters on "ccbCamera" (made on first use).
  NovelVothManager* getVoths();
  CCBPartsPopupMaster* getMenuPopup() const { return m_menuPopup.get(); }
  CCBPartsPopupMaster* getLogPopup() const { return m_logPopup.get(); }
  CCNode* getTitleName() const { return m_titleName.get(); }

 private:
  // Hears the menu's buttons for the scene.
  struct MenuListener : CCBPartsNovelMenuContainerDelegate {
    CCBSceneNovelScript* scene { nullptr };
    void menuSelectAuto() override { scene->closeMenuAnd(&CCBSceneNovelScript::selectAuto); }
    void menuSelectLog() override { scene->selectLog(); }
    void menuSelectSkip() override { scene->closeMenuAnd(&CCBSceneNovelScript::selectSkip); }
  };
  // Puts the menu's content into the menu popup.
  void fillMenu(CCBPartsPopupMaster* popup);
  void closeMenuAnd(void (CCBSceneNovelScript::*choice)());
  CCBPartsNovelVothChara* vothTarget(const char* command);

  std::unique_ptr<NovelVothManager> m_voths;
  MenuListener m_menuListener;
  engine::RetainPtr<CCBPartsPopupMaster> m_menuPopup;
  engine::RetainPtr<CCBPartsPopupMaster> m_logPopup;
};

class CCBSceneNovelScriptBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneNovelScriptBuilderLoader, CCBSceneNovelScript,
                                                   CCLayerLoader> {};
