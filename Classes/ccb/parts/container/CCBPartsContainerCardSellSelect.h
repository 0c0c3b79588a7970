// @file The grid of the player's cards for picking cards to sell: numbered choices, a
// recommended choice, the coin total and the sale warnings.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/SellWarning.h"
#include "Classes/ccb/parts/container/CCBPartsContainerCardGrid.h"
#include "Classes/ccb/parts/popup/CCBPartsContainerNaviDelegate.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsContainerCardSellSelectDelegate;

class CCBPartsContainerCardSellSelect : public CCBPartsContainerCardGrid, public CCBPartsContainerNaviDelegate {
 public:
  static constexpr const char* kProtectTipsKey = "protectTipsSell";
  static constexpr const char* kProtectTips =
      "「保護」している生徒を\nグッバイすることはできません。\n保護解除を行うと、\nグッバイできるようになります。";

  static CCBPartsContainerCardSellSelect* create(CCNode* parent, CCBReader* reader);

  void setDelegate(CCBPartsContainerCardSellSelectDelegate* delegate) { m_delegate = delegate; }
  // Numbers from 1, in the list's order, every card fit to sell: no deck card, no battle skill,
  // none of the R, back and partner warnings, not protected.
  void selectByRecommend();
  // The sale price of every chosen card.
  int calcSumCoin() const;
  int getSelectedCount() const;
  // Sets in `warning` every warning a chosen card raises.
  void checkWarningFlag(Work::SellWarning* warning) const;
  // The chosen ids in the list's order.
  std::vector<std::string> getSellUserCardIdList() const;
  // The chosen ids with their numbers into the card-select hand-over.
  void setSelectedUserCardList() const;
  // The tips popup's check box: stores "protectTipsSell".
  void pressedCheck(bool checked) override;

  void singleTapFromThumb(CCObject* sender) override;
  void longTapFromThumb(CCObject* sender) override;

 protected:
  void decorateTile(CCBPartsThumb* thumb, const ThumbRecord& record) override;

 private:
  void toggle(ThumbRecord& record);
  int highestNumber() const;

  CCBPartsContainerCardSellSelectDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsContainerCardSellSelectBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerCardSellSelectBuilderLoader,
                                                   CCBPartsContainerCardSellSelect, CCNodeLoader> {};
