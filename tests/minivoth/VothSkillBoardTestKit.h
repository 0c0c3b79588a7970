// @file Layouts and rows of the skill board tests: the panel with its pager, arrows, status and gesture layer, the board, stone and road parts, the confirmation and announcement contents, the two release animations.
#pragma once

#include <cstring>
#include <string>

#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoard.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoardConfirm.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoardContainer.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoardReleaseContainer.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoardRoad.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoardStone.h"
#include "Classes/ccb/parts/miniVoth/VothSkillBoardRules.h"
#include "data/master/minivoth/MMinivothCharacterBoard.h"
#include "data/master/minivoth/MMinivothCharacterBoardStone.h"
#include "data/user/IUserMinivothCharacterBoard.h"
#include "data/user/IUserMinivothCharacterBoardStone.h"
#include "data/user/IUserMinivothMoney.h"
#include "engine/layout/CCBFormat.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TempDir.h"

namespace minivothtest {

namespace skillboard {

// Both page sequences last this long and fire changeSkillBoard: at their middle, so the board
// changes 0.15 s after an arrow's animation starts and the animation itself ends at 0.3 s.
constexpr float kPageSeconds = 0.3f;
constexpr float kAnimSeconds = 0.5f;
constexpr float kOutSeconds = 0.2f;
// The arrows' buttons on the panel.
constexpr float kButtonY = 440;
// Each arrow's sprite and its button share one x and kButtonY, so a touch aimed at these points
// lands on both.
constexpr float kLeftButtonX = 20;
constexpr float kRightButtonX = 300;

// Binds the node to the document root, so the object that owns the layout receives it under this
// member name. The name has to match the field that the owner's class assigns, character for
// character. The node is returned by value, so a caller can go on chaining sizes and children.
inline testsupport::LayoutNode memberOf(const char* kind, const char* name) {
  testsupport::LayoutNode node(kind);
  node.member(name, kCCBTargetTypeDocumentRoot);
  return node;
}

// The selector goes to the document root on touch-up-inside only. The button is a square of the
// given size in absolute points, which makes its hit area independent of any picture.
inline testsupport::LayoutNode pressButton(const char* selector, float x, float y, float size) {
  testsupport::LayoutNode button("CCControlButton");
  button.position(x, y)
      .propSize("preferedSize", size, size, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return button;
}

// Writes what a board needs to draw itself: stone, road, the container that holds them, and the
// two line images. It can be used without the panel; writeSkillBoardLayouts calls it too.
inline void writeStoneLayouts(const testsupport::TempDir& bundle) {
  using testsupport::LayoutBuilder;
  using testsupport::LayoutNode;
  namespace layouts = popupstest::layouts;
  // The same kLayout constant gives the root's class and, with ".ccbi" added, the file name. The
  // other layouts of these parts follow the same pattern, so a renamed constant moves both
  // together.
  LayoutNode stone(CCBPartsVothSkillBoardStone::kLayout);
  stone.child(layouts::sprite("ccbSpriteBoardIcon_"))
      .child(layouts::label("ccbLabelBoardPoint_"))
      .child(layouts::sprite("ccbGetSprite_"))
      .child(pressButton("skillObjectClicked:", 0, 0, 16));
  LayoutBuilder().sequence("loop", 1.0f).root(stone).writeTo(bundle, std::string(CCBPartsVothSkillBoardStone::kLayout) + ".ccbi");
  LayoutNode road(CCBPartsVothSkillBoardRoad::kLayout);
  road.child(memberOf("CCScale9Sprite", "ccbScaleSpriteBg_").propSize("preferedSize", 12, 10, kCCBSizeTypeAbsolute));
  LayoutBuilder().root(road).writeTo(bundle, std::string(CCBPartsVothSkillBoardRoad::kLayout) + ".ccbi");
  LayoutNode board(CCBPartsVothSkillBoardContainer::kLayout);
  board.contentSize(224, 224).child(memberOf("CCNode", "ccbNodeStoneParent_"));
  LayoutBuilder().root(board).writeTo(bundle, std::string(CCBPartsVothSkillBoardContainer::kLayout) + ".ccbi");
  // The two line images differ in size, 6x6 for released and 7x7 for locked, so a test can tell
  // from a sprite's size which line was used.
  popupstest::writeImageTo(bundle, VothSkillBoardRules::kReleasedLine, 6, 6);
  popupstest::writeImageTo(bundle, VothSkillBoardRules::kLockedLine, 7, 7);
}

// Writes the full set into the bundle: popup frames, stone layouts, panel, confirmation,
// announcement and both animations. One call is enough for a test that opens the panel, and it has
// to come before anything loads a layout from that folder.
inline void writeSkillBoardLayouts(const testsupport::TempDir& bundle) {
  using testsupport::LayoutBuilder;
  using testsupport::LayoutNode;
  namespace layouts = popupstest::layouts;
  popupstest::writePopupFrames(bundle);
  writeStoneLayouts(bundle);
  // The status part is placed inside the panel as a node of its own class, with only the info node
  // under it, so no separate status layout is written here.
  LayoutNode status("CCBPartsVothCharaStatus");
  status.member("ccbPartsVothCharaStatus_", kCCBTargetTypeDocumentRoot).child(layouts::node("ccbNodeVothInfo_"));
  LayoutNode panel(CCBPartsVothSkillBoard::kLayout);
  panel.contentSize(320, 480)
      .child(memberOf("CCBPartsScrollTemplateView", "ccbScrollView_").contentSize(320, 300).propIntegerLabeled("direction", 0))
      .child(memberOf("CCBPartsPagerCircle", "ccbPartsPagerCircle_").position(160, 320))
      .child(layouts::sprite("ccbSpriteArrowLeft_", kLeftButtonX, kButtonY))
      .child(layouts::sprite("ccbSpriteArrowRight_", kRightButtonX, kButtonY))
      .child(status)
      .child(layouts::node("ccbNodeInnerHeader_"))
      .child(memberOf("CCBPartsGesture", "ccbPartsGesture_").contentSize(320, 300))
      .child(pressButton("pressedLeftButton:", kLeftButtonX, kButtonY, 30))
      .child(pressButton("pressedRightButton:", kRightButtonX, kButtonY, 30));
  // The numbers 0 to 3 that end the sequence calls are what the callback calls refer to: callback
  // 0 belongs to leftClick and callback 1 to rightClick. Renumbering a sequence without its
  // callback would fire the board change in the wrong animation. "loop" and "out" have no
  // callback.
  LayoutBuilder()
      .sequence("leftClick", kPageSeconds, -1, 0)
      .sequence("rightClick", kPageSeconds, -1, 1)
      .sequence("loop", 1.0f, -1, 2)
      .sequence("out", kOutSeconds, -1, 3)
      .callback(0, kPageSeconds / 2, "changeSkillBoard:")
      .callback(1, kPageSeconds / 2, "changeSkillBoard:")
      .root(panel)
      .writeTo(bundle, std::string(CCBPartsVothSkillBoard::kLayout) + ".ccbi");
  // Two labels sit inside nodes of their own, the before/result pair and the current points, so
  // hiding such a node hides its labels as well. The stone is a node of the stone's class bound to
  // the confirmation's member.
  LayoutNode confirm(CCBPartsVothSkillBoardConfirm::kLayout);
  confirm.contentSize(260, 200)
      .child(memberOf(CCBPartsVothSkillBoardStone::kLayout, "ccbPartsVothSkillBoardStone_"))
      .child(layouts::node("ccbNodeParameterInfo_")
                 .child(layouts::label("ccbLabelParamBefore_"))
                 .child(layouts::label("ccbLabelParamResult_")))
      .child(layouts::label("ccbLabelParameterComment_"))
      .child(layouts::label("ccbLabelParameterCommentTop_"))
      .child(layouts::label("ccbLabelUseBoardPt_"))
      .child(layouts::node("ccbNodeNowBoardPt_").child(layouts::label("ccbLabelNowBoardPt_")))
      .child(layouts::label("ccbLabelNotEnoughPt_"));
  LayoutBuilder().root(confirm).writeTo(bundle, std::string(CCBPartsVothSkillBoardConfirm::kLayout) + ".ccbi");
  // The gimmick's name hangs under ccbNodeGimmick_ and disappears with it. The two text labels
  // stand at different heights, 100 and 50, so a change in their placing can be seen.
  LayoutNode release(CCBPartsVothSkillBoardReleaseContainer::kLayout);
  release.contentSize(260, 200)
      .child(layouts::sprite("ccbSpriteTitle_"))
      .child(layouts::label("ccbLabelText01_", 0, 100))
      .child(layouts::label("ccbLabelText02_", 0, 50))
      .child(layouts::node("ccbNodeGimmick_").child(layouts::label("ccbLabelGimmickName_")));
  LayoutBuilder().root(release).writeTo(bundle, std::string(CCBPartsVothSkillBoardReleaseContainer::kLayout) + ".ccbi");
  // The two animation layouts hold nothing but a timed sequence of kAnimSeconds on an empty root:
  // a test can wait for their end, while there is nothing in them to look at.
  LayoutBuilder().sequence("stoneAnim", kAnimSeconds).root(LayoutNode("CCBPartsBasicAnim")).writeTo(
      bundle, std::string(CCBPartsVothSkillBoard::kStoneAnimLayout) + ".ccbi");
  LayoutBuilder().sequence("boardAnim", kAnimSeconds).root(LayoutNode("CCBPartsBasicAnim")).writeTo(
      bundle, std::string(CCBPartsVothSkillBoard::kBoardAnimLayout) + ".ccbi");
}

// Call this before board(), stone(), released() or boardRow(), which insert into these four
// tables. The table that money() writes to is not among them.
inline void createBoardTables() {
  testsupport::createMasterTable<MMinivothCharacterBoard>();
  testsupport::createMasterTable<MMinivothCharacterBoardStone>();
  testsupport::createMasterTable<IUserMinivothCharacterBoard>();
  testsupport::createMasterTable<IUserMinivothCharacterBoardStone>();
}

// A master row with only its key pair set. Stones belong to it through the same character and
// board number.
inline void board(int chara, int number) {
  MMinivothCharacterBoard row;
  row.minivothCharacterId = chara;
  row.minivothCharacterBoardNumber = number;
  testsupport::insertRow(row);
}

// The ints share one type, so a swapped pair compiles silently: the order is character, board,
// stone, type, preceding stone, x, y, cost. For example, stone(1, 2, 5, 0, 4, 30, 60) is stone 5
// of board 2, reached from stone 4, costing 10 points with the value "5".
inline void stone(int chara, int boardNumber, int number, int type, int before, int x, int y, int cost = 10,
                  const char* value = "5") {
  MMinivothCharacterBoardStone row;
  row.minivothCharacterId = chara;
  row.minivothCharacterBoardNumber = boardNumber;
  row.stoneNumber = number;
  row.stoneType = type;
  row.beforeStoneNumber = before;
  row.positionX = x;
  row.positionY = y;
  row.boardPoint = cost;
  // The value column is a fixed array. At most its size less one is copied, so a longer text is
  // cut and the last byte stays as the new row had it; a shorter text is padded with zeros.
  std::strncpy(row.value, value, sizeof(row.value) - 1);
  testsupport::insertRow(row);
}

// Marks a stone as held by the user. No board number is set here, so tests that use several boards
// should give a character's stones distinct numbers.
inline void released(int userId, int chara, int number) {
  IUserMinivothCharacterBoardStone row;
  row.userId = userId;
  row.minivothCharacterId = chara;
  row.stoneNumber = number;
  testsupport::insertRow(row);
}

// The user's side of a board, as opposed to board(), which adds the master row. The user id comes
// first here.
inline void boardRow(int userId, int chara, int number) {
  IUserMinivothCharacterBoard row;
  row.userId = userId;
  row.minivothCharacterId = chara;
  row.minivothCharacterBoardNumber = number;
  testsupport::insertRow(row);
}

inline void money(int userId, int boardPoint) {
  IUserMinivothMoney row;
  row.userId = userId;
  row.boardPoint = boardPoint;
  testsupport::insertRow(row);
}

}  // namespace skillboard

}  // namespace minivothtest
