// @file Which music and which navigation voice belong to a scene.
#include "Classes/core/sound/SceneMusicManager.h"

#include <cstdio>
#include <map>

#include "Classes/Work/RaidWork.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/sound/SceneMusic.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "platform/FeatureServices.h"

namespace {

using MusicAction = SceneMusicManager::MusicAction;
using SceneMusicChoice = SceneMusicManager::SceneMusicChoice;

// Wraps a file name as a looping-music choice; it takes both the literals of the tables and the
// names built by withEventId.
SceneMusicChoice play(const std::string& file) { return { MusicAction::Play, file }; }

// "...%d..." with an event id; the empty name when there is no such event (-1).
std::string withEventId(const char* format, int eventId) {
  // An id of -1 must not reach the format, or it would give a name such as "..._event-1.mp3".
  if (eventId == -1) return std::string();
  char name[128];
  // The format must hold exactly one %d. With event 12, "bgm_raid01_top_event%d.mp3" becomes
  // "bgm_raid01_top_event12.mp3"; snprintf keeps the result within the buffer and terminated.
  std::snprintf(name, sizeof name, format, eventId);
  return name;
}

bool isOneOf(int sceneId, std::initializer_list<int> ids) {
  for (int id : ids) {
    if (id == sceneId) return true;
  }
  return false;
}

// The quest walk plays the chance-zone music in chapters of type 2 and 5.
bool isChanceZoneQuest() {
  const Data::QuestGameData* quest = Data::GameDataManager::sharedManager()->getQuestGameData();
  // Without quest data the type counts as 0, which leads to the ordinary quest music.
  const int chapterType = quest ? static_cast<int>(quest->chapterType) : 0;
  return chapterType == Work::QUEST_CHAPTER_TYPE_BURST || chapterType == Work::QUEST_CHAPTER_TYPE_HIGH_BURST;
}

// The gacha top after a dice gacha whose result is still to be shown.
bool isGachaDiceResultPending() {
  Data::GachaGameDataStruct gacha;
  // The struct is filled by the getter, so its flag is looked at only when the getter reports
  // success; otherwise the result is false.
  return Data::GameDataManager::sharedManager()->getGachaGameData(&gacha) && gacha.isDiceResultPending();
}

// Scenes whose music depends on nothing but their id. The map is built on the first call and then
// shared; its values point to string literals, so they stay valid for the whole run.
const std::map<int, const char*>& fixedMusic() {
  static const std::map<int, const char*> table{
    { 2003, SceneMusic::kTheme },
    { 2101, SceneMusic::kTheme },
    { 18002, SceneMusic::kTheme },
    { 19002, SceneMusic::kPresentBgm },
    { 7005, SceneMusic::kQuest },
    { 7007, SceneMusic::kQuest },
    { 7002, SceneMusic::kQuestOpening },
    { 7008, SceneMusic::kQuestBoss },
    { 4001, SceneMusic::kGacha },
    { 4002, SceneMusic::kGacha },
    { 10100, SceneMusic::kGacha },
    { 4003, "bgm_gacha_purchase_normal.mp3" },
    { 4004, SceneMusic::kGachaSugoroku },
    { 4007, SceneMusic::kGachaOncemore },
    { 6000, SceneMusic::kPvp },
    { 6001, SceneMusic::kPvp },
    { 6003, SceneMusic::kPvp },
    { 6004, SceneMusic::kPvp },
    { 15005, SceneMusic::kGvgBgm },
    { 16008, SceneMusic::kGvgBgm },
    { 24000, SceneMusic::kCasinoTopBgm },
    { 24001, SceneMusic::kCasinoPlayBgm },
    { 26000, SceneMusic::kDicegameTopBgm },
    { 15000, SceneMusic::kWishTopBgm },
    { 15004, SceneMusic::kWishTopBgm },
    { 15001, "bgm_event_wish_quest.mp3" },
    { 15002, "bgm_event_wish_create.mp3" },
    { 15003, "bgm_event_wish_create.mp3" },
    { 20000, SceneMusic::kVothAtBgm },
    { 30000, "bgm_minivoth_top.mp3" },
  };
  return table;
}

}  // namespace

SceneMusicManager* SceneMusicManager::sharedSceneMusicManager() {
  static SceneMusicManager* manager = new SceneMusicManager();
  return manager;
}

// Fetching SoundManager here also constructs it if needed. Its constructor sets the volume from
// the user's settings, so the 0.7 comes after that and replaces it. The static lookups below do
// not create this object and leave the volume alone.
SceneMusicManager::SceneMusicManager() { SoundManager::sharedSoundManager()->setBackGroundMusicVolume(0.7f); }

// Decides without playing anything. The first match wins: scenes that keep the music, scenes that
// pause it, scenes that depend on game state or an event id, then the fixed table, and the main
// music for every other id. An entry added to fixedMusic has no effect if its id is already
// handled above the table lookup.
SceneMusicChoice SceneMusicManager::musicForScene(int sceneId) {
  // These scenes let the music of the scene before them run on, whatever it was.
  if (isOneOf(sceneId, { 0,     1,     2,     102,   150,   4005,  4006,  5000,  5002,  6002,  6008, 6050,
                         13001, 14005, 14008, 14009, 14010, 14011, 14505, 14511, 20001, 26003, 90014 })) {
    return { MusicAction::Keep, std::string() };
  }
  // Pausing keeps the name of the music in SoundManager. Going 6001, 6005, 6001 therefore pauses
  // "bgm_pvp_page.mp3" and then resumes it, as playBgm sees the same file again.
  if (isOneOf(sceneId, { 6005, 6006, 6007 })) return { MusicAction::Pause, std::string() };
  FeatureServices& services = FeatureServices::get();
  // Quest and gacha data are read at the moment of the call, so the same scene id can give
  // different music on the next visit.
  if (sceneId == 7000) return play(isChanceZoneQuest() ? SceneMusic::kQuestChanceZone : SceneMusic::kQuest);
  if (sceneId == 4000) return play(isGachaDiceResultPending() ? SceneMusic::kGachaSugorokuResult : SceneMusic::kGacha);
  if (sceneId == 13000) {
    Data::ProduceEventData produce;
    Data::GameDataManager::sharedManager()->getProduceEventGameData(&produce);
    return play(withEventId("bgm_produce01_top_event%d.mp3", produce.produceEventId));
  }
  if (isOneOf(sceneId, { 14000, 14002, 14003, 14004, 14006 })) {
    return play(withEventId("bgm_raid01_top_event%d.mp3", Work::RaidWork::getRaidEventId()));
  }
  // Uses the same event id as the raid scenes above but another file family: with event 3, scene
  // 14500 gives "bgm_rescue01_top_event3.mp3" and scene 14000 gives "bgm_raid01_top_event3.mp3".
  if (isOneOf(sceneId, { 14500, 14502, 14503, 14504, 14506 })) {
    return play(withEventId("bgm_rescue01_top_event%d.mp3", Work::RaidWork::getRaidEventId()));
  }
  if (isOneOf(sceneId, { 16000, 16002, 16003, 16007, 16009 })) {
    return play(withEventId("bgm_gvg_event%d_eventtop.mp3", services.gvgEventId()));
  }
  if (isOneOf(sceneId, { 16001, 16004, 16005 })) {
    return play(withEventId("bgm_gvg_event%d_battletop.mp3", services.gvgEventId()));
  }
  auto fixed = fixedMusic().find(sceneId);
  // An id in no list, such as 99999, ends here with "bgm_main.mp3".
  return play(fixed != fixedMusic().end() ? fixed->second : SceneMusic::kMain);
}

void SceneMusicManager::playSceneMusic(int sceneId) {
  SceneMusicChoice choice = musicForScene(sceneId);
  switch (choice.action) {
    case MusicAction::Keep:
      return;
    case MusicAction::Pause:
      SoundManager::sharedSoundManager()->pauseBgm();
      return;
    case MusicAction::Play:
      // Moving between scenes that share a file, such as 4001 and 4002, does not restart it,
      // because playBgm lets music that is already playing carry on.
      SoundManager::sharedSoundManager()->playBgm(choice.file.c_str(), true);
      return;
  }
}

std::string SceneMusicManager::voiceForScene(int sceneId) {
  static const std::map<int, const char*> table{
    { 2000, SceneVoice::kEnhance },         { 2002, SceneVoice::kEnhanceResult }, { 2100, SceneVoice::kEvolution },
    { 2102, SceneVoice::kEvolutionResult }, { 2200, SceneVoice::kDeck },          { 3000, SceneVoice::kAlbum },
    { 4000, SceneVoice::kGacha },           { 5000, SceneVoice::kSchoolMap },     { 6000, SceneVoice::kPvp },
    { 7005, SceneVoice::kQuest },           { 7007, SceneVoice::kQuest },         { 10000, SceneVoice::kChangeSetting },
  };
  auto found = table.find(sceneId);
  return found != table.end() ? found->second : std::string();
}

std::string SceneMusicManager::voiceForId(int voiceId) {
  // Indexed by ESceneVoiceId, so the order here must follow the values of that enum: 0 is k4Coma
  // and 6 is kMyData. A new voice needs its entry in both places.
  static const char* const kVoices[]{ SceneVoice::k4Coma,        SceneVoice::kNotice, SceneVoice::kShop,
                                      SceneVoice::kExchangeShop, SceneVoice::kGift,   SceneVoice::kHelp,
                                      SceneVoice::kMyData };
  // Valid ids run from 0 to the table size less one; 7 or -1 gives the empty name instead of
  // reading outside the array.
  if (voiceId < 0 || voiceId >= static_cast<int>(sizeof kVoices / sizeof kVoices[0])) return std::string();
  return kVoices[voiceId];
}

void SceneMusicManager::playSceneVoiceFromSceneId(int sceneId, float delay) {
  // This switch is checked when the voice is asked for; the separate "voice_flag" setting is
  // checked later, when the delay is over.
  if (!FeatureServices::get().naviVoiceEnabled()) return;
  std::string voice = voiceForScene(sceneId);
  // Leaving early matters because playVoiceWhtiDelay overwrites the one pending name: a scene
  // without a voice would otherwise wipe a voice still waiting for its delay.
  if (voice.empty()) return;
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceWhtiDelay(voice.c_str(), delay);
}

void SceneMusicManager::playSceneVoice(ESceneVoiceId voiceId, float delay) {
  if (!FeatureServices::get().naviVoiceEnabled()) return;
  // Any other value plays an empty name, as the table has no voice for it.
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceWhtiDelay(voiceForId(voiceId).c_str(), delay);
}
