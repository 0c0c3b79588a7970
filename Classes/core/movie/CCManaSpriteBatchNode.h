// @file Several movie sprites that show one movie texture, drawn in one call.
#pragma once

#include <GLES2/gl2.h>

#include <vector>

#include "Classes/core/movie/CriGL.h"
#include "engine/scene/CCNode.h"

class CCManaSprite;
class CCManaTexture;

class CCManaSpriteBatchNode : public CCNode {
 public:
  static CCManaSpriteBatchNode* create();
  static CCManaSpriteBatchNode* create(const char* path);
  // Takes over the caller's reference to the texture.
  static CCManaSpriteBatchNode* createWithManaTexture(CCManaTexture* texture);
  ~CCManaSpriteBatchNode() override;

  void setManaTexture(CCManaTexture* texture);
  CCManaTexture* getManaTexture() const { return m_texture; }
  void removeManaTexture();

  // Adds the sprite as a child that shows this node's movie.
  void addManaSprite(CCManaSprite* sprite);
  void removeManaSprite(CCManaSprite* sprite);

  void start();
  void stop();
  void stopAndWaitCompletion();
  void pause(bool flag);
  int getStatus();
  bool isPaused();
  unsigned int getFrameNum();
  float getAudioVolume();
  void setAudioVolume(float volume);
  void setSeekPosition(int frame);
  void setLoop(bool loop);
  bool isLoop() const { return m_loop != 0; }

  void setShader(GLuint program);
  GLuint getShader() const { return m_shader; }
  // Switches between the manager's two default programs as the flag changes.
  void setAlpha(int alpha);
  bool hasAlpha() const { return m_alpha != 0; }
  void setMovieSize(const CCSize& size);
  const CCSize& getMovieSize() const { return m_movieSize; }
  void setAdditiveMode(int mode) { m_additiveMode = mode; }
  int getAdditiveMode() const { return m_additiveMode; }
  bool areTexturesBuilt() const { return m_texturesBuilt != 0; }
  // The sprites written into the buffers in the last update.
  unsigned int getDrawnSpriteCount() const { return m_drawnSprites; }

  void update(float dt) override;
  void draw() override;

 private:
  CCManaSpriteBatchNode() = default;

  static CCManaSpriteBatchNode* createEmpty();
  void freeStaging();
  std::vector<CCManaSprite*> manaChildren();
  void fillBuffers();

  CCManaTexture* m_texture{ nullptr };
  ManaShaderLocations m_locations;
  // Staging blocks of the buffers, made once and dropped whenever the children change.
  std::vector<ManaVertex> m_vertexStaging;
  std::vector<GLuint> m_indexStaging;
  CCSize m_movieSize;
  CCSize m_textureSize;
  int m_loop{ 0 };
  int m_alpha{ 1 };
  int m_additiveMode{ 0 };
  int m_texturesBuilt{ 0 };
  GLuint m_shader{ 0 };
  // The program is the sprite's own (not one of the manager's defaults): deleted with it.
  bool m_ownsShader{ false };
  int m_currentPlaneSet{ 0 };
  GLuint m_vertexBuffer{ 0 };
  GLuint m_indexBuffer{ 0 };
  GLfloat m_projection[16]{};
  GLuint m_planes[4]{ 0, 0, 0, 0 };
  unsigned int m_drawnSprites{ 0 };
};
