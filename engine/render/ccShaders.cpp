// @file Sources of the engine's default shader programs. The built-in matrices (CC_MVPMatrix…)
// and a default float precision are declared in front of these by CCGLProgram.
#include "engine/render/ccShaders.h"

namespace {

// Vertex programs shared by several default programs.
constexpr GLchar kTexturedColouredVertex[] = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
  gl_Position = CC_MVPMatrix * a_position;
  v_fragmentColor = a_color;
  v_texCoord = a_texCoord;
}
)";

// Takes no colour attribute, so it serves both the untinted program and the one tinted by u_color.
constexpr GLchar kTexturedVertex[] = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
varying mediump vec2 v_texCoord;
void main() {
  gl_Position = CC_MVPMatrix * a_position;
  v_texCoord = a_texCoord;
}
)";

// The interpolated colour as it is: colour layers and primitives.
constexpr GLchar kColouredFragment[] = R"(
varying lowp vec4 v_fragmentColor;
void main() {
  gl_FragColor = v_fragmentColor;
}
)";

}  // namespace

const GLchar* const ccPositionTextureColor_vert = kTexturedColouredVertex;

// Multiplies channel by channel: a white, opaque vertex colour leaves the texel as it is, and (1,
// 1, 1, 0.5) halves its alpha but not its colour.
const GLchar* const ccPositionTextureColor_frag = R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D CC_Texture0;
void main() {
  gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);
}
)";

// Tests the texel's own alpha, before the tint, so a faded vertex colour does not change the
// shape. At a threshold of 0.5 a texel of exactly 0.5 is dropped; at 0 only fully transparent
// texels go, and at 1 every texel does. A discarded fragment writes nothing, not even to the
// stencil buffer.
const GLchar* const ccPositionTextureColorAlphaTest_frag = R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform float CC_alpha_value;
void main() {
  vec4 texel = texture2D(CC_Texture0, v_texCoord);
  if (texel.a <= CC_alpha_value) discard;
  gl_FragColor = v_fragmentColor * texel;
}
)";

const GLchar* const ccPositionColor_vert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
varying lowp vec4 v_fragmentColor;
void main() {
  gl_Position = CC_MVPMatrix * a_position;
  v_fragmentColor = a_color;
}
)";

// Shared with the u_color program; both vertex shaders fill v_fragmentColor, one from the
// attribute and one from the uniform.
const GLchar* const ccPositionColor_frag = kColouredFragment;

const GLchar* const ccPositionTexture_vert = kTexturedVertex;

const GLchar* const ccPositionTexture_frag = R"(
varying mediump vec2 v_texCoord;
uniform sampler2D CC_Texture0;
void main() {
  gl_FragColor = texture2D(CC_Texture0, v_texCoord);
}
)";

const GLchar* const ccPositionTexture_uColor_vert = kTexturedVertex;

// u_color must be set after linking: a uniform starts at 0, which would make every fragment
// transparent black.
const GLchar* const ccPositionTexture_uColor_frag = R"(
uniform lowp vec4 u_color;
varying mediump vec2 v_texCoord;
uniform sampler2D CC_Texture0;
void main() {
  gl_FragColor = texture2D(CC_Texture0, v_texCoord) * u_color;
}
)";

const GLchar* const ccPositionTextureA8Color_vert = kTexturedColouredVertex;

// An alpha-only texture samples as black in RGB, so the colour comes from the vertex alone and the
// texture scales just the alpha: 0.8 × 0.5 gives 0.4.
const GLchar* const ccPositionTextureA8Color_frag = R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D CC_Texture0;
void main() {
  gl_FragColor = vec4(v_fragmentColor.rgb, v_fragmentColor.a * texture2D(CC_Texture0, v_texCoord).a);
}
)";

// gl_PointSize matters only when points are drawn; lines and triangles ignore it.
const GLchar* const ccPosition_uColor_vert = R"(
attribute vec4 a_position;
uniform vec4 u_color;
uniform float u_pointSize;
varying lowp vec4 v_fragmentColor;
void main() {
  gl_Position = CC_MVPMatrix * a_position;
  gl_PointSize = u_pointSize;
  v_fragmentColor = u_color;
}
)";

const GLchar* const ccPosition_uColor_frag = kColouredFragment;

// Multiplies the colour by its alpha here, so (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5); the
// blend's source factor should then not apply alpha again.
const GLchar* const ccPositionColorLengthTexture_vert = R"(
attribute mediump vec4 a_position;
attribute mediump vec2 a_texCoord;
attribute mediump vec4 a_color;
varying mediump vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
  v_color = vec4(a_color.rgb * a_color.a, a_color.a);
  v_texCoord = a_texCoord;
  gl_Position = CC_MVPMatrix * a_position;
}
)";

// step gives 1 up to and including distance 1 from the centre (0, 0): (0.6, 0.8) is drawn, while
// the corner (1, 1), at about 1.41, is multiplied to zero. Such fragments are not discarded, so it
// is the blending that keeps them invisible.
const GLchar* const ccPositionColorLengthTexture_frag = R"(
varying mediump vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
  gl_FragColor = v_color * step(0.0, 1.0 - length(v_texCoord));
}
)";
