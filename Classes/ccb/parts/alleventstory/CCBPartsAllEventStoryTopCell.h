// @file One event banner of the archive's page: the banner button and the period texts.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

// Declares a banner node that serves as both the selector resolver and the member assigner of its
// own layout. Loading the layout binds the button, banner node and labels; the owner then fills
// them and sets a delegate, which is handed the cell on each press. The bound nodes are held by
// retaining pointers, while the delegate is a plain pointer.
class CCBPartsAllEventStoryTopCellDelegate;
class CCControlButton;
class CCLabelTTF;

// The cell's tag is its event id.
class CCBPartsAllEventStoryTopCell : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  ~CCBPartsAllEventStoryTopCell() override;
  static CCBPartsAllEventStoryTopCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsAllEventStoryTopCell* createFromCCB();

  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  // Menu item selectors resolve to nothing; the cell's press arrives through the control selector
  // below.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setBannerSprite(const char* path);
  void setLabel(const char* first, const char* second);
  void pressedEventStory(CCObject* sender, CCControlEvent event);

  void setDelegate(CCBPartsAllEventStoryTopCellDelegate* delegate) { m_delegate = delegate; }
  CCControlButton* getButton() const { return m_button.get(); }
  CCLabelTTF* getLabel1() const { return m_label1.get(); }

 private:
  engine::RetainPtr<CCControlButton> m_button;
  engine::RetainPtr<CCNode> m_bannerNode;
  engine::RetainPtr<CCLabelTTF> m_label1;
  engine::RetainPtr<CCLabelTTF> m_label2;
  // Not retained: the owner must outlive the cell or set the delegate back to null. While it is
  // null, presses are dropped.
  CCBPartsAllEventStoryTopCellDelegate* m_delegate { nullptr };
};

class CCBPartsAllEventStoryTopCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsAllEventStoryTopCellBuilderLoader,
                                                   CCBPartsAllEventStoryTopCell, CCNodeLoader> {};
