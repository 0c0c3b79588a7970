// @file The footer menu and the touch guard: scene buttons, menu panels and their lights, the
// holder lookup, touch priorities and switches, campaign and gold-sale badges.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBPartsTouchGuard.h"
#include "Classes/ccb/parts/common/CCBScenePartsFooter.h"
#include "Classes/ccb/parts/menu/CCBPartsMenuContainer.h"
#include "Classes/ccb/parts/menu/CCBPartsMenuContainerStudent.h"
#include "Classes/ccb/parts/menu/CCBPartsMenuScroll.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "data/master/MDataManager.h"
#include "data/work/CommonDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/input/CCTouchHandler.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLayer.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/contentviews/ContentViewsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/MenuDevLayouts.h"

namespace contentviewstest {
namespace {

using Footer = Zorvik::CCB::Parts::CCBScenePartsFooter;
using testsupport::TouchSimulator;

// Drives a footer read from its layout with simulated taps and checks what can be seen from
// outside: panels under the holder, lights, listener events, scene ids, sounds, touch guards and
// badges. Each test calls enterFooter first, which starts a new scene and puts footer and holder
// on one screen, then press, which taps and notes newly opened panels. The recorders live in the
// fixture and outlast a footer, so tests that loop over cases clear them or compare only the new
// part. Footer button types and panel container types are separate numberings.
constexpr int kStudent = Footer::FOOTER_BTN_TYPE_STUDENT;
constexpr int kFriend = Footer::FOOTER_BTN_TYPE_FRIEND;
constexpr int kGlobal = Footer::FOOTER_BTN_TYPE_GLOBAL_MENU;

// Keeps the notifications in order, so a test can tell a switch between panels (true, true) from
// an open and close (true, false).
class RecordingMenuListener : public Zorvik::CCB::Parts::CCBScenePartsFooterMenuListener {
 public:
  void footerMenuChanged(bool opened) override { events.push_back(opened); }
  std::vector<bool> events;
};

// A running campaign of the footer's change-target types.
MCalculationApply campaign(int changeTargetType, int functionMenuType, const char* image) {
  MCalculationApply row;
  row.changeTargetType = changeTargetType;
  row.functionMenuType = functionMenuType;
  std::strcpy(row.balloonImagePath, image);
  std::strcpy(row.menuImagePath, "menu.png");
  // The date window contains the fixture's fixed clock, and 0 to 86399 spans a full day in seconds
  // (24 × 3600 − 1), so the time of day doesn't rule the row out.
  std::strcpy(row.startDatetime, "2024-01-01T00:00:00");
  std::strcpy(row.endDatetime, "2024-12-31T23:59:59");
  row.startTime = 0;
  row.endTime = 86399;
  return row;
}

class FooterTest : public ContentViewsTest {
 protected:
  void SetUp() override {
    // The base must run first: it resets the footer hooks and would wipe the gold-sale hook
    // installed below.
    ContentViewsTest::SetUp();
    // The hook reads m_goldSale at each call, so a test can start or end the sale while a footer
    // is on screen.
    Footer::hooks().isGoldSale = [this] { return m_goldSale; };
    // Panels opened by a press need their own layouts in the bundle. The names are used as given,
    // without the suffix writeLayout adds.
    for (const auto& [name, layout] : devlayouts::menuLayouts()) layout.writeTo(m_files.bundle(), name);
    // A campaign row of another type keeps the table from being read from the database.
    Data::CommonDataWork::setMCalculationApply(campaign(300, 1, "album.png"));
  }

  // The footer read from its layout, beside the menu holder (tag 777) on a screen of the running scene.
  Footer* enterFooter(bool withHolder = true) {
    // Starts a new scene on every call, so pointers to an earlier footer, holder or panel must not
    // be used afterwards.
    runScene();
    writeLayout("CCBScenePartsFooter", layouts::footer());
    auto* footer = dynamic_cast<Footer*>(
        readPart("CCBScenePartsFooter", "CCBScenePartsFooter", Zorvik::CCB::Parts::CCBScenePartsFooterBuilderLoader::loader()));
    // Null when the file can't be read or the root is of another class; callers assert on it
    // before going on.
    if (!footer) return nullptr;
    CCNode* screen = CCNode::create();
    scene()->addChild(screen);
    // Without a holder m_holder stays null in a fresh test, and holderMenus then reports no
    // panels.
    if (withHolder) {
      m_holder = CCNode::create();
      m_holder->setTag(Footer::kTagMenuHolder);
      screen->addChild(m_holder);
    }
    screen->addChild(footer);
    // The footer is handed the address of a fixture member. TearDown resets the scene before the
    // fixture's members are destroyed.
    footer->setMenuListener(&m_listener);
    return footer;
  }

  // Taps the footer button; a menu popup it opened is noted by its container type.
  void press(Footer* footer, int type) {
    // The panels are compared by pointer before and after the tap. With Student open, a press on
    // Friend leaves a panel that wasn't there before, so 1 is appended; a press that closes a
    // panel appends nothing. The tap goes through touch handling rather than calling the footer
    // directly, so guards and disabled buttons have their effect.
    const std::vector<CCBPartsMenuScroll*> before = holderMenus();
    TouchSimulator().tap(footer->getFooterButton(static_cast<Footer::EFooterBtnType>(type)));
    for (CCBPartsMenuScroll* menu : holderMenus()) {
      if (std::find(before.begin(), before.end(), menu) == before.end()) m_panelsAsked.push_back(menu->getContainerType());
    }
  }

  // A child of another class stays in the list as null instead of being dropped, which lets
  // holderPanels show it.
  std::vector<CCBPartsMenuScroll*> holderMenus() const {
    std::vector<CCBPartsMenuScroll*> menus;
    if (CCArray* children = m_holder ? m_holder->getChildren() : nullptr) {
      for (CCObject* child : *children) menus.push_back(dynamic_cast<CCBPartsMenuScroll*>(child));
    }
    return menus;
  }

  std::vector<int> holderPanels() const {
    std::vector<int> types;
    // -1 marks a child that is no menu panel, so an unexpected node makes the comparison fail
    // rather than go unnoticed.
    for (CCBPartsMenuScroll* menu : holderMenus()) types.push_back(menu ? menu->getContainerType() : -1);
    return types;
  }

  // The campaign images over the Student menu's enhance entry.
  size_t studentCampaignImages() const {
    for (CCBPartsMenuScroll* menu : holderMenus()) {
      auto* student = menu ? dynamic_cast<CCBPartsMenuContainerStudent*>(menu->getContainer()) : nullptr;
      if (!student) continue;
      size_t sprites = 0;
      // Counts the sprites among the siblings of the enhance button, that is, the children of its
      // parent. The first Student panel found decides the result.
      for (CCObject* child : *student->getEnhanceButton()->getParent()->getChildren()) {
        sprites += dynamic_cast<CCSprite*>(child) ? 1 : 0;
      }
      return sprites;
    }
    // Zero also comes back when no Student panel is open.
    return 0;
  }

  // Looks only at the three buttons that open panels, and lists them in the order Student, Friend,
  // global menu.
  static std::vector<int> litButtons(Footer* footer) {
    std::vector<int> lit;
    for (int type : { kStudent, kFriend, kGlobal }) {
      if (footer->getFooterButton(static_cast<Footer::EFooterBtnType>(type))->isHighlighted()) lit.push_back(type);
    }
    return lit;
  }

  // The x values are relative to the given node, not to the footer, and come in child order.
  static std::vector<float> badgeXs(CCNode* node) {
    std::vector<float> xs;
    if (CCArray* children = node->getChildren()) {
      for (CCObject* child : *children) xs.push_back(static_cast<CCNode*>(child)->getPositionX());
    }
    return xs;
  }

  // Counts direct children of the scene only; a guard deeper in the tree is not seen.
  int touchGuards() const {
    int count = 0;
    CCArray* children = scene()->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
      count += dynamic_cast<CCBPartsTouchGuard*>(children->objectAtIndex(i)) ? 1 : 0;
    }
    return count;
  }
  // Asks the dispatcher for the priority really registered, which can differ from the value stored
  // in the node. 9999 stands for a delegate without a handler.
  static int handlerPriority(CCTouchDelegate* delegate) {
    CCTouchHandler* handler = CCDirector::sharedDirector()->getTouchDispatcher()->findHandler(delegate);
    return handler ? handler->getPriority() : 9999;
  }

  // Not retained: the scene tree owns the holder, and each enterFooter call that makes one
  // replaces this pointer.
  CCNode* m_holder { nullptr };
  RecordingMenuListener m_listener;
  // Container types of the panels opened by press, in order. Entering a new footer doesn't clear
  // it.
  std::vector<int> m_panelsAsked;
  bool m_goldSale { false };
};

TEST_F(FooterTest, MenuButtonsOpenToggleAndSwitchPanelsWithTheirLights) {
  // The panelsMade and open fields hold container types (Friend 1, Student 2, global menu 4),
  // while presses and lit hold footer button types.
  struct Case {
    const char* name;
    std::vector<int> presses;
    std::vector<int> panelsMade;
    std::vector<int> open;
    std::vector<bool> heard;
    std::vector<int> lit;
  };
  // In the third case Friend opens panel 1, the global menu replaces it with panel 4, and the
  // second global press closes that. The listener hears true, true, false, and no panel or light
  // remains. A switch sends no false in between.
  const std::vector<Case> cases {
    { "Student twice", { kStudent, kStudent }, { 2 }, {}, { true, false }, {} },
    { "Student then Friend", { kStudent, kFriend }, { 2, 1 }, { 1 }, { true, true }, { kFriend } },
    { "Friend, global menu, global menu", { kFriend, kGlobal, kGlobal }, { 1, 4 }, {}, { true, true, false }, {} },
    { "global menu then Student", { kGlobal, kStudent }, { 4, 2 }, { 2 }, { true, true }, { kStudent } },
  };
  for (const Case& c : cases) {
    m_panelsAsked.clear();
    m_listener.events.clear();
    Footer* footer = enterFooter();
    ASSERT_NE(footer, nullptr);
    // Cleared after the footer has entered, so only sounds from the presses are compared.
    clearEffects();
    for (int type : c.presses) press(footer, type);
    EXPECT_EQ(m_panelsAsked, c.panelsMade) << c.name;
    EXPECT_EQ(holderPanels(), c.open) << c.name;
    // The open type is 0 when no panel is open.
    EXPECT_EQ(footer->getOpenMenuType(), c.open.empty() ? 0 : c.open.front()) << c.name;
    EXPECT_EQ(m_listener.events, c.heard) << c.name;
    EXPECT_EQ(litButtons(footer), c.lit) << c.name;
    // Each press plays the sound once, the closing press included.
    EXPECT_EQ(effects(), std::vector<std::string>(c.presses.size(), "se_1000.mp3")) << c.name;
    EXPECT_TRUE(sceneChanges().empty()) << c.name;
  }
}

TEST_F(FooterTest, PanelsTakeTheFooterPriorityPlusTwoAndHideMenuClosesThem) {
  Footer* footer = enterFooter();
  ASSERT_NE(footer, nullptr);
  press(footer, kFriend);
  ASSERT_EQ(holderPanels(), std::vector<int> { 1 });
  CCBPartsMenuScroll* panel = holderMenus()[0];
  // Lower numbers are served first in touch dispatch. With a footer at -128 the panel is at -126
  // and its container at -125, so the footer buttons still get their taps over an open panel.
  EXPECT_EQ(panel->getTouchPriority(), footer->getTouchPriority() + 2);
  EXPECT_EQ(panel->getContainer()->getTouchPriority(), footer->getTouchPriority() + 3);

  footer->hideMenu();
  EXPECT_TRUE(holderPanels().empty());
  EXPECT_EQ(footer->getOpenMenuType(), 0);
  EXPECT_TRUE(litButtons(footer).empty());
  EXPECT_EQ(m_listener.events, (std::vector<bool> { true, false }));
  footer->hideMenu();  // nothing open: only the listener hears of it
  EXPECT_EQ(m_listener.events, (std::vector<bool> { true, false, false }));
}

TEST_F(FooterTest, WithoutTheHolderNothingOpensAndTheAssertionIsLogged) {
  Footer* footer = enterFooter(false);
  ASSERT_NE(footer, nullptr);
  press(footer, kStudent);
  // The assertion is only logged, so the test runs on. The count covers the whole test: the press
  // adds the first line, hideMenu below the second.
  EXPECT_EQ(logLinesContaining("Assert failed: footerのタグ設定がおかしいです"), 1u);
  EXPECT_TRUE(m_panelsAsked.empty());
  EXPECT_TRUE(m_listener.events.empty());
  EXPECT_TRUE(litButtons(footer).empty());
  footer->hideMenu();
  EXPECT_EQ(logLinesContaining("Assert failed: footerのタグ設定がおかしいです"), 2u);
  // Unlike hideMenu with an empty holder, a call without any holder tells the listener nothing.
  EXPECT_TRUE(m_listener.events.empty());
}

TEST_F(FooterTest, TypesWithoutAPanelAreReportedAndChangeNothing) {
  Footer* footer = enterFooter();
  ASSERT_NE(footer, nullptr);
  footer->setIconLight(3, true);
  EXPECT_EQ(logLinesContaining("Assert failed: type Error@CommonFooter"), 1u);
  EXPECT_TRUE(litButtons(footer).empty());

  footer->showMenu(Footer::FOOTER_BTN_TYPE_SCHOOL);
  // This message differs from the one above only in the case of one letter, which keeps the two
  // counts apart.
  EXPECT_EQ(logLinesContaining("Assert failed: type error@CommonFooter"), 1u);
  EXPECT_TRUE(holderPanels().empty());
  EXPECT_TRUE(m_listener.events.empty());
  // The buttons have types 1 to 6, so 7 is just past the end and yields null.
  EXPECT_EQ(footer->getFooterButton(static_cast<Footer::EFooterBtnType>(7)), nullptr);
}

TEST_F(FooterTest, SceneButtonsChangeSceneAndClearTheGachaHandOver) {
  struct Case {
    int type;
    int scene;
  };
  for (const Case& c : { Case { 1, 1000 }, Case { 4, 5000 }, Case { 5, 4000 } }) {
    Footer* footer = enterFooter();
    ASSERT_NE(footer, nullptr);
    // Placed in the data manager before the press, so the false result further down shows that the
    // press cleared it.
    Data::GachaGameDataStruct held;
    Data::GameDataManager::sharedManager()->setGachaGameData(&held);
    // The list of scene ids keeps growing over the cases; only the entries from this index on
    // belong to the current press.
    const size_t before = sceneChanges().size();
    clearEffects();
    press(footer, c.type);
    EXPECT_EQ(std::vector<int>(sceneChanges().begin() + before, sceneChanges().end()), std::vector<int> { c.scene })
        << c.type;
    EXPECT_FALSE(Data::GameDataManager::sharedManager()->getGachaGameData(&held)) << c.type;
    EXPECT_EQ(effects(), std::vector<std::string> { "se_1000.mp3" }) << c.type;
    // Every change shows the loading indicator with its guard; the gacha button adds its own.
    EXPECT_EQ(touchGuards(), c.type == 5 ? 2 : 1) << c.type;
    // Hiding the indicator takes its guard away, and the loop below removes those under the
    // footer's own tag. Otherwise they would go on blocking touches.
    SceneManager::getInstance()->hideLoadingIndicatorForced();
    while (CCNode* guard = scene()->getChildByTag(Footer::kTagTouchGuard)) guard->removeFromParentAndCleanup(true);
    EXPECT_TRUE(footer->isEnable()) << "enabled again after the press";
  }
}

TEST_F(FooterTest, TheGachaButtonsTouchGuardSwallowsEveryFurtherTap) {
  Footer* footer = enterFooter();
  ASSERT_NE(footer, nullptr);
  press(footer, Footer::FOOTER_BTN_TYPE_GACHA);
  auto* guard = dynamic_cast<CCBPartsTouchGuard*>(scene()->getChildByTag(Footer::kTagTouchGuard));
  ASSERT_NE(guard, nullptr);
  // Ten below the popup buttons' priority means the guard is asked before them, and so before the
  // footer too.
  EXPECT_EQ(handlerPriority(guard), Util::getPopupContainerButtonToucnPriority() - 10);

  clearEffects();
  // Tries the same button, a menu button and a bare spot on the screen. The single 4000 expected
  // below comes from the first press, made before the sounds were cleared.
  press(footer, Footer::FOOTER_BTN_TYPE_GACHA);
  press(footer, kStudent);
  TouchSimulator().tap(CCPoint(160, 300));
  EXPECT_EQ(sceneChanges(), std::vector<int> { 4000 });
  EXPECT_TRUE(m_panelsAsked.empty());
  EXPECT_TRUE(effects().empty());

  // Off the scene, the guard lets touches through again (the loading indicator's guard goes
  // with the indicator).
  guard->removeFromParentAndCleanup(true);
  SceneManager::getInstance()->hideLoadingIndicatorForced();
  testsupport::advanceFrames(1);
  press(footer, kStudent);
  EXPECT_EQ(m_panelsAsked, std::vector<int> { 2 });
}

TEST_F(FooterTest, OnEntryTheButtonsTakeThePopupPriorityPlusOne) {
  for (int depth : { 0, 2 }) {
    // The depth must be raised before the footer enters, since the priority under test is the one
    // taken on entry.
    for (int i = 0; i < depth; ++i) Util::addPopupTouchPriority();
    Footer* footer = enterFooter();
    ASSERT_NE(footer, nullptr);
    testsupport::advanceFrames(1);
    // Each popup level lowers the priority by 8: depth 0 gives -129 + 1 = -128, and depth 2 gives
    // -129 - 16 + 1 = -144.
    const int expected = -129 - 8 * depth + 1;
    EXPECT_EQ(footer->getTouchPriority(), expected) << depth;
    for (int type = 1; type <= 6; ++type) {
      CCControlButton* button = footer->getFooterButton(static_cast<Footer::EFooterBtnType>(type));
      EXPECT_EQ(button->getTouchPriority(), expected) << depth << " button " << type;
      // Checks the registered handler as well as the button's own value, since the handler is what
      // orders the touches.
      EXPECT_EQ(handlerPriority(button), expected) << depth << " button " << type;
    }
    // The popup depth lives in Util rather than in the footer, so it has to be taken back down for
    // whatever runs next.
    for (int i = 0; i < depth; ++i) Util::removeFrontPopupTouchPriority();
  }
}

TEST_F(FooterTest, DisabledFootersAndButtonsIgnorePresses) {
  Footer* footer = enterFooter();
  ASSERT_NE(footer, nullptr);
  footer->setEnable(false);
  // One menu button and one scene button are pressed, as the footer-wide switch must stop both
  // kinds.
  press(footer, kStudent);
  press(footer, Footer::FOOTER_BTN_TYPE_MYPAGE);
  EXPECT_TRUE(m_panelsAsked.empty());
  EXPECT_TRUE(sceneChanges().empty());
  footer->setEnable(true);

  footer->setTouchEnable(false, Footer::FOOTER_BTN_TYPE_STUDENT);
  footer->setTouchEnable(false, static_cast<Footer::EFooterBtnType>(0));  // ignored
  footer->setTouchEnable(false, static_cast<Footer::EFooterBtnType>(7));  // ignored
  testsupport::advanceFrames(1);
  press(footer, kStudent);
  EXPECT_TRUE(m_panelsAsked.empty());
  // Friend still opens its panel, so the switch for Student affected that button alone.
  press(footer, kFriend);
  EXPECT_EQ(m_panelsAsked, std::vector<int> { 1 });

  footer->setTouchEnableAll(false);
  for (int type = 1; type <= 6; ++type) {
    EXPECT_FALSE(footer->getFooterButton(static_cast<Footer::EFooterBtnType>(type))->isTouchEnabled()) << type;
  }
  // Also lifts the separate block set on Student earlier, as the last press shows.
  footer->setTouchEnableAll(true);
  testsupport::advanceFrames(1);
  press(footer, kStudent);
  // The list still holds the 1 from the Friend press; only the 2 is new.
  EXPECT_EQ(m_panelsAsked, (std::vector<int> { 1, 2 }));
}

TEST_F(FooterTest, FunctionMenuTypesMapToFooterButtons) {
  // Each pair is a function menu type and the footer button expected for it. Types 2, 5 and 6
  // share the global-menu button, and values outside 1 to 6 give 0, meaning no button.
  const std::vector<std::pair<int, int>> cases {
    { 1, 1 }, { 2, 6 }, { 3, 5 }, { 4, 2 }, { 5, 6 }, { 6, 6 }, { 0, 0 }, { 7, 0 }, { -1, 0 },
  };
  for (const auto& c : cases) EXPECT_EQ(Footer::functionMenuTypeToFooterBtnType(c.first), c.second) << c.first;
}

TEST_F(FooterTest, CampaignBadgesSitOverTheirButtonsAndGiveWayToTheGoldSale) {
  // Type 1 on the Student button (x 80), type 2 on the global-menu button (x 290); the campaign
  // node is at x 10.
  Data::CommonDataWork::setMCalculationApply(campaign(1, 4, "cpn_student.png"));
  Data::CommonDataWork::setMCalculationApply(campaign(2, 2, "cpn_global.png"));
  struct Case {
    bool goldSale;
    std::vector<float> campaignXs;
    size_t goldBadges;
  };
  // Badge positions are relative to the campaign node: 80 - 10 = 70 and 290 - 10 = 280. During a
  // sale the badge at 280 gives way to one in the gold-sale node, while the Student badge stays.
  for (const Case& c : { Case { false, { 70, 280 }, 0 }, Case { true, { 70 }, 1 } }) {
    m_goldSale = c.goldSale;
    Footer* footer = enterFooter();
    ASSERT_NE(footer, nullptr);
    // Repeated calls must replace the badges, not add to them; otherwise the counts below would
    // grow with each run.
    for (int run = 0; run < 3; ++run) footer->setBadge();
    EXPECT_EQ(badgeXs(footer->getCampaignNode()), c.campaignXs) << "sale " << c.goldSale;
    EXPECT_EQ(footer->getGoldSaleNode()->getChildrenCount(), c.goldBadges) << "sale " << c.goldSale;
    EXPECT_EQ(footer->getCampaignFooterBtnType(), kStudent);
    EXPECT_EQ(footer->getCampaignImageName(), "cpn_student.png");
  }

  // The sale ends: its badge goes, the global-menu campaign comes back.
  Footer* footer = enterFooter();
  // Changed after the footer has entered, so it is the next setBadge call that picks up the new
  // state.
  m_goldSale = true;
  footer->setBadge();
  m_goldSale = false;
  footer->setBadge();
  EXPECT_EQ(footer->getGoldSaleNode()->getChildrenCount(), 0u);
  EXPECT_EQ(badgeXs(footer->getCampaignNode()), (std::vector<float> { 70, 280 }));
}

TEST_F(FooterTest, BadgesAppearATenthOfASecondAfterEntering) {
  Data::CommonDataWork::setMCalculationApply(campaign(1, 1, "cpn_home.png"));
  // Set before entering, because this test never calls setBadge and waits for the footer to do it.
  m_goldSale = true;
  Footer* footer = enterFooter();
  ASSERT_NE(footer, nullptr);
  // At sixty frames a second a tenth of a second is six frames: four are too few, and the three
  // added later make seven.
  testsupport::advanceFrames(4);
  EXPECT_EQ(footer->getCampaignNode()->getChildrenCount(), 0u);
  EXPECT_EQ(footer->getGoldSaleNode()->getChildrenCount(), 0u);
  testsupport::advanceFrames(3);
  // Function menu type 1 maps to button 1 at x 30, so the badge sits at 30 - 10 = 20. The sale
  // leaves this campaign in place.
  EXPECT_EQ(badgeXs(footer->getCampaignNode()), std::vector<float> { 20 });
  EXPECT_EQ(footer->getGoldSaleNode()->getChildrenCount(), 1u);
}

TEST_F(FooterTest, TheStudentPanelShowsTheCampaignImageOfAStudentCampaign) {
  struct Case {
    int functionMenuType;
    size_t images;
  };
  // Type 4 maps to the Student button and brings one image; type 1 maps to another button, so the
  // Student panel stays without one.
  const std::vector<Case> cases { { 4, 1 }, { 1, 0 } };
  const devlayouts::PlaceholderImage image { "cpn_student.png", 20, 20, 200, 40, 40 };
  // The image file must be in the bundle before a panel opens, so that there is something to load
  // under the campaign's name.
  ASSERT_TRUE(devlayouts::writeImage(image, m_files.bundlePath()));
  for (const Case& c : cases) {
    // Drops the row of the previous case, which would otherwise still be a candidate. The new row
    // follows at once, so the table isn't left empty.
    Data::MDataManager::sharedManager()->getMCommonData()->clearMCalculationApply();
    Data::CommonDataWork::setMCalculationApply(campaign(1, c.functionMenuType, "cpn_student.png"));
    Footer* footer = enterFooter();
    ASSERT_NE(footer, nullptr);
    // Called directly, so the badges are set before the panel opens, without waiting for the delay
    // after entry.
    footer->setBadge();
    press(footer, kStudent);
    EXPECT_EQ(studentCampaignImages(), c.images) << c.functionMenuType;
    press(footer, kFriend);
    press(footer, kGlobal);
  }
}

}  // namespace
}  // namespace contentviewstest
