// @file The story's sounds: the device switches, one effect per id, one voice at a time, the stops.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/ccb/scene/novelScript/NovelSoundManager.h"
#include "Classes/core/sound/Adx2.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/core/sound/SoundManagerDelegate.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/jni/JniHelper.h"
#include "middleware/sound/SoundSettings.h"
#include "platform/FeatureServices.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/JavaCallRecorder.h"
#include "tests/support/SceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/SoundRecorder.h"

namespace {

// Keeps the voice-end reports in two parallel vectors: the same index in ids and files belongs to
// one report, so back() of both describes the latest.
class VoiceEnds : public SoundManagerForAdx2Delegate {
 public:
  void finishSoundAdx2WithFileName(int soundId, std::string file) override {
    ids.push_back(soundId);
    files.push_back(file);
  }
  std::vector<int> ids;
  std::vector<std::string> files;
};

class NovelSoundTest : public testsupport::SceneTest {
 protected:
  // The order matters: the recorder is in place before adx2_initialize, so that start-up reaches
  // it, and the sound manager is reset first because it is a singleton carried over from earlier
  // tests.
  void SetUp() override {
    SceneTest::SetUp();
    engine::LogRecorder::getInstance()->setEcho(false);
    m_files = std::make_unique<testsupport::ScopedFileSandbox>();
    // The middleware starts only with the Java VM that the library's load entry keeps.
    m_java = std::make_unique<testsupport::JavaCallRecorder>();
    JniHelper::setJavaVM(engine::JavaBridge::getInstance()->javaVM());
    m_sound = std::make_unique<testsupport::SoundRecorder>();
    // With endless sounds a voice does not run out while frames are stepped; its end comes when a
    // test fires it.
    m_sound->setDefaultLength(engine::SoundSettings::kEndless);
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    adx2_initialize();
    // Drops the calls made during start-up, so the counts in the tests begin at zero.
    m_sound->clear();
  }
  // Undoes SetUp roughly backwards: the manager is reset and the middleware finalized while the
  // recorder and the Java recorder still exist. The FeatureServices reset removes the predicate
  // that switchOff leaves in global state.
  void TearDown() override {
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    adx2_finalize();
    m_sound.reset();
    m_java.reset();
    m_files.reset();
    FeatureServices::get().reset();
    engine::LogRecorder::getInstance()->setEcho(true);
    SceneTest::TearDown();
  }
  // Replaces the whole predicate, so one key is off at a time: after switchOff("bgm_flag"),
  // "se_flag" is on again. The key is captured by value because the lambda outlives the argument.
  static void switchOff(const std::string& off) {
    FeatureServices::get().soundSettingEnabled = [off](const std::string& key) { return key != off; };
  }
  size_t audioCalls(const char* name) const { return m_sound->audio().count(name); }
  size_t middlewareCalls(const char* name) const { return m_sound->middleware().count(name); }

  std::unique_ptr<testsupport::ScopedFileSandbox> m_files;
  std::unique_ptr<testsupport::JavaCallRecorder> m_java;
  std::unique_ptr<testsupport::SoundRecorder> m_sound;
  // Declared before m_manager, which holds its address: members are destroyed in reverse order, so
  // the listener outlives the manager.
  VoiceEnds m_ends;
  NovelSoundManager m_manager { &m_ends };
};

TEST_F(NovelSoundTest, EachSwitchGatesItsSounds) {
  switchOff("se_flag");
  m_manager.playSe(1, "se_a.ogg");
  EXPECT_EQ(0u, audioCalls("playEffect"));
  EXPECT_EQ(0u, m_manager.seCount());
  // Id 1 was refused above, so there is no effect to stop and no call may reach the audio engine.
  m_manager.stopSe(1);
  EXPECT_EQ(0u, audioCalls("stopEffect"));
  m_manager.playSeLoop(2, "loop.ogg");
  EXPECT_EQ(1u, m_manager.seLoopCount()) << "looping effects follow the music switch";

  switchOff("bgm_flag");
  m_manager.playBgm(1, "bgm.ogg");
  m_manager.playSeLoop(3, "loop.ogg");
  EXPECT_EQ(0u, audioCalls("playBackgroundMusic"));
  // Still the loop of id 2: it began before the music switch went off and is not stopped by it,
  // while id 3 is refused.
  EXPECT_EQ(1u, m_manager.seLoopCount());

  switchOff("voice_flag");
  m_manager.playVoice(1, "voice_001.hca");
  EXPECT_EQ(0u, m_manager.voiceCount());
  EXPECT_EQ(0u, middlewareCalls("criAtomExPlayer_Start"));
}

TEST_F(NovelSoundTest, MusicAndEffectsPlayFromTheWritableFolder) {
  m_manager.playBgm(1, "bgm.ogg");
  const engine::MediaCall* music = m_sound->audio().last("playBackgroundMusic");
  ASSERT_NE(nullptr, music);
  EXPECT_EQ(CCFileUtils::sharedFileUtils()->getWritablePath() + "bgm.ogg", music->args.at(0));
  EXPECT_EQ("true", music->args.at(1));
  m_manager.playSe(1, "se_a.ogg");
  EXPECT_EQ(m_files->writablePath() + "se_a.ogg", m_sound->audio().last("playEffect")->args.at(0));
}

TEST_F(NovelSoundTest, AScreensMusicStartsAgainAfterTheStorysMusic) {
  SoundManager* music = SoundManager::sharedSoundManager();
  // SoundManager is a singleton, so it is reset here and again at the end to keep its remembered
  // music out of other tests.
  music->resetForTests();
  music->playBgm("bgm_home.ogg", true);
  m_manager.playBgm(1, "bgm_story.ogg");
  // The story's music clears the remembered name. Otherwise the next request for bgm_home.ogg
  // would look like music already playing; with it the plays are home, story, home.
  EXPECT_EQ("", music->getPlayingBgm());
  music->playBgm("bgm_home.ogg", true);
  EXPECT_EQ(3u, audioCalls("playBackgroundMusic")) << "the home music is not taken for the story's";
  music->resetForTests();
}

TEST_F(NovelSoundTest, ASecondEffectOnTheSameIdStopsTheFirst) {
  m_manager.playSe(1, "se_a.ogg");
  m_manager.playSe(2, "se_b.ogg");
  // The recorded result is the handle that playEffect returned; the stop must name this handle,
  // not the story's id.
  const std::string first = m_sound->audio().named("playEffect").at(0).result;
  EXPECT_EQ(0u, audioCalls("stopEffect"));
  m_manager.playSe(1, "se_c.ogg");
  ASSERT_EQ(1u, audioCalls("stopEffect"));
  EXPECT_EQ(first, m_sound->audio().last("stopEffect")->args.at(0));
  // Ids 1 and 2 remain, since the new effect took over the entry of id 1.
  EXPECT_EQ(2u, m_manager.seCount());
  m_manager.stopSe(0);
  // Id 0 stops what is left: one stop from the replacement plus two now makes three.
  EXPECT_EQ(3u, audioCalls("stopEffect"));
  EXPECT_EQ(0u, m_manager.seCount());
}

TEST_F(NovelSoundTest, LoopsStoppedByIdAreNotStoppedAgainByZero) {
  m_manager.playSeLoop(1, "loop_a.ogg");
  m_manager.playSeLoop(2, "loop_b.ogg");
  m_manager.stopSeLoop(1);
  EXPECT_EQ(1u, audioCalls("stopEffect"));
  m_manager.stopSeLoop(0);
  EXPECT_EQ(2u, audioCalls("stopEffect"));
  // Nothing is left after the first stop with 0, so a repeat must add no call.
  m_manager.stopSeLoop(0);
  EXPECT_EQ(2u, audioCalls("stopEffect"));
  std::vector<std::string> stopped;
  for (const auto& call : m_sound->audio().named("stopEffect")) stopped.push_back(call.args.at(0));
  EXPECT_NE(stopped[0], stopped[1]) << "each loop stopped once";
}

TEST_F(NovelSoundTest, AVoiceStopsTheEarlierVoiceAndReportsItsEnd) {
  m_manager.playVoice(1, "voice_001.hca");
  m_manager.playVoice(2, "voice_002.hca");
  EXPECT_EQ(1u, middlewareCalls("criAtomExPlayback_Stop"));
  EXPECT_EQ(1u, m_manager.voiceCount());
  std::vector<engine::SoundMiddleware::PlaybackInfo> playing = m_sound->playbacks();
  ASSERT_FALSE(playing.empty());
  // The middleware's own playback id, which is what the listener receives instead of the story's
  // id 2.
  CriAtomExPlaybackId last = playing.back().id;
  m_sound->fireVoiceEnded(last);
  // The report is read after some frames have run, not straight after the end is fired.
  testsupport::advanceSeconds(0.2f);
  ASSERT_FALSE(m_ends.ids.empty());
  EXPECT_EQ(static_cast<int>(last), m_ends.ids.back());
  EXPECT_EQ("voice_002.hca", m_ends.files.back());
  // Takes the reported playback id, not the story's id, and drops the matching voice from the
  // count.
  m_manager.stopVoiceCallback(m_ends.ids.back());
  EXPECT_EQ(0u, m_manager.voiceCount());
}

TEST_F(NovelSoundTest, VoiceStopZeroStopsEveryMiddlewareSound) {
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->playSeAdx2("other.hca", true);
  m_manager.playVoice(1, "voice_001.hca");
  // Forgets the calls made by starting the sounds, so the next counts belong to the stop alone.
  m_sound->clear();
  m_manager.stopvoice(0);
  EXPECT_EQ(5u, middlewareCalls("criAtomExPlayer_Stop")) << "music, jingle, effect and both voice players";
  EXPECT_EQ(0u, m_manager.voiceCount());
  m_manager.playVoice(3, "voice_003.hca");
  m_sound->clear();
  m_manager.stopvoice(3);
  // A nonzero id stops the one playback and leaves the players themselves untouched, unlike id 0.
  EXPECT_EQ(1u, middlewareCalls("criAtomExPlayback_Stop"));
  EXPECT_EQ(0u, middlewareCalls("criAtomExPlayer_Stop"));
}

}  // namespace
