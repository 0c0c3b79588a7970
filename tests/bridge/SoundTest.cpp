// @file The sound managers: music, effects and their delayed queue, the media player, voices
// through the sound middleware, the scene music and voice tables, and the play-effect action.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <ostream>
#include <string>

#include "Classes/core/GameDataManager.h"
#include "Classes/core/sound/Adx2.h"
#include "Classes/core/sound/CCPlaySE.h"
#include "Classes/core/sound/SceneMusicManager.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/core/sound/SoundManagerDelegate.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "data/local/OtherDataManager.h"
#include "data/db/DatabaseSettings.h"
#include "data/db/MasterDB.h"
#include "data/local/UserSettingData.h"
#include "data/master/MDataManager.h"
#include "data/master/event/MEvent.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/CCNode.h"
#include "engine/scene/CCScene.h"
#include "middleware/sound/SoundSettings.h"
#include "platform/FeatureServices.h"
#include "platform/NativeBridgeEntries.h"
#include "tests/bridge/BridgeFixture.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SoundRecorder.h"

namespace {

using bridge_test::BridgeTest;
using bridge_test::kBridge;

// Receives both kinds of finish callback and keeps them in separate lists, so a test can tell an
// end reported by SoundManager from one reported by the voice manager. The names are copied into
// std::string, so a later comparison does not depend on how long the sender keeps its text.
class FinishLog : public SoundManagerDelegate, public SoundManagerForAdx2Delegate {
 public:
  void soundManagerPlayFinish(const char* file) override { files.push_back(file); }
  void soundManagerForAdx2PlayFinish(const char* file) override { voices.push_back(file); }
  std::vector<std::string> files;
  std::vector<std::string> voices;
};

// Runs each test with a fresh recorder and a freshly initialised middleware. The calls made while
// setting up are recorded too, so a test that counts middleware calls from zero calls
// m_sound->clear() first.
class SoundTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    // The recorder has to exist before adx2_initialize, so that the middleware starts up with it
    // already in place.
    m_sound = std::make_unique<testsupport::SoundRecorder>();
    // The voice manager is a singleton that outlives a single test, so state left by the test
    // before is dropped here.
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    adx2_initialize();
    testsupport::advanceFrames(1);
  }
  // Undoes SetUp from the inside out: the manager lets go of its voices while the middleware is
  // still initialised, the middleware is finalised while the recorder still listens, and the base
  // fixture goes last.
  void TearDown() override {
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    adx2_finalize();
    m_sound.reset();
    BridgeTest::TearDown();
  }
  // Lists the first argument of each recorded playEffect call in call order. These are the paths
  // handed to the audio engine, so they carry the "sound/" prefix that the callers of playSe leave
  // out.
  std::vector<std::string> effects() const {
    std::vector<std::string> files;
    for (const auto& call : m_sound->audio().named("playEffect")) files.push_back(call.args.at(0));
    return files;
  }

  std::unique_ptr<testsupport::SoundRecorder> m_sound;
};

TEST_F(SoundTest, SwitchedOffSoundsPlayNothing) {
  // With this stub every key but voice_flag reads as off, so music, jingles and effects are
  // silenced while voices stay on.
  FeatureServices::get().soundSettingEnabled = [](const std::string& key) { return key == "voice_flag"; };
  SoundManager* sound = SoundManager::sharedSoundManager();
  sound->playBgm("bgm_main.mp3", true);
  sound->playJingle("jingle.mp3");
  // An effect that is not played returns 0 in place of a sound id.
  EXPECT_EQ(0u, sound->playSe("se.mp3", false));
  sound->playSeWithDelay("se.mp3", 0.5f);
  // The switch is checked when the delay is requested: the count is 0 straight away, without a
  // frame passing, so the effect was not queued.
  EXPECT_EQ(0u, sound->delayedSeCount());
  EXPECT_EQ(0u, m_sound->audio().count("playBackgroundMusic"));
  EXPECT_EQ(0u, m_sound->audio().count("playEffect"));
  // The opposite setting: everything on except voices. A refused voice returns the middleware's
  // invalid playback id, not 0.
  FeatureServices::get().soundSettingEnabled = [](const std::string& key) { return key != "voice_flag"; };
  EXPECT_EQ(CRIATOMEX_INVALID_PLAYBACK_ID,
            SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceAdx2("SYSV_N_GACHA_0000b.hca"));
}

TEST_F(SoundTest, ADelayedEffectPlaysOnlyInTheSceneThatAskedForIt) {
  SoundManager* sound = SoundManager::sharedSoundManager();
  // The queue ties an entry to the scene that is current when it is requested, so the scene is set
  // before the two requests.
  setCurrentScene(1000);
  sound->playSeWithDelay("se_a.mp3", 0.1f);
  sound->playSeWithDelay("se_b.mp3", 0.5f);
  EXPECT_EQ(2u, sound->delayedSeCount());
  // After 0.2 s the 0.1 s entry has played and the 0.5 s entry is still waiting.
  testsupport::advanceSeconds(0.2f);
  EXPECT_EQ(std::vector<std::string>{ "sound/se_a.mp3" }, effects());
  setCurrentScene(2000);
  // In total 0.7 s have passed, so the second entry is overdue, but the current scene is now 2000.
  // It is dropped without playing and does not stay in the queue, which is why the count falls to
  // 0.
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ(std::vector<std::string>{ "sound/se_a.mp3" }, effects());
  EXPECT_EQ(0u, sound->delayedSeCount());
}

TEST_F(SoundTest, TheSameMusicAgainOnlyCarriesOn) {
  SoundManager* sound = SoundManager::sharedSoundManager();
  // An endless length keeps the track from finishing by itself between the calls, which would turn
  // a repeated request into a real start.
  m_sound->setDefaultLength(engine::SoundSettings::kEndless);
  sound->playBgm("bgm_a.mp3", true);
  sound->playBgm("bgm_a.mp3", true);
  EXPECT_EQ(1u, m_sound->audio().count("playBackgroundMusic"));
  sound->pauseBgm();
  // Asking for the paused track resumes it from where it stood: the start count remains 1, one
  // resume is recorded and the paused state is cleared.
  sound->playBgm("bgm_a.mp3", true);
  EXPECT_EQ(1u, m_sound->audio().count("playBackgroundMusic"));
  EXPECT_EQ(1u, m_sound->audio().count("resumeBackgroundMusic"));
  EXPECT_FALSE(sound->isBgmPaused());
  // A different name does replace the music, and the name it replaces moves to
  // getBeforePlayingBgm.
  sound->playBgm("bgm_b.mp3", true);
  EXPECT_EQ("bgm_b.mp3", sound->getPlayingBgm());
  EXPECT_EQ("bgm_a.mp3", sound->getBeforePlayingBgm());
}

TEST_F(SoundTest, MusicWithACallbackTellsItsEnd) {
  FinishLog log;
  // The length is chosen so that the half second below passes without the track ending, which
  // leaves the end to be fired by hand.
  m_sound->setDefaultLength(10000);
  SoundManager::sharedSoundManager()->playBgmWithCallback("bgm_jingle.mp3", &log);
  testsupport::advanceSeconds(0.5f);
  EXPECT_TRUE(log.files.empty());
  m_sound->fireBackgroundMusicEnded();
  // Frames have to run after the end is fired and before the log is read, so the test allows 0.2 s
  // for the report. The delegate receives the name as it was passed in, without the "sound/"
  // prefix.
  testsupport::advanceSeconds(0.2f);
  EXPECT_EQ(std::vector<std::string>{ "bgm_jingle.mp3" }, log.files);
}

TEST_F(SoundTest, StorySoundsGoThroughTheMediaPlayer) {
  m_java->onStatic(kBridge, "playSound", "(Ljava/lang/String;Z)V");
  FinishLog log;
  SoundManager* sound = SoundManager::sharedSoundManager();
  // A file that cannot be found is logged and goes no further, so Java is not asked to play a path
  // that does not exist.
  sound->playAndroidSoundSpeaker("missing.mp3", &log);
  EXPECT_EQ(1u, logsContaining("missing.mp3が見当たらない"));
  EXPECT_TRUE(m_java->callsTo("playSound").empty());

  // The file lies in the noveltemp folder, yet it is requested by its bare name below. What Java
  // receives must be the full path that write returned.
  const std::string path = m_files->writable().write("noveltemp/voice01.mp3", "ID3");
  CCFileUtils::sharedFileUtils()->addSearchPath(m_files->writablePath());
  sound->playAndroidSoundSpeaker("voice01.mp3", &log);
  auto calls = argumentsOf("playSound");
  ASSERT_EQ(1u, calls.size());
  EXPECT_EQ(path, calls[0][0].asString());

  // The Java side reports the end through its entry point.
  JNIEnv* env = JniHelper::getEnv();
  // The end is reported with the bare name, and that name is what leads back to the delegate.
  callbackEndSoundHandler(env, nullptr, env->NewStringUTF("voice01.mp3"));
  EXPECT_EQ(std::vector<std::string>{ "voice01.mp3" }, log.files);
  // A repeated report for the same file finds no delegate waiting: each playback tells its
  // delegate at most once, so the log stays at one entry.
  callbackEndSoundHandler(env, nullptr, env->NewStringUTF("voice01.mp3"));
  EXPECT_EQ(1u, log.files.size());
}

TEST_F(SoundTest, VoicesAlternateBetweenTwoPlayersAndReportTheirEnd) {
  SoundManagerForAdx2* voices = SoundManagerForAdx2::sharedSoundManagerForAdx2();
  FinishLog log;
  // Clears the calls made by SetUp, so the indexes used below count this test's voices from 0.
  m_sound->clear();
  CriAtomExPlaybackId first = voices->playVoiceWithDurationAdx2("v1.hca", 1.0f, &log);
  CriAtomExPlaybackId second = voices->playVoiceAdx2("v2.hca");
  ASSERT_NE(CRIATOMEX_INVALID_PLAYBACK_ID, first);
  auto starts = m_sound->middleware().named("criAtomExPlayer_Start");
  ASSERT_EQ(2u, starts.size());
  // The first argument of Start is the player handle. The handles differ, so the second voice
  // starts without taking over the player that v1 is using.
  EXPECT_NE(starts[0].args.at(0), starts[1].args.at(0));
  auto files = m_sound->middleware().named("criAtomExPlayer_SetFile");
  // Voice files are looked up under "assets/", unlike music and effects, which use "sound/".
  EXPECT_EQ("assets/v1.hca", files.at(0).args.at(1));
  (void)second;

  testsupport::advanceSeconds(0.3f);
  EXPECT_TRUE(log.voices.empty());
  // The end is fired 0.3 s in, and the log is expected to be filled at 0.5 s. That is well before
  // the 1.0 s duration given for v1, so the report follows the end of the playback and does not
  // wait for the duration to run out.
  m_sound->fireVoiceEnded(first);
  testsupport::advanceSeconds(0.2f);
  EXPECT_EQ(std::vector<std::string>{ "v1.hca" }, log.voices);
}

TEST_F(SoundTest, MusicLoopsWithoutEndAndTheKeyIsNeverLogged) {
  m_sound->clear();
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->playBgmAdx2("bgm_a.hca", true);
  auto limits = m_sound->middleware().named("criAtomExPlayer_LimitLoopCount");
  ASSERT_FALSE(limits.empty());
  // FORCE_LOOP is passed because it also repeats material that has no loop points of its own. The
  // last recorded call is the one compared, since it is the limit in force.
  EXPECT_EQ(std::to_string(CRIATOMEXPLAYER_FORCE_LOOP), limits.back().args.at(1));

  // The key must be set between finalising and initialising, so that the middleware comes up with
  // it. TearDown later finalises this second initialisation.
  adx2_finalize();
  Adx2Settings::setDecryptionKey(0x1122334455667788ull);
  adx2_initialize();
  // The key is a static setting, so it is put back at once and no later test starts up with it.
  Adx2Settings::resetDecryptionKey();
  char hex[32];
  // The key is searched for in hexadecimal and in decimal. The hexadecimal text has no "0x" in
  // front, so it matches with or without a prefix, and this key has no letter digits, so upper or
  // lower case makes no difference.
  std::snprintf(hex, sizeof hex, "%" PRIx64, static_cast<uint64_t>(0x1122334455667788ull));
  EXPECT_EQ(0u, logsContaining(hex));
  EXPECT_EQ(0u, logsContaining(std::to_string(0x1122334455667788ull)));
  for (const auto& line : m_sound->middleware().lines()) EXPECT_EQ(std::string::npos, line.find(hex)) << line;
}

TEST_F(SoundTest, ADelayedVoicePlaysTheLatestName) {
  SoundManagerForAdx2* voices = SoundManagerForAdx2::sharedSoundManagerForAdx2();
  m_sound->clear();
  voices->playVoiceWhtiDelay("first.hca", 0.5f);
  // There is one pending voice, not a queue as for delayed effects: the second request replaces
  // the first. Nothing has started at 0.3 s, and at 0.7 s exactly one file has been set,
  // second.hca.
  voices->playVoiceWhtiDelay("second.hca", 0.5f);
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(0u, m_sound->middleware().count("criAtomExPlayer_Start"));
  testsupport::advanceSeconds(0.4f);
  auto files = m_sound->middleware().named("criAtomExPlayer_SetFile");
  ASSERT_EQ(1u, files.size());
  EXPECT_EQ("assets/second.hca", files[0].args.at(1));
}

// The quest record of the chapter type; the walk's music follows it.
void holdQuestChapterType(Work::eQuestChapterType type) {
  Data::GameDataManager* manager = Data::GameDataManager::sharedManager();
  // This call has to come first, because the next line writes through the record and a fresh
  // manager holds none.
  manager->setQuestGameDataBeforeChapter(0, 0);
  manager->getQuestGameData()->chapterType = type;
}

// One row of the scene table test. The file is compared for every action, so rows that keep or
// pause the music have to state an empty name.
struct MusicCase {
  int scene;
  SceneMusicManager::MusicAction action;
  const char* file;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// MusicCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const MusicCase& c, std::ostream* out) { *out << "scene " << c.scene; }

// The scene music of the raid screens names the running raid event of the MEvent rows.
class RaidMusicTest : public SoundTest {
 protected:
  // The managers are destroyed before the folder changes, so that their next use opens the
  // database in the test's own folder and not one that is already open. The MEvent table starts
  // empty, which stands for no event at all.
  void SetUp() override {
    SoundTest::SetUp();
    Data::MDataManager::destroyInstance();
    Data::MasterDB::destroyInstance();
    Data::DatabaseSettings::setFolder(m_files->writablePath());
    testsupport::createMasterTable<MEvent>();
  }
  // The managers go before the settings are restored and before the base fixture cleans up, so
  // none of them is left holding this test's database.
  void TearDown() override {
    Data::MDataManager::destroyInstance();
    Data::MasterDB::destroyInstance();
    Data::DatabaseSettings::resetToDefaults();
    SoundTest::TearDown();
  }
  // Inserts an enabled event whose dates run from 2000 to 2099, so it counts as running whatever
  // the clock says. An eventType of 5 is what the music lookup takes as a raid; 4 is passed over.
  static void holdRaidEvent(int eventId, int eventType) {
    MEvent event;
    event.eventId = eventId;
    event.eventType = eventType;
    event.enableFlg = 1;
    // The loop variable is a plain char pointer, so its sizeof would be the size of a pointer. The
    // bound is taken from the array member instead, and as it serves both fields, neither array
    // may be smaller than it.
    for (char* start : { event.startDatetime, event.publicStartDatetime }) {
      std::snprintf(start, sizeof event.startDatetime, "%s", "2000-01-01T00:00:00");
    }
    for (char* end : { event.endDatetime, event.publicEndDatetime }) {
      std::snprintf(end, sizeof event.endDatetime, "%s", "2099-01-01T00:00:00");
    }
    testsupport::insertRow(event);
  }
};

TEST_F(RaidMusicTest, TheRaidTopMusicFollowsTheRunningRaidEvent) {
  EXPECT_EQ("", SceneMusicManager::musicForScene(14000).file) << "no raid event";
  // Without an event the action is still Play, with an empty name. Callers therefore cannot take
  // an empty file to mean that the music is kept.
  EXPECT_EQ(SceneMusicManager::MusicAction::Play, SceneMusicManager::musicForScene(14000).action);
  // Event 8 is inserted first, so a lookup that ignored the type would be likely to return it. The
  // expected name ends in event3, the id of the row with type 5.
  holdRaidEvent(8, 4);  // another kind of event
  holdRaidEvent(3, 5);
  EXPECT_EQ("bgm_raid01_top_event3.mp3", SceneMusicManager::musicForScene(14000).file);
}

class SceneMusicTest : public RaidMusicTest, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(SceneMusicTest, TheSceneTableChoosesTheMusic) {
  holdRaidEvent(3, 5);
  FeatureServices& services = FeatureServices::get();
  // With -1 there is no event for these scenes, and scene 16001 then yields Play with an empty
  // name.
  services.gvgEventId = [] { return -1; };
  holdQuestChapterType(Work::QUEST_CHAPTER_TYPE_HIGH_BURST);
  Data::ProduceEventData produce;
  // The id ends up in the file name: scene 13000 must give bgm_produce01_top_event4.mp3.
  produce.produceEventId = 4;
  Data::GameDataManager::sharedManager()->setProduceEventGameData(&produce);
  SceneMusicManager::SceneMusicChoice choice = SceneMusicManager::musicForScene(GetParam().scene);
  EXPECT_EQ(GetParam().action, choice.action) << GetParam().scene;
  EXPECT_EQ(GetParam().file, choice.file) << GetParam().scene;
}

using Action = SceneMusicManager::MusicAction;
// All rows share the records set up in the test body, so the numbers in the names can be traced:
// event3 is the raid row, used by both the raid and the rescue music, and event4 is the produce
// record. Scenes 7000 and 7007 differ although the chapter type is the same, so the chapter type
// matters for 7000 but not for 7007.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneMusicTest,
                         ::testing::Values(MusicCase{ 0, Action::Keep, "" }, MusicCase{ 14010, Action::Keep, "" },
                                           MusicCase{ 6006, Action::Pause, "" },
                                           MusicCase{ 2101, Action::Play, "bgm_theme_op.mp3" },
                                           MusicCase{ 7000, Action::Play, "bgm_quest_magicalchance.mp3" },
                                           MusicCase{ 7007, Action::Play, "bgm_quest_main.mp3" },
                                           MusicCase{ 4000, Action::Play, "bgm_gacha.mp3" },
                                           MusicCase{ 4003, Action::Play, "bgm_gacha_purchase_normal.mp3" },
                                           MusicCase{ 13000, Action::Play, "bgm_produce01_top_event4.mp3" },
                                           MusicCase{ 14004, Action::Play, "bgm_raid01_top_event3.mp3" },
                                           MusicCase{ 14506, Action::Play, "bgm_rescue01_top_event3.mp3" },
                                           MusicCase{ 16001, Action::Play, "" },
                                           MusicCase{ 30000, Action::Play, "bgm_minivoth_top.mp3" },
                                           MusicCase{ 1000, Action::Play, "bgm_main.mp3" }));

TEST_F(SoundTest, SceneMusicDependsOnTheRecordsAndEvents) {
  EXPECT_EQ("bgm_quest_main.mp3", SceneMusicManager::musicForScene(7000).file);  // no quest record
  // BURST leads to the same music as HIGH_BURST in the table test; NORMAL falls back to the music
  // used when there is no record.
  holdQuestChapterType(Work::QUEST_CHAPTER_TYPE_BURST);
  EXPECT_EQ("bgm_quest_magicalchance.mp3", SceneMusicManager::musicForScene(7000).file);
  holdQuestChapterType(Work::QUEST_CHAPTER_TYPE_NORMAL);
  EXPECT_EQ("bgm_quest_main.mp3", SceneMusicManager::musicForScene(7000).file);
  // The gacha top plays the dice-result music only for a pending result of a dice gacha.
  struct GachaCase {
    int requestKind;
    int diceResultFlag;
    const char* music;
  };
  // Both conditions are needed. Kind 105 with flag 1 gives the dice music, while 105 with flag 0
  // and 102 with flag 1 each miss one and give the ordinary gacha music.
  for (const GachaCase& c : { GachaCase { 105, 1, "bgm_gacha_diceresult.mp3" }, GachaCase { 105, 0, "bgm_gacha.mp3" },
                              GachaCase { 102, 1, "bgm_gacha.mp3" } }) {
    Data::GachaGameDataStruct gacha;
    gacha.requestKind = c.requestKind;
    gacha.diceResultFlag = c.diceResultFlag;
    Data::GameDataManager::sharedManager()->setGachaGameData(&gacha);
    EXPECT_EQ(c.music, SceneMusicManager::musicForScene(4000).file) << c.requestKind << " " << c.diceResultFlag;
  }
  // The event id becomes part of the name, and the scene decides the rest: 16009 gives eventtop
  // and 16005 gives battletop for the same event 8.
  FeatureServices::get().gvgEventId = [] { return 8; };
  EXPECT_EQ("bgm_gvg_event8_eventtop.mp3", SceneMusicManager::musicForScene(16009).file);
  EXPECT_EQ("bgm_gvg_event8_battletop.mp3", SceneMusicManager::musicForScene(16005).file);

  // No raid event: the music asked for has an empty name.
  m_sound->clear();
  SceneMusicManager::sharedSceneMusicManager()->playSceneMusic(14000);
  ASSERT_EQ(1u, m_sound->audio().count("playBackgroundMusic"));
  // The empty name is still sent to the engine, so the path consists of the folder prefix alone.
  EXPECT_EQ("sound/", m_sound->audio().last("playBackgroundMusic")->args.at(0));
  SceneMusicManager::sharedSceneMusicManager()->playSceneMusic(6005);
  EXPECT_EQ(1u, m_sound->audio().count("pauseBackgroundMusic"));
  // Scene 150 starts nothing, so the count stays at the one start caused by scene 14000.
  SceneMusicManager::sharedSceneMusicManager()->playSceneMusic(150);
  EXPECT_EQ(1u, m_sound->audio().count("playBackgroundMusic"));
}

TEST_F(SoundTest, NavigationVoicesFollowTheSwitch) {
  EXPECT_EQ("SYSV_N_OPTION_0000b.hca", SceneMusicManager::voiceForScene(10000));
  EXPECT_EQ("SYSV_N_QUEST_0000b.hca", SceneMusicManager::voiceForScene(7005));
  // A scene or id without a voice gives an empty string, as scene 1000 and id 7 show.
  EXPECT_EQ("", SceneMusicManager::voiceForScene(1000));
  EXPECT_EQ("SYSV_N_MYDATA_0000b.hca", SceneMusicManager::voiceForId(6));
  EXPECT_EQ("", SceneMusicManager::voiceForId(7));

  m_sound->clear();
  // The voice goes through the delayed path: 0.2 s of delay lies inside the 0.3 s of frames that
  // follow.
  SceneMusicManager::sharedSceneMusicManager()->playSceneVoiceFromSceneId(4000, 0.2f);
  testsupport::advanceSeconds(0.3f);
  auto files = m_sound->middleware().named("criAtomExPlayer_SetFile");
  ASSERT_EQ(1u, files.size());
  EXPECT_EQ("assets/SYSV_N_GACHA_0000b.hca", files[0].args.at(1));

  FeatureServices::get().naviVoiceEnabled = [] { return false; };
  SceneMusicManager::sharedSceneMusicManager()->playSceneVoice(kSceneVoiceShop, 0.0f);
  testsupport::advanceSeconds(0.3f);
  // The recorder was not cleared since the gacha voice, so a count of 1 means that the shop voice
  // added nothing.
  EXPECT_EQ(1u, m_sound->middleware().count("criAtomExPlayer_SetFile"));
}

TEST_F(SoundTest, ThePlayEffectActionPlaysInItsTurnAndCopies) {
  CCNode* node = CCNode::create();
  // cocos2d keeps the actions of a node paused until the node is in a running scene, so the node
  // is added before its action can count time.
  scene()->addChild(node);
  // The list of actions is variadic and ends at the nullptr. The effect comes after a 0.5 s delay,
  // so it is absent at 0.3 s and present at 0.6 s.
  node->runAction(CCSequence::create(CCDelayTime::create(0.5f), CCPlaySE::create("se_step.mp3"), nullptr));
  testsupport::advanceSeconds(0.3f);
  EXPECT_TRUE(effects().empty());
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(std::vector<std::string>{ "sound/se_step.mp3" }, effects());

  CCPlaySE* action = CCPlaySE::create("se_x.mp3");
  auto* copy = static_cast<CCPlaySE*>(action->copy());
  EXPECT_EQ("se_x.mp3", copy->getFileName());
  // copy() hands over an object the caller owns, so it is released here; the objects from create
  // and reverse are autoreleased and must not be.
  copy->release();
  EXPECT_EQ("se_x.mp3", static_cast<CCPlaySE*>(action->reverse())->getFileName());
}

}  // namespace

namespace {

// The switches and the navigation voice come from the player's settings in the local database.
TEST_F(SoundTest, TheSwitchesAreThePlayersSettings) {
  // Puts back the default services, which read the player's settings, in place of those the
  // fixture installed.
  FeatureServices::get().reset();
  ASSERT_TRUE(UserSettingData::getInstance()->setUserSettingDataForKey("se_flag", "0"));
  EXPECT_FALSE(FeatureServices::get().soundSettingEnabled("se_flag"));
  // A switch with no stored value counts as on; se_flag is off because "0" was stored for it just
  // above.
  EXPECT_TRUE(FeatureServices::get().soundSettingEnabled("bgm_flag"));
  EXPECT_EQ(0u, SoundManager::sharedSoundManager()->playSe("se_ok.mp3", false));
  EXPECT_TRUE(FeatureServices::get().naviVoiceEnabled());
  EXPECT_FLOAT_EQ(0.45f, FeatureServices::get().voiceVolume());
  // Both singletons are dropped so that the stored "0" is not carried in memory into a later test.
  UserSettingData::destroyInstance();
  Data::OtherDataManager::destroyInstance();
}

}  // namespace
