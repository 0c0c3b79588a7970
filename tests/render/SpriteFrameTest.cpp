// @file Sprite frames and the sprite-frame cache: sheet formats 0 to 3, aliases, removal, bad sheets.
#include <gtest/gtest.h>

#include <plist/plist.h>

#include <cstdlib>

#include "engine/base/CCLog.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/render/CCTexture2D.h"
#include "engine/render/CCTextureCache.h"
#include "engine/render/ContentScale.h"
#include "engine/render/GeometryStrings.h"
#include "render/RenderFixtures.h"

namespace {

using render_test::ResourceTest;

// A sheet as texture packers write it: the frames dictionary, then the metadata.
std::string sheetXml(const std::string& frames, const std::string& metadata) {
  // The frames text must already hold complete key and dict pairs. An empty metadata text leaves
  // out the metadata key altogether instead of writing an empty dictionary.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n" +
         frames + "</dict>\n" + (metadata.empty() ? "" : "<key>metadata</key><dict>" + metadata + "</dict>\n") +
         "</dict></plist>\n";
}

// An empty texture name leaves textureFileName out, which is how a test makes a sheet that does
// not say where its texture is.
std::string metadata(int format, const std::string& texture) {
  std::string text = "<key>format</key><integer>" + std::to_string(format) + "</integer>";
  if (!texture.empty()) text += "<key>textureFileName</key><string>" + texture + "</string>";
  return text;
}

class SpriteFrameTest : public ResourceTest {
 protected:
  void writeTexture(const std::string& name) {
    // Both calls must use the same size, because writePng insists on width * height * 4 bytes,
    // here 64 * 32 * 4 = 8192.
    render_test::writePng(m_dir.file(name), 64, 32, render_test::solid(64, 32, 200, 10, 10));
  }
  CCSpriteFrameCache* cache() { return CCSpriteFrameCache::sharedSpriteFrameCache(); }
};

// Two frames that differ on purpose: icon.png is rotated, has an offset and a source size larger
// than its rectangle, while plain.png has none of these. Several tests rely on there being exactly
// two, and on their names.
const char* const kFormat2Frames =
    "<key>icon.png</key><dict>"
    "<key>frame</key><string>{{2,4},{30,20}}</string>"
    "<key>offset</key><string>{1,-2}</string>"
    "<key>rotated</key><true/>"
    "<key>sourceColorRect</key><string>{{3,2},{30,20}}</string>"
    "<key>sourceSize</key><string>{34,28}</string></dict>"
    "<key>plain.png</key><dict>"
    "<key>frame</key><string>{{40,0},{10,10}}</string>"
    "<key>offset</key><string>{0,0}</string>"
    "<key>rotated</key><false/>"
    "<key>sourceSize</key><string>{10,10}</string></dict>";

TEST_F(SpriteFrameTest, Format2SheetGivesFramesWithOffsetRotationAndOriginalSize) {
  writeTexture("ui/sheet_texture.png");
  m_dir.write("ui/sheet.plist", sheetXml(kFormat2Frames, metadata(2, "sheet_texture.png")));
  // At scale 2 a point covers two pixels, so each value in points below is half of its pixel
  // value. With the scale of 1 from SetUp the two sets of getters would agree and a mix-up would
  // go unnoticed.
  engine::ContentScale::set(2.f);

  cache()->addSpriteFramesWithFile("ui/sheet.plist");
  CCSpriteFrame* icon = cache()->spriteFrameByName("icon.png");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->getRectInPixels(), CCRect(2, 4, 30, 20));
  // The whole rectangle is divided by the scale, position as well as size: 2,4,30,20 in pixels
  // becomes 1,2,15,10 in points.
  EXPECT_EQ(icon->getRect(), CCRect(1, 2, 15, 10));
  EXPECT_TRUE(icon->isRotated());
  EXPECT_EQ(icon->getOffsetInPixels(), CCPoint(1, -2));
  // Halving keeps the fraction and the sign: 1,-2 becomes 0.5,-1.
  EXPECT_EQ(icon->getOffset(), CCPoint(0.5f, -1));
  EXPECT_EQ(icon->getOriginalSizeInPixels(), CCSize(34, 28));
  EXPECT_EQ(icon->getOriginalSize(), CCSize(17, 14));
  // The texture named in the metadata, found beside the sheet.
  EXPECT_EQ(icon->getTexture(), CCTextureCache::sharedTextureCache()->textureForKey("ui/sheet_texture.png"));
  // The comparison above would also hold if both sides were null, so this line is what proves that
  // a texture was loaded.
  ASSERT_NE(icon->getTexture(), nullptr);
  EXPECT_EQ(icon->getTexture()->getPixelsWide(), 64u);

  CCSpriteFrame* plain = cache()->spriteFrameByName("plain.png");
  ASSERT_NE(plain, nullptr);
  // The neighbour's rotation must not carry over from icon.png, which stands before it in the
  // sheet.
  EXPECT_FALSE(plain->isRotated());
  EXPECT_EQ(cache()->spriteFrameCount(), 2u);
}

// Format 3 from a binary property list, with aliases.
TEST_F(SpriteFrameTest, Format3BinarySheetGivesFramesAndAliases) {
  writeTexture("packed.png");
  // The tree is built in memory and written in the binary form, so this test covers the other
  // encoding of a property list besides the XML of sheetXml.
  plist_t root = plist_new_dict();
  plist_t frames = plist_new_dict();
  plist_t frame = plist_new_dict();
  plist_dict_set_item(frame, "textureRect", plist_new_string("{{10,12},{20,16}}"));
  plist_dict_set_item(frame, "spriteSize", plist_new_string("{20,16}"));
  plist_dict_set_item(frame, "spriteOffset", plist_new_string("{-1,3}"));
  plist_dict_set_item(frame, "spriteSourceSize", plist_new_string("{24,22}"));
  plist_dict_set_item(frame, "textureRotated", plist_new_bool(1));
  plist_t aliases = plist_new_array();
  plist_array_append_item(aliases, plist_new_string("hero_idle"));
  plist_array_append_item(aliases, plist_new_string("hero_default"));
  // Adding a node to a dictionary or array hands it over to that parent, so none of these nodes is
  // freed on its own.
  plist_dict_set_item(frame, "aliases", aliases);
  plist_dict_set_item(frames, "hero.png", frame);
  plist_dict_set_item(root, "frames", frames);
  plist_t meta = plist_new_dict();
  plist_dict_set_item(meta, "format", plist_new_uint(3));
  plist_dict_set_item(meta, "textureFileName", plist_new_string("packed.png"));
  plist_dict_set_item(root, "metadata", meta);
  char* bytes = nullptr;
  uint32_t length = 0;
  plist_to_bin(root, &bytes, &length);
  // Freeing the root frees the whole tree. The encoded bytes are a separate buffer and stay valid
  // until the free below.
  plist_free(root);
  ASSERT_NE(bytes, nullptr);
  // Binary data may contain zero bytes, so the string is built with the length; without it the
  // copy would end at the first zero.
  m_dir.write("packed.plist", std::string(bytes, length));
  std::free(bytes);

  cache()->addSpriteFramesWithFile("packed.plist");
  CCSpriteFrame* hero = cache()->spriteFrameByName("hero.png");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->getRectInPixels(), CCRect(10, 12, 20, 16));
  EXPECT_TRUE(hero->isRotated());
  EXPECT_EQ(hero->getOffsetInPixels(), CCPoint(-1, 3));
  EXPECT_EQ(hero->getOriginalSizeInPixels(), CCSize(24, 22));
  // An alias leads to the very same object, not to an equal copy, so pointers are compared.
  EXPECT_EQ(cache()->spriteFrameByName("hero_idle"), hero);
  EXPECT_EQ(cache()->spriteFrameByName("hero_default"), hero);

  // Removing by an alias removes the frame and all its names.
  cache()->removeSpriteFrameByName("hero_idle");
  // The log is emptied so that only the next two lookups are counted. Each one fails and logs one
  // line, which makes the 2 expected at the end.
  engine::LogRecorder::getInstance()->clear();
  EXPECT_EQ(cache()->spriteFrameByName("hero.png"), nullptr);
  EXPECT_EQ(cache()->spriteFrameByName("hero_default"), nullptr);
  EXPECT_EQ(engine::LogRecorder::getInstance()->countContaining("no sprite frame named"), 2u);
}

TEST_F(SpriteFrameTest, EveryFormatReadsTheSameGeometry) {
  struct Case {
    int format;
    const char* frame;
    bool rotated;
  };
  // Each entry spells one geometry in the keys of its own format. Format 0 gives plain numbers and
  // a height of -10, which must come out as 10; format 2 has spaces inside the braces, which must
  // not matter. The rows for formats 0 and 1 carry no rotation key, so their frames must come out
  // unrotated.
  const Case cases[] = {
      {0,
       "<key>x</key><real>4</real><key>y</key><real>6</real><key>width</key><real>12</real>"
       "<key>height</key><real>8</real><key>offsetX</key><real>1</real><key>offsetY</key><real>-1</real>"
       "<key>originalWidth</key><integer>14</integer><key>originalHeight</key><integer>-10</integer>",
       false},
      {1,
       "<key>frame</key><string>{{4,6},{12,8}}</string><key>offset</key><string>{1,-1}</string>"
       "<key>sourceSize</key><string>{14,10}</string>",
       false},
      {2,
       "<key>frame</key><string>{{4, 6}, {12, 8}}</string><key>offset</key><string>{1,-1}</string>"
       "<key>rotated</key><true/><key>sourceSize</key><string>{14,10}</string>",
       true},
      {3,
       "<key>textureRect</key><string>{{4,6},{12,8}}</string><key>spriteSize</key><string>{12,8}</string>"
       "<key>spriteOffset</key><string>{1,-1}</string><key>spriteSourceSize</key><string>{14,10}</string>"
       "<key>textureRotated</key><true/><key>aliases</key><array/>",
       true},
  };
  writeTexture("sheet.png");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    // Every sheet names its frame f, so a frame left from the round before could pass for the new
    // one.
    cache()->removeSpriteFrames();
    const std::string name = "format" + std::to_string(c.format) + ".plist";
    // The format number is part of the file name, so each round adds a sheet the cache has not met
    // before.
    m_dir.write(name, sheetXml(std::string("<key>f</key><dict>") + c.frame + "</dict>", metadata(c.format, "sheet.png")));
    cache()->addSpriteFramesWithFile(name.c_str());
    CCSpriteFrame* frame = cache()->spriteFrameByName("f");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getRectInPixels(), CCRect(4, 6, 12, 8));
    EXPECT_EQ(frame->getOffsetInPixels(), CCPoint(1, -1));
    EXPECT_EQ(frame->getOriginalSizeInPixels(), CCSize(14, 10));
    EXPECT_EQ(frame->isRotated(), c.rotated);
  }
}

TEST_F(SpriteFrameTest, TextureDefaultsToTheSheetNameWithPng) {
  writeTexture("atlas.png");
  // With no texture named in the metadata, atlas.plist must lead to atlas.png. No other image
  // exists in the folder, so a wrong guess would find nothing.
  m_dir.write("atlas.plist", sheetXml(kFormat2Frames, metadata(2, "")));
  cache()->addSpriteFramesWithFile("atlas.plist");
  ASSERT_NE(cache()->spriteFrameByName("icon.png"), nullptr);
  EXPECT_EQ(cache()->spriteFrameByName("icon.png")->getTexture(),
            CCTextureCache::sharedTextureCache()->textureForKey("atlas.png"));
}

TEST_F(SpriteFrameTest, ExplicitTextureVariantsUseTheGivenTexture) {
  writeTexture("other.png");
  // The metadata names a file that does not exist, so frames can only appear if the texture given
  // by the caller takes precedence.
  m_dir.write("sheet.plist", sheetXml(kFormat2Frames, metadata(2, "not-there.png")));
  cache()->addSpriteFramesWithFile("sheet.plist", "other.png");
  CCTexture2D* other = CCTextureCache::sharedTextureCache()->textureForKey("other.png");
  ASSERT_NE(other, nullptr);
  ASSERT_NE(cache()->spriteFrameByName("icon.png"), nullptr);
  EXPECT_EQ(cache()->spriteFrameByName("icon.png")->getTexture(), other);

  // The frames have to go first: the same sheet is added again below, and frames still in the
  // cache would make that second call prove nothing.
  cache()->removeSpriteFrames();
  // This variant takes a texture object instead of a file name and must end with the same texture
  // in the frames.
  cache()->addSpriteFramesWithFile("sheet.plist", other);
  EXPECT_EQ(cache()->spriteFrameByName("plain.png")->getTexture(), other);
}

TEST_F(SpriteFrameTest, UnusedFramesAreRemovedAndTheirSheetCanBeAddedAgain) {
  writeTexture("sheet.png");
  m_dir.write("sheet.plist", sheetXml(kFormat2Frames, metadata(2, "sheet.png")));
  cache()->addSpriteFramesWithFile("sheet.plist");
  CCSpriteFrame* kept = cache()->spriteFrameByName("icon.png");
  // The extra reference marks icon.png as in use. plain.png is held by the cache alone, so it is
  // the one that removeUnusedSpriteFrames drops, leaving a count of 1.
  kept->retain();

  cache()->removeUnusedSpriteFrames();
  EXPECT_EQ(cache()->spriteFrameCount(), 1u);
  EXPECT_EQ(cache()->spriteFrameByName("icon.png"), kept);

  // The sheet lost a frame, so reading it again brings the frame back; kept frames stay.
  cache()->addSpriteFramesWithFile("sheet.plist");
  EXPECT_EQ(cache()->spriteFrameCount(), 2u);
  // The same pointer shows that the second reading did not replace a frame that code outside the
  // cache may still hold.
  EXPECT_EQ(cache()->spriteFrameByName("icon.png"), kept);
  kept->release();

  // Removal by sheet takes out both frames, and the sheet must be readable again afterwards, so
  // the count goes from 2 to 0 and back to 2.
  cache()->removeSpriteFramesFromFile("sheet.plist");
  EXPECT_EQ(cache()->spriteFrameCount(), 0u);
  cache()->addSpriteFramesWithFile("sheet.plist");
  EXPECT_EQ(cache()->spriteFrameCount(), 2u);
}

TEST_F(SpriteFrameTest, SheetAlreadyAddedIsNotReadAgain) {
  writeTexture("sheet.png");
  m_dir.write("sheet.plist", sheetXml(kFormat2Frames, metadata(2, "sheet.png")));
  cache()->addSpriteFramesWithFile("sheet.plist");
  // One of the two frames is now missing, while the sheet itself has been added before.
  cache()->removeSpriteFrameByName("plain.png");
  // Removing one frame by name also lets its sheet be read again.
  cache()->addSpriteFramesWithFile("sheet.plist");
  EXPECT_NE(cache()->spriteFrameByName("plain.png"), nullptr);

  // The replacement differs from the sheet's own frame as an object, so the pointer comparison at
  // the end tells which of the two is stored under the name.
  CCSpriteFrame* replacement = CCSpriteFrame::create("sheet.png", CCRect(0, 0, 1, 1));
  cache()->addSpriteFrame(replacement, "icon.png");
  // No name of the sheet is missing this time, so adding it again must leave the replacement where
  // it is.
  cache()->addSpriteFramesWithFile("sheet.plist");
  EXPECT_EQ(cache()->spriteFrameByName("icon.png"), replacement);
}

TEST_F(SpriteFrameTest, BadSheetsAddNothingWithOneLoggedError) {
  writeTexture("sheet.png");
  // Each file fails at a different stage: text that is no property list, a list without frames,
  // format 9 where 0 to 3 are known, and a texture that does not exist. The list below adds a
  // sheet that is not there at all.
  m_dir.write("garbage.plist", "not a property list");
  m_dir.write("noframes.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><string>b</string></dict></plist>");
  m_dir.write("format9.plist", sheetXml(kFormat2Frames, metadata(9, "sheet.png")));
  m_dir.write("notexture.plist", sheetXml(kFormat2Frames, metadata(2, "absent.png")));
  // The length 64 is passed because the literal holds a zero byte after the first 48 characters;
  // without the length the string would end there and the zero byte would never reach the file.
  m_dir.write("nul.plist", std::string("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>\0</dict></plist>", 64));
  for (const char* sheet : {"missing.plist", "garbage.plist", "noframes.plist", "format9.plist", "notexture.plist",
                            "nul.plist"}) {
    SCOPED_TRACE(sheet);
    // Clearing in each round makes the expected single error belong to the sheet being tried, not
    // to the ones before it.
    engine::LogRecorder::getInstance()->clear();
    cache()->addSpriteFramesWithFile(sheet);
    EXPECT_EQ(cache()->spriteFrameCount(), 0u);
    EXPECT_EQ(engine::LogRecorder::getInstance()->lines(engine::LogLevel::Error).size(), 1u);
  }
}

TEST_F(SpriteFrameTest, MalformedFrameIsSkippedAndTheRestLoaded) {
  writeTexture("sheet.png");
  // The size part {3} has one number where two are needed, so this frame cannot be read. It stands
  // beside two good ones, hence the count of 2 below and one error with its name.
  const std::string frames = std::string(kFormat2Frames) +
                             "<key>broken.png</key><dict><key>frame</key><string>{{1,2},{3}}</string></dict>";
  m_dir.write("sheet.plist", sheetXml(frames, metadata(2, "sheet.png")));
  cache()->addSpriteFramesWithFile("sheet.plist");
  EXPECT_EQ(cache()->spriteFrameCount(), 2u);
  EXPECT_EQ(errorsContaining("broken.png"), 1u);
}

TEST_F(SpriteFrameTest, FramesMadeInCodeConvertPointsAndPixels) {
  engine::ContentScale::set(2.f);
  auto* texture = new CCTexture2D();
  // RGBA8888 takes four bytes a pixel, so 16 by 16 pixels need 1024 bytes.
  std::vector<unsigned char> pixels(16 * 16 * 4, 255);
  ASSERT_TRUE(texture->initWithData(pixels.data(), kCCTexture2DPixelFormat_RGBA8888, 16, 16, CCSize(16, 16)));

  CCSpriteFrame* inPoints = CCSpriteFrame::createWithTexture(texture, CCRect(1, 2, 3, 4));
  // The short form takes points, so at scale 2 the rectangle 1,2,3,4 is stored as 2,4,6,8 pixels.
  // The original size falls back to the size of the rectangle, and the offset to zero.
  EXPECT_EQ(inPoints->getRectInPixels(), CCRect(2, 4, 6, 8));
  EXPECT_EQ(inPoints->getOriginalSize(), CCSize(3, 4));
  EXPECT_EQ(inPoints->getOffset(), CCPointZero);

  CCSpriteFrame* inPixels = CCSpriteFrame::createWithTexture(texture, CCRect(2, 4, 6, 8), true, CCPoint(2, 2), CCSize(10, 12));
  // The long form takes the rectangle, offset and original size in pixels, so the getters in
  // points return halves: the size 10,12 becomes 5,6.
  EXPECT_EQ(inPixels->getRect(), CCRect(1, 2, 3, 4));
  EXPECT_EQ(inPixels->getOffset(), CCPoint(1, 1));
  EXPECT_EQ(inPixels->getOriginalSize(), CCSize(5, 6));
  EXPECT_EQ(inPixels->getTexture(), texture);

  auto* copy = static_cast<CCSpriteFrame*>(inPixels->copy());
  EXPECT_EQ(copy->getRectInPixels(), inPixels->getRectInPixels());
  // The rotation came from the third argument above, and the copy has to carry it along with the
  // rectangle and texture.
  EXPECT_TRUE(copy->isRotated());
  EXPECT_EQ(copy->getTexture(), texture);
  // The copy belongs to the caller and is released by hand, unlike the two frames from
  // createWithTexture.
  copy->release();
  // Draining first lets autoreleased frames go before the test gives up its own reference to the
  // texture.
  render_test::drainAutoreleasePool();
  texture->release();
}

TEST_F(SpriteFrameTest, FrameOfAFileLoadsItsTextureWhenFirstAsked) {
  writeTexture("late.png");
  CCSpriteFrame* frame = CCSpriteFrame::create("late.png", CCRect(0, 0, 8, 8));
  // A count of 0 shows that making the frame only remembers the file name; the next line is what
  // loads the texture.
  EXPECT_EQ(CCTextureCache::sharedTextureCache()->textureCount(), 0u);
  ASSERT_NE(frame->getTexture(), nullptr);
  EXPECT_EQ(frame->getTexture(), CCTextureCache::sharedTextureCache()->textureForKey("late.png"));
  // A frame can be made for a file that does not exist. The failure shows up only as a null
  // texture when asked for.
  EXPECT_EQ(CCSpriteFrame::create("absent.png", CCRect(0, 0, 8, 8))->getTexture(), nullptr);
}

TEST(GeometryStrings, ParsesShapesAndRefusesMalformedText) {
  using engine::GeometryStrings;
  CCRect rect;
  EXPECT_TRUE(GeometryStrings::parseRect("{{1,2},{3,4}}", rect));
  EXPECT_EQ(rect, CCRect(1, 2, 3, 4));
  // Blanks around braces and numbers, a minus sign and an exponent are accepted; 3e1 is read as
  // 30.
  EXPECT_TRUE(GeometryStrings::parseRect(" { { -1.5 , 2 } , { 3e1 , 4 } } ", rect));
  EXPECT_EQ(rect, CCRect(-1.5f, 2, 30, 4));
  CCPoint point;
  EXPECT_TRUE(GeometryStrings::parsePoint("{7,-8}", point));
  EXPECT_EQ(point, CCPoint(7, -8));
  CCSize size;
  EXPECT_TRUE(GeometryStrings::parseSize("{5, 6}", size));
  EXPECT_EQ(size, CCSize(5, 6));

  // Among these are a point in place of a rectangle, a size with one number, a missing last brace,
  // text after the end and a letter for a number.
  for (const char* bad : {"", "{}", "{1,2}", "{{1,2},{3}}", "{{1,2},{3,4}", "{{1,2},{3,4}}x", "{{a,2},{3,4}}"}) {
    SCOPED_TRACE(bad);
    CCRect untouched(9, 9, 9, 9);
    EXPECT_FALSE(GeometryStrings::parseRect(bad, untouched));
    // A refused text must leave the caller's value alone, even where its first numbers could be
    // read, as in {{1,2},{3}}.
    EXPECT_EQ(untouched, CCRect(9, 9, 9, 9));
  }
  EXPECT_FALSE(GeometryStrings::parsePoint("{1}", point));
  EXPECT_FALSE(GeometryStrings::parseSize("1,2", size));
}

}  // namespace
