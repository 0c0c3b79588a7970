// @file Several movie sprites that show one movie texture, drawn in one call.
#include "Classes/core/movie/CCManaSpriteBatchNode.h"

#include "Classes/core/movie/CCMana.h"
#include "Classes/core/movie/CCManaSprite.h"
#include "Classes/core/movie/CCManaTexture.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

namespace {

// Draws a group of movie sprites with one indexed GL call, since they share the planes of one
// CCManaTexture. Each update() advances the texture, takes over its plane names, sizes and alpha
// flag after the first uploaded frame, then refills the vertex and index buffers from the sprite
// children. draw() later uses those buffers and the count of sprites written into them. Until that
// first upload m_texturesBuilt is 0, and the node neither fills buffers nor draws. Without GL the
// buffer names stay 0 and only the staging blocks are filled.
constexpr int kStatusNothing = 7;

}  // namespace

CCManaSpriteBatchNode* CCManaSpriteBatchNode::createEmpty() {
  auto* node = new CCManaSpriteBatchNode();
  node->CCNode::init();
  // Assigned directly, so m_ownsShader stays false and the destructor leaves the manager's shared
  // program alone.
  node->m_shader = CCMana::sharedMana()->getDefaultShaderAlpha();
  cri_shader_locations(node->m_shader, &node->m_locations);
  // Bottom is 1 and top is 0, so y runs downwards: x becomes 2 * x - 1 and y becomes 1 - 2 * y.
  // The point (0, 0) lands at clip (-1, 1), the top left corner, and (1, 1) at (1, -1).
  cri_calc_ortho(node->m_projection, 0, 1, 1, 0, -1, 1);
  if (cri_gl_available()) {
    glGenBuffers(1, &node->m_vertexBuffer);
    glGenBuffers(1, &node->m_indexBuffer);
  }
  node->scheduleUpdate();
  return node;
}

CCManaSpriteBatchNode* CCManaSpriteBatchNode::create() {
  CCManaSpriteBatchNode* node = createEmpty();
  node->autorelease();
  return node;
}

CCManaSpriteBatchNode* CCManaSpriteBatchNode::create(const char* path) {
  CCManaSpriteBatchNode* node = create();
  // A file that fails to open still leaves a texture here, but one that is not ready: its updates
  // return false, so the node never starts drawing.
  if (path) node->m_texture = CCManaTexture::create(path);
  return node;
}

CCManaSpriteBatchNode* CCManaSpriteBatchNode::createWithManaTexture(CCManaTexture* texture) {
  if (!texture) engine::assertFailed("Create ManaSpriteBatchNode with　NULL Texture");
  CCManaSpriteBatchNode* node = create();
  node->m_texture = texture;
  return node;
}

CCManaSpriteBatchNode::~CCManaSpriteBatchNode() {
  if (m_ownsShader) cri_shader_destroy(m_shader);
  CC_SAFE_RELEASE_NULL(m_texture);
  if (cri_gl_available()) {
    if (m_vertexBuffer) glDeleteBuffers(1, &m_vertexBuffer);
    if (m_indexBuffer) glDeleteBuffers(1, &m_indexBuffer);
  }
  freeStaging();
}

void CCManaSpriteBatchNode::setManaTexture(CCManaTexture* texture) {
  // Setting the texture already held must not release it, or the pointer stored next could be
  // dangling.
  if (m_texture != texture) CC_SAFE_RELEASE(m_texture);
  m_texture = texture;
  m_texturesBuilt = 0;
  // The plane names were the old texture's; they go with it.
  for (GLuint& plane : m_planes) plane = 0;
}

void CCManaSpriteBatchNode::removeManaTexture() {
  CC_SAFE_RELEASE_NULL(m_texture);
  m_texturesBuilt = 0;
}

void CCManaSpriteBatchNode::addManaSprite(CCManaSprite* sprite) {
  if (!sprite) return;
  addChild(sprite);
  sprite->setMovieSize(m_movieSize);
  sprite->setBatchNode(this);
  freeStaging();
}

void CCManaSpriteBatchNode::removeManaSprite(CCManaSprite* sprite) {
  if (!sprite) return;
  removeChild(sprite, true);
  freeStaging();
}

// Empty staging is the signal for fillBuffers() to size the blocks again. A change of children has
// to pass through here, or the old sizes would be used for the new sprite count.
void CCManaSpriteBatchNode::freeStaging() {
  m_vertexStaging.clear();
  m_vertexStaging.shrink_to_fit();
  m_indexStaging.clear();
  m_indexStaging.shrink_to_fit();
}

// ---- Forwarding to the texture ------------------------------------------------------------

void CCManaSpriteBatchNode::start() {
  if (m_texture) m_texture->start();
}
void CCManaSpriteBatchNode::stop() {
  if (m_texture) m_texture->stop();
}
void CCManaSpriteBatchNode::stopAndWaitCompletion() {
  if (m_texture) m_texture->stopAndWaitCompletion();
}
void CCManaSpriteBatchNode::pause(bool flag) {
  if (m_texture) m_texture->pause(flag);
}
// Without a texture the answer is kStatusNothing; a texture that is not ready reports the stop
// status instead.
int CCManaSpriteBatchNode::getStatus() { return m_texture ? m_texture->getStatus() : kStatusNothing; }
bool CCManaSpriteBatchNode::isPaused() { return m_texture && m_texture->isPaused(); }
unsigned int CCManaSpriteBatchNode::getFrameNum() { return m_texture ? m_texture->getFrameNum() : 0; }
float CCManaSpriteBatchNode::getAudioVolume() { return m_texture ? m_texture->getAudioVolume() : 0.0f; }
void CCManaSpriteBatchNode::setAudioVolume(float volume) {
  if (m_texture) m_texture->setAudioVolume(volume);
}
void CCManaSpriteBatchNode::setSeekPosition(int frame) {
  if (m_texture) m_texture->setSeekPosition(frame);
}
void CCManaSpriteBatchNode::setLoop(bool loop) {
  // The flag is kept even without a texture, but setManaTexture() does not pass it on, so the
  // player only hears of it when the texture is already set.
  m_loop = loop ? 1 : 0;
  if (m_texture) m_texture->setLoop(loop);
}

// ---- Shaders and sizes ------------------------------------------------------------------------

void CCManaSpriteBatchNode::setShader(GLuint program) {
  m_shader = program;
  m_ownsShader = program != 0 && !CCMana::isDefaultShader(program);
  // For program 0 the old locations stay as they were; draw() returns early on 0 and does not use
  // them.
  cri_shader_locations(program, &m_locations);
}

void CCManaSpriteBatchNode::setAlpha(int alpha) {
  CCMana* mana = CCMana::sharedMana();
  // Only a default program is swapped. A custom one matches neither branch and stays, while the
  // flag still changes the blending and the number of planes bound in draw().
  if (alpha && m_shader == mana->getDefaultShaderRGB()) {
    setShader(mana->getDefaultShaderAlpha());
  } else if (!alpha && m_shader == mana->getDefaultShaderAlpha()) {
    setShader(mana->getDefaultShaderRGB());
  }
  m_alpha = alpha;
}

void CCManaSpriteBatchNode::setMovieSize(const CCSize& size) {
  m_movieSize = size;
  m_textureSize =
      CCSize(static_cast<float>(cri_power_of_two(size.width)), static_cast<float>(cri_power_of_two(size.height)));
}

// ---- Per frame ----------------------------------------------------------------------------

std::vector<CCManaSprite*> CCManaSpriteBatchNode::manaChildren() {
  std::vector<CCManaSprite*> sprites;
  CCArray* children = getChildren();
  // The child array can be null, which gives an empty list. Children of other types are skipped,
  // so the list may be shorter than getChildrenCount().
  for (unsigned int i = 0; children && i < children->count(); ++i) {
    if (auto* sprite = dynamic_cast<CCManaSprite*>(children->objectAtIndex(i))) sprites.push_back(sprite);
  }
  return sprites;
}

void CCManaSpriteBatchNode::update(float /*dt*/) {
  if (m_texture) {
    const bool uploaded = m_texture->updateManaTexture();
    if (uploaded && !m_texturesBuilt) {
      m_texturesBuilt = 1;
      setMovieSize(m_texture->getMovieSize());
      // Only a flag of exactly 1 follows the movie; a caller's 0 stays 0 even when the movie has
      // alpha.
      if (m_alpha == 1) setAlpha(m_texture->hasAlpha() ? 1 : 0);
      // The plane getters return null while the texture is not ready, but an upload succeeds only
      // on a ready one, so these three can be dereferenced. Plane A needs its own test because it
      // is null without alpha.
      m_planes[0] = *m_texture->getTextureY();
      m_planes[1] = *m_texture->getTextureU();
      m_planes[2] = *m_texture->getTextureV();
      if (m_texture->getTextureA()) m_planes[3] = *m_texture->getTextureA();
      for (CCManaSprite* sprite : manaChildren()) {
        sprite->setMovieSize(m_movieSize);
        sprite->setAlpha(m_alpha);
      }
    }
    m_currentPlaneSet = m_texture->getCurrentTexID();
  }
  if (m_texturesBuilt && getChildrenCount() > 0) fillBuffers();
}

void CCManaSpriteBatchNode::fillBuffers() {
  std::vector<CCManaSprite*> sprites = manaChildren();
  for (CCManaSprite* sprite : sprites) sprite->updateGeometry();
  if (m_vertexStaging.empty()) {
    // Sized for every sprite, hidden ones too, so a change of visibility needs no new blocks.
    m_vertexStaging.resize(sprites.size() * 4);
    m_indexStaging.resize(sprites.size() * 6);
  }
  unsigned int written = 0;
  for (CCManaSprite* sprite : sprites) {
    if (!sprite->isVisible() || written >= sprites.size()) continue;
    sprite->getDisplayVertices(&m_vertexStaging[written * 4]);
    const GLuint base = written * 4;
    // Two triangles share the edge between corners 1 and 2. The second sprite written has base 4
    // and gets 4, 5, 6 and 5, 6, 7.
    const GLuint indices[6] = { base, base + 1, base + 2, base + 1, base + 2, base + 3 };
    for (int k = 0; k < 6; ++k) m_indexStaging[written * 6 + k] = indices[k];
    ++written;
  }
  // Hidden sprites leave no gap, as the visible ones are packed at the front. Entries past this
  // count may be stale and are uploaded but not drawn.
  m_drawnSprites = written;
  if (!cri_gl_available() || m_vertexBuffer == 0 || m_indexBuffer == 0) return;
  glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertexStaging.size() * sizeof(ManaVertex)),
               m_vertexStaging.data(), GL_DYNAMIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_indexStaging.size() * sizeof(GLuint)),
               m_indexStaging.data(), GL_DYNAMIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void CCManaSpriteBatchNode::draw() {
  if (!m_texturesBuilt || getChildrenCount() == 0 || !cri_gl_available() || m_shader == 0) return;
  const ManaSavedGLState saved = cri_save_gl_state();
  glUseProgram(m_shader);
  // With source 0.5, source alpha 0.5 and background 0.4, alpha with additive mode gives 0.5 + 0.2
  // = 0.7, plain alpha 0.25 + 0.2 = 0.45, and additive without alpha 0.9.
  if (m_alpha && m_additiveMode) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else if (m_alpha) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  } else if (m_additiveMode) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
  } else {
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ZERO);
  }
  // The array holds four names, so with alpha the plane set must be 0 to stay inside it. The
  // program has to be in use already, since the sampler uniforms are set on the current one.
  cri_draw_planes(m_planes + m_currentPlaneSet, m_alpha ? 4 : 3, m_locations);
  glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
  // With the buffers bound, the vertex "pointer" is an offset into the vertex buffer.
  cri_bind_vertices(m_locations, m_projection, nullptr);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_drawnSprites * 6), GL_UNSIGNED_INT, nullptr);
  cri_unbind_vertices(m_locations);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  cri_restore_gl_state(saved);
}
