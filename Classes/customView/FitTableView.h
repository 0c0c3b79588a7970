// @file A horizontal table view that glides to the nearest page once the player lets go.
#pragma once

#include "Classes/customView/FitPageSnapper.h"
#include "engine/ui/CCTableView.h"

class FitTableView : public CCTableView {
 public:
  // The data source is set and the cell positions and content size computed; autoreleased,
  // null when it cannot be set up.
  static FitTableView* create(CCTableViewDataSource* dataSource, CCSize viewSize, CCNode* container);
  static FitTableView* create(CCTableViewDataSource* dataSource, CCSize viewSize);

  void setup(int pageCount, float pageWidth);
  void setContentIndexOffset(int index);
  int getFocusIndex();
  void updateBoot(float dt);
  void onExit() override;

  const FitPageSnapper& getSnapper() const { return m_snapper; }

 private:
  FitPageSnapper m_snapper;
};
