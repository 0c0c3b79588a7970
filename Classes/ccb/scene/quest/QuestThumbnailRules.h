// @file The chapter top page's decisions that need no scene: the chapter selector's geometry and offsets, the button looks, the default chapter, the time-out messages and the popup answers.
#pragma once

#include <string>
#include <vector>

namespace QuestThumbnail {

constexpr float kIconSize = 65.0f;
constexpr float kViewWidth = 320.0f;
constexpr float kViewHeight = 70.0f;

constexpr int kTagNoQuestPoints = 100;
constexpr int kTagServerError = 101;
constexpr int kTagLocked = 102;
constexpr int kTagTimeOut = 104;

// The selector's buttons and view for a number of chapters.
struct SelectorLayout {
  std::vector<float> centresX;  // each button's centre, y is 32.5
  float contentWidth { 0 };
  float viewWidth { 0 };
  bool scrollable { false };
};

// How a chapter's selector button looks.
enum class ButtonLook {
  kShown,       // blue / blue / "normal", disabled
  kLocked,      // gray with the lock icon
  kOpen,        // blue / blue / gray
  kKeyPending,  // blue / blue / gray with the key animation, disabled
};

// One chapter as the default-chapter walk sees it.
struct ChapterState {
  bool locked { false };
  bool played { false };      // taps done, position past 1 or cleared at least once
  bool unlockFlag { false };  // "chapterUnlockAnimationFlg_%u"
};

// The walk's answer: the default chapter's index (-1 none) and the chapters whose flag it sets.
struct DefaultPick {
  int index { -1 };
  std::vector<int> flagged;
};

enum class PopupAction {
  kNothing,
  kClose,
  kShop,
  kUseItem,
  kClearSelection,
  kHome,
  kSchoolMap,
  kChangeNormal,
};

enum PopupButton { kButtonPositive, kButtonNegative, kButtonNeutral };

class QuestThumbnailRules {
 public:
  // 85 points between 2 buttons, 35 between 3, 10 between 4 or more.
  static float gap(int count);
  static SelectorLayout selectorLayout(int count);
  // The right end of the content in the view: view width − content width (0 or less).
  static float rightEndOffset(const SelectorLayout& layout);
  // The first offset: the right end, or, with a key unlock pending, the right end for at most 4
  // chapters, 0 for exactly 5 and the right end + 65 above.
  static float startOffset(const SelectorLayout& layout, int count, bool keyUnlockPending);
  // Arrows: none in a view narrower than 320; else left below 0, right above the right end.
  static bool showsLeftArrow(const SelectorLayout& layout, float offset);
  static bool showsRightArrow(const SelectorLayout& layout, float offset);
  static ButtonLook buttonLook(bool shown, bool locked, bool unlockFlag);
  // Types 2, 4, 5 and 6 list every chapter; the others stop after the first locked one.
  static bool listsEveryChapter(int chapterType);
  static bool isLimitedType(int chapterType) { return chapterType == 2 || chapterType == 5 || chapterType == 6; }
  static bool isBurstType(int chapterType) { return chapterType == 2 || chapterType == 5; }
  // Walks from the last chapter down to index 1: a played open chapter gets its flag, and the
  // first open chapter that is seen (flag set) becomes the default.
  static DefaultPick pickDefault(const std::vector<ChapterState>& chapters);
  static std::string timeOutMessage(int chapterType);
  static std::string unlockFlagKey(unsigned chapterId);
  static PopupAction popupAction(int tag, int button, bool hasItems, bool itemSelected);
};

}  // namespace QuestThumbnail
