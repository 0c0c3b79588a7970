// @file The raid-point recovery item picker: stocks, picks one tap at a time, the limits of the
// two items, the popup's buttons and clearing, read from its development layout and driven by touches.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/ccb/parts/gauge/CCBPartsGaugePvp.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsContainerRaidSelectItem.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsContainerRaidSelectItemDelegate.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ResourceManager.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/item/MConsumeItemEffect.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserConsumeItemExpire.h"
#include "data/user/UserDataManager.h"
#include "engine/scene/CCMenuItemSprite.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/raid/RaidPartsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/RaidCellDevLayouts.h"

namespace raidtest {
namespace {

using Picks = std::vector<std::pair<int, int>>;

class RaidSelectItemTest : public RaidPartsTest, public CCBPartsContainerRaidSelectItemDelegate {
 protected:
  void SetUp() override {
    RaidPartsTest::SetUp();
    for (const auto& layout : devlayouts::raidCellLayouts()) layout.second.writeTo(m_files.bundle(), layout.first);
    createTable(Data::MasterRowLayout<MConsumeItem>::get());
    createTable(Data::MasterRowLayout<MConsumeItemEffect>::get());
    createTable(Data::MasterRowLayout<IUserConsumeItem>::get());
    createTable(Data::MasterRowLayout<IUserConsumeItemExpire>::get());
    addItem(6, "ri_full.png", "全回復", 5);
    addItem(7, "ri_one.png", "1回復", 1);
    addItem(61, "ri_full_limited.png", "期限つき全回復", 5);
    addItem(62, "ri_full_later.png", "期限つき全回復", 5);
    for (const char* image : { "ri_full.png", "ri_one.png", "ri_full_limited.png", "ri_full_later.png" }) {
      writeImage(image);
    }
  }
  void selectUseItemId(int itemId, int count) override { m_picks.emplace_back(itemId, count); }

  static void addItem(int itemId, const char* image, const char* description, int effect) {
    insertRow("MConsumeItem", { { "itemId", std::to_string(itemId) }, { "imagePath", image },
                                { "description", description }, { "name", description } });
    insertRow("MConsumeItemEffect", { { "itemId", std::to_string(itemId) }, { "effectValue", std::to_string(effect) } });
  }
  static void own(int itemId, int count) {
    insertRow("IUserConsumeItem", { { "userId", std::to_string(Data::UserDataManager::getMyUserId()) },
                                    { "itemId", std::to_string(itemId) }, { "count", std::to_string(count) } });
  }
  static void ownExpiring(int itemId, int count, long expiresIn, int parentItemId = 6) {
    insertRow("IUserConsumeItemExpire", { { "userId", std::to_string(Data::UserDataManager::getMyUserId()) },
                                          { "itemId", std::to_string(itemId) }, { "parentItemId", std::to_string(parentItemId) },
                                          { "count", std::to_string(count) },
                                          { "expireDatetime", ZelvothTime::getAPIFormat(now() + expiresIn) } });
  }

  CCBPartsContainerRaidSelectItem* picker(int raidPoint, bool expiring = false, CCBPartsPopupMaster* popup = nullptr) {
    CCBPartsContainerRaidSelectItem* made = CCBPartsContainerRaidSelectItem::createFromCCB();
    if (!made) return nullptr;
    made->setPosition(10, 100);
    made->setDelegate(this);
    made->setPopupMaster(popup);
    scene()->addChild(made, 10);
    made->initSetting(raidPoint, expiring);
    testsupport::advanceFrames(1);
    return made;
  }
  static void tap(CCBPartsContainerRaidSelectItem* made, int cell) {
    testsupport::TouchSimulator().tap(made->getCell(cell).button.get());
  }
  static std::string text(CCLabelTTF* label) { return label ? label->getString() : "<none>"; }
  static bool enabled(CCBPartsPopupMaster* popup, int type) {
    CCBPartsPopupButton* button = popup->getButton(type);
    return button && button->getButtonImage() && button->getButtonImage()->isEnabled();
  }
  void writePopupLayouts() const {
    std::string failed;
    ASSERT_TRUE(devlayouts::writeAll(m_files.bundlePath(), failed)) << failed;
  }

  Picks m_picks;
};

TEST_F(RaidSelectItemTest, WithFourPointsTheOnePointItemIsPickedOnceAndASecondTapIsIgnored) {
  own(6, 2);
  own(7, 5);
  CCBPartsContainerRaidSelectItem* made = picker(4);
  ASSERT_NE(nullptr, made);
  EXPECT_EQ("2", text(made->getCell(0).countLabel.get()));
  EXPECT_EQ("5", text(made->getCell(1).countLabel.get()));
  EXPECT_EQ("1回復", text(made->getCell(1).infoLabel.get()));
  EXPECT_EQ(4, made->getGauge()->getPoint());

  tap(made, 1);
  EXPECT_EQ(1, made->getSelectedCount());
  EXPECT_EQ(7, made->getSelectedItemId());
  EXPECT_EQ(5, made->getCurrentPoint());
  EXPECT_EQ(5, made->getGauge()->getPoint());
  EXPECT_EQ("4", text(made->getCell(1).countLabel.get())) << "the stock left";
  EXPECT_EQ("1", text(made->getUseCountLabel()));
  EXPECT_TRUE(made->getSelectFrame()->isVisible());
  EXPECT_FLOAT_EQ(made->getCell(1).cell->getPositionX(), made->getSelectFrame()->getPositionX());
  ASSERT_FALSE(m_picks.empty());
  EXPECT_EQ(std::make_pair(7, 1), m_picks.back());

  const size_t told = m_picks.size();
  tap(made, 1);
  EXPECT_EQ(1, made->getSelectedCount());
  EXPECT_EQ(5, made->getCurrentPoint());
  EXPECT_EQ(told, m_picks.size()) << "the delegate is not told";
}

TEST_F(RaidSelectItemTest, TheOnePointItemAddsUpToFivePoints) {
  own(7, 9);
  CCBPartsContainerRaidSelectItem* made = picker(1);
  ASSERT_NE(nullptr, made);
  for (int i = 0; i < 6; ++i) tap(made, 1);
  EXPECT_EQ(4, made->getSelectedCount());
  EXPECT_EQ(5, made->getCurrentPoint());
}

TEST_F(RaidSelectItemTest, TheFullRecoveryIsPickedOnceWhateverThePoints) {
  for (int points : { 0, 3 }) {
    SCOPED_TRACE(points);
    scene()->removeAllChildren();
    own(6, 3);
    CCBPartsContainerRaidSelectItem* made = picker(points);
    ASSERT_NE(nullptr, made);
    tap(made, 0);
    tap(made, 0);
    EXPECT_EQ(6, made->getSelectedItemId());
    EXPECT_EQ(1, made->getSelectedCount());
    EXPECT_EQ(points + 5, made->getCurrentPoint());
  }
}

TEST_F(RaidSelectItemTest, TappingTheOtherCellRestartsTheCountAtThatItem) {
  own(6, 1);
  own(7, 3);
  CCBPartsContainerRaidSelectItem* made = picker(0);
  ASSERT_NE(nullptr, made);
  tap(made, 1);
  tap(made, 1);
  EXPECT_EQ(2, made->getSelectedCount());
  tap(made, 0);
  EXPECT_EQ(6, made->getSelectedItemId());
  EXPECT_EQ(1, made->getSelectedCount());
  EXPECT_EQ(5, made->getCurrentPoint()) << "counted from the player's points";
  EXPECT_EQ("3", text(made->getCell(1).countLabel.get())) << "the other stock read afresh";
  EXPECT_EQ((Picks { { 0, 0 }, { 7, 1 }, { 7, 2 }, { 0, 0 }, { 6, 1 } }), m_picks);
}

TEST_F(RaidSelectItemTest, ACellWithoutStockTakesNoTouch) {
  own(7, 2);
  CCBPartsContainerRaidSelectItem* made = picker(2);
  ASSERT_NE(nullptr, made);
  EXPECT_EQ(0, made->getCell(0).stock);
  EXPECT_FALSE(made->getCell(0).button->isTouchEnabled());
  tap(made, 0);
  EXPECT_TRUE(m_picks.empty());
  EXPECT_EQ(0, made->getSelectedCount());
  EXPECT_TRUE(made->getCell(1).button->isTouchEnabled());
  EXPECT_EQ(Util::getPopupContainerButtonToucnPriority() - 1, made->getCell(1).button->getTouchPriority());
}

TEST_F(RaidSelectItemTest, ExpiringStockIsSummedAndItsEarliestRowWithStockGivesTheIcon) {
  own(6, 9);
  ownExpiring(62, 4, 7200);
  ownExpiring(61, 0, 600);
  ownExpiring(61, 2, 3600);
  ownExpiring(62, 1, 60);
  CCBPartsContainerRaidSelectItem* made = picker(0, true);
  ASSERT_NE(nullptr, made);
  EXPECT_EQ(7, made->getCell(0).stock);
  ASSERT_NE(nullptr, made->getCell(0).icon.get());
  EXPECT_EQ(Data::ResourceManager::sharedResourceManager()->getDBTexture("ri_full_later.png", true),
            made->getCell(0).icon->getTexture())
      << "the row expiring in a minute";
  EXPECT_FLOAT_EQ(0, made->getCell(0).icon->getPositionX());
  EXPECT_FLOAT_EQ(1, made->getCell(0).icon->getScale());

  scene()->removeAllChildren();
  CCBPartsContainerRaidSelectItem* plain = picker(0, false);
  ASSERT_NE(nullptr, plain);
  EXPECT_EQ(9, plain->getCell(0).stock) << "without expiring stock the owned row counts";
  EXPECT_EQ(Data::ResourceManager::sharedResourceManager()->getDBTexture("ri_full.png", true),
            plain->getCell(0).icon->getTexture());
}

TEST_F(RaidSelectItemTest, AnItemImageNameThatLeavesTheResourcesShowsThePlaceholder) {
  writeImage(Data::ResourceManager::kPlaceholderImage);
  addItem(63, "../ri_full.png", "期限つき全回復", 5);
  addItem(71, "/etc/ri_one.png", "期限つき1回復", 1);
  ownExpiring(63, 1, 600);
  ownExpiring(71, 1, 600, 7);
  const size_t refusals = logLines("refused resource name");
  CCBPartsContainerRaidSelectItem* made = picker(0, true);
  ASSERT_NE(nullptr, made);
  for (int cell = 0; cell < CCBPartsContainerRaidSelectItem::kCellCount; ++cell) {
    ASSERT_NE(nullptr, made->getCell(cell).icon.get()) << cell;
    EXPECT_EQ(Data::ResourceManager::sharedResourceManager()->getDBTexture(Data::ResourceManager::kPlaceholderImage, true),
              made->getCell(cell).icon->getTexture())
        << cell;
  }
  EXPECT_LE(refusals + 2, logLines("refused resource name"));
}

TEST_F(RaidSelectItemTest, ThePickerHoldsThePopupsButtonsUntilAPickButNotInTheTwoButtonPopup) {
  writePopupLayouts();
  own(7, 3);
  CCBPartsPopupMaster* three = PopupUtil::tripleButtonPopup("使用する", "閉じる", "取り消し", "", PopupUtil::kSmallPopup, nullptr);
  ASSERT_NE(nullptr, three);
  scene()->addChild(three);
  CCBPartsContainerRaidSelectItem* made = picker(1, false, three);
  ASSERT_NE(nullptr, made);
  EXPECT_FALSE(enabled(three, PopupMasterTypes::kPositive));
  EXPECT_FALSE(enabled(three, PopupMasterTypes::kNeutral));
  tap(made, 1);
  EXPECT_TRUE(enabled(three, PopupMasterTypes::kPositive));
  EXPECT_TRUE(enabled(three, PopupMasterTypes::kNeutral));

  m_picks.clear();
  made->clearSelectedItem();
  EXPECT_EQ((Picks { { 0, 0 } }), m_picks);
  EXPECT_FALSE(enabled(three, PopupMasterTypes::kPositive));
  EXPECT_EQ(0, made->getSelectedCount());
  EXPECT_EQ(1, made->getCurrentPoint());
  EXPECT_EQ(1, made->getGauge()->getPoint());
  EXPECT_EQ("3", text(made->getCell(1).countLabel.get())) << "the stocks read again";
  EXPECT_EQ("0", text(made->getUseCountLabel()));
  EXPECT_FALSE(made->getSelectFrame()->isVisible());

  CCBPartsPopupMaster* two = PopupUtil::doubleButtonPopup("ショップへ", "閉じる", "", PopupUtil::kSmallPopup, nullptr);
  ASSERT_NE(nullptr, two);
  scene()->addChild(two);
  picker(1, false, two);
  EXPECT_TRUE(enabled(two, PopupMasterTypes::kPositive)) << "the two-button popup keeps its buttons";
}

}  // namespace
}  // namespace raidtest

namespace raidtest {
namespace {

// The picker with no master rows of its items.
class RaidSelectItemWithoutItemsTest : public RaidPartsTest {
 protected:
  void SetUp() override {
    RaidPartsTest::SetUp();
    for (const auto& layout : devlayouts::raidCellLayouts()) layout.second.writeTo(m_files.bundle(), layout.first);
    createTable(Data::MasterRowLayout<MConsumeItem>::get());
    createTable(Data::MasterRowLayout<MConsumeItemEffect>::get());
    createTable(Data::MasterRowLayout<IUserConsumeItem>::get());
    createTable(Data::MasterRowLayout<IUserConsumeItemExpire>::get());
  }
};

TEST_F(RaidSelectItemWithoutItemsTest, AMissingItemRowIsLoggedAndTheCellsStayEmpty) {
  CCBPartsContainerRaidSelectItem* made = CCBPartsContainerRaidSelectItem::createFromCCB();
  ASSERT_NE(nullptr, made);
  scene()->addChild(made);
  made->initSetting(2, true);
  EXPECT_EQ(1u, logLines("Assert failed: !!![item_id = 6] item_data Noting!!!"));
  EXPECT_EQ(1u, logLines("Assert failed: !!![item_id = 7] item_data Noting!!!"));
  for (int cell = 0; cell < CCBPartsContainerRaidSelectItem::kCellCount; ++cell) {
    EXPECT_EQ(0, made->getCell(cell).stock);
    EXPECT_EQ(nullptr, made->getCell(cell).icon.get());
  }
  EXPECT_EQ(2, made->getGauge()->getPoint());
}

}  // namespace
}  // namespace raidtest
