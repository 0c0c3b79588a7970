// @file The long-login info scene: the card's banner, period and next reward, and its featured and daily rewards under two tabs.
#pragma once

#include "Classes/ccb/parts/button/CCBPartsButtonCommonDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabsDelegate.h"
#include "data/user/IUserStampcard.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsButtonCommon;
class CCBPartsTwoTabs;
class CCBReader;
class CCLabelTTF;
class CCScrollView;
class CCSprite;

// Scene 1005, read from "CCBSceneLongLoginStampInfo.ccbi". One scroll view holds the header view
// and the current tab's view; the reward-list view is built the first time its tab opens.
class CCBSceneLongLoginStampInfo : public CCNode,
                                   public CCBSelectorResolver,
                                   public CCBMemberVariableAssigner,
                                   public CCBAnimationManagerDelegate,
                                   public CCBPartsButtonCommonDelegate,
                                   public CCBPartsTwoTabsDelegate {
 public:
  static constexpr const char* kLayout = "CCBSceneLongLoginStampInfo";
  static constexpr const char* kTitle = "ロングログインボーナス";
  static constexpr const char* kFeatureTab = "イチオシプレゼント";
  static constexpr const char* kListTab = "プレゼント一覧";
  static constexpr int kStampcardType = 6;
  static constexpr int kSceneHome = 1000;
  // Seconds the loading indicator shows before the reward-list view is built.
  static constexpr float kListDelay = 0.1f;
  // informationType of the detail rows the scene reads.
  enum EInformationType { kInfoBanner = 13, kInfoPickupCard = 14, kInfoPickupStep = 15, kInfoNotice = 16 };

  static CCBSceneLongLoginStampInfo* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBSceneLongLoginStampInfo* createFromCCB();

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}
  void onEnter() override;

  void pressedCommonButton(CCObject* sender, unsigned int controlEvent) override;
  void tabClicked(CCBPartsTwoTabs::ETabType tab) override;
  void setScrollContent(int tab);

  bool isReady() const { return m_ready; }
  int getCurrentTab() const { return m_currentTab; }
  CCNode* getHeaderView() const { return m_headerView.get(); }
  CCNode* getFeatureView() const { return m_featureView.get(); }
  CCNode* getListView() const { return m_listView.get(); }
  CCBPartsTwoTabs* getTabs() const { return m_tabs.get(); }
  CCScrollView* getScrollView() const { return m_scrollView.get(); }
  CCBPartsButtonCommon* getDecideButton() const { return m_decideButton.get(); }

 private:
  void buildHeaderView();
  void buildFeatureView();
  void buildListView(float delta);
  CCNode* tabView(int tab) const;

  engine::RetainPtr<CCBPartsButtonCommon> m_decideButton;
  engine::RetainPtr<CCNode> m_header;
  engine::RetainPtr<CCLabelTTF> m_headerTitle;
  engine::RetainPtr<CCSprite> m_footer;
  engine::RetainPtr<CCSprite> m_background;
  engine::RetainPtr<CCScrollView> m_scrollView;
  IUserStampcard m_record;
  bool m_hasRecord { false };
  engine::RetainPtr<CCNode> m_headerView;
  engine::RetainPtr<CCNode> m_featureView;
  engine::RetainPtr<CCNode> m_listView;
  engine::RetainPtr<CCBPartsTwoTabs> m_tabs;
  int m_currentTab { 2100 };
  bool m_ready { true };
};

class CCBSceneLongLoginStampInfoBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneLongLoginStampInfoBuilderLoader, CCBSceneLongLoginStampInfo,
                                                   CCNodeLoader> {};
