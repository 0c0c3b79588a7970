// @file The season opponent list: the own row, a belt, one row per opponent of the latest matching
// answer (computer opponents first) and a notice row. Picking an opponent slides the list out and
// shows the versus panel in its place; going back reverses the slide.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonMyUserCellDelegate.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonNoticeCellDelegate.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTargetUserCellDelegate.h"
#include "Classes/ccb/parts/pvpSeason/PvpSeasonTargetRows.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCTableView.h"

class CCBPartsScrollTemplateView;
class CCBPartsPvpSeasonMyUserCell;
class CCBPartsPvpSeasonSelectTargerUserDelegate;

class CCBPartsPvpSeasonSelectTargerUser : public CCNode,
                                          public CCBMemberVariableAssigner,
                                          public CCTableViewDataSource,
                                          public CCTableViewDelegate,
                                          public CCBPartsPvpSeasonTargetUserCellDelegate,
                                          public CCBPartsPvpSeasonMyUserCellDelegate,
                                          public CCBPartsPvpSeasonNoticeCellDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpSeasonSelectTargerUser";
  static constexpr const char* kBeltTitle = "対戦相手を選ぼう";
  static constexpr int kTableTag = 1;
  static constexpr int kRowPartTag = 100;
  static constexpr int kPrepareTag = 1043;
  static constexpr int kProfileScene = 1003;
  static constexpr int kCardDetailScene = 2300;
  static constexpr float kTallScreenGrow = 64;
  static constexpr float kPickSlideTime = 0.1f;

  static CCBPartsPvpSeasonSelectTargerUser* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpSeasonSelectTargerUser* createFromCCB();
  ~CCBPartsPvpSeasonSelectTargerUser() override;

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // Builds the rows from the stored matching answer and writes the sorted order back into it.
  void onEnter() override;

  void setDelegate(CCBPartsPvpSeasonSelectTargerUserDelegate* delegate) { m_delegate = delegate; }
  // Slides the versus panel out and the list back in, then removes the panel.
  void returnSelectTarget();
  // Hides the table and stops its touches.
  void deactiveTableView();

  void targetUserClickCallback(int index) override;
  void userThumbnailLongTaped(int userId) override;
  void npcThumbnailLongTaped(const std::string& userCardId, int cardId) override;
  void myThumbnailLongTaped(int userId) override;
  void noticeBtnClickCallback() override;
  // Passed on to the owner: the versus panel has settled.
  void endPrepareAnim();

  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  void tableCellTouched(CCTableView* /*table*/, CCTableViewCell* /*cell*/) override {}
  void scrollViewDidScroll(CCScrollView* view) override;
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}

  const PvpSeasonTargetRows* getRows() const { return m_rows.get(); }
  CCTableView* getTableView() const;
  // The row's part (own cell, belt, opponent cell or notice cell); null before it is built.
  CCNode* getRowPart(unsigned int row) const;
  CCNode* getContainer() const { return m_container.get(); }
  CCNode* getPrepareContainer() const { return m_prepareContainer.get(); }
  CCBPartsScrollTemplateView* getPrepareScrollView() const { return m_prepareScroll.get(); }
  int getChosenIndex() const { return m_chosen; }
  bool isDragging() const { return m_dragging; }
  bool isListShown() const { return m_listShown; }

 private:
  CCNode* makeRowPart(PvpSeasonTargetRows::Kind kind);
  void fillRowPart(CCNode* part, unsigned int row);
  void loadBattlePrepareNode();
  void clearBattlePrepareNode();
  void leaveForScene(int sceneId);

  engine::RetainPtr<CCNode> m_prepareContainer;
  engine::RetainPtr<CCBPartsScrollTemplateView> m_prepareScroll;
  engine::RetainPtr<CCNode> m_container;
  std::unique_ptr<PvpSeasonTargetRows> m_rows;
  CCBPartsPvpSeasonMyUserCell* m_ownCell { nullptr };  // a row part of the table, when built
  CCBPartsPvpSeasonSelectTargerUserDelegate* m_delegate { nullptr };  // not owned
  int m_chosen { -1 };
  bool m_dragging { false };
  bool m_listShown { false };
  bool m_entered { false };
};

class CCBPartsPvpSeasonSelectTargerUserBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonSelectTargerUserBuilderLoader,
                                                   CCBPartsPvpSeasonSelectTargerUser, CCNodeLoader> {};
