// @file A picture cut out by a mask image.
#include "Classes/customView/CCMaskSprite.h"

#include <GLES2/gl2.h>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/network/ResourceManager.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/render/CCRenderTexture.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCSprite.h"

// Draws a picture through a mask into a render texture and shows the result as one node. The
// factory builds a mask sprite and a picture sprite that are not children of this node; render()
// paints them into the texture, and onEnter() attaches the texture node. Moving either sprite
// therefore shows nothing new until render() runs again. Opacity, colour and fades act on the
// finished texture's sprite, while a node that follows its parent copies the parent's values into
// the two source sprites and renders again on every draw.
CCMaskSprite* CCMaskSprite::createWithImage(CCTexture2D* texture, const char* maskImage, bool followParent,
                                            const CCRect* cut) {
  auto* sprite = new CCMaskSprite();
  if (!sprite->initWith(texture, maskImage, followParent, cut)) {
    // Autorelease comes after a successful init, so a failed sprite is not in the pool yet and can
    // be deleted directly.
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

CCMaskSprite* CCMaskSprite::createWithImage(const char* image, const char* maskImage, bool followParent,
                                            const CCRect* cut) {
  // A null image name becomes a null texture, which initWith() refuses, so the caller gets null.
  CCTexture2D* texture = image ? Data::ResourceManager::sharedResourceManager()->getDBTexture(image, true) : nullptr;
  return createWithImage(texture, maskImage, followParent, cut);
}

CCMaskSprite::~CCMaskSprite() = default;

bool CCMaskSprite::initWith(CCTexture2D* texture, const char* maskImage, bool followParent, const CCRect* cut) {
  if (!CCNode::init() || !texture || !maskImage) return false;
  CCSprite* display = cut ? CCSprite::createWithTexture(texture, *cut) : CCSprite::createWithTexture(texture);
  CCSprite* mask = Zorvik::CCB::Parts::spriteFromFile(maskImage);
  if (!display || !mask) return false;
  m_display.reset(display);
  m_mask.reset(mask);
  m_followParent = followParent;
  // The mask decides the size of the result. A 200 × 100 mask gives a 200 × 100 texture with both
  // sprites centred at (100, 50); fractions of a point are cut off for the texture.
  const CCSize size = mask->getContentSize();
  const CCPoint centre(size.width / 2, size.height / 2);
  mask->setPosition(centre);
  display->setPosition(centre);
  m_maskNode.reset(CCRenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height)));
  if (!m_maskNode) return false;
  m_maskNode->setPosition(CCPointZero);
  m_maskNode->setAnchorPoint(CCPointZero);
  render();
  return true;
}

void CCMaskSprite::render() {
  // The mask's alpha is kept and the picture shows only where the mask is.
  m_mask->setBlendFunc({ GL_ONE, GL_ZERO });
  m_display->setBlendFunc({ GL_DST_ALPHA, GL_ZERO });
  m_maskNode->beginWithClear(0, 0, 0, 0);
  m_mask->visit();
  m_display->visit();
  m_maskNode->end();
}

void CCMaskSprite::onEnter() {
  CCNode::onEnter();
  // onEnter() runs again whenever the node returns to a scene, so a mask node that already has a
  // parent is not added twice.
  if (m_maskNode && !m_maskNode->getParent()) addChild(m_maskNode.get());
}

void CCMaskSprite::draw() {
  CCNode::draw();
  CCNode* parent = getParent();
  if (!m_followParent || !parent) return;
  const bool visible = parent->isVisible();
  m_mask->setVisible(visible);
  m_display->setVisible(visible);
  if (auto* sprite = dynamic_cast<CCSprite*>(parent)) {
    m_mask->setOpacity(sprite->getOpacity());
    m_display->setOpacity(sprite->getOpacity());
    m_display->setColor(sprite->getColor());
  }
  const CCSize& size = parent->getContentSize();
  // This overwrites any position given through setDisplaySpritePosition(), so that call lasts only
  // until the next draw when following a parent.
  const CCPoint place = parent->getPosition() + CCPoint(size.width / 2, size.height / 2);
  m_mask->setPosition(place);
  m_display->setPosition(place);
  render();
}

void CCMaskSprite::setOpacity(GLubyte opacity) {
  if (m_maskNode && m_maskNode->getSprite()) m_maskNode->getSprite()->setOpacity(opacity);
}

void CCMaskSprite::setColor(const ccColor3B& color) {
  if (m_maskNode && m_maskNode->getSprite()) m_maskNode->getSprite()->setColor(color);
}

void CCMaskSprite::setFade(unsigned char opacity, float duration) {
  if (!m_maskNode || !m_maskNode->getSprite()) return;
  // An older fade left running would keep writing its own opacity against the new one.
  m_maskNode->getSprite()->stopAllActions();
  m_maskNode->getSprite()->runAction(CCFadeTo::create(duration, opacity));
}

void CCMaskSprite::setDisplaySpritePosition(const CCPoint& position) {
  // The position is in the texture's own space. With a 200 × 100 mask, (120, 50) shows the picture
  // 20 points right of centre while the mask stays put.
  m_display->setPosition(position);
  render();
}

void CCMaskSprite::setMaskedSpriteAnchorPoint(const CCPoint& anchor) {
  if (m_maskNode) m_maskNode->setAnchorPoint(anchor);
}

CCSize CCMaskSprite::GetMaskSpriteContentSize() const { return m_mask->getContentSize(); }
CCPoint CCMaskSprite::GetMaskSpritePosition() const { return m_mask->getPosition(); }
CCPoint CCMaskSprite::GetDisplaySpritePosition() const { return m_display->getPosition(); }
