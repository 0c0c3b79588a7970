// @file The guild-battle tests' fixture.
#include "tests/gvg/GvgTestKit.h"

#include <algorithm>

#include "Classes/Work/GvgManager.h"
#include "Classes/Work/GvgWork.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/event/MEvent.h"
#include "data/master/gvg/MGvgEvent.h"
#include "data/master/item/MConsumeItem.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/MyUserData.h"
#include "tests/support/MasterRows.h"

namespace gvgtest {

// Sets up the guild-battle tests' surroundings and gives them short ways to drive requests and
// read the outcome. SetUp swaps the platform's hooks for ones that append text to one list, which
// the counting and waiting helpers then search; TearDown puts the saved hooks back. Request kinds
// count from 1, so kind 1 maps to the first API id itself and kind 3 to that id plus 2.
int apiOf(int kind) { return Work::GvgWork::kFirstApiId + kind - 1; }

void holdItemsOfEveryCategory() {
  testsupport::createMasterTable<MConsumeItem>();
  testsupport::createMasterTable<IUserConsumeItem>();
  // Spelling out the pair type once gives the list its element type, which the bare braces after
  // it could not do.
  for (const auto& item : { std::pair<int, int> { 4, 2 }, { 7, 1 }, { 8, 6 }, { 9, 6 }, { 10, 6 }, { 11, 3 } }) {
    MConsumeItem row;
    row.itemId = item.first;
    row.itemCategoryType = item.second;
    testsupport::insertRow(row);
  }
  // Leaving out 9 means category 6 has three items but only two held, so listing and owning give
  // different results.
  for (int itemId : { 4, 7, 8, 10, 11 }) {
    IUserConsumeItem row;
    row.userId = Data::MyUserData::getMyUserId();
    row.itemId = itemId;
    row.count = 1;
    testsupport::insertRow(row);
  }
}

std::vector<int> itemIdsOf(const Work::ItemWork& work) {
  std::vector<int> ids;
  for (const MConsumeItem& row : work.getMConsumeItemList()) ids.push_back(row.itemId);
  return ids;
}

void GvgTest::SetUp() {
  apitest::ApiTest::SetUp();
  setScene(150);  // requests go out without the data-version gate
  testsupport::createMasterTable<MEvent>();
  testsupport::createMasterTable<MGvgEvent>();
  // Drops a manager left by an earlier test, so the next access starts from default values.
  GvgManager::releaseManager();
  Network::ClientPlatform& platform = Network::ClientPlatform::get();
  // The copy must be taken before the hooks below are replaced, or TearDown would restore the
  // recording ones.
  m_saved = platform;
  platform.showLoadingIndicator = [this](bool, bool) { m_platform.push_back("show"); };
  platform.hideLoadingIndicator = [this] { m_platform.push_back("hide"); };
  platform.setTouchEnable = [this](bool enabled) { m_platform.push_back(enabled ? "touch on" : "touch off"); };
  platform.changeSceneForError = [this](const std::string& message, int sceneId, const std::string& title) {
    m_platform.push_back("error " + std::to_string(sceneId) + " " + title + "|" + message);
  };
  platform.changeSceneForApiRetryError = [this](const std::string& message, int sceneId, int apiType) {
    m_platform.push_back("retry " + std::to_string(sceneId) + " " + std::to_string(apiType) + " " + message);
  };
  platform.changeSceneDirect = [this](int sceneId) { m_platform.push_back("direct " + std::to_string(sceneId)); };
}

void GvgTest::TearDown() {
  // The recording hooks capture this fixture, so they must be gone before it is destroyed.
  Network::ClientPlatform::get() = m_saved;
  GvgManager::releaseManager();
  Data::GameDataManager::sharedManager()->clearAll();
  apitest::ApiTest::TearDown();
}

void GvgTest::answer(int rounds) {
  pump(rounds);
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
}

// Stops at the first entry starting with "retry ", even one recorded before the call. After 60
// rounds without one it returns silently, so the caller has to check the outcome itself.
void GvgTest::pumpUntilGivenUp() {
  for (int round = 0; round < 60; ++round) {
    const bool given = std::any_of(m_platform.begin(), m_platform.end(),
                                   [](const std::string& entry) { return entry.rfind("retry ", 0) == 0; });
    if (given) return;
    answer(1);
  }
}

bool GvgTest::saw(const std::string& entry) const { return count(entry) > 0; }

// Compares whole entries, so scene, API id and message must all match.
size_t GvgTest::count(const std::string& entry) const {
  return static_cast<size_t>(std::count(m_platform.begin(), m_platform.end(), entry));
}

void GvgTest::replyTo(int apiType, const std::string& body) {
  m_server.setReply(pathOf(apiType), testsupport::LoopbackReply::json(body));
}

}  // namespace gvgtest
