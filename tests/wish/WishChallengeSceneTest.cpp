// @file The create-challenge scene 15002 over the development layouts, a stored challenge-get
// answer and the loopback server: the nothing-to-create notice, the way back from the result, the
// character's line, the fever's loop, the roulette button without stock, and the confirmation with
// the create request it sends. Time is stepped by hand and touches go through the dispatcher.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/WishWork.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/common/CCBPartsMessageText.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindow.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/wish/CCBPartsWishBingoMenu.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeCheckContainer.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelect.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelectCell.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelectGroup.h"
#include "Classes/ccb/parts/wish/CCBPartsWishGuildMenu.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestRouletteMain.h"
#include "Classes/ccb/parts/wish/WishFeverGate.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/ccb/scene/wish/CCBSceneWishChallenge.h"
#include "Classes/ccb/scene/wish/WishChallengeMenus.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "data/master/character/MCharacter.h"
#include "data/master/voice/MVoice.h"
#include "data/master/wish/MWishCharacter.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCScene.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LoopbackReply.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tests/wish/WishChallengeKit.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/WishChallengeDevLayouts.h"

namespace wishtest {
namespace {

using Scene = CCBSceneWishChallenge;
using Mode = WishChallengeSceneFlow::Mode;
using apitest::numberOf;
using testsupport::LoopbackReply;

constexpr int kCharacterId = 78;

// Holds one WishGameData as the answer the scene works on. A test changes m_wish, the master rows
// and the stored settings first and calls open afterwards, because open is what hands m_wish to
// the data manager and builds the scene.
class WishChallengeSceneTest : public WishChallengeTest {
 protected:
  void SetUp() override {
    WishChallengeTest::SetUp();
    writeScreenLayouts();
    // These tables start empty. Without a character row for the event the scene has no line to
    // speak and goes straight to the selector, which most tests here rely on; those that want the
    // line call addCharacter first.
    testsupport::createMasterTable<MWishCharacter>();
    testsupport::createMasterTable<MCharacter>();
    testsupport::createMasterTable<MVoice>();
    group(1, "group_1.png");
    // Challenge 1 takes two of 503 and one of 501: the confirmation lists 501 first.
    challenge(1, 1, { { 503, 2 }, { 501, 1 } });
    m_wish.challengeGet.nextReward.rankingReward.imgPath = "group_2.png";
    m_wish.challengeGet.nextReward.requiredPoint = 12000;
    // Marks this event as already visited. The materials start without stock in many tests, and on
    // a first visit the nothing-to-create notice would open over the selector.
    CCUserDefault::sharedUserDefault()->setIntegerForKey(Scene::kMoveFirstKey, kEventId);
    // User defaults can outlive a scene, so the end date of the last shown fever is emptied here.
    // Otherwise one test could decide whether another sees the intro.
    CCUserDefault::sharedUserDefault()->setStringForKey(WishFeverGate::kShowedEndKey, "");
  }
  void TearDown() override {
    // The screens go first, while the tables and files of the base fixture are still in place.
    closeScreens();
    WishChallengeTest::TearDown();
  }

  // Adds the event's character together with its line for situation type 1. It has to run before
  // open, and the text is stored as given, so a backslash followed by n stays two characters.
  static void addCharacter(const char* serif) {
    MWishCharacter row {};
    row.eventId = kEventId;
    row.characterId = kCharacterId;
    testsupport::insertRow(row);
    MWishChallengeVoice voice {};
    voice.eventId = kEventId;
    voice.wishChallengeSituationType = 1;
    std::snprintf(voice.serif, sizeof voice.serif, "%s", serif);
    testsupport::insertRow(voice);
  }
  Scene* open(int previousScene = 15001) {
    // The game data and the previous scene id are set before the scene is built, since both decide
    // how it starts: 15003 as the previous scene leads to the selector without the character's
    // line, the default 15001 does not.
    Data::GameDataManager::sharedManager()->setWishGameData(&m_wish);
    SceneManager::getInstance()->setPreviousSceneId(previousScene);
    // The cast gives null when the layout cannot be loaded or holds another class. The null is
    // passed on, so each test asserts on the result before using it.
    auto* made = dynamic_cast<Scene*>(Util::loadCustomParts("CCBSceneWishChallenge", CCBSceneWishChallengeBuilderLoader::loader()));
    if (made) scene()->addChild(made);
    testsupport::advanceFrames(1);
    return made;
  }
  // Removes the popups as well as the scene part. They are children of the running scene and not
  // of `s`, so removing `s` alone would leave a notice open for the next case to find.
  void close(Scene* s) {
    CCArray* children = scene()->getChildren();
    // Counts down because a removal shifts the children behind it. Going up would skip the one
    // after each removed popup. With no child array the loop starts at -1 and does not run.
    for (int i = children ? static_cast<int>(children->count()) - 1 : -1; i >= 0; --i) {
      if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(static_cast<unsigned>(i)))) {
        popup->removeFromParent();
      }
    }
    s->removeFromParent();
    testsupport::advanceFrames(1);
  }
  // Gives an empty string when there is no window or no text in it, so "no line shown" can be
  // compared without a null check in the tests.
  static std::string shownLine(Scene* s) {
    CCBPartsMessageText* text = s->getMessageWindow() ? s->getMessageWindow()->getMessageText() : nullptr;
    return text ? text->getShownText() : "";
  }
  bool played(const char* name) const {
    for (const std::string& effect : effects()) {
      if (effect == name) return true;
    }
    return false;
  }

  // The source for open. What the scene changes later has to be read back from the data manager,
  // as the tests do with a separate WishGameData.
  Data::WishGameData m_wish;
};

TEST_F(WishChallengeSceneTest, TheNothingToCreateNoticeOpensOnlyOnTheFirstVisitAndWhenNothingCanBeMade) {
  struct Case {
    int storedEvent;
    int stock;  // of each material
    bool notice;
  };
  // The notice needs two things: a stored event other than the current one, and nothing that can
  // be made. A stored 3 belongs to another event and counts as a first visit just like 0.
  // Challenge 1 takes two of 503 and one of 501, so a stock of 5 each is enough to keep the notice
  // away.
  const std::vector<Case> cases = { { 0, 0, true }, { kEventId, 0, false }, { 3, 5, false }, { 3, 0, true } };
  for (const Case& c : cases) {
    CCUserDefault::sharedUserDefault()->setIntegerForKey(Scene::kMoveFirstKey, c.storedEvent);
    for (int item : { 501, 503 }) setItem(item, c.stock);
    Scene* s = open();
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(Mode::Select, s->getFlow().mode());
    EXPECT_EQ(c.notice, popupTagged(Scene::kTagNothingToCreate) != nullptr) << c.storedEvent << " " << c.stock;
    // Holds in all four cases, with or without the notice: opening the scene stores the current
    // event, so the next opening is no longer a first visit.
    EXPECT_EQ(kEventId, CCUserDefault::sharedUserDefault()->getIntegerForKey(Scene::kMoveFirstKey, 0));
    close(s);
  }
}

TEST_F(WishChallengeSceneTest, ComingBackFromTheResultShowsTheSelectorWithTheCharacterAndNoLine) {
  // The line exists on purpose. It shows that the way back from the result skips it, and not that
  // there was nothing to say.
  addCharacter("おかえり");
  Scene* s = open(15003);
  ASSERT_NE(nullptr, s);
  EXPECT_EQ(Mode::Select, s->getFlow().mode());
  EXPECT_NE(nullptr, s->getSelector());
  EXPECT_NE(nullptr, s->getCharacter().figure());
  EXPECT_FALSE(s->getMessageWindow()->isVisible());
  // Long enough for a line to have begun, had one merely been delayed; the test below finds typing
  // under way after 0.7 s.
  step(1.5f);
  EXPECT_EQ("", shownLine(s));
}

TEST_F(WishChallengeSceneTest, TheLineTurnsBackslashNIntoLineBreaksAndLeadsToTheSelector) {
  // The doubled backslash puts a backslash and the letter n into the row, the way the master data
  // writes a break. The expected text further down has a real line break instead.
  addCharacter("ようこそ\\nクリエイトへ");
  Scene* s = open();
  ASSERT_NE(nullptr, s);
  EXPECT_EQ(Mode::Message, s->getFlow().mode());
  EXPECT_EQ(nullptr, s->getSelector());
  step(0.7f);
  // The tap is meant to cut the typing short, so the test stops here if the line has not started
  // or is already complete.
  ASSERT_TRUE(s->getFlow().isTyping());
  testsupport::TouchSimulator().tap(CCPoint(160, devlayouts::WishChallengePoints::kScreenTapY));
  EXPECT_EQ("ようこそ\nクリエイトへ", shownLine(s));
  // No second tap is needed: once the line is complete, the scene moves on to the selector by
  // itself within this time.
  step(0.2f);
  EXPECT_EQ(Mode::Select, s->getFlow().mode());
  EXPECT_NE(nullptr, s->getSelector());
}

TEST_F(WishChallengeSceneTest, ARunningFeverAlreadyShownPlaysTheLoopWithoutIntroOrJingle) {
  m_wish.challengeGet.bingoInfo.feverFlg = true;
  m_wish.challengeGet.bingoInfo.feverEndDate = at(3600);
  struct Case {
    std::string shownEnd;
    const char* timeline;
    bool jingle;
  };
  // The stored end date is compared with the end of the running fever. Equal means that this
  // fever's intro was already seen and the loop starts at once. An empty value or the end of
  // another fever plays the intro with its jingle.
  const std::vector<Case> cases = { { at(3600), "loop", false }, { "", "in", true }, { at(-60), "in", true } };
  for (const Case& c : cases) {
    CCUserDefault::sharedUserDefault()->setStringForKey(WishFeverGate::kShowedEndKey, c.shownEnd);
    // The effects played add up over the cases. Without this, a jingle from one case would count
    // for the next.
    clearEffects();
    Scene* s = open();
    ASSERT_NE(nullptr, s);
    CCNode* effect = s->getAnimNode()->getChildByTag(Scene::kTagFever);
    ASSERT_NE(nullptr, effect) << c.shownEnd;
    EXPECT_EQ(c.timeline, timelineOf(effect)) << c.shownEnd;
    EXPECT_EQ(c.jingle, played(Scene::kFeverJingle)) << c.shownEnd;
    EXPECT_EQ(c.jingle ? Mode::FeverIntro : Mode::Select, s->getFlow().mode()) << c.shownEnd;
    if (c.jingle) {
      step(0.3f);  // the intro ends: on to the selector (no character)
      EXPECT_EQ(Mode::Select, s->getFlow().mode());
      // The end date is now stored, so opening the scene again during the same fever would take
      // the path of the first case.
      EXPECT_EQ(m_wish.challengeGet.bingoInfo.feverEndDate,
                CCUserDefault::sharedUserDefault()->getStringForKey(WishFeverGate::kShowedEndKey, ""));
    }
    close(s);
  }
}

TEST_F(WishChallengeSceneTest, TheRouletteButtonWithoutStockOpensTheHelpPage) {
  Scene* s = open();
  ASSERT_NE(nullptr, s);
  // The second value is the stock. It is 0 here, so the 40 in the first value does not matter: no
  // wheel and no jingle, just a popup.
  s->pressedWishHeaderRoulette(Work::RouletteInfo { 40, 0 });
  EXPECT_EQ(nullptr, s->getRouletteNode()->getChildByTag(Scene::kTagRoulette));
  // The help popup carries tag 0, unlike the notice and the confirmation, which have tags of their
  // own.
  CCBPartsPopupMaster* help = popupTagged(0);
  ASSERT_NE(nullptr, help);
  EXPECT_FALSE(played(Scene::kRouletteJingle));
  help->removeFromParent();
  s->pressedWishHeaderRoulette(Work::RouletteInfo { 0, 2 });
  EXPECT_NE(nullptr, dynamic_cast<CCBPartsWishQuestRouletteMain*>(s->getRouletteNode()->getChildByTag(Scene::kTagRoulette)));
  EXPECT_TRUE(played(Scene::kRouletteJingle));
}

TEST_F(WishChallengeSceneTest, TheConfirmationListsTheMaterialsByItemIdAndDecideSendsTheChosenChallenges) {
  challenge(2, 1, { { 502, 1 } });
  // With 9 of each, challenge 1 can be made min(9 / 1, 9 / 2) = 4 times, so both taps on its count
  // button take effect.
  for (int item : { 501, 502, 503 }) setItem(item, 9);
  // The reply has to be in place before the popup is confirmed, as that is when the request goes
  // out.
  m_server.setReply(pathOf(Work::WishWork::kApiWishChallengeExecute), LoopbackReply::json(apitest::okReply()));
  Scene* s = open();
  ASSERT_NE(nullptr, s);
  CCBPartsWishChallengeSelect* selector = s->getSelector();
  ASSERT_NE(nullptr, selector);
  CCBPartsWishChallengeSelectGroup* group = selector->getGroup(0);
  ASSERT_NE(nullptr, group);
  ASSERT_EQ(2, group->getCellCount());
  // Challenge 1 is chosen twice; challenge 2 stays at 0.
  CCBPartsWishChallengeSelectCell* first = group->getCells()[0].get();
  tapAt(WishPartsSupport::findTagged(first, 101));
  tapAt(WishPartsSupport::findTagged(first, 101));
  tapAt(selector->getCreateButton());
  CCBPartsPopupMaster* confirm = popupTagged(Scene::kTagConfirm);
  ASSERT_NE(nullptr, confirm);
  ASSERT_NE(nullptr, dynamic_cast<CCBPartsWishChallengeCheckContainer*>(confirm->getContainer()));
  // Two of challenge 1 use 1 * 2 = 2 of item 501 and 2 * 2 = 4 of item 503. The list is ordered by
  // item id although the challenge names 503 first. Item 502 belongs to the unchosen challenge 2
  // and is left out, while the selector's own list keeps such entries with count 0.
  const std::vector<Data::TWishChallengeSelectItem>& used = s->getUsedMaterials();
  ASSERT_EQ(2u, used.size());
  EXPECT_EQ(501, used[0].itemId);
  EXPECT_EQ(2, used[0].count);
  EXPECT_EQ(503, used[1].itemId);
  EXPECT_EQ(4, used[1].count);

  // "決定": the popup's positive button, then the popup closes.
  testsupport::advanceSeconds(1.0f);
  testsupport::TouchSimulator().tap(
      CCPoint(devlayouts::PopupPoints::kPositiveX, devlayouts::PopupPoints::kButtonsY));
  testsupport::advanceSeconds(1.0f);
  // Sending and answering take further turns after the popup has closed; the request is looked up
  // once these have run.
  pump(3);
  const std::string path = pathOf(Work::WishWork::kApiWishChallengeExecute);
  ASSERT_EQ(1u, m_server.sendCount(path));
  auto* list = dynamic_cast<CCArray*>(bodyOf(path)->objectForKey("executionWishChallengeList"));
  ASSERT_NE(nullptr, list);
  // The request carries chosen challenges only, so challenge 2 with count 0 must not appear. The
  // stored parameter list checked at the end does keep it.
  ASSERT_EQ(1u, list->count());
  auto* sent = dynamic_cast<CCDictionary*>(list->objectAtIndex(0));
  ASSERT_NE(nullptr, sent);
  EXPECT_EQ(1.0, numberOf(sent, "challengeId"));
  EXPECT_EQ(2.0, numberOf(sent, "count"));
  EXPECT_EQ(15003, SceneManager::getInstance()->getNextSceneId());
  Data::WishGameData stored;
  // Reads the stored data into a fresh object. Both materials used and both challenges have to be
  // there for the result scene, which is already set as the next one.
  Data::GameDataManager::sharedManager()->getWishGameData(&stored);
  EXPECT_EQ(2u, stored.usedMaterialList.size());
  EXPECT_EQ(2u, stored.challengeParameterList.size());
}

}  // namespace
}  // namespace wishtest

namespace wishtest {
namespace {

TEST_F(WishChallengeSceneTest, TheFooterLeadsBackToTheQuestOrOpensTheHelpAndTheNextRewardShows) {
  using P = devlayouts::WishChallengePoints;
  Scene* s = open();
  ASSERT_NE(nullptr, s);
  // On a tall screen the footer sits lower by the shift, so the tap point has to follow it or it
  // would miss the buttons.
  const float footerY = P::kFooterButtonY - (ScreenConst::isTallScreen() ? ScreenConst::kTallScreenShift : 0.0f);
  testsupport::TouchSimulator().tap(CCPoint(P::kHelpX, footerY));
  EXPECT_NE(nullptr, popupTagged(0));
  // -1 means that no scene change has been asked for: help opens over the scene and does not leave
  // it.
  EXPECT_EQ(-1, SceneManager::getInstance()->getNextSceneId());
  popupTagged(0)->removeFromParent();
  testsupport::TouchSimulator().tap(CCPoint(P::kBackX, footerY));
  EXPECT_EQ(15001, SceneManager::getInstance()->getNextSceneId());
}

// The bingo menu's board button, the menu popup's board entry and the message area each open the
// circle menu on its page; swipes stay off while it covers the selector, and its close button
// removes it and turns them back on.
TEST_F(WishChallengeSceneTest, TheCircleMenuOpensOnItsPageKeepsSwipesOffAndClosesBackToTheSelector) {
  using GuildMenu = CCBPartsWishGuildMenu;
  struct Case {
    const char* way;
    // A plain function pointer is enough because the lambdas capture nothing; each gets the scene
    // as its argument.
    void (*press)(Scene*);
    GuildMenu::eWishGuildMenuMode mode;
  };
  const Case cases[] = {
      { "bingo menu board button",
        [](Scene* s) {
          // An empty bingo answer is handed in directly, which opens the bingo menu without a
          // request. The press then needs that menu as its sender, so it is looked up by tag.
          s->callbackApiWishBingoInfoGet({});
          s->pressedBBS(dynamic_cast<CCBPartsWishBingoMenu*>(s->getChildByTag(Scene::kTagBingoMenu)));
        },
        GuildMenu::kModeBbs },
      { "menu popup board entry",
        [](Scene* s) {
          s->pressedWishHeaderMenu();
          s->menuBbsTapped();
        },
        GuildMenu::kModeBbs },
      { "message area", [](Scene* s) { s->pressedMessageAreaText(); }, GuildMenu::kModeMember },
  };
  for (const Case& c : cases) {
    Scene* s = open();
    ASSERT_NE(nullptr, s) << c.way;
    ASSERT_EQ(Mode::Select, s->getFlow().mode()) << c.way;
    c.press(s);
    // Gives the popup or bingo menu time to go away and the circle menu time to come up. After it
    // no way may leave the bingo menu behind.
    step(0.5f);
    EXPECT_EQ(nullptr, s->getChildByTag(Scene::kTagBingoMenu)) << c.way;
    auto* menu = dynamic_cast<GuildMenu*>(s->getChildByTag(WishChallengeMenus::kTagGuildMenu));
    ASSERT_NE(nullptr, menu) << c.way;
    EXPECT_EQ(c.mode, menu->getMode()) << c.way;
    EXPECT_FALSE(s->getFlow().swipesTurnSelector()) << c.way;
    // Calls the handler directly, without a touch. No frame is stepped before the checks, so the
    // menu has to be gone and the swipes back on by the time the call returns.
    menu->pressedCloseButton(nullptr, 0);
    EXPECT_EQ(nullptr, s->getChildByTag(WishChallengeMenus::kTagGuildMenu)) << c.way;
    EXPECT_TRUE(s->getFlow().swipesTurnSelector()) << c.way;
    close(s);
  }
}

TEST_F(WishChallengeSceneTest, AChangedSheetReplacesTheStoredBingoAndClearsTheFlag) {
  m_wish.sheetChangedFlg = true;
  Scene* s = open();
  ASSERT_NE(nullptr, s);
  s->bingoSheetChanged(bingo(4, { 1 }));
  // The change is written to the data manager, so it is read from there. The flag was set in
  // m_wish before opening, which makes its false here the work of the call above.
  Data::WishGameData stored;
  Data::GameDataManager::sharedManager()->getWishGameData(&stored);
  EXPECT_EQ(4, stored.challengeGet.bingoInfo.currentBingoSheetId);
  EXPECT_FALSE(stored.sheetChangedFlg);
}

}  // namespace
}  // namespace wishtest
