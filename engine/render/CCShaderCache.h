// @file The shader cache: the engine's default programs and programs added by key.
#pragma once

#include <map>
#include <string>

#include "engine/base/CCObject.h"

class CCGLProgram;

// Keys of the default programs.
constexpr const char* kCCShader_PositionTextureColor = "ShaderPositionTextureColor";
constexpr const char* kCCShader_PositionTextureColorAlphaTest = "ShaderPositionTextureColorAlphaTest";
constexpr const char* kCCShader_PositionColor = "ShaderPositionColor";
constexpr const char* kCCShader_PositionTexture = "ShaderPositionTexture";
constexpr const char* kCCShader_PositionTexture_uColor = "ShaderPositionTexture_uColor";
constexpr const char* kCCShader_PositionTextureA8Color = "ShaderPositionTextureA8Color";
constexpr const char* kCCShader_Position_uColor = "ShaderPosition_uColor";
constexpr const char* kCCShader_PositionLengthTexureColor = "ShaderPositionLengthTexureColor";

// Holds one reference to each program. The default programs are loaded when the cache is
// first reached; without GL they are kept uncompiled, and programForKey still answers.
class CCShaderCache : public CCObject {
 public:
  static CCShaderCache* sharedShaderCache();
  // Releases the cache and every program in it; the next sharedShaderCache() loads afresh.
  static void purgeSharedShaderCache();

  ~CCShaderCache() override;

  // Builds every default program that is not cached yet.
  void loadDefaultShaders();
  // Builds the default programs again in place (same objects), as after a lost context.
  void reloadDefaultShaders();
  // Replaces any program under the key.
  void addProgram(CCGLProgram* program, const char* key);
  // Null when no program has the key.
  CCGLProgram* programForKey(const char* key) const;

 private:
  CCShaderCache() = default;

  std::map<std::string, CCGLProgram*> m_programs;
};
