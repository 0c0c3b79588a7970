// @file Popup content of a shop purchase with a count: the article's picture, name and text, the
// player's money and the price of the chosen count, stepped with two long-tap buttons.
#pragma once

#include <string>

#include "Classes/ccb/parts/button/CCBPartsLongTapCountButtonDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCLabelTTF;
class CCSprite;

// Read from "CCBPartsPopupItemBuyContainer"; the buttons "ccbButtonDown_" and "ccbButtonUp_"
// step the count between 1 and the most the limit and the money allow.
class CCBPartsPopupItemBuyContainer : public CCNode,
                                      public CCBMemberVariableAssigner,
                                      public CCBPartsLongTapCountButtonDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsPopupItemBuyContainer";
  static constexpr int kTagDown = 1;
  static constexpr int kTagUp = 2;

  ~CCBPartsPopupItemBuyContainer() override;
  static CCBPartsPopupItemBuyContainer* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsPopupItemBuyContainer* createFromCCB();

  bool init() override { return CCNode::init(); }
  // Raises the count buttons above the popup that holds the panel.
  void onEnter() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Shows the article and sets the count to 1. `money` is what the player owns of the price's
  // currency; `limit` what may still be bought.
  void setData(int shopType, const std::string& name, int money, int price, int limit, const std::string& imagePath,
               const std::string& description);
  // The count chosen by the player.
  int getNum() const { return m_num; }
  int getMaxNum() const { return m_maxNum; }
  // Sets the count, held between 1 and the most allowed; false when it did not change.
  bool setNum(int count);

  void pressedLongTapButton(CCBPartsLongTapCountButton::eTapType type, CCBPartsLongTapCountButton* button) override;

  // The most that can be chosen: the limit, and no more than the money pays for; never below 1.
  static int maxCountOf(int limit, int money, int price);

  CCSprite* getImage() const { return m_image.get(); }
  CCLabelTTF* getLabelNum() const { return m_labelNum.get(); }
  CCLabelTTF* getLabelTotal() const { return m_labelTotal.get(); }
  CCLabelTTF* getLabelMoney() const { return m_labelMoney.get(); }
  CCLabelTTF* getLabelName() const { return m_labelName.get(); }
  CCLabelTTF* getLabelDescription() const { return m_labelDescription.get(); }
  CCBPartsLongTapCountButton* getButtonDown() const { return m_down.get(); }
  CCBPartsLongTapCountButton* getButtonUp() const { return m_up.get(); }

 private:
  // Count, total price and which buttons can still step.
  void updateCount();

  engine::RetainPtr<CCSprite> m_image;
  engine::RetainPtr<CCLabelTTF> m_labelName;
  engine::RetainPtr<CCLabelTTF> m_labelDescription;
  engine::RetainPtr<CCLabelTTF> m_labelMoney;
  engine::RetainPtr<CCLabelTTF> m_labelTotal;
  engine::RetainPtr<CCLabelTTF> m_labelNum;
  engine::RetainPtr<CCBPartsLongTapCountButton> m_down;
  engine::RetainPtr<CCBPartsLongTapCountButton> m_up;
  int m_price { 0 };
  int m_num { 1 };
  int m_maxNum { 1 };
};

class CCBPartsPopupItemBuyContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupItemBuyContainerBuilderLoader,
                                                   CCBPartsPopupItemBuyContainer, CCNodeLoader> {};
