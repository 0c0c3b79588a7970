// @file The raid parties from fixture card boxes: files, repairs, composition, figures, the picker, the check before an attack; and the raid event lookups and the top's figures.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/Work/RaidWork.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/raid/MRaidData.h"
#include "data/user/IUserRaidNovel.h"
#include "data/work/CardDataWork.h"
#include "data/work/RaidDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/platform/CCFileUtils.h"
#include "tests/raid/RaidTestSupport.h"
#include "tests/support/MasterRows.h"

namespace raidtest {
namespace {

using apitest::numberOf;
using testsupport::LoopbackReply;
using Work::RaidWork;

// The ids of a party's slots ("" for an empty slot).
std::vector<std::string> idsOf(const std::vector<IUserCard>& deck) {
  // Empty slots are kept as "", so an index in the result is also the slot's index.
  std::vector<std::string> ids;
  for (const IUserCard& card : deck) ids.emplace_back(card.userCardId);
  return ids;
}

std::vector<std::string> padded(std::vector<std::string> ids) {
  ids.resize(RaidWork::kFrontSlots);
  return ids;
}

// Works on RaidWork without a screen: a test stores cards, often writes a party file by hand, and
// compares what RaidWork returns with the file and with GameDataManager. m_work lives for the
// whole test, so its card list and working deck carry over from one call to the next.
class RaidDeckTest : public RaidTest {
 protected:
  void SetUp() override {
    RaidTest::SetUp();
    // Enough for ten cards of cost 10; the tests about points set their own limit.
    setDeckPoint(100);
  }

  // A party file holding the given ids under the party's key.
  void writeFile(const std::vector<std::string>& ids, int attribute = 0) {
    // Writes the ids as they are, past the checks of saveRaidDeck, so a test can make files with
    // nine ids, with sold cards or with two copies of a card.
    CCArray* array = CCArray::create();
    for (const std::string& id : ids) array->addObject(CCString::create(id));
    CCDictionary* file = CCDictionary::create();
    // The key depends on the attribute: party 0 has one of its own, the others share the second.
    file->setObject(array, attribute == 0 ? "raidDeck" : "raidDeckDicKeyL");
    ASSERT_TRUE(file->writeToFile(m_work.getSaveFilePath(attribute).c_str()));
  }
  std::vector<std::string> savedIds(int attribute = 0) {
    std::vector<std::string> ids;
    CCArray* array = m_work.getContactRaidDeckList(attribute);
    // No list gives an empty vector, not ten "".
    if (!array) return ids;
    for (unsigned int index = 0; index < array->count(); ++index) {
      ids.emplace_back(dynamic_cast<CCString*>(array->objectAtIndex(index))->getCString());
    }
    return ids;
  }
  // Counts the recorded log messages that contain the text.
  static size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }

  RaidWork m_work;
};

// ---- lookups ----

TEST_F(RaidDeckTest, WithNoRaidEventTheIdIsMinusOneAndSoIsTheFilesName) {
  EXPECT_EQ(-1, RaidWork::getRaidEventId());
  EXPECT_FALSE(RaidWork::isEnableRaidEvent());
  // The name is "raidDeck", the event id and, for an attribute other than 0, "_" and the
  // attribute.
  EXPECT_EQ(CCFileUtils::sharedFileUtils()->getWritablePath() + "raidDeck-1.plist", m_work.getSaveFilePath(0));
  EXPECT_EQ(CCFileUtils::sharedFileUtils()->getWritablePath() + "raidDeck-1_2.plist", m_work.getSaveFilePath(2));
}

TEST_F(RaidDeckTest, TheRunningEventBeatsAnEarlierPublicOne) {
  testsupport::insertRow(raidEvent(10, false, -3600, 3600, -3600, 3600));  // public only
  testsupport::insertRow(raidEvent(11, true, -60, 0, -60, 60));            // its end is now: over
  testsupport::insertRow(raidEvent(12, true, 0, 3600, -60, 7200));         // starts now: running
  // Event 11 ends at this very second and is over, event 12 starts at it and runs: the start
  // belongs to the period, the end does not.
  EXPECT_EQ(12, RaidWork::getRaidEventId());
  EXPECT_TRUE(RaidWork::isEnableRaidEvent());
  EXPECT_TRUE(RaidWork::isEventPublic(12));
  EXPECT_FALSE(RaidWork::isEventPublic(10)) << "a disabled event is not public";
  EXPECT_FALSE(RaidWork::isEventPublic(99));
}

TEST_F(RaidDeckTest, APublicEventStandsInWhenNoneRuns) {
  testsupport::insertRow(raidEvent(10, false, -3600, 3600, -3600, 3600));
  testsupport::insertRow(raidEvent(11, true, -60, 0, -60, 60));
  // An event that does not run can still supply the id, so an id other than -1 is no sign of a
  // running event; isEnableRaidEvent tells that.
  EXPECT_EQ(10, RaidWork::getRaidEventId());
  EXPECT_FALSE(RaidWork::isEnableRaidEvent());
}

TEST_F(RaidDeckTest, StoryCellsComeInStoryOrderWithWhetherTheyWereRead) {
  // Makes a story row of event 7. The type tells opening (1), story cell (2) and ending (3) apart,
  // and the sequence gives the order within it.
  auto novel = [](int id, int type, int seq) {
    MRaidNovel row {};
    row.novelId = id;
    row.eventId = 7;
    row.storyType = type;
    row.storySeq = seq;
    std::snprintf(row.novelTitle, sizeof row.novelTitle, "話%d", id);
    return row;
  };
  testsupport::insertRow(novel(100, 1, 1));
  // Put in as 103, 101, 102, so that neither the order of insertion nor chance can give the
  // expected order.
  testsupport::insertRow(novel(103, 2, 3));
  testsupport::insertRow(novel(101, 2, 1));
  testsupport::insertRow(novel(102, 2, 2));
  testsupport::insertRow(novel(109, 3, 9));
  IUserRaidNovel read {};
  // A read mark names event, type and sequence but no novel id; type 2, sequence 2 is novel 102.
  read.eventId = 7;
  read.storyType = 2;
  read.storySeq = 2;
  Data::RaidDataWork().setIUserRaidNovel(read);

  const std::vector<Work::RaidEventStoryCell> cells = RaidWork::getEventStoryCell(7);
  // Only the three rows of type 2 become cells; 100 and 109 are reached through the opening and
  // ending lookups.
  ASSERT_EQ(3u, cells.size());
  EXPECT_EQ(101, cells[0].novelId);
  EXPECT_EQ(102, cells[1].novelId);
  EXPECT_EQ(103, cells[2].novelId);
  EXPECT_STREQ("話102", cells[1].novelTitle);
  EXPECT_EQ((std::vector<bool> { false, true, false }),
            (std::vector<bool> { cells[0].isRead, cells[1].isRead, cells[2].isRead }));
  EXPECT_EQ(100, RaidWork::getEventOpeningNovel(7));
  EXPECT_EQ(109, RaidWork::getEventEndingNovel(7));
  // An event without an opening row gives 0.
  EXPECT_EQ(0, RaidWork::getEventOpeningNovel(8));
}

// ---- files and repairs ----

TEST_F(RaidDeckTest, AFileOfNineIdsOrOfTenEmptySlotsBecomesASavedBalanceParty) {
  addCard(boxCard(1, 101, 100, 100, 10));  // balance 20
  addCard(boxCard(2, 102, 300, 300, 10));  // balance 60
  addCard(boxCard(3, 103, 50, 50, 10));    // balance 10
  // Balance is offence plus defence divided by cost: (300 + 300) / 10 = 60 for card 2, against 20
  // and 10, hence the order 2, 1, 3.
  const std::vector<std::string> balance = padded({ "2", "1", "3" });
  // The first file has the wrong number of slots, the second the right number but no card; both
  // count as no party.
  for (const std::vector<std::string>& file : { std::vector<std::string>(9, "1"), std::vector<std::string>(10, "") }) {
    writeFile(file);
    EXPECT_EQ(balance, idsOf(m_work.loadRaidDeck(0)));
    // The new party must be the same in the return value, in the file and in the game data.
    EXPECT_EQ(balance, savedIds());
    EXPECT_EQ(balance, idsOf(Data::GameDataManager::sharedManager()->raidGameData().deck));
  }
}

TEST_F(RaidDeckTest, ASoldCardIsReplacedByTheBestThatFitsElseTheLaterSlotsMoveUp) {
  // Cards 1, 2 and 4 cost 30, so 5 points are left for the gap: card 5 at 20 is too dear, card 6
  // at 5 just fits.
  setDeckPoint(35);
  addCard(boxCard(1, 101, 100, 100, 10));
  addCard(boxCard(2, 102, 100, 100, 10));
  addCard(boxCard(4, 104, 100, 100, 10));
  addCard(boxCard(5, 105, 900, 900, 20));  // the best, but dearer than the points left
  addCard(boxCard(6, 106, 10, 10, 5));
  // Slot 3 holds card 3, which has gone; with no cached card its cost counts 0.
  writeFile(padded({ "1", "2", "3", "4" }));
  EXPECT_EQ(padded({ "1", "2", "6", "4" }), idsOf(m_work.loadRaidDeck(0)));

  // Nothing fits: the slot goes and the later ones move up.
  IUserCard cheap = boxCard(6, 106, 10, 10, 5);
  // A card in the warehouse is not used for a repair, which takes away the one candidate that
  // fits.
  cheap.warehouseFlg = 1;
  Data::CardDataWork().setIUserCard(cheap);
  // The first load wrote card 6 into the file, so the file with the gap has to be written again.
  writeFile(padded({ "1", "2", "3", "4" }));
  const std::vector<IUserCard> repaired = m_work.loadRaidDeck(0);
  EXPECT_EQ(padded({ "1", "2", "4" }), idsOf(repaired));
  // The slot that went is made up for by an empty one at the end.
  EXPECT_EQ(10u, repaired.size());
  EXPECT_EQ(padded({ "1", "2", "4" }), savedIds()) << "every load writes the file again";
}

TEST_F(RaidDeckTest, ASaveOfNineSlotsIsRefusedAndASavedFileIsAPlainPropertyList) {
  addCard(boxCard(1, 101, 100, 100, 10));
  // Ten blank cards; only the first slot is filled.
  std::vector<IUserCard> deck(10);
  deck[0] = boxCard(1, 101, 100, 100, 10);
  ASSERT_TRUE(m_work.saveRaidDeck(deck, 2));
  deck.pop_back();
  EXPECT_FALSE(m_work.saveRaidDeck(deck, 2));
  // The refusal is logged as a failed assertion and the call returns false; the program goes on.
  EXPECT_EQ(1u, logged("Assert failed: レイドデッキ保存枚数がおかしい"));
  EXPECT_EQ(padded({ "1" }), savedIds(2)) << "the old file stays";
  // The refused save leaves the copy in GameDataManager as it was, too.
  EXPECT_EQ(padded({ "1" }), idsOf(Data::GameDataManager::sharedManager()->getRaidDeckWithClassType(2)));
  // An attribute that was never saved gives an empty vector, not ten blank slots.
  EXPECT_TRUE(Data::GameDataManager::sharedManager()->getRaidDeckWithClassType(3).empty());

  if (std::system("python3 -c 'import plistlib' 2>/dev/null") != 0) GTEST_SKIP() << "python3 is missing";
  // The script loads the file with Python's own property list reader and checks the single key,
  // ten strings, and card 1 followed by nine empty ones. A failed assert ends Python with a
  // nonzero status, so 0 means that each check held.
  const std::string command = "python3 -c \"import plistlib,sys; d = plistlib.load(open(sys.argv[1], 'rb')); "
                              "assert list(d) == ['raidDeckDicKeyL'], d; v = d['raidDeckDicKeyL']; "
                              "assert len(v) == 10 and all(isinstance(s, str) for s in v), v; "
                              "assert v[0] == '1' and v[1:] == [''] * 9, v\" '" +
                              m_work.getSaveFilePath(2) + "'";
  EXPECT_EQ(0, std::system(command.c_str()));
}

// ---- figures ----

TEST_F(RaidDeckTest, FrontOffenceTakesBothFactorsAndTheBackLineFourFifths) {
  testsupport::insertRow(raidEvent(7, true, -60, 3600, -60, 3600));
  // The attribute factor is 1.2 for a card of the party's attribute; the special card row below
  // adds 1.5 for card 101 in event 7.
  setAttributeCorrect("1.2");
  MRaidSpecialCard special {};
  special.eventId = 7;
  special.cardId = 101;
  special.effectType = 3;
  special.effectValue = 1.5f;
  testsupport::insertRow(special);
  const std::vector<IUserCard> front = { boxCard(1, 101, 1001, 500, 10) };
  addCard(front[0], 2);
  addCard(boxCard(2, 102, 1003, 1000, 10));
  // 1001 * 1.2 * 1.5 = 1801.8, cut down to 1801, not rounded.
  EXPECT_EQ(1801, m_work.getDeckOffense(front, 2, true));
  // 500 * 1.2 = 600: the special card's factor does not touch defence here.
  EXPECT_EQ(600, m_work.getDeckDefense(front, 2));
  EXPECT_EQ(1001, m_work.getDeckOffense(front, 1, false)) << "another attribute keeps the value";

  // The front card costs 10, which leaves 20 points, enough for card 2 in the back line.
  setDeckPoint(30);
  writeFile(padded({ "1" }), 2);
  const Work::RaidDeckData party = m_work.getRaidDeckData(2);
  ASSERT_EQ(1u, party.back.size());
  // 1003 * 0.8 = 802.4, cut down to 802; defence is 1000 * 0.8 = 800. No attribute or special
  // factor enters here.
  EXPECT_EQ(802, party.backOffense);
  EXPECT_EQ(800, party.backDefense);
  // The total covers both lines, 10 for the front and 10 for the back.
  EXPECT_EQ(20, party.totalCost);
  EXPECT_EQ(30, party.deckPointLimit);
}

TEST_F(RaidDeckTest, AFrontOverTheLimitLeavesTheBackLineEmpty) {
  setDeckPoint(15);
  addCard(boxCard(1, 101, 100, 100, 10));
  addCard(boxCard(2, 102, 100, 100, 10));
  // Costs 1, so it would be taken at the slightest surplus; the empty back line is therefore due
  // to the limit.
  addCard(boxCard(3, 103, 100, 100, 1));
  std::vector<IUserCard> front(10);
  front[0] = boxCard(1, 101, 100, 100, 10);
  front[1] = boxCard(2, 102, 100, 100, 10);
  // 15 - (10 + 10) = -5: the surplus is not held at zero.
  EXPECT_EQ(-5, RaidWork::getSurplusDeckPoint(front));
  EXPECT_TRUE(m_work.sortBackComposition(1, front).empty());
}

// ---- copies of one card ----

TEST_F(RaidDeckTest, TwoCopiesAtOneLimitBreakNeverStandTogether) {
  addCard(boxCard(1, 101, 500, 500, 10));
  addCard(boxCard(2, 101, 400, 400, 10));     // the same card, the same limit break
  addCard(boxCard(3, 101, 300, 300, 10, 1));  // the same card, another limit break
  // Card 2 is left out although 100 points would pay for all three: it shares card id and limit
  // break with the stronger card 1. Card 3 differs in limit break and may join.
  EXPECT_EQ(padded({ "1", "3" }), idsOf(m_work.sortFrontComposition(1, 0)));

  // Builds the picker's list, which removeAll and pressRaidCard then work on; it has to come
  // first.
  m_work.getRaidCardListDataV2(0, 0);
  Work::RaidCardListData* model = m_work.removeAll();
  Work::RaidCard first;
  for (const Work::RaidCard& row : model->cards) {
    // Takes a copy, so the pointer given to pressRaidCard does not point into the list that the
    // press updates.
    if (std::string(row.card.userCardId) == "1") first = row;
  }
  model = m_work.pressRaidCard(&first, Work::kRaidDeckPressAdd);
  for (const Work::RaidCard& row : model->cards) {
    const std::string id = row.card.userCardId;
    // Card 3 stays free to choose; only the copy with the same limit break is greyed.
    EXPECT_EQ(id == "2", row.isGrayOut) << id;
    EXPECT_EQ(id == "1", row.isInDeck) << id;
  }

  writeFile(padded({ "1", "2" }));
  // The check judges the party as the file holds it and does not replace the second copy first.
  EXPECT_FALSE(m_work.isValidRaidDeck());
  writeFile(padded({ "1", "3" }));
  EXPECT_TRUE(m_work.isValidRaidDeck());
}

TEST_F(RaidDeckTest, AFullPickerDeckGraysEveryOtherRowAndRemovingOneLeavesOnlyPointsAndCopies) {
  // The party costs 100 of 200 points, so 100 are left now and 110 after one card is removed.
  setDeckPoint(200);
  for (int id = 1; id <= 10; ++id) addCard(boxCard(id, 100 + id, 100, 100, 10));
  addCard(boxCard(11, 111, 100, 100, 10));   // would fit
  addCard(boxCard(12, 101, 100, 100, 10));   // a copy of card 1
  addCard(boxCard(13, 113, 100, 100, 150));  // too dear
  writeFile({ "1", "2", "3", "4", "5", "6", "7", "8", "9", "10" });
  Work::RaidCardListData* model = m_work.getRaidCardListDataV2(0, 0);
  ASSERT_EQ(13u, model->cards.size());
  Work::RaidCard removed;
  for (const Work::RaidCard& row : model->cards) {
    const int id = std::atoi(row.card.userCardId);
    // While all ten slots are taken even card 11 is grey, though it would fit by cost and kind.
    EXPECT_EQ(id > 10, row.isGrayOut) << id;
    if (id == 4) removed = row;
  }
  // Deck numbers count from 1, so card 4 in the fourth slot has number 4.
  EXPECT_EQ(4, removed.deckNumber);
  model = m_work.pressRaidCard(&removed, Work::kRaidDeckPressRemove);
  EXPECT_EQ(110, model->surplusDeckPoint);
  for (const Work::RaidCard& row : model->cards) {
    const int id = std::atoi(row.card.userCardId);
    // Card 12 is a copy of card 1, which is still in the party, and card 13 costs 150 against 110.
    // Card 11 and the removed card 4 are free again.
    EXPECT_EQ(id == 12 || id == 13, row.isGrayOut) << id;
    if (id == 5) {
      EXPECT_EQ(4, row.deckNumber) << "the later slots moved up";
    }
  }
  // Nine cards are left, moved up without a gap, so the empty slot is the last one.
  EXPECT_EQ("", std::string(m_work.getWorkingDeck()[9].userCardId));
}

// ---- the top's figures ----

TEST_F(RaidDeckTest, TheTopSendsThePlainSumsOrTheRescueRaidsThreeParties) {
  testsupport::insertRow(raidEvent(7, true, -60, 3600, -60, 3600));
  m_server.setDefaultReply(LoopbackReply::json("<html></html>"));
  // Card 1 has attribute 1 and sums to 150, card 2 has attribute 2 and sums to 50; the different
  // sums show below which card stands in which party.
  addCard(boxCard(1, 101, 100, 50, 10), 1);
  addCard(boxCard(2, 102, 30, 20, 10), 2);
  setDeckPoint(10);  // one front card, no back line
  m_work.ApiRequestTop();
  pump(2);
  CCDictionary* plain = bodyOf(pathOf(RaidWork::kApiTop));
  ASSERT_NE(nullptr, plain);
  // Card 1 alone, 100 + 50. No attribute factor is in these sums.
  EXPECT_EQ(150.0, numberOf(plain, "totalfighting"));
  EXPECT_EQ(100.0, numberOf(plain, "totalOffense"));
  EXPECT_EQ(50.0, numberOf(plain, "totalDefense"));

  MRaidEvent rescue {};
  rescue.eventId = 7;
  // Type 2 makes event 7 a rescue raid, for which the top sends three sums, one for each party.
  rescue.raidType = 2;
  testsupport::insertRow(rescue);
  setAttributeCorrect("2.0");
  // Gives the party of attribute 2 card 2; by strength alone card 1 would take the one place the
  // points allow.
  writeFile(padded({ "2" }), 2);
  // Drops the parties held in memory, and a new RaidWork follows, so the second request does not
  // reuse what the first one loaded.
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  RaidWork rescueWork;
  rescueWork.ApiRequestTop();
  pump(2);
  // Index 1 is the second request to the same path.
  CCDictionary* reverse = bodyOf(pathOf(RaidWork::kApiTop), 1);
  ASSERT_NE(nullptr, reverse);
  // The three plain keys are still sent in a rescue raid, but as 0.
  EXPECT_EQ(0.0, numberOf(reverse, "totalfighting"));
  EXPECT_EQ(0.0, numberOf(reverse, "totalOffense"));
  EXPECT_EQ(0.0, numberOf(reverse, "totalDefense"));
  // (30 + 20) * 2.0 = 100.
  EXPECT_EQ(100.0, numberOf(reverse, "lilyTotalFighting")) << "card 2 doubled for its attribute";
  // (100 + 50) * 2.0 = 300.
  EXPECT_EQ(300.0, numberOf(reverse, "roseTotalFighting")) << "card 1 doubled for its attribute";
  // 150 is card 1's plain sum: it stands in this party too, but without the attribute factor.
  EXPECT_EQ(150.0, numberOf(reverse, "sunTotalFighting"));
}

}  // namespace
}  // namespace raidtest
