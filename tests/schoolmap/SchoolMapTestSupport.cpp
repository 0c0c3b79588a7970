// @file The school-map tests' fixture.
#include "tests/schoolmap/SchoolMapTestSupport.h"

#include <cstring>
#include <string>

#include "Classes/Work/UserRowStore.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/character/MCharacter.h"
#include "data/master/common/MConfig.h"
#include "data/master/school/MAppointmentClearAnimation.h"
#include "data/master/school/MArea.h"
#include "data/master/school/MChatDetail.h"
#include "data/master/school/MDailyNovel.h"
#include "data/master/school/MEventTimeZone.h"
#include "data/master/school/MMap.h"
#include "data/master/school/MMapWeather.h"
#include "data/master/school/MNormalTimeZone.h"
#include "data/master/school/MRookieDailyNovel.h"
#include "data/master/school/MWeather.h"
#include "data/user/IUserAccessDateCount.h"
#include "data/user/IUserMoney.h"
#include "data/user/IUserStatus.h"
#include "data/work/SchoolDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControlTypes.h"
#include "tests/support/MasterRows.h"

namespace schoolmaptest {

namespace {

// Prepares what the school-map tests run on: empty master and user tables, a settable game clock,
// rows, and layout files written into a folder of the caller's choice. SetUp creates the tables,
// so the row builders work only after it. Some builders store their row at once, while place and
// chat merely return one for the caller to complete and insert. The layout writers are independent
// of the fixture, but their files must exist before the class they describe is loaded. TearDown
// clears the shared data manager, which outlives each test.
template <size_t N>
void put(char (&field)[N], const char* text) {
  // Zeroing the whole field and copying at most N − 1 characters keeps the last byte zero, so the
  // text is terminated even when it is cut: a field of 4 given "night" holds "nig".
  std::memset(field, 0, N);
  std::strncpy(field, text, N - 1);
}

}  // namespace

// Binding is by name to a member of the document root, so the name must match the root class's
// letter for letter.
testsupport::LayoutNode layoutMember(const char* className, const std::string& name, float x, float y) {
  testsupport::LayoutNode node(className);
  node.member(name, kCCBTargetTypeDocumentRoot).position(x, y);
  return node;
}

// Gives the label a text property, though an empty one, so that a test sees text only once the
// code under test has written it.
testsupport::LayoutNode layoutLabel(const std::string& name, float x, float y) {
  testsupport::LayoutNode node = layoutMember("CCLabelTTF", name, x, y);
  node.propText("string", "");
  return node;
}

// The size is fixed, so buttons need centres at least 60 apart across or 40 apart upwards to keep
// a tap from meeting two of them. The tag lets several buttons share one selector.
testsupport::LayoutNode layoutButton(const std::string& name, const char* selector, int tag, float x, float y) {
  testsupport::LayoutNode made("CCControlButton");
  made.member(name, kCCBTargetTypeDocumentRoot)
      .tag(tag)
      .position(x, y)
      .propSize("preferedSize", 60, 40, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

// The base fixture is set up first and the tables follow. setLevel comes after them because it
// stores a status row, and IUserStatus is among the tables created above.
void SchoolMapTest::SetUp() {
  apitest::ApiTest::SetUp();
  using testsupport::createMasterTable;
  createMasterTable<MNormalTimeZone>();
  createMasterTable<MEventTimeZone>();
  createMasterTable<MMap>();
  createMasterTable<MArea>();
  createMasterTable<MPlace>();
  createMasterTable<MChat>();
  createMasterTable<MChatDetail>();
  createMasterTable<MMapWeather>();
  createMasterTable<MWeather>();
  createMasterTable<MDailyNovel>();
  createMasterTable<MRookieDailyNovel>();
  createMasterTable<MAppointmentClearAnimation>();
  createMasterTable<MCharacter>();
  createMasterTable<MConfig>();
  createMasterTable<IUserStatus>();
  createMasterTable<IUserMoney>();
  createMasterTable<IUserAccessDateCount>();
  setLevel(1);
  m_work.setDelegate(&m_answers);
}

// Detaches the delegate before clearing, so nothing is reported to m_answers while the data goes.
// The manager is a singleton: without clearAll a record made in one test would still be there in
// the next.
void SchoolMapTest::TearDown() {
  m_work.setDelegate(nullptr);
  Data::GameDataManager::sharedManager()->clearAll();
  apitest::ApiTest::TearDown();
}

// The parser takes the text for Japan time, which puts the moment nine hours too early for a UTC
// text; adding the offset makes up for it. "2020-06-15T03:00:05" is first read as 18:00:05 UTC of
// the day before and ends as 03:00:05 UTC, the same moment as setNowJst with
// "2020-06-15T12:00:05".
void SchoolMapTest::setNowUtc(const char* text) {
  ZelvothTime::sharedTime()->setNowTimeServer(ZelvothTime::getTimeFromAPIFormatJST(text) + ZelvothTime::kJapanOffsetSeconds);
}

void SchoolMapTest::setNowJst(const char* text) {
  ZelvothTime::sharedTime()->setNowTimeServer(ZelvothTime::getTimeFromAPIFormatJST(text));
}

size_t SchoolMapTest::logged(const std::string& text) {
  return engine::LogRecorder::getInstance()->countContaining(text);
}

void SchoolMapTest::config(const char* key, const std::string& value) {
  MConfig row;
  put(row.configKeyType, key);
  put(row.value, value.c_str());
  testsupport::insertRow(row);
}

// Starts from the cached status and changes the level alone, so what a test has set in the other
// fields survives a later call.
void SchoolMapTest::setLevel(int level) {
  IUserStatus row = Work::UserRowStore::cachedStatus();
  row.level = level;
  Work::UserRowStore::storeStatus(row);
}

// The suffix serves as the zone's name as well, so a test can recognise the zone by either. Both
// ends belong to the window, so a following zone must start at end + 1, as 43260 follows 43259.
void SchoolMapTest::normalZone(int id, int start, int end, const char* suffix) {
  MNormalTimeZone row;
  row.normalTimeZoneId = id;
  row.enableFlg = 1;
  row.startTime = start;
  row.endTime = end;
  put(row.fileSuffix, suffix);
  put(row.normalTimeZoneName, suffix);
  Data::SchoolDataWork().setMNormalTimeZone(row);  // in memory: the table would read the times as dates
}

// Returns the row without storing it; the caller can set further fields before inserting it. The
// same goes for chat, whereas character inserts its row itself.
MPlace SchoolMapTest::place(int placeId, int areaId, int openLevel, const char* openDatetime) {
  MPlace row;
  row.placeId = placeId;
  row.areaId = areaId;
  row.openLevel = openLevel;
  put(row.openDatetime, openDatetime);
  return row;
}

MChat SchoolMapTest::chat(int chatId, int placeId, int characterId) {
  MChat row;
  row.chatId = chatId;
  row.placeId = placeId;
  row.characterId = characterId;
  return row;
}

void SchoolMapTest::character(int characterId, const char* shortName) {
  MCharacter row;
  row.characterId = characterId;
  put(row.shortName, shortName);
  testsupport::insertRow(row);
}

void SchoolMapTest::oneMapOneArea() {
  MMap map;
  map.mapId = 1;
  put(map.startDatetime, "2000-01-01T00:00:00");
  put(map.endDatetime, "2030-01-01T00:00:00");
  testsupport::insertRow(map);
  MArea area;
  area.areaId = 10;
  // Ties the area to the map above; the two ids must stay equal for the area to belong to it.
  area.mapId = 1;
  testsupport::insertRow(area);
}

// An existing record is returned as it is, so changes made through the pointer add up over several
// calls within a test. After a first creation the manager is asked again, because the local record
// dies at the end of its block. The pointer should not be kept past TearDown, which clears the
// manager.
Data::SchoolMapGameData* SchoolMapTest::record() {
  Data::GameDataManager* manager = Data::GameDataManager::sharedManager();
  if (!manager->getSchoolMapGameData()) {
    Data::SchoolMapGameData fresh;
    manager->setSchoolMapGameData(&fresh);
  }
  return manager->getSchoolMapGameData();
}

// The rounds run first and the download data is cleared afterwards, so whatever they left there is
// gone on return. Tests read the answer from m_answers instead.
void SchoolMapTest::pumpAnswer(int rounds) {
  pump(rounds);
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
}

void writePlaceCharacterLayouts(const testsupport::TempDir& folder) {
  using testsupport::LayoutBuilder;
  using testsupport::LayoutNode;
  LayoutNode balloon = layoutMember("CCNode", "ccbNodeLightChat");
  LayoutNode text = layoutMember("CCLabelTTF", "ccbLabelLightChat");
  text.propText("string", "");
  balloon.child(layoutMember("CCSprite", "ccbSpriteLightChat")).child(text);
  // Built by hand because layoutButton fixes the size at 60 × 40 and requires a tag.
  LayoutNode button("CCControlButton");
  button.member("ccbCtlButtonCharacter", kCCBTargetTypeDocumentRoot)
      .position(160, 200)
      .propSize("preferedSize", 100, 200, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedCharacter:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode root("CCBPartsSchoolMapPlaceCharacter");
  // The icon is included by file name, which is why the second layout is written into the same
  // folder under exactly that name.
  root.child(balloon)
      .child(testsupport::documentSubFile("ccbPartsSchoolMapChatIcon", "CCBPartsSchoolMapChatIcon.ccbi"))
      .child(layoutMember("CCNode", "ccbNodeCharacter"))
      .child(button);
  // The balloon's timelines last 0.3 s each, longer than the icon's 0.2 s; a test that steps
  // frames to their end depends on these lengths.
  LayoutBuilder().sequence("FukidashiIn", 0.3f).sequence("FukidashiOut", 0.3f).sequence("Default Timeline", 0.1f)
      .root(root).writeTo(folder, "CCBPartsSchoolMapPlaceCharacter.ccbi");
  LayoutNode icon("CCBPartsSchoolMapChatIcon");
  for (const char* name : { "ccbSpriteIconChat", "ccbSpriteIconAppointment", "ccbSpriteChip" }) icon.child(layoutMember("CCSprite", name));
  LayoutBuilder iconBuilder;
  for (const char* name : { "chatFadeIn", "chatFadeOut", "appointmentFadeIn", "appointmentFadeOut" }) iconBuilder.sequence(name, 0.2f);
  iconBuilder.root(icon).writeTo(folder, "CCBPartsSchoolMapChatIcon.ccbi");
}

void writeAppointSelectLayout(const testsupport::TempDir& folder) {
  using testsupport::LayoutBuilder;
  using testsupport::LayoutNode;
  LayoutNode root("CCBPartsSchoolAppointSelectBase");
  for (int n = 1; n <= 4; ++n) {
    const std::string k = std::to_string(n);
    LayoutNode row("CCNode");
    // Rows 1 to 4 lie at y 320, 240, 160 and 80. The buttons have no position of their own and are
    // 60 high, so the 80 between rows leaves a gap of 20.
    row.member("ccbApoointNode" + k + "_", kCCBTargetTypeDocumentRoot).position(160, 400 - 80 * n);
    LayoutNode title("CCLabelTTF");
    // The non-empty text lets a test tell a title the code has written or emptied from one it
    // never touched.
    title.member("ccbAppointTitle" + k + "_", kCCBTargetTypeDocumentRoot).propText("string", "laid out");
    LayoutNode reward("CCLabelTTF");
    reward.member("ccbAppointReward" + k + "_", kCCBTargetTypeDocumentRoot).propText("string", "");
    LayoutNode button("CCBPartsButtonSoundTap");
    // The four buttons share pressedSelect:, so the tag n is what ties a press to its row.
    button.member("ccbAppointButton" + k + "_", kCCBTargetTypeDocumentRoot)
        .tag(n)
        .propSize("preferedSize", 200, 60, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressedSelect:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    row.child(title).child(reward).child(button);
    root.child(row);
  }
  LayoutBuilder builder;
  // One timeline for each of the four choices and three for the group, each 0.2 s long.
  for (const char* name : { "AppointSelect1", "AppointSelect2", "AppointSelect3", "AppointSelect4",
                            "AppointSelectAll_IN", "AppointSelectAll_OUT", "AppointSelectAll_LOOP" }) {
    builder.sequence(name, 0.2f);
  }
  builder.root(root).writeTo(folder, "CCBPartsSchoolAppointSelectBase.ccbi");
}

void writeAppointmentAcceptLayout(const testsupport::TempDir& folder) {
  using testsupport::LayoutBuilder;
  using testsupport::LayoutNode;
  LayoutNode body("CCBPartsContainerAppointmentAccept");
  LayoutNode sub = layoutMember("CCNode", "ccbSubPostionNode_");
  // The place label at x 60 lies far outside the node's width of 10, so a width set by the code is
  // easy to tell from the one laid out.
  sub.contentSize(10, 30)
      .child(layoutMember("CCScale9Sprite", "ccbSubPostion9Sprite_", 0, 0))
      .child(layoutLabel("ccbSubPostionArea_", 2, 0))
      .child(layoutLabel("ccbSubPostionPlace_", 60, 0));
  body.child(layoutLabel("ccbLabelAppointmentEndTime_"))
      .child(layoutLabel("ccbLabelCharacterEndTime_"))
      .child(layoutMember("CCNode", "ccbPostionNode_"))
      .child(sub);
  // No sequence is added here, unlike in the other layouts, so a test has no named timeline to
  // play on this one.
  LayoutBuilder().root(body).writeTo(folder, "CCBPartsContainerAppointmentAccept.ccbi");
}

void writeMessageWindowLayout(const testsupport::TempDir& folder) {
  using testsupport::LayoutBuilder;
  using testsupport::LayoutNode;
  LayoutNode window("CCBPartsNovelMsgWindow");
  window.child(layoutMember("CCSprite", "ccbSpriteTextBg"))
      .child(layoutMember("CCSprite", "ccbNameBackSprite"))
      .child(layoutLabel("ccbLabelName"))
      .child(layoutMember("CCBPartsMessageText", "ccbMessageText"))
      .child(layoutMember("CCSprite", "ccbVoiceMarkSprite"));
  // Idle lasts 0.5 s and the other three 0.2 s, so a step of 0.3 s from the start of "In" outlasts
  // it but would not outlast "Idle".
  LayoutBuilder().sequence("In", 0.2f).sequence("Idle", 0.5f).sequence("Out", 0.2f).sequence("typeOpacity", 0.2f)
      .root(window).writeTo(folder, "CCBPartsNovelMsgWindow.ccbi");
}

}  // namespace schoolmaptest
