// @file Fixture layouts of the room's interiors: the holders, interior layouts with their custom properties, gimmick children, button and timelines, the arrow.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/miniVoth/interior/CCBPartsInteriorBaseDelegate.h"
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

// An interior's own layout, read as CCBPartsInteriorBase; its button (60 × 30 from the base's
// origin) reports presses and releases to "interiorObjClicked:".
inline void writeBase(const testsupport::TempDir& dir, const std::string& file, const InteriorLayout& layout) {
  LayoutNode root("CCBPartsInteriorBase");
  root.customInt("massSizeX_", layout.sizeX).customInt("massSizeY_", layout.sizeY).customBool("wallTop_", layout.wallTop);
  if (layout.capacity >= 0) root.customInt("useCapacity_", layout.capacity);
  root.child(owned("CCLayerColor", "ccbLayerAnchor_"));
  LayoutNode ruler = owned("CCNode", "ccbNodeRuler_");
  ruler.child(LayoutNode("CCSprite"));
  root.child(ruler);
  LayoutNode gimmicks = owned("CCNode", "ccbNodeGimikList_");
  if (layout.withGimmicks) gimmicks.child(placedAt("CCNode", 15, 0, 7)).child(placedAt("CCNode", 0, 30, 9));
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
