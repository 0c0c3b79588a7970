// @file The party thumbnails both raid party groups draw.
#include "Classes/ccb/parts/raid/deck/RaidDeckThumbs.h"

#include <algorithm>

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/KizunaUtil.h"
#include "data/work/CardDataWork.h"

namespace RaidDeckThumbs {

// Turns cards into slot records and draws one record into one thumbnail. infosOf returns exactly
// count records, cutting extra cards and leaving default records for missing ones. draw looks the
// card up by its id each time, so the cost, burst and protection marks follow the stored card data
// and not the record.
std::vector<ThumbnailDeckInfo> infosOf(const std::vector<IUserCard>& cards, size_t count) {
  std::vector<ThumbnailDeckInfo> infos(count);
  const std::string partnerId = Work::MyUserWork::getPartnerUserCardId();
  const size_t filled = std::min(count, cards.size());
  for (size_t i = 0; i < filled; ++i) {
    infos[i].userCardId = cards[i].userCardId;
    infos[i].cardId = cards[i].cardId;
    // Without the empty test, a slot with an empty id would count as the partner when no partner
    // is set.
    infos[i].isPartner = !partnerId.empty() && partnerId == cards[i].userCardId;
  }
  return infos;
}

void draw(CCBPartsThumb* thumb, const ThumbnailDeckInfo& info, CCBPartsThumbDelegate* delegate) {
  if (!thumb) return;
  thumb->setDelegate(delegate);
  thumb->openDetail = false;
  thumb->createCcbCard(info.userCardId.c_str(), static_cast<unsigned int>(info.cardId));
  IUserCard card;
  // A zero card id skips the lookup. Thumbnails are drawn again for other cards, so the partner
  // and protection marks of an earlier card must be switched off here.
  if (info.cardId == 0 || !Data::CardDataWork().getIUserCard(&card, info.userCardId.c_str())) {
    thumb->setReader(false);
    thumb->setProtectVisible(false);
    return;
  }
  thumb->setIUserCard(card, card.cost);
  thumb->setKizunaBurst(KizunaUtil::isKizunaBursted(std::string(card.kizunaBurstStartDatetime)));
  thumb->setReader(info.isPartner);
  thumb->setProtectVisible(card.protectionFlg != 0);
}

}  // namespace RaidDeckThumbs
