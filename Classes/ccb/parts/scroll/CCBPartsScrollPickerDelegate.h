// @file The answer interface of the drum-roll picker.
#pragma once

class CCNode;
class CCObject;
class CCString;

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Scroll {

class CCBPartsScrollPickerDelegate {
 public:
  virtual ~CCBPartsScrollPickerDelegate() = default;
  // The opening timeline has ended.
  virtual void pickerOpen() {}
  // Node mode: the focused row changed while scrolling.
  virtual void pickerDidValueChanged(CCObject* /*node*/, int /*index*/) {}
  // The picker closed through cancel.
  virtual void pickerPressedCancel(CCObject* /*picker*/) {}
  // String mode: closed through decide, with the focused string and its row.
  virtual void pickerClose(CCString* value, int index) = 0;
  // Node mode: closed through decide, with the focused node and its row.
  virtual void pickerCloseWithNode(CCNode* /*node*/, int /*index*/) {}
};

}  // namespace Scroll
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
