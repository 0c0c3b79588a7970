// @file A deck-editing button of the PvP deck screens: a number and a mini character's circle icon.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaCircleIcon.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaEditButtonDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCControlTypes.h"

// Read from "CCBPartsVothCharaEditButton"; each frame the background takes the button's scale.
class CCBPartsVothCharaEditButton : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  // Names the layout that createFromCCB loads.
  static constexpr const char* kLayout = "CCBPartsVothCharaEditButton";

  static CCBPartsVothCharaEditButton* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothCharaEditButton* createFromCCB();
  ~CCBPartsVothCharaEditButton() override;

  bool init() override;
  void onEnter() override;
  // Needs a reader to have any effect: the nested loaders go into that reader's library.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  // Returns false for another target or an unlisted name, which leaves that node unclaimed by this
  // part.
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void update(float delta) override;

  // The pointer is stored without being retained, so a listener that goes first must pass null
  // here before it does.
  void setDelegate(CCBPartsVothCharaEditButtonDelegate* delegate) { m_delegate = delegate; }
  // The number in the label and the character's thumbnail facing right.
  void setData(int minivothCharacterId, int number);
  // Reaches the button only once the layout has bound it; an earlier call is dropped, not
  // remembered.
  void setTouchPriority(int priority);
  // Found through the layout name "pressedButton:". The selector macro casts the method pointer,
  // so a changed parameter list would still compile and then be called wrongly.
  void pressedButton(CCObject* sender, CCControlEvent event);

  // The getters lend their pointers without adding a reference, and give null while the node is
  // unbound.
  CCSprite* getBackground() const { return m_bg.get(); }
  CCLabelTTF* getLabel() const { return m_label.get(); }
  CCControlButton* getButton() const { return m_button.get(); }
  CCBPartsVothCharaCircleIcon* getCircleIcon() const { return m_icon.get(); }

 private:
  // These references keep the bound nodes alive even if they are taken out of the tree.
  engine::RetainPtr<CCSprite> m_bg;
  engine::RetainPtr<CCLabelTTF> m_label;
  engine::RetainPtr<CCControlButton> m_button;
  engine::RetainPtr<CCBPartsVothCharaCircleIcon> m_icon;
  // Not owned; null means that taps are dropped.
  CCBPartsVothCharaEditButtonDelegate* m_delegate { nullptr };
};

class CCBPartsVothCharaEditButtonBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothCharaEditButtonBuilderLoader,
                                                   CCBPartsVothCharaEditButton, CCNodeLoader> {};
