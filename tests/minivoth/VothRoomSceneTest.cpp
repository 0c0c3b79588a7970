// @file Tests of the mini-room scene on fixture layouts against a loopback server: opening through
// the scene registry, own room and visits, the view-type table as the scene applies it, footers,
// likes, the interior download after an add, the pinch settling and the in-room tutorial.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GreetingWork.h"
#include "Classes/Work/MiniVothDownloadWork.h"
#include "Classes/Work/MiniVothWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/VothTutorialWork.h"
#include "Classes/ccb/parts/greeting/CCBPartsGreetingGetCoin.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsRoom.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemList.h"
#include "Classes/ccb/parts/miniVoth/VothRoomViewTable.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothGreeting.h"
#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothRoomEtc.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsSimpleTutorial.h"
#include "data/master/minivoth/MMinivothCommunication.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapFooter.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapHeader.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/miniVoth/CCBSceneVothRoom.h"
#include "Classes/ccb/scene/miniVoth/MiniVothFeature.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/core/sound/SoundManager.h"
#include "data/local/OtherDataManager.h"
#include "data/master/character/MCharacter.h"
#include "data/master/common/MConfig.h"
#include "data/master/minivoth/MMiniVothData.h"
#include "data/master/shop/MShop.h"
#include "data/master/shop/MShopArticle.h"
#include "data/master/shop/MShopDisplay.h"
#include "data/master/shop/MShopItem.h"
#include "data/user/IUserMiniVothData.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBFormat.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/minivoth/VothInteriorTestKit.h"
#include "tests/minivoth/VothRoomPanelsKit.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace minivothtest {
namespace {

using apitest::codeReply;
using apitest::numberOf;
using apitest::okReply;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::LoopbackReply;
using Scene = CCBSceneVothRoom;
using Views = VothRoomViewTable;
using Footer = CCBPartsSchoolMapFooter;
using Tutorial = Work::VothTutorialWork;

// Handed over as the visit's target by handOverVisit; the visit tests expect the same id from the
// scene's getTargetUserId and in the body of the like request.
constexpr int kVisited = 4321;
// The id also stands as a literal in the download answer ("minivothInteriorId":4) of the test that
// places the shelf, so both have to change together.
constexpr int kShelf = 4;  // a floor interior whose files are not on the device

// Builds a node that is assigned to the named member of the layout's document root, which is how
// the scene and its parts find their children by names such as "ccbNodeTutorial_".
LayoutNode member(const char* kind, const char* name) {
  LayoutNode node(kind);
  node.member(name, kCCBTargetTypeDocumentRoot);
  return node;
}

// One page of a tutorial set in simpleTutorial.plist. The message is put into the XML as it is, so
// a text with & or < would have to be escaped by the caller.
std::string page(const std::string& message) {
  return "<dict><key>message</key><string>" + message + "</string><key>arrowFlg</key><string>false</string></dict>";
}

// Fixture shared by the scene tests and, through VothRoomLikeTest, by the like tests. A test
// prepares progress, hand-over, rows and server answers first, then calls open(), since the scene
// reads much of this while it is loaded and entered. Scene changes end up in m_changes instead of
// replacing the running scene.
class VothRoomSceneTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    engine::LogRecorder::getInstance()->setEcho(false);
    createTables();
    popupstest::writePopupFrames(m_sandbox.bundle());
    writeLayouts();
    MiniVothFeature::registerFeature();
    // Tests start with the tutorial done. Those about the tutorial call setProgress again before
    // open(), for example with 31 for the entry set or 71 for the item setting.
    setProgress(Tutorial::kProgressComplete);
    CCUserDefault::sharedUserDefault()->setBoolForKey(Scene::kLikePopupHideKey, false);
    // GameDataManager is a singleton, so an empty record replaces visit, placement and costume
    // data which another test may have left there.
    Data::MinivothGameData record;
    Data::GameDataManager::sharedManager()->setMinivothGameData(&record);
    // Scene changes are recorded, not made.
    SceneManager::getInstance()->setInterceptHandler([this](int id) {
      // Ids are kept in the order they were asked for. The handler captures this fixture, so it
      // must not stay installed after the test; TearDown replaces it with nullptr.
      m_changes.push_back(id);
      return true;
    });
  }
  void TearDown() override {
    // The scenes go first, while the handler, the game data and the sandbox still exist, so that
    // anything they do on leaving still finds its surroundings. One frame then runs before the
    // shared state is reset.
    CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
    testsupport::advanceFrames(1);
    SceneManager::getInstance()->setInterceptHandler(nullptr);
    SceneManager::getInstance()->setPreviousSceneId(0);
    Data::GameDataManager* data = Data::GameDataManager::sharedManager();
    // These values live in the singleton and would turn the next test's own room into a visit if a
    // test stopped before its scene had taken the hand-over.
    data->m_minivothVisitUserId = 0;
    data->m_minivothVisitFlag = false;
    data->clearAll();
    setProgress(0);
    engine::LogRecorder::getInstance()->setEcho(true);
    apitest::ApiTest::TearDown();
  }

  // Creates the tables that the room, its panels and the shop read. The only row inserted here is
  // the shelf; a test that needs items, money or communications inserts them itself.
  static void createTables() {
    skillboard::createBoardTables();
    testsupport::createMasterTable<MMinivothGimmickCategory>();
    testsupport::createMasterTable<MMinivothCharacterItemGimmick>();
    testsupport::createMasterTable<MMinivothGimmick>();
    testsupport::createMasterTable<MMinivothCharacterGimmick>();
    testsupport::createMasterTable<MMinivothCharacterSpecialCommunication>();
    testsupport::createMasterTable<MMinivothCharacterLevel>();
    testsupport::createMasterTable<MMinivothItemGimmick>();
    testsupport::createMasterTable<MMinivothCommunication>();
    testsupport::createMasterTable<MMinivothAbsent>();
    testsupport::createMasterTable<MMinivothCharacter>();
    testsupport::createMasterTable<MMinivothCharacterVoice>();
    testsupport::createMasterTable<MMinivothInteriorGimmick>();
    testsupport::createMasterTable<MMinivothItem>();
    testsupport::createMasterTable<MMinivothInterior>();
    testsupport::createMasterTable<MMinivothCharacterCommunication>();
    testsupport::createMasterTable<MMinivothCharacterInteriorGimmick>();
    testsupport::createMasterTable<MMinivothCostumeGimmick>();
    testsupport::createMasterTable<MMinivothCharacterCommonGimmick>();
    testsupport::createMasterTable<MMinivothCommonGimmick>();
    testsupport::createMasterTable<IUserMinivothCharacter>();
    testsupport::createMasterTable<IUserMinivothDeck>();
    testsupport::createMasterTable<IUserMinivothDeckItem>();
    testsupport::createMasterTable<IUserMinivothGimmick>();
    testsupport::createMasterTable<IUserMinivothInterior>();
    testsupport::createMasterTable<IUserMinivothItem>();
    testsupport::createMasterTable<IUserMinivothMoney>();
    testsupport::createMasterTable<MCharacter>();
    testsupport::createMasterTable<MConfig>();
    testsupport::createMasterTable<MShop>();
    testsupport::createMasterTable<MShopArticle>();
    testsupport::createMasterTable<MShopDisplay>();
    testsupport::createMasterTable<MShopItem>();
    // Value initialisation zeroes the remaining columns, so the row says no more than that
    // interior 4 exists and belongs on the floor.
    MMinivothInterior shelf {};
    shelf.minivothInteriorId = kShelf;
    shelf.interiorPositionType = TInteriorData::kPositionFloor;
    testsupport::insertRow(shelf);
  }

  // Takes the builder by value, so a call can pass a finished chain or a named builder. The file
  // name is the layout name plus ".ccbi", hence a layout constant such as Scene::kLayout serves
  // both for writing and for loading.
  void write(const std::string& name, LayoutBuilder builder) { builder.writeTo(m_sandbox.bundle(), name + ".ccbi"); }

  // Writes the smallest layouts that let the scene bind its members: nodes without artwork, with
  // sizes, positions and timelines only where a test touches or waits for them.
  void writeLayouts() {
    LayoutNode view("CCBPartsScrollTemplateView");
    // The container is a nested layout file, which makes the room itself the content of the scroll
    // view; getRoom() in the first test depends on this.
    view.member("ccbScrollView_", kCCBTargetTypeDocumentRoot).contentSize(320, 480).propCCBFile("container", "CCBPartsRoom");
    LayoutNode screen(Scene::kLayout);
    screen.contentSize(320, 480)
        .child(view)
        .child(testsupport::documentSubFile("ccbSchoolMapHeader_", "CCBPartsSchoolMapHeader"))
        .child(testsupport::documentSubFile("ccbSchoolMapFooter_", "CCBPartsSchoolMapFooter"))
        .child(member("CCBPartsVothRoomEtc", "ccbPartsRoomEtc_"))
        .child(member("CCNode", "ccbNodeTutorial_"))
        .child(member("CCNode", "ccbScrollPickerNode_"))
        .child(testsupport::documentSubFile("ccbPartsLikeButton_", "CCBPartsVothLikeButton").position(280, 400));
    write(Scene::kLayout, LayoutBuilder().root(screen));
    LayoutNode header("CCBPartsSchoolMapHeader");
    header.child(member("CCNode", "ccbNodeRoomGroup_"));
    write("CCBPartsSchoolMapHeader", LayoutBuilder().root(header));
    // The back button is the one footer control a tap has to hit, so it alone gets a position, a
    // size and a touch handler. Other footer actions are tested by calling footerBtnClicked
    // directly.
    LayoutNode footer("CCBPartsSchoolMapFooter");
    footer.child(LayoutNode("CCControlButton")
                     .member("ccbControlButtonBack", kCCBTargetTypeDocumentRoot)
                     .position(kFooterBack.x, kFooterBack.y)
                     .propSize("preferedSize", 40, 30, kCCBSizeTypeAbsolute)
                     .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot,
                                         CCControlEventTouchUpInside));
    write("CCBPartsSchoolMapFooter", LayoutBuilder().sequence("in", 0.1f).root(footer));
    interiorkit::writeRoom(m_sandbox.bundle(), CCPoint(0, 500), CCPoint(250, 500));
    LayoutNode greeting(CCBPartsVothGreeting::kLayout);
    greeting.contentSize(320, 480).child(member("CCNode", "ccbNodeGreeting_"));
    // Timelines in these fixtures last 0.1 s, so the waits of 0.2 s and 0.3 s in the tests are
    // long enough for an "in" or "out" to finish.
    write(CCBPartsVothGreeting::kLayout, LayoutBuilder().sequence("in", 0.1f).sequence("out", 0.1f).root(greeting));
    writeRoomPanelLayouts(m_sandbox.bundle());
    LayoutNode tutorial("CCBPartsSimpleTutorial");
    tutorial.child(member("CCLayerColor", "ccbBackColor_"))
        .child(member("CCNode", "ccbNodeBtn_"))
        .child(member("CCNode", "ccbPopupNode_").child(member("CCLabelTTF", "ccbMessageLabel_")))
        .child(member("CCSprite", "ccbArrowSprite_"));
    LayoutBuilder timelines;
    for (const char* timeline : { "show", "hide", "TextFadeOut", "TextFadeIn" }) timelines.sequence(timeline, 0.1f);
    write("CCBPartsSimpleTutorial", timelines.root(tutorial));
    // The keys choose which sets exist. The test of the skill board at progress 61 relies on that
    // board having no set here; adding one would change what it sees. The texts of
    // "minivoth_item_4" and "minivoth_item_end" are compared word for word as sets 24 and 25.
    m_sandbox.bundle().write("simpleTutorial.plist",
                             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                             "<key>minivoth_enter</key><array>" + page("ミニヴォスへようこそ") + "</array>"
                             "<key>minivoth_absent</key><array>" + page("おでかけ中") + "</array>"
                             "<key>minivoth_item_4</key><array>" + page("保存してみよう") + "</array>"
                             "<key>minivoth_item_end</key><array>" + page("アイテム設定完了") + "</array>"
                             "</dict></plist>\n");
  }

  // Writes the stored progress directly, without a request to the server. Call it before open() so
  // that the scene enters with this progress.
  static void setProgress(int progress) { CCUserDefault::sharedUserDefault()->setIntegerForKey(Tutorial::kProgressKey, progress); }

  // Prepares a visit the way the scene expects to receive it: the details in the game record and
  // the user id beside it. The record is read, changed and written back, so its other fields
  // survive. The like count of 5 is the base for the 6 expected after one like.
  static void handOverVisit(bool alreadyLiked) {
    Data::GameDataManager* data = Data::GameDataManager::sharedManager();
    Data::MinivothGameData record;
    data->getMinivothGameData(&record);
    record.roomVisit.targetUserId = kVisited;
    record.roomVisit.targetUserName = "ユウキ";
    record.roomVisit.alreadyLikeFlg = alreadyLiked;
    record.roomVisit.likeCount = 5;
    data->setMinivothGameData(&record);
    data->m_minivothVisitUserId = kVisited;
  }

  // The scene as the registry's loader reads it, entered into the running scene.
  Scene* open(int previousSceneId = 1000) {
    // Set before the layout is loaded because the previous scene decides the first view: 6050
    // leads a visit to the season variant and 21001 opens the greetings, while the default 1000
    // leads to the plain top or visit view.
    SceneManager::getInstance()->setPreviousSceneId(previousSceneId);
    SceneLoaderCreateFunc loader = SceneLoaderRegistry::find(Scene::kLayout);
    // A scene that is not registered, or a layout of another type, gives nullptr instead of a
    // crash; callers check the result with ASSERT_NE before they use it.
    if (!loader) return nullptr;
    auto* scene = dynamic_cast<Scene*>(Util::loadCustomParts(Scene::kLayout, loader()));
    if (!scene) return nullptr;
    CCDirector::sharedDirector()->getRunningScene()->addChild(scene);
    testsupport::advanceFrames(1);
    return scene;
  }

  // Where the fixture puts the school-map footer's back button and the communication panel's back.
  static constexpr CCPoint kFooterBack { 160, 300 };
  // Lies 240 points below the footer's back button, which is only 30 high, so one tap can reach
  // only one of the two. The test of the two back buttons depends on that distance.
  static constexpr CCPoint kPanelBack { 220, 60 };

  // Runs the first zoom to its end (0.745 to 1.475571 by 0.03 every 0.03 s).
  static void finishFirstZoom() { testsupport::advanceSeconds(1.0f); }

  // Finds popups that are direct children of the running scene, which is where they are attached;
  // one nested deeper would not be counted.
  static std::vector<CCBPartsPopupMaster*> popups() {
    std::vector<CCBPartsPopupMaster*> found;
    CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i))) found.push_back(popup);
    }
    return found;
  }

  // The own room with the shelf chosen to be placed; the add runs its download to the end.
  Scene* openAndAddShelf() {
    Scene* scene = open();
    if (!scene) return nullptr;
    finishFirstZoom();
    Data::GameDataManager* data = Data::GameDataManager::sharedManager();
    Data::MinivothGameData record;
    // The chosen interior travels through the shared record, not through an argument, so it has to
    // be stored before selectAddInterior is called. Reading the record first keeps its other
    // fields.
    data->getMinivothGameData(&record);
    record.placeInteriorId = kShelf;
    record.placeUserInteriorId = "u-4";
    data->setMinivothGameData(&record);
    scene->selectAddInterior();
    // Checked before the first pump, while the download's answer is still outstanding. The tests
    // check after this helper that the flag has gone again.
    EXPECT_TRUE(scene->isAddInteriorPending());
    // The add may need two answers in a row, first the resource list and then the file it names.
    // The half second and the further pumps also give a wrongly repeated request time to show up
    // in the send counts.
    pump(3);
    testsupport::advanceSeconds(0.5f);
    pump(2);
    return scene;
  }

  // Scene ids asked for since the start of the test or the last clear(), oldest first.
  std::vector<int> m_changes;
};

TEST_F(VothRoomSceneTest, TheRegisteredSceneOpensTheOwnRoom) {
  Scene* scene = open();
  ASSERT_NE(nullptr, scene);
  ASSERT_NE(nullptr, scene->getRoom()) << "the room is the scroll view's container";
  EXPECT_FALSE(scene->isVisit());
  EXPECT_EQ("ミニヴォス", scene->getAreaName());
  // The like state is 0 in the own room, 1 in a visit that can still be liked and 2 once it is
  // liked; the visit and like tests check the other two.
  EXPECT_EQ(0, scene->getLikeState());
  EXPECT_EQ(Views::kViewTop, scene->getViewType());
  EXPECT_EQ(7, scene->getFooterViewType());
  EXPECT_EQ("bgm_minivoth_top.mp3", SoundManager::sharedSoundManager()->getPlayingBgm());
  // The camera status is 0 at rest, 1 during the first zoom, 2 while zooming in to a character and
  // 3 while zooming out, as the tests below assert.
  EXPECT_EQ(1, scene->getCameraStatus()) << "the first zoom runs";
  finishFirstZoom();
  EXPECT_EQ(0, scene->getCameraStatus());
  // The way from 0.745 to 1.475571 is 0.730571, or 24.35 steps of 0.03. The 25th step would
  // overshoot to 1.495, so it has to be cut to the target; 25 steps take 0.75 s, within the second
  // that was waited.
  EXPECT_FLOAT_EQ(1.475571f, scene->getScrollView()->getZoomScale()) << "the first zoom stops exactly";
}

TEST_F(VothRoomSceneTest, VisitsNameTheRoomAndTellTheLikeState) {
  struct Case {
    bool alreadyLiked;
    int previousScene;
    int likeState;
    int footerViewType;
    int viewType;
  };
  // The like state follows the flag of the visit, while view and footer follow the previous scene:
  // coming from 6050 changes 9 to 10 but leaves the like state at 1.
  const Case cases[] = {
    { false, 1000, 1, 9, Views::kViewVisit },
    { true, 1000, 2, 9, Views::kViewVisit },
    { false, 6050, 1, 10, Views::kViewVisitFromSeason },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.previousScene) + (c.alreadyLiked ? " liked" : ""));
    // Needed in each round, because opening the scene consumes the hand-over and resets the user
    // id to 0; without it the second round would open the own room.
    handOverVisit(c.alreadyLiked);
    Scene* scene = open(c.previousScene);
    ASSERT_NE(nullptr, scene);
    EXPECT_TRUE(scene->isVisit());
    EXPECT_EQ(kVisited, scene->getTargetUserId());
    EXPECT_EQ("ユウキの部屋", scene->getAreaName());
    EXPECT_EQ(c.likeState, scene->getLikeState());
    EXPECT_EQ(c.viewType, scene->getViewType());
    EXPECT_EQ(c.footerViewType, scene->getFooterViewType());
    EXPECT_EQ(0, Data::GameDataManager::sharedManager()->m_minivothVisitUserId) << "the hand-over is taken";
    // The profile can be opened from either visit view, and back has to return to the one it came
    // from. The third case would fail if back led to kViewVisit regardless of the origin.
    scene->setViewType(Views::kViewOtherUserInfo);
    scene->pressedFooterBackButton();
    EXPECT_EQ(c.viewType, scene->getViewType()) << "back from the profile";
    // Leaves the running scene empty for the next round, so two room scenes never stand in it
    // together.
    scene->removeFromParent();
  }
}

TEST_F(VothRoomSceneTest, BackFromTheMessageScreenOpensTheGreetingsAndVisitsReload) {
  Scene* scene = open(21001);
  ASSERT_NE(nullptr, scene);
  EXPECT_EQ(Views::kViewGreeting, scene->getViewType());
  CCBPartsVothGreeting* greeting = scene->getRoomEtc()->getGreetingNode();
  ASSERT_NE(nullptr, greeting);
  EXPECT_TRUE(greeting->isVisible());
  EXPECT_EQ(0, Data::GameDataManager::sharedManager()->m_messageSceneMode) << "opened on the greetings";

  scene->setViewType(Views::kViewTop);
  // A random visit and the return from a visit both ask for scene 30000, the room itself. Here the
  // visit flag checked below tells the reloaded scene that a visit is wanted.
  scene->pressedRoomMenuButton(4);
  EXPECT_EQ(std::vector<int> { 30000 }, m_changes) << "a random visit";
  EXPECT_TRUE(Data::GameDataManager::sharedManager()->m_minivothVisitFlag);
  // Both steps expect the same id, so without clearing the second check would meet two entries and
  // could not tell which press made them.
  m_changes.clear();
  scene->setViewType(Views::kViewVisit);
  scene->pressedFooterBackButton();
  EXPECT_EQ(std::vector<int> { 30000 }, m_changes) << "back to the own room";
}

TEST_F(VothRoomSceneTest, TheSceneAppliesTheViewTable) {
  Scene* scene = open();
  ASSERT_NE(nullptr, scene);
  finishFirstZoom();
  // Goes through the view types 0 to 16 in one scene, so each view is also entered from its
  // predecessor. find() has to return a row for each of these numbers.
  for (int viewType = 0; viewType <= 16; ++viewType) {
    SCOPED_TRACE("view " + std::to_string(viewType));
    const Views::View* row = Views::find(viewType);
    ASSERT_NE(nullptr, row);
    scene->setViewType(viewType);
    EXPECT_EQ(row->footerViewType, scene->getFooterViewType());
    EXPECT_EQ(row->header, scene->getHeader()->isVisible());
    EXPECT_EQ(row->scrolling, scene->getScrollView()->isTouchEnabled());
    EXPECT_EQ(row->likeButton, scene->getLikeButton()->isVisible());
    EXPECT_EQ(viewType, scene->getRoomEtc()->getViewType());
    // Lets the timelines of the panels run out before the next view starts its own.
    testsupport::advanceSeconds(0.2f);
  }
}

TEST_F(VothRoomSceneTest, TheRoomsPanelsShowInTheirViews) {
  struct Case {
    int viewType;
    const std::type_info* panel;
  };
  const Case cases[] = {
    { Views::kViewTop, &typeid(CCBPartsVothRoomFooter) },
    { Views::kViewCommunication, &typeid(CCBPartsVothCommunication) },
    { Views::kViewDeck, &typeid(CCBPartsVothDeck) },
    { Views::kViewCharaList, &typeid(CCBPartsVothCharaList) },
    { Views::kViewShop, &typeid(CCBPartsVothShopItemList) },
    { Views::kViewItemMenu, &typeid(CCBPartsVothItemMenu) },
    { Views::kViewSkillBoard, &typeid(CCBPartsVothSkillBoard) },
    { Views::kViewItemSetting, &typeid(CCBPartsVothItemSetting) },
    { Views::kViewInteriorMenu, &typeid(CCBPartsVothInteriorMenu) },
    { Views::kViewVisit, &typeid(CCBPartsVothOtherRoomFooter) },
  };
  Scene* scene = open();
  ASSERT_NE(nullptr, scene);
  finishFirstZoom();
  for (const Case& c : cases) {
    SCOPED_TRACE("view " + std::to_string(c.viewType));
    // Cleared in each round so that a "is not built" message counted below belongs to this view
    // and not to an earlier one.
    engine::LogRecorder::getInstance()->clear();
    scene->setViewType(c.viewType);
    CCNode* panel = scene->getRoomEtc()->getChildByTag(Views::panelTagOf(c.viewType));
    ASSERT_NE(nullptr, panel);
    // Compares the exact dynamic type; a base class or a subclass in the panel's place would fail,
    // which a dynamic_cast would not notice in the case of a subclass.
    EXPECT_TRUE(typeid(*panel) == *c.panel) << typeid(*panel).name();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(0u, engine::LogRecorder::getInstance()->countContaining("is not built"));
    testsupport::advanceSeconds(0.3f);
  }
}

TEST_F(VothRoomSceneTest, BackFromAnItemMenuScreenReturnsToItsChoiceThenToTheTop) {
  Scene* scene = open();
  ASSERT_NE(nullptr, scene);
  finishFirstZoom();
  scene->setViewType(Views::kViewItemMenu);
  CCBPartsVothItemMenu* menu = scene->getRoomEtc()->getVothItemMenuNode();
  ASSERT_NE(nullptr, menu);
  // Opens the shop inside the item menu. The scene's view type stays kViewItemMenu, so the
  // footer's back has to ask the menu for its mode: from the shop it returns to the choice and
  // drops the list, and only the next back leaves for the top.
  menu->setMode(CCBPartsVothItemMenu::kModeShop);
  ASSERT_NE(nullptr, menu->getShopList());
  scene->pressedFooterBackButton();
  EXPECT_EQ(Views::kViewItemMenu, scene->getViewType());
  EXPECT_EQ(CCBPartsVothItemMenu::kModeSelect, menu->getMode());
  EXPECT_EQ(nullptr, menu->getShopList());
  menu->pressedScreen(nullptr, CCControlEventTouchUpInside);
  EXPECT_EQ(Views::kViewTop, scene->getViewType());
}

// Back from the item setting: an open choice list closes first, unsaved items are asked about,
// "はい" goes back to the character.
TEST_F(VothRoomSceneTest, BackFromTheItemSettingClosesItsListThenAsksAboutUnsavedItems) {
  // The master row and the owned row share item id 5; the list offers the owned copy, whose own id
  // "u5" is what choicedItem receives further down.
  MMinivothItem master {};
  master.minivothItemId = 5;
  testsupport::insertRow(master);
  IUserMinivothItem owned {};
  owned.userId = Work::MyUserWork::getUserId();
  owned.minivothItemId = 5;
  // The column is a fixed character array. snprintf with its size cuts a longer id and still ends
  // it with a zero.
  std::snprintf(owned.userMinivothItemId, sizeof owned.userMinivothItemId, "%s", "u5");
  testsupport::insertRow(owned);
  // Written here and not in writeLayouts, since no other test opens the choice list.
  write(CCBPartsVothItemList::kLayout, LayoutBuilder().root(LayoutNode(CCBPartsVothItemList::kLayout).contentSize(300, 400)));
  Scene* scene = open();
  ASSERT_NE(nullptr, scene);
  finishFirstZoom();
  scene->setViewType(Views::kViewItemSetting);
  CCBPartsVothItemSetting* setting = scene->getRoomEtc()->getVothItemSettingNode();
  ASSERT_NE(nullptr, setting);
  setting->openItemList();
  ASSERT_TRUE(setting->isItemListOpen());
  // The first back is used up by the open list: it closes, and the view stays on the item setting
  // without a question.
  scene->pressedFooterBackButton();
  EXPECT_FALSE(setting->isItemListOpen());
  EXPECT_EQ(Views::kViewItemSetting, scene->getViewType());

  // Makes the setting differ from what is saved. Without a change there would be nothing to ask
  // about, so the precondition is asserted before the second back.
  setting->choicedItem("u5");
  ASSERT_TRUE(setting->isChanged());
  scene->pressedFooterBackButton();
  auto* question = dynamic_cast<CCBPartsPopupMaster*>(
      CCDirector::sharedDirector()->getRunningScene()->getChildByTag(Scene::kUnsavedItemsPopupTag));
  ASSERT_NE(nullptr, question);
  EXPECT_STREQ("変更したミニアイテムが\n保存されていません。\nよろしいですか？",
               question->getContainerStringLabel()->getString());
  // The question alone changes nothing; only the positive button below leads on to the character's
  // view.
  EXPECT_EQ(Views::kViewItemSetting, scene->getViewType());
  scene->pressedPopupPositiveButton(question);
  EXPECT_EQ(Views::kViewCommunication, scene->getViewType());
}

// Once the tutorial is done, only a save keeps its drawn costume for the deck's walker.
TEST_F(VothRoomSceneTest, ASavedSelectionKeepsItsCostumeForTheDeck) {
  Scene* scene = open();
  ASSERT_NE(nullptr, scene);
  finishFirstZoom();
  // Reads a fresh copy of the record at each call, so the checks see what the scene has written
  // since the previous one.
  const auto kept = []() {
    Data::MinivothGameData record;
    Data::GameDataManager::sharedManager()->getMinivothGameData(&record);
    return record.selectedItemIdByDeckNo;
  };
  // The arguments are the deck number, whether the selection was saved, and the drawn costume, 0
  // for none. Only a save with a costume is kept: (2, true, 301) stores 301 under deck 2, while
  // dropping either condition leaves the map empty.
  scene->itemSelected(2, false, 301);
  EXPECT_TRUE(kept().empty());
  scene->itemSelected(2, true, 0);
  EXPECT_TRUE(kept().empty()) << "no new costume";
  scene->itemSelected(2, true, 301);
  EXPECT_EQ((std::map<int, int> { { 2, 301 } }), kept());
}

// In the room tutorial a choice shows the save guide, a save keeps no drawn costume, and the
// saved popup's close shows the item tutorial's last set; once the tutorial is done it shows none.
TEST_F(VothRoomSceneTest, InTheTutorialTheItemSettingsChoicesAndSaveShowTheirSets) {
  // Gives the message of the tutorial page on show, or an empty text when the node does not hold
  // exactly one tutorial. Two sets stacked on each other therefore fail the comparison as well.
  const auto shown = [](Scene* scene) -> std::string {
    CCArray* children = scene->getTutorialNode()->getChildren();
    if (!children || children->count() != 1) return "";
    auto* tutorial = dynamic_cast<CCBPartsSimpleTutorial*>(children->objectAtIndex(0));
    return tutorial ? tutorial->getCurrentStep().message : "";
  };
  const auto kept = []() {
    Data::MinivothGameData record;
    Data::GameDataManager::sharedManager()->getMinivothGameData(&record);
    return record.selectedItemIdByDeckNo;
  };
  setProgress(71);
  Scene* scene = open();
  ASSERT_NE(nullptr, scene);
  finishFirstZoom();
  scene->setViewType(Views::kViewItemSetting);
  scene->itemSelected(1, false, 0);
  EXPECT_EQ("保存してみよう", shown(scene)) << "set 24";
  scene->itemSelected(1, true, 301);
  EXPECT_EQ(0u, scene->getTutorialNode()->getChildrenCount()) << "the guide goes with the save";
  // The same save with costume 301 would store { 1, 301 } once the tutorial is complete, as the
  // test above shows for deck 2.
  EXPECT_TRUE(kept().empty()) << "the tutorial's save keeps no costume";
  scene->itemEditDonePopupClosed();
  EXPECT_EQ("アイテム設定完了", shown(scene)) << "set 25";
  scene->removeFromParent();

  // The second half repeats the popup's close with the tutorial done. The scene is opened anew so
  // that it enters with the new progress and no set left from before.
  setProgress(Tutorial::kProgressComplete);
  scene = open();
  ASSERT_NE(nullptr, scene);
  finishFirstZoom();
  scene->itemEditDonePopupClosed();
  EXPECT_EQ(0u, scene->getTutorialNode()->getChildrenCount());
}

TEST_F(VothRoomSceneTest, TheShopViewShowsTheInvitations) {
  Scene* scene = open();
  ASSERT_NE(nullptr, scene);
  finishFirstZoom();
  scene->setViewType(Views::kViewShop);
  auto* shop = dynamic_cast<CCBPartsVothShopItemList*>(scene->getRoomEtc()->getVothShopItemListNode());
  ASSERT_NE(nullptr, shop);
  EXPECT_EQ(CCBPartsVothShopItemList::kListCharacter, shop->getListType());
}

TEST_F(VothRoomSceneTest, ThePanelsReportToTheScene) {
  Scene* scene = open();
  ASSERT_NE(nullptr, scene);
  finishFirstZoom();
  testsupport::TouchSimulator touches;
  // The footer panel has to finish coming in before its buttons are tapped at their final places.
  testsupport::advanceSeconds(0.3f);
  touches.tap(CCPoint(30, 30));  // the room footer's first button
  EXPECT_EQ(Views::kViewDeck, scene->getViewType());

  scene->setViewType(Views::kViewCharaList);
  testsupport::advanceSeconds(0.3f);
  touches.tap(CCPoint(60, 450));  // the list's sort button
  CCArray* pickers = scene->getScrollPickerHolder()->getChildren();
  ASSERT_TRUE(pickers && pickers->count() == 1) << "the sort picker opens in the scene's picker node";
  EXPECT_NE(nullptr, dynamic_cast<Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker*>(pickers->objectAtIndex(0)));
  // Removes the picker so that it is out of the way when the next view is shown and tapped.
  scene->getScrollPickerHolder()->removeAllChildren();

  scene->setViewType(Views::kViewCommunication);
  testsupport::advanceSeconds(0.3f);
  touches.tap(kPanelBack);
  EXPECT_EQ(Views::kViewTop, scene->getViewType());
  EXPECT_EQ(3, scene->getCameraStatus()) << "the room zooms out";
}

// The footer back leaves the character at once, even while the camera still zooms in; only the
// communication panel's own back waits for the camera.
TEST_F(VothRoomSceneTest, TheFooterBackLeavesTheCharacterDuringACameraMoveThePanelBackWaits) {
  Scene* scene = open();
  ASSERT_NE(nullptr, scene);
  finishFirstZoom();
  testsupport::TouchSimulator touches;
  scene->charaClickCallback(0);
  // Long enough for the view to change, yet shorter than the zoom in. The two asserts after it
  // guard this: if the zoom had already ended, the panel's back would work at once and the test
  // would show nothing.
  testsupport::advanceSeconds(0.2f);
  ASSERT_EQ(Views::kViewCommunication, scene->getViewType());
  ASSERT_EQ(2, scene->getCameraStatus()) << "the zoom in still runs";
  touches.tap(kPanelBack);
  EXPECT_EQ(Views::kViewCommunication, scene->getViewType()) << "the panel's back waits";
  EXPECT_EQ(2, scene->getCameraStatus());
  touches.tap(kFooterBack);
  EXPECT_EQ(Views::kViewTop, scene->getViewType());
  EXPECT_EQ(3, scene->getCameraStatus()) << "the room zooms out";
}

TEST_F(VothRoomSceneTest, MusicRestartsOnlyWhenTheViewsMusicDiffers) {
  Scene* scene = open();
  ASSERT_NE(nullptr, scene);
  SoundManager* sound = SoundManager::sharedSoundManager();
  scene->setViewType(Views::kViewShop);
  EXPECT_EQ("bgm_minivoth_charashop.mp3", sound->getPlayingBgm());
  scene->setViewType(Views::kViewTop);
  EXPECT_EQ("bgm_minivoth_top.mp3", sound->getPlayingBgm());
  // The sound manager remembers the track before the current one. The shop's track there shows
  // that the top music really started anew after the shop.
  EXPECT_EQ("bgm_minivoth_charashop.mp3", sound->getBeforePlayingBgm()) << "the top music started again";
  scene->setViewType(Views::kViewCommunication);
  EXPECT_EQ("bgm_minivoth_top.mp3", scene->getCurrentBgm());
  // A restart of the top music would have moved it into the "before" place. The shop's track still
  // standing there shows that entering the communication view left the playing music alone.
  EXPECT_EQ("bgm_minivoth_charashop.mp3", sound->getBeforePlayingBgm()) << "0 to 1 keeps the music";
}

TEST_F(VothRoomSceneTest, FooterActionsWaitForTheTutorialAndTheBusyFlag) {
  // kActionMypage needs a cast to the enumeration type that footerBtnClicked takes. Action 11 is
  // the school map, which asks for scene 5000; home asks for 1000.
  const auto mypage = static_cast<Footer::eFOOTER_ACTION>(Footer::kActionMypage);
  const auto schoolMap = static_cast<Footer::eFOOTER_ACTION>(11);
  setProgress(41);
  Scene* scene = open();
  ASSERT_NE(nullptr, scene);
  scene->footerBtnClicked(mypage);
  scene->footerBtnClicked(schoolMap);
  EXPECT_TRUE(m_changes.empty()) << "the own room before the tutorial is complete";
  scene->removeFromParent();

  // The progress is still 41 here. Only the visit makes the difference: the same home action that
  // was ignored in the own room now leads to scene 1000.
  handOverVisit(false);
  scene = open();
  ASSERT_NE(nullptr, scene);
  scene->footerBtnClicked(mypage);
  EXPECT_EQ(std::vector<int> { 1000 }, m_changes) << "home works in a visit";
  scene->removeFromParent();
  m_changes.clear();

  setProgress(Tutorial::kProgressComplete);
  scene = open();
  ASSERT_NE(nullptr, scene);
  scene->footerBtnClicked(schoolMap);
  // The recorded change never takes place, so the scene stays busy with the first action. This
  // second one is ignored, and 5000 remains the only entry.
  scene->footerBtnClicked(mypage);
  EXPECT_EQ(std::vector<int> { 5000 }, m_changes) << "the second action waits for the first";
}

// reply is the inner part of the like answer and hidePopup the player's stored choice; coin and
// popups are what should be on screen afterwards.
struct LikeCase {
  const char* reply;
  bool hidePopup;
  bool coin;
  size_t popups;
};

// One visit per case: the like answer starts the data check of the stand-in's answer.
class VothRoomLikeTest : public VothRoomSceneTest, public ::testing::WithParamInterface<LikeCase> {};

TEST_P(VothRoomLikeTest, ALikeInAVisitIsSentOnceAndShowsItsReward) {
  const LikeCase& c = GetParam();
  const std::string path = pathOf(Work::GreetingWork::kApiLikeSend);
  m_server.setReply(path, LoopbackReply::json(okReply(c.reply)));
  CCUserDefault::sharedUserDefault()->setBoolForKey(Scene::kLikePopupHideKey, c.hidePopup);
  handOverVisit(false);
  Scene* scene = open();
  ASSERT_NE(nullptr, scene);
  ASSERT_EQ(1, scene->getLikeState());
  scene->pressedVothLikeButton();
  // Pressed again before any answer has been pumped, so the scene itself must block the repeat
  // while the first request is under way.
  scene->pressedVothLikeButton();
  pump();
  EXPECT_EQ(1u, m_server.sendCount(path)) << "the second press does nothing";
  EXPECT_EQ(kVisited, numberOf(bodyOf(path), "targetUserId"));
  EXPECT_EQ(2, scene->getLikeState());
  // The hand-over gave 5 likes, and the one that was sent makes 6. A second counted press would
  // show 7.
  EXPECT_EQ(6, scene->getLikeCount());
  bool coin = false;
  CCArray* children = scene->getLikeButton()->getChildren();
  for (unsigned i = 0; children && i < children->count(); ++i) {
    // Keeps the result once a coin effect is found; the remaining children do not reset it.
    coin = coin || dynamic_cast<CCBPartsGreetingGetCoin*>(children->objectAtIndex(i)) != nullptr;
  }
  EXPECT_EQ(c.coin, coin);
  EXPECT_EQ(c.popups, popups().size());
}

// The coin depends on the reward alone, the popup on the reward and the stored choice: no reward
// shows neither, a reward with the popup hidden shows the coin only, and a reward without that
// choice shows both.
INSTANTIATE_TEST_SUITE_P(Rewards, VothRoomLikeTest,
                         ::testing::Values(LikeCase { "\"rewardGetFlg\":false,\"getCount\":0", false, false, 0 },
                                           LikeCase { "\"rewardGetFlg\":true,\"getCount\":10", true, true, 0 },
                                           LikeCase { "\"rewardGetFlg\":true,\"getCount\":10", false, true, 1 }));

TEST_F(VothRoomSceneTest, AnInteriorWithMissingFilesIsDownloadedOnceEvenWhenTheDownloadFails) {
  const std::string path = pathOf(Work::MiniVothDownloadWork::kApiInterior);
  // An error code in place of a resource list. The add must not try again by itself: one request,
  // one popup, and the pending flag cleared although nothing was placed.
  m_server.setReply(path, LoopbackReply::json(codeReply(23605)));
  Scene* scene = openAndAddShelf();
  ASSERT_NE(nullptr, scene);
  EXPECT_EQ(1u, m_server.sendCount(path)) << "nothing is fetched again";
  EXPECT_EQ(1u, popups().size()) << "one error popup";
  EXPECT_FALSE(scene->isAddInteriorPending());
  EXPECT_EQ(Views::kViewTop, scene->getViewType()) << "the interior is not placed, the room stays";
}

TEST_F(VothRoomSceneTest, AnInteriorWithMissingFilesIsPlacedOnceTheyAreDownloaded) {
  const std::string path = pathOf(Work::MiniVothDownloadWork::kApiInterior);
  // The loopback server also hands out the file. The URL in the list answer is built from
  // m_server.url, so the second request comes back to the same server and can be counted.
  m_server.setReply("/files/shelf.png", LoopbackReply::file("bytes of the shelf"));
  m_server.setReply(path, LoopbackReply::json(okReply(
      "\"interiorResourceList\":[{\"minivothInteriorId\":4,\"version\":1,\"resourceList\":[{\"signedUrl\":\"" +
      m_server.url("/files/shelf.png") + "\",\"extensionType\":\"1\"}]}]")));
  Scene* scene = openAndAddShelf();
  ASSERT_NE(nullptr, scene);
  EXPECT_EQ(1u, m_server.sendCount(path));
  EXPECT_EQ(1u, m_server.sendCount("/files/shelf.png"));
  EXPECT_TRUE(popups().empty());
  EXPECT_FALSE(scene->isAddInteriorPending());
  // The scene remembers the chosen shelf across the download and carries on to the placing view by
  // itself; the helper calls selectAddInterior only once.
  EXPECT_EQ(Views::kViewInteriorPlacing, scene->getViewType()) << "placed without a further tap";
}

TEST_F(VothRoomSceneTest, APinchSettlesBackToTheRestZoom) {
  Scene* scene = open();
  ASSERT_NE(nullptr, scene);
  finishFirstZoom();
  struct Case {
    float start;
    std::vector<float> frames;
  };
  // Above the range the zoom falls by 0.3 a frame, 2.9 to 2.6, 2.3 and 2.0, and rests there. Below
  // it the zoom grows by 0.1: 0.6 becomes 0.7, and the next step is cut from 0.8 to 0.745. The
  // repeated last value checks that it stays.
  const Case cases[] = {
    { 2.9f, { 2.6f, 2.3f, 2.0f, 2.0f } },
    { 0.6f, { 0.7f, 0.745f, 0.745f } },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    scene->getScrollView()->setZoomScale(c.start);
    testsupport::TouchSimulator first(1);
    testsupport::TouchSimulator second(2);
    first.down(CCPoint(100, 200));
    second.down(CCPoint(220, 300));
    // Lifting one of the two fingers ends the pinch. The first finger stays down while the frames
    // are checked, so the settling may not wait for the last touch to end.
    second.up(CCPoint(220, 300));
    for (float expected : c.frames) {
      testsupport::advanceFrames(1);
      // The steps are added up in float, so the values are compared with a small tolerance.
      EXPECT_NEAR(expected, scene->getScrollView()->getZoomScale(), 1e-4);
    }
    first.up(CCPoint(100, 200));
  }
}

TEST_F(VothRoomSceneTest, TutorialEntryShowsItsSetAndClosingSendsTheNextProgress) {
  const std::string path = pathOf(Tutorial::kApiUpdate);
  // The answer is prepared before the scene opens, since a tutorial step may send its request
  // without a further call by the test.
  m_server.setReply(path, LoopbackReply::json(okReply("\"progressType\":41")));
  setProgress(31);
  Scene* scene = open();
  ASSERT_NE(nullptr, scene);
  EXPECT_EQ(1u, scene->getTutorialNode()->getChildrenCount()) << "set 12";
  EXPECT_FALSE(scene->getLikeButton()->isVisible());
  // Called as the tutorial part would on closing. The scene then sends the step after 31, and the
  // stored progress becomes 41 with the server's answer.
  scene->closeSimpleTutorial();
  pump();
  ASSERT_EQ(1u, m_server.sendCount(path));
  EXPECT_EQ(41, numberOf(bodyOf(path), "progressType"));
  EXPECT_EQ(41, Tutorial::getTutorialProgressType());
}

TEST_F(VothRoomSceneTest, TheSkillBoardAt61WithoutItsSetSends71AtOnce) {
  const std::string path = pathOf(Tutorial::kApiUpdate);
  m_server.setReply(path, LoopbackReply::json(okReply("\"progressType\":71")));
  setProgress(61);
  Scene* scene = open();
  ASSERT_NE(nullptr, scene);
  // With no set to show there is no closing that could send the next step, so entering the view
  // has to send 71 itself; otherwise the player would stay at 61.
  scene->setViewType(Views::kViewSkillBoard);
  pump();
  ASSERT_EQ(1u, m_server.sendCount(path));
  EXPECT_EQ(71, numberOf(bodyOf(path), "progressType"));
}

TEST_F(VothRoomSceneTest, TheCompletingAnswerEntersTheRoomAgain) {
  const std::string path = pathOf(Tutorial::kApiUpdate);
  m_server.setReply(path, LoopbackReply::json(okReply("\"progressType\":1000")));
  setProgress(81);
  Scene* scene = open();
  ASSERT_NE(nullptr, scene);
  // Sends the last step directly. Its answer of 1000 marks the tutorial as complete and makes the
  // scene ask for 30000, which loads the room again without the tutorial's limits.
  scene->getTutorialWork().ApiRequestMinivothTutorialUpdate(1000);
  pump();
  EXPECT_EQ(std::vector<int> { 30000 }, m_changes);
  EXPECT_TRUE(Tutorial::isVothTutorialComplete());
}

TEST_F(VothRoomSceneTest, ThePendingCommunicationIsAppliedAtTheAnswer61) {
  const std::string path = pathOf(Tutorial::kApiUpdate);
  m_server.setReply(path, LoopbackReply::json(okReply("\"progressType\":61")));
  setProgress(51);
  Scene* scene = open();
  ASSERT_NE(nullptr, scene);
  // The starting balance of 100 differs from the 340 in the result, so the later check can tell
  // whether the result has been applied.
  IUserMinivothMoney before {};
  before.userId = Work::MyUserWork::getUserId();
  before.boardPoint = 100;
  testsupport::insertRow(before);
  Work::ApiMinivothTutorialCommunicationExec exec;
  exec.progressType = 51;
  MMinivothCommunication communication {};
  communication.minivothCommunicationId = 3;
  communication.intervalMinutes = 5;
  testsupport::insertRow(communication);
  Work::CommunicationResult result;
  // The character and communication ids tie the result to the rows: the panel takes its length
  // from communication 3, and the row for character 1 is the one written to the user's table.
  result.minivothCharacterId = 1;
  result.minivothCommunicationId = 3;
  result.afterBoardPoint = 340;
  result.iuserMinivothCharacter.userId = Work::MyUserWork::getUserId();
  result.iuserMinivothCharacter.minivothCharacterId = 1;
  result.iuserMinivothCharacter.exp = 25;
  exec.communicationResultList = { result };
  // Hands the result to the scene directly, without a server. The scene shows the communication at
  // once but holds back the points and the character's row until the progress answer 61.
  scene->getMinivothTutorialCommunicationExecApiCallback(exec);
  EXPECT_TRUE(scene->isTutorialCommunicationPending());
  EXPECT_EQ(Views::kViewCommunication, scene->getViewType());
  CCBPartsVothCommunication* panel = scene->getRoomEtc()->getCommunicationNode();
  ASSERT_NE(nullptr, panel);
  EXPECT_FALSE(panel->isFree()) << "the tutorial's communication runs";
  EXPECT_TRUE(panel->isCounting());
  // The inserted master row lasts 5 minutes, so the panel's end lies 5 * 60 = 300 seconds after
  // the present time.
  EXPECT_EQ(5 * 60, panel->getEndTime() - ZelvothTime::sharedTime()->getNowTimeJST()) << "for the master's whole time";
  scene->getTutorialWork().ApiRequestMinivothTutorialUpdate(61);
  pump();
  EXPECT_FALSE(scene->isTutorialCommunicationPending());
  IUserMinivothMoney money {};
  ASSERT_TRUE(MiniVothUtil::getMinivothMoney(&money));
  EXPECT_EQ(340, money.boardPoint);
  IUserMinivothCharacter row {};
  ASSERT_TRUE(Data::MiniVothDataWork().getIUserMinivothCharacter(Work::MyUserWork::getUserId(), 1, &row));
  EXPECT_EQ(25, row.exp) << "the result's row is written";
  // Sets a balance that differs from the result's 340. If the second answer 61 applied the result
  // again, the balance would fall back to 340.
  Work::MiniVothWork::updateMiniVothMoney(500);
  scene->getTutorialWork().ApiRequestMinivothTutorialUpdate(61);
  pump();
  // The -1 makes the check fail clearly if the money row itself cannot be read.
  EXPECT_EQ(500, MiniVothUtil::getMinivothMoney(&money) ? money.boardPoint : -1) << "applied once";
}

}  // namespace
}  // namespace minivothtest
