// @file What the three-card board tells the front-group card picker.
#pragma once

#include <string>

class CCBPartsDeckContainerDelegate {
 public:
  virtual ~CCBPartsDeckContainerDelegate() = default;
  virtual void onThumbnailDeckCardTouchBegin(const std::string& /*userCardId*/) {}
  virtual void onThumbnailDeckCardLongTap(const std::string& /*userCardId*/) {}
  virtual void presseHelpButton(int /*groupNumber*/) {}
  virtual void presseCancelButton(const std::string& /*userCardId*/) {}
};
