// @file The chapter top page's decisions: the selector's gaps, widths and offsets, the arrows, the button looks, the default chapter walk, the time-out messages and the popup answers.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/ccb/scene/quest/QuestThumbnailRules.h"

namespace {

using namespace QuestThumbnail;

// Each row can be traced from the distance between the first two centres. For 8 buttons it is
// 107.5 - 32.5 = 75, the last centre is 32.5 + 7 * 75 = 557.5, and another 32.5 to the edge gives
// the content width of 590.
TEST(QuestThumbnailRulesTest, SelectorGapsWidthsAndStartOffsets) {
  struct Case {
    int count;
    float secondCentre;  // the first is always 32.5
    float contentWidth;
    float viewWidth;
    bool scrollable;
    float start;
    float startWithKey;
  };
  // The view grows with its content up to 320, and only beyond that does it scroll. The start
  // offset shows the end of the row: 320 - 590 = -270. With a key pending it lies 65 further
  // right, at -205; for 5 buttons -45 + 65 would be 20, so it stops at 0.
  const Case cases[] = {
    { 2, 182.5f, 215, 215, false, 0, 0 },
    { 3, 132.5f, 265, 265, false, 0, 0 },
    { 4, 107.5f, 290, 290, false, 0, 0 },
    { 5, 107.5f, 365, 320, true, -45, 0 },
    { 8, 107.5f, 590, 320, true, -270, -205 },
  };
  for (const Case& c : cases) {
    const SelectorLayout layout = QuestThumbnailRules::selectorLayout(c.count);
    // Fatal, because the next lines index into the centres.
    ASSERT_EQ(layout.centresX.size(), static_cast<size_t>(c.count));
    EXPECT_FLOAT_EQ(layout.centresX[0], 32.5f);
    EXPECT_FLOAT_EQ(layout.centresX[1], c.secondCentre) << c.count;
    EXPECT_FLOAT_EQ(layout.contentWidth, c.contentWidth) << c.count;
    EXPECT_FLOAT_EQ(layout.viewWidth, c.viewWidth) << c.count;
    EXPECT_EQ(layout.scrollable, c.scrollable) << c.count;
    EXPECT_FLOAT_EQ(QuestThumbnailRules::startOffset(layout, c.count, false), c.start) << c.count;
    EXPECT_FLOAT_EQ(QuestThumbnailRules::startOffset(layout, c.count, true), c.startWithKey) << c.count;
  }
}

// An offset of 0 shows the start of the row and -270 its end, so each end loses the arrow that
// would point past it, while -100 has buttons hidden on both sides.
TEST(QuestThumbnailRulesTest, ArrowsShowOnlyInAFullViewTowardsHiddenButtons) {
  const SelectorLayout eight = QuestThumbnailRules::selectorLayout(8);
  EXPECT_TRUE(QuestThumbnailRules::showsLeftArrow(eight, -270));
  EXPECT_FALSE(QuestThumbnailRules::showsRightArrow(eight, -270));
  EXPECT_TRUE(QuestThumbnailRules::showsLeftArrow(eight, -100));
  EXPECT_TRUE(QuestThumbnailRules::showsRightArrow(eight, -100));
  EXPECT_FALSE(QuestThumbnailRules::showsLeftArrow(eight, 0));
  EXPECT_TRUE(QuestThumbnailRules::showsRightArrow(eight, 0));
  // Three buttons fit into the view, so no arrow shows, even at offsets that would call for one in
  // a scrolling row.
  const SelectorLayout three = QuestThumbnailRules::selectorLayout(3);
  EXPECT_FALSE(QuestThumbnailRules::showsLeftArrow(three, -10));
  EXPECT_FALSE(QuestThumbnailRules::showsRightArrow(three, 10));
}

// The order of precedence: the first argument alone gives the shown look, the second gives the
// locked look whatever the third says, and the third decides only between open and waiting for its
// key.
TEST(QuestThumbnailRulesTest, ButtonLooks) {
  EXPECT_EQ(QuestThumbnailRules::buttonLook(true, false, false), ButtonLook::kShown);
  EXPECT_EQ(QuestThumbnailRules::buttonLook(false, true, false), ButtonLook::kLocked);
  EXPECT_EQ(QuestThumbnailRules::buttonLook(false, true, true), ButtonLook::kLocked);
  EXPECT_EQ(QuestThumbnailRules::buttonLook(false, false, true), ButtonLook::kOpen);
  EXPECT_EQ(QuestThumbnailRules::buttonLook(false, false, false), ButtonLook::kKeyPending);
}

// The expected results describe a walk from the last chapter down to index 1. The first one that
// is not locked and is either seen or played becomes the default, and -1 means that none was
// found.
TEST(QuestThumbnailRulesTest, TheDefaultIsTheNewestSeenOpenChapterAndPlayedChaptersGetTheirFlag) {
  struct Case {
    const char* name;
    std::vector<ChapterState> chapters;
    int index;
    std::vector<int> flagged;
  };
  // The three values of a chapter are locked, played and seen. In the first case index 3 is locked
  // and index 2 is neither played nor seen, so both are passed; index 1 is played but not seen, so
  // it is flagged and chosen. The last case expects { 2, 1 }: the walk goes on after its pick, and
  // the flags come newest first.
  const Case cases[] = {
    // Chapter 3 (index 2) newly open and unseen: the default stays on the played chapter 2.
    { "new chapter waits for its key",
      { { false, true, true }, { false, true, false }, { false, false, false }, { true, false, false } },
      1,
      { 1 } },
    { "all seen", { { false, true, true }, { false, true, true }, { false, false, true } }, 2, {} },
    // Index 0 is never walked.
    { "nothing seen past the first", { { false, true, true }, { false, false, false } }, -1, {} },
    { "locked chapters are passed", { { false, true, true }, { false, false, true }, { true, true, true } }, 1, {} },
    { "every played chapter is flagged",
      { { false, true, true }, { false, true, false }, { false, true, false } },
      2,
      { 2, 1 } },
  };
  for (const Case& c : cases) {
    const DefaultPick pick = QuestThumbnailRules::pickDefault(c.chapters);
    EXPECT_EQ(pick.index, c.index) << c.name;
    EXPECT_EQ(pick.flagged, c.flagged) << c.name;
  }
}

// Type 1 is the only one checked here that does not list every chapter. Types 2, 5 and 6 have a
// time-out message of their own, and 0 gets the one for event quests.
TEST(QuestThumbnailRulesTest, ListsAndMessagesByChapterType) {
  EXPECT_FALSE(QuestThumbnailRules::listsEveryChapter(1));
  for (int type : { 2, 4, 5, 6 }) EXPECT_TRUE(QuestThumbnailRules::listsEveryChapter(type)) << type;
  EXPECT_EQ(QuestThumbnailRules::timeOutMessage(2), "マジカルチャンスは終了しました。");
  EXPECT_EQ(QuestThumbnailRules::timeOutMessage(5), "スーパーマジカルチャンスは終了しました。");
  EXPECT_EQ(QuestThumbnailRules::timeOutMessage(6), "ゲリラクエストは終了しました。");
  EXPECT_EQ(QuestThumbnailRules::timeOutMessage(0), "イベントクエストは終了しました。");
  // The chapter id is part of the key, so each chapter keeps its own flag.
  EXPECT_EQ(QuestThumbnailRules::unlockFlagKey(12), "chapterUnlockAnimationFlg_12");
}

// In these rows the items and the selection matter only for the positive button of the quest point
// popup: no items lead to the shop, a selected item is used, and items without a selection do
// nothing.
TEST(QuestThumbnailRulesTest, PopupAnswersByTag) {
  struct Case {
    int tag;
    int button;
    bool hasItems;
    bool selected;
    PopupAction expected;
  };
  // The same button means different things under different tags: neutral clears the selection,
  // closes the locked popup, or goes back to the normal quests after a time-out. The time-out rows
  // expect the same action from both buttons, so the player leaves the ended quest either way.
  const Case cases[] = {
    { kTagNoQuestPoints, kButtonPositive, false, false, PopupAction::kShop },
    { kTagNoQuestPoints, kButtonPositive, true, true, PopupAction::kUseItem },
    { kTagNoQuestPoints, kButtonPositive, true, false, PopupAction::kNothing },
    { kTagNoQuestPoints, kButtonNeutral, true, true, PopupAction::kClearSelection },
    { kTagNoQuestPoints, kButtonNegative, true, true, PopupAction::kClose },
    { kTagServerError, kButtonNegative, false, false, PopupAction::kHome },
    { kTagLocked, kButtonPositive, false, false, PopupAction::kSchoolMap },
    { kTagLocked, kButtonNeutral, false, false, PopupAction::kClose },
    { kTagTimeOut, kButtonNeutral, false, false, PopupAction::kChangeNormal },
    { kTagTimeOut, kButtonPositive, false, false, PopupAction::kChangeNormal },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuestThumbnailRules::popupAction(c.tag, c.button, c.hasItems, c.selected), c.expected)
        << c.tag << "/" << c.button;
  }
}

}  // namespace
