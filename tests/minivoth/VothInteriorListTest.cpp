// @file Tests of the interior shop and owned lists, their detail, preview and purchase against a loopback server, and of the interior menu that hosts them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/Work/MiniVothDownloadWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/ShopWork.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsInteriorBase.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorBuyContainer.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCategoryIcon.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCategoryList.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCell.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCellList.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCommonContainer.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorList.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorMenu.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorSellList.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorOther.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorSelectDetail.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ResourceManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/local/OtherDataManager.h"
#include "data/master/minivoth/MMinivothInterior.h"
#include "data/master/shop/MShop.h"
#include "data/master/shop/MShopArticle.h"
#include "data/master/shop/MShopDisplay.h"
#include "data/master/shop/MShopItem.h"
#include "data/user/IUserMinivothCharacter.h"
#include "data/user/IUserMinivothInterior.h"
#include "data/user/IUserMinivothItem.h"
#include "data/user/IUserMinivothMoney.h"
#include "data/user/IUserShopPurchaseCount.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBFormat.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/minivoth/VothInteriorListKit.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/SoundRecorder.h"
#include "tests/support/TouchSimulator.h"

namespace minivothtest {
namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::LoopbackReply;
using List = CCBPartsVothInteriorList;
using Menu = CCBPartsVothInteriorMenu;
using Detail = CCBPartsVothInteriorSelectDetail;
namespace layouts = popupstest::layouts;

constexpr int kPurchaseApi = Work::ShopWork::kApiShopPurchase;
constexpr float kGridY = 200;
constexpr float kCellWidth = 80;
const CCPoint kShopChoice(60, 420);
const CCPoint kSellChoice(260, 420);
const CCPoint kScreenTap(160, 100);
constexpr const char* kOnSale = "2020-06-01T00:00:00";
constexpr const char* kLongEnd = "2020-12-31T00:00:00";
constexpr const char* kSoonEnd = "2020-07-01T09:05:00";

LayoutNode tagButton(const std::string& member, int tag, float x, float y) {
  LayoutNode made("CCControlButton");
  made.member(member, kCCBTargetTypeDocumentRoot)
      .tag(tag)
      .position(x, y)
      .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

LayoutNode holder(const std::string& member, float x = 0, float y = 0) { return layouts::node(member, x, y); }

LayoutNode subFile(const std::string& member, const std::string& layout, float x, float y) {
  LayoutNode made("CCBFile");
  made.member(member, kCCBTargetTypeDocumentRoot).position(x, y).propCCBFile("ccbFile", layout + ".ccb");
  return made;
}

// The room scene as the menu sees it: every report as a word.
class MenuListener : public CCBPartsVothInteriorMenuDelegate {
 public:
  void pressedInteriorMenuBackButton() override { events.push_back("back"); }
  void updateMiniCoin() override { events.push_back("coin"); }
  void selectAddInterior() override { events.push_back("add"); }
  void selectShopInteriorSetting() override { events.push_back("try"); }
  void updateTrialInteriorData() override { events.push_back("trial"); }
  void stockMinivothInterior(CCBPartsVothInteriorSellList*, const std::vector<IUserMinivothInterior>&) override {
    events.push_back("stock");
  }
  void requestCancelInterior() override { events.push_back("cancel"); }
  std::vector<std::string> events;
};

class VothInteriorListTest : public apitest::ApiTest, public CCBPartsVothInteriorListDelegate {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    m_clock->setTimeZone("America/New_York");
    setNow();
    testsupport::createMasterTable<MShop>();
    testsupport::createMasterTable<MShopArticle>();
    testsupport::createMasterTable<MShopDisplay>();
    testsupport::createMasterTable<MShopItem>();
    testsupport::createMasterTable<MMinivothInterior>();
    testsupport::createMasterTable<IUserShopPurchaseCount>();
    testsupport::createMasterTable<IUserMinivothMoney>();
    testsupport::createMasterTable<IUserMinivothInterior>();
    testsupport::createMasterTable<IUserMinivothItem>();
    testsupport::createMasterTable<IUserMinivothCharacter>();
    popupstest::writePopupFrames(m_sandbox.bundle());
    popupstest::writeImageTo(m_sandbox.bundle(), "ui_dummy.png", 20, 20);
    writeLayouts();
  }

  void write(const std::string& name, const LayoutNode& root, bool timelines = false) {
    LayoutBuilder builder;
    if (timelines) builder.sequence("in", 0.1f).sequence("out", 0.1f);
    builder.root(root).writeTo(m_sandbox.bundle(), name + ".ccbi");
  }

  void writeLayouts() {
    writeInteriorListParts(m_sandbox.bundle(), kCellWidth);

    LayoutNode detail(Detail::kLayout);
    LayoutNode shop = holder("ccbNodeShopButton_");
    shop.child(tagButton("ccbButtonTry_", Detail::kTagTry, 120, 40)).child(tagButton("ccbButtonBuy_", Detail::kTagBuy, 200, 40));
    LayoutNode set = holder("ccbNodeSetButton_");
    set.child(tagButton("ccbButtonSet_", Detail::kTagSet, 280, 40));
    detail.child(shop).child(set).child(tagButton("ccbButtonBack_", Detail::kTagBack, 40, 40));
    detail.child(layouts::label("ccbLabelName_", 20, 150))
        .child(layouts::label("ccbLabelInfo_", 20, 120))
        .child(layouts::label("ccbLabelTimeRange_", 20, 170));
    write(Detail::kLayout, detail);

    LayoutNode buy(CCBPartsVothInteriorBuyContainer::kLayout);
    for (const char* node : { "ccbNodeInterior_", "ccbNodeThumb_", "ccbNodeRange_", "ccbNodeInfo_", "ccbNodeCoin_" }) {
      buy.child(holder(node, 5, 5));
    }
    buy.child(layouts::sprite("ccbSpriteInteriorBg_"));
    for (const char* label : { "ccbLabelRange_", "ccbLabelInteriorInfo_", "ccbLabelNeedCoin_", "ccbLabelHaveCoinTitle_",
                               "ccbLabelHaveCoin_", "ccbLabelNonCoin_" }) {
      buy.child(layouts::label(label));
    }
    for (const char* sprite : { "ccbSpriteCategory1_", "ccbSpriteCategory2_", "ccbSpriteCategory3_" }) {
      buy.child(layouts::sprite(sprite));
    }
    write(CCBPartsVothInteriorBuyContainer::kLayout, buy);

    LayoutNode common(CCBPartsVothInteriorCommonContainer::kLayout);
    common.child(layouts::label("ccbLabelTop_")).child(layouts::label("ccbLabelBottom_"));
    write(CCBPartsVothInteriorCommonContainer::kLayout, common);

    LayoutNode list(List::kLayout);
    LayoutNode header = holder("ccbNodeHeader_", 0, 440);
    header.child(layouts::label("ccbLabelHeaderTitle_"));
    LayoutNode grid = holder("ccbNodeInteriorList_", 0, kGridY);
    grid.child(layouts::label("ccbLabelValue_", 160, 120));
    LayoutNode detailNode = holder("ccbNodeInteriorDetail_");
    detailNode.child(subFile("ccbPartsSelectDetail_", Detail::kLayout, 0, 0))
        .child(subFile("ccbPartsCell_", CCBPartsVothInteriorCell::kLayout, 0, 300));
    list.contentSize(320, 480)
        .child(header)
        .child(holder("ccbNodeCategoryList_", 0, 380))
        .child(grid)
        .child(detailNode)
        .child(holder("ccbNodeInterior_", 160, 300));
    write(List::kLayout, list);

    LayoutNode menu(Menu::kLayout);
    LayoutNode select = holder("ccbNodeSelect_");
    select.child(tagButton("ccbButtonShop_", 0, kShopChoice.x, kShopChoice.y))
        .child(tagButton("ccbButtonHave_", 1, 160, kShopChoice.y))
        .child(tagButton("ccbButtonSell_", 2, kSellChoice.x, kSellChoice.y))
        .child(layouts::sprite("ccbSpriteNewShop_", 60, 450));
    LayoutNode screen("CCControlButton");
    screen.position(kScreenTap.x, kScreenTap.y)
        .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressedScreen:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    menu.contentSize(320, 480).child(screen).child(select).child(holder("ccbNodeAddTarget_"));
    write(Menu::kLayout, menu, true);
  }

  // Reading the layouts from files: the position type's preview of an interior.
  void preview(const std::string& name, const char* className, float width) {
    LayoutNode root(className);
    root.contentSize(width, 60);
    write(name, root);
  }

  // Answers carry the server's time; the articles' sale windows are read against this one.
  static void setNow() { ZelvothTime::sharedTime()->setNowTimeServer("2020-06-15T12:00:00"); }

  static void interior(int id, int category, int positionType = 3, const char* name = "ソファ") {
    MMinivothInterior row {};
    row.minivothInteriorId = id;
    row.interiorType1 = category;
    row.interiorPositionType = positionType;
    std::strcpy(row.name, name);
    std::strcpy(row.description, "ふかふか");
    testsupport::insertRow(row);
  }
  // An interior article of the mini shop on sale, with its interior.
  static void article(int articleId, int interiorId, int price, int max = 0, const char* end = kLongEnd,
                      int category = 1, int positionType = 3, const char* image = "interior_shop.png") {
    MShopDisplay display;
    display.shopType = List::kShopType;
    display.shopArticleId = articleId;
    display.internalNo = articleId;
    testsupport::insertRow(display);
    MShopArticle row {};
    row.shopArticleId = articleId;
    row.price = price;
    row.maxPurchaseCount = max;
    std::snprintf(row.title, sizeof row.title, "家具%d", articleId);
    std::strcpy(row.description, "部屋に置ける家具");
    std::strcpy(row.articleImagePath, image);
    std::strcpy(row.startDatetime, kOnSale);
    std::strcpy(row.endDatetime, end);
    testsupport::insertRow(row);
    MShopItem item;
    item.shopArticleId = articleId;
    item.shopItemId = interiorId;
    item.count = 1;
    testsupport::insertRow(item);
    interior(interiorId, category, positionType);
  }
  static void owned(const char* userId, int interiorId, int positionX, const char* got) {
    IUserMinivothInterior row {};
    row.userId = Work::MyUserWork::getUserId();
    row.minivothInteriorId = interiorId;
    row.positionX = positionX;
    std::strcpy(row.userMinivothInteriorId, userId);
    std::strcpy(row.interiorGetDatetime, got);
    testsupport::insertRow(row);
  }
  static void coins(int count) {
    IUserMinivothMoney row {};
    row.userId = Work::MyUserWork::getUserId();
    row.miniCoin = count;
    testsupport::insertRow(row);
  }
  static void bought(int articleId, int count) {
    IUserShopPurchaseCount row {};
    row.userId = Work::MyUserWork::getUserId();
    row.shopArticleId = articleId;
    row.count = count;
    testsupport::insertRow(row);
  }
  static void downloaded(int interiorId) {
    Data::OtherDataManager::sharedManager()->getOResouceData()->setODLVothInteriorVer({ interiorId, 1, 0 });
  }
  static Data::MinivothGameData record() {
    Data::MinivothGameData made;
    Data::GameDataManager::sharedManager()->getMinivothGameData(&made);
    return made;
  }
  static void storeRecord(const Data::MinivothGameData& made) {
    Data::GameDataManager::sharedManager()->setMinivothGameData(&made);
  }

  List* openList(int kind, int category = 0) {
    List* list = List::createFromCCB();
    EXPECT_NE(nullptr, list);
    if (!list) return nullptr;
    list->setDelegate(this);
    CCDirector::sharedDirector()->getRunningScene()->addChild(list);
    list->setList(kind, category, 0);
    testsupport::advanceFrames(1);
    return list;
  }
  static CCPoint cellPoint(unsigned int idx) { return CCPoint(kCellWidth * idx + kCellWidth / 2, kGridY + 50); }

  // The popups on the running scene, oldest first.
  static std::vector<CCBPartsPopupMaster*> popups() {
    std::vector<CCBPartsPopupMaster*> found;
    CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i))) found.push_back(popup);
    }
    return found;
  }
  static CCBPartsPopupMaster* popupTagged(int tag) {
    for (CCBPartsPopupMaster* popup : popups()) {
      if (popup->getTag() == tag) return popup;
    }
    return nullptr;
  }
  template <class Content>
  static Content* contentOf(CCBPartsPopupMaster* popup) {
    return popup ? dynamic_cast<Content*>(popup->getContainer()) : nullptr;
  }
  static std::string textOf(CCBPartsPopupMaster* popup) {
    CCLabelTTF* label = popup ? popup->getContainerStringLabel() : nullptr;
    return label ? label->getString() : "";
  }
  static void clearPopups() {
    for (CCBPartsPopupMaster* popup : popups()) popup->removeFromParent();
  }
  size_t purchases() const { return m_server.requestsTo(pathOf(kPurchaseApi)).size(); }

  void buyShopInterior(bool placed) override { m_events.push_back(placed ? "bought-placed" : "bought"); }
  void selectAddInterior() override { m_events.push_back("add"); }
  void selectShopInteriorSetting() override { m_events.push_back("try"); }
  void cancelInterior() override { m_events.push_back("cancel"); }

  std::vector<std::string> m_events;
  testsupport::SoundRecorder m_sound;
};

TEST_F(VothInteriorListTest, TheShopListsWhatIsOnSaleInPagesOfFour) {
  for (int i = 1; i <= 8; ++i) article(i, 100 + i, 100, i % 2 == 0 ? 9999 : 0);
  article(9, 109, 100, 2);
  bought(9, 2);
  List* list = openList(CCBPartsVothInteriorCell::kTypeShop);
  ASSERT_NE(nullptr, list);
  EXPECT_STREQ(List::kShopTitle, list->getHeaderTitle()->getString());
  ASSERT_EQ(8u, list->getShopEntries().size()) << "the bought-up article is left out";
  EXPECT_EQ(2, list->getPageCount());
  EXPECT_STREQ("1/2", list->getPageLabel()->getString());

  List* owned = openList(CCBPartsVothInteriorCell::kTypeHave);
  ASSERT_NE(nullptr, owned);
  EXPECT_STREQ(List::kHaveTitle, owned->getHeaderTitle()->getString());
  EXPECT_STREQ("1/1", owned->getPageLabel()->getString()) << "an empty list still shows a page";
}

TEST_F(VothInteriorListTest, OwnedKindsShowStoredCopiesAndAllPlacedOnesCannotBeChosen) {
  interior(7, 1);
  interior(8, 1);
  owned("c-1", 7, 3, "2020-06-10T00:00:00");  // every copy placed, the newest
  owned("c-2", 8, 0, "2020-06-01T00:00:00");
  owned("c-3", 8, 2, "2020-06-02T00:00:00");
  downloaded(7);
  downloaded(8);
  List* list = openList(CCBPartsVothInteriorCell::kTypeHave);
  ASSERT_NE(nullptr, list);
  ASSERT_EQ(2u, list->getHaveKinds().size());
  EXPECT_EQ(8, list->getHaveKinds()[0].mMinivothInterior.minivothInteriorId) << "kinds with stored copies first";
  CCBPartsVothInteriorCell* stored = list->getCellList()->cellAt(0);
  CCBPartsVothInteriorCell* placed = list->getCellList()->cellAt(1);
  ASSERT_NE(nullptr, placed);
  EXPECT_STREQ("1/2", stored->getLabel("ccbLabelValue_")->getString());
  EXPECT_TRUE(placed->getMember("ccbSpriteAllSet_")->isVisible());
  testsupport::TouchSimulator().tap(cellPoint(1));
  EXPECT_FALSE(list->isDetailMode());
  testsupport::TouchSimulator().tap(cellPoint(0));
  EXPECT_TRUE(list->isDetailMode());
  EXPECT_FALSE(list->getGridNode()->isVisible());
  EXPECT_TRUE(list->getDetailNode()->isVisible());
}

TEST_F(VothInteriorListTest, ChoosingANewEntryClearsItsMarkAndWritesTheShownRow) {
  article(1, 101, 100);
  downloaded(101);
  Data::MinivothGameData made;
  made.interiorShopArticleLogList = { OShopArticleLog { 1, 5000, 1 } };
  storeRecord(made);
  List* list = openList(CCBPartsVothInteriorCell::kTypeShop);
  ASSERT_NE(nullptr, list);
  ASSERT_TRUE(list->getShopEntries()[0].isNew);
  testsupport::TouchSimulator().tap(cellPoint(0));
  ASSERT_TRUE(list->isDetailMode());
  EXPECT_EQ((std::vector<std::string> { "se_1000.mp3" }), m_sound.effectFileNames());
  EXPECT_FALSE(list->getShopEntries()[0].isNew);
  EXPECT_FALSE(list->getCellList()->cellAt(0)->getMember("ccbSpriteNew_")->isVisible());
  EXPECT_EQ(0, record().interiorShopArticleLogList[0].isNew);
  const OShopArticleLog* row = Data::OtherDataManager::sharedManager()->getOShopArticleLogData()->getOShopArticleLog(1);
  ASSERT_NE(nullptr, row);
  EXPECT_EQ(0, row->isNew);
  EXPECT_EQ(5000, row->startDatetime);
}

TEST_F(VothInteriorListTest, AnInteriorWithoutItsResourceIsFetchedBeforeItsDetailOpens) {
  article(1, 101, 100);
  m_server.setReply(pathOf(Work::MiniVothDownloadWork::kApiInterior),
                    LoopbackReply::json(okReply("\"interiorResourceList\":[]")));
  List* list = openList(CCBPartsVothInteriorCell::kTypeShop);
  ASSERT_NE(nullptr, list);
  testsupport::TouchSimulator().tap(cellPoint(0));
  EXPECT_FALSE(list->isDetailMode()) << "the download comes first";
  for (int round = 0; round < 20 && !list->isDetailMode(); ++round) pump();
  ASSERT_EQ(1u, m_server.requestsTo(pathOf(Work::MiniVothDownloadWork::kApiInterior)).size());
  EXPECT_TRUE(list->isDetailMode());
  EXPECT_EQ(101, list->getBigCell()->getInteriorId());
}

TEST_F(VothInteriorListTest, AResourceErrorLeavesForTheRoomScene) {
  article(1, 101, 100);
  m_server.setReply(pathOf(Work::MiniVothDownloadWork::kApiInterior),
                    LoopbackReply::json(codeReply(2, "\"errorMessage\":\"取得できませんでした。\"")));
  List* list = openList(CCBPartsVothInteriorCell::kTypeShop);
  ASSERT_NE(nullptr, list);
  engine::LogRecorder::getInstance()->clear();
  testsupport::TouchSimulator().tap(cellPoint(0));
  pump(3);
  EXPECT_FALSE(list->isDetailMode());
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("取得できませんでした。 (閉じる leads to scene 30000)"));
}

TEST_F(VothInteriorListTest, ThePreviewTakesTheLayoutPlaceAndScaleOfItsPositionType) {
  struct Case {
    int positionType;
    const char* layout;
    const char* className;
    CCPoint position;
    float scale;
  };
  const Case cases[] = {
    { 1, "CCBPartsVothInteriorLandscape11", "CCBPartsVothInteriorOther", CCPoint(0, -50), 0.45f },
    { 2, "CCBPartsVothInteriorWall12", "CCBPartsInteriorBase", CCPoint(-60, 0), 1.0f },
    { 3, "CCBPartsVothInterior13", "CCBPartsInteriorBase", CCPoint(-60, 0), 1.0f },
    { 4, "CCBPartsVothInteriorInnerWall14", "CCBPartsVothInteriorOther", CCPoint(0, -50), 0.5f },
    { 5, "CCBPartsVothInteriorFloor15", "CCBPartsVothInteriorOther", CCPoint(0, 0), 0.5f },
    { 6, "CCBPartsVothInteriorOuterWall16", "CCBPartsVothInteriorOther", CCPoint(0, 50), 0.45f },
    { 7, "CCBPartsVothInteriorTree17", "CCBPartsVothInteriorOther", CCPoint(0, -50), 0.5f },
  };
  for (const Case& c : cases) {
    const int id = 10 + c.positionType;
    interior(id, 1, c.positionType);
    owned(std::to_string(id).c_str(), id, 0, "2020-06-01T00:00:00");
    downloaded(id);
    preview(c.layout, c.className, 120);
  }
  List* list = openList(CCBPartsVothInteriorCell::kTypeHave);
  ASSERT_NE(nullptr, list);
  for (const Case& c : cases) {
    list->setInteriorCellMode(10 + c.positionType);
    CCArray* shown = list->getPreviewNode()->getChildren();
    ASSERT_TRUE(shown && shown->count() == 1) << c.layout;
    auto* node = dynamic_cast<CCNode*>(shown->objectAtIndex(0));
    if (std::string(c.className) == "CCBPartsInteriorBase") {
      EXPECT_NE(nullptr, dynamic_cast<CCBPartsInteriorBase*>(node)) << c.layout;
    } else {
      EXPECT_NE(nullptr, dynamic_cast<CCBPartsVothInteriorOther*>(node)) << c.layout;
    }
    EXPECT_FLOAT_EQ(c.position.x, node->getPosition().x) << c.layout;
    EXPECT_FLOAT_EQ(c.position.y, node->getPosition().y) << c.layout;
    EXPECT_FLOAT_EQ(c.scale, node->getScale()) << c.layout;
    EXPECT_TRUE(list->getSelectDetail()->getButton(Detail::kTagSet)->isEnabled()) << c.layout;
  }
}

TEST_F(VothInteriorListTest, AMissingPreviewLayoutIsLoggedAndLeavesNothingToTryOrSet) {
  interior(9, 1, 7);
  owned("c-9", 9, 0, "2020-06-01T00:00:00");
  downloaded(9);
  List* list = openList(CCBPartsVothInteriorCell::kTypeHave);
  ASSERT_NE(nullptr, list);
  engine::LogRecorder::getInstance()->clear();
  list->setInteriorCellMode(9);
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining(
                    "Assert failed: CCBPartsVothInteriorTree9.ccbi　がありません。"));
  EXPECT_FALSE(list->getSelectDetail()->getButton(Detail::kTagSet)->isEnabled());
  EXPECT_FALSE(list->getSelectDetail()->getButton(Detail::kTagTry)->isEnabled());
  EXPECT_TRUE(list->getSelectDetail()->getButton(Detail::kTagBack)->isEnabled());
}

TEST_F(VothInteriorListTest, ThePurchaseContentShowsADeadlineOnlyWithinSixtyDays) {
  testsupport::ScopedTimeZone tokyo("Asia/Tokyo");
  article(1, 101, 100, 0, kSoonEnd);
  article(2, 102, 100, 0, kLongEnd);
  coins(500);
  CCBPartsVothInteriorBuyContainer* soon = CCBPartsVothInteriorBuyContainer::createFromCCB();
  CCBPartsVothInteriorBuyContainer* later = CCBPartsVothInteriorBuyContainer::createFromCCB();
  ASSERT_TRUE(soon && later);
  soon->setData(1);
  later->setData(2);
  EXPECT_TRUE(soon->getMember("ccbNodeRange_")->isVisible());
  EXPECT_STREQ("2020年7月1日09:05まで購入可能", soon->getLabel("ccbLabelRange_")->getString());
  EXPECT_FLOAT_EQ(5, soon->getMember("ccbNodeInfo_")->getPosition().y);
  EXPECT_FALSE(later->getMember("ccbNodeRange_")->isVisible());
  EXPECT_FLOAT_EQ(264, later->getInteriorBg()->getContentSize().width);
  EXPECT_FLOAT_EQ(170, later->getInteriorBg()->getContentSize().height);
  EXPECT_FLOAT_EQ(-158, later->getMember("ccbNodeInfo_")->getPosition().y);
  EXPECT_FLOAT_EQ(36, later->getMember("ccbNodeCoin_")->getPosition().y);
  EXPECT_STREQ("部屋に置ける家具", later->getLabel("ccbLabelInteriorInfo_")->getString());
  EXPECT_STREQ("100枚", later->getLabel("ccbLabelNeedCoin_")->getString());
  EXPECT_STREQ("500枚", later->getLabel("ccbLabelHaveCoin_")->getString());
  EXPECT_FALSE(later->getLabel("ccbLabelNonCoin_")->isVisible());
  EXPECT_TRUE(later->getCategorySprite(0)->isVisible());
  EXPECT_FALSE(later->getCategorySprite(1)->isVisible());
}

TEST_F(VothInteriorListTest, AThumbnailNameLeavingTheFolderShowsThePlaceholder) {
  article(1, 101, 100, 0, kLongEnd, 1, 3, "../x.jpg");
  CCBPartsVothInteriorBuyContainer* content = CCBPartsVothInteriorBuyContainer::createFromCCB();
  ASSERT_NE(nullptr, content);
  engine::LogRecorder::getInstance()->clear();
  content->setData(1);
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("../x.jpg"));
  ASSERT_NE(nullptr, content->getThumb());
  EXPECT_EQ(content->getThumb()->getTexture(),
            Data::ResourceManager::sharedResourceManager()->getDBTexture("ui_dummy.png", true));
}

TEST_F(VothInteriorListTest, TooFewMiniCoinsDisableBuyingAndSendNothing) {
  article(1, 101, 300);
  downloaded(101);
  preview("CCBPartsVothInterior101", "CCBPartsInteriorBase", 120);
  coins(200);
  List* list = openList(CCBPartsVothInteriorCell::kTypeShop);
  ASSERT_NE(nullptr, list);
  testsupport::TouchSimulator().tap(cellPoint(0));
  ASSERT_TRUE(list->isDetailMode());
  EXPECT_FALSE(list->getSelectDetail()->getButton(Detail::kTagBuy)->isEnabled());
  EXPECT_TRUE(list->getSelectDetail()->getButton(Detail::kTagTry)->isEnabled());

  list->createBuyCheckPopup(1, false);
  CCBPartsPopupMaster* ask = popupTagged(List::kBuyPopupTag);
  ASSERT_NE(nullptr, ask);
  auto* content = contentOf<CCBPartsVothInteriorBuyContainer>(ask);
  ASSERT_NE(nullptr, content);
  EXPECT_TRUE(content->getLabel("ccbLabelNonCoin_")->isVisible());
  EXPECT_FALSE(content->getLabel("ccbLabelHaveCoin_")->isVisible());
  list->pressedPopupPositiveButton(ask);
  pump(2);
  EXPECT_EQ(0u, purchases());
  auto* shortage = contentOf<CCBPartsVothInteriorCommonContainer>(popups().back());
  ASSERT_NE(nullptr, shortage);
  EXPECT_STREQ("ミニコインが不足しています。", shortage->getLabelTop()->getString());
  EXPECT_STREQ("ミニコインは対抗戦メダル交換所から\n交換できるよ！", shortage->getLabelBottom()->getString());
  EXPECT_EQ((std::vector<std::string> { "cancel" }), m_events);
}

TEST_F(VothInteriorListTest, TryingHandsTheArticleToTheRoom) {
  article(1, 101, 100, 0, kLongEnd, 4);
  downloaded(101);
  preview("CCBPartsVothInterior101", "CCBPartsInteriorBase", 120);
  coins(1000);
  List* list = openList(CCBPartsVothInteriorCell::kTypeShop, 4);
  ASSERT_NE(nullptr, list);
  testsupport::TouchSimulator().tap(cellPoint(0));
  ASSERT_TRUE(list->isDetailMode());
  testsupport::TouchSimulator().tap(list->getSelectDetail()->getButton(Detail::kTagTry));
  const Data::MinivothGameData handed = record();
  EXPECT_TRUE(handed.trialFlg);
  EXPECT_EQ(1, handed.trialShopArticleId);
  EXPECT_EQ(101, handed.trialInteriorId);
  EXPECT_EQ(4, handed.trialCategory);
  EXPECT_EQ((std::vector<std::string> { "try" }), m_events);
  for (int tag : { Detail::kTagBack, Detail::kTagTry, Detail::kTagBuy }) {
    EXPECT_FALSE(list->getSelectDetail()->getButton(tag)->isEnabled()) << "a press turns the buttons off";
  }
}

TEST_F(VothInteriorListTest, APurchaseAnswerTellsWhereTheInteriorWent) {
  struct Case {
    const char* gifts;
    bool afterTrial;
    const char* bottom;
    const char* event;
  };
  const Case cases[] = {
    { "[{\"userGiftId\":\"g1\"}]", false, "購入したインテリアは\nプレゼントへ送られました。", "bought" },
    { "[]", true, "購入したインテリアは\n部屋に配置されています。", "bought-placed" },
    { "[]", false, "購入したインテリアは\n所持インテリアに収納されています。", "bought-placed" },
  };
  article(1, 101, 100);
  downloaded(101);
  coins(1000);
  int copy = 0;
  for (const Case& c : cases) {
    m_events.clear();
    const std::string userId = "in-" + std::to_string(++copy);
    m_server.setReply(pathOf(kPurchaseApi), LoopbackReply::json(okReply(
        std::string("\"userGiftList\":") + c.gifts + ",\"minivothPurchaseSlip\":{\"minivothInteriorList\":"
        "[{\"userMinivothInteriorId\":\"" + userId + "\",\"minivothInteriorId\":101}]}")));
    List* list = openList(CCBPartsVothInteriorCell::kTypeShop);
    ASSERT_NE(nullptr, list);
    list->createBuyCheckPopup(1, c.afterTrial);
    ASSERT_NE(nullptr, popupTagged(List::kBuyPopupTag));
    list->pressedPopupPositiveButton(popupTagged(List::kBuyPopupTag));
    EXPECT_TRUE(list->isPurchasePending());
    pump(3);
    CCDictionary* body = bodyOf(pathOf(kPurchaseApi), copy - 1);
    ASSERT_NE(nullptr, body);
    EXPECT_EQ(10, apitest::numberOf(body, "shopType"));
    EXPECT_EQ(1, apitest::numberOf(body, "shopArticleId"));
    EXPECT_EQ(1, apitest::numberOf(body, "count"));
    auto* result = contentOf<CCBPartsVothInteriorCommonContainer>(popupTagged(List::kResultPopupTag));
    ASSERT_NE(nullptr, result) << c.bottom;
    EXPECT_STREQ("購入完了しました。", result->getLabelTop()->getString());
    EXPECT_STREQ(c.bottom, result->getLabelBottom()->getString());
    EXPECT_EQ((std::vector<std::string> { c.event }), m_events) << c.bottom;
    clearPopups();
    // The answer announced data versions; the next purchase is to go straight out.
    Data::GameDataManager::sharedManager()->clearDownLoadGameData();
    setNow();
  }
  List* owned = openList(CCBPartsVothInteriorCell::kTypeHave);
  ASSERT_NE(nullptr, owned);
  ASSERT_EQ(1u, owned->getHaveKinds().size()) << "the stored purchases are in the owned list at once";
  EXPECT_EQ(3u, owned->getHaveKinds()[0].iUserMinivothInteriorList.size());
}

TEST_F(VothInteriorListTest, AFailedPurchaseShowsWhyAndCancels) {
  struct Case {
    LoopbackReply reply;
    const char* text;
  };
  const Case cases[] = {
    { LoopbackReply::json(codeReply(2, "\"errorMessage\":\"販売期間外です。\"")), "販売期間外です。" },
    { LoopbackReply::error(500), "通信エラーです。" },
  };
  article(1, 101, 100);
  coins(1000);
  for (const Case& c : cases) {
    m_events.clear();
    m_server.setReply(pathOf(kPurchaseApi), c.reply);
    List* list = openList(CCBPartsVothInteriorCell::kTypeShop);
    ASSERT_NE(nullptr, list);
    list->createBuyCheckPopup(1, false);
    list->pressedPopupPositiveButton(popupTagged(List::kBuyPopupTag));
    for (int round = 0; round < 40 && list->isPurchasePending(); ++round) pump();
    EXPECT_FALSE(list->isPurchasePending()) << c.text;
    EXPECT_EQ(c.text, textOf(popups().back())) << c.text;
    EXPECT_EQ((std::vector<std::string> { "cancel" }), m_events) << c.text;
    clearPopups();
    Data::GameDataManager::sharedManager()->clearDownLoadGameData();
    setNow();
  }
}

class VothInteriorMenuTest : public VothInteriorListTest {
 protected:
  Menu* openMenu(int mode) {
    Menu* menu = Menu::createFromCCB();
    EXPECT_NE(nullptr, menu);
    if (!menu) return nullptr;
    menu->setDelegate(&m_listener);
    CCDirector::sharedDirector()->getRunningScene()->addChild(menu);
    menu->setMode(mode);
    testsupport::advanceFrames(1);
    return menu;
  }
  MenuListener m_listener;
};

TEST_F(VothInteriorMenuTest, ThePlaceFlagOpensTheOwnedListOnThatInteriorsDetail) {
  interior(7, 1);
  interior(8, 2);
  owned("c-7", 7, 0, "2020-06-01T00:00:00");
  owned("c-8", 8, 0, "2020-06-02T00:00:00");
  downloaded(7);
  downloaded(8);
  preview("CCBPartsVothInterior8", "CCBPartsInteriorBase", 120);
  Data::MinivothGameData made;
  made.placeFlg = true;
  made.placeCategory = 2;
  made.placeInteriorId = 8;
  storeRecord(made);
  Menu* menu = openMenu(Menu::kModeHave);
  ASSERT_NE(nullptr, menu);
  ASSERT_NE(nullptr, menu->getList());
  EXPECT_FALSE(menu->getSelectNode()->isVisible());
  EXPECT_EQ(2, menu->getList()->getCategoryList()->getSelectedId());
  EXPECT_TRUE(menu->getList()->isDetailMode());
  EXPECT_EQ(8, menu->getList()->getBigCell()->getInteriorId());
  EXPECT_FALSE(record().placeFlg);

  // The set button hands the stored copy over.
  testsupport::TouchSimulator().tap(menu->getList()->getSelectDetail()->getButton(Detail::kTagSet));
  EXPECT_TRUE(record().placeFlg);
  EXPECT_EQ("c-8", record().placeUserInteriorId);
  EXPECT_EQ((std::vector<std::string> { "add" }), m_listener.events);
}

TEST_F(VothInteriorMenuTest, BuyingAfterATrialReopensTheShopWithThePurchaseQuestion) {
  article(1, 101, 100, 0, kLongEnd, 3);
  downloaded(101);
  coins(1000);
  Data::MinivothGameData made;
  made.trialFlg = true;
  made.trialSettingFlg = true;
  made.trialCategory = 3;
  made.trialShopArticleId = 1;
  made.trialInteriorId = 101;
  storeRecord(made);
  Menu* menu = openMenu(Menu::kModeShop);
  ASSERT_NE(nullptr, menu);
  ASSERT_NE(nullptr, menu->getList());
  EXPECT_EQ(3, menu->getList()->getCategoryList()->getSelectedId());
  EXPECT_TRUE(menu->getList()->isDetailMode());
  EXPECT_FALSE(record().trialFlg);
  CCBPartsPopupMaster* ask = popupTagged(List::kBuyPopupTag);
  ASSERT_NE(nullptr, ask);
  EXPECT_STREQ("家具1", ask->getTitleLabel()->getString());

  // Cancelling keeps the trial in the room.
  menu->getList()->pressedPopupNegativeButton(ask);
  EXPECT_TRUE(record().trialFlg);
  EXPECT_EQ(101, record().trialInteriorId);
  EXPECT_EQ((std::vector<std::string> { "cancel", "try" }), m_listener.events);
}

TEST_F(VothInteriorMenuTest, TheFooterBackLeavesTheDetailThenTheList) {
  article(1, 101, 100);
  downloaded(101);
  Menu* menu = openMenu(Menu::kModeSelect);
  ASSERT_NE(nullptr, menu);
  EXPECT_TRUE(menu->getSelectNode()->isVisible());
  testsupport::TouchSimulator().tap(kShopChoice);
  ASSERT_EQ(Menu::kModeShop, menu->getMode());
  ASSERT_NE(nullptr, menu->getList());
  testsupport::TouchSimulator().tap(cellPoint(0));
  ASSERT_TRUE(menu->getList()->isDetailMode());
  menu->pressFooterBackButton();
  EXPECT_EQ(Menu::kModeShop, menu->getMode());
  EXPECT_FALSE(menu->getList()->isDetailMode());
  menu->pressFooterBackButton();
  EXPECT_EQ(Menu::kModeSelect, menu->getMode());
  EXPECT_EQ(nullptr, menu->getList());
  EXPECT_TRUE(menu->getSelectNode()->isVisible());
}

TEST_F(VothInteriorMenuTest, TheChoiceShowsTheShopBadgeLeavesOnTheBackgroundAndOpensTheSellList) {
  Data::MinivothGameData made;
  made.interiorShopArticleLogList = { OShopArticleLog { 1, 5000, 1 } };
  storeRecord(made);
  write(CCBPartsVothInteriorSellList::kLayout, LayoutNode(CCBPartsVothInteriorSellList::kLayout).contentSize(320, 300));
  Menu* menu = openMenu(Menu::kModeSelect);
  ASSERT_NE(nullptr, menu);
  EXPECT_TRUE(menu->getShopNewBadge()->isVisible());
  engine::LogRecorder::getInstance()->clear();
  testsupport::TouchSimulator().tap(kSellChoice);
  EXPECT_EQ(Menu::kModeSell, menu->getMode());
  EXPECT_NE(nullptr, menu->getSellList());
  EXPECT_EQ(0u, engine::LogRecorder::getInstance()->countContaining("sell list"));
  EXPECT_FALSE(menu->getSelectNode()->isVisible());
  menu->pressFooterBackButton();
  EXPECT_EQ(nullptr, menu->getSellList());
  EXPECT_TRUE(menu->getSelectNode()->isVisible());
  testsupport::TouchSimulator().tap(kScreenTap);
  EXPECT_EQ((std::vector<std::string> { "back" }), m_listener.events);
}

TEST_F(VothInteriorMenuTest, ThePurchaseAndCancelReachTheRoom) {
  Menu* menu = openMenu(Menu::kModeSelect);
  ASSERT_NE(nullptr, menu);
  menu->buyShopInterior(true);
  menu->buyShopInterior(false);
  menu->cancelInterior();
  menu->sellMinivothInterior();
  EXPECT_EQ((std::vector<std::string> { "coin", "trial", "coin", "cancel", "coin" }), m_listener.events);
}

}  // namespace
}  // namespace minivothtest
