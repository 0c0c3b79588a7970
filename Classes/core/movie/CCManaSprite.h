// @file A movie shown as a sprite: from a movie texture, from a flip-book of pre-decoded frames,
// or as a member of a batch node that draws several sprites of one movie.
#pragma once

#include <GLES2/gl2.h>

#include "Classes/core/movie/CriGL.h"
#include "engine/scene/CCSprite.h"
#include "middleware/movie/CriMana.h"

class CCManaAnimator;
class CCManaSpriteBatchNode;
class CCManaTexture;

class CCManaSprite : public CCSprite {
 public:
  enum Mode : int { kModeNone = 0, kModeTexture = 1, kModeAnimator = 2, kModeBatch = 3 };

  static CCManaSprite* create();
  // A sprite with a movie texture of the file (nothing to show for a null path).
  static CCManaSprite* create(const char* path);
  // Takes over the caller's reference to the texture.
  static CCManaSprite* createWithManaTexture(CCManaTexture* texture);
  ~CCManaSprite() override;

  void setManaTexture(CCManaTexture* texture);
  CCManaTexture* getManaTexture() const { return m_texture; }
  void removeManaTexture();

  void start();
  void stop();
  void stopAndWaitCompletion();
  void pause(bool flag);
  void setSeekPosition(int frame);
  void setLoop(bool loop);
  bool isLoop() const;
  void setAudioVolume(float volume);
  float getAudioVolume();
  // The player's status; 7 when the sprite has nothing to show.
  int getStatus();
  bool isPaused();
  unsigned int getFrameNum();

  // Coming back starts sound output and the movie; leaving stops both.
  void eventComeToForeground(CCObject* object = nullptr);
  void eventComeToBackground(CCObject* object = nullptr);

  void setAlpha(int alpha) { m_alpha = alpha; }
  bool hasAlpha() const { return m_alpha != 0; }
  void setAdditiveMode(int mode) { m_additiveMode = mode; }
  int getAdditiveMode() const { return m_additiveMode; }
  void setDrawable(int drawable) { m_drawable = drawable; }
  bool isDrawable() const { return m_drawable != 0; }
  GLuint getShader() const { return m_shader; }
  // Ignored for 0; otherwise the program and its variable locations are kept.
  void setShader(GLuint program);
  const CCSize& getMovieSize() const { return m_movieSize; }
  const CCSize& getTextureSize() const { return m_textureSize; }
  int getMode() const { return m_mode; }
  float getAnimationTime() const { return m_animationTime; }
  // The frame of the flip-book's run shown last (its index in the run).
  unsigned int getAnimationFrame() const { return m_animationFrame; }
  int getCurrentPlaneSet() const { return m_currentPlaneSet; }

  // Movie size, content size (× scale), power-of-two texture size, texture coordinates.
  void setMovieSize(const CCSize& size);
  // Plays a flip-book; null stops it where it is.
  void runAnimation(CCManaAnimator* animator);
  void animate(float dt);
  // The quad in normalised window coordinates (y from the top) around the node's position.
  void updateGeometry();
  void getDisplayVertices(ManaVertex* out) const;
  void setBatchNode(CCManaSpriteBatchNode* node);

  void update(float dt) override;
  void draw() override;

 private:
  CCManaSprite();

  bool getShaderVariableLocations(GLuint program);
  void createOwnPlanes();
  void deleteOwnPlanes();
  void drawWithGL();

  CCManaTexture* m_texture{ nullptr };
  CCManaSpriteBatchNode* m_batchNode{ nullptr };
  CCManaAnimator* m_animator{ nullptr };
  float m_animationTime{ 0.0f };
  unsigned int m_animationFrame{ 0 };
  int m_mode{ kModeNone };
  ManaShaderLocations m_locations;
  ManaVertex m_vertices[4];
  CCSize m_movieSize;
  CCSize m_textureSize;
  int m_paused{ 0 };
  int m_alpha{ 1 };
  int m_additiveMode{ 0 };
  int m_drawable{ 0 };
  GLuint m_shader{ 0 };
  // The program is the sprite's own (not one of the manager's defaults): deleted with it.
  bool m_ownsShader{ false };
  int m_currentPlaneSet{ 0 };
  GLfloat m_projection[16]{};
  GLuint m_planes[4]{ 0, 0, 0, 0 };

  friend class CCManaSpriteBatchNode;
};
