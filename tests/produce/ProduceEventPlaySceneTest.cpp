// @file The produce quest's play screen from its development layout, with the loopback server
// answering: taps and steps, cards at the limit, level-ups, running out of quest points, errors,
// entry, released stories, high tension and the communication's choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneHistory.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestGetCard.h"
#include "Classes/ccb/parts/popup/window/CCBPartsPopupWindow.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceEventQuestFooter.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceItemPanel.h"
#include "Classes/ccb/scene/produceEvent/CCBSceneProduceEvent.h"
#include "Classes/ccb/scene/produceEvent/ProduceEventFeature.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/network/ClientPlatform.h"
#include "Classes/popup/PopupFeature.h"
#include "data/local/ONovelReadData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/MDataManager.h"
#include "data/master/character/MCharacter.h"
#include "data/master/character/MCharacterStandImage.h"
#include "data/master/event/MEvent.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/produceevent/MProduceEventData.h"
#include "data/master/user/MUserLevel.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserCardDictionary.h"
#include "data/user/IUserCharacter.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserConsumeItemExpire.h"
#include "data/user/IUserMoney.h"
#include "data/user/IUserProduce.h"
#include "data/user/IUserProduceQuest.h"
#include "data/user/IUserStatus.h"
#include "data/user/MyUserData.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "tests/storycatalog/StoryCatalogSceneKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

using storycatalog::setText;
using apitest::codeReply;
using apitest::okReply;
using testsupport::LoopbackReply;
namespace R = ProduceEventPlayRules;
using Scene = CCBSceneProduceEvent;

// These kinds go through pathOf() to become request paths. Replies are set and requests counted by
// that path, so a wrong kind here makes a test wait on an answer the screen never asks for.
constexpr int kExecute = 188;
constexpr int kCommunication = 189;
constexpr int kCharacterApi = 165;  // the student's image resources
// The value 40 also stands as a literal in ids(), in the expected request body and in the expected
// music names such as bgm_produce01_quest_high_event40.mp3, so a change here has to be made there
// too.
constexpr int kEvent = 40;
constexpr int kQuest = 2;
constexpr int kCharacter = 11;

// Fixture for the play screen. A test stores a ProduceEventData, opens the screen on it, sets the
// server's answers, and then moves time on itself by pumping or stepping frames. Checks read
// either the screen's own state or the copy held by GameDataManager, and some compare the two.
class ProduceEventPlaySceneTest : public storycatalog::CatalogSceneTest {
 protected:
  void SetUp() override {
    CatalogSceneTest::SetUp();
    setScene(150);  // requests go out without the data-version gate
    // Creating the tables gives the screen something to query, but SetUp fills in just one
    // character and one standing image. Several expectations rest on the other tables being empty:
    // the blank line after a step, the default talk texts and the item popup without a recovery
    // item.
    testsupport::createMasterTable<MEvent>();
    testsupport::createMasterTable<MUserLevel>();
    testsupport::createMasterTable<MConsumeItem>();
    testsupport::createMasterTable<MCharacter>();
    testsupport::createMasterTable<MCharacterStandImage>();
    testsupport::createMasterTable<MProduceEvent>();
    testsupport::createMasterTable<MProduceQuest>();
    testsupport::createMasterTable<MProduceQuestItem>();
    testsupport::createMasterTable<MProduceMemoriesLevel>();
    testsupport::createMasterTable<MProduceMemoriesLevelRangeImg>();
    testsupport::createMasterTable<MProduceMemoriesLevelSerif>();
    testsupport::createMasterTable<MProduceSuccessTypeSerif>();
    testsupport::createMasterTable<MProduceMemoriesReward>();
    testsupport::createMasterTable<MProduceMemoriesLevelClearResource>();
    testsupport::createMasterTable<MProduceRankingPointNovel>();
    testsupport::createMasterTable<MProduceRankingPointReward>();
    testsupport::createMasterTable<MProduceRankingPointResource>();
    testsupport::createMasterTable<MProduceMemoriesLevelNovel>();
    testsupport::createMasterTable<MProduceVoice>();
    testsupport::createMasterTable<IUserProduce>();
    testsupport::createMasterTable<IUserProduceQuest>();
    testsupport::createMasterTable<IUserCard>();
    testsupport::createMasterTable<IUserCardDictionary>();
    testsupport::createMasterTable<IUserCharacter>();
    testsupport::createMasterTable<IUserStatus>();
    testsupport::createMasterTable<IUserMoney>();
    testsupport::createMasterTable<IUserConsumeItem>();
    testsupport::createMasterTable<IUserConsumeItemExpire>();
    PopupFeature::registerFeature();
    // The record from record() names this character, and the image path in the standing image row
    // is the file written to the sandbox bundle further down. The id and the file name have to
    // agree in these places for the student to count as ready.
    MCharacter character;
    character.characterId = kCharacter;
    setText(character.name, "葵");
    testsupport::insertRow(character);
    MCharacterStandImage stand;
    stand.characterId = kCharacter;
    stand.costumeType = 1;
    stand.poseType = 1;
    setText(stand.imagePath, "chara_11.png");
    testsupport::insertRow(stand);
    // Comes after the inserts, so that rows read earlier don't hide the new ones. The recovery
    // item test adds a master row of its own and therefore repeats this call.
    Data::MDataManager::sharedManager()->clearMasterData();
    ASSERT_TRUE(devlayouts::writeImage({ "chara_11.png", 100, 200, 200, 150, 150 }, m_sandbox.bundlePath()));
    // The screen writes these two keys itself, on entry and when auto play is switched on, so they
    // are put back to "no event, off" before a test opens it.
    CCUserDefault::sharedUserDefault()->setIntegerForKey("autoPlayProduceEventIdKey", 0);
    CCUserDefault::sharedUserDefault()->setBoolForKey("autoPlayProduceFlgKey", false);
    // A copy by value. TearDown writes it back through the reference get() returns, so a test may
    // change the platform, for instance by setting other credentials, without touching the next
    // one.
    m_saved = Network::ClientPlatform::get();
    // Keeps the scene numbers in the order they were asked for and ignores reports under other
    // keys. The list isn't cleared between the cases of a loop, so tests look at its last entry.
    SceneHistory::setReporter([this](const std::string& key, long value) {
      if (key == "sceneId") m_askedScenes.push_back(static_cast<int>(value));
    });
  }
  void TearDown() override {
    Network::ClientPlatform::get() = m_saved;
    // The reporter holds a pointer to this fixture and would outlive it, so it has to go before
    // the object is destroyed.
    SceneHistory::setReporter(nullptr);
    CatalogSceneTest::TearDown();
  }

  // The common starting point: 50 of 100 quest points and no cost known yet. Tests change just the
  // fields they are about. modeType isn't set here, and the screen then starts in quest mode,
  // which the tests that wait for tapping depend on.
  static Data::ProduceEventData record() {
    Data::ProduceEventData held;
    held.produceEventId = kEvent;
    held.produceEventQuestId = kQuest;
    held.characterId = kCharacter;
    held.questPoint = 50;
    held.questPointMax = 100;
    held.decreaseVital = 0;
    return held;
  }
  // Reads the shared copy rather than the screen's. It shows whether a change such as a replaced
  // image name, a cleared story id or a raised card count was really written back.
  static Data::ProduceEventData stored() {
    Data::ProduceEventData held;
    Data::GameDataManager::sharedManager()->getProduceEventGameData(&held);
    return held;
  }
  // The record has to be in GameDataManager before the scene opens, because entry picks the mode,
  // the images and the first popup from it. The cast gives null if another type of node was
  // opened, which is why callers assert the result first.
  Scene* openWith(const Data::ProduceEventData& held) {
    Data::GameDataManager::sharedManager()->setProduceEventGameData(&held);
    return dynamic_cast<Scene*>(open("CCBSceneProduceEvent", CCBSceneProduceEventBuilderLoader::loader()));
  }
  // Opens on a change of the student's images, with a resource answer naming a broken entry.
  Scene* openChangingImages() {
    // The reply is in place before the screen opens, since the request may go out during entry.
    // The tests that expect no download use the same broken answer, so a request sent by mistake
    // would show up as the error popup.
    m_server.setReply(pathOf(kCharacterApi),
                      LoopbackReply::json(okReply("\"characterResourceList\":[{\"resourceList\":[{}]}]")));
    Data::ProduceEventData held = record();
    held.imageChanged = true;
    return openWith(held);
  }
  // A JSON fragment without a trailing comma. Callers append text that begins with one.
  static std::string ids() { return "\"eventId\":40,\"produceQuestId\":2"; }
  // A communication answer of grade 1 with those reward lists and high-tension start.
  void answerCommunication(const std::string& memoryRewards, const std::string& rankingRewards,
                           bool highTension = false) {
    // The reward arguments are pasted between the list brackets as raw JSON, so an empty string
    // gives an empty list and one object gives a list of one. The end of high tension lies years
    // ahead, so that it can't run out while a test steps its frames.
    m_server.setReply(pathOf(kCommunication),
                      LoopbackReply::json(okReply(
                          ids() + ",\"successType\":2,\"memoriesLevel\":1,\"memoriesGage\":10,\"addMemoriesGage\":10,"
                                  "\"addRankingPoint\":30,\"totalPoint\":130,\"memoriesLevelRewardList\":[" +
                          memoryRewards + "],\"rankingPointRewardList\":[" + rankingRewards +
                          "],\"highTensionModeFlg\":" + (highTension ? "true" : "false") +
                          ",\"highTensionModeEndDatetime\":\"2036-12-31T00:00:00\"")));
  }
  // The points the user work reads after an answer: the status's maximum, its recovery long past.
  static void pointsLeft(int questPoint) {
    // Starts from the cached status so that its other fields keep their values, and stores the
    // result back under the same cache the user work reads.
    IUserStatus status = Work::UserRowStore::cachedStatus();
    status.maxVital = questPoint;
    setText(status.maxVitalRecoveryTime, "2020-01-01T00:00:00");
    Work::UserRowStore::storeStatus(status);
  }
  // Type, cost and card limit vary, the rest is fixed. The points left are not part of this
  // answer: they come from pointsLeft(), so a reply queued directly from here goes on with
  // whatever points were stored last.
  static LoopbackReply stepReply(const char* resultType, int cost, int maxCardNum = 10) {
    return LoopbackReply::json(okReply(ids() + ",\"resultType\":\"" + resultType + "\",\"level\":3,\"exp\":30," +
                                       "\"coin\":500,\"addCoin\":20,\"decreaseVital\":" + std::to_string(cost) +
                                       ",\"maxVital\":100,\"questStatusType\":1,\"maxCardNum\":" +
                                       std::to_string(maxCardNum) + ",\"maxVitalRecoveryTime\":\"2020-01-01T00:00:00\""));
  }
  // An execute answer of that result, leaving `questPoint` of a step costing `cost`.
  void answerStep(const char* resultType, int questPoint, int cost, int maxCardNum = 10) {
    // Points and cost together decide what follows the step. With 45 left and a cost of 5 the
    // player can go on; with 3 left and a cost of 5 the next step can't be paid and the item popup
    // opens.
    pointsLeft(questPoint);
    m_server.setReply(pathOf(kExecute), stepReply(resultType, cost, maxCardNum));
  }
  // Counts what the server has logged so far, not what was sent since the last call. A test that
  // loops over cases must clear the log or allow for the earlier requests.
  size_t sent(int kind) const { return m_server.requestsTo(pathOf(kind)).size(); }
  // Calls the button's handler directly, past the touch dispatcher. Nothing lying over the button
  // can take the touch, which lets a test reach the screen while a window is open. tap() goes the
  // real way instead.
  static void touchDown(Scene* screen) { screen->pressedScreen(screen->getScreenButton(), CCControlEventTouchDown); }
  static void release(Scene* screen) { screen->pressedScreen(screen->getScreenButton(), CCControlEventTouchUpInside); }
  // A tap through the dispatcher on the full-screen button, its answer fetched.
  void tap(Scene* screen) {
    // Down and up follow each other with no frame in between, so this is the shortest possible
    // press. The frames pumped afterwards let the request go out and its answer come back.
    const CCPoint centre = testsupport::TouchSimulator::worldCenterOf(screen->getScreenButton());
    testsupport::TouchSimulator touch;
    touch.down(centre);
    touch.up(centre);
    pump(3);
  }
  // Frames until the screen waits for a tap again (false when it never does).
  static bool untilTapWait(Scene* screen) {
    // Mode, status and step must all fit, because the status alone can be reached before touches
    // are taken. The check comes before the frame is stepped, so a screen that is already waiting
    // returns at once without moving time. To wait for the end of a step, call this after the step
    // was sent.
    for (int frame = 0; frame < 900; ++frame) {
      if (screen->getMode() == R::kModeQuest && screen->getQuestStatus() == R::kQuestTapWait && screen->getStep() == 2) {
        return true;
      }
      testsupport::advanceFrames(1);
    }
    return false;
  }
  // Looks at the popup's kind, not at its pointer, and returns in the first frame that shows it.
  // The popup may still be opening then, so press() lets a second go by before it touches a
  // button.
  static bool untilPopup(Scene* screen, int kind) {
    for (int frame = 0; frame < 900; ++frame) {
      if (screen->getPopupKind() == kind) return true;
      testsupport::advanceFrames(1);
    }
    return false;
  }
  // The order is fixed as positive, negative, neutral, whatever the layout on screen. Buttons that
  // are absent, hidden or without a label are left out, so the list also checks that no further
  // button is offered. A null popup gives an empty list.
  static std::vector<std::string> buttonTexts(CCBPartsPopupMaster* popup) {
    std::vector<std::string> texts;
    if (!popup) return texts;
    for (auto type : { PopupMasterTypes::kPositive, PopupMasterTypes::kNegative, PopupMasterTypes::kNeutral }) {
      CCBPartsPopupButton* button = popup->getButton(type);
      if (button && button->isVisible() && button->getButtonLabel()) texts.push_back(button->getButtonLabel()->getString());
    }
    return texts;
  }
  // Presses a button of the open popup and lets it close.
  static void press(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) {
    // A failed assertion leaves this helper but not the calling test, so a null popup is recorded
    // as a failure and the test runs on. Only positive and negative are pressed; kNeutral would
    // merely let two seconds pass.
    ASSERT_NE(nullptr, popup);
    testsupport::advanceSeconds(1.0f);
    if (type == PopupMasterTypes::kPositive) popup->pressedPositiveButton();
    if (type == PopupMasterTypes::kNegative) popup->pressedNegativeButton();
    testsupport::advanceSeconds(1.0f);
  }

  Network::ClientPlatform m_saved;
  std::vector<int> m_askedScenes;  // scene changes asked of the scene manager, pre-calls included
};

TEST_F(ProduceEventPlaySceneTest, ATapSendsTheStepBehindTheBlindAndANormalStepComesBackToTapping) {
  Scene* screen = openWith(record());
  ASSERT_NE(nullptr, screen);
  EXPECT_TRUE(screen->isCharacterReady());
  ASSERT_TRUE(untilTapWait(screen));
  // Set after the wait for tapping, so the stored points change once entry is over. The numbers
  // fit the record: 50 points less a cost of 5 leaves 45.
  answerStep("NORMAL", 45, 5);
  const CCPoint centre = testsupport::TouchSimulator::worldCenterOf(screen->getScreenButton());
  testsupport::TouchSimulator touch;
  // Down and up are sent apart here, unlike in tap(), to see the state in between: the request
  // leaves on the touch down, not on the release, and the run counts as advancing for as long as
  // the button is held.
  touch.down(centre);
  EXPECT_EQ(1, screen->getRequestCount());
  ASSERT_NE(nullptr, screen->getBlind()) << "the step goes out behind the blind";
  EXPECT_EQ(17, screen->getBlind()->getZOrder());
  EXPECT_TRUE(screen->isAdvance());
  touch.up(centre);
  EXPECT_FALSE(screen->isAdvance()) << "a release stops the run when auto play is off";
  pump(3);
  EXPECT_EQ(1u, sent(kExecute));
  CCDictionary* body = bodyOf(pathOf(kExecute));
  ASSERT_NE(nullptr, body);
  EXPECT_STREQ("40", body->valueForKey("eventId")->getCString());
  EXPECT_EQ(R::kQuestMessageWait, screen->getQuestStatus());
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ(nullptr, screen->getBlind()) << "the blind leaves with the answer";
  // The step keeps both sides. The previous data still has the 50 points from before it, while the
  // current data has taken over the answer's cost of 5 in place of the record's 0.
  EXPECT_EQ(50, screen->getPreviousData().questPoint);
  EXPECT_EQ(5, screen->getCurrentData().decreaseVital);
  EXPECT_STREQ("　", screen->getLine().text.c_str()) << "no line rows: the blank line";
  ASSERT_TRUE(untilTapWait(screen));
  // A second tap with the same standing reply shows that touches really work again after the step.
  // The count of 2 includes the first request, as the log wasn't cleared.
  tap(screen);
  EXPECT_EQ(2u, sent(kExecute));
}

TEST_F(ProduceEventPlaySceneTest, ACardStepRaisesTheCountOnlyBelowTheLimitAndTheWindowShowsTheOverflow) {
  struct Case {
    int owned;
    int limit;
    bool overflow;
  };
  // With 0 owned and a limit of 1 there is room, so the count becomes 1 and the overflow label
  // stays hidden. With 1 owned and a limit of 1 the count stays at 1 and the label shows.
  for (const Case& c : { Case { 0, 1, false }, Case { 1, 1, true } }) {
    SCOPED_TRACE(c.owned);
    Data::ProduceEventData held = record();
    held.cardCount = c.owned;
    Scene* screen = openWith(held);
    ASSERT_NE(nullptr, screen);
    ASSERT_TRUE(untilTapWait(screen));
    answerStep("CARD_GET", 45, 5, c.limit);
    tap(screen);
    ASSERT_TRUE(untilPopup(screen, R::kPopupCardWindow));
    auto* card = dynamic_cast<CCBPartsContainerQuestGetCard*>(screen->getCardContent());
    ASSERT_NE(nullptr, card);
    ASSERT_NE(nullptr, card->getLabelOverName());
    EXPECT_EQ(c.overflow, card->getLabelOverName()->isVisible());
    EXPECT_EQ(c.overflow ? c.owned : c.owned + 1, screen->getCurrentData().cardCount);
    // The shared record must follow the screen's count, or a screen opened later would start from
    // the old one.
    EXPECT_EQ(screen->getCurrentData().cardCount, stored().cardCount);
    testsupport::advanceSeconds(1.0f);
    touchDown(screen);  // closes the window
    // Pairs with the touch above, so that no held press carries over into the wait for tapping.
    release(screen);
    ASSERT_TRUE(untilTapWait(screen));
    EXPECT_EQ(R::kPopupNone, screen->getPopupKind());
    scene()->removeAllChildren();  // the next case opens its own screen
  }
}

TEST_F(ProduceEventPlaySceneTest, TheLevelUpPopupGoesOnTappingOrHome) {
  struct Case {
    PopupMasterTypes::PopupButtonType pressed;
    int scene;  // 0: back to tapping
  };
  for (const Case& c : { Case { PopupMasterTypes::kPositive, 0 }, Case { PopupMasterTypes::kNegative, 1000 } }) {
    SCOPED_TRACE(c.scene);
    Scene* screen = openWith(record());
    ASSERT_NE(nullptr, screen);
    ASSERT_TRUE(untilTapWait(screen));
    answerStep("LEVEL_UP", 45, 5);
    tap(screen);
    // The answer alone sets this flag; the popup comes up some frames later, which the following
    // lines make use of.
    EXPECT_TRUE(screen->getQuestResult().levelUp);
    // Reset between the answer and the popup. A time found afterwards can therefore come only from
    // the popup's opening, not from the step's answer.
    Data::GameDataManager::sharedManager()->setLastLevelUpTime(0);
    const long before = ZelvothTime::sharedTime()->getNowTimeJST();
    ASSERT_TRUE(untilPopup(screen, R::kPopupLevelUp));
    const long levelUp = Data::GameDataManager::sharedManager()->getLastLevelUpTime();
    // The time is checked against a range, from just before the wait to now, since the clock may
    // move on a second or more while the frames run.
    EXPECT_GE(levelUp, before) << "the popup's opening is the last level-up";
    EXPECT_LE(levelUp, ZelvothTime::sharedTime()->getNowTimeJST());
    EXPECT_EQ((std::vector<std::string> { "続ける", "マイページ" }), buttonTexts(screen->getPopup()));
    press(screen->getPopup(), c.pressed);
    if (c.scene == 0) {
      EXPECT_TRUE(untilTapWait(screen));
    } else {
      // The pre-call reports a scene number as well, so the list may hold more than one entry and
      // only the last is compared.
      ASSERT_FALSE(m_askedScenes.empty());
      EXPECT_EQ(c.scene, m_askedScenes.back()) << "home opens after its pre-call";
      EXPECT_TRUE(screen->isSceneMoving());
    }
    scene()->removeAllChildren();  // the next case opens its own screen
  }
}

TEST_F(ProduceEventPlaySceneTest, ANormalStepLeavingThePointsShortOpensTheItemPopupAtOnceWithoutTheGaugeRun) {
  Scene* screen = openWith(record());
  ASSERT_NE(nullptr, screen);
  ASSERT_TRUE(untilTapWait(screen));
  testsupport::advanceSeconds(1.0f);  // the entry's gauge run has ended
  // 3 points left are fewer than the cost of 5. The checks below follow the tap without a further
  // wait, which is what "at once" in the test's name means.
  answerStep("NORMAL", 3, 5);
  tap(screen);
  EXPECT_EQ(R::kQuestNotQuestPoint, screen->getQuestStatus());
  EXPECT_EQ(R::kPopupNotQuestPoint, screen->getPopupKind());
  // The expected width comes from the footer's own ratio for the new points. A gauge that was run
  // instead would still be on its way from the old width this soon after the answer.
  const float ratio = CCBPartsProduceEventQuestFooter::ratioOf(screen->getCurrentData().questPoint,
                                                               screen->getCurrentData().questPointMax);
  EXPECT_FLOAT_EQ(ratio, screen->getFooter()->getQuestGauge()->getScaleX()) << "the gauge is set, not run";
  EXPECT_EQ(R::kButtonRecovery, screen->getFooter()->getButtonType());
  CCBPartsPopupMaster* popup = screen->getPopup();
  ASSERT_NE(nullptr, popup);
  EXPECT_STREQ("クエPがなくなりました", popup->getTitleLabel()->getString());
  EXPECT_EQ((std::vector<std::string> { "購買部", "マイページ" }), buttonTexts(popup)) << "no recovery items";
  press(popup, PopupMasterTypes::kPositive);
  EXPECT_EQ(10100, nextScene());
}

TEST_F(ProduceEventPlaySceneTest, ExecuteErrorsLeadToTheItemPopupOnlyForShortPoints) {
  struct Case {
    int code;
    int popup;
  };
  // 22307 is the code for short points and leads to the item popup. 99999 stands for any other
  // error, after which the screen simply waits for a tap again.
  for (const Case& c : { Case { 22307, R::kPopupNotQuestPoint }, Case { 99999, R::kPopupNone } }) {
    SCOPED_TRACE(c.code);
    Scene* screen = openWith(record());
    ASSERT_NE(nullptr, screen);
    ASSERT_TRUE(untilTapWait(screen));
    // The reply is set without answerStep(), so the stored points aren't lowered: the popup in the
    // first case follows from the error code itself.
    m_server.setReply(pathOf(kExecute), LoopbackReply::json(codeReply(c.code)));
    tap(screen);
    EXPECT_EQ(c.popup, screen->getPopupKind());
    if (c.popup == R::kPopupNone) {
      EXPECT_EQ(R::kQuestTapWait, screen->getQuestStatus());
      EXPECT_EQ(2, screen->getStep()) << "the touches come back";
    }
    scene()->removeAllChildren();  // the next case opens its own screen
  }
}

TEST_F(ProduceEventPlaySceneTest, EntryReplacesMissingFilesAndStartsByModeType) {
  struct Case {
    int modeType;
    int mode;
    bool panel;
  };
  // Type 0 starts the quest with no item panel, type 1 goes straight to the communication and
  // shows the panel.
  for (const Case& c : { Case { 0, R::kModeQuest, false }, Case { 1, R::kModeCommunication, true } }) {
    SCOPED_TRACE(c.modeType);
    Data::ProduceEventData held = record();
    held.modeType = c.modeType;
    setText(held.backgroundImage, "missing_bg.jpg");
    setText(held.premiumItemImage, "missing_item.png");
    // Written anew for each case, because entry overwrites both keys. The stored event 99 differs
    // from the record's 40, so auto play is dropped, and the keys end up as 40 and off. The reads
    // below use the opposite default, so a missing key would fail the check.
    CCUserDefault::sharedUserDefault()->setIntegerForKey("autoPlayProduceEventIdKey", 99);
    CCUserDefault::sharedUserDefault()->setBoolForKey("autoPlayProduceFlgKey", true);
    Scene* screen = openWith(held);
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(c.mode, screen->getMode());
    EXPECT_EQ(c.panel, screen->getItemPanel() != nullptr);
    // Neither file name set above exists in the sandbox. The replacement is checked in the shared
    // record, so it has been written back and not just used for drawing.
    EXPECT_STREQ("produceEventQuestBG.jpg", stored().backgroundImage);
    EXPECT_STREQ("produce_ItemPremium.png", stored().premiumItemImage);
    EXPECT_FALSE(screen->isAutoPlay()) << "the stored auto play was of another event";
    EXPECT_EQ(kEvent, CCUserDefault::sharedUserDefault()->getIntegerForKey("autoPlayProduceEventIdKey", 0));
    EXPECT_FALSE(CCUserDefault::sharedUserDefault()->getBoolForKey("autoPlayProduceFlgKey", true));
    scene()->removeAllChildren();  // the next case opens its own screen
  }
}

TEST_F(ProduceEventPlaySceneTest, AnIrregularModeTypeLogsItsAssertion) {
  Data::ProduceEventData held = record();
  // 7 is no known mode type. The screen must still open, with the assertion logged exactly once
  // instead of stopping the program.
  held.modeType = 7;
  Scene* screen = openWith(held);
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining(
                    "Assert failed: !!![produceEventData_.modeType = 7] Irregular!!!"));
}

TEST_F(ProduceEventPlaySceneTest, BothStoriesShowTheMemoryOneFirstAndReadingHandsTheNovelToTheStoryScene) {
  Data::ProduceEventData held = record();
  held.memoriesLevelNovelId = 8021;
  held.rankingPointNovelId = 40300;
  Scene* screen = openWith(held);
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ(R::kModeStory, screen->getMode());
  ASSERT_EQ(R::kPopupMemoryStory, screen->getPopupKind());
  EXPECT_EQ((std::vector<std::string> { "ストーリーを読む", "後で読む" }), buttonTexts(screen->getPopup()));
  press(screen->getPopup(), PopupMasterTypes::kNegative);  // later
  // Putting a story off clears its id just as reading does, so the same popup isn't offered again
  // from this record. The ranking story's popup then follows without another touch.
  EXPECT_EQ(0u, stored().memoriesLevelNovelId);
  ASSERT_EQ(R::kPopupRankingStory, screen->getPopupKind());
  press(screen->getPopup(), PopupMasterTypes::kPositive);  // read
  EXPECT_EQ(0u, stored().rankingPointNovelId);
  EXPECT_TRUE(Data::OtherDataManager::sharedManager()->getONovelReadData()->isAlreadyNovel(40300));
  Data::NovelGameData novel;
  Data::GameDataManager::sharedManager()->getNovelGameData(&novel);
  EXPECT_EQ(40300u, novel.novelId);
  // Both the scene the story is opened from and the one that follows it are 13001, so reading ends
  // up there whichever of the two is used.
  EXPECT_EQ(13001, novel.fromSceneId);
  EXPECT_EQ(13001, novel.nextSceneId);
  EXPECT_EQ(150, nextScene());
}

TEST_F(ProduceEventPlaySceneTest, TheTimeLimitRestartsBeforeTheEndAndAfterItTheNormalMusicPlays) {
  Data::ProduceEventData held = record();
  // The limit ends two seconds from now. That leaves time for the early call below to find it
  // still running, and the three seconds stepped afterwards outlast it.
  held.highTensionEndTime = static_cast<int32_t>(ZelvothTime::sharedTime()->getNowTimeJST() + 2);
  Scene* screen = openWith(held);
  ASSERT_NE(nullptr, screen);
  EXPECT_TRUE(screen->isHighTension());
  EXPECT_EQ("bgm_produce01_quest_high_event40.mp3", SoundManager::sharedSoundManager()->getPlayingBgm());
  screen->endHighTensionLimitTime();  // told early: the limit runs on
  EXPECT_TRUE(screen->isHighTension());
  testsupport::advanceSeconds(3.0f);
  EXPECT_FALSE(screen->isHighTension());
  EXPECT_EQ("bgm_produce01_quest_normal_event40.mp3", SoundManager::sharedSoundManager()->getPlayingBgm());
}

TEST_F(ProduceEventPlaySceneTest, ThePanelChoiceSendsItsItemTypeAndAResultWithoutRewardsGoesToTheResultBox) {
  struct Case {
    int index;
    int itemType;
  };
  // The panel's positions run against the item types: index 0 sends type 2 and index 1 sends type
  // 1.
  for (const Case& c : { Case { 0, 2 }, Case { 1, 1 } }) {
    SCOPED_TRACE(c.index);
    Data::ProduceEventData held = record();
    held.modeType = 1;
    Scene* screen = openWith(held);
    ASSERT_NE(nullptr, screen);
    m_server.setReply(pathOf(kCommunication),
                      LoopbackReply::json(okReply(ids() + ",\"successType\":2,\"memoriesLevel\":1,\"memoriesGage\":10,"
                                                          "\"addMemoriesGage\":10,\"addRankingPoint\":30,\"totalPoint\":130")));
    screen->pressedItemPanel(c.index);
    pump(3);
    // The case's index doubles as the number of its request in the log, which isn't cleared
    // between cases. The cases therefore have to stay in the order 0, 1.
    CCDictionary* body = bodyOf(pathOf(kCommunication), static_cast<size_t>(c.index));
    ASSERT_NE(nullptr, body);
    EXPECT_STREQ(std::to_string(c.itemType).c_str(), body->valueForKey("produceItemType")->getCString());
    // The answer's success type counts from 1 and the index from 0, so type 2 becomes index 1.
    EXPECT_EQ(1, screen->getCommunicationResult().successIndex);
    std::vector<int> statuses;
    for (int frame = 0; frame < 900 && screen->getResultBox() == nullptr; ++frame) {
      // A status is noted when it differs from the last one, so the list gives the sequence of
      // phases and not the number of frames spent in them.
      if (statuses.empty() || statuses.back() != screen->getCommunicationStatus()) {
        statuses.push_back(screen->getCommunicationStatus());
      }
      if (screen->getCommunicationStatus() == R::kCommunicationResult && screen->getStep() == 2) touchDown(screen);
      testsupport::advanceFrames(1);
    }
    ASSERT_NE(nullptr, screen->getResultBox());
    // The answer has no reward lists, so the screen goes from the result to the box. The box's own
    // status is missing here because the loop ends as soon as the box exists.
    EXPECT_EQ((std::vector<int> { R::kCommunicationSelectItem, R::kCommunicationResult }), statuses)
        << "no reward talks";
    scene()->removeAllChildren();  // the next case opens its own screen
  }
}

TEST_F(ProduceEventPlaySceneTest, TheCommunicationTalksOnlyOfTheRewardsItGotWithTheDefaultTexts) {
  const std::string reward = "{\"rewardType\":99,\"rewardId\":1,\"count\":1}";
  struct Case {
    std::string memory;
    std::string ranking;
    std::vector<int> statuses;
    std::vector<std::string> lastTalk;
  };
  // Copies of the screen's built-in texts. They are what the talk falls back on, as no lines are
  // inserted into the tables.
  const std::vector<std::string> memoryTalk(std::begin(R::kDefaultMemoryTalk), std::end(R::kDefaultMemoryTalk));
  const std::vector<std::string> rankingTalk(std::begin(R::kDefaultRankingTalk), std::end(R::kDefaultRankingTalk));
  const Case cases[] = {
    { "", reward,
      { R::kCommunicationSelectItem, R::kCommunicationResult, R::kCommunicationRankingReward,
        R::kCommunicationResultMsgbox },
      rankingTalk },
    { reward, "",
      { R::kCommunicationSelectItem, R::kCommunicationResult, R::kCommunicationMemoryReward,
        R::kCommunicationResultMsgbox },
      memoryTalk },
  };
  for (const Case& c : cases) {
    // The third status is the reward talk, the one entry in which the two cases differ, so it
    // serves as the trace label.
    SCOPED_TRACE(c.statuses[2]);
    Data::ProduceEventData held = record();
    held.modeType = 1;
    Scene* screen = openWith(held);
    ASSERT_NE(nullptr, screen);
    answerCommunication(c.memory, c.ranking);
    screen->pressedItemPanel(R::kPanelNoItem);
    std::vector<int> statuses;
    std::vector<std::string> talk;
    for (int frame = 0; frame < 1800 && screen->getResultBox() == nullptr; ++frame) {
      if (statuses.empty() || statuses.back() != screen->getCommunicationStatus()) {
        statuses.push_back(screen->getCommunicationStatus());
      }
      // Remembers the last texts that weren't empty, so that the talk can still be compared once
      // the screen has moved on to the box.
      if (!screen->getTalk().texts.empty()) talk = screen->getTalk().texts;
      if (frame % 30 == 0) touchDown(screen);  // taps on each text once drawn
      pump(1);  // the communication's answer is in before the next frame, however slow the machine
    }
    ASSERT_NE(nullptr, screen->getResultBox());
    // The loop stops on the box and doesn't see the status that came with it, so it is added by
    // hand. The expected list names it once.
    statuses.push_back(screen->getCommunicationStatus());
    EXPECT_EQ(c.statuses, statuses);
    // The screen's count tells how many of the texts belong to the talk; anything behind that is
    // cut off before the comparison.
    talk.resize(static_cast<size_t>(screen->getTalk().count));
    EXPECT_EQ(c.lastTalk, talk);
    scene()->removeAllChildren();  // the next case opens its own screen
  }
}

TEST_F(ProduceEventPlaySceneTest, AutoPlayRunsStepsAChanceAndARewardedCommunicationIntoHighTension) {
  Scene* screen = openWith(record());
  ASSERT_NE(nullptr, screen);
  ASSERT_TRUE(untilTapWait(screen));
  answerStep("NORMAL", 45, 5);
  // The queue describes the run: a normal step, then one that brings up the communication. Both
  // cost 5 with 45 points stored, so the run isn't cut short by the item popup.
  m_server.queueReply(pathOf(kExecute), stepReply("NORMAL", 5));
  m_server.queueReply(pathOf(kExecute), stepReply("COMMUNICATION", 5));
  const std::string reward = "{\"rewardType\":99,\"rewardId\":1,\"count\":1}";
  answerCommunication(reward, reward, true);

  const CCPoint button = testsupport::TouchSimulator::worldCenterOf(screen->getAutoButton());
  testsupport::TouchSimulator touch;
  touch.down(button);
  touch.up(button);
  ASSERT_TRUE(screen->isAutoPlay());
  EXPECT_TRUE(CCUserDefault::sharedUserDefault()->getBoolForKey("autoPlayProduceFlgKey", false));
  // The counterpart of the first test, where the same release ends the run because auto play is
  // off.
  release(screen);
  EXPECT_TRUE(screen->isAdvance()) << "a release never stops auto play";

  std::vector<int> communication;
  bool chosen = false;
  // The frame limit just keeps a stuck run from looping for good. Running out of frames isn't
  // reported here but shows in the high tension assertion after the loop.
  for (int frame = 0; frame < 6000; ++frame) {
    if (screen->getMode() == R::kModeCommunication) {
      if (communication.empty() || communication.back() != screen->getCommunicationStatus()) {
        communication.push_back(screen->getCommunicationStatus());
      }
      // The item choice is the player's: the panel's button, not the screen.
      if (!chosen && screen->getCommunicationStatus() == R::kCommunicationSelectItem && screen->getStep() == 1) {
        // Without this flag the panel would be pressed again in every frame the screen stays in
        // this step, and more than one communication request could go out.
        chosen = true;
        screen->pressedItemPanel(R::kPanelNoItem);
      }
    }
    if (screen->isHighTension() && screen->getMode() == R::kModeQuest) break;
    testsupport::advanceFrames(1);
  }
  // A lower bound, since auto play may send a further step on its return to the quest. The
  // communication must have been asked for exactly once.
  EXPECT_GE(sent(kExecute), 2u);
  EXPECT_EQ(1u, sent(kCommunication));
  EXPECT_EQ((std::vector<int> { R::kCommunicationSelectItem, R::kCommunicationResult, R::kCommunicationMemoryReward,
                                R::kCommunicationRankingReward, R::kCommunicationResultMsgbox,
                                R::kCommunicationInHighTensionMode }),
            communication);
  ASSERT_TRUE(screen->isHighTension());
  EXPECT_EQ(R::kModeQuest, screen->getMode());
  EXPECT_EQ("bgm_produce01_quest_high_event40.mp3", SoundManager::sharedSoundManager()->getPlayingBgm());
}

TEST_F(ProduceEventPlaySceneTest, TheMenuHoldsAutoPlayWhileOpenAndClosingItResumes) {
  Scene* screen = openWith(record());
  ASSERT_NE(nullptr, screen);
  ASSERT_TRUE(untilTapWait(screen));
  screen->pressedAutoButton(nullptr, CCControlEventTouchUpInside);
  ASSERT_TRUE(screen->isAutoPlay());
  screen->pressedOpenMenuButton();
  // Opening the menu stops the advance without any release. Closing it below brings the advance
  // back with no new touch, so the screen has kept auto play in mind.
  EXPECT_FALSE(screen->isAdvance());
  ASSERT_EQ(R::kPopupMenu, screen->getPopupKind());
  press(screen->getPopup(), PopupMasterTypes::kPositive);
  EXPECT_TRUE(screen->isAdvance());
}

TEST_F(ProduceEventPlaySceneTest, WithARecoveryItemTheItemPopupOffersItsUseAndAUsedItemReturnsToTapping) {
  // The player's row and the master row below are tied by item id 1, and the user id has to be the
  // signed-in player's for the item to count as owned.
  IUserConsumeItem potion;
  potion.userId = Data::MyUserData::getMyUserId();
  potion.itemId = 1;
  potion.count = 2;
  testsupport::insertRow(potion);
  MConsumeItem item;
  item.itemId = 1;
  item.itemCategoryType = 1;
  setText(item.name, "クエP回復薬");
  testsupport::insertRow(item);
  Data::MDataManager::sharedManager()->clearMasterData();
  Scene* screen = openWith(record());
  ASSERT_NE(nullptr, screen);
  ASSERT_TRUE(untilTapWait(screen));
  answerStep("NORMAL", 3, 5);
  tap(screen);
  ASSERT_EQ(R::kPopupNotQuestPoint, screen->getPopupKind());
  // With an item in hand the popup has three buttons: use takes the positive place that the shop
  // has without one, home stays negative and cancel is added as neutral.
  EXPECT_EQ((std::vector<std::string> { "使用する", "マイページ", "取り消し" }), buttonTexts(screen->getPopup()));
  // The item is chosen before the positive button is pressed, because that press sends the use
  // request.
  screen->selectUseItemId(1, 1);
  m_server.setReply(pathOf(Work::ItemWork::kApiItemUse), LoopbackReply::json(okReply()));
  press(screen->getPopup(), PopupMasterTypes::kPositive);
  pump(3);
  EXPECT_EQ(1u, m_server.requestsTo(pathOf(Work::ItemWork::kApiItemUse)).size());
  EXPECT_TRUE(untilTapWait(screen));
  EXPECT_EQ(R::kButtonAdvance, screen->getFooter()->getButtonType());
}

TEST_F(ProduceEventPlaySceneTest, ASignedInPlayerFetchesTheNewImagesAndABrokenAnswerShowsTheError) {
  Scene* screen = openChangingImages();
  ASSERT_NE(nullptr, screen);
  pump(3);
  ASSERT_TRUE(untilPopup(screen, R::kPopupDownloadError));
  EXPECT_EQ(1u, sent(kCharacterApi));
  // The failed fetch leaves the change marked as open, so the new images aren't taken as already
  // in place.
  EXPECT_TRUE(stored().imageChanged);
}

TEST_F(ProduceEventPlaySceneTest, APlayerWhoMustStillRegisterOrAuthoriseChangesTheImagesWithoutADownload) {
  struct Case {
    const char* name;
    const char* sessionId;
    const char* signature;
  };
  // An empty signature stands for a player still to register, an empty session for one still to
  // authorise. The other value is filled in both times, so each case tests one condition alone.
  const Case cases[] = {
    { "still to register", "session-1", "" },
    { "still to authorise", "", "signature-1" },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the earlier requests, so that the count of 0 below speaks for this case alone.
    m_server.clearLog();
    setCredentials("uuid-1", c.signature, "501", c.sessionId, "2036-12-31T00:00:00");
    Scene* screen = openChangingImages();
    ASSERT_NE(nullptr, screen);
    EXPECT_TRUE(untilTapWait(screen));
    // The change counts as done even though nothing was downloaded, the opposite of the broken
    // answer in the test before.
    EXPECT_FALSE(stored().imageChanged);
    EXPECT_EQ(0u, sent(kCharacterApi));
    EXPECT_NE(R::kPopupDownloadError, screen->getPopupKind());
    screen->removeFromParent();
  }
}

TEST_F(ProduceEventPlaySceneTest, AStudentOfNoKnownCharacterShowsTheErrorWhoseButtonGoesToTheTitle) {
  Data::ProduceEventData held = record();
  // No row exists for character 0, so there is no student whose images could be changed, and the
  // error has to come up without help from a server reply.
  held.characterId = 0;
  held.imageChanged = true;
  Scene* screen = openWith(held);
  ASSERT_NE(nullptr, screen);
  ASSERT_TRUE(untilPopup(screen, R::kPopupDownloadError));
  ASSERT_NE(nullptr, screen->getPopup());
  ASSERT_NE(nullptr, screen->getPopup()->getContainerStringLabel());
  EXPECT_STREQ("予期せぬエラーが発生しました。", screen->getPopup()->getContainerStringLabel()->getString());
  press(screen->getPopup(), PopupMasterTypes::kPositive);
  ASSERT_FALSE(m_askedScenes.empty());
  EXPECT_EQ(2, m_askedScenes.back());
}

}  // namespace
