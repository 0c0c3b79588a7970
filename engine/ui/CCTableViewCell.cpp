// @file A cell of a table view.
#include "engine/ui/CCTableViewCell.h"

CCTableViewCell* CCTableViewCell::create() {
  auto* cell = new CCTableViewCell();
  cell->init();
  cell->autorelease();
  return cell;
}
