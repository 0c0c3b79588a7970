// @file Tests of a room-deck slot's parameter cell (a filled, a top-level and an empty slot, the leader look, what each button reports) and of the leader confirmation.
#include <cstring>

#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaParamCell.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsPopupContainerConfirmLeader.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/minivoth/MMinivothCharacterLevel.h"
#include "tests/minivoth/RoomPartsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace minivothtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using Cell = CCBPartsVothCharaParamCell;

// Differs from the deck number 3 on purpose of the checks: a logged "stop 12" can only be the
// character and "room 3" only the deck.
constexpr int kChara = 12;

// The buttons sit in a row at y 100: change (tag 10) at x 40, leader 20 at 100, release 30 at
// 160, the communication row's button 40 at 220.
class VothCharaParamCellTest : public RoomPartsTest, public CCBPartsVothCharaParamCellDelegate {
 protected:
  // The base set-up runs first because the bundle directory, the scene and the config helper come
  // from it. The cell's layout has to be in the bundle before place() creates the cell, so it is
  // written here and not in the tests.
  void SetUp() override {
    RoomPartsTest::SetUp();
    // With a coefficient of 1 the main item's points count once in full: 10 own trust points and
    // an item of 5 show as 15. Another value would change the sums expected below.
    config("MINIVOTH_MAIN_DECK_ITEM_COEFFICIENT", "1");
    LayoutNode gauge("CCBPartsGaugeBarSprite");
    // Anchored at the middle of its left edge, so a change of the bar's width or horizontal scale
    // leaves the left end in place.
    gauge.member("ccbPartsGaugeBarSprite_", kCCBTargetTypeDocumentRoot).anchorPoint(0, 0.5f);
    // This label is a bitmap font label, unlike the others of the cell, so the tests read it
    // through getComButtonLabel() and not through text(), which works on CCLabelTTF.
    LayoutNode comButtonLabel("CCLabelBMFont");
    comButtonLabel.member("ccbComButtonLabel_", kCCBTargetTypeDocumentRoot);
    // The three buttons are children of the row's node. Hiding the row therefore takes them out of
    // reach of a tap even while they are enabled, which the communication test relies on.
    LayoutNode normal = layouts::node("ccbNomalCellNode_");
    normal.child(layouts::controlButton("ccbChangeButton_", Cell::kTagSetCharacter, 40, 100))
        .child(layouts::controlButton("ccbLeaderButton_", Cell::kTagSetLeader, 100, 100))
        .child(layouts::controlButton("ccbReleaseButton_", Cell::kTagRelease, 160, 100));
    LayoutNode commu = layouts::node("ccbCommuCellNode_");
    commu.child(layouts::label("ccbComLabel_"))
        .child(layouts::controlButton("ccbComButton_", Cell::kTagCommunication, 220, 100))
        .child(comButtonLabel);
    LayoutNode root(Cell::kLayout);
    root.contentSize(320, 200);
    for (const char* sprite : { "ccbAtributeSprite_", "ccbCharaSprite_", "ccbLeaderBadgeSprite_", "ccbSelectSprite_" }) {
      root.child(layouts::sprite(sprite));
    }
    for (const char* label : { "ccbCharaName_", "ccbLavelLabel_", "ccbAttributeLabel_", "ccbExpLabel_",
                               "ccbLovePointLabel_", "ccbTrustPointLabel_", "ccbFriendShipPointLabel_",
                               "ccbAllParamLabel_" }) {
      root.child(layouts::label(label));
    }
    root.child(gauge).child(normal).child(commu);
    LayoutBuilder().root(root).writeTo(m_files->bundle(), std::string(Cell::kLayout) + ".ccbi");
  }

  // The delegate methods write a word and their argument into one log. Comparing the whole log
  // checks which button reported, with what number, in what order, and that nothing else was
  // called.
  void pressedSetLeaderButton(int deckNo) override { m_calls.push_back("leader " + std::to_string(deckNo)); }
  void pressedSetCharacter(int deckNo) override { m_calls.push_back("set " + std::to_string(deckNo)); }
  void pressedReleaseDeck(int deckNo) override { m_calls.push_back("release " + std::to_string(deckNo)); }
  // The odd one out: it receives the character's id, while the four others receive a deck number.
  void pressedStopCommu(int id) override { m_calls.push_back("stop " + std::to_string(id)); }
  void pressedShowRoom(int deckNo) override { m_calls.push_back("room " + std::to_string(deckNo)); }

  // The cell needs the delegate to report a press and a place in the scene to be reached by
  // simulated touches. A failed creation is recorded and returned as null, so a caller has to
  // check the result before using it.
  Cell* place() {
    Cell* cell = Cell::createFromCCB();
    EXPECT_NE(nullptr, cell);
    if (!cell) return nullptr;
    cell->setDelegate(this);
    m_scene->addChild(cell);
    return cell;
  }
  // Deck 3 holding character 12 at level 1 with 35 experience, own points (10, 20, 30) and a main
  // item adding (5, 6, 7).
  static Data::TVothDeckInfo deckThree(bool leader = false) {
    // The triples are in the order trust, love, friendship. Own points and main item add up to 10
    // + 5 = 15, 20 + 6 = 26 and 30 + 7 = 37, together 78.
    Data::TVothDeckInfo deck = slot(1, { 10, 20, 30 }, { item(1, 5, 6, 7) });
    deck.deckNo = 3;
    deck.leaderFlg = leader;
    // A reference into the deck about to be returned, so the lines below fill that record and not
    // a copy.
    IUserMinivothCharacter& own = deck.charaInfo.iUserMinivothCharacter;
    own.minivothCharacterId = kChara;
    own.level = 1;
    own.exp = 35;
    std::strcpy(deck.charaInfo.mMinivothCharacter.name, "ミニアリス");
    return deck;
  }
  // A communication is a status type of 1 plus an end time. Whether it is still running or already
  // complete follows from comparing that end with the server time the test has set.
  static void communicating(Data::TVothDeckInfo* deck, const char* end) {
    deck->charaInfo.iUserMinivothCharacter.communicationStatusType = 1;
    std::strcpy(deck->charaInfo.iUserMinivothCharacter.communicationEndDatetime, end);
  }
  // The row of a level holds the experience needed to reach it, so a character of level 1 is
  // measured against the row of level 2. Without a row for the next level the character counts as
  // being at the top.
  static void levelRow(int level, int exp) {
    MMinivothCharacterLevel row;
    row.level = level;
    row.exp = exp;
    testsupport::insertRow(row);
  }
  // Taps the places of change, leader, release and communication button, in that order. A button
  // that is disabled or in a hidden row adds nothing to the log, so the log lists exactly the live
  // ones. The frame before each tap lets the scene settle after the previous change.
  void tapEach() {
    for (float x : { 40.0f, 100.0f, 160.0f, 220.0f }) {
      testsupport::advanceFrames(1);
      testsupport::TouchSimulator().tap(CCPoint(x, 100));
    }
  }
  // A label that is not bound gives "(missing)", which fails the comparison with a readable
  // message where a null pointer would end the test run.
  static std::string text(Cell* cell, const char* member) {
    CCLabelTTF* label = cell->getLabel(member);
    return label ? label->getString() : "(missing)";
  }
  std::vector<std::string> m_calls;
};

// Level 1 looks up the row of level 2, so 35 of 120 appears both as text and as the gauge's value
// and maximum. The slot is neither leader nor communicating, hence the normal row, no badge and a
// usable leader button.
TEST_F(VothCharaParamCellTest, AFilledSlotShowsTheCalculatorsNumbersAndTheExperience) {
  levelRow(2, 120);
  Cell* cell = place();
  ASSERT_NE(nullptr, cell);
  const Data::TVothDeckInfo deck = deckThree();
  cell->setParameter(&deck);
  EXPECT_EQ(3, cell->getDeckNo());
  EXPECT_EQ(kChara, cell->getMinivothCharacterId());
  EXPECT_EQ("ミニアリス", text(cell, "ccbCharaName_"));
  EXPECT_EQ("1", text(cell, "ccbLavelLabel_"));
  EXPECT_EQ("35 / 120", text(cell, "ccbExpLabel_"));
  EXPECT_EQ(120, cell->getGauge()->getValueMax());
  EXPECT_EQ(35, cell->getGauge()->getValue());
  // Trust, love and friendship with the main item included; the last label is their sum, 15 + 26 +
  // 37 = 78.
  EXPECT_EQ("15", text(cell, "ccbTrustPointLabel_"));
  EXPECT_EQ("26", text(cell, "ccbLovePointLabel_"));
  EXPECT_EQ("37", text(cell, "ccbFriendShipPointLabel_"));
  EXPECT_EQ("78", text(cell, "ccbAllParamLabel_"));
  EXPECT_TRUE(cell->getCharaSprite()->isVisible());
  EXPECT_FALSE(cell->getSelectSprite()->isVisible());
  EXPECT_TRUE(cell->getNormalRow()->isVisible());
  EXPECT_FALSE(cell->getCommunicationRow()->isVisible());
  EXPECT_FALSE(cell->getLeaderBadge()->isVisible());
  EXPECT_TRUE(cell->getLeaderButton()->isEnabled());

  cell->setParameter(nullptr);  // changes nothing
  EXPECT_EQ(3, cell->getDeckNo());
  EXPECT_EQ("78", text(cell, "ccbAllParamLabel_"));
}

TEST_F(VothCharaParamCellTest, ATopLevelCharacterShowsMaxWithAFullGauge) {
  levelRow(2, 120);  // no row for level 6: level 5 is the top
  Cell* cell = place();
  ASSERT_NE(nullptr, cell);
  Data::TVothDeckInfo deck = deckThree();
  deck.charaInfo.iUserMinivothCharacter.level = 5;
  cell->setParameter(&deck);
  EXPECT_EQ("MAX", text(cell, "ccbExpLabel_"));
  // A gauge of 1 out of 1 is full whatever experience the record holds; the 35 points of this deck
  // are shown nowhere. It is the same pair that Rules::expView gives when no next level exists.
  EXPECT_EQ(1, cell->getGauge()->getValueMax());
  EXPECT_EQ(1, cell->getGauge()->getValue());
}

TEST_F(VothCharaParamCellTest, AnEmptySlotShowsOnlyTheNormalRowAndAnEmptyGauge) {
  Cell* cell = place();
  ASSERT_NE(nullptr, cell);
  // The cell first shows a leader with a character, so each check below proves that
  // setNoCharacter() cleared something. On a fresh cell several of them could pass without it
  // doing any work.
  const Data::TVothDeckInfo deck = deckThree(true);
  cell->setParameter(&deck);
  cell->setNoCharacter();
  EXPECT_EQ(0, cell->getDeckNo());
  EXPECT_EQ(0, cell->getMinivothCharacterId());
  // The maximum is 0 here and not 1: a gauge of 1 out of 1 would be the full one of a top-level
  // character.
  EXPECT_EQ(0, cell->getGauge()->getValueMax());
  EXPECT_EQ(0, cell->getGauge()->getValue());
  EXPECT_TRUE(cell->getNormalRow()->isVisible());
  EXPECT_FALSE(cell->getCommunicationRow()->isVisible());
  EXPECT_TRUE(cell->getSelectSprite()->isVisible());
  EXPECT_FALSE(cell->getCharaSprite()->isVisible());
  EXPECT_FALSE(cell->getLabel("ccbAllParamLabel_")->isVisible());
  EXPECT_FALSE(cell->getLeaderBadge()->isVisible());
  // Without a character the three buttons of the normal row are disabled, the change button
  // included, although the row itself stays visible.
  EXPECT_FALSE(cell->getLeaderButton()->isEnabled());
  EXPECT_FALSE(cell->getReleaseButton()->isEnabled());
  EXPECT_FALSE(cell->getChangeButton()->isEnabled());
}

// The present leader can be exchanged for another character but neither released nor made leader
// again, so of the four taps only the change button's arrives, with deck 3.
TEST_F(VothCharaParamCellTest, TheLeaderShowsItsBadgeAndLocksLeaderAndRelease) {
  Cell* cell = place();
  ASSERT_NE(nullptr, cell);
  const Data::TVothDeckInfo deck = deckThree(true);
  cell->setParameter(&deck);
  EXPECT_TRUE(cell->getLeaderBadge()->isVisible());
  EXPECT_FALSE(cell->getLeaderButton()->isEnabled());
  EXPECT_FALSE(cell->getReleaseButton()->isEnabled());
  EXPECT_TRUE(cell->getChangeButton()->isEnabled());
  tapEach();
  EXPECT_EQ((std::vector<std::string> { "set 3" }), m_calls);
  // The leader look can be switched without passing the deck again; the badge goes and the leader
  // button comes back at once.
  cell->setLearder(false);
  EXPECT_FALSE(cell->getLeaderBadge()->isVisible());
  EXPECT_TRUE(cell->getLeaderButton()->isEnabled());
}

TEST_F(VothCharaParamCellTest, EachButtonReportsItsDeckOrCharacter) {
  Cell* cell = place();
  ASSERT_NE(nullptr, cell);
  Data::TVothDeckInfo deck = deckThree();
  cell->setParameter(&deck);
  tapEach();  // the communication row is hidden: its button does nothing
  EXPECT_EQ((std::vector<std::string> { "set 3", "leader 3", "release 3" }), m_calls);

  cell->setNoCharacter();
  m_calls.clear();
  // setNoCharacter() has left this button disabled, so it is enabled by hand before the tap. The
  // reported deck number is the cleared 0, which stands for no deck chosen yet.
  cell->getChangeButton()->setEnabled(true);
  testsupport::advanceFrames(1);
  testsupport::TouchSimulator().tap(CCPoint(40, 100));
  EXPECT_EQ((std::vector<std::string> { "set 0" }), m_calls) << "an empty cell asks for the first free deck";
}

TEST_F(VothCharaParamCellTest, DuringACommunicationTheRowStopsItUntilClearThenShowsTheRoom) {
  // The server time has to be fixed before setParameter(), since the cell judges the end time
  // against it. At 12:00 an end of 13:00 is still running and an end of 11:00 is complete.
  ZelvothTime::sharedTime()->setNowTimeServer("2027-01-01T12:00:00");
  Cell* cell = place();
  ASSERT_NE(nullptr, cell);
  Data::TVothDeckInfo deck = deckThree();
  communicating(&deck, "2027-01-01T13:00:00");
  cell->setParameter(&deck);
  EXPECT_FALSE(cell->isCommunicationClear());
  EXPECT_FALSE(cell->getNormalRow()->isVisible());
  EXPECT_TRUE(cell->getCommunicationRow()->isVisible());
  EXPECT_EQ("現在コミュ中のため変更ができません。", text(cell, "ccbComLabel_"));
  EXPECT_STREQ("中止する", cell->getComButtonLabel()->getString());
  // Tag 10 straight through the handler (its row is hidden): nothing during a communication.
  CCNode change;
  // The handler goes by the sender's tag alone, so a bare node with tag 10 is enough to reach the
  // change branch without a visible button.
  change.setTag(Cell::kTagSetCharacter);
  cell->pressed(&change, CCControlEventTouchUpInside);
  tapEach();
  // Neither the direct call with tag 10 nor the three taps on the hidden row left an entry. The
  // one tap that counts, at x 220, reports the character's id 12.
  EXPECT_EQ((std::vector<std::string> { "stop 12" }), m_calls);

  // The end time now lies an hour in the past. Passing the deck again makes the cell evaluate it
  // anew; the status type is still 1, so the communication row stays and only its texts and its
  // action change.
  communicating(&deck, "2027-01-01T11:00:00");
  cell->setParameter(&deck);
  EXPECT_TRUE(cell->isCommunicationClear());
  EXPECT_EQ("コミュが完了しています。", text(cell, "ccbComLabel_"));
  EXPECT_STREQ("完了する", cell->getComButtonLabel()->getString());
  m_calls.clear();
  tapEach();
  // The same button with the same tag 40 now asks for the room, and it reports the deck number 3
  // instead of the character's id.
  EXPECT_EQ((std::vector<std::string> { "room 3" }), m_calls);

  CCNode other;
  // Tag 50 belongs to none of the four buttons (10, 20, 30, 40), so the press is ignored even
  // though a delegate is set.
  other.setTag(50);
  cell->pressed(&other, CCControlEventTouchUpInside);
  // A cell may be without a delegate, for instance while its owner goes away; a press then has to
  // return without a call. The one entry still in the log is the earlier "room 3".
  cell->setDelegate(nullptr);
  cell->pressed(&change, CCControlEventTouchUpInside);
  EXPECT_EQ(1u, m_calls.size());
}

// The confirmation has two sources for the name: an id, looked up in the master table, or a
// character record that brings its own name.
TEST_F(VothCharaParamCellTest, TheLeaderConfirmationNamesTheCharacterOrNoOne) {
  MMinivothCharacter master;
  master.minivothCharacterId = 30;
  std::strcpy(master.name, "ミニアリス");
  testsupport::insertRow(master);
  LayoutNode root(CCBPartsPopupContainerConfirmLeader::kLayout);
  root.child(layouts::label("ccbSettingLabel_")).child(layouts::sprite("ccbCharaSprite_"));
  LayoutBuilder().root(root).writeTo(m_files->bundle(), std::string(CCBPartsPopupContainerConfirmLeader::kLayout) + ".ccbi");
  CCBPartsPopupContainerConfirmLeader* confirm = CCBPartsPopupContainerConfirmLeader::createFromCCB();
  ASSERT_NE(nullptr, confirm);
  confirm->setMinivothCharacterId(30);
  EXPECT_STREQ("ミニアリスを\nリーダーに設定しますか？", confirm->getSettingLabel()->getString());
  // Only id 30 has a master row. For 31 the lookup finds nothing, and the text falls back to 名無し
  // (no name) and keeps the rest of the sentence.
  confirm->setMinivothCharacterId(31);
  EXPECT_STREQ("名無しを\nリーダーに設定しますか？", confirm->getSettingLabel()->getString());
  Data::TVothCharaInfo info;
  std::strcpy(info.mMinivothCharacter.name, "ミニベル");
  // The name comes straight from the record: ミニベル has no row in the master table and is shown all
  // the same.
  confirm->setMinivothCharacterData(info);
  EXPECT_STREQ("ミニベルを\nリーダーに設定しますか？", confirm->getSettingLabel()->getString());
}

}  // namespace
}  // namespace minivothtest
