// @file A label drawn with a bitmap font: one sprite per character, placed by the ".fnt" file.
#include "engine/scene/CCLabelBMFont.h"

#include <algorithm>
#include <vector>

#include "engine/actions/CCAction.h"
#include "engine/base/Autoreleased.h"
#include "engine/render/CCTexture2D.h"
#include "engine/render/CCTextureCache.h"
#include "engine/render/ContentScale.h"
#include "engine/scene/CCBMFontConfiguration.h"
#include "engine/scene/CCSprite.h"
#include "engine/scene/TextLayout.h"

namespace {

// Turns a UTF-8 string into child sprites that all show parts of one font page. setString()
// decodes the text and hides the present children, then createFontChars() breaks it into lines,
// places each with placeLine(), sets the content size and lets alignLines() shift the lines within
// it. glyphSprite() finds a child by its tag and shows it again, so a new text reuses sprites and
// surplus ones stay hidden. Changes of width, alignment or font go through the same path. Layout
// runs in the file's pixels and is divided by the content scale when positions and sizes are
// stored.
float alignmentFactor(CCTextAlignment alignment) {
  switch (alignment) {
    case kCCTextAlignmentCenter: return 0.5f;
    case kCCTextAlignmentRight: return 1.f;
    // Left, and any value not named above, leaves lines where placeLine() put them.
    default: return 0.f;
  }
}

}  // namespace

CCLabelBMFont::~CCLabelBMFont() {
  CC_SAFE_RELEASE(m_pConfiguration);
}

CCLabelBMFont* CCLabelBMFont::create() {
  return engine::createAutoreleased<CCLabelBMFont>([](CCLabelBMFont* label) { return label->init(); });
}

CCLabelBMFont* CCLabelBMFont::create(const char* text, const char* fntFile, float width, CCTextAlignment alignment,
                                     CCPoint imageOffset) {
  return engine::createAutoreleased<CCLabelBMFont>(
      [&](CCLabelBMFont* label) { return label->initWithString(text, fntFile, width, alignment, imageOffset); });
}

// Labels already made keep their own reference to their configuration, so they can still lay out
// text afterwards.
void CCLabelBMFont::purgeCachedData() {
  FNTConfigRemoveCache();
}

bool CCLabelBMFont::init() {
  return initWithString(nullptr, nullptr);
}

bool CCLabelBMFont::initWithString(const char* text, const char* fntFile, float width, CCTextAlignment alignment,
                                   CCPoint imageOffset) {
  if (!CCSpriteBatchNode::initWithTexture(nullptr, kDefaultCapacity)) return false;
  m_fWidth = width;
  m_pAlignment = alignment;
  m_tImageOffset = imageOffset;
  m_sFntFile = fntFile ? fntFile : "";
  if (!m_sFntFile.empty()) useConfiguration(FNTConfigLoadFile(m_sFntFile.c_str()));
  // Cascading must be on before setString() adds the first sprites, which take over the label's
  // colour and opacity as they are added.
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  setAnchorPoint(CCPoint(0.5f, 0.5f));
  // Comes last because the layout reads the width, alignment, image offset and configuration set
  // above.
  setString(text);
  return true;
}

void CCLabelBMFont::useConfiguration(CCBMFontConfiguration* configuration) {
  // Retained before the old one is released, so passing the configuration already held can't
  // destroy it in between.
  CC_SAFE_RETAIN(configuration);
  CC_SAFE_RELEASE(m_pConfiguration);
  m_pConfiguration = configuration;
  CCTexture2D* texture = nullptr;
  if (m_pConfiguration) {
    texture = CCTextureCache::sharedTextureCache()->addImage(m_pConfiguration->getAtlasName().c_str());
    // A font whose page image fails to load still lays out and measures its text, with the
    // placeholder showing in the glyphs.
    if (!texture) texture = CCTexture2D::placeholder();
  }
  setTexture(texture);
  m_bOpacityModifyRGB = texture && texture->hasPremultipliedAlpha();
}

void CCLabelBMFont::setString(const char* text) {
  m_sInitialString = text ? text : "";
  m_sString = engine::TextLayout::decodeUTF8(m_sInitialString);
  CCObject* object = nullptr;
  CCARRAY_FOREACH(m_pChildren, object) {
    // Hiding has to come before createFontChars(), which makes visible again just the sprites the
    // new text uses.
    static_cast<CCNode*>(object)->setVisible(false);
  }
  createFontChars();
}

void CCLabelBMFont::setAlignment(CCTextAlignment alignment) {
  m_pAlignment = alignment;
  setString(m_sInitialString.c_str());
}

void CCLabelBMFont::setWidth(float width) {
  m_fWidth = width;
  setString(m_sInitialString.c_str());
}

void CCLabelBMFont::setFntFile(const char* fntFile) {
  std::string name = fntFile ? fntFile : "";
  // An unchanged name returns before the configuration is fetched or the text laid out again.
  if (name == m_sFntFile) return;
  m_sFntFile = name;
  useConfiguration(name.empty() ? nullptr : FNTConfigLoadFile(name.c_str()));
  setString(m_sInitialString.c_str());
}

void CCLabelBMFont::setOpacityModifyRGB(bool modify) {
  m_bOpacityModifyRGB = modify;
  CCObject* object = nullptr;
  CCARRAY_FOREACH(m_pChildren, object) {
    static_cast<CCNode*>(object)->setOpacityModifyRGB(modify);
  }
}

void CCLabelBMFont::setBlendFunc(ccBlendFunc blendFunc) {
  CCSpriteBatchNode::setBlendFunc(blendFunc);
  CCObject* object = nullptr;
  CCARRAY_FOREACH(m_pChildren, object) {
    if (auto* sprite = dynamic_cast<CCSprite*>(object)) sprite->setBlendFunc(blendFunc);
  }
}

CCSprite* CCLabelBMFont::glyphSprite(int tag, const CCRect& rect) {
  auto* sprite = dynamic_cast<CCSprite*>(getChildByTag(tag));
  if (sprite) {
    sprite->setVisible(true);
    // A reused sprite may still show the page of the font used before setFntFile().
    sprite->setTexture(m_pobTexture);
  } else {
    sprite = CCSprite::createWithTexture(m_pobTexture, rect);
    // Added children take the label's displayed colour and opacity (cascading is on).
    addChild(sprite, tag, tag);
    sprite->setOpacityModifyRGB(m_bOpacityModifyRGB);
  }
  // Set after the texture for new and reused sprites alike, so they blend as the label does.
  sprite->setBlendFunc(m_blendFunc);
  sprite->setTextureRect(rect, false, rect.size);
  return sprite;
}

CCLabelBMFont::PlacedLine CCLabelBMFont::placeLine(const std::u32string& text, int bottom, int& tag,
                                                  LineMetrics& metrics) {
  const float scale = engine::ContentScale::get();
  const int commonHeight = m_pConfiguration->getCommonHeight();
  PlacedLine placed;
  int nextX = 0;
  char32_t previous = 0;
  for (char32_t character : text) {
    // Counted before the lookup, so a character the font lacks still uses up its tag and later
    // tags keep matching the text.
    int index = tag++;
    const ccBMFontDef* def = m_pConfiguration->fontDefForCharacter(character);
    if (!def) continue;
    // `previous` is the last character drawn on this line; the first one has no pair to kern with.
    int kerning = previous ? m_pConfiguration->kerningAmountForFirst(previous, character) : 0;
    // The image offset is added after the division, so it is in points while the rectangle in the
    // file is in pixels.
    CCRect rect(def->rect.origin.x / scale + m_tImageOffset.x, def->rect.origin.y / scale + m_tImageOffset.y,
                def->rect.size.width / scale, def->rect.size.height / scale);
    CCSprite* sprite = glyphSprite(index, rect);
    // Centred on the glyph's cell: from the pen by its offset, from the line's top by its y offset.
    float x = static_cast<float>(nextX + def->xOffset + kerning) + def->rect.size.width * 0.5f;
    // With bottom 20, common height 20, y offset 3 and a glyph 12 high, the centre is at 20 + 20 -
    // 3 - 6 = 31. The glyph's top is then at 37, 3 pixels below the line's top at 40.
    float y = static_cast<float>(bottom + commonHeight - def->yOffset) - def->rect.size.height * 0.5f;
    sprite->setPosition(CCPoint(x / scale, y / scale));
    placed.sprites.push_back(sprite);
    placed.right = (x + def->rect.size.width * 0.5f) / scale;
    nextX += def->xAdvance + kerning;
    previous = character;
    // Measures the pen's position, not the glyph's edge; createFontChars() makes up for a wide
    // last glyph.
    metrics.longest = std::max(metrics.longest, nextX);
    metrics.lastDef = def;
  }
  return placed;
}

void CCLabelBMFont::createFontChars() {
  if (!m_pConfiguration || m_sString.empty()) {
    // Sprites of an earlier text stay as hidden children, ready for reuse.
    setContentSize(CCSizeZero);
    return;
  }
  const float scale = engine::ContentScale::get();
  CCBMFontConfiguration* font = m_pConfiguration;
  // Must add up advance and kerning as placeLine() does, or lines would wrap at other widths than
  // they are drawn. The result is in points, like m_fWidth; a character without a glyph takes no
  // room.
  auto advance = [font, scale](char32_t previous, char32_t character) {
    const ccBMFontDef* def = font->fontDefForCharacter(character);
    if (!def) return 0.f;
    int kerning = previous ? font->kerningAmountForFirst(previous, character) : 0;
    return static_cast<float>(def->xAdvance + kerning) / scale;
  };
  std::vector<engine::TextLayout::BrokenLine> lines =
      engine::TextLayout::breakLines(m_sString, m_fWidth > 0 ? m_fWidth : 0, advance);

  // Positions are worked out in the file's pixels, lines from the top down.
  const int commonHeight = font->getCommonHeight();
  const int lineCount = static_cast<int>(lines.size());
  LineMetrics metrics;
  std::vector<PlacedLine> placedLines;
  int tag = 0;
  for (int index = 0; index < lineCount; ++index) {
    // Three lines of height 20 get bottoms 40, 20 and 0, so the last line rests on the label's
    // lower edge.
    int bottom = commonHeight * (lineCount - 1 - index);
    placedLines.push_back(placeLine(lines[static_cast<size_t>(index)].text, bottom, tag, metrics));
    // For lines "ab" and "cd" the tags are 0 and 1, then 3 and 4.
    ++tag;  // the line break
  }

  // A last character drawn wider than its advance widens the label to cover it.
  float width = static_cast<float>(metrics.longest);
  const ccBMFontDef* last = metrics.lastDef;
  // An advance of 10 with a glyph 13 wide adds 3 pixels.
  if (last && last->xAdvance < last->rect.size.width) width += last->rect.size.width - last->xAdvance;
  setContentSize(CCSize(width / scale, static_cast<float>(commonHeight * lineCount) / scale));
  // Needs the content size set just above, as lines are shifted within that width.
  alignLines(placedLines);
}

void CCLabelBMFont::alignLines(const std::vector<PlacedLine>& lines) {
  float factor = alignmentFactor(m_pAlignment);
  if (factor == 0) return;
  for (const PlacedLine& line : lines) {
    // In a label 100 wide, a line ending at 60 moves by 20 when centred and by 40 when
    // right-aligned.
    float shift = (m_obContentSize.width - line.right) * factor;
    for (CCSprite* sprite : line.sprites) sprite->setPosition(sprite->getPosition() + CCPoint(shift, 0));
  }
}
