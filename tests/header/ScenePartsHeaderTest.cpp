// @file The player status header read from its layout: values on entry, timers, numbers, the level button.
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneKeepData.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/common/CCBScenePartsHeader.h"
#include "Classes/ccb/parts/gauge/CCBPartsGauge.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugePvp.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "data/db/DBTypes.h"
#include "data/db/MasterDB.h"
#include "data/master/MDataManager.h"
#include "data/master/common/MConfig.h"
#include "data/master/user/MUserLevel.h"
#include "data/user/IUserMoney.h"
#include "data/user/IUserStatus.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCLog.h"
#include "engine/event/CCNotificationCenter.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/header/GaugeLayouts.h"
#include "tests/header/PartsFixture.h"
#include "tests/support/DataSingletons.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/ManualClock.h"
#include "tests/support/SceneTest.h"

namespace headertest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using Zorvik::CCB::Parts::CCBScenePartsHeader;
using Zorvik::CCB::Parts::CCBScenePartsHeaderBuilderLoader;

// Loads the player status header from a written layout and checks what it shows of the player's
// data. The fixture sets the game clock to this time, fills the level and configuration tables,
// puts the player's status in memory and writes the header's layout with those of its gauges. A
// test changes that data, loads the header, which reads it on entry, and finds the members by tag.
// After that the timers change when update() is called or the foreground notification arrives.
constexpr const char* kNowText = "2024-03-01T12:00:00";
constexpr int kMaxQuestPoints = 100;
// Seconds for one quest point: a gauge that is full in 3600 s lacks 3600 / 180 = 20 points and
// shows 80 of 100.
constexpr int kQuestInterval = 180;
// Seconds for one PvP point: 3600 s to full means 3 of the 5 pips are out.
constexpr int kPvpInterval = 1200;

// Tags the fixture layout gives the header's members, so that tests find them.
enum Tag {
  kLevel = 1,
  kGold,
  kQuestGauge,
  kExpGauge,
  kPvpGauge,
  kShadow,
  kCoin,
  kBpMark,
  kQuestMark,
  kBpTimer,
  kQuestTimer,
  kLevelButton,
};

// The name binds the node to the header's member; the tag is how a test finds the node without
// going through the header.
LayoutNode member(const char* className, const char* name, int tag) {
  LayoutNode node(className);
  node.member(name, kCCBTargetTypeDocumentRoot).tag(tag);
  return node;
}

// Node that pulls in another layout file. The layout names it with .ccb, while write() stores the
// file as .ccbi.
LayoutNode subFile(const char* name, const char* file, int tag) {
  LayoutNode node = member("CCBFile", name, tag);
  node.propCCBFile("ccbFile", file);
  return node;
}

// The header's layout; `levelClass` replaces the level label's class.
LayoutBuilder headerLayout(const char* levelClass = "CCLabelBMFont") {
  LayoutNode root("CCBScenePartsHeader");
  root.child(member(levelClass, "ccbLabelLevel_", kLevel))
      .child(member("CCLabelTTF", "ccbLabelGoldPoint_", kGold))
      .child(subFile("ccbPartsGaugeQuest_", "CCBPartsGauge.ccb", kQuestGauge))
      .child(subFile("ccbPartsGaugeExp_", "CCBPartsGauge.ccb", kExpGauge))
      .child(subFile("ccbPartsGaugePvp_", "CCBPartsGaugePvp.ccb", kPvpGauge))
      .child(member("CCSprite", "ccbSpriteShadow_", kShadow))
      .child(member("CCLabelTTF", "ccbLabelCoin_", kCoin))
      .child(member("CCSprite", "ccbBpMaxSprite_", kBpMark))
      .child(member("CCSprite", "ccbQuestPMaxSprite_", kQuestMark))
      .child(member("CCLabelBMFont", "ccbBpRecoveryLabel_", kBpTimer))
      .child(member("CCLabelBMFont", "ccbQuestPRecoveryLabel_", kQuestTimer))
      .child(member("CCControlButton", "ccbLevelButton_", kLevelButton)
                 .propBlockCCControl("ccControl", "pressed:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside));
  return LayoutBuilder().root(root);
}

// The header's world: the game clock at kNowText, the player's rows in the user tables (set in
// memory), the level table and configuration in the master database, the scene manager.
class ScenePartsHeaderTest : public PartsFixture {
 protected:
  void SetUp() override {
    PartsFixture::SetUp();
    SceneConst::createInstance()->create();
    SceneManager::createInstance()->create();
    ZelvothTime::sharedTime()->setNowTimeServer(kNowText);
    // Read after the clock is set, as the recovery times in these tests are offsets from it.
    m_now = ZelvothTime::sharedTime()->getNowTimeJST();
    // The tables are made from the row layouts of the data classes, so their columns match what
    // those classes read.
    for (const Data::TableLayout* layout :
         { &Data::MasterRowLayout<IUserStatus>::get(), &Data::MasterRowLayout<IUserMoney>::get(),
           &Data::MasterRowLayout<MUserLevel>::get(), &Data::MasterRowLayout<MConfig>::get() }) {
      createTable(*layout);
    }
    config("QUEST_POINT_RECOVER_SECONDS", kQuestInterval);
    config("PVP_OFFENSE_COUNT_RECOVERY_SECONDS", kPvpInterval);
    config("PVP_OFFENSE_MAX_POINT", 5);
    // Experience is a running total per level. With 1200 points at level 12 the player is 200 into
    // the 500 between 1000 and 1500. There is no row for level 14, which makes 13 the top level.
    level(12, 1000);
    level(13, 1500);
    // Zero seconds left for both kinds of points: a test that changes nothing sees full gauges.
    setStatus(12, 1200, 0);
    setPvpSecondsLeft(0);
    // The header's layout refers to both gauge files, and the first one serves its quest and
    // experience gauges alike.
    write("CCBPartsGauge", gaugeLayout(true));
    write("CCBPartsGaugePvp", pvpGaugeLayout());
    write("CCBScenePartsHeader", headerLayout());
  }

  void TearDown() override {
    // The scene goes first, so that a header still in it leaves while the managers and data it
    // uses exist. The base repeats this at the end, when the scene is already reset.
    testsupport::resetScene();
    testsupport::destroyDataSingletons();
    SceneManager::destroyInstance();
    SceneConst::destroyInstance();
    SceneKeepData::destroyInstance();
    ZelvothTime::destroyInstance();
    PartsFixture::TearDown();
  }

  // Returns void, as the ASSERT macros require of a function that uses them.
  static void createTable(const Data::TableLayout& layout) {
    std::string columns;
    // Quotes each column name and puts a comma before all but the first: level and exp become
    // "level", "exp". The columns get no type, which SQLite accepts.
    for (const auto& field : layout.fields()) columns += (columns.empty() ? "\"" : ", \"") + field.column + "\"";
    ASSERT_EQ(1, Data::MasterDB::sharedDB()->execQueryString("CREATE TABLE \"" + layout.table() + "\" (" + columns + ")"));
  }
  static void insert(const std::string& table, const Data::STRMAP& values) {
    ASSERT_EQ(1, Data::MasterDB::sharedDB()->setMapFromSTRMAP(table, {}, values));
  }
  static void config(const char* key, int value) {
    insert("MConfig", { { "configKeyType", key }, { "value", std::to_string(value) } });
  }
  static void level(int level, int exp) {
    insert("MUserLevel", { { "level", std::to_string(level) }, { "exp", std::to_string(exp) } });
  }

  // The quest points are full `questSecondsLeft` after now (the 5-second margin included).
  void setStatus(int level, int exp, long questSecondsLeft) {
    IUserStatus status;
    status.level = level;
    status.exp = exp;
    status.maxVital = kMaxQuestPoints;
    // With 3600 s asked for, the stored time is 3595 s after now. The header counts 5 s more than
    // the stored time and so reads 60:00.
    const std::string full = ZelvothTime::getAPIFormat(m_now + questSecondsLeft - 5);
    full.copy(status.maxVitalRecoveryTime, sizeof status.maxVitalRecoveryTime - 1);
    Data::UserDataManager::sharedManager()->getMyUserData()->setUserStatus(status);
  }
  // Keeps level 12 and 1200 experience, so changing the quest time leaves the other numbers as
  // SetUp() made them.
  void setQuestSecondsLeft(long seconds) { setStatus(12, 1200, seconds); }
  // No 5 seconds are taken off here, unlike the quest time: the PvP timer counts to exactly the
  // time stored.
  void setPvpSecondsLeft(long seconds) {
    Data::GameDataManager::sharedManager()->setPvpBpMaxRecoveryTime(m_now + seconds);
  }
  static void setMoney(int freeGold, int paidGold, int coin) {
    IUserMoney money;
    money.freeGold = freeGold;
    money.paidGold = paidGold;
    money.coin = coin;
    Data::UserDataManager::sharedManager()->getMyUserData()->setUserMoney(money);
  }

  CCBScenePartsHeader* loadHeader() {
    return dynamic_cast<CCBScenePartsHeader*>(
        load("CCBScenePartsHeader", CCBScenePartsHeaderBuilderLoader::loader()));
  }

  template <class T>
  static T* child(CCNode* header, int tag) {
    // Gives null both for an unused tag and for a node of another class; text() relies on this to
    // tell the label classes apart.
    return dynamic_cast<T*>(header->getChildByTag(tag));
  }
  // Tries both label classes because the layout mixes them and one test swaps the class of the
  // level label. The fallback text makes a label that was not found show up in the comparison.
  static std::string text(CCNode* header, int tag) {
    if (auto* label = child<CCLabelBMFont>(header, tag)) return label->getString();
    if (auto* label = child<CCLabelTTF>(header, tag)) return label->getString();
    return "(none)";
  }
  // Expects the tag to be in the layout, as the child is used without a null check.
  static bool shown(CCNode* header, int tag) { return header->getChildByTag(tag)->isVisible(); }
  // The timer's text, or "full" when the full mark shows instead.
  static std::string timer(CCNode* header, int labelTag, int markTag) {
    const bool mark = shown(header, markTag);
    const bool label = shown(header, labelTag);
    if (mark && !label) return "full";
    if (label && !mark) return text(header, labelTag);
    return "both or neither shown";
  }
  static std::string pips(CCNode* header) {
    auto* gauge = child<CCBPartsGaugePvp>(header, kPvpGauge);
    std::string shownPips;
    for (int i = 0; i < CCBPartsGaugePvp::kPipCount; ++i) shownPips += gauge->getPip(i)->isVisible() ? '1' : '0';
    return shownPips;
  }

  // Set in SetUp(); the recovery times are built on this moment even after the clock has moved on.
  long m_now { 0 };
  // A member, so it is constructed before SetUp() reads the time and lasts through TearDown().
  testsupport::ManualClock m_clock { 1709262000 };
};

TEST_F(ScenePartsHeaderTest, ReadsThePlayerOnEntry) {
  // Free and paid gold add up to 1000 + 234567 = 235567, so a label showing just one of them
  // fails.
  setMoney(1000, 234567, 1234567);
  CCBScenePartsHeader* header = loadHeader();
  ASSERT_NE(nullptr, header);
  EXPECT_EQ(0u, bindingErrors());
  EXPECT_EQ("12", text(header, kLevel));
  EXPECT_EQ("235,567", text(header, kGold)) << "free and paid gold together";
  EXPECT_EQ("1,234,567", text(header, kCoin));
  EXPECT_FALSE(shown(header, kShadow));

  auto* exp = child<CCBPartsGauge>(header, kExpGauge);
  EXPECT_STREQ("200/500", exp->getLabel()->getString()) << "the experience within the level";

  // Full gauges keep their numbers and pips; the header's own marks say "full".
  auto* quest = child<CCBPartsGauge>(header, kQuestGauge);
  EXPECT_TRUE(quest->getLabel()->isVisible());
  EXPECT_STREQ("100/100", quest->getLabel()->getString());
  EXPECT_FALSE(quest->getMaxSprite()->isVisible());
  EXPECT_EQ("full", timer(header, kQuestTimer, kQuestMark));
  EXPECT_EQ("11111", pips(header));
  EXPECT_FALSE(child<CCBPartsGaugePvp>(header, kPvpGauge)->getMaxSprite()->isVisible());
  EXPECT_EQ("full", timer(header, kBpTimer, kBpMark));

  // Adding one places the button right behind the popups, as touch handlers with lower numbers are
  // asked first.
  EXPECT_EQ(Util::getPopupToucnPriority() + 1, child<CCControlButton>(header, kLevelButton)->getTouchPriority());
}

TEST_F(ScenePartsHeaderTest, AtTheTopLevelTheExperienceGaugeShowsMax) {
  // Level 13 has no next row, so there is no amount left to reach. The experience gauge keeps its
  // own MAX mark, unlike the quest and PvP gauges, which leave "full" to the header's marks.
  setStatus(13, 2000, 0);
  CCBScenePartsHeader* header = loadHeader();
  ASSERT_NE(nullptr, header);
  auto* exp = child<CCBPartsGauge>(header, kExpGauge);
  EXPECT_TRUE(exp->getMaxSprite()->isVisible());
  EXPECT_FALSE(exp->getLabel()->isVisible());
}

TEST_F(ScenePartsHeaderTest, TimersShowMinutesAndSecondsLeft) {
  struct Case {
    long secondsLeft;
    const char* timer;
    const char* questPoints;
    const char* pips;
  };
  // The two gauges round differently. With 59 s left no whole 180 s interval is outstanding, so
  // the quest points read 100 of 100, while a started 1200 s interval already costs a pip. At 3600
  // s both divide evenly: 20 points and 3 pips are lacking.
  const Case cases[] = {
    { 0, "full", "100/100", "11111" },
    // Both timers count whole minutes: under a minute left reads 0 minutes.
    { 59, "あと0:59", "100/100", "11110" },
    { 60, "あと1:00", "100/100", "11110" },
    { 61, "あと1:01", "100/100", "11110" },
    { 3600, "あと60:00", "80/100", "11000" },
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.secondsLeft);
    setQuestSecondsLeft(test.secondsLeft);
    setPvpSecondsLeft(test.secondsLeft);
    // Loaded anew for each case, after the times are set, because the header takes them up on
    // entry.
    CCBScenePartsHeader* header = loadHeader();
    ASSERT_NE(nullptr, header);
    EXPECT_EQ(test.timer, timer(header, kQuestTimer, kQuestMark));
    EXPECT_EQ(test.timer, timer(header, kBpTimer, kBpMark));
    EXPECT_STREQ(test.questPoints, child<CCBPartsGauge>(header, kQuestGauge)->getLabel()->getString());
    EXPECT_EQ(test.pips, pips(header));
    // Takes the header out of the scene, so that the next case starts without it.
    header->removeFromParent();
  }
}

TEST_F(ScenePartsHeaderTest, TimersMoveOnlyWhenTheScreenUpdatesThem) {
  setQuestSecondsLeft(61);
  setPvpSecondsLeft(1201);
  CCBScenePartsHeader* header = loadHeader();
  ASSERT_NE(nullptr, header);
  // Steps the frames and the clock by 2 s. The label keeps its text, so any change below comes
  // from the explicit update().
  testsupport::advanceSeconds(2);
  EXPECT_EQ("あと1:01", timer(header, kQuestTimer, kQuestMark)) << "the header schedules nothing itself";
  header->update(testsupport::kFrameDelta);
  EXPECT_EQ("あと0:59", timer(header, kQuestTimer, kQuestMark));
  // 1201 s less 2 s leaves 1199 s, or 19:59. That is within one interval of 1200 s, so one pip is
  // out.
  EXPECT_EQ("あと19:59", timer(header, kBpTimer, kBpMark));
  EXPECT_EQ("11110", pips(header));
  // Moves the clock without stepping frames. The 1199 s left have then passed, and a single
  // update() must go straight to full.
  m_clock.advance(1200);
  header->update(testsupport::kFrameDelta);
  EXPECT_EQ("full", timer(header, kBpTimer, kBpMark));
  EXPECT_EQ("11111", pips(header));
}

TEST_F(ScenePartsHeaderTest, TheForegroundNotificationRefreshesUntilExit) {
  setQuestSecondsLeft(61);
  CCBScenePartsHeader* header = loadHeader();
  ASSERT_NE(nullptr, header);
  CCNode* label = header->getChildByTag(kQuestTimer);
  // Keeps the label alive after the header is removed, so its last text can still be read;
  // released at the end.
  label->retain();

  // Changes the data under a loaded header. No update() follows, so the new times below can only
  // come from the notification.
  setQuestSecondsLeft(3600);
  setPvpSecondsLeft(60);
  CCNotificationCenter::sharedNotificationCenter()->postNotification("CCApplicationWillEnterForegroundNotification");
  EXPECT_EQ("あと60:00", timer(header, kQuestTimer, kQuestMark));
  EXPECT_EQ("あと1:00", timer(header, kBpTimer, kBpMark));

  header->removeFromParent();
  // A third time, different from the one shown: a header still listening would turn the label to
  // 0:59, so the old text proves that it stopped.
  setQuestSecondsLeft(59);
  CCNotificationCenter::sharedNotificationCenter()->postNotification("CCApplicationWillEnterForegroundNotification");
  EXPECT_STREQ("あと60:00", static_cast<CCLabelBMFont*>(label)->getString()) << "a header that left hears nothing";
  label->release();
}

TEST_F(ScenePartsHeaderTest, GoldAndCoinsWithThousandsSeparators) {
  CCBScenePartsHeader* header = loadHeader();
  ASSERT_NE(nullptr, header);
  struct Case {
    int freeGold;
    int paidGold;
    int coin;
    const char* gold;
    const char* coins;
  };
  // 999 stays without a separator. 400 and 600 need one only as a sum, so gold must be added
  // before it is formatted.
  const Case cases[] = {
    { 0, 0, 0, "0", "0" },
    { 999, 0, 999, "999", "999" },
    { 400, 600, 1000, "1,000", "1,000" },
    { 1234567, 0, 1234567, "1,234,567", "1,234,567" },
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.gold);
    setMoney(test.freeGold, test.paidGold, test.coin);
    // The header has been loaded already, so the new amounts are brought to the labels by this
    // call.
    header->updateCoinGoldStatus();
    EXPECT_EQ(test.gold, text(header, kGold));
    EXPECT_EQ(test.coins, text(header, kCoin));
  }
}

TEST_F(ScenePartsHeaderTest, TheLevelButtonLeadsToThePlayerData) {
  CCBScenePartsHeader* header = loadHeader();
  ASSERT_NE(nullptr, header);
  std::vector<int> changes;
  // Collects the requested scene ids for the checks below. The handler refers to the local vector,
  // which has to outlive the button presses.
  SceneManager::getInstance()->setInterceptHandler([&changes](int id) {
    changes.push_back(id);
    return true;
  });
  auto* button = child<CCControlButton>(header, kLevelButton);
  ASSERT_NE(nullptr, button);
  struct Case {
    int scene;
    int keepCount;
  };
  // Leaving 6001, 6002, 6004 or 6050 sets the keep count to 1, while 6003 and 1000 leave it at 0.
  // The target is 1003 in all cases.
  const Case cases[] = { { 6004, 1 }, { 6001, 1 }, { 6002, 1 }, { 6050, 1 }, { 6003, 0 }, { 1000, 0 } };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.scene);
    changes.clear();
    // The count lives in a shared manager and would carry over from the case before.
    Data::GameDataManager::sharedManager()->setPvpGameDataKeepCount(0);
    SceneManager::getInstance()->setCurrentSceneId(test.scene);
    button->sendActionsForControlEvents(CCControlEventTouchUpInside);
    EXPECT_EQ(std::vector<int> { 1003 }, changes);
    EXPECT_EQ(test.keepCount, Data::GameDataManager::sharedManager()->getPvpGameDataKeepCount());
  }

  changes.clear();
  Data::GameDataManager::sharedManager()->setPvpGameDataKeepCount(0);
  // One of the scenes that raise the count, so a 0 below shows that the disabled header ignored
  // the press before touching the count.
  SceneManager::getInstance()->setCurrentSceneId(6050);
  header->setEnable(false);
  button->sendActionsForControlEvents(CCControlEventTouchUpInside);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(0, Data::GameDataManager::sharedManager()->getPvpGameDataKeepCount());
}

TEST_F(ScenePartsHeaderTest, TouchPriorityFollowsThePopupsAndGoesToTheButtons) {
  // Opened before the header is loaded, because the header takes its priority from the popups on
  // entry.
  Util::addPopupTouchPriority();
  CCBScenePartsHeader* header = loadHeader();
  ASSERT_NE(nullptr, header);
  auto* button = child<CCControlButton>(header, kLevelButton);
  EXPECT_EQ(-136, button->getTouchPriority()) << "just behind the one open popup";
  // An explicit priority replaces the one taken on entry and has to be handed down to the button.
  header->setTouchPriority(-50);
  EXPECT_EQ(-50, button->getTouchPriority());
}

TEST_F(ScenePartsHeaderTest, SettersWriteTheirMembers) {
  CCBScenePartsHeader* header = loadHeader();
  ASSERT_NE(nullptr, header);
  // The values given here differ from those in the player's data, so a setter that reread the data
  // would fail.
  header->setLevel(99);
  EXPECT_EQ("99", text(header, kLevel));
  header->setQuestPoint(3, 40);
  EXPECT_STREQ("3/40", child<CCBPartsGauge>(header, kQuestGauge)->getLabel()->getString());
  header->setExpPoint(7, 8);
  EXPECT_STREQ("7/8", child<CCBPartsGauge>(header, kExpGauge)->getLabel()->getString());
  header->setPvpPoint(2);
  EXPECT_EQ("11000", pips(header));
  // The shadow is hidden on entry, as ReadsThePlayerOnEntry checks, so being visible here is the
  // work of this call.
  header->showShadow(true);
  EXPECT_TRUE(shown(header, kShadow));
}

TEST_F(ScenePartsHeaderTest, AMemberOfTheWrongClassIsLeftNullWithOneErrorLine) {
  // Overwrites the layout from SetUp() under the same name; the level label now has a class the
  // header does not accept.
  write("CCBScenePartsHeader", headerLayout("CCLabelTTF"));
  CCBScenePartsHeader* header = loadHeader();
  ASSERT_NE(nullptr, header);
  EXPECT_EQ(1u, bindingErrors());
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining(
                    "jni/../../Classes/ccb/parts/common/CCBScenePartsHeader function:onAssignCCBMemberVariable"));
  // The member is null, so the call has to do nothing. The label itself is still in the tree and
  // found by its tag, with its text empty.
  header->setLevel(5);
  EXPECT_EQ("", text(header, kLevel)) << "the label of the wrong class is not the header's";
  EXPECT_EQ("full", timer(header, kQuestTimer, kQuestMark)) << "the rest works on";
}

TEST_F(ScenePartsHeaderTest, TheHeaderReadsOnlyBecauseItRegistersTheGauges) {
  EXPECT_EQ(nullptr, Util::loadCustomParts("CCBScenePartsHeader", CCLayerLoader::loader()));
  // One line, although the layout holds two gauges of this class.
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("no loader for class \"CCBPartsGauge\""));
  // The header's own builder loader reads the same file, so the layout is not what failed above.
  EXPECT_NE(nullptr, loadHeader());
}

}  // namespace
}  // namespace headertest
