// @file The detail panel of a chosen interior: name, description, deadline, and the back, try, buy and set buttons.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorSelectDetailDelegate.h"
#include "data/work/MiniVothRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCControlButton;
class CCLabelTTF;

// Read from "CCBPartsVothInteriorSelectDetail"; its buttons carry their tags in the layout.
class CCBPartsVothInteriorSelectDetail : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsVothInteriorSelectDetail";
  enum eButtonTag { kTagBack = 0, kTagTry = 1, kTagBuy = 2, kTagSet = 3 };
  // With a deadline shown the name sits this much higher than its layout position.
  static constexpr float kNameRaise = 10.0f;

  static CCBPartsVothInteriorSelectDetail* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothInteriorSelectDetail* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setDelegate(CCBPartsVothInteriorSelectDetailDelegate* delegate) { m_delegate = delegate; }
  void setShopInteriorData(const Data::TVothShopInteriorInfo& entry);
  void setListInteriorData(const Data::TVothInteriorInfo& kind);
  // The buy button stays off while the coins fall short.
  void setAllTouchEnable(bool enabled);
  // The interior's layout is missing: nothing to try or to set.
  void setBtnForError();

  CCControlButton* getButton(int tag) const;
  CCLabelTTF* getLabel(const char* name) const;
  CCNode* getShopButtonNode() const { return m_nodeShopButton.get(); }
  CCNode* getSetButtonNode() const { return m_nodeSetButton.get(); }

 private:
  void pressedButton(CCObject* sender, CCControlEvent event);
  void placeName(bool raised);

  engine::RetainPtr<CCNode> m_nodeShopButton;
  engine::RetainPtr<CCNode> m_nodeSetButton;
  engine::RetainPtr<CCLabelTTF> m_labelName;
  engine::RetainPtr<CCLabelTTF> m_labelInfo;
  engine::RetainPtr<CCLabelTTF> m_labelTimeRange;
  engine::RetainPtr<CCControlButton> m_buttonBuy;
  engine::RetainPtr<CCControlButton> m_buttonSet;
  engine::RetainPtr<CCControlButton> m_buttonBack;
  engine::RetainPtr<CCControlButton> m_buttonTry;
  // The name's layout position, taken the first time it is placed.
  CCPoint m_namePosition;
  bool m_hasNamePosition { false };
  bool m_canAfford { true };
  CCBPartsVothInteriorSelectDetailDelegate* m_delegate { nullptr };
};

class CCBPartsVothInteriorSelectDetailBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothInteriorSelectDetailBuilderLoader,
                                                   CCBPartsVothInteriorSelectDetail, CCNodeLoader> {};
