// @file A cell of a table view: a node that knows its row index and can be reused for another row.
#pragma once

#include "engine/base/CCArray.h"
#include "engine/scene/CCNode.h"

class CCTableViewCell : public CCNode {
 public:
  CCTableViewCell() = default;
  static CCTableViewCell* create();

  // The row shown, or CC_INVALID_INDEX while the cell waits for reuse.
  unsigned int getIdx() const { return m_uIdx; }
  void setIdx(unsigned int idx) { m_uIdx = idx; }
  // Forgets the row (the cell is queued for reuse).
  void reset() { m_uIdx = CC_INVALID_INDEX; }
  unsigned int getObjectID() const { return m_uIdx; }
  void setObjectID(unsigned int idx) { m_uIdx = idx; }

 private:
  unsigned int m_uIdx { CC_INVALID_INDEX };
};
