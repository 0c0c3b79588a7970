// @file The create-challenge result scene 15003 over the development layouts and a stored
// hand-over record: the timed create steps and the skip, the character's comment, the ranking
// presentation when a completion reward was reached, the result panel and its buttons, and the
// bingo presentations once the header has come in. Time is stepped by hand and touches go through
// the dispatcher.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBPartsCommonChara.h"
#include "Classes/ccb/parts/common/CCBPartsMessageText.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindow.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceRankingPt.h"
#include "Classes/ccb/parts/wish/CCBPartsWishBingoMenu.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengePointContainer.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeRankingReward.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeResult.h"
#include "Classes/ccb/parts/wish/CCBPartsWishContainerBingo.h"
#include "Classes/ccb/parts/wish/CCBPartsWishGuildMenu.h"
#include "Classes/ccb/parts/wish/CCBPartsWishItemConversion.h"
#include "Classes/ccb/parts/wish/CCBPartsWishItemLayout.h"
#include "Classes/ccb/parts/wish/CCBPartsWishMojiRanking.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/ccb/scene/wish/CCBSceneWishChallengeAnimation.h"
#include "Classes/ccb/scene/wish/WishChallengeMenus.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "data/master/character/MCharacter.h"
#include "data/master/voice/MVoice.h"
#include "data/master/wish/MWishCharacter.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tests/wish/WishPartsKit.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/WishChallengeDevLayouts.h"

namespace wishtest {
namespace {

using Scene = CCBSceneWishChallengeAnimation;
using Mode = WishChallengeAnimationFlow::Mode;
using P = devlayouts::WishChallengePoints;

constexpr int kCharacterId = 77;
// The C++ escape leaves a backslash and the letter n in the string, as two characters. The scene
// has to turn them into a line break, so a test that reads the shown line expects a real one.
constexpr const char* kLine = "すごいね\\nまた来てね";

// Finds the first direct child of the given type and does not look deeper. A null parent, or one
// without a child array, gives null, so tests can also use it to check that a part is absent.
template <class Part>
Part* childOf(CCNode* parent) {
  CCArray* children = parent ? parent->getChildren() : nullptr;
  for (unsigned i = 0; children && i < children->count(); ++i) {
    if (auto* part = dynamic_cast<Part*>(children->objectAtIndex(i))) return part;
  }
  return nullptr;
}

// Opens the scene from a prepared record, drives it with stepped time and simulated touches, and
// reads back its flow mode, child parts and played effects.
class WishChallengeAnimationSceneTest : public WishPartsTest {
 protected:
  // Prepares the run the tests share: two created challenges and no completion reward. Neither the
  // wish character nor a voice is added here. Tests that want the comment add both, and without
  // them the scene skips it.
  void SetUp() override {
    WishPartsTest::SetUp();
    writeScreenLayouts();
    testsupport::createMasterTable<MWishCharacter>();
    testsupport::createMasterTable<MCharacter>();
    testsupport::createMasterTable<MVoice>();
    MCharacter character {};
    character.characterId = kCharacterId;
    std::snprintf(character.name, sizeof character.name, "%s", "星野");
    testsupport::insertRow(character);
    addChallenge(1, 1, 1, "花束", "group_1.png");
    addChallenge(2, 2, 2, "冠", "group_2.png");

    m_wish.usedMaterialList = { { 501, 3 }, { 502, 2 } };
    // Together with the new total of 1300 this gives 300 gained points, a number of three digits,
    // which the create mode test counts on when it looks at the digit sprites.
    m_wish.challengeGet.rankingPoint = 1000;
    m_wish.challengeExecute.ranking.point = 1300;
    m_wish.challengeExecute.wishChallengeList = { { 1, 200, 0 }, { 2, 100, 0 } };
    Data::TWishChallengeParameter first;
    first.challenge.challengeId = 1;
    first.selectCount = 1;
    Data::TWishChallengeParameter second;
    second.challenge.challengeId = 2;
    second.selectCount = 1;
    m_wish.challengeParameterList = { first, second };
  }
  // Screens are closed first, while the base fixture they were opened in is still set up.
  void TearDown() override {
    closeScreens();
    WishPartsTest::TearDown();
  }

  // Links the character to the event. Without this row the scene shows no figure and no line, even
  // though the character itself exists.
  static void addCharacter() {
    MWishCharacter row {};
    row.eventId = kEventId;
    row.characterId = kCharacterId;
    row.costumeType = 1;
    row.poseType = 1;
    testsupport::insertRow(row);
  }
  // The situation decides whether this scene uses the voice: it speaks lines of situation 2 and
  // treats a voice of situation 1 as if there were none.
  static void addVoice(int situation, const char* serif) {
    MWishChallengeVoice voice {};
    voice.eventId = kEventId;
    voice.wishChallengeSituationType = situation;
    voice.faceType = 2;
    std::snprintf(voice.serif, sizeof voice.serif, "%s", serif);
    testsupport::insertRow(voice);
  }

  // Stores the record before the scene is loaded, because the scene takes its data from there.
  // Tests therefore finish their changes to m_wish before calling this. One frame is run so the
  // scene is ready when it is returned, and null means it could not be built.
  Scene* open() {
    Data::GameDataManager::sharedManager()->setWishGameData(&m_wish);
    auto* made = dynamic_cast<Scene*>(Util::loadCustomParts("CCBSceneWishChallengeAnimation",
                                                            CCBSceneWishChallengeAnimationBuilderLoader::loader()));
    if (made) scene()->addChild(made);
    testsupport::advanceFrames(1);
    return made;
  }
  static void tap(float x, float y) { testsupport::TouchSimulator().tap(CCPoint(x, y)); }
  // Tall screens move the skip button and the result panel up.
  static float tallShift() { return ScreenConst::isTallScreen() ? ScreenConst::kTallScreenShift : 0.0f; }
  static void tapSkip() { tap(P::kSkipX, P::kSkipY + tallShift()); }
  static void tapScreen() { tap(160, P::kScreenY); }
  // Taps the centre of the button with that tag under the root.
  static void tapTagged(CCNode* root, int tag) { tapAt(WishPartsSupport::findTagged(root, tag)); }
  // Gives an empty text when there is no window or no message part, so a comparison fails normally
  // instead of crashing.
  static std::string shownLine(Scene* s) {
    CCBPartsMessageText* text = s->getMessageWindow() ? s->getMessageWindow()->getMessageText() : nullptr;
    return text ? text->getShownText() : "";
  }
  // Reaches the result through the comment: skip, the line, the whole text, then on.
  void toResult(Scene* s) {
    tapSkip();
    // Gives the character time to appear and the line time to start. The first tap then completes
    // the text and the second leaves the message. Tapping earlier would find no line and the
    // presses would be lost.
    step(0.7f);
    tapScreen();
    tapScreen();
    step(0.5f);
    // A failed assertion returns from this helper only, and the calling test goes on with its own
    // checks.
    ASSERT_EQ(Mode::Result, s->getFlow().mode());
  }
  // Looks for the effect anywhere in the list and says nothing of order or repetition, so several
  // sounds may play around it.
  static bool played(const std::vector<std::string>& effects, const char* name) {
    for (const std::string& effect : effects) {
      if (effect == name) return true;
    }
    return false;
  }

  Data::WishGameData m_wish;
};

// Runs the create steps without a skip, and the steps add up: no created items at 1.9 seconds,
// items at 2.1, the points in their place at 4.6, and the message mode at 6.2.
TEST_F(WishChallengeAnimationSceneTest, CreateModeRunsItsTimedStepsAndThenTheComment) {
  addCharacter();
  addVoice(2, kLine);
  Scene* s = open();
  ASSERT_NE(nullptr, s);
  EXPECT_EQ(300, s->getGainedPoints());
  EXPECT_NE(nullptr, childOf<CCBPartsWishItemConversion>(s->getAnimNode()));
  step(1.9f);
  EXPECT_EQ(nullptr, s->getAnimNode()->getChildByTag(Scene::kTagCreatedItems));
  step(0.2f);
  auto* items = dynamic_cast<CCBPartsWishItemLayout*>(s->getAnimNode()->getChildByTag(Scene::kTagCreatedItems));
  ASSERT_NE(nullptr, items);
  // Two challenges were created, so item 2 is the last one visible.
  EXPECT_TRUE(items->getItem(2)->isVisible());
  EXPECT_FALSE(items->getItem(3)->isVisible());
  EXPECT_TRUE(played(effects(), Scene::kCreateSe));
  step(2.5f);
  EXPECT_EQ(nullptr, s->getAnimNode()->getChildByTag(Scene::kTagCreatedItems));
  auto* points = childOf<CCBPartsWishMojiRanking>(s->getAnimNode());
  ASSERT_NE(nullptr, points);
  // The 300 points take sprites 1 to 3, and the fourth stays hidden.
  EXPECT_TRUE(points->getNumber(3)->isVisible());
  EXPECT_FALSE(points->getNumber(4)->isVisible());
  EXPECT_TRUE(played(effects(), Scene::kPointsJingle));
  EXPECT_EQ(Mode::Create, s->getFlow().mode());
  step(1.6f);
  EXPECT_EQ(Mode::Message, s->getFlow().mode());
  EXPECT_FALSE(s->getSkipNode()->isVisible());
  // The screen button appears some time after the mode has changed, so it is looked for after a
  // further wait.
  step(0.7f);
  EXPECT_TRUE(s->getScreenButton()->isVisible());
  EXPECT_EQ(kCharacterId, s->getCharacter().characterId());
}

// The skip comes at 0.5 seconds, before the first timed step. The 7 seconds that follow are longer
// than the whole unskipped run, so each of the skipped steps would have had its turn by now.
TEST_F(WishChallengeAnimationSceneTest, SkippingGoesToTheCommentAndTheTimedStepsNoLongerRun) {
  addCharacter();
  addVoice(2, kLine);
  Scene* s = open();
  ASSERT_NE(nullptr, s);
  step(0.5f);
  tapSkip();
  EXPECT_EQ(Mode::Message, s->getFlow().mode());
  EXPECT_EQ(nullptr, childOf<CCBPartsWishItemConversion>(s->getAnimNode()));
  // Drops the sounds made up to the skip, so the checks below see later ones alone.
  clearEffects();
  step(7.0f);
  EXPECT_EQ(nullptr, s->getAnimNode()->getChildByTag(Scene::kTagCreatedItems));
  EXPECT_EQ(nullptr, childOf<CCBPartsWishMojiRanking>(s->getAnimNode()));
  EXPECT_FALSE(played(effects(), Scene::kCreateSe));
  EXPECT_FALSE(played(effects(), Scene::kPointsJingle));
  EXPECT_EQ(Mode::Message, s->getFlow().mode());
  // The line has come, each backslash-n a line break; a tap while it is written shows it whole.
  EXPECT_TRUE(s->getFlow().isLineRunning());
  tapScreen();
  EXPECT_EQ("すごいね\nまた来てね", shownLine(s));
  EXPECT_FALSE(s->getFlow().isLineRunning());
  EXPECT_EQ(Mode::Message, s->getFlow().mode());
}

// On this way the figure has to stay under its own node and fully opaque next to the result panel,
// and neither the ranking part nor its jingle may appear.
TEST_F(WishChallengeAnimationSceneTest, WithoutACompletionRewardTheCharacterStaysWithTheResult) {
  addCharacter();
  addVoice(2, kLine);
  Scene* s = open();
  ASSERT_NE(nullptr, s);
  toResult(s);
  EXPECT_EQ(nullptr, childOf<CCBPartsProduceRankingPt>(s->getAnimNode()));
  EXPECT_FALSE(played(effects(), Scene::kRankingJingle));
  auto* result = childOf<CCBPartsWishChallengeResult>(s->getAnimNode());
  ASSERT_NE(nullptr, result);
  CCBPartsCommonChara* figure = s->getCharacter().figure();
  ASSERT_NE(nullptr, figure);
  EXPECT_EQ(s->getCharaNode(), figure->getParent());
  EXPECT_EQ(255, figure->getBody()->getOpacity());
  EXPECT_FALSE(s->getScreenButton()->isVisible());
}

// The skip alone must take the scene past the comment, without waiting or tapping, to the ranking
// or the result depending on the reward.
TEST_F(WishChallengeAnimationSceneTest, WithoutCharacterOrVoiceTheSceneGoesStraightOn) {
  struct Case {
    bool character;
    int voiceSituation;  // 0 for none
    bool reward;
    Mode after;
  };
  const std::vector<Case> cases = {
    { false, 2, false, Mode::Result },
    { true, 0, false, Mode::Result },
    { true, 1, true, Mode::Ranking },  // only a voice of the other situation
  };
  for (const Case& c : cases) {
    // Both tables are made anew so that rows of the case before do not remain. The reward type is
    // likewise written in each case, since m_wish is shared by all of them.
    testsupport::createMasterTable<MWishCharacter>();
    testsupport::createMasterTable<MWishChallengeVoice>();
    if (c.character) addCharacter();
    if (c.voiceSituation > 0) addVoice(c.voiceSituation, kLine);
    m_wish.challengeExecute.compReward.rankingReward.rewardType = c.reward ? 1 : 0;
    Scene* s = open();
    ASSERT_NE(nullptr, s);
    tapSkip();
    EXPECT_EQ(c.after, s->getFlow().mode()) << c.character << c.voiceSituation;
    EXPECT_EQ(nullptr, s->getCharacter().figure());
    // The old scene is taken out and a frame is run before the next case opens its own.
    s->removeFromParent();
    testsupport::advanceFrames(1);
  }
}

// Follows the longer way: comment, ranking points, reward panel, result. The character is hidden
// while the panel is open and returns with the result.
TEST_F(WishChallengeAnimationSceneTest, ACompletionRewardPlaysTheRankingThenItsPanelLeadsToTheResult) {
  addCharacter();
  addVoice(2, kLine);
  m_wish.challengeExecute.compReward.rankingReward.rewardType = 1;
  m_wish.challengeExecute.compReward.rewardTargetPoint = 5000;
  m_wish.challengeExecute.nextReward.rankingReward.imgPath = "../outside.png";
  Scene* s = open();
  ASSERT_NE(nullptr, s);
  tapSkip();
  step(0.7f);
  tapScreen();
  tapScreen();
  EXPECT_EQ(Mode::Ranking, s->getFlow().mode());
  EXPECT_NE(nullptr, childOf<CCBPartsProduceRankingPt>(s->getAnimNode()));
  EXPECT_TRUE(played(effects(), Scene::kRankingJingle));
  // Counted before the step in which the panel appears, so the one refused picture is seen as a
  // difference of one.
  const size_t refusedBefore = logLines("../outside.png");
  step(3.0f);
  auto* reward = childOf<CCBPartsWishChallengeRankingReward>(s->getAnimNode());
  ASSERT_NE(nullptr, reward);
  // The next reward's picture named with ".." is refused: one logged line and the placeholder.
  EXPECT_EQ(refusedBefore + 1, logLines("../outside.png"));
  auto* next = dynamic_cast<CCSprite*>(reward->getNextItem2()->getChildren()->objectAtIndex(0));
  EXPECT_TRUE(showsPicture(next, Data::ResourceManager::kPlaceholderImage));
  EXPECT_EQ(0, s->getCharacter().figure()->getBody()->getOpacity());
  // Button 11 of the panel goes on to the result; the character comes back.
  tapTagged(reward, Scene::kRewardNext);
  // The mode changes with the tap itself, while the result panel and the returning character are
  // checked after a further 0.6 seconds.
  EXPECT_EQ(Mode::Result, s->getFlow().mode());
  step(0.6f);
  EXPECT_NE(nullptr, childOf<CCBPartsWishChallengeResult>(s->getAnimNode()));
  EXPECT_EQ(255, s->getCharacter().figure()->getBody()->getOpacity());
}

// No character is added, so the skip leads straight to the result. The record holds no special
// points, which must hide their label. Two buttons change to another scene, and the third opens a
// popup and leaves the next scene id at -1.
TEST_F(WishChallengeAnimationSceneTest, ResultShowsNoSpecialPointsAndItsButtonsLeadOn) {
  struct Case {
    int button;
    int scene;  // -1: no change, the points detail opens
  };
  const std::vector<Case> cases = { { Scene::kResultQuest, 15001 }, { Scene::kResultChallenge, 15002 },
                                    { Scene::kResultDetail, -1 } };
  for (const Case& c : cases) {
    Scene* s = open();
    ASSERT_NE(nullptr, s);
    tapSkip();
    ASSERT_EQ(Mode::Result, s->getFlow().mode());
    auto* result = childOf<CCBPartsWishChallengeResult>(s->getAnimNode());
    ASSERT_NE(nullptr, result);
    EXPECT_FALSE(result->getSpecialLabel()->isVisible());
    tapTagged(result, c.button);
    EXPECT_EQ(c.scene, SceneManager::getInstance()->getNextSceneId()) << c.button;
    if (c.scene < 0) {
      CCBPartsPopupMaster* detail = popupTagged(0);
      ASSERT_NE(nullptr, detail);
      EXPECT_NE(nullptr, dynamic_cast<CCBPartsWishChallengePointContainer*>(detail->getContainer()));
    }
    if (CCBPartsPopupMaster* detail = popupTagged(0)) detail->removeFromParent();
    s->removeFromParent();
    // The change put a touch guard on the running scene; the next case starts without it.
    SceneManager::getInstance()->hideLoadingIndicatorForced();
    // The next scene id lives in this instance, so it is dropped to let the next case start from
    // -1 again.
    SceneManager::destroyInstance();
    testsupport::advanceFrames(1);
  }
}

// The sheet went from eight cleared cells to nine and also brought two new bingos. The two
// presentations must not overlap: the sheet menu comes first and the popup waits until it has
// closed.
TEST_F(WishChallengeAnimationSceneTest, ACompletedSheetShowsItsMenuFirstAndTheNewBingosWhenItCloses) {
  m_wish.currentBingo = bingo(1, { 1, 2, 3, 4, 5, 6, 7, 8, 9 });
  m_wish.currentBingo.isFullBingo = true;
  m_wish.previousBingo = bingo(1, { 1, 2, 3, 4, 5, 6, 7, 8 });
  m_wish.newBingoCount = 2;
  Scene* s = open();
  ASSERT_NE(nullptr, s);
  tapSkip();
  // The presentations wait for the header's timeline to end, so the skip alone is not enough to
  // bring them up.
  step(0.25f);  // the header's "In"
  auto* menu = dynamic_cast<CCBPartsWishBingoMenu*>(s->getChildByTag(Scene::kTagSheetComplete));
  ASSERT_NE(nullptr, menu);
  EXPECT_EQ(nullptr, popupTagged(Scene::kTagBingosAchieved));
  step(0.3f);  // the menu closes itself when "bingo_complete" ends
  CCBPartsPopupMaster* popup = popupTagged(Scene::kTagBingosAchieved);
  ASSERT_NE(nullptr, popup);
  auto* count = dynamic_cast<CCBPartsWishContainerBingo*>(popup->getContainer());
  ASSERT_NE(nullptr, count);
  EXPECT_EQ(nullptr, s->getChildByTag(Scene::kTagSheetComplete));
  // The stored record is read back, not m_wish, because the count has to be reset where the next
  // scene would read it.
  Data::WishGameData stored;
  Data::GameDataManager::sharedManager()->getWishGameData(&stored);
  EXPECT_EQ(0, stored.newBingoCount);
}

// The bingo menu's board button and the menu popup's board entry open the circle menu on the
// board, the message area on the member history; its close button removes it.
TEST_F(WishChallengeAnimationSceneTest, TheCircleMenuOpensOnItsPageAndClosesAgain) {
  using GuildMenu = CCBPartsWishGuildMenu;
  struct Case {
    const char* way;
    // A plain function pointer is enough because the lambdas below capture nothing and get the
    // scene as their argument.
    void (*press)(Scene*);
    GuildMenu::eWishGuildMenuMode mode;
  };
  const Case cases[] = {
      { "bingo menu board button",
        [](Scene* s) {
          // The answer to the bingo request is handed over directly, which puts up the bingo menu
          // whose board button is pressed on the next line.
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
    c.press(s);
    step(0.5f);
    // The bingo menu must have made way for the circle menu. For the other two ways this holds
    // from the start.
    EXPECT_EQ(nullptr, s->getChildByTag(Scene::kTagBingoMenu)) << c.way;
    auto* menu = dynamic_cast<GuildMenu*>(s->getChildByTag(WishChallengeMenus::kTagGuildMenu));
    ASSERT_NE(nullptr, menu) << c.way;
    EXPECT_EQ(c.mode, menu->getMode()) << c.way;
    menu->pressedCloseButton(nullptr, 0);
    // Checked without stepping time, so closing has to remove the menu at once.
    EXPECT_EQ(nullptr, s->getChildByTag(WishChallengeMenus::kTagGuildMenu)) << c.way;
    s->removeFromParent();
    testsupport::advanceFrames(1);
  }
}

// The sheet is not full here, so the popup comes straight after the header, without the sheet
// menu.
TEST_F(WishChallengeAnimationSceneTest, NewBingosAreShownOnceAndTheCountReset) {
  m_wish.currentBingo = bingo(1, { 1, 2, 3 });
  m_wish.newBingoCount = 1;
  Scene* s = open();
  ASSERT_NE(nullptr, s);
  tapSkip();
  step(0.5f);
  ASSERT_NE(nullptr, popupTagged(Scene::kTagBingosAchieved));
  EXPECT_EQ(nullptr, s->getChildByTag(Scene::kTagSheetComplete));
  Data::WishGameData stored;
  Data::GameDataManager::sharedManager()->getWishGameData(&stored);
  EXPECT_EQ(0, stored.newBingoCount);
  // The popup is removed by hand before the header's end is reported again. Had it stayed, the
  // last check could not tell an old popup from a new one. With the count at 0 the second report
  // must open nothing.
  popupTagged(Scene::kTagBingosAchieved)->removeFromParent();
  s->headerAnimationEnded("In");
  EXPECT_EQ(nullptr, popupTagged(Scene::kTagBingosAchieved));
}

}  // namespace
}  // namespace wishtest
