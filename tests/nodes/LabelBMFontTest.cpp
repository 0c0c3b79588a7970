// @file Bitmap-font labels: the ".fnt" file read for real, measured sizes, kerning, glyph sprites, bad files.
#include <string>

#include "engine/scene/CCBMFontConfiguration.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCSprite.h"
#include "nodes/NodeTestSupport.h"
#include "tests/support/ScopedFileSandbox.h"

namespace {

// A font of line height 20: 'A' advances 11 (drawn 10 wide from x offset 1), 'V' 10, space 5,
// 'W' advances 12 but is drawn 14 wide; "AV" kerns by -2.
const char* const kFont =
    "info face=\"Test Font\" size=16 bold=0 italic=0 padding=0,0,0,0 spacing=1,1\n"
    "common lineHeight=20 base=16 scaleW=64 scaleH=64 pages=1 packed=0\n"
    "page id=0 file=\"testfont.png\"\n"
    "chars count=4\n"
    "char id=65   x=0  y=0  width=10 height=12 xoffset=1 yoffset=2 xadvance=11 page=0 chnl=15\n"
    "char id=86   x=10 y=0  width=10 height=12 xoffset=0 yoffset=2 xadvance=10 page=0 chnl=15\n"
    "char id=32   x=0  y=20 width=0  height=0  xoffset=0 yoffset=0 xadvance=5  page=0 chnl=15\n"
    "char id=87   x=20 y=0  width=14 height=12 xoffset=0 yoffset=2 xadvance=12 page=0 chnl=15\n"
    "kernings count=1\n"
    "kerning first=65  second=86  amount=-2\n";

class LabelBMFontTest : public testnodes::NodeTest {
 protected:
  void SetUp() override {
    NodeTest::SetUp();
    m_files.bundle().write("fonts/test.fnt", kFont);
    // A real page image beside the font, so that no placeholder is involved.
    std::string pixels(64 * 64 * 4, '\x80');
    auto* image = new CCImage();
    image->initWithRawData(&pixels[0], static_cast<int>(pixels.size()), 64, 64, 8, false);
    image->saveToFile(m_files.bundle().file("fonts/testfont.png").c_str(), false);
    image->release();
  }

  testsupport::ScopedFileSandbox m_files;
};

TEST_F(LabelBMFontTest, MeasuredSizeComesFromAdvancesKerningAndLineHeight) {
  struct Case {
    const char* text;
    float width;
    float height;
  };
  const Case cases[] = {
    { "A", 11, 20 },
    { "AV", 11 + 10 - 2, 20 },  // kerned pair
    { "VA", 10 + 11, 20 },      // no pair in this order
    { "A A", 11 + 5 + 11, 20 },
    { "AW", 11 + 12 + 2, 20 },  // the last glyph is wider than its advance
    { "AV\nA", 19, 40 },
    { "A?A", 22, 20 },          // a character the font lacks is skipped
    { "", 0, 0 },
  };
  for (const Case& c : cases) {
    CCLabelBMFont* label = CCLabelBMFont::create(c.text, "fonts/test.fnt");
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getContentSize().width, c.width) << c.text;
    EXPECT_FLOAT_EQ(label->getContentSize().height, c.height) << c.text;
    EXPECT_STREQ(label->getString(), c.text);
  }
  EXPECT_EQ(logLinesContaining("test.fnt"), 0u);
  EXPECT_EQ(logLinesContaining("testfont.png"), 0u);
}

TEST_F(LabelBMFontTest, EachCharacterIsASpriteOfItsPageRectangle) {
  CCLabelBMFont* label = CCLabelBMFont::create("AV", "fonts/test.fnt");
  auto* a = dynamic_cast<CCSprite*>(label->getChildByTag(0));
  auto* v = dynamic_cast<CCSprite*>(label->getChildByTag(1));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(a->getTextureRect().equals(CCRect(0, 0, 10, 12)));
  EXPECT_TRUE(v->getTextureRect().equals(CCRect(10, 0, 10, 12)));
  // Centred on its cell: x offset + half width; from the top: line height - y offset - half height.
  EXPECT_TRUE(a->getPosition().equals(CCPoint(1 + 5, 20 - 2 - 6)));
  EXPECT_TRUE(v->getPosition().equals(CCPoint(11 - 2 + 0 + 5, 12)));
  EXPECT_EQ(a->getTexture(), label->getTexture());
  EXPECT_FALSE(a->isPlaceholder());
  // The page has transparency, so it is premultiplied, and so is the blend.
  EXPECT_EQ(label->getBlendFunc().src, CC_GL_ONE);
  EXPECT_EQ(a->getBlendFunc().src, CC_GL_ONE);
  label->setBlendFunc(ccBlendFunc { CC_GL_SRC_ALPHA, CC_GL_ONE });
  EXPECT_EQ(v->getBlendFunc().dst, CC_GL_ONE);

  // A shorter text reuses the sprites and hides the rest.
  label->setString("V");
  EXPECT_TRUE(a->isVisible());
  EXPECT_FALSE(v->isVisible());
  EXPECT_TRUE(a->getTextureRect().equals(CCRect(10, 0, 10, 12)));

  // The second line sits one line height lower; the label's colour reaches the glyphs.
  label->setString("A\nA");
  auto* lower = dynamic_cast<CCSprite*>(label->getChildByTag(2));
  ASSERT_NE(lower, nullptr);
  EXPECT_FLOAT_EQ(a->getPositionY() - lower->getPositionY(), 20);
  label->setColor(ccc3(10, 20, 30));
  EXPECT_EQ(lower->getDisplayedColor(), ccc3(10, 20, 30));
}

TEST_F(LabelBMFontTest, SizesAreInPointsAtTheContentScale) {
  engine::ContentScale::set(2);
  CCLabelBMFont* label = CCLabelBMFont::create("AV", "fonts/test.fnt");
  EXPECT_FLOAT_EQ(label->getContentSize().width, 19 / 2.f);
  EXPECT_FLOAT_EQ(label->getContentSize().height, 10);
  auto* a = dynamic_cast<CCSprite*>(label->getChildByTag(0));
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->getTextureRect().equals(CCRect(0, 0, 5, 6)));
}

TEST_F(LabelBMFontTest, WidthWrapsAndAlignsLines) {
  CCLabelBMFont* label = CCLabelBMFont::create("AV AV AV", "fonts/test.fnt", 30, kCCTextAlignmentLeft);
  EXPECT_FLOAT_EQ(label->getContentSize().height, 60);
  EXPECT_FLOAT_EQ(label->getContentSize().width, 19);

  // Centred: a short line moves right by half of what it lacks.
  CCLabelBMFont* centred =
      CCLabelBMFont::create("AV\nA", "fonts/test.fnt", kCCLabelAutomaticWidth, kCCTextAlignmentCenter);
  auto* top = dynamic_cast<CCSprite*>(centred->getChildByTag(0));
  auto* bottom = dynamic_cast<CCSprite*>(centred->getChildByTag(3));
  ASSERT_NE(top, nullptr);
  ASSERT_NE(bottom, nullptr);
  float topRight = 11 - 2 + 10;  // V's right edge
  float bottomRight = 1 + 10;    // A's right edge
  EXPECT_FLOAT_EQ(top->getPositionX(), 6 + (19 - topRight) / 2);
  EXPECT_FLOAT_EQ(bottom->getPositionX(), 6 + (19 - bottomRight) / 2);
}

TEST_F(LabelBMFontTest, ConfigurationsAreReadOncePerFile) {
  CCBMFontConfiguration* first = FNTConfigLoadFile("fonts/test.fnt");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(FNTConfigLoadFile("fonts/test.fnt"), first);
  EXPECT_EQ(first->getCommonHeight(), 20);
  EXPECT_EQ(first->getBase(), 16);
  EXPECT_EQ(first->kerningAmountForFirst('A', 'V'), -2);
  EXPECT_EQ(first->kerningAmountForFirst('V', 'A'), 0);
  EXPECT_EQ(first->getCharacterSet()->size(), 4u);
  EXPECT_EQ(first->getAtlasName(), m_files.bundle().file("fonts/testfont.png"));
  EXPECT_EQ(first->fontDefForCharacter('Z'), nullptr);

  // The director's purge of cached data drops it; the next load reads the file again.
  first->retain();
  CCDirector::sharedDirector()->purgeCachedData();
  CCBMFontConfiguration* again = FNTConfigLoadFile("fonts/test.fnt");
  EXPECT_NE(again, first);
  EXPECT_EQ(again->getCommonHeight(), 20);
  first->release();
}

TEST_F(LabelBMFontTest, UnreadableFontsGiveAnEmptyLabelAndOneLogLine) {
  CCLabelBMFont* missing = CCLabelBMFont::create("AV", "fonts/missing.fnt");
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(missing->getContentSize().equals(CCSizeZero));
  EXPECT_EQ(missing->getChildrenCount(), 0u);
  EXPECT_STREQ(missing->getString(), "AV");
  EXPECT_EQ(logLinesContaining("missing.fnt"), 1u);

  // A file with characters but no page image is no font either.
  m_files.bundle().write("fonts/nopage.fnt",
                         "common lineHeight=20 base=16\nchar id=65 x=0 y=0 width=10 height=12 xadvance=11\n");
  CCLabelBMFont* noPage = CCLabelBMFont::create("A", "fonts/nopage.fnt");
  ASSERT_NE(noPage, nullptr);
  EXPECT_TRUE(noPage->getContentSize().equals(CCSizeZero));
  EXPECT_EQ(logLinesContaining("nopage.fnt"), 1u);

  // Garbage lines are skipped; a missing page image shows the placeholder.
  m_files.bundle().write("fonts/odd.fnt",
                         "junk\n\x01\x02 = =\ncommon lineHeight=8\npage id=0 file=\"gone.png\"\n"
                         "char id=65 width=4 height=4 xadvance=5 x=\n");
  CCLabelBMFont* odd = CCLabelBMFont::create("AA", "fonts/odd.fnt");
  ASSERT_NE(odd, nullptr);
  EXPECT_TRUE(odd->getContentSize().equals(CCSize(10, 8)));
  auto* glyph = dynamic_cast<CCSprite*>(odd->getChildByTag(0));
  ASSERT_NE(glyph, nullptr);
  EXPECT_TRUE(glyph->isPlaceholder());
  EXPECT_EQ(logLinesContaining("gone.png"), 1u);
}

}  // namespace
