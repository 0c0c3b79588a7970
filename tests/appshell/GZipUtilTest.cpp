// @file Base64 and gzip decoding: valid, truncated, corrupt and non-gzip bodies.
#include "Classes/core/GZipUtil.h"

#include <zlib.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "tests/appshell/AppShellTest.h"

namespace appshelltest {
namespace {

// A gzip member of `text` made by zlib, with an optional file name in its header.
std::string gzipOf(const std::string& text, const char* fileName = nullptr) {
  // Zeroed because deflateInit2 reads the allocator fields, where null selects zlib's own
  // allocator.
  z_stream stream {};
  // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of the zlib
  // ones.
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY);
  gz_header header {};
  // The header keeps a pointer to these characters and deflate reads them later, so the string
  // must live until deflate has run.
  std::string name = fileName ? fileName : "";
  if (fileName) {
    header.name = reinterpret_cast<Bytef*>(name.data());
    deflateSetHeader(&stream, &header);
  }
  // Sized after the header is set, with room to spare, so that the single Z_FINISH call below can
  // write the whole member.
  std::string out(deflateBound(&stream, text.size()) + 64, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// Turns three bytes into four characters and pads a short last group. For "A" (65) the first index
// is 65 >> 2 = 16 and the second (65 & 3) << 4 = 16, which gives "QQ==".
std::string base64Of(const std::string& bytes) {
  static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // The cast keeps bytes from 0x80 up from turning negative and spoiling the table index.
    const unsigned a = static_cast<unsigned char>(bytes[i]);
    const unsigned b = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
    const unsigned c = i + 2 < bytes.size() ? static_cast<unsigned char>(bytes[i + 2]) : 0;
    text += kAlphabet[a >> 2];
    text += kAlphabet[((a & 3) << 4) | (b >> 4)];
    text += i + 1 < bytes.size() ? kAlphabet[((b & 15) << 2) | (c >> 6)] : '=';
    text += i + 2 < bytes.size() ? kAlphabet[c & 63] : '=';
  }
  return text;
}

// Raw decode that frees its block.
bool rawDecode(const std::string& body, std::string& out) {
  // Starts at a wrong value that the decoder has to overwrite; the check on the empty body depends
  // on getting 0 here.
  size_t length = 999;
  unsigned char* block =
      GZipUtil::decodeGzip2Raw(reinterpret_cast<const unsigned char*>(body.data()), body.size(), &length);
  if (!block) return false;
  out.assign(reinterpret_cast<char*>(block), length);
  // The decoder must put a zero byte just behind the data, outside the reported length. It is read
  // before the block is freed, and a block without it makes this helper return false although out
  // is filled.
  const bool terminated = block[length] == 0;
  std::free(block);
  return terminated;
}

// Returns null when decoding fails. The buffer only points into body, so nothing is copied before
// the call.
CCString* textDecode(const std::string& body) {
  Base64_BuffStr buffer;
  buffer.data = reinterpret_cast<unsigned char*>(const_cast<char*>(body.data()));
  buffer.length = body.size();
  return GZipUtil::decodeGzip2CCString(&buffer);
}

class GZipUtilTest : public AppShellTest {};

TEST_F(GZipUtilTest, AValidBodyInflatesWhole) {
  std::string text;
  // Gives 63,890 bytes: nine fixed characters for each of 5000 entries plus 18,890 digits.
  for (int i = 0; i < 5000; ++i) text += "{\"line\":" + std::to_string(i) + "}";
  // The second round adds a file name to the header, which the decoder has to skip before it
  // reaches the compressed data.
  for (const char* name : { static_cast<const char*>(nullptr), "reply.json" }) {
    const std::string body = gzipOf(text, name);
    std::string out;
    ASSERT_TRUE(rawDecode(body, out));
    EXPECT_EQ(text, out);
    CCString* decoded = textDecode(body);
    ASSERT_NE(nullptr, decoded);
    EXPECT_EQ(text, decoded->getCString());
  }
  std::string empty;
  EXPECT_TRUE(rawDecode(gzipOf(""), empty));
  EXPECT_TRUE(empty.empty());
}

TEST_F(GZipUtilTest, TruncatedCorruptAndForeignBodiesFail) {
  const std::string body = gzipOf(std::string(100000, 'z') + "tail");
  std::string out;
  // Cut inside the stream, inside the trailer, and with the trailer's checksum or length wrong.
  EXPECT_FALSE(rawDecode(body.substr(0, body.size() / 2), out));
  EXPECT_FALSE(rawDecode(body.substr(0, body.size() - 3), out));
  std::string badCrc = body;
  // The last eight bytes are the CRC and then the length, four bytes each with the lowest first,
  // so this hits the CRC and the last byte changed below hits the length.
  badCrc[badCrc.size() - 8] ^= 0x01;
  EXPECT_FALSE(rawDecode(badCrc, out));
  std::string badLength = body;
  badLength[badLength.size() - 1] ^= 0x01;
  EXPECT_FALSE(rawDecode(badLength, out));
  std::string corrupt = body;
  // Without a file name the gzip header takes ten bytes, so index 12 lies inside the compressed
  // stream.
  corrupt[12] ^= 0xFF;
  EXPECT_FALSE(rawDecode(corrupt, out));
  // Not gzip at all: a plain body, a wrong first byte, an unknown method, reserved flags.
  EXPECT_FALSE(rawDecode("{\"plain\":true}", out));
  for (size_t index : { 0u, 2u, 3u }) {
    std::string foreign = body;
    // Byte 3 holds the flags, and 0x20 sets a reserved one; bytes 0 and 2 are part of the
    // signature and the method, and zero is wrong for both.
    foreign[index] = index == 3 ? static_cast<char>(0x20) : 0x00;
    EXPECT_FALSE(rawDecode(foreign, out)) << index;
    EXPECT_EQ(nullptr, textDecode(foreign)) << index;
  }
  EXPECT_FALSE(rawDecode("", out));
  EXPECT_EQ(nullptr, GZipUtil::decodeGzip2CCString(nullptr));
  EXPECT_EQ(nullptr, GZipUtil::decodeGzip2Raw(nullptr, 0, nullptr));
}

TEST_F(GZipUtilTest, TextDecodersRefuseMoreThanTheirWorkArea) {
  // One byte over the limit, which the text decoder refuses while the raw decoder returns the same
  // body whole.
  const std::string body = gzipOf(std::string(GZipUtil::kTextLimit + 1, 'a'));
  EXPECT_EQ(nullptr, textDecode(body));
  std::string out;
  EXPECT_TRUE(rawDecode(body, out));
  EXPECT_EQ(GZipUtil::kTextLimit + 1, out.size());
}

TEST_F(GZipUtilTest, GzipJsonBecomesADictionary) {
  const std::string body = gzipOf("{\"result\":1,\"name\":\"ゼル\"}");
  Base64_BuffStr buffer;
  buffer.data = reinterpret_cast<unsigned char*>(const_cast<char*>(body.data()));
  buffer.length = body.size();
  CCDictionary* dictionary = GZipUtil::decodeGzip2Dictionary(&buffer);
  ASSERT_NE(nullptr, dictionary);
  EXPECT_STREQ("ゼル", dictionary->valueForKey("name")->getCString());
  // This body inflates without trouble, so the null below comes from the JSON step.
  const std::string notJson = gzipOf("not json");
  buffer.data = reinterpret_cast<unsigned char*>(const_cast<char*>(notJson.data()));
  buffer.length = notJson.size();
  EXPECT_EQ(nullptr, GZipUtil::decodeGzip2Dictionary(&buffer));
}

TEST_F(GZipUtilTest, Base64DecodesFullAndPaddedGroups) {
  struct Case {
    const char* text;
    std::string bytes;
  };
  // Malformed input yields no bytes at all, not the part that was readable: "QUJD" followed by a
  // line break gives nothing, although its first group alone would give "ABC".
  const Case cases[] = {
    { "QUJD", "ABC" },     { "QUI=", "AB" },      { "QQ==", "A" },      { "QUJDRA==", "ABCD" },
    { "", "" },            { "QUJD\n", "" },      { "=QUJ", "" },       { "QU*D", "" },
    { "QUJ", "" },         { "QQ=A", "" },
  };
  for (const Case& c : cases) {
    Base64_BuffStr* buffer = GZipUtil::base64_decode(c.text);
    // Even bad or empty text gets a buffer object, which must be handed back through
    // base64_enddecode; failure shows as a null data pointer.
    ASSERT_NE(nullptr, buffer);
    EXPECT_EQ(c.bytes, std::string(reinterpret_cast<char*>(buffer->data), buffer->length)) << c.text;
    EXPECT_EQ(c.bytes.empty(), buffer->data == nullptr) << c.text;
    GZipUtil::base64_enddecode(buffer);
  }
  GZipUtil::base64_enddecode(nullptr);
}

TEST_F(GZipUtilTest, Base64ThenGzipGivesTheText) {
  const std::string text = "お知らせ本文";
  CCString* decoded = GZipUtil::decodeBase64AndGZipFromCCString(CCString::create(base64Of(gzipOf(text))));
  ASSERT_NE(nullptr, decoded);
  EXPECT_EQ(text, decoded->getCString());
  EXPECT_EQ(nullptr, GZipUtil::decodeBase64AndGZipFromCCString(nullptr));
  // The Base64 here is valid, but its bytes are not gzip, so the second stage fails and the result
  // is null.
  EXPECT_EQ(nullptr, GZipUtil::decodeBase64AndGZipFromCCString(CCString::create(base64Of("plain"))));
}

}  // namespace
}  // namespace appshelltest
