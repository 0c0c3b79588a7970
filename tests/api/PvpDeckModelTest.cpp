// @file The PvP deck model over fixture user tables: power and cost, season support slots, placement checks, groups, automatic formation, frame names and event bonuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/Work/PvpWork/PvpSeasonWork.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardBattleSkill.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/card/MCharacterSuperCooperationSkill.h"
#include "data/master/card/MCooperationSkill.h"
#include "data/master/card/MSuperCooperationSkill.h"
#include "data/master/character/MCharacter.h"
#include "data/master/character/MCharacterCooperationSkill.h"
#include "data/master/common/MConfig.h"
#include "data/master/common/MEffectCorrect.h"
#include "data/master/common/MEffectCorrectGroup.h"
#include "data/master/pvp/MPvpExtraBattleEffectCorrect.h"
#include "data/master/pvp/MSeasonPvp.h"
#include "data/master/pvp/MSeasonPvpDeckCondition.h"
#include "data/user/IUserDeck.h"
#include "data/user/IUserDeckCard.h"
#include "data/user/IUserDeckData.h"
#include "data/user/IUserSeasonPvpDeck.h"
#include "data/user/IUserSeasonPvpRank.h"
#include "data/user/IUserStatus.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "data/work/CommonDataWork.h"
#include "data/work/DeckDataWork.h"
#include "data/work/PvPDataWork.h"
#include "engine/base/CCLog.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/MasterRows.h"

namespace {

using testsupport::insertMaster;
using Work::PvpDeck;
using Work::PvpDeckCard;
using Work::PvpDeckWork;

// Fills user and master tables with small sets of cards, decks and season rows, then checks what
// PvpDeckWork makes of them. The helpers write rows, a deck is loaded from them, and the tests
// change the loaded copy and compare its totals and places. Rows have to be written before the
// call that reads them, and a loaded deck keeps its totals until it is recalculated, changed or
// loaded again. Season checks depend on the test clock, so their dates are offsets from now.
constexpr long kHour = 3600;

// Turns an offset in seconds from the current Japan time into the API's date text; a negative
// offset lies in the past. Built from the same clock as the code under test, so a window made with
// it is open when the test runs.
std::string at(long offset) { return ZelvothTime::getAPIFormat(ZelvothTime::sharedTime()->getNowTimeJST() + offset); }

class PvpDeckModelTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    testsupport::createMasterTable<IUserCard>();
    testsupport::createMasterTable<IUserDeck>();
    testsupport::createMasterTable<IUserDeckCard>();
    testsupport::createMasterTable<MCard>();
    testsupport::createMasterTable<MCardEvolution>();
    testsupport::createMasterTable<MCardBattleSkill>();
    testsupport::createMasterTable<MCharacter>();
    testsupport::createMasterTable<MConfig>();
    testsupport::createMasterTable<MSeasonPvp>();
    testsupport::createMasterTable<MSeasonPvpDeckCondition>();
    testsupport::createMasterTable<IUserSeasonPvpDeck>();
    testsupport::createMasterTable<IUserSeasonPvpRank>();
    testsupport::createMasterTable<MCooperationSkill>();
    testsupport::createMasterTable<MCharacterCooperationSkill>();
    testsupport::createMasterTable<MSuperCooperationSkill>();
    testsupport::createMasterTable<MCharacterSuperCooperationSkill>();
    testsupport::createMasterTable<MPvpExtraBattleEffectCorrect>();
    testsupport::createMasterTable<MEffectCorrectGroup>();
    testsupport::createMasterTable<MEffectCorrect>();
    // The deck data asks this function for the season phase, which decides whether the season
    // formation with its support cards is shown.
    Data::IUserDeckData::setPvpSeasonStatusSource(&Work::PvpSeasonWork::getPvpSeasonPhase);
    // Far above what most decks here cost, so the limit plays no part until a test lowers it.
    setDeckPoint(100);
  }
  void TearDown() override {
    // The source is set on the class and not on an object, so it would stay in place for later
    // tests if it were not taken out here.
    Data::IUserDeckData::setPvpSeasonStatusSource(nullptr);
    apitest::ApiTest::TearDown();
  }

  // Hands over a complete status in which every other field is zero, not just a new point value.
  static void setDeckPoint(int point) {
    IUserStatus status {};
    status.deckPoint = point;
    Data::UserDataManager::sharedManager()->getMyUserData()->setUserStatus(status);
  }
  // A card the player holds, and its master card of the character and attribute.
  static IUserCard card(const std::string& id, int cardId, int offense, int cost, int characterId = 0, int limitBreak = 0) {
    insertMaster("IUserCard", { { "userCardId", id }, { "userId", "501" }, { "cardId", std::to_string(cardId) },
                                { "offense", std::to_string(offense) }, { "defense", std::to_string(offense) },
                                { "cost", std::to_string(cost) }, { "limitBreakCount", std::to_string(limitBreak) } });
    insertMaster("MCard", { { "cardId", std::to_string(cardId) }, { "characterId", std::to_string(characterId) },
                            { "cost", std::to_string(cost) }, { "attribute", "1" } });
    IUserCard made {};
    // The id is a fixed character array; snprintf cuts a longer text and still ends it with a
    // zero.
    std::snprintf(made.userCardId, sizeof(made.userCardId), "%s", id.c_str());
    made.userId = 501;
    made.cardId = cardId;
    made.offense = offense;
    made.defense = offense;
    made.cost = cost;
    made.limitBreakCount = limitBreak;
    return made;
  }
  static void deck(int deckNo, bool active) {
    insertMaster("IUserDeck", { { "userId", "501" }, { "deckNo", std::to_string(deckNo) }, { "useType", "1" },
                                { "activeFlg", active ? "1" : "0" }, { "name", "デッキ" + std::to_string(deckNo) } });
  }
  // dispNo is the group and lineNo the position in it. Formation 1 is the front, 2 the back and 3
  // the support; back cards are written with 0 and 0, support cards take positions from 4 on.
  static void deckCard(int deckNo, int dispNo, int lineNo, int formation, const std::string& id) {
    insertMaster("IUserDeckCard", { { "userId", "501" }, { "deckNo", std::to_string(deckNo) },
                                    { "dispNo", std::to_string(dispNo) }, { "lineNo", std::to_string(lineNo) },
                                    { "formationType", std::to_string(formation) }, { "userCardId", id } });
  }
  // Sets the share of a back card's power that counts for the deck. A test that does not call this
  // gets 0.8.
  static void coefficient(const char* value) {
    MConfig row {};
    std::snprintf(row.configKeyType, sizeof(row.configKeyType), "%s", "SUB_USER_CARD_COEFFICIENT");
    std::snprintf(row.value, sizeof(row.value), "%s", value);
    Data::CommonDataWork::setMConfig(row);
  }
  // A running season whose first `slots` deck slots are unlocked and need no crowns.
  static void seasonWithOpenSlots(int slots) {
    insertMaster("MSeasonPvp", { { "seasonPvpId", "1" }, { "startDatetime", at(-kHour) }, { "endDatetime", at(kHour) },
                                 { "publicStartDatetime", at(-2 * kHour) }, { "publicEndDatetime", at(2 * kHour) } });
    for (int slot = 1; slot <= 5; ++slot) {
      insertMaster("MSeasonPvpDeckCondition", { { "dispNo", std::to_string(slot) }, { "ratingConditionValue", "0" } });
    }
    for (int slot = 1; slot <= slots; ++slot) openSlot(slot);
  }
  // The player's row for a slot is what unlocks it. One slot gives two support places, positions 4
  // and 5 of that group.
  static void openSlot(int slot) {
    IUserSeasonPvpDeck row;
    row.userId = 501;
    row.dispNo = slot;
    Data::PvPDataWork().setIUserSeasonPvpDeck(row);
  }
  // Keeps the order of the cards, so comparing the result checks the order as well as the places.
  static std::vector<std::pair<int, int>> places(const std::vector<PvpDeckCard>& cards) {
    std::vector<std::pair<int, int>> out;
    for (const PvpDeckCard& placed : cards) out.emplace_back(placed.dispNo, placed.lineNo);
    return out;
  }
  static std::vector<std::string> ids(const std::vector<PvpDeckCard>& cards) {
    std::vector<std::string> out;
    for (const PvpDeckCard& placed : cards) out.emplace_back(placed.userCard.userCardId);
    return out;
  }
  static size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }
};

TEST_F(PvpDeckModelTest, BackCardsCountScaledAndTruncatedAtEachAddition) {
  // Powers of 3 make the rounding visible: 3 × 0.8 and 3 × 0.5 both leave a fraction.
  card("f1", 10, 10, 5);
  const IUserCard b1 = card("b1", 11, 3, 2);
  const IUserCard b2 = card("b2", 12, 3, 2);
  deck(1, true);
  deckCard(1, 1, 1, 1, "f1");
  deckCard(1, 0, 0, 2, "b1");
  deckCard(1, 0, 0, 2, "b2");
  PvpDeck loaded = PvpDeckWork::getDeck(1);
  // The base value covers the front card alone; the back cards appear only in offense.
  EXPECT_EQ(10, loaded.baseOffense);
  EXPECT_EQ(14, loaded.offense) << "without the setting back cards count 0.8: 10 + 4.8";
  // Back cards pay their full cost even though their power is scaled: 5 + 2 + 2.
  EXPECT_EQ(9, loaded.cost);
  EXPECT_EQ(100, loaded.costLimit);

  coefficient("0.5");
  // The deck has to be loaded again, because the totals in the old copy were worked out with 0.8.
  loaded = PvpDeckWork::getDeck(1);
  EXPECT_EQ(13, loaded.offense) << "loading adds the back sum once: 10 + 6 × 0.5";
  // Recalculating cuts the fraction after every card: 10 + 1.5 becomes 11, then 11 + 1.5 becomes
  // 12. Loading adds 3 in one step, so the same deck gives 13 there.
  PvpDeckWork::calcDeckParameter(&loaded);
  EXPECT_EQ(12, loaded.offense) << "one scaled addition per card: 10 + 1 + 1";
  PvpDeckWork::clearBackMember(&loaded);
  EXPECT_EQ(10, loaded.offense);
  // With false as the last argument the card goes to the back, where position and group are both
  // 0. The two calls arrive at the same 12 as the recalculation.
  PvpDeckWork::setCard(&loaded, 0, 0, &b1, false);
  PvpDeckWork::setCard(&loaded, 0, 0, &b2, false);
  EXPECT_EQ(12, loaded.offense);
  EXPECT_EQ(9, loaded.cost);

  // Taking a card out follows the same rule: 12 − 1.5 is 10.5, cut to 10.
  PvpDeckWork::removeBackCard(&loaded, &b1);
  EXPECT_EQ(10, loaded.offense) << "the removed back card's power leaves with it";
  EXPECT_EQ(7, loaded.cost);
  // Places b2 in the front at position 2 of group 1, behind f1. Its cost stays 7 below because the
  // card was already paid for in the back.
  PvpDeckWork::setCard(&loaded, 2, 1, &b2, true);
  EXPECT_TRUE(loaded.backCards.empty()) << "a back card moved forward leaves the back";
  EXPECT_EQ(11, loaded.offense) << "trunc(10 − 1.5) for the back, + 3 for the front";
  EXPECT_EQ(7, loaded.cost);
}

TEST_F(PvpDeckModelTest, ALockedSupportSlotAddsNothingButStaysInTheDeck) {
  // The season is running but no slot is unlocked, so the support card is loaded without counting.
  seasonWithOpenSlots(0);
  card("f1", 10, 10, 5);
  card("s1", 13, 7, 4);
  deck(1, true);
  deckCard(1, 1, 1, 1, "f1");
  deckCard(1, 1, 4, 3, "s1");
  PvpDeck loaded = PvpDeckWork::getDeck(1);
  ASSERT_EQ(1u, loaded.supportCards.size()) << "the season formation shows during a season";
  EXPECT_EQ(10, loaded.baseOffense);
  EXPECT_EQ(5, loaded.cost);
  // The locked card is filtered out of this list, while supportCards and allCards still hold it;
  // dropping it there would lose the player's placement.
  EXPECT_TRUE(PvpDeckWork::getUnlockedSupportList(loaded.supportCards).empty());
  EXPECT_EQ(2u, loaded.allCards.size());
  EXPECT_EQ(0, PvpDeckWork::getOpenSupportCardNum());

  openSlot(1);
  EXPECT_EQ(2, PvpDeckWork::getOpenSupportCardNum());
  // Opening the slot does not touch a deck that is already loaded. After the recalculation the
  // support card counts in full, 10 + 7, with no scaling like that of the back.
  PvpDeckWork::calcDeckParameter(&loaded);
  EXPECT_EQ(17, loaded.baseOffense);
  EXPECT_EQ(5, loaded.cost) << "support cards cost nothing";

  // Three hours lead past the end of the season after one hour and past the public end after two.
  m_clock->advance(static_cast<double>(3 * kHour));
  EXPECT_TRUE(PvpDeckWork::getDeck(1).supportCards.empty()) << "no season formation between seasons";
}

TEST_F(PvpDeckModelTest, PlacementChecksCompareKindAndStageAndTheRemainingPoint) {
  IUserCard candidate {};
  candidate.cardId = 1;
  candidate.cost = 5;
  // The same card kind with a different limit break count, which makes it another stage.
  IUserCard otherStage = candidate;
  otherStage.limitBreakCount = 1;
  IUserCard empty {};
  // Each row changes one thing. The last has nothing placed and still fails, because a cost of 5
  // does not fit into 4; the third shows that a cost equal to the remaining point is accepted.
  const struct {
    std::vector<IUserCard> placed;
    int remaining;
    bool expected;
  } cases[] = {
    { { otherStage }, 10, true },   // a second copy at another stage
    { { candidate }, 10, false },   // the same kind and stage
    { { empty }, 5, true },         // exactly the remaining point; empty slots do not count
    { {}, 4, false },
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.expected, PvpDeckWork::canInsert(candidate, c.placed, c.remaining)) << c.remaining;
  }
}

TEST_F(PvpDeckModelTest, GroupsAreCheckedRenumberedAndWrittenBack) {
  // Inside this test the name hides the date helper of the same name; here it builds a placed card
  // from group, position and formation.
  auto at = [](int group, int position, int formation = 1) {
    PvpDeckCard placed;
    placed.deckNo = 1;
    placed.dispNo = group;
    placed.lineNo = position;
    placed.formationType = formation;
    return placed;
  };
  // Group 2 has a card at position 2 but none at position 1, so its number comes back.
  EXPECT_EQ(2, PvpDeckWork::getErrorGroupNo({ at(1, 1), at(1, 2), at(2, 2) }, {}));
  // A deck without any cards is reported as an error in group 1.
  EXPECT_EQ(1, PvpDeckWork::getErrorGroupNo({}, {}));
  // The result −1 stands for no error. Both groups have a card at position 1, listed out of order,
  // and the support card sits in a group that has one.
  EXPECT_EQ(-1, PvpDeckWork::getErrorGroupNo({ at(2, 1), at(1, 1) }, { at(2, 4, 3) }));
  std::vector<PvpDeckCard> third { at(3, 3), at(3, 2) };
  // Closes the gaps inside one group: positions 2 and 3 become 1 and 2, and the group number stays
  // 3. Closing gaps between groups is left to updateDeck, shown further down.
  PvpDeckWork::fitGroupSpace(&third, 1);
  EXPECT_EQ((std::vector<std::pair<int, int>>{ { 3, 1 }, { 3, 2 } }), places(third));

  card("a", 1, 1, 1);
  card("b", 2, 1, 1);
  card("c", 3, 1, 1);
  card("d", 4, 1, 1);
  deck(1, true);
  deckCard(1, 1, 1, 1, "a");
  PvpDeck loaded = PvpDeckWork::getDeck(1);
  // Called a second time with the same values for the returned struct, which setCard takes by
  // address.
  const IUserCard b = card("b", 2, 1, 1);
  const IUserCard c = card("c", 3, 1, 1);
  const IUserCard d = card("d", 4, 1, 1);
  // The position comes first and the group second, the reverse of the order in deckCard and
  // places. This call puts b at position 2 of group 3; the next two put c and d at positions 1 and
  // 3 of group 4.
  PvpDeckWork::setCard(&loaded, 2, 3, &b, true);
  PvpDeckWork::setCard(&loaded, 1, 4, &c, true);
  PvpDeckWork::setCard(&loaded, 3, 4, &d, true);
  // Groups 1, 3 and 4 (positions 1; 2; 1 and 3) close up to 1, 2 and 3.
  ASSERT_TRUE(PvpDeckWork::updateDeck(&loaded, false));
  // Card by card: a stays at 1/1, b goes from 3/2 to 2/1, c from 4/1 to 3/1 and d from 4/3 to 3/2.
  // The loaded deck itself is changed, not only the rows.
  EXPECT_EQ((std::vector<std::pair<int, int>>{ { 1, 1 }, { 2, 1 }, { 3, 1 }, { 3, 2 } }), places(loaded.frontCards));
  std::vector<std::pair<int, int>> written;
  for (const IUserDeckCard& row : PvpDeckWork::getIUserDeckCardListAll()) written.emplace_back(row.dispNo, row.lineNo);
  // The rows are sorted first so that the check does not depend on the order in which they are
  // returned.
  std::sort(written.begin(), written.end());
  EXPECT_EQ((std::vector<std::pair<int, int>>{ { 1, 1 }, { 2, 1 }, { 3, 1 }, { 3, 2 } }), written);
  PvpDeck empty;
  // A deck without cards is refused, which the caller learns from the return value.
  EXPECT_FALSE(PvpDeckWork::updateDeck(&empty, false));
}

TEST_F(PvpDeckModelTest, AutomaticFormationFillsFrontSupportAndBackInTheirSlotOrder) {
  seasonWithOpenSlots(2);
  // All twenty have the same power and cost, so the expected lists follow the order in which the
  // cards were added.
  for (int i = 1; i <= 20; ++i) card("c" + std::to_string(i), i, 10, 1);
  card("c21", 21, 10, 0);  // costs nothing
  deck(1, true);
  PvpDeck formed = PvpDeckWork::getDeck(1);
  PvpDeckWork::sortDeck(ZelvothCommon::kSortCompositionKeep, &formed);
  // Five groups with three front positions each.
  ASSERT_EQ(15u, formed.frontCards.size());
  std::vector<std::pair<int, int>> firstSlots = places(formed.frontCards);
  // Seven places are enough to show the pattern: position 1 of all five groups is filled before
  // position 2 of group 1.
  firstSlots.resize(7);
  EXPECT_EQ((std::vector<std::pair<int, int>>{ { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 1 }, { 1, 2 }, { 2, 2 } }), firstSlots);
  EXPECT_EQ((std::pair<int, int>{ 5, 3 }), places(formed.frontCards).back());
  EXPECT_EQ((std::vector<std::string>{ "c16", "c17", "c18", "c19" }), ids(formed.supportCards)) << "two open slots";
  // Support places are filled group by group, positions 4 and 5 of a group together, unlike the
  // front, which goes across the groups.
  EXPECT_EQ((std::vector<std::pair<int, int>>{ { 1, 4 }, { 1, 5 }, { 2, 4 }, { 2, 5 } }), places(formed.supportCards));
  EXPECT_EQ((std::vector<std::string>{ "c20", "c21" }), ids(formed.backCards));
  EXPECT_EQ((std::vector<std::pair<int, int>>{ { 20, 1 }, { 21, 1 } }), places(formed.backCards)) << "numbered by candidate";
  // Fifteen front cards and c20 cost 1 each, c21 costs 0, and the four support cards are not
  // counted.
  EXPECT_EQ(16, formed.cost);

  PvpDeckWork::sortDeck(ZelvothCommon::kSortCompositionBalance, &formed);  // a cost-0 card ranks as cost 1
  EXPECT_EQ(15u, formed.frontCards.size());

  // One point: the front takes one card and the free one, so two support cards fit however many slots are open.
  setDeckPoint(1);
  PvpDeckWork::sortDeck(ZelvothCommon::kSortCompositionKeep, &formed);
  EXPECT_EQ((std::vector<std::string>{ "c1", "c21" }), ids(formed.frontCards));
  EXPECT_EQ((std::vector<std::string>{ "c2", "c3" }), ids(formed.supportCards)) << "no more than the front cards";
  EXPECT_TRUE(formed.backCards.empty()) << "no point left";
}

TEST_F(PvpDeckModelTest, TheCooperationFormationPrefersAMemberFormingASkillWithTheLeader) {
  // Powers run from 99 down to 95 and each card has its own character, so these five become the
  // leaders of the groups in this order.
  for (int i = 1; i <= 5; ++i) card("l" + std::to_string(i), i, 100 - i, 1, i);
  card("x", 6, 50, 1, 6);  // better ranked
  card("y", 7, 10, 1, 9);  // forms a skill with the first leader
  insertMaster("MCooperationSkill", { { "cooperationSkillId", "1" }, { "priority", "1" } });
  // Characters 1 and 9 belong to the same skill, which links l1 with y. No other card here has a
  // character in it.
  insertMaster("MCharacterCooperationSkill", { { "cooperationSkillId", "1" }, { "characterId", "1" }, { "lowerRarityType", "0" } });
  insertMaster("MCharacterCooperationSkill", { { "cooperationSkillId", "1" }, { "characterId", "9" }, { "lowerRarityType", "0" } });
  deck(1, true);
  PvpDeck formed = PvpDeckWork::getDeck(1);
  PvpDeckWork::sortDeckForCooperationSkill(&formed);
  // After the five leaders the next place is position 2 of group 1. It goes to y with power 10
  // because of the skill with l1; x with power 50 has to take position 2 of group 2.
  EXPECT_EQ((std::vector<std::string>{ "l1", "l2", "l3", "l4", "l5", "y", "x" }), ids(formed.frontCards));
  EXPECT_EQ((std::vector<std::pair<int, int>>{ { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 1 }, { 1, 2 }, { 2, 2 } }),
            places(formed.frontCards));
}

TEST_F(PvpDeckModelTest, FrameNamesAndOutOfTableIndexes) {
  // Three cards cover the name parts: attributes 2 and 1 give different flower names, and
  // attribute 4 has no name at all.
  insertMaster("MCard", { { "cardId", "2" }, { "attribute", "2" } });
  insertMaster("MCardEvolution", { { "cardId", "2" }, { "limitBreakCount", "0" }, { "rarityType", "31" } });
  insertMaster("MCard", { { "cardId", "1" }, { "attribute", "1" } });
  insertMaster("MCardEvolution", { { "cardId", "1" }, { "limitBreakCount", "0" }, { "rarityType", "0" } });
  insertMaster("MCard", { { "cardId", "4" }, { "attribute", "4" } });
  insertMaster("MCardEvolution", { { "cardId", "4" }, { "limitBreakCount", "0" }, { "rarityType", "0" } });
  // Rarity type 31 gives ssr and 0 gives n, while the number at the end is the second argument
  // plus one.
  EXPECT_EQ("card_thumb_flame_lily_ssr2.png", PvpDeckWork::getCardFramePath(2, 1));
  EXPECT_EQ("card_thumb_flame_rose_n1.png", PvpDeckWork::getCardFramePath(1, 0));
  // An attribute or an index beyond the name tables gives an empty path instead of a wrong file
  // name, and each of the two calls logs one failed assert.
  EXPECT_EQ("", PvpDeckWork::getCardFramePath(4, 0));
  EXPECT_EQ("", PvpDeckWork::getCardFramePath(1, 2));
  EXPECT_EQ(2u, logged("Assert failed: getCardFramePath"));
  deck(1, true);
  // Takes an index from 0, while deck numbers start at 1: index 0 reads deck 1, and index 1 finds
  // no deck and gives an empty name.
  EXPECT_EQ("デッキ1", PvpDeckWork::getDeckName(0));
  EXPECT_EQ("", PvpDeckWork::getDeckName(1));
}

TEST_F(PvpDeckModelTest, EventBonusesCountFrontInFullBackScaledAndSupportNot) {
  // The slot is unlocked so that the support card is left out of the bonus for being support, not
  // for being locked.
  seasonWithOpenSlots(1);
  insertMaster("MCharacter", { { "characterId", "5" }, { "attribute", "1" } });
  // A power of 101 leaves a fraction at half: 101 × 0.5 is 50.5 and counts as 50.
  card("f1", 10, 101, 1, 5);
  card("b1", 11, 101, 1, 5);
  card("s1", 12, 101, 1, 5);
  deck(1, true);
  deckCard(1, 1, 1, 1, "f1");
  deckCard(1, 0, 0, 2, "b1");
  deckCard(1, 1, 4, 3, "s1");
  // The correction group applies only inside a time window, so it is opened around the current
  // time. The group then leads to its two corrections by id.
  insertMaster("MPvpExtraBattleEffectCorrect", { { "effectCorrectGroupId", "5" }, { "startDatetime", at(-kHour) },
                                                 { "endDatetime", at(kHour) } });
  insertMaster("MEffectCorrectGroup", { { "effectCorrectGroupId", "5" }, { "effectCorrectId", "50" } });
  insertMaster("MEffectCorrect", { { "effectCorrectId", "50" }, { "effectCorrectTargetType", "1" },
                                   { "effectCorrectTargetValue", "1" }, { "correctValue", "1.5" } });
  // Both corrections have the same target value and factor and differ only in target type, so the
  // total shows which type was applied.
  insertMaster("MEffectCorrectGroup", { { "effectCorrectGroupId", "5" }, { "effectCorrectId", "51" } });
  insertMaster("MEffectCorrect", { { "effectCorrectId", "51" }, { "effectCorrectTargetType", "2" },
                                   { "effectCorrectTargetValue", "1" }, { "correctValue", "1.5" } });
  const PvpDeck loaded = PvpDeckWork::getDeck(1);
  // Makes sure the support card really is unlocked before the bonus is checked; otherwise the
  // result would prove nothing about support cards.
  ASSERT_EQ(1u, PvpDeckWork::getUnlockedSupportList(loaded.supportCards).size());
  EXPECT_EQ(std::make_pair(90, 90), PvpDeckWork::getPvpEventBonus(&loaded))
      << "the attribute correction: 50 for the front card, 40 for the back one, none for support or type 1";

  // Applies one correction to one card directly, without tables or dates. A factor of 1.5 adds
  // half of the card's power.
  MEffectCorrect byAttribute {};
  byAttribute.effectCorrectTargetType = 2;
  std::snprintf(byAttribute.effectCorrectTargetValue, sizeof(byAttribute.effectCorrectTargetValue), "1");
  byAttribute.correctValue = 1.5f;
  ASSERT_FALSE(loaded.frontCards.empty());
  EXPECT_EQ(std::make_pair(50, 50), PvpDeckWork::culcPvpEventBonus(&loaded.frontCards[0], &byAttribute));
  // A target type that does not match gives no bonus, though value and factor are the same as
  // before.
  byAttribute.effectCorrectTargetType = 3;
  EXPECT_EQ(std::make_pair(0, 0), PvpDeckWork::culcPvpEventBonus(&loaded.frontCards[0], &byAttribute));
}

}  // namespace
