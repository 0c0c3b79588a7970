// @file The raid party form from the development layouts: its figures, the back line's five and the rest, the leader mark, the status cycle, the composition picker, and where its taps lead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidCellDeckForm.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidDeckBackGroup.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidDeckFrontGroup.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/ccb/scene/raid/deck/CCBSceneRaidDeckForm.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "tests/raid/RaidDeckScreensTestKit.h"
#include "tools/dev-layouts/RaidDevLayouts.h"

namespace raidtest {
namespace {

using D = devlayouts::RaidDevDeck;

// Opens the party form on prepared cards and a saved party, then checks what its labels and
// thumbnails show and where taps lead. Each test adds cards, skills, deck points or a partner
// first and opens the form afterwards, so the screen is built from that data. Taps go through
// m_finger at layout positions or on nodes, and their effects are read from the cell, the saved
// party, the shared GameDataManager or the lists of asked scenes and popups. Tests that change the
// data between cases open a new form for each case.
class RaidDeckFormSceneTest : public RaidDeckScreensTest {
 protected:
  CCBSceneRaidDeckForm* openForm() {
    return open<CCBSceneRaidDeckForm, CCBSceneRaidDeckFormBuilderLoader>("CCBSceneRaidDeckForm");
  }
  // Button positions in the layout are relative to the cell, so the cell's own height is added to
  // get a point that can be tapped.
  static CCPoint cellButton(float x) { return CCPoint(x, D::kCellY + D::kButtonsY); }
  // A missing label turns into a text that matches no expectation, so the test fails with a
  // readable message instead of crashing on a null pointer.
  static std::string text(CCLabelTTF* label) { return label ? label->getString() : "<none>"; }
};

TEST_F(RaidDeckFormSceneTest, FiguresCarryCommasTheBackLabelsAddTheBackLineAndSkillCardsAreCounted) {
  // The numbers are attack, defence and cost, then the skill. Four cards give 4,000 attack, 2,000
  // defence and a cost of 1,000; the fifth card's 234 brings the cost label to 1,234. Its 1500
  // attack and 1000 defence count at four fifths, adding 1,200 and 800 to the back labels.
  for (int n = 1; n <= 4; ++n) addCard(n, 1000, 500, 250, 1);
  addCard(5, 1500, 1000, 234);  // fits behind the front: the back line
  // All four front cards carry this skill, and the label expects 4, so it counts skill cards and
  // not distinct skills.
  addSkill(1, "号令", 0, 0);
  saveParty({ id(1), id(2), id(3), id(4) });

  CCBSceneRaidDeckForm* form = openForm();
  ASSERT_NE(nullptr, form);
  CCBPartsRaidCellDeckForm* cell = form->getDeckCell();
  ASSERT_NE(nullptr, cell);
  EXPECT_EQ("1,234/2,000", text(cell->getPartyCostLabel()));
  EXPECT_EQ("4,000", text(cell->getFrontAtkLabel()));
  EXPECT_EQ("5,200", text(cell->getBackAtkLabel())) << "front plus four fifths of the back line";
  EXPECT_EQ("2,000", text(cell->getFrontDefLabel()));
  EXPECT_EQ("2,800", text(cell->getBackDefLabel()));
  EXPECT_STREQ("スキル一覧:4", cell->getCoopBonusLabel()->getString());
  // Opening the form stores its own scene id as the place to return to.
  EXPECT_EQ(14008, Data::GameDataManager::sharedManager()->getRaidDeckReturnSceneId());
  EXPECT_STREQ("専用パーティ", form->getInnerHeader()->getLabelHeader()->getString());
  // On the tall test screen the header and the hint rise 32 points, the picker node drops 32.
  ASSERT_TRUE(ScreenConst::isTallScreen());
  EXPECT_FLOAT_EQ(D::kHeaderY + 32, form->getInnerHeader()->getPositionY());
  EXPECT_FLOAT_EQ(-32, form->getPickerNode()->getPositionY());
  // Slots after the fourth show the empty card.
  CCBPartsRaidDeckFrontGroup* front = cell->getFrontGroup();
  // Thumbnails are numbered from 1, and card ids in this kit are 1000 plus the card number. An id
  // of 0 stands for the empty card.
  EXPECT_EQ(1004u, front->getThumb(4)->getCardId());
  for (int slot = 5; slot <= 10; ++slot) EXPECT_EQ(0u, front->getThumb(slot)->getCardId()) << slot;
}

TEST_F(RaidDeckFormSceneTest, TheBackLineShowsFiveAndNamesTheRestOnlyWhenThereAreMore) {
  addCard(1, 100, 100, 1);
  for (int n = 11; n <= 18; ++n) addCard(n, 50, 50, 1);
  saveParty({ id(1) });
  // The points left behind the front decide how many of the eight join the back line.
  struct Case {
    int deckPoint;
    int backMembers;
    bool labelShown;
    const char* label;
  };
  // The front card costs 1, as does each back card. With 6 points, 5 are left and exactly five
  // cards fit, so no rest label is needed. With 9 points all eight fit, five are shown and the
  // label names the other 3.
  const Case cases[] = { { 6, 5, false, "" }, { 9, 8, true, "他3名" } };
  for (const Case& c : cases) {
    // Set before the form opens, because the back line is worked out from the points at that time.
    setDeckPoint(c.deckPoint);
    CCBSceneRaidDeckForm* form = openForm();
    ASSERT_NE(nullptr, form);
    CCBPartsRaidDeckBackGroup* back = form->getDeckCell()->getBackGroup();
    // The stored back line holds all members, including those beyond the five thumbnails, so the
    // rest count can be taken from it.
    ASSERT_EQ(static_cast<size_t>(c.backMembers), Work::RaidWork().getRaidDeckData(0).back.size());
    EXPECT_EQ(c.labelShown, back->getRestLabel()->isVisible()) << c.backMembers;
    // The text is compared only while the label is visible; what a hidden label holds is left
    // open.
    if (c.labelShown) {
      EXPECT_STREQ(c.label, back->getRestLabel()->getString());
    }
    for (int i = 1; i <= 5; ++i) EXPECT_NE(0u, back->getThumb(i)->getCardId()) << c.backMembers << " thumb " << i;
  }
}

TEST_F(RaidDeckFormSceneTest, ThePartnerCarriesTheLeaderMarkInWhicheverGroupItStands) {
  addCard(1, 100, 100, 10);
  addCard(2, 100, 100, 10);
  addCard(3, 10, 10, 10);  // behind the front
  saveParty({ id(1), id(2) });
  struct Case {
    const char* partner;
    bool front1, front2, back1;
  };
  // One partner in the front, one in the back line, and one id that none of the added cards has,
  // for which no mark may appear.
  const Case cases[] = { { "uc2", false, true, false }, { "uc3", false, false, true }, { "uc9", false, false, false } };
  for (const Case& c : cases) {
    setPartner(c.partner);
    CCBSceneRaidDeckForm* form = openForm();
    ASSERT_NE(nullptr, form);
    CCBPartsRaidCellDeckForm* cell = form->getDeckCell();
    EXPECT_EQ(c.front1, leaderShown(cell->getFrontGroup()->getThumb(1))) << c.partner;
    EXPECT_EQ(c.front2, leaderShown(cell->getFrontGroup()->getThumb(2))) << c.partner;
    // Confirms that card 3 heads the back line in each case, so the leader check below looks at
    // the intended card.
    EXPECT_EQ(1003u, cell->getBackGroup()->getThumb(1)->getCardId());
    EXPECT_EQ(c.back1, leaderShown(cell->getBackGroup()->getThumb(1))) << c.partner;
  }
}

TEST_F(RaidDeckFormSceneTest, TheStatusSwitchCyclesIsStoredAndComesBackOnTheNextVisit) {
  addCard(1, 100, 100, 10);
  saveParty({ id(1) });
  CCBSceneRaidDeckForm* form = openForm();
  ASSERT_NE(nullptr, form);
  std::vector<int> seen;
  // Eight presses make one full cycle, starting from 0 and ending there. The order is not numeric,
  // so a plain increment would fail. After each press the stored value and the one the front group
  // shows must be equal.
  for (int press = 0; press < 8; ++press) {
    m_finger.tap(cellButton(D::kSwitchX));
    seen.push_back(Data::GameDataManager::sharedManager()->getCardThumbStatusType());
    EXPECT_EQ(seen.back(), form->getDeckCell()->getFrontGroup()->getStatusType());
  }
  EXPECT_EQ((std::vector<int> { 1, 2, 5, 6, 4, 3, 7, 0 }), seen);
  // Two more taps move the status from 0 to 2. A value other than the starting one is needed to
  // show that the new form reads the stored status.
  m_finger.tap(cellButton(D::kSwitchX));
  m_finger.tap(cellButton(D::kSwitchX));
  form = openForm();
  ASSERT_NE(nullptr, form);
  EXPECT_EQ(2, form->getDeckCell()->getFrontGroup()->getStatusType());
}

TEST_F(RaidDeckFormSceneTest, TheMenuRowOnlyResetsTheNameAndARowPastTheMenuDoesNothing) {
  addCard(1, 900, 100, 10);
  addCard(2, 100, 900, 10);
  saveParty({ id(2) });
  CCBSceneRaidDeckForm* form = openForm();
  ASSERT_NE(nullptr, form);
  m_finger.tap(cellButton(D::kSortX));
  EXPECT_EQ((std::vector<std::string> { "編成メニュー", "おすすめ", "攻撃重視", "防御重視" }), pickerTexts(form->getPickerNode()));

  // Row 2 stands for composition type 3, which is why getCompositionType is compared with 3 below.
  // Card 1 has 900 attack against 100, so it goes ahead of card 2 although it was not in the saved
  // party.
  ASSERT_TRUE(choosePickerRow(form->getPickerNode(), 2));  // attack first
  EXPECT_EQ((std::vector<std::string> { id(1), id(2), "", "", "", "", "", "", "", "" }), savedIds());
  EXPECT_EQ("攻撃重視", text(form->getDeckCell()->getSortNameLabel()));
  EXPECT_EQ(3, form->getCompositionType());

  // Puts back a party that differs from the composed one; otherwise a menu row that composed again
  // would leave the same cards and go unnoticed.
  saveParty({ id(2) });
  form->pickerClose(nullptr, 0);
  EXPECT_EQ(id(2), savedIds()[0]) << "the menu row changes no card";
  EXPECT_EQ("編成メニュー", text(form->getDeckCell()->getSortNameLabel()));
  // The menu has rows 0 to 3, so 4 is the first row past its end. Both the name and the party must
  // stay as the previous call left them.
  form->pickerClose(nullptr, 4);
  EXPECT_EQ("編成メニュー", text(form->getDeckCell()->getSortNameLabel()));
  EXPECT_EQ(id(2), savedIds()[0]);
}

TEST_F(RaidDeckFormSceneTest, AFrontTapOpensThePickerABackTapNothingHelpPage379AndBackTheRaidTop) {
  addCard(1, 100, 100, 10);
  addCard(2, 10, 10, 10);
  saveParty({ id(1) });
  CCBSceneRaidDeckForm* form = openForm();
  ASSERT_NE(nullptr, form);
  CCBPartsRaidCellDeckForm* cell = form->getDeckCell();
  // Opening the form may already have asked for scenes, so the tap is judged by whether the list
  // grows.
  const size_t before = askedScenes().size();
  m_finger.tap(cell->getBackGroup()->getThumb(1));
  EXPECT_EQ(before, askedScenes().size()) << "the back line is chosen automatically";

  m_finger.tap(form->getHelpButton());
  ASSERT_EQ(1u, popups().size());
  EXPECT_EQ(CCBSceneRaidDeckForm::kHelpTag, popups()[0]->getTag());
  EXPECT_NE(std::string::npos, popupPageUrl(popups()[0]).find("help/raid/raid_details6.html")) << "page 379";
  // The popup is taken off again so that it does not stay over the screen when the cases below
  // begin.
  popups()[0]->removeFromParent();

  // Each way out, from a fresh screen (a scene change locks the screen's touches).
  struct Case {
    const char* way;
    int scene;
  };
  const Case cases[] = { { "empty front slot", 14010 }, { "skill list", 14009 }, { "header back", 14000 } };
  for (const Case& c : cases) {
    form = openForm();
    ASSERT_NE(nullptr, form);
    cell = form->getDeckCell();
    const std::string way = c.way;
    // Slot 3 is empty because the party holds only one card.
    if (way == "empty front slot") m_finger.tap(cell->getFrontGroup()->getThumb(3));
    if (way == "skill list") m_finger.tap(cellButton(D::kCoopX));
    if (way == "header back") m_finger.tap(form->getInnerHeader()->getBackButton());
    // Guards the back() call below, which has no defined result on an empty list.
    ASSERT_FALSE(askedScenes().empty()) << c.way;
    EXPECT_EQ(c.scene, askedScenes().back()) << c.way;
    // Clears the loading indicator raised by the scene change before the next case opens its form.
    SceneManager::getInstance()->hideLoadingIndicatorForced();
  }
}

}  // namespace
}  // namespace raidtest
