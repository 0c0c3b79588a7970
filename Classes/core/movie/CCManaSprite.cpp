// @file A movie shown as a sprite.
#include "Classes/core/movie/CCManaSprite.h"

#include <cmath>

#include "Classes/core/movie/CCMana.h"
#include "Classes/core/movie/CCManaAnimator.h"
#include "Classes/core/movie/CCManaSpriteBatchNode.h"
#include "Classes/core/movie/CCManaTexture.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/event/CCNotificationCenter.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCDirector.h"
#include "middleware/sound/CriAtomEx.h"

namespace {

// Shows a movie in one of three modes. In texture mode update() lets the movie texture upload its
// newest frame and takes over size and plane names; in flip-book mode it advances a clock and
// uploads pre-decoded frames into planes of the sprite's own. In batch mode update() and draw() do
// nothing and queries go to the batch node. m_drawable is the gate between the two steps: draw()
// shows nothing until planes are ready, and clearing it makes update() read the texture's data
// afresh.
constexpr const char* kComeToForeground = "event_come_to_foreground";
constexpr const char* kComeToBackground = "event_come_to_background";
constexpr int kStatusNothing = 7;

}  // namespace

// Every sprite listens for the app leaving and returning, whatever its mode; the destructor has to
// take both observers off again.
CCManaSprite::CCManaSprite() {
  CCNotificationCenter* center = CCNotificationCenter::sharedNotificationCenter();
  center->addObserver(this, callfuncO_selector(&CCManaSprite::eventComeToForeground), kComeToForeground, nullptr);
  center->addObserver(this, callfuncO_selector(&CCManaSprite::eventComeToBackground), kComeToBackground, nullptr);
}

CCManaSprite* CCManaSprite::create() {
  auto* sprite = new CCManaSprite();
  sprite->CCSprite::init();
  // The projection covers the unit square with y running down, which matches the coordinates
  // updateGeometry() writes.
  cri_calc_ortho(sprite->m_projection, 0, 1, 1, 0, -1, 1);
  sprite->scheduleUpdate();
  sprite->autorelease();
  return sprite;
}

CCManaSprite* CCManaSprite::create(const char* path) {
  CCManaSprite* sprite = create();
  if (path) {
    sprite->m_texture = CCManaTexture::create(path);
    sprite->m_mode = kModeTexture;
  }
  return sprite;
}

CCManaSprite* CCManaSprite::createWithManaTexture(CCManaTexture* texture) {
  if (!texture) engine::assertFailed("Create ManaSprite without Texture");
  CCManaSprite* sprite = create();
  sprite->setManaTexture(texture);
  return sprite;
}

CCManaSprite::~CCManaSprite() {
  // Only a flip-book's planes are the sprite's own; in texture mode they belong to the texture.
  if (m_mode == kModeAnimator) deleteOwnPlanes();
  if (m_ownsShader) cri_shader_destroy(m_shader);
  CC_SAFE_RELEASE_NULL(m_animator);
  // The stop comes before the release, which may free the texture. It also halts the movie for
  // anyone else who holds the same texture.
  if (m_texture) {
    m_texture->stop();
    CC_SAFE_RELEASE_NULL(m_texture);
  }
  unscheduleUpdate();
  CCNotificationCenter* center = CCNotificationCenter::sharedNotificationCenter();
  center->removeObserver(this, kComeToForeground);
  center->removeObserver(this, kComeToBackground);
  // Sprite frames hold references to their textures, so unused frames go first; only then do their
  // textures count as unused.
  CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
  CCTextureCache::sharedTextureCache()->removeUnusedTextures();
  CCDirector::sharedDirector()->purgeCachedData();
}

// The new texture is not retained, as the caller's reference passes to the sprite. Setting the
// same texture again releases nothing.
void CCManaSprite::setManaTexture(CCManaTexture* texture) {
  if (m_texture != texture) CC_SAFE_RELEASE(m_texture);
  m_texture = texture;
  m_drawable = 0;
  m_mode = kModeTexture;
}

// The mode stays at texture, so the other methods test m_texture as well as the mode.
void CCManaSprite::removeManaTexture() {
  CC_SAFE_RELEASE_NULL(m_texture);
  m_drawable = 0;
}

// ---- Playback ---------------------------------------------------------------------------------

void CCManaSprite::start() {
  if (m_mode == kModeTexture && m_texture) {
    m_texture->start();
    // The next uploaded frame then sets size, alpha and plane names again.
    m_drawable = 0;
  } else if (m_mode == kModeAnimator && m_animator) {
    m_animationTime = 0.0f;
    m_paused = 0;
  }
}

void CCManaSprite::stop() {
  if (m_mode == kModeTexture && m_texture) {
    m_texture->stop();
  } else if (m_mode == kModeAnimator) {
    // The clock keeps its value: pause(false) goes on from here, while start() goes back to the
    // first frame.
    m_paused = 1;
  }
}

void CCManaSprite::stopAndWaitCompletion() {
  if (m_mode == kModeTexture && m_texture) {
    m_texture->stopAndWaitCompletion();
  } else if (m_mode == kModeAnimator) {
    m_paused = 0;
  }
}

void CCManaSprite::pause(bool flag) {
  if (m_mode == kModeTexture && m_texture) {
    m_texture->pause(flag);
  } else if (m_mode == kModeAnimator && m_animator) {
    m_paused = flag ? 1 : 0;
  }
}

void CCManaSprite::setSeekPosition(int frame) {
  if (m_mode == kModeTexture && m_texture) m_texture->setSeekPosition(frame);
}

void CCManaSprite::setLoop(bool loop) {
  if (m_mode == kModeTexture && m_texture) m_texture->setLoop(loop);
}

bool CCManaSprite::isLoop() const { return m_texture && m_texture->isLoop(); }

void CCManaSprite::setAudioVolume(float volume) {
  if (m_mode == kModeTexture && m_texture) m_texture->setAudioVolume(volume);
}

float CCManaSprite::getAudioVolume() {
  if (m_mode == kModeTexture && m_texture) return m_texture->getAudioVolume();
  if (m_mode == kModeBatch && m_batchNode) return m_batchNode->getAudioVolume();
  return 0.0f;
}

// A flip-book has no player behind it, so it answers kStatusNothing even while it runs.
int CCManaSprite::getStatus() {
  if (m_mode == kModeTexture && m_texture) return m_texture->getStatus();
  if (m_mode == kModeBatch && m_batchNode) return m_batchNode->getStatus();
  return kStatusNothing;
}

bool CCManaSprite::isPaused() {
  if (m_mode == kModeTexture && m_texture) return m_texture->isPaused();
  if (m_mode == kModeAnimator) return m_paused != 0;
  if (m_mode == kModeBatch && m_batchNode) return m_batchNode->isPaused();
  return false;
}

unsigned int CCManaSprite::getFrameNum() {
  if (m_mode == kModeTexture && m_texture) return m_texture->getFrameNum();
  if (m_mode == kModeAnimator && m_animator && m_animator->getFrameCount() > 0 && m_animator->getInterval() > 0) {
    // Worked out from the clock, not from the last upload. With an interval of 0.5, 4 frames and a
    // time of 3.2, the quotient 6.4 is cut to 6, and 6 % 4 gives frame 2.
    auto frame = static_cast<unsigned int>(m_animationTime / m_animator->getInterval());
    return frame % m_animator->getFrameCount();
  }
  if (m_mode == kModeBatch && m_batchNode) return m_batchNode->getFrameNum();
  return 0;
}

// Sound output is on before the movie starts. A flip-book is rewound to its first frame, and a
// batch member starts nothing itself.
void CCManaSprite::eventComeToForeground(CCObject* /*object*/) {
  criAtomEx_StartSound_ANDROID();
  start();
}

void CCManaSprite::eventComeToBackground(CCObject* /*object*/) {
  criAtomEx_StopSound_ANDROID();
  stopAndWaitCompletion();
}

// ---- Geometry -------------------------------------------------------------------------------

void CCManaSprite::setShader(GLuint program) {
  if (program == 0) return;
  m_shader = program;
  m_ownsShader = !CCMana::isDefaultShader(program);
  getShaderVariableLocations(program);
}

bool CCManaSprite::getShaderVariableLocations(GLuint program) {
  return cri_shader_locations(program, &m_locations);
}

void CCManaSprite::setMovieSize(const CCSize& size) {
  m_movieSize = size;
  setContentSize(CCSize(size.width * getScaleX(), size.height * getScaleY()));
  m_textureSize =
      CCSize(static_cast<float>(cri_power_of_two(size.width)), static_cast<float>(cri_power_of_two(size.height)));
  // updateGeometry() later rewrites positions and colours but not the texture coordinates, so
  // those set here last until the size changes.
  cri_calc_vertices(m_vertices, m_movieSize, m_textureSize);
}

void CCManaSprite::updateGeometry() {
  const CCSize window = CCDirector::sharedDirector()->getWinSize();
  // Guards the divisions below; the vertices then keep their former values.
  if (window.width <= 0 || window.height <= 0) return;
  const float width = m_movieSize.width * getScaleX();
  const float height = m_movieSize.height * getScaleY();
  setContentSize(CCSize(width, height));
  // The node's own position is read as the centre in window coordinates; neither the anchor point
  // nor a parent's position enters.
  const CCPoint centre = getPosition();
  // Corners around the centre, turned by the node's rotation (clockwise, in degrees).
  const float radians = -getRotation() * static_cast<float>(M_PI) / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  const float corners[4][2] = {
    { -width / 2, -height / 2 }, { width / 2, -height / 2 }, { -width / 2, height / 2 }, { width / 2, height / 2 }
  };
  const ccColor3B& color = getColor();
  for (int i = 0; i < 4; ++i) {
    // A rotation of 90 gives c = 0 and s = -1, so in a 200 by 100 quad the lower left corner
    // (-100, -50) moves to (-50, 100), a clockwise turn.
    const float x = centre.x + corners[i][0] * c - corners[i][1] * s;
    const float y = centre.y + corners[i][0] * s + corners[i][1] * c;
    m_vertices[i].x = x / window.width;
    // Flips y to run from the top. In a window 500 high, a corner at y = 200 becomes (500 - 200) /
    // 500 = 0.6.
    m_vertices[i].y = (window.height - y) / window.height;
    m_vertices[i].r = color.r;
    m_vertices[i].g = color.g;
    m_vertices[i].b = color.b;
    m_vertices[i].a = getOpacity();
  }
}

// `out` needs room for four vertices. Positions are those of the last updateGeometry() call.
void CCManaSprite::getDisplayVertices(ManaVertex* out) const {
  if (!out) return;
  for (int i = 0; i < 4; ++i) out[i] = m_vertices[i];
}

// The node is not retained here. From now on the sprite no longer draws itself.
void CCManaSprite::setBatchNode(CCManaSpriteBatchNode* node) {
  m_batchNode = node;
  m_mode = kModeBatch;
}

// ---- Flip-book --------------------------------------------------------------------------------

void CCManaSprite::createOwnPlanes() {
  const auto width = static_cast<GLsizei>(m_textureSize.width);
  const auto height = static_cast<GLsizei>(m_textureSize.height);
  cri_create_texture(&m_planes[0], cri_texture_unit(0), width, height);
  // The two colour planes have half the width and height of the first: 512 by 256 for a 1024 by
  // 512 texture.
  cri_create_texture(&m_planes[1], cri_texture_unit(1), width / 2, height / 2);
  cri_create_texture(&m_planes[2], cri_texture_unit(2), width / 2, height / 2);
  if (hasAlpha()) cri_create_texture(&m_planes[3], cri_texture_unit(3), width, height);
  if (cri_gl_available()) glBindTexture(GL_TEXTURE_2D, 0);
}

void CCManaSprite::deleteOwnPlanes() {
  for (GLuint& plane : m_planes) cri_delete_texture(&plane);
}

void CCManaSprite::runAnimation(CCManaAnimator* animator) {
  if (animator != m_animator) {
    CC_SAFE_RETAIN(animator);
    CC_SAFE_RELEASE(m_animator);
    m_animator = animator;
  }
  // Mode and planes are left alone, so a flip-book already on screen keeps showing its last frame.
  if (!animator || animator->getFrameCount() == 0) {
    m_animationTime = 0.0f;
    m_paused = 0;
    return;
  }
  const CriManaFrameInfo& first = animator->getFrame(0);
  const CCSize size(static_cast<float>(first.width), static_cast<float>(first.height));
  if (m_drawable && size.equals(m_movieSize)) {
    m_animationTime = 0.0f;
    m_paused = 0;
    return;
  }
  m_movieSize = size;
  setContentSize(CCSize(size.width * getScaleX(), size.height * getScaleY()));
  // Only the value 1 lets the movie decide. This comes before createOwnPlanes(), which makes the
  // fourth plane only when there is alpha.
  if (m_alpha == 1) m_alpha = animator->hasAlpha() ? 1 : 0;
  m_textureSize =
      CCSize(static_cast<float>(cri_power_of_two(size.width)), static_cast<float>(cri_power_of_two(size.height)));
  // m_mode still holds the previous mode here. After texture mode the names in m_planes belong to
  // the movie texture, so they are overwritten, not deleted.
  if (m_mode == kModeAnimator) deleteOwnPlanes();
  createOwnPlanes();
  cri_calc_vertices(m_vertices, m_movieSize, m_textureSize);
  m_mode = kModeAnimator;
  m_drawable = 1;
  m_animationTime = 0.0f;
  m_paused = 0;
}

void CCManaSprite::animate(float dt) {
  if (!m_animator || m_animator->getFrameCount() == 0 || m_animator->getInterval() <= 0) return;
  const unsigned int count = m_animator->getFrameCount();
  const float interval = m_animator->getInterval();
  m_animationTime += dt;
  const float total = static_cast<float>(count) * interval;
  // Keeps the clock bounded without falling back into the first pass. With 10 frames of 0.1 s,
  // 2.05 becomes 1.05, not 0.05, so a run that does not loop is still past its end.
  if (m_animationTime > 2 * total) m_animationTime -= total;
  auto frame = static_cast<unsigned int>(m_animationTime / interval);
  // Past the end, a looping run wraps, so 13 of 10 frames gives 3; any other run rests on frame 0.
  if (frame >= count) frame = m_animator->isLoop() ? frame % count : 0;
  m_animationFrame = frame;
  // The sprite's own planes are a single set, so an index left from texture mode must not stay.
  m_currentPlaneSet = 0;
  const CriManaFrameInfo& info = m_animator->getFrame(frame);
  const int planes = hasAlpha() ? 4 : 3;
  for (int plane = 0; plane < planes; ++plane) {
    cri_upload_texture(m_planes[plane], cri_texture_unit(plane), &info.image_info[plane]);
  }
}

// ---- Per frame ----------------------------------------------------------------------------

void CCManaSprite::update(float dt) {
  if (m_mode == kModeTexture) {
    if (!m_texture) return;
    const bool uploaded = m_texture->updateManaTexture();
    // True for the first upload after start() or a change of texture; later frames skip this
    // block.
    if (uploaded && !m_drawable) {
      m_drawable = 1;
      setMovieSize(m_texture->getMovieSize());
      if (m_alpha == 1) m_alpha = m_texture->hasAlpha() ? 1 : 0;
      m_planes[0] = *m_texture->getTextureY();
      m_planes[1] = *m_texture->getTextureU();
      m_planes[2] = *m_texture->getTextureV();
      if (hasAlpha() && m_texture->getTextureA()) m_planes[3] = *m_texture->getTextureA();
    }
    m_currentPlaneSet = m_texture->getCurrentTexID();
  } else if (m_mode == kModeAnimator) {
    if (!m_paused && m_animator) animate(dt);
  }
}

void CCManaSprite::draw() {
  if (!m_drawable || (m_mode != kModeTexture && m_mode != kModeAnimator)) return;
  // Done even without GL, so getDisplayVertices() still gives current positions.
  updateGeometry();
  if (cri_gl_available()) drawWithGL();
}

void CCManaSprite::drawWithGL() {
  const ManaSavedGLState saved = cri_save_gl_state();
  GLuint program = m_shader;
  if (program == 0) {
    // sharedMana() may make a manager that was never initialised; its shader names are 0 and the
    // drawing below is skipped.
    CCMana* mana = CCMana::sharedMana();
    program = hasAlpha() ? mana->getDefaultShaderAlpha() : mana->getDefaultShaderRGB();
    // Looked up on each draw, because the manager can rebuild its programs and the choice changes
    // with alpha.
    getShaderVariableLocations(program);
  }
  if (program != 0) {
    glEnable(GL_BLEND);
    // With source 0.8, alpha 0.5 and background 0.4, the normal mode gives 0.4 + 0.2 = 0.6, while
    // mode 1 gives 0.8 + 0.2 = 1.0.
    glBlendFunc(m_additiveMode == 1 ? GL_ONE : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    const GLuint* planes = m_planes;
    GLuint texturePlanes[4] = { 0, 0, 0, 0 };
    // The names are read from the texture on each draw, so names that changed after the copy in
    // update() are still followed.
    if (m_mode == kModeTexture && m_texture) {
      texturePlanes[0] = *m_texture->getTextureY();
      texturePlanes[1] = *m_texture->getTextureU();
      texturePlanes[2] = *m_texture->getTextureV();
      if (m_texture->getTextureA()) texturePlanes[3] = *m_texture->getTextureA();
      planes = texturePlanes;
    }
    cri_draw_planes(planes + m_currentPlaneSet, hasAlpha() ? 4 : 3, m_locations);
    // The vertices lie in the sprite's memory. With a buffer bound, GL would take their address as
    // an offset into that buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    cri_bind_vertices(m_locations, m_projection, reinterpret_cast<const GLubyte*>(m_vertices));
    // The strip relies on the corner order of updateGeometry(): lower left, lower right, upper
    // left, upper right.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    cri_unbind_vertices(m_locations);
  }
  // Runs even when no program was found, so the state saved at the top is put back for whatever
  // draws next.
  cri_restore_gl_state(saved);
}
