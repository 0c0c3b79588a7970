// @file The battle log: two tabs over the battle answer, the skills that fired ("発動したスキル")
// and the battle turn by turn ("対戦履歴"). Every tab or page change rebuilds the content and
// reports the new height to the owner, which resizes its row.
#pragma once

#include <vector>

#include "Classes/Work/PvpRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabsDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainerSkillDelegate.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainerTurnDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCTableView.h"

class CCBPartsPopupMaster;
class CCBPartsPvpBattleResultCell;
class CCBPartsPvpResultListContainerDelegate;
class CCLabelTTF;

class CCBPartsPvpResultListContainer : public CCNode,
                                       public CCBSelectorResolver,
                                       public CCBMemberVariableAssigner,
                                       public CCBPartsPvpResultListContainerTurnDelegate,
                                       public CCBPartsTwoTabsDelegate,
                                       public CCBPartsPvpResultListContainerSkillDelegate,
                                       public CCTableViewDataSource {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpResultListContainer";
  static constexpr int kSkillTab = CCBPartsTwoTabs::kTabFirst;
  static constexpr int kTurnTab = CCBPartsTwoTabs::kTabSecond;
  static constexpr float kPopupWidth = 270;
  static constexpr float kPopupHeight = 290;
  static constexpr float kCooperationListWidth = 320;
  static constexpr const char* kCooperationListFailed = "発動スキルの取得に失敗しました。";

  static CCBPartsPvpResultListContainer* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpResultListContainer* createFromCCB();

  ~CCBPartsPvpResultListContainer() override;
  bool init() override { return CCNode::init(); }
  // Registers the tabs and the skills tab.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setApiResponse(const Work::ApiPvpBattleExecuteParam& battle) { m_battle = battle; }
  void setCurrentTabButton(int tab) { m_tab = tab; }
  void setCurrentPagingIndex(int page) { m_page = page; }
  void setWishEventFlg() { m_wish = true; }
  void setDelegate(CCBPartsPvpResultListContainerDelegate* delegate) { m_delegate = delegate; }
  // The opponent's name from the hand-over record, else the player's.
  static std::string getUserName(bool enemy);

  void tabClicked(CCBPartsTwoTabs::ETabType tab) override;
  void reloadTurnNodeList(int page) override;
  void presseShowSkillList() override;
  void presseShowSupportSkillList() override;
  void presseShowCooperationSkillList() override;

  // One row of the popups: a log cell of the battle's skill or support action at `index`.
  CCBPartsPvpBattleResultCell* createSkillCell(int index);
  CCBPartsPvpBattleResultCell* createSupportSkillCell(int index);
  // A cooperation (or super-cooperation) row of the battle's list at `index`, placed at `y`.
  CCNode* createCooperationSkillCell(int index, float y);
  CCNode* createSuperCooperationSkillCell(int index, float y);

  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;

  int getCurrentTab() const { return m_tab; }
  int getCurrentPage() const { return m_page; }
  float getLastHeight() const { return m_lastHeight; }
  CCNode* getResultContainerNode() const { return m_resultContainer.get(); }
  CCNode* getHeaderNode() const { return m_header.get(); }
  CCBPartsTwoTabs* getTabs() const { return m_tabs.get(); }
  CCLabelTTF* getBeltName() const { return m_beltName.get(); }
  const std::vector<float>& getPopupRowHeights() const { return m_rowHeights; }

 private:
  // Rebuilds the tab's content; answers its height.
  float setNodeContainer();
  void showActionList(bool skills);
  void reportHeight();

  Work::ApiPvpBattleExecuteParam m_battle;
  Work::PvpTargetUser m_opponent;
  int m_tab { kSkillTab };
  int m_page { 1 };
  bool m_wish { false };
  bool m_entered { false };
  int m_popupKind { 1 };  // 1 the skill list, 0 the support list
  std::vector<float> m_rowHeights;
  float m_headerY { 0 };
  float m_ownHeight { 0 };
  float m_lastHeight { 0 };
  CCBPartsPvpResultListContainerDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCNode> m_resultContainer;
  engine::RetainPtr<CCNode> m_header;
  engine::RetainPtr<CCBPartsTwoTabs> m_tabs;
  engine::RetainPtr<CCLabelTTF> m_beltName;
};

class CCBPartsPvpResultListContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpResultListContainerBuilderLoader,
                                                   CCBPartsPvpResultListContainer, CCNodeLoader> {};
