// @file The party thumbnails both raid party groups draw: one record per slot and how a slot is drawn.
#pragma once

#include <string>
#include <vector>

#include "data/user/IUserCard.h"

class CCBPartsThumb;
class CCBPartsThumbDelegate;

namespace RaidDeckThumbs {

struct ThumbnailDeckInfo {
  std::string userCardId;
  int cardId { 0 };  // 0 = empty slot
  bool isPartner { false };
};

// `count` records, the first ones from the cards (fewer cards leave empty records); the partner
// is the player's partner user card, compared as whole strings.
std::vector<ThumbnailDeckInfo> infosOf(const std::vector<IUserCard>& cards, size_t count);
// The slot's card image; a filled slot also its card, kizuna-burst frame, level, skill level,
// leader mark and protect mark. The thumbnail reports to `delegate` and opens no detail.
void draw(CCBPartsThumb* thumb, const ThumbnailDeckInfo& info, CCBPartsThumbDelegate* delegate);

}  // namespace RaidDeckThumbs
