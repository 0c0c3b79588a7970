// @file The basic settings panel: the three level bars, the navigator-voice switch, the name,
// the download button, the mini-room social switch and the PvP skip switch.
#pragma once

#include <memory>

#include "Classes/Work/SettingWork.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/mypage/CCBPartsSettingBarDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

// Declares the basic settings panel, which sits between layout controls and a settings delegate.
// The setters push values from outside into members and controls; the pressed handlers carry user
// choices the other way. Two callbacks feed it: a level bar reports its tag and level, and the
// setting work reports a finished update. The levels start at 0, the navigator voice off and the
// social mode on until values are read or set, and the control pointers stay null unless the
// layout binds them.
class CCBPartsChangeSettingDelegate;
class CCBPartsSettingBar;
class CCControlButton;
class CCLabelBMFont;
class CCLabelTTF;
class CCSprite;

namespace Work {
// Only declared here, so the constructor and destructor, which need the full type for the
// unique_ptr, are defined in the .cpp.
class MyUserWork;
}

// Of each on/off pair the button of the current state is disabled. The social switch is kept on
// the server (setting type 1: "0" or no row social, "1" or more not) and changes only once the
// server has stored it.
class CCBPartsChangeSetting : public CCLayer,
                              public CCBSelectorResolver,
                              public CCBMemberVariableAssigner,
                              public CCBPartsSettingBarDelegate,
                              public Work::SettingWorkDelegate {
 public:
  // Bar tags, shared by getBar, the bar callback and the delegate's changeSoundVolume. They have
  // to match the tags the bars report.
  static constexpr int kBarBgm = 100;
  static constexpr int kBarSe = 200;
  static constexpr int kBarVoice = 300;
  // Compared with the pressed button's tag; a different tag is taken as off.
  static constexpr int kTagNaviVoiceOn = 10;
  static constexpr int kTagPvpOn = 15;
  // Used both for the update request and for reading the row back, so the two must stay the same
  // type.
  static constexpr int kSettingTypeMinivoth = 1;
  static constexpr const char* kPvpSkipKey = "PvpSkipBtnEnable";

  CCBPartsChangeSetting();
  ~CCBPartsChangeSetting() override;
  static CCBPartsChangeSetting* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  // Registers the sound-tap buttons' and the level bars' loaders.
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;

  void setSoundLevel(int bgm, int se, int voice, bool naviVoice);
  void setNameLabel();
  void setMinivothSocial(bool social);
  // Also writes kPvpSkipKey, so calling it just to redraw the buttons changes the saved setting.
  void setPvpSetting(bool enable);
  // Not owned.
  void setDelegate(CCBPartsChangeSettingDelegate* delegate) { m_delegate = delegate; }
  CCBPartsChangeSettingDelegate* getDelegate() const { return m_delegate; }

  int getBgmLevel() const { return m_bgmLevel; }
  int getSeLevel() const { return m_seLevel; }
  int getVoiceLevel() const { return m_voiceLevel; }
  bool isNaviVoice() const { return m_naviVoice; }
  bool isMinivothSocialOff() const { return m_minivothSocialOff; }
  CCBPartsSettingBar* getBar(int barTag) const;
  CCLabelTTF* getNameLabel() const { return ccbNameLabel.get(); }
  CCControlButton* getNaviVoiceOn() const { return ccbNaviVoiceOn_.get(); }
  CCControlButton* getNaviVoiceOff() const { return ccbNaviVoiceOff_.get(); }
  CCControlButton* getMinivothOn() const { return ccbMinivothOn_.get(); }
  CCControlButton* getMinivothOff() const { return ccbMinivothOff_.get(); }
  CCNode* getPvpNode() const { return ccbNodePvp_.get(); }
  CCControlButton* getPvpOn() const { return ccbPvpOn_.get(); }
  CCControlButton* getPvpOff() const { return ccbPvpOff_.get(); }
  Work::SettingWork* getSettingWork() const { return m_settingWork.get(); }

  // CCBPartsSettingBarDelegate
  void pressedSettingButton(int barTag, int level) override;
  // Work::SettingWorkDelegate (the refusal keeps the default answer)
  void callbackApiSettingUpdate() override;

  // Forwards the sender's tag to the delegate; the panel's own state is untouched.
  void pressedButton(CCObject* sender, CCControlEvent event);
  void pressedNaviVoiceSetting(CCObject* sender, CCControlEvent event);
  void pressedMinivothSetting(CCObject* sender, CCControlEvent event);
  void pressedPvpSetting(CCObject* sender, CCControlEvent event);

 private:
  // Run on entry and after each reported update, which keeps the switch in step with the user
  // data.
  void readMinivothSetting();

  // Levels as last set by setSoundLevel or by a bar; the panel itself does not save them.
  int m_bgmLevel { 0 };
  int m_seLevel { 0 };
  int m_voiceLevel { 0 };
  bool m_naviVoice { false };
  // Reversed sense: true means the social mode is off, stored as "1".
  bool m_minivothSocialOff { false };
  CCBPartsChangeSettingDelegate* m_delegate { nullptr };
  std::unique_ptr<Work::MyUserWork> m_myUserWork;
  // Retained, so a control stays valid while the panel lives even if it is taken out of the scene.
  engine::RetainPtr<CCBPartsSettingBar> ccbSettingBarBGM;
  engine::RetainPtr<CCBPartsSettingBar> ccbSettingBarSe;
  engine::RetainPtr<CCBPartsSettingBar> ccbSettingBarVoice;
  engine::RetainPtr<CCLayer> ccbChangeSettingLayer;
  engine::RetainPtr<CCLabelTTF> ccbNameLabel;
  engine::RetainPtr<CCControlButton> ccbDownloadButton1;
  engine::RetainPtr<CCLabelBMFont> ccbDownloadButtonLabel1;
  engine::RetainPtr<CCSprite> ccbDownloadButtonMask1;
  engine::RetainPtr<CCSprite> ccbSpriteCheck1;
  engine::RetainPtr<CCControlButton> ccbNaviVoiceOn_;
  engine::RetainPtr<CCControlButton> ccbNaviVoiceOff_;
  engine::RetainPtr<CCNode> ccbDownloadNode_;
  engine::RetainPtr<CCSprite> ccbSpriteBG_;
  engine::RetainPtr<CCControlButton> ccbMinivothOff_;
  engine::RetainPtr<CCControlButton> ccbMinivothOn_;
  engine::RetainPtr<CCNode> ccbNodePvp_;
  engine::RetainPtr<CCControlButton> ccbPvpOff_;
  engine::RetainPtr<CCControlButton> ccbPvpOn_;
  // Null until the first press of the social switch.
  std::unique_ptr<Work::SettingWork> m_settingWork;
};

class CCBPartsChangeSettingBuilderLoder
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsChangeSettingBuilderLoder, CCBPartsChangeSetting,
                                                   CCLayerLoader> {};
