// @file The button types and button layouts of the popup master, shared with its delegate.
#pragma once

namespace PopupMasterTypes {

// A button's node tag is its type.
enum PopupButtonType : int {
  kPositive = 0,
  kNegative = 1,
  // The neutral button, and a tap anywhere on a popup that closes on a screen tap.
  kNeutral = 2,
  kNone = 4,
  kPos0 = 5,
  kPos1 = 6,
  kPos2 = 7,
  kPos3 = 8,
};

// Which buttons show; any value but 1 to 4 shows none and gives their room to the content.
enum ButtonQuantity : int {
  kQuantityNone = 0,
  kQuantityNeutral = 1,
  kQuantityPositiveNegative = 2,
  kQuantitySmallThree = 3,
  kQuantityFour = 4,
};

}  // namespace PopupMasterTypes
