// @file The card skill plate on a fixture layout: rare and normal plates, effect lines, the
// name with its level, the line marker and the support caption.
#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/parts/pvp/CCBPartsPvpCardSkill.h"
#include "data/master/card/MCardBattleSkill.h"
#include "data/master/card/MCardBattleSkillEffect.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/card/MCardSupportSkill.h"
#include "engine/layout/CCBAnimationManager.h"
#include "tests/pvp/PvpFieldTestKit.h"

namespace pvpfieldtest {
namespace {

using testsupport::LayoutNode;
using Plate = CCBPartsPvpCardSkill;

// Each test starts with a plate that is loaded, bound and in the running scene. The rows and
// images come first in SetUp, then the sub file layouts, then the plate layout that names them,
// and only then the plate itself.
class PvpFieldSkillPlateTest : public PvpFieldTest {
 protected:
  void SetUp() override {
    PvpFieldTest::SetUp();
    createTable(Data::MasterRowLayout<MCardEvolution>::get());
    createTable(Data::MasterRowLayout<MCardBattleSkill>::get());
    createTable(Data::MasterRowLayout<MCardBattleSkillEffect>::get());
    createTable(Data::MasterRowLayout<MCardSupportSkill>::get());
    // The two cards differ in rarity, which selects the rare or the normal plate, and only card 21
    // names a support skill. Neither row gives a limit break count; the cards built by card() ask
    // for 0.
    insertRow(
        "MCardEvolution",
        { { "cardId", "21" }, { "rarityType", "21" }, { "cardImagePath", "card.png" }, { "cardSupportSkillId", "8" } });
    insertRow("MCardEvolution", { { "cardId", "20" }, { "rarityType", "20" }, { "cardImagePath", "card.png" } });
    insertRow("MCardBattleSkill", { { "cardBattleSkillId", "5" }, { "name", "烈火" } });
    insertRow("MCardSupportSkill", { { "cardSupportSkillId", "8" }, { "name", "援護" } });
    insertRow("MCardBattleSkillEffect",
              { { "cardBattleSkillEffectId", "101" }, { "name", "攻撃UP" }, { "cardBattleSkillEffectType", "3" } });
    insertRow("MCardBattleSkillEffect",
              { { "cardBattleSkillEffectId", "102" }, { "name", "防御UP" }, { "cardBattleSkillEffectType", "4" } });
    writeImage("card.png", 30, 30);
    std::vector<Timeline> marks;
    for (const char* side : { "e", "p" }) {
      for (int line = 1; line <= 5; ++line) marks.push_back({ side + std::to_string(line), 0.1f });
    }
    writeTimelineLayout("CCBPartsPvpLineMarker", LayoutNode("CCNode"), marks);
    writeTimelineLayout("CCBPartsPvpRareEffect", LayoutNode("CCNode"), { { "Default Timeline", 0.1f } });
    LayoutNode root(Plate::kLayout);
    root.child(member("CCSprite", "ccbSpriteCard_"))
        .child(popupstest::layouts::label("ccbLabelSkillDetailBlack_"))
        .child(popupstest::layouts::label("ccbLabelSkillDetailWhite_"))
        .child(popupstest::layouts::label("ccbLabelSkillNameBlack_"))
        .child(popupstest::layouts::label("ccbLabelSkillNameWhite_"))
        .child(testsupport::documentSubFile("ccbNodePvpSRareSkillEffect_", "CCBPartsPvpRareEffect.ccb"))
        .child(testsupport::documentSubFile("ccbLinePositionSprite_", "CCBPartsPvpLineMarker.ccb"))
        .child(member("CCSprite", "ccbSpriteSupportSkillName_"));
    std::vector<Timeline> plates;
    // The plate's six timelines are named by side and kind, for example P_Skill_SRare.
    for (const char* side : { "E", "P" }) {
      for (const char* kind : { "_Skill_SRare", "_Skill_NoRare", "_Skill_Support" })
        plates.push_back({ side + std::string(kind), 0.3f });
    }
    writeTimelineLayout(Plate::kLayout, root, plates);
    m_plate = Plate::createFromCCB();
    // A fatal failure in SetUp keeps the test body from running, so the tests use m_plate without
    // checking it again.
    ASSERT_NE(nullptr, m_plate);
    runningScene()->addChild(m_plate);
  }
  static UserCardInfo card(int cardId, bool enemy) {
    // Of these values the tests read back the battle skill 5 at level 3 with effects 101 and 102,
    // and the support level 2 with effect 101. The levels differ so that a mix-up would show in
    // the name label.
    return UserCardInfo("uc1", cardId, 0, 3, 5, enemy, 7, 2, { 101, 102 }, { 101 });
  }
  const char* plateRunning() const { return m_plate->getAnimationManager()->getRunningSequenceName(); }
  static const char* markerRunning(CCNode* marker) {
    // A sub file's node carries its own animation manager as its user object, so the marker and
    // the rare effect run apart from the plate's timeline. The cast is unchecked, so pass only
    // nodes that come from a sub file.
    return static_cast<CCBAnimationManager*>(marker->getUserObject())->getRunningSequenceName();
  }

  // Set in SetUp and added to the running scene, so the tests do not release it.
  Plate* m_plate{ nullptr };
};

TEST_F(PvpFieldSkillPlateTest, TheBattleSkillPlateShowsItsRarityLinesAndMarker) {
  EXPECT_EQ(0u, bindingErrors());
  m_plate->skillInvocate(card(21, false), 2);
  EXPECT_STREQ("P_Skill_SRare", plateRunning());
  EXPECT_STREQ("Default Timeline", markerRunning(m_plate->getRareEffect()));
  EXPECT_STREQ("p2", markerRunning(m_plate->getLineMarker()));
  EXPECT_EQ("烈火 Lv.3", std::string(m_plate->getNameLabel()->getString()));
  // Each effect of the skill gets a line of its own, in the order of the ids on the card.
  EXPECT_EQ("攻撃UP\n防御UP", std::string(m_plate->getDetailLabel()->getString()));

  m_plate->skillInvocate(card(20, true), 3);
  EXPECT_STREQ("E_Skill_NoRare", plateRunning());
  EXPECT_STREQ("e3", markerRunning(m_plate->getLineMarker()));
  m_plate->skillInvocate(card(20, true), -1);
  EXPECT_STREQ("e3", markerRunning(m_plate->getLineMarker()));
  m_plate->skillInvocate(card(20, true), 6);
  EXPECT_EQ(1u, logLinesContaining("Assert failed: lineNoの指定が不正"));
  EXPECT_STREQ("e3", markerRunning(m_plate->getLineMarker()));
}

TEST_F(PvpFieldSkillPlateTest, TheSupportPlateTakesItsCaptionWhenTheFileExists) {
  m_plate->supportSkillInvocate(card(21, false), -1);
  EXPECT_STREQ("P_Skill_Support", plateRunning());
  // The support plate uses the name found through the card's own row, id 8, together with the
  // support level, and lists only the support effects.
  EXPECT_EQ("援護 Lv.2", std::string(m_plate->getNameLabel()->getString()));
  EXPECT_EQ("攻撃UP", std::string(m_plate->getDetailLabel()->getString()));
  // The special caption has not been downloaded at this point, so the plate falls back to the
  // common image.
  EXPECT_EQ("CCBPartsPvpTelopSupport.png", m_plate->getSupportCaptionImage());
  // Writing the file between the two calls shows that its existence is checked on each call and
  // not remembered from the first.
  writeDownloaded("img_support_skill_terop_3.png");
  m_plate->supportSkillInvocate(card(21, true), 1);
  EXPECT_STREQ("E_Skill_Support", plateRunning());
  EXPECT_EQ("img_support_skill_terop_3.png", m_plate->getSupportCaptionImage());
}

TEST_F(PvpFieldSkillPlateTest, MissingRowsLogTheirLines) {
  UserCardInfo unknown = card(99, false);
  // card() always sets skill 5, which has a row, so the id is changed here to make the second
  // lookup fail as well.
  unknown.cardBattleSkillId = 77;
  m_plate->skillInvocate(unknown, -1);
  EXPECT_EQ(1u, logLinesContaining("Assert failed: MCardEvolution cardID:99 limitbreakcount:0"));
  EXPECT_EQ(1u, logLinesContaining("Assert failed: MCardBattleSkill cardBattleSkillId:77 "));
  // Missing rows do not stop the plate: without a rarity to go by, it runs the normal plate for
  // the player side.
  EXPECT_STREQ("P_Skill_NoRare", plateRunning());
}

}  // namespace
}  // namespace pvpfieldtest
