// @file The development layouts of the election.
#include "tools/dev-layouts/ElectionDevLayouts.h"

#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/StoryCatalogDevLayouts.h"

namespace devlayouts {

namespace {

using P = ElectionPoints;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::documentMember;

// With the default zero size this is only a bound position for other nodes. A plain CCNode has its
// anchor at the lower left, so (x, y) is a corner and not a centre, and children count their
// coordinates from there. A holder at (0, 0) therefore leaves its children in the parent's own
// coordinates.
LayoutNode holder(const std::string& member, float x, float y, float width = 0, float height = 0) {
  LayoutNode node = documentMember("CCNode", member);
  node.position(x, y).contentSize(width, height);
  return node;
}

// No image is set here, so the sprite stays blank until the code that owns the member gives it
// one. Sprites are anchored at their middle, unlike the nodes from holder().
LayoutNode sprite(const std::string& member, float x, float y) {
  LayoutNode node = documentMember("CCSprite", member);
  node.position(x, y);
  return node;
}

// Here (x, y) is the middle of the button. A null selector leaves the "ccControl" property out, so
// the layout itself connects no action to the button; voteContainer() uses that for its minus and
// plus buttons.
LayoutNode control(const std::string& member, const char* selector, float x, float y, float width, float height) {
  LayoutNode node = documentMember("CCControlButton", member);
  node.position(x, y).anchorPoint(0.5f, 0.5f).propSize("preferedSize", width, height, kCCBSizeTypeAbsolute);
  if (selector) node.propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return node;
}

// The view spans the full design width. With kScrollY 50 and kScrollHeight 330 it ends at 380,
// just under the inner header, which withHeaders() puts at 390.
LayoutNode scrollView(float y, float height) {
  LayoutNode view = documentMember("CCScrollView", "ccbScrollView_");
  view.position(0, y).contentSize(kDesignWidth, height).propIntegerLabeled("direction", 1);
  return view;
}

// Call this after the scene's own children are in place: siblings with the same z-order draw in
// the order they were added, so the header, inner header and footer then lie in front. The root
// comes in by value, so the additions are found only in the returned node. The top header reaches
// from 430 to 480.
LayoutNode withHeaders(LayoutNode root) {
  root.child(documentMember("CCBScenePartsHeader", "ccbScenePartsHeader_").position(0, 430).contentSize(320, 50))
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, 390))
      .child(footerMenuHolder())
      .child(subFile("ccbScenePartsFooter_", "CCBScenePartsFooter.ccb", 0, 0));
  return root;
}

// The backdrop goes in first so that the list is drawn in front of it.
LayoutBuilder topScene() {
  LayoutNode root("CCBSceneElectionTop");
  root.contentSize(kDesignWidth, kDesignHeight).child(backdrop(70, 40, 60)).child(scrollView(P::kScrollY, P::kScrollHeight));
  return LayoutBuilder().root(withHeaders(root));
}

// Both holders start at the same point, y 120. A podium of height 260 set at that origin ends at
// 380, the same upper edge as the top scene's scroll view.
LayoutBuilder detailScene() {
  LayoutNode root("CCBSceneElectionDetail");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(70, 40, 60))
      .child(holder("ccbNodePodium_", 0, P::kDetailPodiumY))
      .child(holder("ccbNodeDetail_", 0, P::kDetailPodiumY));
  return LayoutBuilder().root(withHeaders(root));
}

// The ranking, rest and board groups sit at (0, 0), so their children use podium coordinates,
// while hiding a group hides all that it holds. They are filled before they are added to the root.
// The order of the root's children is also the drawing order: background, base and characters come
// before the ranking plates and the texts.
LayoutBuilder podium() {
  LayoutNode rest = holder("ccbNodeRest_", 0, 0);
  rest.child(label("ccbLabelRestTime_", 100, 15)).child(label("ccbLabelItemCount_", 260, 15));
  // A plate is 100 points wide and is placed by its left edge, hence the "- 50". Plate 1 starts at
  // 160 - 50 = 110 and is centred on 160, plate 2 covers 10 to 110 and plate 3 covers 210 to 310,
  // which fills the row without overlap. The order centre, left, right is the same as for
  // ccbNodeChara1_ to ccbNodeChara3_, so the numbers of a plate and its character agree.
  LayoutNode ranking = holder("ccbNodeRanking_", 0, 0);
  ranking.child(holder("ccbNodeThree_", 0, 0))
      .child(holder("ccbNodePlate1_", P::kCentreX - 50, P::kPlateY))
      .child(holder("ccbNodePlate2_", P::kLeftX - 50, P::kPlateY))
      .child(holder("ccbNodePlate3_", P::kRightX - 50, P::kPlateY));
  LayoutNode board = holder("ccbNodeBoard_", 0, 0);
  board.child(label("ccbLabelBoard_", P::kCentreX, 200));
  LayoutNode root("CCBPartsElectionPodium");
  root.contentSize(P::kPodiumWidth, P::kPodiumHeight)
      .child(holder("ccbNodeBg_", P::kCentreX, P::kPodiumHeight / 2))
      .child(sprite("ccbSpriteBase_", P::kCentreX, 30))
      .child(holder("ccbNodeCharacter_", P::kCentreX, 30))
      .child(holder("ccbNodeChara1_", P::kCentreX, 60))
      .child(holder("ccbNodeChara2_", P::kLeftX, 60))
      .child(holder("ccbNodeChara3_", P::kRightX, 60))
      .child(ranking)
      .child(rest)
      .child(holder("ccbNodeVote_", 0, 0))
      .child(board)
      .child(holder("ccbNodeNavi_", 60, 40))
      .child(holder("ccbNodeEffect_", 0, 0))
      .child(holder("ccbNodeMessage_", P::kCentreX, 220))
      .child(holder("ccbNodeHeart_", P::kRightX, 60))
      .child(label("ccbLabelRank_", 60, 240))
      .child(label("ccbLabelVote_", 260, 240))
      .child(control("ccbButtonTwitter_", "pressedTwitter:", P::kTwitterX, P::kTwitterY, 40, 40));
  // The animation manager finds a timeline by its exact name, so these strings have to equal the
  // ones the podium's code plays.
  return withTimelines(root, { "voteRewardIn", "voteRewardOut", "loop" });
}

// The button covers the whole 100 by 40 plate, so a tap anywhere on it counts. If the width
// changes, the 50-point offsets in podium() have to change too.
LayoutBuilder plate() {
  LayoutNode root("CCBPartsElectionPlate");
  root.contentSize(100, 40)
      .child(sprite("ccbSpritePlate_", 50, 20))
      .child(sprite("ccbSpriteBadge_", 10, 30))
      .child(label("ccbLabelVote_", 50, 10, 10))
      .child(label("ccbLabelName_", 50, 28))
      .child(control("ccbButtonPlate_", "pressed:", 50, 20, 100, 40))
      .child(holder("ccbNodeHeart_", 90, 40));
  return LayoutBuilder().root(root);
}

// One builder serves both heart files: the button is centred and fills the square, so heart(24)
// puts a 24-point button at (12, 12) and heart(60) a 60-point one at (30, 30). The root class is
// the same for both sizes.
LayoutBuilder heart(float size) {
  LayoutNode root("CCBPartsElectionHeart");
  root.contentSize(size, size).child(control("ccbButtonHeart_", "pressed:", size / 2, size / 2, size, size));
  return LayoutBuilder().root(root);
}

// A childless part that has the podium's size, so it can be laid over a podium at the same origin.
// The list may be empty, as for the light, the effect and the result logo. The names are only a
// view of the caller's array, which ends with the calling expression, so they must be used here
// and not stored.
LayoutBuilder timelinesOnly(std::initializer_list<const char*> names) {
  LayoutNode root("CCBPartsBasicAnim");
  root.contentSize(P::kPodiumWidth, P::kPodiumHeight);
  return withTimelines(root, names, 0.3f);
}

// Keep each timeline name letter for letter, since lookup is by exact string. Case counts as well:
// the bubble has "IN" and "OUT", the podium's curtain "in" and "out".
LayoutBuilder bubble() {
  LayoutNode root("CCBPartsElectionCharaMessage");
  root.contentSize(200, 60).child(label("ccbLabelMessage_", 100, 30));
  return withTimelines(root, { "IN", "OUT", "none", "defalut" });
}

// The gray node covers the whole row and starts hidden. The heart button is added after it, so the
// button still draws in front when the gray node is shown. Its touch area runs from 260 to 300
// across and from 17 to 57 up, inside the 320 by 75 row.
LayoutBuilder characterCell() {
  LayoutNode root("CCBPartsCellElectionCharacter");
  root.contentSize(P::kCellWidth, P::kCellHeight)
      .child(sprite("ccbSpriteBadge_", 20, 50))
      .child(label("ccbLabelRank_", 30, 30))
      .child(label("ccbLabelBefore_", 30, 12, 10))
      .child(holder("ccbNodeIcon_", 100, 37))
      .child(label("ccbLabelName_", 190, 48))
      .child(label("ccbLabelVote_", 190, 22, 10))
      .child(holder("ccbNodeGray_", 0, 0, P::kCellWidth, P::kCellHeight).visible(false))
      .child(control("ccbButtonHeart_", "pressedHeart:", P::kHeartX, P::kHeartY, 40, 40));
  return LayoutBuilder().root(root);
}

// Unlike the gray node of the character row, ccbNodeWhite_ starts visible, but as an empty node it
// draws nothing until something is put in it.
LayoutBuilder voterCell() {
  LayoutNode root("CCBPartsCellVotedUser");
  root.contentSize(P::kCellWidth, P::kCellHeight)
      .child(sprite("ccbSpriteMark_", 20, 50))
      .child(holder("ccbNodeCard_", 70, 37))
      .child(label("ccbLabelRank_", 30, 30))
      .child(label("ccbLabelName_", 190, 48))
      .child(label("ccbLabelVote_", 190, 22, 10))
      .child(holder("ccbNodeWhite_", 0, 0, P::kCellWidth, P::kCellHeight));
  return LayoutBuilder().root(root);
}

// The row is only 30 points high, and the vote button takes 2 to 28 of that.
LayoutBuilder votedCharacterCell() {
  LayoutNode root("CCBPartsCellVotedCharacter");
  root.contentSize(P::kCellWidth, 30)
      .child(label("ccbLabelName_", 60, 15))
      .child(label("ccbLabelPoint_", 200, 15))
      .child(control("ccbButtonVote_", "pressedVote:", 280, 15, 50, 26));
  return LayoutBuilder().root(root);
}

// ccbNodeMyData_ lies at -380, far below the root's own 100 points. This works because a plain
// node does not clip its children; a clipping parent would have to reach that low to show it.
// ccbNodeNone_ is a text label despite its name.
LayoutBuilder voterList() {
  LayoutNode root("CCBPartsElectionDetail");
  root.contentSize(P::kCellWidth, 100)
      .child(label("ccbLabelTitle_", 160, 90, 14))
      .child(holder("ccbNodeList_", 0, 80))
      .child(label("ccbNodeNone_", 160, 50))
      .child(holder("ccbNodeMyData_", 0, -380));
  return LayoutBuilder().root(root);
}

// The before and after groups share one panel and neither is hidden here, so the code that loads
// the panel has to choose which one shows. Minus and plus get no action from the layout and need a
// handler attached in code. Their covers have the same points as the buttons, (60, 100) and (210,
// 100), both 75 points from the panel's middle at 135.
LayoutBuilder voteContainer() {
  LayoutNode before = holder("ccbNodeBefore_", 0, 0);
  before.child(label("ccbLabelHeld_", 135, 160))
      .child(label("ccbLabelCount_", 135, 100))
      .child(control("ccbButtonMinus_", nullptr, 60, 100, 40, 40))
      .child(control("ccbButtonPlus_", nullptr, 210, 100, 40, 40))
      .child(holder("ccbNodeMinusCover_", 60, 100))
      .child(holder("ccbNodePlusCover_", 210, 100));
  LayoutNode after = holder("ccbNodeAfter_", 0, 0);
  after.child(label("ccbLabelResult_", 135, 100));
  LayoutNode root("CCBPartsElectionVoteContainer");
  root.contentSize(270, 200)
      .child(holder("ccbNodeIcon_", 135, 170, 60, 60))
      .child(label("ccbLabelName_", 135, 130))
      .child(before)
      .child(after);
  return LayoutBuilder().root(root);
}

LayoutBuilder rewardContainer() {
  LayoutNode root("CCBPartsElectionVoteRewardContainer");
  root.contentSize(270, 160)
      .child(sprite("ccbSpriteItem_", 135, 100))
      .child(label("ccbLabelName_", 135, 40));
  return LayoutBuilder().root(root);
}

// The notice inside ccbNodeCheck_, ccbNodeEnd_ and ccbNodePosted_ all sit at (135, 100), and all
// start visible. The loading code must leave just one of them showing, or the texts overlap.
LayoutBuilder shareContainer() {
  LayoutNode check = holder("ccbNodeCheck_", 0, 0);
  check.child(label("ccbLabelCheck_", 135, 150)).child(label("ccbLabelNotice_", 135, 100, 10));
  LayoutNode root("CCBPartsElectionTwitterContainer");
  root.contentSize(270, 200)
      .child(check)
      .child(sprite("ccbSpriteThumb_", 135, 60))
      .child(label("ccbNodeEnd_", 135, 100))
      .child(label("ccbNodePosted_", 135, 100));
  return LayoutBuilder().root(root);
}

// A bare sized node without bound members; it serves two different file names in
// electionLayouts().
LayoutBuilder calcView() {
  LayoutNode root("CCNode");
  root.contentSize(P::kCellWidth, 120);
  return LayoutBuilder().root(root);
}

LayoutBuilder banner() {
  LayoutNode root("CCBPartsCommonBanner");
  root.contentSize(320, 80).child(sprite("ccbSpriteBanner_", 160, 40)).child(label("ccbLabelBanner_", 160, 40));
  return LayoutBuilder().root(root);
}

// The given names are stems: the slot number and an underscore are added to each. For slot 2,
// "ccbNodeIcon" becomes "ccbNodeIcon2_", beside "ccbNodeSlot2_" and "ccbLabelRank2_". When two
// stems are given, both holders of a row lie at the same point.
LayoutBuilder slotted(const char* className, std::initializer_list<const char*> holders) {
  LayoutNode panel(className);
  panel.contentSize(270, 300).child(label("ccbLabelTitle_", 135, 280));
  // Slots count from 1 because the number is part of the member names. The rows go downwards in
  // steps of 80: slot 1 at 220, slot 2 at 140, slot 3 at 60.
  for (int slot = 1; slot <= 3; ++slot) {
    const std::string n = std::to_string(slot);
    LayoutNode row = holder("ccbNodeSlot" + n + "_", 0, 300 - 80.0f * static_cast<float>(slot));
    row.child(label("ccbLabelRank" + n + "_", 30, 30));
    for (const char* name : holders) row.child(holder(name + n + "_", 135, 30, 60, 60));
    panel.child(row);
  }
  return LayoutBuilder().root(panel);
}

LayoutBuilder prefigureContainer() {
  LayoutNode root("CCBPartsElectionDailyPrefigureContainer");
  root.contentSize(270, 100);
  return LayoutBuilder().root(root);
}

}  // namespace

// The key is the file name under which a part is loaded, and it is independent of the root's
// class: the ranking's two tabs have their own file name but the class "CCBPartsTwoTabs". Keys end
// in ".ccbi", while sub-file properties say ".ccb", which the CocosBuilder reader turns into
// ".ccbi" on loading. Every call builds all the layouts anew.
std::vector<std::pair<std::string, LayoutBuilder>> electionLayouts() {
  return {
    { "CCBSceneElectionTop.ccbi", topScene() },
    { "CCBSceneElectionDetail.ccbi", detailScene() },
    { "CCBPartsElectionPodium.ccbi", podium() },
    { "CCBPartsElectionPlate.ccbi", plate() },
    { "CCBPartsElectionHeart.ccbi", heart(24) },
    { "CCBPartsElectionHeartLarge.ccbi", heart(60) },
    { "CCBPartsElectionPodiumCurtain.ccbi", timelinesOnly({ "in", "out" }) },
    { "CCBPartsElectionPodiumLight.ccbi", timelinesOnly({}) },
    { "CCBPartsElectionPodiumEffect.ccbi", timelinesOnly({}) },
    { "CCBPartsElectionResultLogo.ccbi", timelinesOnly({}) },
    { "CCBPartsElectionCharaMessage.ccbi", bubble() },
    { "CCBPartsCellElectionCharacter.ccbi", characterCell() },
    { "CCBPartsCellVotedUser.ccbi", voterCell() },
    { "CCBPartsCellVotedCharacter.ccbi", votedCharacterCell() },
    { "CCBPartsElectionDetail.ccbi", voterList() },
    { "CCBPartsElectionVoteContainer.ccbi", voteContainer() },
    { "CCBPartsElectionVoteRewardContainer.ccbi", rewardContainer() },
    { "CCBPartsElectionTwitterContainer.ccbi", shareContainer() },
    { "CCBPartsElectionTabCalcView.ccbi", calcView() },
    { "CCBPartsElectionTabDetailWarning.ccbi", calcView() },
    { "CCBPartsCommonBanner.ccbi", banner() },
    { "CCBPartsElectionRankingTwoTabs.ccbi", twoTabsPart("CCBPartsTwoTabs") },
    { "CCBPartsElectionDailyPrefigureContainer.ccbi", prefigureContainer() },
    { "CCBPartsElectionDailyPrefigureCheckContainer.ccbi",
      slotted("CCBPartsElectionDailyPrefigureCheckContainer", { "ccbNodeIcon" }) },
    { "CCBPartsElectionDailyPrefigureResultContainer.ccbi",
      slotted("CCBPartsElectionDailyPrefigureResultContainer", { "ccbNodePredicted", "ccbNodeActual" }) },
    { "CCBPartsElectionStampAnime.ccbi", timelinesOnly({ "Good", "Bad" }) },
  };
}

}  // namespace devlayouts
