// @file The title screen through its development layout and the touch simulator: the opening, the title call, the start tap and the closing timeline.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/title/CCBPartsTitleBackImageParent.h"
#include "Classes/ccb/scene/title/CCBSceneTitle.h"
#include "Classes/Work/ApiSendCode.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/ccb/parts/accountShift/CCBPartsAccountShiftNaviController.h"
#include "Classes/ccb/parts/popup2/CCBPartsPopup.h"
#include "Classes/ccb/parts/popup2/CCBPartsPopupCheck.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothContactLog.h"
#include "engine/base/CCDictionary.h"
#include "engine/platform/CCFileUtils.h"
#include "libs/webview/ZYWebView.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "engine/scene/CCMenuItemSprite.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/Adx2.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "data/db/MasterDB.h"
#include "data/master/character/MCharacter.h"
#include "data/master/voice/MVoice.h"
#include "engine/base/CCLog.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/platform/jni/JavaBridge.h"
#include "engine/event/CCNotificationCenter.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/DataSingletons.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SoundRecorder.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

using apitest::okReply;
using testsupport::LoopbackReply;

// The class name is in JNI form, with slashes. Stubs are registered under this name together with
// a method name and a signature, so the three strings have to agree with the call the app makes.
constexpr const char* kBridge = "org/zelvoth/app/ZelvothBridge";

// Fixture for the tests that open the real title scene on development layouts and tap it at layout
// coordinates. SetUp stores values that lead down the plain path: drama already played, tutorial
// progress at 100, both master tables empty. A test that wants another path changes a flag, a row
// or a server reply before it calls open() or taps, because that is when the scene reads them.
class CCBSceneTitleTest : public apitest::ApiTest {
 protected:
  // The base SetUp runs first because the sandbox, the Java recorder and the loopback server used
  // below belong to it.
  void SetUp() override {
    apitest::ApiTest::SetUp();
    // The support log of an earlier test lives in that test's sandbox.
    ZelvothContactLog::releaseInstance();
    // Scene 2 is the title. The last test in the file expects this number again when the player is
    // sent back there.
    setScene(2);
    std::string failed;
    // When a layout can't be written, the assertion ends SetUp, gtest skips the test body, and the
    // failed name appears in the message. TearDown still runs.
    ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
    m_java.recorder().onStatic(kBridge, "getADID", "()Ljava/lang/String;", engine::JavaValue(std::string("adid-1")));
    // With this flag true the opening movie isn't requested. The movie test sets it to false
    // before opening.
    CCUserDefault::sharedUserDefault()->setBoolForKey("playDramaflg", true);
    // At 100 the title call's character is drawn by lot. Progress 3 and 101 both pin it to
    // character 38, as the draw test shows.
    CCUserDefault::sharedUserDefault()->setIntegerForKey("tutorialLossTimeProgress", 100);
    // The tables have to exist before rows are inserted or looked up. They start empty, which is
    // what makes the fallback character and the fallback voice file the default result.
    createTable(Data::MasterRowLayout<MCharacter>::get());
    createTable(Data::MasterRowLayout<MVoice>::get());
    // The sound middleware starts on the Java VM that the library's load entry keeps.
    JniHelper::setJavaVM(engine::JavaBridge::getInstance()->javaVM());
    // The sound manager is a singleton that outlives a test, so its state is reset before the
    // middleware starts and again before it is shut down in TearDown.
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    adx2_initialize();
    testsupport::advanceFrames(1);
  }
  // Undoes SetUp from the inside out: the sound manager lets go before the middleware is
  // finalized, and the base fixture with its sandbox goes last.
  void TearDown() override {
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    adx2_finalize();
    ZelvothContactLog::releaseInstance();
    apitest::ApiTest::TearDown();
  }

  // Loads the title through its layout loader and attaches it to the running scene. The result is
  // null when the loaded node isn't a title, so callers check it before use. No frame is advanced
  // here, and a test can therefore look at the state straight after attaching and then move time
  // itself.
  CCBSceneTitle* open() {
    auto* title = dynamic_cast<CCBSceneTitle*>(Util::loadCustomParts("CCBSceneTitle", CCBSceneTitleBuilderLoader::loader()));
    if (title) CCDirector::sharedDirector()->getRunningScene()->addChild(title);
    return title;
  }
  // Creates a table with the column names of the row type and no column types, which SQLite
  // accepts. Taking the names from the layout keeps the test table in step with the struct that
  // reads it. An existing table is left as it is.
  static void createTable(const Data::TableLayout& layout) {
    std::string columns;
    // The first column gets no separator. Fields characterId and guestFlg, for instance, become
    // "characterId", "guestFlg".
    for (const auto& field : layout.fields()) columns += (columns.empty() ? "\"" : ", \"") + field.column + "\"";
    Data::MasterDB::sharedDB()->execQueryString("CREATE TABLE IF NOT EXISTS \"" + layout.table() + "\" (" + columns + ")");
  }
  // Adds a character that counts as playable in the draw: guest flag 0 and a release date long
  // past. Other columns stay unset.
  static void addCharacter(int id) {
    Data::MasterDB::sharedDB()->setMapFromSTRMAP(
        "MCharacter", {}, { { "characterId", std::to_string(id) }, { "guestFlg", "0" }, { "releaseDatetime", "2000-01-01T00:00:00" } });
  }
  // Adds the voice row that titleCallFile looks for, under category 13001. The path is relative,
  // and the file itself has to be written separately.
  static void addTitleCall(int characterId, const std::string& path) {
    Data::MasterDB::sharedDB()->setMapFromSTRMAP("MVoice", {}, { { "characterId", std::to_string(characterId) },
                                                                 { "voiceCategoryType", "13001" }, { "voicePath", path } });
  }
  // Returns the first argument of each visibleHeaderFooter call in call order, so { false, true }
  // means the bars were hidden and then shown again. The tests that use it register the method
  // with the recorder first.
  std::vector<bool> barsShown() {
    std::vector<bool> shown;
    for (const testsupport::JavaCall& call : m_java.recorder().callsTo("visibleHeaderFooter")) {
      shown.push_back(call.arguments.at(0).asBool());
    }
    return shown;
  }

  // gtest builds a new fixture object for each test, so the list of playbacks starts empty every
  // time.
  testsupport::SoundRecorder m_sound;
};

TEST_F(CCBSceneTitleTest, AfterTheDramaTheMovieIsNotAskedForAndTheTitleCallPlays) {
  m_java.recorder().onStatic(kBridge, "visibleHeaderFooter", "(Z)V");
  CCBSceneTitle* title = open();
  ASSERT_NE(nullptr, title);
  EXPECT_TRUE(title->isVisible());
  EXPECT_EQ("bgm_theme_op.mp3", SoundManager::sharedSoundManager()->getPlayingBgm());
  // Exactly one call, and it shows the bars. Without a movie there is no call that hides them
  // first.
  EXPECT_EQ((std::vector<bool>{ true }), barsShown());
  EXPECT_TRUE(m_java.recorder().callsTo("playMovie").empty());
  // Picks the first label among the title's direct children as the version label. Another label
  // placed ahead of it in the layout would be compared instead.
  CCLabelTTF* version = nullptr;
  for (CCObject* child : *title->getChildren()) {
    if (!version) version = dynamic_cast<CCLabelTTF*>(child);
  }
  ASSERT_NE(nullptr, version);
  EXPECT_EQ(std::string("Ver.3.6.1"), version->getString());
  // The title call doesn't sound at opening. It starts some time within the next 0.6 seconds, so
  // the two checks around the time step pin down the delay.
  EXPECT_TRUE(m_sound.playbacks().empty());
  testsupport::advanceSeconds(0.6f);
  ASSERT_EQ(1u, m_sound.playbacks().size());
  // The master tables are empty here, so the character is 38 and has no voice row, which leads to
  // the fallback file. A substring search is used because the recorded subject may hold more than
  // the file name.
  EXPECT_NE(std::string::npos, m_sound.playbacks()[0].subject.find("DUREVAZ_TITLECALL_00000.hca"));
}

// The desktop bridge posts "endMovie" before it returns, as the phone's does.
TEST_F(CCBSceneTitleTest, AMovieThatEndsAtOnceLeavesTheMusicAndTheBars) {
  m_java.recorder().onStatic(kBridge, "visibleHeaderFooter", "(Z)V");
  // A false flag makes the opening ask for the movie.
  CCUserDefault::sharedUserDefault()->setBoolForKey("playDramaflg", false);
  CCBSceneTitle* title = open();
  ASSERT_NE(nullptr, title);
  EXPECT_TRUE(title->isVisible());
  EXPECT_EQ("bgm_theme_op.mp3", SoundManager::sharedSoundManager()->getPlayingBgm());
  // The bars are hidden for the movie and shown again when it ends. Both calls are made inside
  // open(), since no frame has been advanced, and the music has to be playing by then too.
  EXPECT_EQ((std::vector<bool>{ false, true }), barsShown());
}

// Covers the three outcomes of the draw: 38 as the fixed answer, 999, and the id of a playable
// character from the table.
TEST_F(CCBSceneTitleTest, TheTitleCallsCharacter) {
  EXPECT_EQ(38, CCBSceneTitle::titleCallCharacter()) << "no playable characters";
  addCharacter(5);
  // The call above already consulted the empty character table. Dropping the data singletons makes
  // the next lookup start afresh and see the new row.
  testsupport::destroyDataSingletons();
  std::vector<int> drawn;
  // Fixed seeds make the draws repeatable. The checks ask that both 5 and 999 turn up somewhere in
  // 40 draws and say nothing about how often.
  for (uint32_t seed = 0; seed < 40; ++seed) {
    Util::resetRandomSeed(seed);
    drawn.push_back(CCBSceneTitle::titleCallCharacter());
  }
  EXPECT_NE(drawn.end(), std::find(drawn.begin(), drawn.end(), 5));
  EXPECT_NE(drawn.end(), std::find(drawn.begin(), drawn.end(), 999));
  // One value below and one above the 100 from SetUp. Character 5 is still in the table, and ten
  // seeds are tried so that a single chance result can't pass for the rule.
  for (int progress : { 3, 101 }) {
    SCOPED_TRACE(progress);
    CCUserDefault::sharedUserDefault()->setIntegerForKey("tutorialLossTimeProgress", progress);
    for (uint32_t seed = 0; seed < 10; ++seed) {
      Util::resetRandomSeed(seed);
      EXPECT_EQ(38, CCBSceneTitle::titleCallCharacter());
    }
  }
}

// Walks through the lookup in three stages: no voice row, a row whose file isn't there, and a row
// with its file. Only the last returns the row's own path.
TEST_F(CCBSceneTitleTest, TheTitleCallFileFallsBackWhenTheVoiceOrItsFileIsMissing) {
  EXPECT_EQ("DUREVAZ_TITLECALL_00000.hca", CCBSceneTitle::titleCallFile(5)) << "no voice";
  addTitleCall(5, "voice/title_005.hca");
  // Drops what the first lookup loaded, so that the added row is seen.
  testsupport::destroyDataSingletons();
  EXPECT_EQ("DUREVAZ_TITLECALL_00000.hca", CCBSceneTitle::titleCallFile(5)) << "no file";
  // The content is a single letter, because the lookup depends on the file being present and not
  // on it being playable.
  m_sandbox.writable().write("voice/title_005.hca", "x");
  EXPECT_EQ("voice/title_005.hca", CCBSceneTitle::titleCallFile(5));
}

TEST_F(CCBSceneTitleTest, AStartTapRunsTheChecksAndTheClosingTimelineLeadsToTheDownloads) {
  // With the terms already accepted, the tap goes straight to the session checks instead of
  // opening the terms question.
  CCUserDefault::sharedUserDefault()->setBoolForKey("policy", true);
  for (const char* path : { "/version/status/", "/entry/get/", "/action/behave/" }) {
    m_server.setReply(path, LoopbackReply::json(okReply()));
  }
  CCBSceneTitle* title = open();
  ASSERT_NE(nullptr, title);
  testsupport::TouchSimulator finger;
  finger.tap(ccp(devlayouts::TitlePoints::kStartX, devlayouts::TitlePoints::kStartY));
  // Enough rounds for three requests that go out one after another. The scene change must still be
  // pending afterwards, which the check on 300 below relies on.
  pump(4);
  std::vector<std::string> sent;
  for (const testsupport::LoopbackRequest& request : m_server.requests()) sent.push_back(request.path);
  // Neither registration nor authorisation appears, because the base fixture starts with stored
  // credentials whose session isn't about to end.
  EXPECT_EQ((std::vector<std::string>{ "/version/status/", "/entry/get/", "/action/behave/" }), sent);
  // The last reply starts the closing timeline, and the next scene is set when that timeline ends.
  // Checking before and after the 0.6 seconds proves that the change waits for it.
  EXPECT_NE(300, SceneManager::getInstance()->getNextSceneId());
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(300, SceneManager::getInstance()->getNextSceneId());
}

TEST_F(CCBSceneTitleTest, TheTermsQuestionReadsTheTermsAndItsOkStartsTheChecks) {
  CCUserDefault::sharedUserDefault()->setBoolForKey("policy", false);
  m_server.setReply("/version/status/", LoopbackReply::json(okReply()));
  ASSERT_NE(nullptr, open());
  testsupport::TouchSimulator finger;
  finger.tap(ccp(devlayouts::TitlePoints::kStartX, devlayouts::TitlePoints::kStartY));
  testsupport::advanceSeconds(0.3f);
  pump();
  // Nothing may be sent while the question is open and unanswered.
  EXPECT_EQ(0u, m_server.requestCount());
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  // The terms question hangs on the running scene, not on the title node. The transfer question
  // further down is looked up on the title itself.
  auto* question = dynamic_cast<CCBPartsPopupMaster*>(scene->getChildByTag(CCBSceneTitle::kTagPolicy));
  ASSERT_NE(nullptr, question);

  // The count is taken with the question already open, so the later comparison shows that the
  // negative button adds exactly one node.
  const size_t before = scene->getChildrenCount();
  finger.tap(ccp(devlayouts::PopupPoints::kNegativeX, devlayouts::PopupPoints::kButtonsY));
  testsupport::advanceSeconds(0.3f);
  // The negative button opens the terms for reading. It doesn't dismiss the question and doesn't
  // record consent.
  EXPECT_EQ(question, scene->getChildByTag(CCBSceneTitle::kTagPolicy)) << "the question stays open";
  EXPECT_EQ(before + 1, scene->getChildrenCount()) << "the terms page opens above it";
  EXPECT_FALSE(CCUserDefault::sharedUserDefault()->getBoolForKey("policy", false));
  // The terms page is the newest child of the scene and therefore the last in its list.
  auto* terms = dynamic_cast<CCBPartsPopupMaster*>(scene->getChildren()->lastObject());
  ASSERT_NE(nullptr, terms);
  EXPECT_EQ(std::string("利用規約"), terms->getTitleLabel()->getString());
  // The terms page lies above the question, so it is taken away before the next tap, which is
  // meant for the question's own button.
  terms->removeFromParent();

  finger.tap(ccp(devlayouts::PopupPoints::kPositiveX, devlayouts::PopupPoints::kButtonsY));
  testsupport::advanceSeconds(0.3f);
  pump();
  // Consent is stored and the chain starts with the version check. Only that first request has a
  // prepared reply, so nothing after it is checked.
  EXPECT_TRUE(CCUserDefault::sharedUserDefault()->getBoolForKey("policy", false));
  EXPECT_EQ(1u, m_server.sendCount("/version/status/"));
}

// The index is the remainder of the lot by the number of pictures: 3 of 3 gives 0 and 5 of 3 gives
// 2. With no pictures the result is 0 and no division takes place. The function is static, so the
// test needs no scene or fixture.
TEST(CCBPartsTitleBackImageParentTest, OnePictureShowsByLot) {
  EXPECT_EQ(0u, CCBPartsTitleBackImageParent::shownIndex(3, 3));
  EXPECT_EQ(2u, CCBPartsTitleBackImageParent::shownIndex(5, 3));
  EXPECT_EQ(0u, CCBPartsTitleBackImageParent::shownIndex(5, 0));
}

}  // namespace


namespace {

using devlayouts::PopupPoints;

CCScene* runningScene() { return CCDirector::sharedDirector()->getRunningScene(); }

// Finds the most recently added child, for popups that aren't looked up by tag. Gives null for a
// null parent, for a parent without children and for a last child of another type.
template <class T>
T* lastChildOf(CCNode* parent) {
  CCArray* children = parent ? parent->getChildren() : nullptr;
  return children && children->count() ? dynamic_cast<T*>(children->lastObject()) : nullptr;
}

// Returns a visible placeholder when the popup or its label is null, so a comparison fails with
// readable text instead of crashing the run.
std::string messageOf(CCBPartsPopupMaster* popup) {
  CCLabelTTF* label = popup ? popup->getContainerStringLabel() : nullptr;
  return label ? label->getString() : "(none)";
}

TEST_F(CCBSceneTitleTest, TheMaintenanceFlagOpensTheMaintenancePage) {
  // The flag lives in a shared manager, so it has to be set before the scene opens. Opening
  // consumes it, as the check after open() shows.
  Data::GameDataManager::sharedManager()->setMaintenance(true);
  ASSERT_NE(nullptr, open());
  EXPECT_FALSE(Data::GameDataManager::sharedManager()->isMaintenance());
  auto* page = dynamic_cast<CCBPartsPopupMaster*>(runningScene()->getChildByTag(CCBSceneTitle::kTagMaintenance));
  ASSERT_NE(nullptr, page);
  ASSERT_NE(nullptr, page->getWebView());
  // The page address is the API base address plus a fixed path, so under test it points at the
  // loopback server.
  EXPECT_EQ(m_server.baseUrl() + "/assets/html/maintenance/maintenance.html", page->getWebView()->getPageUrl());
  EXPECT_TRUE(m_java.recorder().callsTo("playMovie").empty());
}

TEST_F(CCBSceneTitleTest, TheForcedUpdateFlagOpensTheUpdatePopupWithTheStoredOrTheDefaultMessage) {
  // A stored message is shown as it is. An empty one is replaced by the built-in text.
  const struct {
    const char* stored;
    const char* shown;
  } cases[] = { { "新しい版があります", "新しい版があります" }, { "", "アプリの最新バージョンがあります。" } };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.shown);
    // Set again in each round, because opening the title clears the flag.
    Data::GameDataManager::sharedManager()->setForceUpdate(true);
    Data::GameDataManager::sharedManager()->setForceUpdateText("更新", test.stored);
    CCBSceneTitle* title = open();
    ASSERT_NE(nullptr, title);
    EXPECT_FALSE(Data::GameDataManager::sharedManager()->isForceUpdate());
    auto* popup = dynamic_cast<CCBPartsPopupMaster*>(runningScene()->getChildByTag(CCBSceneTitle::kTagForceUpdate));
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(test.shown, messageOf(popup));
    // Both nodes go before the next round. Otherwise the lookup by tag could find the popup of the
    // first case.
    popup->removeFromParent();
    title->removeFromParent();
  }
}

TEST_F(CCBSceneTitleTest, ATransferOfferIsAskedOnTheTitleAndClosingItDeclines) {
  CCUserDefault::sharedUserDefault()->setBoolForKey("policy", true);
  m_server.setReply("/version/status/", LoopbackReply::json(okReply()));
  // The entry reply carries an offer that expires far in the future. Its name field is what the
  // question has to show as the user name of the source device.
  m_server.setReply("/entry/get/", LoopbackReply::json(okReply(
      "\"userAccountShift\":{\"userUuid\":\"u\",\"signature\":\"s\",\"userId\":7,\"sessionId\":\"x\","
      "\"expireDatetime\":\"2099-01-01T00:00:00\",\"name\":\"ミナ\"}")));
  m_server.setReply("/accountshift/result/put/", LoopbackReply::json(okReply()));
  m_server.setReply("/action/behave/", LoopbackReply::json(okReply()));
  CCBSceneTitle* title = open();
  testsupport::TouchSimulator finger;
  finger.tap(ccp(devlayouts::TitlePoints::kStartX, devlayouts::TitlePoints::kStartY));
  pump(3);
  testsupport::advanceSeconds(0.3f);
  // This question is a child of the title node, so looking for it on the running scene would not
  // find it.
  auto* question = dynamic_cast<CCBPartsPopupMaster*>(title->getChildByTag(CCBSceneTitle::kTagTransfer));
  ASSERT_NE(nullptr, question);
  EXPECT_NE(std::string::npos, messageOf(question).find("移行元ユーザ名：ミナ"));
  finger.tap(ccp(PopupPoints::kNegativeX, PopupPoints::kButtonsY));
  testsupport::advanceSeconds(0.3f);
  pump(3);
  ASSERT_EQ(1u, m_server.sendCount("/accountshift/result/put/"));
  // Result type 2 reports a refusal; accepting reports 1. The chain then goes on to its last
  // report.
  EXPECT_EQ(2, Work::WorkParameter::getIntFromCCObject(
                   bodyOf("/accountshift/result/put/")->objectForKey(std::string("accountShiftResultType")), nullptr));
  EXPECT_EQ(1u, m_server.sendCount("/action/behave/"));
}

TEST_F(CCBSceneTitleTest, AnUnreadWarningIsShownAndItsClosingStoresTheReadTime) {
  CCUserDefault::sharedUserDefault()->setBoolForKey("policy", true);
  // An empty read time means that no warning has been read, so the one sent in 2019 is due to be
  // shown.
  CCUserDefault::sharedUserDefault()->setStringForKey("warningReadDatetime", "");
  m_server.setReply("/version/status/", LoopbackReply::json(okReply()));
  m_server.setReply("/entry/get/", LoopbackReply::json(okReply(
      "\"userWarning\":{\"warningMessage\":\"警告です\",\"warningMessageSendDatetime\":\"2019-12-31T00:00:00\"}")));
  m_server.setReply("/action/behave/", LoopbackReply::json(okReply()));
  ASSERT_NE(nullptr, open());
  testsupport::TouchSimulator finger;
  finger.tap(ccp(devlayouts::TitlePoints::kStartX, devlayouts::TitlePoints::kStartY));
  pump(3);
  testsupport::advanceSeconds(0.3f);
  // The popup is found by its position as the newest child of the scene.
  auto* warning = lastChildOf<CCBPartsPopupCheck>(runningScene());
  ASSERT_NE(nullptr, warning);
  // The chain waits at the warning. The last report goes out only after the popup has been closed.
  EXPECT_EQ(0u, m_server.sendCount("/action/behave/"));
  // The check box is tapped before the close button, the order in which a player confirms the
  // warning.
  finger.tap(ccp(PopupPoints::kCheckX, PopupPoints::kCheckY));
  finger.tap(ccp(PopupPoints::kCloseX, PopupPoints::kCloseY));
  testsupport::advanceSeconds(0.5f);
  pump(3);
  // The value is compared exactly, so the game clock must read the same second when the popup
  // closes and here.
  EXPECT_EQ(std::to_string(now()), CCUserDefault::sharedUserDefault()->getStringForKey("warningReadDatetime", ""));
  EXPECT_EQ(1u, m_server.sendCount("/action/behave/"));
}

TEST_F(CCBSceneTitleTest, TheContactWithLogsWritesTheLogAndAttachesEveryLogFile) {
  // Four strings and an int. The test reads argument 3 as the list of attachments and argument 4
  // as their number.
  m_java.recorder().onStatic(kBridge, "mailTo",
                             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
  CCBSceneTitle* title = open();
  ASSERT_NE(nullptr, title);
  testsupport::TouchSimulator finger;
  finger.tap(ccp(devlayouts::TitlePoints::kContactX, devlayouts::TitlePoints::kButtonsY));
  testsupport::advanceSeconds(0.3f);
  ASSERT_NE(nullptr, title->getChildByTag(CCBSceneTitle::kTagContact));
  // The first positive answer replaces the contact popup with the log popup. The second tap hits
  // the same spot and answers the new one, so the time step between them is needed.
  finger.tap(ccp(PopupPoints::kPositiveX, PopupPoints::kButtonsY));
  testsupport::advanceSeconds(0.5f);
  ASSERT_NE(nullptr, title->getChildByTag(CCBSceneTitle::kTagContactLog));
  finger.tap(ccp(PopupPoints::kPositiveX, PopupPoints::kButtonsY));
  testsupport::advanceSeconds(0.5f);
  const std::vector<ZelvothContactLog::LogFileInfo> files = ZelvothContactLog::getInstance()->getContactLogFileList();
  ASSERT_FALSE(files.empty());
  std::string today;
  CCFileUtils::readFile(files.back().fullPath, today);
  const std::vector<testsupport::JavaCall> mails = m_java.recorder().callsTo("mailTo");
  ASSERT_EQ(1u, mails.size());
  EXPECT_EQ(static_cast<int>(files.size()), mails[0].arguments.at(4).asInt());
  // Each path is followed by a comma, the last one included: files /x/a and /x/b give
  // "/x/a,/x/b,". Searching with the comma also keeps a path from matching as the start of a
  // longer one. The order of the files isn't checked.
  for (const ZelvothContactLog::LogFileInfo& file : files) {
    EXPECT_NE(std::string::npos, mails[0].arguments.at(3).asString().find(file.fullPath + ","));
  }
}

TEST_F(CCBSceneTitleTest, TheDataTransferPopupHostsTheNavigatorAndACompletedTransferClosesIt) {
  CCBSceneTitle* title = open();
  ASSERT_NE(nullptr, title);
  testsupport::TouchSimulator().tap(ccp(devlayouts::TitlePoints::kTransferX, devlayouts::TitlePoints::kButtonsY));
  testsupport::advanceSeconds(0.5f);
  auto* host = dynamic_cast<CCBPartsPopup*>(runningScene()->getChildByTag(CCBSceneTitle::kTagDataTransfer));
  ASSERT_NE(nullptr, host);
  EXPECT_EQ(std::string("データ移行"), host->getTitleLabel()->getString());
  auto* navigator = dynamic_cast<CCBPartsAccountShiftNaviController*>(host->getNavigationController());
  ASSERT_NE(nullptr, navigator);
  // The navigator carries the tag of the popup that hosts it, here the data-transfer popup on the
  // running scene.
  EXPECT_EQ(CCBSceneTitle::kTagDataTransfer, navigator->getPopupTag());

  // Calls the completion handler directly with an empty answer object, so the transfer counts as
  // done without any server exchange.
  navigator->callbackSendCode(Work::ApiSendCode());
  testsupport::advanceSeconds(0.3f);
  auto* done = lastChildOf<CCBPartsPopupMaster>(runningScene());
  ASSERT_NE(nullptr, done);
  EXPECT_EQ("引き継ぎが完了しました。", messageOf(done));
  testsupport::TouchSimulator().tap(ccp(PopupPoints::kNeutralX, PopupPoints::kButtonsY));
  testsupport::advanceSeconds(0.5f);
  // On the title a finished transfer just closes the hosting popup. No scene change is requested,
  // because the player is already where the flow would lead.
  EXPECT_FALSE(host->isVisible()) << "the data-transfer popup has closed";
  EXPECT_NE(2, SceneManager::getInstance()->getNextSceneId());
}

TEST_F(CCBSceneTitleTest, ATransferCompletedElsewhereReturnsToTheTitle) {
  // Replaces the title set in SetUp with another scene, which is what changes both the message and
  // the step after it.
  setScene(1000);
  auto* host = dynamic_cast<CCBPartsPopup*>(Util::loadCustomParts("CCBPartsPopup", CCBPartsPopupBuilderLoader::loader()));
  ASSERT_NE(nullptr, host);
  host->setTag(1124);
  // The same number serves as the popup's tag and as the argument that creates its navigator. The
  // cast below confirms that it yields the account-shift one.
  host->setNavigationController(1124);
  runningScene()->addChild(host);
  auto* navigator = dynamic_cast<CCBPartsAccountShiftNaviController*>(host->getNavigationController());
  ASSERT_NE(nullptr, navigator);
  navigator->callbackSendCode(Work::ApiSendCode());
  testsupport::advanceSeconds(0.3f);
  // Away from the title the message gains a second line announcing the return, and confirming it
  // sets the next scene to 2.
  EXPECT_EQ("引き継ぎが完了しました。\nタイトル画面に戻ります。", messageOf(lastChildOf<CCBPartsPopupMaster>(runningScene())));
  testsupport::TouchSimulator().tap(ccp(PopupPoints::kNeutralX, PopupPoints::kButtonsY));
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ(2, SceneManager::getInstance()->getNextSceneId());
}

}  // namespace
