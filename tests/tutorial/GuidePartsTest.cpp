// @file The tutorial's guide parts: the factory's table, the school-map copies it makes and the popup contents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialAppointSelectBase.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialArrow.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialItemWipe.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialPopupContents.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialSchoolMap.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialSchoolMapPlace.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialSchoolMapVuduzirWindow.h"
#include "Classes/ccb/parts/noveltutorial/TutorialCCBFactory.h"
#include "Classes/ccb/parts/novel/NovelEffectManager.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsContainerSchoolMapReward.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapAppointmentListIcon.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapNovelMedal.h"
#include "engine/layout/CCBFormat.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/TouchSimulator.h"

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Writes small layout files into a sandbox and checks which part class comes out of them, both
// through the factory and through each part's own createFromCCB. The fixture's SetUp stores one
// layout per part, and the nodes built by this helper are bound by name to the document root,
// which is how the getters used in the tests find them. The last test goes one level higher and
// has a NovelEffectManager place a part by its layout name. A layout therefore has to be written
// before anything asks for its part.
LayoutNode member(const std::string& className, const std::string& name) {
  LayoutNode node(className);
  node.member(name, kCCBTargetTypeDocumentRoot);
  return node;
}

class GuidePartsTest : public testsupport::QuietSceneTest {
 protected:
  void SetUp() override {
    QuietSceneTest::SetUp();
    for (const char* name : { "CCBPartsTutorialArrow", "CCBPartsTutorialItemWipe", "CCBPartsTutorialSchoolMap",
                              "CCBPartsTutorialSchoolMapVuduzirWindow", "CCBPartsTutorialAppointSelectBase" }) {
      // These parts need only a bare root whose class equals the file name; write adds the ".ccbi"
      // ending.
      write(name, LayoutNode(name));
    }
    write("CCBPartsTutorialSchoolMapPlace",
          LayoutNode("CCBPartsTutorialSchoolMapPlace").child(member("CCLayerColor", "ccbLayerGray")));
    // Nothing in this layout switches the button off, so the disabled state found by the icon test
    // comes from code and not from the file.
    LayoutNode button = member("CCControlButton", "ccbControlButtonBadge");
    button.propSize("preferedSize", 60, 60, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    // File name and root class differ here: the tutorial's own layout name leads to the ordinary
    // school-map icon class, so the two are given separately.
    write("CCBPartsTutorialAppointmentListIcon", LayoutNode("CCBPartsSchoolMapAppointmentListIcon")
                                                     .child(button)
                                                     .child(member("CCNode", "ccbNodeAppointmentBadge"))
                                                     .child(member("CCLabelTTF", "ccbLabelAppointmentComplete")));
    write("CCBPartsSchoolMapNovelMedal",
          LayoutNode("CCBPartsSchoolMapNovelMedal").child(member("CCLabelTTF", "ccbLabelChip")));
    write("CCBPartsContainerSchoolMapReward",
          LayoutNode("CCBPartsContainerSchoolMapReward").child(member("CCLabelTTF", "ccbLabelReward_")));
    write("CCBPartsTutorialPopupContents",
          LayoutNode("CCBPartsTutorialPopupContents").child(member("CCLabelTTF", "ccbName")));
  }
  // The single timeline carries the name that the effect test later asks for. The bytes are copied
  // by range, because a binary layout can contain zero bytes at which a C string would end.
  void write(const std::string& file, const LayoutNode& root) {
    LayoutBuilder layout;
    layout.sequence("Default Timeline", 1.0f);
    layout.root(root);
    const std::vector<unsigned char> bytes = layout.bytes();
    m_files.bundle().write(file + ".ccbi", std::string(bytes.begin(), bytes.end()));
  }

  // gtest builds a new fixture for each test, so every test has its own sandbox object and SetUp
  // has to write the layouts again.
  testsupport::ScopedFileSandbox m_files;
};

template <class Part>
bool makes(const char* layout) {
  // The cast gives null both when the factory returns null and when it returns an unrelated class,
  // so one true result covers both. A class derived from Part would pass as well.
  return dynamic_cast<Part*>(TutorialCCBFactory::getCCBClass(layout)) != nullptr;
}

TEST_F(GuidePartsTest, TheFactoryMakesEachGuidePartByLayoutNameAndNullOtherwise) {
  EXPECT_TRUE(makes<CCBPartsTutorialSchoolMap>("CCBPartsTutorialSchoolMap.ccbi"));
  EXPECT_TRUE(makes<CCBPartsTutorialSchoolMapPlace>("CCBPartsTutorialSchoolMapPlace.ccbi"));
  EXPECT_TRUE(makes<CCBPartsTutorialSchoolMapVuduzirWindow>("CCBPartsTutorialSchoolMapVuduzirWindow.ccbi"));
  EXPECT_TRUE(makes<CCBPartsTutorialAppointSelectBase>("CCBPartsTutorialAppointSelectBase.ccbi"));
  EXPECT_TRUE(makes<CCBPartsTutorialItemWipe>("CCBPartsTutorialItemWipe.ccbi"));
  EXPECT_TRUE(makes<CCBPartsSchoolMapAppointmentListIcon>("CCBPartsTutorialAppointmentListIcon.ccbi"));
  EXPECT_TRUE(makes<CCBPartsSchoolMapNovelMedal>("CCBPartsSchoolMapNovelMedal.ccbi"));
  // The arrow has a layout in the sandbox and still yields null, so the table decides and not the
  // presence of a file. The second name lacks only the ending of a listed one, which shows that
  // the ending is part of the match.
  for (const char* other : { "CCBPartsTutorialArrow.ccbi", "CCBPartsTutorialSchoolMap", "CCBSceneTutorial.ccbi", "" }) {
    EXPECT_EQ(nullptr, TutorialCCBFactory::getCCBClass(other)) << other;
  }
  // Null gets the same answer as an unknown name, so the pointer has to be checked before any
  // comparison.
  EXPECT_EQ(nullptr, TutorialCCBFactory::getCCBClass(nullptr));
}

TEST_F(GuidePartsTest, TheTutorialsAppointmentIconTakesNoTouchesAndItsMedalShowsAHundredChips) {
  auto* icon = dynamic_cast<CCBPartsSchoolMapAppointmentListIcon*>(
      TutorialCCBFactory::getCCBClass("CCBPartsTutorialAppointmentListIcon.ccbi"));
  ASSERT_NE(nullptr, icon);
  ASSERT_NE(nullptr, icon->getButton());
  // Being enabled and accepting touches are separate states of the control, so each is checked.
  EXPECT_FALSE(icon->getButton()->isEnabled());
  EXPECT_FALSE(icon->getButton()->isTouchEnabled());

  auto* medal = dynamic_cast<CCBPartsSchoolMapNovelMedal*>(TutorialCCBFactory::getCCBClass("CCBPartsSchoolMapNovelMedal.ccbi"));
  ASSERT_NE(nullptr, medal);
  // The layout gives this label no text, so the whole string, leading space included, is set in
  // code.
  EXPECT_STREQ(" × 100", medal->getChipLabel()->getString());
}

TEST_F(GuidePartsTest, TheArrowPlaceAndTextPartsReadTheirLayouts) {
  CCBPartsTutorialArrow* arrow = CCBPartsTutorialArrow::createFromCCB();
  ASSERT_NE(nullptr, arrow);
  EXPECT_STREQ("CCBPartsTutorialArrow", CCBPartsTutorialArrow::kLayout);
  EXPECT_NE(nullptr, arrow->getAnimationManager());

  CCBPartsTutorialSchoolMapPlace* place = CCBPartsTutorialSchoolMapPlace::createFromCCB();
  ASSERT_NE(nullptr, place);
  EXPECT_NE(nullptr, place->getLayerGray());
  // The part is added at 3 and must then report its own constant. The check tells something only
  // as long as kZOrder is not 3.
  scene()->addChild(place, 3);
  EXPECT_EQ(CCBPartsTutorialSchoolMapPlace::kZOrder, place->getZOrder()) << "put above on entering";

  CCBPartsTutorialPopupContents* contents = CCBPartsTutorialPopupContents::createFromCCB();
  ASSERT_NE(nullptr, contents);
  contents->setUserName("ひろし");
  EXPECT_STREQ("ひろし", contents->getNameLabel()->getString());

  CCBPartsContainerSchoolMapReward* reward = CCBPartsContainerSchoolMapReward::createFromCCB();
  ASSERT_NE(nullptr, reward);
  reward->setRewardLabel("1000コイン獲得！");
  EXPECT_STREQ("1000コイン獲得！", reward->getRewardLabel()->getString());
}

TEST_F(GuidePartsTest, TheStorysLayoutEffectPlacesTheFactorysPart) {
  NovelEffectManager effects;
  effects.init(scene());
  // The first argument is the key under which get finds the part again, and the last two are its
  // position: the 200 comes back as the y value below.
  ASSERT_TRUE(effects.play("map", 5, "CCBPartsTutorialSchoolMap.ccbi", "Default Timeline", 160, 200));
  EXPECT_NE(nullptr, dynamic_cast<CCBPartsTutorialSchoolMap*>(effects.get("map")));
  EXPECT_FLOAT_EQ(200, effects.get("map")->getPositionY());
  write("PlainEffect", LayoutNode("CCNode"));
  ASSERT_TRUE(effects.play("plain", 5, "PlainEffect.ccbi", "Default Timeline", 0, 0)) << "other names read as before";
  // A missing effect would also give null here, so it is the successful play above that proves the
  // plain node was really made.
  EXPECT_EQ(nullptr, dynamic_cast<CCBPartsTutorialGuideBase*>(effects.get("plain")));
}

}  // namespace
