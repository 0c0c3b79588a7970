// @file The full bingo sheet on fixture layouts: tasks by kind, progress from the server's list
// (capped, the last matching entry, kinds 3 and 4 by their target), cleared cells, free cells
// and the sheet's timelines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/wish/CCBPartsWishBingo.h"
#include "Classes/ccb/parts/wish/CCBPartsWishBingoDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishBingoMass.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "data/master/wish/MWishBingoMass.h"
#include "tests/support/MasterRows.h"
#include "tests/wish/WishPartsKit.h"

namespace wishtest {
namespace {

constexpr int kSheet = 60;

// Records the timeline ends the sheet reports, in call order. Each name is stored as a
// std::string, so a test can read it after the callback has returned and the const char* it got
// may no longer be valid.
class Ended : public CCBPartsWishBingoDelegate {
 public:
  void endWishBingoAnimation(const char* name) override { names.emplace_back(name); }
  std::vector<std::string> names;
};

class WishBingoSheetTest : public WishPartsTest {
 protected:
  // The base set-up runs first, then layouts, pictures and master rows are put in place. They must
  // all exist before sheet() loads the part, because the tests call initBingo or updateBingo right
  // after loading.
  void SetUp() override {
    WishPartsTest::SetUp();
    writeBingoLayouts();
    writePictures({ "ui_wish_event_wishsheet_cell_pvp.png", "ui_wish_event_wishsheet_cell_challenge_01.png",
                    "ui_wish_event_wishsheet_cell_material_01.png", "ui_wish_event_wishsheet_cell_treasure.png",
                    "ui_wish_event_wishsheet_cell_free.png", "ui_wish_event_free_01.png", "ui_wish_event_clear_01.png",
                    "wish_group_7.png", "ui_wish_event_create_star_02.png" });
    // Challenge 70 is the target of cell 3. The picture named here is the one that cell must show
    // as its icon, and the 2 has to match the star picture ending in 02 that the first test
    // expects.
    addChallenge(70, 2, 7, "杖", "wish_group_7.png");
    addConsumeItem(500, "花");
    // A row holds cell number, task kind, target id, target count and the free flag. Cells 1 and 6
    // share kind 1, to show one server entry moving two cells. Cells 3 and 7, and 4 and 8, share a
    // kind but differ in target id, to show that the id decides there. Cell 5 is the free one.
    addSheet(kSheet, 12,
             { { 1, 1, 0, 5, false }, { 2, 2, 0, 4, false }, { 3, 3, 70, 2, false }, { 4, 4, 500, 6, false },
               { 5, 5, 0, 3, true }, { 6, 1, 0, 5, false }, { 7, 3, 71, 2, false }, { 8, 4, 501, 6, false },
               { 9, 5, 0, 3, false } });
  }
  // Loads a fresh part and makes m_ended its delegate. The result is null when loading fails,
  // which is why the tests assert on it before using it.
  CCBPartsWishBingo* sheet() {
    auto* part = load<CCBPartsWishBingo, CCBPartsWishBingoBuilderLoader>(CCBPartsWishBingo::kLayout);
    if (part) part->setDelegate(&m_ended);
    return part;
  }
  // Reads the nine labels in cell order, so index 0 of the result is cell 1. Hidden labels are
  // read too: the free cell gives its "-" although nobody sees it. A cell missing from the layout
  // would be a null dereference here.
  static std::vector<std::string> progressTexts(CCBPartsWishBingo* part) {
    std::vector<std::string> texts;
    for (int massNo = 1; massNo <= 9; ++massNo) texts.emplace_back(part->getMass(massNo)->getProgressLabel()->getString());
    return texts;
  }
  // Gives the current timeline of each cell in the same order as progressTexts(), so one
  // comparison covers the whole sheet.
  static std::vector<std::string> timelines(CCBPartsWishBingo* part) {
    std::vector<std::string> names;
    for (int massNo = 1; massNo <= 9; ++massNo) names.push_back(timelineOf(part->getMass(massNo)));
    return names;
  }

  Ended m_ended;
};

// Covers initBingo(), which has no server list to read: every normal cell starts at 0 of its
// target count, and the free cell is already in its clear loop.
TEST_F(WishBingoSheetTest, InitShowsEveryTaskAtZeroAndTheFreeCellCleared) {
  CCBPartsWishBingo* part = sheet();
  ASSERT_NE(nullptr, part);
  part->initBingo(kSheet);
  const std::vector<std::string> zero { "0/5", "0/4", "0/2", "0/6", "-", "0/5", "0/2", "0/6", "0/3" };
  EXPECT_EQ(zero, progressTexts(part));
  // The number shown is the 12 given to addSheet, not the sheet id 60.
  EXPECT_EQ("12", std::string(part->getSheetNumber()->getString()));
  const std::string d = "default";
  EXPECT_EQ((std::vector<std::string> { d, d, d, d, "bingo_clear_loop", d, d, d, d }), timelines(part));
  CCBPartsWishBingoMass* free = part->getMass(5);
  EXPECT_TRUE(showsPicture(free->getClearStamp(), "ui_wish_event_free_01.png"));
  EXPECT_TRUE(showsPicture(free->getMassSprite(), "ui_wish_event_wishsheet_cell_free.png"));
  // The label text of the free cell is "-", as the list above shows, so its being hidden needs a
  // check of its own.
  EXPECT_FALSE(free->getProgressLabel()->isVisible());
  EXPECT_EQ("ライバル生徒\nに勝利する", std::string(part->getMass(1)->getConditionLabel()->getString()));
  EXPECT_EQ("この素材を\n集める", std::string(part->getMass(4)->getConditionLabel()->getString()));
  EXPECT_TRUE(showsPicture(part->getMass(3)->getMassSprite(), "ui_wish_event_wishsheet_cell_challenge_01.png"));
  EXPECT_TRUE(showsPicture(part->getMass(3)->getItemIcon(), "wish_group_7.png"));
  EXPECT_TRUE(showsPicture(part->getMass(3)->getStarSprite(), "ui_wish_event_create_star_02.png"));
  EXPECT_TRUE(showsPicture(part->getMass(2)->getMassSprite(), "ui_wish_event_wishsheet_cell_pvp.png"));
  EXPECT_TRUE(showsPicture(part->getMass(1)->getClearStamp(), "ui_wish_event_clear_01.png"));
}

// The entries are out of order and partly foreign on purpose. Kind 2 comes as 1 and later as 3 and
// must read 3/4, while adding the two would give 4/4. The entry for 502 has the kind of cells 4
// and 8 but neither target, so cell 8 stays at 0/6.
TEST_F(WishBingoSheetTest, ProgressComesFromTheLastMatchingEntryCappedAtTheTarget) {
  CCBPartsWishBingo* part = sheet();
  ASSERT_NE(nullptr, part);
  Work::BingoInfo info = bingo(kSheet, {});
  info.wishGuildBingoProgressList = { { 1, 99, 2 }, { 1, 0, 7 }, { 2, 0, 1 }, { 3, 71, 9 }, { 3, 70, 1 },
                                      { 4, 502, 6 }, { 5, 0, 4 }, { 4, 500, 3 }, { 2, 0, 3 } };
  part->updateBingo(info, kSheet);
  // Kind 1 moves cells 1 and 6 (last entry 7, capped); kind 2 the last entry; kind 3 and 4 only
  // by their own target; kind 5 cell 9 capped; the free cell shows nothing.
  EXPECT_EQ((std::vector<std::string> { "5/5", "3/4", "1/2", "3/6", "-", "5/5", "2/2", "0/6", "3/3" }),
            progressTexts(part));
}

// Clearing follows the server's list of cell numbers and not the progress. The list holds 2 plus
// 0, 12 and -1, which are outside 1 to 9 and must be passed over. Cell 5 loops without being
// listed because it is free.
TEST_F(WishBingoSheetTest, OnlyListedCellsPlayTheClearLoop) {
  CCBPartsWishBingo* part = sheet();
  ASSERT_NE(nullptr, part);
  Work::BingoInfo info = bingo(kSheet, { 2, 0, 12, -1 });
  info.wishGuildBingoProgressList = { { 1, 0, 5 } };
  part->updateBingo(info, kSheet);
  const std::string d = "default";
  const std::string c = "bingo_clear_loop";
  // Cell 2 is listed below its target; cells 1 and 6 reached theirs but are not listed.
  EXPECT_EQ((std::vector<std::string> { d, c, d, d, c, d, d, d, d }), timelines(part));
  EXPECT_EQ("5/5", std::string(part->getMass(1)->getProgressLabel()->getString()));
  EXPECT_TRUE(showsPicture(part->getMass(5)->getClearStamp(), "ui_wish_event_free_01.png"));

  // This takes all nine cells to the clear-in timeline, including cells 2 and 5, which were
  // already looping.
  part->allClear(true);
  EXPECT_EQ(std::vector<std::string>(9, "bingo_clear_in"), timelines(part));
}

// Bad master rows must each cost one log line and leave the rest of the sheet drawn. Cell 1 has
// the unknown kind 8, one row names cell 12, and cell 3 points to a clear condition without a row.
// Cell 2 is sound and is added last, after the two bad rows before it.
TEST_F(WishBingoSheetTest, MissingRowsAreLoggedAndTheDrawingGoesOn) {
  const int broken = 61;
  addSheet(broken, 1, { { 1, 8, 0, 5, false }, { 12, 1, 0, 5, false }, { 2, 1, 0, 5, false } });
  // This row is inserted directly, without a condition row for 999 beside it. The braces zero the
  // remaining fields.
  MWishBingoMass orphan {};
  orphan.bingoSheetId = broken;
  orphan.massNo = 3;
  orphan.clearConditionId = 999;
  testsupport::insertRow(orphan);
  CCBPartsWishBingo* part = sheet();
  ASSERT_NE(nullptr, part);
  // The counts are taken before the drawing and compared as count plus one, so matching lines
  // already in the log do no harm and a line logged twice fails the test.
  const size_t kinds = logLines("Assert failed: ビンゴ課題タイプが不正 8");
  const size_t missing = logLines("Assert failed: clearConditionIdが無い 999");
  const size_t outside = logLines("numbered 12 that fits no cell");
  part->initBingo(broken);
  EXPECT_EQ(kinds + 1, logLines("Assert failed: ビンゴ課題タイプが不正 8"));
  EXPECT_EQ(missing + 1, logLines("Assert failed: clearConditionIdが無い 999"));
  EXPECT_EQ(outside + 1, logLines("numbered 12 that fits no cell"));
  // With no condition row there is no target count either, so cell 3 reads 0/0, while cell 2 still
  // gets its real target of 5.
  EXPECT_EQ("0/0", std::string(part->getMass(3)->getProgressLabel()->getString()));
  EXPECT_EQ("0/5", std::string(part->getMass(2)->getProgressLabel()->getString()));
  // A sheet without its sheet row keeps the number it showed.
  EXPECT_EQ("1", std::string(part->getSheetNumber()->getString()));
  part->initBingo(777);
  EXPECT_EQ("1", std::string(part->getSheetNumber()->getString()));
}

// The delegate must hear of a finished timeline by its name, once. The extra 0.1 seconds carries
// the clock past the end of the fixture timeline, so the check does not hang on the exact last
// moment.
TEST_F(WishBingoSheetTest, TimelineEndsReachTheOwner) {
  CCBPartsWishBingo* part = sheet();
  ASSERT_NE(nullptr, part);
  part->playAnimation("bingo_complete");
  step(kTimelineSeconds + 0.1f);
  EXPECT_EQ((std::vector<std::string> { "bingo_complete" }), m_ended.names);
}

}  // namespace
}  // namespace wishtest
