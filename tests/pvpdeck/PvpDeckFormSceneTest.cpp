// @file The PvP party screen on its development layouts: the back button by return scene, the page it opens on, the footer by deck, and the card pickers it opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/VothTutorialWork.h"
#include "Classes/ccb/parts/common/CCBPartsArrow.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaCircleIcon.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaEditButton.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/button/CCBPartsTwoButtons.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsCellPvpDeckForm.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsDeckContainer.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsListPvpDeckForm.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsPvpDeckBackGroup.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsPvpDeckFrontGroup.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbnailDeckCard.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbnailDeckFront.h"
#include "Classes/ccb/scene/pvpdeck/CCBScenePvpDeckForm.h"
#include "Classes/ccb/scene/pvpdeck/CCBScenePvpDeckSelectCard.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "engine/base/CCArray.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/GameDataRecords.h"
#include "Classes/core/PvpDeckEditEntry.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsCellPvpDeckCooperationSkill.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "data/master/MDataManager.h"
#include "data/master/card/MCard.h"
#include "data/master/common/MConfig.h"
#include "data/master/card/MCardBattleSkillEffect.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/card/MCharacterSuperCooperationSkill.h"
#include "data/master/card/MCooperationSkill.h"
#include "data/master/card/MSuperCooperationSkill.h"
#include "data/master/character/MCharacterCooperationSkill.h"
#include "data/user/IUser.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserDeck.h"
#include "data/user/IUserDeckCard.h"
#include "data/work/CardDataWork.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCClippingNode.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "libs/webview/ZYWebView.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/PvpDeckDevLayouts.h"

namespace {

// Puts real screens, loaded from the development layouts, into a scene over seeded tables. Scene
// changes are not followed: tests read the requested ids from the scene manager's history and open
// the next screen themselves.
class PvpDeckFormSceneTest : public popupstest::PopupMasterTest {
 protected:
  void SetUp() override {
    PopupMasterTest::SetUp();
    // The history and the previous scene id live in the manager, so it is replaced for each test
    // and nothing carries over from the last one.
    SceneManager::destroyInstance();
    SceneConst::createInstance()->create();
    SceneManager::createInstance()->create();
    // The entry keeps its return scene outside any screen, so a value left by an earlier test
    // would change which back button shows.
    PvpDeckEditEntry::clear();
    for (auto& [name, layout] : devlayouts::pvpDeckLayouts()) layout.writeTo(m_files.bundle(), name);
    // Of the general layouts, just the ones named here are written; the deck layouts came from
    // their own set above.
    for (auto& [name, layout] : devlayouts::all()) {
      if (name == "CCBPartsInnerHeader.ccbi" || name == "CCBPartsArrowL.ccbi" || name == "CCBPartsArrowR.ccbi" ||
          name == "CCBPartsCommonBelt.ccbi" || name == "CCBPartsVothCharaCircleIcon.ccbi") {
        layout.writeTo(m_files.bundle(), name);
      }
    }
    writeLayout("CCBPartsThumb", popupstest::layouts::markedTile("CCBPartsThumb"));
    // The tables must exist before a screen queries them, even if empty. Skill and card master
    // rows are added by cooperationSkill() in the test that needs them, so elsewhere the skill
    // section has nothing to find.
    createTable(Data::MasterRowLayout<IUserCard>::get());
    createTable(Data::MasterRowLayout<IUserDeck>::get());
    createTable(Data::MasterRowLayout<IUserDeckCard>::get());
    createTable(Data::MasterRowLayout<IUser>::get());
    createTable(Data::MasterRowLayout<MCard>::get());
    createTable(Data::MasterRowLayout<MCardEvolution>::get());
    createTable(Data::MasterRowLayout<MCooperationSkill>::get());
    createTable(Data::MasterRowLayout<MCharacterCooperationSkill>::get());
    createTable(Data::MasterRowLayout<MSuperCooperationSkill>::get());
    createTable(Data::MasterRowLayout<MCharacterSuperCooperationSkill>::get());
    createTable(Data::MasterRowLayout<MCardBattleSkillEffect>::get());
    // User card "uc-N" is of card 40 + N; cooperationSkill() relies on the same numbering to tie a
    // skill to a card.
    for (int i = 1; i <= 4; ++i) {
      insertRow("IUserCard", { { "userCardId", "uc-" + std::to_string(i) }, { "userId", "501" }, { "cardId", std::to_string(40 + i) } });
    }
    // 1 active and complete, 2 empty, 3 only a back card, 4 complete, 5 empty.
    for (int deckNo = 1; deckNo <= 5; ++deckNo) {
      insertRow("IUserDeck", { { "userId", "501" }, { "deckNo", std::to_string(deckNo) },
                               { "activeFlg", deckNo == 1 ? "1" : "0" }, { "name", "デッキ" + std::to_string(deckNo) } });
    }
    // The fourth argument is the formation: 1 puts the card in the front group, 2 in the back
    // group.
    deckCard(1, 1, 1, 1, "uc-1");
    deckCard(3, 0, 0, 2, "uc-2");
    deckCard(4, 1, 1, 1, "uc-3");
    deckCard(4, 0, 0, 2, "uc-4");
    IUserCard card;
    Data::CardDataWork().getIUserCard(&card, "uc-1");
  }
  // The screens go first, while the managers they use still exist: closing the party screen itself
  // touches the edit entry. The shared data and the scene singletons are dropped after that,
  // before the base fixture.
  void TearDown() override {
    if (m_screen) m_screen->removeFromParent();
    if (m_picker) m_picker->removeFromParent();
    PvpDeckEditEntry::clear();
    Data::GameDataManager::clearAll();
    SceneManager::destroyInstance();
    SceneConst::destroyInstance();
    PopupMasterTest::TearDown();
  }
  static void deckCard(int deckNo, int dispNo, int lineNo, int formation, const char* userCardId) {
    insertRow("IUserDeckCard", { { "userId", "501" }, { "deckNo", std::to_string(deckNo) }, { "dispNo", std::to_string(dispNo) },
                                 { "lineNo", std::to_string(lineNo) }, { "formationType", std::to_string(formation) },
                                 { "userCardId", userCardId } });
  }
  // Opens the screen as if left from `previous`, with `editedDeck` in the deck hand-over.
  CCBScenePvpDeckForm* open(int previous, int editedDeck = 0) {
    // Tests open the screen in loops, so the earlier one is removed first and taps can't reach a
    // screen left underneath.
    if (m_screen) m_screen->removeFromParent();
    m_screen = nullptr;
    // With 0 the hand-over is left as it is, so a deck set by an earlier call in the same test
    // stays there.
    if (editedDeck > 0) {
      Data::DeckGameData edited;
      edited.deckId = editedDeck;
      Data::GameDataManager::sharedManager()->setDeckGameData(&edited);
    }
    // Set before loading, together with the deck hand-over, because the screen chooses its back
    // button and first page from them.
    SceneManager::getInstance()->setPreviousSceneId(previous);
    m_screen = dynamic_cast<CCBScenePvpDeckForm*>(
        Util::loadCustomParts("CCBScenePvpDeckForm", CCBScenePvpDeckFormBuilderLoader::loader()));
    if (m_screen) scene()->addChild(m_screen);
    // One frame passes before a test looks at the screen or taps it.
    testsupport::advanceFrames(1);
    return m_screen;
  }
  // Card 40 + n is of character 70 + n at rarity type 21; `skillId` asks for the character.
  static void cooperationSkill(int skillId, int card, const char* name, const char* effect) {
    // For card 3 this gives card id 43 and character 73. The rows form a chain: card to character,
    // character to skill, skill to effect. Rarity type 21 stands both in the card's evolution row
    // and in the skill's requirement, and the skill id doubles as the effect id.
    const std::string cardId = std::to_string(40 + card);
    const std::string character = std::to_string(70 + card);
    insertRow("MCard", { { "cardId", cardId }, { "characterId", character } });
    insertRow("MCardEvolution", { { "cardId", cardId }, { "limitBreakCount", "0" }, { "rarityType", "21" } });
    insertRow("MCooperationSkill", { { "cooperationSkillId", std::to_string(skillId) }, { "priority", "1" },
                                     { "cardBattleSkillEffect1Id", std::to_string(skillId) }, { "name", name } });
    insertRow("MCharacterCooperationSkill", { { "cooperationSkillId", std::to_string(skillId) }, { "characterId", character },
                                              { "lowerRarityType", "21" } });
    insertRow("MCardBattleSkillEffect", { { "cardBattleSkillEffectId", std::to_string(skillId) }, { "name", effect } });
  }
  // Where a node's own point lies on the screen.
  static CCPoint onScreen(CCNode* node, const CCPoint& local) { return node->convertToWorldSpace(local); }
  // A node's position is given in its parent's space, so the conversion goes through the parent
  // and not the node itself.
  static CCPoint centreOnScreen(CCNode* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
  // Button 301 clears and 302 uses or decides, the same pair on the party screen and in the
  // picker.
  static bool enabled(CCBScenePvpDeckForm* screen, int button) { return enabled(screen->getTwoButtons(), button); }
  static bool enabled(CCBPartsTwoButtons* buttons, int button) { return buttons->getButton(button)->isEnabled(); }
  // Returns a copy, so a size noted earlier can be compared with a later call to tell whether
  // another scene was asked for. The newest request is at the back.
  static std::vector<int> askedScenes() {
    const auto& ids = SceneManager::getInstance()->getHistory().ids();
    return std::vector<int>(ids.begin(), ids.end());
  }

  // Hands over the deck and opens the picker on it. Unlike open(), it does not remove the picker
  // before it, so a test that opens several has to do that itself.
  CCBScenePvpDeckSelectCard* openPicker(int deckNo) {
    Data::DeckGameData edited;
    edited.deckId = deckNo;
    Data::GameDataManager::sharedManager()->setDeckGameData(&edited);
    auto* picker = dynamic_cast<CCBScenePvpDeckSelectCard*>(
        Util::loadCustomParts("CCBScenePvpDeckSelectCard", CCBScenePvpDeckSelectCardBuilderLoader::loader()));
    if (picker) scene()->addChild(picker);
    testsupport::advanceFrames(1);
    // Remembers the latest picker for TearDown().
    m_picker = picker;
    return picker;
  }
  // Looks through the scene's direct children and returns the first popup, or null if there is
  // none. The child array itself may be null, hence the check in the loop condition.
  CCBPartsPopupMaster* shownPopup() const {
    CCArray* children = scene()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i))) return popup;
    }
    return nullptr;
  }

  // Neither pointer owns its node; the scene does. A test that removes the screen itself must set
  // this to null, or TearDown() would use a node that is gone.
  CCBScenePvpDeckForm* m_screen { nullptr };
  CCBScenePvpDeckSelectCard* m_picker { nullptr };
};

TEST_F(PvpDeckFormSceneTest, TheBackButtonShowsOnlyForThePvpReturnScenes) {
  const std::vector<std::pair<int, bool>> cases = { { 6000, true }, { 6004, true }, { 15001, true }, { 16000, true }, { 1000, false } };
  for (const auto& [previous, shown] : cases) {
    // The return scene is remembered between screens, so without this the last case, 1000, could
    // show the button because of the PvP scene before it.
    PvpDeckEditEntry::clear();
    CCBScenePvpDeckForm* screen = open(previous);
    ASSERT_NE(nullptr, screen) << previous;
    ASSERT_NE(nullptr, screen->getInnerHeader());
    EXPECT_EQ(shown, screen->getInnerHeader()->getBackButton()->isVisible()) << previous;
  }
  PvpDeckEditEntry::clear();
  // The tap asks for a picker, so when open() then removes this screen, the remembered return
  // scene 6004 has to survive.
  open(6004)->pressedThumbnailTap(2, 2, 0);  // leaves for the back picker
  // The previous scene is now the picker, which is not a PvP scene. The button can show only
  // because the entry still holds 6004.
  CCBScenePvpDeckForm* back = open(CCBScenePvpDeckForm::kBackPickerScene, 2);
  ASSERT_NE(nullptr, back);
  EXPECT_TRUE(back->getInnerHeader()->getBackButton()->isVisible()) << "the way back outlives a card picker";
  EXPECT_EQ(6004, PvpDeckEditEntry::returnSceneId());
  // No picker was asked for this time, so closing the screen ends the edit and forgets the way
  // back.
  m_screen->removeFromParent();  // the screen closes other than for a picker
  m_screen = nullptr;
  testsupport::advanceFrames(1);
  EXPECT_FALSE(PvpDeckEditEntry::isFromPvp());
}

TEST_F(PvpDeckFormSceneTest, OnTheTallScreenTheHeaderRises) {
  // States the premise of the 32-point shift, so a different test screen size fails here and not
  // as a puzzling position.
  ASSERT_TRUE(ScreenConst::isTallScreen());
  CCBScenePvpDeckForm* screen = open(6000);
  ASSERT_NE(nullptr, screen);
  ASSERT_NE(nullptr, screen->getInnerHeader());
  EXPECT_FLOAT_EQ(devlayouts::PvpDeckFormPoints::kHeaderY + 32, screen->getInnerHeader()->getPositionY());
}

TEST_F(PvpDeckFormSceneTest, ReturningFromAPickerOrTheCardDetailOpensOnTheEditedDeck) {
  // 2201 is the back picker and 2303 the front picker; 2300 is the card detail.
  for (int previous : { 2201, 2303, 2300 }) {
    CCBScenePvpDeckForm* screen = open(previous, 3);
    ASSERT_NE(nullptr, screen) << previous;
    // The focus counts from 0 and deck numbers from 1, so deck 3 is page 2.
    EXPECT_EQ(2, screen->getFocusIndex()) << previous;
    EXPECT_EQ(3, screen->getCurrentDeckNo());
    ASSERT_NE(nullptr, screen->getDeckList()->getCell(2));
    EXPECT_STREQ("デッキ3", screen->getDeckList()->getCell(2)->getNameLabel()->getString()) << "the page is filled first";
  }
  // Deck 3 is handed over here as well, but the previous scene is none of the three above, so the
  // screen ignores it and opens on the first page.
  CCBScenePvpDeckForm* fromHome = open(1000, 3);
  ASSERT_NE(nullptr, fromHome);
  EXPECT_EQ(0, fromHome->getFocusIndex());
}

TEST_F(PvpDeckFormSceneTest, TheArrowsTurnOnePageAndHideAtTheEnds) {
  const bool left = true;
  const bool right = false;
  struct Case {
    int editedDeck;
    bool leftArrow;
    int focusAfter;
  };
  // From the first page the right arrow turns to the second; from the last the left arrow turns
  // back one, and the hidden right arrow does nothing.
  for (const Case& c : { Case { 1, right, 1 }, Case { 5, left, 3 }, Case { 5, right, 4 } }) {
    // Coming from the back picker with a deck handed over is the short way to start on the first
    // or last page without turning there.
    CCBScenePvpDeckForm* screen = open(2201, c.editedDeck);
    ASSERT_NE(nullptr, screen);
    ASSERT_NE(nullptr, screen->getArrowLeft());
    ASSERT_NE(nullptr, screen->getArrowRight());
    // Visibility is checked before the tap for the starting page and again afterwards for the page
    // reached.
    EXPECT_EQ(c.editedDeck != 1, screen->getArrowLeft()->isVisible()) << c.editedDeck;
    EXPECT_EQ(c.editedDeck != 5, screen->getArrowRight()->isVisible()) << c.editedDeck;
    EXPECT_FLOAT_EQ(2.0f, screen->getArrowRight()->getButton()->getScale());
    ASSERT_NE(nullptr, screen->getArrowNode());
    EXPECT_EQ(screen->getDeckList(), screen->getArrowNode()->getParent()) << "the arrows ride on the list";
    EXPECT_EQ(10, screen->getArrowNode()->getZOrder());
    // A hidden arrow still has a position, so the third case taps the very spot where the right
    // arrow would be and expects page 4 to stay.
    const CCPoint tapped = centreOnScreen(c.leftArrow ? screen->getArrowLeft() : screen->getArrowRight());
    testsupport::TouchSimulator().tap(tapped);
    // The page slides, so a second passes before the focus is read.
    testsupport::advanceSeconds(1.0f);
    EXPECT_EQ(c.focusAfter, screen->getFocusIndex()) << c.editedDeck << " tapped at x " << tapped.x;
    EXPECT_EQ(c.focusAfter + 1, screen->getCurrentDeckNo());
    // After turning back from deck 5 to page 3, both arrows show again, because the page is at
    // neither end.
    EXPECT_EQ(c.focusAfter != 0, screen->getArrowLeft()->isVisible());
    EXPECT_EQ(c.focusAfter != 4, screen->getArrowRight()->isVisible());
  }
}

TEST_F(PvpDeckFormSceneTest, TheHelpButtonsOpenTheirWebPages) {
  using P = devlayouts::PvpDeckFormPoints;
  // An x of 0 marks the button that lies inside the scroll view; the other two have fixed places
  // on the screen.
  struct Case {
    float x;  // in the top strip; 0 for the skill list in the bottom button row
    const char* title;
    const char* page;
    int tag;
  };
  const Case cases[] = {
    { P::kHelpSkillX, "スキルとは", "/help/guildbattle/guildbattle_details14.html", 0 },
    { P::kHelpPartyX, "パーティ編成とは", "/help/guildbattle/guildbattle_details99.html", 0 },
    { 0, "連携スキル一覧", "/pvp/skills.html", 9988 },
  };
  for (const Case& c : cases) {
    CCBScenePvpDeckForm* screen = open(6000);
    ASSERT_NE(nullptr, screen);
    CCPoint tapped(c.x, P::kHelpY);
    if (c.x == 0) {
      ASSERT_NE(nullptr, screen->getScroll());
      ASSERT_NE(nullptr, screen->getButtonRow());
      // The button row is at the bottom of the stack, which is taller than the view. Offset 0
      // lines up both bottoms and brings the row on screen.
      screen->getScroll()->setContentOffset(CCPoint(0, 0));  // scrolled to the bottom
      // Worked out after scrolling, since the row's place on the screen moves with the offset.
      tapped = onScreen(screen->getButtonRow(), CCPoint(P::kPageWidth / 2, P::kButtonRowY));
    }
    testsupport::TouchSimulator().tap(tapped);
    testsupport::advanceSeconds(1.0f);
    CCBPartsPopupMaster* popup = nullptr;
    CCArray* children = scene()->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
      // No break here: if there were several popups, the last child, which was added latest, is
      // taken.
      if (auto* found = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i))) popup = found;
    }
    ASSERT_NE(nullptr, popup) << c.title;
    EXPECT_EQ(c.tag, popup->getTag()) << c.title;
    ASSERT_NE(nullptr, popup->getTitleLabel()) << c.title;
    EXPECT_STREQ(c.title, popup->getTitleLabel()->getString());
    ASSERT_NE(nullptr, popup->getWebView()) << c.title;
    const std::string url = popup->getWebView()->getPageUrl();
    // Compares the end of the address alone, so the server part doesn't matter. The min() keeps
    // the start from going below zero when the address is shorter than the page; substr() would
    // throw on the wrapped value.
    EXPECT_EQ(c.page, url.substr(url.size() - std::min(url.size(), std::string(c.page).size()))) << url;
    // Removed so that the next case can't find this popup in place of its own.
    popup->removeFromParent();
  }
}

// Top down in the scroll view: the pages, the page dots, the belt, the skill label, the skills of
// the focused deck (one cell each, the first at the bottom) and the button row.
TEST_F(PvpDeckFormSceneTest, TheScrollViewStacksThePagesAndTheSkillsOfTheFocusedDeck) {
  using P = devlayouts::PvpDeckFormPoints;
  // Card 3 here is user card uc-3, and card 4 below is uc-4. The rows go in before the screen
  // opens, because the skill section is built for the page it opens on.
  cooperationSkill(1, 3, "絆の一撃", "攻撃アップ");  // deck 4's front card
  cooperationSkill(2, 4, "後衛の絆", "防御アップ");  // deck 4's back card: not in a front group
  CCBScenePvpDeckForm* screen = open(2201, 4);
  ASSERT_NE(nullptr, screen);
  CCBPartsScrollTemplateView* scroll = screen->getScroll();
  ASSERT_NE(nullptr, scroll);
  ASSERT_NE(nullptr, screen->getPageControl());
  ASSERT_NE(nullptr, screen->getButtonRow());
  ASSERT_NE(nullptr, screen->getSkillNode());
  ASSERT_NE(nullptr, screen->getSkillLabel());
  EXPECT_FLOAT_EQ(P::kScrollHeight + 64, scroll->getViewSize().height) << "a tall screen shows 64 points more";
  EXPECT_FLOAT_EQ(P::kPageWidth, scroll->getContentSize().width);
  // All four share the scroll container as parent, so their y positions below are in one space and
  // can be compared with the stack height.
  for (CCNode* stacked : { static_cast<CCNode*>(screen->getDeckList()), screen->getPageControl(), screen->getButtonRow(),
                           screen->getSkillNode() }) {
    EXPECT_EQ(scroll->getContainer(), stacked->getParent());
  }

  const CCSize labelSize = screen->getSkillLabel()->getContentSize();
  const float skills = screen->getSkillNode()->getContentSize().height;
  // Both cards of deck 4 have a skill, so a count of one shows that the back card's was left out.
  ASSERT_EQ(1u, screen->getSkillNode()->getChildrenCount()) << "only the front group's skill";
  auto* cell = dynamic_cast<CCBPartsCellPvpDeckCooperationSkill*>(screen->getSkillNode()->getChildren()->objectAtIndex(0));
  ASSERT_NE(nullptr, cell);
  EXPECT_STREQ("絆の一撃", cell->getSkillName()->getString());
  EXPECT_STREQ("攻撃アップ", cell->getSkillEffect()->getString());
  EXPECT_FLOAT_EQ(0, cell->getPositionY());
  // Each cell adds its height and a gap of 5 to the section.
  EXPECT_FLOAT_EQ(cell->getContentSize().height + 5, skills);
  EXPECT_STREQ("以下の連携スキルが発動する可能性があります。", screen->getSkillLabel()->getString());
  const ccColor3B colour = screen->getSkillLabel()->getColor();
  EXPECT_EQ(41, colour.r);
  EXPECT_EQ(38, colour.g);
  EXPECT_EQ(31, colour.b);

  const float belt = 20;  // the shared belt layout's height
  // Adds up the stack from the top: page, dots, gap 10, belt, gap 14, label, gap 5, skills, button
  // row. The positions below are measured from the bottom, so each is the total less everything
  // down to and including that part.
  const float total = P::kPageHeight + P::kPageDotsHeight + 10 + belt + 14 + labelSize.height + 5 + skills + P::kButtonRowHeight;
  EXPECT_FLOAT_EQ(total, scroll->getStackHeight());
  EXPECT_FLOAT_EQ(total - P::kPageHeight, screen->getDeckList()->getPositionY());
  EXPECT_FLOAT_EQ(total - P::kPageHeight - P::kPageDotsHeight - 10, screen->getPageControl()->getPositionY());
  EXPECT_FLOAT_EQ(P::kButtonRowHeight, screen->getSkillNode()->getPositionY());
  EXPECT_FLOAT_EQ(0, screen->getButtonRow()->getPositionY());
  // This offset lines up the top of the stack with the top of the view. A stack of 1000 points in
  // a view of 700 would sit at -300; 0 would show the button row first.
  EXPECT_FLOAT_EQ(scroll->getViewSize().height - total, scroll->getContentOffset().y) << "the pages show first";

  // The next deck has no cards: the section empties and the stack closes up.
  screen->pressedArrowButton(2);
  testsupport::advanceSeconds(1.0f);
  // Deck 5 is one page to the right of deck 4 and has no card rows.
  ASSERT_EQ(5, screen->getCurrentDeckNo());
  EXPECT_EQ(0u, screen->getSkillNode()->getChildrenCount());
  EXPECT_STREQ("連携スキルは設定されていません。", screen->getSkillLabel()->getString());
  // Only the height of the skills goes away. The other message still takes a label, and the sum
  // holds because both texts give it the same height.
  EXPECT_FLOAT_EQ(total - skills, scroll->getStackHeight());
  EXPECT_FLOAT_EQ(total - skills - P::kPageHeight, screen->getDeckList()->getPositionY());
}

TEST_F(PvpDeckFormSceneTest, TheFooterFollowsTheFocusedDeck) {
  struct Case {
    int deckNo;
    bool canClear;
    bool canUse;
  };
  // The same rules as in the footer test without a scene, now through the real rows: deck 1 is
  // active, 2 empty, 3 has only a back card and 4 is complete. Deck 5 is empty like 2 and is left
  // out.
  for (const Case& c : { Case { 1, false, false }, Case { 2, false, false }, Case { 3, true, false }, Case { 4, true, true } }) {
    CCBScenePvpDeckForm* screen = open(2201, c.deckNo);
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(c.canClear, enabled(screen, 301)) << c.deckNo;
    EXPECT_EQ(c.canUse, enabled(screen, 302)) << c.deckNo;
  }
}

TEST_F(PvpDeckFormSceneTest, AThumbnailTapOpensThePickerOfItsGroupUnlessTheListMoves) {
  CCBScenePvpDeckForm* screen = open(6000);
  ASSERT_NE(nullptr, screen);
  testsupport::TouchSimulator finger;
  // Touching and moving without lifting keeps the list in a drag, the state in which thumbnail
  // taps must be ignored.
  finger.down(CCPoint(160, 200));
  finger.move(CCPoint(120, 200));
  // Counted after the drag has begun, so a difference below can come only from the tap call.
  const size_t asked = askedScenes().size();
  screen->pressedThumbnailTap(2, 4, 0);
  EXPECT_EQ(asked, askedScenes().size()) << "ignored while the list moves";
  // The finger lifts and the list gets a second to settle; until then a tap would still count as
  // made during the movement.
  finger.up(CCPoint(120, 200));
  testsupport::advanceSeconds(1.0f);

  // The arguments are group, deck number and slot. Group 2 asks for the back picker 2201, and deck
  // 4 is handed over although page 1 has the focus.
  screen->pressedThumbnailTap(2, 4, 0);
  ASSERT_FALSE(askedScenes().empty());
  EXPECT_EQ(2201, askedScenes().back());
  Data::DeckGameData edited;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getDeckGameData(&edited));
  EXPECT_EQ(4, edited.deckId);
  // Group 1 leads to the front picker 2303, and the tapped slot, 3, goes into the edit entry for
  // it.
  screen->pressedThumbnailTap(1, 2, 3);
  EXPECT_EQ(2303, askedScenes().back());
  EXPECT_EQ(3, PvpDeckEditEntry::editGroup());
}

TEST_F(PvpDeckFormSceneTest, ThePickersHeaderTabShowsItsFrameAndOpensTheFrontPicker) {
  // The frame has to be in the cache under the tab's name before the picker loads, because the tab
  // takes its background from there.
  writeImage("header_tab.png", 80, 30);
  CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage("header_tab.png");
  ASSERT_NE(nullptr, texture);
  CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
  frames->addSpriteFrame(CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, 80, 30)),
                         CCBScenePvpDeckSelectCard::kHeaderTabFrame);
  CCBScenePvpDeckSelectCard* picker = openPicker(4);
  // Taken out again right after loading so that later tests don't find it. The tab keeps the
  // background it already has.
  frames->removeSpriteFrameByName(CCBScenePvpDeckSelectCard::kHeaderTabFrame);
  ASSERT_NE(nullptr, picker);
  CCControlButton* tab = picker->getHeaderTab();
  ASSERT_NE(nullptr, tab);
  // Both states need the frame, or the tab would change its look while pressed.
  for (CCControlState state : { CCControlStateNormal, CCControlStateHighlighted }) {
    CCScale9Sprite* background = tab->getBackgroundSpriteForState(state);
    ASSERT_NE(nullptr, background) << state;
    // Compares the texture object itself, which shows that the picture comes from the frame
    // registered above.
    EXPECT_EQ(texture, background->getTexture()) << state;
  }
  testsupport::TouchSimulator().tap(CCPoint(270, 370));
  ASSERT_FALSE(askedScenes().empty());
  EXPECT_EQ(2303, askedScenes().back());
}

TEST_F(PvpDeckFormSceneTest, ThePickerClearsOnlyWithBackCardsAndDecidesOnlyWithFrontCards) {
  // Deck 4 has the back card uc-4, so the count reads "1" and the clear button is on.
  CCBScenePvpDeckSelectCard* withBack = openPicker(4);
  ASSERT_NE(nullptr, withBack);
  ASSERT_NE(nullptr, withBack->getContainer());
  EXPECT_TRUE(enabled(withBack->getTwoButtons(), 301));
  EXPECT_STREQ("1", withBack->getSelectedCountLabel()->getString());
  // The list offers all four user cards, and a row has room for five.
  EXPECT_EQ(1, withBack->getContainer()->getRows().getRowCount()) << "four cards, one row";
  withBack->removeFromParent();

  // Deck 3 has no front card. Clearing in this picker concerns the back cards, so that doesn't
  // block it.
  CCBScenePvpDeckSelectCard* onlyBack = openPicker(3);
  ASSERT_NE(nullptr, onlyBack);
  EXPECT_TRUE(enabled(onlyBack->getTwoButtons(), 301)) << "a back card without front cards can be cleared";
  onlyBack->removeFromParent();
  CCBScenePvpDeckSelectCard* empty = openPicker(2);
  ASSERT_NE(nullptr, empty);
  EXPECT_FALSE(enabled(empty->getTwoButtons(), 301)) << "no back card to clear";
  // Noted before the press, to prove that the popup appears in place of a scene change.
  const size_t asked = askedScenes().size();
  // Pressing the right button, which decides, on the empty deck 2 is answered with a message, as
  // there is no front card.
  empty->buttonClicked(CCBPartsTwoButtons::kRightButton);
  CCBPartsPopupMaster* popup = shownPopup();
  ASSERT_NE(nullptr, popup);
  EXPECT_STREQ(CCBScenePvpDeckSelectCard::kNoFrontText, popup->getContainerStringLabel()->getString());
  EXPECT_EQ(asked, askedScenes().size()) << "the screen stays";
}

TEST_F(PvpDeckFormSceneTest, TheMiniRoomShortcutShowsTheLeaderOnceTheRoomIsOpenAndLeadsToIt) {
  CCBScenePvpDeckForm* locked = open(6000);
  ASSERT_NE(nullptr, locked);
  ASSERT_NE(nullptr, locked->getVothCharaEditButton());
  EXPECT_EQ(0u, bindingErrors());
  EXPECT_FALSE(locked->getVothCharaEditButton()->isVisible()) << "the mini-room tutorial is not finished";
  // The height without the shortcut, used further down to measure how much room the shortcut
  // takes.
  const float fullHeight = locked->getScroll()->getViewSize().height;

  // The finished tutorial is what opens the room. The value is stored outside the screen, so it is
  // set before the next open() and set back at the end of the test.
  CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::VothTutorialWork::kProgressKey,
                                                       Work::VothTutorialWork::kProgressComplete);
  IUserMinivothDeck deck {};
  deck.userId = Work::MyUserWork::getUserId();
  deck.deckNo = 1;
  deck.minivothCharacterId = 7;
  // The leader flag marks the character whose icon the shortcut shows; without a leader the mask
  // would have nothing to hold.
  deck.leaderFlg = 1;
  Data::MiniVothDataWork().setIUserMinivothDeck(deck);
  CCBScenePvpDeckForm* shown = open(6000);
  ASSERT_NE(nullptr, shown);
  CCBPartsVothCharaEditButton* shortcut = shown->getVothCharaEditButton();
  ASSERT_NE(nullptr, shortcut);
  EXPECT_TRUE(shortcut->isVisible());
  // The shortcut takes its space from the scroll view, which becomes shorter by exactly the
  // shortcut's height.
  EXPECT_FLOAT_EQ(fullHeight - CCBScenePvpDeckForm::kVothEditButtonHeight, shown->getScroll()->getViewSize().height);
  ASSERT_NE(nullptr, shortcut->getCircleIcon());
  // One child means the icon was put in once. It is a clipping node, so the leader is cut to the
  // mask's shape.
  ASSERT_EQ(1u, shortcut->getCircleIcon()->getMaskHolder()->getChildrenCount());
  EXPECT_NE(nullptr, dynamic_cast<CCClippingNode*>(shortcut->getCircleIcon()->getMaskHolder()->getChildren()->objectAtIndex(0)))
      << "the leader inside the mask";
  // The expected text comes from the same helper at run time, so the check doesn't depend on a
  // fixed total.
  EXPECT_STREQ(std::to_string(MiniVothUtil::getVothDeckTotalParameter(deck.userId)).c_str(),
               shortcut->getLabel()->getString());
  testsupport::TouchSimulator().tap(static_cast<CCNode*>(shortcut->getButton()));
  EXPECT_EQ(CCBScenePvpDeckForm::kMiniRoomScene, SceneManager::getInstance()->getHistory().ids().back());

  // This table is created only for the last part; both screens above opened without it.
  createTable(Data::MasterRowLayout<MConfig>::get());
  insertRow("MConfig", { { "configKeyType", "MINIVOTH_MAINTENANCE_FLAG" }, { "value", "1" } });
  // Master data already read stays in the manager. It is dropped after the row goes in and before
  // the screen opens, so that the flag is read afresh.
  Data::MDataManager::destroyInstance();
  CCBScenePvpDeckForm* maintenance = open(6000);
  ASSERT_NE(nullptr, maintenance);
  // The tutorial is still finished and the leader still set, so maintenance alone hides the
  // shortcut.
  EXPECT_FALSE(maintenance->getVothCharaEditButton()->isVisible()) << "the mini room is in maintenance";
  CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::VothTutorialWork::kProgressKey, 0);
}

TEST_F(PvpDeckFormSceneTest, EveryDevelopmentLayoutLoadsAsItsClassWithNoBindingError) {
  const std::vector<std::pair<std::string, CCNodeLoader*>> loaders = {
    { "CCBPartsListPvpDeckForm", CCBPartsListPvpDeckFormBuilderLoader::loader() },
    { "CCBPartsCellPvpDeckForm", CCBPartsCellPvpDeckFormBuilderLoader::loader() },
    { "CCBPartsPvpDeckFrontGroup", CCBPartsPvpDeckFrontGroupBuilderLoader::loader() },
    { "CCBPartsPvpDeckBackGroup", CCBPartsPvpDeckBackGroupBuilderLoader::loader() },
    { "CCBPartsDeckContainer", CCBPartsDeckContainerBuilderLoader::loader() },
    { "CCBPartsThumbnailDeckFront", CCBPartsThumbnailDeckFrontBuilderLoader::loader() },
    { "CCBPartsThumbnailDeckCard", CCBPartsThumbnailDeckCardBuilderLoader::loader() },
    { "CCBPartsTwoButtons", CCBPartsTwoButtonsBuilderLoader::loader() },
    { "CCBPartsCellPvpDeckCooperationSkill", CCBPartsCellPvpDeckCooperationSkillBuilderLoader::loader() },
    { "CCBScenePvpDeckForm", CCBScenePvpDeckFormBuilderLoader::loader() },
    { "CCBScenePvpDeckSelectCard", CCBScenePvpDeckSelectCardBuilderLoader::loader() },
    { "CCBPartsVothCharaEditButton", CCBPartsVothCharaEditButtonBuilderLoader::loader() },
  };
  // Equal counts make a newly added deck layout fail here until it gets a loader in the list
  // above.
  ASSERT_EQ(devlayouts::pvpDeckLayouts().size(), loaders.size());
  for (const auto& [name, loader] : loaders) {
    // Each layout is loaded on its own, outside a scene, so this covers creation and the binding
    // of its members but not what happens on entering.
    CCNode* part = Util::loadCustomParts(name.c_str(), name.c_str(), loader);
    EXPECT_NE(nullptr, part) << name;
    // Checked inside the loop so that the first failure names the layout that caused it.
    EXPECT_EQ(0u, bindingErrors()) << name;
  }
}

}  // namespace
