// @file The home screen's menu panel: the notice icons, the event strip, the feature carousel, the daily mission and mini-room buttons, and the raid and election slot.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageNoticeIconDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupNoticeDelegate.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

// Declares a panel that takes several roles at once: the layout reader binds nodes and asks for
// selectors through it, the animation manager reports finished timelines to it, and the notice
// icons and the notice popup call back into it. An owner gets one from createFromCCB, sets the
// listener before the panel goes on stage, and afterwards drives it through runAnimation and the
// badge and mission methods.
class CCBAnimationManager;
class CCBPartsMypageDailyMissionButton;
class CCBPartsMypageDailyMissionButtonDelegate;
class CCBPartsMypageEventScroll;
class CCBPartsMypageFooterScroll;
class CCBPartsMypageMenuContainerDelegate;
class CCBPartsMypageMinivothButton;
class CCBPartsMypageNoticeIcon;

// Bound child parts are retained, while the listener and the animation manager are plain pointers
// that this class does not keep alive. The node getters give null for anything the layout has not
// bound.
class CCBPartsMypageMenuContainer : public CCNode,
                                    public CCBSelectorResolver,
                                    public CCBMemberVariableAssigner,
                                    public CCBAnimationManagerDelegate,
                                    public CCBPartsMypageNoticeIconDelegate,
                                    public CCBPartsPopupNoticeDelegate {
 public:
  // Marks the raid button inside the slot it shares with the election badge, so that it can be
  // found again without a member for it.
  static constexpr int kRaidButtonTag = 200;
  static constexpr float kElectionDrop = 90;
  static constexpr float kTallShift = 32;
  // Added to the scene's touch priority to give the one value that both scrolls and both notice
  // icons share.
  static constexpr int kPriorityOffset = 5;
  static constexpr int kSceneNotice = 600;
  static constexpr float kNoticeVoiceDelay = 1.0f;

  static CCBPartsMypageMenuContainer* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsMypageMenuContainer".
  static CCBPartsMypageMenuContainer* createFromCCB();
  ~CCBPartsMypageMenuContainer() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;
  void onEnter() override;

  // "out" when true, else "allIn".
  void runAnimation(bool out);
  // Not part of onEnter: the owner calls it to fill the button and to name who listens to it.
  void setDailyMissionButton(CCBPartsMypageDailyMissionButtonDelegate* delegate);
  // Refreshes both icons, whereas updateData refreshes the news icon alone.
  void updateNoticeBadge();
  void showInfoPopup();
  void setRaidBadge();
  // Takes the phase from MyPageManager and hands it to the overload below.
  void setElectionBadge();
  // An election badge of that phase, unless it is -1, moving the raid button down.
  void setElectionBadge(int phase);

  void pressedNoticeIcon(int type) override;
  void callbackMypageNoticeIconLoaded() override;
  void updateData() override;
  // Nothing to do here; the panel refreshes its news badge through updateData.
  void endShowPopup(bool /*shown*/) override {}

  // Set it before the first onEnter, because loadedMenuTextureIcon is sent from inside that call
  // and is not repeated.
  void setDelegate(CCBPartsMypageMenuContainerDelegate* delegate) { m_delegate = delegate; }
  CCBPartsMypageNoticeIcon* getNewsIcon() const { return m_noticeIconNews.get(); }
  CCBPartsMypageNoticeIcon* getInfoIcon() const { return m_noticeIconInfo.get(); }
  CCBPartsMypageFooterScroll* getFooterScroll() const { return m_footerScroll.get(); }
  CCBPartsMypageEventScroll* getEventScroll() const { return m_eventScroll.get(); }
  CCBPartsMypageDailyMissionButton* getDailyMissionButton() const { return m_dailyMissionButton.get(); }
  CCBPartsMypageMinivothButton* getMinivothButton() const { return m_minivothButton.get(); }
  CCNode* getRaidNode() const { return m_raidNode.get(); }
  CCNode* getUpperNode() const { return m_upperNode.get(); }
  CCNode* getDownNode() const { return m_downNode.get(); }
  int getLoadedIconCount() const { return m_loadedIcons; }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  void play(const char* timeline);

  // Comes from the reader in onLoadCCB. While it is null no timeline plays.
  CCBAnimationManager* m_animationManager { nullptr };
  engine::RetainPtr<CCBPartsMypageNoticeIcon> m_noticeIconInfo;
  engine::RetainPtr<CCBPartsMypageNoticeIcon> m_noticeIconNews;
  engine::RetainPtr<CCNode> m_upperNode;
  engine::RetainPtr<CCNode> m_downNode;
  engine::RetainPtr<CCBPartsMypageFooterScroll> m_footerScroll;
  engine::RetainPtr<CCBPartsMypageEventScroll> m_eventScroll;
  engine::RetainPtr<CCNode> m_raidNode;
  engine::RetainPtr<CCBPartsMypageDailyMissionButton> m_dailyMissionButton;
  engine::RetainPtr<CCBPartsMypageMinivothButton> m_minivothButton;
  // Steps of the entry chain: 1 leads on to the info icon, 2 starts the entry animation, and
  // higher values do nothing.
  int m_loadedIcons { 0 };
  // Set by the first onEnter and not cleared again, so the one-time set-up stays done for the
  // panel's life.
  bool m_entered { false };
  CCBPartsMypageMenuContainerDelegate* m_delegate { nullptr };
};

class CCBPartsMypageMenuContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsMypageMenuContainerBuilderLoader, CCBPartsMypageMenuContainer,
                                                   CCNodeLoader> {};
