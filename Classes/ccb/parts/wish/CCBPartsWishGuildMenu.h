// @file The circle's two-tab overlay of the wish screens: the message board and the activity log of
// the current event, each part made on its first showing.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/wish/WishGuildMenuTabs.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

// Ties two contents, their tab sprites and their buttons to a single mode value. loadNode sets the
// mode and calls applyHeaderTab, and a content getter returns null until its tab has been opened.
// Nodes bound from the layout are retained, while the contents and the delegate are plain pointers
// that other objects keep alive.
class CCBPartsButtonSoundTap;
class CCBPartsWishGuildBbs;
class CCBPartsWishGuildMember;
class CCBPartsWishGuildMenuDelegate;
class CCSprite;

// Acts as its own selector resolver and member assigner, and both callbacks refuse names meant for
// another target.
class CCBPartsWishGuildMenu : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsWishGuildMenu";
  // The values must stay equal to those of WishGuildMenuTabs, since applyHeaderTab casts a mode
  // straight to that type.
  enum eWishGuildMenuMode { kModeBbs = WishGuildMenuTabs::kBbs, kModeMember = WishGuildMenuTabs::kMember };

  static CCBPartsWishGuildMenu* create(CCNode* parent, CCBReader* reader);
  static CCBPartsWishGuildMenu* createFromCCB();
  ~CCBPartsWishGuildMenu() override;

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Switches to a tab, making its part on first use.
  void loadNode(eWishGuildMenuMode mode);
  // Derives the whole look from the current mode, so calling it again is harmless.
  void applyHeaderTab();
  void pressedCloseButton(CCObject* sender, CCControlEvent event);
  void pressedBbs(CCObject* sender, CCControlEvent event);
  void pressedMember(CCObject* sender, CCControlEvent event);

  // The delegate is not owned. It must outlive the menu or be replaced by null before it goes.
  void setDelegate(CCBPartsWishGuildMenuDelegate* delegate) { m_delegate = delegate; }
  eWishGuildMenuMode getMode() const { return m_mode; }
  CCBPartsWishGuildBbs* getBbs() const { return m_bbs; }
  CCBPartsWishGuildMember* getMember() const { return m_member; }
  CCSprite* getTabLeft() const { return m_tabLeft.get(); }
  CCSprite* getTabRight() const { return m_tabRight.get(); }
  CCBPartsButtonSoundTap* getBbsButton() const { return m_bbsButton.get(); }
  CCBPartsButtonSoundTap* getMemberButton() const { return m_memberButton.get(); }
  CCNode* getBbsNode() const { return m_bbsNode.get(); }
  CCNode* getMemberNode() const { return m_memberNode.get(); }

 private:
  CCBPartsWishGuildMenuDelegate* m_delegate { nullptr };
  // Starts as the board before anything is loaded, so getMode alone does not tell whether a tab
  // has been opened.
  eWishGuildMenuMode m_mode { kModeBbs };
  CCBPartsWishGuildBbs* m_bbs { nullptr };        // held by the board node
  CCBPartsWishGuildMember* m_member { nullptr };  // held by the member node
  // This and the other retained nodes stay null when the layout lacks their name, so test them
  // before use.
  engine::RetainPtr<CCSprite> m_tabLeft;
  engine::RetainPtr<CCSprite> m_tabRight;
  engine::RetainPtr<CCBPartsButtonSoundTap> m_bbsButton;
  engine::RetainPtr<CCBPartsButtonSoundTap> m_memberButton;
  engine::RetainPtr<CCNode> m_bbsNode;
  engine::RetainPtr<CCNode> m_memberNode;
  engine::RetainPtr<CCNode> m_headerNode;
  // Set by the first onEnter, so that the header is shifted once at most.
  bool m_entered { false };
};

class CCBPartsWishGuildMenuBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishGuildMenuBuilderLoader, CCBPartsWishGuildMenu,
                                                   CCNodeLoader> {};
