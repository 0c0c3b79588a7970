// @file The card of the replay field on a fixture layout with its timelines, on the manual
// clock: HP voices and gauge, badges, paralysis, fainting, turn ends, cures and the reactions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/ccb/parts/pvp/CCBPartsPvpThumb.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpThumbDelegate.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpThumbStatusBadge.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardBattleSkillEffect.h"
#include "data/master/card/MCardBattleSkillEffectAnimation.h"
#include "data/master/voice/MVoice.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCScene.h"
#include "tests/pvp/PvpFieldTestKit.h"

namespace pvpfieldtest {
namespace {

using testsupport::LayoutNode;
using namespace ZelvothCommon;
using Thumb = CCBPartsPvpThumb;

// Checks the card of the replay field by giving it hits, cures and turn ends and stepping the
// clock past the timelines these start. addThumb() makes a card with a character, hit points and a
// recording delegate; the tests then compare the running timeline, the sounds, the badges or mark,
// and the recorded events. Nearly all waits are this length plus a small margin, because a card
// goes on to its next stage, such as a faint, a cure or the report, when a timeline ends. Events
// are cleared where earlier stages have already reported.
constexpr float kTimeline = kThumbTimeline;

// Turns each call into one string, so that order, kind and side are compared at once: a poison
// turn end of an enemy becomes "turnEnd:4:enemy". A report with an empty name reads
// "ended::reaction".
class Owner : public CCBPartsPvpThumbDelegate {
 public:
  void animationSequenceEnded(const char* name, bool isReaction) override {
    events.push_back(std::string("ended:") + name + (isReaction ? ":reaction" : ""));
  }
  void endTurnEndAction(ePvpStatusType status, bool enemy) override {
    events.push_back("turnEnd:" + std::to_string(status) + (enemy ? ":enemy" : ""));
  }
  std::vector<std::string> events;
};

class PvpFieldThumbTest : public PvpFieldTest {
 protected:
  // Card 77 leads to character 7, whose voices are found by category. Each path contains its
  // category, so a played file name tells which one was chosen. The skill effect tables stay empty
  // until a test fills them.
  void SetUp() override {
    PvpFieldTest::SetUp();
    createTable(Data::MasterRowLayout<MCard>::get());
    createTable(Data::MasterRowLayout<MVoice>::get());
    createTable(Data::MasterRowLayout<MCardBattleSkillEffect>::get());
    createTable(Data::MasterRowLayout<MCardBattleSkillEffectAnimation>::get());
    insertRow("MCard", { { "cardId", "77" }, { "characterId", "7" } });
    for (const char* category : { "2006", "2007", "2008" }) {
      insertRow("MVoice", { { "voiceId", category },
                            { "characterId", "7" },
                            { "voiceCategoryType", category },
                            { "voicePath", std::string("v_") + category + ".acb" } });
    }
    writeThumbLayouts();
  }

  // Sets up a card in full before handing it out: delegate, side, card and only then hit points.
  // Gauge values in the tests are fractions of hp, 100 unless given.
  Thumb* addThumb(bool enemy, int hp = 100) {
    Thumb* thumb = Thumb::createFromCCB();
    EXPECT_NE(nullptr, thumb);
    if (!thumb) return nullptr;
    scene()->addChild(thumb);
    thumb->setDelegate(&m_owner);
    thumb->setEnemy(enemy);
    thumb->setCardIdAndLimitBreakCount(77, 0);
    thumb->setBaseHitPoint(hp);
    return thumb;
  }
  static const char* running(Thumb* thumb) { return thumb->getAnimationManager()->getRunningSequenceName(); }
  // Reads the file names from the recorded calls to the sound library, so it shows what really
  // reached the player. Without a slash find_last_of() gives npos, and npos + 1 is 0, which keeps
  // the whole path.
  std::vector<std::string> voices() const {
    std::vector<std::string> files;
    for (const auto& call : m_sound->middleware().named("criAtomExPlayer_SetFile")) {
      const std::string& path = call.args.at(1);
      files.push_back(path.substr(path.find_last_of('/') + 1));
    }
    return files;
  }
  // A child of another class appears as null instead of being skipped, so a size check still
  // counts it. The list is empty while the node has no children.
  std::vector<CCBPartsPvpThumbStatusBadge*> badges(Thumb* thumb) const {
    std::vector<CCBPartsPvpThumbStatusBadge*> found;
    if (CCArray* children = thumb->getStatusBadgeNode()->getChildren()) {
      for (CCObject* child : *children) found.push_back(dynamic_cast<CCBPartsPvpThumbStatusBadge*>(child));
    }
    return found;
  }

  Owner m_owner;
};

// Runs each case on a new card. The four cover a large loss, a small loss, a loss to zero, and a
// heal that goes past the maximum: 50 + 60 is held at 100 and nothing is said.
TEST_F(PvpFieldThumbTest, HpChangesSpeakAtTheirThresholds) {
  struct Case {
    int hp;
    int delta;
    std::vector<std::string> voices;
    int hpAfter;
  } cases[] = {
    { 80, -60, { "v_2007.acb" }, 20 },
    { 80, -15, { "v_2006.acb" }, 65 },
    { 10, -10, { "v_2008.acb" }, 0 },
    { 50, 60, {}, 100 },
  };
  for (const Case& c : cases) {
    Thumb* thumb = addThumb(false);
    ASSERT_NE(nullptr, thumb);
    // Cards start at 100, so 80 is reached by a change of -20. That change may speak as well,
    // which is why the sounds are cleared after it.
    thumb->changeHpPoint(c.hp - 100, false);
    m_sound->clear();
    thumb->changeHpPoint(c.delta, false);
    EXPECT_EQ(c.voices, voices()) << c.hp << " " << c.delta;
    EXPECT_EQ(c.hpAfter, thumb->getHp());
    // At 0 the gauge is hidden, so its scale matters only above that; 20 of 100 gives 0.2.
    if (c.hpAfter > 0) {
      EXPECT_FLOAT_EQ(c.hpAfter / 100.0f, thumb->getHpGauge()->getScaleX());
    }
    EXPECT_EQ(c.hpAfter > 0, thumb->getHpGauge()->isVisible());
    thumb->removeFromParent();
  }
  EXPECT_EQ(0u, bindingErrors());
}

// Character 8 has just one voice, in the category used for a loss to zero, and its path climbs out
// of the folder. Losing all 100 points asks for it, and the refusal must leave a log line and no
// played file.
TEST_F(PvpFieldThumbTest, AVoiceNameThatClimbsOutIsNotPlayed) {
  insertRow("MCard", { { "cardId", "78" }, { "characterId", "8" } });
  insertRow("MVoice", { { "voiceId", "1" }, { "characterId", "8" }, { "voiceCategoryType", "2008" },
                        { "voicePath", "../v.acb" } });
  Thumb* thumb = addThumb(false);
  ASSERT_NE(nullptr, thumb);
  thumb->setCardIdAndLimitBreakCount(78, 0);
  m_sound->clear();
  thumb->changeHpPoint(-100, false);
  EXPECT_TRUE(voices().empty());
  EXPECT_EQ(1u, logLinesContaining("refused voice file name \"../v.acb\""));
}

// With the anchor at 1.0 the right end stays put while the gauge is scaled, so the left end moves.
// The x changes from the fixture's 10 to 64.5 to make up for the new anchor; y keeps its 4.
TEST_F(PvpFieldThumbTest, AnEnemyGaugeShrinksTowardsItsRightEnd) {
  Thumb* thumb = addThumb(true);
  ASSERT_NE(nullptr, thumb);
  thumb->changeHpPoint(-20, false);
  EXPECT_FLOAT_EQ(64.5f, thumb->getHpGauge()->getPositionX());
  EXPECT_FLOAT_EQ(4, thumb->getHpGauge()->getPositionY());
  EXPECT_FLOAT_EQ(1.0f, thumb->getHpGauge()->getAnchorPoint().x);
  EXPECT_FLOAT_EQ(0.5f, thumb->getHpGauge()->getAnchorPoint().y);
}

TEST_F(PvpFieldThumbTest, BadgesShowAfterASecondAndCountDownAtTurnEnds) {
  Thumb* thumb = addThumb(false);
  ASSERT_NE(nullptr, thumb);
  thumb->playReactionAnimation(Thumb::kReactionSkillHit, 0, { { kPvpStatusPoison, 3 } }, {});
  // A second hit with the same status must not add a second badge. The one badge then shows 2, so
  // the counts 3 and 1 are not simply added up.
  thumb->playReactionAnimation(Thumb::kReactionSkillHit, 0, { { kPvpStatusPoison, 1 } }, {});
  EXPECT_TRUE(badges(thumb).empty());
  advance(1.05f);
  ASSERT_EQ(1u, badges(thumb).size());
  CCBPartsPvpThumbStatusBadge* badge = badges(thumb)[0];
  EXPECT_EQ(kPvpStatusPoison, badge->getStatus());
  EXPECT_EQ(2, badge->getNumber());
  EXPECT_FLOAT_EQ(53, badge->getPositionX());
  EXPECT_FLOAT_EQ(-10, badge->getPositionY());

  // Lets the hit reactions run out, so that their reports are gone when the events are cleared.
  advance(1);
  m_owner.events.clear();
  // A turn end with 0 damage leaves the count at 2; the one with 5 damage takes it to 1 and plays
  // the poison sound. Only one report is expected from the two calls.
  thumb->playTurnEndAnimation(kPvpStatusPoison, 0);
  EXPECT_EQ(2, badges(thumb)[0]->getNumber());
  thumb->playTurnEndAnimation(kPvpStatusPoison, 5);
  ASSERT_EQ(1u, badges(thumb).size());
  EXPECT_EQ(1, badges(thumb)[0]->getNumber());
  ASSERT_FALSE(effects().empty());
  EXPECT_EQ("se_2052.mp3", effects().back());
  advance(kTimeline + 0.05f);
  EXPECT_EQ(std::vector<std::string>({ "turnEnd:4" }), m_owner.events);
}

// The result is there at once and gives way to the mark after about a second. The mark stands 48
// to the left for the player and 48 to the right for the enemy, at the same height.
TEST_F(PvpFieldThumbTest, TheParalysisMarkSitsBesideTheCard) {
  for (bool enemy : { false, true }) {
    Thumb* thumb = addThumb(enemy);
    ASSERT_NE(nullptr, thumb);
    thumb->playReactionAnimation(Thumb::kReactionSkillHit, 0, { { kPvpStatusParalysis, 2 } }, {});
    EXPECT_NE(nullptr, thumb->getParalysisResult());
    advance(1.05f);
    EXPECT_EQ(nullptr, thumb->getParalysisResult());
    CCNode* mark = thumb->getParalysisMark();
    ASSERT_NE(nullptr, mark);
    EXPECT_FLOAT_EQ(enemy ? 48 : -48, mark->getPositionX());
    EXPECT_FLOAT_EQ(-5, mark->getPositionY());
    thumb->removeFromParent();
  }
}

// The fixture has no timeline for a paralysed attack, so the normal one must run, or the turn
// would never end. The sound still tells the two apart: se_2051 while paralysed, se_2005 after the
// single turn is used up.
TEST_F(PvpFieldThumbTest, AParalysedActorWithoutItsTimelineStillAttacks) {
  Thumb* thumb = addThumb(false);
  ASSERT_NE(nullptr, thumb);
  thumb->playReactionAnimation(Thumb::kReactionSkillHit, 0, { { kPvpStatusParalysis, 1 } }, {});
  advance(1.05f);
  ASSERT_NE(nullptr, thumb->getParalysisMark());
  clearEffects();
  thumb->playActionAnimation(Thumb::kActionNormalAttack, false);
  EXPECT_STREQ("Player_Normal_Attack", running(thumb));
  EXPECT_EQ(std::vector<std::string>({ "se_2051.mp3" }), effects());
  EXPECT_EQ(nullptr, thumb->getParalysisMark());  // its last turn is used
  clearEffects();
  thumb->playActionAnimation(Thumb::kActionNormalAttack, false);
  EXPECT_EQ(std::vector<std::string>({ "se_2005.mp3" }), effects());
}

// 30 - 50 goes below zero, so the card dies once the 0.2 s delay is over, within the 0.3 s of the
// damage timeline. The end of that timeline must start the faint and not report; the owner hears
// once, under the name of the faint.
TEST_F(PvpFieldThumbTest, AFaintRunsBeforeTheReport) {
  Thumb* thumb = addThumb(false, 30);
  ASSERT_NE(nullptr, thumb);
  thumb->changeHpPointWithDelay(-50, 0.2f);
  thumb->playReactionAnimation(Thumb::kReactionSkillHit, 0, {}, {});
  EXPECT_STREQ("Player_Damage", running(thumb));
  advance(kTimeline + 0.05f);
  EXPECT_STREQ("kizetu_Grayout", running(thumb));
  EXPECT_TRUE(m_owner.events.empty());
  EXPECT_TRUE(thumb->isDead());
  advance(kTimeline + 0.05f);
  EXPECT_EQ(std::vector<std::string>({ "ended:kizetu_Grayout:reaction" }), m_owner.events);
  thumb->setShadow(true);  // a dead card is not shadowed
  EXPECT_FALSE(thumb->getBlackLayer()->isVisible());
}

// The damage equals the remaining 10 points. The faint comes in between, but the report must still
// be the turn end and not an ended animation, since a caller waiting for the turn end would
// otherwise hang.
TEST_F(PvpFieldThumbTest, APoisonDeathReportsTheTurnEndAfterTheFaint) {
  Thumb* thumb = addThumb(true, 10);
  ASSERT_NE(nullptr, thumb);
  thumb->playTurnEndAnimation(kPvpStatusPoison, 10);
  EXPECT_STREQ("Enemy_Damage", running(thumb));
  advance(kTimeline + 0.05f);
  EXPECT_STREQ("kizetu_Grayout", running(thumb));
  EXPECT_TRUE(m_owner.events.empty());
  advance(kTimeline + 0.05f);
  EXPECT_EQ(std::vector<std::string>({ "turnEnd:4:enemy" }), m_owner.events);
}

TEST_F(PvpFieldThumbTest, ACuredParalysisFadesItsMarkAway) {
  Thumb* thumb = addThumb(false);
  ASSERT_NE(nullptr, thumb);
  thumb->playReactionAnimation(Thumb::kReactionSkillHit, 0, { { kPvpStatusParalysis, 3 } }, {});
  advance(1.05f);
  m_owner.events.clear();
  thumb->playReactionAnimation(Thumb::kReactionCure, 0, {}, { { kPvpStatusParalysis, true } });
  EXPECT_EQ("se_2007.mp3", effects().back());
  advance(kTimeline + 0.02f);  // the heal timeline ends: the cure starts
  CCNode* mark = thumb->getParalysisMark();
  ASSERT_NE(nullptr, mark);
  // The card lets go of the mark when the fade is over; holding it here keeps the opacity readable
  // afterwards. The release below balances this.
  mark->retain();
  advance(0.35f);
  // About half of 255 after 0.35 s points to a fade of roughly 0.7 s; the wide tolerance allows
  // for the small offset at the start.
  EXPECT_NEAR(128, mark->getDisplayedOpacity(), 20);
  advance(0.4f);
  EXPECT_EQ(0, mark->getDisplayedOpacity());
  mark->release();
  EXPECT_EQ(nullptr, thumb->getParalysisMark());
  EXPECT_EQ(std::vector<std::string>({ "ended::reaction" }), m_owner.events);
  EXPECT_FALSE(thumb->getState().hasStatus(kPvpStatusParalysis));
}

// Unlike a cure that works, this one must leave things as they were: the mark back at its place
// with full opacity, and the status still set.
TEST_F(PvpFieldThumbTest, AFailedCureShakesTheMarkAndReports) {
  Thumb* thumb = addThumb(false);
  ASSERT_NE(nullptr, thumb);
  thumb->playReactionAnimation(Thumb::kReactionSkillHit, 0, { { kPvpStatusParalysis, 3 } }, {});
  advance(1.05f);
  m_owner.events.clear();
  thumb->playReactionAnimation(Thumb::kReactionCure, 0, {}, { { kPvpStatusParalysis, false } });
  advance(kTimeline + 0.02f);
  CCNode* mark = thumb->getParalysisMark();
  ASSERT_NE(nullptr, mark);
  const float x = mark->getPositionX();
  // Frame by frame: the lowest opacity, the widest shake, and when the end is reported.
  int lowest = 255;
  float left = x;
  float right = x;
  float reportedAt = 0;
  // Steps single frames, for up to 70 or about 1.17 s, and stops at the first report. Counting
  // starts at 1, so 0 can mean "not reported yet"; if no report comes, reportedAt stays 0 and the
  // check for 0.95 fails.
  for (int frame = 1; frame <= 70 && reportedAt == 0; ++frame) {
    advance(1.0f / 60.0f);
    lowest = std::min<int>(lowest, mark->getDisplayedOpacity());
    left = std::min(left, mark->getPositionX());
    right = std::max(right, mark->getPositionX());
    if (!m_owner.events.empty()) reportedAt = frame / 60.0f;
  }
  EXPECT_NEAR(64, lowest, 4);
  EXPECT_NEAR(x - 2, left, 0.01f);
  EXPECT_NEAR(x + 2, right, 0.01f);
  EXPECT_NEAR(0.95f, reportedAt, 0.05f);
  EXPECT_FLOAT_EQ(x, mark->getPositionX());
  EXPECT_EQ(255, mark->getDisplayedOpacity());
  EXPECT_EQ(std::vector<std::string>({ "ended::reaction" }), m_owner.events);
  EXPECT_TRUE(thumb->getState().hasStatus(kPvpStatusParalysis));
}

// Here the badge plays the cure in its own timeline of 0.4 s, and its end has to travel through
// the card to the owner, in the same form as for the mark.
TEST_F(PvpFieldThumbTest, ABadgeCureReportsThroughTheCard) {
  Thumb* thumb = addThumb(false);
  ASSERT_NE(nullptr, thumb);
  thumb->playReactionAnimation(Thumb::kReactionSkillHit, 0, { { kPvpStatusPoison, 2 } }, {});
  advance(1.05f);
  m_owner.events.clear();
  thumb->playReactionAnimation(Thumb::kReactionCure, 0, {}, { { kPvpStatusPoison, true } });
  advance(kTimeline + 0.02f);
  ASSERT_EQ(1u, badges(thumb).size());
  EXPECT_STREQ("CureSuccess", badges(thumb)[0]->getAnimationManager()->getRunningSequenceName());
  advance(0.45f);
  EXPECT_EQ(std::vector<std::string>({ "ended::reaction" }), m_owner.events);
  // The cure is already used up, so asking again must log an assertion instead of starting an
  // animation.
  thumb->recoveryStatus();
  EXPECT_EQ(1u, logLinesContaining("Assert failed: 状態異常回復が無いのにアニメーションを流そうとしている"));
}

// Goes through the types 100 to 110 on the player side, with a new card for each, as a running
// timeline or a leftover effect would blur the next case. A null effect means that no child is
// expected under the effect parent.
TEST_F(PvpFieldThumbTest, EveryReactionRunsItsTimelineEffectAndSound) {
  struct Case {
    int type;
    const char* timeline;
    const char* effect;
    std::vector<std::string> sounds;
  } cases[] = {
    { 100, "Player_Damage", "CCBPartsEffectNormalAttack", {} },
    { 101, "Player_Heal", "CCBPartsEffectHeal", { "se_2007.mp3" } },
    { 102, "Player_AtkUp", nullptr, {} },
    { 103, "Player_AtkDown", nullptr, {} },
    { 104, "Player_DefUp", nullptr, {} },
    { 105, "Player_DefDown", nullptr, {} },
    { 106, "Player_Damage", nullptr, { "se_2052.mp3" } },
    { 107, "Player_AtkDefUp", nullptr, {} },
    { 108, "Player_AtkDefDown", nullptr, {} },
    { 109, "Player_Counter", nullptr, { "se_2020.mp3" } },
    { 110, "Player_Heal", "CCBPartsEffectCure", { "se_2007.mp3" } },
  };
  for (const Case& c : cases) {
    Thumb* thumb = addThumb(false);
    ASSERT_NE(nullptr, thumb);
    // Clears what was played before, so the list compared below comes from this reaction alone.
    clearEffects();
    thumb->playReactionAnimation(c.type, 0, { { kPvpStatusPoison, 2 } }, {});
    EXPECT_STREQ(c.timeline, running(thumb)) << c.type;
    EXPECT_EQ(c.sounds, effects()) << c.type;
    EXPECT_TRUE(thumb->isReaction());
    EXPECT_EQ(c.effect != nullptr, thumb->getEffectParent()->getChildrenCount() == 1) << c.type;
    thumb->removeFromParent();
  }
  Thumb* thumb = addThumb(true);
  ASSERT_NE(nullptr, thumb);
  // 111 is one past the last known type and must end in the logged assertion.
  thumb->playReactionAnimation(111, 0, {}, {});
  EXPECT_EQ(1u,
            logLinesContaining("Assert failed: defaultは想定していません。CCBPartsPvpThumb::playReactionAnimation"));
  EXPECT_TRUE(Thumb::isThumbEffectAnimation("Enemy_AtkDefDown"));
  EXPECT_FALSE(Thumb::isThumbEffectAnimation("Enemy_Counter"));
}

// Effect 5 leads to its animation row through three values, type 1, strength 2 and category 3.
// Effect 6 matches by its type 9 and finds a path that climbs out of the folder.
TEST_F(PvpFieldThumbTest, ASkillEffectComesFromItsAnimationFileWhenThatExists) {
  insertRow("MCardBattleSkillEffect", { { "cardBattleSkillEffectId", "5" },
                                        { "cardBattleSkillEffectType", "1" },
                                        { "cardBattleSkillEffectStrengthType", "2" },
                                        { "cardBattleSkillEffectCategoryType", "3" } });
  insertRow("MCardBattleSkillEffect", { { "cardBattleSkillEffectId", "6" }, { "cardBattleSkillEffectType", "9" } });
  insertRow("MCardBattleSkillEffectAnimation", { { "cardBattleSkillEffectType", "1" },
                                                 { "cardBattleSkillEffectStrengthType", "2" },
                                                 { "cardBattleSkillEffectCategoryType", "3" },
                                                 { "animationPath", "CCBPartsEffectSkillFire" } });
  insertRow("MCardBattleSkillEffectAnimation", { { "cardBattleSkillEffectType", "9" }, { "animationPath", "../x" } });
  writeTimelineLayout("CCBPartsEffectSkillFire", LayoutNode("CCNode"), { { "Default Timeline", 0.2f } });
  Thumb* thumb = addThumb(false);
  ASSERT_NE(nullptr, thumb);
  thumb->showSkillEffect(5);
  EXPECT_EQ(0u, thumb->getEffectParent()->getChildrenCount());  // not among the downloaded files
  // The file holds just "x", so its presence among the downloads is what counts: the same call
  // shows nothing before this line and adds one child after it.
  writeDownloaded("CCBPartsEffectSkillFire.ccbi");
  thumb->showSkillEffect(5);
  EXPECT_EQ(1u, thumb->getEffectParent()->getChildrenCount());
  thumb->showSkillEffect(6);
  // Still the one child from effect 5; the refused name adds none and leaves one log line.
  EXPECT_EQ(1u, thumb->getEffectParent()->getChildrenCount());
  EXPECT_EQ(1u, logLinesContaining("refused layout name \"../x\""));
}

}  // namespace
}  // namespace pvpfieldtest
