// @file The mini room's item setting panel and walking mini character read from the development layouts: every member bound, and a missing layout logged.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Classes/ccb/parts/button/CCBPartsTwoButtons.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaStatus.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemCell.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemSetting.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemSubNode.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemThumb.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothMove.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothChara.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaBase.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCScene.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

// Builds the mini room parts from the development layouts and checks that their members are bound,
// using the log as a second witness. SetUp writes the layouts into the sandbox and clears the log,
// so readErrors() counts what a test's own reads leave behind. Two tests read complete layouts and
// expect no such line; the other two remove one file before the part that needs it is read, and
// expect one message and a part that stays usable.
class MiniRoomDevLayoutsTest : public testsupport::QuietSceneTest {
 protected:
  void SetUp() override {
    QuietSceneTest::SetUp();
    for (const auto& [name, layout] : devlayouts::all()) layout.writeTo(m_files.bundle(), name);
    engine::LogRecorder::getInstance()->clear();
  }
  // The lines a layout read leaves when a member, selector or file is missing or of another class.
  static size_t readErrors() {
    // The log is searched for three pieces of text, one for each kind of failed read. A line that
    // contains two of them counts twice, which does no harm because the tests compare with 0.
    engine::LogRecorder* log = engine::LogRecorder::getInstance();
    return log->countContaining("function:onAssignCCBMemberVariable") + log->countContaining("not found") +
           log->countContaining("handler for");
  }
  // The caller passes the name with its extension. The result of the removal is not looked at; if
  // nothing was removed, the test's expectation of a null part fails instead.
  void removeLayout(const std::string& name) { std::remove((m_files.bundlePath() + "/" + name).c_str()); }

  testsupport::ScopedFileSandbox m_files;
};

TEST_F(MiniRoomDevLayoutsTest, TheItemSettingPanelBindsItsPartsAndShowsBothTabs) {
  CCBPartsVothItemSetting* setting = CCBPartsVothItemSetting::createFromCCB();
  ASSERT_NE(nullptr, setting);
  scene()->addChild(setting);
  EXPECT_NE(nullptr, setting->getUpNode());
  EXPECT_NE(nullptr, setting->getStatus());
  EXPECT_NE(nullptr, setting->getStatus()->getGauge());
  EXPECT_NE(nullptr, setting->getStatus()->getInfoNode());
  ASSERT_NE(nullptr, setting->getTabs());
  EXPECT_NE(nullptr, setting->getTabContainer());
  EXPECT_NE(nullptr, setting->getTwoButtons());
  ASSERT_NE(nullptr, setting->getMainCell()) << "the main tab shows first";
  EXPECT_EQ(setting->getTabContainer(), setting->getMainCell()->getParent());
  CCBPartsVothItemThumb* mainThumb = setting->getMainCell()->getThumb();
  ASSERT_NE(nullptr, mainThumb);
  EXPECT_NE(nullptr, mainThumb->getButton());
  EXPECT_NE(nullptr, mainThumb->getItemSprite());
  EXPECT_NE(nullptr, mainThumb->getParamLabel());
  // Category sprites count from 0, while the thumbs of the sub page further down count from 1 to
  // kSlotCount.
  for (int slot = 0; slot < 3; ++slot) EXPECT_NE(nullptr, setting->getMainCell()->getCategorySprite(slot)) << slot;

  // The sub page is asked for after the tab is pressed. The main cell is kept and hidden, so both
  // pages exist from then on and one is visible.
  setting->tabClicked(CCBPartsTwoTabs::kTabSecond);
  CCBPartsVothItemSubNode* sub = setting->getSubNode();
  ASSERT_NE(nullptr, sub);
  EXPECT_TRUE(sub->isVisible());
  EXPECT_FALSE(setting->getMainCell()->isVisible());
  EXPECT_NE(nullptr, sub->getAutoDeckLabel());
  for (int slot = 1; slot <= CCBPartsVothItemSubNode::kSlotCount; ++slot) {
    ASSERT_NE(nullptr, sub->getThumb(slot)) << slot;
    EXPECT_NE(nullptr, sub->getThumb(slot)->getButton()) << slot;
  }
  for (const char* cell : { CCBPartsVothItemCell::kContainerLayout }) {
    CCBPartsVothItemCell* popupCell = CCBPartsVothItemCell::createFromCCB(cell);
    ASSERT_NE(nullptr, popupCell) << cell;
    EXPECT_NE(nullptr, popupCell->getThumb()) << cell;
  }
  // Checked last, so that it covers the panel, the sub page and the popup cell together. A member
  // that has no getter above would still show up here.
  EXPECT_EQ(0u, readErrors());
}

TEST_F(MiniRoomDevLayoutsTest, TheItemSettingWithoutItsMainCellLayoutSaysSoAndKeepsItsPanel) {
  // Removed before the panel is created, because the main cell is loaded along with it.
  removeLayout(std::string(CCBPartsVothItemSetting::kMainNodeLayout) + ".ccbi");
  CCBPartsVothItemSetting* setting = CCBPartsVothItemSetting::createFromCCB();
  ASSERT_NE(nullptr, setting);
  scene()->addChild(setting);
  EXPECT_EQ(nullptr, setting->getMainCell());
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("the main item cell cannot be read"));
  // The missing main cell must not stop the change of tabs, which has to cope with a null cell
  // when it would hide it.
  setting->tabClicked(CCBPartsTwoTabs::kTabSecond);
  EXPECT_NE(nullptr, setting->getSubNode()) << "the sub page still shows";
}

TEST_F(MiniRoomDevLayoutsTest, TheWalkingMiniCharacterBindsItsHoldersAndReadsItsPoses) {
  CCBPartsVothMove* walker = CCBPartsVothMove::createFromCCB();
  ASSERT_NE(nullptr, walker);
  EXPECT_NE(nullptr, walker->getShadow());
  EXPECT_NE(nullptr, walker->getCharaButton());
  EXPECT_EQ(3, walker->getSchoolUniformRate());
  CCBPartsVothChara* chara = CCBPartsVothChara::createFromCCB();
  ASSERT_NE(nullptr, chara);
  EXPECT_NE(nullptr, chara->getCharaNode());
  EXPECT_NE(nullptr, chara->getSerifNode());
  EXPECT_NE(nullptr, chara->getEffectNode());
  EXPECT_NE(nullptr, chara->getAbsentNode());
  // All seven poses are separate layouts read into the same class, so each of them has to provide
  // the face sprite under the name that class binds.
  for (const char* pose : { "CCBPartsVothCharaBase", "CCBPartsMinivothCharaIdle_FR", "CCBPartsMinivothCharaIdle_FL",
                            "CCBPartsMinivothCharaWalk_FR", "CCBPartsMinivothCharaWalk_FL",
                            "CCBPartsMinivothCharaWalk_BR", "CCBPartsMinivothCharaWalk_BL" }) {
    CCBPartsVothCharaBase* base = CCBPartsVothCharaBase::createFromCCB(pose);
    ASSERT_NE(nullptr, base) << pose;
    EXPECT_NE(nullptr, base->getFaceSprite()) << pose;
  }
  EXPECT_EQ(0u, readErrors());
}

TEST_F(MiniRoomDevLayoutsTest, AWalkerWithoutTheCharacterLayoutSaysSoAndShowsNoCharacter) {
  // The walker has a layout of its own and can still be created; the removed file is needed when a
  // character is set.
  removeLayout(std::string(CCBPartsVothChara::kLayout) + ".ccbi");
  CCBPartsVothMove* walker = CCBPartsVothMove::createFromCCB();
  ASSERT_NE(nullptr, walker);
  // This call tries to load the character. It must log the missing layout once and leave the
  // walker without one, so callers have to expect null from getVothChara().
  walker->setCharacter(1, false, true);
  EXPECT_EQ(nullptr, walker->getVothChara());
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("the mini character layout is missing"));
}

}  // namespace
