// @file What the create-challenge popup contents share: the scale-9 content background, the text
// colour and font.
#pragma once

#include "engine/base/ccTypes.h"

class CCLabelTTF;
class CCNode;
class CCScale9Sprite;

class WishChallengePopupContent {
 public:
  static constexpr const char* kBackgroundFrame = "ui_popup_content_bg_004.png";
  static constexpr float kInset = 6;
  static constexpr const char* kFont = "Helvetica-Bold";
  static const ccColor3B kTextColor;
  static constexpr float kWidth = 270;
  static constexpr float kBackgroundWidth = 264;
  static constexpr float kBackgroundX = 135;
  static constexpr float kBackgroundY = 8;

  // The background anchored at its bottom centre, at (135, 8), of that height.
  static CCScale9Sprite* addBackground(CCNode* parent, float height);
  // A label of the content's font and colour at that position, anchored as given.
  static CCLabelTTF* addLabel(CCNode* parent, const char* text, float fontSize, float x, float y, float anchorX);
};
