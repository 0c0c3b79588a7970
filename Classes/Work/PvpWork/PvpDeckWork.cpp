// @file The PvP deck records read from the cache, their power and cost, the in-memory edits and the placement checks.
#include "Classes/Work/PvpWork/PvpDeckWork.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/PvpWork/PvpDeckCrownWork.h"
#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/Work/UserRowStore.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardBattleSkill.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/character/MCharacter.h"
#include "data/work/CardDataWork.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/DeckDataWork.h"
#include "engine/base/CCLog.h"

namespace Work {

namespace {

// Short names for the formation types that sort a deck's cards into front, back and support lists;
// they serve as `case` labels, so they must stay compile-time constants.
constexpr int kFront = ZelvothCommon::kDeckFormationFront;
constexpr int kBack = ZelvothCommon::kDeckFormationBack;
constexpr int kSupport = ZelvothCommon::kDeckFormationSupport;
// The `lineNo` of a group's leader; the other members of the group have other positions.
constexpr int kLeaderPosition = 1;
constexpr size_t kDeckNameBytes = 254;
constexpr size_t kDateBytes = 63;

// Compares the group alone, so under a stable sort the cards of one group keep the order they were
// read in.
bool byGroup(const PvpDeckCard& a, const PvpDeckCard& b) { return a.dispNo < b.dispNo; }

bool sameText(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
// Two owned cards with different ids are the same kind when card and limit-break count agree. The
// placement checks use this to refuse a second copy, while the same card at another limit-break
// count passes.
bool sameKind(const IUserCard& a, const IUserCard& b) {
  return a.cardId == b.cardId && a.limitBreakCount == b.limitBreakCount;
}

IUserCard cachedCard(const char* userCardId) {
  IUserCard card {};
  // A failed lookup yields a new empty card with card id 0, which the sums of power and cost pass
  // over.
  if (!Data::CardDataWork().getIUserCard(&card, userCardId)) return IUserCard {};
  return card;
}

// The first active deck row, if any.
bool activeRow(IUserDeck* out) {
  for (const IUserDeck& deck : Data::DeckDataWork().getIUserDeckListAll()) {
    if (deck.activeFlg == 0) continue;
    *out = deck;
    return true;
  }
  return false;
}

// Adds or removes a card at full power, as a front card counts; `sign` is 1 to add and -1 to
// remove.
void addFull(PvpDeck* deck, const IUserCard& card, int sign) {
  deck->offense += sign * card.offense;
  deck->defense += sign * card.defense;
}

// The back-card counterpart of `addFull`. Each call truncates the new total, so the result can
// depend on how many steps it was reached in.
void addScaled(PvpDeck* deck, const IUserCard& card, int sign, float coefficient) {
  deck->offense = PvpDeckWork::scaledAdd(deck->offense, sign * card.offense, coefficient);
  deck->defense = PvpDeckWork::scaledAdd(deck->defense, sign * card.defense, coefficient);
}

// `allCards` is a copy, not a view. It must be rebuilt after a change to one of the three lists,
// or `isGrayOut` would judge the edit list by the former deck.
void rebuildAllCards(PvpDeck* deck) {
  deck->allCards = PvpDeckWork::getAllCardList(deck->frontCards, deck->backCards, deck->supportCards);
}

}  // namespace

PvpDeckWork::PvpDeckWork() = default;

PvpDeckWork::~PvpDeckWork() { m_delegate = nullptr; }

// ---- power ----

float PvpDeckWork::getBackCoefficient() { return static_cast<float>(MyUserWork::subCardCoefficient()); }

// The sum is truncated toward zero, not just the added part. With a coefficient of 0.5, a total of
// 1000 and 333 added give 1166.5 and so 1166. Steps matter too: 3 and 3 added singly to 0 give 1
// and then 2, while their sum 6 added at once gives 3.
int PvpDeckWork::scaledAdd(int total, int added, float coefficient) {
  return static_cast<int>(static_cast<float>(total) + static_cast<float>(added) * coefficient);
}

// ---- loading ----

PvpDeck PvpDeckWork::getDeck(int deckNo) {
  // Builds the whole record from the cached rows: header, placed cards, power and cost, and
  // finally the sorted lists. An unknown deck number gives a record with default header fields,
  // yet deck cards stored under that number are still loaded.
  PvpDeck deck;
  IUserDeck row;
  if (getIUserDeckFromNumber(&row, deckNo)) {
    deck.userId = row.userId;
    deck.deckNo = row.deckNo;
    // The cut is by bytes, so a long name can end inside a multi-byte character.
    deck.name = std::string(row.name).substr(0, kDeckNameBytes);
    deck.active = row.activeFlg != 0;
    deck.insertDatetime = std::string(row.insertDatetime).substr(0, kDateBytes);
    deck.updateDatetime = std::string(row.updateDatetime).substr(0, kDateBytes);
    deck.useType = row.useType;
  }
  for (const IUserDeckCard& card : Data::DeckDataWork().getIUserDeckCardListAll()) {
    if (card.deckNo != deckNo) continue;
    PvpDeckCard placed;
    placed.deckNo = card.deckNo;
    placed.dispNo = card.dispNo;
    placed.lineNo = card.lineNo;
    placed.formationType = card.formationType;
    // A card missing from the cache keeps its place in the deck as an empty card instead of moving
    // its neighbours.
    placed.userCard = cachedCard(card.userCardId);
    switch (card.formationType) {
      case kFront: deck.frontCards.push_back(placed); break;
      case kBack: deck.backCards.push_back(placed); break;
      case kSupport: deck.supportCards.push_back(placed); break;
      // A row with an unknown formation type is logged and left out of the three lists.
      default: CCLog("Assert failed: formationTypeが設定されていない"); break;
    }
  }
  // The base power takes front cards and unlocked support cards at full value. Support cards in
  // locked slots stay in `supportCards` but add nothing.
  std::vector<IUserCard> base = getIUserCardListFromCardList(deck.frontCards);
  for (const IUserCard& card : getIUserCardListFromCardList(getUnlockedSupportList(deck.supportCards))) base.push_back(card);
  const std::vector<IUserCard> back = getIUserCardListFromCardList(deck.backCards);
  deck.baseOffense = getDeckOffense(base);
  deck.baseDefense = getDeckDefense(base);
  const float coefficient = getBackCoefficient();
  // The back cards are summed first and scaled once, so truncation happens a single time, unlike
  // in `calcDeckParameter`, which scales card by card.
  deck.offense = scaledAdd(deck.baseOffense, getDeckOffense(back), coefficient);
  deck.defense = scaledAdd(deck.baseDefense, getDeckDefense(back), coefficient);
  deck.costLimit = getUserDeckPoint();
  // Support cards are left out: they take up no deck points.
  deck.cost = getDeckCost(getIUserCardListFromCardList(deck.frontCards)) + getDeckCost(back);
  // The readers that gather cards under their leaders go through the front list in this order.
  std::stable_sort(deck.frontCards.begin(), deck.frontCards.end(), PvpDeckWork::isBeforeInGroups);
  std::stable_sort(deck.backCards.begin(), deck.backCards.end(), byGroup);
  std::stable_sort(deck.supportCards.begin(), deck.supportCards.end(), byGroup);
  // Must follow the sorting, because `allCards` copies the lists in their present order.
  rebuildAllCards(&deck);
  return deck;
}

PvpDeck PvpDeckWork::getActivePvpDeck() {
  IUserDeck row;
  // An active row with deck number 0 is treated like no active deck.
  if (!activeRow(&row) || row.deckNo == 0) {
    CCLog("Assert failed: getActivePvpDeck Activeデッキがない");
    return PvpDeck {};
  }
  return getDeck(row.deckNo);
}

IUserDeck PvpDeckWork::getActiveDeck() {
  IUserDeck row;
  if (activeRow(&row)) return row;
  CCLog("Assert failed: Activeデッキがない");
  return IUserDeck {};
}

int PvpDeckWork::getActiveDeckNumber() {
  IUserDeck row;
  // Gives -1 without an active deck and logs nothing, unlike the two getters above.
  return activeRow(&row) ? row.deckNo : -1;
}

bool PvpDeckWork::getIUserDeckFromNumber(IUserDeck* out, int deckNo) {
  for (const IUserDeck& deck : Data::DeckDataWork().getIUserDeckListAll()) {
    if (deck.deckNo != deckNo) continue;
    // `out` may be null when the caller just wants to know whether the deck exists.
    if (out) *out = deck;
    return true;
  }
  return false;
}

bool PvpDeckWork::isExistDeck() { return !Data::DeckDataWork().getIUserDeckListAll().empty(); }

std::string PvpDeckWork::getDeckName(int index) {
  const std::vector<IUserDeck> decks = Data::DeckDataWork().getIUserDeckListAll();
  // `index` is a position in the cached deck list, not a deck number; outside the list the result
  // is an empty name.
  if (index < 0 || static_cast<size_t>(index) >= decks.size()) {
    CCLog("Assert failed: getDeckName index = %d", index);
    return std::string();
  }
  return decks[static_cast<size_t>(index)].name;
}

// Groups the active deck under its leaders in two passes. The first makes one group per leader,
// the second appends members, which needs the groups to exist already.
std::vector<TPvpSeasonDeckMain> PvpDeckWork::getActiveTPvpSeasonDeck() {
  const PvpDeck deck = getActivePvpDeck();
  std::vector<TPvpSeasonDeckMain> groups;
  for (const PvpDeckCard& card : deck.frontCards) {
    if (card.lineNo != kLeaderPosition) continue;
    TPvpSeasonDeckMain group;
    group.dispNo = card.dispNo;
    group.leader = card.userCard;
    groups.push_back(group);
  }
  auto append = [&groups](const PvpDeckCard& card) {
    // Members find their group by position, so leaders must be present from group 1 upward without
    // a gap. With three leaders, a member of group 2 goes to index 1, and one of group 0 or 4 is
    // dropped.
    if (card.dispNo >= 1 && static_cast<size_t>(card.dispNo) <= groups.size()) {
      groups[static_cast<size_t>(card.dispNo - 1)].members.push_back(card.userCard);
    }
  };
  for (const PvpDeckCard& card : deck.frontCards) {
    if (card.lineNo != kLeaderPosition) append(card);
  }
  // Support cards come after the front members of their group, and those of locked slots are left
  // out.
  for (const PvpDeckCard& card : getUnlockedSupportList(deck.supportCards)) append(card);
  return groups;
}

// Works on the raw deck rows instead of `getDeck`, so no power or cost is computed and the rows
// have to be sorted here.
std::vector<IUserCard> PvpDeckWork::getLeaderCardListInActiveDeck() {
  IUserDeck row;
  if (!activeRow(&row)) return {};
  std::vector<IUserDeckCard> front;
  Data::DeckDataWork().getIUserDeckCardList(&front, row.deckNo, kFront);
  std::stable_sort(front.begin(), front.end(), [](const IUserDeckCard& a, const IUserDeckCard& b) {
    return a.dispNo != b.dispNo ? a.dispNo < b.dispNo : a.lineNo < b.lineNo;
  });
  std::vector<IUserCard> leaders;
  Data::CardDataWork cards;
  for (const IUserDeckCard& card : front) {
    if (card.lineNo != kLeaderPosition) continue;
    IUserCard leader;
    // A leader missing from the cache is skipped, so the position in the result is not a reliable
    // group number.
    if (cards.getIUserCard(&leader, card.userCardId)) leaders.push_back(leader);
  }
  return leaders;
}

// Goes through `getDeck`, so a leader missing from the cache still has an entry, taken from its
// empty card.
std::vector<std::string> PvpDeckWork::getLeaderCardList(int deckNo) {
  std::vector<std::string> ids;
  for (const PvpDeckCard& card : getDeck(deckNo).frontCards) {
    if (card.lineNo == kLeaderPosition) ids.push_back(card.userCard.userCardId);
  }
  return ids;
}

// A front card before any leader has no group to join: it is skipped.
std::vector<PvpCard> PvpDeckWork::getActivePvpCardDeck() {
  // Depends on the front list holding each leader ahead of its members: a member joins the leader
  // added last, without a look at its group number.
  std::vector<PvpCard> leaders;
  for (const PvpDeckCard& card : getActivePvpDeck().frontCards) {
    const IUserCard& user = card.userCard;
    if (card.lineNo == kLeaderPosition) {
      PvpCard leader;
      std::snprintf(leader.userCardId, sizeof(leader.userCardId), "%s", user.userCardId);
      leader.cardId = user.cardId;
      leader.limitBreakCount = user.limitBreakCount;
      leader.cardBelovedPoint = user.cardBelovedPoint;
      leader.maxCardBelovedPoint = user.maxCardBelovedPoint;
      leaders.push_back(leader);
      continue;
    }
    if (leaders.empty()) {
      CCLog("Assert failed: getActivePvpCardDeck リーダーのいない班 dispNo = %d", card.dispNo);
      continue;
    }
    PvpSubCard member;
    member.userCardId = user.userCardId;
    member.cardId = user.cardId;
    member.limitBreakCount = user.limitBreakCount;
    member.cardBelovedPoint = user.cardBelovedPoint;
    member.maxCardBelovedPoint = user.maxCardBelovedPoint;
    leaders.back().pvpSubCardList.push_back(member);
  }
  return leaders;
}

// Collects one group, front cards first and then support cards. Support cards in locked slots are
// included, unlike in `getActiveTPvpSeasonDeck`.
std::vector<IUserCard> PvpDeckWork::getParty(int dispNo, const PvpDeck* deck) {
  std::vector<IUserCard> party;
  if (!deck) return party;
  for (const PvpDeckCard& card : deck->frontCards) {
    if (card.dispNo == dispNo) party.push_back(card.userCard);
  }
  for (const PvpDeckCard& card : deck->supportCards) {
    if (card.dispNo == dispNo) party.push_back(card.userCard);
  }
  return party;
}

std::vector<IUserCard> PvpDeckWork::getPartyList(const PvpDeck& deck) {
  std::vector<IUserCard> all;
  for (int group = 1; group <= kGroupCount; ++group) {
    for (const IUserCard& card : getParty(group, &deck)) all.push_back(card);
  }
  return all;
}

// The result has `kGroupCount` entries even for a null deck, so a caller can index it by group
// number less one; a group without cards is an empty list.
std::vector<std::vector<IUserCard>> PvpDeckWork::getPartyList(const PvpDeck* deck) {
  std::vector<std::vector<IUserCard>> groups;
  for (int group = 1; group <= kGroupCount; ++group) groups.push_back(getParty(group, deck));
  return groups;
}

std::vector<IUserCard> PvpDeckWork::getIUserCardList(const IUserDeck& deck, int formationType) {
  std::vector<IUserCard> cards;
  // The deck row carries id lists for front and back cards alone, so support and other formation
  // types give an empty result.
  const std::vector<std::string>* ids = formationType == kFront ? &deck.mainUserCardIds
                                        : formationType == kBack ? &deck.subUserCardIds
                                                                 : nullptr;
  if (!ids) return cards;
  Data::CardDataWork cache;
  for (const std::string& id : *ids) {
    IUserCard card;
    // Ids without a cached card are dropped, so the result can be shorter than the id list.
    if (cache.getIUserCard(&card, id.c_str())) cards.push_back(card);
  }
  return cards;
}

std::vector<IUserDeckCard> PvpDeckWork::getIUserDeckCardListAll() { return Data::DeckDataWork().getIUserDeckCardListAll(); }

// Looks through the deck cards of all decks, not just the active one, so a card placed in another
// deck counts as well.
bool PvpDeckWork::isUserCardExist(const char* userCardId, int formationType) {
  if (!userCardId) return false;
  for (const IUserDeckCard& row : getIUserDeckCardListAll()) {
    if (row.formationType == formationType && sameText(row.userCardId, userCardId)) return true;
  }
  return false;
}

bool PvpDeckWork::isUserCardExistFrontWithSupport(const char* userCardId) {
  return isUserCardExist(userCardId, kFront) || isUserCardExist(userCardId, kSupport);
}

bool PvpDeckWork::getDetailCardData(const char* userCardId, Data::DetailCardData* out) {
  return Data::CardDataWork().getCardDataOfDetailFromUserCardId(userCardId, out);
}

int PvpDeckWork::getUserDeckPoint() { return UserRowStore::cachedStatus().deckPoint; }

// The points left after the given cards; empty slots cost nothing. The result can be negative: a
// limit of 100 with cards of 60 and 50 gives -10.
int PvpDeckWork::getSurplusDeckPoint(const std::vector<IUserCard>& cards) {
  int point = getUserDeckPoint();
  for (const IUserCard& card : cards) {
    if (card.userCardId[0] != '\0') point -= card.cost;
  }
  return point;
}

// This sum and the two below pass over entries with card id 0, the empty cards that `cachedCard`
// returns.
int PvpDeckWork::getDeckOffense(const std::vector<IUserCard>& cards) {
  int sum = 0;
  for (const IUserCard& card : cards) sum += card.cardId != 0 ? card.offense : 0;
  return sum;
}

int PvpDeckWork::getDeckDefense(const std::vector<IUserCard>& cards) {
  int sum = 0;
  for (const IUserCard& card : cards) sum += card.cardId != 0 ? card.defense : 0;
  return sum;
}

int PvpDeckWork::getDeckCost(const std::vector<IUserCard>& cards) {
  int sum = 0;
  for (const IUserCard& card : cards) sum += card.cardId != 0 ? card.cost : 0;
  return sum;
}

int PvpDeckWork::getOpenSupportCardNum() {
  const PvpDeckCrownWork::RatingCondition conditions = PvpDeckCrownWork::getRatingConditions();
  int slots = 0;
  for (int slot = 1; slot <= PvpDeckCrownWork::kSlotCount; ++slot) {
    // An opened slot brings two support cards, so three opened slots give 6 and five give 10.
    if (conditions.isOpened(slot) && conditions.isEdit(slot)) slots += 2;
  }
  return slots;
}

std::vector<PvpDeckCard> PvpDeckWork::getUnlockedSupportList(const std::vector<PvpDeckCard>& supportCards) {
  // Read once for the whole list, because building the conditions goes through the cached season
  // rows.
  const PvpDeckCrownWork::RatingCondition conditions = PvpDeckCrownWork::getRatingConditions();
  std::vector<PvpDeckCard> unlocked;
  for (const PvpDeckCard& card : supportCards) {
    // The range is checked before the conditions are asked, since they log a slot outside 1 to 5
    // as an error.
    const bool slot = card.dispNo >= 1 && card.dispNo <= PvpDeckCrownWork::kSlotCount;
    if (slot && conditions.isOpened(card.dispNo)) unlocked.push_back(card);
  }
  return unlocked;
}

// ---- event bonus ----

std::pair<int, int> PvpDeckWork::culcPvpEventBonus(const PvpDeckCard* card, const MEffectCorrect* correct) {
  // Computes the extra power one correction gives one card, not the corrected power. Missing
  // master data is logged and gives no bonus.
  if (!card || !correct) return { 0, 0 };
  MCard master;
  if (!Data::CardDataWork().getMCard(&master, card->userCard.cardId)) {
    CCLog("Assert failed: MCard が見つからない cardId = %d", card->userCard.cardId);
    return { 0, 0 };
  }
  MCharacter character;
  if (!Data::CharacterDataWork().getMCharacter(&character, master.characterId)) {
    CCLog("Assert failed: MCharacter が見つからない characterId = %d", master.characterId);
    return { 0, 0 };
  }
  // The target is stored as text; `atoi` turns text that does not start with a number into 0.
  const int target = std::atoi(correct->effectCorrectTargetValue);
  // Type 2 compares the character's attribute with the target, type 3 the character's id. Other
  // types match nothing.
  const bool match = (correct->effectCorrectTargetType == 2 && character.attribute == target) ||
                     (correct->effectCorrectTargetType == 3 && character.characterId == target);
  if (!match) return { 0, 0 };
  const int offense = card->userCard.offense;
  const int defense = card->userCard.defense;
  // The corrected value is truncated before the card's own is taken off: offense 333 with a
  // correction of 1.5 gives 499.5, then 499, and so a bonus of 166.
  return { static_cast<int>(static_cast<float>(offense) * correct->correctValue) - offense,
           static_cast<int>(static_cast<float>(defense) * correct->correctValue) - defense };
}

// Adds up the bonuses of front and back cards; support cards get none. Each correction starts from
// the card's own power, so several corrections add together and do not multiply.
std::pair<int, int> PvpDeckWork::getPvpEventBonus(const PvpDeck* deck) {
  std::pair<int, int> bonus { 0, 0 };
  if (!deck) return bonus;
  const float coefficient = getBackCoefficient();
  for (const MEffectCorrect& correct : PvpWork::getTodayExtrabattleEffectCorrectList()) {
    if (correct.effectCorrectTargetType == 1) continue;
    for (const PvpDeckCard& card : deck->frontCards) {
      const std::pair<int, int> one = culcPvpEventBonus(&card, &correct);
      bonus.first += one.first;
      bonus.second += one.second;
    }
    for (const PvpDeckCard& card : deck->backCards) {
      const std::pair<int, int> one = culcPvpEventBonus(&card, &correct);
      // Truncated again for each back card and correction: a bonus of 83 at a coefficient of 0.5
      // adds 41.
      bonus.first += static_cast<int>(static_cast<float>(one.first) * coefficient);
      bonus.second += static_cast<int>(static_cast<float>(one.second) * coefficient);
    }
  }
  return bonus;
}

// ---- frame name ----

std::string PvpDeckWork::getCardFramePath(int cardId, int limitIndex) {
  static const char* const kClass[] = { "rose", "lily", "sun" };
  static const char* const kRarity[] = { "n", "r", "sr", "ssr" };
  static const char* const kLimit[] = { "1", "2" };
  Data::CardDataWork master;
  MCard card;
  const int attribute = master.getMCard(&card, cardId) ? card.attribute : 0;
  // Stays -1 when the card has no evolution row, which the range check below catches.
  int rarity = -1;
  for (const MCardEvolution& evolution : master.getMCardEvolutionListAll()) {
    if (evolution.cardId != cardId) continue;
    // The integer division leaves the rarity class, so 2 gives 0, 12 gives 1, 21 gives 2 and 32
    // gives 3. The first row found for the card decides, whatever the limit index.
    rarity = evolution.rarityType / 10;
    break;
  }
  // These bounds protect the three table lookups below; a card without a master row arrives here
  // with attribute 0.
  if (attribute < 1 || attribute > 3 || rarity < 0 || rarity > 3 || limitIndex < 0 || limitIndex > 1) {
    CCLog("Assert failed: getCardFramePath cardId = %d attribute = %d rarity = %d limitIndex = %d", cardId, attribute,
          rarity, limitIndex);
    return std::string();
  }
  // Attribute 2, rarity class 3 and limit index 1 give "card_thumb_flame_lily_ssr2.png".
  return std::string("card_thumb_flame_") + kClass[attribute - 1] + "_" + kRarity[rarity] + kLimit[limitIndex] + ".png";
}

// ---- editing ----

void PvpDeckWork::setCard(PvpDeck* deck, int lineNo, int dispNo, const IUserCard* card, bool toFront) {
  // Puts a card in a front, support or back place and adjusts the running totals. `baseOffense`
  // and `baseDefense` are not touched; `calcDeckParameter` recomputes them.
  if (!deck || !card) return;
  // A card moving to the front side leaves the back list first, or it would be placed and paid for
  // twice. `card` must not point into `deck->backCards`, because this erase would shift or destroy
  // it before it is copied below.
  if (toFront) removeBackCard(deck, card);
  // Positions past the front ones are support places. Filling or replacing one changes neither
  // cost nor power here, as support cards cost no points and their power depends on the slot being
  // unlocked.
  if (toFront && lineNo > kFrontPositions) {
    for (PvpDeckCard& support : deck->supportCards) {
      if (support.dispNo != dispNo || support.lineNo != lineNo) continue;
      support.userCard = *card;
      rebuildAllCards(deck);
      return;
    }
    deck->supportCards.push_back({ deck->deckNo, dispNo, lineNo, kSupport, *card });
    rebuildAllCards(deck);
    return;
  }
  if (toFront) {
    for (PvpDeckCard& front : deck->frontCards) {
      if (front.dispNo != dispNo || front.lineNo != lineNo) continue;
      // The old card's cost is given back in the same step: replacing cost 12 by 15 raises the
      // deck's cost by 3.
      deck->cost += card->cost - front.userCard.cost;
      // The old card's power must be taken off before `front.userCard` is overwritten below.
      addFull(deck, front.userCard, -1);
      addFull(deck, *card, 1);
      front.userCard = *card;
      rebuildAllCards(deck);
      return;
    }
    deck->frontCards.push_back({ deck->deckNo, dispNo, lineNo, kFront, *card });
    deck->cost += card->cost;
    addFull(deck, *card, 1);
  } else {
    // Back cards have no position, so `lineNo` and `dispNo` are ignored and stored as 0. The card
    // is appended without a check for a duplicate; `canInsertBack` is the test for that.
    deck->backCards.push_back({ deck->deckNo, 0, 0, kBack, *card });
    deck->cost += card->cost;
    addScaled(deck, *card, 1, getBackCoefficient());
  }
  rebuildAllCards(deck);
}

// Clears a front or support place. Back cards go through `removeBackCard`, which finds them by id
// because they have no position. An already empty place changes no totals.
void PvpDeckWork::removeCard(PvpDeck* deck, int lineNo, int dispNo) {
  if (!deck) return;
  if (lineNo > kFrontPositions) {
    auto found = std::find_if(deck->supportCards.begin(), deck->supportCards.end(),
                              [&](const PvpDeckCard& card) { return card.dispNo == dispNo && card.lineNo == lineNo; });
    if (found != deck->supportCards.end()) deck->supportCards.erase(found);
    rebuildAllCards(deck);
    return;
  }
  auto found = std::find_if(deck->frontCards.begin(), deck->frontCards.end(),
                            [&](const PvpDeckCard& card) { return card.dispNo == dispNo && card.lineNo == lineNo; });
  if (found != deck->frontCards.end()) {
    // Cost and power are taken off before the erase, after which `found` is no longer valid.
    deck->cost -= found->userCard.cost;
    if (found->formationType == kFront) {
      addFull(deck, found->userCard, -1);
    } else {
      addScaled(deck, found->userCard, -1, getBackCoefficient());
    }
    deck->frontCards.erase(found);
  }
  rebuildAllCards(deck);
}

// The removed card's power leaves the totals with it, scaled as a back card's.
void PvpDeckWork::removeBackCard(PvpDeck* deck, const IUserCard* card) {
  if (!deck || !card) return;
  auto found = std::find_if(deck->backCards.begin(), deck->backCards.end(),
                            [&](const PvpDeckCard& back) { return sameText(back.userCard.userCardId, card->userCardId); });
  // A card that is not in the back list is no error, which lets `setCard` call this for each card
  // it puts on the front side.
  if (found == deck->backCards.end()) return;
  deck->cost -= found->userCard.cost;
  addScaled(deck, found->userCard, -1, getBackCoefficient());
  deck->backCards.erase(found);
  rebuildAllCards(deck);
}

void PvpDeckWork::clearBackMember(PvpDeck* deck) {
  if (!deck) return;
  deck->backCards.clear();
  // Computes everything anew instead of subtracting card by card, so no rounding remains from the
  // removed cards.
  calcDeckParameter(deck);
}

// Recomputes base power, total power and cost from the lists, whatever the totals were before.
// Support cards in locked slots add no power, and no support card adds cost.
void PvpDeckWork::calcDeckParameter(PvpDeck* deck) {
  if (!deck) return;
  const std::vector<PvpDeckCard> unlocked = getUnlockedSupportList(deck->supportCards);
  int offense = 0;
  int defense = 0;
  int cost = 0;
  for (const PvpDeckCard& card : deck->frontCards) {
    offense += card.userCard.offense;
    defense += card.userCard.defense;
    cost += card.userCard.cost;
  }
  for (const PvpDeckCard& card : unlocked) {
    offense += card.userCard.offense;
    defense += card.userCard.defense;
  }
  deck->baseOffense = offense;
  deck->baseDefense = defense;
  // The totals start from the base values because `addScaled` below adds each back card to the
  // current total.
  deck->offense = offense;
  deck->defense = defense;
  const float coefficient = getBackCoefficient();
  for (const PvpDeckCard& card : deck->backCards) {
    addScaled(deck, card.userCard, 1, coefficient);
    cost += card.userCard.cost;
  }
  deck->cost = cost;
  deck->allCards = getAllCardList(deck->frontCards, unlocked, deck->backCards);
}

// Returns a copy, so changing it does not alter the deck. An empty record means that no card was
// found at that place.
PvpDeckCard PvpDeckWork::getTargetPvpDeckCard(const PvpDeck* deck, int lineNo, int dispNo, bool frontSide) {
  if (!deck) return PvpDeckCard {};
  if (!frontSide) {
    for (const PvpDeckCard& card : deck->backCards) {
      if (card.dispNo == dispNo && card.lineNo == lineNo) return card;
    }
    return PvpDeckCard {};
  }
  // The same split as in `setCard`: on the front side, a position past the front ones is searched
  // among the support cards.
  if (lineNo > kFrontPositions) {
    for (const PvpDeckCard& card : deck->supportCards) {
      if (card.dispNo != dispNo || card.lineNo != lineNo) continue;
      PvpDeckCard copy = card;
      copy.dispNo = dispNo;
      copy.lineNo = lineNo;
      return copy;
    }
    return PvpDeckCard {};
  }
  for (const PvpDeckCard& card : deck->frontCards) {
    if (card.dispNo == dispNo && card.lineNo == lineNo) return card;
  }
  return PvpDeckCard {};
}

bool PvpDeckWork::isInDeck(const IUserCard* card, const PvpDeck* deck) {
  if (!card || !deck) return false;
  auto same = [card](const PvpDeckCard& placed) { return sameText(placed.userCard.userCardId, card->userCardId); };
  // Back cards are not looked at, so a card placed in the back alone gives false.
  return std::any_of(deck->frontCards.begin(), deck->frontCards.end(), same) ||
         std::any_of(deck->supportCards.begin(), deck->supportCards.end(), same);
}

// ---- placement checks ----

bool PvpDeckWork::canInsert(const IUserCard& card, const std::vector<IUserCard>& placed, int remainingPoint) {
  // A card may use up the points exactly: 10 left and a cost of 10 pass, a cost of 11 does not.
  if (remainingPoint - card.cost < 0) return false;
  // Empty places have card id 0 and are passed over, so they cannot count as a copy.
  return std::none_of(placed.begin(), placed.end(),
                      [&](const IUserCard& other) { return other.cardId != 0 && sameKind(other, card); });
}

// There is no cost test, since support cards take no points. A card unknown to the master data is
// refused.
bool PvpDeckWork::canInsertSupport(const IUserCard& card, const std::vector<IUserCard>& frontCards,
                                   const std::vector<IUserCard>& supportCards) {
  MCard master;
  if (!Data::CardDataWork().getMCard(&master, card.cardId)) return false;
  if (std::any_of(supportCards.begin(), supportCards.end(), [&](const IUserCard& other) { return sameKind(other, card); })) {
    return false;
  }
  // Refuses the very card that stands in front as well as another copy of its kind; empty front
  // places are ignored.
  return std::none_of(frontCards.begin(), frontCards.end(), [&](const IUserCard& front) {
    return front.userCardId[0] != '\0' && (sameText(front.userCardId, card.userCardId) || sameKind(front, card));
  });
}

bool PvpDeckWork::canInsertBack(const std::vector<IUserCard>& frontAndSupportCards, const std::vector<int>& placedCardIds,
                                const std::vector<int>& placedLimitBreakCounts, const IUserCard& card,
                                int remainingPoint) {
  MCard master;
  // The cost comes from the master row here, while `canInsert` takes the owned card's own.
  if (!Data::CardDataWork().getMCard(&master, card.cardId) || remainingPoint < master.cost) return false;
  // The two lists run in parallel, one entry per placed back card. If their lengths differ, the
  // surplus of the longer one is ignored.
  for (size_t i = 0; i < placedCardIds.size() && i < placedLimitBreakCounts.size(); ++i) {
    if (placedCardIds[i] == card.cardId && placedLimitBreakCounts[i] == card.limitBreakCount) return false;
  }
  return std::none_of(frontAndSupportCards.begin(), frontAndSupportCards.end(), [&](const IUserCard& placed) {
    return placed.userCardId[0] != '\0' && (sameText(placed.userCardId, card.userCardId) || sameKind(placed, card));
  });
}

bool PvpDeckWork::isGrayOut(const IUserCard& card, const std::vector<IUserCard>& allCards, int remainingPoint, int cost,
                            bool checkCost) {
  // Affordability counts only when the caller asks for it; the test for a card of the same kind
  // below applies in either case.
  if (checkCost && remainingPoint - cost < 0) return true;
  return std::any_of(allCards.begin(), allCards.end(), [&](const IUserCard& other) { return sameKind(other, card); });
}

// Finds the card by its id and reports where it stands. The out values, which may be null, are
// written only on a match and some only on certain matches, so the caller must set them
// beforehand.
bool PvpDeckWork::isInDeckCard(const IUserCard& card, const std::vector<PvpDeckCard>& list, bool* inFirstGroup,
                               bool* frontOrSupport, bool* back, int* dispNo) {
  if (card.userCardId[0] == '\0') return false;
  for (const PvpDeckCard& placed : list) {
    if (!sameText(placed.userCard.userCardId, card.userCardId)) continue;
    if (dispNo) *dispNo = placed.dispNo;
    if (placed.formationType == kFront) {
      if (frontOrSupport) *frontOrSupport = true;
      // Only ever set to true for a front card: one in group 2 leaves the caller's value as it
      // was.
      if (inFirstGroup && placed.dispNo == 1) *inFirstGroup = true;
    } else if (placed.formationType == kSupport) {
      if (inFirstGroup) *inFirstGroup = false;
      if (frontOrSupport) *frontOrSupport = true;
    } else if (placed.formationType == kBack) {
      if (inFirstGroup) *inFirstGroup = false;
      if (back) *back = true;
    }
    // Stops at the first match, so one call reports one place.
    return true;
  }
  return false;
}

bool PvpDeckWork::isPartnerCard(const IUserCard& card) {
  // The first test keeps an empty card from matching an empty partner id.
  return card.userCardId[0] != '\0' && MyUserWork::getPartnerUserCardId() == card.userCardId;
}

bool PvpDeckWork::hasSkillCard(const IUserCard& card) {
  for (const MCardBattleSkill& skill : Data::CardDataWork().getMCardBattleSkillListAll()) {
    if (skill.cardBattleSkillId == card.cardId) return true;
  }
  return false;
}

// ---- the edit list ----

namespace {

void fillEditRow(const PvpDeck* deck, EditDeckCard* row, bool backDisables, bool checkCost) {
  // The flags are reset first because `isInDeckCard` does not clear them all, and
  // `updateEditDeckCardList` passes in rows that still hold their former state.
  row->disabled = false;
  row->inFirstGroup = false;
  row->frontOrSupport = false;
  row->back = false;
  row->dispNo = 0;
  row->partner = PvpDeckWork::isPartnerCard(row->userCard);
  // All three lists are searched before the decision, since each search also fills the row's place
  // flags; joining the calls with `||` would skip some of them.
  const bool inFront = PvpDeckWork::isInDeckCard(row->userCard, deck->frontCards, &row->inFirstGroup,
                                                 &row->frontOrSupport, &row->back, &row->dispNo);
  const bool inBack = PvpDeckWork::isInDeckCard(row->userCard, deck->backCards, &row->inFirstGroup,
                                                &row->frontOrSupport, &row->back, &row->dispNo);
  const bool inSupport = PvpDeckWork::isInDeckCard(row->userCard, deck->supportCards, &row->inFirstGroup,
                                                   &row->frontOrSupport, &row->back, &row->dispNo);
  if (inFront) {
    row->disabled = true;
  } else if (inBack) {
    // The caller decides whether a card already in the back can still be picked; cards in front or
    // support places are disabled regardless.
    row->disabled = backDisables;
  } else if (inSupport) {
    row->disabled = true;
  } else {
    // A card outside the deck is disabled when one of its kind is placed, or when it costs too
    // much: with a limit of 100, a deck cost of 90 and a card of 15, the 10 points left do not
    // suffice.
    row->disabled = PvpDeckWork::isGrayOut(row->userCard, deck->allCards, deck->costLimit - deck->cost, row->cost, checkCost);
  }
}

}  // namespace

// Makes one row per owned card. Cost and skill mark are set here once, and the rest depends on the
// deck and comes from `fillEditRow`.
std::vector<EditDeckCard> PvpDeckWork::getEditDeckCardList(const PvpDeck* deck, bool backDisables, bool checkCost) {
  std::vector<EditDeckCard> list;
  if (!deck) return list;
  for (const IUserCard& card : Data::CardDataWork().getIUserCardListAllFromUserCard()) {
    EditDeckCard row;
    row.userCard = card;
    row.cost = card.cost;
    row.hasSkill = hasSkillCard(card);
    fillEditRow(deck, &row, backDisables, checkCost);
    list.push_back(row);
  }
  return list;
}

// Refreshes the deck-dependent fields in place after an edit. The rows keep their order, cost and
// skill mark, and cards gained since the list was built do not appear.
void PvpDeckWork::updateEditDeckCardList(const PvpDeck* deck, std::vector<EditDeckCard>* list, bool backDisables,
                                         bool checkCost) {
  if (!deck || !list) return;
  for (EditDeckCard& row : *list) fillEditRow(deck, &row, backDisables, checkCost);
}

// ---- conversions ----

std::vector<IUserCard> PvpDeckWork::getIUserCardListFromCardList(const std::vector<PvpDeckCard>& cards) {
  std::vector<IUserCard> users;
  for (const PvpDeckCard& card : cards) users.push_back(card.userCard);
  return users;
}

// The order is front, back, support, and empty cards are kept, so the length is the sum of the
// three lists.
std::vector<IUserCard> PvpDeckWork::getAllCardList(const std::vector<PvpDeckCard>& front,
                                                   const std::vector<PvpDeckCard>& back,
                                                   const std::vector<PvpDeckCard>& support) {
  std::vector<IUserCard> all = getIUserCardListFromCardList(front);
  for (const PvpDeckCard& card : back) all.push_back(card.userCard);
  for (const PvpDeckCard& card : support) all.push_back(card.userCard);
  return all;
}

std::vector<std::string> PvpDeckWork::convertPvpDeckCardListToUserCardIdList(const std::vector<PvpDeckCard>& cards) {
  std::vector<std::string> ids;
  for (const PvpDeckCard& card : cards) ids.emplace_back(card.userCard.userCardId);
  return ids;
}

// Makes the row form of a deck. Support cards have no list in the row, so they are not carried
// over.
IUserDeck PvpDeckWork::convertPvpDeckToIUserDeck(const PvpDeck& deck) {
  IUserDeck row;
  row.activeFlg = deck.active ? 1 : 0;
  row.deckNo = deck.deckNo;
  // `snprintf` bounds the name to the field and terminates it; the dates below are bounded the
  // same way.
  std::snprintf(row.name, sizeof(row.name), "%s", deck.name.substr(0, kDeckNameBytes).c_str());
  row.userId = deck.userId;
  row.useType = deck.useType;
  std::snprintf(row.insertDatetime, sizeof(row.insertDatetime), "%s", deck.insertDatetime.c_str());
  std::snprintf(row.updateDatetime, sizeof(row.updateDatetime), "%s", deck.updateDatetime.c_str());
  row.mainUserCardIds = convertPvpDeckCardListToUserCardIdList(deck.frontCards);
  row.subUserCardIds = convertPvpDeckCardListToUserCardIdList(deck.backCards);
  return row;
}

IUserDeckCard PvpDeckWork::convertPvpDeckCardToIUserDeckCard(const PvpDeckCard& card) {
  IUserDeckCard row;
  // The owner comes from the card itself, not from the deck, so an empty card gives the default
  // user id.
  row.userId = card.userCard.userId;
  row.deckNo = card.deckNo;
  row.dispNo = card.dispNo;
  row.lineNo = card.lineNo;
  row.formationType = card.formationType;
  std::snprintf(row.userCardId, sizeof(row.userCardId), "%s", card.userCard.userCardId);
  return row;
}

}  // namespace Work
