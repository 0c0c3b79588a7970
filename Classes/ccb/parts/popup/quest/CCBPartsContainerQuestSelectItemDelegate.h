// @file What the quest-point item panel tells its owner.
#pragma once

class CCBPartsContainerQuestSelectItemDelegate {
 public:
  virtual ~CCBPartsContainerQuestSelectItemDelegate() = default;
  virtual void selectUseItemId(int itemId, int count) = 0;
};
