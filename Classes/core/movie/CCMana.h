// @file The movie manager node: the movie middleware's start and steps, the default movie
// shaders, and the list of live movie textures.
#pragma once

#include <GLES2/gl2.h>

#include <list>

#include "Classes/core/movie/ManaReloadableTexture.h"
#include "engine/scene/CCNode.h"

// One per process (sharedMana). The base scene adds it to every scene and calls execute() once a
// frame; after the GL context was re-created the start-up rebuilds its shaders and textures.
class CCMana : public CCNode {
 public:
  // The instance, made (not initialised) on first use.
  static CCMana* sharedMana();
  // The instance when there is one, else null (never makes one).
  static CCMana* currentMana();

  ~CCMana() override;

  // Starts the movie middleware (and the sound middleware when it is not running yet), builds
  // the default shaders and hands the creator's reference to the autorelease pool.
  bool init() override;
  bool isInitialized() const { return m_initialized; }
  // One step of the middleware: master timer, movie main step, sound main step.
  void execute();
  void shutdown();

  void setDefaultShader();
  void setShader(GLuint rgb, GLuint alpha);
  GLuint getDefaultShaderRGB() const { return m_shaderRGB; }
  GLuint getDefaultShaderAlpha() const { return m_shaderAlpha; }
  // Whether the program is one of the running manager's two defaults, which only the manager
  // deletes. Sprites ask when they take a program: once the manager is gone its names may be
  // reused by other programs.
  static bool isDefaultShader(GLuint program);
  void reloadDefaultShaders();

  void pushManaTextureToList(ManaReloadableTexture* texture);
  void removeManaTextureToList(ManaReloadableTexture* texture);
  void reloadAllManaTextures();
  size_t manaTextureCount() const { return m_textures.size(); }

 private:
  CCMana() = default;

  GLuint m_shaderRGB{ 0 };
  GLuint m_shaderAlpha{ 0 };
  bool m_initialized{ false };
  std::list<ManaReloadableTexture*> m_textures;

  static CCMana* s_instance;
};
