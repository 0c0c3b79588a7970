// @file The game's own shader programs.
#include "Classes/core/shader/Shader.h"

#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/render/CCGLProgram.h"
#include "engine/render/CCShaderCache.h"
#include "engine/render/ccShaders.h"

namespace {

// Builds the game's three GL programs and registers them in the engine's shader cache under the
// names in kNames. Each id takes the same path: makeProgram picks the sources, the attributes are
// bound, the program is linked, its uniforms are looked up and given starting values, and only
// then is it cached. A program that fails on the way is logged and left out. The enum, kNames, the
// two switches and the loop in addAllShaders have to change together when a program is added.
const GLchar* const kMaskVertex =
    "attribute vec4 a_position;\n"
    "attribute vec2 a_texCoord;\n"
    "attribute vec4 a_color;\n"
    "varying lowp vec4 v_fragmentColor;\n"
    "varying mediump vec2 v_texCoord;\n"
    "varying mediump vec2 v_maskTexCoord;\n"
    "void main() {\n"
    "  gl_Position = CC_MVPMatrix * a_position;\n"
    "  v_fragmentColor = vec4(1.0, 1.0, 1.0, 1.0);\n"
    "  v_texCoord = a_texCoord;\n"
    "  v_maskTexCoord = vec2(a_color.r, a_color.g);\n"
    "}\n";

// The mask cuts a hard edge: step turns a mask alpha of 0.49 into 0 and 0.5 into 1. The result
// replaces the texture's own alpha and leaves red, green and blue as sampled.
const GLchar* const kMaskFragment =
    "varying lowp vec4 v_fragmentColor;\n"
    "varying mediump vec2 v_texCoord;\n"
    "varying mediump vec2 v_maskTexCoord;\n"
    "uniform sampler2D CC_Texture0;\n"
    "uniform sampler2D u_maskTexture;\n"
    "void main() {\n"
    "  vec4 color = texture2D(CC_Texture0, v_texCoord);\n"
    "  color.a = step(0.5, texture2D(u_maskTexture, v_maskTexCoord).a);\n"
    "  gl_FragColor = color * v_fragmentColor;\n"
    "}\n";

// The extra colour is multiplied, not added: white leaves the picture unchanged, and (1, 0, 0, 1)
// keeps only its red.
const GLchar* const kAdditionalColorFragment =
    "varying lowp vec4 v_fragmentColor;\n"
    "varying lowp vec2 v_texCoord;\n"
    "uniform sampler2D CC_Texture0;\n"
    "uniform lowp vec4 u_addColor;\n"
    "void main() {\n"
    "  gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord) * u_addColor;\n"
    "}\n";

// Indexed by ShaderId, so the order must follow the enum. These strings are also the cache keys,
// so code that looks up a program must use exactly the same spelling.
const char* const kNames[] = { "shader_MaskWithMultiTexture", "shader_ApplyAdditionalColor",
                               "shader_GrayScaleTexture_vert" };

bool isShaderId(int id) { return id >= 0 && id < static_cast<int>(sizeof kNames / sizeof kNames[0]); }

// The program comes back unlinked, which lets the caller bind its attributes first.
CCGLProgram* makeProgram(int id) {
  switch (id) {
    case Shader::kShaderMaskWithMultiTexture:
      return CCGLProgram::createWithByteArrays(kMaskVertex, kMaskFragment);
    case Shader::kShaderApplyAdditionalColor:
      return CCGLProgram::createWithByteArrays(ccPositionTextureColor_vert, kAdditionalColorFragment);
    case Shader::kShaderGrayScaleTexture:
      return CCGLProgram::createWithFilenames("shader_GrayScaleTexture_vert.vsh", "shader_GrayScaleTexture_frag.fsh");
    default:
      return nullptr;
  }
}

void setCreationUniforms(int id, CCGLProgram* program) {
  // GL writes uniforms to the program in use, so it has to be made current before any value is
  // set.
  program->use();
  switch (id) {
    case Shader::kShaderMaskWithMultiTexture:
      // The sampler takes a unit number, not a texture name: 1 means GL_TEXTURE1, where the mask
      // must be bound when drawing.
      program->setUniformLocationWith1i(program->getUniformLocationForName("u_maskTexture"), 1);
      break;
    case Shader::kShaderApplyAdditionalColor:
      program->setUniformLocationWith4f(program->getUniformLocationForName("u_addColor"), 1, 1, 1, 1);
      break;
    case Shader::kShaderGrayScaleTexture:
      program->setUniformLocationWith1f(program->getUniformLocationForName("u_Rate"), 0.1f);
      break;
    default:
      break;
  }
}

}  // namespace

void Shader::addAllShaders() {
  // Purging has to come before the loop, or it would drop the programs just added.
  CCShaderCache::purgeSharedShaderCache();
  for (int id : { kShaderMaskWithMultiTexture, kShaderApplyAdditionalColor, kShaderGrayScaleTexture }) {
    addShaderToShaderCache(id);
  }
}

void Shader::addShaderToShaderCache(int id) {
  if (!isShaderId(id)) {
    engine::assertFailed("不正なシェーダID");
    return;
  }
  CCGLProgram* program = makeProgram(id);
  if (!program) {
    engine::errorLine(engine::formatLine("Shader: program %s could not be built", kNames[id]));
    return;
  }
  // Attribute locations take effect at the next link, so they are bound before link().
  program->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
  program->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
  program->addAttribute(kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords);
  if (!program->link()) {
    engine::errorLine(engine::formatLine("Shader: program %s did not link", kNames[id]));
    return;
  }
  // Uniform locations exist only once the program is linked, and the starting values below depend
  // on them.
  program->updateUniforms();
  setCreationUniforms(id, program);
  CCShaderCache::sharedShaderCache()->addProgram(program, kNames[id]);
}

const char* Shader::getShaderName(int id) {
  if (!isShaderId(id)) return engine::assertFailedReturn(nullptr, "不正なシェーダID");
  return kNames[id];
}
