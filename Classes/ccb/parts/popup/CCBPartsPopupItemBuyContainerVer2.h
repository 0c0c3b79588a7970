// @file Popup content of a shop purchase: the article, the owned amount and the price, with the count to buy.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/master/shop/MShopArticle.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"

class CCLabelTTF;
struct IUserMoney;

class CCBPartsPopupItemBuyContainerVer2 : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kShortFormat = "%sが足りません。";

  ~CCBPartsPopupItemBuyContainerVer2() override;
  static CCBPartsPopupItemBuyContainerVer2* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Shows the article's name, the amount the player owns of the shop type's currency, the price
  // and `text`; when the amount is below the price the text says what is short.
  void setDataInfo(int shopType, const MShopArticle& article, const std::string& text);
  // The count chosen (1 until the player changes it).
  int getSelectNum() const { return m_selectNum; }
  void setSelectNum(int count) { m_selectNum = count < 1 ? 1 : count; }
  // The article's title with every "¥n" replaced by " ".
  const std::string& getItemName() const { return m_itemName; }
  bool isShort() const { return m_short; }

  CCLabelTTF* getLabelText() const { return m_labelText.get(); }
  CCLabelTTF* getLabelOwned() const { return m_labelOwned.get(); }
  CCLabelTTF* getLabelPrice() const { return m_labelPrice.get(); }

  // What the player owns of the shop type's price currency: 1 and 2 free and paid gold, 3
  // exchange tickets, 4 PvP tickets, 6 chips, any other 0.
  static int ownedAmount(int shopType, const IUserMoney& money);
  // The currency the shop type's price is paid in.
  static const char* currencyName(int shopType);

 private:
  engine::RetainPtr<CCLabelTTF> m_labelName;
  engine::RetainPtr<CCLabelTTF> m_labelOwned;
  engine::RetainPtr<CCLabelTTF> m_labelPrice;
  engine::RetainPtr<CCLabelTTF> m_labelText;
  std::string m_itemName;
  int m_selectNum { 1 };
  bool m_short { false };
};

class CCBPartsPopupItemBuyContainerVer2BuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupItemBuyContainerVer2BuilderLoader,
                                                   CCBPartsPopupItemBuyContainerVer2, CCNodeLoader> {};
