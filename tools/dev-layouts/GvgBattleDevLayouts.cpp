// @file The development layouts of the guild-battle screen.
#include "tools/dev-layouts/GvgBattleDevLayouts.h"

#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/DramaDevLayouts.h"

namespace devlayouts {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

namespace {

// Length of every card action. The card's timelines share it, so a change here shifts the end of
// all eight at once.
constexpr float kCardLength = 0.6f;

// Makes a node of the given class, bound to the document under `name`, and places it. The node is
// returned by value, so callers can go on chaining properties such as the anchor or visibility.
LayoutNode memberOf(const char* className, const std::string& name, float x, float y) {
  LayoutNode node = testsupport::documentMember(className, name);
  node.position(x, y);
  return node;
}

// A bound label with its first text and font set in the layout. `shown` is what stands on the
// screen until the bound member gets another string, such as the dashes of the end time.
LayoutNode text(const std::string& name, float x, float y, const char* shown) {
  return memberOf("CCLabelTTF", name, x, y).propText("string", shown).propFontTTF("fontName", "Helvetica");
}

// The root carries its members, and the timelines are added to a builder of its own because they
// all take kCardLength.
LayoutBuilder card() {
  LayoutNode root("CCBPartsGvgBattleCard");
  root.contentSize(120, 120)
      .child(memberOf("CCSprite", "ccbSpriteCard_", 60, 70))
      .child(textLabel("ccbLabelName_", 60, 10))
      .child(memberOf("CCNode", "ccbNodeNeutral_", 0, 0));
  LayoutBuilder layout;
  // The timelines are told apart by these names, so they have to match the names the card is asked
  // to play. The numbering has gaps and is not a range to loop over.
  for (const char* action : { "Action5_0", "Action5_1", "Action5_2", "Action5_7", "Action5_8", "Action5_9", "Action5_10",
                              "Action3_2" }) {
    layout.sequence(action, kCardLength);
  }
  return layout.root(root);
}

// Builds the six names from side and count, from ccbLabelPlayerJ_ to ccbLabelEnemyW_. The x runs
// on across both sides, 20, 70, 120 and then 170, 220, 270, so the last label still fits the
// 320-point width.
LayoutBuilder members() {
  LayoutNode root("CCBPartsGvgBattleMember");
  root.contentSize(320, 20);
  float x = 20;
  for (const char* side : { "Player", "Enemy" }) {
    for (const char* count : { "J", "F", "W" }) {
      root.child(textLabel(std::string("ccbLabel") + side + count + "_", x, 10));
      x += 50;
    }
  }
  return LayoutBuilder().root(root);
}

// The head and foot strips have the same members and timelines and differ only in their root
// class, so a label or timeline added here reaches both.
LayoutBuilder belt(const char* className) {
  LayoutNode root(className);
  root.contentSize(320, 24)
      .child(textLabel("ccbLabelEndTime_", 260, 12))
      .child(textLabel("ccbLabelCount_", 200, 12))
      .child(textLabel("ccbLabelCombo_", 60, 12));
  return withTimelines(root, { "resonance", "resonanceEnd", "combo", "comboOwn" });
}

LayoutBuilder logWindow() {
  LayoutNode root("CCBPartsGvgBattleLogWindow");
  root.contentSize(300, 60);
  // The player's block starts at y 45, with its two lines at 33 and 21; the enemy's name follows
  // 30 points lower at 15. The side strings carry the closing underscore of the member names, as
  // in ccbNodeLine1Player_.
  float y = 45;
  for (const char* side : { "Player_", "Enemy_" }) {
    root.child(textLabel(std::string("ccbLabelName") + side, 60, y))
        .child(memberOf("CCNode", std::string("ccbNodeLine1") + side, 150, y - 12))
        .child(memberOf("CCNode", std::string("ccbNodeLine2") + side, 150, y - 24));
    y -= 30;
  }
  // The player's timelines begin with a small letter and the enemy's with a capital one, so a name
  // cannot be put together from the side strings used above.
  return withTimelines(root, { "playerIn", "playerOut", "EnemyIn", "EnemyOut" });
}

// The digits run from right to left: index 0 stands at x 110 and index 7 at 110 - 14 * 7 = 12.
LayoutBuilder statusNumber() {
  LayoutNode root("CCBPartsGvgStatusNum");
  root.contentSize(120, 24);
  for (int index = 0; index < 8; ++index) {
    root.child(memberOf("CCSprite", "ccbSpriteNum" + std::to_string(index) + "_", 110.0f - 14.0f * static_cast<float>(index), 12));
  }
  LayoutBuilder layout;
  // Makes one timeline for each count of digits, with that many zeros in its name: CountUp_0 for
  // one, CountUp_000 for three, up to eight. The upper limit matches the eight sprites above, so
  // the two loops have to change together.
  for (int zeros = 1; zeros <= 8; ++zeros) layout.sequence("CountUp_" + std::string(static_cast<size_t>(zeros), '0'), 0.3f);
  return layout.root(root);
}

// Also counts from the right, with the three digits at x 50, 32 and 14. They start hidden, so a
// digit stays unseen until its member is made visible.
LayoutBuilder numberPoint() {
  LayoutNode root("CCBPartsGvgBattleNumPoint");
  root.contentSize(60, 24);
  for (int index = 0; index < 3; ++index) {
    root.child(memberOf("CCSprite", "ccbSpriteNum" + std::to_string(index) + "_", 50.0f - 18.0f * static_cast<float>(index), 12)
                   .visible(false));
  }
  return withTimelines(root, { "in" });
}

// Has no members at all; what it offers are the eight timelines text0 to text7, one for each text.
// The battle screen places it twice, once for each side.
LayoutBuilder terop() {
  LayoutNode root("CCBPartsGvgBattleTerop");
  root.contentSize(320, 40);
  return withTimelines(root, { "text0", "text1", "text2", "text3", "text4", "text5", "text6", "text7" });
}

// Both labels stand at the same height, so the points and the special points read as one line.
LayoutBuilder pointTerop() {
  LayoutNode root("CCBPartsGvgBattlePointTerop");
  root.contentSize(160, 30).child(textLabel("ccbLabelPoint_", 50, 15)).child(textLabel("ccbLabelSpecialPoint_", 120, 15));
  return withTimelines(root, { "in" });
}

// Two rows of name and count, the first at y 30 and the second at y 10; the number in a member's
// name is its row.
LayoutBuilder medal() {
  LayoutNode root("CCBPartsGvgBattleMedal");
  root.contentSize(160, 40)
      .child(textLabel("ccbLabelMedalName1_", 40, 30))
      .child(textLabel("ccbLabelMedalCount1_", 120, 30))
      .child(textLabel("ccbLabelMedalName2_", 40, 10))
      .child(textLabel("ccbLabelMedalCount2_", 120, 10));
  return withTimelines(root, { "in" });
}

// The two rest-time labels share the point (240, 10), so only one of them can be read at a time.
LayoutBuilder feverGauge() {
  LayoutNode root("CCBPartsGvgFeverGauge");
  root.contentSize(320, 20)
      .child(memberOf("CCSprite", "ccbSpriteFeverOverGauge_", 160, 10))
      .child(memberOf("CCSprite", "ccbSpriteWaitTime_", 280, 10))
      .child(memberOf("CCLabelBMFont", "ccbLabelBMFontFeverRestTime_", 240, 10))
      .child(memberOf("CCLabelBMFont", "ccbLabelBMFontWaitRestTime_", 240, 10));
  return withTimelines(root, { "feverTime", "in", "attack_in", "attack_loop" });
}

// Used for both the life and the BP button, which differ in class and selector. Centred at (25,
// 20), the 50 x 40 button fills the whole part, so the tap area equals the part's size.
LayoutBuilder healButton(const char* className, const char* selector) {
  LayoutNode root(className);
  root.contentSize(50, 40).child(button("CCBPartsButtonSoundTap", "", selector, 0, 25, 20, 50, 40));
  return withTimelines(root, { "on", "off" });
}

// The buttons, each 90 wide, cover x 65 to 155 and 165 to 255, which leaves a gap of 10 between
// them. The hint node at x 160 stands above the middle of that gap.
LayoutBuilder attackButtons() {
  LayoutNode root("CCBPartsGvgBattleAttackButtons");
  root.contentSize(320, 60)
      .child(memberOf("CCNode", "ccbNodeHint_", 160, 55))
      .child(button("CCBPartsButtonSoundTap", "", "pressedAttack:", 0, 110, 30, 90, 44))
      .child(button("CCBPartsButtonSoundTap", "", "pressedFullAttack:", 0, 210, 30, 90, 44));
  return withTimelines(root, { "onAll", "onSingle", "off" });
}

// Only a sized root with three timelines; it binds no members.
LayoutBuilder doubleUpChance() {
  LayoutNode root("CCBPartsGvgBattleDoubleUpChance");
  root.contentSize(320, 200);
  return withTimelines(root, { "in", "result", "out" });
}

// The number sprite stands at the middle of the 120 x 40 part.
LayoutBuilder doubleUpNext() {
  LayoutNode root("CCBPartsGvgBattleDoubleUpNext");
  root.contentSize(120, 40).child(memberOf("CCSprite", "ccbSpriteNextNumber_", 60, 20));
  return withTimelines(root, { "showDouble", "outDouble" });
}

// Here the root class and the file name differ: the class is CCBPartsBasicAnim, while the list
// registers the layout as CCBGvgBattleBasicAnim. The battle screen uses that one file for its top,
// bottom and fever animations.
LayoutBuilder basicAnim() {
  LayoutNode root("CCBPartsBasicAnim");
  root.contentSize(100, 100);
  return withTimelines(root, { "Default Timeline" });
}

// Places the same team part twice, the user's at y 100 and the enemy's at y 300. Each is 300 wide
// at x 10, so 10 points stay free on either side.
LayoutBuilder prepare() {
  LayoutNode root("CCBPartsGvgPrepare");
  root.contentSize(320, 480)
      .child(subFile("ccbPartsGvgTeamUser_", "CCBPartsGvgTeam", 10, 100))
      .child(subFile("ccbPartsGvgTeamEnemy_", "CCBPartsGvgTeam", 10, 300));
  LayoutBuilder layout;
  // The index given to autoPlay counts the sequences of this builder, so 0 is the "start" timeline
  // added just before it. Another sequence put in front of it would take over the automatic start.
  layout.sequence("start", 1.0f).autoPlay(0).root(root);
  return layout;
}

// Has no timelines, so the bare builder is enough. The card node's origin at (10, 5) is where the
// cards' coordinates begin.
LayoutBuilder team() {
  LayoutNode root("CCBPartsGvgTeam");
  root.contentSize(300, 100).child(textLabel("ccbLabelTeamName_", 150, 80)).child(memberOf("CCNode", "ccbCardNode_", 10, 5));
  return LayoutBuilder().root(root);
}

// The root is a plain CCNode, as the part binds no members; the two timelines carry the side in
// their names.
LayoutBuilder allHeal() {
  LayoutNode root("CCNode");
  root.contentSize(320, 480);
  return withTimelines(root, { "Enemy_AllHeal", "Player_AllHeal" });
}

LayoutBuilder screen() {
  LayoutNode root("CCBSceneGvgBattle");
  // The order of the children is the drawing order: the backdrop comes first, each side's effects
  // follow the card they share a place with, and the buttons come last. The enemy's card stands at
  // y 250 and the player's at y 90. Both guild name buttons send pressedGuildName:, so the tags
  // 7001 (left) and 7002 (right) tell them apart, and each lies on its label's point, (90, 78) and
  // (230, 446), and has to move with it.
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(24, 30, 60))
      .child(subFile("ccbPartsGvgBattleEffectsBg_", "CCBPartsGvgBattleEffectsBg", 0, 0))
      .child(text("ccbLabelEndTime_", 160, 466, "--:--"))
      .child(text("ccbGuildNameRight_", 230, 446, ""))
      .child(subFile("ccbPartsGvgStatusNumEnemy_", "CCBPartsGvgStatusNum", 180, 410))
      .child(subFile("ccbPartsGvgBattleHeadTerop_", "CCBPartsGvgBattleHeadTerop", 0, 380))
      .child(subFile("ccbPartsGvgBattleCardEnemy_", "CCBPartsGvgBattleCard", 100, 250))
      .child(subFile("ccbPartsGvgBattleEffectsEnemy_", "CCBPartsGvgBattleEffects", 100, 250))
      .child(subFile("ccbPartsGvgBattleTeropEnemy_", "CCBPartsGvgBattleTerop", 0, 300))
      .child(subFile("ccbPartsGvgBattleNumPointRight_", "CCBPartsGvgBattleNumPoint", 240, 300))
      .child(subFile("ccbPartsGvgBattleMember_", "CCBPartsGvgBattleMember", 0, 220))
      .child(subFile("ccbPartsGvgFeverGauge_", "CCBPartsGvgFeverGauge", 0, 224))
      .child(subFile("ccbPartsGvgBattleCardPlayer_", "CCBPartsGvgBattleCard", 100, 90))
      .child(subFile("ccbPartsGvgBattleEffectsPlayer_", "CCBPartsGvgBattleEffects", 100, 90))
      .child(subFile("ccbPartsGvgBattleTerop_", "CCBPartsGvgBattleTerop", 0, 140))
      .child(subFile("ccbPartsGvgBattleNumPointLeft_", "CCBPartsGvgBattleNumPoint", 20, 140))
      .child(subFile("ccbPartsGvgBattleFootTerop_", "CCBPartsGvgBattleFootTerop", 0, 200))
      .child(subFile("ccbPartsGvgBattlePointTerop_", "CCBPartsGvgBattlePointTerop", 80, 180))
      .child(subFile("ccbPartsGvgBattleMedal_", "CCBPartsGvgBattleMedal", 160, 160))
      .child(text("ccbGuildNameLeft_", 90, 78, ""))
      .child(subFile("ccbPartsGvgStatusNumPlayer_", "CCBPartsGvgStatusNum", 180, 66))
      .child(memberOf("CCBPartsGaugeBarSprite", "ccbLifeGage_", 20, 8).anchorPoint(0, 0.5f))
      .child(text("ccbLifeLabel_", 60, 20, ""))
      .child(subFile("ccbPartsGvgHealBtn_", "CCBPartsGvgHealBtn", 0, 36))
      .child(subFile("ccbPartsGvgBpHealMenuBtn_", "CCBPartsGvgBpHealMenuBtn", 270, 36))
      .child(subFile("ccbPartsGvgBattleAttackButtons_", "CCBPartsGvgBattleAttackButtons", 0, 10))
      .child(subFile("ccbPartsGvgBattleLogWindow_", "CCBPartsGvgBattleLogWindow", 10, 320))
      .child(subFile("ccbFileGvgBattleAllHeal_", "CCBGvgBattleAllHeal", 0, 0))
      .child(subFile("ccbPartsGvgBattleDoubleUpChance_", "CCBPartsGvgBattleDoubleUpChance", 0, 140))
      .child(subFile("ccbPartsGvgBattleDoubleUpNext_", "CCBPartsGvgBattleDoubleUpNext", 200, 250))
      .child(memberOf("CCSprite", "ccbSpriteDoubleUpMedal1_", 40, 250))
      .child(memberOf("CCSprite", "ccbSpriteDoubleUpMedal2_", 28, 250).visible(false))
      .child(memberOf("CCSprite", "ccbSpriteNextNumber_", 260, 250))
      .child(subFile("ccbPartsBasicAnimTop_", "CCBGvgBattleBasicAnim", 160, 400))
      .child(subFile("ccbPartsBasicAnimBottom_", "CCBGvgBattleBasicAnim", 160, 100))
      .child(subFile("ccbPartsBasicAnimFever_", "CCBGvgBattleBasicAnim", 160, 240))
      .child(memberOf("CCNode", "ccbBbsBadge_", 300, 420))
      .child(button("CCBPartsButtonSoundTap", "", "pressedReload:", 0, 290, 466, 50, 24))
      .child(button("CCBPartsButtonSoundTap", "", "pressedMenu:", 0, 30, 466, 50, 24))
      .child(button("CCBPartsButtonSoundTap", "", "pressedBbs:", 0, 290, 430, 50, 24))
      .child(button("CCBPartsButtonSoundTap", "", "pressedBattleHistory:", 0, 30, 430, 50, 24))
      .child(button("CCBPartsButtonSoundTap", "", "pressedGuildName:", 7001, 90, 78, 120, 20))
      .child(button("CCBPartsButtonSoundTap", "", "pressedGuildName:", 7002, 230, 446, 120, 20));
  LayoutBuilder layout;
  // The order counts, because callback() picks its sequence by index: 4 is dobulUp_in, counted
  // from 0. It calls changeNext: at 0.6, inside that timeline's length of 0.8; the others last 0.5
  // and would end before it. A sequence inserted earlier shifts the index.
  layout.sequence("inFeverTime", 0.5f)
      .sequence("loopFeverTime", 0.5f)
      .sequence("endFeverTime", 0.5f)
      .sequence("idle", 0.5f)
      .sequence("dobulUp_in", 0.8f)
      .sequence("dobulUp_out", 0.5f)
      .callback(4, 0.6f, "changeNext:")
      .root(root);
  return layout;
}

}  // namespace

std::vector<std::pair<std::string, LayoutBuilder>> gvgBattleLayouts() {
  // Every sub-file that screen() and prepare() place has its entry here, under the same name with
  // .ccbi added, so a renamed part has to change in both places. The two effects parts have only a
  // class and timelines and are built in the list itself. The vector copies its entries from the
  // braced list, so the builders must be copyable.
  return {
    { "CCBSceneGvgBattle.ccbi", screen() },
    { "CCBPartsGvgBattleCard.ccbi", card() },
    { "CCBPartsGvgBattleMember.ccbi", members() },
    { "CCBPartsGvgBattleHeadTerop.ccbi", belt("CCBPartsGvgBattleHeadTerop") },
    { "CCBPartsGvgBattleFootTerop.ccbi", belt("CCBPartsGvgBattleFootTerop") },
    { "CCBPartsGvgBattleLogWindow.ccbi", logWindow() },
    { "CCBPartsGvgStatusNum.ccbi", statusNumber() },
    { "CCBPartsGvgBattleTerop.ccbi", terop() },
    { "CCBPartsGvgBattleNumPoint.ccbi", numberPoint() },
    { "CCBPartsGvgBattleEffects.ccbi", withTimelines(LayoutNode("CCBPartsGvgBattleEffects"), { "damage", "win", "lose" }) },
    { "CCBPartsGvgBattleEffectsBg.ccbi",
      withTimelines(LayoutNode("CCBPartsGvgBattleEffectsBg"), { "Player_resonance", "Enemy_resonance", "default" }) },
    { "CCBPartsGvgBattlePointTerop.ccbi", pointTerop() },
    { "CCBPartsGvgBattleMedal.ccbi", medal() },
    { "CCBPartsGvgFeverGauge.ccbi", feverGauge() },
    { "CCBPartsGvgHealBtn.ccbi", healButton("CCBPartsGvgHealBtn", "pressedHealLife:") },
    { "CCBPartsGvgBpHealMenuBtn.ccbi", healButton("CCBPartsGvgBpHealMenuBtn", "pressedHealBp:") },
    { "CCBPartsGvgBattleAttackButtons.ccbi", attackButtons() },
    { "CCBPartsGvgBattleDoubleUpChance.ccbi", doubleUpChance() },
    { "CCBPartsGvgBattleDoubleUpNext.ccbi", doubleUpNext() },
    { "CCBGvgBattleBasicAnim.ccbi", basicAnim() },
    { "CCBPartsGvgPrepare.ccbi", prepare() },
    { "CCBPartsGvgTeam.ccbi", team() },
    { "CCBGvgBattleAllHeal.ccbi", allHeal() },
  };
}

}  // namespace devlayouts
