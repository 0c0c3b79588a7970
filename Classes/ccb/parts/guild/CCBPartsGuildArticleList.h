// @file The base of the guild's paged article lists (the shop and the own facilities): the navigation text, the footer pager, and cells stacked down the list node with the part growing by them.
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPagerDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/master/shop/MShopArticle.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsPager;
class CCBReader;
class CCLabelTTF;

// Binds "ccbLabelCharaNavi_", "ccbCharaNaviNode_", "ccbFooterPager_" and the list node of the
// subclass. Laying out again first undoes the growth of the last layout.
class CCBPartsGuildArticleList : public CCNode,
                                 public CCBMemberVariableAssigner,
                                 public CCBSelectorResolver,
                                 public CCBPartsPagerDelegate {
 public:
  ~CCBPartsGuildArticleList() override;
  bool init() override { return CCNode::init(); }
  // Registers the pager's loader.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // The navigation text from its master message; the pager reports to the part.
  void onEnter() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;

  // The page count first, then the page.
  void setPagerParam(int page, int pages);
  void pagerPageChanged(CCNode* pager, int page) override;

  CCNode* getListNode() const { return m_listNode.get(); }
  CCNode* getCharaNaviNode() const { return m_charaNaviNode.get(); }
  CCLabelTTF* getLabelCharaNavi() const { return m_labelCharaNavi.get(); }
  CCBPartsPager* getPager() const { return m_pager.get(); }
  // How far the last layout stacked its cells.
  float getStackedHeight() const { return m_offset; }

 protected:
  // The subclass's names: its list node member and the key of its navigation message.
  virtual const char* listNodeName() const = 0;
  virtual const char* naviMessageKey() const = 0;
  // A filled cell of the article at `index` on the page; null to skip it.
  virtual CCNode* makeCell(const MShopArticle& article, int index) = 0;
  virtual float cellGap() const { return 0; }
  // The nodes that move with the part's growth besides the navigation node.
  virtual void moveWithGrowth(float dy);
  virtual void pageChosen(int page) = 0;

  // Removes the earlier cells and undoes their growth, stacks one cell per article downward
  // from 0, then grows the part and moves the navigation nodes up by the stacked height.
  void layoutCells(const std::vector<MShopArticle>& articles);
  // The scroll view around the part shows its top.
  void scrollToTop();

 private:
  void grow(float dy);

  engine::RetainPtr<CCLabelTTF> m_labelCharaNavi;
  engine::RetainPtr<CCNode> m_charaNaviNode;
  engine::RetainPtr<CCNode> m_listNode;
  engine::RetainPtr<CCBPartsPager> m_pager;
  float m_offset { 0 };
  float m_lastCellHeight { 0 };
  bool m_laidOut { false };
};
