// @file The title screen through its development layout and the touch simulator: the opening, the title call, the start tap and the closing timeline.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/title/CCBPartsTitleBackImageParent.h"
#include "Classes/ccb/scene/title/CCBSceneTitle.h"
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

constexpr const char* kBridge = "org/zelvoth/app/ZelvothBridge";

class CCBSceneTitleTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    setScene(2);
    for (auto& [name, layout] : devlayouts::all()) layout.writeTo(m_sandbox.bundle(), name);
    for (const devlayouts::PlaceholderImage& image : devlayouts::images()) {
      devlayouts::writeImage(image, m_sandbox.bundlePath());
    }
    m_java.recorder().onStatic(kBridge, "getADID", "()Ljava/lang/String;", engine::JavaValue(std::string("adid-1")));
    CCUserDefault::sharedUserDefault()->setBoolForKey("playDramaflg", true);
    CCUserDefault::sharedUserDefault()->setIntegerForKey("tutorialLossTimeProgress", 100);
    createTable(Data::MasterRowLayout<MCharacter>::get());
    createTable(Data::MasterRowLayout<MVoice>::get());
    // The sound middleware starts on the Java VM that the library's load entry keeps.
    JniHelper::setJavaVM(engine::JavaBridge::getInstance()->javaVM());
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    adx2_initialize();
    testsupport::advanceFrames(1);
  }
  void TearDown() override {
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    adx2_finalize();
    apitest::ApiTest::TearDown();
  }

  CCBSceneTitle* open() {
    auto* title = dynamic_cast<CCBSceneTitle*>(Util::loadCustomParts("CCBSceneTitle", CCBSceneTitleBuilderLoader::loader()));
    if (title) CCDirector::sharedDirector()->getRunningScene()->addChild(title);
    return title;
  }
  static void createTable(const Data::TableLayout& layout) {
    std::string columns;
    for (const auto& field : layout.fields()) columns += (columns.empty() ? "\"" : ", \"") + field.column + "\"";
    Data::MasterDB::sharedDB()->execQueryString("CREATE TABLE IF NOT EXISTS \"" + layout.table() + "\" (" + columns + ")");
  }
  static void addCharacter(int id) {
    Data::MasterDB::sharedDB()->setMapFromSTRMAP(
        "MCharacter", {}, { { "characterId", std::to_string(id) }, { "guestFlg", "0" }, { "releaseDatetime", "2000-01-01T00:00:00" } });
  }
  static void addTitleCall(int characterId, const std::string& path) {
    Data::MasterDB::sharedDB()->setMapFromSTRMAP("MVoice", {}, { { "characterId", std::to_string(characterId) },
                                                                 { "voiceCategoryType", "13001" }, { "voicePath", path } });
  }
  std::vector<bool> barsShown() {
    std::vector<bool> shown;
    for (const testsupport::JavaCall& call : m_java.recorder().callsTo("visibleHeaderFooter")) {
      shown.push_back(call.arguments.at(0).asBool());
    }
    return shown;
  }

  testsupport::SoundRecorder m_sound;
};

TEST_F(CCBSceneTitleTest, AfterTheDramaTheMovieIsNotAskedForAndTheTitleCallPlays) {
  m_java.recorder().onStatic(kBridge, "visibleHeaderFooter", "(Z)V");
  CCBSceneTitle* title = open();
  ASSERT_NE(nullptr, title);
  EXPECT_TRUE(title->isVisible());
  EXPECT_EQ("bgm_theme_op.mp3", SoundManager::sharedSoundManager()->getPlayingBgm());
  EXPECT_EQ((std::vector<bool>{ true }), barsShown());
  EXPECT_TRUE(m_java.recorder().callsTo("playMovie").empty());
  CCLabelTTF* version = nullptr;
  for (CCObject* child : *title->getChildren()) {
    if (!version) version = dynamic_cast<CCLabelTTF*>(child);
  }
  ASSERT_NE(nullptr, version);
  EXPECT_EQ(std::string("Ver.3.6.1"), version->getString());
  EXPECT_TRUE(m_sound.playbacks().empty());
  testsupport::advanceSeconds(0.6f);
  ASSERT_EQ(1u, m_sound.playbacks().size());
  EXPECT_NE(std::string::npos, m_sound.playbacks()[0].subject.find("DUREVAZ_TITLECALL_00000.hca"));
}

// The desktop bridge posts "endMovie" before it returns, as the phone's does.
TEST_F(CCBSceneTitleTest, AMovieThatEndsAtOnceLeavesTheMusicAndTheBars) {
  m_java.recorder().onStatic(kBridge, "visibleHeaderFooter", "(Z)V");
  CCUserDefault::sharedUserDefault()->setBoolForKey("playDramaflg", false);
  CCBSceneTitle* title = open();
  ASSERT_NE(nullptr, title);
  EXPECT_TRUE(title->isVisible());
  EXPECT_EQ("bgm_theme_op.mp3", SoundManager::sharedSoundManager()->getPlayingBgm());
  EXPECT_EQ((std::vector<bool>{ false, true }), barsShown());
}

TEST_F(CCBSceneTitleTest, TheTitleCallsCharacter) {
  EXPECT_EQ(38, CCBSceneTitle::titleCallCharacter()) << "no playable characters";
  addCharacter(5);
  testsupport::destroyDataSingletons();
  std::vector<int> drawn;
  for (uint32_t seed = 0; seed < 40; ++seed) {
    Util::resetRandomSeed(seed);
    drawn.push_back(CCBSceneTitle::titleCallCharacter());
  }
  EXPECT_NE(drawn.end(), std::find(drawn.begin(), drawn.end(), 5));
  EXPECT_NE(drawn.end(), std::find(drawn.begin(), drawn.end(), 999));
  for (int progress : { 3, 101 }) {
    SCOPED_TRACE(progress);
    CCUserDefault::sharedUserDefault()->setIntegerForKey("tutorialLossTimeProgress", progress);
    for (uint32_t seed = 0; seed < 10; ++seed) {
      Util::resetRandomSeed(seed);
      EXPECT_EQ(38, CCBSceneTitle::titleCallCharacter());
    }
  }
}

TEST_F(CCBSceneTitleTest, TheTitleCallFileFallsBackWhenTheVoiceOrItsFileIsMissing) {
  EXPECT_EQ("DUREVAZ_TITLECALL_00000.hca", CCBSceneTitle::titleCallFile(5)) << "no voice";
  addTitleCall(5, "voice/title_005.hca");
  testsupport::destroyDataSingletons();
  EXPECT_EQ("DUREVAZ_TITLECALL_00000.hca", CCBSceneTitle::titleCallFile(5)) << "no file";
  m_sandbox.writable().write("voice/title_005.hca", "x");
  EXPECT_EQ("voice/title_005.hca", CCBSceneTitle::titleCallFile(5));
}

TEST_F(CCBSceneTitleTest, AStartTapRunsTheChecksAndTheClosingTimelineLeadsToTheDownloads) {
  CCUserDefault::sharedUserDefault()->setBoolForKey("policy", true);
  for (const char* path : { "/version/status/", "/entry/get/", "/action/behave/" }) {
    m_server.setReply(path, LoopbackReply::json(okReply()));
  }
  CCBSceneTitle* title = open();
  ASSERT_NE(nullptr, title);
  testsupport::TouchSimulator finger;
  finger.tap(ccp(devlayouts::TitlePoints::kStartX, devlayouts::TitlePoints::kStartY));
  pump(4);
  std::vector<std::string> sent;
  for (const testsupport::LoopbackRequest& request : m_server.requests()) sent.push_back(request.path);
  EXPECT_EQ((std::vector<std::string>{ "/version/status/", "/entry/get/", "/action/behave/" }), sent);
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
  EXPECT_EQ(0u, m_server.requestCount());
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  auto* question = dynamic_cast<CCBPartsPopupMaster*>(scene->getChildByTag(CCBSceneTitle::kTagPolicy));
  ASSERT_NE(nullptr, question);

  const size_t before = scene->getChildrenCount();
  finger.tap(ccp(devlayouts::PopupPoints::kNegativeX, devlayouts::PopupPoints::kButtonsY));
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(question, scene->getChildByTag(CCBSceneTitle::kTagPolicy)) << "the question stays open";
  EXPECT_EQ(before + 1, scene->getChildrenCount()) << "the terms page opens above it";
  EXPECT_FALSE(CCUserDefault::sharedUserDefault()->getBoolForKey("policy", false));
  auto* terms = dynamic_cast<CCBPartsPopupMaster*>(scene->getChildren()->lastObject());
  ASSERT_NE(nullptr, terms);
  EXPECT_EQ(std::string("利用規約"), terms->getTitleLabel()->getString());
  terms->removeFromParent();

  finger.tap(ccp(devlayouts::PopupPoints::kPositiveX, devlayouts::PopupPoints::kButtonsY));
  testsupport::advanceSeconds(0.3f);
  pump();
  EXPECT_TRUE(CCUserDefault::sharedUserDefault()->getBoolForKey("policy", false));
  EXPECT_EQ(1u, m_server.sendCount("/version/status/"));
}

TEST(CCBPartsTitleBackImageParentTest, OnePictureShowsByLot) {
  EXPECT_EQ(0u, CCBPartsTitleBackImageParent::shownIndex(3, 3));
  EXPECT_EQ(2u, CCBPartsTitleBackImageParent::shownIndex(5, 3));
  EXPECT_EQ(0u, CCBPartsTitleBackImageParent::shownIndex(5, 0));
}

}  // namespace

