// @file The home screen tests' fixture.
#include "tests/mypage/HomeTestKit.h"

#include <cstring>

#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardEpisodeNovel.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/school/MDailyMission.h"
#include "data/master/school/MDailyMissionCondition.h"
#include "data/master/school/MMainMission.h"
#include "data/master/school/MMainMissionCondition.h"
#include "data/master/school/MMissionConditionType.h"
#include "data/master/school/MMissionReward.h"
#include "data/master/talk/MTalkRoom.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserMainMission.h"
#include "data/user/IUserMainMissionDetail.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "tests/support/LoopbackReply.h"
#include "tests/support/MasterRows.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/HomeMenuDevLayouts.h"
#include "tools/dev-layouts/MypageDevLayouts.h"

namespace hometest {

// Prepares what a home screen needs to open in a test: layouts and pictures in the sandbox's
// packaged files, a fresh MyPageManager, and empty master and user tables for the tests to fill.
// The API fixture is set up first because it provides the sandbox and the server used here. The
// helpers build mission records, queue server answers, and look up log entries and popups.
// TearDown drops the manager again before the API fixture goes.
void HomeTest::SetUp() {
  apitest::ApiTest::SetUp();
  for (const auto& [name, layout] : devlayouts::all()) layout.writeTo(m_sandbox.bundle(), name);
  // The pictures come in three separate lists; a layout that names a picture from any of them
  // finds it in the same bundle folder.
  for (const auto* list : { &devlayouts::images(), &devlayouts::homeMenuImages(), &devlayouts::mypageImages() }) {
    for (const devlayouts::PlaceholderImage& image : *list) devlayouts::writeImage(image, m_sandbox.bundlePath());
  }
  // The manager is a singleton that holds home parameters, popup flags and the cached slide, so
  // one left by an earlier test would change what the next home shows.
  MyPageManager::destroyInstance();
  testsupport::createMasterTable<MMainMission>();
  testsupport::createMasterTable<MMainMissionCondition>();
  testsupport::createMasterTable<MDailyMission>();
  testsupport::createMasterTable<MDailyMissionCondition>();
  testsupport::createMasterTable<MMissionConditionType>();
  testsupport::createMasterTable<MMissionReward>();
  testsupport::createMasterTable<MConsumeItem>();
  testsupport::createMasterTable<MCard>();
  testsupport::createMasterTable<MCardEvolution>();
  testsupport::createMasterTable<MCardEpisodeNovel>();
  testsupport::createMasterTable<IUserCard>();
  testsupport::createMasterTable<IUserMainMission>();
  testsupport::createMasterTable<IUserMainMissionDetail>();
  testsupport::createMasterTable<MTalkRoom>();
}

void HomeTest::TearDown() {
  // Destroyed while the API fixture still stands, because the manager may hold nodes and data made
  // during the test.
  MyPageManager::destroyInstance();
  apitest::ApiTest::TearDown();
}

// The progress pair is current and then clear: mission(1, 1, 1, 3, 7) is main mission 1 with
// status 1, standing at 3 of 7. The single entry refers to condition 1 unless told otherwise.
Work::Mission HomeTest::mission(int missionId, int type, int status, int current, int clear, int conditionId) {
  Work::Mission made;
  made.missionId = missionId;
  made.missionType = type;
  made.missionStatus = status;
  Work::MissionProgress progress;
  progress.currentValue = current;
  progress.clearValue = clear;
  progress.missionConditionId = conditionId;
  made.missionProgressList.push_back(progress);
  return made;
}

void HomeTest::reply(int apiType, const std::string& members) {
  // Forgetting the versions announced by an earlier answer is what lets the next request out
  // without a download in between, so call this before each request and not once per test.
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  m_server.setReply(pathOf(apiType), testsupport::LoopbackReply::gzip(apitest::okReply(members)));
}

size_t HomeTest::logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }

// Searches the direct children of the running scene and no deeper, so a popup attached to another
// node is not found. Without a running scene the result is null.
CCNode* HomeTest::popupOfTag(int tag) {
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  return running ? running->getChildByTag(tag) : nullptr;
}

}  // namespace hometest
