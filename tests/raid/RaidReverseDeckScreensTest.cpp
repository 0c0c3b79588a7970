// @file The rescue raid's class party screens from the development layouts: the first visit's lily tab, the tab map, per-class totals, the class composition picker, the class picker's one file and its return scenes, the class skill list, help and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/button/CCBPartsTwoButtons.h"
#include "Classes/ccb/parts/common/CCBPartsHintMessage.h"
#include "Classes/ccb/parts/common/CCBPartsThreeTabs.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidContainerDeckCardSelect.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidDeckFrontGroup.h"
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseCellDeckForm.h"
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseClassTotalPoint.h"
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseDeck.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseDeckForm.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseDeckSelectCard.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseDeckSkill.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCTableView.h"
#include "tests/raid/RaidDeckScreensTestKit.h"
#include "tests/support/MasterRows.h"
#include "tools/dev-layouts/RaidDevLayouts.h"

namespace raidtest {
namespace {

using D = devlayouts::RaidDevDeck;

// Returns a reference into the shared raid data, so the tests both read the class and set it by
// assignment. The value outlives a screen: set it before openForm() to choose the tab the form
// starts on. 0 stands for no class chosen yet, 1 is rose, 2 lily and 3 sunflower.
int& currentClass() { return Data::GameDataManager::sharedManager()->raidGameData().raidClassType; }

// Gives each class a one-card party and its own hint text, so a screen showing the wrong class is
// caught by its card id, hint or background. Taps go through the kit's finger at the real buttons,
// and the results are read back from the screen, the saved party files, the shared raid data and
// the list of scenes asked for.
class RaidReverseDeckScreensTest : public RaidDeckScreensTest {
 protected:
  void SetUp() override {
    RaidDeckScreensTest::SetUp();
    // The three hints differ, so hint() is enough to tell which class's text the form looked up.
    testsupport::insertMaster("MMessage", { { "messageKeyType", "rescue_deck_form_hint_lily" }, { "message", "リリィの心得" } });
    testsupport::insertMaster("MMessage", { { "messageKeyType", "rescue_deck_form_hint_rose" }, { "message", "ローズの心得" } });
    testsupport::insertMaster("MMessage",
                              { { "messageKeyType", "rescue_deck_form_hint_sunflower" }, { "message", "サンフラワーの心得" } });
    // One rose, one lily and one sunflower card, and a card of no class for the back lines.
    addCard(1, 1000, 500, 10, 0, 1);
    // The second and third numbers are the two values that the class totals add up, and the last
    // is the class. Card n has class n for 1 to 3, which lets the tests derive a card id from a
    // class number.
    addCard(2, 800, 400, 10, 0, 2);
    addCard(3, 600, 300, 10, 0, 3);
    addCard(4, 100, 100, 10);
    // Party n holds just card n in its first place and leaves the other front places empty, so the
    // remaining cards count as back cards in the totals.
    for (int attribute = 1; attribute <= 3; ++attribute) saveParty({ id(attribute) }, attribute);
  }
  CCBSceneRaidReverseDeckForm* openForm() {
    CCBSceneRaidReverseDeckForm* form =
        open<CCBSceneRaidReverseDeckForm, CCBSceneRaidReverseDeckFormBuilderLoader>("CCBSceneRaidReverseDeckForm");
    testsupport::advanceFrames(1);  // the class totals come a frame later
    return form;
  }
  static std::string total(CCBSceneRaidReverseDeckForm* form, int attribute) {
    CCLabelTTF* label = form->getContent()->getClassTotalPoint()->getLabel(attribute);
    return label ? label->getString() : "<none>";
  }
  // The tab shown as current: its button is the disabled one.
  static int shownTab(CCBSceneRaidReverseDeckForm* form) {
    // Gives the first disabled tab in the order 2000, 2001, 2002, or 0 when all three are enabled.
    // No tab has the id 0, so a form without a current tab fails the comparison.
    for (int tab = 2000; tab <= 2002; ++tab) {
      if (!form->getContent()->getTabs()->getTabButton(tab)->isEnabled()) return tab;
    }
    return 0;
  }
  static std::string hint(CCBSceneRaidReverseDeckForm* form) {
    return form->getContent()->getHintMessage()->getLabel()->getString();
  }
  // A button of the party panel, by its place in the panel.
  static CCPoint panelPoint(CCBSceneRaidReverseDeckForm* form, float x, float y) {
    // The layout constants are measured within the panel while the finger taps in world
    // coordinates, so the point has to be converted each time the form is opened.
    return form->getContent()->getCellDeckForm()->convertToWorldSpace(CCPoint(x, y));
  }
  void tapTab(CCBSceneRaidReverseDeckForm* form, int tab) {
    m_finger.tap(form->getContent()->getTabs()->getTabButton(tab));
  }
  // The tests compare this pointer with the background sprite's, so a match means the same texture
  // object and not merely an equal picture.
  static CCTexture2D* texture(const char* name) {
    return Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true);
  }
};

TEST_F(RaidReverseDeckScreensTest, AFirstVisitOpensTheLilyTabAndEachTabShowsItsClass) {
  // The case rests on no class having been chosen. With a class left over in the shared data the
  // form would open that class's tab, and the lily default would go untested.
  ASSERT_EQ(0, currentClass());
  CCBSceneRaidReverseDeckForm* form = openForm();
  ASSERT_NE(nullptr, form);
  ASSERT_NE(nullptr, form->getContent());
  CCBPartsRaidReverseDeck* content = form->getContent();
  EXPECT_EQ(2000, shownTab(form));
  EXPECT_EQ("リリィの心得", hint(form));
  EXPECT_EQ(texture("ui_rescue_event_deck_bg_lily.png"), content->getCellDeckForm()->getBackground()->getTexture());
  // Opening the form also writes its default back: the stored class goes from 0 to 2, so screens
  // opened from here know the class without a tab having been tapped.
  EXPECT_EQ(2, currentClass());
  // The form records itself as the scene to come back to, which is the value the class card picker
  // returns to.
  EXPECT_EQ(14508, Data::GameDataManager::sharedManager()->getRaidDeckReturnSceneId());
  EXPECT_EQ(1002u, content->getCellDeckForm()->getFrontGroup()->getThumb(1)->getCardId()) << "the lily party";

  struct Case {
    int tab, attribute;
    const char* hint;
    const char* background;
  };
  // Tab ids do not follow the class numbers: 2000 is class 2, 2001 is class 1 and 2002 is class 3.
  // Lily comes last because it is already shown at the start, and its button is disabled then; in
  // this order each tap is a real change.
  const Case cases[] = {
    { 2001, 1, "ローズの心得", "ui_rescue_event_deck_bg_rose.png" },
    { 2002, 3, "サンフラワーの心得", "ui_rescue_event_deck_bg_sunflower.png" },
    { 2000, 2, "リリィの心得", "ui_rescue_event_deck_bg_lily.png" },
  };
  for (const Case& c : cases) {
    tapTab(form, c.tab);
    // The shared class and the content's own class are checked apart, since a tap has to move
    // both: the first is what other screens read, the second is what the form shows.
    EXPECT_EQ(c.attribute, currentClass()) << c.tab;
    EXPECT_EQ(c.attribute, content->getCurrentClass()) << c.tab;
    EXPECT_EQ(c.tab, shownTab(form));
    EXPECT_EQ(c.hint, hint(form)) << c.tab;
    EXPECT_EQ(texture(c.background), content->getCellDeckForm()->getBackground()->getTexture()) << c.tab;
    EXPECT_EQ(static_cast<unsigned>(1000 + c.attribute), content->getCellDeckForm()->getFrontGroup()->getThumb(1)->getCardId());
  }
}

// A total is refreshed by composing its class and not by looking at it. The test proves both
// halves: first a composition under rose, then a party file changed behind the open form.
TEST_F(RaidReverseDeckScreensTest, ACompositionChangesOnlyItsClassTotalAndTabsRecomputeNone) {
  currentClass() = 1;
  CCBSceneRaidReverseDeckForm* form = openForm();
  ASSERT_NE(nullptr, form);
  // Front: the class's card; behind it the three others at four fifths.
  EXPECT_EQ(std::to_string(1000 + 500 + (800 + 600 + 100) * 4 / 5 + (400 + 300 + 100) * 4 / 5), total(form, 1));
  // By the rule above rose starts at 1500 + 1200 + 640 = 3340, and lily at 1200 + 1360 + 720 =
  // 3280. The lily and sunflower texts are kept as strings to show later that they were left
  // alone.
  const std::string lily = total(form, 2), sunflower = total(form, 3);
  EXPECT_EQ(std::to_string(800 + 400 + (1000 + 600 + 100) * 4 / 5 + (500 + 300 + 100) * 4 / 5), lily);

  m_finger.tap(panelPoint(form, D::kSortX, D::kButtonsY));
  // The heading comes first, then the three ways to compose. The class named in brackets is the
  // current one, so this also checks that the menu was built for rose.
  EXPECT_EQ((std::vector<std::string> { "編成メニュー", "おすすめ(ﾛｰｽﾞ優先)", "攻撃重視(ﾛｰｽﾞ優先)", "防御重視(ﾛｰｽﾞ優先)" }),
            pickerTexts(form->getPickerNode()));
  // Row 2 is the attack-first choice, which the sort name label confirms below. It puts the cards
  // in the order 1000, 800, 600, 100.
  ASSERT_TRUE(choosePickerRow(form->getPickerNode(), 2));
  // All four cards fit in front now, none stands behind.
  EXPECT_EQ((std::vector<std::string> { id(1), id(2), id(3), id(4), "", "", "", "", "", "" }), savedIds(1));
  // With all four cards in front nothing is cut to four fifths: 2500 + 1300 = 3800, up from 3340.
  // The different number shows that the rose label was really refreshed.
  EXPECT_EQ(std::to_string(1000 + 800 + 600 + 100 + 500 + 400 + 300 + 100), total(form, 1));
  EXPECT_EQ(lily, total(form, 2));
  EXPECT_EQ(sunflower, total(form, 3));
  EXPECT_EQ("攻撃重視", std::string(form->getContent()->getCellDeckForm()->getSortNameLabel()->getString()));
  EXPECT_EQ(id(2), savedIds(2).at(0)) << "the lily party stays";

  // The file is changed without telling the form. The tab change must read it, hence card 1004 in
  // front, while the total keeps its old text. Recomputed, the sunflower total would fall from
  // 3220 to 200 + 1920 + 960 = 3080, so a recount could not go unnoticed.
  saveParty({ id(4) }, 3);
  tapTab(form, 2002);
  EXPECT_EQ(1004u, form->getContent()->getCellDeckForm()->getFrontGroup()->getThumb(1)->getCardId());
  EXPECT_EQ(sunflower, total(form, 3)) << "a tab change recomputes no total";
  m_finger.tap(panelPoint(form, D::kSortX, D::kButtonsY));
  EXPECT_EQ((std::vector<std::string> { "編成メニュー", "おすすめ(ｻﾝﾌﾗﾜｰ優先)", "攻撃重視(ｻﾝﾌﾗﾜｰ優先)", "防御重視(ｻﾝﾌﾗﾜｰ優先)" }),
            pickerTexts(form->getPickerNode()));
}

TEST_F(RaidReverseDeckScreensTest, TheClassPickerSavesOnlyTheCurrentClassAndReturnsWhereItWasOpenedFrom) {
  // Taken before a picker opens, so the comparison at the end covers both passes.
  const std::vector<std::string> rose = savedIds(1), lily = savedIds(2);
  currentClass() = 3;
  struct Case {
    int returnScene;
    bool decide;
  };
  // The first pass changes the party and confirms, the second leaves by the back button. The two
  // return scenes differ, so the request left over from the first pass cannot satisfy the second.
  const Case cases[] = { { 14502, true }, { 14508, false } };
  for (const Case& c : cases) {
    // Has to be set before leaving the picker, which goes back to this scene whether the choice
    // was confirmed or dropped.
    Data::GameDataManager::sharedManager()->setRaidDeckReturnSceneId(c.returnScene);
    auto* picker = open<CCBSceneRaidReverseDeckSelectCard, CCBSceneRaidReverseDeckSelectCardBuilderLoader>(
        "CCBSceneRaidReverseDeckSelectCard");
    ASSERT_NE(nullptr, picker);
    EXPECT_STREQ("お助けパーティ編成", picker->getInnerHeader()->getLabelHeader()->getString());
    if (c.decide) {
      EXPECT_EQ(std::vector<std::string> { id(3) }, picker->getSelected()) << "the sunflower party";
      // The picker opens with card 3 selected. The left button is tapped before the new card
      // because card 4 is expected in the first place of the saved party, not behind card 3.
      m_finger.tap(picker->getTwoButtons()->getButton(CCBPartsTwoButtons::kLeftButton));
      CCBPartsThumb* thumb = shownThumb(picker->getContainer()->getTableView(), id(4));
      ASSERT_NE(nullptr, thumb);
      m_finger.tap(thumb);
      m_finger.tap(picker->getTwoButtons()->getButton(CCBPartsTwoButtons::kRightButton));
    } else {
      m_finger.tap(picker->getInnerHeader()->getBackButton());
    }
    ASSERT_FALSE(askedScenes().empty());
    EXPECT_EQ(c.returnScene, askedScenes().back());
    SceneManager::getInstance()->hideLoadingIndicatorForced();
  }
  // Read after the back-button pass as well, so card 4 in first place also shows that leaving
  // without confirming kept the saved party.
  const std::vector<std::string> sunflower = savedIds(3);
  ASSERT_FALSE(sunflower.empty());
  EXPECT_EQ(id(4), sunflower[0]);
  EXPECT_EQ(rose, savedIds(1));
  EXPECT_EQ(lily, savedIds(2));
}

TEST_F(RaidReverseDeckScreensTest, TheClassSkillListReadsTheCurrentClassesParty) {
  addSkill(1, "烈火", 11, 0);
  addEffect(11, "攻撃上昇", 1);
  // Card 5 carries skill 1, which leads to effect 11. It is the one card here with a skill, so a
  // single entry in the list can come from no other card.
  addCard(5, 100, 100, 10, 1, 1);
  saveParty({ id(5) }, 1);
  // The party without a class gets card 4, which has no skill. A list that read this party instead
  // of the rose one would have no entry for card 5.
  saveParty({ id(4) });
  currentClass() = 1;
  auto* list = open<CCBSceneRaidReverseDeckSkill, CCBSceneRaidReverseDeckSkillBuilderLoader>("CCBSceneRaidReverseDeckSkill");
  ASSERT_NE(nullptr, list);
  ASSERT_EQ(1u, list->getEntries().size());
  EXPECT_STREQ("uc5", list->getEntries()[0].card.userCardId);
}

TEST_F(RaidReverseDeckScreensTest, AFrontTapOpensTheClassPickerHintHelpPage380AndBackTheRescueTop) {
  currentClass() = 1;
  CCBSceneRaidReverseDeckForm* form = openForm();
  ASSERT_NE(nullptr, form);
  m_finger.tap(form->getContent()->getHintMessage()->getButton());
  ASSERT_EQ(1u, popups().size());
  EXPECT_NE(std::string::npos, popupPageUrl(popups()[0]).find("help/rescue/rescue_details6.html")) << "page 380";
  // The popup is taken away before the tab is tapped, so that the next taps reach the form again.
  popups()[0]->removeFromParent();

  tapTab(form, 2002);
  // Place 2 is empty, as the sunflower party has one card: an empty place opens the picker too.
  // The class stays 3, which tells the picker whose party to edit.
  m_finger.tap(form->getContent()->getCellDeckForm()->getFrontGroup()->getThumb(2));
  ASSERT_FALSE(askedScenes().empty());
  EXPECT_EQ(14510, askedScenes().back());
  EXPECT_EQ(3, currentClass());
  SceneManager::getInstance()->hideLoadingIndicatorForced();

  // No class is set before reopening. The form finds class 3 in the shared data and therefore
  // starts on tab 2002 and not on the lily default.
  form = openForm();
  ASSERT_NE(nullptr, form);
  EXPECT_EQ(2002, shownTab(form)) << "the class edited last";
  m_finger.tap(panelPoint(form, D::kCoopX, D::kButtonsY));
  EXPECT_EQ(14509, askedScenes().back());
  SceneManager::getInstance()->hideLoadingIndicatorForced();
  form = openForm();
  ASSERT_NE(nullptr, form);
  m_finger.tap(form->getInnerHeader()->getBackButton());
  EXPECT_EQ(14500, askedScenes().back());
}

}  // namespace
}  // namespace raidtest
