// @file The warnings that selling one card raises.
#include "Classes/Work/SellChecker.h"

#include <cstring>
#include <string>

#include "Classes/Work/MyUserWork.h"
#include "Classes/core/KizunaUtil.h"
#include "data/work/CardDataWork.h"
#include "data/work/DeckDataWork.h"
#include "engine/base/LogGuard.h"

namespace Work {

namespace {

// Decides which warnings the sale of one card raises. The user card is looked up first, then the
// evolution row for its card id and limit-break count, and no flag is set until both are found.
// The rarity, burst, deck and partner flags are then worked out independently, the deck flag by
// scanning formation3Cards of every stored deck until one row matches.
bool inBackFormation(const char* userCardId) {
  for (const Data::WholeUserDeck& deck : Data::DeckDataWork().getWholeUserDeckListAll()) {
    for (const IUserDeckCard& row : deck.formation3Cards) {
      if (std::strcmp(row.userCardId, userCardId) == 0) return true;
    }
  }
  return false;
}

}  // namespace

bool SellChecker::checkWarning(const char* userCardId, SellWarning& warning) {
  warning = SellWarning();
  const std::string id = userCardId ? userCardId : "";
  Data::CardDataWork cards;
  IUserCard card;
  if (!cards.getIUserCard(&card, id.c_str())) {
    engine::errorLine("no user card to sell " + id);
    return false;
  }
  MCardEvolution evolution;
  if (!cards.getMCardEvolution(&evolution, card.cardId, card.limitBreakCount)) {
    engine::errorLine(engine::formatLine("no evolution row of card %d stage %d", card.cardId, card.limitBreakCount));
    return false;
  }
  // The two limits nest: rarity type 21 sets both flags, 11 to 20 this one alone, and 10 neither.
  warning.rareFlag = evolution.rarityType >= kRareRarityType;
  warning.superRareFlag = evolution.rarityType >= kSuperRareRarityType;
  warning.kizunaBurstFlag = KizunaUtil::isKizunaBursted(std::string(card.kizunaBurstStartDatetime));
  warning.backFlag = inBackFormation(card.userCardId);
  warning.partnerFlag = !id.empty() && id == MyUserWork::getPartnerUserCardId();
  return true;
}

}  // namespace Work
