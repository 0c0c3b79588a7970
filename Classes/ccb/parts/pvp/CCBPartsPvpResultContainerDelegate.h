// @file The PvP result list's battle button.
#pragma once

namespace Zorvik {

class CCBPartsPvpResultContainerDelegate {
 public:
  virtual ~CCBPartsPvpResultContainerDelegate() = default;
  virtual void battleStartFromResultContainer() = 0;
};

}  // namespace Zorvik
