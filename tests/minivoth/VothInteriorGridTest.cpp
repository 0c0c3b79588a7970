// @file Tests of the interior lists' category bar (scrolling, choosing, drags) and of their cells and grid (shop and owned fills, selection, drags, new marks).
#include <cstring>
#include <string>
#include <vector>

#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCategoryIcon.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCategoryList.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCell.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCellList.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/minivoth/RoomPartsTestKit.h"
#include "tests/minivoth/VothInteriorListKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/SoundRecorder.h"
#include "tests/support/TouchSimulator.h"

namespace minivothtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

constexpr float kBarY = 100;
constexpr float kGridY = 200;
constexpr float kCellWidth = 80;

class VothInteriorGridTest : public RoomPartsTest,
                             public CCBPartsVothInteriorCategoryListDelegate,
                             public CCBPartsVothInteriorCellListDelegate {
 protected:
  void SetUp() override {
    RoomPartsTest::SetUp();
    writeInteriorListParts(m_files->bundle(), kCellWidth);
  }

  void changeCategory() override { ++m_changes; }
  void selectInteriorCell(CCBPartsVothInteriorCell* cell, bool checkResource) override {
    m_selected.push_back(cell ? cell->getInteriorId() : -1);
    m_checks.push_back(checkResource);
  }

  CCBPartsVothInteriorCategoryList* bar(const std::vector<int>& ids, int selectedId) {
    CCBPartsVothInteriorCategoryList* made = CCBPartsVothInteriorCategoryList::create();
    made->setPosition(CCPoint(0, kBarY));
    made->setDelegate(this);
    m_scene->addChild(made);
    made->setCategoryList(ids, selectedId);
    testsupport::advanceFrames(1);
    return made;
  }
  static CCBPartsVothInteriorCategoryIcon* iconAt(CCBPartsVothInteriorCategoryList* list, unsigned int idx) {
    CCTableViewCell* cell = list->getTableView()->cellAtIndex(idx);
    return cell ? dynamic_cast<CCBPartsVothInteriorCategoryIcon*>(cell->getChildByTag(1)) : nullptr;
  }
  // The centre of the idx-th icon on screen, with the bar at its current offset.
  static CCPoint iconPoint(CCBPartsVothInteriorCategoryList* list, unsigned int idx) {
    return CCPoint(list->getTableView()->getContentOffset().x + 58 * idx + 3 + 27.5f, kBarY + 27.5f);
  }

  static Data::TVothShopInteriorInfo entry(int articleId, int interiorId, int remain = 0, bool isNew = false,
                                           bool limited = false) {
    Data::TVothShopInteriorInfo made;
    made.mShopArticle.shopArticleId = articleId;
    made.mShopArticle.price = 150;
    made.mMinivothInterior.minivothInteriorId = interiorId;
    made.remainCount = remain;
    made.isNew = isNew;
    made.isLimited = limited;
    return made;
  }
  CCBPartsVothInteriorCellList* grid(int entries, int offset) {
    std::vector<Data::TVothShopInteriorInfo> list;
    for (int i = 0; i < entries; ++i) list.push_back(entry(i + 1, 100 + i, 0, i == 1));
    CCBPartsVothInteriorCellList* made = CCBPartsVothInteriorCellList::create();
    made->setPosition(CCPoint(0, kGridY));
    made->setDelegate(this);
    m_scene->addChild(made);
    made->setShopInteriorList(list, offset);
    testsupport::advanceFrames(1);
    return made;
  }

  int m_changes { 0 };
  std::vector<int> m_selected;
  std::vector<bool> m_checks;
  testsupport::SoundRecorder m_sound;
};

TEST_F(VothInteriorGridTest, FourCategoriesStayStillAndSevenScrollToTheSelectedOne) {
  CCBPartsVothInteriorCategoryList* four = bar({ 0, 1, 2, 3 }, 3);
  EXPECT_FALSE(four->getTableView()->isTouchEnabled());
  EXPECT_FLOAT_EQ(0, four->getTableView()->getContentOffset().x);
  EXPECT_EQ(3, four->getSelectedIndex());
  ASSERT_NE(nullptr, iconAt(four, 3));
  EXPECT_TRUE(iconAt(four, 3)->isSelected());
  EXPECT_FALSE(iconAt(four, 3)->getButton()->isEnabled());
  EXPECT_TRUE(iconAt(four, 0)->getOffIcon()->isVisible());

  CCBPartsVothInteriorCategoryList* seven = bar({ 0, 1, 2, 5, 7, 8, 9 }, 5);
  EXPECT_TRUE(seven->getTableView()->isTouchEnabled());
  EXPECT_FLOAT_EQ(-3 * 58, seven->getTableView()->getContentOffset().x);
  EXPECT_EQ(5, seven->getSelectedId());
  CCBPartsVothInteriorCategoryList* unknown = bar({ 0, 1, 2, 5, 7, 8, 9 }, 4);
  EXPECT_EQ(0, unknown->getSelectedIndex());
  EXPECT_EQ(0, unknown->getSelectedId());
  EXPECT_FLOAT_EQ(0, unknown->getTableView()->getContentOffset().x);
}

TEST_F(VothInteriorGridTest, PressingAnIconChoosesItAndTheSelectedOneCannotBePressed) {
  CCBPartsVothInteriorCategoryList* list = bar({ 0, 1, 2, 3 }, 0);
  testsupport::TouchSimulator().tap(iconPoint(list, 0));
  EXPECT_EQ(0, m_changes) << "the selected icon is disabled";
  testsupport::advanceFrames(1);
  testsupport::TouchSimulator().tap(iconPoint(list, 2));
  EXPECT_EQ(1, m_changes);
  EXPECT_EQ(2, list->getSelectedId());
  EXPECT_EQ((std::vector<std::string> { "se_1000.mp3" }), m_sound.effectFileNames());
  EXPECT_TRUE(iconAt(list, 2)->isSelected());
  EXPECT_FALSE(iconAt(list, 0)->isSelected());
  EXPECT_TRUE(iconAt(list, 0)->getButton()->isEnabled());
  EXPECT_FALSE(iconAt(list, 2)->getButton()->isEnabled());
}

TEST_F(VothInteriorGridTest, ADragAcrossTheIconsChoosesNothing) {
  CCBPartsVothInteriorCategoryList* list = bar({ 0, 1, 2, 5, 7, 8, 9 }, 0);
  const CCPoint from = iconPoint(list, 1);
  testsupport::TouchSimulator().drag(from, CCPoint(from.x - 40, from.y));
  testsupport::advanceFrames(30);
  EXPECT_EQ(0, m_changes);
  EXPECT_EQ(0, list->getSelectedId());
  EXPECT_LT(list->getTableView()->getContentOffset().x, -10);
}

TEST_F(VothInteriorGridTest, ShopAndOwnedCellsShowTheirMarks) {
  CCBPartsVothInteriorCell* cell = CCBPartsVothInteriorCell::createFromCCB();
  ASSERT_NE(nullptr, cell);
  m_scene->addChild(cell);
  cell->setShopInteriorData(entry(3, 30, 2, true, true));
  EXPECT_TRUE(cell->getMember("ccbNodePrice_")->isVisible());
  EXPECT_FALSE(cell->getMember("ccbNodeValue_")->isVisible());
  EXPECT_TRUE(cell->getMember("ccbNodeLimit_")->isVisible());
  EXPECT_STREQ("2", cell->getLabel("ccbLabelLimit_")->getString());
  EXPECT_STREQ("150", cell->getLabel("ccbLabelPrice_")->getString());
  EXPECT_TRUE(cell->getMember("ccbSpriteNew_")->isVisible());
  EXPECT_TRUE(cell->getMember("ccbSpriteRange_")->isVisible());
  EXPECT_FALSE(cell->getMember("ccbSpriteAllSet_")->isVisible());
  cell->setShopInteriorData(entry(3, 30, 0, false, false));
  EXPECT_FALSE(cell->getMember("ccbNodeLimit_")->isVisible()) << "no limit";
  EXPECT_FALSE(cell->getMember("ccbSpriteNew_")->isVisible());
  EXPECT_FALSE(cell->getMember("ccbSpriteRange_")->isVisible());

  Data::TVothInteriorInfo kind;
  kind.mMinivothInterior.minivothInteriorId = 40;
  kind.iUserMinivothInteriorList.resize(3);
  kind.iUserMinivothInteriorList[0].positionX = 2;
  kind.isNew = true;
  cell->setHaveInteriorData(kind);
  EXPECT_FALSE(cell->getMember("ccbNodePrice_")->isVisible());
  EXPECT_TRUE(cell->getMember("ccbNodeValue_")->isVisible());
  EXPECT_STREQ("2/3", cell->getLabel("ccbLabelValue_")->getString());
  EXPECT_FALSE(cell->getMember("ccbSpriteAllSet_")->isVisible());
  EXPECT_TRUE(cell->getButton()->isEnabled());
  EXPECT_TRUE(cell->getMember("ccbSpriteNew_")->isVisible());
  for (auto& copy : kind.iUserMinivothInteriorList) copy.positionX = 1;
  kind.isAllPlaced = true;
  cell->setHaveInteriorData(kind);
  EXPECT_STREQ("0/3", cell->getLabel("ccbLabelValue_")->getString());
  EXPECT_TRUE(cell->getMember("ccbSpriteAllSet_")->isVisible());
  EXPECT_FALSE(cell->getButton()->isEnabled());
}

TEST_F(VothInteriorGridTest, TheGridSelectsATappedCellButNotADraggedOne) {
  CCBPartsVothInteriorCellList* list = grid(8, 0);
  EXPECT_TRUE(list->getTableView()->isTouchEnabled());
  testsupport::TouchSimulator().tap(CCPoint(kCellWidth * 1.5f, kGridY + 50));
  EXPECT_EQ((std::vector<int> { 101 }), m_selected);
  EXPECT_EQ((std::vector<bool> { true }), m_checks);
  EXPECT_EQ((std::vector<std::string> { "se_1000.mp3" }), m_sound.effectFileNames());
  testsupport::advanceFrames(1);
  testsupport::TouchSimulator().drag(CCPoint(200, kGridY + 50), CCPoint(150, kGridY + 50));
  testsupport::advanceFrames(30);
  EXPECT_EQ(1u, m_selected.size());
  EXPECT_LT(list->getTableViewOffset().x, -10);
}

TEST_F(VothInteriorGridTest, TheOffsetIndexScrollsOnlyAScrollingGrid) {
  CCBPartsVothInteriorCellList* many = grid(8, 2);
  EXPECT_FLOAT_EQ(-2 * kCellWidth, many->getTableViewOffset().x);
  EXPECT_FLOAT_EQ(320 - 8 * kCellWidth, many->getTableViewMinOffset().x);
  many->removeFromParentAndCleanup(true);
  CCBPartsVothInteriorCellList* few = grid(4, 2);
  EXPECT_FALSE(few->getTableView()->isTouchEnabled());
  EXPECT_FLOAT_EQ(0, few->getTableViewOffset().x);
}

TEST_F(VothInteriorGridTest, ClearingANewMarkReachesTheShownCell) {
  CCBPartsVothInteriorCellList* list = grid(3, 0);
  ASSERT_NE(nullptr, list->cellAt(1));
  EXPECT_TRUE(list->cellAt(1)->getMember("ccbSpriteNew_")->isVisible());
  list->setShopInteriorNewFlg(2, false);
  EXPECT_FALSE(list->cellAt(1)->getMember("ccbSpriteNew_")->isVisible());
  EXPECT_FALSE(list->cellAt(1)->getShopEntry().isNew);
}

}  // namespace
}  // namespace minivothtest
