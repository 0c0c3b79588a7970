// @file What the board's input bar tells its owner.
#pragma once

#include <string>

class CCBPartsCommunityMessageBarDelegate {
 public:
  virtual ~CCBPartsCommunityMessageBarDelegate() = default;
  // The send button was pressed with this text in the box (never empty nor only spaces).
  virtual void sendBtnClicked(std::string /*text*/) {}
};
