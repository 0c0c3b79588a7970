// @file The guild shop's list: up to ten article cells a page, the guild's fund, the navigation text and the button to the investment screen.
#pragma once

#include <vector>

#include "Classes/ccb/parts/guild/CCBPartsGuildArticleList.h"
#include "Classes/ccb/parts/guild/Shop/CCBPartsGuildShopCellDelegate.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsGuildShopDelegate;

// Read from "CCBPartsGuildShop.ccbi". Cells stack downward 3 points apart; the list node sits 40
// below the info node's bottom, which moves up with the part's growth.
class CCBPartsGuildShop : public CCBPartsGuildArticleList, public CCBPartsGuildShopCellDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsGuildShop";
  static constexpr const char* kNaviMessageKey = "guild_shop_uno";
  static constexpr int kSceneIdInvest = 12008;
  static constexpr float kCellGap = 3;
  static constexpr float kListBelowInfo = 40;

  static CCBPartsGuildShop* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsGuildShop* createFromCCB();

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;

  // One cell per article of the page, then the fund of the stored product list.
  void setData(const std::vector<MShopArticle>& articles);
  // A cell's buy button: its tag goes to the listener.
  void pressedButton(CCObject* sender) override;
  // "pressedInvest:": the investment screen.
  void pressedInvest(CCObject* sender = nullptr, CCControlEvent event = 0);

  void setDelegate(CCBPartsGuildShopDelegate* delegate) { m_delegate = delegate; }
  CCNode* getNodeInfo() const { return m_nodeInfo.get(); }
  CCLabelTTF* getLabelGuildHoldings() const { return m_labelGuildHoldings.get(); }

 protected:
  const char* listNodeName() const override { return "ccbShopListNode_"; }
  const char* naviMessageKey() const override { return kNaviMessageKey; }
  CCNode* makeCell(const MShopArticle& article, int index) override;
  float cellGap() const override { return kCellGap; }
  void moveWithGrowth(float dy) override;
  void pageChosen(int page) override;

 private:
  engine::RetainPtr<CCNode> m_nodeInfo;
  engine::RetainPtr<CCLabelTTF> m_labelGuildHoldings;
  CCBPartsGuildShopDelegate* m_delegate { nullptr };
};

class CCBPartsGuildShopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGuildShopBuilderLoader, CCBPartsGuildShop, CCNodeLoader> {};
