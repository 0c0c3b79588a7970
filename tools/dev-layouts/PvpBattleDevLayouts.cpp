// @file The development layouts of the battle playback and of the field's parts.
#include "tools/dev-layouts/PvpBattleDevLayouts.h"

#include <string>

#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DramaDevLayouts.h"

namespace devlayouts {

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutKeyframe;
using testsupport::LayoutNode;
using testsupport::documentMember;
using P = PvpBattlePoints;

// These names are used twice, in the layouts and in the table of pvpBattleImages(). Sharing the
// constants keeps a sprite and its placeholder from drifting apart.
constexpr const char* kCardImage = "pvp_dev_battle_card.png";
constexpr const char* kGaugeImage = "pvp_dev_battle_gauge.png";
constexpr const char* kArrowImage = "pvp_dev_battle_arrow.png";
// The thumbnail's two holders the part fills itself (results and the paralysis mark).
constexpr int kThumbResultHolderTag = 67777;
// The two holders have no member name, so the tag is the only way to find them. The numbers must
// equal those the thumbnail part searches for.
constexpr int kThumbMarkHolderTag = 67893;
// This is the number of cards on each side. The loops count from 0, while the member names built
// from them count from 1.
constexpr int kSlots = 5;

// A layout whose timelines each last `seconds`, in the order given (ids 0, 1, ...).
LayoutBuilder timed(const LayoutNode& root, const std::vector<std::string>& timelines, float seconds = P::kStepSeconds) {
  // The id of a timeline is its place in the list. Calls that take ids, such as animate() and
  // callback(), depend on that order, so a name put in the middle shifts every id after it.
  LayoutBuilder builder;
  for (const std::string& name : timelines) builder.sequence(name, seconds);
  return builder.root(root);
}

// Without an image the sprite gets a member, a place and a centred anchor but no picture, which is
// the case for sprites whose picture depends on the battle.
LayoutNode sprite(const std::string& member, float x, float y, const char* image = nullptr) {
  LayoutNode made = documentMember("CCSprite", member);
  made.position(x, y).anchorPoint(0.5f, 0.5f);
  if (image) made.propSpriteFrame("displayFrame", "", image);
  return made;
}

// The layer is opaque and has no member, so nothing can address it by name later; it serves as a
// fixed backing. Layers that must be reached by code are built with documentMember() instead.
LayoutNode colour(float x, float y, float width, float height, unsigned char r, unsigned char g, unsigned char b) {
  LayoutNode made("CCLayerColor");
  made.position(x, y).contentSize(width, height).propColor3("color", r, g, b).propByte("opacity", 255);
  return made;
}

// Unlike a label with a member, this text is fixed in the layout and can't be changed by name. It
// stands in where a logo or caption would otherwise be empty.
LayoutNode word(const char* text, float x, float y, float size = 14) {
  LayoutNode made("CCLabelTTF");
  made.position(x, y).propText("string", text).propFloatScale("fontSize", size, kCCBScaleTypeAbsolute);
  return made;
}

// A word hidden until a timeline with one of those ids runs; a passing one hides again at its end.
LayoutNode shownBy(LayoutNode made, std::initializer_list<int> sequenceIds, bool passing = false) {
  // The node starts hidden and each listed timeline switches it on at time 0. A passing word gets
  // a second key at 0.9 of the step length, so it needs timelines of that length, which timed()
  // uses by default. With an empty id list the node simply stays hidden.
  made.visible(false);
  for (int id : sequenceIds) {
    std::vector<LayoutKeyframe> keys = { LayoutKeyframe::check(0, true) };
    if (passing) keys.push_back(LayoutKeyframe::check(P::kStepSeconds * 0.9f, false));
    made.animate(id, "visible", kCCBPropTypeCheck, keys);
  }
  return made;
}

// ---- one card slot ----

std::vector<std::string> thumbTimelines() {
  std::vector<std::string> names;
  // Each side gets the same 13 names, followed by six without a side, 32 in all. The ids follow
  // from that: "Player_Damage" is 0, "Enemy_Damage" is 13 and "kizetu_Grayout" is 26.
  for (const char* side : { "Player_", "Enemy_" }) {
    for (const char* name : { "Damage", "Heal", "AtkUp", "AtkDown", "DefUp", "DefDown", "AtkDefUp", "AtkDefDown",
                              "Counter", "Skill_Attack", "SuperCooperation", "Normal_Attack", "linkageEffect" }) {
      // One operand has to be a std::string, because two character pointers can't be joined with a
      // plus.
      names.push_back(side + std::string(name));
    }
  }
  for (const char* name : { "kizetu_Grayout", "GrayOut", "Normal_Thumb", "BonusCutin_Thumb", "Poison", "Regene" }) {
    names.push_back(name);
  }
  return names;
}

LayoutBuilder numberCount(const char* className) {
  // Damage and healing share this tree and differ only in the root class, so the list is called
  // damageList_ in both. Its eight digit sprites all start at the list's origin and must be spread
  // out once the number is known.
  LayoutNode list = documentMember("CCNode", "damageList_");
  list.position(P::kSlotWidth / 2, 40);
  for (int place = 1; place <= 8; ++place) list.child(sprite("ccbSprite" + std::to_string(place) + "_", 0, 0));
  LayoutNode root(className);
  root.child(list);
  return timed(root, { "Default Timeline" });
}

LayoutBuilder thumb() {
  // The backing tile covers 1 to 57 across and 12 to 68 up, so its middle is 29, 40, the point
  // used for the card, the effects and both tagged holders. The black layer repeats the tile's
  // place and size to dim exactly that area, and starts hidden. The gauge is anchored on the left
  // at x 1, so it shortens from the right.
  LayoutNode root("CCBPartsPvpThumb");
  root.contentSize(P::kSlotWidth, P::kSlotHeight)
      .child(documentMember("CCNode", "ccNodeThumbShadow_"))
      .child(colour(1, 12, 56, 56, 70, 70, 90))
      .child(sprite("ccbHpGauge_", 1, 5, kGaugeImage).anchorPoint(0, 0.5f))
      .child(documentMember("CCNode", "ccbNodeBelovedMaxEffect_").position(29, 40))
      .child(sprite("ccbCharaterThumbnail_", 29, 40, kCardImage))
      .child(subFile("ccbPartsPvpDamageCount_", "CCBPartsPvpDamageCount.ccb", 0, 0))
      .child(subFile("ccbPartsPvpHealCount_", "CCBPartsPvpHealCount.ccb", 0, 0))
      .child(documentMember("CCNode", "ccbPartsPvpDamageEffectSingle_").position(29, 40))
      .child(documentMember("CCNode", "ccbKizunaBurst_").position(29, 40).visible(false))
      .child(documentMember("CCNode", "ccbNodeEffectParent_").position(29, 40))
      .child(documentMember("CCLayerColor", "ccbLayerColorBlack_")
                 .position(1, 12)
                 .contentSize(56, 56)
                 .propColor3("color", 0, 0, 0)
                 .propByte("opacity", 160)
                 .visible(false))
      .child(documentMember("CCNode", "ccbNodeStatusBadge_").position(6, 62))
      .child(LayoutNode("CCNode").tag(kThumbResultHolderTag).position(29, 40))
      .child(LayoutNode("CCNode").tag(kThumbMarkHolderTag).position(29, 40));
  return timed(root, thumbTimelines());
}

LayoutBuilder statusBadge() {
  // The badge, its cross and its number are separate sprites, so each can be changed alone. The
  // number sits near the lower right corner of the 12 by 12 area, and no picture is set for any of
  // the three.
  LayoutNode root("CCBPartsPvpThumbStatusBadge");
  root.contentSize(12, 12)
      .child(sprite("ccbSpriteBadge_", 6, 6))
      .child(sprite("ccbSpriteCross_", 6, 6))
      .child(sprite("ccbSpriteNumber_", 10, 2));
  return timed(root, { "Default Timeline", "CureSuccess", "CureFailed" });
}

// ---- statuses ----

LayoutBuilder statusNumber() {
  LayoutNode root("CCBPartsPvpStatusNum");
  // Place 0 is the lowest digit and stands furthest right, at x 150; each higher place moves 12 to
  // the left, down to 54 for place 8. A number can grow without moving the digits already shown.
  for (int place = 0; place < 9; ++place) root.child(sprite("ccbNum" + std::to_string(place) + "_", 150 - 12.0f * place, 0));
  // The change is also filled from the right, from 250 down to 180 in steps of 10. The plus and
  // minus digits share their places, as do both signs at 160, so only one set may be visible at a
  // time.
  for (int place = 0; place < 8; ++place) {
    root.child(sprite("ccbNumPlus" + std::to_string(place) + "_", 250 - 10.0f * place, 0));
    root.child(sprite("ccbNumMinus" + std::to_string(place) + "_", 250 - 10.0f * place, 0));
  }
  root.child(sprite("ccbPlus_", 160, 0)).child(sprite("ccbMinus_", 160, 0));
  std::vector<std::string> timelines = { "Default Timeline" };
  // A timeline name carries one zero for each digit of the change. After the default at id 0,
  // "CountUp_0" to "CountUp_00000000" take ids 1 to 8 and the "CountDown_" names 9 to 16, so a
  // fall of three digits plays "CountDown_000" with id 11.
  for (const char* way : { "CountUp_", "CountDown_" }) {
    for (int zeros = 1; zeros <= 8; ++zeros) timelines.push_back(way + std::string(static_cast<size_t>(zeros), '0'));
  }
  return timed(root, timelines);
}

LayoutBuilder statusUser() {
  // The coloured strip is added first to lie behind the name and the number. The number part
  // starts at x 100, so its lowest digit at 150 appears at 250 in this strip.
  LayoutNode root("CCBPartsPvpStatusUser");
  root.contentSize(kDesignWidth, 40)
      .child(colour(0, 0, kDesignWidth, 40, 30, 30, 50))
      .child(label("ccbUserName_", 80, 20, 14))
      .child(subFile("ccbPartsUserAttackPoint_", "CCBPartsPvpStatusNum.ccb", 100, 20));
  return timed(root, { "Default", "bonus", "penalty", "opening", "seiretu" });
}

// ---- cut-ins ----

LayoutBuilder bonusCutin() {
  // "Idle" has to stay first: it takes id 0, which the word below leaves out, so nothing shows
  // while the cut-in rests. A further bonus timeline also needs its id in that list, or it would
  // play without a visible word.
  const std::vector<std::string> timelines = { "Idle",           "cutin_KizunaBakuhatu", "cutin_Tokusei",
                                               "cutin_Birthday", "cutin_Oshimen",        "cutin_ComboBonus",
                                               "cutin_Shisetsu", "cutin_FeverBonus",     "cutin_Yakusyoku" };
  LayoutNode root("CCBPartsPvpCutinBase");
  root.child(shownBy(word("BONUS", 0, 0, 20), { 1, 2, 3, 4, 5, 6, 7, 8 }, true));
  return timed(root, timelines);
}

// The part has no children at all; only its three timelines are needed, so that playing a side's
// effect starts and ends.
LayoutBuilder sideCutin() {
  return timed(LayoutNode("CCBPartsPvpCutinThumbEffect"), { "Idle", "PlayerEffect", "EnemyEffect" });
}

LayoutBuilder backMember() {
  // The card starts hidden and has no picture yet. There is no idle timeline here, so the first
  // one, for the player's side, has id 0.
  LayoutNode root("CCBPartsPvpCutinBackMember");
  root.child(sprite("ccSpriteCard_", 0, 0).visible(false));
  return timed(root, { "Player_BackBonus", "Enemy_BackBonus" });
}

LayoutBuilder linkage() {
  // The three cards start hidden, since a link may involve two or three of them. Name and detail
  // each exist in white and in black, one point apart, which gives the text a shadow; both labels
  // of a pair must be given the same text.
  LayoutNode root("CCBPartsPvpCutinLinkageSkill");
  root.child(sprite("ccSpriteLeftCard_", -60, 0).visible(false))
      .child(sprite("ccSpriteCenterCard_", 0, 0).visible(false))
      .child(sprite("ccSpriteRightCard_", 60, 0).visible(false))
      .child(label("ccbLabelSkillNameWhite_", 0, -40, 14))
      .child(label("ccbLabelSkillNameBlack_", 1, -41, 14))
      .child(label("ccbLabelSkillDetailWhite_", 0, -58))
      .child(label("ccbLabelSkillDetailBlack_", 1, -59));
  // The same effect part is placed four times under different members, so that each instance can
  // run its own timeline independently of the others.
  for (const char* effect :
       { "ccbPartsSkillEffectRed_", "ccbPartsSkillEffectRed2_", "ccbPartsSkillEffectBlue_", "ccbPartsSkillEffectBlue2_" }) {
    root.child(subFile(effect, "CCBPartsEffectLinkage.ccb", 0, 0));
  }
  return timed(root, { "Idle", "Player_2Linkage", "Enemy_2Linkage", "Player_3Linkage", "Enemy_3Linkage" });
}

LayoutBuilder cardSkill() {
  // The card and the support caption start hidden, because which of them is needed depends on the
  // kind of skill. The texts again come in white and black pairs that have to be set together.
  LayoutNode root("CCBPartsPvpCardSkill");
  root.child(sprite("ccbSpriteCard_", -80, 0).visible(false))
      .child(label("ccbLabelSkillNameWhite_", 20, 10, 14))
      .child(label("ccbLabelSkillNameBlack_", 21, 9, 14))
      .child(label("ccbLabelSkillDetailWhite_", 20, -10))
      .child(label("ccbLabelSkillDetailBlack_", 21, -11))
      .child(subFile("ccbNodePvpSRareSkillEffect_", "CCBPartsPvpSkillRareEffect.ccb", 0, 0))
      .child(subFile("ccbLinePositionSprite_", "CCBPartsPvpSkillLineMarker.ccb", 0, 0))
      .child(sprite("ccbSpriteSupportSkillName_", 20, 28).visible(false));
  std::vector<std::string> timelines = { "Idle" };
  // After "Idle" at id 0 the enemy's three kinds take ids 1 to 3 and the player's 4 to 6, so
  // "P_Skill_SRare" is 4.
  for (const char* side : { "E", "P" }) {
    for (const char* kind : { "_Skill_SRare", "_Skill_NoRare", "_Skill_Support" }) timelines.push_back(side + std::string(kind));
  }
  return timed(root, timelines);
}

LayoutBuilder lineMarker() {
  std::vector<std::string> marks;
  // A line is chosen by playing its timeline: "e1" to "e5" have ids 0 to 4 and "p1" to "p5" have 5
  // to 9. The 5 is written out here and not taken from kSlots, so both must be changed together.
  for (const char* side : { "e", "p" }) {
    for (int line = 1; line <= 5; ++line) marks.push_back(side + std::to_string(line));
  }
  return timed(LayoutNode("CCNode"), marks);
}

// The only timeline has id 0 and switches the word on. The word isn't a passing one, so it stays
// visible after the timeline has ended. The timeline's name comes from the caller because the
// logos differ, down to "start" and "Start".
LayoutBuilder logo(const char* className, const char* text, const char* timeline) {
  LayoutNode root(className);
  root.child(shownBy(word(text, 0, 0, 40), { 0 }));
  return timed(root, { timeline });
}

LayoutBuilder skipButton() {
  // The button has no picture of its own, so the coloured layer and the word below it make it
  // visible. All of them use the same size constants, which keeps the touch area equal to what is
  // drawn.
  LayoutNode root("CCBPartsCommonTabBtn");
  root.contentSize(P::kSkipWidth, P::kSkipHeight)
      .child(colour(0, 0, P::kSkipWidth, P::kSkipHeight, 90, 90, 120))
      .child(word("SKIP", P::kSkipWidth / 2, P::kSkipHeight / 2))
      .child(button("CCControlButton", "", "commonTabBtnClicked:", 0, P::kSkipWidth / 2, P::kSkipHeight / 2,
                    P::kSkipWidth, P::kSkipHeight));
  return LayoutBuilder().root(root);
}

LayoutBuilder speedUp() {
  // The button fills the whole 60 by 32 area around its centre at 30, 16. The timelines "Normal"
  // and "Fast" stand for the two states and have no keyframes, so both look the same here.
  LayoutNode root("CCBPartsPvpSeasonSpeedUp");
  root.contentSize(60, 32).child(button("CCControlButton", "", "pressSpeedUp:", 0, 30, 16, 60, 32));
  return timed(root, { "Normal", "Fast" });
}

LayoutBuilder background() {
  // A plain colour over the whole screen takes the place of the arena. The six phase timelines
  // leave it unchanged but have to exist, since the scene's phases are played on this part by
  // name.
  LayoutNode root("CCBPartsPvpBattleBG");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(documentMember("CCLayerColor", "ccbNodeBG_")
                 .contentSize(kDesignWidth, kDesignHeight)
                 .propColor3("color", 35, 55, 45)
                 .propByte("opacity", 255));
  return timed(root, { "Opening", "BattleStart", "PlayerBonus", "EnemyBonus", "PlayerSkill", "EnemySkill" });
}

// ---- the scene ----

LayoutNode slots(LayoutNode root, const char* prefix, float y) {
  // The prefix ends in a zero, so slot 0 of "chara0" becomes "chara01_" and slot 4 becomes
  // "chara05_". That pattern holds for up to nine slots; a tenth would read "chara010_".
  for (int slot = 0; slot < kSlots; ++slot) {
    root.child(subFile(prefix + std::to_string(slot + 1) + "_", "CCBPartsPvpThumb.ccb", P::kSlotX + P::kSlotStep * slot, y));
  }
  return root;
}

// The opening "opening" (long enough for a tap), the line-up, the start, the bonus phases, the
// skill timelines and the result. "chara_seiretu" calls the line-up voice, "chara_start" the start call.
LayoutBuilder battleScene() {
  LayoutNode root("CCBScenePvpBattleAnime");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(subFile("ccNodeBG_", "CCBPartsPvpBattleBG.ccb", 0, 0))
      .child(documentMember("CCNode", "ccbNodeRankBG_"));
  // slots() works on a copy and returns it, so the result must be assigned back or the cards would
  // be lost. The enemy's row is added first and therefore lies under the player's where they meet.
  root = slots(root, "enemyChara0", P::kEnemySlotY);
  root = slots(root, "chara0", P::kPlayerSlotY);
  root.child(subFile("ccbPartsPvpStatusEnemy_", "CCBPartsPvpStatusUser.ccb", 0, 400))
      .child(subFile("ccbPartsPvpStatusPlayer_", "CCBPartsPvpStatusUser.ccb", 0, 50));
  // The three arrows form a column at x 300 with 30 points between them. They start hidden.
  const float arrowY[] = { 200, 230, 260 };
  for (int i = 0; i < 3; ++i) {
    root.child(sprite("ccbArrow0" + std::to_string(i + 1) + "_", 300, arrowY[i], kArrowImage).visible(false));
  }
  // Four instances of the bonus cut-in lie on the same point, each with its own member and its own
  // timelines, so one can still be running when the next starts.
  for (int i = 0; i < 4; ++i) root.child(subFile("ccbBonus0" + std::to_string(i + 1) + "_", "CCBPartsPvpCutinBase.ccb", 160, 240));
  // What follows lies above the cards, as it is added later. The skip holder is moved back by half
  // the button's size so that the button's middle lands on kSkipX and kSkipY. Its inner part stays
  // at 0, 0, which lets code hide or move the holder with the button in it.
  root.child(subFile("ccbCutin_", "CCBPartsPvpCutinThumbEffect.ccb", 160, 240))
      .child(subFile("ccbCutInBackMember_", "CCBPartsPvpCutinBackMember.ccb", 160, 240))
      .child(documentMember("CCNode", "ccbNodeSkillCutin_").position(160, 240))
      .child(subFile("ccbPartsPvpCardSkill_", "CCBPartsPvpCardSkill.ccb", 160, 240))
      .child(subFile("ccbPartsPvpSkillEffectAll_", "CCBPartsPvpSkillEffectAll.ccb", 160, 240))
      .child(documentMember("CCNode", "ccbNodeMinivothBonus_").position(160, 240))
      .child(subFile("ccbPartsPvpCutinLinkageSkill_", "CCBPartsPvpCutinLinkageSkill.ccb", 160, 240))
      .child(documentMember("CCNode", "ccbNodeSuperCooperation_").position(160, 240))
      .child(subFile("ccNodeWin_", "CCBLogoWin.ccb", 160, 240))
      .child(subFile("ccNodeLose_", "CCBLogoLose.ccb", 160, 240))
      .child(subFile("ccbPartsPvpLogoRankUp_", "CCBPartsPvpLogoRankUp.ccb", 160, 300))
      .child(documentMember("CCNode", "ccbSkipNode_")
                 .position(P::kSkipX - P::kSkipWidth / 2, P::kSkipY - P::kSkipHeight / 2)
                 .child(subFile("ccbPartsCommonTabBtn_", "CCBPartsCommonTabBtn.ccb", 0, 0)))
      .child(subFile("ccbPartspvpSeasonSpeedUp_", "CCBPartsPvpSeasonSpeedUp.ccb", 30, 30));

  LayoutBuilder builder;
  // "opening" takes id 0 and has its own length; the names in the loop follow from id 1, each with
  // the common step length. The linkage and back-member bonuses have no "P_" in front, while their
  // counterparts start with "E_", so a name can't be built from a side prefix alone.
  builder.sequence("opening", P::kOpeningSeconds);
  for (const char* name : { "chara_seiretu", "chara_start", "SkillAttackCard", "SkillAttackCutin", "WIN", "LOSE",
                            "P_Limitbreak_bonus", "P_ETC_bonus", "P_Shisetsu_bonus", "Linkage_bonus",
                            "BackMember_bonus", "P_minivoth_bonus", "E_Limitbreak_bonus", "E_ETC_bonus",
                            "E_Shisetsu_bonus", "E_Linkage_bonus", "E_BackMember_bonus", "E_minivoth_bonus" }) {
    builder.sequence(name, P::kStepSeconds);
  }
  // Ids 1 and 2 are "chara_seiretu" and "chara_start" from the loop above, so these calls break if
  // a name is put in front of them. Each fires 0.05 seconds into its timeline.
  builder.callback(1, 0.05f, "voiceSeiretu:").callback(2, 0.05f, "voiceHajime:");
  return builder.root(root);
}

}  // namespace

std::vector<std::pair<std::string, LayoutBuilder>> pvpBattleLayouts() {
  std::vector<std::pair<std::string, LayoutBuilder>> out;
  out.emplace_back("CCBScenePvpBattleAnime.ccbi", battleScene());
  out.emplace_back("CCBPartsPvpBattleBG.ccbi", background());
  out.emplace_back("CCBPartsPvpThumb.ccbi", thumb());
  out.emplace_back("CCBPartsPvpDamageCount.ccbi", numberCount("CCBPartsPvpDamageCount"));
  out.emplace_back("CCBPartsPvpHealCount.ccbi", numberCount("CCBPartsPvpHealCount"));
  out.emplace_back("CCBPartsPvpThumbStatusBadge.ccbi", statusBadge());
  // These effects need only a default timeline that starts and ends, so one bare node serves all
  // four and just the file name changes.
  for (const char* effect :
       { "CCBPartsEffectNormalAttack", "CCBPartsEffectHeal", "CCBPartsEffect_Poison_S1", "CCBPartsEffectCure" }) {
    out.emplace_back(std::string(effect) + ".ccbi", timed(LayoutNode("CCNode"), { "Default Timeline" }));
  }
  out.emplace_back("CCBPartsPvpStatusUser.ccbi", statusUser());
  out.emplace_back("CCBPartsPvpStatusNum.ccbi", statusNumber());
  out.emplace_back("CCBPartsPvpCutinBase.ccbi", bonusCutin());
  out.emplace_back("CCBPartsPvpCutinThumbEffect.ccbi", sideCutin());
  out.emplace_back("CCBPartsPvpCutinBackMember.ccbi", backMember());
  out.emplace_back("CCBPartsPvpCutinLinkageSkill.ccbi", linkage());
  out.emplace_back("CCBPartsEffectLinkage.ccbi", timed(LayoutNode("CCNode"), { "Player", "Enemy" }));
  out.emplace_back("CCBPartsPvpCardSkill.ccbi", cardSkill());
  out.emplace_back("CCBPartsPvpSkillRareEffect.ccbi", timed(LayoutNode("CCNode"), { "Default Timeline" }));
  out.emplace_back("CCBPartsPvpSkillLineMarker.ccbi", lineMarker());
  // This part is built without timed() and so has a root of its class but no timeline.
  out.emplace_back("CCBPartsPvpSkillEffectAll.ccbi", LayoutBuilder().root(LayoutNode("CCBPartsPvpSkillEffectAll")));
  out.emplace_back("CCBLogoWin.ccbi", logo("CCNode", "WIN", "start"));
  out.emplace_back("CCBLogoLose.ccbi", logo("CCNode", "LOSE", "Start"));
  // The layout is kept in a variable so that a callback can be added to its only timeline, id 0,
  // which calls the sound selector after 0.1 seconds. The other two logos have no callback.
  LayoutBuilder rankUp = logo("CCBPartsPvpLogoRankUp", "RANK UP", "Default Timeline");
  out.emplace_back("CCBPartsPvpLogoRankUp.ccbi", rankUp.callback(0, 0.1f, "rankUpSe:"));
  out.emplace_back("CCBPartsCommonTabBtn.ccbi", skipButton());
  out.emplace_back("CCBPartsPvpSeasonSpeedUp.ccbi", speedUp());
  return out;
}

// The list is built once, on the first call, and the reference stays valid afterwards. Only
// pictures that the layouts above name through the constants are listed; sprites created without
// an image have no entry.
const std::vector<PlaceholderImage>& pvpBattleImages() {
  static const std::vector<PlaceholderImage> s_images = {
    { kCardImage, 52, 52, 170, 140, 90 },
    { kGaugeImage, 56, 5, 80, 210, 90 },
    { kArrowImage, 16, 16, 230, 200, 60 },
  };
  return s_images;
}

}  // namespace devlayouts
