// @file Tests of a mini character's thumbnail: its name, the in-deck look that ignores taps, the display types and the cleared view.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaThumb.h"

#include <cstring>

#include "Classes/network/ResourceManager.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCScene.h"
#include "tests/minivoth/MiniRoomTestSupport.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/SceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/TouchSimulator.h"

namespace minivothtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
namespace layouts = popupstest::layouts;
using Thumb = CCBPartsVothCharaThumb;

constexpr int kChara = 12;

// The thumbnail's button sits at (60, 60).
class VothCharaThumbTest : public MiniRoomTest, public CCBPartsVothCharaThumbDelegate {
 protected:
  void SetUp() override {
    MiniRoomTest::SetUp();
    character(kChara, 1, 11, 5, 3, 7);
    m_files = std::make_unique<testsupport::ScopedFileSandbox>();
    testsupport::resetScene();
    m_scene = testsupport::startScene();
    LayoutNode param = layouts::node("ccbParamNode_");
    param.child(layouts::label("ccbDisplayLabel_")).child(layouts::label("ccbParameterLabel_"));
    LayoutNode root(Thumb::kLayout);
    root.contentSize(70, 90)
        .child(layouts::sprite("ccbSpriteThumbBG_"))
        .child(layouts::sprite("ccbCharaSprite_"))
        .child(layouts::label("ccbCharaNameLabel_"))
        .child(param)
        .child(layouts::controlButton("ccbButton_", 1, 60, 60));
    LayoutBuilder().sequence("editing", 0.5f).sequence("none", 0.5f).root(root).writeTo(
        m_files->bundle(), std::string(Thumb::kLayout) + ".ccbi");
  }
  void TearDown() override {
    testsupport::resetScene();
    CCSpriteFrameCache::purgeSharedSpriteFrameCache();
    CCTextureCache::purgeSharedTextureCache();
    Data::ResourceManager::purgeResourceManager();
    m_files.reset();
    MiniRoomTest::TearDown();
  }
  void pressedVothCharaThumb(int id) override { m_pressed.push_back(id); }

  Thumb* place() {
    Thumb* thumb = Thumb::createFromCCB();
    EXPECT_NE(nullptr, thumb);
    if (!thumb) return nullptr;
    thumb->setDelegate(this);
    m_scene->addChild(thumb);
    return thumb;
  }
  static Data::TVothCharaInfo named(const char* name, bool inDeck) {
    Data::TVothCharaInfo info;
    info.mMinivothCharacter.minivothCharacterId = kChara;
    std::strcpy(info.mMinivothCharacter.name, name);
    info.iUserMinivothCharacter.level = 7;
    info.iUserMinivothCharacter.trustPoint = 11;
    info.iUserMinivothCharacter.lovePoint = 5;
    info.iUserMinivothCharacter.friendshipPoint = 3;
    info.isInDeck = inDeck;
    return info;
  }
  void tap() {
    testsupport::advanceFrames(1);
    testsupport::TouchSimulator().tap(CCPoint(60, 60));
  }
  static std::string running(Thumb* thumb) {
    const char* name = thumb->getAnimationManager()->getRunningSequenceName();
    return name ? name : "";
  }

  std::unique_ptr<testsupport::ScopedFileSandbox> m_files;
  CCScene* m_scene { nullptr };
  std::vector<int> m_pressed;
};

TEST_F(VothCharaThumbTest, AFreeCharacterShowsItsMiniNameAndReportsTaps) {
  Thumb* thumb = place();
  ASSERT_NE(nullptr, thumb);
  thumb->setMinivothCharaInfo(named("ミニアリス", false), false);
  EXPECT_STREQ("ミニ\nアリス", thumb->getNameLabel()->getString());
  EXPECT_EQ("none", running(thumb));
  EXPECT_TRUE(thumb->isTappable());
  tap();
  EXPECT_EQ((std::vector<int> { kChara }), m_pressed);

  thumb->setMinivothCharaInfo(named("アリス", false), true);
  EXPECT_STREQ("ミニ\n????", thumb->getNameLabel()->getString());
}

TEST_F(VothCharaThumbTest, ACharacterInADeckPlaysEditingAndIgnoresTaps) {
  Thumb* thumb = place();
  ASSERT_NE(nullptr, thumb);
  thumb->setMinivothCharaInfo(named("ミニアリス", true), false);
  EXPECT_EQ("editing", running(thumb));
  EXPECT_FALSE(thumb->isTappable());
  tap();
  EXPECT_TRUE(m_pressed.empty());
  thumb->initView();
  EXPECT_EQ("none", running(thumb));
  EXPECT_STREQ("", thumb->getNameLabel()->getString());
  tap();
  EXPECT_EQ(1u, m_pressed.size());
}

TEST_F(VothCharaThumbTest, DisplayTypesShowOneNumberAndOthersChangeNothing) {
  Thumb* thumb = place();
  ASSERT_NE(nullptr, thumb);
  thumb->setMinivothCharaInfo(kChara, false);  // the player's own row: trust 11, love 5, friendship 3, level 7
  thumb->setDisplayType(Thumb::kDisplayTotal);
  EXPECT_TRUE(thumb->getParamNode()->isVisible());
  EXPECT_STREQ("総合", thumb->getDisplayLabel()->getString());
  EXPECT_STREQ("19", thumb->getParameterLabel()->getString());
  thumb->setDisplayType(Thumb::kDisplayLevel);
  EXPECT_STREQ("仲良しLv", thumb->getDisplayLabel()->getString());
  EXPECT_STREQ("7", thumb->getParameterLabel()->getString());
  thumb->setDisplayType(9);
  EXPECT_STREQ("7", thumb->getParameterLabel()->getString());
  EXPECT_TRUE(thumb->getParamNode()->isVisible());
  thumb->setDisplayType(Thumb::kDisplayNone);
  EXPECT_FALSE(thumb->getParamNode()->isVisible());

  thumb->setMinivothCharaInfo(404, false);  // not owned: logged, nothing changes
  EXPECT_EQ(1u, assertionsContaining("no own mini character 404"));
  EXPECT_EQ(kChara, thumb->getCharaInfo().mMinivothCharacter.minivothCharacterId);
}

}  // namespace
}  // namespace minivothtest
