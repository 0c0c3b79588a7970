// @file The development layouts of the quest parts.
#include "tools/dev-layouts/QuestDevLayouts.h"

#include <vector>

#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::documentMember;
using testsupport::documentSubFile;

// The base timeline length in seconds. Longer timelines are written as multiples of it (times 5
// gives 1.0 s for the bond animation, times 2 gives 0.4 s for a notice), and callback times as
// fractions, so changing it rescales them together. Outside avatar() and bossFigure() the
// timelines carry no keyframes: they supply a name and a duration, so that playing one by name
// finds it and it ends after a known time.
constexpr float kTimeline = 0.2f;
// Tags the row-wide dummy button of areaListCell(), which shares its selector with the row's three
// advance buttons, so the handler can tell from the sender's tag which kind was pressed.
constexpr int kLockedRowTag = 777;

// A text label bound to a member name. It starts with an empty string, so nothing shows until the
// owner sets the text. The node is returned by value, so a caller can go on chaining before adding
// it to a parent.
LayoutNode label(const std::string& name, float x, float y) {
  LayoutNode made = documentMember("CCLabelTTF", name);
  made.position(x, y).propText("string", "").propFloatScale("fontSize", 12, kCCBScaleTypeAbsolute);
  return made;
}

LayoutNode sprite(const std::string& name, float x, float y) { return documentMember("CCSprite", name).position(x, y); }

// A button centred on (x, y): the anchor is the middle, so a guard meant to cover its root sits at
// half the root's size. In changeButton() the 120 by 40 button at (60, 20) covers exactly 0 to 120
// by 0 to 40.
LayoutNode control(const char* className, const std::string& name, const char* selector, float x, float y, float width,
                   float height) {
  // An empty name makes a node that is bound to no member. Such a button is reached through its
  // selector, or through a tag the caller adds.
  LayoutNode node = name.empty() ? LayoutNode(className) : documentMember(className, name);
  node.position(x, y).anchorPoint(0.5f, 0.5f).propSize("preferedSize", width, height, kCCBSizeTypeAbsolute);
  // With a null selector the button gets no handler block at all. The touch guards and the start
  // button of areaInfoRoot() rely on that, and walkScene() uses it to attach a block of its own
  // with more events than the release inside used here.
  if (selector) node.propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return node;
}

// The label with its background; the change buttons read it as a sub-file, badges as their root.
LayoutBuilder boostTime() {
  LayoutNode root("CCBPartsQuestItemBoostTime");
  root.contentSize(60, 20).child(sprite("ccbBgSprite_", 30, 10)).child(label("ccbLabelTime", 30, 10));
  LayoutBuilder builder;
  // Neither timeline starts by itself, as there is no autoPlay call; the code that shows the label
  // picks "loop" or "TimeOut" by name.
  builder.sequence("loop", kTimeline).sequence("TimeOut", kTimeline);
  return builder.root(root);
}

// One shape for the three change parts. The selector decides which change is asked for, and the
// outbreak and base parts pass the same one. withLabel chooses how the remaining time is shown: a
// nested boost-time layout, or a plain label owned directly by the part.
LayoutBuilder changeButton(const char* className, const char* selector, bool withLabel) {
  LayoutNode root(className);
  root.contentSize(120, 40).child(control("CCBPartsButtonSoundTap", "", selector, 60, 20, 120, 40));
  if (withLabel) {
    // Nested layouts are named with ".ccb", while questLayouts() registers them under ".ccbi": the
    // cocos2d-x reader swaps the extension when it loads a sub-file. Apart from the extension the
    // two names must stay equal, or the nested load finds no file.
    LayoutNode boost = documentSubFile("ccbPartsBoostTime_", "CCBPartsQuestItemBoostTime.ccb");
    root.child(boost.position(90, 10));
  } else {
    root.child(label("ccbRestTimeLabel_", 90, 10));
  }
  return LayoutBuilder().root(root);
}

LayoutBuilder bannerScroll() {
  LayoutNode root("CCBPartsQuestRizerAreaBannerScroll");
  // The guard is centred at (60, 24) with the root's full 120 by 48 size, so it covers the whole
  // banner. It is added after the main node and therefore lies over whatever that node holds.
  root.contentSize(120, 48)
      .child(documentMember("CCNode", "ccbMainNode_"))
      .child(control("CCControlButton", "ccbTouchGuard_", "pressed:", 60, 24, 120, 48).tag(5));
  return LayoutBuilder().root(root);
}

// The four reward-card slots of a chapter: each slot's top node, card, question mark and lock.
void cardSlots(LayoutNode& root, float topY) {
  // Slots are numbered from 1 because the number becomes part of the member name ("ccbCard1" to
  // "ccbCard4"). The x positions come out as 30, 80, 130 and 180.
  for (int slot = 1; slot <= 4; ++slot) {
    const std::string n = std::to_string(slot);
    const float x = 30.0f + 50.0f * static_cast<float>(slot - 1);
    // The four nodes of a slot are siblings under the root, not children of the top node, so
    // hiding "ccbCardTop" leaves the card, question mark and lock as they are. Only the top node
    // follows topY; the other three stay at y 20 in whichever panel uses the slots.
    root.child(documentMember("CCNode", "ccbCardTop" + n).position(x, topY))
        .child(documentMember("CCBPartsCardThumbnail", "ccbCard" + n).position(x, 20))
        .child(sprite("ccbQuestion" + n, x, 20))
        .child(sprite("ccbLock" + n, x, 20));
  }
}

LayoutBuilder areaListCell() {
  LayoutNode root("CCBPartsQuestRizerAreaListCell");
  // The normal, current and high-tension looks lie on top of each other: three backgrounds, three
  // advance buttons and two pairs of value labels share their places. The layout hides none of
  // them, so the owner has to show the set that fits the row's state. The dummy button spans the
  // full 300 by 120 row. The gauge is anchored at its left end, so x 20 is where the bar begins.
  root.contentSize(300, 120)
      .child(sprite("ccbBgNormal", 150, 60))
      .child(sprite("ccbBgCurrent", 150, 60))
      .child(sprite("ccbBgHighTension", 150, 60))
      .child(label("ccbChapterTitle", 100, 105))
      .child(label("ccbAreaNo", 250, 105))
      .child(label("ccbQuep", 60, 80))
      .child(label("ccbQuepHt", 60, 80))
      .child(label("ccbExp", 140, 80))
      .child(label("ccbExpHt", 140, 80))
      .child(label("ccbClearCount", 220, 80))
      .child(label("ccbHighTensionTime", 220, 60))
      .child(documentMember("CCBPartsGaugeBarSprite", "ccbAdvance").position(20, 60).anchorPoint(0, 0.5f))
      .child(control("CCBPartsButtonSoundTap", "ccbAdvanceButtonNomal", "onPressedButton", 270, 30, 50, 30))
      .child(control("CCBPartsButtonSoundTap", "ccbAdvanceButtonCurrent", "onPressedButton", 270, 30, 50, 30))
      .child(control("CCBPartsButtonSoundTap", "ccbAdvanceButtonHighTension", "onPressedButton", 270, 30, 50, 30))
      .child(sprite("ccbBalloon", 150, 30))
      .child(control("CCControlButton", "ccbDummyButton", "onPressedButton", 150, 60, 300, 120).tag(kLockedRowTag));
  // Added after the dummy button, so the slots are drawn above it. With topY 40 the top nodes sit
  // 20 points over their cards.
  cardSlots(root, 40);
  return LayoutBuilder().root(root);
}

LayoutBuilder areaListNavi() {
  LayoutNode root("CCBPartsCellQuestAreaListNavi");
  root.contentSize(300, 30)
      .child(label("ccbNaviText", 120, 15))
      .child(control("CCBPartsButtonSoundTap", "ccbNaviButton", "onPressedButton", 270, 15, 50, 26));
  return LayoutBuilder().root(root);
}

LayoutBuilder questItemCell() {
  LayoutNode root("CCBPartsCellQuestItem");
  // The member names of this cell begin with an underscore, unlike those of the other cells. They
  // are plain strings that the compiler cannot check, so a renamed member has to be changed here
  // by hand too.
  root.contentSize(260, 50)
      .child(sprite("_ccbSpriteCell", 130, 25))
      .child(label("_ccbLabelPoint", 200, 30))
      .child(label("_ccbLabelPointLabel", 170, 30))
      .child(label("_ccbLabelItemName", 100, 35))
      .child(label("_ccbLabelDitail", 100, 15))
      .child(documentMember("CCNode", "_ccbThumbnail").position(25, 25));
  return LayoutBuilder().root(root);
}

LayoutBuilder storyLogCell() {
  LayoutNode root("CCBPartsCellQuestStoryLog");
  root.contentSize(260, 60)
      .child(label("ccbLabelName", 60, 45))
      .child(label("ccbLabelMessage", 130, 20))
      .child(control("CCBPartsButtonSoundTap", "ccbPlayButton", "pressedPlayButton:", 235, 45, 40, 24));
  return LayoutBuilder().root(root);
}

// The effect an avatar timeline shows: replays its auto-play timeline each time it appears.
LayoutBuilder avatarAction() {
  LayoutBuilder builder;
  // autoPlay takes a timeline id, and ids follow the order of the sequence() calls, so 0 is
  // "effect". Another timeline placed before it would be the one that starts on load.
  builder.sequence("effect", kTimeline).autoPlay(0);
  return builder.root(LayoutNode("CCBPartsQuestAvatarAction").contentSize(40, 40));
}

// The avatar with its sixteen timelines in id order. The attacks carry the cancel marks and show
// the effect; "@all_visible_off" hides it.
LayoutBuilder avatar() {
  // The position in this array is the timeline's id, and the code below addresses timelines by id.
  // Ids 1 to 5 are "attack01" to "short_attack03" and 14 is "@all_visible_off". Inserting or
  // moving a name means adjusting the constant and the loop bounds, otherwise the marks and
  // visibility keys land on the wrong timelines.
  const char* const timelines[] = {
    "standby",     "attack01",  "attack02",   "short_attack02", "attack03",   "short_attack03",
    "fatigue_in",  "fatigue_loop", "fatigue_out", "happy_in",    "happy_loop", "chance_in",
    "chance_loop", "chance_attack", "@all_visible_off", "In",
  };
  constexpr int kAllVisibleOff = 14;
  LayoutBuilder builder;
  for (const char* timeline : timelines) builder.sequence(timeline, kTimeline);
  LayoutNode effect("CCBPartsQuestAvatarActionCtrl");
  // The effect starts hidden and has no member name; its tag is the handle for finding it. The
  // nested file brings its own auto-playing timeline, so this wrapper only has to decide when the
  // effect is visible.
  effect.tag(kAvatarEffectTag).visible(false).child(LayoutNode("CCBFile").propCCBFile("ccbFile", "CCBPartsQuestAvatarAction.ccb"));
  // A single key at time 0 is enough, since visibility is a switch and not a value to blend: the
  // effect is hidden as soon as the timeline starts.
  effect.animate(kAllVisibleOff, "visible", kCCBPropTypeCheck, { testsupport::LayoutKeyframe::check(0, false) });
  for (int attack = 1; attack <= 5; ++attack) {
    // With the 0.2 s timeline "cancel_input" fires at 0.05 s and "cancel_point" at 0.1 s. Both
    // fall inside the timeline, in that order, for each of the five attacks.
    builder.callback(attack, kTimeline * 0.25f, "cancel_input").callback(attack, kTimeline * 0.5f, "cancel_point");
    effect.animate(attack, "visible", kCCBPropTypeCheck, { testsupport::LayoutKeyframe::check(0, true) });
  }
  LayoutNode body = documentMember("CCNode", "ccbAvatarNode");
  // The effect is a child of the avatar node, so it moves and hides together with the avatar,
  // while the enemy node has its own place at (240, 60).
  body.position(80, 60).child(effect);
  LayoutNode root("CCBPartsQuestAvatar");
  root.contentSize(320, 200)
      .child(documentMember("CCNode", "ccbCameraNode"))
      .child(body)
      .child(documentMember("CCNode", "ccbEnemyNode").position(240, 60).child(sprite("ccbEnemyFookNode", 0, 0)));
  return builder.root(root);
}

// A boss action's own layout: its effect is the auto-play timeline.
LayoutBuilder bossAction(const char* className) {
  // Serves the boss action and the boss smoke, which differ in root class alone. raidBossAction()
  // also starts from it to get the auto-playing "effect" timeline.
  LayoutBuilder builder;
  builder.sequence("effect", kTimeline).autoPlay(0);
  return builder.root(LayoutNode(className).contentSize(60, 60));
}

// The raid boss's breakable pieces: three stages of eight intact pieces, each with its smoke.
LayoutBuilder raidBossAction() {
  // Takes the builder for its timeline and then gives it a root of its own, twice as wide and
  // high, that holds the pieces. Both steps name the same root class.
  LayoutBuilder builder = bossAction("CCBPartsRaidBossAction");
  LayoutNode root("CCBPartsRaidBossAction");
  root.contentSize(120, 120);
  // The names are put together from stage and letter, as in "ccbBossPartsBreak70A" and
  // "ccbBossPartsFog70A": 3 stages times 8 letters give 24 pieces and 24 smokes. Pieces begin
  // visible and smokes hidden, which is the unbroken state.
  for (const char* stage : { "70", "50", "30" }) {
    for (char letter = 'A'; letter <= 'H'; ++letter) {
      // The std::string at the front matters: without it, adding the letter to a character pointer
      // would move the pointer instead of appending the letter.
      root.child(documentMember("CCNode", std::string("ccbBossPartsBreak") + stage + letter))
          .child(documentMember("CCNode", std::string("ccbBossPartsFog") + stage + letter).visible(false));
    }
  }
  return builder.root(root);
}

// A hidden, tagged wrapper around a nested layout. It has no member name, so the tag passed in is
// how the figure's code gets hold of it. bossFigure() makes one for the attack effect, left
// hidden, and one for the raid pieces, switched back to visible.
LayoutNode bossActionCtrl(int tag, const char* file) {
  LayoutNode ctrl("CCBPartsQuestBossActionCtrl");
  ctrl.tag(tag).visible(false).child(LayoutNode("CCBFile").propCCBFile("ccbFile", file));
  return ctrl;
}

// A boss figure with its eight timelines in id order; "Attack" shows its effect and
// "allVisibleOff" hides it, and the raid pieces stay shown.
// Without its "Loop2" the figure has seven timelines, "allVisibleOff" sixth.
LayoutBuilder bossFigure(bool withLoop2 = true) {
  std::vector<const char*> timelines { "Loop", "In", "Win", "Lose", "Attack", "EnemyAttack", "Loop2", "allVisibleOff" };
  // Index 6 has to be "Loop2". Dropping it moves "allVisibleOff" from id 7 to id 6 and leaves the
  // ids before it alone, which is why kAttack can be a constant.
  if (!withLoop2) timelines.erase(timelines.begin() + 6);
  constexpr int kAttack = 4;
  // Derived from the size so that it is right for both variants: 8 names give 7, 7 names give 6.
  // This holds as long as "allVisibleOff" stays last in the list.
  const int kAllVisibleOff = static_cast<int>(timelines.size()) - 1;
  LayoutBuilder builder;
  for (const char* timeline : timelines) builder.sequence(timeline, kTimeline);
  LayoutNode effect = bossActionCtrl(kBossEffectTag, "CCBPartsQuestBossAction.ccb");
  // The keys belong to the effect node only. The background, smoke and pieces have none, so
  // playing "allVisibleOff" hides the effect and leaves the rest of the figure as it was.
  effect.animate(kAllVisibleOff, "visible", kCCBPropTypeCheck, { testsupport::LayoutKeyframe::check(0, false) })
      .animate(kAttack, "visible", kCCBPropTypeCheck, { testsupport::LayoutKeyframe::check(0, true) });
  LayoutNode pieces = bossActionCtrl(kBossPiecesTag, "CCBPartsRaidBossAction.ccb");
  pieces.visible(true);
  LayoutNode root("CCBPartsQuestBossZv");
  // At equal z order cocos2d draws children in the order they are added: background, smoke,
  // effect, then the pieces in front.
  root.contentSize(320, 240)
      .child(sprite("ccbBossBg", 160, 120))
      .child(LayoutNode("CCBFile").propCCBFile("ccbFile", "CCBPartsQuestBossSmoke.ccb"))
      .child(effect)
      .child(pieces);
  return builder.root(root);
}

LayoutBuilder bossPopupContents() {
  // The win and lose nodes are both placed at (120, 40) and both start visible, so the owner must
  // hide one. Their labels are positioned relative to these holders: the win label in the middle,
  // the two lose labels 10 points above and below it.
  LayoutNode win = documentMember("CCNode", "winNode");
  win.child(label("winLabel", 0, 0));
  LayoutNode lose = documentMember("CCNode", "LoseNode");
  lose.child(label("loseLabel", 0, 10)).child(label("loseLabelRed", 0, -10));
  LayoutNode root("CCBPartsQuestBossPopupContents");
  root.contentSize(240, 80).child(win.position(120, 40)).child(lose.position(120, 40));
  return LayoutBuilder().root(root);
}

// The damage number: seven digit sprites, ones first from the right.
LayoutBuilder bossDamage() {
  LayoutNode root("CCBPartsQuestBossDamage");
  root.contentSize(120, 24);
  // Digit 1 is the ones place at x 114 and each next digit is 16 points further left, so digit 7
  // is at 114 - 96 = 18. A number is filled in from its lowest digit; unused high digits are left
  // to the owner to hide.
  for (int k = 1; k <= 7; ++k) root.child(sprite("ccbDamageDigit" + std::to_string(k), 114.0f - 16.0f * (k - 1), 12));
  LayoutBuilder builder;
  builder.sequence("effect", kTimeline).autoPlay(0);
  return builder.root(root);
}

// The walk's enemy: its effect action (the avatar's effect layout) with a picture and its inner picture below it.
LayoutBuilder enemy() {
  LayoutNode action = documentSubFile("ccbEnemyNode", "CCBPartsQuestAvatarAction.ccb");
  LayoutNode root("CCBPartsQuestEnemyZv");
  // The picture and the one inside it have no member names, so they can be reached only by walking
  // down from the root. Their order and nesting are therefore part of the layout, and the inner
  // position (5, 5) is relative to the outer picture.
  LayoutNode picture("CCSprite");
  picture.position(40, 20).child(LayoutNode("CCSprite").position(5, 5));
  root.contentSize(80, 80).child(action.position(40, 40)).child(picture);
  return LayoutBuilder().root(root);
}

// The quest popup contents: the ranking points and rewards of an item, the chance zone and the
// chapter rewards.
LayoutBuilder mamonoGet() {
  LayoutNode root("CCBPartsContainerMamonoGet");
  // "ccbLabelAllClear_" lies on the same line (y 40) as the two next-reward labels and overlaps
  // them. They are alternatives: either a next reward is shown or the all-clear text, and the
  // owner hides the other.
  root.contentSize(240, 100)
      .child(sprite("ccbSpriteIcon_", 30, 60))
      .child(label("ccbLabelGetType_", 80, 70))
      .child(label("ccbLabelGetValue_", 140, 70))
      .child(label("ccbLabelNext_", 80, 40))
      .child(label("ccbLabelNextValue_", 140, 40))
      .child(label("ccbLabelAllClear_", 120, 40));
  return LayoutBuilder().root(root);
}

// Registered under two file names, the plain reward and its "Complete" form. Both therefore load
// the same root class with the same members, and a member added here appears in both.
LayoutBuilder mamonoRewardGet() {
  LayoutNode root("CCBPartsContainerMamonoRewardGet");
  root.contentSize(240, 100)
      .child(sprite("ccbSpriteIcon_", 30, 50))
      .child(label("ccbLabelGetType_", 80, 80))
      .child(label("ccbLabelGetValue_", 140, 80))
      .child(label("ccbLabelItem1_", 120, 50))
      .child(label("ccbLabelItem2_", 120, 30));
  return LayoutBuilder().root(root);
}

LayoutBuilder chanceConfirm() {
  LayoutNode root("CCBPartsContainerQuestChanceConfirm");
  root.contentSize(240, 140)
      .child(label("ccbTitleLabel_", 120, 125))
      .child(label("ccbRestTimeLabel_", 120, 100))
      .child(label("ccbCostLabel_", 60, 70))
      .child(label("ccbExpLabel_", 180, 70))
      .child(documentMember("CCBPartsGaugeBarSprite", "ccbQuepBar_").position(20, 40).anchorPoint(0, 0.5f))
      .child(documentMember("CCBPartsGaugeBarSprite", "ccbExpBar_").position(20, 20).anchorPoint(0, 0.5f));
  LayoutBuilder builder;
  // "in" is not auto-played, so the popup's code has to start it, and can wait for its end.
  builder.sequence("in", kTimeline);
  return builder.root(root);
}

LayoutBuilder questReward() {
  LayoutNode root("CCBPartsContainerQuestReward");
  root.contentSize(240, 100).child(label("ccbRewardLabel_", 120, 50));
  LayoutBuilder builder;
  builder.sequence("in", kTimeline);
  return builder.root(root);
}

// The walk's message popup content: one line, or two lines with a rule between them.
LayoutBuilder questMessage() {
  LayoutNode root("CCBPartsContainerQuestMessage");
  // The first line and the rule share y 50, the middle of the content, and the second line is at
  // 33. That suits the single-line form as it stands; for two lines the owner has to move the
  // first label off the rule.
  root.contentSize(240, 100)
      .child(label("ccbLabelMessage1", 120, 50))
      .child(label("ccbLabelMessage2", 120, 33))
      .child(sprite("ccbSpriteLine", 120, 50));
  return LayoutBuilder().root(root);
}

// The leader thumbnail: the mask holder, the picture holder, the bond frame holder and the frame.
LayoutBuilder charaThumbnail() {
  LayoutNode root("CCBPartsQuestCharaThumbnail");
  // The four holders share the centre (39, 39), half of 78, so their order alone decides the
  // stacking: picture, mask, frame, then the bond frame on top.
  root.contentSize(78, 78)
      .child(documentMember("CCNode", "ccbNodeImage").position(39, 39))
      .child(documentMember("CCNode", "ccbNodeMask").position(39, 39))
      .child(sprite("ccbFrameImage", 39, 39))
      .child(documentMember("CCNode", "ccbNodeKizuna").position(39, 39));
  return LayoutBuilder().root(root);
}

// The bond-burst frame: a picture whose loop is the auto-play timeline.
LayoutBuilder kizunaFrame() {
  LayoutNode root("CCBPartsKizunaFrameanime");
  root.contentSize(80, 80).child(LayoutNode("CCSprite").position(40, 40));
  LayoutBuilder builder;
  builder.sequence("loop", kTimeline).autoPlay(0);
  return builder.root(root);
}

// The boss aura: three pictures and the idle timeline.
LayoutBuilder bossAura() {
  LayoutNode root("CCBPartsQuestBossAura");
  root.contentSize(200, 200);
  // The pictures are stacked at the centre of the 200 by 200 root and reached as "ccbBossImg1" to
  // "ccbBossImg3".
  for (int k = 1; k <= 3; ++k) root.child(sprite("ccbBossImg" + std::to_string(k), 100, 100));
  LayoutBuilder builder;
  builder.sequence("SceneIdle", kTimeline);
  return builder.root(root);
}

// What the burst, outbreak and normal area panels share: cost, experience, gauge and start button.
LayoutNode areaInfoRoot(const char* className) {
  // Returns a bare node and not a finished builder, so that areaInfoBurst() and areaInfoNormal()
  // can add their own parts before wrapping it. The start button is a named member without a
  // selector: the layout calls nothing when it is pressed, and the owner has to attach the action.
  LayoutNode root(className);
  root.contentSize(300, 160)
      .child(label("ccbLabelQuep_", 60, 60))
      .child(label("ccbLabelExp_", 140, 60))
      .child(documentMember("CCBPartsGaugeBarSprite", "ccbGaugeBarAdvance_").position(20, 40).anchorPoint(0, 0.5f))
      .child(control("CCBPartsButtonSoundTap", "ccbButtonAdvance_", nullptr, 250, 30, 80, 40));
  return root;
}

// The two panels differ in root class and in the area number, which the outbreak panel has and the
// burst panel lacks. Code shared between them must not expect "ccbLabelAreaNo_" to be set for the
// burst panel.
LayoutBuilder areaInfoBurst(const char* className, bool withAreaNo) {
  LayoutNode root = areaInfoRoot(className);
  root.child(sprite("ccbTopBannerImage_", 150, 130));
  LayoutNode boost = documentSubFile("ccbPartsBoostTime_", "CCBPartsQuestItemBoostTime.ccb");
  root.child(boost.position(220, 90));
  if (withAreaNo) root.child(label("ccbLabelAreaNo_", 250, 100));
  return LayoutBuilder().root(root);
}

// The story badge: a picture whose "loop" timeline runs while it is shown.
LayoutBuilder storyBadge() {
  LayoutBuilder builder;
  builder.sequence("loop", kTimeline);
  return builder.root(LayoutNode("CCNode").contentSize(20, 20).child(LayoutNode("CCSprite").position(10, 10)));
}

LayoutBuilder areaInfoNormal() {
  LayoutNode root = areaInfoRoot("CCBPartsQuestRizerAreaInfoNormal");
  LayoutNode beginner = documentMember("CCNode", "ccbNodeBeginner_");
  // The beginner and non-beginner holders occupy the same spot, (150, 100), and both begin
  // visible, so one of them must be hidden. The first nests the boost-time layout, which brings
  // its own label and background; the second holds a single label.
  beginner.position(150, 100).child(documentSubFile("ccbPartsBeginnerTime_", "CCBPartsQuestItemBoostTime.ccb"));
  LayoutNode nonBeginner = documentMember("CCNode", "ccbNodeNonBeginner_");
  nonBeginner.position(150, 100).child(label("ccbLabelNonBeginner_", 0, 0));
  // The story tab is three siblings at (280, 130): sprite, label and an unnamed button on top that
  // calls "storyBtnClicked:". Hiding the sprite and label does not disable the button.
  root.child(label("ccbLabelAreaNo_", 250, 100))
      .child(label("ccbClearCount_", 220, 60))
      .child(sprite("ccbSpriteButtonTitle_", 250, 30))
      .child(beginner)
      .child(nonBeginner)
      .child(sprite("ccbSpriteBalloon_", 250, 60))
      .child(documentSubFile("ccbNodeStoryBadge_", "CCBPartsQuestStoryBadge.ccb").position(280, 140))
      .child(sprite("ccbSpriteTabStory_", 280, 130))
      .child(label("ccbLabelTabStory_", 280, 130))
      .child(control("CCBPartsButtonSoundTap", "", "storyBtnClicked:", 280, 130, 40, 24));
  // With topY 20 the top nodes coincide with their cards, unlike in the list cell, where they are
  // raised to 40.
  cardSlots(root, 20);
  return LayoutBuilder().root(root);
}

// The main-mission panel of the story view.
LayoutBuilder areaInfoNormalStory() {
  LayoutNode root("CCBPartsQuestRizerAreaInfoNormalStory");
  // The button that leads back, "questBtnClicked:", has the same place and size as the story
  // button of areaInfoNormal(). Move one and the other has to follow, or the tab jumps when the
  // panels are swapped.
  root.contentSize(300, 160)
      .child(label("ccbLabelCurrentMissionTitle_", 150, 130))
      .child(label("ccbLabelCurrentMissionTitle2_", 150, 115))
      .child(sprite("ccbSpriteNovelType_", 40, 130))
      .child(label("ccbLabelMissionType_", 40, 110))
      .child(sprite("ccbSpriteMissionTitle_", 150, 140))
      .child(documentSubFile("ccbNodeStoryBadge_", "CCBPartsQuestStoryBadge.ccb").position(280, 140))
      .child(control("CCBPartsButtonSoundTap", "", "questBtnClicked:", 280, 130, 40, 24));
  return LayoutBuilder().root(root);
}

// A story part: its labels and its buttons, each calling its handler on release.
LayoutBuilder storyPart(const char* className, const std::vector<const char*>& labels,
                        const std::vector<const char*>& buttons) {
  // Either list may be empty: the advance part passes no labels and the reward container no
  // buttons. The root is a fixed 280 by 60 and does not grow with the lists.
  LayoutNode root(className);
  root.contentSize(280, 60);
  // Labels run downwards from 45 in steps of 20, so two of them land at 45 and 25. A third would
  // be at 5, close to the bottom edge.
  float y = 45;
  for (const char* name : labels) {
    root.child(label(name, 100, y));
    y -= 20;
  }
  // Buttons run to the right from 200 in steps of 40, which leaves 4 points between the 36-wide
  // buttons. Two fit; a third would be centred at 280, the right edge of the root.
  float x = 200;
  for (const char* selector : buttons) {
    root.child(control("CCControlButton", "", selector, x, 20, 36, 24));
    x += 40;
  }
  return LayoutBuilder().root(root);
}

LayoutBuilder storyProgress() {
  LayoutNode root("CCBPartsQuestRizerStoryProgress");
  root.contentSize(280, 60).child(control("CCControlButton", "ccbBtnProgressIcon_", "iconBtnClicked:", 140, 30, 48, 48));
  return LayoutBuilder().root(root);
}

// The walk's popup contents: the level rise, an item got, every student met.
LayoutBuilder levelUp() {
  LayoutNode root("CCBPartsContainerLevelUp");
  root.contentSize(240, 100).child(label("ccbLabelLevel_", 120, 60)).child(label("ccbLabelRestore_", 120, 30));
  return LayoutBuilder().root(root);
}

LayoutBuilder itemGet() {
  LayoutNode root("CCBPartsContainerItemGet");
  root.contentSize(240, 100)
      .child(sprite("ccbSpriteIcon_", 40, 50))
      .child(label("ccbLabelName_", 140, 60))
      .child(label("ccbLabelCount_", 140, 35));
  return LayoutBuilder().root(root);
}

LayoutBuilder cardComplete() {
  LayoutNode root("CCBPartsContainerQuestCardComplete");
  root.contentSize(240, 100).child(label("ccbLabelComplete_", 120, 60)).child(label("ccbLabelReward_", 120, 30));
  return LayoutBuilder().root(root);
}

// The bond level-up animation: one timeline per animation type.
LayoutBuilder belovedUpAnime() {
  LayoutNode root("CCBPartsCardBelovedUpAnime");
  root.contentSize(320, 240)
      .child(documentMember("CCNode", "ccbNodeCard_").position(160, 140))
      .child(documentMember("CCBPartsGaugeCardBeloved", "ccbPartsGaugeCardBeloved_").position(100, 60));
  LayoutBuilder builder;
  // The type number is appended to the name, giving "BelovedUp0" to "BelovedUp3" at 1 second each.
  // A new animation type needs the bound raised, or there is no timeline for its name.
  for (int type = 0; type < 4; ++type) builder.sequence("BelovedUp" + std::to_string(type), kTimeline * 5);
  return builder.root(root);
}

// The walk: an effect that plays one timeline, the advance button's looks, a background layer,
// the cut-in and the scene with its named members.
LayoutBuilder basicEffect(float seconds) {
  // The length is a parameter because callers differ: the coin effect runs 0.2 s and the notices
  // 0.4 s. There is no auto-play, so an effect does nothing until its timeline is started.
  LayoutBuilder builder;
  builder.sequence("Default Timeline", seconds);
  return builder.root(LayoutNode("CCBPartsBasicAnim").contentSize(320, 80));
}

LayoutBuilder advanceEffect() {
  LayoutBuilder builder;
  for (const char* look : { "NormalAdvance", "PushingAdvance", "NormalRecovery", "PushRecovery" }) {
    builder.sequence(look, kTimeline);
  }
  return builder.root(LayoutNode("CCBPartsBasicAnim").contentSize(120, 60));
}

// An empty node that draws nothing but reports a real size, which is what code that lays panels
// side by side needs to read.
LayoutBuilder panelLayer(float height) {
  return LayoutBuilder().root(LayoutNode("CCNode").contentSize(kWalkPanelWidth, height));
}

LayoutBuilder cutIn() {
  LayoutBuilder builder;
  builder.sequence("Default Timeline", kTimeline * 3);
  LayoutNode root("CCBPartsBasicAnim");
  // The character's holder is identified by tag instead of by member name, so the cut-in can use
  // the general animation class as its root. It sits in the centre of the 320 by 160 area.
  root.contentSize(320, 160).child(LayoutNode("CCNode").tag(kWalkCutInCharaTag).position(160, 80));
  return builder.root(root);
}

// The boss scene: its six timelines, "BossDamaged" halfway through "cardAttackEffect", the
// gauges, holders, the skip button (100) and the full-screen tap button (200).
LayoutBuilder bossScene() {
  LayoutBuilder builder;
  for (const char* timeline : { "allVisibleOff", "inCardEffect", "cardAttackEffect", "cardShake", "winAnimation",
                                "loseAnimation" }) {
    builder.sequence(timeline, kTimeline * 2);
  }
  // The index of "cardAttackEffect" in the list above, counted from 0. Reordering the list without
  // changing this would move the "BossDamaged" callback to another timeline.
  constexpr int kCardAttackEffect = 2;
  // The timeline lasts 0.4 s, so the callback at 0.2 s is its midpoint. Code waiting for
  // "BossDamaged" gets it only if this timeline is really played that far.
  builder.callback(kCardAttackEffect, kTimeline, "BossDamaged");
  LayoutNode root("CCBSceneQuestBossZv");
  root.contentSize(320, 544)
      .child(documentMember("CCBPartsGaugeBarSprite", "ccbBossHitPointBar").position(20, 500).anchorPoint(0, 0.5f))
      .child(documentMember("CCBPartsGaugeBarSprite", "ccbCardHitPointBar").position(20, 120).anchorPoint(0, 0.5f))
      .child(label("ccbBossName", 160, 520))
      .child(label("ccbBossLavel", 40, 520))
      .child(documentMember("CCNode", "ccbCharaMainCard").position(10, 20).contentSize(80, 90))
      .child(documentMember("CCNode", "ccbBossNode").position(0, 220))
      .child(documentSubFile("ccbDamageNode", "CCBPartsQuestBossDamage.ccb").position(160, 300))
      .child(sprite("ccbTapButton_", 160, 272));
  for (int i = 1; i <= 5; ++i) {
    // The holders start at x 90 and end at 290. Steps of 50 leave 5 points between the 45-wide
    // pictures.
    root.child(documentMember("CCNode", "ccbCharaImage" + std::to_string(i)).position(40.0f + 50 * i, 40).contentSize(45, 45));
  }
  // Both buttons are unnamed and call "pressed:", so the handler can separate a tap from a skip
  // only by the sender's tag. The tap button covers the whole 320 by 544 scene, including the area
  // of the skip button, which is added after it.
  root.child(control("CCControlButton", "", "pressed:", 160, 272, 320, 544).tag(kBossTapButtonTag))
      .child(control("CCControlButton", "", "pressed:", 290, 520, 50, 30).tag(kBossSkipButtonTag));
  return builder.root(root);
}

// The full-screen tap look: its image (100) and ring (200).
LayoutBuilder tapFullScreen() {
  LayoutNode root("CCBPartsButtonTap");
  // The tags are the handles for these unnamed sprites. They belong to this root and have no
  // connection with the button tags of bossScene(), even though the numbers match.
  root.contentSize(320, 544)
      .child(LayoutNode("CCSprite").tag(100).position(160, 272))
      .child(LayoutNode("CCSprite").tag(200).position(160, 272));
  return LayoutBuilder().root(root);
}

// The navigator's popup content of the locked-chapter notices: its text or tips image, the
// sub-text and its check.
LayoutBuilder naviContainer() {
  LayoutNode root("CCBPartsContainerNavi");
  // Text and image share (140, 100), since a notice uses one or the other and the owner hides the
  // spare. The check mark lies over its button at (40, 30) and is a separate sprite, so it can be
  // switched without touching the button.
  root.contentSize(280, 160)
      .child(label("ccbLabelText", 140, 100))
      .child(sprite("ccbSpriteImage", 140, 100))
      .child(label("ccbLabelSubText", 140, 30))
      .child(control("CCControlButton", "ccbButtonCheck", "pressedCheck:", 40, 30, 30, 30))
      .child(sprite("ccbSpriteCheck", 40, 30));
  return LayoutBuilder().root(root);
}

// The header, the footer's menu holder and the footer with its buttons.
void headerAndFooter(LayoutNode& root) {
  // Appends to the caller's root. Both scenes call it last, so that header and footer are drawn
  // over the content. The header fills y 430 to 480, directly above the inner header's strip.
  root.child(documentMember("CCBScenePartsHeader", "ccbHeader").position(0, 430).contentSize(320, 50))
      .child(footerMenuHolder())
      .child(subFile("ccbFooter", "CCBScenePartsFooter.ccb", 0, 0));
}

// The list / thumbnail switch: both sprites and buttons, the list button tagged 120 and the
// thumbnail button 130.
void listSwitch(LayoutNode& root) {
  LayoutNode node = documentMember("CCNode", "ccbSwitchNode_");
  // Shared by the list and the thumbnail scene, so the switch does not move between them. Both
  // buttons call "pressedSwitch:" and are told apart by tag. At 56 points wide they cover x 202 to
  // 258 and 262 to 318, without overlap.
  node.position(0, kAreaListSwitchY).contentSize(320, 30)
      .child(sprite("ccbSwitchListSprite_", 230, 15))
      .child(sprite("ccbSwitchThumbSprite_", 290, 15))
      .child(control("CCBPartsButtonSoundTap", "ccbSwitchListButton_", "pressedSwitch:", 230, 15, 56, 28)
                 .tag(kAreaListListSwitchTag))
      .child(control("CCBPartsButtonSoundTap", "ccbSwitchThumbButton_", "pressedSwitch:", 290, 15, 56, 28)
                 .tag(kAreaListThumbSwitchTag));
  root.child(node);
}

// The area list: the inner header and its guard, the switch and the table's holder.
LayoutBuilder areaListScene() {
  LayoutNode root("CCBSceneQuestRizerAreaList");
  // The touch guard is centred at y 410 and 40 high, so it covers y 390 to 430: the strip between
  // the inner header's origin and the header. It has no selector, so pressing it triggers nothing,
  // and it is added after the inner header in order to lie above it.
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(documentMember("CCNode", "ccbNodeContentMain")
                 .position(0, kAreaListTableY)
                 .contentSize(320, kAreaListTableHeight))
      .child(subFile("ccbPartsInnerHeader", "CCBPartsInnerHeader.ccb", 0, 390))
      .child(control("CCControlButton", "ccbButtonInnerHeaderTouchGuard", nullptr, 160, 410, 320, 40));
  listSwitch(root);
  headerAndFooter(root);
  return LayoutBuilder().root(root);
}

// The chapter top page: its content, banner and key timelines, the holders of the change part,
// the area panel and the selector, the titles, the character, the arrows and the banner's
// own animation ("banner_in", "banner_out", "banner_loop").
LayoutBuilder thumbnailScene() {
  LayoutNode root("CCBSceneQuestRizerAreaThumbnail");
  // The selector node is 70 high and the arrows are placed 35 above its base, so they stay on its
  // middle line when kThumbnailSelectorY changes. The banner's timelines are not among this
  // scene's own; they belong to the nested banner animation, which has to be played through that
  // child.
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(sprite("ccbSpriteBackImage_", 160, 260))
      .child(documentMember("CCNode", "ccbNodeContentMainDown_").position(0, 60).contentSize(320, 300))
      .child(documentMember("CCNode", "ccbNodeContentMainDown2_").position(0, 60).contentSize(320, 300))
      .child(documentMember("CCNode", "ccbNodeContentMainDown3_").position(0, 60).contentSize(320, 40))
      .child(documentMember("CCNode", "ccbNodeContentMainUp_").position(0, 340).contentSize(320, 48))
      .child(documentMember("CCNode", "ccbCharacterNode_")
                 .position(220, 200)
                 .child(documentSubFile("ccbCharacterParts_", "CCBPartsCommonChara.ccb")))
      .child(documentMember("CCNode", "ccbQuestTitleNode_").position(110, 320).child(sprite("ccbQuestTitleSprite_", 0, 0)))
      .child(documentMember("CCNode", "ccbQuestSubTitleNode_")
                 .position(110, 300)
                 .child(sprite("ccbQuestSubTitleSprite_", 0, 0)))
      .child(documentMember("CCNode", "ccbQuestInfoNode_").position(10, 140).contentSize(300, 160))
      .child(documentMember("CCNode", "ccbStoryNode_").position(0, kThumbnailSelectorY))
      .child(documentMember("CCNode", "ccbStorySelectNode_").position(0, kThumbnailSelectorY).contentSize(320, 70))
      .child(sprite("ccbArrowL_", 10, kThumbnailSelectorY + 35))
      .child(sprite("ccbArrowR_", 310, kThumbnailSelectorY + 35))
      .child(documentSubFile("ccbBasicAnimBanner_", "CCBPartsQuestRizerBannerAnim.ccb"))
      .child(subFile("ccbPartsInnerHeader", "CCBPartsInnerHeader.ccb", 0, 390))
      .child(control("CCControlButton", "ccbButtonInnerHeaderTouchGuard", nullptr, 160, 410, 320, 40));
  listSwitch(root);
  headerAndFooter(root);
  LayoutBuilder builder;
  // "chara_in" must stay first: the auto-play below starts id 0. The other two wait to be played
  // by name.
  for (const char* timeline : { "chara_in", "chara_out", "chara_loop" }) builder.sequence(timeline, kTimeline);
  // The content comes in as the page opens.
  builder.autoPlay(0);
  return builder.root(root);
}

// The key of a newly opened chapter and the outbreak's caption.
LayoutBuilder keyAnimation() {
  LayoutBuilder builder;
  // Playback looks timelines up by their exact name, so both strings have to stay as they are
  // spelled here. Neither starts on its own.
  builder.sequence("lock", kTimeline).sequence("opne_in", kTimeline);
  return builder.root(LayoutNode("CCBPartsBasicAnim").contentSize(30, 30));
}

LayoutBuilder walkScene() {
  LayoutNode root("CCBSceneQuestBattleZv");
  root.contentSize(320, 544)
      .child(documentMember("CCNode", "ccbBattleView").position(0, 200).contentSize(320, 240))
      .child(documentMember("CCNode", "ccbAvatar").position(80, 260))
      .child(documentMember("CCNode", "ccbCardCharaLNode_").position(40, 300))
      .child(documentMember("CCNode", "ccbCardCharaRNode_").position(280, 300))
      .child(documentSubFile("ccbButtonEffect", "CCBPartsQuestAdvanceEffect.ccb").position(160, 60))
      .child(documentMember("CCNode", "ccbCutInEffectNode_").position(0, 200))
      .child(documentSubFile("ccbCoinEffect", "CCBPartsQuestCoinEffect.ccb").position(200, 480))
      .child(label("ccbTextKizunaValue", 60, 500))
      .child(label("ccbTextCoinValue", 160, 500))
      .child(label("ccbTextCardValue", 260, 500))
      .child(documentMember("CCBPartsGaugeBarSprite", "ccbAdvanceBar").position(20, 180).anchorPoint(0, 0.5f))
      .child(documentMember("CCBPartsGaugeBarSprite", "ccbQuepBar").position(20, 160).anchorPoint(0, 0.5f))
      .child(documentMember("CCBPartsGaugeBarSprite", "ccbExpBar").position(20, 140).anchorPoint(0, 0.5f))
      .child(label("ccbTextAreaInfo", 40, 520))
      .child(label("ccbTextChapterTitle", 160, 520))
      .child(documentMember("CCNode", "ccbNodeItemBoostTime").position(240, 440))
      .child(documentMember("CCNode", "ccbNodeCardBelovedUp_").position(0, 150))
      .child(documentMember("CCNode", "m_ccbAutoBtnNode"))
      .child(documentMember("CCNode", "m_ccbHeaderTelopNode_").position(160, 470))
      .child(documentMember("CCNode", "m_ccbEffectNode_"));
  // The numbered members run from 1 to 5: lamps at x 200 to 280 in steps of 20, cards at 50 to 250
  // in steps of 50. Each selection sprite shares its card's position and comes after it, so the
  // mark is drawn over the card.
  for (int i = 1; i <= 5; ++i) {
    const std::string number = std::to_string(i);
    root.child(sprite("ccbBpLed" + number, 180 + 20.0f * i, 120))
        .child(documentMember("CCNode", "ccbCard" + number).position(50.0f * i, 100))
        .child(sprite("ccbCardSelect" + number, 50.0f * i, 100));
  }
  // Passed without a selector on purpose: control() would attach a release-inside block, and this
  // button needs a wider event mask. It lies at (160, 60), the same point as the "ccbButtonEffect"
  // layout that draws its looks.
  LayoutNode advance = control("CCControlButton", "", nullptr, 160, 60, 120, 60);
  // One handler receives the press and both kinds of release. Holding the button starts at touch
  // down, and the release outside is needed as well: without it, a finger sliding off the button
  // would leave the walk thinking it is still held.
  advance.propBlockCCControl("ccControl", "onPressedNextButton", kCCBTargetTypeDocumentRoot,
                             CCControlEventTouchDown | CCControlEventTouchUpInside | CCControlEventTouchUpOutside);
  root.child(advance.tag(kWalkAdvanceButtonTag));
  return LayoutBuilder().root(root);
}

}  // namespace

// Builds the whole set anew on each call and returns pairs of file name and layout. A nested
// layout has to be registered as well as the one that uses it; for example the avatar needs
// "CCBPartsQuestAvatarAction.ccbi" beside its own entry. One function may serve several names, and
// the root class then stays the same for each. The list is not checked for duplicate names.
std::vector<std::pair<std::string, LayoutBuilder>> questLayouts() {
  std::vector<std::pair<std::string, LayoutBuilder>> layouts = {
    { "CCBPartsQuestItemBoostTime.ccbi", boostTime() },
    { "CCBPartsQuestRizerAreaChangeOutbreak.ccbi",
      changeButton("CCBPartsQuestRizerAreaChangeOutbreak", "pressedChangeOutbreak:", true) },
    { "CCBPartsQuestRizerAreaChangeBase.ccbi",
      changeButton("CCBPartsQuestRizerAreaChangeBase", "pressedChangeOutbreak:", true) },
    { "CCBPartsQuestRizerAreaChangeNormal.ccbi",
      changeButton("CCBPartsQuestRizerAreaChangeNormal", "pressedChangeNormal:", false) },
    { "CCBPartsQuestRizerAreaBannerScroll.ccbi", bannerScroll() },
    { "CCBPartsQuestRizerAreaListCell.ccbi", areaListCell() },
    { "CCBPartsCellQuestAreaListNavi.ccbi", areaListNavi() },
    { "CCBSceneQuestRizerAreaList.ccbi", areaListScene() },
    { "CCBPartsQuestBeginnerNode.ccbi", boostTime() },
    { "CCBPartsContainerNavi.ccbi", naviContainer() },
    { "CCBSceneQuestRizerAreaThumbnail.ccbi", thumbnailScene() },
    { "CCBPartsQuestRizerKey.ccbi", keyAnimation() },
    { "CCBPartsQuestRizerBannerAnim.ccbi",
      withTimelines(LayoutNode("CCBPartsBasicAnim"), { "banner_in", "banner_out", "banner_loop" }) },
    { "CCBPartsQuestRizerAreaMojiGuerrilla.ccbi", withTimelines(LayoutNode("CCBPartsBasicAnim"), { "MojiGuerrilla" }) },
    { "CCBPartsCellQuestItem.ccbi", questItemCell() },
    { "CCBPartsCellQuestStoryLog.ccbi", storyLogCell() },
    { "CCBPartsQuestAvatarAction.ccbi", avatarAction() },
    { "CCBPartsQuestAvatar.ccbi", avatar() },
    { "CCBPartsQuestBossAction.ccbi", bossAction("CCBPartsQuestBossAction") },
    { "CCBPartsRaidBossAction.ccbi", raidBossAction() },
    { "CCBPartsQuestBossSmoke.ccbi", bossAction("CCBPartsQuestBossSmoke") },
    { std::string(kDevBossLayout) + ".ccbi", bossFigure() },
    { std::string(kDevBossNoLoop2Layout) + ".ccbi", bossFigure(false) },
    { "CCBSceneQuestBossZv.ccbi", bossScene() },
    { "CCBPartsButtonTapFullScreen.ccbi", tapFullScreen() },
    { "CCBPartsQuestBossPopupContents.ccbi", bossPopupContents() },
    { "CCBPartsQuestBossDamage.ccbi", bossDamage() },
    { "CCBPartsQuestEnemyZv.ccbi", enemy() },
    { "CCBPartsContainerMamonoGet.ccbi", mamonoGet() },
    { "CCBPartsContainerMamonoRewardGet.ccbi", mamonoRewardGet() },
    { "CCBPartsContainerMamonoRewardGetComplete.ccbi", mamonoRewardGet() },
    { "CCBPartsContainerQuestChanceConfirm.ccbi", chanceConfirm() },
    { "CCBPartsContainerQuestReward.ccbi", questReward() },
    { "CCBPartsContainerQuestMessage.ccbi", questMessage() },
    { "CCBPartsQuestCharaThumbnail.ccbi", charaThumbnail() },
    { "CCBPartsKizunaFrameanime.ccbi", kizunaFrame() },
    { "CCBPartsQuestBossAura.ccbi", bossAura() },
    { "CCBPartsQuestRizerAreaInfoBurst.ccbi", areaInfoBurst("CCBPartsQuestRizerAreaInfoBurst", false) },
    { "CCBPartsQuestRizerAreaInfoOutbreake.ccbi", areaInfoBurst("CCBPartsQuestRizerAreaInfoOutbreake", true) },
    { "CCBPartsQuestStoryBadge.ccbi", storyBadge() },
    { "CCBPartsQuestRizerAreaInfoNormal.ccbi", areaInfoNormal() },
    { "CCBPartsQuestRizerAreaInfoNormalStory.ccbi", areaInfoNormalStory() },
    { "CCBPartsQuestRizerStoryAdvance.ccbi",
      storyPart("CCBPartsQuestRizerStoryAdvance", {}, { "showBeforeNovelBtnClicked:" }) },
    { "CCBPartsQuestRizerStoryReleaseCondition.ccbi",
      storyPart("CCBPartsQuestRizerStoryReleaseCondition", { "ccbLabelMissionCondition_", "ccbLabelProgress_" },
                { "confirmRewardBtnClicked:", "changeSceneBtnClicked:" }) },
    { "CCBPartsQuestRizerStoryReleased.ccbi",
      storyPart("CCBPartsQuestRizerStoryReleased", { "ccbLabelMissionCondition_" },
                { "showAfterNovelBtnClicked:", "confirmRewardBtnClicked:" }) },
    { "CCBPartsQuestRizerStoryProgress.ccbi", storyProgress() },
    { "CCBPartsQuestRizerStoryAllClear.ccbi",
      storyPart("CCBPartsQuestRizerStoryAllClear", { "ccbLabelAllClearMessage_" }, { "goStoryPageBtnClicked:" }) },
    { "CCBPartsQuestRizerRewardContainer.ccbi",
      storyPart("CCBPartsQuestRizerRewardContainer", { "ccbLabelNotice_", "ccbLabelRewardDetail_" }, {}) },
    { "CCBPartsContainerLevelUp.ccbi", levelUp() },
    { "CCBPartsContainerItemGet.ccbi", itemGet() },
    { "CCBPartsContainerQuestCardComplete.ccbi", cardComplete() },
    { "CCBPartsCardBelovedUpAnime.ccbi", belovedUpAnime() },
    { "CCBSceneQuestBattleZv.ccbi", walkScene() },
    { "CCBPartsQuestAdvanceEffect.ccbi", advanceEffect() },
    { "CCBPartsQuestCoinEffect.ccbi", basicEffect(kTimeline) },
    { "CCBPartsQuestCoverCutin.ccbi", cutIn() },
  };
  // The walk's notice effects.
  for (const char* effect : { "CCBPartsQuestItemEffects", "CCBPartsQuestMojiAreaclear", "CCBPartsQuestMojiBoss",
                              "CCBPartsQuestMojiMagicalChanceIn", "CCBPartsQuestMojiMagicalChanceClear",
                              "CCBPartsQuestMojiSPMagicalChanceIn", "CCBPartsQuestMojiSPMagicalChanceClear",
                              "CCBPartsQuestMojiKirinomamono", "CCBPartsQuestMojiLevelUp" }) {
    // The notices get 0.4 s, twice the coin effect, and the same "Default Timeline", so one piece
    // of code can play whichever is due.
    layouts.emplace_back(std::string(effect) + ".ccbi", basicEffect(kTimeline * 2));
  }
  // The nine background layers of the development area's background.
  for (const char* layer : { "Ground", "Far5", "Far4", "Far3", "Far2", "Far1", "Near1", "Near2", "Near3" }) {
    // The file name is prefix, background name and layer, so the walk finds these layers only when
    // it asks for the background named by kWalkBackground. Each layer is an empty panel 120 points
    // high.
    layouts.emplace_back(std::string("CCBPartsQuest") + kWalkBackground + layer + ".ccbi", panelLayer(120));
  }
  // The home's quest badges.
  for (const char* badge : { "CCBPartsQuestBeginnerBadge", "CCBPartsQuestChanceUpBadge", "CCBPartsQuestHighChanceBadge",
                             "CCBPartsQuestChanceBadge", "CCBPartsQuestBurstBadge" }) {
    // The badges reuse the boost-time layout whole: whatever the file name, the root is a
    // CCBPartsQuestItemBoostTime with "ccbLabelTime" and the "loop" and "TimeOut" timelines.
    layouts.emplace_back(std::string(badge) + ".ccbi", boostTime());
  }
  return layouts;
}

// Makes the figure available outside this file, since bossFigure() is in the unnamed namespace. It
// takes the default, the variant with "Loop2" and eight timelines.
LayoutBuilder devBossFigure() { return bossFigure(); }

// Writes the sprite-frame plist for the damage digits given. An empty list yields a valid plist
// with no frames. Characters must be '0' to '9', because the value of the character sets the
// position in the picture; a repeated digit would write the same key twice.
std::string questMojiSheet(const std::vector<char>& digits) {
  std::string frames;
  for (char digit : digits) {
    // The offset comes from the digit itself and not from its place in the list, so a partial
    // sheet still points at the right glyphs: '3' is always at 3 * kMojiWidth, even when it is the
    // only digit asked for.
    const int x = (digit - '0') * kMojiWidth;
    frames += std::string("<key>quest_damagenumber") + digit + ".png</key><dict><key>frame</key><string>{{" +
              std::to_string(x) + ",0},{" + std::to_string(kMojiWidth) + "," + std::to_string(kMojiHeight) +
              "}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
              "<key>sourceSize</key><string>{" + std::to_string(kMojiWidth) + "," + std::to_string(kMojiHeight) +
              "}</string></dict>";
  }
  // Format 2 is the cocos2d plist form that reads the keys written above: frame, offset, rotated
  // and sourceSize. The texture name must equal the image name in questImages(), or the frames
  // have no picture to cut from.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>" + frames +
         "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
         "<key>textureFileName</key><string>quest_moji.png</string></dict></dict></plist>\n";
}

std::vector<std::pair<std::string, std::string>> questDataFiles() {
  // Asks for all ten digits, so the last frame begins at 9 * kMojiWidth and ends at the right edge
  // of the picture declared in questImages().
  return { { "quest_moji.plist", questMojiSheet({ '0', '1', '2', '3', '4', '5', '6', '7', '8', '9' }) } };
}

const std::vector<PlaceholderImage>& questImages() {
  // A function-local static: the list is built on the first call and lives until the program ends,
  // so the returned reference stays valid. The width of ten glyphs has to agree with the digit
  // offsets in questMojiSheet().
  static const std::vector<PlaceholderImage> images = {
    { "quest_moji.png", kMojiWidth * 10, kMojiHeight, 250, 200, 40 },
  };
  return images;
}

}  // namespace devlayouts
