// @file A sprite shown with the whole of a texture.
#pragma once

class CCSprite;
class CCTexture2D;

namespace Zorvik {
namespace CCB {
namespace Parts {

// The sprite takes the texture and its full rectangle; nothing changes for a null one.
void setWholeTexture(CCSprite* sprite, CCTexture2D* texture);

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
