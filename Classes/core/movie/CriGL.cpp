// @file GL helpers of the movie sprites and the movie middleware's hooks.
#include "Classes/core/movie/CriGL.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/render/GLContext.h"
#include "engine/render/ccGLStateCache.h"

// Holds the shader texts and GL helpers with which movie frames are stored in textures and drawn,
// plus the memory, error and path functions used with the movie middleware. The attribute and
// uniform names in the texts must match those looked up in cri_shader_locations(); the resulting
// locations then drive cri_draw_planes() and cri_bind_vertices(). A draw saves the GL state,
// selects the program, binds planes and vertices, and restores the state afterwards. The helpers
// that touch GL check cri_gl_available() themselves or are called after that check, so without a
// context they do nothing or return 0 or defaults.
const char* const kManaVertexShader =
    "attribute vec4 a_Position;\n"
    "attribute vec4 a_TexCoord;\n"
    "attribute vec4 a_Color;\n"
    "uniform mat4 u_ModelViewProjMatrix;\n"
    "varying mediump vec4 v_TexCoord;\n"
    "varying lowp vec4 v_Color;\n"
    "void main() {\n"
    "  gl_Position = u_ModelViewProjMatrix * a_Position;\n"
    "  v_TexCoord = a_TexCoord;\n"
    "  v_Color = a_Color;\n"
    "}\n";

// BT.601 limited-range YUV to RGB.
const char* const kManaFragmentShaderRGB =
    "precision mediump float;\n"
    "varying mediump vec4 v_TexCoord;\n"
    "varying lowp vec4 v_Color;\n"
    "uniform sampler2D texture_y;\n"
    "uniform sampler2D texture_u;\n"
    "uniform sampler2D texture_v;\n"
    "void main() {\n"
    "  float y = texture2D(texture_y, v_TexCoord.xy).r;\n"
    "  float u = texture2D(texture_u, v_TexCoord.xy).r - 128.0 / 255.0;\n"
    "  float v = texture2D(texture_v, v_TexCoord.xy).r - 128.0 / 255.0;\n"
    "  float k = (y - 0.0625) * 1.164;\n"
    "  vec4 color = vec4(k + 1.596 * v, k - 0.392 * u - 0.813 * v, k + 2.017 * u, 1.0);\n"
    "  gl_FragColor = color * v_Color;\n"
    "}\n";

// Same conversion as the RGB program, with opacity read unscaled from the fourth plane. White has
// y = 235 / 255 = 0.9216, so k = 0.859 * 1.164, about 1.0; with u and v at 128 / 255 their terms
// vanish and red, green and blue all equal k. The colour is not multiplied by a here.
const char* const kManaFragmentShaderAlpha =
    "precision mediump float;\n"
    "varying mediump vec4 v_TexCoord;\n"
    "varying lowp vec4 v_Color;\n"
    "uniform sampler2D texture_y;\n"
    "uniform sampler2D texture_u;\n"
    "uniform sampler2D texture_v;\n"
    "uniform sampler2D texture_a;\n"
    "void main() {\n"
    "  float y = texture2D(texture_y, v_TexCoord.xy).r;\n"
    "  float u = texture2D(texture_u, v_TexCoord.xy).r - 128.0 / 255.0;\n"
    "  float v = texture2D(texture_v, v_TexCoord.xy).r - 128.0 / 255.0;\n"
    "  float a = texture2D(texture_a, v_TexCoord.xy).r;\n"
    "  float k = (y - 0.0625) * 1.164;\n"
    "  vec4 color = vec4(k + 1.596 * v, k - 0.392 * u - 0.813 * v, k + 2.017 * u, a);\n"
    "  gl_FragColor = color * v_Color;\n"
    "}\n";

bool cri_gl_available() { return engine::GLContext::isAvailable(); }

// Fills 16 floats in column-major order, the translation in 12 to 14. Each pair of bounds must
// differ, as their differences are divisors. Left 0, right 1, bottom 1, top 0 give m[0] = 2, m[5]
// = -2, m[12] = -1 and m[13] = 1.
void cri_calc_ortho(GLfloat* m, GLfloat left, GLfloat right, GLfloat bottom, GLfloat top, GLfloat zNear, GLfloat zFar) {
  if (!m) return;
  for (int i = 0; i < 16; ++i) m[i] = 0.0f;
  m[0] = 2.0f / (right - left);
  m[5] = 2.0f / (top - bottom);
  m[10] = -2.0f / (zFar - zNear);
  m[12] = -(right + left) / (right - left);
  m[13] = -(top + bottom) / (top - bottom);
  m[14] = -(zFar + zNear) / (zFar - zNear);
  m[15] = 1.0f;
}

// Doubles from 2 until the value fits: 720 gives 1024, 1280 gives 2048, 512 stays 512, and 0 or
// less gives 2. The cap at 2^30 ends the loop for huge values, where further shifts would overflow
// to 0 and never finish.
unsigned int cri_power_of_two(float value) {
  unsigned int size = 2;
  while (static_cast<float>(size) < value && size < (1u << 30)) size <<= 1;
  return size;
}

void cri_calc_vertices(ManaVertex* vertices, const CCSize& movieSize, const CCSize& textureSize) {
  if (!vertices || textureSize.width <= 0 || textureSize.height <= 0) return;
  // The last texel's position (w - 1, not w), so the edge never samples past the picture.
  const GLfloat right = (movieSize.width - 1.0f) / textureSize.width;
  // A 1280 x 720 movie in a 2048 x 1024 texture gets right = 1279 / 2048 = 0.6245 and bottom = 719
  // / 1024 = 0.7021.
  const GLfloat bottom = (movieSize.height - 1.0f) / textureSize.height;
  // Corner order is bottom left, bottom right, top left, top right; the first picture line lies at
  // v = 0. Positions are not written here, and white leaves the movie's colours unchanged.
  const GLfloat coords[4][2] = { { 0.0f, bottom }, { right, bottom }, { 0.0f, 0.0f }, { right, 0.0f } };
  for (int i = 0; i < 4; ++i) {
    vertices[i].u = coords[i][0];
    vertices[i].v = coords[i][1];
    vertices[i].r = vertices[i].g = vertices[i].b = vertices[i].a = 255;
  }
}

void cri_create_texture(GLuint* name, GLenum unit, GLsizei width, GLsizei height) {
  if (!name) return;
  *name = 0;
  if (!cri_gl_available()) return;
  glGenTextures(1, name);
  glActiveTexture(unit);
  glBindTexture(GL_TEXTURE_2D, *name);
  // The default minifying filter expects mipmaps; as none are made, the texture would be
  // incomplete without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Null data only reserves storage, whose content is undefined until cri_upload_texture() writes
  // to it.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, width, height, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, nullptr);
  glActiveTexture(GL_TEXTURE0);
}

void cri_upload_texture(GLuint name, GLenum unit, const CriManaImageBufferInfo* plane) {
  if (!cri_gl_available() || !plane || !plane->imageptr || name == 0) return;
  glActiveTexture(unit);
  glBindTexture(GL_TEXTURE_2D, name);
  // Lines follow each other `line_pitch` bytes apart: no row padding on top of that.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The width is the line pitch, so padding at the end of each line is uploaded too. Pitch and
  // line count must fit the size given at creation, or GL rejects the whole upload.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(plane->line_pitch),
                  static_cast<GLsizei>(plane->num_lines), GL_LUMINANCE, GL_UNSIGNED_BYTE, plane->imageptr);
  // Back to GL's default of 4, which other upload code may count on.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glActiveTexture(GL_TEXTURE0);
}

void cri_draw_texture(GLuint name, GLenum unit, GLint location, GLint index) {
  if (!cri_gl_available()) return;
  glActiveTexture(unit);
  glBindTexture(GL_TEXTURE_2D, name);
  // The sampler takes the unit's number, not its enum, so index must belong to the same unit as
  // above. A location of -1 is silently ignored by GL.
  glUniform1i(location, index);
  glActiveTexture(GL_TEXTURE0);
}

void cri_delete_texture(GLuint* name) {
  if (!name || *name == 0) return;
  if (cri_gl_available()) glDeleteTextures(1, name);
  *name = 0;
}

GLenum cri_texture_unit(int plane) { return static_cast<GLenum>(GL_TEXTURE0 + plane); }

// Program 0 or a missing context returns false with the locations untouched. A name the linked
// program does not use yields -1, as texture_a does in the RGB program.
bool cri_shader_locations(GLuint program, ManaShaderLocations* locations) {
  if (program == 0 || !cri_gl_available()) return false;
  locations->position = glGetAttribLocation(program, "a_Position");
  locations->texCoord = glGetAttribLocation(program, "a_TexCoord");
  locations->color = glGetAttribLocation(program, "a_Color");
  locations->matrix = glGetUniformLocation(program, "u_ModelViewProjMatrix");
  locations->textureY = glGetUniformLocation(program, "texture_y");
  locations->textureU = glGetUniformLocation(program, "texture_u");
  locations->textureV = glGetUniformLocation(program, "texture_v");
  locations->textureA = glGetUniformLocation(program, "texture_a");
  return true;
}

void cri_draw_planes(const GLuint* planes, int count, const ManaShaderLocations& locations) {
  const GLint samplers[4] = { locations.textureY, locations.textureU, locations.textureV, locations.textureA };
  // The caller passes 3 planes without alpha and 4 with it, and planes must hold at least that
  // many names.
  for (int plane = 0; plane < count && plane < 4; ++plane) {
    cri_draw_texture(planes[plane], cri_texture_unit(plane), samplers[plane], plane);
  }
}

namespace {

// `base` may be null (an offset into the bound buffer), so the offset is added as a number.
void setAttribute(GLint location, GLint size, GLenum type, GLboolean normalized, const GLubyte* base,
                  std::uintptr_t offset) {
  // An attribute the program lacks is -1, which as an unsigned index would be far out of range.
  if (location < 0) return;
  const auto* pointer = reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(base) + offset);
  glEnableVertexAttribArray(static_cast<GLuint>(location));
  glVertexAttribPointer(static_cast<GLuint>(location), size, type, normalized, sizeof(ManaVertex), pointer);
}

}  // namespace

void cri_bind_vertices(const ManaShaderLocations& locations, const GLfloat* matrix, const GLubyte* base) {
  if (!cri_gl_available()) return;
  // The matrix goes to the program in use, so glUseProgram() has to come first.
  glUniformMatrix4fv(locations.matrix, 1, GL_FALSE, matrix);
  // A vertex holds two floats of position at byte 0, two of texture coordinates at 8 and four
  // colour bytes at 16; a change to ManaVertex must be matched here. GL fills the missing z with 0
  // and w with 1, and normalizing turns a colour byte of 255 into 1.0.
  setAttribute(locations.position, 2, GL_FLOAT, GL_FALSE, base, 0);
  setAttribute(locations.texCoord, 2, GL_FLOAT, GL_FALSE, base, 8);
  setAttribute(locations.color, 4, GL_UNSIGNED_BYTE, GL_TRUE, base, 16);
}

// Arrays left enabled would still be read by later draws that do not set them.
void cri_unbind_vertices(const ManaShaderLocations& locations) {
  if (!cri_gl_available()) return;
  for (GLint location : { locations.position, locations.texCoord, locations.color }) {
    if (location >= 0) glDisableVertexAttribArray(static_cast<GLuint>(location));
  }
}

ManaSavedGLState cri_save_gl_state() {
  ManaSavedGLState state;
  if (!cri_gl_available()) return state;
  // This is the binding of the active texture unit only; the helpers here go back to unit 0 when
  // they finish.
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &state.texture);
  glGetIntegerv(GL_CURRENT_PROGRAM, &state.program);
  return state;
}

void cri_restore_gl_state(const ManaSavedGLState& state) {
  if (!cri_gl_available()) return;
  // Blending is not saved: it is set to these fixed values whatever it was before.
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(state.texture));
  glUseProgram(static_cast<GLuint>(state.program));
  // The engine caches GL state and was bypassed by the direct calls, so its cache must be dropped
  // or it could skip binds that are needed.
  ccGLInvalidateStateCache();
}

namespace {

GLuint compile(GLenum type, const char* text) {
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  return shader;
}

}  // namespace

GLuint cri_shader_create(const char* vertexText, const char* fragmentText) {
  if (!cri_gl_available() || !vertexText || !fragmentText) return 0;
  GLuint vertex = compile(GL_VERTEX_SHADER, vertexText);
  GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentText);
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  // Attached shaders are only marked here and live on until the program is deleted, so linking
  // afterwards still works.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  glLinkProgram(program);
  return program;
}

void cri_shader_destroy(GLuint program) {
  if (program != 0 && cri_gl_available()) glDeleteProgram(program);
}

// Paired with cri_free() below: both must stay on the same heap functions, as CCManaTexture hands
// them to the player together.
void* cri_alloc(void* /*object*/, CriUint32 size) { return std::malloc(size); }
void cri_free(void* /*object*/, void* block) { std::free(block); }

void cri_error_callback(const CriChar8* message, CriUint32 p1, CriUint32 p2, CriUint32* /*parray*/) {
  // The message goes in as an argument, so a percent sign in it is not read as a format.
  engine::errorLine(engine::formatLine("%s", criErr_ConvertIdToMessage(message, p1, p2)));
}

void cri_get_resource_path(char* buffer, size_t size, const char* file) {
  if (!buffer || size == 0) return;
  std::string folder = CCFileUtils::sharedFileUtils()->getWritablePath() + "crimana/";
  // A null file gives just the folder. Longer results are cut but still terminated:
  // "/data/crimana/a.usm" in a buffer of 8 becomes "/data/c".
  std::snprintf(buffer, size, "%s%s", folder.c_str(), file ? file : "");
}
