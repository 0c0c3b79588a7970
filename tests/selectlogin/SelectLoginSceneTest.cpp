// @file The student choice scene on the development layouts, frames stepped by hand and touches through the dispatcher: the pages, the detail page, the missing settings, the stand-image downloads and the confirmation against a loopback server.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneInterceptRows.h"
#include "Classes/ccb/parts/common/CCBPartsArrow.h"
#include "Classes/ccb/parts/common/CCBPartsCommonChara.h"
#include "Classes/ccb/parts/common/CCBPartsPagerCircle.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/selectLogin/CCBPartsSelectLoginCard.h"
#include "Classes/ccb/parts/selectLogin/CCBPartsSelectLoginCharacterFrame.h"
#include "Classes/ccb/parts/selectLogin/CCBPartsSelectLoginDetailMain.h"
#include "Classes/ccb/parts/selectLogin/CCBPartsSelectLoginSelectMain.h"
#include "Classes/ccb/scene/noveltutorial/NovelTutorialFeature.h"
#include "Classes/ccb/scene/noveltutorial/TutorialManager.h"
#include "Classes/ccb/scene/selectLogin/CCBSceneSelectLoginCharacter.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/Adx2.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/card/MCard.h"
#include "data/master/character/MCharacter.h"
#include "data/master/character/MCharacterStandImage.h"
#include "data/master/common/MConfig.h"
#include "data/master/stampcard/MStampcardSelectInfo.h"
#include "data/master/stampcard/MStampcardSelectReward.h"
#include "data/master/voice/MVoice.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/jni/JavaBridge.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "tests/api/DownloadTestSupport.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SoundRecorder.h"
#include "middleware/sound/SoundSettings.h"
#include "platform/FeatureServices.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/SelectLoginDevLayouts.h"

namespace {

namespace fs = std::filesystem;
using testsupport::LoopbackReply;
using Points = devlayouts::SelectLoginPoints;
using Scene = CCBSceneSelectLoginCharacter;

// Runs the whole student choice scene in a sandbox: master rows and layouts are written first,
// then enter() loads the scene under the running one, and the tests tap, swipe and step frames by
// hand. The scene swaps between a select page and a detail page, so tests ask for the current page
// again after each change. What the scene does outward is caught in three places: scene numbers in
// m_scenes, requests at the loopback server and lines in the log recorder. SetUp has to finish
// before choices() or configs() insert rows, and those rows must be there before enter().
constexpr int kStampcardId = 7;
constexpr int kGroupId = 3;
// The two numbers name requests; pathOf turns them into the paths the loopback server answers and
// counts.
constexpr int kCharacterApi = 165;
constexpr int kUpdateApi = 169;
constexpr const char* kStampPath = "/stamp/select/reward/";

// Choice 2 is character 12 and card 1002, so a test that gets a select number, character or card
// mixed up sees a different number.
int characterOf(int choice) { return 10 + choice; }

class SelectLoginSceneTest : public apitest::DownloadTest {
 protected:
  // The base SetUp comes first because the sandbox and the server used below belong to it. Some
  // tests call TearDown and SetUp themselves in a loop to start over, so everything set here must
  // be undone there and be able to be set again.
  void SetUp() override {
    apitest::DownloadTest::SetUp();
    engine::LogRecorder::getInstance()->setEcho(false);
    setScene(120);
    std::string failed;
    ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
    CCFileUtils::sharedFileUtils()->addSearchPath(m_sandbox.writablePath());
    CCFileUtils::sharedFileUtils()->addSearchPath(root());
    CCFileUtils::sharedFileUtils()->addSearchPath(m_sandbox.bundlePath());
    // Tables are created empty here, so a test that inserts no settings or choices gets the
    // scene's reaction to missing rows, not to missing tables.
    testsupport::createMasterTable<MConfig>();
    testsupport::createMasterTable<MStampcardSelectInfo>();
    testsupport::createMasterTable<MStampcardSelectReward>();
    testsupport::createMasterTable<MCard>();
    testsupport::createMasterTable<MCharacter>();
    testsupport::createMasterTable<MCharacterStandImage>();
    testsupport::createMasterTable<MVoice>();
    TutorialManager::releaseManager();
    NovelTutorialFeature::registerFeature();
    m_scenes.clear();
    // The recorder is made before adx2_initialize and dropped after adx2_finalize, so it lives for
    // as long as the sound middleware is running.
    m_sound = std::make_unique<testsupport::SoundRecorder>();
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    JniHelper::setJavaVM(engine::JavaBridge::getInstance()->javaVM());
    adx2_initialize();
    for (int scene : kRecorded) {
      // The handler notes the scene number for the tests to read. It captures this fixture, so
      // TearDown must remove the rows before the fixture goes away.
      SceneInterceptRows::get().setRow(scene, [this](int id) {
        m_scenes.push_back(id);
        return true;
      });
    }
    // Both requests succeed by default; a test that needs another answer replaces the reply before
    // it enters the scene.
    m_server.setReply(pathOf(kUpdateApi), LoopbackReply::json(apitest::okReply()));
    m_server.setReply(kStampPath, LoopbackReply::json(apitest::okReply()));
    // The tutorial stands at the student choice; the end step follows.
    std::ofstream(m_sandbox.writablePath() + "/" + TutorialManager::kSceneDataFile)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><array>"
           "<dict><key>SceneOrder</key><string>1</string><key>NetWorkNum</key><string>131</string></dict>"
           "<dict><key>SceneOrder</key><string>2</string><key>NetWorkNum</key><string>1000</string></dict>"
           "</array></plist>\n";
    // The step must match the first entry's NetWorkNum, 131, and getSceneData must run after the
    // file is written. The temporary stream closes at the end of its statement, so the file is
    // complete by then. Moving on from 131 then reports the second entry, 1000.
    Data::GameDataManager::sharedManager()->setTutorialStep(131);
    TutorialManager::sharedManager()->getSceneData();
  }
  void TearDown() override {
    // The scene goes first, while the managers and sound it may use are still up. The null check
    // lets a test that removed its scene itself, or never entered one, end normally.
    if (m_scene) m_scene->removeFromParent();
    m_scene = nullptr;
    for (int scene : kRecorded) SceneInterceptRows::get().removeRow(scene);
    TutorialManager::releaseManager();
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    adx2_finalize();
    m_sound.reset();
    // Drops the hooks a test put in, such as the sound setting of the voice test, so they don't
    // reach the next one.
    FeatureServices::get().reset();
    apitest::DownloadTest::TearDown();
    engine::LogRecorder::getInstance()->setEcho(true);
  }

  static std::string root() { return Data::ResourceManager::sharedResourceManager()->getDefaultPath(); }
  static void config(const char* key, const char* value) {
    MConfig row;
    std::snprintf(row.configKeyType, sizeof row.configKeyType, "%s", key);
    std::snprintf(row.value, sizeof row.value, "%s", value);
    testsupport::insertRow(row);
  }
  // These are kStampcardId and kGroupId as text; choices() writes its rows with the same two
  // numbers, and the scene finds no choices if they differ.
  static void configs() {
    config(Scene::kStampcardIdKey, "7");
    config(Scene::kRewardGroupKey, "3");
  }
  // Choices 1 to `count` (select numbers 1 to count, cards 1001..., students 11...), each with a
  // stand image row; the picture is stored unless the choice is in `missing`.
  void choices(int count, const std::vector<int>& missing = {}) {
    for (int i = 1; i <= count; ++i) {
      MStampcardSelectInfo info;
      info.dispNo = i;
      info.selectNo = i;
      info.stampcardId = kStampcardId;
      info.selectRewardGroupId = kGroupId;
      std::snprintf(info.description, sizeof info.description, "生徒%dの紹介", i);
      testsupport::insertRow(info);
      MStampcardSelectReward reward;
      // The rows form a chain: select number 2 leads to reward 1002, the card with that id leads
      // to character 12, and the stand image and voice hang on that character.
      reward.selectNo = i;
      reward.count = 1;
      reward.rewardType = 2;
      reward.selectRewardGroupId = kGroupId;
      reward.rewardId = 1000 + i;
      testsupport::insertRow(reward);
      MCard card;
      card.cardId = 1000 + i;
      card.characterId = characterOf(i);
      testsupport::insertRow(card);
      MCharacterStandImage stand;
      stand.characterId = characterOf(i);
      stand.costumeType = 1;
      stand.poseType = 1;
      std::snprintf(stand.imagePath, sizeof stand.imagePath, "chara%03d_stand", characterOf(i));
      testsupport::insertRow(stand);
      // A missing choice keeps its stand image row and lacks only the sheet file, which is the
      // state of a picture that has yet to be downloaded.
      if (std::find(missing.begin(), missing.end(), i) == missing.end()) {
        std::ofstream(fs::path(root()) / (std::string(stand.imagePath) + ".plist")) << "<plist/>";
      }
      MVoice voice;
      voice.voiceId = i;
      voice.characterId = characterOf(i);
      voice.voiceCategoryType = CCBPartsSelectLoginDetailMain::kVoiceCategory;
      // The path carries the character number, not the voice id: choice 3 has voice 3 and file
      // voice_013.hca.
      std::snprintf(voice.voicePath, sizeof voice.voicePath, "voice_%03d.hca", characterOf(i));
      testsupport::insertRow(voice);
    }
  }
  // The assertion leaves only this helper, not the calling test, so tests check the page they need
  // with an assertion of their own before using it.
  void enter() {
    m_scene = dynamic_cast<Scene*>(Util::loadCustomParts("CCBSceneSelectLoginCharacter",
                                                         CCBSceneSelectLoginCharacterBuilderLoader::loader()));
    ASSERT_NE(nullptr, m_scene);
    CCDirector::sharedDirector()->getRunningScene()->addChild(m_scene);
    settle();
  }
  // Lets the page timelines end.
  static void settle() { testsupport::advanceSeconds(Points::kPageSeconds * 2 + 0.1f); }
  // Null while the detail page is shown, just as detailPage() serves only the detail mode; a
  // pointer kept across a mode change must not be used.
  CCBPartsSelectLoginSelectMain* selectPage() const { return m_scene->getSelectPage(); }
  CCBPartsSelectLoginDetailMain* detailPage() const { return m_scene->getDetailPage(); }
  static void tap(float x, float y) { testsupport::TouchSimulator().tap(CCPoint(x, y)); }
  // Opens the detail page of the choice through its frame on the first page.
  void openDetail(int frame) {
    // The frame counts from 0 on the first page, so openDetail(2) opens choice 3, character 13.
    // The extra 0.05 s carries the clock past the delay before settle() lets the new page's
    // timeline run out.
    tap(Points::kFrameX[frame], Points::kFrameY);
    testsupport::advanceSeconds(Scene::kDetailDelay + 0.05f);
    settle();
  }
  // Popups are found among the running scene's children, in child order, so the confirmation is at
  // the front and a later notice at the back.
  static std::vector<CCBPartsPopupMaster*> popups() {
    std::vector<CCBPartsPopupMaster*> found;
    CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i))) found.push_back(popup);
    }
    return found;
  }
  // One entry per update request, in the order sent, so a tutorial step reported twice shows up as
  // a second number.
  std::vector<int> reported() const {
    std::vector<int> numbers;
    for (size_t i = 0; i < m_server.sendCount(pathOf(kUpdateApi)); ++i) {
      numbers.push_back(static_cast<int>(apitest::numberOf(bodyOf(pathOf(kUpdateApi), i), "progressType")));
    }
    return numbers;
  }

  static constexpr int kRecorded[3] = { 102, 300, 1000 };
  Scene* m_scene { nullptr };
  // Scene numbers asked for since SetUp, oldest first.
  std::vector<int> m_scenes;
  std::unique_ptr<testsupport::SoundRecorder> m_sound;
};

TEST_F(SelectLoginSceneTest, FiveChoicesGiveTwoPagesAndTheLeftArrowFromTheFirstGoesToTheLast) {
  configs();
  choices(5);
  enter();
  ASSERT_NE(nullptr, selectPage());
  EXPECT_EQ(5u, m_scene->getChoices().size());
  EXPECT_EQ(characterOf(1), m_scene->getCurrentCharacterId());
  EXPECT_EQ(4u, selectPage()->getFrames().size());
  // The last page is an index from 0 and the pager's maximum is a count, so the same two pages
  // read as 1 and 2.
  EXPECT_EQ(1, selectPage()->getLastPage());
  EXPECT_EQ(2, selectPage()->getPager()->getMaxPage());
  EXPECT_TRUE(selectPage()->getArrowNode()->isVisible());

  tap(Points::kArrowLeftX, Points::kArrowY);
  // Looked at before settle(), since the page change is only under way until its timeline ends.
  EXPECT_TRUE(selectPage()->isAnimating());
  settle();
  EXPECT_EQ(1, selectPage()->getCurrentPage()) << "previous from page 0 is the last page";
  ASSERT_EQ(1u, selectPage()->getFrames().size());
  // Page 1 holds what is left after four frames, which is choice 5 alone.
  EXPECT_EQ(characterOf(5), selectPage()->getFrames()[0]->getCharacterId());
  // A swipe of direction 0 goes back, any other forward.
  m_scene->xtSwipeGesture(XTLayer::XTTouchDirectionLeft, 100, 1);
  settle();
  EXPECT_EQ(0, selectPage()->getCurrentPage());
  m_scene->xtSwipeGesture(XTLayer::XTTouchDirectionRight, 100, 1);
  settle();
  EXPECT_EQ(1, selectPage()->getCurrentPage());
}

TEST_F(SelectLoginSceneTest, OnePageHidesTheArrowsAndThePager) {
  // One and four are the smallest and largest counts that fit on a single page.
  for (int count : { 1, 4 }) {
    configs();
    choices(count);
    enter();
    ASSERT_NE(nullptr, selectPage()) << count;
    EXPECT_EQ(static_cast<size_t>(count), selectPage()->getFrames().size());
    EXPECT_FALSE(selectPage()->getArrowNode()->isVisible()) << count;
    EXPECT_FALSE(selectPage()->getPagerNode()->isVisible()) << count;
    m_scene->removeFromParent();
    m_scene = nullptr;
    // Starts over with empty tables; otherwise the second round would add its rows to the first.
    // The framework's own TearDown then matches the last SetUp here.
    TearDown();
    SetUp();
  }
}

TEST_F(SelectLoginSceneTest, TheFirstFrameTapWinsAndSwipesWaitForTheDetailPage) {
  configs();
  choices(5);
  enter();
  tap(Points::kFrameX[1], Points::kFrameY);
  EXPECT_TRUE(m_scene->isChangePending());
  // Had the second tap counted, character 13 would open instead of 12.
  tap(Points::kFrameX[2], Points::kFrameY);
  m_scene->xtSwipeGesture(XTLayer::XTTouchDirectionLeft, 100, 1);
  EXPECT_FALSE(selectPage()->isAnimating()) << "no swipe counts while the change is pending";
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(Scene::kModeSelect, m_scene->getMode()) << "the detail page waits 0.5 s";
  // 0.3 s and 0.25 s make 0.55 s, just past the 0.5 s delay, so the two checks stand on either
  // side of it.
  testsupport::advanceSeconds(0.25f);
  EXPECT_EQ(Scene::kModeDetail, m_scene->getMode());
  ASSERT_NE(nullptr, detailPage());
  EXPECT_EQ(nullptr, selectPage());
  EXPECT_EQ(characterOf(2), detailPage()->getCharacterId());
}

// The detail page wraps from the last student to the first; back returns to the student's page.
TEST_F(SelectLoginSceneTest, NextOnTheLastStudentShowsTheFirstAndBackReturns) {
  configs();
  choices(3);
  enter();
  // Frame 2 is the last of three students, index 2, so the next arrow has to wrap to index 0.
  openDetail(2);
  ASSERT_NE(nullptr, detailPage());
  EXPECT_EQ(characterOf(3), detailPage()->getCharacterId());
  EXPECT_TRUE(detailPage()->getButton(1)->isEnabled());
  EXPECT_EQ("voice_013.hca", detailPage()->getVoicePath());
  tap(Points::kArrowRightX, Points::kArrowY);
  settle();
  EXPECT_EQ(0, detailPage()->getCurrentIndex());
  EXPECT_EQ(characterOf(1), detailPage()->getCharacterId());
  // With three students the directions can be told apart: from index 0, previous gives character
  // 13, while next would give 12.
  m_scene->xtSwipeGesture(XTLayer::XTTouchDirectionRight, 100, 1);
  settle();
  EXPECT_EQ(characterOf(3), detailPage()->getCharacterId()) << "direction 0 is the previous student";

  tap(Points::kBackX, Points::kButtonsY);
  EXPECT_EQ(Scene::kModeSelect, m_scene->getMode());
  ASSERT_NE(nullptr, selectPage());
  // The student last seen on the detail page stays current after going back, not the one whose
  // frame opened it; here both are 13, reached by way of 11.
  EXPECT_EQ(characterOf(3), m_scene->getCurrentCharacterId());
}

TEST_F(SelectLoginSceneTest, TheVoiceAndCardButtonsIgnoreASecondPressWhileBusy) {
  // A voice without an end keeps the button busy until the test ends it, so the check doesn't
  // depend on how long a sound lasts.
  m_sound->setDefaultLength(engine::SoundSettings::kEndless);
  // Answers yes for each setting asked about, so the voice isn't held back by the player's sound
  // options.
  FeatureServices::get().soundSettingEnabled = [](const std::string&) { return true; };
  configs();
  choices(2);
  enter();
  openDetail(0);
  ASSERT_NE(nullptr, detailPage());
  // The playback id is kept because a second press that started the voice again would show as a
  // different id.
  const int playing = detailPage()->getPlayingVoiceId();
  ASSERT_NE(-1, playing) << "the entry plays the student's voice";
  tap(Points::kVoiceX, Points::kSmallButtonsY);
  EXPECT_EQ(playing, detailPage()->getPlayingVoiceId()) << "the voice plays on";
  m_sound->fireVoiceEnded(static_cast<CriAtomExPlaybackId>(playing));
  // The page takes in the end of the voice while frames run, so the id is read only after some
  // have passed.
  testsupport::advanceSeconds(0.2f);
  EXPECT_EQ(-1, detailPage()->getPlayingVoiceId());
  tap(Points::kVoiceX, Points::kSmallButtonsY);
  EXPECT_NE(-1, detailPage()->getPlayingVoiceId()) << "once it ended the button plays it again";

  CCBPartsSelectLoginCard* card = detailPage()->getCard();
  ASSERT_NE(nullptr, card);
  tap(Points::kCardButtonX, Points::kSmallButtonsY);
  tap(Points::kCardButtonX, Points::kSmallButtonsY);
  EXPECT_TRUE(card->isChange());
  int changes = 0;
  int step = card->getShownStep();
  // Counted frame by frame, because an art that went from 0 to 1 and back would look unchanged at
  // the end. One and a half turns cover the turn that shows the change and stop before the art
  // alternates again.
  for (int frame = 0; frame < 90; ++frame) {  // one and a half turns
    testsupport::advanceFrames(1);
    if (card->getShownStep() != step) ++changes;
    step = card->getShownStep();
  }
  EXPECT_EQ(1, changes) << "two quick presses change the art once";
  EXPECT_EQ(1, card->getShownStep());
}

TEST_F(SelectLoginSceneTest, MissingSettingsOrChoicesLogAndReturnToTheDownloads) {
  // Each row takes away one thing: the stampcard id, the reward group or the choices themselves.
  // The expected line names what is absent.
  const struct {
    bool stampcard, group;
    int choices;
    const char* line;
  } cases[] = {
    { false, true, 2, "Assert failed: mconfigにMCONFIG_TUTORIAL_SELECT_STAMPCARD_IDが設定されていません" },
    { true, false, 2, "Assert failed: mconfigにMCONFIG_TUTORIAL_SELECT_STAMPCARD_REWARD_GROUP_IDが設定されていません" },
    { true, true, 0, "Assert failed: MStampcardSelectInfoのサイズが0、stampcardId_=7, selectRewardGroupId_=3" },
  };
  for (const auto& c : cases) {
    if (c.stampcard) config(Scene::kStampcardIdKey, "7");
    if (c.group) config(Scene::kRewardGroupKey, "3");
    // A count of 0 inserts nothing, which leaves both settings present and the list empty.
    choices(c.choices);
    enter();
    EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining(c.line)) << c.line;
    // Comparing the whole list also proves that no other recorded scene was asked for and that 300
    // was asked for once.
    EXPECT_EQ(std::vector<int> { 300 }, m_scenes) << c.line;
    EXPECT_EQ(nullptr, selectPage());
    TearDown();
    SetUp();
  }
}

TEST_F(SelectLoginSceneTest, AStudentWithoutHisPictureIsFetchedAndShownWhenItArrives) {
  configs();
  // Only choice 2 lacks its sheet, so the reply below describes character 12.
  choices(3, { 2 });
  const std::string resource = "{\"characterId\":12,\"costumeType\":1,\"poseType\":1,\"version\":1,\"signedUrl\":\"" +
                               m_server.url("/files/c12.png") + "\"}";
  m_server.setReply("/files/c12.png", LoopbackReply::file("png"));
  // Queued before enter(), because the scene asks for the missing picture as it comes up.
  m_server.queueReply(pathOf(kCharacterApi), LoopbackReply::json(apitest::okReply(
                                                 "\"characterResourceList\":[{\"resourceList\":[" + resource + "]}]")));
  enter();
  ASSERT_NE(nullptr, selectPage());
  // The same frame is watched from hidden to visible: the picture must appear in the frame already
  // on the page.
  CCBPartsSelectLoginCharacterFrame* frame = selectPage()->getFrames()[1];
  EXPECT_FALSE(frame->getChara()->isVisible());
  ASSERT_TRUE(runUntil([&] { return frame->getChara()->isVisible(); }));
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kCharacterApi))) << "only the missing student is asked for";
  EXPECT_TRUE(selectPage()->getFrames()[0]->getChara()->isVisible());
}

// Decide opens the confirmation; cancelling keeps the page, confirming sends the choice's
// select number and moves the tutorial on once.
TEST_F(SelectLoginSceneTest, CancelKeepsThePageAndConfirmSendsTheChoiceOnce) {
  configs();
  choices(3);
  enter();
  openDetail(1);
  // Kept to show that cancelling leaves this very page in place and doesn't build a new one.
  CCBPartsSelectLoginDetailMain* page = detailPage();
  ASSERT_NE(nullptr, page);
  tap(Points::kDecideX, Points::kButtonsY);
  ASSERT_EQ(1u, popups().size());
  // The callback is called directly, as if the popup had closed, so the popup itself stays among
  // the children and is still popups()[0] for the confirmation further down.
  m_scene->endRemovePopupAnimation(popups()[0], PopupMasterTypes::kNegative);
  // Gives a wrongly sent request time to reach the server before the count is checked.
  pump(4);
  EXPECT_EQ(page, detailPage());
  EXPECT_EQ(Scene::kModeDetail, m_scene->getMode());
  EXPECT_EQ(0u, m_server.sendCount(kStampPath));

  m_scene->endRemovePopupAnimation(popups()[0], PopupMasterTypes::kPositive);
  ASSERT_TRUE(runUntil([&] { return m_server.sendCount(pathOf(kUpdateApi)) > 0; }));
  // The wait above ends at the first update request; these extra rounds let a second one show up.
  pump(6);
  ASSERT_EQ(1u, m_server.sendCount(kStampPath));
  CCDictionary* body = bodyOf(kStampPath);
  // Frame 1 is choice 2, and the request carries its select number, not the frame index or the
  // card id.
  EXPECT_EQ(2, apitest::numberOf(body, "selectNo"));
  EXPECT_EQ(kStampcardId, apitest::numberOf(body, "stampcardId"));
  EXPECT_EQ(kGroupId, apitest::numberOf(body, "selectRewardGroupId"));
  // A second success on purpose: the scene has already moved on, so the list below must still hold
  // a single 1000.
  m_scene->stampSucceeded();
  pump(6);
  EXPECT_EQ(std::vector<int> { 1000 }, reported()) << "the tutorial moves on once";
  EXPECT_TRUE(m_scene->hasMovedOn());
}

TEST_F(SelectLoginSceneTest, AnAlreadyChosenRewardSaysSoAndMovesOnWhenClosed) {
  configs();
  choices(2);
  // This code in the reply makes the scene show a notice instead of treating the choice as failed
  // or moving on at once.
  m_server.setReply(kStampPath, LoopbackReply::json(apitest::codeReply(21703)));
  enter();
  openDetail(0);
  tap(Points::kDecideX, Points::kButtonsY);
  ASSERT_EQ(1u, popups().size());
  m_scene->endRemovePopupAnimation(popups()[0], PopupMasterTypes::kPositive);
  // The confirmation is still among the children, so the notice makes two and is the last one.
  ASSERT_TRUE(runUntil([&] { return popups().size() == 2; }));
  CCBPartsPopupMaster* notice = popups().back();
  ASSERT_NE(nullptr, notice->getContainerStringLabel());
  EXPECT_STREQ(Scene::kAlreadyChosen, notice->getContainerStringLabel()->getString());
  // Nothing may be reported while the notice is open; closing it is what moves the tutorial on.
  EXPECT_TRUE(reported().empty());
  m_scene->endRemovePopupAnimation(notice, PopupMasterTypes::kPositive);
  ASSERT_TRUE(runUntil([&] { return !reported().empty(); }));
  EXPECT_EQ(std::vector<int> { 1000 }, reported());
}

}  // namespace
