// @file One received gift in the result list of an opening, with the button to where it is used.
#pragma once

#include "Classes/Work/GiftWork.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

// Declares a list cell that the layout reader creates and binds and that setGiftData then fills.
// The gift itself is not kept: what remains is the contents of the bound nodes and m_target, which
// settles both whether the button shows and where a tap leads. The loader class at the end is what
// createFromCCB passes on to have the cell built from its layout.
class CCControlButton;
class CCDictionary;
class CCLabelTTF;

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Cell {

class CCBPartsCellGiftReceiveList : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsCellGiftReceiveList";

  static CCBPartsCellGiftReceiveList* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsCellGiftReceiveList".
  static CCBPartsCellGiftReceiveList* createFromCCB();
  ~CCBPartsCellGiftReceiveList() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  // The layout's button reports through the control selector below, so menu item selectors have
  // nothing to resolve to.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Null data leaves the cell as it is; other data replaces the target and refreshes the button.
  void setGiftData(CCDictionary* data);
  // "pressedButton:": changes to the gift's screen.
  void pressedButton(CCObject* sender, CCControlEvent event);

  Work::GiftWork::TransitionTarget getTransitionTarget() const { return m_target; }
  CCNode* getGiftImage() const { return m_giftImage.get(); }
  CCLabelTTF* getGiftName() const { return m_giftName.get(); }
  CCControlButton* getTransitionButton() const { return m_transitionButton.get(); }

 private:
  void showTransitionButton();

  // Written by setGiftData and read by showTransitionButton and pressedButton, so the title on the
  // button and the screen it opens come from one value.
  Work::GiftWork::TransitionTarget m_target { Work::GiftWork::kNone };
  // This and the two members below are null until the layout binds them, so code that uses them
  // has to allow for null.
  engine::RetainPtr<CCNode> m_giftImage;
  engine::RetainPtr<CCLabelTTF> m_giftName;
  engine::RetainPtr<CCControlButton> m_transitionButton;
};

class CCBPartsCellGiftReceiveListBuilderLoader
    : public PartBuilderLoader<CCBPartsCellGiftReceiveListBuilderLoader, CCBPartsCellGiftReceiveList, CCNodeLoader> {};

}  // namespace Cell
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
