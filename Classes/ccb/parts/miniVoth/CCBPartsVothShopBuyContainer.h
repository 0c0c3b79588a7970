// @file The item purchase confirmation's content: what is bought, how many, and the price.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"

// Read from "CCBPartsVothShopBuyContainer".
class CCBPartsVothShopBuyContainer : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsVothShopBuyContainer";

  static CCBPartsVothShopBuyContainer* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothShopBuyContainer* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // "<name>を\n<count>個購入しますか？" and the total price in mini coins.
  void setData(const char* name, int count, int total);

  int getCount() const { return m_count; }
  CCLabelTTF* getTextLabel() const { return m_textLabel.get(); }
  CCLabelTTF* getTypeLabel() const { return m_typeLabel.get(); }
  CCLabelTTF* getCountLabel() const { return m_countLabel.get(); }

 private:
  int m_count { 0 };
  engine::RetainPtr<CCLabelTTF> m_textLabel;
  engine::RetainPtr<CCLabelTTF> m_typeLabel;
  engine::RetainPtr<CCLabelTTF> m_countLabel;
};

class CCBPartsVothShopBuyContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothShopBuyContainerBuilderLoader, CCBPartsVothShopBuyContainer, CCNodeLoader> {};
