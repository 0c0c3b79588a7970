// @file What a mini character renderer shows, and one entry of a character's or costume's parts list.
#pragma once

#include <string>

#include "Classes/Work/VothCharacterWork.h"
#include "engine/base/CCGeometry.h"

// What is shown; compared as a whole so that an unchanged record redraws nothing.
struct VothCharaParameterData {
  int minivothCharacterId { 0 };
  int minivothGimmickId { 0 };
  int costumeItemId { 0 };  // 0 or less: no costume
  int direction { Work::VothCharacterWork::kVectorFR };
  std::string timelineName;  // empty: the layout's default timeline
  int faceType { 1 };
  bool blinkEnabled { false };
  bool faceCallbackEnabled { false };  // kept for the owner, not read by the renderer
  std::string layoutBaseName;  // "CCBPartsMinivothChara" + action
  int requestCostumeItemId { 0 };  // the costume "CostumeChange:" switches to

  // The timeline name and the two flags are not compared.
  bool operator==(const VothCharaParameterData& other) const {
    return minivothCharacterId == other.minivothCharacterId && minivothGimmickId == other.minivothGimmickId &&
           costumeItemId == other.costumeItemId && direction == other.direction && faceType == other.faceType &&
           layoutBaseName == other.layoutBaseName && requestCostumeItemId == other.requestCostumeItemId;
  }
  bool operator!=(const VothCharaParameterData& other) const { return !(*this == other); }
};

// One entry of a parts list: where each part sits for one layout and one direction.
struct VothCharaPartsData {
  static constexpr int kPartCount = 15;
  // The no-hat positions, in this order.
  enum NonHat { kNonHatHead = 0, kNonHatBang, kNonHatBackHair, kNonHatFrontHut, kNonHatBackHut, kNonHatFace,
                kNonHatCount };

  int ownerCostumeItemId { 0 };  // 0 for the character's own entries
  std::string layoutBaseName;
  std::string direction;  // "FR", "FL", "BR" or "BL"
  CCPoint parts[kPartCount] {};
  CCPoint nonHat[kNonHatCount] {};
  CCPoint face {};
};
