// @file The appeared-boss list and its rescue twin read from their development layouts, with the
// boss list from the loopback server: the sections and their rows, escaped bosses dropped, the
// twin's texts and HP, and the way back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/common/CCBPartsCommonBelt.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidAppearedBossItem.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidTopAndQuest.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidApperedBossList.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseAppearedBossList.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/raid/MRaidBossLevel.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCTableView.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/raid/RaidPreparationTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"

namespace raidtest {
namespace {

// Opens a list screen against a scripted server answer and compares what its table holds. Answers
// are put together from small JSON builders, the request goes through the loopback server, and the
// row helpers then question the screen as the table's data source. The rescue twin passes through
// the same helpers because they take the base list type.
class RaidAppearedBossListSceneTest : public RaidPreparationTest {
 protected:
  void SetUp() override {
    RaidPreparationTest::SetUp();
    // The table has to exist before the row goes in. An answer carries the remaining HP but not
    // the maximum, so this row for boss 11 at level 8 is where the 1000 in the HP texts comes
    // from.
    testsupport::createMasterTable<MRaidBossLevel>();
    MRaidBossLevel level {};
    level.bossId = 11;
    level.bossLevel = 8;
    level.hp = 1000;
    testsupport::insertRow(level);
  }

  // The reply is registered before the screen exists, so that it is ready when the screen asks.
  // The first frame lets the screen enter the scene and send its request, answer() delivers the
  // reply, and the second frame lets the rows be built. Returns null if the layout does not
  // produce the expected screen type.
  template <class Screen = CCBSceneRaidApperedBossList, class Loader = CCBSceneRaidApperedBossListBuilderLoader>
  Screen* open(const std::string& answerMembers, const char* layout = "CCBSceneRaidApperedBossList") {
    replyOk(Work::RaidWork::kApiBossList, answerMembers);
    auto* screen = dynamic_cast<Screen*>(Util::loadCustomParts(layout, Loader::loader()));
    if (!screen) return nullptr;
    CCDirector::sharedDirector()->getRunningScene()->addChild(screen);
    testsupport::advanceFrames(1);
    answer();
    testsupport::advanceFrames(1);
    return screen;
  }
  CCBSceneRaidReverseAppearedBossList* openRescue(const std::string& answerMembers) {
    return open<CCBSceneRaidReverseAppearedBossList, CCBSceneRaidReverseAppearedBossListBuilderLoader>(
        answerMembers, "CCBSceneRaidReverseAppearedBossList");
  }

  // The answers' server time sets the game clock; escapes are counted from it.
  static std::string answerTimeAt(long offset) {
    return ZelvothTime::getAPIFormat(ZelvothTime::getTimeFromAPIFormatJST("2024-05-01T12:00:00") + offset);
  }
  // One battle entry as JSON. The escape is an offset in seconds from the answer's server time, so
  // a negative value is a boss already gone. Boss and level match the master row from SetUp.
  static std::string battle(int raidBattleId, bool isNew, long escapeIn, int remainHp = 300) {
    return "{\"newFlg\":" + std::string(isNew ? "true" : "false") + ",\"raidBattleId\":" +
           std::to_string(raidBattleId) + ",\"bossId\":11,\"remainHp\":" + std::to_string(remainHp) +
           ",\"escapeDatetime\":\"" + answerTimeAt(escapeIn) +
           "\",\"findUserName\":\"Aki\",\"bossName\":\"Golem\",\"bossLv\":8,\"bossAttribute\":1}";
  }
  // Gives just the members of the answer, without the outer braces. An empty relief list becomes
  // [].
  static std::string answerOf(const std::string& found, const std::vector<std::string>& relief) {
    std::string list;
    // The comma goes before every entry but the first.
    for (const std::string& entry : relief) list += (list.empty() ? "" : ",") + entry;
    return "\"eventId\":" + std::to_string(kPreparationEvent) + ",\"battleJoin\":" + found +
           ",\"battleReliefList\":[" + list + "]";
  }
  // Battle id 0 stands for no battle. The escape lies 600 seconds ahead, so the entry is left out
  // for its id and not for its time.
  static std::string noBattle() { return battle(0, false, 600); }

  // The content of each row, by what it holds.
  static std::vector<std::string> rowContents(CCBSceneRaidApperedBossList* screen) {
    std::vector<std::string> rows;
    CCTableView* table = screen->getTableView();
    if (!table) return rows;
    for (unsigned i = 0; i < screen->numberOfCellsInTableView(table); ++i) {
      // Asking the screen directly covers every row, including those the table has not scrolled
      // into view.
      CCTableViewCell* cell = screen->tableCellAtIndex(table, i);
      CCNode* child = cell && cell->getChildrenCount() > 0 ? static_cast<CCNode*>(cell->getChildren()->objectAtIndex(0))
                                                           : nullptr;
      if (auto* belt = dynamic_cast<CCBPartsCommonBelt*>(child)) {
        rows.push_back("belt:" + std::string(belt->getTitleLabel() ? belt->getTitleLabel()->getString() : ""));
      } else if (auto* item = dynamic_cast<CCBPartsRaidAppearedBossItem*>(child)) {
        rows.push_back("boss:" + std::to_string(item->getRaidBattleId()));
      } else if (auto* bar = dynamic_cast<CCBPartsRaidTopAndQuest*>(child)) {
        rows.push_back(bar->isReverse() ? "bar:rescue" : "bar");
      } else if (auto* label = dynamic_cast<CCLabelTTF*>(child)) {
        rows.push_back(std::string("text:") + label->getString());
      } else if (dynamic_cast<CCSprite*>(child)) {
        // A CCLabelTTF is itself a CCSprite in cocos2d-x, so this test must stay after the one for
        // labels, or the placeholder texts would count as headers.
        rows.push_back("header");
      } else {
        // Also reached when the cell is null or has no child.
        rows.push_back("empty");
      }
    }
    return rows;
  }
  static std::vector<float> rowHeights(CCBSceneRaidApperedBossList* screen) {
    std::vector<float> heights;
    CCTableView* table = screen->getTableView();
    // A missing table ends the loop at once and gives an empty list, which then fails the
    // comparison.
    for (unsigned i = 0; table && i < screen->numberOfCellsInTableView(table); ++i) {
      heights.push_back(screen->tableCellSizeForIndex(table, i).height);
    }
    return heights;
  }
  // Returns null when the row holds something other than a boss. The cell comes from the data
  // source and need not be the one on screen, so this suits texts and flags; what a row sets up on
  // entering is better read through the table's own cell.
  static CCBPartsRaidAppearedBossItem* itemAt(CCBSceneRaidApperedBossList* screen, unsigned row) {
    CCTableViewCell* cell = screen->tableCellAtIndex(screen->getTableView(), row);
    return cell && cell->getChildrenCount() > 0
               ? dynamic_cast<CCBPartsRaidAppearedBossItem*>(static_cast<CCNode*>(cell->getChildren()->objectAtIndex(0)))
               : nullptr;
  }
  // A missing header or label gives a text that matches no title, so the check fails without a
  // null access.
  static std::string title(CCBSceneRaidApperedBossList* screen) {
    CCLabelBMFont* label = screen->getInnerHeader() ? screen->getInnerHeader()->getLabelHeader() : nullptr;
    return label ? label->getString() : "<none>";
  }
};

TEST_F(RaidAppearedBossListSceneTest, NoBossAndNoReliefGiveSixRowsWithTheirPlaceholdersAndBackLeadsToTheTop) {
  runEvent(kPreparationEvent, false);
  popupstest::writeImageTo(m_sandbox.bundle(), "event_501_raid_header_bosslist.jpg", 320, 75);
  CCBSceneRaidApperedBossList* screen = open(answerOf(noBattle(), {}));
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ("出現中レイドボス一覧", title(screen));
  EXPECT_EQ(1u, sent(Work::RaidWork::kApiBossList));
  CCDictionary* body = bodyOf(pathOf(Work::RaidWork::kApiBossList));
  ASSERT_NE(nullptr, body);
  // The request must carry the running event's id.
  EXPECT_EQ(kPreparationEvent, static_cast<int>(apitest::numberOf(body, "eventId")));
  // Each empty section still takes one row for its placeholder: header, belt, text, belt, text,
  // bar.
  const std::vector<std::string> expected { "header", "belt:", "text:発見しているレイドボスはいません", "belt:救援依頼",
                                            "text:救援依頼はありません", "bar" };
  std::vector<std::string> rows = rowContents(screen);
  // Fatal, because the next step writes to rows[1].
  ASSERT_EQ(expected.size(), rows.size());
  // The first 5 characters are "belt:", so the comparison keeps the row's type and drops its
  // title.
  rows[1] = rows[1].substr(0, 5);  // the first belt keeps its layout's own title
  EXPECT_EQ(expected, rows);
  EXPECT_EQ((std::vector<float> { 75, 20, 130, 20, 130, 50 }), rowHeights(screen));
  screen->backButtonClicked(nullptr);
  ASSERT_FALSE(m_asked.empty());
  EXPECT_EQ(14000, m_asked.back()) << "back leads to the raid top";
}

TEST_F(RaidAppearedBossListSceneTest, EscapedBossesAreDroppedAndTheRestKeepServerOrderWithTheirButtons) {
  runEvent(kPreparationEvent, false);
  CCBSceneRaidApperedBossList* screen =
      open(answerOf(battle(700, false, 600), { battle(701, false, -60), battle(702, true, 1200), battle(703, false, 30) }));
  ASSERT_NE(nullptr, screen);
  // The lambda trims the first belt's title inside the comparison, checking the size first so that
  // a short list fails and does not crash.
  EXPECT_EQ((std::vector<std::string> { "header", "belt:", "boss:700", "belt:救援依頼", "boss:702", "boss:703", "bar" }),
            [&] {
              std::vector<std::string> rows = rowContents(screen);
              if (rows.size() > 1) rows[1] = rows[1].substr(0, 5);
              return rows;
            }());
  // A boss row is as high as the placeholder it replaces, 130, so just the second relief row adds
  // height.
  EXPECT_EQ((std::vector<float> { 75, 20, 130, 20, 130, 130, 50 }), rowHeights(screen));
  // Rows 2, 4 and 5 follow from one found boss: header 0, belt 1, boss 2, belt 3, relief from 4.
  CCBPartsRaidAppearedBossItem* found = itemAt(screen, 2);
  CCBPartsRaidAppearedBossItem* fresh = itemAt(screen, 4);
  CCBPartsRaidAppearedBossItem* seen = itemAt(screen, 5);
  ASSERT_TRUE(found && fresh && seen);
  EXPECT_EQ("討伐する", std::string(found->getLaunchLabel()->getString()));
  EXPECT_FALSE(found->getPointOfNeededLabel()->isVisible());
  EXPECT_EQ("参戦する", std::string(fresh->getLaunchLabel()->getString()));
  EXPECT_TRUE(fresh->getPointOfNeededLabel()->isVisible()) << "a new relief request";
  EXPECT_TRUE(fresh->getNewSprite()->isVisible());
  // An older relief request shares the launch text with a new one but shows no needed points.
  EXPECT_FALSE(seen->getPointOfNeededLabel()->isVisible());
  EXPECT_EQ("発見者：Aki", std::string(found->getFinderLabel()->getString()));
  EXPECT_EQ("300/1000", std::string(found->getHpLabel()->getString())) << "the maximum from the boss level";
  EXPECT_FLOAT_EQ(CCBSceneRaidApperedBossList::kItemY, found->getPositionY());
}

TEST_F(RaidAppearedBossListSceneTest, TheRescueTwinHasItsTextsRowsHpAsDamageAndItsTop) {
  runEvent(kPreparationReverseEvent, true);
  popupstest::writeImageTo(m_sandbox.bundle(), "event_502_rescue_header_bosslist.jpg", 320, 75);
  CCBSceneRaidReverseAppearedBossList* empty = openRescue(answerOf(noBattle(), {}));
  ASSERT_NE(nullptr, empty);
  EXPECT_EQ("発生中アクシデント一覧", title(empty));
  // The twin sets the title of its first belt itself, so here it is compared in full.
  EXPECT_EQ((std::vector<std::string> { "header", "belt:発生したアクシデント", "text:発生しているアクシデントはありません",
                                        "belt:救援依頼", "text:救援依頼はありません", "bar:rescue" }),
            rowContents(empty));
  empty->backButtonClicked(nullptr);
  ASSERT_FALSE(m_asked.empty());
  EXPECT_EQ(14500, m_asked.back());
  // Taken out before the second screen is opened, so that the two are not in the running scene
  // together.
  empty->removeFromParent();

  CCBSceneRaidReverseAppearedBossList* screen = openRescue(answerOf(battle(700, false, 600), {}));
  ASSERT_NE(nullptr, screen);
  // The one found boss sits in row 2, after the header and the first belt.
  CCBPartsRaidAppearedBossItem* item = itemAt(screen, 2);
  ASSERT_NE(nullptr, item);
  EXPECT_TRUE(item->isReverse());
  EXPECT_EQ("お助けする", std::string(item->getLaunchLabel()->getString()));
  EXPECT_EQ("初お助け：Aki", std::string(item->getFinderLabel()->getString()));
  // 1000 from the master row less the 300 remaining.
  EXPECT_EQ("700/1000", std::string(item->getHpLabel()->getString())) << "the damage done";
  // The row the table shows has entered: its gauge shows the damage done too.
  CCTableViewCell* shownCell = screen->getTableView()->cellAtIndex(2);
  // Fatal at each step, since the next line reads through the pointer or the first child.
  ASSERT_NE(nullptr, shownCell);
  ASSERT_EQ(1u, shownCell->getChildrenCount());
  auto* shown = dynamic_cast<CCBPartsRaidAppearedBossItem*>(static_cast<CCNode*>(shownCell->getChildren()->objectAtIndex(0)));
  ASSERT_TRUE(shown && shown->getHpGauge());
  EXPECT_EQ(1000, shown->getHpGauge()->getValueMax());
  EXPECT_EQ(700, shown->getHpGauge()->getValue());
}

}  // namespace
}  // namespace raidtest
