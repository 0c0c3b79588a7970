// @file The boss figure on its development layout: timeline fall-backs, its background, its raid pieces and effects; the win/lose panel, the damage number and the enemy figure.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/quest/CCBPartsQuestAvatarAction.h"
#include "Classes/ccb/parts/common/CCBPartsKizunaFrameanime.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossActionCtrl.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossAura.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestCharaThumbnail.h"
#include "Classes/customView/CCMaskSprite.h"
#include "data/work/DetailCardData.h"
#include "engine/event/CCNotificationCenter.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossDamage.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossPopupContents.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossZv.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossZvDelegate.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestEnemyZv.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidBossAction.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/render/CCTexture2D.h"
#include "engine/base/CCArray.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TempDir.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/QuestDevLayouts.h"

namespace {

using Boss = CCBPartsQuestBossZv;

// Collects the ids of the timelines the figure reports as ended, in order, so a test can compare
// the whole sequence at once. Ids are kept as int, which lets -1 for an unknown timeline be listed
// like the rest.
struct Owner : CCBPartsQuestBossZvDelegate {
  std::vector<int> ends;
  void onQuestBossAnimationCompleted(Boss::AnimeId id) override { ends.push_back(id); }
};

// One timeline is 0.2 s; a little more lets exactly one end.
constexpr float kRound = 0.21f;

TEST(QuestBossRules, TimelinesFallBackToTheirLoopsAndBackgroundsGetAnExtension) {
  struct Anime {
    int id;
    const char* name;
    int next;
  };
  const Anime animes[] = {
    { 0, "Loop", 0 },   { 1, "In", 0 },          { 2, "Win", -1 },    { 3, "Lose", 0 },
    { 4, "Attack", 0 }, { 5, "EnemyAttack", 0 }, { 6, "Loop2", 6 },   { 7, "allVisibleOff", -1 },
    { -1, "<none>", 0 }, { 8, "<none>", 0 },
  };
  for (const Anime& a : animes) {
    EXPECT_STREQ(a.name, Boss::getAnimeName(static_cast<Boss::AnimeId>(a.id))) << a.id;
    EXPECT_EQ(a.next, Boss::nextAnime(static_cast<Boss::AnimeId>(a.id))) << a.id;
  }
  // A path that names no extension gets .jpg, and boss/a.png.bak shows that an extension inside
  // the name is enough to leave the path alone. The empty path is not special: it becomes .jpg.
  const std::pair<const char*, const char*> paths[] = {
    { "boss/bg_001", "boss/bg_001.jpg" },
    { "boss/bg_001.png", "boss/bg_001.png" },
    { "boss/bg_001.jpg", "boss/bg_001.jpg" },
    { "boss/a.png.bak", "boss/a.png.bak" },
    { "", ".jpg" },
  };
  for (const auto& path : paths) EXPECT_EQ(path.second, Boss::backgroundPath(path.first)) << path.first;
}

// Each test starts with a freshly loaded figure on a scene, in its entry timeline, reporting to
// m_owner. The tests advance the time themselves, so the state between two steps can be checked
// exactly.
class QuestBossTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    std::string failed;
    ASSERT_TRUE(devlayouts::writeAll(m_files.bundlePath(), failed)) << failed;
    m_boss = Boss::createFromCCB(devlayouts::kDevBossLayout);
    ASSERT_NE(nullptr, m_boss);
    m_boss->setDelegate(&m_owner);
    scene()->addChild(m_boss);
  }
  // Null when no timeline is running, so a stopped figure is checked against nullptr rather than a
  // name.
  const char* running() const { return m_boss->getAnimationManager()->getRunningSequenceName(); }
  CCBPartsQuestBossActionCtrl* ctrl(int tag) const {
    return dynamic_cast<CCBPartsQuestBossActionCtrl*>(m_boss->getChildByTag(tag));
  }

  // A member, so the manual clock is in place before SetUp() loads the figure.
  testsupport::ManualClock m_clock;
  Owner m_owner;
  Boss* m_boss { nullptr };
};

TEST_F(QuestBossTest, TheFigureEntersThenIdlesAndReportsEveryEndButTheReset) {
  EXPECT_EQ(0u, bindingErrors());
  EXPECT_STREQ("In", running());
  testsupport::advanceSeconds(kRound);
  EXPECT_TRUE(m_boss->isStandby());

  struct Case {
    Boss::AnimeId played;
    const char* after;
    std::vector<int> ends;
  };
  // Each case runs for two rounds, so two ends are expected where something follows. Attack
  // reports 4 and then the loop's 0, Loop2 reports 6 twice, Win reports 2 and stops, and
  // AllVisibleOff ends without a report.
  const Case cases[] = {
    { Boss::kAnimeAttack, "Loop", { 4, 0 } },
    { Boss::kAnimeLose, "Loop", { 3, 0 } },
    { Boss::kAnimeLoop2, "Loop2", { 6, 6 } },
    { Boss::kAnimeWin, nullptr, { 2 } },
    { Boss::kAnimeAllVisibleOff, nullptr, {} },
  };
  for (const Case& c : cases) {
    m_boss->playAnimation(c.played, 0);
    // Cleared after the start of the new timeline, so that only ends reached in the two rounds
    // below are counted.
    m_owner.ends.clear();
    testsupport::advanceSeconds(kRound);
    testsupport::advanceSeconds(kRound);
    EXPECT_EQ(c.ends, m_owner.ends) << c.played;
    if (c.after) {
      EXPECT_STREQ(c.after, running()) << c.played;
    } else {
      EXPECT_EQ(nullptr, running()) << c.played;
    }
  }
  EXPECT_EQ(std::vector<std::string>{ "se_5006.mp3" }, effects()) << "the win sound, once";

  m_owner.ends.clear();
  // An unknown name is reported as -1, and as nextAnime(-1) is 0 the figure idles again, although
  // AllVisibleOff had left nothing running.
  m_boss->completedAnimationSequenceNamed("no_such_timeline");
  EXPECT_EQ(std::vector<int>{ -1 }, m_owner.ends);
  EXPECT_TRUE(m_boss->isStandby());
}

TEST_F(QuestBossTest, PartsVisibilityReachesTheRaidPiecesOfItsControllers) {
  CCBPartsQuestBossActionCtrl* pieces = ctrl(devlayouts::kBossPiecesTag);
  ASSERT_NE(nullptr, pieces);
  auto* raid = dynamic_cast<CCBPartsRaidBossAction*>(pieces->getAction());
  ASSERT_NE(nullptr, raid);
  // Hiding goes through the figure, which passes it on to its controllers. In the hidden row 70
  // the break pieces disappear and the fog pieces stand in their place; rows that were not named
  // keep their break pieces, as row 50 shows, and stay without fog, as row 30 shows.
  m_boss->setPartsVisible(60, false);
  m_boss->setPartsVisible(70, false);
  for (int index = 0; index < CCBPartsRaidBossAction::kPiecesPerRow; ++index) {
    ASSERT_NE(nullptr, raid->getBreakPiece(70, index));
    EXPECT_FALSE(raid->getBreakPiece(70, index)->isVisible()) << index;
    EXPECT_TRUE(raid->getFogPiece(70, index)->isVisible()) << index;
    EXPECT_TRUE(raid->getBreakPiece(50, index)->isVisible()) << "other stages stay " << index;
    EXPECT_FALSE(raid->getFogPiece(30, index)->isVisible()) << index;
  }
}

TEST_F(QuestBossTest, AnEffectReplaysWhenShownFromHiddenOnly) {
  CCBPartsQuestBossActionCtrl* effect = ctrl(devlayouts::kBossEffectTag);
  ASSERT_NE(nullptr, effect);
  ASSERT_NE(nullptr, effect->getAction());
  // The effect has timelines of its own, apart from the figure's, so its replay is read from this
  // manager.
  CCBAnimationManager* effectTimelines = effect->getAction()->getAnimationManager();
  m_boss->playAnimation(Boss::kAnimeAllVisibleOff, 0);
  testsupport::advanceSeconds(kRound);
  EXPECT_EQ(nullptr, effectTimelines->getRunningSequenceName());

  // Checked with no time passing: the figure's attack shows the controller at its start, and going
  // from hidden to shown starts the effect.
  m_boss->playAnimation(Boss::kAnimeAttack, 0);
  EXPECT_TRUE(effect->isVisible());
  EXPECT_STREQ("effect", effectTimelines->getRunningSequenceName());
  testsupport::advanceSeconds(kRound);
  m_boss->playAnimation(Boss::kAnimeAllVisibleOff, 0);
  testsupport::advanceSeconds(kRound);
  effect->setVisible(true);
  // Lets the replay begun by the first setVisible(true) run out. Without it the check at the end
  // could not tell that replay from a second one.
  testsupport::advanceSeconds(kRound);
  effect->setVisible(true);
  EXPECT_EQ(nullptr, effectTimelines->getRunningSequenceName()) << "already shown: no replay";
}

TEST_F(QuestBossTest, TheBackgroundTakesThePictureOfItsPath) {
  writeImage("dev_boss_bg.png", 32, 16);
  CCSprite* bg = m_boss->getBossBg();
  ASSERT_NE(nullptr, bg);
  m_boss->setBackgroundImage("dev_boss_bg.png");
  ASSERT_NE(nullptr, bg->getTexture());
  EXPECT_EQ(Data::ResourceManager::sharedResourceManager()->getDBTexture("dev_boss_bg.png", true), bg->getTexture());
  EXPECT_EQ(32u, bg->getTexture()->getPixelsWide());
}

TEST_F(QuestBossTest, TheWinLosePanelShowsOneOfItsNodes) {
  CCBPartsQuestBossPopupContents* panel = CCBPartsQuestBossPopupContents::createFromCCB();
  ASSERT_NE(nullptr, panel);
  ASSERT_NE(nullptr, panel->getWinNode());
  ASSERT_NE(nullptr, panel->getLoseNode());
  // Both nodes are set on each call, so the second pass also proves that the win node is hidden
  // again.
  for (bool win : { true, false }) {
    panel->setVisibleWin(win);
    EXPECT_EQ(win, panel->getWinNode()->isVisible());
    EXPECT_EQ(!win, panel->getLoseNode()->isVisible());
  }
  EXPECT_EQ(0u, bindingErrors());
}

CCBPartsQuestBossDamage* loadDamage() {
  return dynamic_cast<CCBPartsQuestBossDamage*>(
      Util::loadCustomParts("CCBPartsQuestBossDamage", CCBPartsQuestBossDamageBuilderLoader::loader()));
}

// The digits shown, ones first: the character of each shown sprite's frame, "-" for a hidden one.
std::string shownDigits(const CCBPartsQuestBossDamage& damage) {
  std::string shown;
  CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
  for (int k = 1; k <= CCBPartsQuestBossDamage::kDigitCount; ++k) {
    CCSprite* digit = damage.getDigit(k);
    // A digit sprite that is absent counts as hidden, so the result has a fixed length of
    // kDigitCount characters.
    if (!digit || !digit->isVisible()) {
      shown += '-';
      continue;
    }
    // Stays '?' for a sprite that is shown with a frame that is none of the ten digits'.
    char found = '?';
    for (char c = '0'; c <= '9'; ++c) {
      CCSpriteFrame* frame = cache->spriteFrameByName(CCBPartsQuestBossDamage::digitFrameName(c).c_str());
      if (frame && digit->isFrameDisplayed(frame)) found = c;
    }
    shown += found;
  }
  return shown;
}

TEST_F(QuestBossTest, TheDamageNumberShowsItsDigitsOnesFirstCappedAtSixNines) {
  CCBPartsQuestBossDamage* damage = loadDamage();
  ASSERT_NE(nullptr, damage);
  EXPECT_EQ(0u, bindingErrors());
  // One part takes all the values in turn, so digits left from a longer number must be hidden
  // again: the six nines made from 1234567 are followed by 0, shown as a single digit. 1205 reads
  // 5, 0, 2, 1 from the ones upwards. The seventh digit stays hidden throughout, as the cap of
  // 999999 has six.
  const std::pair<int, const char*> cases[] = {
    { 1234567, "999999-" }, { 0, "0------" }, { 1205, "5021---" }, { 999999, "999999-" },
  };
  for (const auto& c : cases) {
    damage->setDamage(c.first);
    EXPECT_EQ(c.second, shownDigits(*damage)) << c.first;
  }
}

TEST_F(QuestBossTest, ADigitWithoutItsFrameStaysShownWithThePreviousFrame) {
  // Frames cached from the full sheet would hide the gap, so the cache is emptied before the
  // reduced sheet is written and loaded.
  CCSpriteFrameCache::purgeSharedSpriteFrameCache();
  m_files.bundle().write("quest_moji.plist", devlayouts::questMojiSheet({ '1', '2' }));
  CCBPartsQuestBossDamage* damage = loadDamage();
  ASSERT_NE(nullptr, damage);
  damage->setDamage(21);
  EXPECT_EQ("12-----", shownDigits(*damage));
  // 351 has 1 in the ones, which the sheet has, but its 5 and 3 are without frames.
  damage->setDamage(351);
  // The tens keep their "2"; the hundreds, which never had a digit frame, are shown all the same.
  EXPECT_EQ("12?----", shownDigits(*damage));
}

TEST_F(QuestBossTest, TheEnemyFollowsTheColourAndOpacityOfTheNodeItStandsIn) {
  auto* enemy = dynamic_cast<CCBPartsQuestEnemyZv*>(
      Util::loadCustomParts("CCBPartsQuestEnemyZv", CCBPartsQuestEnemyZvBuilderLoader::loader()));
  ASSERT_NE(nullptr, enemy);
  ASSERT_NE(nullptr, enemy->getEnemyNode());
  EXPECT_EQ(0u, logLinesContaining("バインドされていない"));
  // The figure takes its look from this parent node, which is why a frame is stepped after each
  // change and before the checks.
  CCNode* stand = CCNode::create();
  stand->addChild(enemy);
  scene()->addChild(stand);
  const ccColor3B shade { 10, 20, 30 };
  // Two values, the second higher, show that the opacity is taken over each time and not
  // multiplied onto the last one.
  for (GLubyte opacity : { GLubyte(40), GLubyte(200) }) {
    stand->setColor(shade);
    stand->setOpacity(opacity);
    testsupport::advanceFrames(1);
    std::vector<CCNode*> tree { enemy };
    // The list grows while it is walked, giving the whole tree level by level. An index is used
    // because push_back() may move the elements and invalidate iterators.
    for (size_t i = 0; i < tree.size(); ++i) {
      CCNode* node = tree[i];
      EXPECT_TRUE(shade == node->getColor()) << i;
      EXPECT_EQ(opacity, node->getOpacity()) << i;
      CCArray* children = node->getChildren();
      for (unsigned c = 0; children && c < children->count(); ++c) tree.push_back(static_cast<CCNode*>(children->objectAtIndex(c)));
    }
    // Guards the loop above, which would also pass if the figure had no children.
    EXPECT_EQ(4u, tree.size()) << "the figure, its action, its picture and the inner picture";
  }
  // Its effect replays through the action.
  enemy->playAnimation(0);
  EXPECT_STREQ("effect", enemy->getEnemyNode()->getAnimationManager()->getRunningSequenceName());
}


// Fills in just the attribute, which picks the frame, and the icon path.
Data::DetailCardData leaderCard(int attribute) {
  Data::DetailCardData detail;
  detail.mCard.attribute = attribute;
  std::snprintf(detail.mCardEvolution.iconImagePath, sizeof detail.mCardEvolution.iconImagePath, "%s", "card_icon_001.png");
  return detail;
}

TEST_F(QuestBossTest, TheLeaderThumbnailTakesItsFrameByAttributeAndRebuildsItsMaskInTheForeground) {
  writeImage("card_icon_001.png", 60, 60);
  writeImage(CCBPartsQuestCharaThumbnail::kMaskImage, 56, 56);
  // The three frames differ by one pixel in width, so the width alone tells which one was taken.
  writeImage("ui_common_chara_flame_rose.png", 78, 78);
  writeImage("ui_common_chara_flame_lily.png", 77, 77);
  writeImage("ui_common_chara_flame_sun.png", 76, 76);
  CCBPartsQuestCharaThumbnail* thumb = CCBPartsQuestCharaThumbnail::createFromCCB();
  ASSERT_NE(nullptr, thumb);
  EXPECT_EQ(0u, bindingErrors());
  const std::pair<int, unsigned> frames[] = { { 1, 78u }, { 2, 77u }, { 3, 76u } };
  for (const auto& [attribute, width] : frames) {
    const Data::DetailCardData detail = leaderCard(attribute);
    thumb->createCardWithDetailCardData(&detail);
    ASSERT_NE(nullptr, thumb->getFrameImage()->getTexture()) << attribute;
    EXPECT_EQ(width, thumb->getFrameImage()->getTexture()->getPixelsWide()) << attribute;
  }
  const Data::DetailCardData outside = leaderCard(4);
  thumb->createCardWithDetailCardData(&outside);
  EXPECT_EQ(76u, thumb->getFrameImage()->getTexture()->getPixelsWide()) << "another attribute keeps the frame";
  // A null card leaves the last one in place: the path and the mask are still there. After five
  // calls in all, the mask node holds a single mask and not one for each call.
  thumb->createCardWithDetailCardData(nullptr);
  EXPECT_EQ("card_icon_001.png", thumb->getImagePath());
  ASSERT_NE(nullptr, thumb->getMaskSprite());
  EXPECT_EQ(1u, thumb->getNodeMask()->getChildrenCount());
  EXPECT_FLOAT_EQ(thumb->getFrameImage()->getContentSize().width / CCBPartsQuestCharaThumbnail::kMaskWidth,
                  thumb->getNodeMask()->getScale());

  CCMaskSprite* before = thumb->getMaskSprite();
  // Held so that the old mask outlives its replacement: its parent is read afterwards, and a new
  // mask cannot land on the same address and look equal.
  before->retain();
  CCNotificationCenter::sharedNotificationCenter()->postNotification(CCBPartsQuestCharaThumbnail::kForegroundNotification);
  EXPECT_EQ(before, thumb->getMaskSprite()) << "off the scene it does not listen";
  scene()->addChild(thumb);
  CCNotificationCenter::sharedNotificationCenter()->postNotification(CCBPartsQuestCharaThumbnail::kForegroundNotification);
  EXPECT_NE(before, thumb->getMaskSprite());
  EXPECT_EQ(nullptr, before->getParent()) << "the old mask is taken off";
  EXPECT_EQ(1u, thumb->getNodeMask()->getChildrenCount());
  before->release();
  thumb->removeFromParent();
  CCMaskSprite* kept = thumb->getMaskSprite();
  CCNotificationCenter::sharedNotificationCenter()->postNotification(CCBPartsQuestCharaThumbnail::kForegroundNotification);
  EXPECT_EQ(kept, thumb->getMaskSprite()) << "leaving removes the observer";
}

TEST_F(QuestBossTest, TheLeaderThumbnailGraysItsFrameAndShowsTheBondFrameSizedToIt) {
  CCBPartsQuestCharaThumbnail* thumb = CCBPartsQuestCharaThumbnail::createFromCCB();
  ASSERT_NE(nullptr, thumb);
  thumb->getFrameImage()->setContentSize(CCSize(70, 72));
  thumb->setGrayOut(true);
  EXPECT_TRUE(ccColor3B({ 125, 125, 125 }) == thumb->getFrameImage()->getColor());
  thumb->setGrayOut(false);
  EXPECT_TRUE(ccColor3B({ 255, 255, 255 }) == thumb->getFrameImage()->getColor());

  // Turning the burst off before it was ever on creates no frame; the frame is made on the first
  // true and after that only hidden and shown.
  thumb->setKizunaBurst(false);
  EXPECT_EQ(nullptr, thumb->getKizunaFrame());
  thumb->setKizunaBurst(true);
  CCBPartsKizunaFrameanime* frame = thumb->getKizunaFrame();
  ASSERT_NE(nullptr, frame);
  EXPECT_TRUE(thumb->isKizunaBurst());
  EXPECT_FLOAT_EQ(70, frame->getContentSize().width);
  EXPECT_FLOAT_EQ(72, frame->getContentSize().height);
  thumb->setKizunaBurst(false);
  EXPECT_FALSE(frame->isVisible());
  thumb->setKizunaBurst(true);
  EXPECT_EQ(frame, thumb->getKizunaFrame()) << "the same frame comes back";
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(0u, bindingErrors());
}

namespace Aura = Zorvik::CCB::Parts::Quest;

// The aura registers no loader: its owner's layout names a loader of its own.
class AuraLoader : public Zorvik::CCB::Parts::PartBuilderLoader<AuraLoader, Aura::CCBPartsQuestBossAura, CCNodeLoader> {};

TEST_F(QuestBossTest, TheAuraPutsOnePictureOnAllThreeAndIdles) {
  writeImage("dev_boss_aura.png", 44, 40);
  auto* aura = dynamic_cast<Aura::CCBPartsQuestBossAura*>(Util::loadCustomParts("CCBPartsQuestBossAura", AuraLoader::loader()));
  ASSERT_NE(nullptr, aura);
  EXPECT_EQ(0u, bindingErrors());
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture("dev_boss_aura.png", true);
  ASSERT_NE(nullptr, texture);
  // One texture is shared by the three sprites, so the pointers are compared and not just the
  // sizes.
  aura->setBossImg(texture);
  for (int i = 0; i < Aura::CCBPartsQuestBossAura::kImageCount; ++i) {
    ASSERT_NE(nullptr, aura->getBossImg(i)) << i;
    EXPECT_EQ(texture, aura->getBossImg(i)->getTexture()) << i;
  }
  aura->playAnimation();
  EXPECT_STREQ("SceneIdle", aura->getAnimationManager()->getRunningSequenceName());
}

}  // namespace
