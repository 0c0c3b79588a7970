// @file The simple audio engine: effects and background music end after their length on the
// stepped device clock, loop until stopped, and are recorded.
#include <gtest/gtest.h>

#include "engine/base/CCLog.h"
#include "middleware/sound/SimpleAudioEngine.h"
#include "tests/media/MediaFixtures.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/SoundRecorder.h"

namespace {

// Plays effects and music through SimpleAudioEngine::sharedEngine() and checks when they end,
// using a 0.5 s effect and a 1 s music file that SetUp writes into the sandbox. Time moves only
// through step(), which advances the manual clock and calls no update on the engine, so a sound's
// end has to follow from the clock alone. SoundRecorder sets lengths, ends sounds early and
// returns the recorded calls with arguments and results as text.
class SimpleAudioEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_sandbox.bundle().write("sound/se_half.wav", mediatest::makeWav(44100, 16, 1, 0.5));
    m_sandbox.bundle().write("sound/bgm_short.wav", mediatest::makeWav(44100, 16, 2, 1.0));
  }

  // Moves the clock on in steps of 10 ms.
  void step(int64_t millis) {
    // Times that are not a multiple of 10 are rounded up: step(495) makes 50 ticks and moves the
    // clock by 500 ms.
    for (int64_t done = 0; done < millis; done += 10) m_clock.advance(0.010);
  }

  SimpleAudioEngine* audio() { return SimpleAudioEngine::sharedEngine(); }

  testsupport::ManualClock m_clock;
  testsupport::ScopedFileSandbox m_sandbox;
  testsupport::SoundRecorder m_recorder;
};

TEST_F(SimpleAudioEngineTest, EffectOfAHalfSecondWavEndsAfterHalfASecond) {
  unsigned int id = audio()->playEffect("sound/se_half.wav");
  ASSERT_NE(id, 0u);
  EXPECT_TRUE(audio()->isEffectPlaying(id));
  // 490 ms and then 10 ms pin the end to the exact tick: still playing one tick before the file's
  // 500 ms, ended at 500.
  step(490);
  EXPECT_TRUE(audio()->isEffectPlaying(id));
  step(10);
  EXPECT_FALSE(audio()->isEffectPlaying(id));

  const engine::MediaCall* call = m_recorder.audio().last("playEffect");
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->args.at(0), "sound/se_half.wav");
  EXPECT_EQ(call->args.at(1), "false");
  EXPECT_EQ(call->result, std::to_string(id));
}

TEST_F(SimpleAudioEngineTest, EffectsLoopPauseStopAndEndOnRequest) {
  // The same file is played three times at once; each playback has its own id and is controlled
  // apart from the others.
  unsigned int looping = audio()->playEffect("sound/se_half.wav", true);
  unsigned int paused = audio()->playEffect("sound/se_half.wav");
  unsigned int fired = audio()->playEffect("sound/se_half.wav");
  EXPECT_NE(looping, paused);
  // Paused before any time has passed, so the whole 500 ms are still to come after the resume,
  // although 2200 ms go by in between.
  audio()->pauseEffect(paused);
  step(200);
  // Only 200 of the 500 ms have passed, so the end can come only from the recorder.
  m_recorder.fireEffectEnded(fired);
  EXPECT_FALSE(audio()->isEffectPlaying(fired));
  step(2000);
  // 2200 ms are more than four lengths of the file, so only looping can keep it playing.
  EXPECT_TRUE(audio()->isEffectPlaying(looping));
  EXPECT_FALSE(audio()->isEffectPlaying(paused));  // paused, not ended
  audio()->resumeEffect(paused);
  EXPECT_TRUE(audio()->isEffectPlaying(paused));
  step(490);
  EXPECT_TRUE(audio()->isEffectPlaying(paused));
  step(10);
  EXPECT_FALSE(audio()->isEffectPlaying(paused));
  audio()->stopEffect(looping);
  EXPECT_FALSE(audio()->isEffectPlaying(looping));
}

TEST_F(SimpleAudioEngineTest, LoopingMusicPlaysUntilStopped) {
  audio()->playBackgroundMusic("sound/bgm_short.wav", true);
  // A minute is 60 passes of the 1 s file.
  step(60 * 1000);
  EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
  audio()->stopBackgroundMusic();
  EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
  EXPECT_EQ(m_recorder.audio().count("stopBackgroundMusic"), 1u);
}

TEST_F(SimpleAudioEngineTest, MusicEndsAfterItsLengthNotCountingPauses) {
  audio()->playBackgroundMusic("sound/bgm_short.wav", false);
  step(400);
  audio()->pauseBackgroundMusic();
  // Paused music also counts as not playing, so this call alone can't tell a pause from an end.
  EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
  step(5000);
  audio()->resumeBackgroundMusic();
  // 400 + 590 ms make 990 of the 1000 ms; the 5000 ms of the pause are left out.
  step(590);
  EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
  step(10);
  EXPECT_FALSE(audio()->isBackgroundMusicPlaying());

  // Playing it again, or rewinding, starts from the beginning.
  audio()->playBackgroundMusic("sound/bgm_short.wav", false);
  step(900);
  audio()->rewindBackgroundMusic();
  // 900 + 900 ms would be past the end at 1000 ms if the rewind had not started the count again.
  step(900);
  EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
  m_recorder.fireBackgroundMusicEnded();
  EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
}

TEST_F(SimpleAudioEngineTest, MissingFilesPlayForTheDefaultLengthOrFailOnRequest) {
  m_recorder.setDefaultLength(300);
  unsigned int id = audio()->playEffect("sound/se_missing.mp3");
  ASSERT_NE(id, 0u);
  step(290);
  EXPECT_TRUE(audio()->isEffectPlaying(id));
  step(10);
  EXPECT_FALSE(audio()->isEffectPlaying(id));

  // A length set for a file name wins over the default: after 1000 ms the effect still plays,
  // where the default of 300 would have ended it.
  m_recorder.setLength("se_missing.mp3", 1500);
  id = audio()->playEffect("sound/se_missing.mp3");
  step(1000);
  EXPECT_TRUE(audio()->isEffectPlaying(id));

  // From here a missing file fails, even one with a length set: an effect gives id 0, and music
  // does not start.
  m_recorder.setFailMissingFiles(true);
  // Drops earlier log lines, so the count below covers only the failed music.
  engine::LogRecorder::getInstance()->clear();
  EXPECT_EQ(audio()->playEffect("sound/se_missing.mp3"), 0u);
  audio()->playBackgroundMusic("sound/bgm_missing.mp3", true);
  EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
  EXPECT_EQ(engine::LogRecorder::getInstance()->countContaining("bgm_missing.mp3"), 1u);
}

TEST_F(SimpleAudioEngineTest, VolumesAreClampedAndRecorded) {
  audio()->setBackgroundMusicVolume(0.7f);
  audio()->setEffectsVolume(1.5f);
  EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.7f);
  // 1.5 is cut to the upper limit of 1.0.
  EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 1.0f);
  audio()->setEffectsVolume(0.5f);
  audio()->playEffect("sound/se_half.wav", false, 1.0f, 0.0f, 0.5f);
  // Both factors are 0.5, and the recorder holds their product, not the gain that was passed in.
  EXPECT_EQ(m_recorder.audio().last("playEffect")->args.at(4), "0.25");  // gain × effects volume
  EXPECT_EQ(m_recorder.audio().last("setBackgroundMusicVolume")->args.at(0), "0.7");
  EXPECT_FALSE(audio()->willPlayBackgroundMusic());
}

}  // namespace
