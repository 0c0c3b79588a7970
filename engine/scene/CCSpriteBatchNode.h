// @file A container of sprites that share one texture.
#pragma once

#include "engine/scene/CCNode.h"
#include "engine/scene/CCTextureProtocol.h"

class CCTexture2D;

// Holds its texture and blend function for its sprites; the sprites stay ordinary children,
// drawn as they are. Setting a texture picks the blend for its kind of alpha.
class CCSpriteBatchNode : public CCNode, public CCTextureProtocol {
 public:
  static constexpr unsigned int kDefaultCapacity = 29;

  CCSpriteBatchNode() = default;
  ~CCSpriteBatchNode() override;

  static CCSpriteBatchNode* create(const char* fileImage, unsigned int capacity = kDefaultCapacity);
  static CCSpriteBatchNode* createWithTexture(CCTexture2D* texture, unsigned int capacity = kDefaultCapacity);
  bool init() override;
  bool initWithTexture(CCTexture2D* texture, unsigned int capacity);
  // A missing image is logged by the texture cache and replaced by the placeholder.
  bool initWithFile(const char* fileImage, unsigned int capacity);

  // Children must be sprites; anything else is logged and added all the same.
  void addChild(CCNode* child) override { addChild(child, child ? child->getZOrder() : 0); }
  void addChild(CCNode* child, int zOrder) override {
    addChild(child, zOrder, child ? child->getTag() : kCCNodeTagInvalid);
  }
  void addChild(CCNode* child, int zOrder, int tag) override;

  CCTexture2D* getTexture() override { return m_pobTexture; }
  void setTexture(CCTexture2D* texture) override;
  void setBlendFunc(ccBlendFunc blendFunc) override { m_blendFunc = blendFunc; }
  ccBlendFunc getBlendFunc() override { return m_blendFunc; }

 protected:
  void updateBlendFunc();

  CCTexture2D* m_pobTexture { nullptr };
  ccBlendFunc m_blendFunc;
};
