// @file The settings screen (scene 10000): the basic and push tabs, the sound levels, the name
// change and the resource download.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/DownLoadCallBack.h"
#include "Classes/Work/TutorialDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabsDelegate.h"
#include "Classes/ccb/parts/mypage/CCBPartsChangeSettingDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

// Declares the settings scene as one layer that is also the delegate of its parts, so tab clicks,
// setting buttons, level changes, popup answers, the name request and the download progress all
// report to the same object. Layout nodes come in through the selector and member hooks and are
// kept in retaining pointers. The request objects are owned through unique_ptr, so they end with
// the scene at the latest, and their results come back through the tutorial and download callbacks
// declared here.
class CCBPartsChangeSetting;
class CCBPartsDLPopup;
class CCBPartsInnerHeader;
class CCControlButton;
class CCScrollView;

namespace Work {
class DownLoadWork;
class TutorialWork;
}

// How the settings screen hears the download's progress.
class SettingDownloadListener : public Work::DownLoadCallBack {
 public:
  // Pure here, so a class that takes this interface has to define the callback itself, whatever
  // the base offers.
  virtual void downloadCallback(int done, int total) = 0;
};

// The sound managers take every level at once; the device-local table takes them when the
// screen is left. The name-change popup (tag 3000) stays open until the server accepts the name.
class CCBSceneChangeSetting : public CCLayer,
                              public CCBMemberVariableAssigner,
                              public CCBSelectorResolver,
                              public CCBPartsPopupMasterDelegate,
                              public CCBPartsChangeSettingDelegate,
                              public Work::TutorialDelegate,
                              public SettingDownloadListener,
                              public CCBPartsTwoTabsDelegate {
 public:
  static constexpr int kSceneId = 10000;
  static constexpr int kTagNamePopup = 3000;
  static constexpr int kTagNamePopupClosing = 3008;
  static constexpr int kButtonName = 100;
  static constexpr int kDownloadPopupZOrder = 1000;
  static constexpr const char* kSampleVoice = "VEZURA_TITLECALL_00000.hca";

  CCBSceneChangeSetting();
  // Defined out of line because the unique_ptr members point to types that are merely
  // forward-declared here; an inline destructor would need their full definitions.
  ~CCBSceneChangeSetting() override;
  static CCBSceneChangeSetting* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;
  void onExit() override;

  // CCBPartsTwoTabsDelegate
  void tabClicked(CCBPartsTwoTabs::ETabType tab) override;
  // CCBPartsChangeSettingDelegate
  void pressedSettingButton(int buttonTag) override;
  void changeSoundVolume(int barTag, int level) override;
  // Empty body: this press changes nothing on the settings screen.
  void pressedNaviVoiceButton(bool /*on*/) override {}
  // CCBPartsPopupMasterDelegate
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* /*popup*/) override {}
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;
  // Work::TutorialDelegate
  void tutorialRequestSendNameSuccess() override;
  // The text comes by value, so it stays valid even if the sender's own copy goes away while the
  // callback runs.
  void tutorialRequestSendNameError(std::string message) override;
  // SettingDownloadListener
  void downloadCallback(int done, int total) override;

  void startDownLoad();
  void adjustPositonScrollParts(CCScrollView* view);

  int getCurrentTab() const { return m_currentTab; }
  CCBPartsChangeSetting* getBasicPanel() const { return m_basicPanel; }
  // Hands out a plain pointer without passing on ownership; it is null while no download popup is
  // held.
  CCBPartsDLPopup* getDownloadPopup() const { return m_dlPopup.get(); }
  CCScrollView* getBasicScroll() const { return ccbChengeSettingScroll.get(); }
  CCScrollView* getPushScroll() const { return ccbChengePushSettingScroll.get(); }

 private:
  void openNamePopup();
  void sendName(CCBPartsPopupMaster* popup);

  std::unique_ptr<Work::TutorialWork> m_tutorialWork;
  // Owns the current download. Destroying it inside its own callback would free the object whose
  // method is still running, which is why a second pointer follows.
  std::unique_ptr<Work::DownLoadWork> m_downLoadWork;
  // A download that reported its end from inside its own answer goes with the next download.
  std::unique_ptr<Work::DownLoadWork> m_finishedDownLoadWork;
  engine::RetainPtr<CCBPartsDLPopup> m_dlPopup;
  // A plain pointer, unlike the retained nodes around it: it keeps nothing alive and is valid just
  // as long as something else holds the panel.
  CCBPartsChangeSetting* m_basicPanel { nullptr };
  int m_currentTab { 0 };
  engine::RetainPtr<CCBPartsInnerHeader> ccbPartsInnerHeader_;
  engine::RetainPtr<CCBPartsTwoTabs> ccbPartsTwoTabs;
  engine::RetainPtr<CCControlButton> ccbBtnTouchGuard_;
  engine::RetainPtr<CCScrollView> ccbChengeSettingScroll;
  engine::RetainPtr<CCScrollView> ccbChengePushSettingScroll;
};

// Passes itself as the first template argument, so the shared base knows at compile time which
// loader and which scene class it serves.
class CCBSceneChangeSettingBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneChangeSettingBuilderLoader, CCBSceneChangeSetting,
                                                   CCLayerLoader> {};
