// @file The primitive encodings: variable-length integers, floats, strings and their bounds.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

#include "engine/layout/CCBDecoder.h"
#include "engine/layout/CCBEncoder.h"

namespace {

using Bytes = std::vector<unsigned char>;

// One byte sequence with its two readings. The signed one folds the unsigned n: even n is n/2 and
// odd n is -(n+1)/2, so 4 reads as 2 and 5 as -3.
struct GammaCase {
  Bytes bytes;
  uint32_t uint;
  int32_t sint;
};

TEST(CCBDecoder, VariableLengthIntegersMatchTheFormatTable) {
  // Bits are taken from the lowest upwards: some zeros, a one, then as many value bits as there
  // were zeros. The result is one less than the number read. 0x14 gives 0, 0, 1, 0, 1: two zeros,
  // then binary 101, which is 5 and so stands for 4.
  const std::vector<GammaCase> cases = {
    { { 0x01 }, 0, 0 },   { { 0x02 }, 1, -1 },  { { 0x06 }, 2, 1 },   { { 0x04 }, 3, -2 },
    { { 0x14 }, 4, 2 },   { { 0x0c }, 5, -3 },  { { 0x1c }, 6, 3 },   { { 0x08 }, 7, -4 },
    { { 0x28 }, 9, -5 },  { { 0x78 }, 14, 7 },  { { 0x10, 0x00 }, 15, -8 }, { { 0x10, 0x01 }, 16, 8 },
    { { 0x00, 0x06, 0x06 }, 770, 385 }, { { 0x00, 0x5a, 0x04 }, 720, 360 },
  };
  for (const auto& c : cases) {
    engine::CCBDecoder asUInt(c.bytes.data(), c.bytes.size());
    uint32_t u = 0;
    ASSERT_TRUE(asUInt.readUInt(u)) << asUInt.error();
    EXPECT_EQ(u, c.uint);
    // Unused high bits of the last byte are skipped. 15 needs nine bits and therefore takes two
    // bytes.
    EXPECT_TRUE(asUInt.atEnd()) << "an integer fills whole bytes";

    engine::CCBDecoder asSInt(c.bytes.data(), c.bytes.size());
    int32_t s = 0;
    ASSERT_TRUE(asSInt.readSInt(s));
    EXPECT_EQ(s, c.sint);

    engine::CCBEncoder encoder;
    encoder.writeUInt(c.uint);
    EXPECT_EQ(encoder.bytes(), c.bytes) << "uint " << c.uint;
    engine::CCBEncoder signedEncoder;
    signedEncoder.writeSInt(c.sint);
    EXPECT_EQ(signedEncoder.bytes(), c.bytes) << "sint " << c.sint;
  }
}

TEST(CCBDecoder, IntegersRoundTripAcrossTheWholeRange) {
  // The list stops at UINT32_MAX - 1 because the format stores the value plus one, which has to
  // fit in 32 bits. The signed list stops at -INT_MAX for the same reason: INT_MIN would fold to
  // UINT32_MAX.
  const std::vector<uint32_t> unsignedValues = { 0, 1, 14, 15, 16, 254, 255, 256, 65535, 1u << 20, INT_MAX,
                                                 UINT32_MAX - 1 };
  const std::vector<int32_t> signedValues = { 0, -1, 1, 7, -8, 1000, -1000, INT_MAX, -INT_MAX };
  engine::CCBEncoder encoder;
  for (uint32_t v : unsignedValues) encoder.writeUInt(v);
  for (int32_t v : signedValues) encoder.writeSInt(v);
  // All values sit in one buffer, so a value read with the wrong length would also spoil those
  // after it.
  engine::CCBDecoder decoder(encoder.bytes().data(), encoder.size());
  for (uint32_t v : unsignedValues) {
    uint32_t read = 0;
    ASSERT_TRUE(decoder.readUInt(read));
    EXPECT_EQ(read, v);
  }
  for (int32_t v : signedValues) {
    int32_t read = 0;
    ASSERT_TRUE(decoder.readSInt(read));
    EXPECT_EQ(read, v);
  }
  EXPECT_TRUE(decoder.atEnd());
}

TEST(CCBDecoder, FloatTagsGiveConstantsIntegersAndRawSingles) {
  float pi = 3.14159f;
  unsigned char piBytes[4];
  std::memcpy(piBytes, &pi, 4);
  // Tags 0 to 3 stand alone for a constant. Tag 4 is followed by a signed integer: 0x50 0x01 holds
  // 21, less one is 20, which folds to 10. Tag 5 is followed by the four bytes of a float, and 9
  // is read the same way.
  const Bytes bytes = { 0, 1, 2, 3, 4, 0x50, 0x01, 5, piBytes[0], piBytes[1], piBytes[2], piBytes[3],
                        9, piBytes[0], piBytes[1], piBytes[2], piBytes[3] };
  const std::vector<float> expected = { 0.0f, 1.0f, -1.0f, 0.5f, 10.0f, pi, pi };
  engine::CCBDecoder decoder(bytes.data(), bytes.size());
  for (float value : expected) {
    // A value that is not among the expected ones, so a read that succeeds without storing
    // anything is noticed.
    float read = -99;
    ASSERT_TRUE(decoder.readFloat(read));
    EXPECT_EQ(read, value);
  }
  EXPECT_TRUE(decoder.atEnd());

  // The writer picks the shortest tag that holds the value exactly.
  engine::CCBEncoder encoder;
  for (float value : { 0.0f, 1.0f, -1.0f, 0.5f, 10.0f, pi }) encoder.writeFloat(value);
  // The first twelve bytes end with the float under tag 5; the writer does not produce the variant
  // under tag 9.
  EXPECT_EQ(encoder.bytes(), Bytes(bytes.begin(), bytes.begin() + 12));
}

TEST(CCBDecoder, StringsHaveABigEndianLengthAndMayHoldNewlines) {
  // Each string starts with a two-byte length. The first pair is zero, an empty string with no
  // bytes after it; the second is 4 and counts the newline.
  const Bytes bytes = { 0x00, 0x00, 0x00, 0x04, 'A', '\n', 'B', 'C' };
  engine::CCBDecoder decoder(bytes.data(), bytes.size());
  // Starts non-empty, so the read has to clear it and not merely leave it untouched.
  std::string empty = "x";
  std::string text;
  ASSERT_TRUE(decoder.readUtf8(empty));
  ASSERT_TRUE(decoder.readUtf8(text));
  EXPECT_EQ(empty, "");
  EXPECT_EQ(text, "A\nBC");

  engine::CCBEncoder encoder;
  // 300 is 0x012c, a length that needs both bytes and so shows their order.
  encoder.writeUtf8(std::string(300, 'x'));
  EXPECT_EQ(encoder.bytes()[0], 0x01);
  EXPECT_EQ(encoder.bytes()[1], 0x2c);
}

TEST(CCBDecoder, EveryReadPastTheEndFailsAndTheFirstErrorSticks) {
  struct Case {
    const char* name;
    Bytes bytes;
    // A plain function pointer is enough, since the lambdas capture nothing.
    bool (*read)(engine::CCBDecoder&);
    const char* error;
  };
  // The byte in each message is where the failing item starts: a float's data begins at 1 after
  // its tag, a string's text at 2 after its length, and an integer is named by its first byte.
  // 0x10 has four zeros and so needs four value bits, but only three are left. The bytes 00 00 80
  // 7f are infinity, low byte first.
  const std::vector<Case> cases = {
    { "empty byte", {}, [](engine::CCBDecoder& d) { unsigned char b; return d.readByte(b); }, "truncated data at byte 0" },
    { "gamma without its one bit", { 0x00 }, [](engine::CCBDecoder& d) { uint32_t v; return d.readUInt(v); },
      "truncated integer at byte 0" },
    { "gamma missing its value bits", { 0x10 }, [](engine::CCBDecoder& d) { uint32_t v; return d.readUInt(v); },
      "truncated integer at byte 0" },
    { "gamma longer than 32 bits", { 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0xff },
      [](engine::CCBDecoder& d) { uint32_t v; return d.readUInt(v); }, "integer too long at byte 0" },
    { "raw float cut short", { 5, 1, 2 }, [](engine::CCBDecoder& d) { float f; return d.readFloat(f); },
      "truncated data at byte 1" },
    { "float that is not finite", { 5, 0x00, 0x00, 0x80, 0x7f }, [](engine::CCBDecoder& d) { float f; return d.readFloat(f); },
      "float not finite at byte 1" },
    { "string longer than the data", { 0x00, 0x05, 'a', 'b' }, [](engine::CCBDecoder& d) { std::string s; return d.readUtf8(s); },
      "truncated data at byte 2" },
  };
  for (const auto& c : cases) {
    engine::CCBDecoder decoder(c.bytes.data(), c.bytes.size());
    EXPECT_FALSE(c.read(decoder)) << c.name;
    EXPECT_EQ(decoder.error(), c.error) << c.name;
    unsigned char b = 0;
    // The string case still has two bytes left at this point, so the failure comes from the
    // remembered error and not from the end of the data.
    EXPECT_FALSE(decoder.readByte(b)) << c.name << ": reads after a failure fail too";
    EXPECT_EQ(decoder.error(), c.error) << c.name;
  }
}

}  // namespace
