// @file The game's own shader programs, registered in the engine's shader cache at launch.
#pragma once

class Shader {
 public:
  enum ShaderId : int {
    // A texture whose alpha comes from a mask texture (unit 1); the mask coordinates travel in
    // the red and green of the vertex colour.
    kShaderMaskWithMultiTexture = 0,
    // A texture tinted by the uniform u_addColor.
    kShaderApplyAdditionalColor = 1,
    // A grey-scale texture from the two shader files of the resources.
    kShaderGrayScaleTexture = 2,
  };

  // Purges the engine's shader cache (its defaults come back), then adds programs 0, 1 and 2.
  static void addAllShaders();
  // Builds one program and adds it to the cache under its name; another id is an assertion.
  static void addShaderToShaderCache(int id);
  // The cache key of a program, or null (an assertion) for another id.
  static const char* getShaderName(int id);
};
