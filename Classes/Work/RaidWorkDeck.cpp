// @file The raid parties: their property-list files, automatic composition, figures, the card picker and the check before an attack.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Classes/Work/RaidWork.h"
#include "Classes/Work/ScopedCompositionSort.h"
#include "Classes/Work/ScopedDeckCardSort.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/RowFiller.h"
#include "data/user/UserDataManager.h"
#include "data/work/CardDataWork.h"
#include "data/work/CommonDataWork.h"
#include "data/work/RaidDataWork.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/base/LogGuard.h"
#include "engine/platform/CCFileUtils.h"

namespace Work {

namespace {

// The ranking used wherever no sort type is passed in: composing a party when none is saved,
// filling sold slots, and the back row of getRaidDeckData.
constexpr int kCompositionBalance = ZelvothCommon::kSortCompositionBalance;
constexpr int kSpecialEffectType = 3;
// The back row counts for 80% of its figures: a summed offense of 1001 becomes 800, with the
// fraction dropped.
constexpr float kBackFactor = 0.8f;
// A correction at or below this value counts as not set, so getClassCardEffectValue reads the
// setting again and meanwhile answers 1.0.
constexpr float kAttributeFactorFloor = 0.1f;
constexpr const char* kAttributeCorrectKey = "RAID_ATTRIBUTE_CORRECT";

// The key of the id array inside the file. Saving and reading both go through here. With a changed
// key, savedIds finds nothing in existing files, and loadRaidDeck composes a new party over the
// saved one.
const char* deckKey(int attribute) {
  switch (attribute) {
    case 1: return "raidDeckDicKeyR";
    case 2: return "raidDeckDicKeyL";
    case 3: return "raidDeckDicKeyS";
    default: return "raidDeck";
  }
}

bool hasUserCardId(const IUserCard& card) { return card.userCardId[0] != '\0'; }

// The rule for doubles: same card at the same limit break. Card 7 at limit break 0 and card 7 at
// limit break 1 may therefore share a party, while two copies at limit break 0 may not.
bool sameCard(const IUserCard& left, const IUserCard& right) {
  return left.cardId == right.cardId && left.limitBreakCount == right.limitBreakCount;
}

// Compares the owned copy, not the kind of card. Two empty ids also compare equal, which is why
// isInDeckCard turns away a card without an id first.
bool sameUserCard(const IUserCard& left, const IUserCard& right) {
  return std::strcmp(left.userCardId, right.userCardId) == 0;
}

// value x factor in single precision, truncated toward zero.
int scaled(int value, float factor) { return static_cast<int>(static_cast<unsigned int>(value * factor)); }

std::vector<IUserCard> cardBox() { return Data::CardDataWork().getIUserCardListAllFromUserCard(); }

// Null when the file is missing or unreadable, the key is absent, or its value is not an array.
// The array belongs to the dictionary read here, so getContactRaidDeckList gives its callers a
// copy instead.
CCArray* savedIds(const std::string& path, int attribute) {
  if (!CCFileUtils::sharedFileUtils()->isFileExist(path)) return nullptr;
  CCDictionary* file = CCDictionary::createWithContentsOfFile(path.c_str());
  return file ? dynamic_cast<CCArray*>(file->objectForKey(deckKey(attribute))) : nullptr;
}

std::vector<IUserCard> emptySlots() { return std::vector<IUserCard>(RaidWork::kFrontSlots); }

}  // namespace

// ---- the file ----

std::string RaidWork::getSaveFilePath(int attribute) {
  // Event 12 gives raidDeck12.plist for the plain raid and raidDeck12_2.plist for attribute 2. The
  // event id is part of the name, so a new event finds no file and starts from an automatic party.
  const std::string prefix = CCFileUtils::sharedFileUtils()->getWritablePath() + "raidDeck";
  char name[512];
  if (attribute == 0) {
    std::snprintf(name, sizeof name, "%s%d.plist", prefix.c_str(), getRaidEventId());
  } else {
    std::snprintf(name, sizeof name, "%s%d_%d.plist", prefix.c_str(), getRaidEventId(), attribute);
  }
  return name;
}

// Not a plain read: each call repairs the party, writes the file again and refreshes the copy in
// GameDataManager. getRaidDeckData, getFrontMenberCount, isValidRaidDeck and getRaiCardSkillList
// all do the same through this call.
std::vector<IUserCard> RaidWork::loadRaidDeck(int attribute) {
  CCArray* ids = savedIds(getSaveFilePath(attribute), attribute);
  std::vector<IUserCard> slots;
  // An array with any other count than ten is dropped as a whole. The slots then stay empty and
  // the next test composes a new party.
  if (ids && ids->count() == static_cast<unsigned int>(kFrontSlots)) slots = getIUserCardListFromCCArray(ids);
  // True for ten blank slots as well as for a list with no slots, so a missing file and a cleared
  // party both end in automatic composition.
  if (isAllEmptyDeck(slots)) {
    slots = sortFrontComposition(kCompositionBalance, attribute);
  } else {
    setCardInSoldPosition(getRaidDeckSoldPosition(slots), &slots);
  }
  saveRaidDeck(slots, attribute);
  return slots;
}

bool RaidWork::saveRaidDeck(const std::vector<IUserCard>& deck, int attribute) {
  if (deck.size() != static_cast<size_t>(kFrontSlots)) {
    return engine::assertFailedReturn(false, "レイドデッキ保存枚数がおかしい");
  }
  // Can only be null for an empty list, which the size check above has already turned away.
  CCArray* ids = getCCArrayIUserCardIdListFromVector(deck);
  if (!ids) return false;
  CCDictionary* file = CCDictionary::create();
  file->setObject(ids, deckKey(attribute));
  if (!file->writeToFile(getSaveFilePath(attribute).c_str())) {
    return engine::assertFailedReturn(false, "レイドデッキの保存に失敗");
  }
  // Reached only after the file is written, so a failed save leaves the shared copy as it was. The
  // plain party and the parties by attribute are kept in separate places there.
  Data::GameDataManager* handOver = Data::GameDataManager::sharedManager();
  if (attribute == 0) {
    handOver->raidGameData().deck = deck;
  } else {
    handOver->setRaidDeckWithClassType(deck, attribute);
  }
  return true;
}

CCArray* RaidWork::getContactRaidDeckList(int attribute) {
  CCArray* ids = savedIds(getSaveFilePath(attribute), attribute);
  return ids ? CCArray::createWithArray(ids) : nullptr;
}

// Gives one slot per entry, so positions survive the round trip through the file. An entry that is
// blank or not a string becomes an empty slot instead of being skipped.
std::vector<IUserCard> RaidWork::getIUserCardListFromCCArray(CCArray* ids) {
  std::vector<IUserCard> slots;
  if (!ids) return slots;
  Data::CardDataWork cards;
  for (unsigned int index = 0; index < ids->count(); ++index) {
    IUserCard slot {};
    auto* id = dynamic_cast<CCString*>(ids->objectAtIndex(index));
    if (id && !isNullOrEmptyString(id->getCString())) {
      cards.getIUserCard(&slot, id->getCString());
      // The id is set whatever the lookup found. A card that is gone still counts as an occupied
      // slot, and getRaidDeckSoldPosition can then report it for replacement.
      Data::RowFiller::copyText(slot.userCardId, sizeof slot.userCardId, id->getCString());
    }
    slots.push_back(slot);
  }
  return slots;
}

CCArray* RaidWork::getCCArrayIUserCardIdListFromVector(const std::vector<IUserCard>& deck) {
  if (deck.empty()) return engine::assertFailedReturn(nullptr, "getCCArrayIUserCardIdListFromVector error");
  CCArray* ids = CCArray::create();
  // Empty slots go in as empty strings. Leaving them out would shift the later cards and break the
  // count of ten that loadRaidDeck asks for.
  for (const IUserCard& slot : deck) ids->addObject(CCString::create(slot.userCardId));
  return ids;
}

// ---- composition ----

void RaidWork::sortRaidDeck(int compositionType, int attribute) {
  saveRaidDeck(sortFrontComposition(compositionType, attribute), attribute);
}

// Greedy: walks the ranking from the top and takes each card that fits the points left and doubles
// none already taken. With 20 points and costs 12, 10 and 8 in rank order, it takes 12, passes
// over 10 and takes 8. Slots that no card fits stay empty at the end.
std::vector<IUserCard> RaidWork::sortFrontComposition(int compositionType, int attribute) {
  const std::vector<IUserCard> box = cardBox();
  // The ranking sees the boosted figures; the slots take the cards as cached. The index of
  // each copy finds its card again (user-card ids are unique in the box).
  std::vector<IUserCard> ranked = box;
  const int eventId = raidEventIdForDeck();
  for (IUserCard& copy : ranked) {
    copy.offense = scaled(copy.offense,
                          getSpecialCardEffectValue(eventId, copy.cardId, copy.limitBreakCount, copy.skillLevel));
    const float factor = getClassCardEffectValue(copy.cardId, copy.limitBreakCount, attribute);
    copy.offense = scaled(copy.offense, factor);
    copy.defense = scaled(copy.defense, factor);
  }
  ScopedCompositionSort::doSort(ranked, compositionType);
  std::vector<IUserCard> slots = emptySlots();
  int filled = 0;
  int points = getDeckPointLimit();
  for (const IUserCard& copy : ranked) {
    if (filled >= kFrontSlots) break;
    if (!canInsertCardInDeck(copy, slots, points)) continue;
    auto own = std::find_if(box.begin(), box.end(), [&](const IUserCard& card) { return sameUserCard(card, copy); });
    // Storing the ranked copy would bring its boosts into the party, and getDeckOffense would then
    // apply them a second time.
    slots[filled++] = own != box.end() ? *own : copy;
    points -= copy.cost;
  }
  return slots;
}

// Fills the back row from the points the front leaves over, with no limit on the number of cards.
// Unlike the front, the returned cards keep their boosted offense, so callers must not add the
// special-card effect again.
std::vector<IUserCard> RaidWork::sortBackComposition(int compositionType, const std::vector<IUserCard>& front) {
  int points = getSurplusDeckPoint(front);
  std::vector<IUserCard> ranked = cardBox();
  const int eventId = raidEventIdForDeck();
  for (IUserCard& copy : ranked) {
    copy.offense = scaled(copy.offense,
                          getSpecialCardEffectValue(eventId, copy.cardId, copy.limitBreakCount, copy.skillLevel));
  }
  ScopedCompositionSort::doSort(ranked, compositionType);
  std::vector<IUserCard> back;
  std::vector<int> usedCardIds;
  std::vector<int> usedLimitBreaks;
  for (const IUserCard& card : ranked) {
    if (!canInsertBackDeck(front, usedCardIds, usedLimitBreaks, card, points)) continue;
    back.push_back(card);
    // These two lists run in parallel: the same index in both describes one chosen card, so they
    // must grow together.
    usedCardIds.push_back(card.cardId);
    usedLimitBreaks.push_back(card.limitBreakCount);
    points -= card.cost;
  }
  return back;
}

RaidDeckData RaidWork::getRaidDeckData(int attribute) {
  RaidDeckData data;
  data.front = loadRaidDeck(attribute);
  // Needs the finished front: its cost sets the points left, and its cards are barred from the
  // back row.
  data.back = sortBackComposition(kCompositionBalance, data.front);
  data.frontOffense = getDeckOffense(data.front, attribute, true);
  data.frontDefense = getDeckDefense(data.front, attribute);
  // The special-card effect is switched off because sortBackComposition has already put it into
  // these cards' offense. Attribute 0 leaves out the class correction for the back row.
  data.backOffense = static_cast<int>(static_cast<float>(getDeckOffense(data.back, 0, false)) * kBackFactor);
  data.backDefense = static_cast<int>(static_cast<float>(getDeckDefense(data.back, 0)) * kBackFactor);
  data.totalCost = getDeckCost(data.front) + getDeckCost(data.back);
  data.deckPointLimit = getDeckPointLimit();
  data.skillCount = getSkillCount(data.front);
  return data;
}

int RaidWork::getFrontMenberCount(int attribute) {
  const std::vector<IUserCard> front = loadRaidDeck(attribute);
  return static_cast<int>(std::count_if(front.begin(), front.end(), hasUserCardId));
}

// Checks the plain party after loadRaidDeck has repaired it, so sold cards are already replaced or
// removed by the time the points are counted.
bool RaidWork::isValidRaidDeck() {
  const std::vector<IUserCard> front = loadRaidDeck(0);
  if (getSurplusDeckPoint(front) < 0 || front.size() != static_cast<size_t>(kFrontSlots)) return false;
  if (isAllEmptyDeck(front)) return false;
  for (size_t left = 0; left < front.size(); ++left) {
    for (size_t right = left + 1; right < front.size(); ++right) {
      const IUserCard& one = front[left];
      const IUserCard& other = front[right];
      // Two different user cards with the same card id and limit break make the party invalid;
      // empty slots are passed over by the card id test.
      if (one.cardId != 0 && !sameUserCard(one, other) && sameCard(one, other)) return false;
    }
  }
  return true;
}

// The list can be shorter than the party, because a card without an evolution row or a battle
// skill gets no entry. Match entries by their card, not by slot number.
std::vector<RaidCardSkill> RaidWork::getRaiCardSkillList(int attribute) {
  Data::CardDataWork cards;
  std::vector<RaidCardSkill> list;
  for (const IUserCard& card : loadRaidDeck(attribute)) {
    if (card.cardId == 0) continue;
    MCardEvolution stage;
    MCardBattleSkill skill;
    if (!cards.getMCardEvolution(&stage, card.cardId, card.limitBreakCount)) continue;
    if (!cards.getMCardBattleSkill(&skill, stage.cardBattleSkillId)) continue;
    RaidCardSkill row;
    Data::RowFiller::copyText(row.skillName, sizeof row.skillName, skill.name);
    MCardBattleSkillEffect effect;
    // An effect id raised on the player's own card wins over the one in the master skill; 0 means
    // not raised. The second effect follows the same rule.
    const int first = card.raiseSkillEffect1Id != 0 ? card.raiseSkillEffect1Id : skill.cardBattleSkillEffect1Id;
    if (cards.getMCardBattleSkillEffect(&effect, first)) {
      Data::RowFiller::copyText(row.firstEffectName, sizeof row.firstEffectName, effect.name);
    } else {
      engine::assertFailed(
          "cardBattleSkillEffect1Idに紐づく効果がありません。dstMCardBattleSkill.cardBattleSkillEffect1Id = " +
          std::to_string(skill.cardBattleSkillEffect1Id));
    }
    const int second = card.raiseSkillEffect2Id != 0 ? card.raiseSkillEffect2Id : skill.cardBattleSkillEffect2Id;
    // A missing second effect is passed over without a log line, unlike the first, and the row is
    // still listed.
    if (cards.getMCardBattleSkillEffect(&effect, second)) {
      Data::RowFiller::copyText(row.secondEffectName, sizeof row.secondEffectName, effect.name);
    }
    row.card = card;
    list.push_back(row);
  }
  return list;
}

// ---- figures ----

int RaidWork::getDeckCost(const std::vector<IUserCard>& cards) {
  int cost = 0;
  for (const IUserCard& card : cards) {
    if (card.cardId != 0) cost += card.cost;
  }
  return cost;
}

int RaidWork::getDeckOffense(const std::vector<IUserCard>& cards, int attribute, bool withSpecialCard) {
  const int eventId = raidEventIdForDeck();
  int sum = 0;
  for (const IUserCard& card : cards) {
    if (card.cardId == 0) continue;
    int value = card.offense;
    // The class correction comes first and is truncated to a whole number before the special-card
    // factor is applied to it.
    if (attribute != 0) value = scaled(value, getClassCardEffectValue(card.cardId, card.limitBreakCount, attribute));
    if (!withSpecialCard) {
      sum += value;
      continue;
    }
    const double special =
        getSpecialCardEffectValue(eventId, card.cardId, card.limitBreakCount, card.skillLevel);
    // The sum is whole before each step, so this drops the fraction card by card: two cards of 101
    // at factor 1.5 add 151 each and give 302, not 303.
    sum = static_cast<int>(std::trunc(static_cast<double>(sum) + value * special));
  }
  return sum;
}

int RaidWork::getDeckDefense(const std::vector<IUserCard>& cards, int attribute) {
  int sum = 0;
  for (const IUserCard& card : cards) {
    if (card.cardId == 0) continue;
    sum += attribute == 0 ? card.defense
                          : scaled(card.defense, getClassCardEffectValue(card.cardId, card.limitBreakCount, attribute));
  }
  return sum;
}

// Counts by the same two lookups as getRaiCardSkillList, so for the same cards it equals the
// length of that list.
int RaidWork::getSkillCount(const std::vector<IUserCard>& cards) {
  Data::CardDataWork data;
  int count = 0;
  for (const IUserCard& card : cards) {
    if (card.cardId == 0) continue;
    MCardEvolution stage;
    MCardBattleSkill skill;
    if (data.getMCardEvolution(&stage, card.cardId, card.limitBreakCount) &&
        data.getMCardBattleSkill(&skill, stage.cardBattleSkillId)) {
      ++count;
    }
  }
  return count;
}

// Negative when the cards cost more than the limit. isValidRaidDeck relies on that sign, so the
// result must not be clamped at zero.
int RaidWork::getSurplusDeckPoint(const std::vector<IUserCard>& cards) {
  int points = getDeckPointLimit();
  for (const IUserCard& card : cards) {
    if (hasUserCardId(card)) points -= card.cost;
  }
  return points;
}

int RaidWork::getDeckPointLimit() { return UserRowStore::cachedStatus().deckPoint; }

float RaidWork::getClassCardEffectValue(int cardId, int /*limitBreakCount*/, int attribute) {
  // Read from the settings until a usable value is found, then kept in the member for later calls.
  // Text that is not a number parses as 0, stays under the floor and is read again next time.
  if (m_attributeCorrect <= kAttributeFactorFloor) {
    const char* value = Data::CommonDataWork::getMConfigValue(kAttributeCorrectKey);
    if (value && value[0] != '\0') m_attributeCorrect = std::strtof(value, nullptr);
  }
  MCard card;
  if (!Data::CardDataWork().getMCard(&card, cardId) || card.attribute != attribute) return 1.0f;
  // Without a usable setting the matching card keeps its figures rather than losing them.
  return m_attributeCorrect > kAttributeFactorFloor ? m_attributeCorrect : 1.0f;
}

float RaidWork::getSpecialCardEffectValue(int eventId, int cardId, int limitBreakCount, int skillLevel) {
  MRaidSpecialCard row;
  if (!Data::RaidDataWork().getMRaidSpecialCard(eventId, cardId, limitBreakCount, skillLevel, kSpecialEffectType,
                                                &row)) {
    // No row means no bonus, so 1.0 leaves the offense unchanged when callers multiply by it.
    return 1.0f;
  }
  return row.effectValue;
}

int RaidWork::raidEventIdForDeck() {
  // 0 stands for not yet known. The first lookup is kept in m_eventId, so later figures use the
  // same event without searching the table again.
  if (m_eventId == 0) m_eventId = getRaidEventId();
  return m_eventId;
}

// ---- card picker ----

std::vector<RaidCard> RaidWork::getRaidCardList(const std::vector<IUserCard>& deck) {
  const int eventId = raidEventIdForDeck();
  std::vector<RaidCard> rows;
  for (const IUserCard& card : cardBox()) {
    RaidCard row;
    row.card = card;
    row.card.offense =
        scaled(card.offense, getSpecialCardEffectValue(eventId, card.cardId, card.limitBreakCount, card.skillLevel));
    rows.push_back(row);
  }
  markRows(&rows, deck);
  return rows;
}

// Refreshes only the marks; the order and the figures of the rows stay as getRaidCardListDataV2
// left them.
void RaidWork::setRaidCardListOnPress(const std::vector<IUserCard>& deck) {
  if (m_cardListData) markRows(&m_cardListData->cards, deck);
}

// Partner, skill, place in the party and gray-out of each row against `deck`; with 10 cards in
// the party every other row is gray.
void RaidWork::markRows(std::vector<RaidCard>* rows, const std::vector<IUserCard>& deck) {
  const IUserPartnerCard* partner = Data::UserDataManager::sharedManager()->getMyUserData()->getMyUserPartnerCard();
  const std::vector<MCardBattleSkill> skills = Data::CardDataWork().getMCardBattleSkillListAll();
  const int surplus = getSurplusDeckPoint(deck);
  const bool full = std::count_if(deck.begin(), deck.end(), hasUserCardId) >= kFrontSlots;
  for (RaidCard& row : *rows) {
    row.isPartner = isPartnerCard(row.card, partner ? partner->userPartnerCardId : nullptr);
    row.hasSkill = hasSkillCard(row.card, skills);
    int slot = -1;
    row.isInDeck = isInDeckCard(row.card, deck, &slot);
    // Counts from 1, with 0 for a card outside the party. pressRaidCard takes 1 off again to find
    // the slot to remove.
    row.deckNumber = row.isInDeck ? slot + 1 : 0;
    // Cards in the party are never gray, so they can still be picked for removal even when the
    // party is full or over its points.
    row.isGrayOut = !row.isInDeck && (full || isGrayOut(row.card, deck, surplus, row.card.cost));
  }
}

RaidCardListData* RaidWork::getRaidCardListDataV2(int sortType, int attribute) {
  // Once the working deck has ten slots it wins over the file, so presses made in the picker
  // survive a new sort.
  const std::vector<IUserCard> deck =
      m_workingDeck.size() == static_cast<size_t>(kFrontSlots) ? m_workingDeck : loadRaidDeck(attribute);
  if (!m_cardListData) {
    m_cardListData = std::make_unique<RaidCardListData>();
    m_workingDeck = deck;
  }
  std::vector<RaidCard> rows = getRaidCardList(deck);
  if (attribute != 0) {
    for (RaidCard& row : rows) {
      const float factor = getClassCardEffectValue(row.card.cardId, row.card.limitBreakCount, attribute);
      row.card.offense = scaled(row.card.offense, factor);
      row.card.defense = scaled(row.card.defense, factor);
    }
  }
  std::vector<IUserCard> order;
  for (const RaidCard& row : rows) order.push_back(row.card);
  ScopedDeckCardSort::doSort(order, sortType);
  std::vector<RaidCard> sorted;
  for (const IUserCard& card : order) {
    // The sort works on plain cards, so each row is looked up again by user-card id to bring its
    // marks along.
    auto row = std::find_if(rows.begin(), rows.end(), [&](const RaidCard& entry) { return sameUserCard(entry.card, card); });
    if (row != rows.end()) sorted.push_back(*row);
  }
  // Replaces all rows, so pointers to rows from an earlier call must not be used after this one.
  // The list itself stays owned by this object.
  m_cardListData->cards = sorted;
  m_cardListData->surplusDeckPoint = getSurplusDeckPoint(deck);
  m_cardListData->deckPoint = getDeckPointLimit();
  return m_cardListData.get();
}

// Changes only the working deck and the picker list; nothing is written to the file here. The
// pressed card may be a row of that list, so it is read before the marks are refreshed below.
RaidCardListData* RaidWork::pressRaidCard(const RaidCard* card, kRaidDeckPressType type) {
  if (!m_cardListData || !card) return m_cardListData.get();
  m_cardListData->deckPoint = getDeckPointLimit();
  if (type == kRaidDeckPressAdd) {
    auto free = std::find_if(m_workingDeck.begin(), m_workingDeck.end(),
                             [](const IUserCard& slot) { return !hasUserCardId(slot); });
    // With no free slot the deck stays as it is, and the list is still refreshed.
    if (free != m_workingDeck.end()) {
      // The slot takes the card as cached, not the picker's boosted figures.
      IUserCard own = card->card;
      Data::CardDataWork().getIUserCard(&own, card->card.userCardId);
      *free = own;
    }
  } else if (card->deckNumber >= 1 && card->deckNumber <= static_cast<int>(m_workingDeck.size())) {
    // Removing number 3 moves slot 4 to 3 and so on. The blank slot added at the end keeps the
    // count at ten, which getRaidCardListDataV2 needs to go on using this deck.
    m_workingDeck.erase(m_workingDeck.begin() + (card->deckNumber - 1));
    m_workingDeck.push_back(IUserCard {});
  }
  setRaidCardListOnPress(m_workingDeck);
  m_cardListData->surplusDeckPoint = getSurplusDeckPoint(m_workingDeck);
  return m_cardListData.get();
}

RaidCardListData* RaidWork::removeAll() {
  // Done before the list is checked, so even without a list the next getRaidCardListDataV2 starts
  // from ten empty slots rather than from the file.
  m_workingDeck = emptySlots();
  if (!m_cardListData) return nullptr;
  m_cardListData->deckPoint = getDeckPointLimit();
  setRaidCardListOnPress(m_workingDeck);
  m_cardListData->surplusDeckPoint = getSurplusDeckPoint(m_workingDeck);
  return m_cardListData.get();
}

// ---- building blocks ----

bool RaidWork::canInsertCardInDeck(const IUserCard& card, const std::vector<IUserCard>& deck, int points) {
  // A cost equal to the points left still fits: 8 points take a card of cost 8 but not one of cost
  // 9.
  if (points - card.cost < 0) return false;
  return std::none_of(deck.begin(), deck.end(), [&](const IUserCard& slot) {
    return slot.cardId != 0 && (sameUserCard(slot, card) || sameCard(slot, card));
  });
}

// Points and cost compare as signed numbers: a front over the limit leaves no room behind it.
bool RaidWork::canInsertBackDeck(const std::vector<IUserCard>& front, const std::vector<int>& usedCardIds,
                                 const std::vector<int>& usedLimitBreaks, const IUserCard& card, int points) {
  MCard master;
  if (!Data::CardDataWork().getMCard(&master, card.cardId)) return false;
  if (card.cost > points) return false;
  for (size_t index = 0; index < usedCardIds.size() && index < usedLimitBreaks.size(); ++index) {
    if (usedCardIds[index] == card.cardId && usedLimitBreaks[index] == card.limitBreakCount) return false;
  }
  return std::none_of(front.begin(), front.end(), [&](const IUserCard& slot) {
    return hasUserCardId(slot) && (sameUserCard(slot, card) || sameCard(slot, card));
  });
}

bool RaidWork::isGrayOut(const IUserCard& card, const std::vector<IUserCard>& deck, int points, int cost) {
  if (points - cost < 0) return true;
  return std::any_of(deck.begin(), deck.end(), [&](const IUserCard& slot) { return sameCard(slot, card); });
}

bool RaidWork::isInDeckCard(const IUserCard& card, const std::vector<IUserCard>& deck, int* slot) {
  // Without this, a card with an empty id would match the first empty slot.
  if (!hasUserCardId(card)) return false;
  for (size_t index = 0; index < deck.size(); ++index) {
    if (!sameUserCard(deck[index], card)) continue;
    if (slot) *slot = static_cast<int>(index);
    return true;
  }
  return false;
}

bool RaidWork::isPartnerCard(const IUserCard& card, const char* partnerUserCardId) {
  return !isNullOrEmptyString(partnerUserCardId) && std::strcmp(card.userCardId, partnerUserCardId) == 0;
}

bool RaidWork::hasSkillCard(const IUserCard& card, const std::vector<MCardBattleSkill>& skills) {
  return std::any_of(skills.begin(), skills.end(),
                     [&](const MCardBattleSkill& skill) { return skill.cardBattleSkillId == card.cardId; });
}

bool RaidWork::isAllEmptyDeck(const std::vector<IUserCard>& deck) {
  return std::none_of(deck.begin(), deck.end(), hasUserCardId);
}

// Positions of cards that can no longer be used: those flagged as in the warehouse and those
// missing from the card box. Empty slots are not reported.
std::vector<int> RaidWork::getRaidDeckSoldPosition(const std::vector<IUserCard>& deck) {
  const std::vector<IUserCard> box = cardBox();
  std::vector<int> positions;
  for (size_t index = 0; index < deck.size(); ++index) {
    const IUserCard& slot = deck[index];
    if (!hasUserCardId(slot)) continue;
    const bool inBox =
        std::any_of(box.begin(), box.end(), [&](const IUserCard& card) { return sameUserCard(card, slot); });
    if (slot.warehouseFlg != 0 || !inBox) positions.push_back(static_cast<int>(index));
  }
  return positions;
}

// Each position must be a valid index into the deck. The best-ranked card that fits goes into the
// same slot, so the other cards keep their places.
void RaidWork::setCardInSoldPosition(const std::vector<int>& positions, std::vector<IUserCard>* deck) {
  if (positions.empty() || !deck) return;
  int points = getSurplusDeckPoint(*deck);
  std::vector<IUserCard> ranked = cardBox();
  ScopedCompositionSort::doSort(ranked, kCompositionBalance);
  std::vector<std::string> staleIds;
  // The ids are noted before any slot is overwritten, because they are the only way to tell
  // afterwards which slots got no replacement.
  for (int position : positions) staleIds.emplace_back((*deck)[position].userCardId);
  for (int position : positions) {
    for (const IUserCard& card : ranked) {
      if (!canInsertCardInDeck(card, *deck, points)) continue;
      (*deck)[position] = card;
      points -= card.cost;
      break;
    }
  }
  // Removal waits until all slots have been tried, since erasing earlier would shift the remaining
  // positions. If slot 5 found no card, the slots behind it move up by one and an empty slot
  // closes the party, so its size does not change.
  for (const std::string& id : staleIds) {
    auto stale = std::find_if(deck->begin(), deck->end(),
                              [&](const IUserCard& slot) { return id == slot.userCardId; });
    if (stale == deck->end()) continue;
    deck->erase(stale);
    deck->push_back(IUserCard {});
  }
}

}  // namespace Work
