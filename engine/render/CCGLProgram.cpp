// @file Shader programs: compiling with the built-in uniform declarations, linking, uniforms.
#include "engine/render/CCGLProgram.h"

#include <GLES2/gl2.h>

#include <cstring>

#include "engine/base/CCLog.h"
#include "engine/render/GLContext.h"
#include "engine/render/MatrixStack.h"
#include "engine/render/ResourceFile.h"
#include "engine/render/ccGLStateCache.h"

namespace {

// The built-in uniforms, declared alike in both stages: GLSL ES wants a uniform's precision to
// match wherever it is declared. Fragment stages without high precision fall back to medium.
const GLchar* const kVertexPrologue =
    "precision highp float;\n"
    "uniform highp mat4 CC_PMatrix;\n"
    "uniform highp mat4 CC_MVMatrix;\n"
    "uniform highp mat4 CC_MVPMatrix;\n"
    "uniform highp vec4 CC_Time;\n"
    "uniform highp vec4 CC_SinTime;\n"
    "uniform highp vec4 CC_CosTime;\n"
    "uniform highp vec4 CC_Random01;\n";

const GLchar* const kFragmentPrologue =
    "precision mediump float;\n"
    "#ifdef GL_FRAGMENT_PRECISION_HIGH\n"
    "uniform highp mat4 CC_PMatrix;\n"
    "uniform highp mat4 CC_MVMatrix;\n"
    "uniform highp mat4 CC_MVPMatrix;\n"
    "uniform highp vec4 CC_Time;\n"
    "uniform highp vec4 CC_SinTime;\n"
    "uniform highp vec4 CC_CosTime;\n"
    "uniform highp vec4 CC_Random01;\n"
    "#else\n"
    "uniform mat4 CC_PMatrix;\n"
    "uniform mat4 CC_MVMatrix;\n"
    "uniform mat4 CC_MVPMatrix;\n"
    "uniform vec4 CC_Time;\n"
    "uniform vec4 CC_SinTime;\n"
    "uniform vec4 CC_CosTime;\n"
    "uniform vec4 CC_Random01;\n"
    "#endif\n";

// Indexed by the kCCUniform values: updateUniforms stores the location of entry i in
// m_builtinUniforms[i]. A new uniform has to be put at the same position here and in the enum.
const char* const kBuiltinNames[kCCUniform_MAX] = {
    kCCUniformPMatrix_s, kCCUniformMVMatrix_s, kCCUniformMVPMatrix_s, kCCUniformTime_s,
    kCCUniformSinTime_s, kCCUniformCosTime_s, kCCUniformRandom01_s, kCCUniformSampler_s};

// The info log of a shader or a program, through the matching pair of GL getters.
template <class GetParameter, class GetLog>
std::string infoLog(GLuint object, GetParameter getParameter, GetLog getLog) {
  // GL counts the terminating null in this length, so an empty log may report 0 or 1. Both give an
  // empty string.
  GLint length = 0;
  getParameter(object, GL_INFO_LOG_LENGTH, &length);
  if (length <= 1) return std::string();
  std::string log(static_cast<size_t>(length), '\0');
  getLog(object, length, nullptr, &log[0]);
  // Cuts the string at the first null, so the terminator that GL wrote is not part of the returned
  // log.
  log.resize(std::strlen(log.c_str()));
  return log;
}

// GL names mean something only in the context that made them. Comparing generations tells whether
// the names a program holds belong to the current context, and is false whenever there is no
// context.
bool sameContext(unsigned int generation) {
  return engine::GLContext::isAvailable() && generation == engine::GLContext::generation();
}

// A null file name is turned into an empty one, so that it takes the same path as an unreadable
// file and can be printed in the error.
bool readSource(const char* file, std::string& source) {
  const std::string name = file ? file : "";
  std::string fullPath;
  if (engine::ResourceFile::read(name, source, fullPath)) return true;
  CCLogError("CCGLProgram: cannot read the shader file \"%s\"", name.c_str());
  return false;
}

// Settles the reference that came from new: a failed program is released and null returned, a good
// one is handed to the autorelease pool. Callers that keep the program must retain it.
CCGLProgram* autoreleasedOrNull(CCGLProgram* program, bool initialised) {
  if (!initialised) {
    program->release();
    return nullptr;
  }
  program->autorelease();
  return program;
}

}  // namespace

CCGLProgram::~CCGLProgram() {
  deleteObjects();
}

CCGLProgram* CCGLProgram::createWithByteArrays(const GLchar* vertexSource, const GLchar* fragmentSource) {
  auto* program = new CCGLProgram();
  return autoreleasedOrNull(program, program->initWithVertexShaderByteArray(vertexSource, fragmentSource));
}

CCGLProgram* CCGLProgram::createWithFilenames(const char* vertexFile, const char* fragmentFile) {
  auto* program = new CCGLProgram();
  return autoreleasedOrNull(program, program->initWithVertexShaderFilename(vertexFile, fragmentFile));
}

bool CCGLProgram::initWithVertexShaderByteArray(const GLchar* vertexSource, const GLchar* fragmentSource) {
  // An object may be initialised more than once. Its earlier GL objects, uniform locations,
  // remembered values and logs are dropped before anything can fail, so a failed init leaves an
  // empty program.
  reset();
  if (!vertexSource || !fragmentSource) {
    CCLogError("CCGLProgram: a shader source is missing");
    return false;
  }
  // Leaves m_program at 0 and reports success. The other methods test m_program and the generation
  // before they call GL, so they do nothing on such a program until it is initialised again with a
  // context.
  if (!engine::GLContext::isAvailable()) return true;
  m_generation = engine::GLContext::generation();
  m_program = glCreateProgram();
  if (!compile(m_vertexShader, GL_VERTEX_SHADER, vertexSource, m_vertexLog)) {
    CCLogError("CCGLProgram: the vertex shader does not compile: %s", m_vertexLog.c_str());
    // Frees the program and the shader that failed, but not the log text, which vertexShaderLog()
    // can still return.
    deleteObjects();
    return false;
  }
  if (!compile(m_fragmentShader, GL_FRAGMENT_SHADER, fragmentSource, m_fragmentLog)) {
    CCLogError("CCGLProgram: the fragment shader does not compile: %s", m_fragmentLog.c_str());
    deleteObjects();
    return false;
  }
  glAttachShader(m_program, m_vertexShader);
  glAttachShader(m_program, m_fragmentShader);
  return true;
}

bool CCGLProgram::initWithVertexShaderFilename(const char* vertexFile, const char* fragmentFile) {
  std::string vertexSource;
  std::string fragmentSource;
  // Both files are read before the init below resets anything, so an unreadable file leaves the
  // earlier state of this object in place. The second file is not tried when the first one fails.
  if (!readSource(vertexFile, vertexSource) || !readSource(fragmentFile, fragmentSource)) return false;
  return initWithVertexShaderByteArray(vertexSource.c_str(), fragmentSource.c_str());
}

// Belongs between init and link(): GL applies a binding only when the program is linked, so a call
// made afterwards has no effect on the linked program.
void CCGLProgram::addAttribute(const char* attributeName, GLuint index) {
  if (!sameContext(m_generation) || !m_program || !attributeName) return;
  glBindAttribLocation(m_program, index, attributeName);
}

bool CCGLProgram::link() {
  if (!engine::GLContext::isAvailable()) return true;
  // Reached with a context present, so either init failed or was never called, or the shaders were
  // made in an earlier context. All of these need a new init before linking.
  if (!sameContext(m_generation) || !m_program) {
    CCLogError("CCGLProgram: link without compiled shaders");
    return false;
  }
  glLinkProgram(m_program);
  GLint status = GL_FALSE;
  glGetProgramiv(m_program, GL_LINK_STATUS, &status);
  // Read on success as well, since a linked program may still carry warnings, and before
  // deleteObjects() below removes the object that the log is read from.
  m_programLog = infoLog(m_program, glGetProgramiv, glGetProgramInfoLog);
  // The shaders are not needed once the program is linked (or has failed to).
  glDetachShader(m_program, m_vertexShader);
  glDetachShader(m_program, m_fragmentShader);
  glDeleteShader(m_vertexShader);
  glDeleteShader(m_fragmentShader);
  // Zeroed so that a later deleteObjects() does not delete these names again.
  m_vertexShader = m_fragmentShader = 0;
  if (status == GL_TRUE) return true;
  CCLogError("CCGLProgram: the program does not link: %s", m_programLog.c_str());
  deleteObjects();
  return false;
}

void CCGLProgram::use() {
  if (!sameContext(m_generation) || !m_program) return;
  ccGLUseProgram(m_program);
}

// Call after link(), because GL assigns uniform locations at that point. Names the shaders do not
// use come back as -1, which the setters skip.
void CCGLProgram::updateUniforms() {
  if (!sameContext(m_generation) || !m_program) return;
  for (int i = 0; i < kCCUniform_MAX; ++i) m_builtinUniforms[i] = glGetUniformLocation(m_program, kBuiltinNames[i]);
  // glUniform calls write to the program in use, not to a named one, so this program is made
  // current before the sampler is set.
  use();
  setUniformLocationWith1i(m_builtinUniforms[kCCUniformSampler], 0);
}

GLint CCGLProgram::getUniformLocationForName(const char* name) const {
  if (!sameContext(m_generation) || !m_program || !name) return -1;
  return glGetUniformLocation(m_program, name);
}

// Answers from the table that updateUniforms() filled, without asking GL. Before that call, and
// after reset(), each entry is -1.
GLint CCGLProgram::getBuiltinUniformLocation(int uniform) const {
  if (uniform < 0 || uniform >= kCCUniform_MAX) return -1;
  return m_builtinUniforms[uniform];
}

// The pattern of all the setters: storeUniform() compares the bytes with the last ones set at this
// location, and GL is called only when they differ. Call use() first, since the value is
// remembered as this program's while GL writes to whichever program is current.
void CCGLProgram::setUniformLocationWith1i(GLint location, GLint i1) {
  if (storeUniform(location, &i1, sizeof(i1))) glUniform1i(location, i1);
}

void CCGLProgram::setUniformLocationWith2i(GLint location, GLint i1, GLint i2) {
  const GLint values[] = {i1, i2};
  if (storeUniform(location, values, sizeof(values))) glUniform2i(location, i1, i2);
}

void CCGLProgram::setUniformLocationWith1f(GLint location, GLfloat f1) {
  if (storeUniform(location, &f1, sizeof(f1))) glUniform1f(location, f1);
}

void CCGLProgram::setUniformLocationWith2f(GLint location, GLfloat f1, GLfloat f2) {
  const GLfloat values[] = {f1, f2};
  if (storeUniform(location, values, sizeof(values))) glUniform2f(location, f1, f2);
}

void CCGLProgram::setUniformLocationWith3f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3) {
  const GLfloat values[] = {f1, f2, f3};
  if (storeUniform(location, values, sizeof(values))) glUniform3f(location, f1, f2, f3);
}

void CCGLProgram::setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4) {
  const GLfloat values[] = {f1, f2, f3, f4};
  if (storeUniform(location, values, sizeof(values))) glUniform4f(location, f1, f2, f3, f4);
}

void CCGLProgram::setUniformLocationWith2fv(GLint location, const GLfloat* floats, unsigned int numberOfArrays) {
  if (!floats) return;
  // The count is in vectors, not floats: three vec2 values are 3 * 2 * 4 = 24 bytes to compare and
  // keep. The caller's array must hold that many.
  if (storeUniform(location, floats, sizeof(GLfloat) * 2 * numberOfArrays)) {
    glUniform2fv(location, static_cast<GLsizei>(numberOfArrays), floats);
  }
}

void CCGLProgram::setUniformLocationWith3fv(GLint location, const GLfloat* floats, unsigned int numberOfArrays) {
  if (!floats) return;
  if (storeUniform(location, floats, sizeof(GLfloat) * 3 * numberOfArrays)) {
    glUniform3fv(location, static_cast<GLsizei>(numberOfArrays), floats);
  }
}

void CCGLProgram::setUniformLocationWith4fv(GLint location, const GLfloat* floats, unsigned int numberOfArrays) {
  if (!floats) return;
  if (storeUniform(location, floats, sizeof(GLfloat) * 4 * numberOfArrays)) {
    glUniform4fv(location, static_cast<GLsizei>(numberOfArrays), floats);
  }
}

void CCGLProgram::setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrices,
                                                  unsigned int numberOfMatrices) {
  if (!matrices) return;
  // One matrix is 16 floats, or 64 bytes. The GL_FALSE below is required by OpenGL ES 2, which
  // does not transpose matrices on upload.
  if (storeUniform(location, matrices, sizeof(GLfloat) * 16 * numberOfMatrices)) {
    glUniformMatrix4fv(location, static_cast<GLsizei>(numberOfMatrices), GL_FALSE, matrices);
  }
}

void CCGLProgram::setUniformsForBuiltins() {
  if (!sameContext(m_generation) || !m_program) return;
  using engine::MatrixMode;
  using engine::MatrixStack;
  const engine::Mat4 projection = MatrixStack::get(MatrixMode::Projection);
  const engine::Mat4 modelView = MatrixStack::get(MatrixMode::ModelView);
  // Projection stands on the left so that a vertex goes through the model-view matrix first. All
  // three matrices are offered on each call; storeUniform() drops those that are unchanged or have
  // no location.
  const engine::Mat4 modelViewProjection = projection * modelView;
  setUniformLocationWithMatrix4fv(m_builtinUniforms[kCCUniformPMatrix], projection.data(), 1);
  setUniformLocationWithMatrix4fv(m_builtinUniforms[kCCUniformMVMatrix], modelView.data(), 1);
  setUniformLocationWithMatrix4fv(m_builtinUniforms[kCCUniformMVPMatrix], modelViewProjection.data(), 1);
}

void CCGLProgram::reset() {
  deleteObjects();
  for (GLint& location : m_builtinUniforms) location = -1;
  // The remembered values must go with the old program. A new one starts with its uniforms at
  // zero, and a stale entry would make storeUniform() hold back a value that GL has not received.
  m_uniformValues.clear();
  m_vertexLog.clear();
  m_fragmentLog.clear();
  m_programLog.clear();
}

bool CCGLProgram::compile(GLuint& shader, unsigned int type, const GLchar* source, std::string& log) {
  // A default precision comes first: fragment shaders have none of their own in GLSL ES.
  const GLchar* sources[] = {type == GL_VERTEX_SHADER ? kVertexPrologue : kFragmentPrologue, source};
  // The name goes straight into the caller's member, so that deleteObjects() can free the shader
  // even when compiling fails.
  shader = glCreateShader(type);
  // GL joins the two strings in this order, which puts the built-in declarations ahead of their
  // first use. The null lengths mean that both strings end at a null character.
  glShaderSource(shader, 2, sources, nullptr);
  glCompileShader(shader);
  GLint status = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
  log = infoLog(shader, glGetShaderiv, glGetShaderInfoLog);
  return status == GL_TRUE;
}

// Remembers the value set at a location; false when nothing needs to be sent to GL.
bool CCGLProgram::storeUniform(GLint location, const void* data, size_t bytes) {
  if (location < 0 || !sameContext(m_generation) || !m_program) return false;
  const auto* first = static_cast<const unsigned char*>(data);
  // Values are kept as raw bytes, so one map serves ints, floats, vectors and matrices. The
  // comparison is bitwise: setting 0.5 twice sends it once, while 0.0 followed by -0.0 is sent
  // again.
  std::vector<unsigned char> value(first, first + bytes);
  auto found = m_uniformValues.find(location);
  if (found != m_uniformValues.end() && found->second == value) return false;
  m_uniformValues[location] = std::move(value);
  return true;
}

// GL objects of a lost context are forgotten, not deleted: their names may be reused by now.
void CCGLProgram::deleteObjects() {
  // The program is deleted through the state cache, as use() also selects it through the cache,
  // while shaders go to GL directly. Zero names are skipped, which makes repeated calls harmless.
  if (sameContext(m_generation)) {
    if (m_vertexShader) glDeleteShader(m_vertexShader);
    if (m_fragmentShader) glDeleteShader(m_fragmentShader);
    if (m_program) ccGLDeleteProgram(m_program);
  }
  m_program = m_vertexShader = m_fragmentShader = 0;
  m_generation = 0;
}
