// @file The PvP deck's validity, automatic formation and writing back into the cache.
#include <algorithm>
#include <map>

#include "Classes/Work/PvpWork/DeckSkillWork.h"
#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "data/user/UserDataManager.h"
#include "data/work/CardDataWork.h"
#include "data/work/DeckDataWork.h"

namespace Work {

namespace {

// Builds, checks and stores a PvP deck held as front, support and back lists. Front and support
// cards share group numbers in dispNo, with lineNo as the position inside the group, so code that
// renumbers one list must keep the other in step. Automatic formation sorts the user's cards once,
// then fills front, support and back in that order, because the later steps read what the earlier
// ones placed. updateDeck swaps the deck's cached card rows for the given ones and refreshes the
// deck row last.
constexpr int kFront = ZelvothCommon::kDeckFormationFront;
constexpr int kBack = ZelvothCommon::kDeckFormationBack;
constexpr int kSupport = ZelvothCommon::kDeckFormationSupport;
constexpr int kFirstSupportPosition = 4;
constexpr int kSupportSlotsPerGroup = 2;
constexpr int kLeaderCandidates = 5;


Data::IUserDeckData* deckTables() { return Data::UserDataManager::sharedManager()->getUserDeckData(); }

std::vector<IUserCard> usersOf(const std::vector<PvpDeckCard>& cards) {
  return PvpDeckWork::getIUserCardListFromCardList(cards);
}

// allCards is left alone here; finishSort replaces it once the three lists are filled.
void emptyLists(PvpDeck* deck) {
  deck->frontCards.clear();
  deck->backCards.clear();
  deck->supportCards.clear();
}

std::vector<IUserCard> candidates(int type) {
  std::vector<IUserCard> cards = Data::CardDataWork().getIUserCardListAllFromUserCard();
  ScopedCompositionSort::doSort(cards, type);
  return cards;
}

}  // namespace

// ---- validity ----

int PvpDeckWork::getErrorGroupNo(const std::vector<PvpDeckCard>& frontCards, const std::vector<PvpDeckCard>& supportCards) {
  // Returns the first group that has no card in position 1, or -1 if there is none. A group
  // holding just support cards fails too, as their positions start at 4. With front cards at group
  // 1 position 1 and group 2 position 2, the result is 2. With no front or support cards at all,
  // it is 1.
  std::vector<PvpDeckCard> all = frontCards;
  all.insert(all.end(), supportCards.begin(), supportCards.end());
  if (all.empty()) return 1;
  std::stable_sort(all.begin(), all.end(), PvpDeckWork::isBeforeInGroups);
  for (size_t i = 0; i < all.size(); ++i) {
    const bool firstOfGroup = i == 0 || all[i].dispNo != all[i - 1].dispNo;
    if (firstOfGroup && all[i].lineNo != 1) return all[i].dispNo;
  }
  return -1;
}

// Closes gaps by numbering the cards of a group upwards from first, in sorted order. With first 1,
// positions 1 and 3 become 1 and 2; with first 4, a lone support card at 5 moves to 4.
void PvpDeckWork::fitGroupSpace(std::vector<PvpDeckCard>* cards, int first) {
  if (!cards) return;
  std::stable_sort(cards->begin(), cards->end(), PvpDeckWork::isBeforeInGroups);
  int position = first;
  for (size_t i = 0; i < cards->size(); ++i) {
    if (i > 0 && (*cards)[i].dispNo != (*cards)[i - 1].dispNo) position = first;
    (*cards)[i].lineNo = position++;
  }
}

// Gives a front group without support a placeholder holding an empty card, so that the save
// request still has an array for that group. Placeholders are appended at the end, so a caller
// that needs group order must sort again.
void PvpDeckWork::adjustEmptySupportDeck(PvpDeck* deck) {
  if (!deck) return;
  std::vector<int> groups;
  for (const PvpDeckCard& card : deck->frontCards) {
    if (std::find(groups.begin(), groups.end(), card.dispNo) == groups.end()) groups.push_back(card.dispNo);
  }
  for (int group : groups) {
    const bool hasSupport = std::any_of(deck->supportCards.begin(), deck->supportCards.end(),
                                        [group](const PvpDeckCard& card) { return card.dispNo == group; });
    if (!hasSupport) deck->supportCards.push_back({ deck->deckNo, group, kFirstSupportPosition, kSupport, IUserCard {} });
  }
}

// ---- automatic formation ----

void PvpDeckWork::sortFront(const std::vector<IUserCard>& cards, PvpDeck* deck) {
  int remaining = getUserDeckPoint();
  int slot = 0;
  for (const IUserCard& card : cards) {
    if (slot >= kMaxFrontCards) break;
    // A card that does not fit is passed over without using up the slot, so a later, cheaper one
    // can still take it.
    if (!canInsert(card, usersOf(deck->frontCards), remaining)) continue;
    // Deals one card to each group before going deeper: slot 0 is group 1 position 1, and slot
    // kGroupCount comes back to group 1 at position 2.
    deck->frontCards.push_back({ deck->deckNo, slot % kGroupCount + 1, slot / kGroupCount + 1, kFront, card });
    remaining -= card.cost;
    ++slot;
  }
}

void PvpDeckWork::sortSupport(const std::vector<IUserCard>& cards, PvpDeck* deck) {
  // Support cards may not outnumber the placed front cards, even when more support places are
  // open.
  const size_t limit = std::min(static_cast<size_t>(getOpenSupportCardNum()), deck->frontCards.size());
  int slot = 0;
  for (const IUserCard& card : cards) {
    if (deck->supportCards.size() >= limit) break;
    if (!canInsertSupport(card, usersOf(deck->frontCards), usersOf(deck->supportCards))) continue;
    // Slots 0 and 1 become group 1 positions 4 and 5; slot 2 becomes group 2 position 4.
    deck->supportCards.push_back({ deck->deckNo, slot / kSupportSlotsPerGroup + 1,
                                   kFirstSupportPosition + slot % kSupportSlotsPerGroup, kSupport, card });
    ++slot;
  }
}

// Back cards take their candidate number as their group.
void PvpDeckWork::sortBack(const std::vector<IUserCard>& cards, PvpDeck* deck) {
  // The surplus is worked out from the front cards alone; support cards join placedAbove for the
  // insert check but are not charged.
  int remaining = getSurplusDeckPoint(usersOf(deck->frontCards));
  std::vector<IUserCard> placedAbove = usersOf(deck->frontCards);
  for (const IUserCard& card : usersOf(deck->supportCards)) placedAbove.push_back(card);
  std::vector<int> ids;
  std::vector<int> limitBreaks;
  int number = 0;
  for (const IUserCard& card : cards) {
    // Counted before the check, so skipped candidates leave gaps: if the first two are refused,
    // the third gets group 3.
    ++number;
    if (!canInsertBack(placedAbove, ids, limitBreaks, card, remaining)) continue;
    deck->backCards.push_back({ deck->deckNo, number, 1, kBack, card });
    ids.push_back(card.cardId);
    limitBreaks.push_back(card.limitBreakCount);
    remaining -= card.cost;
  }
}

void PvpDeckWork::finishSort(PvpDeck* deck) {
  deck->allCards = getAllCardList(deck->frontCards, deck->backCards, deck->supportCards);
  calcDeckParameter(deck);
}

void PvpDeckWork::sortDeck(ZelvothCommon::eDECK_AUTO_SORT_COMPOSITION_TYPE type, PvpDeck* deck) {
  if (!deck) return;
  const std::vector<IUserCard> cards = candidates(type);
  emptyLists(deck);
  sortFront(cards, deck);
  sortSupport(cards, deck);
  sortBack(cards, deck);
  finishSort(deck);
}

void PvpDeckWork::sortDeckForCooperationSkill(PvpDeck* deck) {
  if (!deck) return;
  const std::vector<IUserCard> cards = candidates(ZelvothCommon::kSortCompositionBalance);
  emptyLists(deck);
  sortFrontForCooperationSkill(cards, deck);
  sortSupport(cards, deck);
  sortBack(cards, deck);
  finishSort(deck);
}

// Leaders from the first five candidates; each group's second and third members are the first
// candidates after them that form a cooperation skill with the group, else the first that fit.
void PvpDeckWork::sortFrontForCooperationSkill(const std::vector<IUserCard>& cards, PvpDeck* deck) {
  int remaining = getUserDeckPoint();
  auto insertable = [&](const IUserCard& card) { return canInsert(card, usersOf(deck->frontCards), remaining); };
  auto place = [&](const IUserCard& card, int group, int position) {
    deck->frontCards.push_back({ deck->deckNo, group, position, kFront, card });
    remaining -= card.cost;
  };
  std::map<int, std::vector<IUserCard>> groups;
  int nextGroup = 1;
  const size_t searchStart = std::min(cards.size(), static_cast<size_t>(kLeaderCandidates));
  for (size_t i = 0; i < searchStart; ++i) {
    // A leader candidate that does not fit is dropped for good, because fill searches behind the
    // leader candidates. Its group number goes to the next one that fits.
    if (!insertable(cards[i])) continue;
    place(cards[i], nextGroup, 1);
    groups[nextGroup].push_back(cards[i]);
    ++nextGroup;
  }
  const DeckSkillWork skills;
  auto fill = [&](int group, int position) {
    const std::vector<IUserCard> members = groups[group];
    const IUserCard* fallback = nullptr;
    for (size_t i = searchStart; i < cards.size(); ++i) {
      if (!insertable(cards[i])) continue;
      if (!fallback) fallback = &cards[i];
      if (members.empty()) break;
      std::vector<IUserCard> trial = members;
      trial.push_back(cards[i]);
      if (!skills.isCooperationSkill(trial)) continue;
      fallback = &cards[i];
      break;
    }
    if (!fallback) return;
    place(*fallback, group, position);
    groups[group].push_back(*fallback);
  };
  // Second places are filled before any third place, so one group's third card cannot use up the
  // points or cards another group needs for its second.
  for (int group = 1; group <= kGroupCount; ++group) {
    if (!groups[group].empty()) fill(group, 2);
  }
  for (int group = 1; group <= kGroupCount; ++group) fill(group, 3);
}

// ---- writing back ----

bool PvpDeckWork::updateDeck(PvpDeck* deck, bool keepGroups) {
  if (!deck || deck->frontCards.empty()) return false;
  Data::IUserDeckData* tables = deckTables();
  // A deck missing from the cache is refused here, before any row is deleted.
  if (!tables->isInIUserDeck(convertPvpDeckToIUserDeck(*deck))) return false;
  // The old rows must go first: the writing below just sets or adds rows, so a card taken out of
  // the deck would otherwise keep its row.
  tables->deleteIUserDeckCard(deck->deckNo);
  fitGroupSpace(&deck->frontCards, 1);
  fitGroupSpace(&deck->supportCards, kFirstSupportPosition);
  if (!keepGroups) {
    // Front and support cards are renumbered as one list to keep groups paired. With front groups
    // 1 and 3 and support in 3 alone, 3 becomes 2 in both lists; counting the support list by
    // itself would make it 1.
    std::vector<PvpDeckCard> all = deck->frontCards;
    all.insert(all.end(), deck->supportCards.begin(), deck->supportCards.end());
    std::stable_sort(all.begin(), all.end(), PvpDeckWork::isBeforeInGroups);
    deck->frontCards.clear();
    deck->supportCards.clear();
    int group = 0;
    for (size_t i = 0; i < all.size(); ++i) {
      if (i == 0 || all[i].dispNo != all[i - 1].dispNo) ++group;
      PvpDeckCard card = all[i];
      card.dispNo = group;
      (card.formationType == kSupport ? deck->supportCards : deck->frontCards).push_back(card);
    }
  }
  auto write = [&](const std::vector<PvpDeckCard>& cards) {
    for (const PvpDeckCard& card : cards) {
      IUserDeckCard row = convertPvpDeckCardToIUserDeckCard(card);
      row.deckNo = deck->deckNo;
      if (!tables->setIUserDeckCard(row)) tables->addIUserDeckCard(row);
    }
  };
  write(deck->frontCards);
  write(deck->backCards);
  write(deck->supportCards);
  // The deck row's card-id lists follow the rows just written.
  Data::DeckDataWork().resetDeck(deck->deckNo);
  return true;
}

void PvpDeckWork::setDeckName(int deckNo, const char* name) { deckTables()->setDeckName(deckNo, name ? name : ""); }

void PvpDeckWork::setActive(int deckNo) { deckTables()->setActive(deckNo); }

void PvpDeckWork::removeDeck(int deckNo) { deckTables()->deleteIUserDeckCard(deckNo); }

}  // namespace Work
