// @file The opening drama through layouts of its eight parts: events on the ticks, parts moving on, skip, the movie and the way out.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneKeepData.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/drama/CCBPartsBMPText.h"
#include "Classes/ccb/scene/drama/CCBSceneDrama.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/sound/Adx2.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/event/CCNotificationCenter.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/platform/jni/JavaBridge.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "platform/FeatureServices.h"
#include "tests/downloading/DownloadingFixture.h"
#include "tests/downloading/DownloadingLayouts.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SoundRecorder.h"
#include "tests/support/TouchSimulator.h"

namespace downloadingtest {
namespace {

using Event = std::map<std::string, std::string>;
using PartEvents = std::vector<Event>;

// Plays the opening drama from generated layouts and a generated event list, stepping frames and
// watching the part index, the recorded sounds and the requested scene changes. Each test writes
// its event data first, then enters the drama with a next scene and a terms flag, and then
// advances time in steps that fall just before and just after a deadline. The fixture captures
// scene changes in a list instead of checking a new scene. Sound managers, scene managers and user
// defaults are process-wide, so set-up and tear-down bring them back to a known state around each
// test.
constexpr float kPlaySeconds = 1.0f;
// The last part plays long enough for the 3 s skip timer to come round during it.
constexpr float kLastPlaySeconds = 4.0f;

// "dramaData.plist": one array of event dictionaries per part, texts throughout.
std::string dramaPlist(const std::vector<PartEvents>& parts) {
  // Keys and values go into the XML unescaped, so test texts must not contain characters such as &
  // or <. A part without events still writes an empty array, which keeps the parts after it at
  // their index.
  std::string body;
  for (const PartEvents& events : parts) {
    body += "<array>";
    for (const Event& event : events) {
      body += "<dict>";
      for (const auto& entry : event) body += "<key>" + entry.first + "</key><string>" + entry.second + "</string>";
      body += "</dict>";
    }
    body += "</array>";
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><array>" + body + "</array></plist>\n";
}

// Owns the recorder and the list of requested scenes, and keeps a plain pointer to the drama,
// which the running scene holds as a child. A test that removes the drama itself must set the
// pointer to null, or tear-down would remove it a second time.
class DramaSceneTest : public DownloadingFixture {
 protected:
  void SetUp() override {
    DownloadingFixture::SetUp();
    SceneManager::destroyInstance();
    SceneConst::destroyInstance();
    SceneConst::createInstance()->create();
    SceneManager::createInstance()->create();
    // Requested scene ids are collected here, so a test can compare the whole list and notice a
    // second request as well as a wrong one.
    SceneManager::getInstance()->setInterceptHandler([this](int id) {
      m_changes.push_back(id);
      return true;
    });
    FeatureServices::get().soundSettingEnabled = [](const std::string&) { return true; };
    // The recorder exists before the sound managers are reset and the middleware starts, and
    // tear-down drops it only after adx2_finalize, so it is present for the whole life of the
    // sound code.
    m_sound = std::make_unique<testsupport::SoundRecorder>();
    SoundManager::sharedSoundManager()->resetForTests();
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    JniHelper::setJavaVM(engine::JavaBridge::getInstance()->javaVM());
    adx2_initialize();
    write("CCBSceneDrama", dramaLayout());
    write("CCBPartsBMPText", bmpTextLayout());
    // Layout names count from 01 while getPartIndex() counts from 0, so the layout numbered
    // kPartCount is the last part and gets the longer timeline.
    for (int i = 1; i <= CCBSceneDrama::kPartCount; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "CCBPartsDramaScene%02d", i);
      write(name, dramaPartLayout(i == CCBSceneDrama::kPartCount ? kLastPlaySeconds : kPlaySeconds));
    }
  }
  void TearDown() override {
    // The drama goes first, while the sound managers are still up, because leaving it sets the
    // jingle and music volumes. The resets that follow then clear those values.
    if (m_drama) m_drama->removeFromParentAndCleanup(true);
    m_drama = nullptr;
    SoundManager::sharedSoundManager()->resetForTests();
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    adx2_finalize();
    m_sound.reset();
    FeatureServices::get().reset();
    SceneManager::destroyInstance();
    SceneConst::destroyInstance();
    SceneKeepData::destroyInstance();
    // User defaults outlive the test, and a flag left at true would change how the next drama
    // starts.
    CCUserDefault::sharedUserDefault()->setBoolForKey("policy", false);
    CCUserDefault::sharedUserDefault()->setBoolForKey("playDramaflg", false);
    DownloadingFixture::TearDown();
  }
  void writeData(const std::vector<PartEvents>& parts) { m_files.bundle().write("dramaData.plist", dramaPlist(parts)); }
  // The next scene and the terms flag are set before creation because the drama's start depends on
  // them: with the terms accepted it begins at once on entering the scene. Returns null when
  // creation fails, so callers assert on the result.
  CCBSceneDrama* enter(int backScene, bool policy) {
    Data::GameDataManager::sharedManager()->setDramaNextSceneId(backScene);
    CCUserDefault::sharedUserDefault()->setBoolForKey("policy", policy);
    m_drama = CCBSceneDrama::createFromCCB();
    if (m_drama) CCDirector::sharedDirector()->getRunningScene()->addChild(m_drama);
    return m_drama;
  }
  // Counts log lines that contain the file name, in the audio log and, for lines with SetFile, in
  // the middleware log. It is a substring match, so the file names within one test must not
  // contain each other.
  size_t played(const std::string& file) const {
    size_t count = 0;
    for (const std::string& line : m_sound->audio().lines()) count += line.find(file) != std::string::npos;
    for (const std::string& line : m_sound->middleware().lines()) {
      count += line.find("SetFile") != std::string::npos && line.find(file) != std::string::npos;
    }
    return count;
  }
  bool skipShown() const { return m_drama->getSkipButton()->isVisible(); }
  // Runs frames until the drama reaches the part (or `seconds` have passed).
  void runToPart(int part, float seconds = 20.0f) {
    // Steps at 60 frames a second, so the default limit is 1200 frames. Reaching the limit is not
    // reported here; callers check the part index afterwards. It returns at once if the index
    // already matches.
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && m_drama->getPartIndex() != part; ++frame) {
      testsupport::advanceFrames(1);
    }
  }

  CCBSceneDrama* m_drama { nullptr };
  std::vector<int> m_changes;
  std::unique_ptr<testsupport::SoundRecorder> m_sound;
};

TEST_F(DramaSceneTest, EventsFireAtTheirDelayOneATickAndOneWithoutDelayHoldsThePart) {
  // The first part has two events sharing a delay and a later one; the second puts an event
  // without a delay in front of one that would otherwise be due after 0.1 s.
  writeData({
      { { { "delay", "0.3" }, { "seFile", "se_a.mp3" } },
        { { "delay", "0.3" }, { "seFile", "se_b.mp3" } },
        { { "delay", "0.5" }, { "bgmFile", "bgm_op.mp3" }, { "bgmVolume", "0.6" } } },
      { { { "delay", "0.2" }, { "voiceFile", "voice_01.mp3" }, { "message", "あいう" }, { "message2", "えお" } },
        { { "message", "待つ" } },
        { { "delay", "0.1" }, { "seFile", "se_never.mp3" } } },
  });
  ASSERT_NE(nullptr, enter(SceneConst::kSceneIdTitle, true));
  EXPECT_EQ(0, m_drama->getPartIndex()) << "the terms were accepted: the drama starts at once";
  EXPECT_TRUE(CCUserDefault::sharedUserDefault()->getBoolForKey("playDramaflg", false));
  EXPECT_FALSE(m_drama->getDlSprite()->isVisible());
  EXPECT_EQ(nullptr, m_drama->getWaitSprite()->getParent());

  testsupport::advanceFrames(1);  // the tick timer's time 0
  // At about 0.35 s both events with a delay of 0.3 are due, yet only the first in the list has
  // fired; the second follows on a later tick.
  testsupport::advanceSeconds(0.35f);
  EXPECT_EQ(1u, played("se_a.mp3"));
  EXPECT_EQ(0u, played("se_b.mp3")) << "one event a tick";
  testsupport::advanceSeconds(0.1f);
  EXPECT_EQ(1u, played("se_b.mp3"));
  // About 0.45 s have passed, still short of the music's 0.5 s delay; the next step crosses it.
  EXPECT_NE("bgm_op.mp3", SoundManager::sharedSoundManager()->getPlayingBgm());
  testsupport::advanceSeconds(0.1f);
  EXPECT_EQ("bgm_op.mp3", SoundManager::sharedSoundManager()->getPlayingBgm());
  EXPECT_FLOAT_EQ(0.6f, SoundManager::sharedSoundManager()->getBackGroundMusicVolume());

  runToPart(1, 1.0f);
  ASSERT_EQ(1, m_drama->getPartIndex()) << "the timeline and the text are done";
  // 1.5 s is longer than the part's 1 s timeline, so the timeline cannot be what keeps the part
  // from ending. The event with no delay is never due, and it also blocks the 0.1 s event behind
  // it.
  testsupport::advanceSeconds(1.5f);
  EXPECT_EQ(1u, played("voice_01.mp3"));
  EXPECT_EQ("あいう\nえお", m_drama->getText()->shownText());
  EXPECT_EQ(1, m_drama->getPartIndex()) << "the event without a delay holds the part";
  EXPECT_EQ(0u, played("se_never.mp3"));
}

TEST_F(DramaSceneTest, PartsMoveOnSkipComesBackAndTheMovieFollowsOnTheFirstLaunch) {
  // Only two of the parts have an entry. The parts after them have no events and end with their
  // timelines.
  writeData({ {}, { { { "message", "待つ" } } } });
  ASSERT_NE(nullptr, enter(SceneConst::kSceneIdTitle, true));
  EXPECT_FALSE(skipShown());
  runToPart(1, 2.0f);
  ASSERT_EQ(1, m_drama->getPartIndex()) << "an empty part moves on when its timeline ends";
  EXPECT_FALSE(skipShown());
  // The first part took about 1 s, so another 2.1 s passes the 3 s mark. The undelayed event keeps
  // the second part open meanwhile, which leaves the button time to appear.
  testsupport::advanceSeconds(2.1f);
  ASSERT_TRUE(skipShown()) << "3 s after the first part began";
  ASSERT_EQ(1, m_drama->getPartIndex());

  testsupport::TouchSimulator().tap(testsupport::TouchSimulator::worldCenterOf(m_drama->getSkipButton()));
  EXPECT_EQ(2, m_drama->getPartIndex());
  EXPECT_FALSE(skipShown());
  // 0.8 s is within the new part's 1 s timeline, and the following 0.5 s passes its end. This
  // shows that a skip starts the next part from its beginning and does not run on through it.
  testsupport::advanceSeconds(0.8f);
  EXPECT_EQ(2, m_drama->getPartIndex());
  runToPart(3, 0.5f);
  EXPECT_EQ(3, m_drama->getPartIndex());

  runToPart(7);
  ASSERT_EQ(7, m_drama->getPartIndex());
  bool shownInLastPart = false;
  // The last part's 4 s timeline outlasts the skip timer, so checking each frame catches even a
  // brief appearance of the button. The loop ends when the part does.
  while (m_drama->getPartIndex() == 7) {
    testsupport::advanceFrames(1);
    shownInLastPart = shownInLastPart || skipShown();
  }
  EXPECT_FALSE(shownInLastPart);
  // An index of -1 means that no part is playing; here it covers the pause between the last part
  // and the movie.
  EXPECT_EQ(-1, m_drama->getPartIndex());
  EXPECT_TRUE(m_changes.empty());
  // 0.4 s and then 0.2 s more place the check on both sides of the 0.5 s pause.
  testsupport::advanceSeconds(0.4f);
  EXPECT_TRUE(m_changes.empty());
  testsupport::advanceSeconds(0.2f);
  EXPECT_EQ(CCBSceneDrama::kMoviePartIndex, m_drama->getPartIndex()) << "the movie 0.5 s after the last part";
  EXPECT_EQ(std::vector<int> { SceneConst::kSceneIdTitle }, m_changes) << "the stand-in movie ends at once";
  // The movie has already ended once, so this second notice must not request the scene again; the
  // list still holds a single entry.
  CCNotificationCenter::sharedNotificationCenter()->postNotification("endMovie");
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(std::vector<int> { SceneConst::kSceneIdTitle }, m_changes);
  EXPECT_EQ(CCBSceneDrama::kMoviePartIndex, m_drama->getPartIndex());
}

TEST_F(DramaSceneTest, AReplayEndsWithoutTheMovie) {
  writeData({});
  ASSERT_NE(nullptr, enter(1000, true));
  // With the terms accepted the index is already 0, so waiting for -1 really waits for the end.
  // Without events the run takes about 7 × 1 s + 4 s = 11 s, inside the 20 s limit.
  runToPart(-1);
  ASSERT_EQ(-1, m_drama->getPartIndex());
  testsupport::advanceSeconds(0.4f);
  EXPECT_TRUE(m_changes.empty());
  testsupport::advanceSeconds(0.2f);
  EXPECT_EQ(std::vector<int> { 1000 }, m_changes);
  EXPECT_EQ(-1, m_drama->getPartIndex()) << "no movie";
}

TEST_F(DramaSceneTest, WithoutTheTermsTheDramaWaitsForTheStartTap) {
  writeData({});
  ASSERT_NE(nullptr, enter(SceneConst::kSceneIdTitle, false));
  // Two seconds would be enough to finish a 1 s part, so an index still at -1 shows that nothing
  // started by itself.
  testsupport::advanceSeconds(2.0f);
  EXPECT_EQ(-1, m_drama->getPartIndex());
  EXPECT_TRUE(m_drama->getWaitSprite()->isVisible());
  EXPECT_TRUE(m_drama->getTapStart()->isVisible());
  EXPECT_EQ(-1, m_drama->getWaitSprite()->getTouchPriority());
  // The middle of the 320 × 544 start button, which lies at the centre of the screen.
  testsupport::TouchSimulator().tap(CCPoint(160, 272));
  EXPECT_EQ(0, m_drama->getPartIndex());
  EXPECT_EQ(nullptr, m_drama->getWaitSprite()->getParent());
  EXPECT_EQ(nullptr, m_drama->getTapStart()->getParent());
  // Unlike the start with accepted terms, a start by tap leaves this flag unset.
  EXPECT_FALSE(CCUserDefault::sharedUserDefault()->getBoolForKey("playDramaflg", false));
}

TEST_F(DramaSceneTest, LeavingRestoresTheJingleVolumeAndEndsWithTheMusicAt70Percent) {
  writeData({});
  // The two volumes differ from each other and from 0.7, so the checks at the end can tell a
  // restored value from a fixed one: the jingle returns to 0.8, while the music ends at 0.7 and
  // not at its earlier 0.9.
  SoundManager::sharedSoundManager()->setJingleMusicVolume(0.8f);
  SoundManager::sharedSoundManager()->setBackGroundMusicVolume(0.9f);
  ASSERT_NE(nullptr, enter(SceneConst::kSceneIdTitle, true));
  EXPECT_FLOAT_EQ(0.0f, SoundManager::sharedSoundManager()->getBackGroundMusicVolume());
  EXPECT_FLOAT_EQ(68.0f, m_drama->getText()->getPositionY()) << "the text window sits 32 points lower on a tall screen";
  runToPart(3);
  // Raised to 1.5 (the stand-in player keeps volumes within 1).
  EXPECT_FLOAT_EQ(1.0f, SoundManager::sharedSoundManager()->getJingleMusicVolume());
  // Removal is the step under test, because the volumes change when the drama leaves the scene.
  // The pointer is cleared so that tear-down does not use it again.
  m_drama->removeFromParentAndCleanup(true);
  m_drama = nullptr;
  EXPECT_FLOAT_EQ(0.8f, SoundManager::sharedSoundManager()->getJingleMusicVolume());
  EXPECT_FLOAT_EQ(0.7f, SoundManager::sharedSoundManager()->getBackGroundMusicVolume());
}

TEST_F(DramaSceneTest, DueEventsAndCaptions) {
  CCArray* events = CCArray::create();
  CCDictionary* first = CCDictionary::create();
  first->setObject(CCString::create("0.3"), "delay");
  first->setObject(CCString::create("一行目"), "message");
  events->addObject(first);
  EXPECT_EQ(nullptr, CCBSceneDrama::dueEvent(events, 0.2f));
  // The delay is inclusive: an event at 0.3 is due when the time is exactly 0.3.
  EXPECT_EQ(first, CCBSceneDrama::dueEvent(events, 0.3f));
  EXPECT_EQ(nullptr, CCBSceneDrama::dueEvent(nullptr, 5.0f));
  EXPECT_EQ("一行目", CCBSceneDrama::captionOf(first));
  first->setObject(CCString::create("二行目"), "message2");
  // The line break appears only when a second message exists; the caption above had none.
  EXPECT_EQ("一行目\n二行目", CCBSceneDrama::captionOf(first));
  first->removeObjectForKey("delay");
  EXPECT_EQ(nullptr, CCBSceneDrama::dueEvent(events, 100.0f)) << "no delay: never due";
}

}  // namespace
}  // namespace downloadingtest
