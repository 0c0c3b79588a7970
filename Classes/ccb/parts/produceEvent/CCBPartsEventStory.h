// @file The scroll content of the produce event story list: the banner, the "生徒編" and "本編"
// tabs, the ranking box with the opening and ending buttons, and below the fixed head the list
// of the chosen tab (the students' blocks or the main-story novels), each built on first use.
#pragma once

#include <array>
#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabsDelegate.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsEventStoryCellDelegate.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsEventStoryCharaCellDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsEventStoryDelegate;
class CCBPartsEventStoryRanking;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

// The layout's content size is the fixed head. The main-story list hangs below the head from the
// cell node; the students' list from the memory cell node, which the layout puts 0.6 of the head
// above the head's bottom (the ranking box is hidden on that tab). A tab's height moves every
// child of the part so that the head stays at the top.
class CCBPartsEventStory : public CCNode,
                           public CCBSelectorResolver,
                           public CCBMemberVariableAssigner,
                           public CCBPartsTwoTabsDelegate,
                           public CCBPartsEventStoryCellDelegate,
                           public CCBPartsEventStoryCharaCellDelegate {
 public:
  static constexpr int kTagOpening = 10;
  static constexpr int kTagEnding = 20;
  static constexpr float kMainTailShare = 0.3f;
  static constexpr float kStudentHeadCut = 0.6f;
  static constexpr const char* kEndingLockedImage = "ui_produce_event_list_text_003.png";
  static constexpr const char* kStudentMessage = "思い出Lvをアップさせて、ストーリを進めよう！";
  static constexpr const char* kMainMessage = "ランキングptを獲得して、ストーリーを集めよう！";
  static constexpr const char* kNoMainStoryMessage = "今回のイベントには本編ストーリーはありません";

  ~CCBPartsEventStory() override;
  static CCBPartsEventStory* create(CCNode* parent, CCBReader* reader);
  static CCBPartsEventStory* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // The ranking box, the ending button and the banner of the event, then the tab.
  void setEventInfo(int eventId, bool studentTab);
  void tabClicked(CCBPartsTwoTabs::ETabType tab) override;
  void pressedNovel(int novelId) override;
  // "pressedButton:": tag 10 the opening, 20 the ending.
  void pressedButton(CCObject* sender, CCControlEvent event);
  void setDelegate(CCBPartsEventStoryDelegate* delegate) { m_delegate = delegate; }

  // The height of a tab's content from the fixed head's and the list's heights.
  static float mainTabHeight(float headHeight, float listHeight);
  static float studentTabHeight(float headHeight, float listHeight);

  int getEventId() const { return m_eventId; }
  int getRankingPoint() const { return m_rankingPoint; }
  int getCurrentTab() const { return m_tab; }
  // 0 until the tab's list is built.
  float getTabHeight(int tab) const;
  // How many times each tab's list was built.
  int getBuildCount(int tab) const;
  const std::string& getEndingImage() const { return m_endingImage; }
  const std::string& getBannerImage() const { return m_bannerImage; }
  CCBPartsTwoTabs* getTabs() const { return m_tabs.get(); }
  CCLabelTTF* getMessageLabel() const { return m_messageLabel.get(); }
  CCBPartsEventStoryRanking* getRankingPart() const { return m_rankingPart.get(); }
  CCNode* getCellNode() const { return m_cellNode.get(); }
  CCNode* getMemoryCellNode() const { return m_memoryCellNode.get(); }
  CCNode* getMemoryNode() const { return m_memoryNode.get(); }
  CCNode* getRankingNode() const { return m_rankingNode.get(); }
  CCControlButton* getEndingButton() const { return m_endingButton.get(); }

 private:
  static size_t indexOf(int tab) { return tab == CCBPartsTwoTabs::kTabFirst ? 0 : 1; }
  void setRankingNode();
  void setMemoryNode();
  void applyHeight(float height);
  void scrollToTop();

  engine::RetainPtr<CCBPartsTwoTabs> m_tabs;
  engine::RetainPtr<CCLabelTTF> m_messageLabel;
  engine::RetainPtr<CCBPartsEventStoryRanking> m_rankingPart;
  engine::RetainPtr<CCNode> m_cellNode;
  engine::RetainPtr<CCNode> m_memoryCellNode;
  engine::RetainPtr<CCNode> m_memoryNode;
  engine::RetainPtr<CCNode> m_rankingNode;
  engine::RetainPtr<CCControlButton> m_endingButton;
  engine::RetainPtr<CCSprite> m_endingSprite;
  engine::RetainPtr<CCSprite> m_eventBanner;
  CCBPartsEventStoryDelegate* m_delegate { nullptr };
  int m_eventId { 0 };
  int m_rankingPoint { 0 };
  int m_tab { CCBPartsTwoTabs::kTabFirst };
  float m_headHeight { -1 };
  float m_appliedHeight { 0 };
  std::array<float, 2> m_tabHeights {};
  std::array<int, 2> m_buildCounts {};
  std::string m_endingImage;
  std::string m_bannerImage;
};

class CCBPartsEventStoryBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsEventStoryBuilderLoader, CCBPartsEventStory, CCNodeLoader> {};
