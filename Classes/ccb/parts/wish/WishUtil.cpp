// @file The wish event's shared client rules over master data and the cached item counts.
#include "Classes/ccb/parts/wish/WishUtil.h"

#include <array>
#include <bitset>

#include "data/user/MyUserData.h"
#include "data/work/CommonDataWork.h"
#include "data/work/ItemDataWork.h"
#include "data/work/WishDataWork.h"
#include "engine/base/CCLog.h"

namespace {

// Answers the wish event's questions from master rows and the player's cached item counts.
// getTWishChallengeParameter records a challenge with its needed and owned counts, and
// getCreatePossibleChallengeIdList judges such records alone, so its answer is only as fresh as
// they are. Voices are found in two steps: a number is reduced to a tier, then the tier selects
// the lines.
constexpr int kCells = 9;
// The rows, the columns and the two diagonals of the sheet.
constexpr std::array<std::array<int, 3>, 8> kLines { {
    { 1, 2, 3 }, { 4, 5, 6 }, { 7, 8, 9 }, { 1, 4, 7 }, { 2, 5, 8 }, { 3, 6, 9 }, { 1, 5, 9 }, { 3, 5, 7 },
} };

// A player without a row for the item owns 0 of it.
int ownedCount(int itemId) {
  IUserConsumeItem row;
  return Data::ItemDataWork().getIUserConsumeItem(&row, Data::MyUserData::getMyUserId(), itemId) ? row.count : 0;
}

}  // namespace

int WishUtil::countBingoLines(const std::vector<int>& clearedMasses) {
  // One bit more than there are cells, so that cell numbers 1 to 9 index directly; bit 0 stays
  // clear.
  std::bitset<kCells + 1> marked;
  for (int cell : clearedMasses) {
    // The range test comes before the cast, since a negative number would turn into a huge index.
    if (cell >= 1 && cell <= kCells) marked.set(static_cast<size_t>(cell));
  }
  int lines = 0;
  for (const auto& line : kLines) {
    // Lines may share cells: 1, 2, 3, 5, 9 completes the top row and one diagonal, so 2 lines.
    if (marked[line[0]] && marked[line[1]] && marked[line[2]]) ++lines;
  }
  return lines;
}

bool WishUtil::canChangeBingo(const Work::BingoInfo& bingo) {
  // A configured number of 0 or less lets even an empty sheet be changed.
  return countBingoLines(bingo.clearedBingoMassList) >= Data::CommonDataWork::getMConfigValueInt(kRequiredBingoKey);
}

bool WishUtil::getTWishChallengeParameter(int eventId, int challengeId, Data::TWishChallengeParameter* out) {
  Data::WishDataWork wish;
  MWishChallenge challenge;
  if (!out || !wish.getMWishChallenge(eventId, challengeId, &challenge)) return false;
  out->challenge = challenge;
  const std::vector<MWishChallengeItem> materials = wish.getMWishChallengeItemList(challenge.materialGroupId);
  Data::ItemDataWork items;
  for (size_t slot = 0; slot < materials.size(); ++slot) {
    // A row beyond the last slot is logged and dropped with all that follow; the challenge still
    // counts as found.
    if (slot >= static_cast<size_t>(Data::TWishChallengeParameter::kSlots)) {
      CCLog("Assert failed: materialGroupId %dに該当するMWishChallengeItemが4つ以上設定されています",
            challenge.materialGroupId);
      break;
    }
    MConsumeItem item;
    // A material without an item row leaves its slot as `out` brought it and later materials keep
    // their own index, so pass in a fresh record.
    if (!items.getMConsumeItem(&item, materials[slot].itemId)) continue;
    out->items[slot] = item;
    out->needCounts[slot] = materials[slot].count;
    out->haveCounts[slot] = ownedCount(materials[slot].itemId);
  }
  return true;
}

std::vector<int> WishUtil::getCreatePossibleChallengeIdList(const std::vector<Data::TWishChallengeParameter*>& list) {
  std::vector<int> ids;
  for (const Data::TWishChallengeParameter* parameter : list) {
    if (!parameter) continue;
    // Starts true, so a challenge with no used slot counts as affordable; item id 0 marks an
    // unused slot.
    bool affordable = true;
    for (int slot = 0; slot < Data::TWishChallengeParameter::kSlots; ++slot) {
      if (parameter->items[slot].itemId == 0) continue;
      if (parameter->haveCounts[slot] < parameter->needCounts[slot]) affordable = false;
    }
    if (affordable) ids.push_back(parameter->challenge.challengeId);
  }
  return ids;
}

std::vector<Data::TWishChallengeGroupData> WishUtil::getTWishChallengeGroupDataList(int eventId) {
  Data::WishDataWork wish;
  std::vector<Data::TWishChallengeGroupData> groups;
  for (const MWishChallengeGroup& group : wish.getMWishChallengeGroupList(eventId)) {
    Data::TWishChallengeGroupData data;
    data.group = group;
    data.challengeIdList = wish.getChallengeIdList(eventId, group.challengeGroupId);
    groups.push_back(data);
  }
  return groups;
}

int WishUtil::getMWishChallengeVoiceNumberFrom(int eventId, int situationType, int number) {
  // The tiers come highest first: the first one not above the number is the largest.
  for (int tier : Data::WishDataWork().getMWishChallengeVoiceNumberFromList(eventId, situationType)) {
    // With tiers 50, 10, 1 the number 12 skips 50 and gives 10.
    if (tier <= number) return tier;
  }
  return 0;
}

// A number below the lowest tier is looked up as tier 0.
std::vector<MWishChallengeVoice> WishUtil::getMWishChallengeVoiceList(int eventId, int situationType, int number) {
  return Data::WishDataWork().getMWishChallengeVoiceList(
      eventId, situationType, getMWishChallengeVoiceNumberFrom(eventId, situationType, number));
}
