// @file The raid party's skill list from the development layouts: an empty party, rows in slot order, raised effects, two effect lines, the level text and the way back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/card/CCBPartsCellDeckSkill.h"
#include "Classes/ccb/scene/raid/deck/CCBSceneRaidDeckSkill.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "engine/scene/CCLabelBMFont.h"
#include "data/work/CardDataWork.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCTableView.h"
#include "engine/ui/CCTableViewCell.h"
#include "tests/raid/RaidDeckScreensTestKit.h"
#include "tools/dev-layouts/RaidDevLayouts.h"

namespace raidtest {
namespace {

// Opens the raid party's skill list and checks its rows as text. Cards, skills and the party are
// stored before openList, since the list is built from the saved party. The rows helper asks the
// list for its cells as a table would and reads the labels of each, so the tests compare plain
// strings in order.
class RaidDeckSkillSceneTest : public RaidDeckScreensTest {
 protected:
  CCBSceneRaidDeckSkill* openList() {
    return open<CCBSceneRaidDeckSkill, CCBSceneRaidDeckSkillBuilderLoader>("CCBSceneRaidDeckSkill");
  }
  // One line of the list as its three texts; the comparison lets a test check whole lists at once.
  struct Row {
    std::string name, level, content;
    bool operator==(const Row& other) const {
      return name == other.name && level == other.level && content == other.content;
    }
  };
  // Goes through all the cells the list counts, so rows outside the visible part are included.
  static std::vector<Row> rows(CCBSceneRaidDeckSkill* list) {
    std::vector<Row> shown;
    CCTableView* table = list->getTableView();
    for (unsigned int i = 0; table && i < list->numberOfCellsInTableView(table); ++i) {
      CCTableViewCell* cell = list->tableCellAtIndex(table, i);
      auto* row = cell ? dynamic_cast<CCBPartsCellDeckSkill*>(cell->getChildByTag(CCBSceneRaidDeckSkill::kCellTag)) : nullptr;
      // A cell without the tagged part is left out, so it shows up in a comparison as a missing
      // row.
      if (!row) continue;
      shown.push_back({ row->getLabelName()->getString(), row->getLabelLevel()->getString(),
                        row->getLabelContent()->getString() });
    }
    return shown;
  }
};

TEST_F(RaidDeckSkillSceneTest, APartyWithoutSkillCardsShowsAnEmptyTable) {
  // Added without a skill id, so the two cards fill party slots but have no row to show.
  addCard(1, 100, 100, 10);
  addCard(2, 100, 100, 10);
  saveParty({ id(1), id(2) });
  CCBSceneRaidDeckSkill* list = openList();
  ASSERT_NE(nullptr, list);
  ASSERT_NE(nullptr, list->getTableView());
  EXPECT_EQ(0u, list->numberOfCellsInTableView(list->getTableView()));
  EXPECT_EQ(list->getContainer(), list->getTableView()->getParent());
  // On the tall test screen the header and the container rise 32 points, the container grows 64.
  ASSERT_TRUE(ScreenConst::isTallScreen());
  EXPECT_FLOAT_EQ(devlayouts::RaidDevDeck::kSkillY + 32, list->getContainer()->getPositionY());
  EXPECT_FLOAT_EQ(devlayouts::RaidDevDeck::kSkillHeight + 64, list->getTableView()->getViewSize().height);
  EXPECT_STREQ("スキル一覧", list->getInnerHeader()->getLabelHeader()->getString());
}

TEST_F(RaidDeckSkillSceneTest, RowsFollowTheFrontSlotsSkippingEmptySlotsAndCardsWithoutASkill) {
  addEffect(11, "攻撃上昇", 1);
  addEffect(12, "防御上昇", 2);
  addEffect(13, "全体回復", 3);
  addSkill(1, "烈火", 11, 0);
  addSkill(2, "守護", 12, 13);
  addCard(1, 100, 100, 10, 1);            // skill level 2
  addCard(2, 100, 100, 10);               // no skill
  IUserCard raised = addCard(3, 100, 100, 10, 1);  // skill level 4
  // The card's own skill names effect 11; the raised effect 13 must be shown instead, not beside
  // it.
  raised.raiseSkillEffect1Id = 13;        // takes the place of the skill's own effect
  // Stored again because addCard returned a copy; this has to come before the party is saved and
  // the list opened.
  Data::CardDataWork().setIUserCard(raised);
  addCard(4, 100, 100, 10, 2);            // skill level 5
  // Slot order is uc4, uc2, empty, uc1, uc3. uc2 and the empty slot drop out, which leaves uc4,
  // uc1, uc3.
  saveParty({ id(4), id(2), "", id(1), id(3) });
  CCBSceneRaidDeckSkill* list = openList();
  ASSERT_NE(nullptr, list);
  // The level shown is the skill level, n % 10 + 1, not the card's level: uc4 shows 5, not 14. Two
  // effects are joined by a line break, and an effect id of 0 adds no line.
  const std::vector<Row> expected {
    { "守護", "Lv. 5", "防御上昇\n全体回復" },
    { "烈火", "Lv. 2", "攻撃上昇" },
    { "烈火", "Lv. 4", "全体回復" },
  };
  EXPECT_TRUE(expected == rows(list));
}

TEST_F(RaidDeckSkillSceneTest, BackGoesToTheReturnScene) {
  addCard(1, 100, 100, 10);
  saveParty({ id(1) });
  // This fixture sets no return scene in a SetUp of its own, so the test stores one before it
  // opens the list.
  Data::GameDataManager::sharedManager()->setRaidDeckReturnSceneId(14008);
  CCBSceneRaidDeckSkill* list = openList();
  ASSERT_NE(nullptr, list);
  m_finger.tap(list->getInnerHeader()->getBackButton());
  ASSERT_FALSE(askedScenes().empty());
  EXPECT_EQ(14008, askedScenes().back());
}

}  // namespace
}  // namespace raidtest
