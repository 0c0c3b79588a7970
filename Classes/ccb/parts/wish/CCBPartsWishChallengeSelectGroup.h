// @file One challenge group's strip of create-challenge cells, one cell in view, sliding from
// cell to cell.
#pragma once

#include <vector>

#include "Classes/core/GameDataRecords.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBPartsWishChallengeSelectCell;
class CCBPartsWishChallengeSelectCellDelegate;

class CCBPartsWishChallengeSelectGroup : public CCNode {
 public:
  static constexpr float kSlideSeconds = 0.25f;
  static constexpr float kEaseRate = 3.0f;

  static CCBPartsWishChallengeSelectGroup* create();
  ~CCBPartsWishChallengeSelectGroup() override;

  // One cell per parameter, in order, then the first cell in view.
  void setData(int eventId, const std::vector<Data::TWishChallengeParameter*>& parameters,
               CCBPartsWishChallengeSelectCellDelegate* delegate);
  // Places the cells at once with cell `index` in view.
  void setIndex(int index);
  // 0 the previous cell, 1 the next one, sliding; nothing at the end or while sliding.
  void pageMove(int direction);
  CCSize getIndexSize() const;

  int getIndex() const { return m_index; }
  int getCellCount() const { return static_cast<int>(m_cells.size()); }
  bool isMoving() const { return m_moving; }
  const std::vector<engine::RetainPtr<CCBPartsWishChallengeSelectCell>>& getCells() const { return m_cells; }

 private:
  void endMove() { m_moving = false; }

  std::vector<engine::RetainPtr<CCBPartsWishChallengeSelectCell>> m_cells;
  int m_index { 0 };
  bool m_moving { false };
};
