// @file The scene-intercept tests' fixture: the intercept manager registered, a running base scene, the development layouts and the loopback server.
#pragma once

#include <string>

#include "Classes/SceneManager/SceneInterceptManager.h"
#include "tests/api/DownloadTestSupport.h"

class BasicScene;
class CCBPartsPopupMaster;
class SceneManager;

namespace intercepttest {

// The server-client download fixture with the scene tables, the development layouts (the popup
// master and the download popup), the intercept manager registered with the scene manager as at
// launch, and a base scene of `firstScene()` running on a tall screen.
class InterceptTest : public apitest::DownloadTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  static SceneManager* scenes();
  static SceneInterceptManager* intercept();
  // The id of the running base scene; -1 when none runs.
  static int runningSceneId();
  // Frames (and finished transfers) until a new base scene of `id` runs and has entered.
  bool landsOn(int id);
  // Frames until every fade of a change has ended.
  static void settle();
  static size_t logLinesContaining(const std::string& text);
  // The announced versions with the school resources' version.
  static void announceSchool(int version);
  // A stored version of a resource group.
  static void storeVersion(int group, int version);
  // Serves a file at "/files/<name>" and answers its address.
  std::string serveFile(const std::string& name, const std::string& bytes);
  // The popup on the running scene; null when none is open.
  static CCBPartsPopupMaster* openPopup();
  // Taps the neutral button of the open popup; false when there is none.
  static bool tapNeutralButton();

  void runBasicScene(int id);

 private:
  // The features' collectors, put back after each test, which starts with none.
  SceneInterceptManager::Collectors m_featureCollectors;
};

}  // namespace intercepttest
