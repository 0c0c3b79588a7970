// @file The guild-battle grade entry: the running event's grades around the circle's entry, and the
// entry or change of grade and area through confirmation and area popups.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/GvgRecords.h"
#include "Classes/Work/GvgWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgGradeCellDelegate.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgSelectAreaContainerDelegate.h"
#include "Classes/ccb/parts/gvg/GvgGradeRows.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCTableView.h"

// Declares a screen node that feeds its own table and also receives the answers from grade cells,
// the area container, popups and guild-battle requests. A cell reports a grade id, the area
// container reports a grade id with an area id, and a popup reports just itself. The choice
// therefore has to wait in members between the click and the answer. The entered grade and area
// are kept apart from the chosen ones, so a choice still open to refusal does not have to
// overwrite the entry shown.
class CCBPartsPopupMaster;

namespace Work {
class GvgWork;
}

// Read from "CCBPartsGvgSelectGrade.ccbi". The entry shown is the one the hub page passed to the
// guild manager; a successful entry changes only this screen's state.
class CCBPartsGvgSelectGrade : public CCNode,
                               public CCBMemberVariableAssigner,
                               public CCTableViewDataSource,
                               public CCBPartsGvgGradeCellDelegate,
                               public CCBPartsGvgSelectAreaContainerDelegate,
                               public Work::GvgWorkDelegate,
                               public CCBPartsPopupMasterDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgSelectGrade";
  static constexpr int kEventType = 7;
  static constexpr int kSceneIdEventTop = 16000;
  static constexpr int kBeltTag = 1210;
  // The popup tags 1111 to 1114 differ because the popup callbacks receive no grade or area, only
  // the popup, and its tag can tell one step from another.
  static constexpr int kConfirmOneAreaTag = 1111;
  static constexpr int kConfirmAreaTag = 1112;
  static constexpr int kAreaPopupTag = 1113;
  static constexpr int kDonePopupTag = 1114;
  static constexpr const char* kEnteredBelt = "現在エントリー中の階級";
  static constexpr const char* kOtherBelt = "変更可能な階級";
  static constexpr const char* kRefusalText = "サークルの代表・副代表ではないため\nエントリーできません。";
  static constexpr const char* kAreaTitle = "エリア選択";
  static constexpr const char* kCloseText = "閉じる";
  static constexpr const char* kYesText = "はい";
  static constexpr const char* kNoText = "いいえ";
  static constexpr const char* kErrorTitle = "エラー";

  static CCBPartsGvgSelectGrade* create(CCNode* parent, CCBReader* reader);
  CCBPartsGvgSelectGrade();
  // Defined out of line because GvgWork is only forward-declared here, and unique_ptr needs the
  // complete type to delete it.
  ~CCBPartsGvgSelectGrade() override;

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // The engine calls this each time the node enters a running scene, so it can run more than once
  // for one object.
  void onEnter() override;
  // Claims no layout variable, so m_table cannot be filled by name from the layout through this
  // call.
  bool onAssignCCBMemberVariable(CCObject*, const char*, CCNode*) override { return false; }

  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;

  // Receives a grade id, not a table row. Both are plain ints, so the compiler does not catch a
  // mix-up with the idx of the table methods.
  void entryBtnClickCallback(int gradeId) override;
  void areaDetailClickCallback(int gradeId, int areaId) override;
  void callbackApiEventAreaEntry(Work::ApiEventAreaEntryParam param) override;
  void callbackGvgError(int resultCode, std::string message) override;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;

  // Refers to the member itself, so the result must not outlive the screen and changes when m_rows
  // does.
  const GvgGradeRows::Layout& getRows() const { return m_rows; }
  int getEventId() const { return m_eventId; }
  int getEnteredGradeId() const { return m_enteredGradeId; }
  int getEnteredAreaId() const { return m_enteredAreaId; }
  CCTableView* getTableView() const { return m_table.get(); }
  // Lends the request object; m_work keeps ownership and deletes it with the screen.
  Work::GvgWork* getWork() const { return m_work.get(); }

 private:
  void buildRows();
  CCNode* makeRowContent(unsigned int row);
  static void addToRunningScene(CCBPartsPopupMaster* popup, int tag);
  void confirm(int tag);

  engine::RetainPtr<CCTableView> m_table;
  std::unique_ptr<Work::GvgWork> m_work;
  GvgGradeRows::Layout m_rows;
  int m_eventId { 0 };
  int m_enteredGradeId { 0 };
  int m_enteredAreaId { 0 };
  bool m_multiArea { false };
  // The chosen pair has no getter, unlike the entered pair, and stays internal to the screen.
  int m_chosenGradeId { 0 };
  int m_chosenAreaId { 0 };
  bool m_laidOut { false };
};

class CCBPartsGvgSelectGradeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgSelectGradeBuilderLoader, CCBPartsGvgSelectGrade,
                                                   CCNodeLoader> {};
