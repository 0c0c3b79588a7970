// @file One big feature button of the home carousel: its image, badge and count-down, and where a tap leads.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/mypage/MypageCountDown.h"
#include "Classes/ccb/parts/mypage/MypageFooterButtonList.h"
#include "data/master/common/MBanner.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;
class CCBPartsMypageFooterButtonDelegate;
class CCControlButton;
class CCLabelTTF;

// The target scene is -1 for the two mission types (the delegate decides) and for the banner
// (its action runs). Count-downs run on the game clock, once a second; the label follows the
// main button's press scale every 0.1 s.
class CCBPartsMypageFooterButton : public CCNode,
                                   public CCBSelectorResolver,
                                   public CCBMemberVariableAssigner,
                                   public CCBAnimationManagerDelegate {
 public:
  using ButtonType = MypageFooterButtonType;
  static constexpr int kNoTarget = -1;
  static constexpr float kCountDownSeconds = 1.0f;
  static constexpr float kScaleFollowSeconds = 0.1f;
  static constexpr int kPvpCampaignTargetType = 2;
  static constexpr const char* kImageFormat = "ui_mypagedakai_btn_%s.png";

  static CCBPartsMypageFooterButton* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsMypageFooterButton".
  static CCBPartsMypageFooterButton* createFromCCB();
  ~CCBPartsMypageFooterButton() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}
  void onExit() override;

  void setButtonType(int type);
  void setTouchPriority(int priority);
  void playAnimation(bool in);
  void pressed(CCObject* sender, CCControlEvent event);

  // The image name of a type: a bare name is "ui_mypagedakai_btn_<name>.png".
  static std::string imageFile(const char* name);
  // The quest badge layout that applies now, first of: the beginner period, a fever of type 1,
  // a burst chapter (chapter type 5 the high-chance one), an outbreak chapter; "" for none.
  // `endTime` receives the game time its count-down runs to.
  static std::string questBadgeLayout(long& endTime);

  void setDelegate(CCBPartsMypageFooterButtonDelegate* delegate) { m_delegate = delegate; }
  int getButtonType() const { return m_type; }
  int getTargetScene() const { return m_targetScene; }
  const std::string& getImageName() const { return m_imageName; }
  CCControlButton* getMainButton() const { return m_mainButton.get(); }
  CCNode* getBadgeNode() const { return m_badgeNode.get(); }
  CCLabelTTF* getRestTimeLabel() const { return m_restTimeLabel.get(); }
  bool isCountingDown() const { return m_countDown != CountDown::None; }

 private:
  enum class CountDown { None, Wish, GvgEntry, GvgBattle };

  void setImage(const std::string& name);
  void addBadge(const std::string& image);
  void checkQuestBadge();
  void setupGvg();
  void setupWish();
  void setupBanner();
  // The tutorial arrow over the main-mission button while the guide has just started.
  void addGuideArrow();
  void startCountDown(CountDown kind);
  void stopCountDown();
  void finish(const MypageCountDown::Finished& finished);
  void updateCountDown(float dt);
  void followScale(float dt);
  void pressedMission() const;

  CCBAnimationManager* m_animationManager { nullptr };
  engine::RetainPtr<CCControlButton> m_mainButton;
  engine::RetainPtr<CCNode> m_scrollStatusNode;
  engine::RetainPtr<CCNode> m_badgeNode;
  engine::RetainPtr<CCNode> m_cellNode;
  engine::RetainPtr<CCLabelTTF> m_restTimeLabel;
  int m_targetScene { kNoTarget };
  int m_type { kFooterButtonNone };
  std::string m_imageName;
  MBanner m_banner {};
  // The end of the guild-battle entry, fixed when the button is set up (game time).
  long m_entryEndTime { 0 };
  CountDown m_countDown { CountDown::None };
  CCBPartsMypageFooterButtonDelegate* m_delegate { nullptr };
};

class CCBPartsMypageFooterButtonBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsMypageFooterButtonBuilderLoader, CCBPartsMypageFooterButton,
                                                   CCNodeLoader> {};
