// @file The tutorial scene over the development layouts: skip button, tap targets, popups, name entry, guide parts and the end.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneInterceptRows.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsInputNameContainer.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialSchoolMap.h"
#include "Classes/ccb/parts/novel/NovelEffectManager.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsCharaSelect.h"
#include "Classes/ccb/scene/noveltutorial/CCBSceneTutorial.h"
#include "Classes/ccb/scene/noveltutorial/CCBSceneTutorialSelectChara.h"
#include "Classes/ccb/scene/noveltutorial/TutorialManager.h"
#include "Classes/ccb/scene/noveltutorial/TutorialManagerDelegate.h"
#include "Classes/ccb/scene/novelScript/CCBSceneNovelScript.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/sound/Adx2.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/network/DataUpdateManager.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCEditBox.h"
#include "engine/scene/CCLabelTTF.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/TutorialDevLayouts.h"
#include "tests/tutorialscene/TutorialSceneTestKit.h"

namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::LoopbackReply;
using tutorialscenetest::TutorialSceneTest;

// Plays short scripts in the tutorial scene on sandboxed layouts and checks what the player would
// see: the skip button, tap targets, popups, the current story line and the change to scene 100. A
// test first sets its server replies and flags, then opens the scene through the fixture's
// helpers, then moves time on by stepping frames, because the scene reacts over frames and not at
// once. The second half does the same for the partner choice, from the camera row through the card
// to the two requests that deciding sends.
constexpr int kNameApi = 171;
constexpr int kInviteApi = 172;

TEST_F(TutorialSceneTest, SkipTypeTwoWaitsForTheBackgroundDownloads) {
  // The first argument 0 gives 0 even with both flags true. With 1 the result follows the second
  // argument and not the third, and 5 gives -1, a third outcome apart from hidden and shown.
  EXPECT_EQ(0, CCBSceneTutorial::skipButtonVisibility(0, true, true));
  EXPECT_EQ(1, CCBSceneTutorial::skipButtonVisibility(1, true, false));
  EXPECT_EQ(0, CCBSceneTutorial::skipButtonVisibility(1, false, true));
  EXPECT_EQ(-1, CCBSceneTutorial::skipButtonVisibility(5, true, true));
  // Replaces the 3 that the fixture's SetUp leaves. It must come before start(), so that the scene
  // opens while the downloads still count as running.
  Data::DataUpdateManager::sharedDataUpdateManager()->setUpdateStateForTests(2);
  CCBSceneTutorial* tutorial = start("story.spt", "message はじめ\nmessage つぎ\n", 2);
  ASSERT_NE(nullptr, tutorial);
  EXPECT_FALSE(tutorial->getSkipButton()->isVisible());
  EXPECT_TRUE(tagged(tutorial, CCBSceneTutorial::kTagDownloading)->isVisible());
  Data::DataUpdateManager::sharedDataUpdateManager()->setUpdateStateForTests(3);
  // The state is set to 3 first and the scene told afterwards; the call then swaps the downloading
  // sign for the button within the same frame, as no time is stepped in between.
  tutorial->finishResourceDL();
  EXPECT_TRUE(tutorial->getSkipButton()->isVisible());
  EXPECT_FALSE(tagged(tutorial, CCBSceneTutorial::kTagDownloading)->isVisible());
  EXPECT_NE(nullptr, tutorial->getNovel()) << "the step goes on";
  // No change to scene 100 was recorded, so the end of the downloads did not count as the end of
  // the step.
  EXPECT_TRUE(m_scenes.empty());
  EXPECT_FALSE(tutorial->getNovel()->isSkipAllowed()) << "the story menu's own skip is off";
}

// With a code, two requests go out one after the other, the name and then the code. The button
// stays hidden from the moment the name is confirmed until both have been answered, and the story
// then goes on to its next line.
TEST_F(TutorialSceneTest, TheLastStorysSkipButtonWaitsForTheNameAndTheCodesAnswer) {
  // Both replies are in place before confirmName(), because its last tap already sets off the
  // first request.
  m_server.setReply(pathOf(kNameApi), LoopbackReply::json(okReply("\"user\":{\"name\":\"まほう\"}")));
  m_server.setReply(pathOf(kInviteApi), LoopbackReply::json(okReply()));
  CCBSceneTutorial* tutorial = confirmName("FRIEND1");
  ASSERT_NE(nullptr, tutorial);
  ASSERT_NE(nullptr, tutorial->getWork());
  EXPECT_FALSE(tutorial->getSkipButton()->isVisible());
  ASSERT_TRUE(until([this] { return m_server.sendCount(pathOf(kNameApi)) == 1; }));
  // Compares the name in the request body with the one confirmName() typed, not with the one in
  // the reply, although both are the same text here.
  EXPECT_EQ("まほう", apitest::textOf(bodyOf(pathOf(kNameApi)), "name"));
  ASSERT_TRUE(until([this] { return m_server.sendCount(pathOf(kInviteApi)) == 1; }));
  ASSERT_TRUE(until([tutorial] { return tutorial->getSkipButton()->isVisible(); }));
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ("名前のあと", lastLine(tutorial));
}

TEST_F(TutorialSceneTest, ANameWithoutACodeShowsTheSkipButtonOnceAccepted) {
  m_server.setReply(pathOf(kNameApi), LoopbackReply::json(okReply("\"user\":{\"name\":\"まほう\"}")));
  CCBSceneTutorial* tutorial = confirmName("");
  ASSERT_NE(nullptr, tutorial);
  EXPECT_FALSE(tutorial->getSkipButton()->isVisible());
  ASSERT_TRUE(until([tutorial] { return tutorial->getSkipButton()->isVisible(); }));
  // Counted only once the button shows, which is the end of this sequence, so an empty code is
  // seen to go from the name's answer straight to the button.
  EXPECT_EQ(0u, m_server.sendCount(pathOf(kInviteApi)));
}

TEST_F(TutorialSceneTest, ARefusedNameOpensTheRefusalThenTheEntryWithTheNameFilledIn) {
  // The refusal carries another name than the one typed. The entry that opens again must show the
  // typed まほう, so a scene that filled in the reply's だめ would fail below.
  m_server.setReply(pathOf(kNameApi), LoopbackReply::json(codeReply(22306, "\"user\":{\"name\":\"だめ\"}")));
  CCBSceneTutorial* tutorial = confirmName("");
  ASSERT_NE(nullptr, tutorial);
  ASSERT_TRUE(until([this] { return popup(CCBSceneTutorial::kPopupNameRefused) != nullptr; }));
  // Gives the refusal popup half a second to finish opening before the tap; tapPopup() itself
  // steps another half second after it.
  testsupport::advanceSeconds(0.5f);
  tapPopup(devlayouts::PopupPoints::kNeutralX);
  testsupport::advanceSeconds(0.5f);
  CCBPartsPopupMaster* entry = popup(CCBSceneTutorial::kPopupNameEntry);
  ASSERT_NE(nullptr, entry);
  auto* content = dynamic_cast<CCBPartsInputNameContainer*>(entry->getContainer());
  ASSERT_NE(nullptr, content);
  EXPECT_EQ("まほう", content->getName());
  // The refused name has not been replaced yet, so the button must still wait.
  EXPECT_FALSE(tutorial->getSkipButton()->isVisible());
}

TEST_F(TutorialSceneTest, TheStoryPlayersOwnPopupHidesTheMissionPopupUntilItCloses) {
  CCBSceneTutorial* tutorial = start("story.spt", "tutorialPopup missionStart\nmessage その後\n");
  ASSERT_NE(nullptr, tutorial);
  CCNode* mission = tagged(tutorial, CCBSceneTutorial::kTagMissionStart);
  EXPECT_TRUE(mission->isVisible());
  // Calls the player's menu handler directly instead of tapping. Both the mission popup and the
  // skip button give way to the popup it opens.
  tutorial->getNovel()->pressMenuButton(nullptr, 0);
  EXPECT_FALSE(mission->isVisible());
  EXPECT_FALSE(tutorial->getSkipButton()->isVisible());
  // Stands for the closing of the player's popup: what was hidden comes back, while the mission
  // itself is still unanswered and the story still waits.
  tutorial->popupCallBack(false);
  EXPECT_TRUE(mission->isVisible());
  EXPECT_TRUE(tutorial->getSkipButton()->isVisible());

  // Its button closes it and the story resumes.
  auto* button = tagged(tutorial, CCBSceneTutorial::kTagMissionStartButton);
  ASSERT_NE(nullptr, button);
  EXPECT_TRUE(button->isVisible());
  tutorial->pressedPopupButton(dynamic_cast<CCBPartsPopupButton*>(button));
  testsupport::advanceSeconds(0.5f);
  EXPECT_FALSE(mission->isVisible());
  EXPECT_EQ("その後", lastLine(tutorial));
}

// The script stops twice for a tap on a target, and each round of the loop plays one stop: target
// enabled and lit, tap, target off again, story line shown. The rounds depend on each other,
// because the second stop is reached only by the last tap of the first round.
TEST_F(TutorialSceneTest, TheMainAndSchoolTargetsLightUpAndTheirTapsResumeTheStory) {
  CCBSceneTutorial* tutorial =
      start("story.spt", "tutorialWaitTap main\nmessage 一\ntutorialWaitTap school\nmessage 二\n");
  ASSERT_NE(nullptr, tutorial);
  // Each row holds the tags of a target and its highlight, the point to tap, and the line the
  // story shows once the target was hit.
  const struct {
    int target, highlight;
    float x, y;
    const char* next;
  } cases[] = { { 300, 301, devlayouts::TutorialPoints::kMainX, devlayouts::TutorialPoints::kMainY, "一" },
                { 500, 501, devlayouts::TutorialPoints::kSchoolX, devlayouts::TutorialPoints::kSchoolY, "二" } };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    auto* target = dynamic_cast<CCControlButton*>(tagged(tutorial, c.target));
    ASSERT_NE(nullptr, target);
    EXPECT_TRUE(target->isEnabled());
    EXPECT_TRUE(tagged(tutorial, c.highlight)->isVisible());
    // While a target waits, the story takes no touches, so a tap elsewhere cannot move the text
    // on. In the second round this also shows that the new wait switched them off again.
    EXPECT_FALSE(tutorial->getNovel()->isTouchEnabled());
    testsupport::TouchSimulator().tap(CCPoint(c.x, c.y));
    testsupport::advanceSeconds(0.3f);
    EXPECT_FALSE(tagged(tutorial, c.highlight)->isVisible());
    EXPECT_FALSE(target->isEnabled());
    EXPECT_EQ(c.next, lastLine(tutorial));
    EXPECT_FALSE(tutorial->getNovel()->isTouchEnabled()) << "the target's tap gives no touches back";
    // Turned on by hand so that the next tap reaches the story. In the first round that tap leaves
    // 一 and runs into the wait for the school target.
    tutorial->getNovel()->setNovelTouchEnabled(true);
    testsupport::TouchSimulator().tap(CCPoint(160, 300));  // the next line
    testsupport::advanceSeconds(0.5f);
  }
}

// Neither animation command holds up the script here: within the stepped second both have run and
// the message after them is showing.
TEST_F(TutorialSceneTest, TheNewsArrowTogglesAndANightWithoutStandDataGoesOnAtOnce) {
  CCBSceneTutorial* tutorial =
      start("story.spt", "tutorialAnimation arrowNews\ntutorialAnimation toNight\nmessage 夜\n");
  ASSERT_NE(nullptr, tutorial);
  testsupport::advanceSeconds(0.3f);
  EXPECT_TRUE(tagged(tutorial, CCBSceneTutorial::kTagNewsArrow)->isVisible());
  // Without a node for the change of time there is nothing whose end the story could wait for, so
  // it must go on by itself and keep its touches.
  EXPECT_EQ(nullptr, tutorial->getChangeTime()) << "the partner has no stand data here";
  EXPECT_EQ("夜", lastLine(tutorial));
  EXPECT_TRUE(tutorial->getNovel()->isTouchEnabled());
}

TEST_F(TutorialSceneTest, InputNameInReviewModeSkipsTheEntry) {
  // SetUp leaves this flag false; it has to be true before the scene meets the inputName command.
  Data::GameDataManager::sharedManager()->setAppVersionFlag(true);
  CCBSceneTutorial* tutorial = start("story.spt", "tutorialPopup inputName\nmessage 審査\n");
  ASSERT_NE(nullptr, tutorial);
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(nullptr, popup(CCBSceneTutorial::kPopupNameEntry));
  EXPECT_EQ("審査", lastLine(tutorial));
  // Where the entry is skipped there is no name to wait for, so the button is not held back as it
  // is in the name tests.
  EXPECT_TRUE(tutorial->getSkipButton()->isVisible());
}

TEST_F(TutorialSceneTest, ALayoutEffectOfTheSchoolMapPlacesTheFactorysPart) {
  CCBSceneTutorial* tutorial =
      start("story.spt", "CCBPlayWithPoint map 10 CCBPartsTutorialSchoolMap.ccbi Default 100 200\nmessage 地図\n");
  ASSERT_NE(nullptr, tutorial);
  // The first word after the command, map, is the key under which the effect can be found again.
  // The cast then shows that the layout file name led to the tutorial's own class and not to a
  // plain node.
  CCNode* map = tutorial->getNovel()->getEffects()->get("map");
  EXPECT_NE(nullptr, dynamic_cast<CCBPartsTutorialSchoolMap*>(map));
}

// Covers both ways out of a step, playing the story to its end and tapping skip. Each must record
// the change exactly once, which is why the whole list is compared and not just its last entry.
TEST_F(TutorialSceneTest, TheEndAndTheSkipButtonChangeToSceneOneHundred) {
  CCBSceneTutorial* tutorial = start("story.spt", "message 最後\n");
  ASSERT_NE(nullptr, tutorial);
  // Two taps half a second apart are enough to play out a story of one line.
  for (int tap = 0; tap < 2; ++tap) {
    testsupport::TouchSimulator().tap(CCPoint(160, 300));
    testsupport::advanceSeconds(0.5f);
  }
  EXPECT_EQ(std::vector<int>{ 100 }, m_scenes);
  // The story player is taken down on the way out, so getNovel() is null from here on, a case
  // lastLine() allows for.
  EXPECT_EQ(nullptr, tutorial->getNovel());
  EXPECT_FALSE(tutorial->getSkipButton()->isVisible());

  // Emptied so that the 100 recorded by the first way out cannot stand in for the second.
  m_scenes.clear();
  CCBSceneTutorial* skipped = start("story.spt", "message 一\nmessage 二\n");
  ASSERT_NE(nullptr, skipped);
  testsupport::TouchSimulator().tap(CCPoint(devlayouts::TutorialPoints::kSkipX, devlayouts::TutorialPoints::kSkipY));
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(std::vector<int>{ 100 }, m_scenes);
}

}  // namespace

namespace {

constexpr int kPartnerApi = 170;
constexpr int kUpdateApi = 169;

// Adds the tutorial's data files and the steps a player takes up to a candidate's card. Call
// open() first: it puts the scene up and dismisses the introduction, after which the taps made by
// screen position reach the row of candidates.
class SelectCharaTest : public TutorialSceneTest {
 protected:
  void SetUp() override {
    TutorialSceneTest::SetUp();
    for (const auto& [name, text] : devlayouts::tutorialDataFiles()) m_sandbox.bundle().write(name, text);
  }
  // Gives null when the layout cannot be made, which the tests assert on. Otherwise 1.5 seconds of
  // frames have passed on return: 0.7 for the opening, 0.5 inside tapPopup() and 0.3 after it.
  CCBSceneTutorialSelectChara* open() {
    CCBSceneTutorialSelectChara* select = CCBSceneTutorialSelectChara::createFromCCB();
    if (!select) return nullptr;
    scene()->addChild(select);
    testsupport::advanceSeconds(0.7f);
    tapPopup(devlayouts::PopupPoints::kNeutralX);  // the introduction
    testsupport::advanceSeconds(0.3f);
    return select;
  }
  static void tapRight() {
    testsupport::TouchSimulator().tap(CCPoint(devlayouts::TutorialPoints::kRightX, devlayouts::TutorialPoints::kSideY));
  }
  // A tap on the candidate in front, then the white-out and the card's pop-in.
  CCBPartsCharaSelect* openCard(CCBSceneTutorialSelectChara* select) {
    testsupport::TouchSimulator().tap(CCPoint(devlayouts::TutorialPoints::kFrontX, devlayouts::TutorialPoints::kFrontY));
    testsupport::advanceSeconds(0.3f);  // the double-tap interval
    EXPECT_EQ(nullptr, select->getCard()) << "the card waits for the white-out";
    testsupport::advanceSeconds(0.6f);
    // About 0.9 seconds after the tap the card should exist. If it does not, null is returned, so
    // callers assert on it before use.
    return select->getCard();
  }
};

TEST_F(SelectCharaTest, TheSideButtonsHideAtTheEndsOfTheRow) {
  CCBSceneTutorialSelectChara* select = open();
  ASSERT_NE(nullptr, select);
  EXPECT_EQ(1, select->getCameraPoint());
  // At the opening point 1 candidate 3 stands in front, which is why the card tests below find 3
  // as the chosen one.
  EXPECT_EQ(3, CCBSceneTutorialSelectChara::cameraPoint(1).front);
  // The right button walks 1, 2, 3, and 3 is the right end of the row. Each step waits 0.7
  // seconds, a little more than the 0.6 a camera move takes.
  for (int expected : { 2, 3 }) {
    tapRight();
    testsupport::advanceSeconds(0.7f);
    EXPECT_EQ(expected, select->getCameraPoint());
  }
  EXPECT_FALSE(select->getRightButton()->isVisible());
  EXPECT_FALSE(select->getRightArrow()->isVisible());
  EXPECT_TRUE(select->getLeftButton()->isVisible());
  EXPECT_FLOAT_EQ(-160, select->getCamera()->getPositionX());

  // A press on a candidate who is not in front moves the camera to that candidate's point instead
  // of opening a card. From point 3 it goes to 5 in one move, the left end of the row.
  select->pressedButton(select->getCandidateButton(1), CCControlEventTouchUpInside);  // candidate 1 is in front at 5
  testsupport::advanceSeconds(0.7f);
  EXPECT_EQ(5, select->getCameraPoint());
  EXPECT_FALSE(select->getLeftButton()->isVisible());
  EXPECT_FALSE(select->getLeftArrow()->isVisible());
  EXPECT_TRUE(select->getRightArrow()->isVisible());
  // The highlight follows the candidate in front: 1 has it now, and 3, in front at the opening,
  // has lost it.
  EXPECT_TRUE(select->getCandidateButton(1)->isHighlighted());
  EXPECT_FALSE(select->getCandidateButton(3)->isHighlighted());
}

// The taps fall at about 0, 0.3 and 0.7 seconds. The second lies inside the 0.6 second move and is
// dropped, not queued: the point is still 2 after the move has ended, and only the third tap
// brings it to 3.
TEST_F(SelectCharaTest, ASecondTapDuringACameraMoveWaitsForItsSixTenths) {
  CCBSceneTutorialSelectChara* select = open();
  ASSERT_NE(nullptr, select);
  tapRight();
  testsupport::advanceSeconds(0.3f);
  tapRight();
  EXPECT_EQ(2, select->getCameraPoint()) << "ignored while the camera moves";
  testsupport::advanceSeconds(0.4f);
  tapRight();
  testsupport::advanceSeconds(0.7f);
  EXPECT_EQ(3, select->getCameraPoint());
}

// The card offers two voices in turn, so the third start is back at the first. The 13 in the voice
// names is the character id that belongs to candidate 3.
TEST_F(SelectCharaTest, TheFrontCandidatesCardOpensAfterTheWhiteOutAndItsVoicesCycle) {
  CCBSceneTutorialSelectChara* select = open();
  ASSERT_NE(nullptr, select);
  CCBPartsCharaSelect* card = openCard(select);
  ASSERT_NE(nullptr, card);
  EXPECT_EQ(3, select->getChosen());
  auto* line = dynamic_cast<CCLabelTTF*>(card->getProfileTextNode()->getChildByTag(12));
  ASSERT_NE(nullptr, line);
  EXPECT_STREQ("カミラ 12", line->getString());

  std::vector<std::string> played;
  for (int press = 0; press < 3; ++press) {
    card->voiceBtn(nullptr, CCControlEventTouchUpInside);
    played.push_back(card->getLastVoice());
    // Pressed again only while a voice sounds, because a press in silence would start the next
    // voice and shift the recorded order.
    if (card->isVoicePlaying()) card->voiceBtn(nullptr, CCControlEventTouchUpInside);  // a press stops it
    EXPECT_FALSE(card->isVoicePlaying());
  }
  EXPECT_EQ((std::vector<std::string>{ "voice_13_01", "voice_13_02", "voice_13_01" }), played);
}

// Follows the choice from the card to the server: the select button opens a confirmation, its
// positive button closes the card and stores the character, then the partner request goes out and
// after it the update that moves the tutorial on.
TEST_F(SelectCharaTest, DecidingSendsThePartnerAndMovesTheTutorialOn) {
  EXPECT_EQ("「 アリス」でよろしいですか？", CCBSceneTutorialSelectChara::confirmationText("アリス"));
  m_server.setReply(pathOf(kPartnerApi), LoopbackReply::json(okReply()));
  m_server.setReply(pathOf(kUpdateApi), LoopbackReply::json(okReply()));
  // These tests do not go through start(), so the manager has to load its steps here before
  // deciding can move it to the next one.
  TutorialManager::sharedManager()->getSceneData();
  CCBSceneTutorialSelectChara* select = open();
  ASSERT_NE(nullptr, select);
  CCBPartsCharaSelect* card = openCard(select);
  ASSERT_NE(nullptr, card);
  card->selectBtn(nullptr, CCControlEventTouchUpInside);
  testsupport::advanceSeconds(0.5f);
  ASSERT_NE(nullptr, popup(CCBSceneTutorialSelectChara::kPopupConfirm));
  tapPopup(devlayouts::PopupPoints::kPositiveX);
  EXPECT_EQ(nullptr, select->getCard());
  // The manager keeps the character id 13, not the candidate number 3 that getChosen() gives; the
  // request body below must carry the same 13.
  EXPECT_EQ(13, TutorialManager::sharedManager()->getCharacterId());
  ASSERT_TRUE(until([this] { return m_server.sendCount(pathOf(kPartnerApi)) == 1; }));
  EXPECT_EQ(13, apitest::numberOf(bodyOf(pathOf(kPartnerApi)), "characterId"));
  // Waited for only after the partner request was seen, as the update follows it.
  ASSERT_TRUE(until([this] { return m_server.sendCount(pathOf(kUpdateApi)) == 1; }));
  EXPECT_EQ(1, TutorialManager::sharedManager()->getCurrentIndex()) << "the tutorial moved on";
}

}  // namespace
