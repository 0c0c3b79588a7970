// @file TTF labels: measuring with the font's metrics, wrapping, line breaks, alignment, fonts by name, drawing.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/FontConfig.h"
#include "engine/scene/TextLayout.h"
#include "nodes/NodeTestSupport.h"

namespace {

using engine::TextLayout;

// Checks text layout directly through TextLayout and again through CCLabelTTF, which has to agree
// with it. The helpers lay out text in one font file chosen at build time, and most expectations
// compare one measurement with another, so few depend on that font's exact widths. The tests go
// from measuring and wrapping to boxes, font lookup, drawing and decoding. Because the helpers
// pass kFont themselves, they keep measuring with it when a test changes the default font.
const std::string kFont = GAME_DEFAULT_FONT;

// The defaults describe plain text: zero dimensions set neither a wrapping width nor a box height,
// and scale 1 makes a point one texture pixel.
TextLayout layout(const std::string& text, float size, CCSize dimensions = CCSizeZero,
                  CCTextAlignment hAlign = kCCTextAlignmentLeft,
                  CCVerticalTextAlignment vAlign = kCCVerticalTextAlignmentTop, float scale = 1) {
  return TextLayout(text, kFont, size, dimensions, hAlign, vAlign, scale);
}

// Lines hold UTF-32 text; encoding them again lets the tests compare them with ordinary string
// literals.
std::vector<std::string> lineTexts(const TextLayout& laid) {
  std::vector<std::string> texts;
  for (const TextLayout::Line& line : laid.lines()) texts.push_back(TextLayout::encodeUTF8(line.text));
  return texts;
}

// Measures the first line only, so it suits text without newlines. Empty text lays out to no lines
// at all, which is why the index is guarded and 0 returned.
float widthOf(const std::string& text, float size) {
  return layout(text, size).lines().empty() ? 0 : layout(text, size).lines()[0].width;
}

// True for whatever stat can reach, directories included.
bool fileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

class LabelTTFTest : public testnodes::NodeTest {};

TEST_F(LabelTTFTest, MeasuredWidthGrowsWithTheTextAndHeightIsOneLine) {
  // Starting from 0 makes the first text prove that it has a width of its own.
  float previous = 0;
  for (const char* text : { "a", "ab", "abc", "abc d", "abc de", "abc def" }) {
    TextLayout laid = layout(text, 20);
    ASSERT_EQ(laid.lines().size(), 1u) << text;
    EXPECT_GT(laid.size().width, previous) << text;
    EXPECT_FLOAT_EQ(laid.size().height, laid.lineHeight()) << text;
    previous = laid.size().width;
  }
  // A line is at least the font size tall and at most twice it.
  EXPECT_GE(layout("a", 20).lineHeight(), 20.f);
  EXPECT_LE(layout("a", 20).lineHeight(), 40.f);

  CCLabelTTF* label = CCLabelTTF::create("Hello", "Helvetica", 20);
  float shortWidth = label->getContentSize().width;
  label->setString("Hello, world");
  EXPECT_GT(label->getContentSize().width, shortWidth);
  // The label now shows a longer text than the one laid out here, but both are a single line, so
  // their heights must match.
  EXPECT_FLOAT_EQ(label->getContentSize().height, layout("Hello", 20).lineHeight());
}

TEST_F(LabelTTFTest, LatinWrapsBetweenWordsAtTheDimensionWidth) {
  const std::string text = "The quick brown fox jumps over the lazy dog";
  const float width = 150;
  // A height of 0 leaves the number of lines unlimited; only the width constrains the layout.
  TextLayout laid = layout(text, 20, CCSize(width, 0));

  std::vector<std::string> lines = lineTexts(laid);
  ASSERT_GE(lines.size(), 2u);
  std::string joined;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    EXPECT_LE(laid.lines()[i].width, width) << line;
    EXPECT_NE(line.front(), ' ') << line;
    EXPECT_NE(line.back(), ' ') << line;
    // The space at a break belongs to neither line, so putting one back between lines must give
    // the original text. A lost word or a doubled space would show up in the comparison.
    joined += (i ? " " : "") + line;
    // Greedy: the next word would not have fitted on this line.
    if (i + 1 < lines.size()) {
      // When the next line is a single word, find returns npos and substr takes the whole line.
      std::string nextWord = lines[i + 1].substr(0, lines[i + 1].find(' '));
      EXPECT_GT(widthOf(line + " " + nextWord, 20), width) << line;
    }
  }
  EXPECT_EQ(joined, text);
  // The label is as wide as its dimension and as tall as its lines.
  EXPECT_FLOAT_EQ(laid.size().width, width);
  EXPECT_FLOAT_EQ(laid.size().height, laid.lineHeight() * static_cast<float>(lines.size()));

  // The bold name has no font file of its own here, so the label is measured with the same font as
  // the layout above and must reach the same height.
  CCLabelTTF* label = CCLabelTTF::create(text.c_str(), "Helvetica-Bold", 20, CCSize(width, 0), kCCTextAlignmentLeft);
  EXPECT_FLOAT_EQ(label->getContentSize().width, width);
  EXPECT_FLOAT_EQ(label->getContentSize().height, laid.size().height);
}

TEST_F(LabelTTFTest, JapaneseAndOverlongWordsWrapBetweenCharacters) {
  struct Case {
    const char* text;
    float width;
  };
  const Case cases[] = {
    { "吾輩は猫である。名前はまだ無い。", 100 },
    { "Supercalifragilistic", 50 },
    { "日本語のテキストとEnglish", 90 },
  };
  for (const Case& c : cases) {
    TextLayout laid = layout(c.text, 20, CCSize(c.width, 0));
    // Nothing may be dropped at these breaks, unlike the space between Latin words, so the lines
    // joined without a separator must equal the decoded text.
    std::u32string all = TextLayout::decodeUTF8(c.text);
    std::u32string joined;
    ASSERT_GE(laid.lines().size(), 2u) << c.text;
    for (size_t i = 0; i < laid.lines().size(); ++i) {
      const TextLayout::Line& line = laid.lines()[i];
      EXPECT_LE(line.width, c.width) << c.text;
      joined += line.text;
      // Each full line was cut right where the next character would overflow.
      if (i + 1 < laid.lines().size()) {
        // Appending just the next line's first character must overflow. This also means that
        // punctuation such as a full stop gets no special treatment and may begin a line.
        std::u32string longer = line.text + laid.lines()[i + 1].text.substr(0, 1);
        EXPECT_GT(widthOf(TextLayout::encodeUTF8(longer), 20), c.width) << c.text;
      }
    }
    EXPECT_EQ(joined, all) << c.text;
  }
}

TEST_F(LabelTTFTest, NewlinesBreakLinesAndHeightGrowsWithThem) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
    { "one", { "one" } },
    { "one\ntwo", { "one", "two" } },
    { "one\ntwo\nthree", { "one", "two", "three" } },
    { "one\n\nthree", { "one", "", "three" } },
    // Empty lines at the very end are dropped.
    { "one\n", { "one" } },
    { "one\r\ntwo", { "one", "two" } },
  };
  // The height of one line is the unit for all cases: "one\n\nthree" must be three units high, so
  // the empty middle line takes up space too.
  float oneLine = layout("one", 16).size().height;
  for (const Case& c : cases) {
    TextLayout laid = layout(c.text, 16);
    EXPECT_EQ(lineTexts(laid), c.lines) << c.text;
    EXPECT_FLOAT_EQ(laid.size().height, oneLine * static_cast<float>(c.lines.size())) << c.text;
  }
  // Without a width, the longest line sets the width.
  EXPECT_FLOAT_EQ(layout("one\nthree", 16).size().width, layout("three", 16).size().width);
  // Empty text has no lines, rather than one empty line, and therefore no height.
  EXPECT_EQ(layout("", 16).lines().size(), 0u);
  EXPECT_FLOAT_EQ(layout("", 16).size().height, 0);
}

TEST_F(LabelTTFTest, FractionalFontSizesMeasureBetweenTheirNeighbours) {
  const std::string text = "Fractional sizes";
  float at12 = widthOf(text, 12);
  float at12_5 = widthOf(text, 12.5f);
  float at13 = widthOf(text, 13);
  EXPECT_LT(at12, at12_5);
  EXPECT_LT(at12_5, at13);
  // Width scales in proportion to the size: a text 96 wide at 12 would be 100 wide at 12.5.
  // Rounding the size to a whole number would make it equal one of its neighbours and fail the
  // comparisons above.
  EXPECT_NEAR(at12_5, at12 * 12.5f / 12.f, 0.01f);

  CCLabelTTF* label = CCLabelTTF::create(text.c_str(), "Helvetica", 12);
  float before = label->getContentSize().width;
  label->setFontSize(12.5f);
  EXPECT_FLOAT_EQ(label->getFontSize(), 12.5f);
  EXPECT_GT(label->getContentSize().width, before);
}

TEST_F(LabelTTFTest, FixedBoxDropsLinesThatDoNotFitAndAlignsTheRest) {
  TextLayout one = layout("x", 20);
  float lineHeight = one.lineHeight();
  // Two and a half line heights hold two whole lines; a third would need the full three, so
  // "three" and "four" are dropped.
  CCSize box(200, lineHeight * 2.5f);
  TextLayout laid = layout("one\ntwo\nthree\nfour", 20, box, kCCTextAlignmentCenter, kCCVerticalTextAlignmentCenter);
  EXPECT_EQ(lineTexts(laid), (std::vector<std::string> { "one", "two" }));
  EXPECT_FLOAT_EQ(laid.size().width, 200);
  EXPECT_NEAR(laid.size().height, box.height, 0.01f);
  // The half line left over is split evenly, which puts the text a quarter of a line height below
  // the top.
  EXPECT_NEAR(laid.textTop(), (laid.size().height - 2 * lineHeight) / 2, 0.01f);
  // Each line is centred by its own width, not as a block as wide as the longest line.
  for (const TextLayout::Line& line : laid.lines()) EXPECT_NEAR(line.x, (200 - line.width) / 2, 0.01f);

  TextLayout right = layout("ab", 20, CCSize(100, 0), kCCTextAlignmentRight);
  EXPECT_NEAR(right.lines()[0].x, 100 - right.lines()[0].width, 0.01f);
  TextLayout bottom = layout("ab", 20, CCSize(100, 100), kCCTextAlignmentLeft, kCCVerticalTextAlignmentBottom);
  EXPECT_NEAR(bottom.textTop(), 100 - bottom.lineHeight(), 0.01f);
}

TEST_F(LabelTTFTest, SizesAreWholeTexturePixelsAtTheContentScale) {
  // The last argument is the scale: at 2, a texture pixel is half a point, so sizes in points may
  // end in .5 but doubled must be whole.
  TextLayout laid = layout("Scaled text", 13.3f, CCSizeZero, kCCTextAlignmentLeft, kCCVerticalTextAlignmentTop, 2);
  EXPECT_FLOAT_EQ(laid.size().width * 2, static_cast<float>(laid.pixelsWide()));
  EXPECT_FLOAT_EQ(laid.size().height * 2, static_cast<float>(laid.pixelsHigh()));
  EXPECT_GE(laid.size().width, laid.lines()[0].width);
  EXPECT_LT(laid.size().width - laid.lines()[0].width, 0.5f);
}

TEST_F(LabelTTFTest, FontNamesResolveToTheConfiguredFont) {
  // Names without a mapping of their own all fall back to the default font.
  for (const char* name : { "Helvetica-Bold", "Helvetica", "GillSans-Bold", "NoSuchFont", "" }) {
    EXPECT_EQ(engine::FontConfig::fontFileForName(name), kFont) << name;
  }
  // A path to a file that does not exist falls back as well, instead of being handed on.
  EXPECT_EQ(engine::FontConfig::fontFileForName("/no/such/font.ttf"), kFont);
  EXPECT_EQ(engine::FontConfig::fontFileForName(kFont), kFont);

  engine::FontConfig::setFontFileForName("Title", "/fonts/title.ttf");
  EXPECT_EQ(engine::FontConfig::fontFileForName("Title"), "/fonts/title.ttf");
  // The default is looked up on each call, so a name that resolved to kFont earlier in this test
  // now gives the new file.
  engine::FontConfig::setDefaultFontFile("/fonts/other.ttf");
  EXPECT_EQ(engine::FontConfig::fontFileForName("Helvetica-Bold"), "/fonts/other.ttf");
}

TEST_F(LabelTTFTest, AFontFileNamedByTheLabelIsTheOneMeasured) {
  // The proportional face of the same family measures "iiii" narrower than the fixed-pitch one.
  const std::string proportional = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";
  // This font is an optional install, so its absence skips the test rather than failing it.
  if (!fileExists(proportional)) GTEST_SKIP() << "no proportional font installed";
  CCLabelTTF* fixed = CCLabelTTF::create("iiii", "Helvetica", 20);
  CCLabelTTF* named = CCLabelTTF::create("iiii", proportional.c_str(), 20);
  EXPECT_LT(named->getContentSize().width, fixed->getContentSize().width);
}

TEST_F(LabelTTFTest, AMissingFontFileIsLoggedOnceAndMeasuredWithStandInMetrics) {
  const std::string missing = "/no/such/dir/font.ttf";
  // "Helvetica" has no mapping, so both labels below end up at this missing default file.
  engine::FontConfig::setDefaultFontFile(missing);
  CCLabelTTF* first = CCLabelTTF::create("abc", "Helvetica", 20);
  CCLabelTTF* second = CCLabelTTF::create("漢字", "Helvetica", 20);
  // Two labels ask for the same missing file, yet it is reported only once.
  EXPECT_EQ(logLinesContaining(missing), 1u);
  EXPECT_FLOAT_EQ(first->getContentSize().width, 30);
  EXPECT_FLOAT_EQ(second->getContentSize().width, 40);
  EXPECT_FALSE(first->getTextLayout().hasFont());
  // Nothing to draw with: the bitmap is blank but sized.
  engine::TextBitmap bitmap = first->getTextLayout().rasterize();
  EXPECT_EQ(bitmap.width, 30);
  for (uint8_t alpha : bitmap.alpha) ASSERT_EQ(alpha, 0);
}

TEST_F(LabelTTFTest, TextIsDrawnIntoAPremultipliedTextureOfTheLabelsPixelSize) {
  // Set before the label is created, so that its layout and texture both use two pixels per point.
  engine::ContentScale::set(2);
  CCLabelTTF* label = CCLabelTTF::create("Draw me\n描画", "Helvetica", 14);
  const engine::TextLayout& laid = label->getTextLayout();

  engine::TextBitmap bitmap = laid.rasterize();
  ASSERT_EQ(bitmap.width, laid.pixelsWide());
  ASSERT_EQ(bitmap.height, laid.pixelsHigh());
  // Both lines carry ink: count lit pixels in the top and bottom halves.
  size_t top = 0, bottom = 0;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      // The bitmap is stored row by row with one alpha byte per pixel. The threshold leaves out
      // faint edge pixels, so only solid strokes count as ink.
      if (bitmap.alpha[static_cast<size_t>(y * bitmap.width + x)] > 128) (y < bitmap.height / 2 ? top : bottom)++;
    }
  }
  EXPECT_GT(top, 20u);
  EXPECT_GT(bottom, 20u);

  CCTexture2D* texture = label->getTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->getPixelsWide(), static_cast<unsigned>(laid.pixelsWide()));
  EXPECT_EQ(texture->getPixelsHigh(), static_cast<unsigned>(laid.pixelsHigh()));
  EXPECT_TRUE(texture->hasPremultipliedAlpha());
  EXPECT_EQ(label->getTexture(), texture);  // drawn once until the text changes
  // The whole texture is the label: coordinates run 0 to 1, corners at the content size.
  EXPECT_FLOAT_EQ(label->quad().tr.texCoords.u, 1);
  // The v coordinate runs downwards, so the bottom edge of the label is at 1.
  EXPECT_FLOAT_EQ(label->quad().bl.texCoords.v, 1);
  EXPECT_FLOAT_EQ(label->quad().tr.vertices.x, label->getContentSize().width);
  // The texture's colours are already multiplied by alpha, so the source factor is one; source
  // alpha would apply it twice and darken the edges.
  EXPECT_EQ(label->getBlendFunc().src, CC_GL_ONE);
  EXPECT_EQ(label->getBlendFunc().dst, CC_GL_ONE_MINUS_SRC_ALPHA);

  label->setString("");
  // Empty text has no texture at all, so code that draws or inspects a label has to expect null
  // here.
  EXPECT_EQ(label->getTexture(), nullptr);
  EXPECT_FLOAT_EQ(label->getContentSize().width, 0);
}

TEST_F(LabelTTFTest, SettersKeepTheirValuesAndRelayout) {
  CCLabelTTF* label = CCLabelTTF::create("left right", "GillSans-Bold", 18, CCSize(60, 0), kCCTextAlignmentLeft,
                                         kCCVerticalTextAlignmentTop);
  EXPECT_STREQ(label->getString(), "left right");
  EXPECT_STREQ(label->getFontName(), "GillSans-Bold");
  // At 60 points wide each word gets its own line. Clearing the dimensions below removes the
  // limit, and the text returns to one line without being set again.
  size_t wrapped = label->getTextLayout().lines().size();
  EXPECT_EQ(wrapped, 2u);
  label->setDimensions(CCSizeZero);
  EXPECT_EQ(label->getTextLayout().lines().size(), 1u);
  label->setHorizontalAlignment(kCCTextAlignmentRight);
  label->setVerticalAlignment(kCCVerticalTextAlignmentBottom);
  EXPECT_EQ(label->getHorizontalAlignment(), kCCTextAlignmentRight);
  EXPECT_EQ(label->getVerticalAlignment(), kCCVerticalTextAlignmentBottom);

  CCLabelTTF* empty = CCLabelTTF::create();
  EXPECT_STREQ(empty->getString(), "");
  EXPECT_FLOAT_EQ(empty->getFontSize(), 12);
  EXPECT_TRUE(empty->getContentSize().equals(CCSizeZero));
}

TEST_F(LabelTTFTest, MalformedUTF8BecomesReplacementCharacters) {
  // The literal is split because a hex escape takes every hex digit that follows, and 'b' is one.
  // The bad byte costs one replacement character and its neighbours survive.
  EXPECT_EQ(TextLayout::decodeUTF8("a\xff" "b"), (std::u32string { U'a', 0xFFFD, U'b' }));
  // A three-byte sequence cut off after two bytes gives one replacement for each byte, not one for
  // the whole sequence.
  EXPECT_EQ(TextLayout::decodeUTF8("\xe3\x81"), (std::u32string { 0xFFFD, 0xFFFD }));
  // An overlong encoding of zero is rejected byte by byte, so it cannot put a NUL into the text.
  EXPECT_EQ(TextLayout::decodeUTF8("\xc0\x80"), (std::u32string { 0xFFFD, 0xFFFD }));
  // The round trip covers sequences of one, three and four bytes.
  EXPECT_EQ(TextLayout::encodeUTF8(TextLayout::decodeUTF8("日本 ok 🎴")), "日本 ok 🎴");
}

}  // namespace
