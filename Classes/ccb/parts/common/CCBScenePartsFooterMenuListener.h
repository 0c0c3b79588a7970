// @file The receiver that hears when the footer opens or closes a menu panel.
#pragma once

namespace Zorvik {
namespace CCB {
namespace Parts {

class CCBScenePartsFooterMenuListener {
 public:
  virtual ~CCBScenePartsFooterMenuListener() = default;

  // True when a panel opened, false when it closed.
  virtual void footerMenuChanged(bool opened) = 0;
};

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
