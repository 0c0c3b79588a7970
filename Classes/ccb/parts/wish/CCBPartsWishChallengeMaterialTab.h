// @file One tab of the create-challenge selector: a challenge group's picture, lit while chosen.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

// Declares a selector tab that is both the owner of its layout's nodes and the target of its
// button. The layout code calls the resolver and assigner overrides to wire it up; the owner then
// sets a delegate, fills the tab with setData and moves the selection with setSelect. The group id
// and the selected flag are the state kept between calls, and they can be read back through
// getters.
class CCBPartsWishChallengeMaterialTabDelegate;
class CCControlButton;
class CCSprite;

class CCBPartsWishChallengeMaterialTab : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  // Names the layout that createFromCCB loads.
  static constexpr const char* kLayout = "CCBPartsWishChallengeMaterialTab";

  static CCBPartsWishChallengeMaterialTab* create(CCNode* parent, CCBReader* reader);
  static CCBPartsWishChallengeMaterialTab* createFromCCB();
  ~CCBPartsWishChallengeMaterialTab() override;
  bool init() override { return CCNode::init(); }
  // Registers "CCBPartsButtonSoundTap".
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The pointer is plain and is used at every press, so an owner that goes away before the tab has
  // to pass null here first.
  void setDelegate(CCBPartsWishChallengeMaterialTabDelegate* delegate) { m_delegate = delegate; }
  // A new group puts its picture in the image node; then the selection.
  void setData(int eventId, int challengeGroupId, const char* imagePath, bool selected);
  // Lit when selected; only an unselected tab can be pressed.
  void setSelect(bool selected);
  // "pressedButton:".
  void pressedButton(CCObject* sender, CCControlEvent event);

  int getGroupId() const { return m_groupId; }
  // Reports the last value given to setSelect, directly or through setData; a press alone does not
  // alter it.
  bool isSelected() const { return m_selected; }
  CCNode* getImageNode() const { return m_image.get(); }
  CCControlButton* getButton() const { return m_button.get(); }

 private:
  CCBPartsWishChallengeMaterialTabDelegate* m_delegate { nullptr };  // not retained
  // The group's picture is a child of this node, and its children are cleared when the group
  // changes, so nothing else should be kept under it.
  engine::RetainPtr<CCNode> m_image;
  engine::RetainPtr<CCSprite> m_on;
  engine::RetainPtr<CCSprite> m_off;
  engine::RetainPtr<CCControlButton> m_button;
  // Starts at -1 so that the first real group differs from it and gets its picture loaded; -1
  // itself cannot serve as a group id.
  int m_groupId { -1 };
  bool m_selected { false };
};

// The body is empty: the loader() that createFromCCB uses is inherited from the base, which takes
// this class as its first argument.
class CCBPartsWishChallengeMaterialTabBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishChallengeMaterialTabBuilderLoader,
                                                   CCBPartsWishChallengeMaterialTab, CCNodeLoader> {};
