// @file A label of text drawn with a TrueType font, measured and wrapped with the font's real metrics.
#include "engine/scene/CCLabelTTF.h"

#include "engine/actions/CCAction.h"
#include "engine/base/Autoreleased.h"
#include "engine/render/CCImage.h"
#include "engine/render/CCTexture2D.h"
#include "engine/render/ContentScale.h"
#include "engine/scene/FontConfig.h"
#include "engine/scene/ccVertexTypes.h"

// Keeps a text, its font and its box, and turns them into a layout at once but into a texture only
// on demand. The create() and initWithString() overloads pass down to the longest
// initWithString(), which ends in updateTexture(); setters go there too when their value really
// changes. updateTexture() rebuilds m_layout, drops the old texture and marks it dirty.
// getTexture() then rasterises the layout on the next request, so several changes in a row cost
// several layouts but one drawing.
CCLabelTTF* CCLabelTTF::create() {
  return engine::createAutoreleased<CCLabelTTF>([](CCLabelTTF* label) { return label->init(); });
}

CCLabelTTF* CCLabelTTF::create(const char* text, const char* fontName, float fontSize) {
  // Centres by default, whereas the three-argument initWithString() aligns left; pass the
  // alignment where the difference matters.
  return create(text, fontName, fontSize, CCSizeZero, kCCTextAlignmentCenter, kCCVerticalTextAlignmentTop);
}

CCLabelTTF* CCLabelTTF::create(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                               CCTextAlignment hAlignment) {
  return create(text, fontName, fontSize, dimensions, hAlignment, kCCVerticalTextAlignmentTop);
}

CCLabelTTF* CCLabelTTF::create(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                               CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment) {
  return engine::createAutoreleased<CCLabelTTF>([&](CCLabelTTF* label) {
    return label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
  });
}

bool CCLabelTTF::init() {
  return initWithString("", "Helvetica", 12);
}

bool CCLabelTTF::initWithString(const char* text, const char* fontName, float fontSize) {
  return initWithString(text, fontName, fontSize, CCSizeZero, kCCTextAlignmentLeft, kCCVerticalTextAlignmentTop);
}

bool CCLabelTTF::initWithString(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                                CCTextAlignment hAlignment) {
  return initWithString(text, fontName, fontSize, dimensions, hAlignment, kCCVerticalTextAlignmentTop);
}

bool CCLabelTTF::initWithString(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                                CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment) {
  if (!CCSprite::init()) return false;
  // Text textures are premultiplied white, as the phone draws them.
  m_sBlendFunc = engine::kBlendAlphaPremultiplied;
  // Goes with the premultiplied blend function: colour has to be scaled by opacity too, or a
  // fading label would look too bright.
  setOpacityModifyRGB(true);
  // The fields are set directly rather than through the setters, each of which could lay the text
  // out again; one updateTexture() at the end does it all.
  m_tDimensions = dimensions;
  m_hAlignment = hAlignment;
  m_vAlignment = vAlignment;
  m_fontName = fontName ? fontName : "";
  m_fFontSize = fontSize;
  m_string = text ? text : "";
  updateTexture();
  return true;
}

void CCLabelTTF::setString(const char* text) {
  std::string value = text ? text : "";
  // Setting the same text again keeps the layout and the drawn texture. Null counts as an empty
  // string.
  if (value == m_string) return;
  m_string = value;
  updateTexture();
}

void CCLabelTTF::setHorizontalAlignment(CCTextAlignment alignment) {
  if (alignment == m_hAlignment) return;
  m_hAlignment = alignment;
  updateTexture();
}

void CCLabelTTF::setVerticalAlignment(CCVerticalTextAlignment alignment) {
  if (alignment == m_vAlignment) return;
  m_vAlignment = alignment;
  updateTexture();
}

void CCLabelTTF::setDimensions(const CCSize& dimensions) {
  if (dimensions.equals(m_tDimensions)) return;
  m_tDimensions = dimensions;
  updateTexture();
}

void CCLabelTTF::setFontSize(float fontSize) {
  if (fontSize == m_fFontSize) return;
  m_fFontSize = fontSize;
  updateTexture();
}

void CCLabelTTF::setFontName(const char* fontName) {
  std::string value = fontName ? fontName : "";
  if (value == m_fontName) return;
  m_fontName = value;
  updateTexture();
}

void CCLabelTTF::updateTexture() {
  // The layout comes first, since the texture rectangle below takes its size. It uses the content
  // scale of this moment.
  m_layout = engine::TextLayout(m_string, engine::FontConfig::fontFileForName(m_fontName), m_fFontSize, m_tDimensions,
                                m_hAlignment, m_vAlignment, engine::ContentScale::get());
  // Released and set to null, so the old text's picture can't be returned if drawing the new one
  // yields nothing.
  CC_SAFE_RELEASE_NULL(m_pobTexture);
  m_bTextureDirty = true;
  // Gives the sprite its new size straight away, although no texture exists yet.
  setTextureRect(CCRect(0, 0, m_layout.size().width, m_layout.size().height));
}

CCSize CCLabelTTF::textureSizeInPixels() {
  // Answered from the layout, so asking for the size doesn't force the text to be drawn.
  return CCSize(static_cast<float>(m_layout.pixelsWide()), static_cast<float>(m_layout.pixelsHigh()));
}

CCTexture2D* CCLabelTTF::getTexture() {
  if (!m_bTextureDirty) return m_pobTexture;
  // Cleared before the attempt, so an empty text or a failed upload isn't tried again on every
  // call, only after the next updateTexture().
  m_bTextureDirty = false;
  engine::TextBitmap bitmap = m_layout.rasterize();
  // An empty bitmap makes no texture; the pointer was set to null by updateTexture().
  if (bitmap.width <= 0 || bitmap.height <= 0) return m_pobTexture;

  std::vector<uint8_t> pixels = bitmap.toPremultipliedRGBA();
  auto* image = new CCImage();
  auto* texture = new CCTexture2D();
  bool made =
      image->initWithRawData(pixels.data(), static_cast<int>(pixels.size()), bitmap.width, bitmap.height, 8, true) &&
      texture->initWithImage(image);
  // The image is only a carrier for the pixels, so it is released whether or not the texture was
  // made.
  image->release();
  if (!made) {
    texture->release();
    return m_pobTexture;
  }
  // Set directly: the label's blend function stays what it is.
  CC_SAFE_RELEASE(m_pobTexture);
  // The label takes over the reference that `new` gave, so there is no retain here;
  // updateTexture() releases it when the text changes.
  m_pobTexture = texture;
  return m_pobTexture;
}
