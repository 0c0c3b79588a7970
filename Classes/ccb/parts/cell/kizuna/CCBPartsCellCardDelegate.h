// @file What a card-image cell tells its owner: its picture was tapped.
#pragma once

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Cell {

class CCBPartsCellCardDelegate {
 public:
  virtual ~CCBPartsCellCardDelegate() = default;
  virtual void pressedCardImage() = 0;
};

}  // namespace Cell
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
