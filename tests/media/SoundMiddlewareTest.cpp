// @file The sound middleware stand-in: start-up, players and the playback statuses the game
// polls, cue sheets, missing cues and files, pauses and background.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "middleware/sound/CriAtomEx.h"
#include "middleware/sound/SoundSettings.h"
#include "tests/media/MediaFixtures.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/SoundRecorder.h"

namespace {

// Drives the sound middleware through its C API and checks the playback statuses, lengths and
// error messages that come back. SetUp brings up the library, a voice pool and one player; a test
// then sets a file or cue, starts it and polls the playback id as time passes. Time moves through
// mediatest::stepSound, which advances the clock and runs the middleware's main step.
// SoundRecorder defines cue sheets and lengths, forces ends and failures, and reads back calls.
// Error messages gather in this global list, which SetUp empties.
std::vector<std::string> g_errors;

// Turns the id and its two parameters into text at once, so tests can search the message for a
// name.
void recordError(const CriChar8* errid, CriUint32 p1, CriUint32 p2, CriUint32*) {
  g_errors.push_back(criErr_ConvertIdToMessage(errid, p1, p2));
}

class SoundMiddlewareTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_errors.clear();
    m_sandbox.bundle().write("sound/voice_half.wav", mediatest::makeWav(44100, 16, 1, 0.5));
    // Set before start(), so errors during the start-up are recorded as well.
    criErr_SetCallback(recordError);
    start();
  }

  // The start-up the game does: Java VM, memory hooks, library, assets, voice pool, player.
  void start() {
    // Static, so the addresses stay valid after start() returns. A plain int is enough, as only a
    // non-null pointer is needed here.
    static int fakeVm = 0;
    static int fakeActivity = 0;
    criAtom_SetJavaVM_ANDROID(&fakeVm);
    criAtom_SetUserMallocFunction([](void*, CriUint32 size) { return std::malloc(size); }, nullptr);
    criAtom_SetUserFreeFunction([](void*, void* block) { std::free(block); }, nullptr);
    CriFsConfig fs;
    criFs_SetDefaultConfig(&fs);
    CriAtomExConfig_ANDROID config;
    criAtomEx_SetDefaultConfig_ANDROID(&config);
    // The defaults are filled in first and changed afterwards, or they could replace this pointer.
    // `fs` is a local, so it has to live until the initialize call below.
    config.atom_ex.fs_config = &fs;
    criAtomEx_Initialize_ANDROID(&config, nullptr, 0);
    // A failed ASSERT leaves only start(), but as this runs within SetUp, GoogleTest then skips
    // the test body.
    ASSERT_EQ(criFs_EnableAssetsAccess_ANDROID(&fakeVm, &fakeActivity), CRIERR_OK);
    CriAtomExStandardVoicePoolConfig pool;
    criAtomExVoicePool_SetDefaultConfigForStandardVoicePool(&pool);
    pool.num_voices = 8;
    pool.player_config.max_channels = 2;
    pool.player_config.max_sampling_rate = 44100;
    m_pool = criAtomExVoicePool_AllocateStandardVoicePool(&pool, nullptr, 0);
    ASSERT_NE(m_pool, nullptr);
    m_player = criAtomExPlayer_Create(nullptr, nullptr, 0);
    ASSERT_NE(m_player, nullptr);
  }

  // Sets the file and starts it on the fixture's player. A failure shows as
  // CRIATOMEX_INVALID_PLAYBACK_ID, so tests compare the id before relying on it.
  CriAtomExPlaybackId playFile(const char* path) {
    criAtomExPlayer_SetFile(m_player, nullptr, path);
    return criAtomExPlayer_Start(m_player);
  }

  testsupport::ManualClock m_clock;
  testsupport::ScopedFileSandbox m_sandbox;
  testsupport::SoundRecorder m_recorder;
  CriAtomExVoicePoolHn m_pool { nullptr };
  CriAtomExPlayerHn m_player { nullptr };
};

TEST_F(SoundMiddlewareTest, StartsOnlyWithAJavaVM) {
  EXPECT_EQ(criAtomEx_IsInitialized(), CRI_TRUE);
  // SetUp has already started the library, so it has to be shut down before a start without a Java
  // VM can be tried.
  criAtomEx_Finalize_ANDROID();
  EXPECT_EQ(criAtomEx_IsInitialized(), CRI_FALSE);
  criAtom_SetJavaVM_ANDROID(nullptr);
  criAtomEx_Initialize_ANDROID(nullptr, nullptr, 0);
  EXPECT_EQ(criAtomEx_IsInitialized(), CRI_FALSE);
  // Checked before the calls below, which may add errors of their own.
  ASSERT_EQ(g_errors.size(), 1u);
  EXPECT_NE(g_errors[0].find("Java VM"), std::string::npos);
  // Without the library nothing can be created, and nothing crashes.
  EXPECT_EQ(criAtomExPlayer_Create(nullptr, nullptr, 0), nullptr);
  // An id that was never given out reads as REMOVED, the same as a voice that has ended, so code
  // polling it stops waiting.
  EXPECT_EQ(criAtomExPlayback_GetStatus(12345), CRIATOMEXPLAYBACK_STATUS_REMOVED);
}

TEST_F(SoundMiddlewareTest, VoiceGoesFromPreparingToPlayingToRemovedWhenItsLengthPasses) {
  // The file was written as "sound/voice_half.wav"; the leading "assets/" is accepted and still
  // leads to it.
  CriAtomExPlaybackId id = playFile("assets/sound/voice_half.wav");
  ASSERT_NE(id, CRIATOMEX_INVALID_PLAYBACK_ID);
  EXPECT_EQ(criAtomExPlayback_GetStatus(id), CRIATOMEXPLAYBACK_STATUS_PREP);
  EXPECT_EQ(criAtomExPlayer_GetStatus(m_player), CRIATOMEXPLAYER_STATUS_PREP);
  // A start only prepares the voice; the first main step makes it play.
  mediatest::stepSound(10);
  EXPECT_EQ(criAtomExPlayback_GetStatus(id), CRIATOMEXPLAYBACK_STATUS_PLAYING);
  EXPECT_EQ(criAtomExPlayer_GetStatus(m_player), CRIATOMEXPLAYER_STATUS_PLAYING);
  mediatest::stepSound(480);
  EXPECT_EQ(criAtomExPlayback_GetStatus(id), CRIATOMEXPLAYBACK_STATUS_PLAYING);
  // The step that began the playing counts too: 10 + 480 = 490 ms. The next 10 ms reach the file's
  // 500 and remove the voice.
  EXPECT_EQ(criAtomExPlayback_GetTime(id), 490);
  mediatest::stepSound(10);
  EXPECT_EQ(criAtomExPlayback_GetStatus(id), CRIATOMEXPLAYBACK_STATUS_REMOVED);
  EXPECT_EQ(criAtomExPlayback_GetTime(id), -1);
  // A player whose sound ran out says PLAYEND; one that was stopped says STOP, as the forced loop
  // test shows.
  EXPECT_EQ(criAtomExPlayer_GetStatus(m_player), CRIATOMEXPLAYER_STATUS_PLAYEND);
  EXPECT_TRUE(g_errors.empty());
}

TEST_F(SoundMiddlewareTest, FiredEndRemovesAVoiceAtOnce) {
  // A minute is far longer than the 100 ms stepped below, so neither voice can end by itself. The
  // default applies because both files are missing.
  m_recorder.setDefaultLength(60 * 1000);
  CriAtomExPlaybackId first = playFile("sound/voice_missing.hca");
  CriAtomExPlaybackId second = playFile("sound/other_missing.hca");
  mediatest::stepSound(100);
  m_recorder.fireVoiceEnded(first);
  // No step lies between the fired end and this check, and the other voice plays on.
  EXPECT_EQ(criAtomExPlayback_GetStatus(first), CRIATOMEXPLAYBACK_STATUS_REMOVED);
  EXPECT_EQ(criAtomExPlayback_GetStatus(second), CRIATOMEXPLAYBACK_STATUS_PLAYING);
  // Ends by file name what fireVoiceEnded ends by playback id.
  m_recorder.fireEnded("other_missing.hca");
  EXPECT_EQ(criAtomExPlayback_GetStatus(second), CRIATOMEXPLAYBACK_STATUS_REMOVED);
}

TEST_F(SoundMiddlewareTest, CueSheetsGiveCueLengthsAndAMissingCueGivesTheInvalidId) {
  // Defined before the sheet is loaded. No such .acb file is written to the sandbox, so the cues
  // come from this definition under the name "Voice".
  m_recorder.defineCueSheet("Voice", { { 1, "VOICE_A", 300 }, { 2, "VOICE_LOOP", engine::SoundSettings::kEndless } });
  ASSERT_EQ(criAtomEx_RegisterAcfFile(nullptr, "assets/sound/project.acf", nullptr, 0), CRI_TRUE);
  CriAtomExAcbHn acb = criAtomExAcb_LoadAcbFile(nullptr, "assets/sound/Voice.acb", nullptr, "assets/sound/Voice.awb",
                                                nullptr, 0);
  ASSERT_NE(acb, nullptr);

  CriAtomExCueInfo info {};
  ASSERT_EQ(criAtomExAcb_GetCueInfoByName(acb, "VOICE_A", &info), CRI_TRUE);
  EXPECT_EQ(info.id, 1);
  EXPECT_EQ(info.length, 300);
  ASSERT_EQ(criAtomExAcb_GetCueInfoById(acb, 2, &info), CRI_TRUE);
  EXPECT_STREQ(info.name, "VOICE_LOOP");
  // An endless cue reports its length as -1.
  EXPECT_EQ(info.length, -1);

  // No sheet is given, so the cue is looked up by name among the loaded ones.
  criAtomExPlayer_SetCueName(m_player, nullptr, "VOICE_A");
  CriAtomExPlaybackId id = criAtomExPlayer_Start(m_player);
  // 290 and then 10 ms reach the cue's 300 ms, the same edge as for a file.
  mediatest::stepSound(290);
  EXPECT_EQ(criAtomExPlayback_GetStatus(id), CRIATOMEXPLAYBACK_STATUS_PLAYING);
  mediatest::stepSound(10);
  EXPECT_EQ(criAtomExPlayback_GetStatus(id), CRIATOMEXPLAYBACK_STATUS_REMOVED);

  criAtomExPlayer_SetCueId(m_player, acb, 2);
  CriAtomExPlaybackId looping = criAtomExPlayer_Start(m_player);
  // Steps of 100 ms bring the 10 s down to 100 runs of the main step.
  mediatest::stepSound(10 * 1000, 100);
  EXPECT_EQ(criAtomExPlayback_GetStatus(looping), CRIATOMEXPLAYBACK_STATUS_PLAYING);
  criAtomExPlayback_Stop(looping);
  EXPECT_EQ(criAtomExPlayback_GetStatus(looping), CRIATOMEXPLAYBACK_STATUS_REMOVED);

  // The list must be empty here, so that its first entry below is sure to come from the missing
  // cue.
  ASSERT_TRUE(g_errors.empty());
  criAtomExPlayer_SetCueName(m_player, acb, "VOICE_NONE");
  EXPECT_EQ(criAtomExPlayer_Start(m_player), CRIATOMEX_INVALID_PLAYBACK_ID);
  // Polling the invalid id gives REMOVED, so a caller that ignored the failed start does not wait
  // forever.
  EXPECT_EQ(criAtomExPlayback_GetStatus(CRIATOMEX_INVALID_PLAYBACK_ID), CRIATOMEXPLAYBACK_STATUS_REMOVED);
  EXPECT_EQ(criAtomExPlayer_GetStatus(m_player), CRIATOMEXPLAYER_STATUS_ERROR);
  EXPECT_EQ(criAtomExAcb_GetCueInfoByName(acb, "VOICE_NONE", &info), CRI_FALSE);
  ASSERT_FALSE(g_errors.empty());
  EXPECT_NE(g_errors.front().find("VOICE_NONE"), std::string::npos);
  // The recorder writes the invalid id as a word, not as a number.
  EXPECT_EQ(m_recorder.middleware().last("criAtomExPlayer_Start")->result, "INVALID");
}

TEST_F(SoundMiddlewareTest, MissingFilesFailOnRequest) {
  m_recorder.setFailMissingFiles(true);
  EXPECT_EQ(playFile("sound/voice_missing.hca"), CRIATOMEX_INVALID_PLAYBACK_ID);
  EXPECT_EQ(criAtomExPlayer_GetStatus(m_player), CRIATOMEXPLAYER_STATUS_ERROR);
  EXPECT_EQ(criAtomExAcb_LoadAcbFile(nullptr, "assets/sound/None.acb", nullptr, nullptr, nullptr, 0), nullptr);
  // One error for the sound file and one for the cue sheet. The player's error status does not
  // last: the start below succeeds.
  EXPECT_EQ(g_errors.size(), 2u);
  // An existing file still plays.
  EXPECT_NE(playFile("sound/voice_half.wav"), CRIATOMEX_INVALID_PLAYBACK_ID);
}

TEST_F(SoundMiddlewareTest, PausesAndTheBackgroundStopTheClockOfPlaybacks) {
  CriAtomExPlaybackId id = playFile("sound/voice_half.wav");
  mediatest::stepSound(200);
  criAtomExPlayer_Pause(m_player, CRI_TRUE);
  EXPECT_EQ(criAtomExPlayer_IsPaused(m_player), CRI_TRUE);
  mediatest::stepSound(1000);
  criAtomExPlayer_Resume(m_player, CRIATOMEX_RESUME_PAUSED_PLAYBACK);
  // The player is running again at this point, so the second 1000 ms are held back by the
  // background stop alone.
  criAtomEx_StopSound_ANDROID();
  mediatest::stepSound(1000);
  criAtomEx_StartSound_ANDROID();
  // 2200 ms have gone by on the clock, but only the 200 before the pause count, so 290 + 10 more
  // reach the end at 500.
  EXPECT_EQ(criAtomExPlayback_GetTime(id), 200);
  mediatest::stepSound(290);
  EXPECT_EQ(criAtomExPlayback_GetStatus(id), CRIATOMEXPLAYBACK_STATUS_PLAYING);
  mediatest::stepSound(10);
  EXPECT_EQ(criAtomExPlayback_GetStatus(id), CRIATOMEXPLAYBACK_STATUS_REMOVED);
}

TEST_F(SoundMiddlewareTest, ForcedLoopNeverEndsAndStopRemovesEverything) {
  // Set before the start, so the playback begins with it.
  criAtomExPlayer_LimitLoopCount(m_player, CRIATOMEXPLAYER_FORCE_LOOP);
  criAtomExPlayer_SetVolume(m_player, 0.4f);
  CriAtomExPlaybackId music = playFile("sound/voice_half.wav");
  // 30 s are 60 lengths of the file.
  mediatest::stepSound(30 * 1000, 100);
  EXPECT_EQ(criAtomExPlayback_GetStatus(music), CRIATOMEXPLAYBACK_STATUS_PLAYING);
  criAtomExPlayer_SetVolume(m_player, 0.8f);
  // SetVolume changes the player's setting; this call carries it over to the sound already
  // playing.
  criAtomExPlayer_UpdateAll(m_player);
  ASSERT_EQ(m_recorder.playbacks().size(), 1u);
  EXPECT_FLOAT_EQ(m_recorder.playbacks()[0].volume, 0.8f);
  criAtomExPlayer_Stop(m_player);
  EXPECT_EQ(criAtomExPlayback_GetStatus(music), CRIATOMEXPLAYBACK_STATUS_REMOVED);
  EXPECT_EQ(criAtomExPlayer_GetStatus(m_player), CRIATOMEXPLAYER_STATUS_STOP);

  const engine::MediaCall* start = m_recorder.middleware().last("criAtomExPlayer_Start");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->args.at(1), "sound/voice_half.wav");
  // The record keeps the volume at the time of the start, not the later 0.8.
  EXPECT_EQ(start->args.at(2), "0.4");
  EXPECT_EQ(start->result, std::to_string(music));
}

TEST_F(SoundMiddlewareTest, UnknownHandlesAreReportedNotFollowed) {
  // Keeps the old handle value, so it can be used after the player is gone.
  CriAtomExPlayerHn player = m_player;
  criAtomExPlayer_Destroy(player);
  g_errors.clear();
  criAtomExPlayer_SetFile(player, nullptr, "sound/voice_half.wav");
  EXPECT_EQ(criAtomExPlayer_Start(player), CRIATOMEX_INVALID_PLAYBACK_ID);
  EXPECT_EQ(criAtomExPlayer_GetStatus(player), CRIATOMEXPLAYER_STATUS_ERROR);
  // One error for each of the three calls on the destroyed player: SetFile, Start and GetStatus.
  EXPECT_EQ(g_errors.size(), 3u);
  m_player = criAtomExPlayer_Create(nullptr, nullptr, 0);
  // The new player is valid, but with the only pool freed there is no voice to play on, so the
  // start fails and the message names the pool.
  criAtomExVoicePool_Free(m_pool);
  g_errors.clear();
  EXPECT_EQ(playFile("sound/voice_half.wav"), CRIATOMEX_INVALID_PLAYBACK_ID);
  ASSERT_EQ(g_errors.size(), 1u);
  EXPECT_NE(g_errors[0].find("voice pool"), std::string::npos);
}

}  // namespace
