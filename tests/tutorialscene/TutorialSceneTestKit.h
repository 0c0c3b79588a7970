// @file The tutorial scene tests' fixture: the development layouts and pictures in a sandbox, the
// loopback server, the sound middleware, a fresh tutorial manager and scene 100 recorded.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneInterceptRows.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsInputNameContainer.h"
#include "Classes/ccb/scene/noveltutorial/CCBSceneTutorial.h"
#include "Classes/ccb/scene/noveltutorial/TutorialManager.h"
#include "Classes/ccb/scene/noveltutorial/TutorialManagerDelegate.h"
#include "Classes/ccb/scene/novelScript/CCBSceneNovelScript.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/sound/Adx2.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/network/DataUpdateManager.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/TutorialDevLayouts.h"

namespace tutorialscenetest {

// Lets a test run the tutorial scene without the rest of the game around it. SetUp fills the
// sandbox and puts the shared managers in a known state; start() then writes a script and a
// one-step list, moves the manager to that step through a delegate that does nothing, and adds the
// scene. Leaving for the next scene is caught by an intercept row and noted in m_scenes. The
// remaining helpers find nodes and popups by tag, tap, and step frames or network rounds until
// something has happened.
struct NoScene : TutorialManagerDelegate {
  void showTutorialBtn() override {}
};

class TutorialSceneTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    setScene(102);
    CCFileUtils::sharedFileUtils()->setDefaultResourceRootPath(m_sandbox.bundlePath());
    // The writable folder is searched too, because start() writes the step list there and not into
    // the bundle.
    CCFileUtils::sharedFileUtils()->addSearchPath(m_sandbox.writablePath());
    CCFileUtils::sharedFileUtils()->addSearchPath(m_sandbox.bundlePath());
    JniHelper::setJavaVM(engine::JavaBridge::getInstance()->javaVM());
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    adx2_initialize();
    for (const auto& [name, layout] : devlayouts::all()) {
      const std::vector<unsigned char> bytes = layout.bytes();
      m_sandbox.bundle().write(name, std::string(bytes.begin(), bytes.end()));
    }
    for (const devlayouts::PlaceholderImage& image : devlayouts::images()) {
      // A failed assertion leaves SetUp at once and the test body is not run, so a missing picture
      // shows up here by its name and not as a puzzling failure later.
      ASSERT_TRUE(devlayouts::writeImage(image, m_sandbox.bundlePath() + "/")) << image.name;
    }
    // Drops the manager a former test used, so that the current step starts from the beginning.
    TutorialManager::releaseManager();
    // The handler captures this fixture, so TearDown has to remove the row before the fixture goes
    // away.
    SceneInterceptRows::get().setRow(CCBSceneTutorial::kSceneIdTutorialNext, [this](int id) {
      // As the tutorial's own row: the indicator the change showed goes.
      SceneManager::getInstance()->hideLoadingIndicator();
      SceneManager::getInstance()->hideLoadingIndicator();
      m_scenes.push_back(id);
      return true;
    });
    // Downloads count as finished and review mode is off unless a test says otherwise. A test that
    // needs another value sets it before start().
    Data::DataUpdateManager::sharedDataUpdateManager()->setUpdateStateForTests(3);
    Data::GameDataManager::sharedManager()->setAppVersionFlag(false);
  }
  // The scene goes first, while the managers and the sound its nodes may use still exist. The
  // middleware is shut down only after the sound manager has been reset, and the base fixture
  // closes last.
  void TearDown() override {
    testsupport::resetScene();
    SceneInterceptRows::get().removeRow(CCBSceneTutorial::kSceneIdTutorialNext);
    TutorialManager::releaseManager();
    Data::DataUpdateManager::releaseDataUpdateManager();
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    adx2_finalize();
    apitest::ApiTest::TearDown();
  }
  // One step with the script and skip type, made the manager's current step; the scene is added.
  CCBSceneTutorial* start(const std::string& scriptName, const std::string& script, int skipType = 1) {
    m_sandbox.bundle().write(scriptName, script);
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before getSceneData() reads it.
    std::ofstream(m_sandbox.writablePath() + "/tutorialSceneData.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><array><dict>"
        << "<key>SceneOrder</key><string>1</string><key>NetWorkNum</key><string>10</string>"
        << "<key>sptFileName</key><string>" << scriptName << "</string><key>skipType</key><string>" << skipType
        << "</string></dict></array></plist>\n";
    TutorialManager* manager = TutorialManager::sharedManager();
    manager->getSceneData();
    // The delegate is there only for the step change and is taken away at once, so the manager
    // keeps no pointer to a member of the fixture.
    manager->delegate = &m_noScene;
    manager->changeSceneNovl();
    manager->delegate = nullptr;
    CCBSceneTutorial* tutorial = CCBSceneTutorial::createFromCCB();
    if (tutorial) scene()->addChild(tutorial);
    testsupport::advanceSeconds(0.7f);  // the story starts half a second in
    return tutorial;
  }
  // Searches depth first below the tutorial, not the tutorial itself, and gives null when the tag
  // is not found. A child's own tag is tested before its children, but a whole branch is searched
  // before the next sibling: with children A and B, a match deep inside A wins over B.
  static CCNode* tagged(CCBSceneTutorial* tutorial, int tag) {
    std::function<CCNode*(CCNode*)> find = [&](CCNode* parent) -> CCNode* {
      CCArray* children = parent->getChildren();
      for (unsigned i = 0; children && i < children->count(); ++i) {
        auto* child = dynamic_cast<CCNode*>(children->objectAtIndex(i));
        if (!child) continue;
        if (child->getTag() == tag) return child;
        if (CCNode* found = find(child)) return found;
      }
      return nullptr;
    };
    return find(tutorial);
  }
  // Looks only at the direct children of the running scene, where the popups hang, and needs both
  // the class and the tag to match.
  CCBPartsPopupMaster* popup(int tag) const {
    CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      auto* found = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i));
      if (found && found->getTag() == tag) return found;
    }
    return nullptr;
  }
  // Gives an empty text both when the story has ended and its player is gone and when no line has
  // been logged yet.
  static std::string lastLine(CCBSceneTutorial* tutorial) {
    CCBSceneNovelScript* novel = tutorial->getNovel();
    return novel && !novel->getLog().empty() ? novel->getLog().back().message : "";
  }
  // The popup buttons share one height, so x alone picks the button. The popup gets half a second
  // to act before the caller looks.
  static void tapPopup(float x) {
    testsupport::TouchSimulator().tap(CCPoint(x, devlayouts::PopupPoints::kButtonsY));
    testsupport::advanceSeconds(0.5f);
  }
  // Pumps at most 400 rounds, so a condition that is never met ends as false instead of hanging.
  // The condition is asked once more after the loop and must therefore bear repeated calls without
  // side effects.
  bool until(const std::function<bool()>& done) {
    for (int round = 0; round < 400 && !done(); ++round) pump();
    return done();
  }
  // Opens the name entry of the last story and confirms the name and code.
  CCBSceneTutorial* confirmName(const std::string& code) {
    CCBSceneTutorial* tutorial = start(CCBSceneTutorial::kLastStory, "tutorialPopup inputName\nmessage 名前のあと\n");
    if (!tutorial) return nullptr;
    testsupport::advanceSeconds(0.5f);
    CCBPartsPopupMaster* entry = popup(CCBSceneTutorial::kPopupNameEntry);
    EXPECT_NE(nullptr, entry);
    // The failure is already noted, yet the tutorial is still returned, so callers that assert on
    // null carry on to their own checks.
    if (!entry) return tutorial;
    auto* content = dynamic_cast<CCBPartsInputNameContainer*>(entry->getContainer());
    EXPECT_NE(nullptr, content);
    if (content) content->setInitValue("まほう", code);
    // The entry popup has one button in the middle; the question that follows is answered with its
    // positive one, and that answer sets off the request.
    tapPopup(devlayouts::PopupPoints::kNeutralX);
    EXPECT_NE(nullptr, popup(CCBSceneTutorial::kPopupNameConfirm));
    tapPopup(devlayouts::PopupPoints::kPositiveX);
    return tutorial;
  }

  NoScene m_noScene;
  // The ids of intercepted scene changes in the order they came; a second change would show as a
  // second entry.
  std::vector<int> m_scenes;
};

}  // namespace tutorialscenetest
