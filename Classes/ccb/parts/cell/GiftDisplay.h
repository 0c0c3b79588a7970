// @file What a gift cell shows for a kind of gift: its image and its name text.
#pragma once

#include <string>

class CCDictionary;
class CCNode;

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Cell {

class GiftDisplay {
 public:
  // The cell the gift is shown in: the unopened list or the result list of an opening.
  enum class Cell { kUnopened, kReceived };

  struct Shown {
    // False for a kind the cell does not show (and a mini-room gift without its master row):
    // no image, the name label left as it is.
    bool known { false };
    // A student: the cell shows a card thumbnail instead of an image.
    bool card { false };
    std::string image;
    std::string name;
  };

  // The image and name of `count` of the gift `giftId` of kind `kind`.
  static Shown of(int kind, int giftId, int count, Cell cell);
  // "%s × %d" from a count of 2 (the unopened cell) or always (the received cell).
  static std::string countedName(const char* name, int count, Cell cell);
  // The room left for the item: maxCount of its master row minus the count held (maxCount when
  // not held); 0 without a master row.
  static int itemRoom(int itemId);
  // Whether a mini-room item (92) or interior (93) gift of `count` goes past the holding limit.
  static bool minivothOverLimit(int kind, int count);

  // How a picture fills its holder: stretched over both sides, or scaled to the holder's height.
  enum class Fit { kFill, kHeight };
  // The whole number under the key of a gift dictionary (a number or a number text); 0 when absent.
  static int numberOf(CCDictionary* data, const char* key);
  // Empties the holder and places a sprite of the image (the downloaded file first) at its
  // centre; nothing is placed for an empty name.
  static void showImage(CCNode* holder, const std::string& image, Fit fit);
  // Empties the holder and places a thumbnail of the card at its centre, scaled to that width
  // (or, with `byHeight`, that height).
  static void showCard(CCNode* holder, int cardId, float size, bool byHeight);
};

}  // namespace Cell
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
