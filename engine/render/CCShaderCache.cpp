// @file The shader cache and the recipes of the default programs.
#include "engine/render/CCShaderCache.h"

#include "engine/base/CCLog.h"
#include "engine/render/CCGLProgram.h"
#include "engine/render/ccShaders.h"

namespace {

// One default program: its key, sources and the attributes its vertex shader reads.
struct DefaultProgram {
  const char* key;
  // Points to the variable holding the source, not to the text, so the text is read when build()
  // dereferences it and not while the table is set up.
  const GLchar* const* vertexSource;
  const GLchar* const* fragmentSource;
  bool position;
  bool color;
  bool texCoords;
};

const DefaultProgram kDefaultPrograms[] = {
    {kCCShader_PositionTextureColor, &ccPositionTextureColor_vert, &ccPositionTextureColor_frag, true, true, true},
    {kCCShader_PositionTextureColorAlphaTest, &ccPositionTextureColor_vert, &ccPositionTextureColorAlphaTest_frag,
     true, true, true},
    {kCCShader_PositionColor, &ccPositionColor_vert, &ccPositionColor_frag, true, true, false},
    {kCCShader_PositionTexture, &ccPositionTexture_vert, &ccPositionTexture_frag, true, false, true},
    {kCCShader_PositionTexture_uColor, &ccPositionTexture_uColor_vert, &ccPositionTexture_uColor_frag, true, false,
     true},
    {kCCShader_PositionTextureA8Color, &ccPositionTextureA8Color_vert, &ccPositionTextureA8Color_frag, true, true,
     true},
    {kCCShader_Position_uColor, &ccPosition_uColor_vert, &ccPosition_uColor_frag, true, false, false},
    {kCCShader_PositionLengthTexureColor, &ccPositionColorLengthTexture_vert, &ccPositionColorLengthTexture_frag,
     true, true, true},
};

CCShaderCache* s_sharedCache = nullptr;

// GL applies attribute bindings only at link, and uniform locations exist only in a linked
// program, so the order is compile, bind, link, then uniforms. A failed compile or link ends the
// work with false.
bool build(CCGLProgram* program, const DefaultProgram& recipe) {
  if (!program->initWithVertexShaderByteArray(*recipe.vertexSource, *recipe.fragmentSource)) return false;
  if (recipe.position) program->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
  if (recipe.color) program->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
  if (recipe.texCoords) program->addAttribute(kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords);
  if (!program->link()) return false;
  program->updateUniforms();
  return true;
}

}  // namespace

CCShaderCache* CCShaderCache::sharedShaderCache() {
  if (!s_sharedCache) {
    // The pointer is set before loading, so a call back into this function during loading gets
    // this cache and does not start a second one.
    s_sharedCache = new CCShaderCache();
    s_sharedCache->loadDefaultShaders();
  }
  return s_sharedCache;
}

void CCShaderCache::purgeSharedShaderCache() {
  CC_SAFE_RELEASE_NULL(s_sharedCache);
}

CCShaderCache::~CCShaderCache() {
  for (auto& entry : m_programs) entry.second->release();
}

void CCShaderCache::loadDefaultShaders() {
  for (const DefaultProgram& recipe : kDefaultPrograms) {
    // A program already under a default key is kept, whoever added it.
    if (programForKey(recipe.key)) continue;
    auto* program = new CCGLProgram();
    if (build(program, recipe)) {
      addProgram(program, recipe.key);
    } else {
      // Nothing is stored under the key after a failure, so a later loadDefaultShaders() tries it
      // again.
      CCLogError("CCShaderCache: the default program \"%s\" could not be built", recipe.key);
    }
    // Balances the new above: after addProgram() the map's reference remains, after a failure the
    // object goes away here.
    program->release();
  }
}

void CCShaderCache::reloadDefaultShaders() {
  for (const DefaultProgram& recipe : kDefaultPrograms) {
    CCGLProgram* program = programForKey(recipe.key);
    if (!program) {
      program = new CCGLProgram();
      addProgram(program, recipe.key);
      // The map's reference keeps the program alive for the rebuild below.
      program->release();
    }
    program->reset();
    if (!build(program, recipe)) {
      // Here a program that fails stays under its key, unlike in loadDefaultShaders().
      CCLogError("CCShaderCache: the default program \"%s\" could not be rebuilt", recipe.key);
    }
  }
}

void CCShaderCache::addProgram(CCGLProgram* program, const char* key) {
  if (!program || !key) return;
  // Retained before the old one is released, so adding the program that already has this key
  // cannot destroy it.
  program->retain();
  auto found = m_programs.find(key);
  if (found != m_programs.end()) {
    found->second->release();
    found->second = program;
    return;
  }
  m_programs.emplace(key, program);
}

// Keys match by content, not by pointer. The result is borrowed: retain it to keep it past a
// replacement or a purge.
CCGLProgram* CCShaderCache::programForKey(const char* key) const {
  if (!key) return nullptr;
  auto found = m_programs.find(key);
  return found == m_programs.end() ? nullptr : found->second;
}
