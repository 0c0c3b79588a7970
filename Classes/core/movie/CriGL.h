// @file GL helpers of the movie sprites (texture planes, shaders, matrices) and the movie
// middleware's memory, error and path hooks.
#pragma once

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/base/CCGeometry.h"
#include "middleware/movie/CriMana.h"

// One vertex of a movie quad: position and texture coordinate, then an RGBA colour; 20 bytes.
struct ManaVertex {
  GLfloat x{ 0 };
  GLfloat y{ 0 };
  GLfloat u{ 0 };
  GLfloat v{ 0 };
  GLubyte r{ 255 };
  GLubyte g{ 255 };
  GLubyte b{ 255 };
  GLubyte a{ 255 };
};
static_assert(sizeof(ManaVertex) == 20, "movie vertices are 20 bytes");

// Where a movie program reads its vertices, its matrix and its four texture planes; -1 where the
// program has no such variable.
struct ManaShaderLocations {
  GLint position{ -1 };
  GLint texCoord{ -1 };
  GLint color{ -1 };
  GLint matrix{ -1 };
  GLint textureY{ -1 };
  GLint textureU{ -1 };
  GLint textureV{ -1 };
  GLint textureA{ -1 };
};

// The texture and program bound before a movie draws.
struct ManaSavedGLState {
  GLint texture{ 0 };
  GLint program{ 0 };
};

// Every GL helper does nothing while no GL context is current.
bool cri_gl_available();

// An orthographic matrix, column-major.
void cri_calc_ortho(GLfloat* m, GLfloat left, GLfloat right, GLfloat bottom, GLfloat top, GLfloat zNear, GLfloat zFar);
// Texture coordinates of the movie inside its power-of-two texture, and white opaque colours, for
// the four corners in the order bottom-left, bottom-right, top-left, top-right.
void cri_calc_vertices(ManaVertex* vertices, const CCSize& movieSize, const CCSize& textureSize);
// The smallest power of two, from 2, that is at least `value`.
unsigned int cri_power_of_two(float value);

// A luminance texture of width × height on a texture unit (GL_TEXTURE0 + n).
void cri_create_texture(GLuint* name, GLenum unit, GLsizei width, GLsizei height);
// Replaces the texture's image from the plane (its pitch as the width, its line count as the
// height).
void cri_upload_texture(GLuint name, GLenum unit, const CriManaImageBufferInfo* plane);
// Binds the texture on its unit and points the sampler at it.
void cri_draw_texture(GLuint name, GLenum unit, GLint location, GLint index);
void cri_delete_texture(GLuint* name);
// The texture unit of a plane: Y, U, V and A on units 0 to 3.
GLenum cri_texture_unit(int plane);

// Looks up the program's variables; false, leaving the locations as they were, for program 0 or
// without GL.
bool cri_shader_locations(GLuint program, ManaShaderLocations* locations);
// Binds the first `count` planes (Y, U, V, A) on their units and points the samplers at them.
void cri_draw_planes(const GLuint* planes, int count, const ManaShaderLocations& locations);
// Sets the matrix and points the vertex attributes at interleaved vertices from `base`: a client
// pointer, or an offset into the bound array buffer.
void cri_bind_vertices(const ManaShaderLocations& locations, const GLfloat* matrix, const GLubyte* base);
void cri_unbind_vertices(const ManaShaderLocations& locations);
ManaSavedGLState cri_save_gl_state();
// Rebinds the saved texture and program with premultiplied blending on, and tells the engine's
// state cache, which does not know what the movie set.
void cri_restore_gl_state(const ManaSavedGLState& state);

// Compiles and links a program; failures are not detected (0 without GL).
GLuint cri_shader_create(const char* vertexText, const char* fragmentText);
void cri_shader_destroy(GLuint program);

// The middleware's memory functions over the process heap, and its error hook.
void* cri_alloc(void* object, CriUint32 size);
void cri_free(void* object, void* block);
void cri_error_callback(const CriChar8* message, CriUint32 p1, CriUint32 p2, CriUint32* parray);
// The full path of a movie in the app's private movie folder (the writable path + "crimana/").
void cri_get_resource_path(char* buffer, size_t size, const char* file);

// The shared vertex shader and the two fragment shaders (without and with an alpha plane).
extern const char* const kManaVertexShader;
extern const char* const kManaFragmentShaderRGB;
extern const char* const kManaFragmentShaderAlpha;
