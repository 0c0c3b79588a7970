// @file How the profile's parts put an image on a sprite or a button.
#pragma once

class CCControlButton;
class CCSprite;
class CCTexture2D;

namespace ProfileTextures {

// The whole texture on the sprite; nothing for a null one.
void showWholeTexture(CCSprite* sprite, CCTexture2D* texture);
// The texture's (0, 0, width, height) as the button's normal and highlighted background.
void setButtonBackground(CCControlButton* button, CCTexture2D* texture, float width, float height);

}  // namespace ProfileTextures
