// @file A container of sprites that share one texture.
#include "engine/scene/CCSpriteBatchNode.h"

#include "engine/actions/CCAction.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/CCLog.h"
#include "engine/render/CCTexture2D.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCSprite.h"
#include "engine/scene/ccVertexTypes.h"

// Keeps one retained texture and a blend function to match its alpha, and takes sprites as
// ordinary child nodes. Both factories end in initWithTexture, which sets a default blend before
// setTexture may replace it.
CCSpriteBatchNode::~CCSpriteBatchNode() {
  CC_SAFE_RELEASE(m_pobTexture);
}

CCSpriteBatchNode* CCSpriteBatchNode::create(const char* fileImage, unsigned int capacity) {
  return engine::createAutoreleased<CCSpriteBatchNode>(
      [&](CCSpriteBatchNode* node) { return node->initWithFile(fileImage, capacity); });
}

CCSpriteBatchNode* CCSpriteBatchNode::createWithTexture(CCTexture2D* texture, unsigned int capacity) {
  return engine::createAutoreleased<CCSpriteBatchNode>(
      [&](CCSpriteBatchNode* node) { return node->initWithTexture(texture, capacity); });
}

bool CCSpriteBatchNode::init() {
  return initWithTexture(nullptr, kDefaultCapacity);
}

// The capacity sets no limit here; children are handed to CCNode.
bool CCSpriteBatchNode::initWithTexture(CCTexture2D* texture, unsigned int /*capacity*/) {
  if (!CCNode::init()) return false;
  // This blend stays in force on a new node given no texture, since setTexture then returns early.
  m_blendFunc = engine::kBlendAlphaPremultiplied;
  setTexture(texture);
  return true;
}

bool CCSpriteBatchNode::initWithFile(const char* fileImage, unsigned int capacity) {
  CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(fileImage);
  return initWithTexture(texture ? texture : CCTexture2D::placeholder(), capacity);
}

void CCSpriteBatchNode::addChild(CCNode* child, int zOrder, int tag) {
  // Subclasses of CCSprite pass the cast, and a null child skips this check and goes on to CCNode.
  // The child's texture is not compared with the node's.
  CCAssert(!child || dynamic_cast<CCSprite*>(child), "CCSpriteBatchNode only supports CCSprites as children");
  CCNode::addChild(child, zOrder, tag);
}

void CCSpriteBatchNode::setTexture(CCTexture2D* texture) {
  // Setting the same texture again keeps a blend function chosen with setBlendFunc.
  if (texture == m_pobTexture) return;
  CC_SAFE_RETAIN(texture);
  CC_SAFE_RELEASE(m_pobTexture);
  m_pobTexture = texture;
  updateBlendFunc();
}

void CCSpriteBatchNode::updateBlendFunc() {
  // Clearing the texture leaves the last blend function in place.
  if (!m_pobTexture) return;
  m_blendFunc = m_pobTexture->hasPremultipliedAlpha() ? engine::kBlendAlphaPremultiplied
                                                      : engine::kBlendAlphaNonPremultiplied;
}
