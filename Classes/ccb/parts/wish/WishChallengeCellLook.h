// @file The pictures the create-challenge cells share: the challenge group's picture, frames of
// the packed sheets, and the rarity star.
#pragma once

#include <array>
#include <string>

#include "Classes/ccb/parts/wish/WishChallengeMaterialSlot.h"
#include "Classes/core/GameDataRecords.h"

class CCLabelTTF;
class CCNode;
class CCSprite;

class WishChallengeCellLook {
 public:
  static constexpr const char* kStarFrame = "ui_wish_event_create_star_%02d.png";
  static constexpr const char* kGreyStarFrame = "ui_wish_event_create_star_%02d_grey.png";

  // Replaces the holder's child of that tag with the group's "imagePath" picture (through the
  // resource manager's name check); the new sprite, or null without a group row.
  static CCSprite* setItemPicture(CCNode* holder, int tag, int eventId, int challengeGroupId);
  // Shows the packed frame of that name; a missing frame leaves the sprite as it is.
  static void setFrame(CCSprite* sprite, const std::string& frameName);
  static void setStar(CCSprite* star, int rarity, bool coloured);

  // What a cell and a card show of a challenge alike: the group picture (tag `tag`), the name,
  // the rarity background of `rarityFrame` and the material slots.
  struct ChallengeLook {
    CCNode* itemHolder;
    int pictureTag;
    CCLabelTTF* name;
    CCSprite* rarity;
    const char* rarityFrame;
  };
  static void showChallenge(const ChallengeLook& look, const Data::TWishChallengeParameter& parameter, int eventId,
                            std::array<WishChallengeMaterialSlot, Data::TWishChallengeParameter::kSlots>& slots);
};
