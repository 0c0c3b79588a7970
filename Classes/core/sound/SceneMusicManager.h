// @file Which music and which navigation voice belong to a scene.
#pragma once

#include <string>

// The navigation voices that are not tied to a scene id.
enum ESceneVoiceId : int {
  kSceneVoice4Coma = 0,
  kSceneVoiceNotice = 1,
  kSceneVoiceShop = 2,
  kSceneVoiceExchangeShop = 3,
  kSceneVoiceGift = 4,
  kSceneVoiceHelp = 5,
  kSceneVoiceMyData = 6,
};

class SceneMusicManager {
 public:
  // Made on first use; making it sets the music volume to 0.7.
  static SceneMusicManager* sharedSceneMusicManager();

  // Plays the scene's music (looping), pauses it, or leaves the music playing, by the scene.
  void playSceneMusic(int sceneId);
  // With the navigation voice on, plays the scene's navigation voice after `delay` seconds.
  void playSceneVoiceFromSceneId(int sceneId, float delay);
  void playSceneVoice(ESceneVoiceId voiceId, float delay);

  // What playSceneMusic does for a scene: the file to play, or none.
  enum class MusicAction { Play, Keep, Pause };
  struct SceneMusicChoice {
    MusicAction action{ MusicAction::Play };
    std::string file;
  };
  static SceneMusicChoice musicForScene(int sceneId);
  // The navigation voice of a scene, "" for none.
  static std::string voiceForScene(int sceneId);
  static std::string voiceForId(int voiceId);

 private:
  SceneMusicManager();
};
