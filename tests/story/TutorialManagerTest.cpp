// @file The tutorial manager over fixture step files and a loopback server: steps, progress reports, resuming, scene 100 and the partner files.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneInterceptRows.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/scene/noveltutorial/NovelTutorialFeature.h"
#include "Classes/ccb/scene/noveltutorial/TutorialManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/DataUpdateManager.h"
#include "engine/platform/CCFileUtils.h"
#include "tests/api/ApiTestSupport.h"

namespace {

using apitest::okReply;
using testsupport::LoopbackReply;

constexpr int kUpdateApi = 169;
constexpr int kPartnerApi = 170;
constexpr int kDownloadScene = 300;

// One row of the step file. The order is the sort key, and a number of 0 means that nothing is
// reported for the step.
struct Step {
  int order;
  int number;
  const char* script;
};

struct ButtonDelegate : TutorialManagerDelegate {
  int shown { 0 };
  void showTutorialBtn() override { ++shown; }
};

class TutorialManagerTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    setScene(kDownloadScene);
    // The manager finds the plist files by bare name, so the sandbox folder they are written to
    // must be on the search path.
    CCFileUtils::sharedFileUtils()->addSearchPath(m_sandbox.writablePath());
    // The manager is a singleton that keeps its step list and position; dropping it makes the next
    // sharedManager() call start fresh.
    TutorialManager::releaseManager();
    NovelTutorialFeature::registerFeature();
    // The step scenes are recorded instead of opened.
    for (int scene : { 102, 120, 300, 4002 }) {
      // Returning true marks the change as handled, so the scene is not built. The row captures
      // this fixture and has to be removed in TearDown before the fixture is destroyed.
      SceneInterceptRows::get().setRow(scene, [this](int id) {
        m_scenes.push_back(id);
        return true;
      });
    }
    m_server.setReply(pathOf(kUpdateApi), LoopbackReply::json(okReply()));
    m_server.setReply(pathOf(kPartnerApi), LoopbackReply::json(okReply()));
    // The flag lives in a shared object, so a value left true by an earlier test would make the
    // checks for the tutorial's end pass by themselves.
    Data::DataUpdateManager::sharedDataUpdateManager()->setAfterTutorial(false);
  }
  void TearDown() override {
    for (int scene : { 102, 120, 300, 4002 }) SceneInterceptRows::get().removeRow(scene);
    TutorialManager::releaseManager();
    apitest::ApiTest::TearDown();
  }
  // The root goes in unescaped, so it must already be valid plist XML. The temporary stream is
  // closed at the end of its statement, which puts the file on disk before the function returns.
  void writeFile(const std::string& name, const std::string& root) {
    std::ofstream(m_sandbox.writablePath() + "/" + name)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" << root << "</plist>\n";
  }
  // Numbers are written as string elements, and no skip key is written, which lets the first test
  // check the value used when it is absent.
  void writeSteps(const std::vector<Step>& steps) {
    std::string array = "<array>";
    for (const Step& s : steps) {
      array += "<dict><key>SceneOrder</key><string>" + std::to_string(s.order) + "</string><key>NetWorkNum</key><string>" +
               std::to_string(s.number) + "</string><key>sptFileName</key><string>" + s.script + "</string></dict>";
    }
    writeFile("tutorialSceneData.plist", array + "</array>");
  }
  static TutorialManager* manager() { return TutorialManager::sharedManager(); }
  // The progress numbers reported so far.
  std::vector<int> reported() const {
    // Rebuilds the list from the server's log, so it covers the sends since the last clearLog() in
    // the order they arrived.
    std::vector<int> numbers;
    for (size_t i = 0; i < m_server.sendCount(pathOf(kUpdateApi)); ++i) {
      numbers.push_back(static_cast<int>(apitest::numberOf(bodyOf(pathOf(kUpdateApi), i), "progressType")));
    }
    return numbers;
  }
  // Six rounds, with no condition checked. They have to cover a whole chain of requests, such as
  // report 41, send the partner, report 50.
  void settle() { pump(6); }

  std::vector<int> m_scenes;
};

// The orders start with 3, 1, 2, so reading the file without sorting would begin at b.spt. Sorted,
// the numbers run 10, 0, 20, 41, 50, 71, 131, 1000, at indexes 0 to 7.
const std::vector<Step> kSteps = {
  { 3, 20, "b.spt" }, { 1, 10, "a.spt" }, { 2, 0, "" }, { 4, 41, "" }, { 5, 50, "c.spt" },
  { 6, 71, "" }, { 7, 131, "" }, { 8, 1000, "" },
};

TEST_F(TutorialManagerTest, TheStepsRunInOrderReportingTheirNumbers) {
  writeSteps(kSteps);
  Data::GameDataManager::sharedManager()->setTutorialStep(10);
  manager()->resumeCurrentTutorial();
  ASSERT_EQ(8u, manager()->getSceneList().size());
  EXPECT_EQ(10, manager()->getSceneList()[0].netWorkNum) << "sorted by scene order";
  EXPECT_EQ(1, manager()->getSceneList()[0].skipType) << "absent key";
  EXPECT_EQ(std::vector<int>{ 102 }, m_scenes);
  EXPECT_EQ("a.spt", manager()->getScriptFileName());
  EXPECT_TRUE(reported().empty()) << "the server's own step is not reported again";

  // The step without a number and without a script is passed over without a request.
  manager()->updateProgressAndChangeScene();
  settle();
  EXPECT_EQ(std::vector<int>{ 20 }, reported());
  EXPECT_EQ((std::vector<int>{ 102, 102 }), m_scenes);
  EXPECT_EQ("b.spt", manager()->getScriptFileName());

  // The partner step reports 41, sends partner 18 and moves on to 50.
  manager()->setCharacterId(3);
  manager()->updateProgressAndChangeScene();
  settle();
  // One call covers two steps: 41 has no script and leads on by itself, so 50 is reported within
  // the same settle().
  EXPECT_EQ((std::vector<int>{ 20, 41, 50 }), reported());
  // The id set just before was 3, yet 18 is sent and kept: the partner step puts in its own
  // character.
  EXPECT_EQ(18.0, apitest::numberOf(bodyOf(pathOf(kPartnerApi)), "characterId"));
  EXPECT_EQ(18, manager()->getCharacterId());
  EXPECT_EQ("c.spt", manager()->getScriptFileName());

  // The gacha step prepares the tutorial draw.
  manager()->updateProgressAndChangeScene();
  settle();
  EXPECT_EQ(4002, m_scenes.back());
  // Step 71 has an empty script in the file, so this name comes from the code.
  EXPECT_EQ("tutoreal_07_gacha_end.spt", manager()->getScriptFileName());
  Data::GachaGameDataStruct gacha;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getGachaGameData(&gacha));
  EXPECT_TRUE(gacha.tutorialDraw);

  // Scene 100 is the next step, through the intercept rows; the indicator it showed is gone.
  const int indicator = SceneManager::getInstance()->getIndicatorCount();
  SceneManager::getInstance()->changeScene(100, true);
  // Read before settle(), while the report of 131 is still under way: the count must be exactly
  // one above the earlier value. Two above would mean that the scene change left its own indicator
  // standing.
  EXPECT_EQ(indicator, SceneManager::getInstance()->getIndicatorCount() - 1) << "only the request's own";
  settle();
  EXPECT_EQ(120, m_scenes.back());
  SceneManager::getInstance()->changeScene(100, true);
  settle();
  EXPECT_EQ((std::vector<int>{ 20, 41, 50, 71, 131, 1000 }), reported());
  EXPECT_EQ(300, m_scenes.back());
  EXPECT_TRUE(Data::DataUpdateManager::sharedDataUpdateManager()->isAfterTutorial());
}

TEST_F(TutorialManagerTest, AReportedStepIsWhereARestartResumes) {
  writeSteps(kSteps);
  m_server.setReply(pathOf(kUpdateApi), LoopbackReply::json(okReply("\"progressType\":20")));
  Data::GameDataManager::sharedManager()->setTutorialStep(10);
  manager()->resumeCurrentTutorial();
  manager()->updateProgressAndChangeScene();
  settle();
  EXPECT_EQ(20, Data::GameDataManager::sharedManager()->getTutorialStep());
  // Dropping the manager loses its index, while the stored step stays in GameDataManager, as it
  // would for a restart.
  TutorialManager::releaseManager();
  m_scenes.clear();
  manager()->resumeCurrentTutorial();
  // Sorted, 20 sits behind 10 and the step with number 0, hence index 2.
  EXPECT_EQ(2, manager()->getCurrentIndex());
  EXPECT_EQ(std::vector<int>{ 102 }, m_scenes);
  EXPECT_EQ("b.spt", manager()->getScriptFileName());
  EXPECT_EQ(std::vector<int>{ 20 }, reported()) << "nothing sent for the resume";
}

TEST_F(TutorialManagerTest, AnUnknownProgressResumesByItsSize) {
  struct Case {
    int progress;
    int number;
    const char* script;
  };
  // Neither progress value occurs in the file. 5 falls back to 10, while 55 goes to the added 111
  // and not to 71, the next larger number.
  const Case cases[] = { { 5, 10, "a.spt" }, { 55, 111, "d.spt" } };
  std::vector<Step> steps = kSteps;
  steps.push_back({ 9, 111, "d.spt" });
  writeSteps(steps);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    TutorialManager::releaseManager();
    // reported() reads the log from its start, so the first case's 10 would otherwise show up in
    // the second.
    m_server.clearLog();
    m_scenes.clear();
    Data::GameDataManager::sharedManager()->setTutorialStep(c.progress);
    manager()->resumeCurrentTutorial();
    // Has to be checked before settle(), as the manager is in this state while the report is under
    // way.
    EXPECT_EQ(TutorialManager::kResuming, manager()->getRequestState());
    settle();
    EXPECT_EQ(std::vector<int>{ c.number }, reported()) << "the step is reported again before it runs";
    EXPECT_EQ(std::vector<int>{ 102 }, m_scenes);
    EXPECT_EQ(c.script, manager()->getScriptFileName());
  }
}

TEST_F(TutorialManagerTest, WithoutStepsTheTutorialEnds) {
  // The run without the file comes first, since a file once written stays in the sandbox for the
  // rest of the test.
  for (bool withFile : { false, true }) {
    SCOPED_TRACE(withFile);
    TutorialManager::releaseManager();
    m_scenes.clear();
    if (withFile) writeFile("tutorialSceneData.plist", "<array/>");
    Data::GameDataManager::sharedManager()->setTutorialStep(30);
    manager()->resumeCurrentTutorial();
    settle();
    EXPECT_EQ(std::vector<int>{ 300 }, m_scenes);
    EXPECT_TRUE(reported().empty()) << "no step number that does not exist";
    EXPECT_TRUE(Data::DataUpdateManager::sharedDataUpdateManager()->isAfterTutorial());
  }
}

TEST_F(TutorialManagerTest, WithADelegateAStoryStepOffersItsButton) {
  writeSteps(kSteps);
  ButtonDelegate button;
  manager()->delegate = &button;
  Data::GameDataManager::sharedManager()->setTutorialStep(10);
  manager()->resumeCurrentTutorial();
  EXPECT_EQ(1, button.shown);
  EXPECT_TRUE(m_scenes.empty());
  EXPECT_EQ("a.spt", manager()->getScriptFileName());
}

TEST_F(TutorialManagerTest, ThePartnerIsLookedUpInTheCharacterFile) {
  // No character id is set before the lookups, so the row must carry 18, the id a fresh manager
  // starts with.
  writeFile("tutorialCharacterData.plist",
            "<array><dict><key>characterId</key><string>18</string><key>headOffsetX</key><string>1.5</string>"
            "<key>headOffsetY</key><string>-2</string><key>name</key><string>ユメ</string><key>comment</key>"
            "<string>よろしくね</string><key>cardImagePath</key><string>card/yome18</string><key>gachaVoice</key>"
            "<string>voice/yome18.hca</string></dict></array>");
  TutorialManager::TutorialStandData stand;
  ASSERT_TRUE(manager()->getCharacterStandData(stand));
  EXPECT_EQ(18, stand.characterId);
  EXPECT_FLOAT_EQ(1.5f, stand.headOffsetX);
  EXPECT_FLOAT_EQ(-2.0f, stand.headOffsetY);
  EXPECT_EQ("card/yome18", manager()->getCharacterImagePath());
  Work::TutorialGachaData yome;
  ASSERT_TRUE(manager()->getGachaGameDataYome(&yome));
  EXPECT_EQ(11, yome.rarityType);
  EXPECT_STREQ("ユメ", yome.name);
  EXPECT_STREQ("voice/yome18.hca", yome.voicePath);
  manager()->setGachaGameData();
  ASSERT_EQ(1u, manager()->getTutorialGachaList().size()) << "no card rows: the partner alone";

  // The file has no row for 5. The lookups then return false or an empty path instead of keeping
  // the data of 18.
  manager()->setCharacterId(5);
  EXPECT_FALSE(manager()->getCharacterStandData(stand));
  EXPECT_EQ("", manager()->getCharacterImagePath());
  EXPECT_FALSE(manager()->getGachaGameDataYome(&yome));
}

}  // namespace
