// @file What the typed message text tells its owner.
#pragma once

class CCBPartsMessageTextDelegate {
 public:
  virtual ~CCBPartsMessageTextDelegate() = default;
  // The whole text is shown.
  virtual void endMessage() = 0;
};
