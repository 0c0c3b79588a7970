// @file The table view that lists of the game place inside popups and panels.
#include "Classes/ccb/parts/list/CCBPartsListTemplateTableView.h"

#include "engine/base/Autoreleased.h"

CCBPartsListTemplateTableView* CCBPartsListTemplateTableView::create(CCTableViewDataSource* dataSource, CCSize size) {
  CCBPartsListTemplateTableView* table = engine::createAutoreleased<CCBPartsListTemplateTableView>(
      [size](CCBPartsListTemplateTableView* made) { return made->initWithViewSize(size); });
  if (!table) return nullptr;
  table->setDataSource(dataSource);
  table->setVerticalFillOrder(kCCTableViewFillTopDown);
  table->updateCellPositions();
  table->updateContentSize();
  return table;
}
