// @file Tests of a mini character's status panel: own points outside a deck and the calculator's inside, the growth mark, and the rises after a result.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaStatus.h"
#include "Classes/Work/MiniVothWork.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothParamUpAnim.h"
#include "Classes/core/Util.h"
#include "tests/minivoth/RoomPartsTestKit.h"
#include "tests/support/LayoutBuilder.h"

namespace minivothtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using Status = CCBPartsVothCharaStatus;

// SetUp(), the tests and the `after` row all use this id, so the updated row replaces the one the
// panel was built from.
constexpr int kChara = 12;
constexpr const char* kHolder = "CCBPartsPopupContainerConfirmChara";

// Character 12 with own points (trust 10, love 20, friendship 30) in formation deck 2 with a main
// item adding (5, 6, 7); character 13 in growth deck 7. The love label sits at (100, 50).
class VothCharaStatusTest : public RoomPartsTest {
 protected:
  void SetUp() override {
    RoomPartsTest::SetUp();
    // A coefficient of 1 lets the main item's (5, 6, 7) reach the deck's numbers unscaled, which
    // is why deck 2 can be checked with plain sums.
    config("MINIVOTH_MAIN_DECK_ITEM_COEFFICIENT", "1");
    character(kChara, 1, 10, 20, 30);
    character(13, 1, 1, 1, 1);
    item(1, 5, 6, 7);
    ownedItem("u1", 1);
    deck(2, kChara);
    deckItem(2, 1, 1, "u1");
    deck(7, 13, 11);
    LayoutNode gauge("CCBPartsGaugeBarSprite");
    gauge.member("ccbPartsGaugeBarSprite_", kCCBTargetTypeDocumentRoot);
    LayoutNode root("CCBPartsVothCharaStatus");
    root.contentSize(280, 200)
        .child(layouts::label("ccbLovePointLabel_", 100, 50))
        .child(layouts::label("ccbTrustPointLabel_", 100, 70))
        .child(layouts::label("ccbFriendPontLabel_", 100, 90))
        .child(layouts::label("ccbExpLabel_", 40, 120));
    for (const char* label : { "ccbCharaLevelLabel_", "ccbAttributeLabel_", "ccbCharaName_", "ccbSumPointLabel_" }) {
      root.child(layouts::label(label));
    }
    for (const char* sprite : { "ccbClassBadgeSprite_", "ccbCharaSprite_", "ccbSpriteGrowth_" }) {
      root.child(layouts::sprite(sprite));
    }
    root.child(layouts::node("ccbNodeVothInfo_")).child(gauge);
    // The file is named after the holder, not after the root class, because place() loads the
    // panel through kHolder.
    LayoutBuilder().root(root).writeTo(m_files->bundle(), std::string(kHolder) + ".ccbi");
    // The rise is a part with its own layout file, separate from the panel's.
    LayoutNode rise("CCBPartsVothParamUpAnim");
    LayoutNode number = layouts::node("ccbNumberNode_");
    for (int tag = 1; tag <= 4; ++tag) number.child(LayoutNode("CCSprite").tag(tag));
    rise.child(number);
    LayoutBuilder().root(rise).writeTo(m_files->bundle(), "CCBPartsVothParamUpAnim.ccbi");
  }

  // ASSERT_* can't be used in a function that returns a value, so a failed load is recorded here
  // and null is returned. Callers repeat the check with ASSERT_NE before they touch the panel.
  Status* place() {
    auto* status = dynamic_cast<Status*>(Util::loadCustomParts("CCBPartsVothCharaStatus", kHolder,
                                                                 CCBPartsVothCharaStatusBuilderLoader::loader()));
    EXPECT_NE(nullptr, status);
    if (status) m_scene->addChild(status);
    return status;
  }
  // An unbound label yields a readable text instead of a null dereference, so a comparison fails
  // and shows which number is absent.
  static std::string text(Status* status, const char* member) {
    CCLabelTTF* label = status->getLabel(member);
    return label ? label->getString() : "(missing)";
  }
  // The order is trust, love, friendship, sum. It differs from the order of the labels in the
  // layout, where love comes first.
  static std::vector<std::string> numbers(Status* status) {
    return { text(status, "ccbTrustPointLabel_"), text(status, "ccbLovePointLabel_"),
             text(status, "ccbFriendPontLabel_"), text(status, "ccbSumPointLabel_") };
  }

};

TEST_F(VothCharaStatusTest, OutsideADeckTheOwnPointsInsideTheCalculatorsAndTheGrowthMark) {
  Status* status = place();
  ASSERT_NE(nullptr, status);
  status->setCharacterInfo(kChara, -1);
  EXPECT_EQ((std::vector<std::string> { "10", "20", "30", "60" }), numbers(status));
  // The deck lookup is still tried with -1 and logs once, yet the panel falls back to the own
  // points: 10 + 20 + 30 = 60.
  EXPECT_EQ(1u, assertionsContaining("getIUserMinivothDeck fail deckNo = -1"));

  status->setCharacterInfo(kChara, 2);
  // Own points plus the item's: 10 + 5, 20 + 6 and 30 + 7, with the sum 15 + 26 + 37 = 78.
  EXPECT_EQ((std::vector<std::string> { "15", "26", "37", "78" }), numbers(status));
  EXPECT_FALSE(status->getGrowthSprite()->isVisible());
  status->setCharacterInfo(13, 7);
  EXPECT_TRUE(status->getGrowthSprite()->isVisible());
  EXPECT_EQ(7, status->getDeckNo());
}

TEST_F(VothCharaStatusTest, AResultPlaysARiseOverEachNumberThatRoseAndKeepsTheOthers) {
  Status* status = place();
  ASSERT_NE(nullptr, status);
  status->setCharacterInfo(kChara, -1);
  Work::MinivothCharacter after;
  after.minivothCharacterId = kChara;
  after.level = 2;
  after.exp = 50;
  after.trustPoint = 8;  // fell: no rise, the label stays
  after.lovePoint = 25;
  after.friendshipPoint = 30;
  // Only the stored row changes here. The panel still holds the old numbers, and
  // updateCharacterInfo() needs them to work out the rises.
  Work::MiniVothWork::updateMiniVothCharacter(kMyUserId, after);

  // The nines must all be overwritten, including by 0 where nothing rose. A result that was merely
  // added to or left alone would show up below.
  Data::TVothParameter rises { 9, 9, 9 };
  EXPECT_TRUE(status->updateCharacterInfo(&rises));
  // Love rose by 25 - 20 = 5. Trust fell from 10 to 8 and is reported as 0, not -2, and the
  // unchanged friendship is 0 as well.
  EXPECT_EQ((Data::TVothParameter { 0, 5, 0 }), rises);
  // The sum is taken from the new points, 8 + 25 + 30 = 63, although the trust label keeps its old
  // 10. The visible numbers therefore don't add up to it.
  EXPECT_EQ((std::vector<std::string> { "10", "25", "30", "63" }), numbers(status));
  EXPECT_EQ("2", text(status, "ccbCharaLevelLabel_"));
  // The love rise at the label's x and y + 5, then the experience gained.
  CCArray* shown = status->getInfoNode()->getChildren();
  ASSERT_NE(nullptr, shown);
  ASSERT_EQ(2u, shown->count());
  auto* love = dynamic_cast<CCBPartsVothParamUpAnim*>(shown->objectAtIndex(0));
  ASSERT_NE(nullptr, love);
  EXPECT_FLOAT_EQ(100, love->getPositionX());
  EXPECT_FLOAT_EQ(55, love->getPositionY());
  auto* exp = dynamic_cast<CCNode*>(shown->objectAtIndex(1));
  EXPECT_FLOAT_EQ(125, exp->getPositionY());

  // Nothing rose this time: no rise, no level rise.
  EXPECT_FALSE(status->updateCharacterInfo(nullptr));
  // No frames were stepped since the first update, so its two nodes are still in place and an
  // unchanged count means that nothing was added.
  EXPECT_EQ(2u, status->getInfoNode()->getChildrenCount());
}

TEST_F(VothCharaStatusTest, UpdatingWithoutACharacterLogsAndLeavesThePanel) {
  Status* status = place();
  ASSERT_NE(nullptr, status);
  // User id 0 makes the user check fail as well as the character check, since setCharacterInfo()
  // was never called on this panel.
  status->setUserId(0);
  Data::TVothParameter rises;
  EXPECT_FALSE(status->updateCharacterInfo(&rises));
  // The texts are matched letter by letter, odd spelling included. One call is expected to log all
  // three messages before it gives up.
  EXPECT_EQ(1u, assertionsContaining("first, set charactetInfo"));
  EXPECT_EQ(1u, assertionsContaining("first, set userId_"));
  EXPECT_EQ(1u, assertionsContaining("minivothCharacterId = 0"));
  EXPECT_EQ(0u, status->getInfoNode()->getChildrenCount());
}

}  // namespace
}  // namespace minivothtest
