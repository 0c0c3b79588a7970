// @file The change listener of the node drum (the name is spelled so).
#pragma once

class CCObject;

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace List {

class CCBPartsListNodePicker;

class CCBPartsListNodePickerDeleagate {
 public:
  virtual ~CCBPartsListNodePickerDeleagate() = default;
  // The focused row changed while the drum moved.
  virtual void nodePikerDidValueChanged(CCBPartsListNodePicker* picker, int index) = 0;
};

}  // namespace List
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
