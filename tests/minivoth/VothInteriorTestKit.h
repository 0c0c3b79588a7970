// @file Fixture layouts of the room's interiors: the holders, interior layouts with their custom properties, gimmick children, button and timelines, the arrow.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/Work/MinivothRecords.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsInteriorBaseDelegate.h"
#include "engine/base/CCGeometry.h"
#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControlTypes.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/TempDir.h"

namespace minivothtest {
namespace interiorkit {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

inline LayoutNode owned(const std::string& className, const std::string& member) {
  LayoutNode node(className);
  node.member(member, kCCBTargetTypeDocumentRoot);
  return node;
}

inline LayoutNode placedAt(const std::string& className, float x, float y, int tag) {
  LayoutNode node(className);
  node.position(x, y).tag(tag);
  return node;
}

// "CCBPartsVothInterior" or "CCBPartsVothInteriorWall": a skew node holding the base's parent.
inline void writeHolder(const testsupport::TempDir& dir, const std::string& file) {
  LayoutNode root("CCBPartsVothInterior");
  LayoutNode skew = owned("CCNode", "ccbNodeInteriorSkew_");
  skew.child(owned("CCNode", "ccbNodeInteriorParent_"));
  root.child(skew);
  LayoutBuilder().root(root).writeTo(dir, file);
}

struct InteriorLayout {
  int sizeX { 1 };
  int sizeY { 1 };
  bool wallTop { false };
  int capacity { -1 };  // −1 leaves useCapacity_ out of the layout
  bool withReverse { true };
  bool withGimmicks { true };  // masses (1, 0) code 7 and (0, 2) code 9
};

// What some interiors add to an InteriorLayout.
struct InteriorExtras {
  bool allWalls { false };  // wall flags on every side, not only the top
  // Gimmick children at (x, y) with the code as tag, in place of the layout's two.
  std::vector<std::array<int, 3>> masses;
};

// An interior's own layout, read as CCBPartsInteriorBase; its button (60 × 30 from the base's
// origin) reports presses and releases to "interiorObjClicked:".
inline void writeBase(const testsupport::TempDir& dir, const std::string& file, const InteriorLayout& layout,
                      const InteriorExtras& extras = InteriorExtras {}) {
  LayoutNode root("CCBPartsInteriorBase");
  root.customInt("massSizeX_", layout.sizeX).customInt("massSizeY_", layout.sizeY).customBool("wallTop_", layout.wallTop || extras.allWalls);
  if (extras.allWalls) root.customBool("wallBottom_", true).customBool("wallLeft_", true).customBool("wallRight_", true);
  if (layout.capacity >= 0) root.customInt("useCapacity_", layout.capacity);
  root.child(owned("CCLayerColor", "ccbLayerAnchor_"));
  LayoutNode ruler = owned("CCNode", "ccbNodeRuler_");
  ruler.child(LayoutNode("CCSprite"));
  root.child(ruler);
  LayoutNode gimmicks = owned("CCNode", "ccbNodeGimikList_");
  if (!extras.masses.empty()) {
    for (const auto& mass : extras.masses) gimmicks.child(placedAt("CCNode", mass[0], mass[1], mass[2]));
  } else if (layout.withGimmicks) {
    gimmicks.child(placedAt("CCNode", 15, 0, 7)).child(placedAt("CCNode", 0, 30, 9));
  }
  root.child(gimmicks);
  LayoutNode art = owned("CCNode", "ccbNodeInteriorList_");
  art.child(owned("CCSprite", "ccbSpriteInterior_"));
  root.child(art);
  if (layout.withReverse) {
    LayoutNode reverse = owned("CCNode", "ccbNodeReverse_");
    reverse.child(LayoutNode("CCSprite"));
    root.child(reverse);
  }
  LayoutNode button = owned("CCControlButton", "ccbBtnInterior_");
  button.position(30, 15)
      .propSize("preferedSize", 60, 30, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "interiorObjClicked:", kCCBTargetTypeDocumentRoot,
                          CCControlEventTouchDown | CCControlEventTouchUpInside);
  root.child(button);
  LayoutBuilder().sequence("in", 0.2f).sequence("out", 0.2f).sequence("out2", 0.3f).root(root).writeTo(dir, file);
}

inline void writeArrow(const testsupport::TempDir& dir) {
  LayoutNode arrow("CCBPartsVothInteriorArrow");
  arrow.child(owned("CCSprite", "ccbSpriteArrow_"));
  LayoutBuilder().sequence("Default Timeline", 0.5f).root(arrow).writeTo(dir, "CCBPartsVothInteriorArrow.ccbi");
}

// One placed interior of a room record.
inline Work::MinivothInterior placement(int id, int x, int y, const char* userId, bool mirror = false) {
  Work::MinivothInterior interior;
  interior.minivothInteriorId = id;
  interior.positionX = x;
  interior.positionY = y;
  interior.userMinivothInteriorId = userId;
  interior.reverseFlg = mirror;
  return interior;
}

// "CCBPartsRoom": the 480 × 480 floor node, the two walls with their corners at the given
// room-local points, and the decoration nodes.
inline void writeRoom(const testsupport::TempDir& dir, const CCPoint& leftWall, const CCPoint& rightWall) {
  LayoutNode root("CCBPartsRoom");
  LayoutNode map = owned("CCNode", "ccbNodeMap_");
  map.contentSize(480, 480);
  root.child(map);
  LayoutNode left = owned("CCNode", "ccbNodeWallLeft_");
  left.position(leftWall.x, leftWall.y).contentSize(240, 120);
  root.child(left);
  LayoutNode right = owned("CCNode", "ccbNodeWallRight_");
  right.position(rightWall.x, rightWall.y).contentSize(240, 120);
  root.child(right);
  for (const char* member : { "ccbNodeLandscape_", "ccbNodeInnerWall_", "ccbNodeOuterWall_", "ccbNodeFloor_",
                              "ccbNodeTree_", "ccbNodeWeather_", "ccbNodeDecoration_" }) {
    root.child(owned("CCNode", member));
  }
  LayoutBuilder().root(root).writeTo(dir, "CCBPartsRoom.ccbi");
}

class Recorder : public CCBPartsInteriorBaseDelegate {
 public:
  void interiorBaseClicked(TInteriorData data) override { clicks.push_back(data); }
  void interiorBaseLongTapped(TInteriorData data) override { longTaps.push_back(data); }
  void interiorBaseControl(int, unsigned int) override {}
  void interiorBaseMoved(int tag, CCTouch*) override { moves.push_back(tag); }
  void interiorBaseMoveEnded(int tag, CCTouch*) override { moveEnds.push_back(tag); }
  std::vector<TInteriorData> clicks;
  std::vector<TInteriorData> longTaps;
  std::vector<int> moves;
  std::vector<int> moveEnds;
};

}  // namespace interiorkit
}  // namespace minivothtest
