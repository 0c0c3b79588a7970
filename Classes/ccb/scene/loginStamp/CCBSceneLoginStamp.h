// @file The login stamp scene: one stamp card of the home answer, its sheet with today's stamp, today's and the next reward, and a character's lines and voices.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/StampReward.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/scene/loginStamp/LoginStampSheet.h"
#include "Classes/core/sound/SoundManagerDelegate.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBPartsLoginSSChara;
class CCBPartsLoginStampItem;
class CCBPartsNovelMsgWindow;
class CCBReader;
class CCLabelTTF;
class CCLayerColor;
class CCSprite;

// Scene 1001, read from "CCBSceneLoginStamp.ccbi". Shows the card at the arrival chain's login
// stamp index; a select-login card first shows the card the player chose, and one tap builds its
// sheet. Each accepted tap runs the next timeline (only once the previous one has ended); the
// last one ends the scene, which moves the index on and goes to the next card or back to home.
class CCBSceneLoginStamp : public CCNode,
                           public CCBSelectorResolver,
                           public CCBMemberVariableAssigner,
                           public CCBAnimationManagerDelegate,
                           public SoundManagerForAdx2Delegate {
 public:
  static constexpr const char* kLayout = "CCBSceneLoginStamp";
  static constexpr int kSceneIdHome = 1000;
  static constexpr int kSceneIdLoginStamp = 1001;
  static constexpr int kFrameIconTag = 100;
  static constexpr int kCardThumbTag = 200;
  static constexpr const char* kFrameIcon = "ui_selectlogin_flame_sr_001.png";
  static constexpr const char* kSelectLoginLogo = "CCBPartsSelectLoginLogo";
  static constexpr const char* kSelectLoginInfo = "CCBPartsSelectLoginInfo";
  enum eREWARD_ICON_TYPE { kIconToday = 0, kIconNext = 1 };
  // informationType of the stamp-card detail rows.
  enum EInformationType {
    kInfoCharacter = 1,
    kInfoMessage = 3,
    kInfoVoice = 4,
    kInfoBackground = 5,
    kInfoLogo = 6,
    kInfoCostume = 7,
    kInfoSheet10 = 8,
    kInfoRewardSheet = 9,
    kInfoStampLayout = 10,
  };

  static CCBSceneLoginStamp* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBSceneLoginStamp* createFromCCB();
  ~CCBSceneLoginStamp() override;

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;
  void finishSoundAdx2WithFileName(int soundId, std::string fileName) override;
  void onEnter() override;
  void draw() override;

  void screenClicked(CCObject* sender, unsigned int event);
  void pressedSkipButton(CCObject* sender, unsigned int event);

  // The timeline a tap runs at a tap step; null for a step without one.
  static const char* timelineForStep(int step);

  int getTapStep() const { return m_tapStep; }
  int getTextIndex() const { return m_textIndex; }
  int getStampPosition() const { return m_position; }
  int getDayCount() const { return m_dayCount; }
  int getCurrentVoiceId() const { return m_voiceId; }
  bool isReady() const { return m_ready; }
  bool isLoop() const { return m_loop; }
  bool isCompleted() const { return m_completed; }
  bool isSelectLoginPending() const { return m_selectLoginPending; }
  const std::vector<std::string>& getMessageLines() const { return m_messages; }
  const std::vector<std::string>& getVoiceFiles() const { return m_voices; }
  const std::string& getSpeakerName() const { return m_speaker; }
  const std::string& getStampLayout() const { return m_stampLayout; }
  CCBPartsLoginStampItem* getTenCell(int index) const;
  CCBPartsLoginStampItem* getFiveCell(int index) const;
  CCSprite* getTodayItem() const { return m_todayItem.get(); }
  CCSprite* getNextItem() const { return m_nextItem.get(); }
  CCSprite* getBackGround() const { return m_backGround.get(); }
  CCNode* getCharaNode() const { return m_charaNode.get(); }
  CCNode* getSelectLoginLogoNode() const { return m_selectLoginLogo.get(); }
  CCNode* getSelectLoginInfoNode() const { return m_selectLoginInfo.get(); }
  CCNode* getTitleLogoBlueNode() const { return m_titleLogoBlue.get(); }
  CCBPartsNovelMsgWindow* getMessageWindow() const { return m_msgWindow.get(); }
  CCLabelTTF* getDateLabel() const { return m_dateLabel.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  void showSelectLogin();
  void setupStampSheet();
  void applyDetailRows(int stampcardType, int dayCount, bool selectLogin, int& costume);
  void fillCells(const LoginStampSheet& sheet, const std::vector<Work::StampcardSelect>& selections, bool selectLogin);
  void showCharacter(int characterId, int costume);
  void setRewardImage(CCSprite* sprite, const Work::StampReward& reward);
  void addItemIconToSelectLoginFrame(int type);
  void changeText();
  void stopVoice();
  void runTimeline(const char* name);
  void endLoginStamp();
  void trackLogin();

  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object

  int m_voiceId { 0 };
  int m_tapStep { 0 };
  int m_textIndex { 0 };
  int m_dayCount { 0 };
  int m_position { 0 };
  std::vector<std::string> m_messages;
  std::vector<std::string> m_voices;
  std::string m_speaker;
  std::string m_stampLayout;
  bool m_ready { false };
  bool m_selectLoginPending { false };
  bool m_loop { false };
  bool m_completed { false };
  bool m_ended { false };

  engine::RetainPtr<CCSprite> m_backGround;
  engine::RetainPtr<CCBPartsLoginSSChara> m_loginChara;
  engine::RetainPtr<CCNode> m_titleLogoBlue;
  engine::RetainPtr<CCSprite> m_stampSheet10;
  engine::RetainPtr<CCSprite> m_rewardSheetNext;
  engine::RetainPtr<CCSprite> m_rewardSheet;
  engine::RetainPtr<CCNode> m_charaNode;
  engine::RetainPtr<CCNode> m_nodeWindow;
  engine::RetainPtr<CCNode> m_selectLoginLogo;
  engine::RetainPtr<CCNode> m_selectLoginInfo;
  engine::RetainPtr<CCNode> m_titleLogo;
  engine::RetainPtr<CCNode> m_titleBand;
  engine::RetainPtr<CCLayerColor> m_colorFade;
  engine::RetainPtr<CCBPartsLoginStampItem> m_tenCells[LoginStampSheet::kTenCells];
  engine::RetainPtr<CCBPartsLoginStampItem> m_fiveCells[LoginStampSheet::kFiveCells];
  engine::RetainPtr<CCSprite> m_todayItem;
  engine::RetainPtr<CCSprite> m_nextItem;
  engine::RetainPtr<CCBPartsNovelMsgWindow> m_msgWindow;
  engine::RetainPtr<CCLabelTTF> m_dateLabel;
  engine::RetainPtr<CCLabelTTF> m_loginTitle;
};

class CCBSceneLoginStampBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneLoginStampBuilderLoader, CCBSceneLoginStamp, CCNodeLoader> {};
