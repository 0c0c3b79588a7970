// @file The file names of a mini character's parts lists, sprite sheets, part images and faces.
#pragma once

#include <string>

// Character ids are minivothCharacterIds, costumes costume item ids (0 or less: none), directions
// the facings of Work::VothCharacterWork. The head suffix is the partsImagePath of the character's
// head row of its costume offsets; `hasSuffix` tells whether that row exists. Image names are
// given without ".png", which the sheet lookup adds.
class VothCharaImageNames {
 public:
  // Body parts in their drawing order (the part indices of the renderer).
  static constexpr int kPartCount = 15;
  static constexpr int kHead = 0;
  static constexpr int kBang = 1;
  static constexpr int kBackHair = 2;
  static constexpr int kFrontHut = 3;
  static constexpr int kBackHut = 4;
  static constexpr int kSkirt = 6;

  // "head", "bang", ... "shin_l"; empty outside 0..14.
  static const char* partName(int partIndex);

  static std::string characterPartsList(int minivothCharacterId);
  static std::string costumePartsList(int costumeItemId);
  static std::string bodySheet(int minivothCharacterId, int direction);
  static std::string costumeSheet(int costumeItemId, int direction);
  static std::string headSheet(int minivothCharacterId, int direction, int costumeItemId, bool hasSuffix,
                               const std::string& suffix);
  static std::string partImage(int minivothCharacterId, int direction, int partIndex, int costumeItemId,
                               bool hasSuffix, const std::string& suffix);
  static std::string faceImage(int minivothCharacterId, int direction, int faceType, bool closed, int costumeItemId,
                               bool hasSuffix, const std::string& suffix);
  // The frame name of an image inside its sheet.
  static std::string frameName(const std::string& image) { return image + ".png"; }
};
