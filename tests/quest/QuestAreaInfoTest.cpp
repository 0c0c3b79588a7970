// @file The area panels of the chapter top page on the development layouts, filled from chapter summaries: cost and experience for beginners, the gauge, the count-downs, the card slots and the start button.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/Work/tagChaperInfo.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestItemBoostTime.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoBurst.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoDelegate.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoNormal.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoOutbreake.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/common/MConfig.h"
#include "data/user/IUser.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControl.h"
#include "tests/quest/QuestTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace {

// The colour that marks a changed value. Comparing with it tells whether a panel applied a
// beginner rule even where the printed number stays the same.
const ccColor3B kHighlight { 240, 47, 84 };

// Stands in for the page behind the panels and writes each report down as a word and the chapter
// id. The tests compare the whole list, so a missing, doubled or misordered report fails them as
// well as a wrong one.
struct Page : CCBPartsQuestRizerAreaInfoDelegate {
  std::vector<std::string> calls;
  void onPressedAdvanceButton(unsigned id) override { calls.push_back("advance " + std::to_string(id)); }
  void onPressedLockNaviButton(unsigned id) override { calls.push_back("lock " + std::to_string(id)); }
  void questRizerAreaInfoTimeOut(unsigned id) override { calls.push_back("timeOut " + std::to_string(id)); }
  void questStoryButtonClicked(bool toStory) override { calls.push_back(toStory ? "story" : "quest"); }
  void onPressedChangeChapter(unsigned id) override { calls.push_back("chapter " + std::to_string(id)); }
};

class QuestAreaInfoTest : public questtest::QuestPartsTest {
 protected:
  // The home data sits in a shared manager that outlives the test, so it is put back to an empty
  // value here, before the base class tears down its own part.
  void TearDown() override {
    MyPageManager::sharedManager()->setMyPageParamForTests(Work::APIMyPageParam());
    QuestPartsTest::TearDown();
  }
  // A null divisor writes no config row at all, which is a different input from a row that holds
  // "0"; the cost test covers both.
  static void beginner(const char* divisor) {
    beginnerPlayer();
    if (divisor) config("BEGINNER_QUEST_USE_VITAL_DIVISOR", divisor);
  }
  // The tests start from this summary and change single fields of their own copy. Area 2 of 5
  // reads "2/5", and 10 taps of 40 fill a quarter of the gauge. The id 7 comes back in the
  // delegate reports and in the image names that end in 007.
  static Work::tagChaperInfo chapter() {
    Work::tagChaperInfo info;
    info.chapterId = 7;
    info.chapterType = 1;
    info.vitalCost = 10;
    info.experience = 30;
    info.areaCount = 5;
    info.currentAreaPosition = 2;
    info.areaTapTotal = 40;
    info.tapsDone = 10;
    info.clearCount = 3;
    return info;
  }
  // Adds the panel to the scene and sets the delegate before the data, so that a report has a
  // receiver once the summary is in. It returns a value, which rules out the ASSERT macros; a
  // failed creation is recorded and gives null, and callers should check that before use.
  template <class Panel>
  Panel* panel(const Work::tagChaperInfo& info) {
    Panel* made = Panel::createFromCCB();
    EXPECT_NE(nullptr, made);
    if (!made) return nullptr;
    scene()->addChild(made);
    made->setDelegate(&m_page);
    made->setDataInfo(info);
    return made;
  }
  static std::string text(CCLabelTTF* label) { return label->getString(); }

  // Reports arrive long after panel() has returned, for example when a count-down ends, so the
  // receiver belongs to the fixture and not to the helper.
  Page m_page;
};

TEST_F(QuestAreaInfoTest, TheBeginnerCostIsDividedAndHighlightedOnlyWithADivisor) {
  struct Case {
    const char* divisor;
    const char* cost;
    bool highlighted;
  };
  // The cost is 10. With a divisor of 3 the whole-number result is 10 / 3 = 3, highlighted. A
  // divisor of "0" must not be divided by and behaves like a missing row: 10, in the normal
  // colour.
  const Case cases[] = { { "3", "3", true }, { "0", "10", false }, { nullptr, "10", false } };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.divisor ? c.divisor : "absent");
    // Each case writes another divisor, and the last one none, so the tables are created again for
    // every round.
    testsupport::createMasterTable<MConfig>();
    testsupport::createMasterTable<IUser>();
    beginner(c.divisor);
    auto* normal = panel<CCBPartsQuestRizerAreaInfoNormal>(chapter());
    auto* burst = panel<CCBPartsQuestRizerAreaInfoBurst>(chapter());
    ASSERT_NE(nullptr, normal);
    ASSERT_NE(nullptr, burst);
    for (CCLabelTTF* label : { normal->getLabelQuep(), burst->getLabelQuep() }) {
      EXPECT_EQ(c.cost, text(label));
      // Comparing two truth values checks both directions: the highlight has to be there with a
      // divisor and has to be absent without one.
      EXPECT_EQ(c.highlighted, kHighlight == label->getColor());
    }
    EXPECT_EQ("30", text(normal->getLabelExp())) << "no magnification set";
    EXPECT_FALSE(kHighlight == normal->getLabelExp()->getColor());
  }
  // The beginner rows of the last case still apply here. 30 times 1 is 30, so only the colour can
  // show that the magnification was read.
  config("BEGINNER_QUEST_EXP_MAGNIFICATIONS", "1");
  auto* normal = panel<CCBPartsQuestRizerAreaInfoNormal>(chapter());
  EXPECT_EQ("30", text(normal->getLabelExp()));
  EXPECT_TRUE(kHighlight == normal->getLabelExp()->getColor()) << "a magnification of 1 still highlights";
  EXPECT_EQ(0u, bindingErrors());
}

TEST_F(QuestAreaInfoTest, TheGaugeShowsTheTapsOrIsFullInABossArea) {
  Work::tagChaperInfo info = chapter();
  auto* normal = panel<CCBPartsQuestRizerAreaInfoNormal>(info);
  ASSERT_NE(nullptr, normal);
  EXPECT_EQ(40, normal->getGaugeBarAdvance()->getValueMax());
  EXPECT_EQ(10, normal->getGaugeBarAdvance()->getValue());
  EXPECT_EQ("2/5", text(normal->getLabelAreaNo()));
  EXPECT_EQ("3", text(normal->getClearCount()));
  // The summary still says 10 of 40 taps. The boss flag overrides them, and the gauge becomes 1 of
  // 1, which is full whatever the tap counts are.
  info.bossAreaNow = true;
  // The vector's element type is spelled out because the three panels have different classes and
  // are checked through their common base.
  for (CCBPartsQuestRizerAreaInfoBase* shown : std::vector<CCBPartsQuestRizerAreaInfoBase*>{
           panel<CCBPartsQuestRizerAreaInfoNormal>(info), panel<CCBPartsQuestRizerAreaInfoBurst>(info),
           panel<CCBPartsQuestRizerAreaInfoOutbreake>(info) }) {
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(1, shown->getGaugeBarAdvance()->getValueMax());
    EXPECT_EQ(1, shown->getGaugeBarAdvance()->getValue());
  }
}

TEST_F(QuestAreaInfoTest, TheEventPanelsCountToTheEventsEndAndReportItsEnd) {
  beginner(nullptr);
  Work::APIMyPageParam home;
  std::snprintf(home.questEventInfo.burstInfo.endDatetime, sizeof home.questEventInfo.burstInfo.endDatetime, "%s",
                "2026-12-30T12:00:02");
  std::snprintf(home.questEventInfo.outBreakInfo.endDatetime, sizeof home.questEventInfo.outBreakInfo.endDatetime,
                "%s", "2026-12-30T13:00:00");
  // The end times have to be in place before the panels are built below. The two events end about
  // an hour apart, so a panel that read the wrong event would show the wrong limit.
  MyPageManager::sharedManager()->setMyPageParamForTests(home);
  // The two images differ by one pixel in width, which lets the checks below tell from the texture
  // alone which file a panel loaded.
  writeImage("ui_quest_banner_reward_hichancemode_007.jpg", 30, 10);
  writeImage("ui_quest_banner_reward_burst_007.jpg", 31, 10);

  Work::tagChaperInfo info = chapter();
  // This type makes the burst panel choose the high-chance image. The outbreak panel gets the
  // unchanged summary and shows the image with "burst" in its name.
  info.chapterType = CCBPartsQuestRizerAreaInfoBurst::kHighChanceType;
  auto* burst = panel<CCBPartsQuestRizerAreaInfoBurst>(info);
  auto* outbreak = panel<CCBPartsQuestRizerAreaInfoOutbreake>(chapter());
  ASSERT_NE(nullptr, burst);
  ASSERT_NE(nullptr, outbreak);
  EXPECT_EQ(0u, bindingErrors());
  EXPECT_EQ(ZelvothTime::getTimeFromAPIFormatJST("2026-12-30T12:00:02"), burst->getBoostTime()->getLimitTime())
      << "the event's end, not the beginner end";
  EXPECT_EQ(ZelvothTime::getTimeFromAPIFormatJST("2026-12-30T13:00:00"), outbreak->getBoostTime()->getLimitTime());
  EXPECT_FLOAT_EQ(10, burst->getBoostTime()->getLabel()->getFontSize());
  EXPECT_TRUE(kHighlight == burst->getBoostTime()->getLabel()->getColor());
  EXPECT_EQ(30u, burst->getTopBannerImage()->getTexture()->getPixelsWide()) << "the high-chance banner";
  EXPECT_EQ(31u, outbreak->getTopBannerImage()->getTexture()->getPixelsWide());
  EXPECT_EQ("2/5", text(outbreak->getLabelAreaNo()));

  // By now this is the 30-pixel high-chance texture. No image was written for the number 2, so the
  // same texture object has to remain.
  CCTexture2D* layoutBanner = burst->getTopBannerImage()->getTexture();
  burst->setBannerImage(2);
  EXPECT_EQ(layoutBanner, burst->getTopBannerImage()->getTexture()) << "a missing banner changes nothing";

  // Three seconds pass the burst end but not the outbreak end, an hour later. Both panels carry
  // chapter 7 and would report the same text, so a single entry also shows that the outbreak panel
  // stayed silent and that the burst panel did not repeat itself.
  testsupport::advanceSeconds(3.0f);
  EXPECT_EQ(std::vector<std::string>{ "timeOut 7" }, m_page.calls);
}

TEST_F(QuestAreaInfoTest, TheStartButtonReportsALockedOrAnOpenChapter) {
  writeImage("ui_quest_text_btn_go_007.png", 33, 12);
  Work::tagChaperInfo info = chapter();
  info.locked = true;
  auto* normal = panel<CCBPartsQuestRizerAreaInfoNormal>(info);
  ASSERT_NE(nullptr, normal);
  EXPECT_EQ(33u, normal->getSpriteButtonTitle()->getTexture()->getPixelsWide());
  testsupport::TouchSimulator finger;
  finger.tap(normal->getButtonAdvance());
  // Unlocking turns the next tap from a lock report into an advance report. The same call is
  // repeated before the third tap: if it registered the button's handler a second time, that tap
  // would add more than one entry.
  normal->setLock(false);
  finger.tap(normal->getButtonAdvance());
  normal->setLock(false);
  finger.tap(normal->getButtonAdvance());
  EXPECT_EQ((std::vector<std::string>{ "lock 7", "advance 7", "advance 7" }), m_page.calls) << "one report per tap";
}

TEST_F(QuestAreaInfoTest, TheBeginnerNodeShowsOnlyForAnOpenChapterInTheBeginnerPeriod) {
  auto* outside = panel<CCBPartsQuestRizerAreaInfoNormal>(chapter());
  ASSERT_NE(nullptr, outside);
  EXPECT_FALSE(outside->getNodeBeginner()->isVisible());
  EXPECT_TRUE(outside->getNodeNonBeginner()->isVisible());
  EXPECT_EQ(CCBPartsQuestRizerAreaInfoNormal::kNonBeginnerText, text(outside->getLabelNonBeginner()));

  // The first panel was filled before the beginner rows existed, so a new one is built to see the
  // change.
  beginner(nullptr);
  auto* open = panel<CCBPartsQuestRizerAreaInfoNormal>(chapter());
  ASSERT_NE(nullptr, open);
  EXPECT_TRUE(open->getNodeBeginner()->isVisible());
  EXPECT_FALSE(open->getNodeNonBeginner()->isVisible());
  EXPECT_EQ(ZelvothTime::getTimeFromAPIFormatJST("2026-12-31T11:00:00"), open->getBeginnerTime()->getLimitTime());
  EXPECT_EQ(CCBPartsQuestItemBoostTime::eTEXT_MODE_REST, open->getBeginnerTime()->getTextMode());

  // The player is still a beginner here, so the lock alone is what swaps the nodes back.
  Work::tagChaperInfo info = chapter();
  info.locked = true;
  auto* locked = panel<CCBPartsQuestRizerAreaInfoNormal>(info);
  ASSERT_NE(nullptr, locked);
  EXPECT_FALSE(locked->getNodeBeginner()->isVisible());
  EXPECT_TRUE(locked->getNodeNonBeginner()->isVisible());
}

TEST_F(QuestAreaInfoTest, CardSlotsShowTheCardTheQuestionMarkOrOnlyTheLock) {
  Work::tagChaperInfo info = chapter();
  // Only three of the four slots are filled. The last keeps its default and is expected to show
  // just the lock, with the card id -1.
  info.cards[0] = { true, true, false, 101 };   // obtained
  info.cards[1] = { true, false, false, 102 };  // droppable
  info.cards[2] = { true, true, true, 103 };    // obtained, not yet droppable
  auto* normal = panel<CCBPartsQuestRizerAreaInfoNormal>(info);
  ASSERT_NE(nullptr, normal);
  struct Shown {
    bool card, question, lock;
    int cardId;
  };
  const Shown expected[] = {
    { true, false, false, 101 }, { false, true, false, 102 }, { true, false, true, 103 }, { false, false, true, -1 },
  };
  for (int slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(slot);
    const QuestRizerCardSlots::Slot status = normal->getCardStatus(slot);
    ASSERT_NE(nullptr, status.card);
    EXPECT_EQ(expected[slot].card, status.card->isVisible());
    EXPECT_EQ(expected[slot].question, status.question->isVisible());
    EXPECT_EQ(expected[slot].lock, status.lock->isVisible());
    EXPECT_EQ(expected[slot].cardId, status.cardId);
  }
  // The log may already hold this line, so the test compares counts before and after.
  const size_t before = logLinesContaining("Assert failed: 不正なカードインデックス");
  // Valid slots are 0 to 3. Index 4 logs the assertion once and execution goes on with a default
  // slot, whose id is 0 and not the -1 of an unfilled slot.
  const QuestRizerCardSlots::Slot beyond = normal->getCardStatus(4);
  EXPECT_EQ(before + 1, logLinesContaining("Assert failed: 不正なカードインデックス"));
  EXPECT_EQ(0, beyond.cardId);
  EXPECT_FALSE(beyond.obtained);
  EXPECT_TRUE(beyond.notYetDroppable) << "an empty slot, as freshly built";
}

TEST_F(QuestAreaInfoTest, TheStoryBadgeAndTabAndTheSwitchToTheStoryView) {
  auto* normal = panel<CCBPartsQuestRizerAreaInfoNormal>(chapter());
  ASSERT_NE(nullptr, normal);
  EXPECT_FALSE(normal->getNodeStoryBadge()->isVisible()) << "hidden on entry";
  normal->showStoryBadge(true, false);
  EXPECT_TRUE(normal->getNodeStoryBadge()->isVisible());
  normal->hideStoryTab(true);
  EXPECT_FALSE(normal->getSpriteTabStory()->isVisible());
  EXPECT_FALSE(normal->getLabelTabStory()->isVisible());
  normal->hideStoryTab(false);
  EXPECT_TRUE(normal->getLabelTabStory()->isVisible());
  normal->storyBtnClicked(nullptr, CCControlEventTouchUpInside);
  // The exact match also shows that changing the badge and the tab above reported nothing to the
  // page.
  EXPECT_EQ(std::vector<std::string>{ "story" }, m_page.calls);
  EXPECT_EQ(std::vector<std::string>{ "se_1005.mp3" }, effects());
}

}  // namespace
