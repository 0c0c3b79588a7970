// @file The map scene 5000: entry and the bird's-eye opening, the change of data against the remembered map, the music, areas and places, moves between maps, newly opened places, the header's time-zone notice and the mini room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneHistory.h"
#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/SchoolWork/SchoolMapSceneRules.h"
#include "Classes/Work/VothTutorialWork.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMap.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapFooter.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapOpenPlaceCell.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceSelect.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPopupCharacter.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolmapChangeTime.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/schoolMap/CCBSceneRizerSchoolMap.h"
#include "Classes/ccb/scene/schoolMap/SchoolMapFeature.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/sound/SoundManager.h"
#include "data/master/school/MArea.h"
#include "data/master/school/MMap.h"
#include "data/master/school/MPlace.h"
#include "data/local/OSchoolData.h"
#include "data/local/OtherDataManager.h"
#include "data/local/SchoolMapVer.h"
#include "data/work/SchoolDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/schoolmap/SchoolMapTestSupport.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace schoolmaptest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::LoopbackReply;
using Scene = CCBSceneRizerSchoolMap;

// Runs the school map scene inside the running director, on master rows and layouts written to a
// sandbox, with a test server giving the status answers. A test usually sets the remembered map
// through rememberCurrent(), enters the scene and steps frames or seconds until the expected mode
// is due. The remembered map, the player record, the previous scene id and the user defaults live
// outside the scene, so what is written there before enter() decides the mode it starts in. Where
// a request is expected, replyStatus() comes before the step that sends it and pumpAnswer() after.
constexpr int kArea = 10;
constexpr int kPlace = 100;
constexpr int kRoomArea = 30;
// An hour before the answers' "responseDatetime", which sets the game clock.
constexpr const char* kAnswerDay = "2024-05-01T11:00:00";

// The labels under `node` showing `text`.
CCLabelTTF* findLabel(CCNode* node, const std::string& text) {
  // The node itself is tested before its children, so the first match in depth-first order wins.
  // The text must be equal as a whole; a label that merely contains it does not count.
  if (auto* label = dynamic_cast<CCLabelTTF*>(node)) {
    if (text == label->getString()) return label;
  }
  // A null `node` ends here with null, which also covers an array element that is not a CCNode and
  // was cast to null in the loop.
  CCArray* children = node ? node->getChildren() : nullptr;
  for (unsigned int i = 0; children && i < children->count(); ++i) {
    if (CCLabelTTF* found = findLabel(dynamic_cast<CCNode*>(children->objectAtIndex(i)), text)) return found;
  }
  return nullptr;
}

// The timeline the part's own animation manager runs ("" for none).
std::string running(CCNode* part) {
  // The manager is looked up as the part's user object; a missing part, no user object or one of
  // another class all end as null.
  auto* manager = part ? dynamic_cast<CCBAnimationManager*>(part->getUserObject()) : nullptr;
  const char* name = manager ? manager->getRunningSequenceName() : nullptr;
  // A std::string must not be built from a null pointer, so a part that runs no timeline gives the
  // empty text.
  return name ? name : "";
}

// Popups are looked for under the running scene and not under the map scene. Null means either
// that no child has the tag or that the child is of another class.
CCBPartsPopupMaster* popupTagged(int tag) {
  return dynamic_cast<CCBPartsPopupMaster*>(CCDirector::sharedDirector()->getRunningScene()->getChildByTag(tag));
}

int nextScene() { return SceneManager::getInstance()->getNextSceneId(); }

// The fixture holds its own reference to the scene, so the object outlives removeFromParent() and
// removeAllChildren() until the next enter() replaces it or the fixture goes.
class MapSceneTest : public SchoolMapTest {
 protected:
  void SetUp() override {
    SchoolMapTest::SetUp();
    const testsupport::TempDir& bundle = m_sandbox.bundle();
    // All development layouts are written because entering the scene also loads its header, footer
    // and map parts, and later its popups.
    for (const auto& [name, layout] : devlayouts::all()) layout.writeTo(bundle, name);
    for (const char* path : { "map_a", "map_b" }) {
      for (const char* zone : { "noon", "night" }) {
        // Twelve images: two maps by two zones by three pieces, from map_a_noon_1.jpg to
        // map_b_night_3.jpg. The first part matches the path given to addMap(), the second the
        // suffix given to normalZone().
        for (int n = 1; n <= 3; ++n) {
          popupstest::writeImageTo(bundle, std::string(path) + "_" + zone + "_" + std::to_string(n) + ".jpg", 400, 20);
        }
      }
    }
    // The student popup gets a bare root with the two sequences, which is enough to open and close
    // it.
    LayoutBuilder().sequence("show", 0.2f).sequence("hide", 0.2f).root(LayoutNode("CCBPartsSchoolMapPopupCharacter"))
        .writeTo(bundle, "CCBPartsSchoolMapPopupCharacter.ccbi");
    // The setting names the area that leads to the mini room. It lies on map 1, so tests can tap
    // it without moving first.
    config("SCHOOL_MAP_TO_ROOM_AREA_ID", std::to_string(kRoomArea));
    setScene(5000);
    // 0 to 86399 are all the seconds of a day, so this zone holds at whatever time the clock
    // shows. A test that wants the zone to turn has to replace it.
    normalZone(3, 0, 86399, "noon");
    // The last two arguments are the left and right neighbours: map 1 leads right to 2 and map 2
    // leads left back to 1. The 0 matches no inserted map.
    addMap(1, "本校舎", "map_a", 0, 2);
    addMap(2, "裏庭", "map_b", 1, 0);
    addArea(kArea, 1, 500);
    // The x of 900 goes into the expected scroll offset of the tutorial test at the end.
    addArea(kRoomArea, 1, 900);
    addArea(20, 2, 300);
    testsupport::insertRow(place(kPlace, kArea, 1, "2000-01-01T00:00:00"));
    setNowJst(kAnswerDay);  // the game day of the answers' clock
    record()->activeMapId = 1;
    // Home is a previous scene that does not suppress the bird's-eye opening, so by default the
    // remembered flag alone decides about it.
    SceneManager::getInstance()->setPreviousSceneId(kSceneHome);
  }

  void TearDown() override {
    // The scene and any popup still open leave the running scene before the base class takes its
    // own state down.
    CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
    // Two tests move the tutorial progress, which is kept outside the fixture. Back at 0, the next
    // test starts with the mini room button off again.
    CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::VothTutorialWork::kProgressKey, 0);
    SchoolMapTest::TearDown();
  }

  static constexpr int kSceneHome = 1000;

  // The term from 2000 to 2030 surrounds the clock of 2024 that the tests use, so both maps are
  // within their dates.
  static void addMap(int id, const char* name, const char* path, int left, int right) {
    MMap map;
    map.mapId = id;
    putText(map.mapName, name);
    putText(map.mapImagePath, path);
    map.moveLeftMapId = left;
    map.moveRightMapId = right;
    putText(map.startDatetime, "2000-01-01T00:00:00");
    putText(map.endDatetime, "2030-01-01T00:00:00");
    testsupport::insertRow(map);
  }

  static void addArea(int id, int mapId, int x) {
    MArea area;
    area.areaId = id;
    area.mapId = mapId;
    area.positionX = x;
    area.positionY = 200;
    testsupport::insertRow(area);
  }

  // The remembered map as the scene would have left it on this game day at this zone.
  void rememberCurrent(int mapId = 1, const char* suffix = "noon") {
    // The update comes first: the lookup of the map and the update time copied below both rely on
    // the state it leaves.
    Work::SchoolWork().updateSchoolMap();
    Data::OldSchoolMapData* old = Data::GameDataManager::sharedManager()->getOldSchoolMapData();
    // An id without map data leaves the remembered map as it was.
    if (const Data::PartsSchoolMapData* map = Work::SchoolWork::getMapDataForMapId(mapId)) old->mapData = *map;
    putText(old->fileSuffix, suffix);
    // With the same time in both places the entry sees no new game day. Tests that want a
    // difference pass another map or suffix, or move the clock afterwards.
    old->updateTime = record()->updateTime;
    old->doOpening = false;  // no opening unless a test asks for it
  }

  static Data::OldSchoolMapData* old() { return Data::GameDataManager::sharedManager()->getOldSchoolMapData(); }

  // The scene in the running scene, with its second view built.
  Scene* enter() {
    // A scene that could not be created gives null here, and the tests stop on it with ASSERT_NE.
    m_scene.reset(Scene::createFromCCB());
    if (!m_scene) return nullptr;
    CCDirector::sharedDirector()->getRunningScene()->addChild(m_scene.get());
    // The second view is not there right after creation. Checks on what it adds, such as the arrow
    // to the next map, would come too early without these frames.
    testsupport::advanceFrames(2);
    return m_scene.get();
  }

  // Normal mode after an entry with nothing to announce.
  Scene* enterNormal() {
    rememberCurrent();
    Scene* scene = enter();
    if (scene) {
      // An ASSERT cannot be used in a function that returns a value, so a wrong mode is noted here
      // and the test goes on with the scene.
      EXPECT_EQ(Scene::kModeNormal, scene->getMode());
    }
    return scene;
  }

  void replyStatus() { m_server.setReply(pathOf(Work::SchoolWork::kApiMapStatus), LoopbackReply::json(apitest::okReply())); }
  // Counts what was sent to the status path. A count of 0 shows that a change was drawn from data
  // already at hand.
  size_t statusRequests() { return m_server.sendCount(pathOf(Work::SchoolWork::kApiMapStatus)); }

  // Declared before the scene pointer and therefore destroyed after it, so the layout files are
  // still there when the scene is released.
  testsupport::ScopedFileSandbox m_sandbox;
  engine::RetainPtr<Scene> m_scene;
};

TEST_F(MapSceneTest, TheFeatureRegistersTheSceneLoader) {
  // Taken out first, so that a loader registered earlier in the same run cannot satisfy the
  // lookup.
  SceneLoaderRegistry::remove("CCBSceneRizerSchoolMap");
  SchoolMapFeature::registerFeature();
  EXPECT_NE(nullptr, SceneLoaderRegistry::find("CCBSceneRizerSchoolMap"));
}

TEST_F(MapSceneTest, AnUnchangedMapOpensInNormalModeWithTheMusicOfTheZone) {
  struct Case {
    const char* suffix;
    const char* bgm;
  } cases[] = { { "noon", "bgm_map_ground_01.mp3" }, { "night", "bgm_map_ground_02.mp3" } };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.suffix);
    normalZone(3, 0, 86399, c.suffix);  // replaces the zone of that id
    rememberCurrent(1, c.suffix);
    old()->values[0] = -150;
    Scene* scene = enter();
    ASSERT_NE(nullptr, scene);
    EXPECT_EQ(Scene::kModeNormal, scene->getMode());
    EXPECT_EQ(c.bgm, SoundManager::sharedSoundManager()->getPlayingBgm());
    EXPECT_EQ(1, scene->getMap()->getMapData().map.mapId);
    EXPECT_TRUE(scene->getMap()->isTouchEnable());
    EXPECT_NE(nullptr, scene->getMap()->getArrowR()) << "the second view adds the arrow to map 2";
    EXPECT_FALSE(scene->getChangeRequest().pending);
    // Map, zone and day all agree with the remembered state, so there is nothing to ask the server
    // for.
    EXPECT_EQ(0u, statusRequests());
    scene->removeFromParent();
  }
}

TEST_F(MapSceneTest, TheBirdsEyeOpeningPlaysOnlyWithTheFlagAndNotFromThePlaceTheCasinoOrItself) {
  struct Case {
    bool flag;
    int previous;
    bool plays;
  } cases[] = { { true, 1000, true }, { true, 5002, false }, { true, 24000, false },
                { true, 5000, false }, { false, 1000, false } };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.flag << " from " << c.previous);
    rememberCurrent();
    // Set after rememberCurrent(), which clears the flag, and before enter(), which reads it.
    old()->doOpening = c.flag;
    SceneManager::getInstance()->setPreviousSceneId(c.previous);
    Scene* scene = enter();
    ASSERT_NE(nullptr, scene);
    EXPECT_EQ(c.plays ? Scene::kModeBirdView : Scene::kModeNormal, scene->getMode());
    EXPECT_EQ(!c.plays, scene->getHeader()->isVisible()) << "header and footer hide during the opening";
    EXPECT_TRUE(old()->doOpening) << "a cleared flag is set again after its one skip";
    if (c.plays) {
      // The extra 0.6 seconds reach past the opening itself, so that the mode and the header have
      // had time to come back.
      testsupport::advanceSeconds(CCBPartsSchoolMap::kBirdViewSeconds + 0.6f);
      EXPECT_EQ(Scene::kModeNormal, scene->getMode());
      EXPECT_TRUE(scene->getHeader()->isVisible());
    }
    scene->removeFromParent();
  }
}

TEST_F(MapSceneTest, AChangedMapDrawsTheRememberedMapFirstAndCrossFadesFromStepFourWithoutARequest) {
  // Map 2 is remembered while the record's active map is 1. This difference in ids is what makes
  // the entry start a change of data.
  rememberCurrent(2);
  old()->values[0] = -100;
  Scene* scene = enter();
  ASSERT_NE(nullptr, scene);
  EXPECT_EQ(2, scene->getMap()->getMapData().map.mapId) << "the remembered map first";
  EXPECT_EQ(Scene::kModeChangeData, scene->getMode());
  EXPECT_EQ(5, scene->getChangeDataStep()) << "straight to the cross-fade";
  EXPECT_EQ(1, scene->getMap()->getAddedMapData().map.mapId);
  // Checked while the fade still runs: the remembered state is already at map 1 although the
  // screen shows map 2 as the base and map 1 as the added one.
  EXPECT_EQ(1, old()->mapData.map.mapId) << "the remembered state takes the active map";
  testsupport::advanceSeconds(CCBPartsSchoolMap::kChangeDataSeconds + 0.2f);
  // The added map has now become the base, so the shown id went from 2 to 1.
  EXPECT_EQ(1, scene->getMap()->getMapData().map.mapId);
  EXPECT_EQ(Scene::kModeNormal, scene->getMode());
  EXPECT_FALSE(scene->getChangeRequest().pending);
  EXPECT_EQ(0u, statusRequests());
}

TEST_F(MapSceneTest, ANewGameDayAloneReloadsTheSceneAfreshWithoutTheOpening) {
  setNowJst("2024-04-30T11:00:00");  // the answer's clock is on the next game day, in the same zone
  rememberCurrent();
  Scene* scene = enter();
  ASSERT_NE(nullptr, scene);
  replyStatus();
  // Raised after the entry, because an entry with the flag set would start in the bird's-eye mode.
  // It also means that the false checked at the end must come from the reload.
  old()->doOpening = true;
  scene->headerChangeTimeZone();
  EXPECT_EQ(Scene::kModeChangeData, scene->getMode());
  EXPECT_EQ(0, scene->getChangeDataStep()) << "waiting for the status";
  pumpAnswer();
  EXPECT_EQ(1u, statusRequests());
  EXPECT_TRUE(scene->getChangeRequest().day);
  EXPECT_FALSE(scene->getChangeRequest().zone);
  // The wait spans the pause after the answer and the cross-fade, plus a margin of 0.3 seconds for
  // the reload to be asked for.
  testsupport::advanceSeconds(Scene::kChangeDataPause + CCBPartsSchoolMap::kChangeDataSeconds + 0.3f);
  EXPECT_EQ(5000, nextScene());
  // The false holds for one entry; the test of the opening above shows the entry setting it back
  // to true.
  EXPECT_FALSE(old()->doOpening) << "the reload skips the opening once";
}

TEST_F(MapSceneTest, ANewZonePlaysTheTimeChangeAndTheNavigationUnlessItWasDeclined) {
  struct Case {
    const char* name;
    bool row;
    bool declined;
    bool navigation;
  } cases[] = { { "no device row", false, false, false },
                { "shown", true, false, true },
                { "declined before", true, true, false } };
  // The zones' windows are times of the Japan day: "noon" from 09:00 until 12:00, "night" from
  // then on, so the answer's clock (past noon in Japan) turns the zone.
  normalZone(3, 32400, 43199, "noon");
  // The end lies before the start, so this window runs over midnight: from 43200, which is 12:00,
  // through 32399, which is 08:59:59.
  normalZone(4, 43200, 32399, "night");
  Data::OSchoolData* school = Data::OtherDataManager::sharedManager()->getOSchoolData();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The answer of the case before has moved the clock on, so each case goes back to 11:00. That
    // is second 39600, inside the "noon" window of 32400 to 43199.
    setNowJst(kAnswerDay);
    // The choice stored by the "shown" case would otherwise carry over into the next one.
    school->clearData();
    if (c.row) {
      SchoolMapVer row;
      row.dataId = 1;
      // The flag is true when the player has declined to see the popup again, so true means no
      // popup.
      row.timeChangePopupcheckFlg = c.declined;
      ASSERT_TRUE(school->setSchoolMapVer(row));
    }
    Scene* scene = enterNormal();
    ASSERT_NE(nullptr, scene);
    replyStatus();
    scene->headerChangeTimeZone();
    pumpAnswer();
    EXPECT_TRUE(scene->getChangeRequest().zone);
    EXPECT_FALSE(scene->getChangeRequest().day);
    // The margin is kept at 0.1 seconds so that the time-change part is still playing when it is
    // checked; the next half second takes it past its end.
    testsupport::advanceSeconds(Scene::kChangeDataPause + CCBPartsSchoolMap::kChangeDataSeconds + 0.1f);
    ASSERT_NE(nullptr, scene->getChangeTime()) << "the time-change part plays";
    EXPECT_NE(nullptr, scene->getChangeTime()->getParent());
    EXPECT_EQ("", SoundManager::sharedSoundManager()->getPlayingBgm()) << "the map music stops for it";
    testsupport::advanceSeconds(0.5f);
    EXPECT_EQ(nullptr, scene->getChangeTime()->getParent()) << "taken off at its end";
    CCBPartsPopupMaster* navigation = popupTagged(Scene::kPopupTimeZoneNavi);
    EXPECT_EQ(c.navigation, navigation != nullptr);
    if (navigation) {
      EXPECT_EQ(Scene::kModeChangeData, scene->getMode()) << "waits for the popup";
      // The check box is pressed while the popup is still open, and the stored row is read back at
      // once, before the popup closes.
      scene->pressedCheck(true);
      EXPECT_TRUE(school->getSchoolMapVerListAll().at(0)->timeChangePopupcheckFlg) << "the choice is stored";
      // The closing is reported straight to the scene, which has waited for it to leave the change
      // of data.
      scene->endRemovePopupAnimation(navigation, PopupMasterTypes::kPositive);
    }
    EXPECT_EQ(Scene::kModeNormal, scene->getMode());
    EXPECT_EQ(Work::SchoolMapSceneRules::kNightBgm, SoundManager::sharedSoundManager()->getPlayingBgm());
    EXPECT_STREQ("night", old()->fileSuffix);
    // Popups hang under the running scene, so removing the map scene alone would leave them. The
    // next case would then find the old navigation popup by its tag.
    CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
  }
}

TEST_F(MapSceneTest, TheHeadersNoticeWaitsWhileTheSceneIsBusyAndStartsOnceNormalModeReturns) {
  Scene* scene = enterNormal();
  ASSERT_NE(nullptr, scene);
  replyStatus();
  // The open student popup is what makes the scene busy although its mode stays normal.
  scene->footerBtnClicked(CCBPartsSchoolMapFooter::kActionStudents);
  scene->headerChangeTimeZone();
  EXPECT_EQ(Scene::kModeNormal, scene->getMode()) << "the student popup is open";
  // The notice is kept as a pending request, not dropped; closing the popup picks it up below.
  EXPECT_TRUE(scene->getChangeRequest().pending);
  auto* popup = dynamic_cast<CCBPartsSchoolMapPopupCharacter*>(
      CCDirector::sharedDirector()->getRunningScene()->getChildByTag(Scene::kStudentPopupTag));
  ASSERT_NE(nullptr, popup);
  EXPECT_FALSE(scene->getFooter()->getStudentsButton()->isEnabled());
  scene->schoolMapPopupCharacterClosePopupDelegate(popup);
  EXPECT_EQ(Scene::kModeChangeData, scene->getMode()) << "closing the popup starts it";
  EXPECT_FALSE(scene->getMap()->isTouchEnable());
  pumpAnswer();
  EXPECT_EQ(1u, statusRequests());
  EXPECT_EQ(2, scene->getChangeDataStep()) << "the half-second pause";
  // The clock moves from 11:00 to 12:00 of one day under a zone that covers the whole day, so
  // neither flag is set. The change then ends in normal mode without a reload or a time-change
  // part.
  EXPECT_FALSE(scene->getChangeRequest().day);
  EXPECT_FALSE(scene->getChangeRequest().zone);
  testsupport::advanceSeconds(Scene::kChangeDataPause + CCBPartsSchoolMap::kChangeDataSeconds + 0.3f);
  EXPECT_EQ(Scene::kModeNormal, scene->getMode()) << "step " << scene->getChangeDataStep();
  EXPECT_TRUE(scene->getHeader()->isVisible());
  // The callback is called by hand in normal mode, where no answer is awaited. It must log the
  // unexpected state and send nothing.
  scene->callbackApiMapStatusParam();
  EXPECT_EQ(1u, logged("Assert failed: 想定外ステータス")) << "an answer outside step 0";
}

TEST_F(MapSceneTest, NewlyOpenedPlacesPlayTheSequenceShowThePopupAndAreAnnouncedOnce) {
  testsupport::insertRow(place(kPlace + 1, kArea, 1, "2000-01-01T00:00:00"));
  // Writes -1 under the lock key of both places. The key is formatted with the constant of the
  // production code, so the test follows a change of its pattern.
  const auto lockedOnTheLastBuild = [] {
    for (int placeId : { kPlace, kPlace + 1 }) {
      char key[64];
      std::snprintf(key, sizeof key, Work::SchoolWork::kPlaceLockKeyFormat, placeId);
      CCUserDefault::sharedUserDefault()->setIntegerForKey(key, -1);
    }
  };
  lockedOnTheLastBuild();
  rememberCurrent();
  // Marked again because rememberCurrent() runs a map update of its own. The entry must once more
  // find both places locked before, or it would have nothing to announce.
  lockedOnTheLastBuild();
  Scene* scene = enter();
  ASSERT_NE(nullptr, scene);
  EXPECT_EQ(Scene::kModeOpenPlace, scene->getMode());
  ASSERT_EQ(2u, scene->getOpenPlaces().size());
  ASSERT_NE(nullptr, scene->getOpenPlaceAnim());
  EXPECT_EQ(Scene::kOpenPlaceAnimTag, scene->getOpenPlaceAnim()->getTag());
  // The scene keeps its own list of the two places, so the sequence and the popup still have their
  // data after the flags are gone.
  EXPECT_TRUE(Work::SchoolWork::getOpenPlaceList(record()->mapList).empty()) << "the flags are cleared first";
  const char* expected[] = { "in", "wait", "open" };
  for (const char* sequence : expected) {
    SCOPED_TRACE(sequence);
    EXPECT_EQ(std::string(sequence), running(scene->getOpenPlaceAnim()));
    // Comparing through std::string compares the text and not the pointers. "in" and "open" end
    // within 0.25 seconds, while "wait" is held for the scene's own time.
    testsupport::advanceSeconds(sequence == std::string("wait") ? Scene::kOpenPlaceWait + 0.05f : 0.25f);
  }
  CCBPartsPopupMaster* popup = popupTagged(Scene::kPopupOpenPlace);
  ASSERT_NE(nullptr, popup);
  CCNode* content = popup->getContainer();
  ASSERT_NE(nullptr, content);
  EXPECT_EQ(CCSize(270, 146 + 50), content->getContentSize()) << "50 higher for the second place";
  CCLabelTTF* title = findLabel(content, "新しい場所が解放されました");
  ASSERT_NE(nullptr, title);
  // Positions count from the bottom, so the title's place is the content height of 146 + 50 = 196
  // less 35 from the top, which is 161.
  EXPECT_FLOAT_EQ(196 - 35, title->getPositionY());
  std::vector<float> cellTops;
  CCArray* children = content->getChildren();
  for (unsigned int i = 0; children && i < children->count(); ++i) {
    if (auto* cell = dynamic_cast<CCBPartsSchoolMapOpenPlaceCell*>(children->objectAtIndex(i))) {
      cellTops.push_back(196 - cell->getPositionY());
    }
  }
  // Turned into distances from the top, the cells start at 89 and 139. The step of 50 is the same
  // 50 by which the popup grew.
  EXPECT_EQ((std::vector<float> { 89, 139 }), cellTops);
  scene->endRemovePopupAnimation(popup, PopupMasterTypes::kPositive);
  EXPECT_EQ(std::string("out"), running(scene->getOpenPlaceAnim()));
  testsupport::advanceSeconds(0.25f);
  EXPECT_EQ(Scene::kModeNormal, scene->getMode());
  EXPECT_EQ(nullptr, scene->getOpenPlaceAnim());
  EXPECT_TRUE(scene->getOpenPlaces().empty());
  scene->removeFromParent();

  // Entered without rememberCurrent() or new lock marks, so the scene meets just the state the
  // first one left behind.
  Scene* again = enter();
  ASSERT_NE(nullptr, again);
  EXPECT_EQ(Scene::kModeNormal, again->getMode()) << "announced once";
}

TEST_F(MapSceneTest, AnAreaTapZoomsOpensThePlaceSelectAndAPlaceOpensThePlaceScene) {
  Scene* scene = enterNormal();
  ASSERT_NE(nullptr, scene);
  // A copy, so that the pointer handed to the scene stays valid whatever happens to the map list
  // meanwhile.
  Data::PartsSchoolMapAreaData area = *Work::SchoolWork::getAreaDataForAreaId(1, kArea);
  scene->pressedAreaIcon(&area);
  EXPECT_EQ(Scene::kModeSelectPlace, scene->getMode());
  EXPECT_EQ(0, scene->getSelectPlaceStep());
  testsupport::advanceSeconds(2.0f);  // the zoom
  EXPECT_EQ(CCBPartsSchoolMapFooter::kViewTypePlaceSelectStudents, scene->getFooter()->getViewType());
  ASSERT_NE(nullptr, scene->getPlaceSelect());
  // The end of the drawing is reported by hand, which takes the selection to step 2, where the
  // back button and the places are used.
  scene->placeSelectDrawEnd();
  EXPECT_EQ(2, scene->getSelectPlaceStep());

  scene->footerBtnClicked(CCBPartsSchoolMapFooter::kActionBack);
  EXPECT_EQ(3, scene->getSelectPlaceStep());
  testsupport::advanceSeconds(2.0f);  // the way back
  EXPECT_EQ(Scene::kModeNormal, scene->getMode());
  EXPECT_EQ(CCBPartsSchoolMapFooter::kViewTypeMap, scene->getFooter()->getViewType());
  EXPECT_EQ(nullptr, scene->getPlaceSelect());

  // The second round also shows that the way back has left nothing that would stop the selection
  // from opening again.
  scene->pressedAreaIcon(&area);
  testsupport::advanceSeconds(2.0f);
  scene->placeSelectDrawEnd();
  Data::SchoolMapPlaceData chosen = area.placeList.at(0);
  scene->selectedPlace(&chosen);
  // Both ids must be in the record when the place scene is asked for, since that is where the
  // choice is kept across the change of scene.
  EXPECT_EQ(kArea, record()->selectAreaId);
  EXPECT_EQ(kPlace, record()->selectPlaceId);
  EXPECT_EQ(5002, nextScene());
}

TEST_F(MapSceneTest, TheFooterLeavesForTheHomeAndTheCasino) {
  struct Case {
    CCBPartsSchoolMapFooter::eFOOTER_ACTION action;
    int scene;
  } cases[] = { { CCBPartsSchoolMapFooter::kActionMypage, 1000 }, { CCBPartsSchoolMapFooter::kActionCasino, 24000 } };
  Scene* scene = enterNormal();
  ASSERT_NE(nullptr, scene);
  std::vector<long> asked;
  // The requested ids are collected from the history's reports, filtered by key. Both actions run
  // on the same scene, and the last id is the one compared.
  SceneHistory::setReporter([&asked](const std::string& key, long value) {
    if (key == "sceneId") asked.push_back(value);
  });
  for (const Case& c : cases) {
    scene->footerBtnClicked(c.action);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(c.scene, asked.back());
  }
  SceneHistory::setReporter(nullptr);
}

TEST_F(MapSceneTest, MovingMapsAsksFirstPlaysTheAnimationAndDrawsTheStoredMapWithoutARequest) {
  Scene* scene = enterNormal();
  ASSERT_NE(nullptr, scene);
  scene->pressedMoveMap(2);
  CCBPartsPopupMaster* popup = popupTagged(Scene::kPopupMoveMap);
  ASSERT_NE(nullptr, popup);
  // The question carries the name of the target, map 2, and not that of the map on show.
  EXPECT_NE(nullptr, findLabel(popup, "裏庭へ移動しますか？"));
  scene->pressedPopupPositiveButton(popup);
  EXPECT_EQ(Scene::kModeMoveMap, scene->getMode());
  ASSERT_NE(nullptr, scene->getMoveMapAnim());
  EXPECT_EQ(std::string("in"), running(scene->getMoveMapAnim()));
  testsupport::advanceSeconds(0.25f);
  // The map is swapped between "in" and "out". The scene, the record and the remembered state all
  // have to name map 2 by then, or a later entry would see a change.
  EXPECT_EQ(2, scene->getMap()->getMapData().map.mapId);
  EXPECT_EQ(2, record()->activeMapId);
  EXPECT_EQ(2, old()->mapData.map.mapId);
  EXPECT_EQ(0, old()->values[0]);
  testsupport::advanceSeconds(0.25f);  // "out"
  EXPECT_EQ(nullptr, scene->getMoveMapAnim());
  EXPECT_EQ(Scene::kModeNormal, scene->getMode());
  EXPECT_EQ(0u, statusRequests());

  // The reply is set only now, since the move itself must do without a request and the declined
  // one must send exactly one.
  replyStatus();
  scene->pressedMoveMap(1);
  scene->pressedPopupNegativeButton(popupTagged(Scene::kPopupMoveMap));
  EXPECT_EQ(Scene::kModeChangeData, scene->getMode()) << "declining starts the change of data";
  pumpAnswer();
  EXPECT_EQ(1u, statusRequests());
}

TEST_F(MapSceneTest, TheMiniRoomAreaWithTheButtonOffExplainsTheRequirement) {
  Scene* scene = enterNormal();
  ASSERT_NE(nullptr, scene);
  Data::PartsSchoolMapAreaData room = *Work::SchoolWork::getAreaDataForAreaId(1, kRoomArea);
  scene->pressedAreaIcon(&room);
  // Without the tutorial progress the tap opens the explanation instead of zooming, and the mode
  // stays as it was.
  EXPECT_EQ(Scene::kModeNormal, scene->getMode()) << "no place selection";
  CCBPartsPopupMaster* requirement = popupTagged(Scene::kPopupMiniRoom);
  ASSERT_NE(nullptr, requirement);
  EXPECT_NE(nullptr, findLabel(requirement, "ミニヴォスはメインミッション5 - 10クリア後に入れるようになるぞ！"))
      << "the built-in text with the missing mission's 5 and 10";
  EXPECT_NE(30000, nextScene());

  // The progress changes while the scene is already up. The next tap leads to the room without a
  // new entry, so the condition is not fixed when the scene is entered.
  Work::VothTutorialWork::setTutorialProgressType(Work::VothTutorialWork::kProgressRoom);
  scene->pressedAreaIcon(&room);
  EXPECT_EQ(30000, nextScene()) << "with the button on, the room opens";
}

TEST_F(MapSceneTest, AtTutorialStepTwentyOneTheRoomIsScrolledToX280AndClosingTheTutorialSendsStep31) {
  // Set before the entry, because the scroll position is checked right after it.
  Work::VothTutorialWork::setTutorialProgressType(Work::VothTutorialWork::kProgressSecondNovel);
  Scene* scene = enterNormal();
  ASSERT_NE(nullptr, scene);
  // The area's x is 900, so an offset of 280 - 900 = -620 brings it to x 280 on the screen.
  EXPECT_FLOAT_EQ(280 - 900, scene->getMap()->getScrollView()->getContentOffset().x);
  // The answer carries 31 as well, so the body is checked separately for what the scene sent, and
  // the stored progress for what it is afterwards.
  m_server.setReply(pathOf(Work::VothTutorialWork::kApiUpdate), LoopbackReply::json(apitest::okReply("\"progressType\":31")));
  scene->closeSimpleTutorial();
  pumpAnswer();
  CCDictionary* body = bodyOf(pathOf(Work::VothTutorialWork::kApiUpdate));
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(31, apitest::numberOf(body, "progressType"));
  EXPECT_EQ(31, Work::VothTutorialWork::getTutorialProgressType());
  EXPECT_EQ(30000, nextScene()) << "the answer goes on to the room";
}

}  // namespace
}  // namespace schoolmaptest
