// @file The texture lookup of the parts: an image named in code, by its file name.
#pragma once

class CCTexture2D;

namespace Zorvik {
namespace CCB {
namespace Parts {

// The texture of an image the parts name in code, or null (logged) when it cannot be found.
// It comes through the engine's texture cache from the packaged files; the resource manager's
// lookup, which serves downloaded files first, takes this place once it is part of the game.
CCTexture2D* lookUpTexture(const char* name);

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
