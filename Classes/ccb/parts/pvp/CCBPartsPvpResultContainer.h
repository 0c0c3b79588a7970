// @file The PvP result list: the win or lose panel, the promotion line of a promotion battle, the
// rematch buttons, the result texts, the way back, the battle log and a notice. The battle log's
// row is sized from its skills tab measured in advance, or from the height it reports.
#pragma once

#include <vector>

#include "Classes/core/GameDataRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnGoToTopDelegate.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainerDelegate.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpReplayAndBattleDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCTableView.h"

class CCBPartsCommonNoticeItem;

namespace Zorvik {

class CCBPartsPvpResultContainerDelegate;

class CCBPartsPvpResultContainer : public CCNode,
                                   public CCBMemberVariableAssigner,
                                   public CCTableViewDataSource,
                                   public CCTableViewDelegate,
                                   public CCBPartsPvpResultListContainerDelegate,
                                   public CCBPartsPvpReplayAndBattleDelegate,
                                   public CCBPartsPvpBtnGoToTopDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpResultContainer";
  static constexpr float kRowWidth = 320;
  static constexpr float kResultRowHeight = 194;
  static constexpr float kPromotionRowHeight = 70;
  static constexpr float kButtonRowHeight = 72;
  static constexpr float kTextRowHeight = 130;
  static constexpr float kSeasonTextRowHeight = 160;
  static constexpr float kGoToTopRowHeight = 60;
  static constexpr float kLogRowMargin = 55;
  static constexpr float kNoticeMargin = 5;
  static constexpr int kPvpTopScene = 6000;
  static constexpr const char* kNoticeKey = "pvp_result_notice";
  static constexpr const char* kSeasonNoticeKey = "pvp_season_result_notice";
  static constexpr const char* kGoToTopTitle = "対抗戦トップへ";
  static constexpr const char* kSeasonNoticeTitle = "注意事項";

  // What a row shows.
  enum class Row { kResult, kPromotion, kButtons, kTexts, kGoToTop, kBattleLog, kNotice };

  static CCBPartsPvpResultContainer* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpResultContainer* createFromCCB();
  // The battle log's height on its skills tab, measured before it is built: the first three
  // support-skill and skill actions' cells, the tab's own 163 and 60 per cooperation row (at
  // most three) of the player's.
  static float calcSkillNodeHeight(const Work::ApiPvpBattleExecuteParam& battle);
  // The win-reward count the opponent's streak reaches next: the last master row, in list order,
  // above `consecutiveWins`; -1 without one.
  static int nextConsecutiveWinReward(int consecutiveWins);

  ~CCBPartsPvpResultContainer() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  void onEnter() override;
  bool onAssignCCBMemberVariable(CCObject*, const char*, CCNode*) override { return false; }

  void setDelegate(CCBPartsPvpResultContainerDelegate* delegate) { m_delegate = delegate; }
  // Reads the record and sizes the table (onEnter runs it once).
  void InitializeData();
  void tableViewReload();
  // The battle log changed tab or page.
  void reloadNodeList(int tab, int page, float height) override;
  void onBattleStartCallback() override { pressedBattleStart(); }
  void pressedBattleStart();
  // Outside a season back to the PvP top; in a season the notes popup.
  void goToTopPressed() override;
  // The season's or the rematch buttons' row part.
  CCNode* getBtnNode(bool season);

  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  void tableCellTouched(CCTableView* /*table*/, CCTableViewCell* /*cell*/) override {}

  Row rowAt(unsigned int idx) const;
  int getRowCount() const { return m_rows; }
  bool isSeason() const { return m_season; }
  bool isPromotion() const { return m_promotion; }
  int getNextConsecutiveWinReward() const { return m_nextReward; }
  int getLogTab() const { return m_logTab; }
  int getLogPage() const { return m_logPage; }
  float getSkillNodeHeight() const { return m_skillHeight; }
  CCTableView* getTableView() const { return m_table.get(); }
  // The part shown in row `idx` of the table, when that row is on screen.
  CCNode* getRowPart(unsigned int idx) const;

 private:
  void fillRow(CCNode* cell, Row row);

  CCBPartsPvpResultContainerDelegate* m_delegate { nullptr };
  Data::PvpGameData m_record;
  Work::ApiPvpBattleExecuteParam m_battle;
  Work::PvpTargetUser m_target;
  int m_consecutiveWins { 0 };
  int m_nextReward { -1 };
  bool m_promotion { false };
  int m_rankId { 0 };
  bool m_season { false };
  int m_lastSeasonRank { -1 };
  int m_turns { 0 };
  int m_rows { 0 };
  int m_logTab { 2100 };
  int m_logPage { 0 };
  float m_skillHeight { 0 };
  float m_reportedHeight { 0 };
  bool m_initialized { false };
  engine::RetainPtr<CCTableView> m_table;
  engine::RetainPtr<CCBPartsCommonNoticeItem> m_notice;
};

class CCBPartsPvpResultContainerBuilderLoader
    : public CCB::Parts::PartBuilderLoader<CCBPartsPvpResultContainerBuilderLoader, CCBPartsPvpResultContainer,
                                           CCNodeLoader> {};

}  // namespace Zorvik
