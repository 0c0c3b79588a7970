// @file The raid boss playback from its development layout: the intro and badges, the replay of fixture records on stepped frames, the skip, the exits and the unspecified corners.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossActionCtrl.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossZv.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidBossAction.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidBossDamage.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidBoss.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/Adx2.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/network/ResourceManager.h"
#include "engine/platform/Random.h"
#include "engine/platform/jni/JavaBridge.h"
#include "engine/platform/jni/JniHelper.h"
#include "middleware/sound/SoundSettings.h"
#include "data/local/ONovelReadPopupData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/MDataManager.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardBattleSkillEffect.h"
#include "data/master/character/MCharacter.h"
#include "data/master/voice/MVoice.h"
#include "data/master/raid/MRaidBoss.h"
#include "data/master/raid/MRaidBossLevel.h"
#include "data/master/raid/MRaidData.h"
#include "data/master/raid/MRaidNovel.h"
#include "data/work/CardDataWork.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/raid/RaidBossReplayFixtures.h"
#include "tests/raid/RaidPreparationTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/JavaCallRecorder.h"
#include "tests/support/SoundRecorder.h"
#include "tools/dev-layouts/QuestDevLayouts.h"
#include "tools/dev-layouts/RaidDevLayouts.h"

namespace raidtest {
namespace {

// Plays fixture battle records through the raid boss screen on stepped frames and checks labels,
// gauges, timelines, sounds and the scene asked for at the end. A test builds a record with
// base(), open() stores it in the shared GameDataManager and loads the screen, toTap() runs the
// intro, and a tap starts the replay, which playToExit() follows until a scene change or a popup.
// Sounds and requested scenes gather in recorders, so tests that play several records clear them
// in between. The master rows and the five-card deck from SetUp must stand before the screen
// opens.
constexpr int kBoss = devlayouts::RaidDevEvent::kBossId;
constexpr int kEvent = devlayouts::RaidDevEvent::kEventId;
// The level whose row setBoss() writes. The level above it has no row, which one of the corner
// cases uses.
constexpr int kLevel = 10;
constexpr int kNovel = 77;

class RaidBossSceneTest : public RaidPreparationTest {
 protected:
  // The order matters: the sound recorder exists before a screen can play anything, and the event,
  // boss and deck rows are in place before open() is called. The first five of ten slots are
  // filled, so the others test as empty.
  void SetUp() override {
    RaidPreparationTest::SetUp();
    m_sound = std::make_unique<testsupport::SoundRecorder>();
    runEvent(kEvent, false);
    setBoss(kBoss, 1, 3000);
    // Five front cards "1" to "5" of the player.
    setDeckPoint(500);
    std::vector<IUserCard> slots(10);
    for (int i = 0; i < 5; ++i) {
      // The user card ids 1 to 5 are the ones the records name as "1" to "5"; 101 to 105 are the
      // master card ids.
      IUserCard card = boxCard(i + 1, 101 + i, 10, 5, 10);
      card.userId = 7;
      addCard(card);
      slots[static_cast<size_t>(i)] = card;
    }
    ASSERT_TRUE(Work::RaidWork().saveRaidDeck(slots, 0));
  }
  void TearDown() override {
    // The recorder is released before the base class takes down its part, the reverse of the order
    // in SetUp.
    m_sound.reset();
    RaidPreparationTest::TearDown();
  }

  // Writes the boss row and, for a positive hp, the row of level 10 that gives the gauge its
  // maximum. A test that calls it again for the same boss does so before opening the screen.
  static void setBoss(int bossId, int rarity, int hp) {
    MRaidBoss boss;
    boss.bossId = bossId;
    boss.rarityType = rarity;
    std::snprintf(boss.bossName, sizeof boss.bossName, "boss %d", bossId);
    Data::MDataManager::sharedManager()->getMRaidData()->setMRaidBoss(boss);
    if (hp <= 0) return;
    MRaidBossLevel level;
    level.bossId = bossId;
    level.bossLevel = kLevel;
    level.hp = hp;
    Data::MDataManager::sharedManager()->getMRaidData()->setMRaidBossLevel(level);
  }

  // The figures before and after the fight come from the caller and are not summed from the turns
  // here, so a record with a hit of 10 on 3000 passes 2990 itself. Boss id and level are set last,
  // on the finished record, and tests may still change them before open().
  static Work::APIRaidBossExecuteParam base(std::vector<Work::RaidBossBattleTurn> turns, bool win = true,
                                            int before = 3000, int after = 0, int deckHp = 500) {
    Work::APIRaidBossExecuteParam record = fight(before, after, deckHp, std::move(turns), win);
    record.bossId = kBoss;
    record.bossLevel = kLevel;
    return record;
  }

  CCBSceneRaidBoss* open(const Work::APIRaidBossExecuteParam& record) {
    // The record must be stored before the layout is loaded, since the screen takes its battle
    // from there.
    Data::GameDataManager::sharedManager()->raidGameData().bossExecute = record;
    auto* screen =
        dynamic_cast<CCBSceneRaidBoss*>(Util::loadCustomParts("CCBSceneRaidBoss", CCBSceneRaidBossBuilderLoader::loader()));
    if (!screen) return nullptr;
    CCDirector::sharedDirector()->getRunningScene()->addChild(screen);
    testsupport::advanceFrames(2);
    return screen;
  }
  // The intro to the tap: "inCardEffect" and the badge timelines.
  static void toTap() { testsupport::advanceSeconds(3.0f); }
  static const char* running(CCBSceneRaidBoss* screen) {
    return screen->getAnimationManager()->getRunningSequenceName();
  }
  // Steps frames until a scene change is asked (at most 60 seconds); the timeline running then.
  std::string playToExit(CCBSceneRaidBoss* screen) {
    std::string last;
    for (int i = 0; i < 600 && m_asked.empty(); ++i) {
      testsupport::advanceSeconds(0.1f);
      const char* name = running(screen);
      // No sequence may be running after a timeline has ended, so the last name seen is kept.
      if (name) last = name;
      if (!popups().empty()) break;
    }
    return last;
  }
  // Counts exact file names since the recorder was last cleared, so a test can tell a sound played
  // once from one that was repeated.
  size_t played(const std::string& file) const {
    const std::vector<std::string> names = m_sound->effectFileNames();
    return static_cast<size_t>(std::count(names.begin(), names.end(), file));
  }
  // Searches for the name anywhere in the recorded lines. The ordinary music's name is not
  // contained in the rare one's, because "_r_" stands between the parts, so the two cannot be
  // mistaken for each other.
  bool audioHas(const std::string& file) const {
    for (const std::string& line : m_sound->audio().lines()) {
      if (line.find(file) != std::string::npos) return true;
    }
    return false;
  }
  static std::string text(CCLabelTTF* label) { return label ? label->getString() : "<none>"; }

  // Created in SetUp and dropped in TearDown, so the recording lasts for one test.
  std::unique_ptr<testsupport::SoundRecorder> m_sound;
};

TEST_F(RaidBossSceneTest, EmptyTurnListGoesFromTheTapToTheEndOfTheRecord) {
  for (bool win : { true, false }) {
    // Both recorders are emptied for each round. Otherwise playToExit() would stop at once on the
    // scene from the first round and the tap sound would count twice.
    m_asked.clear();
    m_sound->clear();
    // The lost record also carries 0 as the boss figure after the fight, so it is the win flag and
    // not that figure that picks the end animation and the scene.
    CCBSceneRaidBoss* screen = open(base({}, win));
    ASSERT_NE(nullptr, screen);
    EXPECT_FALSE(screen->getScreenButton()->isEnabled()) << "no tap before the intro ends";
    toTap();
    ASSERT_TRUE(screen->getScreenButton()->isEnabled());
    EXPECT_TRUE(screen->getSkipButton()->isVisible());
    tap(screen->getScreenButton());
    EXPECT_EQ(1u, played("se_raid_raidboss_tap.mp3"));
    const std::string last = playToExit(screen);
    EXPECT_EQ(win ? "winAnimation" : "loseAnimation", last);
    EXPECT_EQ(std::vector<int>({ win ? 14003 : 14002 }), m_asked);
    EXPECT_EQ(1u, played(win ? "jingle_raid_raidboss_win.mp3" : "jingle_raid_raidboss_lose.mp3"));
    screen->removeFromParent();
  }
}

TEST_F(RaidBossSceneTest, SumsStopAtZeroAndRecoveryAtTheMaximum) {
  // The hit of 5000 on 3000 stops at 0 and does not wrap the unsigned figure. The deck goes 500 -
  // 100 = 400, and the recovery of 1000 would make 1400 but stops at 500.
  CCBSceneRaidBoss* screen = open(base({ turn({ act("1", { hit(-5000) }), bossAct("2", -100) }, { turnEnd(5, 1000) }) }));
  ASSERT_NE(nullptr, screen);
  toTap();
  tap(screen->getScreenButton());
  EXPECT_EQ("winAnimation", playToExit(screen));
  EXPECT_EQ(0u, screen->replay().bossHp());
  EXPECT_EQ("0/3000", std::string(screen->getBossHpLabel()->getString()));
  EXPECT_EQ(500u, screen->replay().deckHp());
  EXPECT_EQ(500, screen->getDeckGauge()->getValue());
  EXPECT_EQ(1u, played("se_2007.mp3"));
  EXPECT_EQ(1u, played("se_raid_attack_boss.mp3"));
  EXPECT_EQ(std::vector<int>({ 14003 }), m_asked);
}

TEST_F(RaidBossSceneTest, HitsOnABeatenBossShowTheOverkillOnceAndTheWinWaits) {
  // The first hit takes exactly 3000 and leaves 0, which is no overkill yet. The hits of 30 and 20
  // land on a beaten boss: the first of them brings up the overkill sign and its sound, the second
  // must not repeat the sound.
  CCBSceneRaidBoss* screen = open(base({ turn({ act("1", { hit(-3000) }), act("2", { hit(-30) }), act("3", { hit(-20) }) }) }));
  ASSERT_NE(nullptr, screen);
  toTap();
  tap(screen->getScreenButton());
  testsupport::advanceSeconds(0.7f);  // the turn badge, then the first hit
  EXPECT_EQ(0u, screen->replay().bossHp());
  EXPECT_FALSE(screen->getOverKillNode()->isVisible());
  EXPECT_EQ(0u, played("se_raid_overkill_men.mp3"));
  testsupport::advanceSeconds(0.5f);
  EXPECT_STREQ("cardAttackEffect", running(screen)) << "the boss is down but the turns go on";
  EXPECT_EQ("winAnimation", playToExit(screen));
  EXPECT_TRUE(screen->getOverKillNode()->isVisible());
  EXPECT_EQ(1u, played("se_raid_overkill_men.mp3")) << "once";
  EXPECT_EQ(3u, played("se_raid_attack_normal.mp3"));
  EXPECT_TRUE(screen->getDamage()->getDigit(2)->isVisible()) << "the last hit's 20 is shown";
  // Digits count from 1 at the right, so 20 needs two. The first hit's 3000 needed four, and a
  // running total of 3050 would too, so a hidden third digit shows that the field was set anew for
  // the last hit.
  EXPECT_FALSE(screen->getDamage()->getDigit(3)->isVisible());
  EXPECT_EQ("3", text(screen->getNumeratorLabel()));
}

TEST_F(RaidBossSceneTest, AnEmptyDeckLosesAtTheEndOfThatTimeline) {
  CCBSceneRaidBoss* screen =
      open(base({ turn({ bossAct("1", -600), act("1", { hit(-10) }) }), turn({ act("2", { hit(-10) }) }) }, true));
  ASSERT_NE(nullptr, screen);
  toTap();
  tap(screen->getScreenButton());
  EXPECT_EQ("loseAnimation", playToExit(screen));
  EXPECT_EQ(0u, screen->replay().deckHp());
  EXPECT_EQ(0u, played("se_raid_attack_normal.mp3")) << "no hit after the deck fell";
  EXPECT_EQ(std::vector<int>({ 14002 }), m_asked);
}

TEST_F(RaidBossSceneTest, FullAttackWithoutBonusCardsShowsOneBadgeAndStrongHits) {
  Work::APIRaidBossExecuteParam record = base({ turn({ act("1", { hit(-10) }) }) }, true, 3000, 2990);
  // The flag alone counts as a bonus. No card here carries one, so the first badge node is filled
  // and the second stays empty.
  record.fullAttackFlg = true;
  CCBSceneRaidBoss* screen = open(record);
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ(1, screen->getBonusCount());
  ASSERT_NE(nullptr, screen->getBadgeNode(0)->getChildByTag(1)) << "CCBPartsRaidBossMojiSixTime";
  EXPECT_EQ(0u, screen->getBadgeNode(1)->getChildrenCount());
  toTap();
  EXPECT_EQ(1u, played("se_raid_bonus_x01.mp3"));
  EXPECT_EQ(1u, played("se_raid_bonus_add.mp3"));
  tap(screen->getScreenButton());
  testsupport::advanceSeconds(0.7f);
  EXPECT_STREQ("cardAttackEffect", running(screen));
  // The flag also changes the sound of the hit: the full attack sound takes the place of the
  // normal one and is not added to it.
  EXPECT_EQ(1u, played("se_raid_attack_full.mp3"));
  EXPECT_EQ(0u, played("se_raid_attack_normal.mp3"));
  playToExit(screen);
}

TEST_F(RaidBossSceneTest, BonusBadgesFillTheNodesInOrder) {
  Work::APIRaidBossExecuteParam record = base({}, true);
  record.feverTimeFlg = true;
  // The deck names the skills in another order than the badges stand, Minivoth before Kizuna. The
  // nodes must follow the badge order 2, 5, 6; the middle badge comes from the fever flag set
  // above.
  record.raidBossBattleDeck.mainRaidBossBattleCardList = { frontCard("1", { "MINIVOTH" }), frontCard("2", { "KIZUNA_BURST" }) };
  CCBSceneRaidBoss* screen = open(record);
  ASSERT_NE(nullptr, screen);
  ASSERT_EQ(3, screen->getBonusCount());
  // The badge layouts are tagged in the order of the list: Kizuna 2, Toubatsu 5, Minivoth 6.
  EXPECT_NE(nullptr, screen->getBadgeNode(0)->getChildByTag(2));
  EXPECT_NE(nullptr, screen->getBadgeNode(1)->getChildByTag(5));
  EXPECT_NE(nullptr, screen->getBadgeNode(2)->getChildByTag(6));
  toTap();
  const std::vector<std::string> names = m_sound->effectFileNames();
  const std::vector<std::string> expected { "se_raid_bonus_x01.mp3", "se_raid_bonus_x02.mp3", "se_raid_bonus_x03.mp3",
                                            "se_raid_bonus_add.mp3" };
  std::vector<std::string> bonus;
  for (const std::string& name : names) {
    if (name.rfind("se_raid_bonus", 0) == 0) bonus.push_back(name);
  }
  EXPECT_EQ(expected, bonus);
  EXPECT_TRUE(screen->getScreenButton()->isEnabled());
}

TEST_F(RaidBossSceneTest, DenominatorAndLabelsAtTheStart) {
  // The boss starts at 2500 while its level row says 3000, so the label and gauge must take the
  // current figure from the record and the maximum from the master row.
  CCBSceneRaidBoss* screen = open(base({ turn({ act("1", { hit(-10) }) }) }, true, 2500, 2490));
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ("10", text(screen->getDenominatorLabel())) << "2 turns (no config row) times five front members";
  EXPECT_EQ("0", text(screen->getNumeratorLabel()));
  EXPECT_EQ("2500/3000", std::string(screen->getBossHpLabel()->getString()));
  EXPECT_EQ(3000, screen->getBossGauge()->getValueMax());
  EXPECT_EQ(2500, screen->getBossGauge()->getValue());
  EXPECT_EQ(500, screen->getDeckGauge()->getValue());
  // The node index starts at 0, so 4 is the last of the five filled slots and 5 the first empty
  // one.
  EXPECT_TRUE(screen->getCharaNode(4)->isVisible()) << "slot 5 holds a card";
  EXPECT_FALSE(screen->getCharaNode(5)->isVisible()) << "slot 6 is empty";
  EXPECT_TRUE(audioHas("bgm_raid01_raidboss_event501.mp3"));
}

TEST_F(RaidBossSceneTest, OneHitFromAbove70ToBelow30BreaksEveryStage) {
  // 2400 of 3000 is 80 percent and 600 is 20 percent, so a single hit crosses 70, 50 and 30. The
  // stages in between must break too, not just the one the figure ends in.
  CCBSceneRaidBoss* screen = open(base({ turn({ act("1", { hit(-1800) }) }) }, true, 2400, 600));
  ASSERT_NE(nullptr, screen);
  auto* ctrl = dynamic_cast<CCBPartsQuestBossActionCtrl*>(screen->getBoss()->getChildByTag(devlayouts::kBossPiecesTag));
  ASSERT_NE(nullptr, ctrl);
  auto* pieces = dynamic_cast<CCBPartsRaidBossAction*>(ctrl->getAction());
  ASSERT_NE(nullptr, pieces);
  // Checked before the hit, so that the hidden pieces further down are known to be a change and
  // not the layout's starting state.
  EXPECT_TRUE(pieces->getBreakPiece(70, 0)->isVisible());
  toTap();
  tap(screen->getScreenButton());
  testsupport::advanceSeconds(0.7f);
  // The replay keeps the lowest stage reached, 30, although three were crossed.
  EXPECT_EQ(30, screen->replay().breakStage());
  for (int stage : { 70, 50, 30 }) {
    EXPECT_FALSE(pieces->getBreakPiece(stage, 7)->isVisible()) << stage;
    EXPECT_TRUE(pieces->getFogPiece(stage, 7)->isVisible()) << stage;
  }
  playToExit(screen);
}

TEST_F(RaidBossSceneTest, SkipDuringTheIntroShowsTheFinalFigures) {
  // Holds the kinds of entries the skip has to sum without playing them: card hits, a recovery on
  // card "3", an action with a support skill, two boss actions and a turn-end entry. The boss
  // figure is 3000 - 100 - 50 - 10 = 2840, so the +40 on a card must not reach the boss.
  Work::APIRaidBossExecuteParam record = base({
      turn({ act("1", { hit(-100) }), act("2", { hit(-50), hit(40, "3") }, false, true), bossAct("1", -300) },
           { turnEnd(5, -20) }),
      turn({ act("3", { hit(-10) }), bossAct("2", -100) }),
  }, false, 3000, 2840);
  CCBSceneRaidBoss* screen = open(record);
  ASSERT_NE(nullptr, screen);
  testsupport::advanceSeconds(0.6f);  // "inCardEffect" ended: the skip button shows
  ASSERT_TRUE(screen->getSkipButton()->isVisible());
  tap(screen->getSkipButton());
  EXPECT_FALSE(screen->getSkipButton()->isVisible());
  EXPECT_FALSE(screen->getScreenButton()->isEnabled());
  EXPECT_EQ(2840, screen->getBossGauge()->getValue());
  // 500 + 40 (the player's detail on a card) - 300 - 100 + 20 (the absolute recovery).
  EXPECT_EQ(160, screen->getDeckGauge()->getValue());
  EXPECT_EQ("2", text(screen->getNumeratorLabel())) << "two actions without a support skill";
  EXPECT_EQ("2840/3000", std::string(screen->getBossHpLabel()->getString()));
  // Read without stepping a frame: the press itself starts the end animation. Boss and deck are
  // both above 0, so the record's flag decides the outcome.
  EXPECT_STREQ("loseAnimation", running(screen));
  EXPECT_EQ("loseAnimation", playToExit(screen));
  EXPECT_EQ(std::vector<int>({ 14002 }), m_asked);
}

TEST_F(RaidBossSceneTest, TheStoryPopupAfterAWin) {
  // The story is found by event, type and sequence together. The record below names the same three
  // values, and the novel id 77 comes from this row.
  MRaidNovel novel;
  novel.eventId = kEvent;
  novel.storyType = 2;
  novel.storySeq = 3;
  novel.novelId = kNovel;
  Data::MDataManager::sharedManager()->getMRaidData()->setMRaidNovel(novel);
  Work::APIRaidBossExecuteParam record = base({});
  record.novelPlayFlg = true;
  record.userRaidNovel.eventId = kEvent;
  record.userRaidNovel.storyType = 2;
  record.userRaidNovel.storySeq = 3;

  struct Case {
    bool read;
    std::vector<int> scenes;
  };
  // Reading leads to scene 150 and closing to the result, 14003. The round starts with an empty
  // scene list and no open popup, so lastPopup() can only return the one this win brings up.
  for (const Case& c : { Case { true, { 150 } }, Case { false, { 14003 } } }) {
    m_asked.clear();
    closePopups();
    CCBSceneRaidBoss* screen = open(record);
    ASSERT_NE(nullptr, screen);
    toTap();
    tap(screen->getScreenButton());
    playToExit(screen);
    CCBPartsPopupMaster* popup = lastPopup();
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(std::vector<std::string>({ "読む", "閉じる" }), buttonTexts(popup));
    auto* line = dynamic_cast<CCLabelTTF*>(popup->getContainer() ? popup->getContainer()->getChildByTag(1) : nullptr);
    ASSERT_NE(nullptr, line);
    EXPECT_EQ("規定討伐数達成！", std::string(line->getString()));
    // Looked up before a button is pressed: the novel is already marked when its popup shows,
    // whichever way the player leaves it.
    EXPECT_TRUE(Data::OtherDataManager::sharedManager()->getONovelReadPopupData()->isAlreadyNovelPopup(kNovel));
    if (c.read) {
      // Besides asking for the scene, the reading path stores where the story starts from and
      // where it leads, so the player still reaches the result 14003 afterwards.
      screen->pressedPopupPositiveButton(popup);
      Data::NovelGameData story;
      ASSERT_TRUE(Data::GameDataManager::sharedManager()->getNovelGameData(&story));
      EXPECT_EQ(static_cast<unsigned int>(kNovel), story.novelId);
      EXPECT_EQ(14011, story.fromSceneId);
      EXPECT_EQ(14003, story.nextSceneId);
    } else {
      screen->pressedPopupNegativeButton(popup);
    }
    EXPECT_EQ(c.scenes, m_asked);
    screen->removeFromParent();
  }

  // Without its story row the win goes to the result.
  m_asked.clear();
  closePopups();
  // Sequence 9 matches no row, so the play flag alone brings up no popup.
  record.userRaidNovel.storySeq = 9;
  CCBSceneRaidBoss* screen = open(record);
  ASSERT_NE(nullptr, screen);
  toTap();
  tap(screen->getScreenButton());
  playToExit(screen);
  EXPECT_TRUE(popups().empty());
  EXPECT_EQ(std::vector<int>({ 14003 }), m_asked);
}

TEST_F(RaidBossSceneTest, MissingBossLayoutLeavesForTheDataMismatch) {
  // Boss 99 gets its master rows but has no boss layout, so the start fails at the layout and not
  // at the data lookup.
  setBoss(99, 1, 1000);
  Work::APIRaidBossExecuteParam record = base({ turn({ act("1", { hit(-10) }) }) });
  record.bossId = 99;
  CCBSceneRaidBoss* screen = open(record);
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ(nullptr, screen->getBoss());
  EXPECT_EQ(1u, popups().size()) << "the error popup";
  // The label is there but was not filled, which separates a start broken off early from a missing
  // node.
  EXPECT_EQ("", text(screen->getDenominatorLabel())) << "nothing else of the start ran";
  EXPECT_STRNE("inCardEffect", running(screen) ? running(screen) : "");
  // The skip button would show after about 0.6 seconds of intro. Two seconds without it mean that
  // the intro did not begin later either.
  testsupport::advanceSeconds(2.0f);
  EXPECT_FALSE(screen->getSkipButton()->isVisible());
}

TEST_F(RaidBossSceneTest, RareBossPlaysTheRareMusicAndFlag) {
  // Overwrites the boss row from SetUp before the screen opens. Rarity 11 counts as rare, while
  // the 1 used by the other tests gives the ordinary music.
  setBoss(kBoss, 11, 3000);
  CCBSceneRaidBoss* screen = open(base({}));
  ASSERT_NE(nullptr, screen);
  EXPECT_TRUE(screen->isRareBoss());
  EXPECT_TRUE(audioHas("bgm_raid01_r_raidboss_event501.mp3"));
  EXPECT_FALSE(audioHas("bgm_raid01_raidboss_event501.mp3"));
}

// The corners nothing specifies, each replayed to its end animation.
TEST_F(RaidBossSceneTest, UnspecifiedCornersReachTheirEndAnimation) {
  // Skill effect 50 of type 12 is what the last case's first hit refers to. The row has to exist
  // so that the lookup succeeds and the missing support skill is what gets tested.
  MCardBattleSkillEffect plain {};
  plain.cardBattleSkillEffectId = 50;
  plain.cardBattleSkillEffectType = 12;
  testsupport::insertRow(plain);
  struct Case {
    const char* what;
    Work::APIRaidBossExecuteParam record;
    // Used as a switch and not written to a table: 0 makes the loop ask for level 11.
    int levelHp;  // 0: the record's level has no row
  };
  const Case cases[] = {
    { "a card outside the deck", base({ turn({ act("999", { hit(-10) }), bossAct("999", -20) }) }, true, 3000, 2990), 3000 },
    { "no level row", base({ turn({ act("1", { hit(-10) }) }) }, true, 800, 790), 0 },  // level 11 has none
    { "a turn-end status 2 with a sum", base({ turn({ act("1", { hit(-10) }) }, { turnEnd(2, 5) }) }, true, 3000, 2990), 3000 },
    { "a skill of effect type 12 without a support skill",
      base({ turn({ act("1", { hit(-10, "", 50) }, true), act("2", { hit(-10) }) }) }, true, 3000, 2980), 3000 },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_asked.clear();
    Work::APIRaidBossExecuteParam record = c.record;
    if (c.levelHp == 0) record.bossLevel = kLevel + 1;
    CCBSceneRaidBoss* screen = open(record);
    ASSERT_NE(nullptr, screen);
    toTap();
    tap(screen->getScreenButton());
    EXPECT_EQ("winAnimation", playToExit(screen)) << "the record's outcome when the turns run out";
    EXPECT_EQ(std::vector<int>({ 14003 }), m_asked);
    if (c.levelHp == 0) {
      // Without a level row the maximum falls back to the boss's figure before the fight, 800, and
      // the label after the hit of 10 reads 790/800.
      EXPECT_EQ(800u, screen->replay().bossHpMax());
      EXPECT_EQ("790/800", std::string(screen->getBossHpLabel()->getString()));
    }
    screen->removeFromParent();
  }
}

// The win voice comes from the deck's characters' rows whose files are on the device; a name
// that is absolute or climbs out of the resource folder is no candidate.
TEST_F(RaidBossSceneTest, TheWinVoicePlaysOnlyAFileOnTheDeviceWithAnAcceptedName) {
  testsupport::JavaCallRecorder java;
  JniHelper::setJavaVM(engine::JavaBridge::getInstance()->javaVM());
  // The default length, the reset and the initialisation come in this order before a screen opens,
  // so the sound system starts fresh under the recorder.
  m_sound->setDefaultLength(engine::SoundSettings::kEndless);
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
  adx2_initialize();
  // A fixed seed makes the random choice repeatable. The checks do not lean on it, as each round
  // leaves at most one acceptable file.
  engine::Random::getInstance()->seed(7);
  testsupport::createMasterTable<MCharacter>();
  testsupport::createMasterTable<MVoice>();
  // The voice is reached in steps: the deck's card names master card 900, that names character 40,
  // and the voice rows are looked up by that character and the win category.
  MCard master {};
  master.cardId = 900;
  master.characterId = 40;
  testsupport::insertRow(master);
  MCharacter character {};
  character.characterId = 40;
  testsupport::insertRow(character);
  const std::string root = Data::ResourceManager::sharedResourceManager()->getDefaultPath();
  // A file waits beside the resource folder: only the name check keeps it out.
  std::ofstream(root + "../v40up.hca") << "voice";
  auto addVoice = [](int id, const char* path) {
    MVoice voice {};
    voice.voiceId = id;
    voice.characterId = 40;
    voice.voiceCategoryType = CCBSceneRaidBoss::kVoiceWin;
    std::snprintf(voice.voicePath, sizeof voice.voicePath, "%s", path);
    testsupport::insertRow(voice);
  };
  // The three rows differ in one point each: a name that climbs out with its file present, a plain
  // name whose file is not created, and a plain name whose file is written for the second round.
  addVoice(1, "../v40up.hca");
  addVoice(2, "v40missing.hca");
  addVoice(3, "v40.hca");
  IUserCard card = boxCard(9, 900, 10, 5, 10);
  card.userId = 7;
  Data::CardDataWork().setIUserCard(card);
  std::vector<IUserCard> slots(10);
  // The deck is saved again with this single card, so the five cards from SetUp offer no
  // characters of their own.
  slots[0] = card;
  ASSERT_TRUE(Work::RaidWork().saveRaidDeck(slots, 0));
  // An ASSERT that fails in here leaves the lambda and not the test, so the checks after the call
  // still run.
  auto playWin = [this] {
    CCBSceneRaidBoss* screen = open(base({}));
    ASSERT_NE(nullptr, screen);
    toTap();
    tap(screen->getScreenButton());
    playToExit(screen);
    screen->removeFromParent();
  };
  // At this point the climbing name is the one row whose file exists. If it were accepted it would
  // be the sole candidate and a playback would be recorded.
  playWin();
  EXPECT_TRUE(m_sound->playbacks().empty()) << "no accepted name with its file on the device";

  // The temporary stream closes at the end of the statement, so the file is complete before the
  // next screen looks for it.
  std::ofstream(root + "v40.hca") << "voice";
  // The first round left its scene here, and playToExit() would return before the win animation if
  // it stayed.
  m_asked.clear();
  playWin();
  ASSERT_EQ(1u, m_sound->playbacks().size());
  EXPECT_NE(std::string::npos, m_sound->playbacks()[0].subject.find("v40.hca"));
  // The sound manager is reset before the sound system is finalised, so the next test does not
  // meet this one's state.
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
  adx2_finalize();
}

}  // namespace
}  // namespace raidtest
