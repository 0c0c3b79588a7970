// @file The sale question's content: the mini coins the selected items or interiors fetch and how many are selected.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"

// Read from "CCBPartsVothShopSellContainer". A missing owned or master row is logged and adds
// nothing to the total; it still counts as selected.
class CCBPartsVothShopSellContainer : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsVothShopSellContainer";

  static CCBPartsVothShopSellContainer* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothShopSellContainer* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The count label's own layout text takes the number of items in its one "%d".
  void createMinivothItemContainer(const std::vector<std::string>& userMinivothItemIds);
  void createMinivothInteriorContainer(const std::vector<std::string>& userMinivothInteriorIds);

  int getTotal() const { return m_total; }
  CCNode* getAdjustNode() const { return m_adjustNode.get(); }
  CCLabelTTF* getCoinLabel() const { return m_coinLabel.get(); }
  CCLabelTTF* getTextLabel() const { return m_textLabel.get(); }
  CCLabelTTF* getCountLabel() const { return m_countLabel.get(); }

 private:
  static int itemPrice(const std::string& userMinivothItemId);
  static int interiorPrice(const std::string& userMinivothInteriorId);
  void showTotal(int total);

  int m_total { 0 };
  engine::RetainPtr<CCNode> m_adjustNode;
  engine::RetainPtr<CCLabelTTF> m_coinLabel;
  engine::RetainPtr<CCLabelTTF> m_textLabel;
  engine::RetainPtr<CCLabelTTF> m_countLabel;
};

class CCBPartsVothShopSellContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothShopSellContainerBuilderLoader,
                                                   CCBPartsVothShopSellContainer, CCNodeLoader> {};
