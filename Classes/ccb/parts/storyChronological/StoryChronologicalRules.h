// @file The story chronology's rules: the offset of the jump to the entry last read, the stories
// a tap plays, and the story-ticket purchase texts and amounts.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/StoryWorkRecords.h"

struct MChronologicalStory;

namespace StoryChronologicalRules {

constexpr float kCellWidth = 320;
constexpr float kCellHeight = 64;
constexpr int kTicketItemId = 60002;
constexpr int kTicketShopSceneType = 1;

// Where the jump to the entry last read scrolls the list.
struct JumpOffset {
  bool scrolls { false };
  float y { 0 };
};

// `rowsBefore` is the count of published rows before the entry in its group (the whole list's
// length when the entry is not published yet). Nothing scrolls for an empty list or one that
// fits the view; otherwise y = (view − content) + 64 × rowsBefore when that is below 0 (the
// entry at the top of the view), else 0 (the end of the list).
JumpOffset jumpOffset(size_t rowCount, size_t rowsBefore, float viewHeight);

// The count of entries before the one with `chronologicalId`; the list's length when absent.
size_t rowsBefore(const std::vector<MChronologicalStory>& entries, int chronologicalId);

// From the story with `novelId` on (rows in order, their stories in order), the ids up to the
// first closed story; empty when no story has that id.
std::vector<unsigned int> novelList(const std::vector<Work::ChronologicalDataInfo>& rows, int novelId);
// Every story with `novelId` in every row becomes open.
void openNovel(std::vector<Work::ChronologicalDataInfo>& rows, int novelId);

// The purchase button's label of a shop type: "購入する" for 1 and 2, else "交換する".
const char* purchaseButtonLabel(int shopType);
// "%s を %d個購入しますか？" for shop type 1, else "%s を %d個交換しますか？".
std::string purchaseConfirmText(int shopType, const std::string& itemName, int count);
// The purchase panel's text: the ticket notice for shop type 4, else empty.
std::string purchasePanelText(int shopType);

}  // namespace StoryChronologicalRules
