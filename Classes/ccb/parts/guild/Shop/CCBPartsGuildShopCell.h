// @file One article of the guild shop: picture, name, level, explanation, price, and the buy button or the notice why the guild cannot buy it.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbDelegate.h"
#include "data/master/shop/MShopArticle.h"
#include "engine/input/CCTouchDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsGuildShopCellDelegate;
class CCBPartsThumb;
class CCBReader;
class CCControlButton;
class CCLabelTTF;

// Read from "CCBPartsGuildShopCell.ccbi". While on screen the cell watches touches at the popup
// frame's priority without taking them: a touch that ends more than 10 points from where it
// went down marks the cell moved, and a buy press then is ignored (the list was scrolled).
class CCBPartsGuildShopCell : public CCNode,
                              public CCBMemberVariableAssigner,
                              public CCBSelectorResolver,
                              public CCTouchDelegate,
                              public CCBPartsThumbDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsGuildShopCell";
  static constexpr float kMoveTolerance = 10.0f;

  static CCBPartsGuildShopCell* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsGuildShopCell* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  void onEnter() override;
  void onExit() override;

  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
  void singleTapFromThumb(CCObject* /*sender*/) override {}
  void longTapFromThumb(CCObject* /*sender*/) override {}

  // Fills the cell from the article and the guild shop's list held by the guild manager; the
  // index becomes the buy button's tag.
  void setDataShop(const MShopArticle& article, int index);
  void pressedButton(CCObject* sender, CCControlEvent event = 0);
  void setDelegate(CCBPartsGuildShopCellDelegate* delegate) { m_delegate = delegate; }

  float getCellHeight() const { return getContentSize().height; }
  const MShopArticle& getArticle() const { return m_article; }
  bool isMoved() const { return m_moved; }
  CCBPartsThumb* getThumb() const { return m_thumb.get(); }
  CCLabelTTF* getLabelName() const { return m_labelName.get(); }
  CCLabelTTF* getLabelLevel() const { return m_labelLevel.get(); }
  CCLabelTTF* getLabelExplanation() const { return m_labelExplanation.get(); }
  CCLabelTTF* getLabelPrice() const { return m_labelPrice.get(); }
  CCControlButton* getButtonBuy() const { return m_buttonBuy.get(); }
  CCNode* getNodeBuy() const { return m_nodeBuy.get(); }
  CCNode* getLabelLevelInsufficiency() const { return m_labelLevelInsufficiency.get(); }
  CCNode* getLabelCapitalInsufficiency() const { return m_labelCapitalInsufficiency.get(); }
  CCNode* getLabelNotLeader() const { return m_labelNotLeader.get(); }

 private:
  engine::RetainPtr<CCBPartsThumb> m_thumb;
  engine::RetainPtr<CCLabelTTF> m_labelName;
  engine::RetainPtr<CCLabelTTF> m_labelExplanation;
  engine::RetainPtr<CCLabelTTF> m_labelLevel;
  engine::RetainPtr<CCLabelTTF> m_labelPrice;
  engine::RetainPtr<CCControlButton> m_buttonBuy;
  engine::RetainPtr<CCNode> m_nodeBuy;
  engine::RetainPtr<CCNode> m_labelLevelInsufficiency;
  engine::RetainPtr<CCNode> m_labelCapitalInsufficiency;
  engine::RetainPtr<CCNode> m_labelNotLeader;
  MShopArticle m_article {};
  CCPoint m_touchDown;
  bool m_moved { false };
  CCBPartsGuildShopCellDelegate* m_delegate { nullptr };
};

class CCBPartsGuildShopCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGuildShopCellBuilderLoader, CCBPartsGuildShopCell,
                                                   CCNodeLoader> {};
