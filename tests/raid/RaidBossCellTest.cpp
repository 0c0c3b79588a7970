// @file The raid boss cell and its rescue twin: the figure's layout, the texts, the escape
// count-down with its popup, the result form, and the rescue progress.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossZv.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellBoss.h"
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseCellBoss.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/raid/MRaidBoss.h"
#include "data/master/raid/MRaidBossLevel.h"
#include "engine/base/CCArray.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/raid/RaidPartsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/RaidCellDevLayouts.h"

namespace raidtest {
namespace {

// The order is the icon index: SetUp writes these pictures into the bundle, and the rescue tests
// expect icon i to show kIcons[i], so a reordering here breaks them.
const char* const kIcons[] = { "ui_rescue_event_gaugeicon_001.png", "ui_rescue_event_gaugeicon_003.png",
                               "ui_rescue_event_gaugeicon_005.png" };

// Each test gets its own layouts, pictures and master rows, then fills the advance record
// (preparation) or the execute record (result) in GameDataManager and makes a cell load it. The
// load calls take no boss id, so the record has to be stored before them.
class RaidBossCellTest : public RaidPartsTest {
 protected:
  void SetUp() override {
    RaidPartsTest::SetUp();
    // Each entry pairs the layout's file name (first) with its builder (second).
    for (const auto& layout : devlayouts::raidCellLayouts()) layout.second.writeTo(m_files.bundle(), layout.first);
    writeLayoutBuilder("CCBPartsSmallPopup.ccbi", devlayouts::popupMaster());
    writeLayoutBuilder("CCBPartsPopupButton.ccbi", devlayouts::popupButton());
    writeLayoutBuilder("CCBPartsPopupContainer.ccbi", devlayouts::popupContainer());
    for (const char* icon : kIcons) writeImage(icon);
    writeImage("ui_rescue_event_gauge_success_on.png");
    // The tables have to exist before the rows below go in.
    createTable(Data::MasterRowLayout<MRaidBoss>::get());
    createTable(Data::MasterRowLayout<MRaidBossLevel>::get());
    // Boss 1 is the common boss and boss 7 the rare one: with rarity 11 its rare flag is expected
    // to show, with rarity 1 it is not.
    addBoss(1, "影の竜", 1);
    addBoss(7, "星喰い", 11);
    // Level 25 is the one level with a row, and its hp of 100 is the maximum in texts such as
    // "60/100". A record with another level finds no maximum.
    insertRow("MRaidBossLevel", { { "bossId", "1" }, { "bossLevel", "25" }, { "hp", "100" } });
    insertRow("MRaidBossLevel", { { "bossId", "7" }, { "bossLevel", "25" }, { "hp", "100" } });
  }

  void writeLayoutBuilder(const std::string& name, const testsupport::LayoutBuilder& layout) const {
    layout.writeTo(m_files.bundle(), name);
  }
  static void addBoss(int bossId, const char* name, int rarity) {
    insertRow("MRaidBoss", { { "bossId", std::to_string(bossId) }, { "bossName", name },
                             { "rarityType", std::to_string(rarity) } });
  }
  // Returns the shared record itself, not a copy, so a test can change single fields after
  // storeAdvance and the cell reads the changed values.
  static Work::APIRaidBossAdvanceParam& advance() {
    return Data::GameDataManager::sharedManager()->raidGameData().bossAdvance;
  }
  static Work::APIRaidBossExecuteParam& execute() {
    return Data::GameDataManager::sharedManager()->raidGameData().bossExecute;
  }
  // Stores a level 25 boss that escapes escapeIn seconds from now(). It overwrites just the fields
  // named here, so a test that wants another level sets it after this call.
  static void storeAdvance(int bossId, int remainHp, long escapeIn, int attribute = 1) {
    Work::APIRaidBossAdvanceParam& stored = advance();
    stored.bossId = bossId;
    stored.bossLevel = 25;
    stored.remainHp = remainHp;
    stored.subjugationPoint = 340;
    stored.bossAttribute = attribute;
    const std::string escape = ZelvothTime::getAPIFormat(now() + escapeIn);
    // The field is a fixed char array; snprintf cuts the text to its size and still ends it with a
    // null.
    snprintf(stored.escapeDatetime, sizeof stored.escapeDatetime, "%s", escape.c_str());
  }

  // Puts the cell into the running scene and hands the same pointer back. A null passes through
  // untouched, so the caller's ASSERT_NE reports the failed creation instead of a crash here. The
  // template keeps the rescue cell's own type for its extra getters.
  template <class Cell>
  Cell* shown(Cell* cell) {
    if (!cell) return nullptr;
    cell->setPosition(10, 100);
    scene()->addChild(cell);
    return cell;
  }

  static std::string text(CCLabelTTF* label) { return label ? label->getString() : "<none>"; }
  // Compares texture pointers, not pixels: this relies on the resource manager handing out the
  // same texture object for the same image name.
  static bool shows(CCSprite* sprite, const char* image) {
    return sprite && sprite->getTexture() == Data::ResourceManager::sharedResourceManager()->getDBTexture(image, true);
  }
  // Returns every open popup whose text equals the message, so a test can tell one popup from a
  // repeated one. Popups without a text label are passed over.
  std::vector<CCBPartsPopupMaster*> escapePopups(const char* message) const {
    std::vector<CCBPartsPopupMaster*> found;
    for (CCBPartsPopupMaster* popup : popups()) {
      CCLabelTTF* label = popup->getContainerStringLabel();
      if (label && std::string(label->getString()) == message) found.push_back(popup);
    }
    return found;
  }
  static std::string buttonText(CCBPartsPopupMaster* popup, int type) {
    CCBPartsPopupButton* button = popup->getButton(type);
    return button && button->getButtonLabel() ? button->getButtonLabel()->getString() : "<none>";
  }
};

TEST_F(RaidBossCellTest, TheEscapeCountdownShowsTheTimeLeftAndOpensThePopupOnceAtZero) {
  // 3 h 5 min 7 s are 11107 seconds; the label is expected to write the hours without a leading
  // zero, the minutes and seconds with two digits.
  storeAdvance(1, 60, 3 * 3600 + 5 * 60 + 7);
  CCBPartsRaidCellBoss* cell = shown(CCBPartsRaidCellBoss::createFromCCB());
  ASSERT_NE(nullptr, cell);
  cell->loadBossPreparation(false);
  EXPECT_EQ("3:05:07", text(cell->getEscapeTimeLabel()));
  // 120 hours is past what the label shows: it stops at 99:00:00 instead of growing a third hour
  // digit.
  cell->setEscapeTimeLabel(ZelvothTime::getAPIFormat(now() + 120L * 3600).c_str());
  EXPECT_EQ("99:00:00", text(cell->getEscapeTimeLabel()));
  // A new escape time replaces the running one, which saves the test from waiting out the hours.
  // Below one hour the hour part is dropped, hence "00:02".
  cell->setEscapeTimeLabel(ZelvothTime::getAPIFormat(now() + 2).c_str());
  EXPECT_EQ("00:02", text(cell->getEscapeTimeLabel()));

  // Steps of 1.2 s put each check clear of a second's edge: after 1.2 s one of the two seconds is
  // gone, after 2.4 s both are.
  testsupport::advanceSeconds(1.2f);
  EXPECT_EQ("00:01", text(cell->getEscapeTimeLabel()));
  EXPECT_TRUE(escapePopups("討伐に失敗しました。").empty());
  testsupport::advanceSeconds(1.2f);
  EXPECT_EQ("00:00", text(cell->getEscapeTimeLabel()));
  ASSERT_EQ(1u, escapePopups("討伐に失敗しました。").size());
  // The time stays at zero from here on, so a cell that tested for zero in each frame without
  // remembering it would open more popups during these two seconds.
  testsupport::advanceSeconds(2.0f);
  EXPECT_EQ(1u, escapePopups("討伐に失敗しました。").size()) << "not again in later frames";
  CCBPartsPopupMaster* popup = escapePopups("討伐に失敗しました。").front();
  // The positive button belongs to scene 14006 and the negative one to 14000, which the next test
  // checks by calling the handlers.
  EXPECT_EQ("出現中レイドボス", buttonText(popup, PopupMasterTypes::kPositive));
  EXPECT_EQ("イベントTOP", buttonText(popup, PopupMasterTypes::kNegative));
}

// Calls the popup's handlers directly with a null popup, so neither a stored record nor a run-out
// count-down is needed; what counts is the scene number each one asks for.
TEST_F(RaidBossCellTest, TheEscapePopupsButtonsLeadToTheAppearedBossesOrTheTop) {
  struct Case {
    bool rescue;
    int positive;
    // Shared by the negative and the neutral button.
    int other;
  };
  // The rescue scenes lie 500 above the raid's: 14006 becomes 14506 and 14000 becomes 14500.
  for (const Case& c : { Case { false, 14006, 14000 }, Case { true, 14506, 14500 } }) {
    // The conditional turns the rescue cell into a pointer to its base class, so the same member
    // function pointers below work on both cells.
    CCBPartsRaidCellBoss* cell = c.rescue ? CCBPartsRaidReverseCellBoss::createFromCCB() : CCBPartsRaidCellBoss::createFromCCB();
    ASSERT_NE(nullptr, cell);
    const struct {
      void (CCBPartsRaidCellBoss::*press)(CCBPartsPopupMaster*);
      int scene;
    } presses[] = { { &CCBPartsRaidCellBoss::pressedPopupPositiveButton, c.positive },
                    { &CCBPartsRaidCellBoss::pressedPopupNegativeButton, c.other },
                    { &CCBPartsRaidCellBoss::pressedPopupNeutralButton, c.other } };
    for (const auto& press : presses) {
      (cell->*press.press)(nullptr);
      // Has to stop the test here, as back() on an empty list is undefined.
      ASSERT_FALSE(askedScenes().empty());
      EXPECT_EQ(press.scene, askedScenes().back()) << (c.rescue ? "rescue" : "raid");
      // A fresh SceneManager for the next press, so that a scene change asked for by this one is
      // not still pending then.
      SceneManager::destroyInstance();
      SceneManager::createInstance()->create();
    }
  }
}

TEST_F(RaidBossCellTest, TheRescuePopupHasItsOwnTexts) {
  // The boss escapes after one second, so the 1.5 s below run past zero and the rescue cell opens
  // its own popup.
  storeAdvance(1, 60, 1);
  CCBPartsRaidReverseCellBoss* cell = shown(CCBPartsRaidReverseCellBoss::createFromCCB());
  ASSERT_NE(nullptr, cell);
  cell->loadBossPreparation(false);
  testsupport::advanceSeconds(1.5f);
  // An ASSERT, because front() below needs at least one popup.
  ASSERT_EQ(1u, escapePopups("お助けに失敗しました。").size());
  EXPECT_EQ("出現中\nアクシデント", buttonText(escapePopups("お助けに失敗しました。").front(), PopupMasterTypes::kPositive));
}

TEST_F(RaidBossCellTest, AMissingPreparationLayoutFallsBackToTheCommonBossLayout) {
  // Boss 7's layouts are made from boss 1's figure, written under the file names the cell looks
  // for; the id appears there with three digits, 7 as 007.
  testsupport::LayoutBuilder figure;
  for (const auto& layout : devlayouts::raidCellLayouts()) {
    if (layout.first == "CCBPartsRaidBoss001.ccbi") figure = layout.second;
  }
  writeLayoutBuilder("CCBPartsRaidBoss007.ccbi", figure);
  storeAdvance(7, 60, 600);
  CCBPartsRaidCellBoss* cell = shown(CCBPartsRaidCellBoss::createFromCCB());
  ASSERT_NE(nullptr, cell);
  cell->loadBossPreparation(true);
  EXPECT_EQ("CCBPartsRaidBoss007", cell->getBossLayoutName()) << "no CCBPartsRaidBossPrepare007.ccbi";
  ASSERT_NE(nullptr, cell->getBoss());
  // The fallback figure gets the same treatment as any other: it hangs under the boss node at (0,
  // -192).
  EXPECT_FLOAT_EQ(0, cell->getBoss()->getPositionX());
  EXPECT_FLOAT_EQ(-192, cell->getBoss()->getPositionY());
  EXPECT_EQ(cell->getBossNode(), cell->getBoss()->getParent());

  // Adds the preparation layout after the first cell has already missed it. The new cell must find
  // it, so a miss may not be remembered from one load to the next.
  writeLayoutBuilder("CCBPartsRaidBossPrepare007.ccbi", figure);
  CCBPartsRaidCellBoss* prepared = shown(CCBPartsRaidCellBoss::createFromCCB());
  ASSERT_NE(nullptr, prepared);
  prepared->loadBossPreparation(true);
  EXPECT_EQ("CCBPartsRaidBossPrepare007", prepared->getBossLayoutName()) << "the preparation layout when it is there";
  EXPECT_NE(nullptr, prepared->getBoss());
}

TEST_F(RaidBossCellTest, ThePreparationShowsTheBossAndThePointMarkOnlyForARareBossAskedFor) {
  struct Case {
    int bossId;
    bool showPoint;
    bool pointShown;
  };
  // The point mark needs both conditions: boss 7 loses it when it is not asked for, and boss 1
  // does not get it even when it is.
  for (const Case& c : { Case { 7, true, true }, Case { 7, false, false }, Case { 1, true, false } }) {
    storeAdvance(c.bossId, 60, 600);
    CCBPartsRaidCellBoss* cell = shown(CCBPartsRaidCellBoss::createFromCCB());
    ASSERT_NE(nullptr, cell);
    cell->loadBossPreparation(c.showPoint);
    EXPECT_EQ(c.pointShown, cell->getPointNode()->isVisible()) << c.bossId << " " << c.showPoint;
    // The rare flag follows the boss alone; showPoint has no say in it.
    EXPECT_EQ(c.bossId == 7, cell->getRareFlag()->isVisible());
    if (!c.pointShown) continue;
    // Read before a frame has run, so this is the fade's starting value; one second later it has
    // reached full opacity.
    EXPECT_EQ(0, cell->getPointLabel()->getOpacity()) << "fades in from 0";
    testsupport::advanceSeconds(1.0f);
    EXPECT_EQ(255, cell->getPointLabel()->getOpacity());
  }
  CCBPartsRaidCellBoss* cell = shown(CCBPartsRaidCellBoss::createFromCCB());
  storeAdvance(1, 60, 600);
  cell->loadBossPreparation(false);
  EXPECT_EQ("影の竜", text(cell->getNameLabel()));
  EXPECT_EQ("Lv.25", text(cell->getLevelLabel()));
  EXPECT_EQ("340", text(cell->getContributeLabel()));
  EXPECT_EQ("60/100", text(cell->getHpLabel()));
  EXPECT_TRUE(cell->getHpLabel()->isVisible());
  // The gauge is read after one frame, whereas the texts above are there as soon as the load
  // returns.
  testsupport::advanceFrames(1);
  EXPECT_EQ(100, cell->getGauge()->getValueMax());
  EXPECT_EQ(60, cell->getGauge()->getValue());
  // The important label starts where the point text ends, so its place depends on the width of
  // that text and has to be set after it.
  EXPECT_FLOAT_EQ(cell->getPointLabel()->getPositionX() + cell->getPointLabel()->getContentSize().width,
                  cell->getImportantLabel()->getPositionX());
}

TEST_F(RaidBossCellTest, TheHpTextIsHiddenWithoutTheLevelRow) {
  storeAdvance(1, 60, 600);
  // Comes after storeAdvance, which sets level 25. Level 26 has no row and so no maximum HP, and
  // the cell hides the text rather than show a wrong one.
  advance().bossLevel = 26;
  CCBPartsRaidCellBoss* cell = shown(CCBPartsRaidCellBoss::createFromCCB());
  ASSERT_NE(nullptr, cell);
  cell->loadBossPreparation(false);
  EXPECT_FALSE(cell->getHpLabel()->isVisible());
}

TEST_F(RaidBossCellTest, TheResultRunsTheWinTimelineThenTheFiguresWinWithItsSound) {
  // The result form reads the execute record; no advance record is stored in this test.
  execute().bossId = 1;
  execute().bossLevel = 25;
  execute().remainHp = 0;
  execute().subjugationPoint = 900;
  CCBPartsRaidCellBoss* cell = shown(CCBPartsRaidCellBoss::createFromCCB());
  ASSERT_NE(nullptr, cell);
  cell->loadBossResult();
  EXPECT_EQ("CCBPartsRaidBoss001", cell->getBossLayoutName());
  EXPECT_FALSE(cell->getEscapeTimeNode()->isVisible());
  EXPECT_FALSE(cell->getGauge()->isVisible());
  EXPECT_FALSE(cell->getPointNode()->isVisible());
  EXPECT_EQ("900", text(cell->getContributeLabel()));
  EXPECT_EQ("0/100", text(cell->getHpLabel()));
  ASSERT_NE(nullptr, cell->getBoss());
  // Drops the sounds played up to now, so the list below holds what the animations alone trigger.
  clearEffects();
  // At 0.2 s the cell's own win timeline still runs and is silent. By 0.7 s the figure has gone
  // over to its "Win" sequence and played its sound; comparing the whole list also rules out a
  // second one.
  testsupport::advanceSeconds(0.2f);
  EXPECT_TRUE(effects().empty()) << "winAnimation runs first";
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ((std::vector<std::string> { "se_5006.mp3" }), effects());
  EXPECT_STREQ("Win", cell->getBoss()->getAnimationManager()->getRunningSequenceName());
  // Three more seconds give a count-down left running by mistake the time to open its popup.
  testsupport::advanceSeconds(3.0f);
  EXPECT_TRUE(escapePopups("討伐に失敗しました。").empty()) << "no count-down in the result";
}

TEST_F(RaidBossCellTest, RescueProgressIconsFollowTheRemainingHp) {
  struct Case {
    int remaining;
    int icons;
    bool star;
    const char* hp;
    int gauge;
  };
  // The text and the gauge show progress, not what remains: 100 - 56 = 44. At 44 no icon is lit,
  // at 78 all three are, and the star waits for the full 100.
  const Case cases[] = { { 56, 0, false, "44/100", 44 }, { 22, 3, false, "78/100", 78 }, { 0, 3, true, "100/100", 100 } };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remaining);
    // The attribute 2 ends up as the suffix of the figure's layout name, CCBPartsRescueBoss001_2.
    storeAdvance(1, c.remaining, 600, 2);
    CCBPartsRaidReverseCellBoss* cell = CCBPartsRaidReverseCellBoss::createFromCCB();
    ASSERT_NE(nullptr, cell);
    cell->loadBossPreparation(false);
    // This cell joins the scene after its load, unlike those above, so the load must not depend on
    // the cell being in a scene.
    shown(cell);
    testsupport::advanceFrames(1);
    for (int i = 0; i < CCBPartsRaidReverseCellBoss::kIconCount; ++i) {
      // Comparing two booleans checks both directions: icons below the count show their picture,
      // and the others must not.
      EXPECT_EQ(i < c.icons, shows(cell->getIcon(i), kIcons[i])) << "icon " << i;
    }
    EXPECT_EQ(c.star, shows(cell->getSuccessSprite(), "ui_rescue_event_gauge_success_on.png"));
    EXPECT_EQ(c.hp, text(cell->getHpLabel()));
    EXPECT_EQ(c.gauge, cell->getGauge()->getValue());
    EXPECT_TRUE(cell->getHintSprite()->isVisible());
    EXPECT_EQ("CCBPartsRescueBoss001_2", cell->getBossLayoutName());
  }
}

TEST_F(RaidBossCellTest, TheRescueResultShowsCompleteProgress) {
  execute().bossId = 1;
  execute().bossLevel = 25;
  // In the preparation form, 40 of 100 left would read "60/100". The result form ignores the
  // remaining HP and expects full progress, all icons and the star.
  execute().remainHp = 40;
  execute().bossAttribute = 3;
  CCBPartsRaidReverseCellBoss* cell = CCBPartsRaidReverseCellBoss::createFromCCB();
  ASSERT_NE(nullptr, cell);
  cell->loadBossResult();
  shown(cell);
  testsupport::advanceFrames(1);
  EXPECT_TRUE(cell->isResultMode());
  EXPECT_EQ("CCBPartsRescueBoss001_3", cell->getBossLayoutName());
  EXPECT_EQ("100/100", text(cell->getHpLabel()));
  EXPECT_FALSE(cell->getEscapeTimeNode()->isVisible());
  EXPECT_TRUE(shows(cell->getSuccessSprite(), "ui_rescue_event_gauge_success_on.png"));
  for (int i = 0; i < CCBPartsRaidReverseCellBoss::kIconCount; ++i) EXPECT_TRUE(shows(cell->getIcon(i), kIcons[i]));
}

}  // namespace
}  // namespace raidtest
