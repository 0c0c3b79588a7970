// @file The guild-battle scene tests' fixture.
#include "tests/gvg/GvgSceneKit.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GvgManager.h"
#include "Classes/ccb/scene/gvg/GvgFeature.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/card/MCardEvolution.h"
#include "engine/scene/CCScene.h"
#include "tests/support/FrameStepper.h"

namespace gvgtest {

namespace {

// Builds event rows whose dates move with the game clock, and sets up and takes down the
// singletons that scene tests rely on. Offsets are seconds from now in Japan time, formatted as
// the API writes dates. SetUp creates the scene tables before the scene manager, and TearDown lets
// the last scene go before it destroys them.
std::string at(long offset) { return ZelvothTime::getAPIFormat(ZelvothTime::sharedTime()->getNowTimeJST() + offset); }

}  // namespace

MEvent gvgEventRow(int eventId, long start, long end) {
  MEvent row {};
  row.eventId = eventId;
  row.eventType = 7;
  row.enableFlg = 1;
  std::snprintf(row.startDatetime, sizeof row.startDatetime, "%s", at(start).c_str());
  std::snprintf(row.endDatetime, sizeof row.endDatetime, "%s", at(end).c_str());
  std::snprintf(row.publicStartDatetime, sizeof row.publicStartDatetime, "%s", at(start).c_str());
  // The public end is one day (86400 seconds) after the event's end: an end of 3600 gives 90000
  // seconds from now.
  std::snprintf(row.publicEndDatetime, sizeof row.publicEndDatetime, "%s", at(end + 86400).c_str());
  return row;
}

void GvgSceneTest::SetUp() {
  PvpFieldTest::SetUp();
  createTable(Data::MasterRowLayout<MCardEvolution>::get());
  GvgManager::releaseManager();
  BasicScene::setMissingScreensExpected(true);
  SceneConst::createInstance()->create();
  SceneManager::createInstance();
  GvgFeature::registerFeature();
}

void GvgSceneTest::TearDown() {
  // The empty scene takes over during the frames stepped next, so the test's scene leaves while
  // the managers it may use still exist.
  CCDirector::sharedDirector()->replaceScene(CCScene::create());
  testsupport::advanceFrames(2);
  SceneManager::destroyInstance();
  SceneConst::destroyInstance();
  BasicScene::setMissingScreensExpected(false);
  GvgManager::releaseManager();
  Data::GameDataManager::sharedManager()->clearAll();
  PvpFieldTest::TearDown();
}

void GvgSceneTest::run(int id) {
  CCDirector::sharedDirector()->replaceScene(BasicScene::create(id));
  testsupport::advanceFrames(1);
  // Set after the frame that brings the scene in; the scene was placed through the director, so
  // the manager has to be told the id.
  SceneManager::getInstance()->setCurrentSceneId(id);
}

size_t GvgSceneTest::changesTo(int id) {
  const auto& ids = SceneManager::getInstance()->getHistory().ids();
  return static_cast<size_t>(std::count(ids.begin(), ids.end(), id));
}

}  // namespace gvgtest
