// @file Sprites shown with the whole of a texture, and pictures of image files.
#pragma once

class CCNode;
class CCSprite;
class CCTexture2D;

namespace Zorvik {
namespace CCB {
namespace Parts {

// The sprite takes the texture and its full rectangle; nothing changes for a null one.
void setWholeTexture(CCSprite* sprite, CCTexture2D* texture);

// Shows the image the parts name in code on the sprite, whole: the downloaded file first, then
// the packaged one, then the placeholder (the resource manager's lookup). False, the sprite
// unchanged, for an empty name or no image.
bool showLookedUpImage(CCSprite* sprite, const char* name);

// The texture of the image itself through the resource manager's lookup; null for an empty
// name or when the lookup finds nothing but the placeholder.
CCTexture2D* foundTexture(const char* name);

// As showLookedUpImage, but only with the image itself: when the lookup finds nothing but the
// placeholder, false and the sprite unchanged.
bool showFoundImage(CCSprite* sprite, const char* name);

// A sprite of the image file at that path (autoreleased); null, with no placeholder, when the
// file cannot be read.
CCSprite* spriteFromFile(const char* path);

// Replaces the child of `tag` of the plate with a picture of the file, centred on the plate at
// that scale; logs "not card image = <path>" and adds nothing when the file cannot be read. A
// null path only removes the old picture. Answers the picture added, or null.
CCSprite* replacePlatePicture(CCNode* plate, int tag, const char* path, float scale);

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
