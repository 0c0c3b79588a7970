// @file A horizontal table view that glides to the nearest page once the player lets go.
#include "Classes/customView/FitTableView.h"

#include "engine/base/Autoreleased.h"

// Gives a table view the same page snapping as the scroll view: updateBoot() passes the scroll
// distance to a FitPageSnapper every frame. The factory makes the table ready to show, but
// snapping begins only after setup(), which must be called again once the table has left the
// scene.
FitTableView* FitTableView::create(CCTableViewDataSource* dataSource, CCSize viewSize, CCNode* container) {
  FitTableView* table = engine::createAutoreleased<FitTableView>(
      [&](FitTableView* view) { return view->initWithViewSize(viewSize, container); });
  if (!table) return nullptr;
  table->setDataSource(dataSource);
  // The order matters: cell positions are worked out from the data source, and the content size
  // from those positions.
  table->updateCellPositions();
  table->updateContentSize();
  return table;
}

FitTableView* FitTableView::create(CCTableViewDataSource* dataSource, CCSize viewSize) {
  return create(dataSource, viewSize, nullptr);
}

void FitTableView::setup(int pageCount, float pageWidth) {
  m_snapper.setup(pageCount, pageWidth);
  schedule(schedule_selector(&FitTableView::updateBoot));
}

void FitTableView::updateBoot(float /*dt*/) { m_snapper.step(this, getScrollDistance().x); }

// Sets a target and no more; the glide itself happens in later updateBoot() calls.
void FitTableView::setContentIndexOffset(int index) { m_snapper.requestPage(this, index); }

int FitTableView::getFocusIndex() { return m_snapper.focusIndex(this); }

void FitTableView::onExit() {
  unschedule(schedule_selector(&FitTableView::updateBoot));
  CCTableView::onExit();
}
