// @file The development layouts of the school map scene and its map view.
#include "tools/dev-layouts/SchoolMapDevLayouts.h"

#include <string>

#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/DramaDevLayouts.h"

namespace devlayouts {

using testsupport::documentMember;
using testsupport::LayoutBuilder;
using testsupport::LayoutKeyframe;
using testsupport::LayoutNode;
using P = SchoolMapPoints;

namespace {

// Leaving out x and y puts the node at its parent's origin.
LayoutNode memberAt(const char* className, const std::string& name, float x = 0, float y = 0) {
  LayoutNode node = documentMember(className, name);
  node.position(x, y);
  return node;
}

// The sub-file names of the map and the board must match their keys in schoolMapLayouts(). Child
// order is drawing order here: the backdrop lies behind the map, the board, header, icon and
// footer cover the map, and the member nodes come last, so whatever is put into them appears on
// top.
LayoutBuilder mapScene() {
  LayoutNode root("CCBSceneRizerSchoolMap");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(40, 60, 40))
      .child(subFile("ccbPartsMap_", "CCBPartsSchoolMap.ccbi", 0, 0))
      .child(subFile("ccbPartsBoard_", "CCBPartsSchoolMapBoard.ccbi", P::kBoardX, P::kBoardY))
      .child(subFile("ccbPatrsHeader_", "CCBPartsSchoolMapHeader.ccbi", 0, P::kHeaderY))
      .child(subFile("ccbPartsAppointmentListIcon_", "CCBPartsSchoolMapAppointmentListIcon.ccbi", P::kListIconX,
                       P::kListIconY))
      .child(subFile("ccbPatrsFooter_", "CCBPartsSchoolMapFooter.ccbi", 0, P::kFooterY))
      .child(memberAt("CCNode", "ccbNodeSelectPlace_"))
      .child(memberAt("CCNode", "ccbNodeChangeTime_"))
      .child(memberAt("CCNode", "ccbNodeOpenPlaceAnim_", 160, 240))
      .child(memberAt("CCNode", "ccbNodeMoveMap_"))
      .child(memberAt("CCNode", "ccbNodeDebug_"));
  return withTimelines(root, { "Default Timeline" });
}

// The view gets a size but no position, so it starts at the root's origin and takes its height
// from the map, not from the screen as the root does.
LayoutBuilder mapView() {
  LayoutNode view = documentMember("CCBPartsScrollTemplateView", "ccbScrollView_");
  view.contentSize(kDesignWidth, P::kMapHeight).propIntegerLabeled("direction", 0);
  LayoutNode root("CCBPartsSchoolMap");
  root.contentSize(kDesignWidth, kDesignHeight).child(view);
  LayoutBuilder layout;
  layout.root(root);
  return layout;
}

// Builds both arrows. They share the member name and the selector, so the tag is the one thing
// that tells the handler which was pressed: 1 for the left arrow, 2 for the right.
LayoutBuilder arrow(int tag) {
  // Member and selector are both looked up on the document root, here the CCBPartsArrow node, and
  // not on the file's owner. The spelling "preferedSize" is the property key that the CocosBuilder
  // loader compares against, so a corrected spelling would not be recognised.
  LayoutNode button("CCControlButton");
  button.member("ccbButton", kCCBTargetTypeDocumentRoot)
      .tag(tag)
      .propSize("preferedSize", P::kArrowSize, P::kArrowSize, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedArrow:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode root("CCBPartsArrow");
  root.child(button);
  LayoutBuilder layout;
  layout.root(root);
  return layout;
}

// A bare node with no size, members or timelines, enough for a file that merely has to load.
LayoutBuilder plain() {
  LayoutBuilder layout;
  layout.root(LayoutNode("CCNode"));
  return layout;
}

// The scale is animated on a child tagged 100, which leaves the root's own scale free for whoever
// places the file.
LayoutBuilder inCloud() {
  LayoutNode scaled("CCNode");
  // Shrinks from double to normal size. The last keyframe and the length of the "in" sequence both
  // use kBirdViewSeconds, so the movement ends exactly with the timeline, which starts by itself
  // on loading.
  scaled.tag(100).animate(0, "scale", kCCBPropTypeScaleLock,
                          { LayoutKeyframe::point(0, 2, 2), LayoutKeyframe::point(P::kBirdViewSeconds, 1, 1) });
  LayoutBuilder layout;
  layout.sequence("in", P::kBirdViewSeconds).autoPlay(0).root(LayoutNode("CCNode").child(scaled));
  return layout;
}

// The close button, 20 points square and centred on 110, 50, fills the upper right corner of the
// 120 by 60 board. The timelines are "In" and "Out" with capitals, unlike the lower-case names
// used for the move and open-place animations, and code that plays them by name must match the
// case.
LayoutBuilder board() {
  LayoutNode root("CCBPartsSchoolMapBoard");
  root.contentSize(120, 60)
      .child(memberAt("CCSprite", "ccbSpriteSpeaker", 10, 30))
      .child(label("ccbLabelMessage", 60, 30))
      .child(button("CCControlButton", "ccbCtlBtnClose_", "close:", 0, 110, 50, 20, 20));
  return withTimelines(root, { "In", "Out" });
}

// The root has no children; the timeline names are what differs between the files built here. The
// name list does not own its strings' array, so it must not be kept after the call.
LayoutBuilder basicAnim(std::initializer_list<const char*> names) {
  return withTimelines(LayoutNode("CCBPartsBasicAnim").contentSize(kDesignWidth, kDesignHeight), names, P::kAnimSeconds);
}

// The time change: the partner's stand image holder over one short timeline.
LayoutBuilder changeTime() {
  LayoutNode root("CCBPartsSchoolmapChangeTime");
  root.contentSize(kDesignWidth, kDesignHeight).child(memberAt("CCNode", "ccbNodeChara", 160, 240));
  return withTimelines(root, { "Default Timeline" }, P::kAnimSeconds);
}

// The button is centred on 100, 10 and measures 200 by 20, so the whole row can be pressed. The
// background starts only 10 points wide but already has the row's height.
LayoutBuilder openPlaceCell() {
  LayoutNode background = documentMember("CCScale9Sprite", "ccbSpriteAreaBg_");
  background.contentSize(10, 20);
  LayoutNode root("CCBPartsSchoolMapOpenPlaceCell");
  root.contentSize(200, 20)
      .child(background)
      .child(label("ccbLabelAreaName_", 20, 10))
      .child(label("ccbLabelPlaceName_", 20, 10))
      .child(button("CCControlButton", "ccbButton_", "pressedButton:", 0, 100, 10, 200, 20));
  LayoutBuilder layout;
  layout.root(root);
  return layout;
}

// The view covers y 110 to 370, and the arrow buttons sit at its middle height, 240. They reuse
// the selector and the tags 1 and 2 of arrow(), so left and right mean the same in both places.
// The colour layer follows the view in the list and therefore draws over it, while the arrows stay
// above both.
LayoutBuilder placeSelect() {
  LayoutNode view = documentMember("CCBPartsScrollTemplateView", "ccbScrollView_");
  view.position(0, 110).contentSize(kDesignWidth, 260).propIntegerLabeled("direction", 0);
  LayoutNode root("CCBPartsSchoolMapPlaceSelect");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(view)
      .child(memberAt("CCLayerColor", "ccbLayerColor_"))
      .child(memberAt("CCNode", "ccbNodeArrow_"))
      .child(memberAt("CCNode", "ccbNodeArea_", 160, 345))
      .child(button("CCControlButton", "ccbButtonL_", "pressedArrow:", 1, 20, 240, 40, 40))
      .child(button("CCControlButton", "ccbButtonR_", "pressedArrow:", 2, 300, 240, 40, 40));
  LayoutBuilder layout;
  layout.root(root);
  return layout;
}

// The count shows a dash until a number is set. The button comes last and spans the full 120 by
// 120 icon, so a press anywhere on it counts, including over the lock and the frame.
LayoutBuilder placeIcon() {
  LayoutNode count = documentMember("CCLabelTTF", "ccbLabelCharaCount_");
  count.propText("string", "-");
  LayoutNode mask = documentMember("CCNode", "ccbNodeMaskChara_");
  mask.contentSize(100, 80);
  LayoutNode root("CCBPartsSchoolMapPlaceIcon");
  root.contentSize(120, 120)
      .child(memberAt("CCNode", "ccbNodeBg_"))
      .child(memberAt("CCNode", "ccbNodeName_"))
      .child(mask)
      .child(memberAt("CCNode", "ccbNodeAttach_"))
      .child(count)
      .child(memberAt("CCSprite", "ccbSpriteFrame_"))
      .child(memberAt("CCSprite", "ccbSpriteLock_"))
      .child(button("CCControlButton", "ccbButton_", "pressedButton:", 0, 60, 60, 120, 120));
  LayoutBuilder layout;
  layout.root(root);
  return layout;
}

}  // namespace

// The keys are the file names by which layouts refer to each other, so renaming one means changing
// the matching subFile() call in mapScene() too. Builders are made afresh on each call and
// returned by value, so a caller may alter its own list freely.
std::vector<std::pair<std::string, LayoutBuilder>> schoolMapLayouts() {
  return {
    { "CCBSceneRizerSchoolMap.ccbi", mapScene() },
    { "CCBPartsSchoolMap.ccbi", mapView() },
    { "CCBPartsCommonArrowL.ccbi", arrow(1) },
    { "CCBPartsCommonArrowR.ccbi", arrow(2) },
    { "CCBPartsSchoolMapWeatherCloud.ccbi", plain() },
    { "CCBPartsSchoolMapInCloud.ccbi", inCloud() },
    { "CCBPartsSchoolMapBoard.ccbi", board() },
    { "CCBPartsSchoolMoveMapAnime.ccbi", basicAnim({ "in", "out" }) },
    { "CCBPartsSchoolMapOpenPlace.ccbi", basicAnim({ "in", "wait", "open", "out" }) },
    { "CCBPartsSchoolmapChangeTime.ccbi", changeTime() },
    { "CCBPartsSchoolMapOpenPlaceCell.ccbi", openPlaceCell() },
    { "CCBPartsSchoolMapPlaceSelect.ccbi", placeSelect() },
    { "CCBPartsSchoolMapPlaceIcon.ccbi", placeIcon() },
  };
}

}  // namespace devlayouts
