// @file The guild-battle records decoded from replies: the attack replay under its short keys, its defaults, the status and the histories.
#include <string>
#include <vector>

#include "Classes/Work/WorkParameter.h"
#include "tests/records/RecordTestSupport.h"

namespace {

using Work::WorkParameter;
using recordtest::RecordTest;

using GvgRecordsTest = RecordTest;

// Walks one stored replay from the outside in: the fight, its decks and their cards, then turns,
// actions and the details of an action. The expected values come from the fixture file, so the two
// have to be changed together.
TEST_F(GvgRecordsTest, AttackReplayKeepsDecksTurnsAndStatuses) {
  Work::APIGvgBattleParam attack;
  WorkParameter::getGvgAPIBattleParamFromCCDictionary(fixture("gvg_battle.json"), &attack);
  // This and the later references point into attack. Decoding into attack again while they are in
  // use could leave them dangling, since its lists may be rebuilt.
  const Work::GvgBattleStatus& fight = attack.gs;
  EXPECT_TRUE(fight.w);
  EXPECT_EQ(777, fight.tui);

  const Work::GvgBattleDeck& own = fight.ud;
  // The PvP deck reads 0 in the same case, so the two deck decoders must keep separate defaults.
  EXPECT_EQ(-1, own.lmci) << "a guild-battle deck without a leader reads -1";
  EXPECT_EQ(9, fight.tud.lmci);
  EXPECT_EQ((std::vector<int> { 5 }), own.smcil);
  // The assertion ends the test on a wrong size, before a reference to the first card is taken
  // from an empty list.
  ASSERT_EQ(1u, own.mcl.size());
  const Work::GvgBattleCard& card = own.mcl[0];
  EXPECT_EQ("uc-1", card.uci);
  EXPECT_EQ(2, card.ln);
  EXPECT_EQ(4, card.dn);
  EXPECT_EQ("GUILD", card.bl[0].bt);
  EXPECT_EQ(40, card.bl[0].ao);
  EXPECT_EQ((std::vector<int> { 701, 702 }), card.seil);
  EXPECT_EQ((std::vector<int> { 711 }), card.sseil);
  EXPECT_EQ(80, card.mclp);
  ASSERT_EQ(1u, card.bsl.size()) << "support cards end at the first gap";
  EXPECT_EQ("uc-7", card.bsl[0].uci);
  EXPECT_EQ("98765", own.scl[0].uci) << "a numeric user card id keeps its digits";
  EXPECT_EQ(1, own.scl[0].bc);

  ASSERT_EQ(1u, fight.gtl.size());
  const Work::GvgBattleTurn& turn = fight.gtl[0];
  ASSERT_EQ(2u, turn.al.size());
  const Work::GvgBattleAction& skill = turn.al[0];
  // The two actions together show that is, iss and iscs are read independently: the first has is
  // and iscs without iss, the second has iss.
  EXPECT_TRUE(skill.is);
  EXPECT_FALSE(skill.iss);
  EXPECT_TRUE(skill.iscs);
  EXPECT_EQ(12, skill.scsi);
  EXPECT_TRUE(turn.al[1].iss);
  const Work::GvgBattleActionDetail& hit = skill.adl[0];
  EXPECT_EQ("ec-1", hit.uci);
  EXPECT_EQ("uc-1", hit.fuci);
  EXPECT_EQ("uc-1", hit.suci);
  EXPECT_EQ(-250, hit.ah);
  ASSERT_EQ(2u, hit.asl.size());
  EXPECT_EQ(2, hit.asl[1].pst);
  EXPECT_EQ(1, hit.asl[1].atc);
  ASSERT_EQ(3u, hit.rsl.size());
  // The first flag guards against a default that overrides the reply: a false that was sent must
  // stay false, even though a missing flag becomes true.
  EXPECT_FALSE(hit.rsl[0].sf);
  EXPECT_TRUE(hit.rsl[1].sf) << "a missing success flag reads true";
  EXPECT_TRUE(hit.rsl[2].sf);
  // The entries of tl keep long field names, the same ones that the turn-end effects of the PvP
  // replay use.
  ASSERT_EQ(2u, turn.tl.size());
  EXPECT_TRUE(turn.tl[0].enemy);
  EXPECT_EQ("ec-1", turn.tl[0].userCardId);
  EXPECT_EQ(1, turn.tl[0].pvpStatusType);
  EXPECT_EQ(15, turn.tl[1].value);
  // Comparing whole vectors checks count and order as well as the ids.
  EXPECT_EQ((std::vector<std::string> { "uc-1", "uc-7" }), fight.csl[0].ucl);
  EXPECT_EQ(25, fight.csl[0].adl[0].ao);
  EXPECT_TRUE(fight.tcl.empty());
}

// Decodes the same fixture again and checks what lies beside the fight in gs. A failure here but
// not in the test above points at these outer records.
TEST_F(GvgRecordsTest, AttackReplayCarriesTheBattleState) {
  Work::APIGvgBattleParam attack;
  WorkParameter::getGvgAPIBattleParamFromCCDictionary(fixture("gvg_battle.json"), &attack);
  ASSERT_EQ(2u, attack.c.size());
  EXPECT_EQ(5, attack.c[0].p.rarityType);
  EXPECT_EQ("さくら", attack.c[0].un);
  EXPECT_EQ(0, attack.c[1].p.cardId) << "a combo without a partner keeps a cleared one";
  EXPECT_TRUE(attack.gh.uf);
  EXPECT_EQ("もみじ", attack.gh.ah.eun);
  EXPECT_EQ(2001, attack.gh.ah.ep.cardId);
  EXPECT_EQ("銀", attack.gh.ah.bml[0].n);
  EXPECT_TRUE(attack.gh.ah.bml[0].rf);
  EXPECT_TRUE(attack.gh.ah.sf);
  // The history has its ah filled, while ch and rh stay present but empty. Readers can reach into
  // them without a check, but must not take their presence for content.
  EXPECT_TRUE(attack.gh.ch.bml.empty());
  EXPECT_EQ("", attack.gh.rh.un);
  // Times are kept as the text of the reply; nothing is parsed or moved to another time zone.
  EXPECT_EQ("2020/06/01 20:15:00", attack.ugs.cd);
  EXPECT_EQ(900, attack.egs.p);
  EXPECT_EQ(-1, attack.egs.j);
  EXPECT_EQ("2020/06/01 20:30:00", attack.cbs.e);
  EXPECT_EQ("2020/06/01 20:40:00", attack.fs.we);
  EXPECT_EQ(4, attack.bp);
  EXPECT_EQ(5, attack.ml);
}

// The reply has no gs at all, yet the deck's leader still reads -1, just as for a deck that is
// there without a leader. The plain numbers beside it are decoded all the same.
TEST_F(GvgRecordsTest, AttackWithoutFightKeepsAnEmptyFight) {
  Work::APIGvgBattleParam attack;
  WorkParameter::getGvgAPIBattleParamFromCCDictionary(reply("{\"bp\":2,\"l\":1,\"ml\":5,\"gh\":{\"bd\":\"x\"}}"), &attack);
  EXPECT_TRUE(attack.gs.gtl.empty());
  EXPECT_TRUE(attack.gs.ud.mcl.empty());
  EXPECT_EQ(-1, attack.gs.ud.lmci);
  EXPECT_EQ(2, attack.bp);
  EXPECT_EQ(1, attack.l);
  EXPECT_EQ(5, attack.ml);
  EXPECT_EQ("", attack.gh.ah.un) << "a history without an attack keeps an empty one";
  EXPECT_TRUE(attack.gh.ah.bml.empty());
}

// Five histories are sent, with a null in fourth place. The list ends there, so three remain and
// the one with hat 4 is dropped although it is valid.
TEST_F(GvgRecordsTest, StatusMembersAndHistories) {
  Work::APIGvgBattleStatus status;
  WorkParameter::getGvgAPIBattleStatusParamFromCCDictionary(
      reply("{\"bp\":3,\"dpnr\":1,\"bnf\":true,\"gb\":{\"gi\":\"g-1\",\"p\":{\"cardId\":4}},\"egb\":{\"gn\":\"敵\"},"
            "\"ghl\":[{\"hat\":1,\"ah\":{\"un\":\"a\"}},{\"hat\":2,\"rh\":{\"un\":\"b\",\"l\":2}},"
            "{\"hat\":3,\"jh\":{\"jun\":\"c\"}},null,{\"hat\":4}]}"),
      &status);
  EXPECT_TRUE(status.bnf);
  EXPECT_EQ("g-1", status.gb.gi);
  EXPECT_EQ(4, status.gb.p.cardId);
  EXPECT_EQ("敵", status.egb.gn);
  ASSERT_EQ(3u, status.ghl.size());
  EXPECT_EQ("a", status.ghl[0].ah.un);
  // The second history sends no ah. Had the decoder reused one nested record for the whole loop,
  // the "a" of the first history would show up here.
  EXPECT_EQ("", status.ghl[1].ah.un) << "each history has its own nested records";
  EXPECT_EQ(2, status.ghl[1].rh.l);
  EXPECT_EQ("c", status.ghl[2].jh.jun);

  Work::APIGvgMemberParam members;
  WorkParameter::getGvgAPIGuildMemberParamFromCCDictionary(
      reply("{\"maxBp\":5,\"guildMemberSupportDetailList\":[{\"supportFlg\":true,\"name\":\"x\",\"partner\":"
            "{\"cardId\":9}},{\"userId\":2}]}"),
      &members);
  ASSERT_EQ(2u, members.guildMemberSupportDetailList.size());
  EXPECT_EQ(9, members.guildMemberSupportDetailList[0].partner.cardId);
  // The second member sends no partner and must read 0, not the 9 of the member before.
  EXPECT_EQ(0, members.guildMemberSupportDetailList[1].partner.cardId);

  Work::APIGvgHistoryResultParam result;
  WorkParameter::getGvgAPIGvgHistoryResultFromCCDictionary(
      reply("{\"gvgHistory\":{\"enemyGuildId\":123456,\"winFlg\":true,\"enemyPartner\":{\"cardId\":3}},"
            "\"gvgPtRankingList\":[{\"rank\":1,\"userName\":\"y\",\"guildId\":\"g\"}]}"),
      &result);
  // The id is sent as a number but stored as text, so the decoder has to write out the digits
  // 123456.
  EXPECT_EQ("123456", result.gvgHistory.enemyGuildId) << "all its digits, not one character";
  EXPECT_TRUE(result.gvgHistory.winFlg);
  EXPECT_EQ(3, result.gvgHistory.enemyPartner.cardId);
  EXPECT_EQ("y", result.gvgPtRankingList[0].userName);

  Work::ApiEventAreaListParam areas;
  WorkParameter::getApiEventAreaListParamFromCCDictionary(
      reply("{\"eventAreaDetailList\":[{\"areaId\":1,\"entryCount\":20},{\"areaId\":2}]}"), &areas);
  ASSERT_EQ(2u, areas.eventAreaDetailList.size());
  EXPECT_EQ(-1, areas.eventAreaDetailList[1].entryCount);
}

}  // namespace
