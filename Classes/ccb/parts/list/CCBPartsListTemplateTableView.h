// @file The table view that lists of the game place inside popups and panels.
#pragma once

#include "engine/ui/CCTableView.h"

// A vertical table view made for a data source and a view size; rows fill from the top.
class CCBPartsListTemplateTableView : public CCTableView {
 public:
  static CCBPartsListTemplateTableView* create(CCTableViewDataSource* dataSource, CCSize size);
};
