// @file The development layouts of the student choice.
#include "tools/dev-layouts/SelectLoginDevLayouts.h"

#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/DramaDevLayouts.h"
#include "engine/ui/CCControlTypes.h"

namespace devlayouts {

namespace {

using testsupport::documentMember;
using testsupport::documentSubFile;
using testsupport::LayoutBuilder;
using testsupport::LayoutKeyframe;
using testsupport::LayoutNode;
using Points = SelectLoginPoints;

// A coloured placeholder centred at (x, y), so that the host's pictures show the parts.
LayoutNode panel(float x, float y, float width, float height, unsigned char r, unsigned char g, unsigned char b) {
  // A cocos2d layer ignores its anchor point for positioning by default, which would put its lower
  // left corner at (x, y). Turning that off makes the anchor of one half count: panel(160, 240,
  // 320, 480) then covers x 0 to 320 and y 0 to 480.
  LayoutNode node("CCLayerColor");
  node.position(x, y)
      .contentSize(width, height)
      .anchorPoint(0.5f, 0.5f)
      .ignoreAnchorPointForPosition(false)
      .propColor3("color", r, g, b)
      .propByte("opacity", 220);
  return node;
}

// Gives both pages the same five timelines: "idle" lasts one second, the four slides kPageSeconds.
// The pages' nodes carry no keyframes, so these timelines set names and lengths but move nothing
// by themselves.
LayoutBuilder withPageTimelines(const LayoutNode& root) {
  LayoutBuilder layout;
  layout.sequence("idle", 1.0f);
  for (const char* name : { "inRight", "inLeft", "outRight", "outLeft" }) layout.sequence(name, Points::kPageSeconds);
  return layout.root(root);
}

// An empty member name leaves the button unbound, so that the tag alone identifies it. The name is
// dereferenced at once, so pass "" and not a null pointer. The centred anchor lets a button cover
// a panel() given the same position and size.
LayoutNode tappable(const char* member, const char* selector, float x, float y, float width, float height, int tag) {
  LayoutNode button("CCBPartsButtonSoundTap");
  if (*member != '\0') button.member(member, kCCBTargetTypeDocumentRoot);
  button.position(x, y)
      .anchorPoint(0.5f, 0.5f)
      .tag(tag)
      .propSize("preferedSize", width, height, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return button;
}

// Both pages use this group. The arrows mirror each other about x 160, at 20 and 300, and share
// one parent so they can be hidden together. References end in .ccb while the registered names end
// in .ccbi, because the cocos2d reader swaps the extension when it loads a sub-file.
LayoutNode arrows() {
  LayoutNode node = documentMember("CCNode", "ccbNodeArrow_");
  node.child(documentSubFile("ccbPartsArrowL_", "CCBPartsArrowL.ccb").position(Points::kArrowLeftX, Points::kArrowY))
      .child(documentSubFile("ccbPartsArrowR_", "CCBPartsArrowR.ccb").position(Points::kArrowRightX, Points::kArrowY));
  return node;
}

// Shared by both pages, centred near the bottom edge. The circle's file is not registered by
// selectLoginLayouts(), so another layout set has to supply it.
LayoutNode pager() {
  LayoutNode node = documentMember("CCNode", "ccbNodePager_");
  node.position(160, 20)
      .child(documentMember("CCSprite", "ccbSpritePagerBg_"))
      .child(documentSubFile("ccbPartsPagerCircle_", "CCBPartsPagerCircle.ccb"));
  return node;
}

// Holds just two empty nodes, one for the selection and one for the detail. The pages are separate
// files that this layout does not reference, so code has to load them and attach them here.
LayoutBuilder scene() {
  LayoutNode root("CCBSceneSelectLoginCharacter");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(documentMember("CCNode", "ccbNodeSelect_"))
      .child(documentMember("CCNode", "ccbNodeDetail_"));
  return LayoutBuilder().root(root);
}

// The full-screen panel comes first so that everything else draws over it.
LayoutBuilder selectMain() {
  LayoutNode root("CCBPartsSelectLoginSelectMain");
  root.child(panel(160, 240, 320, 480, 40, 50, 90))
      .child(documentMember("CCSprite", "ccbSpriteBg_").position(160, 240))
      .child(pager())
      .child(arrows())
      .child(documentMember("CCNode", "ccbNodeSwipe_"))
      .child(documentSubFile("ccbTitleAnim_", "CCBPartsSelectLoginTitle.ccb").position(160, 400));
  // The index runs from 0 but the member names from 1: ccbNodeFrame1_ gets x 40 and ccbNodeFrame4_
  // gets x 280. The bound must not exceed the size of kFrameX. Steps of 80 leave 8 points between
  // the 72-point frames, the first covering 4 to 76 and the second 84 to 156.
  for (int i = 0; i < 4; ++i) {
    root.child(documentMember("CCNode", "ccbNodeFrame" + std::to_string(i + 1) + "_").position(Points::kFrameX[i], Points::kFrameY));
  }
  return withPageTimelines(root);
}

// Panel and button share centre and size, so the whole visible frame can be tapped. The origin is
// the frame's middle: placed at kFrameY it reaches from y 103 to 377.
LayoutBuilder frame() {
  LayoutNode root("CCBPartsSelectLoginCharacterFrame");
  root.child(panel(0, 0, 72, 274, 230, 150, 190))
      .child(tappable("ccbButton_", "pressedButton:", 0, 0, 72, 274, 0))
      .child(documentMember("CCSprite", "ccbSpriteBg_"))
      .child(documentMember("CCSprite", "ccbSpriteFrame_"))
      .child(documentMember("CCNode", "ccbNodeScale_"))
      .child(documentMember("CCNode", "ccbNodeChara_"));
  return LayoutBuilder().sequence("idle", 1.0f).root(root);
}

// All four buttons share one selector and differ by tags 1 to 4. The first two lie exactly over
// coloured panels, the decide button covering x 50 to 150 and the back button 170 to 270; the
// other two have no panel and no member name. Move a button through its constant, so that its
// panel moves along.
LayoutBuilder detailMain() {
  LayoutNode message("CCBPartsMessageText");
  message.member("ccbPartsMessageText_", kCCBTargetTypeDocumentRoot).position(20, 150);
  LayoutNode root("CCBPartsSelectLoginDetailMain");
  root.child(panel(160, 240, 320, 480, 60, 40, 80))
      .child(documentMember("CCSprite", "ccbSpriteBg_").position(160, 240))
      .child(panel(Points::kDecideX, Points::kButtonsY, 100, 36, 240, 200, 60))
      .child(panel(Points::kBackX, Points::kButtonsY, 100, 36, 200, 200, 200))
      .child(documentMember("CCNode", "ccbNodeChara_").position(110, 0))
      .child(documentMember("CCNode", "ccbNodeCast_")
                 .position(250, 380)
                 .child(documentMember("CCSprite", "ccbSpriteCastName1_"))
                 .child(documentMember("CCSprite", "ccbSpriteCastName2_")))
      .child(documentMember("CCSprite", "ccbSpriteCharaName_").position(250, 420))
      .child(documentMember("CCNode", "ccbNodeCard_")
                 .position(250, 260)
                 .child(documentSubFile("ccbPartsSelectLoginCard_", "CCBPartsSelectLoginCard.ccb")))
      .child(message)
      .child(pager())
      .child(arrows())
      .child(documentMember("CCNode", "ccbNodeSwipe_"))
      .child(tappable("ccbButton1_", "pressedButton:", Points::kDecideX, Points::kButtonsY, 100, 36, 1))
      .child(tappable("ccbButton2_", "pressedButton:", Points::kBackX, Points::kButtonsY, 100, 36, 2))
      .child(tappable("", "pressedButton:", Points::kCardButtonX, Points::kSmallButtonsY, 60, 30, 3))
      .child(tappable("", "pressedButton:", Points::kVoiceX, Points::kSmallButtonsY, 60, 30, 4));
  return withPageTimelines(root);
}

// One turn a second: the back shows from 0.25 s to 0.5 s of the looping timeline.
LayoutBuilder card() {
  // The track belongs to timeline 0, which is "loop" because that one is added first below. Key
  // times are in seconds and do not scale with kCardTurnSeconds: with a turn of 2 seconds the back
  // would still show for just a quarter of a second.
  LayoutNode reverse = documentMember("CCNode", "ccbNodeReverse_");
  reverse.visible(false).animate(0, "visible", kCCBPropTypeCheck,
                                 { LayoutKeyframe::check(0, false), LayoutKeyframe::check(0.25f, true),
                                   LayoutKeyframe::check(0.5f, false) });
  // The back is added after the front, so it covers the front while it is visible.
  LayoutNode root("CCBPartsSelectLoginCard");
  root.contentSize(120, 160)
      .child(panel(0, 0, 90, 120, 250, 250, 230))
      .child(documentSubFile("ccbPartsCardFull_", "CCBPartsCardFull.ccb"))
      .child(reverse);
  // The third argument names the timeline that follows, by its index. "loop" names itself and so
  // repeats; "change" names none.
  return LayoutBuilder().sequence("loop", Points::kCardTurnSeconds, 0).sequence("change", 0.5f).root(root);
}

// Left and right arrows are the same layout and differ by the tag alone, which is how
// pressedArrow: can tell the direction. The 1 given to "move_arrow" is its own index, so that
// timeline must stay second to keep repeating.
LayoutBuilder arrow(int tag) {
  LayoutNode button = documentMember("CCControlButton", "ccbButton");
  button.anchorPoint(0.5f, 0.5f)
      .tag(tag)
      .propSize("preferedSize", 30, 30, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedArrow:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode root("CCBPartsArrow");
  root.child(panel(0, 0, 30, 30, 255, 220, 0)).child(button);
  // "move_arrow" is the nudge the PvP party screen loops.
  return LayoutBuilder().sequence("Default Timeline", 1.0f).sequence("move_arrow", 1.0f, 1).root(root);
}

// "loop" is at index 1 and follows itself; "in" names no follower.
LayoutBuilder title() {
  LayoutNode root("CCBPartsBasicAnim");
  root.child(panel(0, 0, 200, 40, 120, 200, 255));
  return LayoutBuilder().sequence("in", 0.5f).sequence("loop", 1.0f, 1).root(root);
}

// The holders have no member names, so their tags are the way to find them. They cover x 20 to 110
// and 130 to 220, which leaves 20 points at each side and between them.
LayoutBuilder container() {
  LayoutNode root("CCNode");
  root.contentSize(240, 160)
      .child(LayoutNode("CCNode").tag(1).position(20, 0).contentSize(90, 120))
      .child(LayoutNode("CCNode").tag(2).position(130, 0).contentSize(90, 120));
  return LayoutBuilder().root(root);
}

}  // namespace

// Registers the arrow twice, with tag 1 for left and 2 for right. The figure's layout is just a
// root of its class, without children or timelines.
std::vector<std::pair<std::string, LayoutBuilder>> selectLoginLayouts() {
  return {
    { "CCBSceneSelectLoginCharacter.ccbi", scene() },
    { "CCBPartsSelectLoginSelectMain.ccbi", selectMain() },
    { "CCBPartsSelectLoginCharacterFrame.ccbi", frame() },
    { "CCBPartsSelectLoginDetailMain.ccbi", detailMain() },
    { "CCBPartsSelectLoginCard.ccbi", card() },
    { "CCBPartsArrowL.ccbi", arrow(1) },
    { "CCBPartsArrowR.ccbi", arrow(2) },
    { "CCBPartsSelectLoginTitle.ccbi", title() },
    { "CCBPartsCommonChara.ccbi", LayoutBuilder().root(LayoutNode("CCBPartsCommonChara")) },
    { "CCBPartsSelectLoginContainerChara.ccbi", container() },
  };
}

}  // namespace devlayouts
