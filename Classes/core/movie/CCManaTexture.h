// @file A movie texture: one decoder player and four luminance planes (Y, U, V and A) that
// the decoded frames are uploaded into.
#pragma once

#include <GLES2/gl2.h>

#include "Classes/core/movie/ManaPlayerRecord.h"
#include "Classes/core/movie/ManaReloadableTexture.h"
#include "engine/base/CCGeometry.h"
#include "engine/render/CCTexture2D.h"

// Made with a reference count of 1 (not autoreleased); the owning sprite or batch node releases
// it. Without a file it stays not ready: every player call is skipped and its planes read null.
class CCManaTexture : public CCTexture2D, public ManaReloadableTexture {
 public:
  static CCManaTexture* create();
  static CCManaTexture* create(const char* path);
  ~CCManaTexture() override;

  // Opens the player on the file and starts decoding its header; false for a null path.
  bool initWithFile(const char* path);
  bool isReady() const { return m_ready != 0; }

  void start();
  void stop();
  void stopAndWaitCompletion();
  void pause(bool flag);
  // Stops the player; the seek and restart happen on the first update that sees it stopped.
  void setSeekPosition(int frame);
  void setLoop(bool loop);
  bool isLoop() const { return m_loop != 0; }
  void setAudioVolume(float volume);
  float getAudioVolume();
  CriManaPlayerStatus getStatus();
  bool isPaused();
  // The frame number within the movie (the frame in hand modulo the movie's frame count).
  unsigned int getFrameNum() const;

  bool hasAlpha() const { return m_record.hasAlpha != 0; }
  const CCSize& getMovieSize() const { return m_movieSize; }
  const CCSize& getTextureSize() const { return m_textureSize; }
  int getCurrentTexID() const { return m_currentPlaneSet; }
  bool areTexturesBuilt() const { return m_texturesBuilt != 0; }
  // The address of a plane's name when ready, else null; A also null without alpha.
  const GLuint* getTextureY() const;
  const GLuint* getTextureU() const;
  const GLuint* getTextureV() const;
  const GLuint* getTextureA() const;
  CriManaPlayerHn getPlayer() const { return m_record.player; }

  // The status step and the upload of a due frame; true when a frame was uploaded.
  bool updateManaTexture();
  // Makes the planes again at the stored size after the GL context was re-created.
  void reloadTexture() override;

 private:
  CCManaTexture();

  void stateDependentOperation();
  bool updateTextureFromPlayer();
  void buildPlanes();
  void deletePlanes();

  GLuint m_planes[4]{ 0, 0, 0, 0 };
  ManaPlayerRecord m_record;
  int m_ready{ 0 };
  CCSize m_movieSize;
  CCSize m_textureSize;
  int m_loop{ 0 };
  int m_seekPending{ 0 };
  int m_seekPosition{ 0 };
  int m_texturesBuilt{ 0 };
  int m_currentPlaneSet{ 0 };
};
