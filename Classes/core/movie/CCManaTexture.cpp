// @file A movie texture: one decoder player and four luminance planes.
#include "Classes/core/movie/CCManaTexture.h"

#include "Classes/core/movie/CCMana.h"
#include "Classes/core/movie/CriGL.h"

namespace {

// Plays one movie through a decoder player and copies its due frames into three or four
// single-channel GL textures. initWithFile() creates the player and starts header decoding; after
// that the owner must keep calling updateManaTexture(), which first reacts to the player's status
// and then uploads a frame if one is due. The planes are built when the header is known, before
// playback is started from there. m_ready is set only once a player exists and guards the playback
// calls, while the manager keeps a list of the live textures.
enum Plane { kY = 0, kU = 1, kV = 2, kA = 3 };

}  // namespace

CCManaTexture* CCManaTexture::create() { return new CCManaTexture(); }

CCManaTexture* CCManaTexture::create(const char* path) {
  CCManaTexture* texture = create();
  // The result is not passed on: a failed open still returns a texture, and isReady() tells the
  // difference.
  texture->initWithFile(path);
  return texture;
}

CCManaTexture::CCManaTexture() {
  m_record.clear();
  CCMana::sharedMana()->pushManaTextureToList(this);
}

CCManaTexture::~CCManaTexture() {
  deletePlanes();
  if (m_record.player) {
    // Decoding must have ended before the work memory is freed, and both come before the handle is
    // destroyed.
    criManaPlayer_StopAndWaitCompletion(m_record.player);
    criManaPlayer_FreePlaybackWork(m_record.player);
    criManaPlayer_Destroy(m_record.player);
    m_record.player = nullptr;
  }
  // currentMana() may return null, and then there is no list to leave.
  if (CCMana* mana = CCMana::currentMana()) mana->removeManaTextureToList(this);
}

bool CCManaTexture::initWithFile(const char* path) {
  if (!path) return false;
  m_record.clear();
  if (!m_record.setPath(path)) return false;
  m_record.player = criManaPlayer_Create(nullptr, 0);
  if (!m_record.player) return false;
  criManaPlayer_SetNumberOfFramePools(m_record.player, 4);
  criManaPlayer_Loop(m_record.player, CRI_FALSE);
  criManaPlayer_SetMetaDataWorkAllocator(m_record.player, cri_alloc, cri_free, nullptr, CRIMANA_META_FLAG_ALL);
  criManaPlayer_SetFile(m_record.player, nullptr, m_record.filePath);
  criManaPlayer_DecodeHeader(m_record.player);
  // Set last, so every early return above leaves the texture not ready.
  m_ready = 1;
  return true;
}

void CCManaTexture::start() {
  if (!m_ready) return;
  criManaPlayer_Prepare(m_record.player);
  criManaPlayer_Start(m_record.player);
}

void CCManaTexture::stop() {
  if (m_ready) criManaPlayer_Stop(m_record.player);
}

void CCManaTexture::stopAndWaitCompletion() {
  if (!m_ready) return;
  criManaPlayer_StopAndWaitCompletion(m_record.player);
  criManaPlayer_Stop(m_record.player);
}

void CCManaTexture::pause(bool flag) {
  if (m_ready) criManaPlayer_Pause(m_record.player, flag ? CRI_TRUE : CRI_FALSE);
}

void CCManaTexture::setSeekPosition(int frame) {
  if (!m_ready) return;
  criManaPlayer_Stop(m_record.player);
  // A second call before the player has stopped replaces the frame, so the last request wins.
  m_seekPosition = frame;
  m_seekPending = 1;
}

void CCManaTexture::setLoop(bool loop) {
  m_loop = loop ? 1 : 0;
  // initWithFile() turns looping off on the new player, so a loop set before the file is opened
  // does not reach it.
  if (m_ready) criManaPlayer_Loop(m_record.player, loop ? CRI_TRUE : CRI_FALSE);
}

void CCManaTexture::setAudioVolume(float volume) {
  if (m_ready) criManaPlayer_SetVolume(m_record.player, volume);
}

float CCManaTexture::getAudioVolume() { return m_ready ? criManaPlayer_GetVolume(m_record.player) : 0.0f; }

CriManaPlayerStatus CCManaTexture::getStatus() {
  return m_ready ? criManaPlayer_GetStatus(m_record.player) : CRIMANAPLAYER_STATUS_STOP;
}

bool CCManaTexture::isPaused() { return m_ready && criManaPlayer_IsPaused(m_record.player) != CRI_FALSE; }

unsigned int CCManaTexture::getFrameNum() const {
  const CriManaFrameInfo& frame = m_record.frameInfo;
  // A total of 0, as before any frame is known, would divide by zero below. Otherwise frame 250 of
  // a 100-frame movie gives 50.
  if (frame.total_frames_per_file == 0 || frame.frame_no < 0) return 0;
  return static_cast<unsigned int>(frame.frame_no) % frame.total_frames_per_file;
}

const GLuint* CCManaTexture::getTextureY() const { return m_ready ? &m_planes[kY] : nullptr; }
const GLuint* CCManaTexture::getTextureU() const { return m_ready ? &m_planes[kU] : nullptr; }
const GLuint* CCManaTexture::getTextureV() const { return m_ready ? &m_planes[kV] : nullptr; }
// hasAlpha() is settled when the movie info is read, so this is null before then even for a movie
// with alpha.
const GLuint* CCManaTexture::getTextureA() const { return m_ready && hasAlpha() ? &m_planes[kA] : nullptr; }

bool CCManaTexture::updateManaTexture() {
  if (!m_ready) return false;
  stateDependentOperation();
  return updateTextureFromPlayer();
}

void CCManaTexture::buildPlanes() {
  const auto width = static_cast<GLsizei>(m_textureSize.width);
  const auto height = static_cast<GLsizei>(m_textureSize.height);
  // Each name is overwritten without deleting the old texture, so earlier planes must be deleted
  // or given up first. U and V have half the size each way: 2048 x 1024 for Y gives 1024 x 512.
  // Sizes start at 2, so the halves never reach 0.
  cri_create_texture(&m_planes[kY], cri_texture_unit(kY), width, height);
  cri_create_texture(&m_planes[kU], cri_texture_unit(kU), width / 2, height / 2);
  cri_create_texture(&m_planes[kV], cri_texture_unit(kV), width / 2, height / 2);
  if (hasAlpha()) cri_create_texture(&m_planes[kA], cri_texture_unit(kA), width, height);
  if (cri_gl_available()) glBindTexture(GL_TEXTURE_2D, 0);
}

void CCManaTexture::deletePlanes() {
  for (GLuint& plane : m_planes) cri_delete_texture(&plane);
}

void CCManaTexture::stateDependentOperation() {
  CriManaPlayerHn player = m_record.player;
  const CriManaPlayerStatus status = criManaPlayer_GetStatus(player);
  m_record.lastStatus = status;
  if (status == CRIMANAPLAYER_STATUS_WAIT_PREP && !m_texturesBuilt) {
    // No info yet leaves m_texturesBuilt at 0, and the next update tries again.
    if (!criManaPlayer_GetMovieInfo(player, &m_record.movieInfo)) return;
    // Must precede buildPlanes(), which makes the fourth plane only when this is set.
    m_record.hasAlpha = m_record.movieInfo.num_alpha_streams != 0 ? 1 : 0;
    m_movieSize = CCSize(static_cast<float>(m_record.movieInfo.width), static_cast<float>(m_record.movieInfo.height));
    m_textureSize = CCSize(static_cast<float>(cri_power_of_two(m_movieSize.width)),
                           static_cast<float>(cri_power_of_two(m_movieSize.height)));
    buildPlanes();
    criManaPlayer_Start(player);
    m_texturesBuilt = 1;
  } else if (status == CRIMANAPLAYER_STATUS_ERROR) {
    // Recovery from an error: the player is stopped, the failure is logged, and playback is
    // started again.
    criManaPlayer_Stop(player);
    cri_error_callback("APP ERROR: Fail in main loop", 0, 0, nullptr);
    criManaPlayer_Start(player);
  } else if (status == CRIMANAPLAYER_STATUS_STOP && m_seekPending) {
    // The position is set only while the player is stopped and before it starts; clearing the flag
    // keeps a later stop from seeking again.
    criManaPlayer_SetSeekPosition(player, m_seekPosition);
    criManaPlayer_Start(player);
    m_seekPending = 0;
  }
}

bool CCManaTexture::updateTextureFromPlayer() {
  CriManaPlayerHn player = m_record.player;
  CriManaFrameInfo& frame = m_record.frameInfo;
  // A frame that is not due yet is not discarded, so a later update can ask for it again.
  if (!criManaPlayer_ReferFrame(player, &frame) || !criManaPlayer_IsFrameOnTime(player, &frame)) return false;
  m_currentPlaneSet = 0;
  const int planes = hasAlpha() ? 4 : 3;
  for (int plane = 0; plane < planes; ++plane) {
    cri_upload_texture(m_planes[plane + m_currentPlaneSet], cri_texture_unit(plane), &frame.image_info[plane]);
  }
  // The frame goes back only after the uploads, because image_info points into its picture memory.
  criManaPlayer_DiscardFrame(player, &frame);
  return true;
}

void CCManaTexture::reloadTexture() {
  if (!m_texturesBuilt) return;
  // The old names belong to the lost context: make new ones without deleting.
  for (GLuint& plane : m_planes) plane = 0;
  // The new planes have no picture until the next due frame is uploaded; size and alpha flag are
  // those read from the header.
  buildPlanes();
}
