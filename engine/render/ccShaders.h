// @file Sources of the engine's default shader programs (GLSL ES 1.00).
#pragma once

using GLchar = char;

// Position, texture coordinates and vertex colour: the sprites' program.
extern const GLchar* const ccPositionTextureColor_vert;
extern const GLchar* const ccPositionTextureColor_frag;
// The same, dropping fragments whose alpha is not above CC_alpha_value.
extern const GLchar* const ccPositionTextureColorAlphaTest_frag;
// Position and vertex colour: colour layers.
extern const GLchar* const ccPositionColor_vert;
extern const GLchar* const ccPositionColor_frag;
// Position and texture coordinates, untinted.
extern const GLchar* const ccPositionTexture_vert;
extern const GLchar* const ccPositionTexture_frag;
// Position and texture coordinates tinted by the uniform u_color.
extern const GLchar* const ccPositionTexture_uColor_vert;
extern const GLchar* const ccPositionTexture_uColor_frag;
// Vertex colour with the alpha of an alpha-only texture: bitmap and TTF text.
extern const GLchar* const ccPositionTextureA8Color_vert;
extern const GLchar* const ccPositionTextureA8Color_frag;
// Position only, in the uniform colour u_color, points of size u_pointSize: primitive drawing.
extern const GLchar* const ccPosition_uColor_vert;
extern const GLchar* const ccPosition_uColor_frag;
// Vertex colour inside the unit circle of the texture coordinates: thick lines with round ends.
extern const GLchar* const ccPositionColorLengthTexture_vert;
extern const GLchar* const ccPositionColorLengthTexture_frag;
