// @file Vertex layouts of the geometry nodes compute for drawing: points, colours and texture coordinates.
#pragma once

#include "engine/base/ccTypes.h"

struct ccVertex2F {
  GLfloat x { 0 };
  GLfloat y { 0 };
};

struct ccVertex3F {
  GLfloat x { 0 };
  GLfloat y { 0 };
  GLfloat z { 0 };
};

// A point with a colour and texture coordinates (progress timers).
struct ccV2F_C4B_T2F {
  ccVertex2F vertices;
  ccColor4B colors;
  ccTex2F texCoords;
};

// A corner of a sprite's quad.
struct ccV3F_C4B_T2F {
  ccVertex3F vertices;
  ccColor4B colors;
  ccTex2F texCoords;
};

// The four corners of a sprite in node space, in the engine's order.
struct ccV3F_C4B_T2F_Quad {
  ccV3F_C4B_T2F tl;
  ccV3F_C4B_T2F bl;
  ccV3F_C4B_T2F tr;
  ccV3F_C4B_T2F br;
};

namespace engine {

// The blend of images whose colours are premultiplied by their alpha: the default.
constexpr ccBlendFunc kBlendAlphaPremultiplied { CC_GL_ONE, CC_GL_ONE_MINUS_SRC_ALPHA };
// The blend of images with straight alpha.
constexpr ccBlendFunc kBlendAlphaNonPremultiplied { CC_GL_SRC_ALPHA, CC_GL_ONE_MINUS_SRC_ALPHA };

}  // namespace engine
