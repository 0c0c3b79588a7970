// @file What the raid parts' tests share.
#include "tests/raid/RaidPartsTestKit.h"

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/MDataManager.h"
#include "data/master/event/MEvent.h"
#include "data/master/raid/MRaidEvent.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCScene.h"

namespace raidtest {

namespace {

// Builds the surroundings the raid parts run in and gives the tests short ways to fill and read
// them. SetUp puts the scene singletons, a fixed game clock and two empty master tables on top of
// the popup fixture; addRaidEvent then fills the tables with times counted from that clock, so the
// clock has to be set first. The singletons outlive a single test, so TearDown clears them before
// the base fixture goes.
std::string at(long offset) { return ZelvothTime::getAPIFormat(ZelvothTime::sharedTime()->getNowTimeJST() + offset); }

}  // namespace

void RaidPartsTest::SetUp() {
  PopupsTest::SetUp();
  SceneManager::destroyInstance();
  SceneConst::createInstance()->create();
  SceneManager::createInstance()->create();
  ZelvothTime::destroyInstance();
  ZelvothTime::sharedTime()->setNowTimeServer("2026-12-30T12:00:00");
  createTable(Data::MasterRowLayout<MEvent>::get());
  createTable(Data::MasterRowLayout<MRaidEvent>::get());
}

void RaidPartsTest::TearDown() {
  Data::GameDataManager::clearAll();
  SceneManager::destroyInstance();
  SceneConst::destroyInstance();
  ZelvothTime::destroyInstance();
  PopupsTest::TearDown();
}

void RaidPartsTest::writeLayout(const std::string& name, const testsupport::LayoutBuilder& layout) const {
  layout.writeTo(m_files.bundle(), name + ".ccbi");
}

void RaidPartsTest::addRaidEvent(int eventId, bool running, int raidType) {
  const std::string id = std::to_string(eventId);
  // An ended event ran from two hours to one hour ago, yet its public period lasts three more
  // days. A part that looked at the public dates would therefore still take it for running, and
  // the tests would notice.
  insertRow("MEvent", { { "eventId", id }, { "eventType", "5" }, { "enableFlg", "1" },
                        { "startDatetime", at(running ? -3600 : -7200) }, { "endDatetime", at(running ? 86400 : -3600) },
                        { "publicStartDatetime", at(-7200) }, { "publicEndDatetime", at(86400 * 3) } });
  insertRow("MRaidEvent", { { "eventId", id }, { "raidType", std::to_string(raidType) } });
}

std::vector<int> RaidPartsTest::askedScenes() {
  const auto& ids = SceneManager::getInstance()->getHistory().ids();
  // Returned as a copy, so a list taken before a tap does not grow with later requests.
  return std::vector<int>(ids.begin(), ids.end());
}

std::vector<CCBPartsPopupMaster*> RaidPartsTest::popups() const {
  std::vector<CCBPartsPopupMaster*> found;
  CCArray* children = scene()->getChildren();
  // A null child list ends the loop at once and gives an empty result.
  for (unsigned i = 0; children && i < children->count(); ++i) {
    if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i))) found.push_back(popup);
  }
  return found;
}

long RaidPartsTest::now() { return ZelvothTime::sharedTime()->getNowTimeJST(); }

testsupport::LayoutNode memberNode(const std::string& className, const std::string& name, float x, float y) {
  testsupport::LayoutNode made(className);
  made.member(name, kCCBTargetTypeDocumentRoot).position(x, y);
  return made;
}

}  // namespace raidtest
