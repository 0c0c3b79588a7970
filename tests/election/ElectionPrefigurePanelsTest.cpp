// @file The daily ranking prediction's panels on fixture layouts: choosing students, the candidates' order, the titles by mode, three shown rows and the stamps' times.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/election/CCBPartsElectionDailyPrefigureCheckContainer.h"
#include "Classes/ccb/parts/election/CCBPartsElectionDailyPrefigureContainer.h"
#include "Classes/ccb/parts/election/CCBPartsElectionDailyPrefigureResultContainer.h"
#include "Classes/ccb/parts/election/ElectionPrefigureRules.h"
#include "data/master/character/MCharacter.h"
#include "data/master/character/MCharacterThumbnail.h"
#include "data/master/common/MBanner.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"
#include "Classes/ccb/parts/election/ElectionRankingTab.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/scene/CCMenuItemSprite.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/ManualClock.h"
#include "tools/dev-layouts/StoryCatalogDevLayouts.h"
#include "engine/base/CCString.h"
#include "engine/ui/CCControlButton.h"

namespace electiontest {
namespace {

using popupstest::layouts::label;
using popupstest::layouts::node;
using testsupport::LayoutNode;

// The student id is left at its default, and `allChosen` counts such a row as still waiting for a
// student.
Work::DailyRankingPrefigure place(int ranking) {
  Work::DailyRankingPrefigure row;
  row.prefigureRanking = ranking;
  return row;
}

// The arguments are place, predicted student and actual student. Equal ids make a hit, so
// `result(2, 13, 13)` is one and `result(1, 11, 12)` is a miss.
Work::PrefigureResult result(int ranking, int predicted, int actual) {
  Work::PrefigureResult row;
  row.prefigureRanking = ranking;
  row.prefigureCharacterId = predicted;
  row.prefigureResultCharacterId = actual;
  return row;
}

// A panel with the three numbered slots of `holders` under the title.
LayoutNode slottedPanel(const std::string& className, const std::vector<std::string>& holders) {
  LayoutNode panel(className);
  panel.contentSize(270, 300).child(label("ccbLabelTitle_"));
  // Slots are numbered from 1 in the layout, while the panels' getters count from 0: `getSlot(2)`
  // is the holder `ccbNodeSlot3_`. The holders stand at y 220, 140 and 60.
  for (int slot = 1; slot <= 3; ++slot) {
    const std::string n = std::to_string(slot);
    LayoutNode holder = node("ccbNodeSlot" + n + "_", 0, 300 - 80.0f * slot);
    holder.child(label("ccbLabelRank" + n + "_"));
    // A slot gets one 60 by 60 node per entry of `holders`, with the slot number and an underscore
    // added to the name: `ccbNodeIcon` gives `ccbNodeIcon1_` to `ccbNodeIcon3_`.
    for (const std::string& name : holders) holder.child(node(name + n + "_").contentSize(60, 60));
    panel.child(holder);
  }
  return panel;
}

// Gives each test three students with thumbnails and the layout of the choosing panel. The check
// and result panels' layouts are written by the tests that load them.
class ElectionPrefigurePanelsTest : public popupstest::PopupMasterTest {
 protected:
  void SetUp() override {
    // The base comes first, because the tables, images and layouts below go into what it prepares.
    PopupMasterTest::SetUp();
    createTable(Data::MasterRowLayout<MCharacter>::get());
    createTable(Data::MasterRowLayout<MCharacterThumbnail>::get());
    createTable(Data::MasterRowLayout<MBanner>::get());
    // The ids are deliberately not in phonetic order: あい (12), はな (11), みお (13) is the order in
    // which the candidates must appear. An order by id would begin with 11.
    const char* const students[][3] = { { "11", "ハナ", "はな" }, { "12", "アイ", "あい" }, { "13", "ミオ", "みお" } };
    for (const auto& student : students) {
      insertRow("MCharacter", { { "characterId", student[0] }, { "attribute", "1" }, { "name", student[1] },
                                { "phoneticName", student[2] } });
      insertRow("MCharacterThumbnail", { { "characterId", student[0] }, { "faceType", "1" }, { "costumeType", "1" },
                                         { "thumbnailPath", std::string("face_") + student[0] + ".png" } });
      writeImage(std::string("face_") + student[0] + ".png", 40, 40);
    }
    // The cover of a missed prediction is drawn from this image. Its width of 142 matters: the
    // stamp test expects 71 on screen, which is half of it.
    writeImage("ui_common_chara_bg_desable.png", 142, 142);
    writeImage("ui_common_chara_bg_rose.png", 40, 40);
    // This layout has a size but no children, so the rows, buttons and icon holders that the tests
    // reach come from the panel and not from here.
    LayoutNode choosing("CCBPartsElectionDailyPrefigureContainer");
    choosing.contentSize(270, 100);
    writeLayout("CCBPartsElectionDailyPrefigureContainer", choosing);
  }

  testsupport::ManualClock m_clock;
};

TEST_F(ElectionPrefigurePanelsTest, EveryRowNeedsAStudentAndTwoRowsMayShareOne) {
  CCBPartsElectionDailyPrefigureContainer* panel = CCBPartsElectionDailyPrefigureContainer::createFromCCB();
  ASSERT_NE(nullptr, panel);
  const std::vector<Work::DailyRankingPrefigure> places = { place(1), place(2) };
  // Student 99 has no row in `MCharacter`, so three candidates are expected from four ids.
  const std::vector<int> ids = { 11, 12, 13, 99 };
  // Both calls take the address of a local vector. The vectors live until the end of the test, so
  // it makes no difference here whether the panel copies them or keeps the pointers.
  panel->setCharacterList(&ids);
  panel->setData(&places);
  ASSERT_EQ(3u, panel->getCandidates().size()) << "a student without a master row is no candidate";
  EXPECT_EQ(12, panel->getCandidates()[0].characterId) << "あい";
  EXPECT_EQ(11, panel->getCandidates()[1].characterId) << "はな";
  EXPECT_EQ(13, panel->getCandidates()[2].characterId) << "みお";
  EXPECT_FALSE(ElectionPrefigureRules::allChosen(panel->getPrefigureList()));
  // The layout gives a height of 100, so the panel has to set its own height from the two rows it
  // was given.
  const float emptyHeight = panel->getContentSize().height;
  EXPECT_GT(emptyHeight, 2 * CCBPartsElectionDailyPrefigureContainer::kRowHeight) << "the height follows the rows";

  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonTitlePopup("予想する", "キャンセル", "", PopupUtil::kLargePopup,
                                                                  "デイリーランキング予想", nullptr);
  ASSERT_NE(nullptr, popup);
  // The two are linked both ways: the popup shows the panel, and the panel needs the popup to
  // switch its first button as choices are made.
  popup->setContainer(panel);
  panel->setPopup(popup);
  open(popup);
  // Asks the button anew at each call, so the same lambda can follow its state through the choices
  // below.
  const auto firstButtonEnabled = [popup] {
    return popup->getButton(PopupMasterTypes::kPositive)->getButtonImage()->isEnabled();
  };
  EXPECT_FALSE(firstButtonEnabled());

  // The count so far is the baseline. Only the difference is checked, so layouts done while the
  // panel was set up don't matter.
  const int layouts = panel->getLayoutCount();
  // The arguments are the row and the index among the sorted candidates, both from 0. Index 1 is
  // はな, so student 11 goes into the first row.
  panel->choose(0, 1);
  EXPECT_EQ(layouts + 1, panel->getLayoutCount());
  // Exactly one child shows that an icon was put in and that none was stacked on another.
  EXPECT_EQ(1u, panel->getRowIconHolder(0)->getChildrenCount());
  panel->choose(0, 1);
  EXPECT_EQ(layouts + 1, panel->getLayoutCount()) << "the same student again lays nothing out";
  EXPECT_FALSE(ElectionPrefigureRules::allChosen(panel->getPrefigureList()));
  EXPECT_FALSE(firstButtonEnabled()) << "one row still waits";
  // The second row takes the student the first already has. Two places may name the same student,
  // so this choice counts and completes the list.
  panel->choose(1, 1);
  EXPECT_TRUE(firstButtonEnabled()) << "both rows have the same student";
  const std::vector<Work::DailyRankingPrefigure> chosen = panel->getPrefigureList();
  ASSERT_EQ(2u, chosen.size());
  EXPECT_EQ(11, chosen[0].characterId);
  EXPECT_EQ(11, chosen[1].characterId);
  // The place comes from the row given to `setData`; choosing a student must leave it alone.
  EXPECT_EQ(2, chosen[1].prefigureRanking);
  EXPECT_TRUE(ElectionPrefigureRules::allChosen(chosen));
}

TEST_F(ElectionPrefigurePanelsTest, TheCheckPanelShowsItsTitleAndAtMostThreeRows) {
  // The layout has to be in the bundle before `createFromCCB` loads the panel by that name.
  writeLayout("CCBPartsElectionDailyPrefigureCheckContainer",
              slottedPanel("CCBPartsElectionDailyPrefigureCheckContainer", { "ccbNodeIcon" }));
  CCBPartsElectionDailyPrefigureCheckContainer* panel = CCBPartsElectionDailyPrefigureCheckContainer::createFromCCB();
  ASSERT_NE(nullptr, panel);
  // Place 5 sits in the second slot, so the label below can only read 5位 if it shows the row's own
  // place and not the slot's number.
  std::vector<Work::DailyRankingPrefigure> two = { place(1), place(5) };
  two[1].characterId = 12;
  // Mode 1 tells the player that the prediction is already made, and mode 0 asks whether to make
  // it. The rows are the same in both calls.
  panel->setData(1, &two);
  EXPECT_EQ("下記の生徒で予想中です。\n明日の結果をお楽しみに！", std::string(panel->getTitleLabel()->getString()));
  EXPECT_EQ("5位", std::string(panel->getRankLabel(1)->getString()));
  EXPECT_TRUE(panel->getSlot(1)->isVisible());
  // With two rows the third slot is hidden, so its empty holder and label don't show.
  EXPECT_FALSE(panel->getSlot(2)->isVisible());
  // A second `setData` on the same panel has to replace the title of the first.
  panel->setData(0, &two);
  EXPECT_EQ("下記の生徒で予想しますか？", std::string(panel->getTitleLabel()->getString()));
}

TEST_F(ElectionPrefigurePanelsTest, ResultTitlesFollowTheirMode) {
  const std::vector<Work::PrefigureResult> misses = { result(1, 11, 12) };
  const std::vector<Work::PrefigureResult> oneHit = { result(1, 11, 12), result(2, 13, 13) };
  // One hit among the rows is enough, whatever the flag says. The flag only tells the two kinds of
  // miss apart: true invites the player to try again today, false thanks them for taking part.
  EXPECT_EQ(ElectionPrefigureRules::kResultHit, ElectionPrefigureRules::resultMode(oneHit, false));
  EXPECT_EQ(ElectionPrefigureRules::kResultMiss, ElectionPrefigureRules::resultMode(misses, true));
  EXPECT_EQ(ElectionPrefigureRules::kResultMissLastDay, ElectionPrefigureRules::resultMode(misses, false));
  // Titles are picked by number: 0 for a miss with another try today, 1 for a miss with none left,
  // 2 for a hit.
  EXPECT_STREQ("残念...\nまた今日もチャレンジしよう!", ElectionPrefigureRules::resultTitle(0));
  EXPECT_STREQ("残念...\nご参加いただきありがとうございました!", ElectionPrefigureRules::resultTitle(1));
  EXPECT_STREQ("見事的中した順位のプレゼントを\nお送りいたしました。", ElectionPrefigureRules::resultTitle(2));
}

TEST_F(ElectionPrefigurePanelsTest, StampsComeRowByRowAndAMissIsCoveredAfterItsWait) {
  writeLayout("CCBPartsElectionDailyPrefigureResultContainer",
              slottedPanel("CCBPartsElectionDailyPrefigureResultContainer", { "ccbNodePredicted", "ccbNodeActual" }));
  testsupport::LayoutBuilder stamp;
  // The stamp's layout needs both timelines by these names, since the panel runs "Good" on a hit
  // and "Bad" on a miss. The root is a plain node because only the timing is looked at.
  stamp.sequence("Good", 0.5f).sequence("Bad", 0.5f).root(LayoutNode("CCNode"));
  stamp.writeTo(m_files.bundle(), "CCBPartsElectionStampAnime.ccbi");
  CCBPartsElectionDailyPrefigureResultContainer* panel = CCBPartsElectionDailyPrefigureResultContainer::createFromCCB();
  ASSERT_NE(nullptr, panel);
  // The stamps come over time, so the panel must be in the running scene for its actions to
  // advance.
  scene()->addChild(panel);
  // A hit, a miss, a hit, and a fourth row for which the layout has no slot. `setData` has to take
  // the longer list and fill the three slots.
  const std::vector<Work::PrefigureResult> four = { result(1, 11, 11), result(2, 12, 13), result(3, 13, 13),
                                                    result(4, 11, 12) };
  panel->setData(2, &four);
  EXPECT_EQ("見事的中した順位のプレゼントを\nお送りいたしました。", std::string(panel->getTitleLabel()->getString()));
  EXPECT_TRUE(panel->getSlot(2)->isVisible());
  EXPECT_EQ("3位", std::string(panel->getRankLabel(2)->getString()));

  // The first stamp is due 0.7 s after `setData`. At 0.65 s there is none yet, and at 0.75 s it is
  // there.
  testsupport::advanceSeconds(0.65f);
  EXPECT_EQ(nullptr, panel->getStamp(0));
  testsupport::advanceSeconds(0.1f);
  ASSERT_NE(nullptr, panel->getStamp(0)) << "0.7 s";
  EXPECT_EQ(nullptr, panel->getStamp(1));
  // The animation manager of a loaded layout is kept as its root's user object, which is how the
  // running timeline can be asked for.
  auto* timelines = dynamic_cast<CCBAnimationManager*>(panel->getStamp(0)->getUserObject());
  ASSERT_NE(nullptr, timelines);
  // The timeline lasts 0.5 s and began about 0.05 s ago, so it is still running and has a name.
  EXPECT_STREQ("Good", timelines->getRunningSequenceName());
  // The first row is a hit, and a hit leaves the predicted face uncovered.
  EXPECT_EQ(nullptr, panel->getPredictedHolder(0)->getChildByTag(CCBPartsElectionDailyPrefigureResultContainer::kCoverTag));

  // About 1.45 s have passed. Row after row follows at 0.7 s, so the second stamp came at 1.4 s.
  testsupport::advanceSeconds(0.7f);
  ASSERT_NE(nullptr, panel->getStamp(1)) << "1.4 s";
  timelines = dynamic_cast<CCBAnimationManager*>(panel->getStamp(1)->getUserObject());
  ASSERT_NE(nullptr, timelines);
  EXPECT_STREQ("Bad", timelines->getRunningSequenceName());
  // The cover is found by its tag in the holder of the predicted face, and it is there as soon as
  // the stamp is, though still nearly transparent.
  auto* cover = dynamic_cast<CCSprite*>(
      panel->getPredictedHolder(1)->getChildByTag(CCBPartsElectionDailyPrefigureResultContainer::kCoverTag));
  ASSERT_NE(nullptr, cover);
  EXPECT_FLOAT_EQ(71.0f, cover->boundingBox().size.width);
  // No red in the colour: the cover darkens the face. The 142 wide image is shown at half its
  // size.
  EXPECT_EQ(0, cover->getColor().r);
  // The cover waits 0.7 s from the stamp at 1.4 s, that is until 2.1 s. At about 2.05 s its fade
  // has not begun.
  testsupport::advanceSeconds(0.6f);
  EXPECT_LT(cover->getOpacity(), 30) << "waits 0.7 s first";
  // At about 2.75 s the fade is over and stops at 128, half of full opacity, so the face stays
  // visible beneath.
  testsupport::advanceSeconds(0.7f);
  EXPECT_EQ(128, cover->getOpacity());
  testsupport::advanceSeconds(1.0f);
  EXPECT_NE(nullptr, panel->getStamp(2));
  EXPECT_NE(nullptr, panel->getStamp(1)) << "a stamp stays";
}

TEST_F(ElectionPrefigurePanelsTest, ARowsButtonOpensThePickerOnItsChoiceAndTheSameChoiceLaysNothingOut) {
  // Opening the picker loads several layouts, so all of them are written first, each under its own
  // file name.
  for (auto& [name, layout] : devlayouts::scrollPickerParts()) layout.writeTo(m_files.bundle(), name);
  CCBPartsElectionDailyPrefigureContainer* panel = CCBPartsElectionDailyPrefigureContainer::createFromCCB();
  ASSERT_NE(nullptr, panel);
  scene()->addChild(panel);
  // The picker is added to the frame node and not to the panel, which is why the search below goes
  // through the scene's children.
  panel->setFrameNode(scene());
  const std::vector<Work::DailyRankingPrefigure> places = { place(1) };
  // The ids come in a third order. The picker lists the sorted candidates 12, 11, 13, so a
  // position there is not a position in this list.
  const std::vector<int> ids = { 13, 11, 12 };
  panel->setCharacterList(&ids);
  panel->setData(&places);
  // Returns the first picker among the scene's children, or null. A closed picker still in the
  // scene would be found before a newly opened one.
  const auto openedPicker = [this]() -> Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker* {
    CCArray* children = scene()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      auto* picker = dynamic_cast<Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker*>(children->objectAtIndex(i));
      if (picker) return picker;
    }
    return nullptr;
  };

  panel->pressedButton(panel->getRowButton(0), CCControlEventTouchUpInside);
  auto* picker = openedPicker();
  ASSERT_NE(nullptr, picker);
  // The panel remembers which row's button was pressed, so that the picker's answer goes to that
  // row.
  EXPECT_EQ(0, panel->getPickingRow());
  testsupport::advanceSeconds(0.3f);
  // Position 2 in the sorted list is みお, student 13.
  picker->setContentIndexOffset(2);
  picker->closePicker();
  // One frame passes between closing the picker and reading the row's choice.
  testsupport::advanceFrames(1);
  ASSERT_EQ(13, panel->getPrefigureList()[0].characterId) << "みお, third by phonetic name";
  const int layouts = panel->getLayoutCount();

  panel->pressedButton(panel->getRowButton(0), CCControlEventTouchUpInside);
  picker = openedPicker();
  ASSERT_NE(nullptr, picker);
  testsupport::advanceSeconds(0.3f);
  // The picker is closed without being turned, so it answers with the position it opened on. Had
  // it opened at the top of the list, the row would now hold student 12.
  picker->closePicker();
  testsupport::advanceFrames(1);
  EXPECT_EQ(13, panel->getPrefigureList()[0].characterId) << "the picker opened on the row's choice";
  EXPECT_EQ(layouts, panel->getLayoutCount());
}

TEST_F(ElectionPrefigurePanelsTest, TheRankingTabsOpenOnTheDailyTab) {
  // The general two-tab layout is stored under the file name of the ranking's own tabs, so the
  // tabs can be loaded without a layout made for them.
  devlayouts::twoTabsPart("CCBPartsTwoTabs").writeTo(m_files.bundle(), "CCBPartsElectionRankingTwoTabs.ccbi");
  CCBPartsTwoTabs* tabs = ElectionRankingTab::createRankingTab();
  ASSERT_NE(nullptr, tabs);
  EXPECT_EQ(ElectionRankingTab::kTabDaily, tabs->getCurrentTab());
  // The buttons are reached by their tags, 2100 for the daily tab and 2101 for the total.
  ASSERT_NE(nullptr, tabs->getTabButton(2100));
  EXPECT_STREQ("デイリー", tabs->getTabButton(2100)->getTitleForState(CCControlStateNormal)->getCString());
  EXPECT_STREQ("総合", tabs->getTabButton(2101)->getTitleForState(CCControlStateNormal)->getCString());
}

}  // namespace
}  // namespace electiontest
