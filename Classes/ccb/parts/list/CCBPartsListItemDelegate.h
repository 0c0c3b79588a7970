// @file What the item list tells the screen that holds it.
#pragma once

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace List {

class CCBPartsListItemDelegate {
 public:
  virtual ~CCBPartsListItemDelegate() = default;
  // The list changed: the screen shows or hides its empty-list message.
  virtual void setItemMessage() {}
  // An item changed the quest points or the PvP points: the header shows them again.
  virtual void setHeaderForQuestPoint() {}
  virtual void setHeaderForPvpPoint() {}
};

}  // namespace List
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
