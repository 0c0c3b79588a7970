// @file Popup content of a shop purchase.
#include "Classes/ccb/parts/popup/CCBPartsPopupItemBuyContainerVer2.h"

#include <cstdio>

#include "Classes/popup/PopupUtil.h"
#include "data/user/IUserMoney.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one article's name, its price and how much of the matching currency the player owns.
// setDataInfo picks the balance by shop type and compares it with the price; the result decides
// whether the text label carries the caller's text or a notice naming the currency that is short.
// Labels are bound by name beforehand, and missing ones are skipped.
const char* const kSource = "Classes/ccb/parts/popup/CCBPartsPopupItemBuyContainerVer2";

void setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

}  // namespace

CCBPartsPopupItemBuyContainerVer2::~CCBPartsPopupItemBuyContainerVer2() = default;

CCBPartsPopupItemBuyContainerVer2* CCBPartsPopupItemBuyContainerVer2::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPopupItemBuyContainerVer2>(parent, reader);
}

bool CCBPartsPopupItemBuyContainerVer2::init() { return CCNode::init(); }

bool CCBPartsPopupItemBuyContainerVer2::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_labelName, node, kSource);
  if (isMemberName(name, "ccbLabelOwned_")) return bindMember(m_labelOwned, node, kSource);
  if (isMemberName(name, "ccbLabelPrice_")) return bindMember(m_labelPrice, node, kSource);
  if (isMemberName(name, "ccbLabelText_")) return bindMember(m_labelText, node, kSource);
  return false;
}

// Types 1 and 2 share one balance, free and paid together: 200 free and 100 paid count as 300. A
// type without a case owns 0, so any positive price is then short.
int CCBPartsPopupItemBuyContainerVer2::ownedAmount(int shopType, const IUserMoney& money) {
  switch (shopType) {
    case 1:
    case 2: return money.freeGold + money.paidGold;
    case 3: return money.exchangeTicket;
    case 4: return money.pvpTicket;
    case 6: return money.chip;
    default: return 0;
  }
}

// The cases match those of ownedAmount; a new shop type needs an entry in both, or the amount and
// the name will disagree.
const char* CCBPartsPopupItemBuyContainerVer2::currencyName(int shopType) {
  switch (shopType) {
    case 1:
    case 2: return "魔法石";
    case 3: return "交換チケット";
    case 4: return "メダル";
    case 6: return "チップ";
    default: return "通貨";
  }
}

void CCBPartsPopupItemBuyContainerVer2::setDataInfo(int shopType, const MShopArticle& article, const std::string& text) {
  m_itemName = PopupUtil::Replace(article.title, "¥n", " ");
  const IUserMoney* money = Data::UserDataManager::sharedManager()->getMyUserData()->getMyUserMoney();
  const int owned = ownedAmount(shopType, *money);
  // An exact match is enough: 300 owned at a price of 300 is not short, 299 is.
  m_short = owned < article.price;
  setText(m_labelName.get(), m_itemName);
  setText(m_labelOwned.get(), std::to_string(owned));
  setText(m_labelPrice.get(), std::to_string(article.price));
  if (!m_short) {
    setText(m_labelText.get(), text);
    return;
  }
  char shortText[256];
  // snprintf cuts the text at 255 bytes and terminates it, whatever the length of the currency
  // name.
  std::snprintf(shortText, sizeof(shortText), kShortFormat, currencyName(shopType));
  setText(m_labelText.get(), shortText);
}
