// @file The PvP battle buttons on fixture layouts: the promotion tooltip, the balls, the "on"
// and "off" timelines, the status read in the result scene, and the season button's recovery
// on the manual clock.
#include <gtest/gtest.h>

#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnBattleStart.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnFullAttack.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnNormalAttack.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonBtnBattleStart.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/pvp/PvpTopPartsKit.h"
#include "tests/support/FrameStepper.h"

namespace pvptest {
namespace {

using popupstest::layouts::label;
using popupstest::layouts::sprite;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Sets just the two values behind the tooltip of an ordinary battle. The rest keeps its defaults,
// including the promotion-battle counts of -1.
Work::PvpUser status(int winsToGo, bool promotionBattleNext) {
  Work::PvpUser user;
  user.remainingPromotionWinRankCount = winsToGo;
  user.nextPromotionHasPromotionBattle = promotionBattleNext;
  return user;
}

TEST(PvpBattleStartTooltip, RankedBattlesCountWinsPromotionBattlesReadTheNextRank) {
  MPvpRank counted {};
  counted.promotionBattleType = 1;
  counted.promotionBattleMaxBattleCount = 5;
  counted.promotionBattleSuccessWinCount = 3;
  // Copied before the type changes, so both ranks ask for 3 wins out of 5 battles and differ only
  // in how the tooltip words it.
  MPvpRank successive = counted;
  successive.promotionBattleType = 2;
  Work::PvpUser fresh;  // no promotion-battle counts of its own (-1)
  Work::PvpUser running;
  running.pvpUserPromotionBattle.remainingPromotionBattleCount = 4;
  running.pvpUserPromotionBattle.remainingPromotionBattleWinCount = 2;
  // Type 2 is the promotion battle and reads the battle counts; types 1 and 5 use the wins to go,
  // and 0 wins gives an empty text. With counts of -1 the rank's 5 and 3 step in, otherwise the
  // user's 4 and 2 are shown. A successive rank names only the wins, so the running user's 4
  // battles do not appear.
  const struct {
    Work::PvpUser user;
    int type;
    const MPvpRank* rank;
    std::string text;
  } cases[] = {
    { status(3, true), 1, &counted, "あと3勝で昇格戦突入!!" },
    { status(3, false), 1, &counted, "あと3勝で昇格!!" },
    { status(2, false), 5, &counted, "あと2勝で昇格!!" },
    { status(0, true), 1, &counted, "" },
    { fresh, 2, &counted, "あと5戦中3勝で昇格!!" },
    { running, 2, &counted, "あと4戦中2勝で昇格!!" },
    { fresh, 2, &successive, "あと3連勝で昇格!!" },
    { running, 2, &successive, "あと2連勝で昇格!!" },
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.text, CCBPartsPvpBtnBattleStart::tooltipText(c.user, c.type, *c.rank)) << c.text;
  }
}

TEST(PvpSeasonRecovery, TheTimeToFullIsSpreadOverTheMissingPoints) {
  // The seconds left are divided by the points missing from five: 900 / (5 - 2) = 300, and 60 / (5
  // - 4) = 60.
  EXPECT_FLOAT_EQ(300, CCBPartsPvpSeasonBtnBattleStart::recoveryInterval(2, 900));
  EXPECT_FLOAT_EQ(60, CCBPartsPvpSeasonBtnBattleStart::recoveryInterval(4, 60));
  // Five points would divide by zero and seven would give 900 / -2 = -450, so neither may reach
  // the division.
  EXPECT_FLOAT_EQ(0, CCBPartsPvpSeasonBtnBattleStart::recoveryInterval(5, 900)) << "five points schedule nothing";
  EXPECT_FLOAT_EQ(0, CCBPartsPvpSeasonBtnBattleStart::recoveryInterval(7, 900));
  EXPECT_FLOAT_EQ(0, CCBPartsPvpSeasonBtnBattleStart::recoveryInterval(1, 0)) << "full already";
}

class PvpBattleButtonsTest : public PvpTopPartsTest {
 protected:
  void SetUp() override {
    PvpTopPartsTest::SetUp();
    // The tests pass no layout to createFromCCB, so a layout must be in place under each button's
    // own kLayout name before a test body runs.
    for (const char* name : { CCBPartsPvpBtnBattleStart::kLayout, CCBPartsPvpBtnNormalAttack::kLayout,
                              CCBPartsPvpBtnFullAttack::kLayout, CCBPartsPvpSeasonBtnBattleStart::kLayout }) {
      LayoutNode root(name);
      // The node names have to match the ones the buttons look up. Balloon and tooltip start
      // hidden, so a test that finds them visible knows that the button's code showed them.
      root.child(button("ccbBtn_", "pressedBattle:", 100, 100))
          .child(sprite("ccbBaloon_").visible(false))
          .child(label("ccbLabelTooltip_").visible(false))
          .child(sprite("ccbSpriteBattle_"))
          .child(sprite("ccbSpriteBattleBack_"));
      // The full attack layout has no ball sprites. The others get ccbBall1_ to ccbBall5_, placed
      // at x 8 to 40.
      if (std::string(name) != CCBPartsPvpBtnFullAttack::kLayout) {
        for (int i = 1; i <= 5; ++i) root.child(sprite("ccbBall" + std::to_string(i) + "_", i * 8.0f, 0));
      }
      LayoutBuilder layout;
      // The buttons choose between these two timelines by name, and the tests read the choice back
      // through getLastTimeline.
      layout.sequence("on", 0.1f).sequence("off", 0.1f).root(root);
      writeLayout(name, layout);
    }
  }

  // Replaces the stored record with one that holds only this status. `bp` is written after the
  // user is copied in, so it wins over the points `user` carries. The tests call this before
  // creating a button.
  static void storeStatus(const Work::PvpUser& user, int battleType, int bp) {
    Data::PvpGameData record;
    record.topData.pvpUser = user;
    record.topData.pvpUser.remainingOffensePoint = bp;
    record.topData.pvpBattleType = battleType;
    store(record);
  }

  template <class Part>
  Part* shown() {
    // Creation can fail, and the null pointer is handed back for the test's own ASSERT. Otherwise
    // the part becomes a child of the scene, so the tests do not release it.
    Part* part = Part::createFromCCB();
    if (part) scene()->addChild(part);
    return part;
  }
};

TEST_F(PvpBattleButtonsTest, TheBattleStartButtonShowsBallsTooltipAndTimeline) {
  storeStatus(status(3, true), 1, 7);
  CCBPartsPvpBtnBattleStart* button = shown<CCBPartsPvpBtnBattleStart>();
  ASSERT_NE(nullptr, button);
  EXPECT_EQ(5, button->getVisibleBallCount()) << "7 BP show five balls";
  EXPECT_STREQ("あと3勝で昇格戦突入!!", button->getTooltip()->getString());
  EXPECT_TRUE(button->getTooltip()->isVisible());
  EXPECT_TRUE(button->getBaloon()->isVisible());
  EXPECT_EQ("on", button->getLastTimeline());
  EXPECT_FALSE(button->isPromotionLook());

  // updatePvpPoint changes the look and the stored record together, so the balls, the timeline and
  // the record are all checked after one call.
  button->updatePvpPoint(0);
  EXPECT_EQ(0, button->getVisibleBallCount());
  EXPECT_EQ("off", button->getLastTimeline());
  EXPECT_EQ(0, storedRecord().topData.pvpUser.remainingOffensePoint) << "the points are stored in the top answer";
  button->updatePvpPoint(2);
  EXPECT_EQ(2, button->getVisibleBallCount());
  EXPECT_EQ(2, storedRecord().topData.pvpUser.remainingOffensePoint);
}

TEST_F(PvpBattleButtonsTest, APromotionBattleWithoutCountsShowsTheMasterRanksCounts) {
  // The row is for rank 8 while the user below has rank 7: the tooltip takes its counts from the
  // next rank, 7 + 1. The row must exist before the button is created.
  insertRow("MPvpRank", { { "pvpRank", "8" }, { "promotionBattleType", "1" }, { "promotionBattleMaxBattleCount", "5" },
                          { "promotionBattleSuccessWinCount", "3" } });
  Work::PvpUser user;
  user.pvpRank = 7;
  // Battle type 2 with the user's counts left at -1 leads to the rank's 5 battles and 3 wins, and
  // it also switches on the promotion look.
  storeStatus(user, 2, 1);
  CCBPartsPvpBtnBattleStart* button = shown<CCBPartsPvpBtnBattleStart>();
  ASSERT_NE(nullptr, button);
  EXPECT_STREQ("あと5戦中3勝で昇格!!", button->getTooltip()->getString());
  EXPECT_TRUE(button->getBaloon()->isVisible());
  EXPECT_TRUE(button->isPromotionLook());
}

TEST_F(PvpBattleButtonsTest, InTheResultSceneTheButtonReadsTheBattleAnswersStatus) {
  Data::PvpGameData record;
  record.topData.pvpBattleType = 1;
  // The top answer and the battle answer get different statuses, 4 wins without and 1 win with a
  // promotion battle, so the tooltip text reveals which one was read. Only the top answer is given
  // points.
  record.topData.pvpUser = status(4, false);
  record.topData.pvpUser.remainingOffensePoint = 3;
  record.battleData.pvpBattleType = 1;
  record.battleData.pvpUser = status(1, true);
  store(record);
  // The scene id decides which status is read, so it has to be set before the button is created.
  SceneManager::getInstance()->setCurrentSceneId(6002);
  CCBPartsPvpBtnBattleStart* inResult = shown<CCBPartsPvpBtnBattleStart>();
  ASSERT_NE(nullptr, inResult);
  EXPECT_STREQ("あと1勝で昇格戦突入!!", inResult->getTooltip()->getString());
  EXPECT_EQ(3, inResult->getVisibleBallCount()) << "the points still come from the top answer";

  // Same record, different scene id: a new button now falls back to the status in the top answer.
  SceneManager::getInstance()->setCurrentSceneId(6001);
  CCBPartsPvpBtnBattleStart* elsewhere = shown<CCBPartsPvpBtnBattleStart>();
  ASSERT_NE(nullptr, elsewhere);
  EXPECT_STREQ("あと4勝で昇格!!", elsewhere->getTooltip()->getString());
}

TEST_F(PvpBattleButtonsTest, TheEventButtonsKeepTheirOwnTooltipAndTimelineRules) {
  // No wins to go and three points separate the two buttons: the normal attack hides its tooltip
  // but is "on", while the full attack shows its tooltip and stays "off".
  storeStatus(status(0, false), 1, 3);
  CCBPartsPvpBtnNormalAttack* normal = shown<CCBPartsPvpBtnNormalAttack>();
  CCBPartsPvpBtnFullAttack* full = shown<CCBPartsPvpBtnFullAttack>();
  ASSERT_NE(nullptr, normal);
  ASSERT_NE(nullptr, full);
  EXPECT_FALSE(normal->getTooltip()->isVisible()) << "no wins to go in an ordinary battle";
  EXPECT_EQ("on", normal->getLastTimeline());
  EXPECT_EQ(3, normal->getVisibleBallCount());
  EXPECT_TRUE(full->getTooltip()->isVisible());
  EXPECT_TRUE(full->getBaloon()->isVisible());
  EXPECT_EQ("off", full->getLastTimeline()) << "a full attack needs five points";

  full->updatePvpPoint(5);
  EXPECT_EQ("on", full->getLastTimeline());
  EXPECT_EQ(5, storedRecord().topData.pvpUser.remainingOffensePoint);
  normal->updatePvpPoint(0);
  EXPECT_EQ("off", normal->getLastTimeline());
  EXPECT_EQ(0, normal->getVisibleBallCount());
}

TEST_F(PvpBattleButtonsTest, TheSeasonButtonAddsABallEveryShareOfTheTimeToFull) {
  const long now = ZelvothTime::sharedTime()->getNowTimeJST();
  // Set before the points are updated, since the interval is worked out from the time left. The
  // clock is moved by hand, so exactly 900 seconds remain and two points give 300 seconds per
  // ball.
  Data::GameDataManager::sharedManager()->setPvpBpMaxRecoveryTime(now + 900);
  storeStatus(Work::PvpUser(), 5, 0);
  CCBPartsPvpSeasonBtnBattleStart* button = shown<CCBPartsPvpSeasonBtnBattleStart>();
  ASSERT_NE(nullptr, button);
  button->updatePvpPoint(2);
  EXPECT_EQ(2, storedRecord().topData.pvpUser.remainingOffensePoint) << "written back into the record";
  EXPECT_EQ(2, button->getViwBP());
  EXPECT_TRUE(button->isRecovering());
  EXPECT_FLOAT_EQ(300, button->getRecoveryInterval());

  // One second short of the first share, so nothing may change yet. The next step ends at 301
  // seconds, and the later ones at 601 and 901, each one second past a share.
  testsupport::advanceSeconds(299);
  EXPECT_EQ(2, button->getViwBP());
  testsupport::advanceSeconds(2);
  EXPECT_EQ(3, button->getViwBP());
  testsupport::advanceSeconds(300);
  EXPECT_EQ(4, button->getViwBP());
  testsupport::advanceSeconds(300);
  EXPECT_EQ(5, button->getViwBP());
  EXPECT_FALSE(button->isRecovering()) << "the step stops at five balls";
  // Two more shares' worth of time must not add a sixth ball.
  testsupport::advanceSeconds(600);
  EXPECT_EQ(5, button->getViwBP());
}

TEST_F(PvpBattleButtonsTest, TheSeasonButtonSchedulesNothingWhenFullOrPastTheRecoveryTime) {
  const long now = ZelvothTime::sharedTime()->getNowTimeJST();
  storeStatus(Work::PvpUser(), 5, 0);
  CCBPartsPvpSeasonBtnBattleStart* button = shown<CCBPartsPvpSeasonBtnBattleStart>();
  ASSERT_NE(nullptr, button);
  // There is time left here, so it is the five points alone that keep the recovery from starting.
  Data::GameDataManager::sharedManager()->setPvpBpMaxRecoveryTime(now + 900);
  button->updatePvpPoint(5);
  EXPECT_FALSE(button->isRecovering());
  EXPECT_EQ(5, button->getViwBP());
  // Now a point total that could recover meets a time already past. Dividing it would give -60 / 4
  // = -15 seconds, so nothing may be scheduled and the single ball has to stay as it is.
  Data::GameDataManager::sharedManager()->setPvpBpMaxRecoveryTime(now - 60);
  button->updatePvpPoint(1);
  EXPECT_FALSE(button->isRecovering());
  EXPECT_EQ(1, button->getViwBP());
  testsupport::advanceSeconds(120);
  EXPECT_EQ(1, button->getViwBP());
}

}  // namespace
}  // namespace pvptest
