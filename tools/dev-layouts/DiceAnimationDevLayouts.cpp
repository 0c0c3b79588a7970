// @file The development layouts of the dice board's die animation, challenge panels, banners and pop-ups.
#include "tools/dev-layouts/DiceAnimationDevLayouts.h"

#include <string>

#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControl.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

using testsupport::documentMember;
using testsupport::LayoutBuilder;
using testsupport::LayoutKeyframe;
using testsupport::LayoutNode;
using T = DiceAnimationTimes;

namespace {

// The motion's cube holders: the single die in the middle, the three dice in a row, the extra
// die above them.
constexpr float kHolderX[4] = { 0, -50, 50, 0 };
constexpr float kHolderY[4] = { 0, 0, 0, 60 };
constexpr float kTotalY = -60;  // the total's digits under the dice; the code moves the ones digit

LayoutNode holder(const std::string& member, float x, float y) { return documentMember("CCNode", member).position(x, y); }

LayoutNode sprite(const std::string& member, float x, float y) { return documentMember("CCSprite", member).position(x, y); }

LayoutNode picture(const std::string& member, const char* image, float x, float y) {
  return sprite(member, x, y).propSpriteFrame("displayFrame", "", image);
}

// A plain coloured block centred on (x, y).
LayoutNode block(float x, float y, float width, float height, unsigned char r, unsigned char g, unsigned char b) {
  LayoutNode made("CCLayerColor");
  made.position(x, y)
      .contentSize(width, height)
      .anchorPoint(0.5f, 0.5f)
      .ignoreAnchorPointForPosition(false)
      .propColor3("color", r, g, b)
      .propByte("opacity", 200);
  return made;
}

LayoutNode controlButton(const std::string& member, const char* selector, float x, float y) {
  LayoutNode made = documentMember("CCControlButton", member);
  made.position(x, y).anchorPoint(0.5f, 0.5f).propSize("preferedSize", 70, 30, kCCBSizeTypeAbsolute).propBlockCCControl(
      "ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

LayoutBuilder motion() {
  LayoutNode root("CCBPartsDiceMotion");
  root.child(holder("ccbNodeEffect_", 0, 0));
  for (int i = 0; i < 4; ++i) {
    const std::string index = twoDigits(i + 1);
    root.child(holder("ccbNodeDiceCube" + index + "_", kHolderX[i], kHolderY[i]))
        .child(sprite("ccbSpriteDiceCube" + index + "_", kHolderX[i], kHolderY[i]));
  }
  root.child(sprite("ccbSpriteDiceNumber10_", 0, kTotalY)).child(sprite("ccbSpriteDiceNumber01_", 2, kTotalY));
  LayoutBuilder layout;
  layout.sequence("01", T::kRoll)
      .sequence("03_in", T::kThreeDiceRoll)
      .sequence("03_loop", T::kDiceLeave)
      .sequence("03_out", T::kDiceLeave)
      .sequence("04_in", T::kExtraRoll);
  return layout.root(root);
}

LayoutBuilder cube(const char* image) {
  LayoutNode root("CCBPartsDiceCube");
  root.contentSize(40, 40).child(picture("ccbSpriteDiceCube_", image, 0, 0));
  return LayoutBuilder().root(root);
}

LayoutBuilder effect() { return withTimelines(LayoutNode("CCBPartsDiceEffect01"), { "Normal", "Special" }, T::kRoll); }

LayoutBuilder feverTime() {
  LayoutNode root("CCBPartsDiceFeverTime");
  root.contentSize(100, 30).child(block(0, 0, 100, 30, 220, 60, 120)).child(label("ccbLabelTime", 0, 0, 14));
  return withTimelines(root, { "loop", "TimeOut" }, T::kFeverLoop);
}

// The challenge panel about its holder: title and treasure above, the number in the middle, the
// stars and the hint under it, the cancel button (shown for a retry) and the reward button below.
LayoutBuilder challenge() {
  LayoutNode root("CCBPartsDiceMojiChallenge");
  for (int i = 0; i < 5; ++i) root.customInt("difficulty" + std::to_string(i + 1) + "_", kDiceChallengeThresholds[i]);
  root.child(block(0, 0, 280, 170, 40, 40, 90))
      .child(sprite("ccbSpriteStartTitleText_", 0, 65))
      .child(sprite("ccbSpriteDiceChallengeText_", 0, 40))
      .child(sprite("ccbSpriteBranchChallengeText_", 0, 40))
      .child(sprite("ccbSpriteConditionTreasure_", -100, 0))
      .child(sprite("ccbSpriteConditionTitle_", 70, 0))
      .child(sprite("ccbSpriteConditionNumber10_", -25, 0))
      .child(sprite("ccbSpriteConditionNumber01_", 15, 0))
      .child(holder("ccbNodeStar_", 0, -30).child(sprite("ccbSpriteStar_", 0, 0)))
      .child(sprite("ccbSpriteHint_", 0, -50))
      .child(holder("ccbNodeCancel_", -80, -70)
                 .visible(false)
                 .child(block(0, 0, 70, 30, 120, 120, 120))
                 .child(controlButton("ccbBtnCancel_", "cancelBtnClicked:", 0, 0)))
      .child(holder("ccbNodeReward_", 80, -70)
                 .child(block(0, 0, 70, 30, 230, 180, 40))
                 .child(controlButton("ccbBtnRewardConfirm_", "pressedReward:", 0, 0)));
  LayoutBuilder layout;
  layout.sequence("challenge", T::kChallengeIn)
      .sequence("challenge_in", T::kChallengeOut)
      .sequence("challenge_loop", T::kChallengeIn)
      .sequence("challenge_out", T::kChallengeOut)
      .callback(0, T::kChallengeIn, "challengeInCallback:")
      .callback(2, T::kChallengeIn, "challengeInCallback:");
  return layout.root(root);
}

// The result banner: a green block shown by the success timelines, a red one by the failure ones.
LayoutBuilder challengeResult() {
  enum { kSuccessIn, kSuccessOut, kFailIn, kFailOut };
  LayoutNode success = block(0, 0, 200, 60, 60, 200, 90);
  success.visible(false);
  LayoutNode fail = block(0, 0, 200, 60, 210, 60, 60);
  fail.visible(false);
  for (int timeline : { kSuccessIn, kSuccessOut })
    success.animate(timeline, "visible", kCCBPropTypeCheck, { LayoutKeyframe::check(0, true) });
  for (int timeline : { kFailIn, kFailOut })
    fail.animate(timeline, "visible", kCCBPropTypeCheck, { LayoutKeyframe::check(0, true) });
  LayoutNode root("CCBPartsDiceMojiChallengeResult");
  root.child(success).child(fail);
  return withTimelines(root, { "success_in", "success_out", "fail_in", "fail_out" }, T::kResult);
}

// The gain banner over the board: the raise row above the ranking row, and the card view.
LayoutBuilder gain() {
  LayoutNode raise = holder("ccbNodeRaisePoint_", kDesignWidth / 2, 280);
  raise.child(picture("ccbSpriteRaisePlus_", "dev_dice_plus.png", -30, 0))
      .child(sprite("ccbSpriteRaiseNumber0001_", 0, 0))
      .child(sprite("ccbSpriteRaiseExp_", 40, 0));
  LayoutNode ranking = holder("ccbNodeRankingPt_", kDesignWidth / 2, 240);
  ranking.child(picture("ccbSpriteRankingPlus_", "dev_dice_plus.png", -30, 0))
      .child(sprite("ccbSpriteRankingPtNumber0001_", 0, 0))
      .child(sprite("ccbSpriteRankingPt_", 40, 0));
  LayoutNode root("CCBPartsDiceMojiKakutoku");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(block(kDesignWidth / 2, 260, 240, 90, 250, 200, 60))
      .child(raise)
      .child(ranking)
      .child(subFile("ccbPartsCardFull_", "CCBPartsCardFull.ccb", 100, 120).scale(0.5f, 0.5f));
  return withTimelines(root, { "ikuseikakutoku", "rankinngukakutoku", "ikuseiLvTassei" }, T::kGain);
}

// The points pop-up above the piece: the lettering rows over the ranking row over the raise row;
// the ranking plus fades out, and the digits with it.
LayoutBuilder pointsPopup() {
  enum { kGainPt, kRankingIn, kRankingOut };
  LayoutNode plus = picture("ccbSpriteRankingPlus_", "dev_dice_plus.png", -16, 0);
  for (int timeline : { kGainPt, kRankingOut })
    plus.animate(timeline, "opacity", kCCBPropTypeByte, { LayoutKeyframe::byte(0, 255), LayoutKeyframe::byte(T::kPopup, 0) });
  LayoutNode root("CCBPartsDiceMinicharaMoji");
  for (const char* row : { "Top", "Center", "Bottom" })
    root.child(holder(std::string("ccbNode") + row + "_", 0, 40).child(sprite(std::string("ccbSprite") + row + "_", 0, 0)));
  root.child(holder("ccbNodeRankingPt_", 0, 20).child(plus).child(sprite("ccbSpriteRankingPt000001_", 0, 0)))
      .child(holder("ccbNodeRaise_", 0, 0)
                 .child(picture("ccbSpriteRaisePlus_", "dev_dice_plus.png", -16, 0))
                 .child(sprite("ccbSpriteRaise001_", 0, 0)));
  return withTimelines(root, { "GainPtAnim", "RankingPtIn", "RankingPtOut" }, T::kPopup);
}

// A banner played once as a basic animation: a coloured band across the board that shows for
// the timeline's length and is hidden at its end (the board removes only some of them).
LayoutBuilder playedBanner(const char* timeline, float seconds, float y, unsigned char r, unsigned char g,
                           unsigned char b) {
  LayoutNode band = block(kDesignWidth / 2, y, kDesignWidth, 70, r, g, b);
  band.animate(0, "visible", kCCBPropTypeCheck, { LayoutKeyframe::check(0, true), LayoutKeyframe::check(seconds, false) });
  LayoutNode root("CCBPartsBasicAnim");
  root.contentSize(kDesignWidth, kDesignHeight).child(band);
  return withTimelines(root, { timeline }, seconds);
}

}  // namespace

std::vector<std::pair<std::string, LayoutBuilder>> diceAnimationLayouts() {
  return {
    { "CCBPartsDiceMotion.ccbi", motion() },
    { "CCBPartsDiceCubeNormal.ccbi", cube("dev_dice_cube_normal.png") },
    { "CCBPartsDiceCubeGold.ccbi", cube("dev_dice_cube_gold.png") },
    { "CCBPartsDiceCubeRed.ccbi", cube("dev_dice_cube_red.png") },
    { "CCBPartsDiceEffectNormal.ccbi", effect() },
    { "CCBPartsDiceEffectSpecial.ccbi", effect() },
    { "CCBPartsDiceFeverTime.ccbi", feverTime() },
    { "CCBPartsDiceMojiChallenge.ccbi", challenge() },
    { "CCBPartsDiceMojiChallengeResult.ccbi", challengeResult() },
    { "CCBPartsDiceMojiKakutoku.ccbi", gain() },
    { "CCBPartsDiceMinicharaMoji.ccbi", pointsPopup() },
    { "CCBPartsDiceMojiLevelUp.ccbi", playedBanner("Default Timeline", T::kBanner, 300, 90, 200, 120) },
    { "CCBPartsDiceMojiBoost.ccbi", playedBanner("Default Timeline", T::kBanner, 340, 240, 120, 40) },
    { "CCBPartsDiceMojiKaishingekiUI.ccbi", playedBanner("Default Timeline", T::kBanner, 260, 250, 220, 80) },
    { "CCBPartsDiceKaishingekiEF.ccbi", playedBanner("kaishingeki", T::kFeverStart, 200, 255, 90, 90) },
  };
}

}  // namespace devlayouts
