// @file The movie middleware stand-in: the status sequence the game polls, synthetic frames
// of the configured size on the stepped clock, looping, seeking, kept frames and failures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "middleware/movie/CriMana.h"
#include "tests/media/MediaFixtures.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MovieRecorder.h"
#include "tests/support/ScopedFileSandbox.h"

namespace {

// Drives the movie middleware through its C API and checks the statuses, frames and error messages
// that a player gives. A player gets its file, decodes the header, starts, and then hands out
// frames that must be discarded to free their pool. The clock moves only through
// mediatest::stepMovie, called directly or by the fixture's frame(), which also takes and discards
// one due frame. MovieRecorder says what a movie file holds, forces ends and failures, and reads
// back what the players did. Error messages gather in this global list, which SetUp empties for
// each test.
std::vector<std::string> g_errors;

// The callback has no parameter for user data, so it can reach the running test only through the
// global list.
void recordError(const CriChar8* errid, CriUint32 p1, CriUint32 p2, CriUint32*) {
  g_errors.push_back(criErr_ConvertIdToMessage(errid, p1, p2));
}

class MovieMiddlewareTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_errors.clear();
    // Movies are downloaded into the app's writable folder; the stand-in only needs the file.
    m_moviePath = m_sandbox.writable().write("movie/card_1_1_movie_full.usm", "not decodable here");
    // Set before the library starts, so that errors from the start-up itself are recorded too.
    criErr_SetCallback(recordError);
    criMana_SetUserAllocator([](void*, CriUint32 size) { return std::malloc(size); },
                             [](void*, void* block) { std::free(block); }, nullptr);
    // The last field is the version the library compares with its own when it starts.
    CriManaLibConfig config { 4, 0, CRI_MANA_VERSION };
    criMana_Initialize(&config, nullptr, 0);
  }

  // A player set up as the game's movie texture does it.
  CriManaPlayerHn openPlayer(const std::string& path, CriUint32 pools = 4) {
    CriManaPlayerHn player = criManaPlayer_Create(nullptr, 0);
    criManaPlayer_SetNumberOfFramePools(player, pools);
    criManaPlayer_Loop(player, CRI_FALSE);
    criManaPlayer_SetMetaDataWorkAllocator(player, nullptr, nullptr, nullptr, CRIMANA_META_FLAG_ALL);
    criManaPlayer_SetFile(player, nullptr, path.c_str());
    // Only begins the decoding: the status is DECHDR on return, and a step of the middleware is
    // needed to reach WAIT_PREP. The caller owns the returned player.
    criManaPlayer_DecodeHeader(player);
    return player;
  }

  // One frame of the game: timer, main step; then the due frame, if any, is used (its planes
  // are valid only until it is discarded) and discarded.
  bool frame(CriManaPlayerHn player, CriManaFrameInfo* shown = nullptr, int64_t millis = 10,
             const std::function<void(const CriManaFrameInfo&)>& use = {}) {
    // Passing millis as both total and step makes one clock jump and one run of the middleware,
    // even for 90 ms.
    mediatest::stepMovie(millis, millis);
    CriManaFrameInfo info {};
    if (criManaPlayer_ReferFrame(player, &info) == CRI_FALSE) return false;
    // A frame that is not due yet is left undiscarded, so a later call can still show it.
    if (criManaPlayer_IsFrameOnTime(player, &info) == CRI_FALSE) return false;
    // The copy outlives the discard, but its image pointers do not stay valid: read numbers such
    // as frame_no from it, and look at the planes in `use`.
    if (shown != nullptr) *shown = info;
    if (use) use(info);
    criManaPlayer_DiscardFrame(player, &info);
    return true;
  }

  // Members are built in this order before SetUp runs and destroyed in reverse, so the recorder
  // goes first and the clock last.
  testsupport::ManualClock m_clock;
  testsupport::ScopedFileSandbox m_sandbox;
  testsupport::MovieRecorder m_recorder;
  std::string m_moviePath;
};

TEST_F(MovieMiddlewareTest, WalksTheStatusSequenceAndDeliversFramesOfTheConfiguredSize) {
  // 300 × 200 pixels, 10 frames a second, 5 frames, with alpha; the checks below follow from these
  // numbers.
  m_recorder.setMovie("card_1_1_movie_full.usm", engine::MovieSettings { 300, 200, 10, 5, true });
  CriManaPlayerHn player = criManaPlayer_Create(nullptr, 0);
  EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_STOP);
  criManaPlayer_SetNumberOfFramePools(player, 4);
  criManaPlayer_SetFile(player, nullptr, m_moviePath.c_str());
  criManaPlayer_DecodeHeader(player);
  EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_DECHDR);
  CriManaMovieInfo info {};
  // Before the header is decoded there is no movie info to give, and the call says so by its
  // result.
  EXPECT_EQ(criManaPlayer_GetMovieInfo(player, &info), CRI_FALSE);
  // Calls such as DecodeHeader, Prepare and Start change the status at once, while the end of the
  // work they begin (WAIT_PREP, READY) shows only after a step.
  mediatest::stepMovie(10);
  EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_WAIT_PREP);
  ASSERT_EQ(criManaPlayer_GetMovieInfo(player, &info), CRI_TRUE);
  EXPECT_EQ(info.width, 300u);
  EXPECT_EQ(info.height, 200u);
  // The frame rate is given in thousandths, so 10 frames a second read as 10000.
  EXPECT_EQ(info.framerate, 10000u);
  EXPECT_EQ(info.total_frames, 5u);
  EXPECT_EQ(info.num_alpha_streams, 1u);
  criManaPlayer_Prepare(player);
  EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_PREP);
  mediatest::stepMovie(10);
  EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_READY);
  criManaPlayer_Start(player);
  EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_PLAYING);

  // Frames are due every 100 ms; 5 frames play for 500 ms.
  std::vector<CriSint32> shown;
  auto checkPlanes = [&shown](const CriManaFrameInfo& frameInfo) {
    shown.push_back(frameInfo.frame_no);
    // A failed ASSERT here leaves only the lambda, not the test, but it keeps the plane reads
    // below from running on missing images.
    ASSERT_EQ(frameInfo.num_images, 4u);
    const CriManaImageBufferInfo& y = frameInfo.image_info[0];
    const CriManaImageBufferInfo& u = frameInfo.image_info[1];
    const CriManaImageBufferInfo& a = frameInfo.image_info[3];
    EXPECT_EQ(y.line_size, 300u);
    EXPECT_EQ(y.num_lines, 200u);
    EXPECT_GE(y.line_pitch, 300u);
    EXPECT_LE(y.line_pitch, 512u);  // fits the power-of-two texture the game uploads into
    EXPECT_EQ(u.line_size, 150u);
    EXPECT_EQ(u.num_lines, 100u);
    EXPECT_LE(u.line_pitch, 256u);
    EXPECT_EQ(y.bufsize, y.line_pitch * y.num_lines);
    // Reading the last byte shows that the plane is filled up to its bufsize: alpha is fully
    // opaque at 255, and chroma is neutral at 128.
    EXPECT_EQ(a.imageptr[a.bufsize - 1], 255);
    EXPECT_EQ(u.imageptr[u.bufsize - 1], 128);
    // The luminance ramp moves with the frame.
    EXPECT_EQ(y.imageptr[0], 16 + frameInfo.frame_no_per_file * 4);
  };
  // 60 rounds of 10 ms cover 600 ms, more than the 500 ms the movie lasts; the limit keeps a
  // player that never ends from hanging the test.
  for (int i = 0; i < 60 && criManaPlayer_GetStatus(player) == CRIMANAPLAYER_STATUS_PLAYING; ++i) {
    frame(player, nullptr, 10, checkPlanes);
  }
  EXPECT_EQ(shown, (std::vector<CriSint32> { 0, 1, 2, 3, 4 }));
  EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_PLAYEND);
  // The recorder lists the statuses in the order they were passed through. The STOP that a new
  // player starts with is not among them.
  EXPECT_EQ(m_recorder.statuses("card_1_1_movie_full.usm"),
            (std::vector<CriManaPlayerStatus> { CRIMANAPLAYER_STATUS_DECHDR, CRIMANAPLAYER_STATUS_WAIT_PREP,
                                                CRIMANAPLAYER_STATUS_PREP, CRIMANAPLAYER_STATUS_READY,
                                                CRIMANAPLAYER_STATUS_PLAYING, CRIMANAPLAYER_STATUS_PLAYEND }));
  EXPECT_TRUE(g_errors.empty());

  criManaPlayer_StopAndWaitCompletion(player);
  criManaPlayer_FreePlaybackWork(player);
  criManaPlayer_Destroy(player);
  // A destroyed player drops out of the recorder's list.
  EXPECT_TRUE(m_recorder.players().empty());
}

TEST_F(MovieMiddlewareTest, TheGamesStartAtHeaderDecodedPlaysWithoutAlphaByDefault) {
  CriManaPlayerHn player = openPlayer(m_moviePath);
  mediatest::stepMovie(10);
  ASSERT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_WAIT_PREP);
  // Started straight from WAIT_PREP without Prepare: the player goes through the preparation by
  // itself and is playing two 10 ms steps later.
  criManaPlayer_Start(player);
  mediatest::stepMovie(20);
  EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_PLAYING);
  CriManaFrameInfo info {};
  ASSERT_TRUE(frame(player, &info));
  // Without alpha there are only the three planes Y, U and V. The sizes below are compared with a
  // default MovieSettings, so a changed default does not break the test.
  EXPECT_EQ(info.num_images, 3u);
  EXPECT_EQ(info.width, engine::MovieSettings {}.width);
  EXPECT_EQ(info.image_info[1].num_lines, engine::MovieSettings {}.height / 2);
}

TEST_F(MovieMiddlewareTest, MissingOrBrokenFilesGiveTheErrorStatus) {
  std::string empty = m_sandbox.writable().write("movie/empty.usm", "");
  // The failure has to be asked for, because a file with any content otherwise counts as a movie,
  // as the text written in SetUp shows.
  m_recorder.failHeader("broken.usm");
  std::string broken = m_sandbox.writable().write("movie/broken.usm", "data");
  for (const std::string& path : { m_sandbox.writable().file("movie/none.usm"), empty, broken }) {
    SCOPED_TRACE(path);
    // Each of the three paths must give exactly one error of its own, so the errors of the path
    // before are dropped.
    g_errors.clear();
    CriManaPlayerHn player = openPlayer(path);
    mediatest::stepMovie(10);
    EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_ERROR);
    CriManaMovieInfo info {};
    EXPECT_EQ(criManaPlayer_GetMovieInfo(player, &info), CRI_FALSE);
    ASSERT_EQ(g_errors.size(), 1u);
    EXPECT_NE(g_errors[0].find(path), std::string::npos);
    // The game's recovery: stop, then start again; it fails again while the file is bad.
    criManaPlayer_Stop(player);
    // Start alone, with no new SetFile or DecodeHeader, leads back to the error after one step.
    criManaPlayer_Start(player);
    mediatest::stepMovie(10);
    EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_ERROR);
    criManaPlayer_Destroy(player);
  }
}

TEST_F(MovieMiddlewareTest, LoopingPlaysOnAndTestsCanEndOrBreakIt) {
  // 3 frames at 30 a second make a pass of 100 ms, so the 120 rounds of 10 ms below have room for
  // many passes.
  m_recorder.setDefaultMovie(engine::MovieSettings { 64, 32, 30, 3, false });
  CriManaPlayerHn player = openPlayer(m_moviePath);
  // Overrides the looping that openPlayer switched off.
  criManaPlayer_Loop(player, CRI_TRUE);
  // Start may come while the header is still being decoded: no step has run since openPlayer, and
  // the player still gets to playing.
  criManaPlayer_Start(player);
  std::vector<CriSint32> perFile;
  for (int i = 0; i < 120; ++i) {
    CriManaFrameInfo info {};
    if (frame(player, &info)) perFile.push_back(info.frame_no_per_file);
  }
  ASSERT_GE(perFile.size(), 7u);
  // Seven frames show two whole passes and the start of a third; frame_no_per_file goes back to 0
  // with each pass.
  EXPECT_EQ(std::vector<CriSint32>(perFile.begin(), perFile.begin() + 7), (std::vector<CriSint32> { 0, 1, 2, 0, 1, 2, 0 }));
  EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_PLAYING);

  // A fired end takes effect without a step, even on a looping player, and a new Start plays the
  // movie again.
  m_recorder.fireEnd("card_1_1_movie_full.usm");
  EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_PLAYEND);
  criManaPlayer_Start(player);
  mediatest::stepMovie(40);
  EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_PLAYING);
  // The recorder takes the full path here, where fireEnd above was given the bare file name.
  m_recorder.fireError(m_moviePath);
  EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_ERROR);
  // The one message comes from the forced error; the fired end reports none.
  EXPECT_EQ(g_errors.size(), 1u);
}

TEST_F(MovieMiddlewareTest, PauseHoldsTheFramesAndSeekStartsTheNextPlaybackThere) {
  m_recorder.setDefaultMovie(engine::MovieSettings { 32, 32, 10, 10, false });
  CriManaPlayerHn player = openPlayer(m_moviePath);
  criManaPlayer_Start(player);
  mediatest::stepMovie(30);
  ASSERT_TRUE(frame(player));  // frame 0 at once
  criManaPlayer_Pause(player, CRI_TRUE);
  EXPECT_EQ(criManaPlayer_IsPaused(player), CRI_TRUE);
  // 500 ms pass here, enough for five frames at 10 a second, if the pause did not hold them.
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(frame(player));
  criManaPlayer_Pause(player, CRI_FALSE);
  // Frame 1 is due 100 ms of playing after frame 0. At 90 ms it is still early, which shows that
  // the 500 ms of the pause were not counted.
  EXPECT_FALSE(frame(player, nullptr, 90));
  EXPECT_TRUE(frame(player, nullptr, 10));  // frame 1 after 100 ms of playing

  criManaPlayer_Stop(player);
  // Set while the player is stopped, so it applies to the Start that follows.
  criManaPlayer_SetSeekPosition(player, 7);
  criManaPlayer_Start(player);
  mediatest::stepMovie(40);
  CriManaFrameInfo info {};
  ASSERT_TRUE(frame(player, &info));
  // frame_no counts from the start of the playback and frame_no_per_file from the start of the
  // file, so after a seek to 7 the first frame is 0 and 7.
  EXPECT_EQ(info.frame_no, 0);
  EXPECT_EQ(info.frame_no_per_file, 7);
  criManaPlayer_SetVolume(player, 0.25f);
  EXPECT_FLOAT_EQ(criManaPlayer_GetVolume(player), 0.25f);
}

TEST_F(MovieMiddlewareTest, KeptFramesFillThePoolsWithoutTimePassing) {
  // As the flip-book cache does it: start, then step the player itself until it holds N frames.
  CriManaPlayerHn player = openPlayer(m_moviePath, 6);
  criManaPlayer_Start(player);
  std::vector<CriManaFrameInfo> kept;
  // The clock stands still in this loop: the player is stepped directly, and KeepFrame hands out
  // frames without waiting for them to be due. The guard ends the loop if no frames come.
  for (int guard = 0; kept.size() < 6 && guard < 100; ++guard) {
    criManaPlayer_ExecuteMain(player);
    criManaPlayer_ExecuteVideoProcess(player);
    CriManaFrameInfo info {};
    if (criManaPlayer_KeepFrame(player, &info) == CRI_TRUE) kept.push_back(info);
  }
  ASSERT_EQ(kept.size(), 6u);
  CriManaFrameInfo extra {};
  EXPECT_EQ(criManaPlayer_KeepFrame(player, &extra), CRI_FALSE);  // every pool holds a kept frame
  for (size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(kept[i].frame_no, static_cast<CriSint32>(i));
    // Frame 5 must still start with 16 + 5 × 4 = 36; a pool reused while its frame was kept would
    // show a later frame's value.
    EXPECT_EQ(kept[i].image_info[0].imageptr[0], static_cast<CriUint8>(16 + i * 4));  // still readable
  }
  // Discarding one kept frame frees one pool. The video step fills it with the next frame in
  // order, so the frame kept below is number 6.
  criManaPlayer_DiscardFrame(player, &kept[0]);
  criManaPlayer_ExecuteVideoProcess(player);
  ASSERT_EQ(criManaPlayer_KeepFrame(player, &extra), CRI_TRUE);
  EXPECT_EQ(extra.frame_no, 6);
  ASSERT_EQ(m_recorder.players().size(), 1u);
  // Six kept, one discarded, one kept again: still 6.
  EXPECT_EQ(m_recorder.players()[0].keptFrames, 6u);
  // Starts at 1 because frame 0 was discarded above; a kept frame is given back once.
  for (size_t i = 1; i < kept.size(); ++i) criManaPlayer_DiscardFrame(player, &kept[i]);
  criManaPlayer_DiscardFrame(player, &extra);
  criManaPlayer_StopAndWaitCompletion(player);
  criManaPlayer_FreePlaybackWork(player);
  criManaPlayer_Destroy(player);
}

TEST_F(MovieMiddlewareTest, TheLibraryChecksItsVersionAndStartsOnce) {
  // SetUp has already started the library, so it must be shut down before its start can be tested.
  criMana_Finalize();
  EXPECT_EQ(criManaPlayer_Create(nullptr, 0), nullptr);
  CriManaLibConfig wrong { 4, 0, CRI_MANA_VERSION + 1 };
  criMana_Initialize(&wrong, nullptr, 0);
  EXPECT_EQ(criManaPlayer_Create(nullptr, 0), nullptr);
  CriManaLibConfig right { 4, 0, CRI_MANA_VERSION };
  criMana_Initialize(&right, nullptr, 0);
  // The second start is reported as an error but leaves the running library usable, as the Create
  // below shows.
  criMana_Initialize(&right, nullptr, 0);
  EXPECT_NE(criManaPlayer_Create(nullptr, 0), nullptr);
  EXPECT_EQ(g_errors.size(), 4u);  // create, wrong version, create, second start
}

}  // namespace
