// @file The tutorial's step list, its progress on the server and the step scenes; the partner and the tutorial gacha cards.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/TutorialDelegate.h"
#include "Classes/Work/TutorialWork.h"
#include "Classes/ccb/scene/noveltutorial/TutorialManagerDelegate.h"

class CCDictionary;

// Leads a new player through the steps of "tutorialSceneData.plist", reports each reached step
// to the server and resumes at the server's progress after a restart. Lives for the process;
// releaseManager() is for tests. GL thread only.
class TutorialManager : public Work::TutorialDelegate {
 public:
  static constexpr const char* kSceneDataFile = "tutorialSceneData.plist";
  static constexpr const char* kCharacterDataFile = "tutorialCharacterData.plist";
  static constexpr const char* kGachaDataFile = "tutorialGachaData.plist";
  static constexpr int kDefaultCharacterId = 18;
  static constexpr int kEndProgress = 1000;

  enum RequestState { kIdle = 0, kUpdating = 1, kPartnerInFlight = 2, kResuming = 3 };

  struct TutorialSceneData {
    int sceneOrder { 0 };
    int netWorkNum { 0 };
    std::string sptFileName;
    int skipType { 1 };
    bool dlImageInvisible { false };
  };

  struct TutorialStandData {
    int characterId { 0 };
    float headOffsetX { 0.0f };
    float headOffsetY { 0.0f };
  };

  static TutorialManager* sharedManager();
  static void releaseManager();
  ~TutorialManager() override;
  TutorialManager(const TutorialManager&) = delete;
  TutorialManager& operator=(const TutorialManager&) = delete;

  void setCharacterId(int characterId) { m_characterId = characterId; }
  int getCharacterId() const { return m_characterId; }

  // Reads the step list afresh (empty when the file is missing), sorted by scene order.
  void getSceneData();
  void resumeCurrentTutorial();
  // Finds the server's progress in the step list; see the source for the fallback.
  bool setProgressByServerProgress();
  void selectTutorial();
  void changeSceneNovl();
  // Moves to the next step, reporting it to the server when it has a number.
  void updateProgressAndChangeScene();

  // Work::TutorialDelegate
  void tutorialRequestComplete() override;
  void tutorialResourceDownLoadSuccess() override;

  // A copy of the current step (an empty step past the end of the list).
  TutorialSceneData getCurrentSceneData() const;
  const std::vector<TutorialSceneData>& getSceneList() const { return m_sceneList; }
  int getCurrentIndex() const { return m_currentIndex; }
  int getRequestState() const { return m_requestState; }
  int getServerProgress() const { return m_serverProgress; }

  bool getCharacterStandData(TutorialStandData& out);
  std::string getCharacterImagePath();
  bool getGachaGameDataYome(Work::TutorialGachaData* out);
  void setGachaGameData();

  const std::string& getScriptFileName() const { return m_scriptFileName; }
  std::vector<Work::TutorialGachaData>& getTutorialGachaList() { return m_gachaList; }
  bool isGachaStoryStarted() const { return m_gachaStoryStarted; }
  void setGachaStoryStarted(bool started) { m_gachaStoryStarted = started; }
  Work::TutorialWork& getWork() { return m_work; }

  // Not owned; told before a story step starts (null: the tutorial scene opens).
  TutorialManagerDelegate* delegate { nullptr };

 private:
  TutorialManager();
  bool isInsideList(int index) const;
  void actAsEnd();
  // The partner's dictionary of the character data file; null when it has none.
  CCDictionary* partnerDictionary();
  static void changeScene(int sceneId);

  static TutorialManager* m_instancePtr;

  int m_requestState { kIdle };
  Work::TutorialWork m_work;
  std::string m_scriptFileName;
  std::vector<Work::TutorialGachaData> m_gachaList;
  bool m_gachaStoryStarted { false };
  int m_serverProgress { 0 };
  int m_currentIndex { 0 };
  int m_characterId { kDefaultCharacterId };
  std::vector<TutorialSceneData> m_sceneList;
};
