// @file Button backgrounds made from image files: the scale-9 sprites over a whole picture that
// the button rows use.
#pragma once

class CCControlButton;
class CCScale9Sprite;

namespace Zorvik {
namespace CCB {
namespace Parts {

// A scale-9 sprite over the whole texture of the named image (the placeholder when it is missing).
CCScale9Sprite* createWholeTextureSprite(const char* fileName);
// "<name>.png" and "<name>_hover.png" become the normal and highlighted backgrounds.
void setNamedButtonImage(CCControlButton* button, const char* name);
// The named image becomes the normal, highlighted and disabled backgrounds.
void setButtonImageForAllStates(CCControlButton* button, const char* fileName);

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
