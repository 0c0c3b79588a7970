// @file The owned-materials popup's content: two tabs, the event's challenges with their
// materials, and every material they need with the owned count, in a vertical scroll view.
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabsDelegate.h"
#include "Classes/core/GameDataRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

// Keeps the gathered event data apart from the two lists made from it. setData fills the three
// vectors in turn, each needed for the next, and tabClicked chooses which list takes the one
// scroll view. Rebuilding a list leaves the vectors as they are.
class CCScrollView;

// The tab strip calls back through a plain pointer to this object, set in onEnter and cleared in
// the destructor.
class CCBPartsWishHaveMaterialContainer : public CCNode, public CCBMemberVariableAssigner, public CCBPartsTwoTabsDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishHaveMaterialContainer";
  static constexpr const char* kChallengeTabTitle = "クリエイト別でみる";
  static constexpr const char* kMaterialTabTitle = "素材一覧でみる";

  static CCBPartsWishHaveMaterialContainer* create(CCNode* parent, CCBReader* reader);
  static CCBPartsWishHaveMaterialContainer* createFromCCB();
  ~CCBPartsWishHaveMaterialContainer() override;
  bool init() override { return CCNode::init(); }
  // Registers "CCBPartsTwoTabs".
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Gathers the event's challenges and materials and shows the challenge list.
  void setData(int eventId);
  // Before setData the vectors are empty, so neither tab has rows to show.
  void tabClicked(CCBPartsTwoTabs::ETabType tab) override;

  CCScrollView* getScrollView() const { return m_scrollView.get(); }
  CCBPartsTwoTabs* getTabs() const { return m_tabs.get(); }
  CCBPartsTwoTabs::ETabType getCurrentTab() const { return m_currentTab; }
  const std::vector<Data::TWishChallengeSelectItem>& getMaterials() const { return m_materials; }

 private:
  void setChallenge();
  void setMaterial();
  // Replaces the scroll view's content; without a scroll view it does nothing.
  void showContent(CCNode* content);

  engine::RetainPtr<CCScrollView> m_scrollView;
  engine::RetainPtr<CCBPartsTwoTabs> m_tabs;
  int m_eventId { 0 };
  CCBPartsTwoTabs::ETabType m_currentTab { CCBPartsTwoTabs::kTabFirst };
  // May name challenge ids that have no entry in m_challenges.
  std::vector<Data::TWishChallengeGroupData> m_groups;
  // Challenge cells are given pointers into this vector, so do not change its size while their
  // list is in use.
  std::vector<Data::TWishChallengeParameter> m_challenges;
  // Derived from m_challenges, so both have to be refreshed together.
  std::vector<Data::TWishChallengeSelectItem> m_materials;
};

class CCBPartsWishHaveMaterialContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishHaveMaterialContainerBuilderLoader,
                                                   CCBPartsWishHaveMaterialContainer, CCNodeLoader> {};
