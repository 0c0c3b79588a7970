// @file What the comment panel tells its owner once the new comment is stored.
#pragma once

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Popup {

class CCBPartsPopupCommentContainerDelegate {
 public:
  virtual ~CCBPartsPopupCommentContainerDelegate() = default;
  virtual void updateCommentData() = 0;
};

}  // namespace Popup
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
