// @file The development layouts of the wish quest's parts.
#include "tools/dev-layouts/WishQuestDevLayouts.h"

#include <string>

#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

using testsupport::documentMember;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using P = WishQuestPoints;

namespace {

// Gives control() the width and height of the buttons it builds; the scene's full-screen button
// sets its own size instead.
constexpr float kButtonSize = 40;
constexpr float kHalf = 0.5f;

// Builds a button of the given class. An empty member leaves the node without a document-root
// assignment, and a null selector leaves out the control block, so the caller has to find such a
// node by its tag; treasureBanner() relies on both. The property key "preferedSize" keeps the
// spelling that CocosBuilder files use, so it must not be corrected.
LayoutNode control(const char* className, const std::string& member, const char* selector, float x, float y,
                   int tag = 0) {
  LayoutNode made(className);
  if (!member.empty()) made.member(member, kCCBTargetTypeDocumentRoot);
  made.tag(tag)
      .position(x, y)
      .propSize("preferedSize", kButtonSize, kButtonSize, kCCBSizeTypeAbsolute);
  if (selector) made.propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

// Leaves the tag at 0, so buttons made here differ by member name and selector, not by tag.
LayoutNode button(const std::string& member, const char* selector, float x, float y) {
  return control("CCControlButton", member, selector, x, y);
}

LayoutNode node(const std::string& member, float x = 0, float y = 0) {
  LayoutNode made = documentMember("CCNode", member);
  made.position(x, y);
  return made;
}

LayoutNode sprite(const std::string& member, float x = 0, float y = 0) {
  LayoutNode made = documentMember("CCSprite", member);
  made.position(x, y);
  return made;
}

// The anchor sits on the left edge at half height, so x is where the bar starts and y is its
// middle line. A horizontal change of scale or width therefore keeps the left end in place.
LayoutNode gauge(const std::string& member, float x, float y) {
  LayoutNode bar("CCBPartsGaugeBarSprite");
  bar.member(member, kCCBTargetTypeDocumentRoot).position(x, y).anchorPoint(0, kHalf);
  return bar;
}

// Timelines with "soundCall:" half-way through each of them.
LayoutBuilder withSoundCalls(const LayoutNode& root, std::initializer_list<const char*> names) {
  LayoutBuilder builder = withTimelines(root, names);
  // A sequence is addressed by its position in names: for the door, 0 is "closeLoop", 1 is "open"
  // and 2 is "openLoop". Each one gets its own callback, at the same fixed time of 0.1.
  for (int sequence = 0; sequence < static_cast<int>(names.size()); ++sequence) builder.callback(sequence, 0.1f, "soundCall:");
  return builder;
}

// The three containers are left empty; the background, character and tap button are separate
// layouts in the list that wishQuestLayouts() returns.
LayoutBuilder stage() {
  LayoutNode root("CCBPartsWishQuest");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(node("ccbNodeAddBG_"))
      .child(node("ccbNodeAddCharacter_", kDesignWidth / 2, 120))
      .child(node("ccbNodeAddButton_"));
  return LayoutBuilder().root(root);
}

// Both doors are instances of one door layout under different members. The second is placed 60
// lower and added later, so at equal z-order it draws in front of the first. The item effect comes
// last, above both doors, and starts hidden.
LayoutBuilder background() {
  LayoutNode root("CCBPartsWishQuestBG");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(60, 50, 40))
      .child(subFile("ccbPartsWishQuestDoor_", "CCBPartsWishQuestDoor.ccb", kDesignWidth / 2, 260))
      .child(subFile("ccbPartsWishQuestDoorBefore_", "CCBPartsWishQuestDoor.ccb", kDesignWidth / 2, 200))
      .child(subFile("ccbPartsAnimItemGet_", "CCBPartsWishQuestItemGet.ccb", kDesignWidth / 2, 260).visible(false));
  return withTimelines(root, { "Default Timeline", "advance", "zoomIn", "zoomOut" });
}

// The moving figure is a nested layout with its own "idle" and "walk" timelines, separate from the
// "in", "out" and "walk" timelines of this outer node.
LayoutBuilder character() {
  LayoutNode root("CCBPartsWishQuestCharacter");
  root.customInt("ccbPropCharacterId_", P::kCharacterId)
      .child(subFile("ccbPartsWishQuestCharacterAnim_", "CCBPartsWishQuestCharacterAnim.ccb", 0, 0));
  return withTimelines(root, { "Default Timeline", "in", "out", "walk" });
}

LayoutBuilder tapButton() {
  LayoutNode root("CCBPartsWishQuestButton");
  root.child(control("CCBPartsButtonSoundTap", "ccbCtlBtnTap_", "pressed:", P::kTapButtonX, P::kTapButtonY));
  return LayoutBuilder().root(root);
}

// The height is the same constant at which questScene() places the message window, so changing it
// moves the window along with the footer's top edge.
LayoutBuilder questFooter() {
  LayoutNode root("CCBPartsWishQuestFooter");
  root.contentSize(kDesignWidth, P::kFooterHeight)
      .child(gauge("ccbSpriteQuepGauge_", 20, 40))
      .child(gauge("ccbSpriteExpGauge_", 20, 20))
      .child(control("CCBPartsButtonSoundTap", "ccbCtlBtnMaterial_", "pressedButton:", 240, 30))
      .child(button("ccbButtonHelp_", "helpClicked:", 296, 30));
  return withTimelines(root, { "Default Timeline", "In", "Out" });
}

LayoutBuilder messageWindow() {
  LayoutNode root("CCBPartsWishQuestMsgWindow");
  root.contentSize(kDesignWidth, 90)
      .position(0, P::kFooterHeight)
      .customFloat("ccbPropMsgTextDuration_", 0.05f)
      .child(documentMember("CCBPartsMessageText", "ccbPartsMessageText_").position(20, 20))
      .child(label("ccbLabelName_", 60, 75));
  return withTimelines(root, { "Default Timeline", "In", "Out", "Idle" });
}

// The animation and chest containers start empty and only the footer is nested here. It is the
// last child, so at equal z-order it draws over whatever goes into the two containers.
LayoutBuilder treasureHunt() {
  LayoutNode root("CCBPartsWishTreasureHunt");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(node("ccbNodeAnim_"))
      .child(node("ccbNodeTreasureBase_"))
      .child(subFile("ccbPartsTreasureFooter_", "CCBPartsWishTreasureHuntFooter.ccb", 0, 0));
  return LayoutBuilder().root(root);
}

LayoutBuilder treasureFooter() {
  LayoutNode root("CCBPartsWishTreasureHuntFooter");
  root.contentSize(kDesignWidth, P::kFooterHeight)
      .child(gauge("ccbSpriteQuepGauge_", 20, 45))
      .child(button("ccbButtonChallenge_", "pressedChallenge:", 80, 20))
      .child(button("ccbButtonQuest_", "pressedQuest:", 240, 20));
  return withTimelines(root, { "Default Timeline", "in", "out" });
}

// Nothing here has a member name, so nodes are reached by tag alone. Both lines hold a label
// tagged 3, so a lookup has to go step by step: 999, then 1 or 2, then 3. The button tagged 9999
// is a child of the root, not of node 999.
LayoutBuilder treasureBanner() {
  LayoutNode freeLine("CCNode");
  freeLine.tag(1).position(kDesignWidth / 2, 330).child(LayoutNode("CCLabelTTF").tag(3));
  LayoutNode costLine("CCNode");
  costLine.tag(2).position(kDesignWidth / 2, 310).child(LayoutNode("CCLabelTTF").tag(3));
  LayoutNode lines("CCNode");
  lines.tag(999).child(freeLine).child(costLine);
  LayoutNode root("CCBPartsBasicAnim");
  // The empty member and null selector leave this button with no handler from the layout; its tag
  // is the only handle on it.
  root.child(lines).child(control("CCControlButton", "", nullptr, 280, 360, 9999));
  return withTimelines(root, { "in", "out" });
}

LayoutBuilder treasureAnim() {
  LayoutNode root("CCBPartsWishTreasureHuntAnim");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(subFile("ccbPartsAnimTreasureIn_", "CCBPartsWishTreasureIn.ccb", 0, 0).visible(false))
      .child(subFile("ccbPartsAnimTreasureStart_", "CCBPartsWishTreasureStart.ccb", 0, 0).visible(false));
  // The callback numbers are positions in this list: 1 is "in", which fires the treasure-in call
  // at 0.05 and the start call at 0.1, and 2 is "out", which fires the end call. Inserting or
  // reordering names without changing the numbers would attach the callbacks to other timelines.
  return withTimelines(root, { "Default Timeline", "in", "out", "open" })
      .callback(1, 0.05f, "ccbCallbackTreasureIn:")
      .callback(1, 0.1f, "ccbCallbackTreasureStart:")
      .callback(2, 0.05f, "ccbCallbackTreasureEnd:");
}

// The thumbnail and button sit at the root's origin and the count 24 below it, so the chest is
// laid out around the point where it is placed.
LayoutBuilder chest() {
  LayoutNode root("CCBPartsWishTreasure");
  root.child(node("ccbNodeThumb_"))
      .child(button("ccbBtnOpen_", "pressedTreasure:", 0, 0))
      .child(documentMember("CCLabelBMFont", "ccbLabelCount_").position(0, -24));
  return withTimelines(root, { "Default Timeline", "in", "out", "open", "loop" });
}

LayoutBuilder chests(int count) {
  LayoutNode positions = node("ccbNodePositions_");
  // Centres the row on the screen: the outer chests lie half the total spacing to each side. One
  // chest sits on the centre, two at 25 to either side, three at -50, 0 and +50, and six span from
  // -125 to +125.
  const float left = kDesignWidth / 2 - P::kChestSpacing * static_cast<float>(count - 1) / 2;
  for (int index = 0; index < count; ++index) {
    // Member names count from 1 while the index counts from 0, so the first position is
    // "ccbNodePos1_".
    positions.child(node("ccbNodePos" + std::to_string(index + 1) + "_", left + P::kChestSpacing * static_cast<float>(index),
                         P::kChestY));
  }
  LayoutNode root("CCBPartsWishTreasurePosition");
  root.contentSize(kDesignWidth, kDesignHeight).child(positions);
  return LayoutBuilder().root(root);
}

// Both buttons share the selector "pressedButton:" and the tag 0, so a handler can tell them apart
// only by the sender itself. There is no "Default Timeline" here, so sequence 0 is "start_fade".
LayoutBuilder wheel() {
  LayoutNode root("CCBPartsWishQuestRoulette");
  root.contentSize(kDesignWidth, kDesignHeight)
      .customFloat("animTime1", 1.0f)
      .customFloat("animTime2", 1.0f)
      .customFloat("maxSpeed1", 6.0f)
      .customFloat("maxSpeed2", 14.0f)
      .child(node("ccbNodeRoulette_", kDesignWidth / 2, 260))
      .child(node("ccbNodeNeedle_", kDesignWidth / 2, 260))
      .child(node("ccbNodeControl_").visible(false))
      .child(node("ccbNodeFlash_", kDesignWidth / 2, 260).visible(false))
      .child(button("ccbButton1_", "pressedButton:", P::kWheelButtonX, P::kWheelButtonY))
      .child(button("ccbButton2_", "pressedButton:", kDesignWidth / 2, 260));
  // The six segments are stacked on the wheel's centre, each with a flash sprite that starts
  // hidden and an empty node for its image.
  for (int index = 1; index <= 6; ++index) {
    const std::string n = std::to_string(index);
    root.child(sprite("ccbSpriteMass" + n + "_", kDesignWidth / 2, 260))
        .child(sprite("ccbSpriteMassFlash" + n + "_", kDesignWidth / 2, 260).visible(false))
        .child(node("ccbNodeMassImage" + n + "_", kDesignWidth / 2, 260));
    // Only the first three numbers also get a material sprite, in a row at x 80, 160 and 240.
    if (index <= 3) root.child(sprite("ccbSpriteMaterial" + n + "_", 80.0f * static_cast<float>(index), 150));
  }
  return withTimelines(root, { "start_fade", "start_in", "start_loop", "start_out", "loop", "stop", "stop_loop" });
}

// Child order sets the layering: the message label follows its background at the same point, and
// the cancel button comes after the popup node, so it draws above it at equal z-order.
LayoutBuilder rouletteScreen() {
  LayoutNode root("CCBPartsWishQuestRouletteMain");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(node("ccbLayerBg_").child(backdrop(20, 20, 50)))
      .child(subFile("ccbPartsWishQuestRoulette_", "CCBPartsWishQuestRoulette.ccb", 0, 0))
      .child(sprite("ccbSpriteMessageBg_", kDesignWidth / 2, 400))
      .child(label("ccbMessageLabel_", kDesignWidth / 2, 400))
      .child(subFile("ccbAnimTitle_", "CCBPartsWishRouletteTitle.ccb", kDesignWidth / 2, 440))
      .child(node("ccbNodePopup_"))
      .child(button("ccbButtonCancel_", "pressedButton:", P::kCancelX, P::kCancelY));
  return LayoutBuilder().root(root);
}

// The label has no member and is found by tag 10, at the middle of the 260 by 60 box.
LayoutBuilder nextSpin() {
  LayoutNode root("CCNode");
  root.contentSize(260, 60).child(LayoutNode("CCLabelTTF").tag(10).position(130, 30));
  return LayoutBuilder().root(root);
}

// The quest scene: stage below, footer and message window at the bottom, the header on top, the
// full-screen button under the stage's tap button, and the effect and event layers in front.
LayoutBuilder questScene() {
  // Built by hand because control() would give it the small button size. With the anchor at the
  // lower left corner and the default position, it covers the design area from the origin; a
  // centred anchor would push most of it off the screen.
  LayoutNode screen("CCControlButton");
  screen.member("ccbCtlBtnScreen_", kCCBTargetTypeDocumentRoot)
      .anchorPoint(0, 0)
      .propSize("preferedSize", kDesignWidth, kDesignHeight, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "screenTapped:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  // Stage, footer and header each hang under a named wrapper node, so moving or hiding a wrapper
  // carries its content along. The message window is a direct child of the root and does not
  // follow the footer's wrapper.
  LayoutNode down = node("ccbNodeDown_");
  down.child(subFile("ccbPartsWishQuest_", "CCBPartsWishQuest.ccb", 0, 0));
  LayoutNode footer = node("ccbNodeFooter_");
  footer.child(subFile("ccbPartsWishQuestFooter_", "CCBPartsWishQuestFooter.ccb", 0, 0));
  LayoutNode up = node("ccbNodeUp_");
  up.child(subFile("ccbPartsWishHeader_", "CCBPartsWishHeader.ccb", 0, P::kHeaderY));
  LayoutNode root("CCBSceneWishQuest");
  root.contentSize(kDesignWidth, kDesignHeight)
      .customFloat("ccbPropEndMsgDelay_", P::kEndMsgDelay)
      .child(screen)
      .child(down)
      .child(footer)
      .child(subFile("ccbPartsMsgWindow_", "CCBPartsWishQuestMsgWindow.ccb", 0, P::kFooterHeight))
      .child(up)
      .child(node("ccbNodeAnim_", kDesignWidth / 2, kDesignHeight / 2))
      .child(node("ccbNodeEvent_"));
  return LayoutBuilder().root(root);
}

}  // namespace

// Each entry pairs a file name with its builder. Names here end in ".ccbi" while nested references
// end in ".ccb", so the stems must match, as with "CCBPartsWishQuestDoor". The background and
// character names carry the event id, for example "CCBPartsWishQuestBG601.ccbi", so they change
// with kEventId.
std::vector<std::pair<std::string, LayoutBuilder>> wishQuestLayouts() {
  const std::string event = std::to_string(P::kEventId);
  std::vector<std::pair<std::string, LayoutBuilder>> layouts {
    { "CCBSceneWishQuest.ccbi", questScene() },
    { "CCBPartsWishFeverEffect.ccbi", withTimelines(LayoutNode("CCBPartsBasicAnim"), { "in", "loop" }) },
    { "CCBPartsWishQuest.ccbi", stage() },
    { "CCBPartsWishQuestBG" + event + ".ccbi", background() },
    { "CCBPartsWishQuestDoor.ccbi", withSoundCalls(LayoutNode("CCBPartsWishQuestDoor"), { "closeLoop", "open", "openLoop" }) },
    { "CCBPartsWishQuestItemGet.ccbi", withTimelines(LayoutNode("CCBPartsBasicAnim"), { "in" }) },
    { "CCBPartsWishQuestCharacter" + event + ".ccbi", character() },
    { "CCBPartsWishQuestCharacterAnim.ccbi",
      withSoundCalls(LayoutNode("CCBPartsWishQuestCharacterAnim"), { "idle", "walk" }) },
    { "CCBPartsWishQuestButton.ccbi", tapButton() },
    { "CCBPartsWishQuestFooter.ccbi", questFooter() },
    { "CCBPartsWishQuestMsgWindow.ccbi", messageWindow() },
    { "CCBPartsWishTreasureHunt.ccbi", treasureHunt() },
    { "CCBPartsWishTreasureHuntFooter.ccbi", treasureFooter() },
    { "CCBPartsWishTreasureIn.ccbi", withTimelines(LayoutNode("CCBPartsBasicAnim"), { "show" }) },
    { "CCBPartsWishTreasureStart.ccbi", treasureBanner() },
    { "CCBPartsWishTreasureHuntAnim.ccbi", treasureAnim() },
    { "CCBPartsWishTreasure.ccbi", chest() },
    { "CCBPartsWishQuestRoulette.ccbi", wheel() },
    { "CCBPartsWishQuestRouletteMain.ccbi", rouletteScreen() },
    { "CCBPartsWishRouletteTitle.ccbi", withTimelines(LayoutNode("CCBPartsBasicAnim"), { "in" }) },
    { "CCBPartsWishNextRouletteContainer.ccbi", nextSpin() },
  };
  // The bound is inclusive and the count starts at 1, giving one layout for each number of chests
  // from 1 to 6; there is none for zero chests.
  for (int count = 1; count <= P::kMaxChests; ++count) {
    layouts.emplace_back("CCBPartsWishTreasurePosition" + std::to_string(count) + ".ccbi", chests(count));
  }
  return layouts;
}

}  // namespace devlayouts
