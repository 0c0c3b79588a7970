// @file The opponent choice (scene 6004): a table of the hint, the promotion bar of a promotion
// battle, the player's own status, one row per matched opponent (computer opponents first), the
// go-to-top button and the notice. A pick stores the opponent and opens the preparation.
#pragma once

#include <memory>

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnGoToTopDelegate.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpCellTargetDelegate.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpUserStatus.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpUserStatusDelegate.h"
#include "Classes/ccb/scene/pvp/PvpTargetRows.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/ui/CCTableView.h"

class CCTableView;

// The table pulls its content: onEnter prepares the row model and the player's status, then the
// table asks for count, height and cell through the data source methods. Presses travel the other
// way, from the parts inside the cells through their delegate interfaces to this object. Every
// part given this scene as delegate must therefore not call it after the scene is gone.
class CCBScenePvpSelectTarget : public CCBSceneLayoutOnly,
                                public CCBSelectorResolver,
                                public CCBPartsPvpBtnGoToTopDelegate,
                                public CCBPartsPvpCellTargetDelegate,
                                public CCBPartsPvpUserStatusDelegate,
                                public CCTableViewDataSource {
 public:
  // Scene numbers as SceneManager expects them; kSceneId is also handed to the deck editor as the
  // place to return to.
  static constexpr int kSceneId = 6004;
  static constexpr int kTopScene = 6000;
  static constexpr int kPrepareScene = 6001;
  static constexpr int kDeckScene = 2200;
  static constexpr int kTableZOrder = 10;
  static constexpr const char* kTitle = "対戦相手選択";
  static constexpr const char* kNoOpponent = "対戦相手が見つかりません。";
  static constexpr const char* kGoToTopTitle = "対抗戦トップへ";

  static CCBScenePvpSelectTarget* create(CCNode* parent, CCBReader* reader);
  ~CCBScenePvpSelectTarget() override;

  void onLoadCCB(CCNode* parent, CCBReader* reader) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // No menu items are resolved here; the deck button is wired as a control through the next
  // method.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  void onEnter() override;

  void backButtonClicked(CCObject* sender) override;
  // "pressedPvpDeckSetting": the PvP deck editor, which comes back here.
  void pressedPvpDeckSetting(CCObject* sender, CCControlEvent event);
  void goToTopPressed() override {}
  void pressedBattleTarget(int index) override;

  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  unsigned int numberOfCellsInTableView(CCTableView* table) override;

  // The three getters lend pointers that the scene still owns. Rows and table are null until an
  // entry has built them, which also requires a bound container.
  const PvpTargetRows* getRows() const { return m_rows.get(); }
  CCTableView* getTable() const { return m_table.get(); }
  CCNode* getContainer() const { return m_container.get(); }

 private:
  void initialize();
  void fillCell(CCTableViewCell* cell, int row);

  engine::RetainPtr<CCNode> m_container;
  engine::RetainPtr<CCTableView> m_table;
  // Built just before the table and kept as long as the scene, since the data source methods read
  // it whenever the table scrolls.
  std::unique_ptr<PvpTargetRows> m_rows;
  // Filled once before the table exists and reused whenever the status row is created anew.
  CCBPartsPvpUserStatus::MyPvpStatusData m_status;
  float m_noticeHeight { 0 };
  // Set once the tall-screen shift has been considered, on any screen, so that it is never added
  // twice.
  bool m_laidOut { false };
  // Set by the first valid pick and not cleared, so a quick second tap cannot replace the stored
  // opponent.
  bool m_picked { false };
};

class CCBScenePvpSelectTargetBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBScenePvpSelectTargetBuilderLoader, CCBScenePvpSelectTarget,
                                                   CCLayerLoader> {};
