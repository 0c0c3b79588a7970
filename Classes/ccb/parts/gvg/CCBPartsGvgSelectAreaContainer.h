// @file The guild-battle area choice: the areas of one grade with their entry counts, as the
// content of a popup.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/GvgRecords.h"
#include "Classes/Work/GvgWorkDelegate.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgAreaCellDelegate.h"
#include "data/master/event/MEventAreaDetail.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCTableView.h"

class CCBPartsGvgSelectAreaContainerDelegate;

namespace Work {
class GvgWork;
}

// Entering lists the master areas of the grade by area id and asks the server for their entry
// counts; the counts show only when the answer lists as many areas as the master.
class CCBPartsGvgSelectAreaContainer : public CCNode,
                                       public CCTableViewDataSource,
                                       public Work::GvgWorkDelegate,
                                       public CCBPartsGvgAreaCellDelegate {
 public:
  static constexpr float kRowHeight = 50.0f;
  static constexpr const char* kCloseText = "閉じる";

  // A content of that size for the event's grade; `disabledAreaId` is the area that cannot be
  // chosen (0 for none).
  static CCBPartsGvgSelectAreaContainer* create(const CCSize& size, int eventId, int gradeId, int disabledAreaId,
                                                CCBPartsGvgSelectAreaContainerDelegate* delegate);
  CCBPartsGvgSelectAreaContainer();
  ~CCBPartsGvgSelectAreaContainer() override;

  bool init() override { return CCNode::init(); }
  void onEnter() override;

  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;

  void callbackApiEventAreaList(Work::ApiEventAreaListParam param) override;
  void callbackGvgError(int resultCode, std::string message) override;
  void entryBtnClickCallback(int areaId) override;

  CCTableView* getTableView() const { return m_table.get(); }
  const std::vector<MEventAreaDetail>& getAreas() const { return m_areas; }
  Work::GvgWork* getWork() const { return m_work.get(); }

 private:
  engine::RetainPtr<CCTableView> m_table;
  std::unique_ptr<Work::GvgWork> m_work;
  std::vector<MEventAreaDetail> m_areas;
  std::vector<Work::EventAreaDetail> m_answer;
  CCBPartsGvgSelectAreaContainerDelegate* m_delegate { nullptr };
  int m_eventId { 0 };
  int m_gradeId { 0 };
  int m_disabledAreaId { 0 };
  bool m_entered { false };
};
