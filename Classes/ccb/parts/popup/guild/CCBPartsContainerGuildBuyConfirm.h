// @file The guild shop purchase confirmation: the item's picture, name, price and the guild's coins.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

// Declares a node that a CCB layout fills in and a caller then supplies with the figures of one
// purchase. As selector resolver and member-variable assigner it answers the layout's requests for
// handlers and takes over the nodes the layout names. Those nodes stay in retaining pointers,
// setData receives the values to show, and the loader class at the end ties the type to
// CCNodeLoader.
class CCLabelTTF;

class CCBPartsContainerGuildBuyConfirm : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr float kImageScale = 0.75f;

  static CCBPartsContainerGuildBuyConfirm* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsContainerGuildBuyConfirm() override;
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Price and holding are neighbouring unsigned ints, so a call that swaps them still compiles;
  // the price comes first.
  void setData(const char* name, unsigned int price, unsigned int guildHolding, const char* imagePath);

  // The getters lend the raw pointer without adding a reference, so a caller that keeps one must
  // retain it.
  CCNode* getNodeImage() const { return m_nodeImage.get(); }
  CCLabelTTF* getLabelConfirm() const { return m_labelConfirm.get(); }
  CCLabelTTF* getLabelPrice() const { return m_labelPrice.get(); }
  CCLabelTTF* getLabelGuildHolding() const { return m_labelGuildHolding.get(); }

 private:
  engine::RetainPtr<CCNode> m_nodeImage;
  engine::RetainPtr<CCLabelTTF> m_labelConfirm;
  engine::RetainPtr<CCLabelTTF> m_labelPrice;
  engine::RetainPtr<CCLabelTTF> m_labelGuildHolding;
};

class CCBPartsContainerGuildBuyConfirmBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerGuildBuyConfirmBuilderLoader,
                                                   CCBPartsContainerGuildBuyConfirm, CCNodeLoader> {};
