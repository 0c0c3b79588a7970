// @file The battle playback's state machine over recording widgets: set-up, the opening queue,
// count-ups, the turn loop and the result. Every widget call is logged; every timeline a widget
// starts ends when the test drains the pending ends, in the order they started.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/ccb/scene/pvp/BattleAnimePlayback.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardBattleSkillEffect.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/voice/MVoice.h"
#include "platform/FeatureServices.h"
#include "tests/popups/PopupsTestKit.h"

namespace pvptest {
namespace {

using Playback = BattleAnimePlayback;

// What the recording widgets hand back later: one end of a timeline.
using PendingEnd = std::function<void(Playback&)>;

// Stands in for the battle's card slots and scene widgets so that BattleAnimePlayback can run
// without graphics or real time. Calls of interest are written to one shared log, and a call that
// would start a timeline puts a function into a shared queue that reports the end of that timeline
// to the playback. The tests fill a battle record, call enter() and start(), then deliver the
// queued ends one by one. Since an end can start further timelines, this loop carries a battle
// from the opening through its turns to the result. Order is checked by comparing positions in the
// log.
class RecordingThumb : public BattleThumbView {
 public:
  // Keeps references to the log and the queue, so their owner must outlive the slot. One log
  // shared by the slots is what makes their order comparable.
  RecordingThumb(std::vector<std::string>& log, std::deque<PendingEnd>& pending, std::string name)
      : m_log(log), m_pending(pending), m_name(std::move(name)) {}

  void setUp(const BattleCard& card, bool enemy, const std::string&, int baseHitPoint) override {
    m_id = card.userCardId;
    m_enemy = enemy;
    m_dispNo = card.dispNo;
    // Takes the hit points from the argument, not from the card, because the playback passes a
    // value that already includes the bonuses.
    m_hp = baseHitPoint;
  }
  void setBonusMarks(bool kizuna, bool etc, bool back) override {
    // The three flags become three digits in the order kizuna, etc, back, so "P1 marks 111" means
    // that all of them are on.
    log("marks " + std::to_string(kizuna) + std::to_string(etc) + std::to_string(back));
  }
  void addBelovedMaxEffect() override { log("belovedMax"); }
  // Kept as state and not logged, so it takes no place in the log positions the tests compare.
  void setVisible(bool visible) override { m_visible = visible; }
  void setEnemy(bool) override {}
  void setShadow(bool on) override { m_shadow = on; }
  void showBonusEffect(int type) override { log("bonus " + std::to_string(type)); }
  std::string userCardId() const override { return m_id; }
  int dispNo() const override { return m_dispNo; }
  int hp() const override { return m_hp; }
  bool isDead() const override { return m_dead; }
  // Type 0 is a normal attack and anything else a skill. The side goes into the timeline name, as
  // in "Enemy_Normal_Attack", which is how the playback learns what has ended.
  void playAction(int type, bool ignoreParalysis) override {
    log("action " + std::to_string(type) + (ignoreParalysis ? " ignoreParalysis" : ""));
    const std::string timeline = std::string(m_enemy ? "Enemy_" : "Player_") + (type == 0 ? "Normal_Attack" : "Skill_Attack");
    m_pending.push_back([this, timeline](Playback& playback) {
      // Logged before the playback is told, so whatever the end sets off stands after it in the
      // log.
      log("end " + timeline);
      // Attack timelines report false as the second argument, reaction timelines true.
      playback.animationSequenceEnded(timeline.c_str(), false);
    });
  }
  void changeHp(int delta, bool forceNumber) override {
    m_hp += delta;
    log("hp " + std::to_string(delta) + (forceNumber ? " forced" : ""));
  }
  void changeHpWithDelay(int delta) override {
    // The stored HP changes at once in spite of the delay, so hp() gives the playback the new
    // value straight away. Only the log text differs from changeHp().
    m_hp += delta;
    log("hp later " + std::to_string(delta));
  }
  void playReaction(int type, int skillEffectId, const std::vector<AddStatus>&, const std::vector<RecoveredStatus>&) override {
    log("reaction " + std::to_string(type) + " effect " + std::to_string(skillEffectId));
    // Damage, healing and status changes share the one damage timeline of the side, whatever the
    // reaction type.
    pushReactionEnd(m_enemy ? "Enemy_Damage" : "Player_Damage");
  }
  void playReactionParalysis() override {
    log("reaction paralysis");
    pushReactionEnd(m_enemy ? "Enemy_Paralysis" : "Player_Paralysis");
  }
  void playTurnEnd(ZelvothCommon::ePvpStatusType status, int amount) override {
    // A zero amount plays nothing and queues no end, so a playback that waited for one here would
    // stall.
    if (amount == 0) return;
    log("turnEnd " + std::to_string(status) + " " + std::to_string(amount));
    const bool enemy = m_enemy;
    // The end carries the status and side by value, since the playback sorts the ends of a turn by
    // these two.
    m_pending.push_back([status, enemy](Playback& playback) { playback.endTurnEndAction(status, enemy); });
  }
  void playDead() override {
    // Set by this call alone: HP may drop to zero or below while isDead() still returns false. No
    // end is queued, so fainting holds nothing up.
    m_dead = true;
    log("dead");
  }

  bool m_visible { true };
  bool m_shadow { false };

 private:
  void log(const std::string& text) { m_log.push_back(m_name + " " + text); }
  void pushReactionEnd(const char* timeline) {
    // Copied into a string, so the queued function does not depend on the caller's pointer.
    const std::string name = timeline;
    m_pending.push_back([this, name](Playback& playback) {
      log("end " + name);
      playback.animationSequenceEnded(name.c_str(), true);
    });
  }

  std::vector<std::string>& m_log;
  std::deque<PendingEnd>& m_pending;
  std::string m_name;
  std::string m_id;
  bool m_enemy { false };
  int m_dispNo { 0 };
  int m_hp { 0 };
  bool m_dead { false };
};

// The playback's view of the whole scene. It owns the slots of both teams together with the log
// and the queue that these write to.
class RecordingWidgets : public BattleAnimeWidgets {
 public:
  RecordingWidgets() {
    for (int side = 0; side < 2; ++side) {
      for (int slot = 0; slot < kSlots; ++slot) {
        // Side 0 is the player and 1 the opponent. Names count from 1, so index 0 of the opponent
        // logs as "E1".
        m_thumbs[side].push_back(std::make_unique<RecordingThumb>(
            log, pending, std::string(side ? "E" : "P") + std::to_string(slot + 1)));
      }
    }
  }

  // Gives tests the recording type with its extra fields, where thumb() gives the playback the
  // plain interface. The index is not checked and must be below kSlots.
  RecordingThumb* slot(bool enemy, int index) { return m_thumbs[enemy ? 1 : 0][index].get(); }
  BattleThumbView* thumb(bool enemy, int index) override { return slot(enemy, index); }
  void runSceneTimeline(const std::string& name) override {
    timelines.push_back(name);
    log.push_back("timeline " + name);
    // With the switch off, the timeline is noted but does not end by itself, and the test sends
    // the end at a moment of its choosing.
    if (!endSceneTimelines) return;
    pending.push_back([name](Playback& playback) { playback.completedAnimationSequenceNamed(name.c_str()); });
  }
  void playBackground(int number) override { log.push_back("bg " + std::to_string(number)); }
  void setStatusName(bool, const std::string&) override {}
  // Keeps the values in order per side, so a test can follow a count-up step by step.
  void setAttackPoint(bool enemy, long long value) override { shown[enemy ? 1 : 0].push_back(value); }
  void playStatusAnimation(bool, int, long long) override {}
  void playStatusOpening(bool) override {}
  void playBonusCutin(int index, int kind) override {
    log.push_back("bonusCutin " + std::to_string(index) + " " + std::to_string(kind));
  }
  void showArrow(int) override {}
  void playSideCutin(int type) override { log.push_back("sideCutin " + std::to_string(type)); }
  void playBackMember(int, int, const std::string&, bool) override {}
  void playLinkage(const BattleCooperationSkillAction&, bool enemy) override {
    log.push_back("linkage");
    // The cut-in ends through its own method, separately from the "Linkage_bonus" timeline that
    // runs alongside it; the two ends can arrive in either order.
    pending.push_back([enemy](Playback& playback) { playback.endAnimationLinkage(enemy); });
  }
  void playMiniVoth(const std::vector<int>&, bool) override {}
  void endMiniVoth(bool) override {}
  void playCardSkill(const UserCardInfo& info, int dispNo, bool support) override {
    // Logs the card and its display number, such as "supportSkill P-b 2". No end is queued here;
    // the playback goes on through other timelines.
    log.push_back(std::string(support ? "supportSkill " : "skill ") + info.userCardId + " " + std::to_string(dispNo));
  }
  void playSkillEffectAll(int id, bool) override { log.push_back("effectAll " + std::to_string(id)); }
  void playSuperCooperation(int, int id, bool, const std::vector<MSuperCooperationSkillSerif>&) override {
    log.push_back("superCooperation " + std::to_string(id));
    // Ends through its own call without a side or a name.
    pending.push_back([](Playback& playback) { playback.endSCSkillAnimation(); });
  }
  void playResultLogo(bool win) override { log.push_back(win ? "logo win" : "logo lose"); }
  // Notes that ticks are wanted but sends none; a test calls countUpTick() itself.
  void startCountUp(bool enemy) override { counting[enemy ? 1 : 0] = true; }
  void stopCountUp(bool enemy) override { counting[enemy ? 1 : 0] = false; }
  void playSe(const std::string& file) override { log.push_back("se " + file); }
  std::vector<MSuperCooperationSkillSerif> superCooperationSkillList(int) override { return {}; }

  std::vector<std::string> log;
  std::vector<std::string> timelines;
  // Oldest end first. Taking from the front and adding at the back makes timelines end in the
  // order they were started.
  std::deque<PendingEnd> pending;
  // Index 0 is the player and 1 the opponent, as for counting and the slots.
  std::vector<long long> shown[2];
  bool counting[2] { false, false };
  bool endSceneTimelines { true };

 private:
  // Declared after the log and the queue, so the slots are destroyed before the members they refer
  // to.
  std::vector<std::unique_ptr<RecordingThumb>> m_thumbs[2];
};

// Builds a main card with 100 HP unless told otherwise; the other fields keep their defaults.
BattleCard card(const char* id, int cardId, int dispNo, int hp = 100) {
  BattleCard made;
  setBattleText(made.userCardId, id);
  made.cardId = cardId;
  made.dispNo = dispNo;
  made.baseHitPoint = hp;
  return made;
}

BattleCardBonus bonus(const char* kind, int offense, int defense = 0) {
  BattleCardBonus made;
  setBattleText(made.pvpBattleBonusType, kind);
  made.addOffense = offense;
  made.addDefense = defense;
  return made;
}

// The side flag belongs to the target, not the sender. Effect -1 marks a plain attack, and a
// negative hp is damage. Stat changes are left for the caller to set.
BattleActionDetail detail(const char* from, const char* to, bool enemyTarget, int effect, int hp, int source = 0) {
  BattleActionDetail made;
  setBattleText(made.fromUserCardId, from);
  setBattleText(made.toUserCardId, to);
  made.enemy = enemyTarget;
  made.cardBattleSkillEffectId = effect;
  made.addHitPoint = hp;
  made.effectSourceType = source;
  return made;
}

// For an ordinary skill the details are grouped by effect id, so their order in the list matters
// to the playback.
BattleAction action(const char* id, bool enemy, std::vector<BattleActionDetail> details, bool skill = false,
                    bool support = false) {
  BattleAction made;
  setBattleText(made.userCardId, id);
  made.enemy = enemy;
  made.invocationSkill = skill;
  made.invocationSupportSkill = support;
  made.pvpBattleActionDetailList = std::move(details);
  return made;
}

BattleCooperationSkillAction cooperation(bool enemy) {
  BattleCooperationSkillAction made;
  made.enemy = enemy;
  return made;
}

// Battle test with two teams, a table set and one playback. Tests fill the record first, because
// enter() works out the queue, the slots and the card list from it.
class BattleAnimePlaybackTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    // The base set-up comes before the tables and rows, which need what it prepares.
    PopupsTest::SetUp();
    createTable(Data::MasterRowLayout<MCard>::get());
    createTable(Data::MasterRowLayout<MCardEvolution>::get());
    createTable(Data::MasterRowLayout<MCardBattleSkillEffect>::get());
    createTable(Data::MasterRowLayout<MVoice>::get());
    for (int id = 1; id <= 9; ++id) {
      // Card n belongs to character 100 + n. Ids stop at 9, so card 99 in the tests below has no
      // master row.
      insertRow("MCard", { { "cardId", std::to_string(id) }, { "characterId", std::to_string(100 + id) } });
    }
    // Effect 50 hits every card of a side.
    insertRow("MCardBattleSkillEffect", { { "cardBattleSkillEffectId", "50" }, { "cardBattleSkillEffectStrengthType", "12" } });
    // Effect 11 has another strength type than 50, so it goes through the ordinary reactions
    // instead of the whole-side effect.
    insertRow("MCardBattleSkillEffect", { { "cardBattleSkillEffectId", "11" }, { "cardBattleSkillEffectStrengthType", "2" } });
  }
  void TearDown() override {
    // A test may have replaced the maintenance hook; the reset keeps it out of the next test.
    FeatureServices::get().reset();
    PopupsTest::TearDown();
  }

  // Two cards a side: P-a (card 1), P-b (card 2) against E-a (card 3), E-b (card 4).
  void twoByTwo() {
    BattleExecuteParam& record = m_playback.record();
    // The second number is the card's master id and the third its display number, which starts
    // again at 1 for each team.
    record.userPvpBattleDeck.mainPvpBattleCardList = { card("P-a", 1, 1), card("P-b", 2, 2) };
    record.targetUserPvpBattleDeck.mainPvpBattleCardList = { card("E-a", 3, 1), card("E-b", 4, 2) };
  }
  void addTurn(std::vector<BattleAction> actions, std::vector<Work::TurnEndAction> turnEnd = {}) {
    // Turns are played in the order they are added, and the turn-end list may stay empty.
    BattleTurn turn;
    turn.pvpBattleActionList = std::move(actions);
    turn.turnEndActionList = std::move(turnEnd);
    m_playback.record().pvpBattleTurnList.push_back(turn);
  }
  void enterAndStart() {
    m_playback.enter();
    m_playback.start();
  }
  // Delivers the pending ends in order, those they cause too; false when it did not settle.
  bool drain(size_t most = 500) {
    // The limit turns a playback that keeps starting timelines into a failed test instead of an
    // endless loop.
    for (size_t i = 0; i < most; ++i) {
      if (m_widgets.pending.empty()) return true;
      // Taken out of the queue before it runs, because running it may add new ends to the same
      // queue.
      PendingEnd end = m_widgets.pending.front();
      m_widgets.pending.pop_front();
      end(m_playback);
    }
    return false;
  }
  // Plays the opening to its end and clears the log.
  void playOpening() {
    enterAndStart();
    // Stops at the first end that starts the battle and leaves the rest pending, so the turns are
    // still there for drain(). An empty queue also ends the loop, which matters when scene
    // timelines do not end by themselves.
    while (!m_playback.isBattleStarted() && !m_widgets.pending.empty()) {
      PendingEnd end = m_widgets.pending.front();
      m_widgets.pending.pop_front();
      end(m_playback);
    }
  }
  size_t indexOf(const std::string& entry, size_t from = 0) const {
    const auto& log = m_widgets.log;
    // The start is limited to the log size, so passing npos from a failed search finds nothing
    // instead of reading past the end.
    const auto found = std::find(log.begin() + std::min(from, log.size()), log.end(), entry);
    return found == log.end() ? std::string::npos : static_cast<size_t>(found - log.begin());
  }

  // Comes before the playback, which holds a reference to it and has to be destroyed first.
  RecordingWidgets m_widgets;
  Playback m_playback { m_widgets };
};

// ---- rules ----

TEST_F(BattleAnimePlaybackTest, ReactionTypesFollowTheChangesOfADetail) {
  struct Case {
    int offense, defense, hp, type;
  };
  // Changes of offence are judged before those of defence, and both before HP: { -4, 0, 5 } gives
  // 103 although HP rises. When both stats change, the sign of the offence decides between 107 and
  // 108. HP counts once neither stat changes.
  const Case cases[] = {
    { 5, 3, -9, 107 }, { -5, 3, 0, 108 }, { 4, 0, 0, 102 }, { -4, 0, 5, 103 }, { 0, 6, 0, 104 },
    { 0, -2, 7, 105 }, { 0, 0, 10, 101 }, { 0, 0, -10, 0 }, { 0, 0, 0, Playback::kReactionNone },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.type, Playback::getReactionType(c.offense, c.defense, c.hp)) << c.offense << "," << c.defense << "," << c.hp;
  }
}

TEST_F(BattleAnimePlaybackTest, TheSupportIndexCountsTheCardsOwnSkillDetails) {
  // Both cards share the id "P-a" and differ in their effect lists, which shows that the result
  // depends on that list and not on the details alone.
  UserCardInfo one;
  one.userCardId = "P-a";
  one.cardBattleSkillEffectIdList = { 11 };
  UserCardInfo two = one;
  two.cardBattleSkillEffectIdList = { 11, 12 };
  const std::vector<BattleActionDetail> details = {
    detail("P-a", "E-a", true, 11, -1), detail("P-a", "E-b", true, 12, -1), detail("P-a", "E-a", true, 11, -1),
    detail("P-b", "E-a", true, 11, -1), detail("P-a", "E-a", true, 12, -1),
  };
  // Positions 0 and 2 carry effect 11 from P-a. Effect 12 is skipped, and so is the detail that
  // P-b sent.
  EXPECT_EQ(2, Playback::getSupportSkillIndex(details, one)) << "every detail of the first id sent by the card";
  // Position 0 counts for effect 11 and position 1 for 12, which starts the second effect. The 11
  // at position 2 no longer counts, the 12 at position 4 does, so 3.
  EXPECT_EQ(3, Playback::getSupportSkillIndex(details, two)) << "first id until the second starts, then the second only";
}

// ---- opening ----

TEST_F(BattleAnimePlaybackTest, TheOpeningQueueFollowsTheBonusesAndCooperations) {
  // One battle record with the exact list of timelines it should lead to.
  struct Case {
    const char* what;
    std::function<void(BattleExecuteParam&)> fill;
    bool maintenance;
    std::vector<std::string> queue;
  };
  // The first case shows the three entries that are there without any bonus; the others show what
  // is put between the line-up and the start call.
  const Case cases[] = {
    { "nothing", [](BattleExecuteParam&) {}, false, { "opening", "chara_seiretu", "chara_start" } },
    { "three player cooperations",
      [](BattleExecuteParam& r) { r.cooperationSkillActionList = { cooperation(false), cooperation(false), cooperation(false) }; },
      false,
      { "opening", "chara_seiretu", "Linkage_bonus", "Linkage_bonus", "Linkage_bonus", "chara_start" } },
    { "mini character, no maintenance",
      [](BattleExecuteParam& r) { r.userPvpBattleDeck.mainPvpBattleCardList[0].pvpBattleCardBonusList = { bonus("MINIVOTH", 5) }; },
      false, { "opening", "chara_seiretu", "P_minivoth_bonus", "chara_start" } },
    { "mini character during maintenance",
      [](BattleExecuteParam& r) { r.userPvpBattleDeck.mainPvpBattleCardList[0].pvpBattleCardBonusList = { bonus("MINIVOTH", 5) }; },
      true, { "opening", "chara_seiretu", "chara_start" } },
    { "opponent combo and fever",
      [](BattleExecuteParam& r) {
        // Neither of these two adds an entry on the opponent's side, although the same fever bonus
        // on a player card appears among the bonuses of the last case.
        r.targetUserPvpBattleDeck.mainPvpBattleCardList[0].pvpBattleCardBonusList = { bonus("GVG_COMBO", 30), bonus("GVG_FEVER", 40) };
      },
      false, { "opening", "chara_seiretu", "chara_start" } },
    { "every phase of both sides",
      [](BattleExecuteParam& r) {
        // With one bonus per phase this case fixes the order: the player's phases come first, then
        // the opponent's. The player's linkage and back member names carry no "P_".
        r.userPvpBattleDeck.mainPvpBattleCardList[0].pvpBattleCardBonusList = {
          bonus("KIZUNA_BURST", 1), bonus("OSHIMEN", 1), bonus("GVG_FEVER", 1), bonus("SUB_CARD", 1),
        };
        r.targetUserPvpBattleDeck.mainPvpBattleCardList[0].pvpBattleCardBonusList = {
          bonus("KIZUNA_BURST", 1), bonus("FEATURE", 1), bonus("GUILD_ROLE", 1), bonus("SUB_CARD", 1), bonus("MINIVOTH", 1),
        };
        // The opponent's cooperations come from a list of their own, and their entry stands before
        // the back members.
        r.targetCooperationSkillActionList = { cooperation(true) };
      },
      false,
      { "opening", "chara_seiretu", "P_Limitbreak_bonus", "P_ETC_bonus", "P_Shisetsu_bonus", "BackMember_bonus",
        "E_Limitbreak_bonus", "E_ETC_bonus", "E_Shisetsu_bonus", "E_Linkage_bonus", "E_BackMember_bonus",
        "E_minivoth_bonus", "chara_start" } },
  };
  for (const Case& c : cases) {
    // A new playback per case, so no bonus from the case before can add to the queue.
    RecordingWidgets widgets;
    Playback playback(widgets);
    playback.record().userPvpBattleDeck.mainPvpBattleCardList = { card("P-a", 1, 1) };
    playback.record().targetUserPvpBattleDeck.mainPvpBattleCardList = { card("E-a", 3, 1) };
    // The case fills the record before enter(), which reads it to build the queue.
    c.fill(playback.record());
    const bool maintenance = c.maintenance;
    // The hook outlives the loop pass, so it holds its own copy of the flag. It is set before
    // enter(), as maintenance decides whether the mini character gets an entry.
    FeatureServices::get().isMiniVothMaintenance = [maintenance] { return maintenance; };
    playback.enter();
    EXPECT_EQ(c.queue, playback.queue()) << c.what;
    // enter() just prepares the queue and leaves it at the first entry.
    EXPECT_EQ(0, playback.queueIndex()) << c.what;
  }
}

TEST_F(BattleAnimePlaybackTest, AnOpponentsComboCountsNowhereAndItsFeverIsSummed) {
  twoByTwo();
  // Placed on the second card, so the sums have to cover the whole team. The unknown kind must do
  // no harm.
  m_playback.record().targetUserPvpBattleDeck.mainPvpBattleCardList[1].pvpBattleCardBonusList = {
    bonus("GVG_COMBO", 30), bonus("GVG_FEVER", 40, 2), bonus("UNKNOWN", 9),
  };
  m_playback.enter();
  // The opponent's combo is left out of both the count and the sum, so its 30 offence reaches no
  // total.
  EXPECT_EQ(0, m_playback.bonusCount(true, Playback::kGvgCombo));
  EXPECT_EQ(0, m_playback.bonusSum(true, Playback::kGvgCombo).addOffense);
  EXPECT_EQ(1, m_playback.bonusCount(true, Playback::kGvgFever));
  EXPECT_EQ(40, m_playback.bonusSum(true, Playback::kGvgFever).addOffense);
  EXPECT_EQ(2, m_playback.bonusSum(true, Playback::kGvgFever).addDefense);
}

TEST_F(BattleAnimePlaybackTest, SetUpHidesEmptySlotsMarksBonusesAndListsTheCards) {
  twoByTwo();
  BattleCard& first = m_playback.record().userPvpBattleDeck.mainPvpBattleCardList[0];
  // The start total is 30 + 20 = 50. It covers the cards' base values; the bonuses are added
  // during the opening.
  first.baseOffense = 30;
  first.baseDefense = 20;
  first.pvpBattleCardBonusList = { bonus("KIZUNA_BURST", 5), bonus("FACILITY", 1), bonus("BIRTHDAY", 1) };
  // HP is handled differently from offence and defence: it is in the slot from the start, 100 + 15
  // = 115.
  first.pvpBattleCardBonusList[0].addHitPoint = 15;
  BattleSubCard back;
  back.userCardId = "P-back";
  back.cardId = 5;
  // A back card is attached to a main card and has no slot, but it does appear in the lookup list.
  first.pvpBattleSubCardList = { back };
  // Card 99 has no master row: it plays but is not looked up.
  m_playback.record().targetUserPvpBattleDeck.mainPvpBattleCardList.push_back(card("E-x", 99, 3));
  m_playback.enter();

  EXPECT_EQ(50, m_playback.startTotal(false));
  EXPECT_EQ(115, m_widgets.slot(false, 0)->hp()) << "base HP plus every bonus's HP";
  EXPECT_EQ(1u, std::count(m_widgets.log.begin(), m_widgets.log.end(), "P1 marks 111"));
  EXPECT_FALSE(m_widgets.slot(false, 2)->m_visible);
  // The slot of card 99 stays visible, since that depends on the battle record and not on the
  // master data.
  EXPECT_TRUE(m_widgets.slot(true, 2)->m_visible);
  EXPECT_FALSE(m_widgets.slot(true, 3)->m_visible);
  std::vector<std::string> listed;
  for (const UserCardInfo& info : m_playback.cardInfoList()) listed.push_back(info.userCardId);
  EXPECT_EQ((std::vector<std::string> { "P-back", "P-a", "P-b", "E-a", "E-b" }), listed)
      << "back cards first, then the main cards; the card without a master row left out";
  UserCardInfo info;
  ASSERT_TRUE(m_playback.getUserCardInfo("E-a", &info));
  EXPECT_TRUE(info.enemy);
  // Card 3 belongs to character 103 in the rows inserted by SetUp().
  EXPECT_EQ(103, info.characterId);
}

TEST_F(BattleAnimePlaybackTest, ACountUpAddsATenthPerTickThenTheRest) {
  struct Case {
    int total;
    std::vector<long long> shown;
  };
  const Case cases[] = {
    { 57, { 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 57 } },
    { 7, { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7 } },
  };
  for (const Case& c : cases) {
    RecordingWidgets widgets;
    Playback playback(widgets);
    playback.record().userPvpBattleDeck.mainPvpBattleCardList = { card("P-a", 1, 1) };
    // The amount is split into total - 2 offence and 2 defence, so the expected values come out
    // only if both are counted.
    playback.record().userPvpBattleDeck.mainPvpBattleCardList[0].pvpBattleCardBonusList = { bonus("KIZUNA_BURST", c.total - 2, 2) };
    playback.enter();
    playback.start();
    // Sends the ends by hand to stop exactly at the bonus entry; the queued ends are left alone.
    playback.completedAnimationSequenceNamed("opening");
    playback.completedAnimationSequenceNamed("chara_seiretu");
    ASSERT_EQ("P_Limitbreak_bonus", playback.queue()[playback.queueIndex()]);
    ASSERT_TRUE(widgets.counting[0]);
    // Drops the values shown while setting up, so the list holds the ticks alone.
    widgets.shown[0].clear();
    // One tick more than needed: the twelfth must not show another value.
    for (int tick = 0; tick < 12; ++tick) playback.countUpTick(false);
    EXPECT_EQ(c.shown, widgets.shown[0]) << c.total;
    EXPECT_FALSE(widgets.counting[0]) << "unscheduled after the eleventh tick";
  }
}

TEST_F(BattleAnimePlaybackTest, ACooperationHoldsTheQueueUntilItsReactionsEnd) {
  twoByTwo();
  BattleCooperationSkillAction linked = cooperation(false);
  linked.pvpBattleActionDetailList = { detail("P-a", "E-a", true, 11, -30) };
  m_playback.record().cooperationSkillActionList = { linked };
  enterAndStart();
  m_playback.completedAnimationSequenceNamed("opening");
  m_playback.completedAnimationSequenceNamed("chara_seiretu");
  // Entry 2 is the cooperation, after the opening and the line-up.
  ASSERT_EQ(2, m_playback.queueIndex());
  // Two things must end before the queue moves on: the scene timeline and the cut-in with its
  // reactions. The first end alone keeps the index at 2.
  m_playback.completedAnimationSequenceNamed("Linkage_bonus");
  EXPECT_EQ(2, m_playback.queueIndex()) << "the timeline's end waits for the cut-in";
  // The end of the cut-in is what starts the reactions. A skill detail that takes HP plays type
  // 106.
  m_playback.endAnimationLinkage(false);
  EXPECT_NE(std::string::npos, indexOf("E1 reaction 106 effect 11"));
  // The single reaction has now ended, and with nothing left to wait for the queue goes on to the
  // start call.
  m_playback.animationSequenceEnded("Enemy_Damage", true);
  EXPECT_EQ(3, m_playback.queueIndex()) << "the slot's damage timeline re-delivers the entry";
  EXPECT_EQ("chara_start", m_widgets.timelines.back());
}

TEST_F(BattleAnimePlaybackTest, SkipAtTheStartCallShowsEveryBonusAtOnce) {
  twoByTwo();
  BattleExecuteParam& record = m_playback.record();
  record.userPvpBattleDeck.mainPvpBattleCardList[0].baseOffense = 100;
  record.userPvpBattleDeck.mainPvpBattleCardList[0].pvpBattleCardBonusList = { bonus("KIZUNA_BURST", 10, 5), bonus("OSHIMEN", 7) };
  record.targetUserPvpBattleDeck.mainPvpBattleCardList[0].baseDefense = 80;
  record.targetUserPvpBattleDeck.mainPvpBattleCardList[0].pvpBattleCardBonusList = { bonus("FACILITY", 0, 3) };
  BattleCooperationSkillAction linked = cooperation(false);
  BattleActionDetail up = detail("P-a", "P-b", false, 11, 0);
  up.addOffense = 20;
  BattleActionDetail down = detail("P-a", "E-a", true, 11, 0);
  // A change aimed at the opponent counts in the opponent's total: 80 + 3 - 6 = 77. The rise for
  // P-b adds 20 to the player's.
  down.addDefense = -6;
  linked.pvpBattleActionDetailList = { up, down };
  record.cooperationSkillActionList = { linked };
  enterAndStart();
  // Emptied after the start, so the bonus entries found below were caused by the skip.
  m_widgets.log.clear();
  m_playback.setSkip();
  // The skip flag is set first; the start call then adds the bonuses and the cooperation in one
  // go, without the queue having played them.
  m_playback.voiceHajime();
  EXPECT_EQ(100 + 15 + 7 + 20, m_playback.total(false));
  EXPECT_EQ(80 + 3 - 6, m_playback.total(true));
  // The last value shown has to equal the computed total, and no count-up may still be running
  // that could change it.
  EXPECT_EQ(142, m_widgets.shown[0].back());
  EXPECT_EQ(77, m_widgets.shown[1].back());
  EXPECT_FALSE(m_widgets.counting[0] || m_widgets.counting[1]);
  // The effect shows on the four cards of both teams, including P2 and E2, which have no bonus of
  // their own.
  for (const char* entry : { "P1 bonus 200", "P2 bonus 200", "E1 bonus 200", "E2 bonus 200" }) {
    EXPECT_NE(std::string::npos, indexOf(entry)) << entry;
  }
}

// ---- turns ----

TEST_F(BattleAnimePlaybackTest, ANormalAttackWithACounterDetailForcesItsNumber) {
  twoByTwo();
  // The source type 3 in the first detail makes it a counter: it plays 109 and forces the number,
  // while the plain attack in the second action plays 100.
  addTurn({ action("P-a", false, { detail("P-a", "E-a", true, -1, -12, 3) }),
            action("E-a", true, { detail("E-a", "P-a", false, -1, -8) }) });
  playOpening();
  ASSERT_TRUE(drain());
  const size_t counter = indexOf("E1 reaction 109 effect -1");
  ASSERT_NE(std::string::npos, counter);
  // The HP change comes directly before the reaction, with nothing logged in between.
  EXPECT_EQ(counter - 1, indexOf("E1 hp -12 forced"));
  EXPECT_NE(std::string::npos, indexOf("P1 reaction 100 effect -1", counter)) << "the opponent's plain attack follows";
  // The record's win flag was not set, so the battle ends as lost; the timeline starts just before
  // the logo.
  EXPECT_EQ("timeline LOSE", m_widgets.log[indexOf("logo lose") - 1]);
}

TEST_F(BattleAnimePlaybackTest, ASkillWithTwoEffectsPlaysTheSecondGroupAfterTheFirstHasEnded) {
  twoByTwo();
  // Changes neither stats nor HP and has no effect id, yet it has to play a reaction, since the
  // action would otherwise have no end to move on from.
  BattleActionDetail still = detail("P-a", "P-b", false, -1, 0);
  // Effect 11 on two targets forms the first group, effect 12 the second. The groups are split
  // where the effect id changes.
  addTurn({ action("P-a", false,
                   { detail("P-a", "E-a", true, 11, -5), detail("P-a", "E-b", true, 11, -5), detail("P-a", "P-b", false, 12, 9) },
                   true),
            action("P-b", false, { still }) });
  playOpening();
  ASSERT_TRUE(drain());
  const size_t firstEnds = indexOf("E2 end Enemy_Damage");
  // Healing of 9 gives type 101. It may start once both damage timelines of the first group are
  // over, which the two comparisons below check.
  const size_t second = indexOf("P2 reaction 101 effect 12");
  ASSERT_NE(std::string::npos, second);
  EXPECT_LT(indexOf("E1 end Enemy_Damage"), second);
  EXPECT_LT(firstEnds, second) << "the second group waits for every reaction of the first";
  // The cut-in of the skill comes before the card's own attack movement.
  EXPECT_LT(indexOf("skill P-a 1"), indexOf("P1 action 1"));
  EXPECT_NE(std::string::npos, indexOf("E1 hp later -5")) << "a plain skill hit shows its damage with the hit";
  EXPECT_NE(std::string::npos, indexOf("P2 reaction 100 effect -1", second))
      << "a detail that changes nothing with effect id -1 plays 100";
}

TEST_F(BattleAnimePlaybackTest, ASupportSkillAfterASkillStartsAtTheSupportIndex) {
  twoByTwo();
  BattleExecuteParam& record = m_playback.record();
  // The skill's single effect id 11 matches the first two details, so the support index is 2 and
  // the support skill begins with the third.
  record.userPvpBattleDeck.mainPvpBattleCardList[0].cardBattleSkillEffectIdList = { 11 };
  // The supporting card is found through this list: effect 13 belongs to P-b, although the action
  // itself names P-a.
  record.userPvpBattleDeck.mainPvpBattleCardList[1].cardSupportSkillEffectIdList = { 13 };
  addTurn({ action("P-a", false,
                   { detail("P-a", "E-a", true, 11, -5), detail("P-a", "E-b", true, 11, -5), detail("P-b", "E-a", true, 13, -7),
                     detail("P-b", "E-b", true, 13, -7) },
                   true, true) });
  playOpening();
  ASSERT_TRUE(drain());
  const size_t support = indexOf("supportSkill P-b 2");
  ASSERT_NE(std::string::npos, support);
  EXPECT_LT(indexOf("E2 end Enemy_Damage"), support) << "after every reaction of the skill";
  EXPECT_EQ(support + 1, indexOf("P2 action 1"));
  const size_t reactions = indexOf("E1 reaction 106 effect 13", support);
  // The supporter goes through the same steps as an attacker: cut-in, movement, and reactions once
  // the movement has ended.
  EXPECT_LT(indexOf("P2 end Player_Skill_Attack", support), reactions);
  EXPECT_NE(std::string::npos, indexOf("E2 reaction 106 effect 13", support));
  EXPECT_TRUE(m_playback.isResultShown());
}

TEST_F(BattleAnimePlaybackTest, AnAreaSkillMovesOnWhenItsCutinEndsAndTheFallenFaint) {
  twoByTwo();
  // From 100 HP each, E-a falls to -50 and E-b to 60, so one card faints and the other lives to
  // attack next.
  addTurn({ action("P-a", false, { detail("P-a", "E-a", true, 50, -150), detail("P-a", "E-b", true, 50, -40) }, true),
            action("E-b", true, { detail("E-b", "P-a", false, -1, -1) }) });
  // Switched off before the opening, so "SkillAttackCutin" cannot end by itself and its part can
  // be told from that of the reactions. The end of "chara_start" is therefore sent by hand as
  // well.
  m_widgets.endSceneTimelines = false;
  playOpening();
  m_playback.completedAnimationSequenceNamed("chara_start");
  ASSERT_TRUE(m_playback.isBattleStarted());
  ASSERT_TRUE(drain());
  EXPECT_NE(std::string::npos, indexOf("effectAll 50"));
  EXPECT_NE(std::string::npos, indexOf("timeline SkillAttackCutin"));
  // Everything pending has been delivered, and still the next attack has not begun: an area skill
  // waits for its cut-in.
  EXPECT_EQ(std::string::npos, indexOf("E2 action 0")) << "the reactions' ends do not move on";
  // This end first lets the fallen card faint and then starts the next action, in that order.
  m_playback.completedAnimationSequenceNamed("SkillAttackCutin");
  const size_t dead = indexOf("E1 dead");
  ASSERT_NE(std::string::npos, dead);
  EXPECT_EQ(std::string::npos, indexOf("E2 dead")) << "60 HP left";
  EXPECT_LT(dead, indexOf("E2 action 0"));
}

TEST_F(BattleAnimePlaybackTest, TurnEndTicksRunOpponentFirstByStatusThenTheNextTurn) {
  twoByTwo();
  // Builds one entry of the turn-end list; a negative value costs HP, a positive one heals.
  auto tick = [](bool enemy, const char* id, int status, int value) {
    Work::TurnEndAction made;
    made.enemy = enemy;
    made.userCardId = id;
    made.pvpStatusType = status;
    made.value = value;
    return made;
  };
  addTurn({ action("P-a", false, { detail("P-a", "E-a", true, -1, -1) }) },
          { tick(false, "P-b", 4, -20), tick(true, "E-b", 5, 15), tick(true, "E-a", 4, -30), tick(true, "E-a", 4, -5) });
  addTurn({ action("E-a", true, { detail("E-a", "P-a", false, -1, -1) }) });
  m_playback.record().win = true;
  playOpening();
  ASSERT_TRUE(drain());
  std::vector<std::string> ticks;
  for (const std::string& entry : m_widgets.log) {
    if (entry.find("turnEnd") != std::string::npos) ticks.push_back(entry);
  }
  // The two entries for E-a are added to 35 and played once. The slots receive amounts without a
  // sign. The opponent's statuses run in rising order, then the player's.
  EXPECT_EQ((std::vector<std::string> { "E1 turnEnd 4 35", "E2 turnEnd 5 15", "P2 turnEnd 4 20" }), ticks);
  EXPECT_LT(indexOf("P2 turnEnd 4 20"), indexOf("E1 action 0")) << "the next turn after both sides";
  // The index stands past the last of the two turns, which is what leads to the result.
  EXPECT_EQ(2, m_playback.turnIndex());
  EXPECT_EQ("timeline WIN", m_widgets.log[indexOf("logo win") - 1]);
}

TEST_F(BattleAnimePlaybackTest, TheResultShadesTheLosingTeam) {
  for (bool win : { true, false }) {
    RecordingWidgets widgets;
    Playback playback(widgets);
    playback.record().userPvpBattleDeck.mainPvpBattleCardList = { card("P-a", 1, 1) };
    playback.record().targetUserPvpBattleDeck.mainPvpBattleCardList = { card("E-a", 3, 1) };
    playback.record().win = win;
    playback.enter();
    playback.start();
    // No turns were added, so the battle goes from the start call to the result. The limit of 20
    // keeps a stuck playback from looping.
    for (size_t i = 0; i < 20 && !widgets.pending.empty(); ++i) {
      PendingEnd end = widgets.pending.front();
      widgets.pending.pop_front();
      end(playback);
    }
    ASSERT_TRUE(playback.isResultShown());
    EXPECT_EQ(win ? "WIN" : "LOSE", widgets.timelines.back());
    // The shade falls on the losing side alone, so the two flags are opposites in both passes.
    EXPECT_EQ(!win, widgets.slot(false, 0)->m_shadow);
    EXPECT_EQ(win, widgets.slot(true, 0)->m_shadow);
    // The side cut-in is the last thing logged, with 0 for a win and 1 for a loss.
    EXPECT_EQ(win ? "sideCutin 0" : "sideCutin 1", widgets.log.back());
  }
}

TEST_F(BattleAnimePlaybackTest, ACardMissingFromTheLookupListIsReportedAndPlayGoesOn) {
  twoByTwo();
  // Card 99 has no master row, so it gets a slot but no entry in the lookup list that a skill
  // cut-in needs.
  m_playback.record().targetUserPvpBattleDeck.mainPvpBattleCardList.push_back(card("E-x", 99, 3));
  addTurn({ action("E-x", true, { detail("E-x", "P-a", false, 11, -4) }, true),
            action("P-a", false, { detail("P-a", "E-x", true, -1, -3) }) });
  playOpening();
  ASSERT_TRUE(drain());
  // The failed lookup is logged once and does not stop the battle.
  EXPECT_EQ(1u, logLinesContaining("Assert failed: UsercardInfoが見つかりませんでした"));
  // The plain attack on the same card works, as it needs the slot E3 and not the lookup list.
  EXPECT_NE(std::string::npos, indexOf("E3 reaction 100 effect -1")) << "the next action still plays";
  EXPECT_TRUE(m_playback.isResultShown());
}

}  // namespace
}  // namespace pvptest
