// @file The GL state cache: program, blending, bound textures and vertex attributes, set only on change.
#pragma once

#include "engine/base/ccTypes.h"

// Vertex attributes to enable, one bit per attribute index (position 0, colour 1, texture coordinates 2).
enum {
  kCCVertexAttribFlag_None = 0,
  kCCVertexAttribFlag_Position = 1 << 0,
  kCCVertexAttribFlag_Color = 1 << 1,
  kCCVertexAttribFlag_TexCoords = 1 << 2,
  kCCVertexAttribFlag_PosColorTex = kCCVertexAttribFlag_Position | kCCVertexAttribFlag_Color | kCCVertexAttribFlag_TexCoords,
};

// Texture units the cache tracks.
constexpr unsigned int kCCMaxActiveTexture = 16;

// Every call below does nothing while no GL context is available.

// Forgets what the cache believes is set: after a new context, or after raw GL calls that
// changed the program, blending or bindings behind its back.
void ccGLInvalidateStateCache();
void ccGLUseProgram(GLuint program);
void ccGLDeleteProgram(GLuint program);
// Blending off for (GL_ONE, GL_ZERO), otherwise on with these factors.
void ccGLBlendFunc(GLenum sourceFactor, GLenum destinationFactor);
// Sets GL's blending back to what the cache holds, after raw blend calls.
void ccGLBlendResetToCache();
// Binds on unit 0. The unit bound last stays the active one.
void ccGLBindTexture2D(GLuint texture);
void ccGLBindTexture2DN(GLuint textureUnit, GLuint texture);
// Deletes the texture and forgets it on every unit that held it.
void ccGLDeleteTexture(GLuint texture);
void ccGLDeleteTextureN(GLuint textureUnit, GLuint texture);
// Enables the attributes whose flags are set and disables the others.
void ccGLEnableVertexAttribs(unsigned int flags);
