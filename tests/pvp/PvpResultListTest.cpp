// @file The PvP result list on fixture layouts: its rows for ranked, promotion and season
// battles, the battle log's measured and reported heights, the way back, the battle button and
// the win or lose panel.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsCardFull.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnGoToTop.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResult.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultContainer.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultContainerDelegate.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainer.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultText.h"
#include "Classes/ccb/parts/pvp/PvpBattleLogCells.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/common/MMessage.h"
#include "data/master/pvp/MPvpWinReward.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/pvp/PvpBattleLogKit.h"
#include "tests/support/MasterRows.h"

namespace pvptest {
namespace {

using popupstest::layouts::label;
using popupstest::layouts::sprite;
using testsupport::LayoutNode;
using Zorvik::CCBPartsPvpResultContainer;
using Row = CCBPartsPvpResultContainer::Row;

struct BattleButton : Zorvik::CCBPartsPvpResultContainerDelegate {
  int presses { 0 };
  void battleStartFromResultContainer() override { ++presses; }
};

class PvpResultListTest : public PvpBattleLogTest {
 protected:
  // Writes the layouts the list's rows are built from. The two notices get different texts under
  // different keys, so a test can tell from the text which key was read.
  void SetUp() override {
    PvpBattleLogTest::SetUp();
    testsupport::createMasterTable<MMessage>();
    testsupport::createMasterTable<MPvpWinReward>();
    testsupport::insertMaster("MMessage", { { "messageKeyType", "pvp_result_notice" }, { "message", "対抗戦の注意" } });
    testsupport::insertMaster("MMessage", { { "messageKeyType", "pvp_season_result_notice" }, { "message", "シーズンの注意" } });
    // The width of 320 is what the row parts are centred in.
    writeLayout(CCBPartsPvpResultContainer::kLayout, LayoutNode(CCBPartsPvpResultContainer::kLayout).contentSize(320, 1400));
    LayoutNode result(Zorvik::CCBPartsPvpResult::kLayout);
    // The two shades start hidden and the win and lose words start visible, so the panel has to
    // show one shade and hide one word itself; doing nothing would fail the panel test.
    result.contentSize(320, 194)
        .child(label("ccbTargetNameLabel_"))
        .child(label("ccbUserNameLabel_"))
        .child(memberNode("CCNode", "ccbPartsWordWin_"))
        .child(memberNode("CCNode", "ccbPartsWordLose_"))
        .child(memberNode("CCLayerColor", "ccbLayerColorEnemy_").visible(false))
        .child(memberNode("CCLayerColor", "ccbLayerColorPlayer_").visible(false))
        .child(sprite("ccbSpriteResultBG_"));
    writeLayout(Zorvik::CCBPartsPvpResult::kLayout, result);
    writeLayout("CCBPartsPvpPromotionResult", LayoutNode("CCBPartsPvpPromotionResult").contentSize(320, 70));
    // At 300 wide this part is centred at x 10, while the 280 wide one below would land at 20, so
    // the position also tells which of the two was built.
    writeLayout("CCBPartsPvpReplayAndBattle", LayoutNode("CCBPartsPvpReplayAndBattle").contentSize(300, 72));
    writeLayout("CCBPartsPvpTopAndBattle", LayoutNode("CCBPartsPvpTopAndBattle").contentSize(280, 72));
    writeLayout(Zorvik::CCBPartsPvpResultText::kLayout, LayoutNode(Zorvik::CCBPartsPvpResultText::kLayout).contentSize(300, 130));
    LayoutNode goToTop(CCBPartsPvpBtnGoToTop::kLayout);
    goToTop.contentSize(160, 30).child(label("ccbLabelTitle_"));
    writeLayout(CCBPartsPvpBtnGoToTop::kLayout, goToTop);
    LayoutNode notice("CCBPartsCommonNoticeItem");
    // The row is expected to be the notice's height plus 5. The test reads that height from the
    // built part and does not assume the 40 given here.
    notice.contentSize(320, 40).child(label("ccbLabelContent_"));
    writeLayout("CCBPartsCommonNoticeItem", notice);
  }

  // The promotion mark is overwritten even when left out, so the fixture's own value never leaks
  // into a test. snprintf keeps the text within the field and terminated.
  static Work::ApiPvpBattleExecuteParam battleOfType(int type, const char* promotion = "") {
    Work::ApiPvpBattleExecuteParam battle = fixtureBattle();
    battle.pvpBattleType = type;
    std::snprintf(battle.pvpUser.promotionDemotionType, sizeof battle.pvpUser.promotionDemotionType, "%s", promotion);
    return battle;
  }
  // Replaces the stored battle and adds another list to the same scene; lists opened earlier in
  // the test stay there. Returns null if creation fails.
  CCBPartsPvpResultContainer* openList(const Work::ApiPvpBattleExecuteParam& battle) {
    storeBattle(battle);
    CCBPartsPvpResultContainer* list = CCBPartsPvpResultContainer::createFromCCB();
    if (list) scene()->addChild(list);
    return list;
  }
  static std::vector<Row> rows(CCBPartsPvpResultContainer* list) {
    std::vector<Row> kinds;
    for (int i = 0; i < list->getRowCount(); ++i) kinds.push_back(list->rowAt(static_cast<unsigned>(i)));
    return kinds;
  }
  // Gives -1 for a kind the list does not have, which keeps a missing row apart from one that is
  // present with height 0, as the season notice is.
  static float heightOf(CCBPartsPvpResultContainer* list, Row row) {
    for (int i = 0; i < list->getRowCount(); ++i) {
      if (list->rowAt(static_cast<unsigned>(i)) == row) {
        return list->tableCellSizeForIndex(nullptr, static_cast<unsigned>(i)).height;
      }
    }
    return -1;
  }
  // Gives 0 for a missing kind, which is also the index of the result panel. Callers therefore
  // check the type or presence of the part they fetch with it.
  static unsigned indexOf(CCBPartsPvpResultContainer* list, Row row) {
    for (int i = 0; i < list->getRowCount(); ++i) {
      if (list->rowAt(static_cast<unsigned>(i)) == row) return static_cast<unsigned>(i);
    }
    return 0;
  }
  // Collects popups among the direct children of the running scene, whichever list opened them.
  // Without a running scene the result is empty.
  static std::vector<CCBPartsPopupMaster*> popups() {
    std::vector<CCBPartsPopupMaster*> found;
    CCNode* scene = CCDirector::sharedDirector()->getRunningScene();
    for (unsigned i = 0; scene && i < scene->getChildrenCount(); ++i) {
      if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(scene->getChildren()->objectAtIndex(i))) found.push_back(popup);
    }
    return found;
  }
};

TEST_F(PvpResultListTest, APromotionBattleHasSevenRowsAndOthersSix) {
  const std::vector<Row> ranked { Row::kResult, Row::kButtons, Row::kTexts, Row::kGoToTop, Row::kBattleLog, Row::kNotice };
  CCBPartsPvpResultContainer* normal = openList(battleOfType(1));
  ASSERT_NE(nullptr, normal);
  EXPECT_EQ(ranked, rows(normal));
  EXPECT_FALSE(normal->isPromotion());
  EXPECT_FLOAT_EQ(130, heightOf(normal, Row::kTexts));
  CCNode* notice = normal->getRowPart(indexOf(normal, Row::kNotice));
  ASSERT_NE(nullptr, notice);
  EXPECT_FLOAT_EQ(notice->getContentSize().height + 5, heightOf(normal, Row::kNotice)) << "the notice's own height";

  // The extra row comes second, so the rows after it move down by one: the battle log goes from
  // index 4 to 5. This is why the helpers search by kind.
  CCBPartsPvpResultContainer* promotion = openList(battleOfType(2, "PROMOTION"));
  EXPECT_EQ((std::vector<Row> { Row::kResult, Row::kPromotion, Row::kButtons, Row::kTexts, Row::kGoToTop,
                                Row::kBattleLog, Row::kNotice }),
            rows(promotion));
  EXPECT_FLOAT_EQ(70, heightOf(promotion, Row::kPromotion));

  // A demotion mark on a type 1 battle adds no row.
  CCBPartsPvpResultContainer* demotion = openList(battleOfType(1, "DEMOTION"));
  EXPECT_EQ(ranked, rows(demotion));

  // A season battle keeps the same six kinds. Its notice stays in the list with height 0 and no
  // part, so the row indexes match those of a ranked battle, while the texts row grows from 130 to
  // 160.
  CCBPartsPvpResultContainer* season = openList(battleOfType(5));
  EXPECT_TRUE(season->isSeason());
  EXPECT_EQ(ranked, rows(season));
  EXPECT_FLOAT_EQ(160, heightOf(season, Row::kTexts));
  EXPECT_FLOAT_EQ(0, heightOf(season, Row::kNotice)) << "a season battle has no notice";
  EXPECT_EQ(nullptr, season->getRowPart(indexOf(season, Row::kNotice)));
  EXPECT_FLOAT_EQ(194, heightOf(season, Row::kResult));
  EXPECT_FLOAT_EQ(72, heightOf(season, Row::kButtons));
  EXPECT_FLOAT_EQ(60, heightOf(season, Row::kGoToTop));
}

TEST_F(PvpResultListTest, TheBackRowLeavesForThePvpTopOrOpensTheSeasonNotes) {
  CCBPartsPvpResultContainer* normal = openList(battleOfType(1));
  auto* back = dynamic_cast<CCBPartsPvpBtnGoToTop*>(normal->getRowPart(indexOf(normal, Row::kGoToTop)));
  ASSERT_NE(nullptr, back);
  EXPECT_STREQ("対抗戦トップへ", back->getTitleLabel()->getString());
  // Pressed before the season list is opened, since opening that replaces the stored battle and
  // puts a second list in the scene.
  normal->goToTopPressed();
  ASSERT_FALSE(askedScenes().empty());
  EXPECT_EQ(6000, askedScenes().back());
  EXPECT_TRUE(popups().empty());

  CCBPartsPvpResultContainer* season = openList(battleOfType(5));
  auto* notes = dynamic_cast<CCBPartsPvpBtnGoToTop*>(season->getRowPart(indexOf(season, Row::kGoToTop)));
  ASSERT_NE(nullptr, notes);
  EXPECT_STREQ("注意事項", notes->getTitleLabel()->getString());
  // The ranked press has already asked for scene 6000, so the check compares the number of
  // requests and not the last id.
  const size_t asked = askedScenes().size();
  season->goToTopPressed();
  EXPECT_EQ(asked, askedScenes().size()) << "no scene change in a season";
  const std::vector<CCBPartsPopupMaster*> opened = popups();
  // The ranked press opened no popup, so the one found here must come from the season list.
  ASSERT_EQ(1u, opened.size());
  EXPECT_STREQ("注意事項", opened[0]->getTitleLabel()->getString());
  // The popup's container is the label itself, not a node around it, and it is wrapped at a width
  // of 270.
  auto* text = dynamic_cast<CCLabelTTF*>(opened[0]->getContainer());
  ASSERT_NE(nullptr, text);
  EXPECT_STREQ("シーズンの注意", text->getString());
  EXPECT_FLOAT_EQ(270, text->getDimensions().width);
}

TEST_F(PvpResultListTest, WithoutSkillActionsTheLogIsEstimatedFromItsCooperationRows) {
  struct Case {
    size_t cooperation;
    size_t super;
    float height;
  };
  // The cases fit a base of 163 plus 60 for each cooperation or super cooperation entry, both
  // lists counted together and capped at three. One and one make 120, two and three make five but
  // still 180, and three alone also make 180.
  const Case cases[] = { { 0, 0, 163 }, { 1, 1, 163 + 120 }, { 2, 3, 163 + 180 }, { 3, 0, 163 + 180 } };
  for (const Case& c : cases) {
    Work::ApiPvpBattleExecuteParam battle = battleOfType(1);
    // Both skill lists have to be empty to reach the estimate.
    battle.skillActionList.clear();
    battle.supportSkillActionList.clear();
    battle.cooperationSkillActionList.resize(c.cooperation);
    battle.superCooperationSkillActionList.resize(c.super);
    EXPECT_FLOAT_EQ(c.height, CCBPartsPvpResultContainer::calcSkillNodeHeight(battle)) << c.cooperation << c.super;
  }
  Work::ApiPvpBattleExecuteParam fought = battleOfType(1);
  // Guards the second half of the test: with an empty action list the height would be estimated,
  // not measured.
  ASSERT_FALSE(fought.skillActionList.empty());
  const float rows = PvpBattleLogCells::actionRowsHeight(fought.supportSkillActionList, fought.skillActionList);
  EXPECT_GT(rows, 0);
  CCBPartsPvpResultContainer* list = openList(fought);
  EXPECT_FLOAT_EQ(CCBPartsPvpResultContainer::calcSkillNodeHeight(fought), list->getSkillNodeHeight());
  // The log row is 55 higher than the log content it holds, on either tab.
  EXPECT_FLOAT_EQ(list->getSkillNodeHeight() + 55, heightOf(list, Row::kBattleLog));
}

// Follows one report round the loop: a tab or page change on the part reaches the list, the list
// stores it, and the part fetched next starts from the stored values. After such a change the part
// has to be fetched again, as the earlier pointer is no longer the row's part.
TEST_F(PvpResultListTest, TheRebuiltLogRowKeepsTheReportedTabPageAndHeight) {
  Work::ApiPvpBattleExecuteParam battle = battleOfType(1);
  CCBPartsPvpResultContainer* list = openList(battle);
  const unsigned logRow = indexOf(list, Row::kBattleLog);
  auto* log = dynamic_cast<CCBPartsPvpResultListContainer*>(list->getRowPart(logRow));
  ASSERT_NE(nullptr, log);
  EXPECT_EQ(CCBPartsPvpResultListContainer::kSkillTab, log->getCurrentTab());
  EXPECT_EQ(0, log->getCurrentPage()) << "the list starts the log on page 0";

  log->tabClicked(CCBPartsTwoTabs::kTabSecond);
  // Kept as a number, so the rebuilt part can be compared with what its predecessor reported.
  const float reported = log->getLastHeight();
  EXPECT_EQ(CCBPartsPvpResultListContainer::kTurnTab, list->getLogTab());
  auto* rebuilt = dynamic_cast<CCBPartsPvpResultListContainer*>(list->getRowPart(logRow));
  ASSERT_NE(nullptr, rebuilt);
  EXPECT_NE(log, rebuilt) << "the row was built again";
  EXPECT_EQ(CCBPartsPvpResultListContainer::kTurnTab, rebuilt->getCurrentTab());
  EXPECT_EQ(0, rebuilt->getCurrentPage());
  EXPECT_FLOAT_EQ(reported, rebuilt->getLastHeight());
  EXPECT_FLOAT_EQ(reported + 55, heightOf(list, Row::kBattleLog));

  // Pages count from 0, so this opens the second one. The tab has to be the turn tab already,
  // which the checks above make sure of.
  rebuilt->reloadTurnNodeList(1);
  auto* second = dynamic_cast<CCBPartsPvpResultListContainer*>(list->getRowPart(logRow));
  ASSERT_NE(nullptr, second);
  EXPECT_EQ(1, second->getCurrentPage());
  EXPECT_EQ(1, list->getLogPage());
  // The expected height comes from the new part, because the second page may be taller or shorter
  // than the first.
  EXPECT_FLOAT_EQ(second->getLastHeight() + 55, heightOf(list, Row::kBattleLog));

  // The skill tab goes back to the height measured for the battle, so the height reported by the
  // turn tab must not linger.
  second->tabClicked(CCBPartsTwoTabs::kTabFirst);
  EXPECT_FLOAT_EQ(list->getSkillNodeHeight() + 55, heightOf(list, Row::kBattleLog)) << "back to the measured height";
}

TEST_F(PvpResultListTest, TheBattleButtonGoesToTheDelegateAndTheNextStreakRewardIsTheLastAbove) {
  // The win counts 3, 10 and 5 are deliberately out of order, so that the last match and the
  // nearest match differ.
  testsupport::insertMaster("MPvpWinReward", { { "no", "1" }, { "winCount", "3" } });
  testsupport::insertMaster("MPvpWinReward", { { "no", "2" }, { "winCount", "10" } });
  testsupport::insertMaster("MPvpWinReward", { { "no", "3" }, { "winCount", "5" } });
  // With 2 wins all three rows lie above, and the 5 comes last although 3 is nearer. With 4 wins
  // the rows 10 and 5 remain and 5 is taken again; with 7 wins just the 10 is left.
  EXPECT_EQ(5, CCBPartsPvpResultContainer::nextConsecutiveWinReward(2)) << "the last row above wins, not the nearest";
  EXPECT_EQ(5, CCBPartsPvpResultContainer::nextConsecutiveWinReward(4));
  EXPECT_EQ(10, CCBPartsPvpResultContainer::nextConsecutiveWinReward(7));
  // The count has to be strictly above the streak, so a row of 10 does not answer a streak of 10,
  // and -1 stands for no further reward.
  EXPECT_EQ(-1, CCBPartsPvpResultContainer::nextConsecutiveWinReward(10));

  CCBPartsPvpResultContainer* list = openList(battleOfType(1));
  BattleButton button;
  // Without a delegate the press has to be ignored; the counter exists already but is not
  // registered yet.
  list->onBattleStartCallback();
  EXPECT_EQ(0, button.presses);
  list->setDelegate(&button);
  list->onBattleStartCallback();
  EXPECT_EQ(1, button.presses);
  CCNode* buttons = list->getRowPart(indexOf(list, Row::kButtons));
  ASSERT_NE(nullptr, buttons);
  // The part is 300 wide in a list of 320, which leaves 10 on either side. The y of 36 is half of
  // the row's 72.
  EXPECT_FLOAT_EQ(10, buttons->getPositionX()) << "centred in 320";
  EXPECT_FLOAT_EQ(36, buttons->getPositionY());
}

TEST_F(PvpResultListTest, TheResultPanelShowsTheWinOrTheLossAndBothNames) {
  Work::ApiPvpBattleExecuteParam battle = battleOfType(1);
  battle.win = true;
  Data::PvpGameData record;
  record.battleData = battle;
  Work::PvpTargetUser opponent;
  std::snprintf(opponent.name, sizeof opponent.name, "%s", "相手");
  // The opponent's name comes from the matching data, while win or loss comes from the battle
  // data, so the record needs both.
  record.matchingData.matchingPvpTargetUserList = { opponent };
  store(record);
  Zorvik::CCBPartsPvpResult* won = Zorvik::CCBPartsPvpResult::createFromCCB();
  ASSERT_NE(nullptr, won);
  // Creation alone does not fill the panel; this call reads the stored record, which therefore has
  // to be in place first.
  won->InitializeData();
  EXPECT_TRUE(won->getWinWord()->isVisible());
  EXPECT_FALSE(won->getLoseWord()->isVisible());
  // The shade falls on the loser's side: on the enemy after a win, on the player after a loss.
  EXPECT_TRUE(won->getEnemyShade()->isVisible());
  EXPECT_FALSE(won->getPlayerShade()->isVisible());
  EXPECT_TRUE(won->getBackground()->isVisible());
  EXPECT_STREQ("相手", won->getTargetNameLabel()->getString());

  Zorvik::CCBPartsPvpResult* lost = Zorvik::CCBPartsPvpResult::createFromCCB();
  // The first argument is the outcome, and the second hides the panel's own background. No record
  // is read for this, so the PvP win still stored does not matter.
  lost->setWinLose(false, true);
  EXPECT_FALSE(lost->getWinWord()->isVisible());
  EXPECT_TRUE(lost->getLoseWord()->isVisible());
  EXPECT_TRUE(lost->getPlayerShade()->isVisible());
  EXPECT_FALSE(lost->getEnemyShade()->isVisible());
  EXPECT_FALSE(lost->getBackground()->isVisible()) << "hidden behind a season background";

  // The stored PvP record still holds a win against another name. A loss and the new name on the
  // panel therefore prove that the wish event data is used.
  Data::WishGameData wish;
  wish.pvpResult.win = false;
  std::snprintf(wish.pvpTargetUser.name, sizeof wish.pvpTargetUser.name, "%s", "ライバル");
  Data::GameDataManager::sharedManager()->setWishGameData(&wish);
  Zorvik::CCBPartsPvpResult* rival = Zorvik::CCBPartsPvpResult::createFromCCB();
  rival->initializeDataForWishEvent();
  EXPECT_TRUE(rival->getLoseWord()->isVisible());
  EXPECT_STREQ("ライバル", rival->getTargetNameLabel()->getString());
  // The background can be switched on its own, apart from the outcome.
  rival->setResultBGVisible(false);
  EXPECT_FALSE(rival->getBackground()->isVisible());
}

}  // namespace
}  // namespace pvptest
