// @file The opening and ending buttons of an event's story list.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

// Declares a cell that joins layout binding and tap forwarding for a pair of buttons. The owner
// creates it, sets itself or another object as the delegate and chooses which buttons are enabled.
// Later taps travel from the layout's control selector through pressedButton to that delegate.
class CCBPartsAllEventStoryOPEDCellDelegate;
class CCControlButton;

class CCBPartsAllEventStoryOPEDCell : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  ~CCBPartsAllEventStoryOPEDCell() override;
  static CCBPartsAllEventStoryOPEDCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsAllEventStoryOPEDCell* createFromCCB();

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // The cell resolves control events but no menu items.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Whether the opening and the ending button take taps.
  void setTouchEnabled(bool opening, bool ending);
  void pressedButton(CCObject* sender, CCControlEvent event);

  // The cell does not own the delegate and never deletes it. The delegate must outlive the cell or
  // be replaced with null first, which turns forwarding off.
  void setDelegate(CCBPartsAllEventStoryOPEDCellDelegate* delegate) { m_delegate = delegate; }
  CCControlButton* getOpeningButton() const { return m_openingButton.get(); }
  CCControlButton* getEndingButton() const { return m_endingButton.get(); }

 private:
  // Bound from the layout and null until then; pressedButton also uses these two pointers to
  // recognise the sender.
  engine::RetainPtr<CCControlButton> m_openingButton;
  engine::RetainPtr<CCControlButton> m_endingButton;
  CCBPartsAllEventStoryOPEDCellDelegate* m_delegate { nullptr };
};

// Gives createFromCCB the loader that builds this cell type from its layout.
class CCBPartsAllEventStoryOPEDCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsAllEventStoryOPEDCellBuilderLoader,
                                                   CCBPartsAllEventStoryOPEDCell, CCNodeLoader> {};
