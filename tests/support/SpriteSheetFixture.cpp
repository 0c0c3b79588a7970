// @file Writes a sprite sheet (its picture and its frame list) for tests of sheet characters.
#include "tests/support/SpriteSheetFixture.h"

#include <gtest/gtest.h>

#include "engine/render/ImageCodec.h"

namespace testsupport {

namespace {

// Puts a grey PNG and a plist frame list with the same base name into a test's temporary folder.
// The picture goes first and a failure there ends the call, so no new list appears without its
// picture. The list is built by joining one text entry per frame, in the caller's order.
constexpr int kSheetSide = 256;

// Sheet "hero" with suffix "01" gives the key "hero_01.png". A frame at (2, 3) of 4 × 5 gives
// "{{2,3},{4,5}}". Names and offsets go in unescaped, so they must not contain XML markup
// characters.
std::string frameEntry(const std::string& sheet, const SheetFrame& frame) {
  const std::string size = "{" + std::to_string(frame.w) + "," + std::to_string(frame.h) + "}";
  const std::string name = frame.name.empty() ? sheet + "_" + frame.suffix + ".png" : frame.name;
  return "<key>" + name + "</key><dict><key>frame</key><string>{{" +
         std::to_string(frame.x) + "," + std::to_string(frame.y) + "}," + size +
         "}</string><key>offset</key><string>" + frame.offset +
         "</string><key>rotated</key><false/><key>sourceSize</key><string>" + size + "</string></dict>";
}

}  // namespace

bool writeSpriteSheet(const TempDir& dir, const std::string& sheet, const std::vector<SheetFrame>& frames) {
  // Four bytes per pixel, 262144 in all.
  std::vector<unsigned char> pixels(kSheetSide * kSheetSide * 4, 200);
  std::string error;
  if (!engine::ImageCodec::writePNG(dir.file(sheet + ".png"), pixels.data(), kSheetSide, kSheetSide, true, error)) {
    ADD_FAILURE() << error;
    return false;
  }
  std::string entries;
  for (const SheetFrame& frame : frames) entries += frameEntry(sheet, frame);
  dir.write(sheet + ".plist",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>" +
                entries +
                "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
                "<key>textureFileName</key><string>" +
                sheet + ".png</string></dict></dict></plist>\n");
  return true;
}

}  // namespace testsupport
