// @file A nine-slice sprite.
#include "engine/ui/CCScale9Sprite.h"

#include <algorithm>

#include "engine/base/CCLog.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/render/CCTexture2D.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCSprite.h"

namespace {

// Each factory hands one init method to a shared helper, and the init methods that name a picture
// end in setPicture, which stores the texture and insets, cuts nine child sprites out of it and
// lays them out. The cut depends only on the picture and its insets, so a new content size just
// repositions and rescales the existing slices. Changing the insets or the frame goes through
// setPicture again and replaces the slices. Before a picture is set there are no slices, and
// layout returns early.
template <class Init>
CCScale9Sprite* make(Init init) {
  auto* sprite = new CCScale9Sprite();
  if (!init(sprite)) {
    // The object still holds the single reference from new, so a failed init can delete it
    // directly. On success autorelease takes over that reference, and a caller that wants to keep
    // the sprite must retain it or add it to a parent.
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

// This is an exact test for "not given". A rectangle with even one non-zero field counts as real
// and is used as it stands.
bool isZero(const CCRect& rect) {
  return rect.origin.x == 0 && rect.origin.y == 0 && rect.size.width == 0 && rect.size.height == 0;
}

// A null path, an empty path and a failed load all end at the placeholder, so initWithFile has a
// texture to measure.
CCTexture2D* textureOrPlaceholder(const char* file) {
  CCTexture2D* texture = file && *file ? CCTextureCache::sharedTextureCache()->addImage(file) : nullptr;
  return texture ? texture : CCTexture2D::placeholder();
}

}  // namespace

CCScale9Sprite::CCScale9Sprite() = default;

CCScale9Sprite::~CCScale9Sprite() {
  // Balances the retain in setPicture. The slices are children of this node and need no release
  // here.
  CC_SAFE_RELEASE(m_pTexture);
}

CCScale9Sprite* CCScale9Sprite::create() {
  return make([](CCScale9Sprite* s) { return s->init(); });
}

CCScale9Sprite* CCScale9Sprite::create(const char* file) {
  return make([&](CCScale9Sprite* s) { return s->initWithFile(file); });
}

CCScale9Sprite* CCScale9Sprite::create(const char* file, const CCRect& rect) {
  return make([&](CCScale9Sprite* s) { return s->initWithFile(file, rect, CCRectZero); });
}

CCScale9Sprite* CCScale9Sprite::create(const char* file, const CCRect& rect, const CCRect& capInsets) {
  return make([&](CCScale9Sprite* s) { return s->initWithFile(file, rect, capInsets); });
}

// Only the argument order sets this apart from the other file factories. The zero rectangle it
// passes on selects the whole texture.
CCScale9Sprite* CCScale9Sprite::create(const CCRect& capInsets, const char* file) {
  return make([&](CCScale9Sprite* s) { return s->initWithFile(file, CCRectZero, capInsets); });
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrame(CCSpriteFrame* frame) {
  return make([&](CCScale9Sprite* s) { return s->initWithSpriteFrame(frame, CCRectZero); });
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrame(CCSpriteFrame* frame, const CCRect& capInsets) {
  return make([&](CCScale9Sprite* s) { return s->initWithSpriteFrame(frame, capInsets); });
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrameName(const char* frameName) {
  return make([&](CCScale9Sprite* s) { return s->initWithSpriteFrameName(frameName, CCRectZero); });
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrameName(const char* frameName, const CCRect& capInsets) {
  return make([&](CCScale9Sprite* s) { return s->initWithSpriteFrameName(frameName, capInsets); });
}

bool CCScale9Sprite::init() {
  if (!CCNode::init()) return false;
  setAnchorPoint(CCPoint(0.5f, 0.5f));
  // The slices are separate children, so without these two cascades a colour or opacity set on
  // this node would not reach them.
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  return true;
}

bool CCScale9Sprite::initWithFile(const char* file) {
  return initWithFile(file, CCRectZero, CCRectZero);
}

bool CCScale9Sprite::initWithFile(const char* file, const CCRect& rect, const CCRect& capInsets) {
  if (!init()) return false;
  CCTexture2D* texture = textureOrPlaceholder(file);
  CCSize size = texture->getContentSize();
  CCRect picture = isZero(rect) ? CCRect(0, 0, size.width, size.height) : rect;
  return setPicture(texture, picture, false, capInsets);
}

bool CCScale9Sprite::initWithSpriteFrame(CCSpriteFrame* frame, const CCRect& capInsets) {
  if (!init()) return false;
  // A missing frame still gives a working sprite: init succeeds and the placeholder is cut with
  // the same insets.
  if (!frame || !frame->getTexture()) {
    CCTexture2D* placeholder = CCTexture2D::placeholder();
    CCSize size = placeholder->getContentSize();
    return setPicture(placeholder, CCRect(0, 0, size.width, size.height), false, capInsets);
  }
  return setPicture(frame->getTexture(), frame->getRect(), frame->isRotated(), capInsets);
}

bool CCScale9Sprite::initWithSpriteFrameName(const char* frameName, const CCRect& capInsets) {
  // init is left to initWithSpriteFrame, which also turns the null frame into the placeholder
  // after the log line.
  CCSpriteFrame* frame = frameName ? CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName) : nullptr;
  if (!frame) CCLog("CCScale9Sprite: sprite frame %s not found; showing the placeholder", frameName ? frameName : "");
  return initWithSpriteFrame(frame, capInsets);
}

CCScale9Sprite* CCScale9Sprite::resizableSpriteWithCapInsets(const CCRect& capInsets) {
  CCScale9Sprite* copy = make([&](CCScale9Sprite* s) {
    // The copy shares this sprite's texture, rectangle and rotation. Its own setPicture takes a
    // separate reference, so either sprite may be destroyed first.
    return s->init() && s->setPicture(m_pTexture ? m_pTexture : CCTexture2D::placeholder(), m_spriteRect,
                                      m_bSpriteFrameRotated, capInsets);
  });
  if (copy) copy->setContentSize(getContentSize());
  return copy;
}

bool CCScale9Sprite::setPicture(CCTexture2D* texture, const CCRect& rect, bool rotated, const CCRect& capInsets) {
  // The retain comes before the release because setCapInsets passes in the texture already held.
  // Released first, it could be freed while still needed.
  CC_SAFE_RETAIN(texture);
  CC_SAFE_RELEASE(m_pTexture);
  m_pTexture = texture;
  m_spriteRect = rect;
  m_bSpriteFrameRotated = rotated;
  m_originalSize = rect.size;
  m_capInsets = capInsets;
  m_insetLeft = capInsets.origin.x;
  m_insetTop = capInsets.origin.y;
  // The right and bottom borders are what the inset rectangle leaves over. In a 90 wide picture,
  // insets at x 10 with width 60 give a right border of 20. Zero insets would give the whole width
  // here, so they are reported as 0 instead.
  m_insetRight = isZero(capInsets) ? 0 : m_originalSize.width - capInsets.origin.x - capInsets.size.width;
  m_insetBottom = isZero(capInsets) ? 0 : m_originalSize.height - capInsets.origin.y - capInsets.size.height;
  rebuildSlices();
  // A picture keeps an earlier preferred or content size; the first one takes its own size.
  CCSize size = getContentSize();
  // The base class setter is called so that layout runs once, in the next step, after both the
  // slices and the size are in place.
  CCNode::setContentSize(size.width > 0 || size.height > 0 ? size : m_originalSize);
  layoutSlices();
  return true;
}

void CCScale9Sprite::setSpriteFrame(CCSpriteFrame* frame) {
  // A null frame or one without a texture leaves the current picture showing.
  if (!frame || !frame->getTexture()) return;
  CCSize size = getContentSize();
  // Insets belong to the picture they were set for, so the new frame starts with zero insets,
  // which means its middle third.
  setPicture(frame->getTexture(), frame->getRect(), frame->isRotated(), CCRectZero);
  setContentSize(size);
}

CCRect CCScale9Sprite::textureRectFor(const CCRect& part) const {
  if (!m_bSpriteFrameRotated) {
    return CCRect(m_spriteRect.origin.x + part.origin.x, m_spriteRect.origin.y + part.origin.y, part.size.width,
                  part.size.height);
  }
  // A rotated picture is stored turned clockwise: picture y runs along texture x from the right.
  return CCRect(m_spriteRect.origin.x + (m_originalSize.height - part.origin.y - part.size.height),
                m_spriteRect.origin.y + part.origin.x, part.size.width, part.size.height);
}

void CCScale9Sprite::rebuildSlices() {
  // The old slices are removed and their pointers cleared first, so no pointer outlives its child
  // and repeated calls do not pile up sprites.
  for (CCSprite*& slice : m_slices) {
    if (slice) removeChild(slice, true);
    slice = nullptr;
  }
  float width = m_originalSize.width;
  float height = m_originalSize.height;
  m_capInsetsInternal = isZero(m_capInsets) ? CCRect(width / 3, height / 3, width / 3, height / 3) : m_capInsets;
  const CCRect& c = m_capInsetsInternal;
  float left = std::max(0.0f, c.origin.x);
  float top = std::max(0.0f, c.origin.y);
  // The centre is cut down to what the picture has left after the border. With width 100, insets
  // at x 80 and width 40 give a centre of 20 and a right border of 0.
  float centreWidth = std::max(0.0f, std::min(c.size.width, width - left));
  float centreHeight = std::max(0.0f, std::min(c.size.height, height - top));
  float right = std::max(0.0f, width - left - centreWidth);
  float bottom = std::max(0.0f, height - top - centreHeight);
  const float xs[3] = { 0, left, left + centreWidth };
  const float ws[3] = { left, centreWidth, right };
  const float ys[3] = { 0, top, top + centreHeight };
  const float hs[3] = { top, centreHeight, bottom };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      CCRect part(xs[column], ys[row], ws[column], hs[row]);
      CCSprite* slice = CCSprite::createWithTexture(m_pTexture, textureRectFor(part));
      if (m_bSpriteFrameRotated) slice->setTextureRect(textureRectFor(part), true, part.size);
      // layoutSlices places each slice by its bottom-left corner, which relies on this anchor.
      slice->setAnchorPoint(CCPointZero);
      addChild(slice);
      m_slices[row * 3 + column] = slice;
    }
  }
}

void CCScale9Sprite::layoutSlices() {
  if (!m_slices[0]) return;
  // Slices 0, 2 and 6 are the top-left, top-right and bottom-left corners, so between them they
  // give all four border widths.
  float left = m_slices[0]->getTextureRect().size.width;
  float top = m_slices[0]->getTextureRect().size.height;
  float right = m_slices[2]->getTextureRect().size.width;
  float bottom = m_slices[6]->getTextureRect().size.height;
  CCSize size = getContentSize();
  // A 30 by 30 picture cut in thirds and shown at 100 by 50 gets a centre of 80 by 30, hence
  // scales 8 and 3. If the content is smaller than the borders, the centre collapses to 0 and the
  // corners still keep their size.
  float centreWidth = std::max(0.0f, size.width - left - right);
  float centreHeight = std::max(0.0f, size.height - top - bottom);
  float sliceWidth = m_slices[1]->getTextureRect().size.width;
  float sliceHeight = m_slices[3]->getTextureRect().size.height;
  float scaleX = sliceWidth > 0 ? centreWidth / sliceWidth : 0;
  float scaleY = sliceHeight > 0 ? centreHeight / sliceHeight : 0;
  const float xs[3] = { 0, left, left + centreWidth };
  // Node space has y pointing up while row 0 is the top of the picture, so the offsets run
  // downwards. In the example above they are 40, 10 and 0.
  const float ys[3] = { bottom + centreHeight, bottom, 0 };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      CCSprite* slice = m_slices[row * 3 + column];
      slice->setPosition(CCPoint(xs[column], ys[row]));
      slice->setScaleX(column == 1 ? scaleX : 1.0f);
      slice->setScaleY(row == 1 ? scaleY : 1.0f);
    }
  }
}

void CCScale9Sprite::setContentSize(const CCSize& size) {
  CCNode::setContentSize(size);
  layoutSlices();
}

void CCScale9Sprite::setPreferredSize(const CCSize& size) {
  m_preferredSize = size;
  setContentSize(size);
}

void CCScale9Sprite::setCapInsets(const CCRect& capInsets) {
  // With no picture there is nothing to cut, so the insets are only stored.
  if (!m_pTexture) {
    m_capInsets = capInsets;
    return;
  }
  CCSize size = getContentSize();
  setPicture(m_pTexture, m_spriteRect, m_bSpriteFrameRotated, capInsets);
  setContentSize(size);
}

void CCScale9Sprite::insetsChanged() {
  // For a 90 by 60 picture with borders left 10, top 5, right 20 and bottom 5, the rectangle is
  // (10, 5, 60, 50).
  CCRect insets(m_insetLeft, m_insetTop, m_originalSize.width - m_insetLeft - m_insetRight,
                m_originalSize.height - m_insetTop - m_insetBottom);
  // Four zero borders would otherwise describe a centre covering the whole picture. They are
  // passed as the zero rectangle, which selects the middle third.
  if (m_insetLeft == 0 && m_insetTop == 0 && m_insetRight == 0 && m_insetBottom == 0) insets = CCRectZero;
  // setCapInsets rewrites these four fields through setPicture, so the requested values are kept
  // aside and put back afterwards.
  float left = m_insetLeft, top = m_insetTop, right = m_insetRight, bottom = m_insetBottom;
  setCapInsets(insets);
  m_insetLeft = left;
  m_insetTop = top;
  m_insetRight = right;
  m_insetBottom = bottom;
}

void CCScale9Sprite::setInsetLeft(float inset) {
  m_insetLeft = inset;
  insetsChanged();
}

void CCScale9Sprite::setInsetTop(float inset) {
  m_insetTop = inset;
  insetsChanged();
}

void CCScale9Sprite::setInsetRight(float inset) {
  m_insetRight = inset;
  insetsChanged();
}

void CCScale9Sprite::setInsetBottom(float inset) {
  m_insetBottom = inset;
  insetsChanged();
}

void CCScale9Sprite::setOpacityModifyRGB(bool modify) {
  CCNode::setOpacityModifyRGB(modify);
  for (CCSprite* slice : m_slices) {
    // The array holds nulls until a picture is set.
    if (slice) slice->setOpacityModifyRGB(modify);
  }
}
