// @file The facilities of another guild's page: ten a page with a pager, the help button, and a notice when there are none.
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPagerDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/master/shop/MShopArticle.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsGuildEquipmentListCellDelegate;
class CCBPartsPager;
class CCBReader;
class CCControlButton;
class CCLabelTTF;

// Read from "CCBPartsGuildEquipmentListCell.ccbi". The facility cells hang down from the list
// node; the backgrounds, the info node and the loaded pager follow them.
class CCBPartsGuildEquipmentListCell : public CCNode,
                                       public CCBMemberVariableAssigner,
                                       public CCBSelectorResolver,
                                       public CCBPartsPagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsGuildEquipmentListCell";
  static constexpr int kTag = 2000;
  static constexpr int kPagerTag = 10000;

  static CCBPartsGuildEquipmentListCell* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsGuildEquipmentListCell* createFromCCB();
  ~CCBPartsGuildEquipmentListCell() override;

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;

  // Keeps the articles and lays out the current page.
  void setEquipmentData(const std::vector<MShopArticle>& articles);
  void pagerPageChanged(CCNode* pager, int page) override;
  // "pressedInfoButton:": passed to the listener.
  void pressedInfoButton(CCObject* sender = nullptr, CCControlEvent event = 0);

  void setDelegate(CCBPartsGuildEquipmentListCellDelegate* delegate) { m_delegate = delegate; }
  int getCurrentPage() const { return m_currentPage; }
  // The middle background, 40, the bottom background and the pager: what the page stacks.
  float getFullHeight() const { return m_fullHeight; }
  // With facilities, 10 + the pager's height + (n - 1) x (cell height + 5), n the cells shown.
  float getListShift() const { return m_listShift; }
  CCNode* getListNode() const { return m_listNode.get(); }
  CCNode* getBgMiddle() const { return m_bgMiddle.get(); }
  CCNode* getBgBottom() const { return m_bgBottom.get(); }
  CCNode* getNodeInfo() const { return m_nodeInfo.get(); }
  CCLabelTTF* getLabelHaveNot() const { return m_labelHaveNot.get(); }
  CCControlButton* getButtonInfo() const { return m_buttonInfo.get(); }
  CCBPartsPager* getPager() const { return m_pager.get(); }

 private:
  void layout();

  engine::RetainPtr<CCNode> m_bgMiddle;
  engine::RetainPtr<CCNode> m_bgBottom;
  engine::RetainPtr<CCNode> m_pagerMember;
  engine::RetainPtr<CCNode> m_listNode;
  engine::RetainPtr<CCNode> m_nodeInfo;
  engine::RetainPtr<CCControlButton> m_buttonInfo;
  engine::RetainPtr<CCLabelTTF> m_labelHaveNot;
  engine::RetainPtr<CCBPartsPager> m_pager;

  std::vector<MShopArticle> m_articles;
  int m_currentPage { 1 };
  float m_fullHeight { 0 };
  float m_listShift { 0 };
  CCBPartsGuildEquipmentListCellDelegate* m_delegate { nullptr };
};

class CCBPartsGuildEquipmentListCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGuildEquipmentListCellBuilderLoader,
                                                   CCBPartsGuildEquipmentListCell, CCNodeLoader> {};
