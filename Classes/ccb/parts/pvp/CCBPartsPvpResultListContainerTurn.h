// @file The battle log's history tab: one page per turn, the turn-end effects of both sides,
// every action of the turn as a log cell (the first on top), and on the first page the starting
// HP of both parties. The page buttons sit above and below the page.
#pragma once

#include <vector>

#include "Classes/Work/PvpRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsPvpBattleResultCell;
class CCBPartsPvpResultListContainerTurnDelegate;
class CCControlButton;
class CCLabelTTF;
class CCScale9Sprite;

class CCBPartsPvpResultListContainerTurn : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpResultListContainerTurn";
  static constexpr const char* kWishLayout = "CCBPartsWishPvpResultListContainerTurn";
  static constexpr int kBeforeTag = 10;
  static constexpr int kAfterTag = 20;

  static CCBPartsPvpResultListContainerTurn* create(CCNode* parent, CCBReader* reader);
  // The wish event's layout with `wish`; null when the layout cannot be read.
  static CCBPartsPvpResultListContainerTurn* createFromCCB(bool wish = false);
  // The content height of a page of `rows` action rows, estimated without building it; with the
  // status cells unless `withoutStatus`.
  static float calcTurnNodeContentsHeight(int rows, bool withoutStatus);
  // The two status cells' heights, built from the hand-over record's battle answer.
  static float getUserStatusHeight();

  ~CCBPartsPvpResultListContainerTurn() override;
  bool init() override { return CCNode::init(); }
  // Registers the sound button.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setApiResponse(const Work::ApiPvpBattleExecuteParam& battle) { m_battle = battle; }
  void setTurnData(const Work::PvpBattleTurn& turn);
  void setMaxPaging(int pages) { m_pageCount = pages; }
  void setDelegate(CCBPartsPvpResultListContainerTurnDelegate* delegate) { m_delegate = delegate; }
  // Builds the page; answers its content height.
  float setPaging(int page);
  // Fills one action cell placed at `y`; answers the y above it.
  float setTurnNode(float y, CCBPartsPvpBattleResultCell* cell, int index);
  // Adds one party's status cell at `y`; answers its height.
  float setUserStatusNode(float y, bool enemy);
  // Own height times the turn node's y scale.
  float getContentHeight() const;
  void setTouchPriority(int priority);
  // Tag 10 the previous page, 20 the next.
  void presseButton(CCObject* sender, CCControlEvent event);

  int getPage() const { return m_page; }
  CCNode* getTurnNode() const { return m_turnNode.get(); }
  CCScale9Sprite* getBackGroundNode() const { return m_background.get(); }
  CCNode* getPagingNode() const { return m_pagingNode.get(); }
  CCControlButton* getBeforeButton(bool under) const { return under ? m_beforeUnder.get() : m_before.get(); }
  CCControlButton* getAfterButton(bool under) const { return under ? m_afterUnder.get() : m_after.get(); }
  CCLabelTTF* getPageLabel(bool under) const { return under ? m_pageLabelUnder.get() : m_pageLabel.get(); }

 private:
  float addTurnEndCell(float y, bool enemy);

  Work::ApiPvpBattleExecuteParam m_battle;
  std::vector<Work::PvpBattleAction> m_actions;
  std::vector<Work::TurnEndAction> m_turnEndActions;
  int m_page { 0 };
  int m_pageCount { 0 };
  CCBPartsPvpResultListContainerTurnDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCScale9Sprite> m_background;
  engine::RetainPtr<CCNode> m_pagingNode;
  engine::RetainPtr<CCNode> m_turnNode;
  engine::RetainPtr<CCControlButton> m_before;
  engine::RetainPtr<CCControlButton> m_beforeUnder;
  engine::RetainPtr<CCControlButton> m_after;
  engine::RetainPtr<CCControlButton> m_afterUnder;
  engine::RetainPtr<CCLabelTTF> m_pageLabel;
  engine::RetainPtr<CCLabelTTF> m_pageLabelUnder;
};

class CCBPartsPvpResultListContainerTurnBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpResultListContainerTurnBuilderLoader,
                                                   CCBPartsPvpResultListContainerTurn, CCNodeLoader> {};
