// @file What the gift box tests share.
#include "tests/gift/GiftTestKit.h"

#include <cstdio>

#include "Classes/ccb/parts/popup/CCBPartsListPopupTableView.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/popup/PopupFeature.h"
#include "data/master/MDataManager.h"
#include "data/master/card/MCardEpisodeNovel.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/item/MConsumeItemEffect.h"
#include "data/master/user/MUserData.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserStatus.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "data/work/GiftDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/support/MasterRows.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace gifttest {

// The id is printed twice, as the id and inside the description, into a buffer of 320 bytes. Keep
// it short and free of quotes: a longer text would be cut off, and nothing is escaped.
std::string giftJson(const std::string& userGiftId, int type, int giftId, int count) {
  char text[320];
  std::snprintf(text, sizeof text,
                "{\"giftId\":%d,\"userId\":501,\"giftType\":%d,\"count\":%d,\"userGiftId\":\"%s\","
                "\"insertDatetime\":\"2024-05-01T10:20:00\",\"limitDate\":\"2024-06-01T00:00:00\","
                "\"description\":\"gift %s\"}",
                giftId, type, count, userGiftId.c_str(), userGiftId.c_str());
  return text;
}

// Fields not set here, such as the dates, stay zero from the initializer.
IUserGift gift(const char* userGiftId, int type, int giftId, int count) {
  IUserGift row {};
  std::snprintf(row.userGiftId, sizeof row.userGiftId, "%s", userGiftId);
  row.giftType = type;
  row.giftId = giftId;
  row.count = count;
  row.userId = kPlayer;
  return row;
}

// Keeps the order of the rows, so a comparison with a list of ids checks the order as well as the
// content.
std::vector<std::string> idsOf(const std::vector<IUserGift>& gifts) {
  std::vector<std::string> ids;
  for (const IUserGift& row : gifts) ids.emplace_back(row.userGiftId);
  return ids;
}

// The total is independent of the number of records. Two records under a total of 3 stand for the
// first page of a longer box.
std::string page(const std::vector<std::string>& gifts, int total) {
  std::string list;
  // The comma goes in front of each record but the first, so an empty page still gives a valid
  // "[]".
  for (const std::string& one : gifts) list += (list.empty() ? "" : ",") + one;
  return apitest::okReply("\"unopenedCount\":" + std::to_string(total) + ",\"unopenedUserGiftList\":[" + list + "]");
}

// The amounts follow the index: goldGifts(0, 2) gives "g0" with 100 and "g1" with 101. A following
// page starts at the next index, so ids do not repeat.
std::vector<std::string> goldGifts(int first, int count) {
  std::vector<std::string> gifts;
  for (int i = first; i < first + count; ++i) gifts.push_back(giftJson("g" + std::to_string(i), 10, 0, 100 + i));
  return gifts;
}

void GiftTest::SetUp() {
  // The base comes first, because the layouts are written into its sandbox.
  apitest::ApiTest::SetUp();
  std::string failed;
  // A fatal failure here ends SetUp, and the test body is then not run.
  ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
  testsupport::createMasterTable<MConsumeItem>();
  testsupport::createMasterTable<MConsumeItemEffect>();
  testsupport::createMasterTable<IUserConsumeItem>();
  testsupport::createMasterTable<IUserStatus>();
  testsupport::createMasterTable<MCardEpisodeNovel>();
  testsupport::createMasterTable<MCardEvolution>();
  // The gift rows and the chosen tab are kept outside the fixture, so they would carry over from
  // one test to the next.
  Data::GiftDataWork().clearIUserGiftListAll();
  Data::GiftDataWork().clearTUserGiftOpenedListAll();
  Data::GameDataManager::sharedManager()->clearGiftListGameData();
  PopupFeature::registerFeature();
}

// Clears what the tests put into shared managers, among it the level rows from setPlayerLevel(),
// before the base is torn down.
void GiftTest::TearDown() {
  CCBPartsListPopupTableView::resetRowContents();
  Data::MDataManager::sharedManager()->getMUserData()->clearMUserLevel();
  apitest::ApiTest::TearDown();
}

void GiftTest::answer() {
  // The versions arrive with the answer, so they can be forgotten only after it has been pumped.
  pump();
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
}

// The level links two places: the master row says how many cards the level allows, and the status
// says which level the player has. Both must be set, or the lookup of the card limit finds no row
// for the player.
void GiftTest::setPlayerLevel(int level, int maxCardNum) {
  MUserLevel row {};
  row.level = level;
  row.maxCardNum = maxCardNum;
  Data::MDataManager::sharedManager()->getMUserData()->setMUserLevel(row);
  // Works on a copy of the present status, so the fields other than the level keep their values.
  IUserStatus status = *Data::UserDataManager::sharedManager()->getMyUserData()->getMyUserStatus();
  status.level = level;
  Data::UserDataManager::sharedManager()->getMyUserData()->setUserStatus(status);
}

void GiftTest::setItem(int itemId, int maxCount, int held, int category) {
  MConsumeItem row {};
  row.itemId = itemId;
  row.maxCount = maxCount;
  row.itemCategoryType = category;
  std::snprintf(row.name, sizeof row.name, "item %d", itemId);
  testsupport::insertRow(row);
  // Without a row of the player's own, the whole maximum is room: a maximum of 10 with -1 gives
  // 10, while a maximum of 9 with 4 held gives 5.
  if (held < 0) return;
  IUserConsumeItem mine {};
  mine.userId = kPlayer;
  mine.itemId = itemId;
  mine.count = held;
  testsupport::insertRow(mine);
}

std::vector<std::string> GiftTest::popupTexts() {
  std::vector<std::string> texts;
  CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
  for (unsigned int i = 0; children && i < children->count(); ++i) {
    auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i));
    // Children that are not popups, and popups without a text label, are passed over.
    CCLabelTTF* label = popup ? popup->getContainerStringLabel() : nullptr;
    if (label) texts.emplace_back(label->getString());
  }
  return texts;
}

}  // namespace gifttest
