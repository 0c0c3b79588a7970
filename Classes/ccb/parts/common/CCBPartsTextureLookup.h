// @file The texture lookup of the parts: an image named in code, by its file name.
#pragma once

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

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
