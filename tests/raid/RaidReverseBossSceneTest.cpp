// @file The rescue boss playback from its development layout: the rescue gauge and its icons,
// the class badge, the denominator of the boss's class, the negated turn-end damage, the skip,
// the win's balloons and story popup, and the rescue exits.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseBoss.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/MDataManager.h"
#include "data/master/raid/MRaidBoss.h"
#include "data/master/raid/MRaidBossLevel.h"
#include "data/master/raid/MRaidData.h"
#include "data/master/raid/MRaidNovel.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/raid/RaidBossReplayFixtures.h"
#include "tests/raid/RaidPreparationTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SoundRecorder.h"
#include "tools/dev-layouts/RaidDevLayouts.h"

namespace raidtest {
namespace {

constexpr int kBoss = devlayouts::RaidDevEvent::kBossId;
constexpr int kEvent = devlayouts::RaidDevEvent::kEventId;
constexpr int kLevel = 10;
// This id stands in the master story row and not in the fight record, so finding it in the
// hand-over proves that the lookup took place.
constexpr int kNovel = 78;

// Fixture that replays a recorded fight in the rescue scene. The record holds the boss's remaining
// points, while the screen shows the rescued part, maximum minus remaining. Tests open the scene
// with a record, wait for the intro, tap to start or skip, and then compare labels, gauge, icons,
// sounds and the scene asked for.
class RaidReverseBossSceneTest : public RaidPreparationTest {
 protected:
  void SetUp() override {
    RaidPreparationTest::SetUp();
    m_sound = std::make_unique<testsupport::SoundRecorder>();
    runEvent(kEvent, true);
    setBoss(1, 3000);
    setDeckPoint(500);
    // The lily party holds five cards, the rose party two.
    std::vector<IUserCard> lily(10);
    std::vector<IUserCard> rose(10);
    for (int i = 0; i < 5; ++i) {
      IUserCard card = boxCard(i + 1, 101 + i, 10, 5, 10);
      card.userId = 7;
      addCard(card, 2);
      lily[static_cast<size_t>(i)] = card;
      // The rose party reuses the first two lily cards, so the parties differ in size: the fifth
      // member can come from the lily party alone.
      if (i < 2) rose[static_cast<size_t>(i)] = card;
    }
    ASSERT_TRUE(Work::RaidWork().saveRaidDeck(lily, 2));
    ASSERT_TRUE(Work::RaidWork().saveRaidDeck(rose, 1));
    // 2 selects the lily party saved under that number above, while the boss in the records has
    // attribute 1. This keeps the party's attribute and the boss's attribute apart in the checks.
    Data::GameDataManager::sharedManager()->raidGameData().reverseDeckAttribute = 2;
  }
  void TearDown() override {
    // Taken down in the reverse order of SetUp: the recorder goes before the base that was there
    // first.
    m_sound.reset();
    RaidPreparationTest::TearDown();
  }

  // The boss and its level are two master rows joined by the boss id. The maximum of the gauge
  // comes from the level row, so base() must use the same id and level.
  static void setBoss(int rarity, int hp) {
    MRaidBoss boss;
    boss.bossId = kBoss;
    boss.rarityType = rarity;
    std::snprintf(boss.bossName, sizeof boss.bossName, "rescue %d", kBoss);
    Data::MDataManager::sharedManager()->getMRaidData()->setMRaidBoss(boss);
    MRaidBossLevel level;
    level.bossId = kBoss;
    level.bossLevel = kLevel;
    level.hp = hp;
    Data::MDataManager::sharedManager()->getMRaidData()->setMRaidBossLevel(level);
  }
  // A fight of the rose boss (attribute 1).
  static Work::APIRaidBossExecuteParam base(std::vector<Work::RaidBossBattleTurn> turns, bool win = true,
                                            int before = 3000, int after = 0, int deckHp = 500) {
    // By default the fight takes the boss from 3000 to 0 with a deck of 500 and is won. The turns
    // are handed on by move, since the parameter is not needed afterwards.
    Work::APIRaidBossExecuteParam record = fight(before, after, deckHp, std::move(turns), win);
    record.bossId = kBoss;
    record.bossLevel = kLevel;
    record.bossAttribute = 1;
    return record;
  }
  CCBSceneRaidReverseBoss* open(const Work::APIRaidBossExecuteParam& record) {
    // The record has to be in the shared game data before the scene is loaded, because the scene
    // is given nothing else to play.
    Data::GameDataManager::sharedManager()->raidGameData().bossExecute = record;
    auto* screen = dynamic_cast<CCBSceneRaidReverseBoss*>(
        Util::loadCustomParts("CCBSceneRaidReverseBoss", CCBSceneRaidReverseBossBuilderLoader::loader()));
    if (!screen) return nullptr;
    CCDirector::sharedDirector()->getRunningScene()->addChild(screen);
    testsupport::advanceFrames(2);
    return screen;
  }
  // The intro: "Challenge", "inCardEffect" and the badges.
  static void toTap() { testsupport::advanceSeconds(3.5f); }
  std::string playToExit(CCBSceneRaidReverseBoss* screen) {
    std::string last;
    // Runs for at most 600 steps of 0.1 seconds, one minute of play, so a playback that never ends
    // fails the test instead of hanging it. It stops at the first scene request or popup and
    // returns the last sequence name it saw.
    for (int i = 0; i < 600 && m_asked.empty(); ++i) {
      testsupport::advanceSeconds(0.1f);
      const char* name = screen->getAnimationManager()->getRunningSequenceName();
      if (name) last = name;
      if (!popups().empty()) break;
    }
    return last;
  }
  size_t played(const std::string& file) const {
    const std::vector<std::string> names = m_sound->effectFileNames();
    return static_cast<size_t>(std::count(names.begin(), names.end(), file));
  }
  static CCTexture2D* texture(const char* name) {
    return Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true);
  }
  // Compares texture pointers and not image content, which relies on the resource manager giving
  // the same object for the same name. A missing sprite counts as not showing it.
  static bool shows(CCSprite* sprite, const char* name) { return sprite && sprite->getTexture() == texture(name); }
  static std::vector<bool> icons(CCBSceneRaidReverseBoss* screen) {
    // The order is bottom, centre, top, the order in which the icons light up as the rescue
    // advances.
    return { shows(screen->getIconBottom(), CCBSceneRaidReverseBoss::kIconBottomImage),
             shows(screen->getIconCenter(), CCBSceneRaidReverseBoss::kIconCenterImage),
             shows(screen->getIconTop(), CCBSceneRaidReverseBoss::kIconTopImage) };
  }

  std::unique_ptr<testsupport::SoundRecorder> m_sound;
};

TEST_F(RaidReverseBossSceneTest, AHalfRescuedBossStartsWithHalfTheGaugeAndTheBottomIcon) {
  // 1500 of 3000 points remain, so 3000 - 1500 = 1500 are already rescued when the scene opens.
  CCBSceneRaidReverseBoss* screen = open(base({ turn({ act("1", { hit(-10) }) }) }, false, 1500, 1490));
  ASSERT_NE(nullptr, screen);
  EXPECT_STREQ("Challenge", screen->getAnimationManager()->getRunningSequenceName());
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ("1500/3000", std::string(screen->getBossHpLabel()->getString()));
  EXPECT_EQ(1500, screen->getBossGauge()->getValue());
  EXPECT_EQ(3000, screen->getBossGauge()->getValueMax());
  // A share of 0.5 lights the bottom icon but not yet the centre one.
  EXPECT_EQ((std::vector<bool> { true, false, false }), icons(screen));
  EXPECT_FALSE(shows(screen->getSuccessSprite(), CCBSceneRaidReverseBoss::kSuccessImage));
  EXPECT_FALSE(screen->getBalloonBackground()->isVisible());
  EXPECT_FALSE(screen->getBalloonMessage()->isVisible());
  // The lily party is shown; the count is out of the rose boss's two front members (2 x 2).
  EXPECT_EQ(2, screen->getPartyAttribute());
  EXPECT_EQ("4", std::string(screen->getDenominatorLabel()->getString()));
  // Index 4 is the fifth member, whom the rose party of two does not have.
  EXPECT_TRUE(screen->getCharaNode(4)->isVisible());
}

TEST_F(RaidReverseBossSceneTest, ARescuedBossFillsTheGaugeShowsSuccessAndTheBalloonsAndLeadsToTheResult) {
  CCBSceneRaidReverseBoss* screen =
      open(base({ turn({ act("1", { hit(-1600) }), act("2", { hit(-800) }), act("3", { hit(-600) }) }) }));
  ASSERT_NE(nullptr, screen);
  toTap();
  ASSERT_TRUE(screen->getScreenButton()->isEnabled());
  tap(screen->getScreenButton());
  EXPECT_EQ(1u, played("se_rescue_rescueboss_tap.mp3"));
  EXPECT_EQ("winAnimation", playToExit(screen));
  // The replay still counts downwards to 0, while the label and the gauge below show the inverse,
  // 3000 of 3000.
  EXPECT_EQ(0u, screen->replay().bossHp());
  EXPECT_EQ("3000/3000", std::string(screen->getBossHpLabel()->getString()));
  EXPECT_EQ(3000, screen->getBossGauge()->getValue());
  EXPECT_TRUE(shows(screen->getSuccessSprite(), CCBSceneRaidReverseBoss::kSuccessImage));
  EXPECT_EQ((std::vector<bool> { true, true, true }), icons(screen));
  EXPECT_TRUE(screen->getBalloonBackground()->isVisible());
  EXPECT_TRUE(screen->getBalloonMessage()->isVisible());
  EXPECT_EQ(1u, played("jingle_rescue_rescueboss_win.mp3"));
  // One sound for each of the three hits; the zero for the raid sound below shows that the rescue
  // scene replaces it and does not play both.
  EXPECT_EQ(3u, played("se_rescue_attack_normal.mp3"));
  EXPECT_EQ(0u, played("se_raid_attack_normal.mp3"));
  EXPECT_EQ(std::vector<int>({ 14503 }), m_asked);
}

TEST_F(RaidReverseBossSceneTest, APositiveTurnEndSumLowersTheBossAndALossLeadsToThePreparation) {
  CCBSceneRaidReverseBoss* screen =
      open(base({ turn({ act("1", { hit(-100) }) }, { turnEnd(4, 200), turnEnd(4, 100) }) }, false, 3000, 2600));
  ASSERT_NE(nullptr, screen);
  toTap();
  tap(screen->getScreenButton());
  EXPECT_EQ("loseAnimation", playToExit(screen));
  EXPECT_EQ(2600u, screen->replay().bossHp());
  EXPECT_EQ("400/3000", std::string(screen->getBossHpLabel()->getString()));
  EXPECT_EQ(400, screen->getBossGauge()->getValue());
  EXPECT_EQ(1u, played("jingle_rescue_rescueboss_lose.mp3"));
  EXPECT_EQ(std::vector<int>({ 14502 }), m_asked);
}

TEST_F(RaidReverseBossSceneTest, SkipLeavesTheTurnEndRecoveriesOutAndSetsTheGaugeToTheRescuedShare) {
  // The hit of 1000 alone would leave 2000 points, but the record ends at 1000. The gauge is
  // expected at 3000 - 1000 = 2000, so a skip takes the boss from the record's final value and not
  // from the turns. The deck, by contrast, is summed from the turns.
  CCBSceneRaidReverseBoss* screen = open(base(
      { turn({ act("1", { hit(-1000) }), bossAct("1", -200) }, { turnEnd(5, 150) }) }, false, 3000, 1000));
  ASSERT_NE(nullptr, screen);
  toTap();
  ASSERT_TRUE(screen->getSkipButton()->isVisible());
  tap(screen->getSkipButton());
  EXPECT_EQ(300u, screen->replay().deckHp()) << "500 - 200, without the 150 of recovery";
  EXPECT_EQ(300, screen->getDeckGauge()->getValue());
  EXPECT_EQ(2000, screen->getBossGauge()->getValue());
  EXPECT_EQ("2000/3000", std::string(screen->getBossHpLabel()->getString()));
  // At 0.67 the centre icon has joined the bottom one; the top one is still missing.
  EXPECT_EQ((std::vector<bool> { true, true, false }), icons(screen)) << "p = 0.67";
}

TEST_F(RaidReverseBossSceneTest, TheWinsStoryIsHandedOverForTheRescueResult) {
  // The story is found by event, type and sequence. The record below repeats these three values
  // without a novel id, so both sides must match for the popup to have a story to offer.
  MRaidNovel novel;
  novel.eventId = kEvent;
  novel.storyType = 2;
  novel.storySeq = 4;
  novel.novelId = kNovel;
  Data::MDataManager::sharedManager()->getMRaidData()->setMRaidNovel(novel);
  // A fight without turns is enough here, since base() marks it as won.
  Work::APIRaidBossExecuteParam record = base({});
  record.novelPlayFlg = true;
  record.userRaidNovel.eventId = kEvent;
  record.userRaidNovel.storyType = 2;
  record.userRaidNovel.storySeq = 4;
  CCBSceneRaidReverseBoss* screen = open(record);
  ASSERT_NE(nullptr, screen);
  toTap();
  tap(screen->getScreenButton());
  // Playback halts at the story popup before a scene is asked for; this is why 150 is the sole
  // entry in m_asked at the end.
  playToExit(screen);
  CCBPartsPopupMaster* popup = lastPopup();
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ(std::vector<std::string>({ "読む", "閉じる" }), buttonTexts(popup));
  auto* line = dynamic_cast<CCLabelTTF*>(popup->getContainer() ? popup->getContainer()->getChildByTag(1) : nullptr);
  ASSERT_NE(nullptr, line);
  EXPECT_EQ("規定お助け数達成！", std::string(line->getString()));
  screen->pressedPopupPositiveButton(popup);
  Data::NovelGameData story;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getNovelGameData(&story));
  EXPECT_EQ(static_cast<unsigned int>(kNovel), story.novelId);
  EXPECT_EQ(14511, story.fromSceneId);
  // After the story comes 14503, the same result scene that a win without a story goes to
  // directly.
  EXPECT_EQ(14503, story.nextSceneId);
  EXPECT_EQ(std::vector<int>({ 150 }), m_asked);
}

TEST_F(RaidReverseBossSceneTest, TheClassBadgeFollowsThePartyAndRisesOnAScreenThatIsNotTall) {
  struct Case {
    int attribute;
    float frameHeight;
    int badgeTag;  // the development badges are tagged by their place in the list
    float raise;
  };
  // At a width of 640 the height of 1136 leaves the badge at 0, while the shorter 960 raises it by
  // 32. The tag is 15 plus the attribute, so 3 gives 18.
  const Case cases[] = { { 1, 1136, 16, 0 }, { 2, 1136, 17, 0 }, { 3, 960, 18, 32 } };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attribute);
    // The screen of the previous case goes first, so that one playback at a time is on the scene.
    CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
    // The frame size and the party attribute have to be set before open(), because the badge is
    // chosen and placed while the screen starts up.
    CCEGLView::sharedOpenGLView()->setFrameSize(640, c.frameHeight);
    Data::GameDataManager::sharedManager()->raidGameData().reverseDeckAttribute = c.attribute;
    CCBSceneRaidReverseBoss* screen = open(base({}));
    ASSERT_NE(nullptr, screen);
    ASSERT_NE(nullptr, screen->getClassBadge());
    EXPECT_EQ(screen->getClassChallengeNode(), screen->getClassBadge()->getParent());
    EXPECT_EQ(c.badgeTag, screen->getClassBadge()->getTag());
    EXPECT_FLOAT_EQ(c.raise, screen->getClassBadge()->getPositionY());
  }
  EXPECT_STREQ("CCBPartsRaidReverseQuestMojiSunflowerChallenge", CCBSceneRaidReverseBoss::classBadgeLayout(3));
  // An attribute without a class has no badge layout, and the lookup answers null instead of a
  // default name.
  EXPECT_EQ(nullptr, CCBSceneRaidReverseBoss::classBadgeLayout(0));
}

}  // namespace
}  // namespace raidtest
