// @file One category icon of the interior lists' bar: on and off images, the selection background, pressable while not selected.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCategoryIconDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

// Declares a square icon that holds a category id, a selected flag and the sprites that display
// them. Its owner sets a delegate, calls setData for each category it should stand for, and calls
// setSelect when only the selection moves. The sprites and the button arrive from the layout
// through onAssignCCBMemberVariable, so the getters for them can return null until that has
// happened.
class CCControlButton;
class CCSprite;

// Read from "CCBPartsVothInteriorCategoryIcon". GL thread.
class CCBPartsVothInteriorCategoryIcon : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsVothInteriorCategoryIcon";
  // Side of the icon's square, in layout units.
  static constexpr float kBaseSize = 55.0f;

  static CCBPartsVothInteriorCategoryIcon* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothInteriorCategoryIcon* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The pointer is kept without ownership, so the delegate must outlive the icon or be cleared
  // with null first.
  void setDelegate(CCBPartsVothInteriorCategoryIconDelegate* delegate) { m_delegate = delegate; }
  // Loads the category's images when the id changed, then shows the selection.
  void setData(int categoryId, bool selected);
  // Changes the look and the button without loading images, and does not tell the delegate.
  void setSelect(bool selected);
  // Static, so a caller can lay out space before any icon has been read.
  static CCSize getBaseContentSize() { return CCSize(kBaseSize, kBaseSize); }

  int getCategoryId() const { return m_categoryId; }
  bool isSelected() const { return m_selected; }
  CCControlButton* getButton() const { return m_button.get(); }
  CCSprite* getOnIcon() const { return m_onIcon.get(); }
  CCSprite* getOffIcon() const { return m_offIcon.get(); }
  CCSprite* getSelectBg() const { return m_selectBg.get(); }

 private:
  // Connected by the name "pressedButton:" through onResolveCCBCCControlSelector.
  void pressedButton(CCObject* sender, CCControlEvent event);

  engine::RetainPtr<CCSprite> m_selectBg;
  engine::RetainPtr<CCSprite> m_onIcon;
  engine::RetainPtr<CCSprite> m_offIcon;
  engine::RetainPtr<CCControlButton> m_button;
  // Starts at -1 so that the first setData with a real id differs from it and loads the images.
  int m_categoryId { -1 };
  bool m_selected { false };
  CCBPartsVothInteriorCategoryIconDelegate* m_delegate { nullptr };
};

class CCBPartsVothInteriorCategoryIconBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothInteriorCategoryIconBuilderLoader,
                                                   CCBPartsVothInteriorCategoryIcon, CCNodeLoader> {};
