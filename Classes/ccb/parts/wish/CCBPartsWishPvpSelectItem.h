// @file One potion button of the rival battle's potion choice: picture, description, remaining
// count and chosen count.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/master/item/MConsumeItem.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

// Describes a button whose look is bound from a layout and whose meaning is supplied by its owner.
// After creation the owner hands over a delegate, an id, the item data and the counts, and hears
// of a press through the delegate. The chosen count is kept in the label and not as a number, so
// the owner must do the counting.
class CCBPartsWishPvpSelectItemDelegate;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

class CCBPartsWishPvpSelectItem : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsWishPvpSelectItem";

  static CCBPartsWishPvpSelectItem* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsWishPvpSelectItem() override;
  bool init() override { return CCNode::init(); }
  // Registers "CCBPartsButtonSoundTap".
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // Sets the button's touch priority, which is applied again whenever the node enters a running
  // scene.
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Pass nullptr to detach. The pointer is not owned, so clear it if the delegate may be destroyed
  // before this button.
  void setDelegate(CCBPartsWishPvpSelectItemDelegate* delegate) { m_delegate = delegate; }
  // The item's picture in the icon node and its description in the label.
  void setMConsumeItem(const MConsumeItem& item);
  // Needed in addition to setMConsumeItem, since the id is what a press reports.
  void setItemId(int itemId) { m_itemId = itemId; }
  int getItemId() const { return m_itemId; }
  // Writes the number as given, without a lower limit; it neither disables the button at 0 nor
  // touches the chosen count.
  void setItemCount(int count);
  // 1 or more shows the chosen mark with the count; otherwise the mark is hidden.
  void setUseItemCount(int count);
  // Independent of the counts: the owner has to call this when a potion runs out or may no longer
  // be chosen.
  void setButtonEnable(bool enabled);
  // "itemBtnClicked:".
  void itemBtnClicked(CCObject* sender, CCControlEvent event);

  // The getters from here on lend nodes that the members retain; a node missing from the layout
  // gives null.
  CCControlButton* getButton() const { return m_button.get(); }
  CCLabelTTF* getCountLabel() const { return m_count.get(); }
  CCLabelTTF* getUseCountLabel() const { return m_useCount.get(); }
  CCLabelTTF* getInfoLabel() const { return m_info.get(); }
  CCSprite* getSelectSprite() const { return m_select.get(); }
  CCNode* getIconNode() const { return m_icon.get(); }

 private:
  CCBPartsWishPvpSelectItemDelegate* m_delegate { nullptr };  // not retained
  engine::RetainPtr<CCSprite> m_bg;
  engine::RetainPtr<CCLabelTTF> m_info;
  engine::RetainPtr<CCNode> m_icon;
  engine::RetainPtr<CCLabelTTF> m_count;
  engine::RetainPtr<CCControlButton> m_button;
  engine::RetainPtr<CCSprite> m_select;
  engine::RetainPtr<CCLabelTTF> m_useCount;
  int m_itemId { 0 };
};

class CCBPartsWishPvpSelectItemBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishPvpSelectItemBuilderLoader, CCBPartsWishPvpSelectItem,
                                                   CCNodeLoader> {};
