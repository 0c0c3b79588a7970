// @file How the circle menu's two tabs look in each mode.
#pragma once

#include <string>

class WishGuildMenuTabs {
 public:
  enum Mode { kBbs = 1, kMember = 2 };

  static constexpr const char* kSelectedTexture = "ui_wish_event_btn_tab_01.png";
  static constexpr const char* kPlainTexture = "ui_wish_event_btn_tab_02.png";

  struct Look {
    bool bbsVisible { false };
    bool memberVisible { false };
    std::string leftTexture;
    std::string rightTexture;
    bool bbsButtonEnabled { false };
    bool memberButtonEnabled { false };
    // The horizontal scale of both tab sprites: the member tab mirrors them.
    float tabScaleX { 1.0f };
  };

  static Look lookFor(Mode mode);
};
