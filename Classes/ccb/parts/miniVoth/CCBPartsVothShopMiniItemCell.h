// @file One article row of the mini shop: the item, its parameters, badges and picture, the price, what is left, and the buy button.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopMiniItemCellDelegate.h"
#include "data/work/MiniVothRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCControlTypes.h"

// Read from "CCBPartsVothShopMiniItemCell". The article image is a master-data name and reaches
// the texture store only through its name check (a refused name shows the placeholder).
class CCBPartsVothShopMiniItemCell : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsVothShopMiniItemCell";
  static constexpr int kCategorySlots = 3;
  static constexpr float kWidth = 300.0f;
  static constexpr float kHeight = 120.0f;

  static CCBPartsVothShopMiniItemCell* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothShopMiniItemCell* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Not owned.
  void setDelegate(CCBPartsVothShopMiniItemCellDelegate* delegate) { m_delegate = delegate; }
  // The buy button shows when `miniCoin` reaches the price, else the buy text.
  void setData(const Data::TVothShopItemInfo& info, int miniCoin);
  void pressedBuyButton(CCObject* sender, CCControlEvent event);

  CCLabelTTF* getLabel(const char* member) const;
  CCNode* getCountNode() const { return m_countNode.get(); }
  CCSprite* getCategorySprite(int slot) const;
  CCSprite* getThumb() const { return m_thumb.get(); }
  CCControlButton* getBuyButton() const { return m_buyButton.get(); }

 private:
  void showCategories(const MMinivothItem& item);
  void showThumb(const char* imagePath);

  int m_shopArticleId { 0 };
  int m_minivothItemId { 0 };
  CCBPartsVothShopMiniItemCellDelegate* m_delegate { nullptr };

  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCLabelTTF> m_love;
  engine::RetainPtr<CCLabelTTF> m_trust;
  engine::RetainPtr<CCLabelTTF> m_friendship;
  engine::RetainPtr<CCLabelTTF> m_sum;
  engine::RetainPtr<CCLabelTTF> m_info;
  engine::RetainPtr<CCLabelTTF> m_price;
  engine::RetainPtr<CCLabelTTF> m_buyText;
  engine::RetainPtr<CCLabelTTF> m_count;
  engine::RetainPtr<CCNode> m_countNode;
  engine::RetainPtr<CCNode> m_buttonNode;
  engine::RetainPtr<CCSprite> m_category[kCategorySlots];
  engine::RetainPtr<CCSprite> m_thumb;
  engine::RetainPtr<CCControlButton> m_buyButton;
};

class CCBPartsVothShopMiniItemCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothShopMiniItemCellBuilderLoader,
                                                   CCBPartsVothShopMiniItemCell, CCNodeLoader> {};
