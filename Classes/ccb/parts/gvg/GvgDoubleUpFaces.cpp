// @file The frames of the guild battle's double-up chance.
#include "Classes/ccb/parts/gvg/GvgDoubleUpFaces.h"

#include <cstdio>

#include "Classes/network/ResourceManager.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCSprite.h"

namespace GvgDoubleUpFaces {

namespace {

// Maps a double-up multiplier to its card frames, builds the numbered frame names and puts a frame
// from a packed sheet on a sprite. An unknown multiplier or a missing frame is logged and
// execution goes on, so the screen stays up.
struct Row {
  int multiplier;
  Face face;
};

// Multipliers 1, 2 and 4 share their backgrounds and differ only in the number frame. Only 32 sets
// the max mark. The row for 1 must stay first, because faceFor falls back to the first entry.
constexpr Row kFaces[] = {
  { 1, { "gvg_doubleUp_card01", "gvg_doubleUp_card03", "gvg_doubleUp_card05", false } },
  { 2, { "gvg_doubleUp_card01", "gvg_doubleUp_card03", "gvg_doubleUp_card06", false } },
  { 4, { "gvg_doubleUp_card01", "gvg_doubleUp_card03", "gvg_doubleUp_card04", false } },
  { 8, { "gvg_doubleUp_card07", "gvg_doubleUp_card09", "gvg_doubleUp_card08", false } },
  { 16, { "gvg_doubleUp_card10", "gvg_doubleUp_card12", "gvg_doubleUp_card11", false } },
  { 32, { "gvg_doubleUp_card13", "gvg_doubleUp_card12", "gvg_doubleUp_card14", true } },
};

std::string twoPlaces(const char* prefix, int number) {
  char frame[64];
  // The number is padded to two places: digit 7 gives "gvg_doubleUp_Number2_07.png".
  std::snprintf(frame, sizeof frame, "%s%02d.png", prefix, number);
  return frame;
}

}  // namespace

Face faceFor(int multiplier) {
  for (const Row& row : kFaces) {
    if (row.multiplier == multiplier) return row.face;
  }
  CCLog("Assert failed: cardValue=%d,想定外の倍率です", multiplier);
  return kFaces[0].face;
}

std::string digitFrame(int digit) { return twoPlaces("gvg_doubleUp_Number2_", digit); }

std::string hintFrame(int number) { return twoPlaces("gvg_doubleUp_kakutoku_number", number); }

bool showFrame(CCSprite* sprite, const char* sheet, const std::string& frame) {
  if (!sprite) return false;
  CCSpriteFrame* found = Data::ResourceManager::sharedResourceManager()->getTextureFromTexturePacker(sheet, frame, "png");
  // A missing frame leaves the sprite's earlier picture in place, and the false result lets the
  // caller react.
  if (!found) {
    CCLog("Assert failed: %s.plist has no frame %s", sheet, frame.c_str());
    return false;
  }
  sprite->setDisplayFrame(found);
  return true;
}

}  // namespace GvgDoubleUpFaces
