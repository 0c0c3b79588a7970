// @file Facade of the mini room: the player's decks, items, interiors and mini characters joined with the mini-room master tables, and the gimmick lists of the room.
#include "data/work/MiniVothDataWork.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "Classes/core/ZelvothTime.h"
#include "data/master/MDataManager.h"
#include "data/user/UserDataManager.h"
#include "data/work/FacadeQuery.h"
#include "data/work/MiniVothGimmickCategory.h"

namespace Data {

namespace {

using FacadeQuery::copies;
using FacadeQuery::copyFirst;
using FacadeQuery::first;

// Owned-item and date texts are compared in their first 256 bytes, whole-id texts whole.
constexpr size_t kComparedTextBytes = 256;

// A null `wanted` matches nothing, so callers can pass an id or a date on without testing it. The
// comparison ends at the first difference, at the end of the text or after 256 bytes: two texts
// that first differ in byte 257 count as equal. `stored` is not tested and must point to a text.
bool sameText256(const char* stored, const char* wanted) {
  return wanted && std::strncmp(stored, wanted, kComparedTextBytes) == 0;
}

// Used where levels, display numbers and exp are ordered or summed. Values from 0 up keep their
// order, while a negative one becomes very large: -1 turns into 4294967295 and sorts after all
// others.
unsigned int asUnsigned(int value) { return static_cast<unsigned int>(value); }

// The gimmick id of every row for which `matches` holds, in list order.
template <class Row, class Predicate>
std::vector<int> gimmickIds(const std::vector<Row*>& rows, Predicate matches) {
  // Works for each row type that has a `minivothGimmickId`, whether it is a player row or a master
  // row. Null entries are skipped and repeated ids are kept, so the result can name the same
  // gimmick twice.
  std::vector<int> ids;
  for (const Row* row : rows) {
    if (row && matches(*row)) ids.push_back(row->minivothGimmickId);
  }
  return ids;
}

}  // namespace

// Source of the master rows, shared by the whole game. It is asked for on each query and not
// stored, so this class keeps no pointer to it.
MMiniVothData* MiniVothDataWork::holder() { return MDataManager::sharedManager()->getMMiniVothData(); }

// Source of the player's own rows. Methods that join the two sides, such as
// getMMinivothItemListByDeckNoType, start from these rows and then look up the master row through
// holder().
IUserMiniVothData* MiniVothDataWork::userMiniVoth() { return UserDataManager::sharedManager()->getUserMiniVothData(); }

// ---- the player's rows: changes

void MiniVothDataWork::setIUserMinivothDeck(const IUserMinivothDeck& row) { userMiniVoth()->setIUserMinivothDeck(row); }

// The setters of this section pass the row on unchanged to the player's table set. The
// setMMinivoth methods further down do the same with the master holder, so the row type decides
// which side is changed.
void MiniVothDataWork::setIUserMinivothInterior(const IUserMinivothInterior& row) {
  userMiniVoth()->setIUserMinivothInterior(row);
}

void MiniVothDataWork::setIUserMinivothItem(const IUserMinivothItem& row) { userMiniVoth()->setIUserMinivothItem(row); }

void MiniVothDataWork::setIUserMinivothCharacter(const IUserMinivothCharacter& row) {
  userMiniVoth()->setIUserMinivothCharacter(row);
}

void MiniVothDataWork::setIUserMinivothMoney(const IUserMinivothMoney& row) {
  userMiniVoth()->setIUserMinivothMoney(row);
}

void MiniVothDataWork::setIUserMinivothDeckItem(const IUserMinivothDeckItem& row) {
  userMiniVoth()->setIUserMinivothDeckItem(row);
}

void MiniVothDataWork::setIUserMinivothCharacterBoard(const IUserMinivothCharacterBoard& row) {
  userMiniVoth()->setIUserMinivothCharacterBoard(row);
}

void MiniVothDataWork::setIUserMinivothCharacterBoardStone(const IUserMinivothCharacterBoardStone& row) {
  userMiniVoth()->setIUserMinivothCharacterBoardStone(row);
}

void MiniVothDataWork::setIUserMinivothCharacterVoice(const IUserMinivothCharacterVoice& row) {
  userMiniVoth()->setIUserMinivothCharacterVoice(row);
}

void MiniVothDataWork::setIUserMinivothGimmick(const IUserMinivothGimmick& row) {
  userMiniVoth()->setIUserMinivothGimmick(row);
}

// Takes a whole row, not an id, and gives back the answer of the table set unchanged.
// eraseIUserMinivothDeckAndItem doesn't come through here but calls the table set itself for each
// deck item.
bool MiniVothDataWork::eraseIUserMinivothDeckItem(const IUserMinivothDeckItem& row) {
  return userMiniVoth()->eraseIUserMinivothDeckItem(row);
}

bool MiniVothDataWork::eraseIUserMinivothCharacterBoardStone(const IUserMinivothCharacterBoardStone& row) {
  return userMiniVoth()->eraseIUserMinivothCharacterBoardStone(row);
}

// No deck is looked at here. Ask isInDeckMinivothItem first if the item must not be in use; the
// joined lists below skip a deck item whose owned item can't be found.
bool MiniVothDataWork::eraseIUserMinivothItem(const IUserMinivothItem& row) {
  return userMiniVoth()->eraseIUserMinivothItem(row);
}

bool MiniVothDataWork::eraseIUserMinivothInterior(const IUserMinivothInterior& row) {
  return userMiniVoth()->eraseIUserMinivothInterior(row);
}

// ---- the player's rows: whole tables

std::vector<IUserMinivothDeck> MiniVothDataWork::getIUserMinivothDeckListAll() {
  // This and the other whole-table queries answer rows by value. The caller may sort or edit the
  // result freely, but a change reaches the table only through the matching set method.
  return copies(userMiniVoth()->getIUserMinivothDeckListAll());
}

std::vector<IUserMinivothInterior> MiniVothDataWork::getIUserMinivothInteriorListAll() {
  return copies(userMiniVoth()->getIUserMinivothInteriorListAll());
}

std::vector<IUserMinivothItem> MiniVothDataWork::getIUserMinivothItemListAll() {
  return copies(userMiniVoth()->getIUserMinivothItemListAll());
}

std::vector<IUserMinivothCharacter> MiniVothDataWork::getIUserMinivothCharacterListAll() {
  return copies(userMiniVoth()->getIUserMinivothCharacterListAll());
}

std::vector<IUserMinivothMoney> MiniVothDataWork::getIUserMinivothMoneyListAll() {
  return copies(userMiniVoth()->getIUserMinivothMoneyListAll());
}

std::vector<IUserMinivothDeckItem> MiniVothDataWork::getIUserMinivothDeckItemListAll() {
  return copies(userMiniVoth()->getIUserMinivothDeckItemListAll());
}

std::vector<IUserMinivothCharacterBoard> MiniVothDataWork::getIUserMinivothCharacterBoardListAll() {
  return copies(userMiniVoth()->getIUserMinivothCharacterBoardListAll());
}

std::vector<IUserMinivothCharacterBoardStone> MiniVothDataWork::getIUserMinivothCharacterBoardStoneListAll() {
  return copies(userMiniVoth()->getIUserMinivothCharacterBoardStoneListAll());
}

std::vector<IUserMinivothCharacterVoice> MiniVothDataWork::getIUserMinivothCharacterVoiceListAll() {
  return copies(userMiniVoth()->getIUserMinivothCharacterVoiceListAll());
}

std::vector<IUserMinivothGimmick> MiniVothDataWork::getIUserMinivothGimmickListAll() {
  return copies(userMiniVoth()->getIUserMinivothGimmickListAll());
}

// ---- the player's rows: single rows

bool MiniVothDataWork::getIUserMinivothDeck(int userId, int deckNo, IUserMinivothDeck* out) {
  // A deck is identified by player and deck number together, since the number alone could belong
  // to another player's deck.
  return copyFirst(userMiniVoth()->getIUserMinivothDeckListAll(), out,
                   [=](const IUserMinivothDeck& row) { return row.userId == userId && row.deckNo == deckNo; });
}

// This overload fills a deck, not a deck item: it finds the first deck of the player that holds
// the character. getUserMinivothItemListAll uses it to get from a character to a deck number.
bool MiniVothDataWork::getIUserMinivothDeckItem(int userId, int minivothCharacterId, IUserMinivothDeck* out) {
  return copyFirst(userMiniVoth()->getIUserMinivothDeckListAll(), out, [=](const IUserMinivothDeck& row) {
    return row.userId == userId && row.minivothCharacterId == minivothCharacterId;
  });
}

// This overload finds the deck item at one exact place: player, deck, frame type and display
// number. Display numbers are compared together with the frame type, so number 1 can occur once in
// each frame type of a deck.
bool MiniVothDataWork::getIUserMinivothDeckItem(int userId, int deckNo, int minivothDeckFrameType, int dispNo,
                                                IUserMinivothDeckItem* out) {
  return copyFirst(userMiniVoth()->getIUserMinivothDeckItemListAll(), out, [=](const IUserMinivothDeckItem& row) {
    return row.userId == userId && row.deckNo == deckNo && row.minivothDeckFrameType == minivothDeckFrameType &&
           row.dispNo == dispNo;
  });
}

bool MiniVothDataWork::getIUserMinivothInterior(const char* userMinivothInteriorId, IUserMinivothInterior* out) {
  // The null test has to come first, because strcmp on a null pointer is undefined. The ids are
  // then compared over their full length, not just in the first 256 bytes.
  if (!userMinivothInteriorId) return false;
  return copyFirst(userMiniVoth()->getIUserMinivothInteriorListAll(), out, [=](const IUserMinivothInterior& row) {
    return std::strcmp(row.userMinivothInteriorId, userMinivothInteriorId) == 0;
  });
}

bool MiniVothDataWork::getIUserMinivothItem(const char* userMinivothItemId, IUserMinivothItem* out) {
  // No null test is needed in this method: sameText256 answers false for a null id on each row, so
  // the lookup finds nothing. The joined deck lists below call this once for each deck item.
  return copyFirst(userMiniVoth()->getIUserMinivothItemListAll(), out, [=](const IUserMinivothItem& row) {
    return sameText256(row.userMinivothItemId, userMinivothItemId);
  });
}

bool MiniVothDataWork::getIUserMinivothCharacter(int userId, int minivothCharacterId, IUserMinivothCharacter* out) {
  return copyFirst(userMiniVoth()->getIUserMinivothCharacterListAll(), out, [=](const IUserMinivothCharacter& row) {
    return row.userId == userId && row.minivothCharacterId == minivothCharacterId;
  });
}

// The player id is the whole key, so there is one money row to find for each player; if there were
// more, the first would win.
bool MiniVothDataWork::getIUserMinivothMoney(int userId, IUserMinivothMoney* out) {
  return copyFirst(userMiniVoth()->getIUserMinivothMoneyListAll(), out,
                   [=](const IUserMinivothMoney& row) { return row.userId == userId; });
}

// Only player and character are compared; a board number is not part of this lookup, unlike in
// getMMinivothCharacterBoard on the master side.
bool MiniVothDataWork::getIUserMinivothCharacterBoard(int userId, int minivothCharacterId,
                                                      IUserMinivothCharacterBoard* out) {
  return copyFirst(userMiniVoth()->getIUserMinivothCharacterBoardListAll(), out,
                   [=](const IUserMinivothCharacterBoard& row) {
                     return row.userId == userId && row.minivothCharacterId == minivothCharacterId;
                   });
}

// The stone is found by player, character and stone number, without a board number. The master
// lookup getMMinivothCharacterBoardStone does ask for the board number as well.
bool MiniVothDataWork::getIUserMinivothCharacterBoardStone(int userId, int minivothCharacterId, int stoneNumber,
                                                           IUserMinivothCharacterBoardStone* out) {
  return copyFirst(userMiniVoth()->getIUserMinivothCharacterBoardStoneListAll(), out,
                   [=](const IUserMinivothCharacterBoardStone& row) {
                     return row.userId == userId && row.minivothCharacterId == minivothCharacterId &&
                            row.stoneNumber == stoneNumber;
                   });
}

// The row is found by the voice's own id. It is not matched by character here;
// getIUserMinivothCharacterVoiceList makes that link through the master table.
bool MiniVothDataWork::getIUserMinivothCharacterVoice(int userId, int minivothCharacterVoiceId,
                                                      IUserMinivothCharacterVoice* out) {
  return copyFirst(userMiniVoth()->getIUserMinivothCharacterVoiceListAll(), out,
                   [=](const IUserMinivothCharacterVoice& row) {
                     return row.userId == userId && row.minivothCharacterVoiceId == minivothCharacterVoiceId;
                   });
}

// The character is part of the key, so the same gimmick can be recorded separately for two
// characters of one player.
bool MiniVothDataWork::getIUserMinivothGimmick(int userId, int minivothCharacterId, int minivothGimmickId,
                                               IUserMinivothGimmick* out) {
  return copyFirst(userMiniVoth()->getIUserMinivothGimmickListAll(), out, [=](const IUserMinivothGimmick& row) {
    return row.userId == userId && row.minivothCharacterId == minivothCharacterId &&
           row.minivothGimmickId == minivothGimmickId;
  });
}

// ---- the player's rows: joined and filtered

int MiniVothDataWork::getTVothInteriorSellAmount(int userId, int minivothInteriorId) {
  // Counts rows; no price is worked out. Each owned interior is a row of its own with its own text
  // id, so a player with three rows of interior 7 gets 3, and one with none gets 0.
  return FacadeQuery::count(userMiniVoth()->getIUserMinivothInteriorListAll(), [=](const IUserMinivothInterior& row) {
    return row.userId == userId && row.minivothInteriorId == minivothInteriorId;
  });
}

// Answers one entry for each owned interior, so the same `minivothInteriorId` can appear several
// times. getTVothInteriorSellAmount counts these repeats for a single interior.
std::vector<IUserMinivothInterior> MiniVothDataWork::getIUserMinivothInteriorList(int userId) {
  return copies(userMiniVoth()->getIUserMinivothInteriorListAll(),
                [=](const IUserMinivothInterior& row) { return row.userId == userId; });
}

// The deck items of one frame type, in table order. They are not sorted by display number;
// getMMinivothItemListByDeckNoType does that on its own copy.
std::vector<IUserMinivothDeckItem> MiniVothDataWork::getUserDeckItemList(int userId, int deckNo,
                                                                         int minivothDeckFrameType) {
  return copies(userMiniVoth()->getIUserMinivothDeckItemListAll(), [=](const IUserMinivothDeckItem& row) {
    return row.userId == userId && row.deckNo == deckNo && row.minivothDeckFrameType == minivothDeckFrameType;
  });
}

// Without a frame type the items of the whole deck come back. eraseIUserMinivothDeckAndItem relies
// on this to reach all frame types in one pass.
std::vector<IUserMinivothDeckItem> MiniVothDataWork::getUserDeckItemList(int userId, int deckNo) {
  return copies(userMiniVoth()->getIUserMinivothDeckItemListAll(),
                [=](const IUserMinivothDeckItem& row) { return row.userId == userId && row.deckNo == deckNo; });
}

std::vector<IUserMinivothItem> MiniVothDataWork::getIUserMinivothItemListInUserDeck(int userId, int deckNo,
                                                                                    int minivothDeckFrameType) {
  // Joins deck items to owned items through the text id. The result follows the table order of the
  // deck items, not their display numbers, so a position in it says nothing about a place in the
  // deck.
  std::vector<IUserMinivothItem> items;
  for (const IUserMinivothDeckItem& slot : getUserDeckItemList(userId, deckNo, minivothDeckFrameType)) {
    IUserMinivothItem item;
    // A deck item whose owned item isn't found adds nothing, so the result can be shorter than the
    // list of deck items.
    if (getIUserMinivothItem(slot.userMinivothItemId, &item)) items.push_back(item);
  }
  return items;
}

// Goes through three tables: deck item to owned item by text id, then owned item to master item by
// `minivothItemId`. The result holds master rows, so the player's own data for an item is not in
// it.
std::vector<MMinivothItem> MiniVothDataWork::getMMinivothItemListByDeckNoType(int userId, int deckNo,
                                                                              int minivothDeckFrameType) {
  std::vector<IUserMinivothDeckItem> slots = getUserDeckItemList(userId, deckNo, minivothDeckFrameType);
  // Sorted before the join, because the master rows no longer carry a display number. Numbers 3,
  // 1, 2 are joined as 1, 2, 3. std::sort gives no fixed order to two deck items with equal
  // numbers.
  std::sort(slots.begin(), slots.end(), [](const IUserMinivothDeckItem& a, const IUserMinivothDeckItem& b) {
    return asUnsigned(a.dispNo) < asUnsigned(b.dispNo);
  });
  std::vector<MMinivothItem> items;
  for (const IUserMinivothDeckItem& slot : slots) {
    IUserMinivothItem owned;
    MMinivothItem item;
    // Both lookups must succeed, and the second needs the id that the first one filled in, so
    // their order is fixed. A failed lookup leaves no gap: with numbers 1, 2, 3 and no row for 2,
    // the item of number 3 stands at index 1.
    if (getIUserMinivothItem(slot.userMinivothItemId, &owned) && getMMinivothItem(owned.minivothItemId, &item)) {
      items.push_back(item);
    }
  }
  return items;
}

// Starts from a character: finds the player's first deck that holds it, then joins the items of
// that deck over all frame types. Unlike getMMinivothItemListByDeckNoType, it keeps table order
// and doesn't sort.
std::vector<MMinivothItem> MiniVothDataWork::getUserMinivothItemListAll(int userId, int minivothCharacterId) {
  IUserMinivothDeck deck;
  // A character in no deck gives an empty list. Going on without this return would search with a
  // deck number that no lookup had filled in.
  if (!getIUserMinivothDeckItem(userId, minivothCharacterId, &deck)) return {};
  std::vector<MMinivothItem> items;
  for (const IUserMinivothDeckItem& slot : getUserDeckItemList(userId, deck.deckNo)) {
    IUserMinivothItem owned;
    MMinivothItem item;
    // As in the sorted list above, the owned item supplies the id for the master lookup, and a
    // deck item missing either row is left out.
    if (getIUserMinivothItem(slot.userMinivothItemId, &owned) && getMMinivothItem(owned.minivothItemId, &item)) {
      items.push_back(item);
    }
  }
  return items;
}

// Removes the deck row and then the deck items that belong to it. The owned items themselves are
// not erased by this method: they are only no longer placed in that deck.
void MiniVothDataWork::eraseIUserMinivothDeckAndItem(int userId, int deckNo) {
  IUserMinivothDeck deck;
  // Without a deck row nothing is erased, not even deck items that still carry this deck number.
  // The row is also needed because the erase call takes a whole row, not a number.
  if (!getIUserMinivothDeck(userId, deckNo, &deck)) return;
  IUserMiniVothData* rows = userMiniVoth();
  rows->eraseIUserMinivothDeck(deck);
  // getUserDeckItemList answers copies, and the loop runs over them. Erasing from the table inside
  // the loop therefore can't disturb the iteration, as it would if the loop ran over the table
  // itself.
  for (const IUserMinivothDeckItem& slot : getUserDeckItemList(userId, deckNo)) rows->eraseIUserMinivothDeckItem(slot);
}

bool MiniVothDataWork::getIUserMinivothDeckFromUserMinivothItemId(int /*userId*/, const char* userMinivothItemId,
                                                                  IUserMinivothDeck* out) {
  // An item in no deck is in no deck: no stand-in deck item (whose number 0 could match a
  // cached deck 0) is looked up.
  const IUserMinivothDeckItem* slot =
      first(userMiniVoth()->getIUserMinivothDeckItemListAll(),
            [=](const IUserMinivothDeckItem& row) { return sameText256(row.userMinivothItemId, userMinivothItemId); });
  // A null item id also ends here, since sameText256 matches no row for it. `out` has not been
  // touched at this point.
  if (!slot) return false;
  // The number is taken out first, so the predicate below captures a plain value and doesn't
  // depend on the pointer into the deck item table.
  const int deckNo = slot->deckNo;
  // The two tables are linked by deck number alone, as the user id is not used. If a deck item
  // exists but its deck row doesn't, the answer is still false.
  return copyFirst(userMiniVoth()->getIUserMinivothDeckListAll(), out,
                   [=](const IUserMinivothDeck& row) { return row.deckNo == deckNo; });
}

// Looks in all decks and frame types and copies nothing; only whether a row was found counts. A
// null id gives false. To learn which deck it is, use getIUserMinivothDeckFromUserMinivothItemId.
bool MiniVothDataWork::isInDeckMinivothItem(const char* userMinivothItemId) {
  return first(userMiniVoth()->getIUserMinivothDeckItemListAll(), [=](const IUserMinivothDeckItem& row) {
           return sameText256(row.userMinivothItemId, userMinivothItemId);
         }) != nullptr;
}

// The character is stored on the deck row itself, so the deck table is searched here, not the deck
// items. All cached decks count, because the user id is not compared.
bool MiniVothDataWork::isInDeckMinivothCharacter(int /*userId*/, int minivothCharacterId) {
  return first(userMiniVoth()->getIUserMinivothDeckListAll(),
               [=](const IUserMinivothDeck& row) { return row.minivothCharacterId == minivothCharacterId; }) != nullptr;
}

// Answers the player's stones of one character in table order, without a filter on player or
// board. Sort the result by `stoneNumber` if the order matters.
std::vector<IUserMinivothCharacterBoardStone> MiniVothDataWork::getIUserMinivothCharacterBoardStoneListByCharacterId(
    int minivothCharacterId) {
  return copies(
      userMiniVoth()->getIUserMinivothCharacterBoardStoneListAll(),
      [=](const IUserMinivothCharacterBoardStone& row) { return row.minivothCharacterId == minivothCharacterId; });
}

// The player's voice rows name a voice but are not matched to a character directly, so each is
// looked up in the master table and kept if the master row belongs to the character. The answer
// holds voice row ids, the same kind that getMMinivothCharacterVoice takes.
std::vector<int> MiniVothDataWork::getIUserMinivothCharacterVoiceList(int minivothCharacterId) {
  std::vector<int> ids;
  for (const IUserMinivothCharacterVoice* unlocked : userMiniVoth()->getIUserMinivothCharacterVoiceListAll()) {
    MMinivothCharacterVoice voice;
    // A voice without a master row can't be given to a character and is skipped. The lookup walks
    // the master table again for each of the player's voices, so the cost grows with the product
    // of both table sizes.
    if (!getMMinivothCharacterVoice(unlocked->minivothCharacterVoiceId, &voice)) continue;
    if (voice.minivothCharacterId == minivothCharacterId) ids.push_back(unlocked->minivothCharacterVoiceId);
  }
  return ids;
}

// The gimmicks recorded in the player's rows for this character. getGimmickIdListByMinivothCharaId
// asks the same of the master table, where the rows don't depend on the player.
std::vector<int> MiniVothDataWork::getGimmickIdListByIUserMinivothGimmickList(int minivothCharacterId) {
  return gimmickIds(userMiniVoth()->getIUserMinivothGimmickListAll(),
                    [=](const IUserMinivothGimmick& row) { return row.minivothCharacterId == minivothCharacterId; });
}

// ---- master rows: whole tables

std::vector<MMinivothCharacter> MiniVothDataWork::getMMinivothCharacterListAll() {
  // As with the player's tables, the master queries of this section answer copies. Inside this
  // class the loops read the holder's lists directly instead, which avoids copying a table just to
  // search it.
  return copies(holder()->getMMinivothCharacterListAll());
}

std::vector<MMinivothCharacterLevel> MiniVothDataWork::getMMinivothCharacterLevelListAll() {
  return copies(holder()->getMMinivothCharacterLevelListAll());
}

std::vector<MMinivothCharacterLevelVoice> MiniVothDataWork::getMMinivothCharacterLevelVoiceListAll() {
  return copies(holder()->getMMinivothCharacterLevelVoiceListAll());
}

std::vector<MMinivothCharacterVoice> MiniVothDataWork::getMMinivothCharacterVoiceListAll() {
  return copies(holder()->getMMinivothCharacterVoiceListAll());
}

std::vector<MMinivothCharacterFace> MiniVothDataWork::getMMinivothCharacterFaceListAll() {
  return copies(holder()->getMMinivothCharacterFaceListAll());
}

std::vector<MMinivothCostumeOffset> MiniVothDataWork::getMMinivothCostumeOffsetListAll() {
  return copies(holder()->getMMinivothCostumeOffsetListAll());
}

std::vector<MMinivothCostumeGimmick> MiniVothDataWork::getMMinivothCostumeGimmickListAll() {
  return copies(holder()->getMMinivothCostumeGimmickListAll());
}

std::vector<MMinivothGimmickExclusionCostume> MiniVothDataWork::getMMinivothGimmickExclusionCostumeListAll() {
  return copies(holder()->getMMinivothGimmickExclusionCostumeListAll());
}

std::vector<MMinivothGimmick> MiniVothDataWork::getMMinivothGimmickListAll() {
  return copies(holder()->getMMinivothGimmickListAll());
}

std::vector<MMinivothGimmickCategory> MiniVothDataWork::getMMinivothGimmickCategoryListAll() {
  return copies(holder()->getMMinivothGimmickCategoryListAll());
}

std::vector<MMinivothCharacterGimmick> MiniVothDataWork::getMMinivothCharacterGimmickListAll() {
  return copies(holder()->getMMinivothCharacterGimmickListAll());
}

std::vector<MMinivothCharacterItemGimmick> MiniVothDataWork::getMMinivothCharacterItemGimmickListAll() {
  return copies(holder()->getMMinivothCharacterItemGimmickListAll());
}

std::vector<MMinivothItemGimmick> MiniVothDataWork::getMMinivothItemGimmickListAll() {
  return copies(holder()->getMMinivothItemGimmickListAll());
}

std::vector<MMinivothInteriorGimmick> MiniVothDataWork::getMMinivothInteriorGimmickListAll() {
  return copies(holder()->getMMinivothInteriorGimmickListAll());
}

std::vector<MMinivothCharacterInteriorGimmick> MiniVothDataWork::getMMinivothCharacterInteriorGimmickListAll() {
  return copies(holder()->getMMinivothCharacterInteriorGimmickListAll());
}

std::vector<MMinivothCommonGimmick> MiniVothDataWork::getMMinivothCommonGimmickListAll() {
  return copies(holder()->getMMinivothCommonGimmickListAll());
}

std::vector<MMinivothCharacterCommonGimmick> MiniVothDataWork::getMMinivothCharacterCommonGimmickListAll() {
  return copies(holder()->getMMinivothCharacterCommonGimmickListAll());
}

std::vector<MMinivothEmotion> MiniVothDataWork::getMMinivothEmotionListAll() {
  return copies(holder()->getMMinivothEmotionListAll());
}

std::vector<MMinivothCommunication> MiniVothDataWork::getMMinivothCommunicationListAll() {
  return copies(holder()->getMMinivothCommunicationListAll());
}

std::vector<MMinivothCharacterCommunication> MiniVothDataWork::getMMinivothCharacterCommunicationListAll() {
  return copies(holder()->getMMinivothCharacterCommunicationListAll());
}

std::vector<MMinivothCharacterSpecialCommunication>
MiniVothDataWork::getMMinivothCharacterSpecialCommunicationListAll() {
  return copies(holder()->getMMinivothCharacterSpecialCommunicationListAll());
}

std::vector<MMinivothAbsent> MiniVothDataWork::getMMinivothAbsentListAll() {
  return copies(holder()->getMMinivothAbsentListAll());
}

std::vector<MMinivothCharacterBoard> MiniVothDataWork::getMMinivothCharacterBoardListAll() {
  return copies(holder()->getMMinivothCharacterBoardListAll());
}

std::vector<MMinivothCharacterBoardStone> MiniVothDataWork::getMMinivothCharacterBoardStoneListAll() {
  return copies(holder()->getMMinivothCharacterBoardStoneListAll());
}

std::vector<MMinivothItem> MiniVothDataWork::getMMinivothItemListAll() {
  return copies(holder()->getMMinivothItemListAll());
}

std::vector<MMinivothItemSkill> MiniVothDataWork::getMMinivothItemSkillListAll() {
  return copies(holder()->getMMinivothItemSkillListAll());
}

std::vector<MMinivothItemSkillEffect> MiniVothDataWork::getMMinivothItemSkillEffectListAll() {
  return copies(holder()->getMMinivothItemSkillEffectListAll());
}

std::vector<MMinivothItemSkillInvocationCondition> MiniVothDataWork::getMMinivothItemSkillInvocationConditionListAll() {
  return copies(holder()->getMMinivothItemSkillInvocationConditionListAll());
}

std::vector<MMinivothInterior> MiniVothDataWork::getMMinivothInteriorListAll() {
  return copies(holder()->getMMinivothInteriorListAll());
}

// ---- master rows: changes

void MiniVothDataWork::setMMinivothGimmickCategory(const MMinivothGimmickCategory& row) {
  // Master rows can be changed one at a time through this group of setters. The row goes straight
  // to the holder, and since this class caches nothing, the next query here asks that same holder
  // again.
  holder()->setMMinivothGimmickCategory(row);
}

void MiniVothDataWork::setMMinivothCharacterItemGimmick(const MMinivothCharacterItemGimmick& row) {
  holder()->setMMinivothCharacterItemGimmick(row);
}

void MiniVothDataWork::setMMinivothGimmick(const MMinivothGimmick& row) { holder()->setMMinivothGimmick(row); }

void MiniVothDataWork::setMMinivothCharacterGimmick(const MMinivothCharacterGimmick& row) {
  holder()->setMMinivothCharacterGimmick(row);
}

void MiniVothDataWork::setMMinivothCharacterSpecialCommunication(const MMinivothCharacterSpecialCommunication& row) {
  holder()->setMMinivothCharacterSpecialCommunication(row);
}

void MiniVothDataWork::setMMinivothCharacterLevel(const MMinivothCharacterLevel& row) {
  holder()->setMMinivothCharacterLevel(row);
}

void MiniVothDataWork::setMMinivothItemGimmick(const MMinivothItemGimmick& row) {
  holder()->setMMinivothItemGimmick(row);
}

void MiniVothDataWork::setMMinivothCommunication(const MMinivothCommunication& row) {
  holder()->setMMinivothCommunication(row);
}

void MiniVothDataWork::setMMinivothAbsent(const MMinivothAbsent& row) { holder()->setMMinivothAbsent(row); }

void MiniVothDataWork::setMMinivothCharacter(const MMinivothCharacter& row) { holder()->setMMinivothCharacter(row); }

void MiniVothDataWork::setMMinivothCharacterVoice(const MMinivothCharacterVoice& row) {
  holder()->setMMinivothCharacterVoice(row);
}

void MiniVothDataWork::setMMinivothEmotion(const MMinivothEmotion& row) { holder()->setMMinivothEmotion(row); }

void MiniVothDataWork::setMMinivothInteriorGimmick(const MMinivothInteriorGimmick& row) {
  holder()->setMMinivothInteriorGimmick(row);
}

void MiniVothDataWork::setMMinivothItem(const MMinivothItem& row) { holder()->setMMinivothItem(row); }

void MiniVothDataWork::setMMinivothItemSkill(const MMinivothItemSkill& row) { holder()->setMMinivothItemSkill(row); }

void MiniVothDataWork::setMMinivothItemSkillEffect(const MMinivothItemSkillEffect& row) {
  holder()->setMMinivothItemSkillEffect(row);
}

void MiniVothDataWork::setMMinivothItemSkillInvocationCondition(const MMinivothItemSkillInvocationCondition& row) {
  holder()->setMMinivothItemSkillInvocationCondition(row);
}

void MiniVothDataWork::setMMinivothInterior(const MMinivothInterior& row) { holder()->setMMinivothInterior(row); }

void MiniVothDataWork::setMMinivothCharacterCommunication(const MMinivothCharacterCommunication& row) {
  holder()->setMMinivothCharacterCommunication(row);
}

void MiniVothDataWork::setMMinivothCharacterInteriorGimmick(const MMinivothCharacterInteriorGimmick& row) {
  holder()->setMMinivothCharacterInteriorGimmick(row);
}

void MiniVothDataWork::setMMinivothCharacterBoard(const MMinivothCharacterBoard& row) {
  holder()->setMMinivothCharacterBoard(row);
}

void MiniVothDataWork::setMMinivothCharacterBoardStone(const MMinivothCharacterBoardStone& row) {
  holder()->setMMinivothCharacterBoardStone(row);
}

void MiniVothDataWork::setMMinivothCharacterFace(const MMinivothCharacterFace& row) {
  holder()->setMMinivothCharacterFace(row);
}

void MiniVothDataWork::setMMinivothCostumeOffset(const MMinivothCostumeOffset& row) {
  holder()->setMMinivothCostumeOffset(row);
}
// ---- master rows: single rows

bool MiniVothDataWork::getMMinivothGimmickCategory(int minivothGimmickCategoryId, MMinivothGimmickCategory* out) {
  return copyFirst(holder()->getMMinivothGimmickCategoryListAll(), out, [=](const MMinivothGimmickCategory& row) {
    return row.minivothGimmickCategoryId == minivothGimmickCategoryId;
  });
}

// Character, item and gimmick are all compared. A row with the gimmick id `kExcludingGimmickId` is
// an ordinary row to this lookup; only the list methods below treat it as an exclusion.
bool MiniVothDataWork::getMMinivothCharacterItemGimmick(int minivothCharacterId, int minivothItemId,
                                                        int minivothGimmickId, MMinivothCharacterItemGimmick* out) {
  return copyFirst(holder()->getMMinivothCharacterItemGimmickListAll(), out,
                   [=](const MMinivothCharacterItemGimmick& row) {
                     return row.minivothCharacterId == minivothCharacterId && row.minivothItemId == minivothItemId &&
                            row.minivothGimmickId == minivothGimmickId;
                   });
}

bool MiniVothDataWork::getMMinivothGimmick(int minivothGimmickId, MMinivothGimmick* out) {
  return copyFirst(holder()->getMMinivothGimmickListAll(), out,
                   [=](const MMinivothGimmick& row) { return row.minivothGimmickId == minivothGimmickId; });
}

// Answers whether this gimmick is tied directly to the character. Gimmicks that come from items,
// interiors or common slots sit in other tables and are not seen here.
bool MiniVothDataWork::getMMinivothCharacterGimmick(int minivothCharacterId, int minivothGimmickId,
                                                    MMinivothCharacterGimmick* out) {
  return copyFirst(holder()->getMMinivothCharacterGimmickListAll(), out, [=](const MMinivothCharacterGimmick& row) {
    return row.minivothCharacterId == minivothCharacterId && row.minivothGimmickId == minivothGimmickId;
  });
}

// The start date is part of the key, so the same communication can be listed for several periods.
// The date is compared as text, not as a time, so it must be written exactly as in the row; a null
// date finds nothing.
bool MiniVothDataWork::getMMinivothCharacterSpecialCommunication(int minivothCharacterId, int minivothCommunicationId,
                                                                 const char* startDatetime,
                                                                 MMinivothCharacterSpecialCommunication* out) {
  return copyFirst(holder()->getMMinivothCharacterSpecialCommunicationListAll(), out,
                   [=](const MMinivothCharacterSpecialCommunication& row) {
                     return row.minivothCharacterId == minivothCharacterId &&
                            row.minivothCommunicationId == minivothCommunicationId &&
                            sameText256(row.startDatetime, startDatetime);
                   });
}

// Gives the row of one level only. For the exp summed up to a level, use getTotalExpMinivothLevel.
bool MiniVothDataWork::getMMinivothCharacterLevel(int level, MMinivothCharacterLevel* out) {
  return copyFirst(holder()->getMMinivothCharacterLevelListAll(), out,
                   [=](const MMinivothCharacterLevel& row) { return row.level == level; });
}

// A stone number is looked up within a board of a character, so stone 1 of board 1 and stone 1 of
// board 2 are different rows.
bool MiniVothDataWork::getMMinivothCharacterBoardStone(int minivothCharacterId, int minivothCharacterBoardNumber,
                                                       int stoneNumber, MMinivothCharacterBoardStone* out) {
  return copyFirst(
      holder()->getMMinivothCharacterBoardStoneListAll(), out, [=](const MMinivothCharacterBoardStone& row) {
        return row.minivothCharacterId == minivothCharacterId &&
               row.minivothCharacterBoardNumber == minivothCharacterBoardNumber && row.stoneNumber == stoneNumber;
      });
}

// Searches the gimmicks that an item has regardless of character. Those that depend on the
// character as well are found with getMMinivothCharacterItemGimmick.
bool MiniVothDataWork::getMMinivothItemGimmick(int minivothItemId, int minivothGimmickId, MMinivothItemGimmick* out) {
  return copyFirst(holder()->getMMinivothItemGimmickListAll(), out, [=](const MMinivothItemGimmick& row) {
    return row.minivothItemId == minivothItemId && row.minivothGimmickId == minivothGimmickId;
  });
}

bool MiniVothDataWork::getMMinivothCommunication(int minivothCommunicationId, MMinivothCommunication* out) {
  return copyFirst(holder()->getMMinivothCommunicationListAll(), out, [=](const MMinivothCommunication& row) {
    return row.minivothCommunicationId == minivothCommunicationId;
  });
}

// The start date must equal the stored text, so this finds a known row and doesn't tell whether
// the character is absent now. A null date matches nothing.
bool MiniVothDataWork::getMMinivothAbsent(int minivothCharacterId, const char* startDatetime, MMinivothAbsent* out) {
  return copyFirst(holder()->getMMinivothAbsentListAll(), out, [=](const MMinivothAbsent& row) {
    return row.minivothCharacterId == minivothCharacterId && sameText256(row.startDatetime, startDatetime);
  });
}

bool MiniVothDataWork::getMMinivothCharacter(int minivothCharacterId, MMinivothCharacter* out) {
  return copyFirst(holder()->getMMinivothCharacterListAll(), out,
                   [=](const MMinivothCharacter& row) { return row.minivothCharacterId == minivothCharacterId; });
}

bool MiniVothDataWork::getMMinivothCharacterVoice(int minivothCharacterVoiceId, MMinivothCharacterVoice* out) {
  return copyFirst(holder()->getMMinivothCharacterVoiceListAll(), out, [=](const MMinivothCharacterVoice& row) {
    return row.minivothCharacterVoiceId == minivothCharacterVoiceId;
  });
}

// The gimmick id alone is not enough: a gimmick can have a row for each emotion type, and the pair
// picks one of them.
bool MiniVothDataWork::getMMinivothEmotion(int minivothGimmickId, int emotionType, MMinivothEmotion* out) {
  return copyFirst(holder()->getMMinivothEmotionListAll(), out, [=](const MMinivothEmotion& row) {
    return row.minivothGimmickId == minivothGimmickId && row.emotionType == emotionType;
  });
}

bool MiniVothDataWork::getMMinivothInteriorGimmick(int minivothInteriorId, int minivothGimmickId,
                                                   MMinivothInteriorGimmick* out) {
  return copyFirst(holder()->getMMinivothInteriorGimmickListAll(), out, [=](const MMinivothInteriorGimmick& row) {
    return row.minivothInteriorId == minivothInteriorId && row.minivothGimmickId == minivothGimmickId;
  });
}

bool MiniVothDataWork::getMMinivothItem(int minivothItemId, MMinivothItem* out) const {
  return copyFirst(holder()->getMMinivothItemListAll(), out,
                   [=](const MMinivothItem& row) { return row.minivothItemId == minivothItemId; });
}

bool MiniVothDataWork::getMMinivothItemSkill(int minivothItemSkillId, MMinivothItemSkill* out) {
  return copyFirst(holder()->getMMinivothItemSkillListAll(), out,
                   [=](const MMinivothItemSkill& row) { return row.minivothItemSkillId == minivothItemSkillId; });
}

// A skill can have several effects, so target type and effect type are needed too. Should two rows
// differ only in their invocation number, the first in table order is taken; the list by skill id
// gives them all.
bool MiniVothDataWork::getMMinivothItemSkillEffect(int minivothItemSkillId, int skillEffectTargetType,
                                                   int skillEffectType, MMinivothItemSkillEffect* out) {
  return copyFirst(holder()->getMMinivothItemSkillEffectListAll(), out, [=](const MMinivothItemSkillEffect& row) {
    return row.minivothItemSkillId == minivothItemSkillId && row.skillEffectTargetType == skillEffectTargetType &&
           row.skillEffectType == skillEffectType;
  });
}

// The internal number tells apart conditions of the same type on one skill. To get them all
// without knowing the numbers, use the list method that takes skill and condition type.
bool MiniVothDataWork::getMMinivothItemSkillInvocationCondition(int minivothItemSkillId,
                                                                int skillInvocationConditionType, int internalNo,
                                                                MMinivothItemSkillInvocationCondition* out) {
  return copyFirst(holder()->getMMinivothItemSkillInvocationConditionListAll(), out,
                   [=](const MMinivothItemSkillInvocationCondition& row) {
                     return row.minivothItemSkillId == minivothItemSkillId &&
                            row.skillInvocationConditionType == skillInvocationConditionType &&
                            row.internalNo == internalNo;
                   });
}

bool MiniVothDataWork::getMMinivothInterior(int minivothInteriorId, MMinivothInterior* out) {
  return copyFirst(holder()->getMMinivothInteriorListAll(), out,
                   [=](const MMinivothInterior& row) { return row.minivothInteriorId == minivothInteriorId; });
}

bool MiniVothDataWork::getMMinivothCharacterCommunication(int minivothCharacterId, int minivothCommunicationId,
                                                          MMinivothCharacterCommunication* out) {
  return copyFirst(
      holder()->getMMinivothCharacterCommunicationListAll(), out, [=](const MMinivothCharacterCommunication& row) {
        return row.minivothCharacterId == minivothCharacterId && row.minivothCommunicationId == minivothCommunicationId;
      });
}

// Needs all three ids. getGimmickIdListByCharaIdInteriorId is the open form of this query, for a
// caller who has the character and the interior but wants to learn the gimmicks.
bool MiniVothDataWork::getMMinivothCharacterInteriorGimmick(int minivothCharacterId, int minivothInteriorId,
                                                            int minivothGimmickId,
                                                            MMinivothCharacterInteriorGimmick* out) {
  return copyFirst(holder()->getMMinivothCharacterInteriorGimmickListAll(), out,
                   [=](const MMinivothCharacterInteriorGimmick& row) {
                     return row.minivothCharacterId == minivothCharacterId &&
                            row.minivothInteriorId == minivothInteriorId && row.minivothGimmickId == minivothGimmickId;
                   });
}

bool MiniVothDataWork::getMMinivothCharacterBoard(int minivothCharacterId, int minivothCharacterBoardNumber,
                                                  MMinivothCharacterBoard* out) {
  return copyFirst(holder()->getMMinivothCharacterBoardListAll(), out, [=](const MMinivothCharacterBoard& row) {
    return row.minivothCharacterId == minivothCharacterId &&
           row.minivothCharacterBoardNumber == minivothCharacterBoardNumber;
  });
}

// The face depends on character, item and face type together, so the same face type can look
// different with another item.
bool MiniVothDataWork::getMMinivothCharacterFace(int minivothCharacterId, int minivothItemId, int faceType,
                                                 MMinivothCharacterFace* out) {
  return copyFirst(holder()->getMMinivothCharacterFaceListAll(), out, [=](const MMinivothCharacterFace& row) {
    return row.minivothCharacterId == minivothCharacterId && row.minivothItemId == minivothItemId &&
           row.faceType == faceType;
  });
}

bool MiniVothDataWork::getMMinivothCostumeOffset(int minivothCharacterId, int minivothItemId, int partsType,
                                                 MMinivothCostumeOffset* out) {
  return copyFirst(holder()->getMMinivothCostumeOffsetListAll(), out, [=](const MMinivothCostumeOffset& row) {
    return row.minivothCharacterId == minivothCharacterId && row.minivothItemId == minivothItemId &&
           row.partsType == partsType;
  });
}

// The item id compared here is the costume's, held in `costumeMinivothItemId`. With the type and
// the gimmick it picks one row; getGimmickIdListByCostumeGimmick leaves the gimmick open.
bool MiniVothDataWork::getMMinivothCostumeGimmick(int costumeGimmickType, int costumeMinivothItemId,
                                                  int minivothGimmickId, MMinivothCostumeGimmick* out) {
  return copyFirst(holder()->getMMinivothCostumeGimmickListAll(), out, [=](const MMinivothCostumeGimmick& row) {
    return row.costumeGimmickType == costumeGimmickType && row.costumeMinivothItemId == costumeMinivothItemId &&
           row.minivothGimmickId == minivothGimmickId;
  });
}

// The gimmick is not part of this key: type and costume item alone find the row, which is copied
// out whole.
bool MiniVothDataWork::getMMinivothGimmickExclusionCostume(int costumeGimmickType, int costumeMinivothItemId,
                                                           MMinivothGimmickExclusionCostume* out) {
  return copyFirst(
      holder()->getMMinivothGimmickExclusionCostumeListAll(), out, [=](const MMinivothGimmickExclusionCostume& row) {
        return row.costumeGimmickType == costumeGimmickType && row.costumeMinivothItemId == costumeMinivothItemId;
      });
}

// Both ids must match, so this tests whether a common slot holds a given gimmick. To find out
// which gimmicks a character ends up with, use getGimmickIdListByCommonGimmick.
bool MiniVothDataWork::getMMinivothCommonGimmick(int minivothCommonGimmickId, int minivothGimmickId,
                                                 MMinivothCommonGimmick* out) {
  return copyFirst(holder()->getMMinivothCommonGimmickListAll(), out, [=](const MMinivothCommonGimmick& row) {
    return row.minivothCommonGimmickId == minivothCommonGimmickId && row.minivothGimmickId == minivothGimmickId;
  });
}

// Tests for one exact replacement row of a character. It doesn't fall back to the common table
// when there is none; that rule is applied in getGimmickIdListByCommonGimmick.
bool MiniVothDataWork::getMMinivothCharacterCommonGimmick(int minivothCharacterId, int minivothCommonGimmickId,
                                                          int minivothGimmickId, MMinivothCharacterCommonGimmick* out) {
  return copyFirst(
      holder()->getMMinivothCharacterCommonGimmickListAll(), out, [=](const MMinivothCharacterCommonGimmick& row) {
        return row.minivothCharacterId == minivothCharacterId &&
               row.minivothCommonGimmickId == minivothCommonGimmickId && row.minivothGimmickId == minivothGimmickId;
      });
}

bool MiniVothDataWork::getMMinivothSpecialCommunication(int minivothCharacterId, int minivothCommunicationId,
                                                        MMinivothCharacterSpecialCommunication* out) {
  // Without a start date several periods can match, and the last match in table order is taken.
  // With rows for January and then March, this gives March, while a search for the first match
  // would give January. Neither date is compared with the present time.
  return FacadeQuery::copyLast(holder()->getMMinivothCharacterSpecialCommunicationListAll(), out,
                               [=](const MMinivothCharacterSpecialCommunication& row) {
                                 return row.minivothCharacterId == minivothCharacterId &&
                                        row.minivothCommunicationId == minivothCommunicationId;
                               });
}

// ---- master rows: filtered lists

std::vector<MMinivothCharacterBoardStone> MiniVothDataWork::getMMinivothCharacterBoardStoneListByBoardNumber(
    int minivothCharacterId, int minivothCharacterBoardNumber) {
  // Answers all stones of one board in table order. The result is not sorted by stone number, and
  // an unknown board gives an empty list.
  return copies(holder()->getMMinivothCharacterBoardStoneListAll(), [=](const MMinivothCharacterBoardStone& row) {
    return row.minivothCharacterId == minivothCharacterId &&
           row.minivothCharacterBoardNumber == minivothCharacterBoardNumber;
  });
}

std::vector<MMinivothCharacterBoard> MiniVothDataWork::getMMinivothCharacterBoardListByCharacterId(
    int minivothCharacterId) {
  return copies(holder()->getMMinivothCharacterBoardListAll(),
                [=](const MMinivothCharacterBoard& row) { return row.minivothCharacterId == minivothCharacterId; });
}

// All face types of a character with one item. To get a single face, pass its type to
// getMMinivothCharacterFace.
std::vector<MMinivothCharacterFace> MiniVothDataWork::getMinivothCharacterFaceList(int minivothCharacterId,
                                                                                   int minivothItemId) {
  return copies(holder()->getMMinivothCharacterFaceListAll(), [=](const MMinivothCharacterFace& row) {
    return row.minivothCharacterId == minivothCharacterId && row.minivothItemId == minivothItemId;
  });
}

// All voices of the character, whether the player has them or not. The player's share is answered
// by getIUserMinivothCharacterVoiceList.
std::vector<MMinivothCharacterVoice> MiniVothDataWork::getMMinivothCharacterVoiceList(int minivothCharacterId) {
  return copies(holder()->getMMinivothCharacterVoiceListAll(),
                [=](const MMinivothCharacterVoice& row) { return row.minivothCharacterId == minivothCharacterId; });
}

// `voiceId` is a different column from `minivothCharacterVoiceId`, which
// getMMinivothCharacterVoice searches. Several rows of a character can share a `voiceId`, hence a
// list.
std::vector<MMinivothCharacterVoice> MiniVothDataWork::getMMinivothCharacterVoiceList(int minivothCharacterId,
                                                                                      int voiceId) {
  return copies(holder()->getMMinivothCharacterVoiceListAll(), [=](const MMinivothCharacterVoice& row) {
    return row.minivothCharacterId == minivothCharacterId && row.voiceId == voiceId;
  });
}

// Only the rows in which the character has a gimmick of its own for a common slot. Slots without
// such a row are missing here, and getGimmickIdListByCommonGimmick fills them in.
std::vector<MMinivothCharacterCommonGimmick> MiniVothDataWork::getMMinivothCharacterCommonGimmickListByCharaId(
    int minivothCharacterId) {
  return copies(holder()->getMMinivothCharacterCommonGimmickListAll(), [=](const MMinivothCharacterCommonGimmick& row) {
    return row.minivothCharacterId == minivothCharacterId;
  });
}

// Answers the rows that link the item to gimmicks, not the gimmick rows themselves. For those,
// pass each `minivothGimmickId` to getMMinivothGimmick.
std::vector<MMinivothItemGimmick> MiniVothDataWork::getMMinivothGimmickListFromItemId(int minivothItemId) {
  return copies(holder()->getMMinivothItemGimmickListAll(),
                [=](const MMinivothItemGimmick& row) { return row.minivothItemId == minivothItemId; });
}

std::vector<MMinivothItemSkillInvocationCondition>
MiniVothDataWork::getMMinivothItemSkillInvocationConditionListBySkillId(int minivothItemSkillId) const {
  // All condition types of the skill come back mixed, in table order. An empty list means that the
  // skill has no condition row.
  return copies(
      holder()->getMMinivothItemSkillInvocationConditionListAll(),
      [=](const MMinivothItemSkillInvocationCondition& row) { return row.minivothItemSkillId == minivothItemSkillId; });
}

std::vector<MMinivothItemSkillInvocationCondition>
MiniVothDataWork::getMMinivothItemSkillInvocationConditionListBySkillId(int minivothItemSkillId,
                                                                        int skillInvocationConditionType) const {
  // Narrows the list of the overload above to one condition type. Rows that agree in both values
  // differ in their `internalNo`, which is not used for sorting here.
  return copies(holder()->getMMinivothItemSkillInvocationConditionListAll(),
                [=](const MMinivothItemSkillInvocationCondition& row) {
                  return row.minivothItemSkillId == minivothItemSkillId &&
                         row.skillInvocationConditionType == skillInvocationConditionType;
                });
}

std::vector<MMinivothCharacterCommunication> MiniVothDataWork::getMMinivothCharacterCommunicationList(
    int minivothCharacterId, bool absent) {
  // The table stores the flag as a number, so the bool is turned into 1 or 0 once, before the
  // search. A row must equal that number: with `absent` false, only rows with 0 are taken, never
  // both kinds.
  const int absentFlg = absent ? 1 : 0;
  return copies(holder()->getMMinivothCharacterCommunicationListAll(), [=](const MMinivothCharacterCommunication& row) {
    return row.minivothCharacterId == minivothCharacterId && row.absentFlg == absentFlg;
  });
}

std::vector<MMinivothCharacterSpecialCommunication>
MiniVothDataWork::getMMinivothCharacterSpecialCommunicationEnableList(int minivothCharacterId, bool absent) {
  const int absentFlg = absent ? 1 : 0;
  // The clock is fetched once and the pointer is captured by the predicate, so all rows are tested
  // with the same clock object.
  ZelvothTime* clock = ZelvothTime::sharedTime();
  return copies(holder()->getMMinivothCharacterSpecialCommunicationListAll(),
                [=](const MMinivothCharacterSpecialCommunication& row) {
                  // The cheap number tests stand first, so the two dates are parsed only for rows
                  // of the right character and absence state. The dates are read as JST, and the
                  // row counts only while the present game time lies in its period.
                  return row.minivothCharacterId == minivothCharacterId && row.absentFlg == absentFlg &&
                         clock->betweenTime(ZelvothTime::getTimeFromAPIFormatJST(row.startDatetime),
                                            ZelvothTime::getTimeFromAPIFormatJST(row.endDatetime));
                });
}

std::vector<MMinivothCharacterItemGimmick> MiniVothDataWork::getMMinivothCharacterItemGimmickListFromItemId(
    int minivothItemId) {
  // Gives at most one row for each character with a gimmick for this item, the first in table
  // order. For rows (character 1, gimmick 5), (1, 7) and (2, 9), the result holds gimmicks 5 and
  // 9. Use getGimmickIdListByCharaIdItemId to see all gimmicks of a character.
  std::vector<MMinivothCharacterItemGimmick> rows;
  std::set<int> characters;
  for (const MMinivothCharacterItemGimmick* row : holder()->getMMinivothCharacterItemGimmickListAll()) {
    // Excluding rows must be dropped before the character is noted in the set below. Otherwise
    // such a row would use up the character's one place, and a real gimmick row further on would
    // be lost.
    if (!row || row->minivothItemId != minivothItemId || row->minivothGimmickId == kExcludingGimmickId) continue;
    // insert answers false in `.second` when the character is already in the set, so later rows of
    // the same character are passed over while the table order of the first ones is kept.
    if (!characters.insert(row->minivothCharacterId).second) continue;
    rows.push_back(*row);
  }
  return rows;
}

std::vector<MMinivothItemSkillEffect> MiniVothDataWork::getMMinivothItemSkillEffectListBySkillId(
    int minivothItemSkillId) const {
  // The effects are copied out first, so that the sort below reorders the copies and never the
  // holder's table.
  std::vector<MMinivothItemSkillEffect> effects =
      copies(holder()->getMMinivothItemSkillEffectListAll(),
             [=](const MMinivothItemSkillEffect& row) { return row.minivothItemSkillId == minivothItemSkillId; });
  // Puts the effects in the order of their invocation number, counted as unsigned: 2, 0, 1 becomes
  // 0, 1, 2. Effects that share a number may come out in either order, as std::sort is not stable.
  std::sort(effects.begin(), effects.end(), [](const MMinivothItemSkillEffect& a, const MMinivothItemSkillEffect& b) {
    return asUnsigned(a.invocationNumber) < asUnsigned(b.invocationNumber);
  });
  return effects;
}

// ---- master rows: gimmick ids

std::vector<int> MiniVothDataWork::getGimmickIdListByMinivothCharaId(int minivothCharacterId) {
  // Only the gimmicks tied to the character alone. Those that need an item, an interior or a
  // common slot have list methods of their own, and no method here merges them.
  return gimmickIds(holder()->getMMinivothCharacterGimmickListAll(), [=](const MMinivothCharacterGimmick& row) {
    return row.minivothCharacterId == minivothCharacterId;
  });
}

// Rows with `kExcludingGimmickId` are not filtered out, so that id can be in the result. A caller
// who wants to play the gimmicks must check for it; getMMinivothCharacterItemGimmickListFromItemId
// leaves those rows out.
std::vector<int> MiniVothDataWork::getGimmickIdListByCharaIdItemId(int minivothCharacterId, int minivothItemId) {
  return gimmickIds(holder()->getMMinivothCharacterItemGimmickListAll(), [=](const MMinivothCharacterItemGimmick& row) {
    return row.minivothCharacterId == minivothCharacterId && row.minivothItemId == minivothItemId;
  });
}

// These gimmicks hold for the item with no regard to the character. Whether a given character is
// barred from them is recorded in the character-item table and is worked out by
// getCharacterIdListByItemId.
std::vector<int> MiniVothDataWork::getGimmickIdListByItemid(int minivothItemId) {
  return gimmickIds(holder()->getMMinivothItemGimmickListAll(),
                    [=](const MMinivothItemGimmick& row) { return row.minivothItemId == minivothItemId; });
}

std::vector<int> MiniVothDataWork::getGimmickIdListByInteriorId(int minivothInteriorId) {
  return gimmickIds(holder()->getMMinivothInteriorGimmickListAll(),
                    [=](const MMinivothInteriorGimmick& row) { return row.minivothInteriorId == minivothInteriorId; });
}

// The gimmicks an interior has for one character in particular. Those it has for everyone are in
// another table, read by getGimmickIdListByInteriorId, and are not added here.
std::vector<int> MiniVothDataWork::getGimmickIdListByCharaIdInteriorId(int minivothCharacterId,
                                                                       int minivothInteriorId) {
  return gimmickIds(
      holder()->getMMinivothCharacterInteriorGimmickListAll(), [=](const MMinivothCharacterInteriorGimmick& row) {
        return row.minivothCharacterId == minivothCharacterId && row.minivothInteriorId == minivothInteriorId;
      });
}

// Both the type and the costume item must match. Exclusions are not applied: the table behind
// getMMinivothGimmickExclusionCostume is not read here.
std::vector<int> MiniVothDataWork::getGimmickIdListByCostumeGimmick(int costumeGimmickType, int costumeMinivothItemId) {
  return gimmickIds(holder()->getMMinivothCostumeGimmickListAll(), [=](const MMinivothCostumeGimmick& row) {
    return row.costumeGimmickType == costumeGimmickType && row.costumeMinivothItemId == costumeMinivothItemId;
  });
}

std::vector<int> MiniVothDataWork::getGimmickIdListByCategoryType(int categoryType) {
  // A gimmick row holds a category id, while the caller asks for a category type. Each row's id is
  // therefore translated first, and gimmicks from different categories can come back together if
  // their types agree.
  return gimmickIds(holder()->getMMinivothGimmickListAll(), [=](const MMinivothGimmick& row) {
    return MiniVothGimmickCategory::getGimmickCategoryType(row.minivothGimmickCategoryId) == categoryType;
  });
}

// The same search with a second condition. The target type is compared directly with the gimmick
// row and needs no translation, unlike the category.
std::vector<int> MiniVothDataWork::getGimmickIdListByCategoryTypeWithGimmickTargetType(int categoryType,
                                                                                       int gimmickTargetType) {
  return gimmickIds(holder()->getMMinivothGimmickListAll(), [=](const MMinivothGimmick& row) {
    return MiniVothGimmickCategory::getGimmickCategoryType(row.minivothGimmickCategoryId) == categoryType &&
           row.gimmickTargetType == gimmickTargetType;
  });
}

// Goes through the common slots and lets the character's own row replace the shared gimmick. With
// common slots 1 and 2 holding gimmicks 10 and 20, and an own row giving slot 2 gimmick 25, the
// answer is 10, 25.
std::vector<int> MiniVothDataWork::getGimmickIdListByCommonGimmick(int minivothCharacterId) {
  // The own rows are collected once before the loop, so the character's table is not searched
  // again for each slot.
  const std::vector<MMinivothCharacterCommonGimmick> own =
      getMMinivothCharacterCommonGimmickListByCharaId(minivothCharacterId);
  std::vector<int> ids;
  for (const MMinivothCommonGimmick* slot : holder()->getMMinivothCommonGimmickListAll()) {
    if (!slot) continue;
    // Slots are matched by `minivothCommonGimmickId`, not by gimmick. If the character has two
    // rows for one slot, the first in table order is used.
    const auto ownSlot = std::find_if(own.begin(), own.end(), [slot](const MMinivothCharacterCommonGimmick& row) {
      return row.minivothCommonGimmickId == slot->minivothCommonGimmickId;
    });
    // Each common row adds exactly one id, so the result keeps the order of the common table. An
    // own row for a slot that the common table doesn't have is never reached and adds nothing.
    ids.push_back(ownSlot != own.end() ? ownSlot->minivothGimmickId : slot->minivothGimmickId);
  }
  return ids;
}

// Asks only about gimmicks that the item has for everyone; rows for single characters don't count.
// getCharacterIdListByItemId uses the answer to choose between its two ways of building the list.
bool MiniVothDataWork::minivothItemHasGimmick(int minivothItemId) {
  return first(holder()->getMMinivothItemGimmickListAll(),
               [=](const MMinivothItemGimmick& row) { return row.minivothItemId == minivothItemId; }) != nullptr;
}

// ---- master rows: computed

std::vector<int> MiniVothDataWork::getCharacterIdListByItemId(int minivothItemId) {
  std::vector<int> ids;
  // Without a gimmick for everyone, only characters with a row of their own for the item can react
  // to it, so the list is built from those rows. Each character appears once, because the called
  // method already drops repeats and excluding rows.
  if (!minivothItemHasGimmick(minivothItemId)) {
    for (const MMinivothCharacterItemGimmick& row : getMMinivothCharacterItemGimmickListFromItemId(minivothItemId)) {
      ids.push_back(row.minivothCharacterId);
    }
    return ids;
  }
  // From here on the item has a gimmick for everyone, so the rule turns round: all characters are
  // listed except those with an excluding row. The exclusions are gathered first, as they may
  // stand anywhere in the table.
  std::set<int> excluded;
  for (const MMinivothCharacterItemGimmick* row : holder()->getMMinivothCharacterItemGimmickListAll()) {
    if (row && row->minivothItemId == minivothItemId && row->minivothGimmickId == kExcludingGimmickId) {
      excluded.insert(row->minivothCharacterId);
    }
  }
  for (const MMinivothCharacter* character : holder()->getMMinivothCharacterListAll()) {
    // With characters 1, 2, 3 and an excluding row for 2, the answer is 1, 3. The excluding row
    // wins here even if the same character also has another gimmick row for this item.
    if (character && !excluded.count(character->minivothCharacterId)) ids.push_back(character->minivothCharacterId);
  }
  return ids;
}

// Collects the voices tied to a level up to and including the given one, for one character. This
// is a pure master query: it doesn't look at which voices the player already has.
std::vector<int> MiniVothDataWork::getMMinivothCharacterVoiceIdListByLevel(int minivothCharacterId, int level) {
  std::vector<int> ids;
  for (const MMinivothCharacterLevelVoice* row : holder()->getMMinivothCharacterLevelVoiceListAll()) {
    // With voices at levels 1, 5 and 10, level 5 gives the first two. The comparison is unsigned,
    // so a level of -1 counts as the highest possible and gives all voices of the character.
    if (row && row->minivothCharacterId == minivothCharacterId && asUnsigned(row->level) <= asUnsigned(level)) {
      ids.push_back(row->minivothCharacterVoiceId);
    }
  }
  return ids;
}

// Adds up the exp column from the lowest level to the given one. With exp 0, 10, 25 for levels 1,
// 2, 3, level 2 gives 0 + 10 = 10 and level 3 gives 35.
int MiniVothDataWork::getTotalExpMinivothLevel(int level) {
  std::vector<MMinivothCharacterLevel> levels = copies(holder()->getMMinivothCharacterLevelListAll());
  // The sum stops at the wanted level, so the rows must be in level order first; in table order it
  // could stop too early or take in higher levels. The sort works on copies and leaves the
  // holder's table alone.
  std::sort(levels.begin(), levels.end(), [](const MMinivothCharacterLevel& a, const MMinivothCharacterLevel& b) {
    return asUnsigned(a.level) < asUnsigned(b.level);
  });
  // Summed as the game's 32-bit counter would, wrapping rather than overflowing.
  unsigned int total = 0;
  for (const MMinivothCharacterLevel& row : levels) {
    total += asUnsigned(row.exp);
    // The test comes after the addition, so the exp of the wanted level itself is included. If the
    // level is not in the table, the loop never stops early and the answer is the sum of all
    // levels.
    if (row.level == level) break;
  }
  // The wrapped unsigned sum is turned back into the signed return type, so a total above
  // 2147483647 comes out negative.
  return static_cast<int>(total);
}

// True when at least one effect of the skill has this target type; the effect type itself is not
// looked at. A skill without effects gives false, since any_of on an empty list is false. The
// order in which the effects come sorted has no bearing on the answer.
bool MiniVothDataWork::matchParamUpType(int minivothItemSkillId, int skillEffectTargetType) {
  const std::vector<MMinivothItemSkillEffect> effects = getMMinivothItemSkillEffectListBySkillId(minivothItemSkillId);
  return std::any_of(effects.begin(), effects.end(), [=](const MMinivothItemSkillEffect& row) {
    return row.skillEffectTargetType == skillEffectTargetType;
  });
}

}  // namespace Data
