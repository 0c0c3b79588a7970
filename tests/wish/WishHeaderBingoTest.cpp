// @file The header's small bingo sheet on fixture layouts: cleared marks without and with
// animation, each completed line played once with its sound, the line flags in the hand-over
// record, the cells' backgrounds by task kind and the challenge picture's name check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderBingo.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderBingoDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderBingoMass.h"
#include "Classes/ccb/parts/wish/WishBingoLines.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ResourceManager.h"
#include "engine/scene/CCSprite.h"
#include "tests/wish/WishPartsKit.h"

namespace wishtest {
namespace {

// SetUp adds this sheet with nine plain cells. Tests that need other cells add sheets 41 and 42
// beside it.
constexpr int kSheet = 40;
const char* const kCellSound = CCBPartsWishHeaderBingo::kCellSound;
const char* const kLineSound = CCBPartsWishHeaderBingo::kLineSound;

// It counts the calls, so a test can tell a single notice from a missing or a repeated one.
class Switched : public CCBPartsWishHeaderBingoDelegate {
 public:
  void switchedHeaderBingo() override { ++count; }
  int count { 0 };
};

// The line flags live in two places, in the sheet part and in the record of the shared
// GameDataManager. The record outlives a part, so tests about lines first store an empty one and
// then call initHeaderBingo for the starting state and updateHeaderBingo for the change.
class WishHeaderBingoTest : public WishPartsTest {
 protected:
  void SetUp() override {
    WishPartsTest::SetUp();
    writeHeaderBingoLayouts();
    // These are the file names that the background test compares with the sprites, so a new
    // expectation there needs its picture added here.
    writePictures({ "ui_wish_event_header_wishsheet_cell_pvp.png", "ui_wish_event_header_wishsheet_cell_challenge.png",
                    "ui_wish_event_header_wishsheet_cell_material.png", "ui_wish_event_header_wishsheet_cell_treasure.png",
                    "ui_wish_event_header_wishsheet_cell_free.png", "ui_wish_event_header_clear_01.png",
                    "ui_wish_event_header_free_01.png", "wish_group_7.png", "ui_wish_event_create_star_03.png",
                    "ui_wish_event_header_wishsheet_cell_number4.png", "ui_wish_event_header_wishsheet_9.png" });
    addSheet(kSheet, 1, plainCells());
  }
  CCBPartsWishHeaderBingo* sheet() {
    auto* part = load<CCBPartsWishHeaderBingo, CCBPartsWishHeaderBingoBuilderLoader>(CCBPartsWishHeaderBingo::kLayout);
    // The delegate is a member of the fixture, so it stays alive for the whole test body while the
    // part may still call it.
    if (part) part->setDelegate(&m_switched);
    return part;
  }
  static std::vector<std::string> cellTimelines(CCBPartsWishHeaderBingo* part) {
    std::vector<std::string> names;
    // Cells are numbered 1 to 9, so cell n is found at index n - 1 of the result. An empty string
    // means that no timeline was run.
    for (int massNo = 1; massNo <= 9; ++massNo) names.push_back(timelineOf(part->getMass(massNo)));
    return names;
  }
  static std::vector<std::string> lineTimelines(CCBPartsWishHeaderBingo* part) {
    std::vector<std::string> names;
    // Lines are numbered from 0, unlike cells, and the index is the one used in the line table and
    // in both flag arrays.
    for (int line = 0; line < WishBingoLines::kLines; ++line) names.push_back(timelineOf(part->getLine(line)));
    return names;
  }
  static void storeHandOver(const std::array<uint8_t, 8>& flags) {
    // The record starts from its defaults, so storing it resets its other fields along with the
    // flags.
    Data::WishGameData record;
    record.bingoLineFlags = flags;
    Data::GameDataManager::sharedManager()->setWishGameData(&record);
  }
  static std::array<uint8_t, 8> handOverFlags() {
    Data::WishGameData record;
    // A missing record fails the test here, so default flags can't pass for stored ones.
    EXPECT_TRUE(Data::GameDataManager::sharedManager()->getWishGameData(&record));
    return record.bingoLineFlags;
  }

  Switched m_switched;
};

TEST_F(WishHeaderBingoTest, InitMarksClearedCellsQuietlyAndRecordsCompleteLines) {
  // The empty braces make eight zero flags, so a record stored by an earlier test can't mark a
  // line as played.
  storeHandOver({});
  auto* part = sheet();
  ASSERT_NE(nullptr, part);
  const std::string c = "bingo_clear_loop";
  const std::string d;  // nothing run
  // Cells 1, 5 and 9 form the diagonal at line index 2. The initial state shows cleared cells in
  // their loop, with no sound and no line animation.
  part->initHeaderBingo(bingo(kSheet, { 1, 5, 9 }));
  EXPECT_EQ((std::vector<std::string> { c, d, d, d, c, d, d, d, c }), cellTimelines(part));
  EXPECT_TRUE(part->isClearMass(5));
  EXPECT_FALSE(part->isClearMass(2));
  EXPECT_TRUE(effects().empty());
  EXPECT_EQ((std::array<bool, 8> { false, false, true }), part->getLineFlags());
  // The line is flagged although it was not played, both in the part and in the record. That flag
  // keeps the update below from playing it late.
  EXPECT_EQ((std::array<uint8_t, 8> { 0, 0, 1 }), handOverFlags());
  EXPECT_EQ(std::vector<std::string>(8, ""), lineTimelines(part));

  // The same cells again bring no new mark and no unflagged line, so nothing may sound or run.
  part->updateHeaderBingo(bingo(kSheet, { 1, 5, 9 }));
  EXPECT_TRUE(effects().empty());
  EXPECT_EQ(std::vector<std::string>(8, ""), lineTimelines(part));
}

TEST_F(WishHeaderBingoTest, OneCellCompletingTwoLinesPlaysBothInTableOrderInOneFrame) {
  storeHandOver({});
  auto* part = sheet();
  ASSERT_NE(nullptr, part);
  part->initHeaderBingo(bingo(kSheet, { 1, 9, 4, 6 }));
  part->updateHeaderBingo(bingo(kSheet, { 1, 9, 4, 6, 5 }));
  // One cell sound comes first and then one line sound per line. No time is stepped between the
  // update and this check, so both lines start at once.
  EXPECT_EQ((std::vector<std::string> { kCellSound, kLineSound, kLineSound }), effects());
  // A cell cleared by an update plays its entry timeline, where the initial state goes straight to
  // the loop.
  EXPECT_EQ("bingo_clear_in", timelineOf(part->getMass(5)));
  std::vector<std::string> expected(8, "");
  expected[2] = "naname_hidari";
  expected[6] = "yoko";
  EXPECT_EQ(expected, lineTimelines(part));
  EXPECT_EQ((std::array<uint8_t, 8> { 0, 0, 1, 0, 0, 0, 1, 0 }), handOverFlags());
}

TEST_F(WishHeaderBingoTest, LinesPlayedBeforeASceneChangeAreNotPlayedAgain) {
  storeHandOver({});
  auto* before = sheet();
  ASSERT_NE(nullptr, before);
  before->initHeaderBingo(bingo(kSheet, { 1, 2 }));
  // Cell 3 completes the top row, line index 0, and its flag goes into the record.
  before->updateHeaderBingo(bingo(kSheet, { 1, 2, 3 }));
  EXPECT_EQ((std::vector<std::string> { kCellSound, kLineSound }), effects());
  before->removeFromParent();
  // The sounds heard so far are dropped, so the later comparison covers the second sheet alone.
  clearEffects();

  // The next scene's sheet takes the flags from the hand-over record.
  auto* after = sheet();
  ASSERT_NE(nullptr, after);
  // The flags have to be loaded before the update, which would otherwise find 1-2-3 complete and
  // unflagged.
  after->loadBingoLineData();
  after->updateHeaderBingo(bingo(kSheet, { 1, 2, 3 }));
  EXPECT_EQ((std::vector<std::string> { kCellSound, kCellSound, kCellSound }), effects());
  EXPECT_EQ("", timelineOf(after->getLine(0)));
  // Cells 4 and 7 complete the left column 1-4-7, line index 1. The loaded flags hold back the
  // played line and no other.
  after->updateHeaderBingo(bingo(kSheet, { 1, 2, 3, 4, 7 }));
  EXPECT_EQ("tate", timelineOf(after->getLine(1)));
}

TEST_F(WishHeaderBingoTest, CellNumbersOutsideTheSheetAreIgnored) {
  auto* part = sheet();
  ASSERT_NE(nullptr, part);
  part->initHeaderBingo(bingo(kSheet, { 0, 10, -3, 2 }));
  // Cell 2 is marked already and 0, 10 and 99 are dropped, so no cell sound is due. A number
  // outside 1 to 9 must not reach the cell lookup.
  part->updateHeaderBingo(bingo(kSheet, { 0, 10, 2, 99 }));
  EXPECT_TRUE(effects().empty());
  EXPECT_TRUE(part->isClearMass(2));
  EXPECT_FALSE(part->isClearMass(0));
}

TEST_F(WishHeaderBingoTest, BackgroundsByKindFreeCellsAndTheChallengePicture) {
  const int sheetId = 41;
  addChallenge(70, 3, 7, "杖", "wish_group_7.png");
  addChallenge(71, 2, 8, "冠", "../outside.png");
  addConsumeItem(500, "花");
  // Each row gives cell number, kind, target, needed value and the free flag. Kinds 1 and 2 share
  // the PvP background, 3 is a challenge, 4 a material and 5 a treasure. Kind 9 is unknown, and
  // cell 7 has kind 1 but is free, which wins over the kind.
  addSheet(sheetId, 2,
           { { 1, 1, 0, 5, false }, { 2, 2, 0, 5, false }, { 3, 3, 70, 1, false }, { 4, 4, 500, 3, false },
             { 5, 5, 0, 2, false }, { 6, 9, 0, 2, false }, { 7, 1, 0, 5, true }, { 8, 3, 71, 1, false },
             { 9, 1, 0, 5, false } });
  auto* part = sheet();
  ASSERT_NE(nullptr, part);
  // Cell 6 first shows a PvP background; its unknown kind then keeps it.
  part->initHeaderBingo(bingo(kSheet, {}));
  // Log lines add up over a run, so the count is taken just before the call and the check looks at
  // the difference.
  const size_t refusedBefore = logLines("refused resource name \"../outside.png\"");
  part->initHeaderBingo(bingo(sheetId, { 7 }));
  const std::string pvp = "ui_wish_event_header_wishsheet_cell_pvp.png";
  const std::vector<std::string> backgrounds { pvp,
                                               pvp,
                                               "ui_wish_event_header_wishsheet_cell_challenge.png",
                                               "ui_wish_event_header_wishsheet_cell_material.png",
                                               "ui_wish_event_header_wishsheet_cell_treasure.png",
                                               pvp,
                                               "ui_wish_event_header_wishsheet_cell_free.png" };
  // The list covers cells 1 to 7, and its index plus one is the cell number.
  for (size_t index = 0; index < backgrounds.size(); ++index) {
    EXPECT_TRUE(showsPicture(part->getMass(static_cast<int>(index) + 1)->getMassSprite(), backgrounds[index]))
        << "cell " << index + 1;
  }
  // The stamp's picture depends on the free flag and not on whether the cell is cleared: cell 6 is
  // uncleared and still has the ordinary one.
  EXPECT_TRUE(showsPicture(part->getMass(6)->getClearStamp(), "ui_wish_event_header_clear_01.png"));
  EXPECT_TRUE(showsPicture(part->getMass(7)->getClearStamp(), "ui_wish_event_header_free_01.png"));
  EXPECT_EQ("bingo_clear_loop", timelineOf(part->getMass(7)));
  EXPECT_TRUE(showsPicture(part->getMass(3)->getItemIcon(), "wish_group_7.png"));
  EXPECT_TRUE(showsPicture(part->getMass(3)->getStarSprite(), "ui_wish_event_create_star_03.png"));
  EXPECT_TRUE(part->getMass(3)->getItemIcon()->isVisible());
  // Cell 1 has no challenge to show, so its icon is hidden instead of keeping an older picture in
  // view.
  EXPECT_FALSE(part->getMass(1)->getItemIcon()->isVisible());
  // A group picture named outside the resource folder is refused: the placeholder, one log line.
  EXPECT_TRUE(showsPicture(part->getMass(8)->getItemIcon(), Data::ResourceManager::kPlaceholderImage));
  EXPECT_EQ(refusedBefore + 1, logLines("refused resource name \"../outside.png\""));
  // The digit is the cell's number: cell 4 needs a value of 3 and still shows 4.
  EXPECT_TRUE(showsPicture(part->getMass(4)->getNumberSprite(), "ui_wish_event_header_wishsheet_cell_number4.png"));
  EXPECT_TRUE(showsPicture(part->getSheetSprite(), "ui_wish_event_header_wishsheet_9.png"));
}

TEST_F(WishHeaderBingoTest, AShortCellListDressesOnlyTheCellsItHas) {
  const int shortSheet = 42;
  // The second cell is a treasure, a kind that the plain first cells do not share, so its
  // background shows that dressing went on after the short count was logged.
  addSheet(shortSheet, 3, { { 1, 3, 70, 1, false }, { 2, 5, 0, 1, false } });
  auto* part = sheet();
  ASSERT_NE(nullptr, part);
  const size_t before = logLines("has 2 cells instead of 9");
  part->initHeaderBingo(bingo(shortSheet, {}));
  EXPECT_EQ(before + 1, logLines("has 2 cells instead of 9"));
  EXPECT_TRUE(showsPicture(part->getMass(2)->getMassSprite(), "ui_wish_event_header_wishsheet_cell_treasure.png"));
  // Cell 3 has no row in this sheet and must not pick up the background of the row before it.
  EXPECT_FALSE(showsPicture(part->getMass(3)->getMassSprite(), "ui_wish_event_header_wishsheet_cell_treasure.png"));
}

TEST_F(WishHeaderBingoTest, TheEndOfSwitchPlaysTheCellSoundAndTellsTheHeader) {
  auto* part = sheet();
  ASSERT_NE(nullptr, part);
  part->playAnimation("switch");
  // The extra tenth of a second takes the clock past the end of the timeline, where the notice is
  // sent.
  step(kTimelineSeconds + 0.1f);
  EXPECT_EQ(1, m_switched.count);
  EXPECT_EQ((std::vector<std::string> { kCellSound }), effects());
  part->playAnimation("default");
  step(kTimelineSeconds + 0.1f);
  // The end of another timeline must not notify the header, so the count stays at 1.
  EXPECT_EQ(1, m_switched.count);
}

}  // namespace
}  // namespace wishtest
