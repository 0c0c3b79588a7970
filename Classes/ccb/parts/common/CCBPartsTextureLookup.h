// @file The texture lookup of the parts: an image named in code, by its file name.
#pragma once

class CCNode;
class CCSprite;
class CCTexture2D;

namespace Zorvik {
namespace CCB {
namespace Parts {

// The texture of an image the parts name in code: the downloaded file first, then the packaged
// one, then the placeholder image (the resource manager's lookup); null for an empty name.
CCTexture2D* lookUpTexture(const char* name);

// Shows the looked-up image on the sprite, whole; false (the sprite unchanged) when there is none.
bool showLookedUpImage(CCSprite* sprite, const char* name);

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
