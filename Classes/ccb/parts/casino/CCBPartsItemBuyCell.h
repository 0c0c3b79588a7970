// @file One chip article of the casino shop: picture, name, detail, buy button and the rest badge.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/master/shop/MShopArticle.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

// Declares a shop cell that the layout reader builds and the screen fills, and the interface
// through which it reports a purchase press. The reader finds the child nodes and the button
// handler by name through the two resolver bases, while the screen supplies the article, the rest
// count and the delegate.
class CCBReader;
class CCControlButton;
class CCLabelTTF;
class CCSprite;
// Declared ahead because the delegate's method takes a pointer to the cell before the cell class
// is defined.
class CCBPartsItemBuyCell;

class CCBPartsItemBuyCellDelegate {
 public:
  virtual ~CCBPartsItemBuyCellDelegate() = default;
  // Receives the id of the article shown last and the pressed cell, so one delegate can serve
  // several cells.
  virtual void pressedBuyCell(int articleId, CCBPartsItemBuyCell* cell) = 0;
};

// Read from "CCBPartsItemBuyCell" with "ccbDetailLabel_", "ccbNameLabel_", "ccbCellImage_",
// "ccbControlButton_", "ccbRestCountLabel_", "ccbRestBadge_" and the selector "pressed:".
class CCBPartsItemBuyCell : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsItemBuyCell";

  static CCBPartsItemBuyCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsItemBuyCell* createFromCCB();
  ~CCBPartsItemBuyCell() override;

  bool init() override { return CCNode::init(); }
  void onEnter() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setMShopArticle(const MShopArticle& article);
  // The badge shows only for a count other than 0.
  void setRestCount(int count);
  // Affects the buy button only, and onEnter sets it again.
  void setTouchPriority(int priority);
  int getArticleId() const { return m_articleId; }

  void setDelegate(CCBPartsItemBuyCellDelegate* delegate) { m_delegate = delegate; }
  CCLabelTTF* getNameLabel() const { return m_nameLabel.get(); }
  CCLabelTTF* getDetailLabel() const { return m_detailLabel.get(); }
  CCLabelTTF* getRestCountLabel() const { return m_restCountLabel.get(); }
  CCNode* getRestBadge() const { return m_restBadge.get(); }
  CCSprite* getCellImage() const { return m_cellImage.get(); }
  CCControlButton* getButton() const { return m_button.get(); }

  void pressed(CCObject* sender, unsigned int event);

 private:
  // A plain pointer that is not owned: the delegate must outlive the cell or be reset through
  // setDelegate(nullptr).
  CCBPartsItemBuyCellDelegate* m_delegate { nullptr };
  // The bound children are held by retaining pointers and stay null until the reader assigns them,
  // so the getters above can return null.
  engine::RetainPtr<CCLabelTTF> m_detailLabel;
  engine::RetainPtr<CCLabelTTF> m_nameLabel;
  engine::RetainPtr<CCSprite> m_cellImage;
  engine::RetainPtr<CCControlButton> m_button;
  engine::RetainPtr<CCLabelTTF> m_restCountLabel;
  engine::RetainPtr<CCNode> m_restBadge;
  // Stays 0 until an article is set.
  int m_articleId { 0 };
};

class CCBPartsItemBuyCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsItemBuyCellBuilderLoader, CCBPartsItemBuyCell, CCNodeLoader> {};
