// @file Popup body of a main or daily mission: chapter banner and number, name, condition, rate and gauge, rewards, and the buttons to play it.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/SchoolMapRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsLossTimeDelegate.h"
#include "data/master/school/MDailyMissionCondition.h"
#include "data/master/school/MMainMissionCondition.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsContainerMissionDetailDelegate;
class CCControlButton;
class CCLabelTTF;
class CCScale9Sprite;
class CCSprite;

// Made for one popup and filled once with setData. The condition button changes to the scene
// where the condition is played, once per panel.
class CCBPartsContainerMissionDetail : public CCNode,
                                       public CCBSelectorResolver,
                                       public CCBMemberVariableAssigner,
                                       public CCBPartsLossTimeDelegate {
 public:
  // 0 and 1: a mission in progress (its owner tells them apart); 2: cleared, reward granted.
  enum eDetailType : int { kDetailStart = 0, kDetailProgress = 1, kDetailClear = 2 };

  struct RewardData {
    int missionType { 0 };
    int internalNumber { 0 };
    int count { 0 };
    int rewardType { 0 };
    int missionId { 0 };
    int rewardId { 0 };
    std::string name;
    std::string imageFile;
  };

  static constexpr const char* kLayoutName = "CCBPartsContainerMissionDetail";
  static constexpr int kGuideTag = 10;
  static constexpr float kCompleteShift = 5.0f;
  static constexpr float kBaseYWithoutPresent = 7.0f;
  static constexpr float kDailyNumberX = 10.0f;
  static constexpr float kRewardGap = 2.0f;
  static constexpr float kRewardTextX = 20.0f;
  static constexpr int kSceneGachaTop = 4000;
  static constexpr int kSceneShopMenu = 10100;
  static constexpr int kSceneHome = 1000;

  static CCBPartsContainerMissionDetail* create(CCNode* parent, CCBReader* reader);
  // Reads the panel's layout file; null when it cannot be read.
  static CCBPartsContainerMissionDetail* createFromCCB();
  ~CCBPartsContainerMissionDetail() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setData(eDetailType detailType, const Work::Mission& mission);
  void setVisibleAgainButton();
  // Adds the first-mission guide's pointer (step 2) to `parent`, pointing at this panel.
  void setStartTutorial(CCNode* parent);

  void pressedCondition(CCObject* sender, CCControlEvent event);
  virtual void pressedAgain(CCObject* sender, CCControlEvent event);
  void tutorialButtonTapped(int step) override;
  // The condition button's action: to the condition's scene, once.
  void changeSceneFromCondition();

  void setDelegate(CCBPartsContainerMissionDetailDelegate* delegate) { m_delegate = delegate; }
  eDetailType getDetailType() const { return m_detailType; }
  const Work::Mission& getMission() const { return m_mission; }
  const std::vector<RewardData>& getRewards() const { return m_rewards; }
  int getRate() const { return m_rate; }
  // The condition's scene and its parameter as read for the mission (0 and 0 without one).
  int getPlayPageId() const;
  int getPageMoveParam() const;

  CCLabelTTF* getLabelNo() const { return m_labelNo.get(); }
  CCLabelTTF* getLabelMissionName() const { return m_labelMissionName.get(); }
  CCLabelTTF* getLabelCondition() const { return m_labelMissionCondition.get(); }
  CCLabelTTF* getLabelRate() const { return m_labelProgressRate.get(); }
  CCLabelTTF* getLabelPresent() const { return m_labelPresent.get(); }
  CCNode* getNodeBase() const { return m_nodeBase.get(); }
  CCSprite* getBanner() const { return m_spriteBanner.get(); }
  CCSprite* getGauge() const { return m_spriteGauge.get(); }
  CCNode* getNodeReward() const { return m_nodeReward.get(); }
  CCScale9Sprite* getRewardBg() const { return m_spriteRewardBg.get(); }
  CCControlButton* getConditionButton() const { return m_buttonCondition.get(); }
  CCControlButton* getAgainButton() const { return m_buttonAgain.get(); }
  CCSprite* getAgainLabel() const { return m_spriteAgainLabel.get(); }

 private:
  bool isMainOrDaily() const;
  void setBanner();
  void setMainBanner();
  void setDailyBanner();
  void hideBanner();
  void setCondition();
  void setRate(const Work::MissionProgress& progress);
  std::string readCondition(const Work::MissionProgress& progress);
  void loadRewards();
  void setRewardImages();
  void setRewardTexts();

  engine::RetainPtr<CCLabelTTF> m_labelPresent;
  engine::RetainPtr<CCLabelTTF> m_labelNo;
  engine::RetainPtr<CCLabelTTF> m_labelMissionName;
  engine::RetainPtr<CCLabelTTF> m_labelMissionCondition;
  engine::RetainPtr<CCLabelTTF> m_labelProgressRate;
  engine::RetainPtr<CCNode> m_nodeBase;
  engine::RetainPtr<CCSprite> m_spriteBanner;
  engine::RetainPtr<CCSprite> m_spriteGauge;
  engine::RetainPtr<CCNode> m_nodeReward;
  engine::RetainPtr<CCScale9Sprite> m_spriteRewardBg;
  engine::RetainPtr<CCControlButton> m_buttonCondition;
  engine::RetainPtr<CCControlButton> m_buttonAgain;
  engine::RetainPtr<CCSprite> m_spriteAgainLabel;
  eDetailType m_detailType { kDetailStart };
  Work::Mission m_mission;
  MMainMissionCondition m_mainCondition;
  MDailyMissionCondition m_dailyCondition;
  std::vector<RewardData> m_rewards;
  bool m_conditionPressed { false };
  int m_rate { 0 };
  // The gauge's width in the layout, taken when it is bound.
  float m_gaugeWidth { 0 };
  CCBPartsContainerMissionDetailDelegate* m_delegate { nullptr };
};

class CCBPartsContainerMissionDetailBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerMissionDetailBuilderLoader,
                                                   CCBPartsContainerMissionDetail, CCNodeLoader> {};
