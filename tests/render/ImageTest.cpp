// @file Decoding PNG and JPEG files and data, premultiplied alpha, saving, and bad input.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/base/CCLog.h"
#include "engine/render/CCImage.h"
#include "render/RenderFixtures.h"

namespace {

using render_test::ResourceTest;

// Writes small PNG and JPEG files into the test folder, loads them with CCImage and compares size,
// alpha flags and pixels. The sources are made by helpers from known pixels, so the expected bytes
// can be worked out by hand. PNG pixels with alpha are expected premultiplied, and the save test
// checks that a trip through a file and back leaves them the same. Failures are checked by the
// false result and by the error log, which is cleared before a step whose errors are counted
// exactly. Most damaged inputs are cut from valid files, so that decoding can get some way before
// it fails.
class ImageTest : public ResourceTest {
 protected:
  std::string readBytes(const std::string& name) const {
    std::ifstream in(m_dir.file(name), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
};

// Four straight-alpha pixels: opaque, half, clear, nearly opaque.
const std::vector<unsigned char> kStraight = {200, 100, 50, 255, 200, 100, 50, 128, 90, 180, 30, 0, 255, 255, 255, 254};
// The same premultiplied: colour × alpha / 255, rounded.
const std::vector<unsigned char> kPremultiplied = {200, 100, 50, 255, 100, 50, 25, 128, 0, 0, 0, 0, 254, 254, 254, 254};

TEST_F(ImageTest, PngWithAlphaLoadsPremultipliedThroughTheSearchPath) {
  render_test::writePng(m_dir.file("quad.png"), 2, 2, kStraight);

  CCImage image;
  ASSERT_TRUE(image.initWithImageFile("quad.png"));
  EXPECT_EQ(image.getWidth(), 2);
  EXPECT_EQ(image.getHeight(), 2);
  EXPECT_TRUE(image.hasAlpha());
  EXPECT_TRUE(image.isPremultipliedAlpha());
  // Two by two pixels at four bytes each.
  ASSERT_EQ(image.getDataLen(), 16);
  // For the second pixel, 200 × 128 / 255 = 100.4 gives 100 and 100 × 128 / 255 = 50.2 gives 50.
  // The clear pixel loses its colour altogether, so its 90, 180, 30 cannot be recovered.
  EXPECT_EQ(std::vector<unsigned char>(image.getData(), image.getData() + 16), kPremultiplied);
}

TEST_F(ImageTest, OpaquePngKeepsItsColoursAndHasNoAlpha) {
  std::vector<unsigned char> pixels = {1, 2, 3, 255, 250, 251, 252, 255, 0, 0, 0, 255, 128, 64, 32, 255,
                                       9, 8, 7, 255, 66, 77, 88, 255};
  // The last argument writes the file without an alpha channel, so the 255s expected below are
  // filled in by the decoder.
  render_test::writePng(m_dir.file("rgb.png"), 3, 2, pixels, false);

  CCImage image;
  // A full path this time, where the test above gave a bare name to be looked up.
  ASSERT_TRUE(image.initWithImageFile(m_dir.file("rgb.png").c_str()));
  EXPECT_EQ(image.getWidth(), 3);
  EXPECT_EQ(image.getHeight(), 2);
  EXPECT_FALSE(image.hasAlpha());
  EXPECT_FALSE(image.isPremultipliedAlpha());
  EXPECT_EQ(std::vector<unsigned char>(image.getData(), image.getData() + image.getDataLen()), pixels);
}

TEST_F(ImageTest, JpegFileAndDataDecodeToNearlyTheColoursWritten) {
  // Left half red, right half blue, 16 × 8: flat areas survive compression within a few levels.
  std::vector<unsigned char> rgb;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 16; ++x) rgb.insert(rgb.end(), {static_cast<unsigned char>(x < 8 ? 220 : 10), 20,
                                                        static_cast<unsigned char>(x < 8 ? 30 : 230)});
  }
  render_test::writeJpeg(m_dir.file("photo.jpg"), 16, 8, rgb);

  CCImage fromFile;
  ASSERT_TRUE(fromFile.initWithImageFile("photo.jpg"));
  // The same bytes are decoded from memory, so both ways of loading have to meet the same limits.
  std::string bytes = readBytes("photo.jpg");
  CCImage fromData;
  ASSERT_TRUE(fromData.initWithImageData(&bytes[0], static_cast<int>(bytes.size())));

  for (CCImage* image : {&fromFile, &fromData}) {
    EXPECT_EQ(image->getWidth(), 16);
    EXPECT_EQ(image->getHeight(), 8);
    EXPECT_FALSE(image->hasAlpha());
    // Row 4, column 2 starts at byte (4 × 16 + 2) × 4 = 264. Columns 2 and 13 keep away from the
    // colour edge at x = 8, where JPEG compression smears most.
    const unsigned char* left = image->getData() + (4 * 16 + 2) * 4;
    const unsigned char* right = image->getData() + (4 * 16 + 13) * 4;
    EXPECT_NEAR(left[0], 220, 8);
    EXPECT_NEAR(left[2], 30, 8);
    EXPECT_NEAR(right[0], 10, 8);
    EXPECT_NEAR(right[2], 230, 8);
    EXPECT_EQ(left[3], 255);
  }
}

TEST_F(ImageTest, PngDataIsRecognisedBySignatureWhateverFormatIsClaimed) {
  render_test::writePng(m_dir.file("quad.png"), 2, 2, kStraight);
  std::string bytes = readBytes("quad.png");

  CCImage image;
  // The call claims JPEG for PNG bytes; the eight signature bytes at the start decide, not the
  // argument.
  ASSERT_TRUE(image.initWithImageData(&bytes[0], static_cast<int>(bytes.size()), CCImage::kFmtJpg));
  EXPECT_EQ(std::vector<unsigned char>(image.getData(), image.getData() + 16), kPremultiplied);
}

TEST_F(ImageTest, SavedPngReadsBackWithTheSamePixels) {
  render_test::writePng(m_dir.file("quad.png"), 2, 2, kStraight);
  CCImage original;
  ASSERT_TRUE(original.initWithImageFile("quad.png"));

  // With alpha: straight alpha in the file, so the premultiplied pixels come back unchanged.
  ASSERT_TRUE(original.saveToFile(m_dir.file("out/copy.png").c_str(), false));
  CCImage copy;
  // Saving divides by the alpha and loading multiplies again: 100 at alpha 128 is stored as 199,
  // and 199 × 128 / 255 = 99.9 rounds back to 100.
  ASSERT_TRUE(copy.initWithImageFile("out/copy.png"));
  EXPECT_TRUE(copy.hasAlpha());
  EXPECT_EQ(std::vector<unsigned char>(copy.getData(), copy.getData() + 16), kPremultiplied);

  // As RGB (the default): alpha is dropped.
  ASSERT_TRUE(original.saveToFile(m_dir.file("rgb.png").c_str()));
  CCImage rgb;
  ASSERT_TRUE(rgb.initWithImageFile("rgb.png"));
  EXPECT_FALSE(rgb.hasAlpha());
  // Byte 15 is the alpha of the fourth pixel. It was 254 in the original, so 255 shows that the
  // alpha was left out of the file and not copied.
  EXPECT_EQ(rgb.getData()[4 * 3 + 3], 255);
}

TEST_F(ImageTest, RawDataIsTakenAsRgbaAndShortDataRefused) {
  std::vector<unsigned char> pixels = render_test::solid(3, 2, 10, 20, 30, 40);
  CCImage image;
  // The final true states that the pixels are already premultiplied, and the image reports it
  // back.
  ASSERT_TRUE(image.initWithRawData(pixels.data(), static_cast<int>(pixels.size()), 3, 2, 8, true));
  EXPECT_TRUE(image.hasAlpha());
  EXPECT_TRUE(image.isPremultipliedAlpha());
  EXPECT_EQ(image.getDataLen(), 24);

  engine::LogRecorder::getInstance()->clear();
  CCImage shortImage;
  // 3 × 2 pixels need 24 bytes, so 23 is one too few and nothing may be kept.
  EXPECT_FALSE(shortImage.initWithRawData(pixels.data(), 23, 3, 2));
  EXPECT_EQ(errorsContaining("CCImage"), 1u);
  EXPECT_EQ(shortImage.getData(), nullptr);
}

// Every kind of bad file: false, one logged error, nothing kept.
TEST_F(ImageTest, MissingOrCorruptFilesFailWithOneLoggedError) {
  render_test::writePng(m_dir.file("good.png"), 2, 2, kStraight);
  const std::string png = readBytes("good.png");
  render_test::writeJpeg(m_dir.file("good.jpg"), 16, 16, std::vector<unsigned char>(16 * 16 * 3, 128));
  const std::string jpeg = readBytes("good.jpg");

  struct Case {
    const char* name;
    std::string bytes;
    // False leaves the file unwritten, which makes the case of a missing file.
    bool create;
  };
  // In bad-crc.png eight bytes from offset 40 are overwritten and the length stays the same. That
  // lies behind the 8-byte signature and the 25-byte header chunk, so the size is still read
  // correctly and the damage shows only later.
  const Case cases[] = {
      {"missing.png", "", false},
      {"empty.png", "", true},
      {"text.png", "this is not a picture at all", true},
      {"signature-only.png", png.substr(0, 8), true},
      {"truncated.png", png.substr(0, png.size() / 2), true},
      {"bad-crc.png", png.substr(0, 40) + std::string(8, '\x55') + png.substr(48), true},
      {"truncated.jpg", jpeg.substr(0, jpeg.size() / 2), true},
      {"header-only.jpg", jpeg.substr(0, 4), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.create) m_dir.write(c.name, c.bytes);
    engine::LogRecorder::getInstance()->clear();
    CCImage image;
    EXPECT_FALSE(image.initWithImageFile(c.name));
    EXPECT_EQ(errorsContaining("CCImage"), 1u);
    // Together with the line above: the only error logged is the one from CCImage, so a failure in
    // the decoder must not be reported twice.
    EXPECT_EQ(engine::LogRecorder::getInstance()->lines(engine::LogLevel::Error).size(), 1u);
    // Even the truncated files, whose first part is valid, must leave no half-decoded pixels
    // behind.
    EXPECT_EQ(image.getData(), nullptr);
  }
}

TEST_F(ImageTest, SavingNothingOrToAnUnwritablePlaceFails) {
  CCImage empty;
  // An image that was never loaded has no pixels to write, so saving reports an error.
  EXPECT_FALSE(empty.saveToFile(m_dir.file("empty.png").c_str()));
  EXPECT_EQ(errorsContaining("CCImage"), 1u);

  std::vector<unsigned char> pixels = render_test::solid(1, 1, 1, 2, 3);
  CCImage image;
  ASSERT_TRUE(image.initWithRawData(pixels.data(), 4, 1, 1));
  // A plain file takes the name of the folder, so blocker/out.png cannot be created whatever
  // rights the user running the test has.
  m_dir.write("blocker", "a file where a folder should be");
  engine::LogRecorder::getInstance()->clear();
  EXPECT_FALSE(image.saveToFile(m_dir.file("blocker/out.png").c_str()));
  EXPECT_EQ(engine::LogRecorder::getInstance()->lines(engine::LogLevel::Error).size(), 1u);
}

}  // namespace
