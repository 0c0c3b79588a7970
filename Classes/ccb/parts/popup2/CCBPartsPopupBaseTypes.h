// @file The button that closed a light popup.
#pragma once

namespace PopupBaseTypes {

enum eButtonType : int {
  kButtonClose = 0,
};

}  // namespace PopupBaseTypes
