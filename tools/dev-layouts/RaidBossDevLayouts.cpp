// @file The development layouts of the raid boss playback: the scene, its small parts, the boss figure, badges, effects and the damage-number sheet.
#include <cstdio>
#include <string>

#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/DramaDevLayouts.h"
#include "tools/dev-layouts/QuestDevLayouts.h"
#include "tools/dev-layouts/RaidDevLayouts.h"
#include "engine/ui/CCControlTypes.h"

namespace devlayouts {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::documentMember;

namespace {

// Shared length of the timelines built in this file. BonusAnimation is the exception: it takes
// S::kBonusSeconds, since it has to hold the callbacks of six badges one after another.
constexpr float kTimeline = 0.5f;
constexpr float kWidth = 320, kHeight = 480;
// One digit cell of the damage-number sheet. The frame rectangles, the cell offsets in
// raidBossDataFiles() and the picture size in raidBossImages() are all worked out from these two
// values, so the plist and its 120 x 80 picture change together.
constexpr int kDigitWidth = 12, kDigitHeight = 16;

// x and y are in the coordinates of whichever node the result is added to. The node comes back by
// value, so callers can chain size, anchor or visibility before handing it to a parent.
LayoutNode memberAt(const char* className, const std::string& name, float x, float y) {
  LayoutNode node = documentMember(className, name);
  node.position(x, y);
  return node;
}

// The timelines are added in list order, and that order matters wherever one is addressed by
// number, as bossScene() does for its callbacks. None is set to play by itself, unlike in
// damageNumber() and the badges.
LayoutBuilder timelines(const LayoutNode& root, std::initializer_list<const char*> names) {
  LayoutBuilder builder;
  for (const char* name : names) builder.sequence(name, kTimeline);
  return builder.root(root);
}

// A deck slot: its card node holding the image node, the attack effect and the red filter.
LayoutNode deckSlot(int number) {
  const std::string n = std::to_string(number);
  // Five columns 60 apart: slot 1 gets x 20, slot 2 gets 20 + 30 * 1 * 2 = 80 and slot 5 gets 260.
  // The modulo wraps, so slot 6 is back at 20 and only the row test on the next line keeps it off
  // slot 1.
  const float x = 20.0f + 30.0f * static_cast<float>((number - 1) % 5) * 2.0f;
  const float y = number <= 5 ? RaidDevBossScene::kFrontY : RaidDevBossScene::kBackY;
  LayoutNode slot = memberAt("CCNode", "ccbCharaNode" + n, x, y);
  // The effect and the red filter are siblings of the image, not its children, so hiding the image
  // does not hide them. Both start hidden at (23, 23), half of the image's 46 x 46 size. Member
  // names are plain strings that the compiler cannot check, so keep their spelling exactly.
  slot.child(memberAt("CCNode", "ccbCharaImage" + n, 0, 0).contentSize(46, 46))
      .child(memberAt("CCNode", "ccbAttackEffect" + n, 23, 23).visible(false))
      .child(memberAt("CCSprite", "ccbCharaRedFileter" + n, 23, 23).visible(false));
  return slot;
}

// Both scene buttons send the same "pressed:" selector, so the tag tells them apart: 200 for
// ccbScreen and 100 for ccbSkipButton.
LayoutNode sceneButton(const char* name, int tag, float x, float y, float width, float height) {
  return button("CCControlButton", name, "pressed:", tag, x, y, width, height);
}

// The playback; the rescue form adds the class badge node, the gauge's icons and success mark,
// the win's balloons and its "Challenge" intro.
LayoutBuilder bossScene(const char* className, bool rescue) {
  using S = RaidDevBossScene;
  // The sub-files are referred to with the extension .ccb but registered with .ccbi:
  // CCBPartsRaidBossDamage.ccb here is the CCBPartsRaidBossDamage.ccbi entry of raidBossLayouts().
  // Renaming one means renaming the other. The gauge bars are anchored at their left middle, so
  // their left end stays at x 10 whatever their width.
  LayoutNode top("CCNode");
  top.tag(300)
      .child(memberAt("CCNode", "ccbBossNode", 60, 200))
      .child(memberAt("CCSprite", "ccbRareFlag", 40, 420).visible(false))
      .child(memberAt("CCLabelBMFont", "ccbBossHpLabel", 160, 440).propText("string", ""))
      .child(textLabel("ccbBossName", 100, 460))
      .child(textLabel("ccbBossLevel", 260, 460))
      .child(memberAt("CCBPartsGaugeBarSprite", "ccbBossHitPointBar", 10, 430).anchorPoint(0, 0.5f))
      .child(memberAt("CCNode", "ccbOverKillEffectAction_", 160, 300).visible(false))
      .child(memberAt("CCBPartsQuestBossActionCtrl", "ccbOverKillEffect_", 160, 300)
                 .child(LayoutNode("CCBFile").propCCBFile("ccbFile", "CCBPartsQuestBossAction.ccb")))
      .child(testsupport::documentSubFile("ccbDamageNode_", "CCBPartsRaidBossDamage.ccb").position(160, 320))
      .child(testsupport::documentSubFile("ccbCardAttackEffect", "CCBPartsRaidBossCardAttackEffect.ccb").position(160, 300))
      .child(testsupport::documentSubFile("ccbBossBuffNode_", "CCBPartsRaidBuff.ccb").position(160, 300).visible(false));
  // Six empty holders, 52 apart, at x 30, 82 and so on up to 290. Their number matches the six
  // badges of the callback loop at the end of this function, so change both together.
  for (int i = 1; i <= 6; ++i) {
    top.child(memberAt("CCNode", "ccbBonusAnime" + std::to_string(i), 30.0f + 52.0f * static_cast<float>(i - 1), 380));
  }
  LayoutNode turns = memberAt("CCNode", "ccbTurnAnimationNode", 160, 240);
  // These sprites carry no member name and are told apart by tag alone, from 1 to kTurnBadges; 0
  // is not used. They all start hidden.
  for (int tag = 1; tag <= S::kTurnBadges; ++tag) turns.child(LayoutNode("CCSprite").tag(tag).visible(false));
  LayoutNode bottom("CCNode");
  bottom.tag(301)
      .child(memberAt("CCBPartsGaugeBarSprite", "ccbCardHitPointBar", 10, 150).anchorPoint(0, 0.5f))
      .child(textLabel("ccbCardAttackCountMole_", 260, 160))
      .child(textLabel("ccbCardAttackCountDenom_", 300, 160))
      .child(memberAt("CCSprite", "ccbSpriteStatus_", 160, 170).visible(false))
      .child(testsupport::documentSubFile("ccbCardBuffNode_", "CCBPartsRaidBuff.ccb").position(160, 100).visible(false));
  for (int number = 1; number <= 10; ++number) bottom.child(deckSlot(number));
  // The additions go into top before root takes it below, so keep any new rescue member in this
  // block or earlier.
  if (rescue) {
    top.child(memberAt("CCNode", "ccbNodeClassChallenge_", 160, 360))
        .child(memberAt("CCSprite", "ccbSpriteIconBottom_", 100, 415))
        .child(memberAt("CCSprite", "ccbSpriteIconCenter_", 180, 415))
        .child(memberAt("CCSprite", "ccbSpriteIconTop_", 260, 415))
        .child(memberAt("CCSprite", "ccbSpriteSuccess_", 300, 430))
        .child(memberAt("CCSprite", "ccbSpriteHukidashiBG_", 220, 330))
        .child(memberAt("CCSprite", "ccbSpriteHukidashiMessage_", 220, 330));
  }
  LayoutNode root(className);
  // With equal z order, cocos2d draws children in the order they are added. The backdrop therefore
  // comes first, behind everything else, and the skip button comes after the full-screen button
  // that covers the whole 320 x 480 scene.
  root.contentSize(kWidth, kHeight)
      .child(backdrop(60, 20, 30))
      .child(top)
      .child(turns)
      .child(bottom)
      .child(memberAt("CCNode", "ccbParticleNode_", 160, 240))
      .child(sceneButton("ccbScreen", 200, kWidth / 2, kHeight / 2, kWidth, kHeight))
      .child(sceneButton("ccbSkipButton", 100, S::kSkipX, S::kSkipY, 60, 30))
      .child(testsupport::documentSubFile("ccbTapButton_", "CCBPartsRaidBossAttackBtn.ccb").position(160, 240))
      .child(testsupport::documentSubFile("ccbPartsPvpCardSkill_", "CCBPartsPvpCardSkill.ccb").position(0, 200));
  LayoutBuilder builder;
  // The position in this list is the timeline's number, counted from 0, and BonusAnimation is
  // number 2. Inserting a name before it would put the badge callbacks below on the wrong timeline
  // unless kBonusAnimation is changed too.
  for (const char* name : { "allVisibleOff", "inCardEffect", "BonusAnimation", "BonusEFAnimation", "TuneAnimation",
                            "cardAttackEffect", "cardShake", "AttackDefenseUpDown", "Recovery", "winAnimation",
                            "loseAnimation" }) {
    // The std::string makes this a comparison of text; two const char* would be compared by
    // address.
    builder.sequence(name, std::string(name) == "BonusAnimation" ? S::kBonusSeconds : kTimeline);
  }
  // Added after the eleven common timelines, it becomes number 11 and leaves their numbers the
  // same in both forms.
  if (rescue) builder.sequence("Challenge", kTimeline);
  // Each badge in turn: its sound as it comes in, its end when it has settled.
  constexpr int kBonusAnimation = 2;
  // Badge b starts at b * kBadgeStep + 0.05 and ends at (b + 1) * kBadgeStep - 0.05, which leaves
  // 0.1 between one badge's end and the next one's start. The step must stay above 0.1 for the end
  // to follow its own start, and the last end falls at 6 * kBadgeStep - 0.05, which kBonusSeconds
  // has to cover.
  for (int badge = 0; badge < 6; ++badge) {
    const float start = S::kBadgeStep * static_cast<float>(badge);
    builder.callback(kBonusAnimation, start + 0.05f, "bonusAnimeStart")
        .callback(kBonusAnimation, start + S::kBadgeStep - 0.05f, "bonusAnimeEnd");
  }
  return builder.root(root);
}

LayoutBuilder damageNumber() {
  LayoutNode root("CCBPartsRaidBossDamage");
  root.contentSize(120, 24);
  // Digits are numbered from the right: digit 1 is at x 114 and digit 7 at 114 - 16 * 6 = 18. The
  // 16 step is wider than the 12 of a digit frame, so neighbours do not touch.
  for (int k = 1; k <= 7; ++k) {
    root.child(memberAt("CCSprite", "ccbDamageDigit" + std::to_string(k), 114.0f - 16.0f * static_cast<float>(k - 1), 12));
  }
  LayoutBuilder builder;
  builder.sequence("effect", kTimeline).autoPlay(0);
  return builder.root(root);
}

// Writes one frame entry of the sheet. Size class 5 with digit '7' at (84, 32) gives the key
// raid_boss_damagenumber_05digit_7.png and the frame {{84,32},{12,16}}. The source size equals the
// frame size and the offset is zero, so the frame counts as untrimmed.
std::string digitFrame(int sizeClass, char digit, int x, int y) {
  char name[64];
  // A two-digit size class gives a 36-character name, well within the buffer.
  std::snprintf(name, sizeof name, "raid_boss_damagenumber_%02ddigit_%c.png", sizeClass, digit);
  return std::string("<key>") + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) + "," +
         std::to_string(y) + "},{" + std::to_string(kDigitWidth) + "," + std::to_string(kDigitHeight) +
         "}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{" +
         std::to_string(kDigitWidth) + "," + std::to_string(kDigitHeight) + "}</string></dict>";
}

}  // namespace

std::vector<std::pair<std::string, LayoutBuilder>> raidBossLayouts() {
  // std::to_string() does not pad the boss id, so these figure names cannot collide with the
  // zero-padded 001 figures that raidCellLayouts() registers.
  std::vector<std::pair<std::string, LayoutBuilder>> layouts {
    { "CCBSceneRaidBoss.ccbi", bossScene("CCBSceneRaidBoss", false) },
    { "CCBSceneRaidReverseBoss.ccbi", bossScene("CCBSceneRaidReverseBoss", true) },
    { "CCBPartsRaidBoss" + std::to_string(RaidDevEvent::kBossId) + ".ccbi", devBossFigure() },
    { "CCBPartsRaidBossDamage.ccbi", damageNumber() },
    { "CCBPartsRaidBossAttackBtn.ccbi", timelines(LayoutNode("CCBPartsRaidBossAttackBtn"), { "in", "loop", "action" }) },
    { "CCBPartsRaidBossCardAttackEffect.ccbi",
      timelines(LayoutNode("CCBPartsRaidBossCardAttackEffect"), { "normal", "strong", "skill" }) },
    { "CCBPartsRaidBuff.ccbi", timelines(LayoutNode("CCBPartsRaidBuff"), { "Player_AtkUp", "Player_AtkDown",
                                                                           "Player_DefUp", "Player_DefDown",
                                                                           "Player_AtkDefUp", "Player_AtkDefDown" }) },
  };
  // Incremented before use, so the first badge gets tag 1, CCBPartsRaidReverseBossMojiSixTime gets
  // 10 and the last one 18. A name inserted in the middle shifts the tag of every badge after it;
  // append new ones at the end to keep the tags stable.
  int tag = 0;
  for (const char* badge : { "CCBPartsRaidBossMojiSixTime", "CCBPartsRaidBossMojiKizuna",
                             "CCBPartsRaidBossMojiTokkouBonus", "CCBPartsRaidBossMojiKouretsu",
                             "CCBPartsRaidBossMojiToubatsu", "CCBPartsRaidBossMinivoth", "CCBPartsRaidBossEF_blu",
                             "CCBPartsRaidBossEF_red", "CCBPartsRaidBossEF_gre", "CCBPartsRaidReverseBossMojiSixTime",
                             "CCBPartsRaidReverseBossMojiToubatsu", "CCBPartsRaidReverseBossMinivoth",
                             "CCBPartsRaidReverseBossEF_blu", "CCBPartsRaidReverseBossEF_red",
                             "CCBPartsRaidReverseBossEF_gre", "CCBPartsRaidReverseQuestMojiRoseChallenge",
                             "CCBPartsRaidReverseQuestMojiLilyChallenge",
                             "CCBPartsRaidReverseQuestMojiSunflowerChallenge" }) {
    // Tagged by their place in the list (1 to 9), so a badge node tells which badge it holds.
    LayoutBuilder builder;
    builder.sequence("Default Timeline", kTimeline).autoPlay(0).root(LayoutNode("CCNode").contentSize(48, 24).tag(++tag));
    layouts.emplace_back(std::string(badge) + ".ccbi", builder);
  }
  // The development boss as the rescue figure of each attribute.
  for (int attribute = 1; attribute <= 3; ++attribute) {
    layouts.emplace_back("CCBPartsRescueBoss" + std::to_string(RaidDevEvent::kBossId) + "_" + std::to_string(attribute) +
                             ".ccbi",
                         devBossFigure());
  }
  return layouts;
}

std::vector<std::pair<std::string, std::string>> raidBossDataFiles() {
  std::string frames;
  int row = 0;
  // One row per size class and one column per digit: class 3 fills row 0 and class 7 row 4, and
  // '7' of class 5 lands at (84, 32). C++ guarantees that '0' to '9' are consecutive, which both
  // the loop and the column arithmetic rely on.
  for (int sizeClass = 3; sizeClass <= 7; ++sizeClass, ++row) {
    for (char digit = '0'; digit <= '9'; ++digit) {
      frames += digitFrame(sizeClass, digit, (digit - '0') * kDigitWidth, row * kDigitHeight);
    }
  }
  // The texture name must be that of the first picture in raidBossImages(), or the frames have no
  // picture to cut from.
  const std::string sheet =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>" + frames +
      "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
      "<key>textureFileName</key><string>raid_boss_damage_number.png</string></dict></dict></plist>\n";
  return { { "raid_boss_damage_number.plist", sheet } };
}

const std::vector<PlaceholderImage>& raidBossImages() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for callers. The sheet's 10 columns and 5 rows repeat the loops of raidBossDataFiles();
  // another size class there needs another row here.
  static const std::vector<PlaceholderImage> images = {
    { "raid_boss_damage_number.png", kDigitWidth * 10, kDigitHeight * 5, 250, 220, 60 },
    { "ui_rescue_event_gauge_success_on.png", 24, 24, 250, 200, 220 },
    { "ui_rescue_event_gaugeicon_001.png", 20, 20, 240, 160, 200 },
    { "ui_rescue_event_gaugeicon_003.png", 20, 20, 240, 120, 180 },
    { "ui_rescue_event_gaugeicon_005.png", 20, 20, 240, 80, 160 },
    { "ui_rescue_event_fukidashi_002.png", 80, 40, 255, 255, 255 },
    { "ui_rescue_event_fukidashi_word_501_1_2.png", 72, 24, 90, 60, 120 },
  };
  return images;
}

}  // namespace devlayouts
