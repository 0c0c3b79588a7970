// @file The story chronology's rules.
#include "Classes/ccb/parts/storyChronological/StoryChronologicalRules.h"

#include <cstdio>

#include "data/master/story/MChronologicalStory.h"

namespace StoryChronologicalRules {

// Stateless helpers that turn the caller's rows into a scroll offset, a playlist and shop texts.
// The index rowsBefore returns fits the parameter of the same name in jumpOffset. openNovel sets
// the flags at which novelList stops, so a list built before a story is opened can be shorter than
// one built after.
JumpOffset jumpOffset(size_t rowCount, size_t rowsBefore, float viewHeight) {
  if (rowCount == 0) return {};
  const float difference = viewHeight - kCellHeight * static_cast<float>(rowCount);
  if (difference >= 0) return {};
  // With 20 rows in a view 640 high, difference is -640: 5 rows before give -320, while 15 give
  // 320, which becomes 0.
  const float y = difference + kCellHeight * static_cast<float>(rowsBefore);
  return { true, y < 0 ? y : 0 };
}

size_t rowsBefore(const std::vector<MChronologicalStory>& entries, int chronologicalId) {
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].chronologicalId == chronologicalId) return i;
  }
  return entries.size();
}

std::vector<unsigned int> novelList(const std::vector<Work::ChronologicalDataInfo>& rows, int novelId) {
  std::vector<unsigned int> ids;
  bool started = false;
  for (const Work::ChronologicalDataInfo& row : rows) {
    for (const Work::ChronologicalNovelSet& story : row.novelSets) {
      // Once started, later stories pass whatever their id, across row borders; a closed first
      // match yields an empty list.
      if (!started && story.novelId != novelId) continue;
      started = true;
      if (!story.isOpen) return ids;
      ids.push_back(static_cast<unsigned int>(story.novelId));
    }
  }
  return ids;
}

void openNovel(std::vector<Work::ChronologicalDataInfo>& rows, int novelId) {
  for (Work::ChronologicalDataInfo& row : rows) {
    for (Work::ChronologicalNovelSet& story : row.novelSets) {
      if (story.novelId == novelId) story.isOpen = true;
    }
  }
}

const char* purchaseButtonLabel(int shopType) { return shopType == 1 || shopType == 2 ? "購入する" : "交換する"; }

std::string purchaseConfirmText(int shopType, const std::string& itemName, int count) {
  const char* format = shopType == 1 ? "%s を %d個購入しますか？" : "%s を %d個交換しますか？";
  char text[512];
  std::snprintf(text, sizeof(text), format, itemName.c_str(), count);
  return text;
}

std::string purchasePanelText(int shopType) {
  if (shopType != 4) return "";
  return "このストーリーを読むには\nストーリーチケットが必要です。\nストーリーチケットを交換しますか？";
}

}  // namespace StoryChronologicalRules
