// @file Tests of the mini shop list: its pages and rows, what it leaves out, and the buy and invite requests against a loopback server, including what a refused and a failed purchase leave behind.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopItemList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/ShopWork.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopBuyContainer.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopCharaContainer.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopMiniCharaCell.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopMiniItemCell.h"
#include "Classes/ccb/parts/miniVoth/VothRoomHooks.h"
#include "Classes/ccb/parts/miniVoth/VothShopListRules.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupItemBuyContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/local/OMyPageLogData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/character/MCharacter.h"
#include "data/master/minivoth/MMinivothCharacter.h"
#include "data/master/minivoth/MMinivothCharacterItemGimmick.h"
#include "data/master/minivoth/MMinivothItem.h"
#include "data/master/minivoth/MMinivothItemGimmick.h"
#include "data/master/shop/MShop.h"
#include "data/master/shop/MShopArticle.h"
#include "data/master/shop/MShopDisplay.h"
#include "data/master/shop/MShopItem.h"
#include "data/user/IUserMinivothCharacter.h"
#include "data/user/IUserMinivothDeck.h"
#include "data/user/IUserMinivothItem.h"
#include "data/user/IUserMinivothMoney.h"
#include "data/user/IUserMoney.h"
#include "data/user/IUserShopPurchaseCount.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCMenuItemSprite.h"
#include "engine/scene/CCScene.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/minivoth/VothCharaListTestKit.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace minivothtest {
namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::LoopbackReply;
using List = CCBPartsVothShopItemList;
namespace layouts = popupstest::layouts;

// Both the canned replies and the count of sent requests reach the server path through this id, by
// way of pathOf, so a test sets up and checks the same endpoint.
constexpr int kPurchaseApi = Work::ShopWork::kApiShopPurchase;
// The sale window that article() gives its rows. It has to contain the moment setNow() sets,
// 2020-06-15T12:00:00, or the articles would not be on sale in the tests.
constexpr const char* kOnSale = "2020-06-01T00:00:00";
constexpr const char* kSaleEnd = "2020-12-31T00:00:00";

// The item-buy panel's count buttons.
constexpr float kCountY = 40;
constexpr float kDownX = 40;
// The layout places the up button here and tapCount aims here, so the two must share the constant
// for a tap to land on the button.
constexpr float kUpX = 220;

// Builds a long-tap count button bound to `member` of the document root, the way the panel's
// loader finds it. The explicit 40 by 40 size gives the button an area for tapCount to hit.
LayoutNode countButton(const std::string& member, float x) {
  LayoutNode made("CCBPartsLongTapCountButton");
  made.member(member, kCCBTargetTypeDocumentRoot).position(x, kCountY)
      .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute);
  return made;
}

// Taps the count button at `x` of the panel through the touch dispatcher.
void tapCount(CCBPartsPopupItemBuyContainer* panel, float x) {
  // The panel sits inside a popup, so the point, given in the panel's own coordinates, is first
  // turned into a world position, which is what the touch simulator works with.
  testsupport::TouchSimulator().tap(panel->convertToWorldSpace(CCPoint(x, kCountY)));
}

// The fixture is also the list's delegate: openList registers it, and each buyShopItem call adds
// an entry to m_bought, which the tests read to see whether a purchase was reported.
class VothShopItemListTest : public apitest::ApiTest, public CCBPartsVothShopItemListDelegate {
 protected:
  void SetUp() override {
    // The base set-up has to run first, because the steps below write layouts into its sandbox.
    apitest::ApiTest::SetUp();
    setNow();
    // The tables start without rows, for the user data as well as the master data. Each test
    // inserts just the rows it needs, so an article without a purchase count row counts as never
    // bought.
    testsupport::createMasterTable<MShop>();
    testsupport::createMasterTable<MShopArticle>();
    testsupport::createMasterTable<MShopDisplay>();
    testsupport::createMasterTable<MShopItem>();
    testsupport::createMasterTable<MMinivothItem>();
    testsupport::createMasterTable<MMinivothCharacter>();
    testsupport::createMasterTable<MCharacter>();
    testsupport::createMasterTable<IUserShopPurchaseCount>();
    testsupport::createMasterTable<IUserMinivothMoney>();
    testsupport::createMasterTable<IUserMoney>();
    testsupport::createMasterTable<IUserMinivothItem>();
    testsupport::createMasterTable<IUserMinivothCharacter>();
    testsupport::createMasterTable<IUserMinivothDeck>();
    testsupport::createMasterTable<MMinivothCharacterItemGimmick>();
    testsupport::createMasterTable<MMinivothItemGimmick>();
    // The popups opened by the list are real ones, so their frames must be in the sandbox bundle
    // before a test presses a button.
    popupstest::writePopupFrames(m_sandbox.bundle());
    writeLayouts();
  }

  // Writes `root` as the layout file `name`.ccbi into the sandbox bundle. With `timelines` set it
  // also gets a 0.1 second "out" sequence; here just the list's own layout asks for that.
  void write(const std::string& name, const LayoutNode& root, bool timelines = false) {
    LayoutBuilder builder;
    if (timelines) builder.sequence("out", 0.1f);
    builder.root(root).writeTo(m_sandbox.bundle(), name + ".ccbi");
  }

  // Lays out the smallest screens the list, its cells and its popups can be loaded from. The node
  // names are the member names the classes bind, so renaming one here leaves that member without a
  // node.
  void writeLayouts() {
    LayoutNode list(List::kLayout);
    LayoutNode header = layouts::node("ccbNodeHeader_", 0, 440);
    header.child(layouts::label("ccbLabelTitle_")).child(layouts::label("ccbLabelSort_"));
    LayoutNode table = layouts::node("ccbNodeTableView_", 0, 60);
    // The table is given a real size, since it is the area in which the list shows its rows.
    table.contentSize(320, 335);
    LayoutNode medal = layouts::node("ccbNodeMedal_");
    medal.contentSize(320, 30).child(layouts::label("ccbLabelMedal_"));
    LayoutNode navi = layouts::node("ccbNodeNavi_");
    navi.contentSize(320, 20).child(layouts::label("ccbLabelNavi_"));
    list.contentSize(320, 480).child(header).child(table).child(medal).child(navi)
        .child(layouts::node("ccbNodeCondition_"))
        .child(layouts::label("ccbLabelNoChara_", 160, 240));
    write(List::kLayout, list, true);

    LayoutNode item(CCBPartsVothShopMiniItemCell::kLayout);
    // The cell layouts take their size from the cell classes' constants, so the rows built in the
    // tests are as large as the code expects them to be.
    item.contentSize(CCBPartsVothShopMiniItemCell::kWidth, CCBPartsVothShopMiniItemCell::kHeight);
    for (const char* label : { "ccbLabelName_", "ccbLabelLove_", "ccbLabelTrust_", "ccbLabelFriednShip_",
                               "ccbLabelSum_", "ccbLabelInfo_", "ccbLabelPrice_", "ccbLabelBuyText_",
                               "ccbLabelCount_" }) {
      item.child(layouts::label(label));
    }
    item.child(layouts::node("ccbNodeCount_")).child(layouts::node("ccbNodeButton_"));
    write(CCBPartsVothShopMiniItemCell::kLayout, item);

    LayoutNode chara(CCBPartsVothShopMiniCharaCell::kLayout);
    chara.contentSize(CCBPartsVothShopMiniCharaCell::kWidth, CCBPartsVothShopMiniCharaCell::kHeight);
    for (const char* label : { "ccbLabelName_", "ccbLabelPrice_", "ccbLabelBuyText_" }) chara.child(layouts::label(label));
    write(CCBPartsVothShopMiniCharaCell::kLayout, chara);

    LayoutNode pager("CCBPartsPager");
    pager.contentSize(320, 26);
    write("CCBPartsPager", pager);

    LayoutNode buy(CCBPartsVothShopBuyContainer::kLayout);
    buy.contentSize(270, 150).child(layouts::label("ccbLabelCount_"));
    write(CCBPartsVothShopBuyContainer::kLayout, buy);
    // The height of 150 matters: the check panel test computes the expected position as
    // kBuyPanelHeight minus this height. Change both together.
    LayoutNode panel(CCBPartsPopupItemBuyContainer::kLayout);
    panel.contentSize(270, 150)
        .child(layouts::label("ccbLabelNum_"))
        .child(layouts::label("ccbLabelTotal_"))
        .child(countButton("ccbButtonDown_", kDownX))
        .child(countButton("ccbButtonUp_", kUpX));
    write(CCBPartsPopupItemBuyContainer::kLayout, panel);
    LayoutNode invite(CCBPartsVothShopCharaContainer::kLayout);
    invite.contentSize(270, 150);
    write(CCBPartsVothShopCharaContainer::kLayout, invite);
  }

  // Answers carry the server's time; the articles' sale windows are read against this one.
  static void setNow() { ZelvothTime::sharedTime()->setNowTimeServer("2020-06-15T12:00:00"); }

  // An article of `shopType` on sale whose first shop item is `goodsId`.
  static void article(int shopType, int articleId, int goodsId, int price, int max = 0) {
    // An article takes three rows: the display row ties it to a shop type, the article row holds
    // price, limit and sale window, and the item row names the goods. internalNo repeats the
    // article id, so the numbers rise with the ids.
    MShopDisplay display;
    display.shopType = shopType;
    display.shopArticleId = articleId;
    display.internalNo = articleId;
    testsupport::insertRow(display);
    MShopArticle row {};
    row.shopArticleId = articleId;
    row.price = price;
    // A limit of 0, the default, does not leave an article out: the paging test lists 25 articles
    // made that way. A positive limit is compared with the purchase count set by bought().
    row.maxPurchaseCount = max;
    std::snprintf(row.title, sizeof row.title, "品%d", articleId);
    std::strcpy(row.articleImagePath, "item.png");
    std::strcpy(row.startDatetime, kOnSale);
    std::strcpy(row.endDatetime, kSaleEnd);
    testsupport::insertRow(row);
    MShopItem goods;
    goods.shopArticleId = articleId;
    goods.shopItemId = goodsId;
    goods.count = 1;
    testsupport::insertRow(goods);
  }
  // Adds an item and the mini shop article that sells it. The item id is 500 plus the article id,
  // so article 1 sells item 501; buy() and the direct pressedBuyButton calls rely on this pairing.
  static void itemArticle(int articleId, int price = 100, int max = 0) {
    MMinivothItem item {};
    item.minivothItemId = 500 + articleId;
    std::snprintf(item.name, sizeof item.name, "道具%d", articleId);
    testsupport::insertRow(item);
    article(VothShopListRules::kMiniShopType, articleId, item.minivothItemId, price, max);
  }
  // An invitation of the mini character `minivothCharacterId` (its first shop item) whose card
  // character is `characterId`.
  static void invitation(int articleId, int minivothCharacterId, int characterId) {
    // Three things are linked here: the mini character, its card character and the article of the
    // invitation shop type. The two character ids are passed apart so that a test can make them
    // equal or different.
    MMinivothCharacter chara {};
    chara.minivothCharacterId = minivothCharacterId;
    chara.characterId = characterId;
    std::snprintf(chara.name, sizeof chara.name, "生徒%d", minivothCharacterId);
    testsupport::insertRow(chara);
    MCharacter card {};
    card.characterId = characterId;
    card.attribute = 1;
    testsupport::insertRow(card);
    // Invitations cost 10 and have no purchase limit, so what removes one from the list is the
    // ownership of its character.
    article(VothShopListRules::kInvitationShopType, articleId, minivothCharacterId, 10);
  }
  // Gives the current user both currencies: coins pay for items, and the medals are what the
  // invitation list shows in its medal label.
  static void money(int coins, int medals) {
    IUserMinivothMoney row {};
    row.userId = Work::MyUserWork::getUserId();
    row.miniCoin = coins;
    row.miniCharaMedal = medals;
    testsupport::insertRow(row);
  }
  // Records that the current user has already bought `count` of the article. Together with the
  // article's limit this decides how many are left, for example 5 allowed and 2 bought leave 3.
  static void bought(int articleId, int count) {
    IUserShopPurchaseCount row {};
    row.userId = Work::MyUserWork::getUserId();
    row.shopArticleId = articleId;
    row.count = count;
    testsupport::insertRow(row);
  }

  // Creates a list of the given type, puts it in the running scene and fills it. The explicit null
  // return follows the EXPECT because a fatal ASSERT cannot be used in a function that returns a
  // value; callers assert on the result instead.
  List* openList(int type) {
    List* list = List::createFromCCB();
    EXPECT_NE(nullptr, list);
    if (!list) return nullptr;
    list->setDelegate(this);
    CCDirector::sharedDirector()->getRunningScene()->addChild(list);
    list->updateList(type);
    // One frame passes before the list is handed out, so the tests look at it after the scene has
    // run once.
    testsupport::advanceFrames(1);
    return list;
  }

  // Collects the popups that are direct children of the running scene, in child order. The tests
  // take back() as the popup opened last.
  static std::vector<CCBPartsPopupMaster*> popups() {
    std::vector<CCBPartsPopupMaster*> found;
    CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i))) found.push_back(popup);
    }
    return found;
  }
  // Returns the first popup with the tag, or null. If an older popup with the same tag is still in
  // the scene, that one is found, which is why tests clear or remove popups before looking for a
  // new one.
  static CCBPartsPopupMaster* popupTagged(int tag) {
    for (CCBPartsPopupMaster* popup : popups()) {
      if (popup->getTag() == tag) return popup;
    }
    return nullptr;
  }
  // A missing popup or one without a text label gives an empty string, so a comparison fails with
  // a readable message instead of crashing.
  static std::string textOf(CCBPartsPopupMaster* popup) {
    CCLabelTTF* label = popup ? popup->getContainerStringLabel() : nullptr;
    return label ? label->getString() : "";
  }
  // popups() hands back its own vector, so taking popups out of the scene does not disturb the
  // loop.
  static void clearPopups() {
    for (CCBPartsPopupMaster* popup : popups()) popup->removeFromParent();
  }
  // Counts the purchase requests the loopback server has received so far in the test, not since
  // the last purchase; a test that buys repeatedly must compare with an earlier value.
  size_t purchases() const { return m_server.requestsTo(pathOf(kPurchaseApi)).size(); }

  // Taps buy on the article and agrees to both questions, then waits for the answer.
  void buy(List* list, int articleId) {
    list->pressedBuyButton(articleId, 500 + articleId);
    // A failed ASSERT here leaves buy() alone and the calling test goes on, so callers still check
    // the outcome themselves.
    ASSERT_NE(nullptr, popupTagged(List::kCheckPopupTag));
    // The handlers are called directly with the popup instead of through a touch. Pressing yes on
    // the check opens the second question, and yes on that one sends the request.
    list->pressedPopupPositiveButton(popupTagged(List::kCheckPopupTag));
    ASSERT_NE(nullptr, popupTagged(List::kBuyPopupTag));
    list->pressedPopupPositiveButton(popupTagged(List::kBuyPopupTag));
    pump(3);
  }

  // The value stored has no meaning; the tests look at how many entries there are.
  void buyShopItem() override { m_bought.push_back(true); }

  std::vector<bool> m_bought;
};

// Ten articles make a page and the pager takes one more row. 25 articles give 3 pages: the first
// has 10 + 1 = 11 rows, the third 5 + 1 = 6. Without articles there is no pager row either, and
// the table is empty.
TEST_F(VothShopItemListTest, ArticlesArePagedTenARowWithThePagerRowLast) {
  List* empty = openList(List::kListItem);
  ASSERT_NE(nullptr, empty);
  EXPECT_EQ(0u, empty->numberOfCellsInTableView(empty->getTable()));
  EXPECT_STREQ("ミニショップ", empty->getTitleLabel()->getString());
  EXPECT_FALSE(empty->getNoCharaLabel()->isVisible());
  // The same list object is switched to the other type. An empty invitation list shows the "no
  // character" label, while the empty item list above does not.
  empty->updateList(List::kListCharacter);
  EXPECT_EQ(0u, empty->numberOfCellsInTableView(empty->getTable()));
  EXPECT_TRUE(empty->getNoCharaLabel()->isVisible());
  empty->removeFromParent();

  for (int id = 1; id <= 25; ++id) itemArticle(id);
  money(1000, 0);
  List* list = openList(List::kListItem);
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(3, list->getPageCount());
  EXPECT_EQ(11u, list->numberOfCellsInTableView(list->getTable()));
  // The page handler is called without a pager, and pages count from 1, so 3 is the last page.
  list->pagerPageChanged(nullptr, 3);
  EXPECT_EQ(6u, list->numberOfCellsInTableView(list->getTable()));
  // On the last page the rows 0 to 4 are articles, so index 5 is the pager row with its own
  // height.
  EXPECT_EQ(List::kPagerRowHeight, list->tableCellSizeForIndex(list->getTable(), 5).height);
  // Row 0 of page 3 is the entry at (3 - 1) * 10 + 0 = 20 counted from zero, which is article 21
  // with the name made by itemArticle(21).
  CCTableViewCell* row = list->tableCellAtIndex(list->getTable(), 0);
  auto* cell = dynamic_cast<CCBPartsVothShopMiniItemCell*>(row->getChildByTag(List::kCellTag));
  ASSERT_NE(nullptr, cell);
  EXPECT_STREQ("道具21", cell->getLabel("ccbLabelName_")->getString()) << "page 3 starts at the 21st article";
}

TEST_F(VothShopItemListTest, BoughtUpArticlesAndInvitationsOfOwnedCharactersAreLeftOut) {
  // Article 1 allows 3 and 3 are bought, so nothing is left and it drops out. Article 2 allows
  // 9999 with 20 bought and stays.
  itemArticle(1, 100, 3);
  itemArticle(2, 100, 9999);
  bought(1, 3);
  bought(2, 20);
  // The owned mini character 61 has the card character 61: the invitation of 61 is left out.
  invitation(11, 61, 61);
  // Character 62 is not owned, so this invitation is the one that must remain, which shows that
  // the filter removes single invitations and not the whole list.
  invitation(12, 62, 8000);
  IUserMinivothCharacter owned {};
  owned.userId = Work::MyUserWork::getUserId();
  owned.minivothCharacterId = 61;
  testsupport::insertRow(owned);
  List* items = openList(List::kListItem);
  ASSERT_NE(nullptr, items);
  // The size is asserted, not just expected, because the next line reads element 0.
  ASSERT_EQ(1u, items->getItemEntries().size());
  EXPECT_EQ(2, items->getItemEntries()[0].mShopArticle.shopArticleId);

  List* invitations = openList(List::kListCharacter);
  ASSERT_NE(nullptr, invitations);
  EXPECT_STREQ("ミニキャラ招待", invitations->getTitleLabel()->getString());
  ASSERT_EQ(1u, invitations->getCharacterEntries().size());
  EXPECT_EQ(12, invitations->getCharacterEntries()[0].mShopArticle.shopArticleId);
  EXPECT_FALSE(invitations->getNoCharaLabel()->isVisible());
}

// Opening a list writes when it was seen; an invitation that went on sale before that is no longer new.
TEST_F(VothShopItemListTest, OpeningAListRecordsItAndInvitationsSeenBeforeAreNotNew) {
  // The log is kept by the shared OtherDataManager, so it can be read here without going through
  // the list.
  Data::OMyPageLogData* log = Data::OtherDataManager::sharedManager()->getOMyPageLogData();
  ASSERT_NE(nullptr, openList(List::kListItem));
  ASSERT_NE(nullptr, log->getOMyPageLogTime(10));
  EXPECT_EQ(static_cast<int>(ZelvothTime::sharedTime()->getNowTimeJST()), log->getOMyPageLogTime(10)->logDatetime);
  // Each list type has its own log entry: opening the item list wrote entry 10 and must leave
  // entry 9, the one of the invitation list, untouched.
  EXPECT_EQ(nullptr, log->getOMyPageLogTime(9));

  // The sale began on 1 June and the clock stands at 15 June. With no earlier visit the invitation
  // is new; the first opening logs 15 June, which is later than the sale start, so the second
  // opening no longer marks it.
  invitation(11, 61, 7001);
  List* first = openList(List::kListCharacter);
  ASSERT_NE(nullptr, first);
  ASSERT_EQ(1u, first->getCharacterEntries().size());
  EXPECT_TRUE(first->getCharacterEntries()[0].isNew) << "never seen";
  ASSERT_NE(nullptr, log->getOMyPageLogTime(9));
  // A second list object is opened, so the changed flag must come from the stored log time and not
  // from anything the first list remembers.
  List* again = openList(List::kListCharacter);
  ASSERT_NE(nullptr, again);
  ASSERT_EQ(1u, again->getCharacterEntries().size());
  EXPECT_FALSE(again->getCharacterEntries()[0].isNew) << "on sale since before the last visit";
}

// A refused purchase bought nothing: the list takes the next tap. After a failed connection the
// purchase may have been recorded, so the list keeps ignoring taps.
TEST_F(VothShopItemListTest, ARefusedPurchaseFreesTheListAndAFailedConnectionDoesNot) {
  struct Case {
    LoopbackReply reply;
    const char* text;
    // True when the list accepts the next tap on buy, seen by the check popup opening. It is also
    // compared, negated, with isRequestRunning, since a list still holding its request ignores
    // taps.
    bool nextTapSends;
  };
  const Case cases[] = {
    { LoopbackReply::json(codeReply(2, "\"errorMessage\":\"販売期間外です。\"")), "販売期間外です。", true },
    { LoopbackReply::error(500), "通信エラーです。", false },
  };
  itemArticle(1);
  money(1000, 0);
  for (const Case& c : cases) {
    // The reply has to be in place before buy() sends the request, and it is set anew for each
    // case.
    m_server.setReply(pathOf(kPurchaseApi), c.reply);
    List* list = openList(List::kListItem);
    ASSERT_NE(nullptr, list);
    // Requests of the earlier case are still counted by the server, so the wait below compares
    // with the number before this purchase.
    const size_t before = purchases();
    buy(list, 1);
    // The three pumps in buy() may end before the request has arrived. This waits for it, at most
    // 40 more rounds, so a request that is not sent fails the test instead of hanging it.
    for (int round = 0; round < 40 && purchases() == before; ++round) pump();
    pump(3);
    EXPECT_EQ(c.text, textOf(popups().back())) << c.text;
    EXPECT_EQ(!c.nextTapSends, list->isRequestRunning()) << c.text;
    // The popups left from the purchase must go first; a check popup still in the scene would be
    // found by popupTagged below and look like the answer to the new tap.
    clearPopups();
    list->pressedBuyButton(1, 501);
    EXPECT_EQ(c.nextTapSends, popupTagged(List::kCheckPopupTag) != nullptr) << c.text;
    // Neither case may report a purchase to the delegate. m_bought is not reset between the cases,
    // so this covers both.
    EXPECT_TRUE(m_bought.empty()) << c.text;
    clearPopups();
    list->removeFromParent();
    // The next case starts from fresh downloaded data, and the clock is set back because an answer
    // may have moved it out of the articles' sale window.
    Data::GameDataManager::sharedManager()->clearDownLoadGameData();
    setNow();
  }
}

TEST_F(VothShopItemListTest, ABoughtItemIsOwnedWhenTheSuccessPopupShows) {
  // The limit is 1, so a single purchase uses the article up; the last check of the test depends
  // on that.
  itemArticle(1, 100, 1);
  money(1000, 0);
  // The gift list is empty, so the goods count as received directly, and the slip carries the new
  // item 501, the one article 1 sells.
  m_server.setReply(pathOf(kPurchaseApi), LoopbackReply::json(okReply(
      "\"userGiftList\":[],\"minivothPurchaseSlip\":{\"minivothItemList\":"
      "[{\"userMinivothItemId\":\"it-1\",\"minivothItemId\":501}]}")));
  List* list = openList(List::kListItem);
  ASSERT_NE(nullptr, list);
  buy(list, 1);
  // Index 0 is the first request to that path, and the test makes just one purchase.
  CCDictionary* body = bodyOf(pathOf(kPurchaseApi), 0);
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(9, apitest::numberOf(body, "shopType"));
  EXPECT_EQ(1, apitest::numberOf(body, "shopArticleId"));
  EXPECT_EQ(1, apitest::numberOf(body, "count"));
  EXPECT_EQ("購入完了しました！", textOf(popups().back()));
  EXPECT_FALSE(list->isRequestRunning());
  EXPECT_EQ(1u, m_bought.size());
  // The owned item comes from the slip in the answer: the test itself inserted no
  // IUserMinivothItem row.
  EXPECT_FALSE(Data::MiniVothDataWork().getIUserMinivothItemListAll().empty());
  EXPECT_TRUE(list->getItemEntries().empty()) << "the one allowed copy is bought";
}

// Two of five already bought leave three; the player taps up past them and the purchase asks for
// and sends the three chosen.
TEST_F(VothShopItemListTest, TheCheckPanelsCountIsHeldToWhatIsLeftAndIsTheCountSent) {
  // 5 allowed minus 2 bought leaves 3, the value the panel must take as its maximum.
  itemArticle(1, 100, 5);
  bought(1, 2);
  money(1000, 0);
  m_server.setReply(pathOf(kPurchaseApi), LoopbackReply::json(okReply("\"userGiftList\":[]")));
  List* list = openList(List::kListItem);
  ASSERT_NE(nullptr, list);
  list->pressedBuyButton(1, 501);
  CCBPartsPopupMaster* check = popupTagged(List::kCheckPopupTag);
  ASSERT_NE(nullptr, check);
  // The count panel is the popup's container, so it is reached through the popup and cast; a null
  // result means that the popup holds some other content.
  auto* panel = dynamic_cast<CCBPartsPopupItemBuyContainer*>(check->getContainer());
  ASSERT_NE(nullptr, panel);
  EXPECT_EQ(CCSize(List::kBuyPanelWidth, List::kBuyPanelHeight), panel->getContentSize());
  EXPECT_FLOAT_EQ(List::kBuyPanelHeight - 150, panel->getPositionY()) << "placed by the layout's height";
  EXPECT_EQ(3, panel->getMaxNum());
  // Four taps are more than the three copies left, so the last ones must change nothing. They go
  // through the real touch dispatcher and so cover the button's binding too.
  for (int i = 0; i < 4; ++i) tapCount(panel, kUpX);
  EXPECT_EQ(3, panel->getNum()) << "no more than is left to buy";
  // Three at a price of 100 each.
  EXPECT_STREQ("300", panel->getLabelTotal()->getString());

  list->pressedPopupPositiveButton(check);
  CCBPartsPopupMaster* question = popupTagged(List::kBuyPopupTag);
  ASSERT_NE(nullptr, question);
  // The second question must have received the count chosen in the check panel. Its label shows
  // the total price, 3 * 100 = 300, and not the count.
  auto* content = dynamic_cast<CCBPartsVothShopBuyContainer*>(question->getContainer());
  ASSERT_NE(nullptr, content);
  EXPECT_EQ(3, content->getCount());
  EXPECT_STREQ("300枚", content->getCountLabel()->getString());
  list->pressedPopupPositiveButton(question);
  pump(3);
  CCDictionary* body = bodyOf(pathOf(kPurchaseApi), 0);
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(9, apitest::numberOf(body, "shopType"));
  // The server gets the same count the player saw in both popups.
  EXPECT_EQ(3, apitest::numberOf(body, "count"));
  list->removeFromParent();
}

// Unlike an item, an invitation asks a single question: pressing yes on it sends the request at
// once. The invitation costs 10 medals and the user has 50.
TEST_F(VothShopItemListTest, AnInvitationSendsShopTypeEightAndOwnsTheCharacter) {
  invitation(11, 61, 7001);
  money(0, 50);
  m_server.setReply(pathOf(kPurchaseApi), LoopbackReply::json(okReply(
      "\"userGiftList\":[],\"minivothPurchaseSlip\":{\"minivothCharacterList\":"
      "[{\"minivothCharacterId\":61}]}")));
  List* list = openList(List::kListCharacter);
  ASSERT_NE(nullptr, list);
  EXPECT_STREQ("50枚", list->getMedalLabel()->getString());
  list->pressedInviteButton(11, 61);
  ASSERT_NE(nullptr, popupTagged(List::kInvitePopupTag));
  list->pressedPopupPositiveButton(popupTagged(List::kInvitePopupTag));
  pump(3);
  CCDictionary* body = bodyOf(pathOf(kPurchaseApi), 0);
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(8, apitest::numberOf(body, "shopType"));
  EXPECT_EQ(11, apitest::numberOf(body, "shopArticleId"));
  EXPECT_EQ(1u, m_bought.size());
  // No IUserMinivothCharacter row was inserted here, so the owned character comes from the slip in
  // the answer.
  EXPECT_FALSE(Data::MiniVothDataWork().getIUserMinivothCharacterListAll().empty());
}

// The check's third button lists the item's characters; closing that list reopens the check.
TEST_F(VothShopItemListTest, TheChecksCharacterButtonOpensTheTargetListAndBackOnlyForAnItemWithCharacters) {
  itemArticle(1);
  itemArticle(2);
  // This row ties character 61 to item 501 and is what enables the third button for article 1.
  // Item 502 gets no such row.
  MMinivothCharacterItemGimmick target {};
  target.minivothCharacterId = 61;
  target.minivothItemId = 501;
  target.minivothGimmickId = 7;  // 1 would exclude the character
  testsupport::insertRow(target);
  money(1000, 0);
  List* list = openList(List::kListItem);
  ASSERT_NE(nullptr, list);
  // Walks from the popup to its neutral button and that button's menu image, where the enabled
  // state is kept. A missing link gives false.
  auto enabled = [](CCBPartsPopupMaster* popup) {
    CCBPartsPopupButton* button = popup ? popup->getButton(PopupMasterTypes::kNeutral) : nullptr;
    return button && button->getButtonImage() && button->getButtonImage()->isEnabled();
  };
  list->pressedBuyButton(2, 502);
  EXPECT_FALSE(enabled(popupTagged(List::kCheckPopupTag))) << "item 502 has no characters";
  // The check for article 2 has to be gone before the next tap, since popupTagged would return it
  // instead of the check for article 1.
  clearPopups();
  list->pressedBuyButton(1, 501);
  ASSERT_NE(nullptr, popupTagged(List::kCheckPopupTag));
  EXPECT_TRUE(enabled(popupTagged(List::kCheckPopupTag)));
  list->pressedPopupNeutralButton(popupTagged(List::kCheckPopupTag));
  ASSERT_NE(nullptr, popupTagged(List::kCharactersPopupTag));
  // The first check is taken out by hand, so the check found at the end must be one that was
  // opened again by closing the character list.
  popupTagged(List::kCheckPopupTag)->removeFromParent();
  list->pressedPopupNeutralButton(popupTagged(List::kCharactersPopupTag));
  EXPECT_NE(nullptr, popupTagged(List::kCheckPopupTag)) << "back to the check";
}

TEST_F(VothShopItemListTest, TheSortButtonOpensOnlyInTheRoomAndTheHelpShowsItsPage) {
  itemArticle(1);
  List* list = openList(List::kListItem);
  ASSERT_NE(nullptr, list);
  list->pressedSort(nullptr, CCControlEventTouchUpInside);  // no room scene: nothing happens
  // A plain node takes the place of the room: the hook returns it, and the picker is expected to
  // be added to it as a child.
  CCNode* holder = CCNode::create();
  CCDirector::sharedDirector()->getRunningScene()->addChild(holder);
  VothRoomHooks::set({ [holder]() { return holder; }, nullptr });
  minivothtest::writeCharaListLayouts(m_sandbox.bundle());
  list->pressedSort(nullptr, CCControlEventTouchUpInside);
  // The hooks are shared between tests, so they are cleared before the assertions; an ASSERT that
  // returns early would otherwise leave them pointing at this test's node.
  VothRoomHooks::clear();
  ASSERT_EQ(1u, holder->getChildrenCount());
  auto* picker = dynamic_cast<Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker*>(holder->getChildren()->objectAtIndex(0));
  ASSERT_NE(nullptr, picker);
  // The picker must answer to the list, which is how a chosen sort order gets back to it.
  EXPECT_EQ(list, picker->delegate);
  list->shopHelpClicked(nullptr, CCControlEventTouchUpInside);
  EXPECT_NE(nullptr, popupTagged(List::kHelpPopupTag));
}

// Goods sent to the present box: "受け取る" answers to the list, which opens the box.
TEST_F(VothShopItemListTest, GoodsSentToThePresentBoxOfferTheBox) {
  itemArticle(1);
  money(1000, 0);
  // A filled gift list is what makes the difference to the ordinary purchase: it leads to the
  // present popup in place of the plain success text.
  m_server.setReply(pathOf(kPurchaseApi),
                    LoopbackReply::json(okReply("\"userGiftList\":[{\"userGiftId\":\"g1\"}]")));
  List* list = openList(List::kListItem);
  ASSERT_NE(nullptr, list);
  buy(list, 1);
  CCBPartsPopupMaster* present = popupTagged(List::kPresentPopupTag);
  ASSERT_NE(nullptr, present);
  EXPECT_EQ("購入完了しました！\nプレゼントへ送られました。", textOf(present));
  // The cast to the delegate interface makes both sides pointers of the same type before they are
  // compared.
  EXPECT_EQ(static_cast<CCBPartsPopupMasterDelegate*>(list), present->getDelegate());
  // Goods that went to the present box still count as bought, so the delegate is told once.
  EXPECT_EQ(1u, m_bought.size());
}

}  // namespace
}  // namespace minivothtest
