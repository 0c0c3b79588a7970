// @file The guild-battle history entry: its lines by action type with their colours and date in
// Japan time, and the cell that lays them out on its side, grows past 68 points and marks a fever.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/GvgRecords.h"
#include "Classes/Work/GvgManager.h"
#include "Classes/ccb/parts/gvg/CCBPartsCellGvgBattleHistory.h"
#include "Classes/ccb/parts/gvg/CCBPartsContainerGvgBattleHistory.h"
#include "Classes/ccb/parts/gvg/GvgHistoryLines.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCScale9Sprite.h"
#include "engine/ui/CCTableViewCell.h"
#include "tests/gvg/GvgSceneKit.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/ScopedTimeZone.h"

namespace gvgtest {
namespace {

using GvgBattleTexts::Line;
using pvpfieldtest::member;
using testsupport::LayoutNode;

std::vector<std::string> texts(const std::vector<Line>& lines) {
  std::vector<std::string> joined;
  for (const Line& line : lines) {
    std::string text;
    for (const auto& segment : line) text += segment.text;
    joined.push_back(text);
  }
  return joined;
}

// The count c is 3 even when combo is false, so the cases show that the flag decides: attack(3,
// true, 80, 5) opens with a combo line, attack(2, false, -120, 0) does not.
Work::GvgBattleHistory attack(int type, bool combo, int lifeChange, int special) {
  Work::GvgBattleHistory entry;
  entry.bd = "2026-12-30T09:05:07";
  entry.hat = type;
  entry.ah.cf = combo;
  entry.ah.c = 3;
  entry.ah.un = "アイ";
  entry.ah.eun = "ベン";
  entry.ah.el = lifeChange;
  entry.ah.pt = 40;
  entry.ah.sppt = special;
  return entry;
}

TEST(GvgHistoryLinesTest, EachActionTypeGivesItsLinesAndTheJapanDateLast) {
  // With the process in another time zone, a date passed through local time would come out
  // shifted. The expected text keeps 09:05:07 and only turns the T into a space.
  testsupport::ScopedTimeZone zone("America/New_York");
  const std::string date = "2026-12-30 09:05:07";
  Work::GvgBattleHistory heal;
  heal.bd = "2026-12-30T09:05:07";
  heal.hat = 1;
  heal.rh.un = "アイ";
  heal.rh.an = "ベン";
  heal.rh.l = 25;
  Work::GvgBattleHistory resonance;
  resonance.bd = heal.bd;
  resonance.hat = 5;
  resonance.ch.cf = true;
  resonance.ch.c = 2;
  resonance.ch.un = "アイ";
  resonance.ch.pt = 90;
  Work::GvgBattleHistory join;
  join.bd = heal.bd;
  join.hat = 6;
  join.jh.jun = "シー";
  Work::GvgBattleHistory faint = join;
  // The copy still holds a name in jh.jun, yet the expected line has nothing before its first
  // word: type 7 does not take its name from there.
  faint.hat = 7;
  Work::GvgBattleHistory unknown = join;
  // An unknown type gives no lines at all, not even the date, although bd is filled.
  unknown.hat = 9;
  struct Case {
    Work::GvgBattleHistory entry;
    std::vector<std::string> lines;
  };
  // The life change is shown without its sign, so -120 and 80 both read as a loss. Special points
  // of 5 add the bracketed part to the points line; 0 leaves it out.
  const std::vector<Case> cases {
    { attack(2, false, -120, 0), { "アイの通常攻撃!", "ベンのLIFEを120", "減らした!", "40pt獲得!", date } },
    { attack(3, true, 80, 5), { "3コンボ!", "アイの全力攻撃!", "ベンのLIFEを80", "減らした!", "40pt獲得!(特効分5pt含む）", date } },
    { heal, { "アイの回復!", "ベンのLIFEを25回復した!", date } },
    { resonance, { "2コンボ!", "アイでレゾナンスアタック", "90pt獲得!", date } },
    { join, { "シーが参戦", date } },
    { faint, { "が気絶！", date } },
    { unknown, {} },
  };
  for (const Case& c : cases) EXPECT_EQ(c.lines, texts(GvgHistoryLines::linesFor(c.entry))) << c.entry.hat;

  const std::vector<Line> lines = GvgHistoryLines::linesFor(attack(2, false, -120, 0));
  EXPECT_EQ(GvgBattleTexts::kOwnNameColor, lines[0][0].color);
  EXPECT_EQ(GvgBattleTexts::kPlainColor, lines[0][1].color);
  EXPECT_EQ(GvgBattleTexts::kOwnNameColor, lines[1][0].color) << "the enemy's name is blue too";
  EXPECT_EQ(GvgBattleTexts::kDamageColor, lines[1][2].color);
  EXPECT_EQ(GvgBattleTexts::kPointColor, lines[3][0].color);
  EXPECT_FLOAT_EQ(78.5f, GvgHistoryLines::heightFor(lines.size()));
}

class GvgBattleHistoryCellTest : public GvgSceneTest {
 protected:
  void SetUp() override {
    GvgSceneTest::SetUp();
    writeLayout("CCBPartsThumb", popupstest::layouts::partsThumb());
    LayoutNode thumb("CCBFile");
    thumb.member("ccbPartsThumb_", kCCBTargetTypeDocumentRoot).propCCBFile("ccbFile", "CCBPartsThumb.ccb");
    LayoutNode root(CCBPartsCellGvgBattleHistory::kLayout);
    // The position checks count from this size: the thumb's resting height of 34 is half of 68.
    root.contentSize(270, 68);
    for (const char* background : { "ccbBgSelf_", "ccbBgEnemy_" }) {
      root.child(member("CCScale9Sprite", background).propSize("preferedSize", 270, 68, kCCBSizeTypeAbsolute));
    }
    root.child(member("CCSprite", "ccbSpriteFeverRed_"))
        .child(member("CCSprite", "ccbSpriteFeverBlue_"))
        .child(thumb);
    writeLayout(CCBPartsCellGvgBattleHistory::kLayout, root);
  }
  // An ASSERT cannot be used in a function that returns a value, so a null result is passed on and
  // the caller asserts. Adding the part to the scene keeps it alive, since an autoreleased node
  // without a parent is soon freed.
  CCBPartsCellGvgBattleHistory* cell() {
    CCBPartsCellGvgBattleHistory* made = CCBPartsCellGvgBattleHistory::createFromCCB();
    EXPECT_NE(nullptr, made);
    if (made) scene()->addChild(made);
    return made;
  }
};

TEST_F(GvgBattleHistoryCellTest, OwnEntriesStandLeftEnemyEntriesRightAndATallCellGrows) {
  CCBPartsCellGvgBattleHistory* part = cell();
  ASSERT_NE(nullptr, part);
  Work::GvgBattleHistory own = attack(2, false, -120, 0);
  own.uf = true;
  own.ah.f = true;
  part->setText(&own);
  EXPECT_FLOAT_EQ(78.5f, part->getCellHeight());
  EXPECT_TRUE(part->getBackground(true)->isVisible());
  EXPECT_FALSE(part->getBackground(false)->isVisible());
  EXPECT_FLOAT_EQ(78.5f, part->getBackground(true)->getPreferredSize().height);
  // The hidden background takes the new height as well, not only the visible one.
  EXPECT_FLOAT_EQ(78.5f, part->getBackground(false)->getPreferredSize().height);
  EXPECT_FLOAT_EQ(37.0f, part->getThumb()->getPositionX());
  // The growth is 78.5 - 68 = 10.5, and both the thumb and the content move up by all of it.
  EXPECT_FLOAT_EQ(34.0f + 10.5f, part->getThumb()->getPositionY());
  EXPECT_FLOAT_EQ(10.5f, part->getContent()->getPositionY());
  EXPECT_TRUE(part->getFeverMark(true)->isVisible());
  EXPECT_FALSE(part->getFeverMark(false)->isVisible());
  ASSERT_EQ(5u, part->getLines().size());
  const std::vector<CCLabelTTF*>& first = part->getLines()[0];
  ASSERT_EQ(2u, first.size());
  EXPECT_FLOAT_EQ(0.0f, first[0]->getAnchorPoint().x);
  // Own lines run from the left: each label is anchored at its left edge and starts where the one
  // before it ends.
  EXPECT_FLOAT_EQ(first[0]->getPositionX() + first[0]->getContentSize().width, first[1]->getPositionX());
  EXPECT_FLOAT_EQ(part->getLines()[0][0]->getPositionY() - 12.5f, part->getLines()[1][0]->getPositionY());

  Work::GvgBattleHistory enemy;
  enemy.bd = own.bd;
  enemy.hat = 6;
  enemy.jh.jun = "シー";
  // The same part is filled again, so everything the first entry set has to be replaced: side,
  // height, offsets, fever mark and labels.
  part->setText(&enemy);
  EXPECT_FLOAT_EQ(41.0f, part->getCellHeight()) << "two lines";
  EXPECT_FALSE(part->getBackground(true)->isVisible());
  EXPECT_TRUE(part->getBackground(false)->isVisible());
  EXPECT_FLOAT_EQ(232.0f, part->getThumb()->getPositionX());
  // Two lines need 41, less than the 68 of the layout, so the thumb and content return to their
  // resting heights and are not moved below them.
  EXPECT_FLOAT_EQ(34.0f, part->getThumb()->getPositionY());
  EXPECT_FLOAT_EQ(50.0f, part->getContent()->getPositionX());
  EXPECT_FLOAT_EQ(0.0f, part->getContent()->getPositionY());
  EXPECT_FALSE(part->getFeverMark(false)->isVisible()) << "a join has no fever";
  const std::vector<CCLabelTTF*>& line = part->getLines()[0];
  ASSERT_EQ(2u, line.size());
  EXPECT_FLOAT_EQ(1.0f, line[1]->getAnchorPoint().x);
  EXPECT_FLOAT_EQ(CCBPartsCellGvgBattleHistory::kEnemyTextX, line[1]->getPositionX()) << "the run ends at the text edge";
  // Enemy labels are anchored at their right edge, so the run is built back from the text edge:
  // the first label ends where the last one begins.
  EXPECT_FLOAT_EQ(line[0]->getPositionX() + line[1]->getContentSize().width, line[1]->getPositionX());
}

TEST_F(GvgBattleHistoryCellTest, TheHistoryContentListsTheManagersEntriesEachRowAsHighAsItsCell) {
  Work::GvgBattleHistory join;
  join.hat = 6;
  join.jh.jun = "シー";
  GvgManager::sharedManager()->setGvgBattleHistoryList({ attack(3, true, -5, 0), join });
  CCBPartsContainerGvgBattleHistory* content = CCBPartsContainerGvgBattleHistory::create(CCSize(270, 300));
  ASSERT_NE(nullptr, content);
  scene()->addChild(content);
  ASSERT_EQ(2u, content->getEntries().size());
  // Row 0 has six lines: combo, attack, life, loss, points and date. That makes 91 points, against
  // 41 for the join in row 1.
  EXPECT_FLOAT_EQ(16.0f + 12.5f * 6, content->tableCellSizeForIndex(content->getTableView(), 0).height);
  EXPECT_FLOAT_EQ(41.0f, content->tableCellSizeForIndex(content->getTableView(), 1).height);
  // The table returns a cell only for a row it currently shows; the rows need 91 + 41 = 132
  // points, which fits in the height of 300.
  CCTableViewCell* row = content->getTableView()->cellAtIndex(1);
  ASSERT_NE(nullptr, row);
  ASSERT_EQ(1u, row->getChildrenCount());
  auto* cell = dynamic_cast<CCBPartsCellGvgBattleHistory*>(row->getChildren()->objectAtIndex(0));
  ASSERT_NE(nullptr, cell);
  EXPECT_EQ(2u, cell->getLines().size());
}

}  // namespace
}  // namespace gvgtest
