// @file The member list's head: the member count and free places, the tabs of the master, the
// navigation text and the role help button.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabsDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsGuildMemberListKeyVisualDelegate;
class CCBReader;
class CCLabelTTF;

// Read from "CCBPartsGuildMemberListKeyVisual.ccbi"; reads the cached own guild when loaded.
class CCBPartsGuildMemberListKeyVisual : public CCNode,
                                         public CCBMemberVariableAssigner,
                                         public CCBSelectorResolver,
                                         public CCBPartsTwoTabsDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsGuildMemberListKeyVisual";
  static constexpr float kContentHeight = 214;
  static constexpr float kNoTabsShift = 50;

  static CCBPartsGuildMemberListKeyVisual* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsGuildMemberListKeyVisual* createFromCCB();

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;

  // The member list's layout: the tabs only for the master, the badge only with applications.
  void setMemberData(int badgeCount, CCBPartsTwoTabs::ETabType tab);
  // The hand-over list's layout: the top image alone.
  void setDelegateData(int badgeCount);
  void setNaviText(CCBPartsTwoTabs::ETabType tab);
  // Adds to the members and takes from the free places.
  void changeMemberCount(int delta);
  void setMemberCount(int count);
  float getContentHeight() const { return m_contentHeight; }
  int getMemberCount() const { return m_memberCount; }
  int getFreePlaces() const { return m_freePlaces; }

  void setDelegate(CCBPartsGuildMemberListKeyVisualDelegate* delegate) { m_delegate = delegate; }
  void setTabDelegate(CCBPartsTwoTabsDelegate* delegate) { m_tabDelegate = delegate; }
  void tabClicked(CCBPartsTwoTabs::ETabType tab) override;
  void pressedRole(CCObject* sender, CCControlEvent event);

  CCLabelTTF* getLabel(const char* member) const;
  CCNode* getNode(const char* member) const;

 private:
  void writeLabels();
  void moveY(CCNode* node, float dy);

  CCBPartsGuildMemberListKeyVisualDelegate* m_delegate { nullptr };
  CCBPartsTwoTabsDelegate* m_tabDelegate { nullptr };
  int m_memberCount { 0 };
  int m_freePlaces { 0 };
  int m_maxMembers { 0 };
  int m_badgeCount { 0 };
  CCBPartsTwoTabs::ETabType m_tab { CCBPartsTwoTabs::kTabFirst };
  float m_contentHeight { kContentHeight };
  engine::RetainPtr<CCLabelTTF> m_navi, m_member, m_notLimit, m_num, m_limit, m_badgeLabel;
  engine::RetainPtr<CCNode> m_tabs, m_node, m_roleNode, m_badge, m_topImage, m_fook;
};

class CCBPartsGuildMemberListKeyVisualBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGuildMemberListKeyVisualBuilderLoader,
                                                   CCBPartsGuildMemberListKeyVisual, CCNodeLoader> {};
