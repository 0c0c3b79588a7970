// @file The guild-battle record list's content: three of the circle's finished matches a page under a pager.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/GvgRecords.h"
#include "Classes/Work/GvgWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPagerDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsCellGvgCampaignsList;
class CCBPartsPager;

namespace Work {
class GvgWork;
}

// Read from "CCBPartsGvgCampaignsList.ccbi" as the scroll view's container of the record list
// scene. Entering asks for the matches; their answer makes the three rows once and fills them
// from the current page. Without matches the scene's notice (tag 333) shows and the pager stays
// hidden.
class CCBPartsGvgCampaignsList : public CCNode,
                                 public CCBSelectorResolver,
                                 public CCBMemberVariableAssigner,
                                 public CCBAnimationManagerDelegate,
                                 public CCBPartsPagerDelegate,
                                 public Work::GvgWorkDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgCampaignsList";
  static constexpr int kSceneIdEventTop = 16000;
  static constexpr const char* kErrorTitle = "エラー";

  static CCBPartsGvgCampaignsList* create(CCNode* parent, CCBReader* reader);
  CCBPartsGvgCampaignsList();
  ~CCBPartsGvgCampaignsList() override;

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  void callbackGvgHistoryList(Work::APIGvgHistoryListParam param) override;
  void callbackGvgError(int resultCode, std::string message) override;
  void pagerPageChanged(CCNode* pager, int page) override;

  // The pager's page (page 0 reads as 1) and maximum for `count` matches; the pager shows.
  void updatePager(size_t count, int page);
  // Each row shows its match of the current page or hides.
  void updateCellList();

  int getCurrentPage() const { return m_currentPage; }
  CCBPartsPager* getPager() const { return m_pager.get(); }
  CCNode* getCellNode() const { return m_cellNode.get(); }
  // The row with tag 2097136 + index (0 the top row); null before the rows are made.
  CCBPartsCellGvgCampaignsList* getRow(int index) const;
  Work::GvgWork* getWork() const { return m_work.get(); }

 private:
  // The three rows under the row node, and the part laid out to the scroll view's height.
  void makeRows();

  engine::RetainPtr<CCNode> m_cellNode;
  engine::RetainPtr<CCBPartsPager> m_pager;
  std::unique_ptr<Work::GvgWork> m_work;
  std::vector<Work::GvgResultHistory> m_rows;
  float m_scrollHeight { 0.0f };
  int m_currentPage { 1 };
  bool m_rowsMade { false };
};

class CCBPartsGvgCampaignsListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgCampaignsListBuilderLoader, CCBPartsGvgCampaignsList,
                                                   CCNodeLoader> {};
