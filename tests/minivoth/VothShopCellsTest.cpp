// @file Tests of the mini shop's rows: the item's figures and badges, the buy and invite buttons against the money in hand, and an article image name that leaves the resources.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopMiniCharaCell.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopMiniItemCell.h"

#include <cstring>

#include "engine/base/CCLog.h"
#include "tests/minivoth/RoomPartsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/TouchSimulator.h"

namespace minivothtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using Cell = CCBPartsVothShopMiniItemCell;

// Both row layouts put their button here, and since the cells stay at the scene's origin it is
// also the point to tap.
const CCPoint kBuy(250, 40);
// The same strings name the labels in the layout and are the keys for getLabel, so they must match
// letter for letter.
const char* const kLabels[] = { "ccbLabelName_", "ccbLabelLove_", "ccbLabelTrust_", "ccbLabelFriednShip_",
                                "ccbLabelSum_", "ccbLabelInfo_", "ccbLabelPrice_", "ccbLabelBuyText_", "ccbLabelCount_" };

// Builds the item row from a plain layout and receives its purchases as the delegate. The tests
// feed it an article and an amount of coins, then look at labels, visibility and taps.
class VothShopMiniItemCellTest : public RoomPartsTest, public CCBPartsVothShopMiniItemCellDelegate {
 protected:
  void SetUp() override {
    RoomPartsTest::SetUp();
    LayoutNode root(Cell::kLayout);
    root.contentSize(Cell::kWidth, Cell::kHeight);
    for (const char* label : kLabels) root.child(layouts::label(label));
    for (const char* sprite : { "ccbCategorySprite1_", "ccbCategorySprite2_", "ccbCategorySprite3_",
                                "ccbSpriteShopItemThumb_" }) {
      root.child(layouts::sprite(sprite));
    }
    LayoutNode button("CCControlButton");
    // The button is both a member, so the cell can hide it, and a control whose press goes back to
    // the cell. It sits beside ccbNodeButton_ and not inside it, so the tests check the button's
    // own visibility.
    button.member("ccbButtonBuy_", kCCBTargetTypeDocumentRoot)
        .position(kBuy.x, kBuy.y)
        .propSize("preferedSize", 60, 40, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressedBuyButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    root.child(layouts::node("ccbNodeCount_")).child(layouts::node("ccbNodeButton_")).child(button);
    LayoutBuilder().root(root).writeTo(m_files->bundle(), std::string(Cell::kLayout) + ".ccbi");
  }
  void pressedBuyButton(int shopArticleId, int minivothItemId) override {
    m_pressed.push_back({ shopArticleId, minivothItemId });
  }
  // The frame is advanced before any data is set, so the cell is already on the running scene when
  // setData is called. The result is null if the layout could not be loaded.
  Cell* shown() {
    Cell* cell = Cell::createFromCCB();
    EXPECT_NE(nullptr, cell);
    if (!cell) return nullptr;
    cell->setDelegate(this);
    m_scene->addChild(cell);
    testsupport::advanceFrames(1);
    return cell;
  }
  // An item with 4, 2 and 1 points, so the sum label must read 7, at a price of 100. The image
  // name and the remaining count are left to the test. The strings are copied into fixed arrays
  // and have to fit them.
  static Data::TVothShopItemInfo article(const char* image, int remain) {
    Data::TVothShopItemInfo info;
    info.mMinivothItem.minivothItemId = 8;
    std::strcpy(info.mMinivothItem.name, "くま");
    info.mMinivothItem.lovePoint = 4;
    info.mMinivothItem.trustPoint = 2;
    info.mMinivothItem.friendshipPoint = 1;
    info.mMinivothItem.minivothItemType2 = 5;
    info.mShopArticle.shopArticleId = 31;
    info.mShopArticle.price = 100;
    std::strcpy(info.mShopArticle.description, "ふわふわ");
    std::strcpy(info.mShopArticle.articleImagePath, image);
    info.remainCount = remain;
    return info;
  }
  static CCTexture2D* texture(const char* name) {
    return Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true);
  }

  std::vector<std::pair<int, int>> m_pressed;
};

TEST_F(VothShopMiniItemCellTest, TheRowShowsTheItemAndBuysWithEnoughCoins) {
  Cell* cell = shown();
  ASSERT_NE(nullptr, cell);
  // Exactly as many coins as the price: 100 against 100 is still enough to buy.
  cell->setData(article("bear.png", 2), 100);
  const std::pair<const char*, const char*> texts[] = {
    { "ccbLabelName_", "くま" }, { "ccbLabelLove_", "4" }, { "ccbLabelTrust_", "2" }, { "ccbLabelFriednShip_", "1" },
    { "ccbLabelSum_", "7" }, { "ccbLabelInfo_", "ふわふわ" }, { "ccbLabelPrice_", "100枚" }, { "ccbLabelCount_", "2" },
  };
  for (const auto& text : texts) EXPECT_STREQ(text.second, cell->getLabel(text.first)->getString()) << text.first;
  // Two are left, so the count is shown; with a remaining count of 0 the whole count node is
  // hidden.
  EXPECT_TRUE(cell->getCountNode()->isVisible());
  EXPECT_FALSE(cell->getCategorySprite(0)->isVisible());
  // Item type 5 lights the badge at index 1, and the other two must be off.
  EXPECT_TRUE(cell->getCategorySprite(1)->isVisible());
  EXPECT_FALSE(cell->getCategorySprite(2)->isVisible());
  EXPECT_TRUE(cell->getBuyButton()->isVisible());
  EXPECT_FALSE(cell->getLabel("ccbLabelBuyText_")->isVisible());
  testsupport::TouchSimulator().tap(kBuy);
  ASSERT_EQ(1u, m_pressed.size());
  // The article id comes first and the item id second; 31 and 8 differ, so a swapped pair would be
  // noticed.
  EXPECT_EQ(std::make_pair(31, 8), m_pressed[0]);
}

TEST_F(VothShopMiniItemCellTest, FewerCoinsThanThePriceHideTheBuyButton) {
  Cell* cell = shown();
  ASSERT_NE(nullptr, cell);
  // One coin short of the price: the text takes the button's place, so the row cannot be bought.
  cell->setData(article("bear.png", 0), 99);
  EXPECT_FALSE(cell->getBuyButton()->isVisible());
  EXPECT_TRUE(cell->getLabel("ccbLabelBuyText_")->isVisible());
  EXPECT_FALSE(cell->getCountNode()->isVisible());
}

TEST_F(VothShopMiniItemCellTest, AnArticleImageOutsideTheResourcesShowsThePlaceholder) {
  Cell* cell = shown();
  ASSERT_NE(nullptr, cell);
  // The log recorder is shared beyond this test, so the count is taken beforehand and only the
  // difference is checked.
  const size_t refusals = engine::LogRecorder::getInstance()->countContaining("refused resource name");
  // The name climbs out of the resource folder with "..". It must be refused and not loaded,
  // leaving the placeholder in the thumbnail.
  cell->setData(article("../x.png", 0), 0);
  EXPECT_EQ(texture(Data::ResourceManager::kPlaceholderImage), cell->getThumb()->getTexture());
  // Exactly one more refusal: the cell asks for the bad name once, and fetching the placeholder
  // for the check above adds none.
  EXPECT_EQ(refusals + 1, engine::LogRecorder::getInstance()->countContaining("refused resource name"));
}

// The counterpart for characters, with the same button place and member name; here the press goes
// to pressedInviteButton: and the money is medals.
class VothShopMiniCharaCellTest : public RoomPartsTest, public CCBPartsVothShopMiniCharaCellDelegate {
 protected:
  using Chara = CCBPartsVothShopMiniCharaCell;
  void SetUp() override {
    RoomPartsTest::SetUp();
    LayoutNode root(Chara::kLayout);
    root.contentSize(Chara::kWidth, Chara::kHeight);
    for (const char* label : { "ccbLabelName_", "ccbLabelLove_", "ccbLabelTrust_", "ccbLabelFriednShip_", "ccbLabelSum_",
                               "ccbLabelPrice_", "ccbLabelBuyText_" }) {
      root.child(layouts::label(label));
    }
    for (const char* sprite : { "ccbClassBadgeSprite_", "ccbSpriteChara_", "ccbSpriteNew_" }) {
      root.child(layouts::sprite(sprite));
    }
    LayoutNode button("CCControlButton");
    button.member("ccbButtonBuy_", kCCBTargetTypeDocumentRoot)
        .position(kBuy.x, kBuy.y)
        .propSize("preferedSize", 60, 40, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressedInviteButton:", kCCBTargetTypeDocumentRoot,
                            CCControlEventTouchUpInside);
    root.child(layouts::node("ccbNodeButton_")).child(button);
    LayoutBuilder().root(root).writeTo(m_files->bundle(), std::string(Chara::kLayout) + ".ccbi");
  }
  // Records the article id, then the character id, in the same order as the item row does.
  void pressedInviteButton(int shopArticleId, int minivothCharacterId) override {
    m_pressed.push_back({ shopArticleId, minivothCharacterId });
  }
  std::vector<std::pair<int, int>> m_pressed;
};

TEST_F(VothShopMiniCharaCellTest, TheInviteButtonNeedsEnoughMedals) {
  Chara* cell = Chara::createFromCCB();
  ASSERT_NE(nullptr, cell);
  cell->setDelegate(this);
  m_scene->addChild(cell);
  testsupport::advanceFrames(1);
  Data::TVothShopCharacterInfo info;
  info.mMinivothCharacter.minivothCharacterId = 6;
  std::strcpy(info.mMinivothCharacter.name, "アリス");
  info.mMinivothCharacter.initialLovePoint = 3;
  info.mMinivothCharacter.initialTrustPoint = 4;
  info.mMinivothCharacter.initialFriendshipPoint = 5;
  info.mShopArticle.shopArticleId = 40;
  info.mShopArticle.price = 20;
  info.isNew = true;
  // A price of 20 against 20 medals is just enough. The three starting points 3, 4 and 5 must add
  // up to 12 in the sum label.
  cell->setData(info, 20);
  const std::pair<const char*, const char*> texts[] = {
    { "ccbLabelName_", "アリス" }, { "ccbLabelLove_", "3" }, { "ccbLabelTrust_", "4" },
    { "ccbLabelFriednShip_", "5" }, { "ccbLabelSum_", "12" }, { "ccbLabelPrice_", "20枚" },
  };
  for (const auto& text : texts) EXPECT_STREQ(text.second, cell->getLabel(text.first)->getString()) << text.first;
  EXPECT_TRUE(cell->getNewSprite()->isVisible());
  EXPECT_TRUE(cell->getInviteButton()->isVisible());
  testsupport::TouchSimulator().tap(kBuy);
  ASSERT_EQ(1u, m_pressed.size());
  EXPECT_EQ(std::make_pair(40, 6), m_pressed[0]);
  // The same cell is filled a second time, so setData must also switch off what the first row had
  // turned on: the new mark and, at 19 medals against 20, the invite button.
  info.isNew = false;
  cell->setData(info, 19);
  EXPECT_FALSE(cell->getNewSprite()->isVisible());
  EXPECT_FALSE(cell->getInviteButton()->isVisible());
  EXPECT_TRUE(cell->getLabel("ccbLabelBuyText_")->isVisible());
}

}  // namespace
}  // namespace minivothtest
