// @file The listener a caller of the circle member list may hand it; the list calls nothing on it yet.
#pragma once

class CCBPartsPopupGvgGuildSupportDelegate {
 public:
  virtual ~CCBPartsPopupGvgGuildSupportDelegate() = default;
};
