// @file The wish tests' fixture: tables, the player's items and the recorded platform.
#include "tests/wish/WishTestSupport.h"

#include <cstdio>

#include "Classes/Work/TalkWork.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/card/MSuperCooperationSkillSerif.h"
#include "data/master/common/MConfig.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/wish/MWishChallenge.h"
#include "data/master/wish/MWishChallengeGroup.h"
#include "data/master/wish/MWishChallengeItem.h"
#include "data/master/wish/MWishChallengeVoice.h"
#include "data/master/wish/MWishItem.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserCardDictionary.h"
#include "data/user/IUserCharacter.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserConsumeItemExpire.h"
#include "data/user/IUserGift.h"
#include "data/user/IUserMoney.h"
#include "data/user/IUserStatus.h"
#include "data/user/IUserTalk.h"
#include "data/user/MyUserData.h"
#include "data/work/CommonDataWork.h"
#include "data/work/ItemDataWork.h"
#include "tests/support/MasterRows.h"

namespace wishtest {

// Builds event rows dated around the game clock and prepares the tables, the player's items and a
// recording platform for tests that send wish requests. SetUp replaces five hooks of the one
// shared ClientPlatform with lambdas that append to m_platform, and TearDown puts the saved copy
// back. The config and item helpers write through the data work classes, so they need the tables
// that SetUp creates.
std::string at(long offset) { return ZelvothTime::getAPIFormat(ZelvothTime::sharedTime()->getNowTimeJST() + offset); }

// Negative offsets lie in the past: a start of -3600 with an end of 3600 makes an event that began
// an hour ago and ends in an hour. The date fields are fixed-size arrays, so snprintf is given
// their size and cuts anything longer.
MEvent wishEvent(int eventId, bool enabled, long start, long end, long publicStart, long publicEnd) {
  MEvent row;
  row.eventId = eventId;
  row.eventType = 10;
  row.enableFlg = enabled ? 1 : 0;
  std::snprintf(row.startDatetime, sizeof row.startDatetime, "%s", at(start).c_str());
  std::snprintf(row.endDatetime, sizeof row.endDatetime, "%s", at(end).c_str());
  std::snprintf(row.publicStartDatetime, sizeof row.publicStartDatetime, "%s", at(publicStart).c_str());
  std::snprintf(row.publicEndDatetime, sizeof row.publicEndDatetime, "%s", at(publicEnd).c_str());
  return row;
}

void WishTest::SetUp() {
  apitest::ApiTest::SetUp();
  setScene(150);  // requests go out without the data-version gate
  testsupport::createMasterTable<MEvent>();
  testsupport::createMasterTable<MConfig>();
  testsupport::createMasterTable<MConsumeItem>();
  testsupport::createMasterTable<MWishItem>();
  testsupport::createMasterTable<MWishChallenge>();
  testsupport::createMasterTable<MWishChallengeItem>();
  testsupport::createMasterTable<MWishChallengeGroup>();
  testsupport::createMasterTable<MWishChallengeVoice>();
  testsupport::createMasterTable<MSuperCooperationSkillSerif>();
  testsupport::createMasterTable<IUserCard>();
  testsupport::createMasterTable<IUserCardDictionary>();
  testsupport::createMasterTable<IUserCharacter>();
  testsupport::createMasterTable<IUserGift>();
  testsupport::createMasterTable<IUserStatus>();
  testsupport::createMasterTable<IUserMoney>();
  testsupport::createMasterTable<IUserConsumeItem>();
  testsupport::createMasterTable<IUserConsumeItemExpire>();
  testsupport::createMasterTable<IUserTalk>();
  Network::ClientPlatform& platform = Network::ClientPlatform::get();
  // Saved before the first hook is replaced. Saved any later, the copy would hold recording
  // lambdas and TearDown would put those back.
  m_saved = platform;
  platform.showLoadingIndicator = [this](bool, bool) { m_platform.push_back("show"); };
  platform.hideLoadingIndicator = [this] { m_platform.push_back("hide"); };
  platform.setTouchEnable = [this](bool enabled) { m_platform.push_back(enabled ? "touch on" : "touch off"); };
  // Records the scene before the message and drops the third argument, so scene 150 with the text
  // "x" becomes "error 150 x".
  platform.changeSceneForError = [this](const std::string& message, int sceneId, const std::string&) {
    m_platform.push_back("error " + std::to_string(sceneId) + " " + message);
  };
  platform.changeSceneForApiRetryError = [this](const std::string& message, int sceneId, int) {
    m_platform.push_back("retry " + std::to_string(sceneId) + " " + message);
  };
}

void WishTest::TearDown() {
  // The recording lambdas hold this fixture's pointer, so they must leave the shared platform
  // before the fixture is destroyed.
  Network::ClientPlatform::get() = m_saved;
  Work::TalkWork::destroyInstance();
  Data::GameDataManager::sharedManager()->clearAll();
  apitest::ApiTest::TearDown();
}

// Key and value are cut to the size of their fields, so a longer key would be stored under a
// shortened name.
void WishTest::setConfig(const char* key, const char* value) {
  MConfig config;
  std::snprintf(config.configKeyType, sizeof config.configKeyType, "%s", key);
  std::snprintf(config.value, sizeof config.value, "%s", value);
  Data::CommonDataWork::setMConfig(config);
}

// The row belongs to the current user id, the same id itemCount looks up. Changing the user
// between the two calls would hide the item.
void WishTest::setItem(int itemId, int count) {
  IUserConsumeItem row {};
  row.userId = Data::MyUserData::getMyUserId();
  row.itemId = itemId;
  row.count = count;
  Data::ItemDataWork().setIUserConsumeItem(row);
}

// Returns -1 when there is no row, which keeps a missing item apart from one whose stock is 0.
int WishTest::itemCount(int itemId) {
  IUserConsumeItem row {};
  return Data::ItemDataWork().getIUserConsumeItem(&row, Data::MyUserData::getMyUserId(), itemId) ? row.count : -1;
}

// A used-up item whose row remains still counts as present: 0 passes the test and -1 does not.
bool WishTest::hasItemRow(int itemId) { return itemCount(itemId) >= 0; }

}  // namespace wishtest
