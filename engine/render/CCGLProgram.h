// @file Shader programs: compile, bind attributes, link, and set uniforms, including the engine's built-in ones.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/CCObject.h"
#include "engine/base/ccTypes.h"

using GLchar = char;

// Attribute indices bound by addAttribute.
enum {
  kCCVertexAttrib_Position = 0,
  kCCVertexAttrib_Color = 1,
  kCCVertexAttrib_TexCoords = 2,
  kCCVertexAttrib_MAX,
};

// The built-in uniforms, found by updateUniforms.
enum {
  kCCUniformPMatrix,
  kCCUniformMVMatrix,
  kCCUniformMVPMatrix,
  kCCUniformTime,
  kCCUniformSinTime,
  kCCUniformCosTime,
  kCCUniformRandom01,
  kCCUniformSampler,
  kCCUniform_MAX,
};

// Names of the built-in uniforms and the standard attributes in shader text.
constexpr const char* kCCUniformPMatrix_s = "CC_PMatrix";
constexpr const char* kCCUniformMVMatrix_s = "CC_MVMatrix";
constexpr const char* kCCUniformMVPMatrix_s = "CC_MVPMatrix";
constexpr const char* kCCUniformTime_s = "CC_Time";
constexpr const char* kCCUniformSinTime_s = "CC_SinTime";
constexpr const char* kCCUniformCosTime_s = "CC_CosTime";
constexpr const char* kCCUniformRandom01_s = "CC_Random01";
constexpr const char* kCCUniformSampler_s = "CC_Texture0";
constexpr const char* kCCUniformAlphaTestValue = "CC_alpha_value";
constexpr const char* kCCAttributeNameColor = "a_color";
constexpr const char* kCCAttributeNamePosition = "a_position";
constexpr const char* kCCAttributeNameTexCoord = "a_texCoord";

// A vertex and a fragment shader linked into one program. Both sources get the built-in
// matrix and time uniforms declared in front of them (and a default float precision), so shader
// text uses CC_MVPMatrix and friends without declaring them; samplers such as CC_Texture0 are
// declared by the shader itself.
//
// Without a GL context nothing is compiled: init and link answer true, the program name is 0
// and uniform calls do nothing, so scene graphs and shader caches work without drawing.
class CCGLProgram : public CCObject {
 public:
  CCGLProgram() = default;
  ~CCGLProgram() override;

  // Compiled program (attributes still to add, then link), autoreleased; null when a shader
  // does not compile or a file is missing.
  static CCGLProgram* createWithByteArrays(const GLchar* vertexSource, const GLchar* fragmentSource);
  static CCGLProgram* createWithFilenames(const char* vertexFile, const char* fragmentFile);

  // Compiles both shaders. A compile error is one logged error with GL's log; false.
  bool initWithVertexShaderByteArray(const GLchar* vertexSource, const GLchar* fragmentSource);
  // The same with the sources read from files found through the resource search order.
  bool initWithVertexShaderFilename(const char* vertexFile, const char* fragmentFile);

  // Binds an attribute name to an index; takes effect at link.
  void addAttribute(const char* attributeName, GLuint index);
  // Links; a link error is one logged error with GL's log, the program is dropped and false returned.
  bool link();
  void use();
  // Looks up the built-in uniforms and points CC_Texture0 at texture unit 0.
  void updateUniforms();

  // -1 when the uniform is not in the program (or without GL).
  GLint getUniformLocationForName(const char* name) const;
  // The location of a built-in uniform (kCCUniform…), -1 when the program does not use it.
  GLint getBuiltinUniformLocation(int uniform) const;

  // Setters skip a location of -1 and values that the uniform already holds.
  void setUniformLocationWith1i(GLint location, GLint i1);
  void setUniformLocationWith2i(GLint location, GLint i1, GLint i2);
  void setUniformLocationWith1f(GLint location, GLfloat f1);
  void setUniformLocationWith2f(GLint location, GLfloat f1, GLfloat f2);
  void setUniformLocationWith3f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3);
  void setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4);
  void setUniformLocationWith2fv(GLint location, const GLfloat* floats, unsigned int numberOfArrays);
  void setUniformLocationWith3fv(GLint location, const GLfloat* floats, unsigned int numberOfArrays);
  void setUniformLocationWith4fv(GLint location, const GLfloat* floats, unsigned int numberOfArrays);
  void setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrices, unsigned int numberOfMatrices);
  // CC_PMatrix, CC_MVMatrix and CC_MVPMatrix from the engine's matrix stacks.
  void setUniformsForBuiltins();

  std::string vertexShaderLog() const { return m_vertexLog; }
  std::string fragmentShaderLog() const { return m_fragmentLog; }
  std::string programLog() const { return m_programLog; }

  // Forgets the GL objects so that the program can be initialised again, as after a lost
  // context; objects of the current context are deleted first.
  void reset();
  GLuint getProgram() const { return m_program; }

 private:
  bool compile(GLuint& shader, unsigned int type, const GLchar* source, std::string& log);
  bool storeUniform(GLint location, const void* data, size_t bytes);
  void deleteObjects();

  GLuint m_program { 0 };
  GLuint m_vertexShader { 0 };
  GLuint m_fragmentShader { 0 };
  unsigned int m_generation { 0 };
  GLint m_builtinUniforms[kCCUniform_MAX] { -1, -1, -1, -1, -1, -1, -1, -1 };
  std::unordered_map<GLint, std::vector<unsigned char>> m_uniformValues;
  std::string m_vertexLog;
  std::string m_fragmentLog;
  std::string m_programLog;
};
