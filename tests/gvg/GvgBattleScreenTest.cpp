// @file The battle screen's status on the fixture layout against the loopback server: what entering
// shows, the poll every 7 seconds while idle, the point count-up, the countdown and the battle end,
// the crystal break and the life, and the replay of the battle log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/GvgManager.h"
#include "Classes/Work/GvgWork.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleAttackButtons.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleCard.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleDoubleUpNext.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleEffects.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleTerop.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleFootTerop.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleHeadTerop.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleLogWindow.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleMember.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgFeverGauge.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgHealBtn.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgBattle.h"
#include "Classes/core/ZelvothTime.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/platform/Random.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "tests/gvg/GvgBattleSceneKit.h"
#include "tests/gvg/GvgTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"

namespace gvgtest {
namespace {

using testsupport::advanceSeconds;

// Builds one entry of the battle log. `hat` is the entry's type and `own` chooses the acting side.
// The same name goes into the `rh`, `jh`, `ah` and `ch` blocks, so a test can look for it on the
// acting card whatever type it asks for; the opponent of `ah` and `ch` is 相手 throughout.
Work::GvgBattleHistory logEntry(int hat, bool own, const std::string& name) {
  Work::GvgBattleHistory entry;
  entry.hat = hat;
  entry.uf = own;
  entry.p.cardId = 21;
  entry.rh = { name, "仲間", 20 };
  entry.jh.jun = name;
  entry.ah.un = name;
  entry.ah.eun = "相手";
  entry.ah.el = 30;
  entry.ah.pt = 100;
  entry.ch.un = name;
  entry.ch.eun = "相手";
  entry.ch.pt = 300;
  return entry;
}

// Adds nothing to the kit's fixture; it only gives these tests a suite name of their own.
class GvgBattleScreenTest : public GvgBattleSceneTest {};

TEST_F(GvgBattleScreenTest, EnteringShowsBothCirclesAndPollsSevenSecondsLaterWhileIdle) {
  Work::APIGvgBattleStatus status = battleStatus();
  status.ghl = { logEntry(6, true, "ミナ") };
  // The status has to be stored before enter(), since the screen takes its first picture from the
  // stored one. The server gets the same status, so the later polls change neither points nor
  // life.
  store(status);
  replyTo(Work::GvgWork::kBattleStatus, statusReply(status));
  CCBSceneGvgBattle* screen = enter();
  ASSERT_NE(nullptr, screen);
  EXPECT_STREQ("星の会", screen->getGuildNameLabel(false)->getString());
  EXPECT_STREQ("月の会", screen->getGuildNameLabel(true)->getString());
  EXPECT_FALSE(screen->isBusy());
  EXPECT_EQ(600, screen->getShownPoints(false)) << "the first status shows its points at once";
  EXPECT_EQ(500, screen->getShownPoints(true));
  EXPECT_STREQ("80/100", screen->getLifeLabel()->getString());

  // 6.9 seconds stop just short of the 7-second check, and 0.2 more pass it. The pumps give a
  // request time to reach the loopback server, so a count of 0 means that none was sent.
  advanceSeconds(6.9f);
  pump(2);
  EXPECT_EQ(0u, statusRequests());
  advanceSeconds(0.2f);
  pump(3);
  ASSERT_EQ(1u, statusRequests());
  CCDictionary* body = bodyOf(pathOf(apiOf(Work::GvgWork::kBattleStatus)));
  ASSERT_NE(nullptr, body);
  EXPECT_EQ("2026-12-30T12:00:00", apitest::textOf(body, "gvgBattleHistoryDate"));
  // The cast also checks the type in the JSON body: a flag sent as a number or a string would give
  // null here.
  auto* base = dynamic_cast<CCBool*>(body->objectForKey("gvgBaseInfoFlg"));
  ASSERT_NE(nullptr, base);
  EXPECT_FALSE(base->getValue());
  EXPECT_FALSE(screen->isBusy());
  EXPECT_TRUE(screen->isPollScheduled()) << "each answer arms the next check";
  // The second wait counts from the first answer, not from entering. A check that ran only once
  // would leave the count at 1.
  advanceSeconds(7.1f);
  pump(3);
  EXPECT_EQ(2u, statusRequests());
  // The replay of the joined member ended long ago: the cards show the representatives again.
  EXPECT_STREQ("ミナ", screen->getCard(false)->getNameLabel()->getString());
  EXPECT_STREQ("ソラ", screen->getCard(true)->getNameLabel()->getString());
}

TEST_F(GvgBattleScreenTest, TheCheckSendsNothingWhileBusyAndTheReloadButtonCancelsIt) {
  Work::APIGvgBattleStatus status = battleStatus();
  store(status);
  replyTo(Work::GvgWork::kBattleStatus, statusReply(status));
  CCBSceneGvgBattle* screen = enter();
  ASSERT_NE(nullptr, screen);
  // The menu makes the screen busy. The 7.5 seconds that follow let the check come due in that
  // state, so the missing request is the check's own decision and not a matter of time.
  screen->pressedMenu(nullptr, 0);
  EXPECT_TRUE(screen->isBusy());
  advanceSeconds(7.5f);
  pump(2);
  EXPECT_EQ(0u, statusRequests()) << "busy: the check passes without a request";
  popup()->removeFromParent();

  // Forgets the sounds made so far, so that the comparison below sees the tap's sound alone.
  m_sound->clear();
  testsupport::TouchSimulator().tap(screen->getChildByTag(kReloadTag));
  pump(3);
  EXPECT_EQ(1u, statusRequests());
  EXPECT_EQ(std::vector<std::string> { "se_1000.mp3" }, sounds());
  EXPECT_FALSE(screen->isBusy()) << "the answer clears busy";
  // Called directly this time, without a touch. The answer to the first reload had armed a check,
  // and this call has to take it off before its own answer arms the next.
  screen->pressedReload(nullptr, 0);
  EXPECT_FALSE(screen->isPollScheduled()) << "a reload cancels the scheduled check";
  pump(3);
  EXPECT_EQ(2u, statusRequests());
  // 6.5 seconds stay below the 7 that count from the last answer, so the number of requests must
  // still be 2.
  advanceSeconds(6.5f);
  pump(2);
  EXPECT_EQ(2u, statusRequests()) << "only the check armed by the last answer runs";
}

TEST_F(GvgBattleScreenTest, PointsCountUpOrDownInTenStepsFromTheShownValue) {
  struct Case {
    int to;
    int afterOneStep;
  };
  // A step is a tenth of the difference, cut toward zero. For 625 it is 25 / 10 = 2, so 602 shows
  // first; for 575 it is -2, giving 598; for 607 it is 7 / 10 = 0, and 600 stays. Ten steps of 2
  // would reach only 620, so the end of the count has to set the target itself.
  for (const Case& c : { Case { 625, 602 }, Case { 575, 598 }, Case { 607, 600 } }) {
    SCOPED_TRACE(c.to);
    Work::APIGvgBattleStatus status = battleStatus();
    store(status);
    CCBSceneGvgBattle* screen = enter();
    ASSERT_NE(nullptr, screen);
    status.ugs.p = c.to;
    screen->callbackGvgBattleStatus(status);
    // The callback only starts the count; the shown value moves as time passes. Entering differs,
    // as it shows 600 at once, and that is the value the count starts from.
    EXPECT_EQ(600, screen->getShownPoints(false));
    // Long enough for one step and too short for two. The 0.6 seconds after it cover the rest of
    // the count.
    advanceSeconds(0.04f);
    EXPECT_EQ(c.afterOneStep, screen->getShownPoints(false));
    advanceSeconds(0.6f);
    EXPECT_EQ(c.to, screen->getShownPoints(false));
    EXPECT_EQ(500, screen->getShownPoints(true)) << "the enemy side counts on its own";
    // Takes the screen off the running scene so that the next case starts with its own screen
    // alone.
    screen->removeFromParent();
  }
}

TEST_F(GvgBattleScreenTest, TheCountdownStopsAtZeroAndTheResultFollowsAfterTheDrawnDelay) {
  const Work::APIGvgBattleStatus status = battleStatus(65);
  store(status);
  CCBSceneGvgBattle* screen = enter();
  ASSERT_NE(nullptr, screen);
  // Busy behind the menu: no poll answer moves the game clock back.
  screen->pressedMenu(nullptr, 0);
  advanceSeconds(0.05f);
  // The expected text is worked out from the same end time and clock that the screen uses. Little
  // time has passed since the status was made, so 65 seconds may already read as 64, and both are
  // accepted.
  const long end = ZelvothTime::getTimeFromAPIFormatJST(status.bed.c_str());
  const long left = end - ZelvothTime::sharedTime()->getNowTimeJST();
  EXPECT_EQ(GvgBattleRules::countdownText(left), screen->getEndTimeLabel()->getString());
  EXPECT_TRUE(left == 65 || left == 64) << left;
  engine::Random::getInstance()->script({ 9 });  // 9 % 6 + 1 = 4 seconds
  // At most 1400 steps of 0.05 seconds, which is 70 seconds and so more than the 65 left. A battle
  // that never ended would fail the next check instead of hanging the test.
  for (int step = 0; step < 1400 && screen->isBattleRunning(); ++step) advanceSeconds(0.05f);
  EXPECT_FALSE(screen->isBattleRunning());
  EXPECT_STREQ("00:00", screen->getEndTimeLabel()->getString());
  EXPECT_TRUE(screen->isBusy());
  // The result is dropped on purpose: the call clears the scenes asked for up to now, so the
  // checks below see only what the end of the battle asks for.
  asked();
  const size_t polls = statusRequests();
  // The drawn delay is 4 seconds. 3.85 falls short of it even with the up to 0.05 seconds that the
  // loop's last step may have run past the end; 0.25 more makes 4.1 and passes it.
  advanceSeconds(3.85f);
  EXPECT_TRUE(asked().empty());
  advanceSeconds(0.25f);
  EXPECT_EQ(std::vector<int> { CCBSceneGvgBattle::kSceneResult }, asked());
  EXPECT_EQ(polls, statusRequests()) << "no poll once the battle is over";
  EXPECT_STREQ("00:00", screen->getEndTimeLabel()->getString()) << "never negative";
  // The script sits on a shared instance and would reach into later tests. Only EXPECT checks
  // stand between script() and here, so this line is reached even when one of them fails.
  engine::Random::getInstance()->reset();
}

TEST_F(GvgBattleScreenTest, CrystalBreakStatesDriveTheBeltsAndTheAllHeal) {
  Work::APIGvgBattleStatus status = battleStatus();
  // State 2 is the enemy's resonance: the head belt shows, and the member part and the fever gauge
  // lie 20 lower, at 200 and 204 instead of 220 and 224. The end is 120 seconds away, so nothing
  // runs out during the test.
  status.cbs.c = 2;
  status.cbs.e = ZelvothTime::getAPIFormat(ZelvothTime::sharedTime()->getNowTimeJST() + 120);
  status.l = 50;
  store(status);
  CCBSceneGvgBattle* screen = enter();
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ(2, screen->getResonanceState());
  EXPECT_TRUE(screen->getHeadTerop()->isVisible());
  EXPECT_FLOAT_EQ(200.0f, screen->getMember()->getPositionY());
  EXPECT_FLOAT_EQ(204.0f, screen->getFeverGauge()->getPositionY());
  EXPECT_EQ("on", running(screen->getHealButton())) << "life at exactly half";

  // The step from state 2 to 0 plays the all-heal and puts both parts back. It is the change that
  // counts, not the 0 itself, as the second callback with the same status shows.
  status.cbs.c = 0;
  screen->callbackGvgBattleStatus(status);
  CCBAnimationManager* allHeal = dynamic_cast<CCBAnimationManager*>(screen->getAllHeal()->getUserObject());
  EXPECT_EQ("Player_AllHeal", runningOn(allHeal));
  EXPECT_FALSE(screen->getHeadTerop()->isVisible());
  EXPECT_FLOAT_EQ(220.0f, screen->getMember()->getPositionY());
  EXPECT_FLOAT_EQ(224.0f, screen->getFeverGauge()->getPositionY());
  // Lets the 0.2-second timeline run out first. Otherwise the old run would still be named below
  // and could not be told from a new one.
  advanceSeconds(0.3f);
  screen->callbackGvgBattleStatus(status);
  EXPECT_EQ("", runningOn(allHeal)) << "once";

  // State 1 drives the foot belt instead, with `cbs.r` as its count. Life 51 of 100 is the first
  // value above half, so the heal button goes off where 50 had it on.
  status.cbs.c = 1;
  status.cbs.r = 3;
  status.l = 51;
  screen->callbackGvgBattleStatus(status);
  EXPECT_EQ("resonance", running(screen->getFootTerop()));
  EXPECT_STREQ("3", screen->getFootTerop()->getCountLabel()->getString());
  EXPECT_EQ("off", running(screen->getHealButton()));
}

TEST_F(GvgBattleScreenTest, TheEnemyResonanceEndsAtItsTimeAndTakesTheBeltAway) {
  Work::APIGvgBattleStatus status = battleStatus();
  status.cbs.c = 2;
  status.cbs.e = ZelvothTime::getAPIFormat(ZelvothTime::sharedTime()->getNowTimeJST() + 2);
  store(status);
  CCBSceneGvgBattle* screen = enter();
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ("resonance", running(screen->getHeadTerop()));
  EXPECT_EQ("off", running(screen->getAttackButtons())) << "no attack while the enemy resonates";
  // No status arrives in these 2.5 seconds, because the poll waits 7. The belt has to end by its
  // own time: still there after 1 of the 2 seconds, gone after 2.5.
  advanceSeconds(1.0f);
  EXPECT_TRUE(screen->getHeadTerop()->isVisible());
  advanceSeconds(1.5f);
  EXPECT_FALSE(screen->getHeadTerop()->isResonating());
  EXPECT_FALSE(screen->getHeadTerop()->isVisible());
  EXPECT_FLOAT_EQ(220.0f, screen->getMember()->getPositionY());
}

TEST_F(GvgBattleScreenTest, TheLogPlaysFromItsLastEntryWithEachTypesCardsAndWindow) {
  struct Case {
    int hat;
    bool own;
    std::string actingTimeline;
    std::string otherTimeline;
    std::string window;
    std::string sound;
  };
  // Type and side with what they must play. The type chooses the timelines, and the side chooses
  // the acting card and the window's direction. Type 3 on the enemy side, for instance, runs
  // Action5_2 on the enemy card, Action5_7 on the player's card and EnemyIn on the window. An
  // empty second timeline, as for types 1 and 6, means that the other card is not checked.
  const Case cases[] {
      { 1, true, "Action5_1", "", "playerIn", "se_gvg_03.mp3" },
      { 2, true, "Action5_2", "Action5_7", "playerIn", "" },
      { 3, false, "Action5_2", "Action5_7", "EnemyIn", "" },
      { 4, true, "Action3_2", "Action5_7", "playerIn", "" },
      { 5, false, "Action3_2", "Action5_7", "EnemyIn", "" },
      { 6, false, "Action5_1", "", "EnemyIn", "" },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hat);
    Work::APIGvgBattleStatus status = battleStatus();
    status.ghl = { logEntry(6, true, "先"), logEntry(c.hat, c.own, "後") };
    store(status);
    m_sound->clear();
    CCBSceneGvgBattle* screen = enter();
    ASSERT_NE(nullptr, screen);
    // getCard takes true for the enemy side, hence the negation: an own entry acts on
    // getCard(false).
    CCBPartsGvgBattleCard* acting = screen->getCard(!c.own);
    CCBPartsGvgBattleCard* other = screen->getCard(c.own);
    EXPECT_EQ(c.actingTimeline, running(acting)) << "the last entry plays first";
    EXPECT_STREQ("後", acting->getNameLabel()->getString());
    EXPECT_FALSE(acting->getNeutralNode()->isVisible());
    if (!c.otherTimeline.empty()) {
      EXPECT_EQ(c.otherTimeline, running(other));
      EXPECT_STREQ("相手", other->getNameLabel()->getString());
    }
    EXPECT_EQ(c.window, running(screen->getLogWindow()));
    EXPECT_EQ(c.sound.empty() ? 0u : 1u, m_sound->effectFileNames().size());
    EXPECT_EQ(0, screen->getPlayedCount());
    // One card timeline lasts 0.3 seconds; the extra 0.05 carries the replay safely past its end
    // and into the next entry.
    advanceSeconds(kCardTimeline + 0.05f);
    EXPECT_EQ(1, screen->getPlayedCount());
    // The earlier entry is an own one of type 6 in each case, so it shows on the player's card
    // even after an enemy entry.
    EXPECT_STREQ("先", screen->getCard(false)->getNameLabel()->getString()) << "then the one before";
    advanceSeconds(kCardTimeline + 0.05f);
    EXPECT_TRUE(screen->isReplayIdle());
    // With the log played out, the cards fall back to Action5_0, and the neutral node hidden
    // during an entry is visible again.
    EXPECT_EQ("Action5_0", running(screen->getCard(true)));
    EXPECT_TRUE(screen->getCard(true)->getNeutralNode()->isVisible());
    screen->removeFromParent();
  }
}

TEST_F(GvgBattleScreenTest, AStatusDuringTheReplayReplacesTheLogAndTheReplayGoesOnFromItsEnd) {
  Work::APIGvgBattleStatus status = battleStatus();
  status.ghl = { logEntry(6, true, "一"), logEntry(6, true, "二"), logEntry(6, true, "三") };
  store(status);
  CCBSceneGvgBattle* screen = enter();
  ASSERT_NE(nullptr, screen);
  advanceSeconds(kCardTimeline + 0.05f);
  EXPECT_EQ(1, screen->getPlayedCount());
  // The new log arrives while 二 is on show. The played count starts again at 0, but the running
  // entry is not cut off. When it ends, the replay takes the new log from its last entry, 乙, which
  // shows on the enemy card.
  status.ghl = { logEntry(6, false, "甲"), logEntry(6, false, "乙") };
  screen->callbackGvgBattleStatus(status);
  EXPECT_EQ(0, screen->getPlayedCount());
  EXPECT_STREQ("二", screen->getCard(false)->getNameLabel()->getString()) << "the running entry goes on";
  advanceSeconds(kCardTimeline);
  EXPECT_STREQ("乙", screen->getCard(true)->getNameLabel()->getString());
  // A single awaited timeline fits type 6, which moves no second card. A leftover wait from the
  // replaced log would make it more.
  EXPECT_EQ(1, screen->getAwaitedTimelines());
}

TEST_F(GvgBattleScreenTest, AMedalListOfThreeLogsOneAssertion) {
  Work::APIGvgBattleStatus status = battleStatus();
  Work::GvgBattleHistory entry = logEntry(2, true, "後");
  entry.ah.bml.resize(3);
  status.ghl = { entry };
  store(status);
  // Cleared right before entering, because the replay starts on entering and logs the assertion
  // then.
  engine::LogRecorder::getInstance()->clear();
  ASSERT_NE(nullptr, enter());
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("Assert failed: Classes/ccb/parts/gvg/CCBPartsGvgBattleMedal: 3 medals"));
}

TEST_F(GvgBattleScreenTest, FeverRunsInThenLoopsAndItsEndPlaysOnce) {
  Work::APIGvgBattleStatus status = battleStatus();
  status.fs.f = 1;
  status.fs.e = ZelvothTime::getAPIFormat(ZelvothTime::sharedTime()->getNowTimeJST() + 60);
  store(status);
  CCBSceneGvgBattle* screen = enter();
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ("inFeverTime", runningOn(screen->getAnimationManager()));
  EXPECT_EQ(CCBPartsGvgFeverGauge::eFeverModeFever, screen->getFeverGauge()->getMode());
  // No time passes between the two callbacks: the next status that still reports fever is what
  // moves the screen from the run-in to the loop.
  screen->callbackGvgBattleStatus(status);
  EXPECT_EQ("loopFeverTime", runningOn(screen->getAnimationManager()));
  status.fs.f = 0;
  screen->callbackGvgBattleStatus(status);
  EXPECT_EQ("endFeverTime", runningOn(screen->getAnimationManager()));
  // The end timeline must finish before the next status, so that this status can show the idle
  // look.
  advanceSeconds(kPartTimeline + 0.05f);
  screen->callbackGvgBattleStatus(status);
  EXPECT_EQ("idle", runningOn(screen->getAnimationManager())) << "the end plays once, then the idle look";
}

TEST_F(GvgBattleScreenTest, TheGaugesFeverEndTakesTheHintAwayOnceAndGivesTheAttackHintBack) {
  Work::APIGvgBattleStatus status = battleStatus();
  status.fs.f = 1;
  // The end lies 3 seconds ahead and the next poll 7, so the gauge's own count has to end the
  // fever before a status does.
  status.fs.e = ZelvothTime::getAPIFormat(ZelvothTime::sharedTime()->getNowTimeJST() + 3);
  store(status);
  CCBSceneGvgBattle* screen = enter();
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ("showDouble", running(screen->getDoubleUpNext())) << "the fever shows the next-chance hint";
  EXPECT_FALSE(screen->getAttackButtons()->getHint()->isVisible());
  // The run-in is over after 0.2 seconds, and no second status has come to start the loop, so no
  // screen timeline runs although the fever goes on.
  advanceSeconds(2.5f);
  EXPECT_EQ("", runningOn(screen->getAnimationManager())) << "the fever runs on";
  // 2.5 and 0.6 make 3.1 seconds, just past the end.
  advanceSeconds(0.6f);
  EXPECT_EQ("endFeverTime", runningOn(screen->getAnimationManager())) << "the gauge's count reached 0";
  EXPECT_EQ("outDouble", running(screen->getDoubleUpNext()));
  advanceSeconds(kPartTimeline + 0.05f);
  EXPECT_TRUE(screen->getAttackButtons()->getHint()->isVisible()) << "the hint's end gives the attack hint back";
  EXPECT_EQ("", running(screen->getDoubleUpNext())) << "the ended hint is not played out again";
  // The server reports the end only now, after the gauge has played it. This first status must not
  // play it again, and the one after it brings the idle look.
  status.fs.f = 0;
  screen->callbackGvgBattleStatus(status);
  EXPECT_EQ("", runningOn(screen->getAnimationManager())) << "the end already played";
  screen->callbackGvgBattleStatus(status);
  EXPECT_EQ("idle", runningOn(screen->getAnimationManager()));
}

TEST_F(GvgBattleScreenTest, TheCardsTeropTextsFollowTheSideTheOutcomeAndTheEntryOnShow) {
  struct Case {
    int hat;  // of the entry on show
    CCBPartsGvgBattleCardDelegate::eTeropTextType type;
    bool enemySide;
    int outcome;
    std::string ownTerop;
    std::string enemyTerop;
    std::string ownEffects;
  };
  using Card = CCBPartsGvgBattleCardDelegate;
  // Outcome 1 of an own strike gives text6 and win, outcome 2 text7 and lose; a strike from the
  // enemy side shows text0 there and damage on the player's side. Join and recovery texts also
  // need the matching entry on show: a join gives text4 with type 6 and nothing with type 2, a
  // recovery text5 with type 1 and nothing with type 2.
  const Case cases[] {
      { 2, Card::eTeropTextStrike, false, 1, "text6", "", "win" },
      { 2, Card::eTeropTextStrike, false, 2, "text7", "", "lose" },
      { 2, Card::eTeropTextStrike, true, 1, "", "text0", "damage" },
      { 2, Card::eTeropTextCall, true, 0, "", "text2", "" },
      { 6, Card::eTeropTextJoin, false, 0, "text4", "", "" },
      { 2, Card::eTeropTextJoin, false, 0, "", "", "" },
      { 1, Card::eTeropTextRecovery, true, 0, "", "text5", "" },
      { 2, Card::eTeropTextRecovery, true, 0, "", "", "" },
      { 4, Card::eTeropTextResonance, true, 0, "", "", "damage" },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hat) + " " + std::to_string(c.type) + (c.enemySide ? " enemy" : " own"));
    Work::APIGvgBattleStatus status = battleStatus();
    // An enemy entry: its replay shows no own terop text of its own.
    status.ghl = { logEntry(c.hat, false, "後") };
    store(status);
    CCBSceneGvgBattle* screen = enter();
    ASSERT_NE(nullptr, screen);
    // Set after entering and right before the call that reads it. An own strike puts it back to 0,
    // so each case has to set its own.
    GvgManager::sharedManager()->setLastAttackOutcome(c.outcome);
    screen->showTeropText(c.type, c.enemySide);
    EXPECT_EQ(c.ownTerop, running(screen->getTerop(false)));
    EXPECT_EQ(c.enemyTerop, running(screen->getTerop(true)));
    EXPECT_EQ(c.ownEffects, running(screen->getEffects(false)));
    if (c.type == Card::eTeropTextStrike && !c.enemySide) {
      EXPECT_EQ(0, GvgManager::sharedManager()->getLastAttackOutcome()) << "the outcome shows once";
    }
    screen->removeFromParent();
  }
}

}  // namespace
}  // namespace gvgtest
