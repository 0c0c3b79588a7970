// @file The chapter top page's decisions that need no scene.
#include "Classes/ccb/scene/quest/QuestThumbnailRules.h"

#include <algorithm>
#include <cstdio>

namespace QuestThumbnail {

// Works out the chapter top page's layout and choices from the arguments alone, keeping no state
// between calls. selectorLayout spaces the icons with gap, and its result feeds the right end, the
// start offset and the arrow tests. Offsets are 0 at the content's left end and negative once it
// is scrolled. The other functions turn chapter states, types and popup answers into a look, an
// index, a text or an action.
float QuestThumbnailRules::gap(int count) {
  if (count == 2) return 85.0f;
  if (count == 3) return 35.0f;
  return 10.0f;
}

// Four chapters take 4 * 65 + 3 * 10 = 290 points, so the view shrinks to 290 and does not scroll.
// Five take 365, so the view is capped at 320 and scrolls. A count of 0 gives no centres and zero
// widths.
SelectorLayout QuestThumbnailRules::selectorLayout(int count) {
  SelectorLayout layout;
  float x = 0;
  for (int i = 0; i < count; ++i) {
    if (i > 0) x += gap(count);
    layout.centresX.push_back(x + kIconSize / 2);
    x += kIconSize;
  }
  layout.contentWidth = x;
  layout.viewWidth = std::min(x, kViewWidth);
  layout.scrollable = layout.contentWidth > layout.viewWidth;
  return layout;
}

float QuestThumbnailRules::rightEndOffset(const SelectorLayout& layout) { return layout.viewWidth - layout.contentWidth; }

// With a key unlock pending, six chapters are 440 points wide, so the right end is -120 and the
// start is -55, one icon short of the end.
float QuestThumbnailRules::startOffset(const SelectorLayout& layout, int count, bool keyUnlockPending) {
  const float rightEnd = rightEndOffset(layout);
  if (!keyUnlockPending || count <= 4) return rightEnd;
  if (count == 5) return 0;
  return rightEnd + kIconSize;
}

bool QuestThumbnailRules::showsLeftArrow(const SelectorLayout& layout, float offset) {
  return layout.viewWidth >= kViewWidth && offset < 0;
}

bool QuestThumbnailRules::showsRightArrow(const SelectorLayout& layout, float offset) {
  return layout.viewWidth >= kViewWidth && offset > rightEndOffset(layout);
}

// The order matters: the chapter on show keeps its look even when it is locked.
ButtonLook QuestThumbnailRules::buttonLook(bool shown, bool locked, bool unlockFlag) {
  if (shown) return ButtonLook::kShown;
  if (locked) return ButtonLook::kLocked;
  return unlockFlag ? ButtonLook::kOpen : ButtonLook::kKeyPending;
}

bool QuestThumbnailRules::listsEveryChapter(int chapterType) {
  return chapterType == 2 || chapterType == 4 || chapterType == 5 || chapterType == 6;
}

DefaultPick QuestThumbnailRules::pickDefault(const std::vector<ChapterState>& chapters) {
  DefaultPick pick;
  // Index 0 is never examined, so callers must handle an index of -1. The walk goes on after the
  // default is found, because earlier played chapters may still need their flag.
  for (int i = static_cast<int>(chapters.size()) - 1; i >= 1; --i) {
    const ChapterState& chapter = chapters[static_cast<size_t>(i)];
    if (chapter.locked) continue;
    bool seen = chapter.unlockFlag;
    if (chapter.played) {
      if (!seen) pick.flagged.push_back(i);
      seen = true;
    }
    if (seen && pick.index < 0) pick.index = i;
  }
  return pick;
}

std::string QuestThumbnailRules::timeOutMessage(int chapterType) {
  switch (chapterType) {
    case 2: return "マジカルチャンスは終了しました。";
    case 5: return "スーパーマジカルチャンスは終了しました。";
    case 6: return "ゲリラクエストは終了しました。";
    default: return "イベントクエストは終了しました。";
  }
}

std::string QuestThumbnailRules::unlockFlagKey(unsigned chapterId) {
  char key[64];
  // The 26-character prefix, up to ten digits and the terminator fit the buffer.
  std::snprintf(key, sizeof key, "chapterUnlockAnimationFlg_%u", chapterId);
  return key;
}

PopupAction QuestThumbnailRules::popupAction(int tag, int button, bool hasItems, bool itemSelected) {
  switch (tag) {
    case kTagNoQuestPoints:
      if (button == kButtonPositive) {
        if (!hasItems) return PopupAction::kShop;
        return itemSelected ? PopupAction::kUseItem : PopupAction::kNothing;
      }
      if (button == kButtonNeutral) return PopupAction::kClearSelection;
      return PopupAction::kClose;
    case kTagServerError: return PopupAction::kHome;
    case kTagLocked: return button == kButtonPositive ? PopupAction::kSchoolMap : PopupAction::kClose;
    case kTagTimeOut: return PopupAction::kChangeNormal;
    default: return PopupAction::kNothing;
  }
}

}  // namespace QuestThumbnail
