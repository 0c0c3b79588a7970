// @file Tests of the interior edit bar against the loopback server: the tap guard, the mirror button, the commit list of single-slot decorations, stock and error answers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/Work/MiniVothWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorControl.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "data/master/minivoth/MMinivothInterior.h"
#include "data/user/IUserMinivothInterior.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/layout/CCBFormat.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace minivothtest {
namespace {

using apitest::codeReply;
using apitest::numberOf;
using apitest::okReply;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::LoopbackReply;
using Control = CCBPartsVothInteriorControl;
using Delegate = CCBPartsVothInteriorControlDelegate;

const CCPoint kCommitAt(260, 100);
const CCPoint kStockAt(160, 100);

LayoutNode barButton(const std::string& member, int tag, const CCPoint& at, const char* selector = "pressedButton:") {
  LayoutNode button("CCControlButton");
  button.member(member, kCCBTargetTypeDocumentRoot)
      .position(at.x, at.y)
      .tag(tag)
      .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return button;
}

LayoutNode barSprite(const std::string& member) {
  LayoutNode sprite("CCSprite");
  sprite.member(member, kCCBTargetTypeDocumentRoot);
  return sprite;
}

class Listener : public Delegate {
 public:
  void interiorControlBtnClickedCallback(eBtnType type) override { buttons.push_back(type); }
  void interiorEditEndCallback(eInteriorControlRequestType type, bool failed) override {
    ends.push_back({ type, failed });
  }
  bool checkInteriorCommit() override { return needsCommit; }
  struct End {
    int kind;
    bool failed;
    bool operator==(const End& other) const { return kind == other.kind && failed == other.failed; }
  };
  std::vector<int> buttons;
  std::vector<End> ends;
  bool needsCommit { true };
};

class VothInteriorControlTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    testsupport::createMasterTable<MMinivothInterior>();
    testsupport::createMasterTable<IUserMinivothInterior>();
    popupstest::writePopupFrames(m_sandbox.bundle());
    LayoutNode root(Control::kLayout);
    LayoutNode select("CCNode");
    select.member("ccbNodeSelect_", kCCBTargetTypeDocumentRoot)
        .child(barButton("ccbBtnMove_", Delegate::kBtnMove, CCPoint(60, 100)))
        .child(barButton("ccbBtnInfo_", Delegate::kBtnInfo, CCPoint(110, 100)))
        .child(barButton("ccbBtnStock_", Delegate::kBtnStock, kStockAt));
    LayoutNode move("CCNode");
    move.member("ccbNodeMove_", kCCBTargetTypeDocumentRoot)
        .child(barButton("ccbBtnCancel_", Delegate::kBtnCancel, CCPoint(160, 100)))
        .child(barButton("ccbBtnReverse_", Delegate::kBtnReverse, CCPoint(210, 100)))
        .child(barButton("ccbBtnCommit_", Delegate::kBtnCommit, kCommitAt))
        .child(barSprite("ccbSpriteReverse_"))
        .child(barSprite("ccbSpriteCommit_"));
    root.child(select).child(move);
    root.child(barButton("ccbBtnInteriorControlTouchGuard_", 0, CCPoint(160, 400), "touchGuardBtnClicked:"));
    root.child(barButton("ccbBtnInteriorControlTouchGuard2_", 0, CCPoint(10, 500), "touchGuard2BtnClicked:"));
    LayoutBuilder().sequence("default", 0.1f).sequence("in", 0.1f).sequence("out", 0.1f).root(root).writeTo(
        m_sandbox.bundle(), std::string(Control::kLayout) + ".ccbi");
    interior(4, TInteriorData::kPositionFloor, 1);
    interior(5, TInteriorData::kPositionFloor, 0);
    interior(6, TInteriorData::kPositionWall, 0);
    interior(7, TInteriorData::kPositionLandscape, 0);
    interior(8, TInteriorData::kPositionTree, 0);
  }

  static void interior(int id, int positionType, int reverseBad) {
    MMinivothInterior row {};
    row.minivothInteriorId = id;
    row.interiorPositionType = positionType;
    row.reverseBadFlg = reverseBad;
    std::strcpy(row.name, "ソファ");
    testsupport::insertRow(row);
  }
  static void owned(const char* userId, int id, int positionX) {
    IUserMinivothInterior row {};
    row.userId = Work::MyUserWork::getUserId();
    row.minivothInteriorId = id;
    row.positionX = positionX;
    row.positionY = positionX;
    std::strcpy(row.userMinivothInteriorId, userId);
    testsupport::insertRow(row);
  }
  static TInteriorData handled(int id, int positionType, int x, int y, const char* userId) {
    TInteriorData data;
    data.minivothInteriorId = id;
    data.positionType = positionType;
    data.positionX = x;
    data.positionY = y;
    data.userMinivothInteriorId = userId;
    return data;
  }

  Control* openBar(const TInteriorData& data, int type) {
    Control* bar = Control::createFromCCB();
    EXPECT_NE(nullptr, bar);
    if (!bar) return nullptr;
    bar->setDelegate(&listener);
    bar->setInteriorData(data);
    bar->setControlType(type);
    CCDirector::sharedDirector()->getRunningScene()->addChild(bar);
    testsupport::advanceFrames(1);
    return bar;
  }

  CCArray* sentList(size_t index = 0) const {
    CCDictionary* body = bodyOf(pathOf(Work::MiniVothWork::kApiRoomEdit), index);
    return body ? dynamic_cast<CCArray*>(body->objectForKey("minivothInteriorList")) : nullptr;
  }
  static CCDictionary* entry(CCArray* list, unsigned index) {
    return dynamic_cast<CCDictionary*>(list->objectAtIndex(index));
  }
  size_t editRequests() const { return m_server.requestsTo(pathOf(Work::MiniVothWork::kApiRoomEdit)).size(); }

  Listener listener;
  testsupport::TouchSimulator finger;
};

TEST_F(VothInteriorControlTest, TwoCommitTapsWithinTheGuardSendOneRequest) {
  m_server.setReply(pathOf(Work::MiniVothWork::kApiRoomEdit), LoopbackReply::json(okReply("\"iuserMinivothInteriorList\":[]")));
  Control* bar = openBar(handled(5, TInteriorData::kPositionFloor, 5, 6, "u-5"), Control::kControlMoveMirror);
  ASSERT_NE(nullptr, bar);
  finger.tap(kCommitAt);
  finger.tap(kCommitAt);
  pump(3);
  EXPECT_EQ(1u, editRequests());
  EXPECT_EQ(std::vector<int> { Delegate::kBtnCommit }, listener.buttons) << "the second tap is swallowed by the guard";
  CCArray* list = sentList();
  ASSERT_NE(nullptr, list);
  ASSERT_EQ(1u, list->count());
  EXPECT_EQ(5.0, numberOf(entry(list, 0), "positionX"));
  EXPECT_EQ(6.0, numberOf(entry(list, 0), "positionY"));
  EXPECT_EQ((std::vector<Listener::End> { { Delegate::kRequestCommit, false } }), listener.ends);
  EXPECT_EQ(Delegate::kRequestNone, bar->getRequestKind());

  testsupport::advanceSeconds(0.1f);
  listener.needsCommit = false;
  finger.tap(kCommitAt);
  pump(3);
  EXPECT_EQ(1u, editRequests()) << "a placed interior the room no longer needs is not sent";
  EXPECT_EQ(2u, listener.buttons.size());
}

TEST_F(VothInteriorControlTest, TheMirrorButtonFollowsThePositionTypeAndTheMaster) {
  struct Case {
    int id;
    int type;
    bool visible;
    bool enabled;
    bool sprite;
  } cases[] = {
    { 6, TInteriorData::kPositionWall, false, true, false },
    { 4, TInteriorData::kPositionFloor, true, false, false },  // reverseBadFlg
    { 5, TInteriorData::kPositionFloor, true, true, true },
  };
  for (const Case& c : cases) {
    Control* bar = openBar(handled(c.id, c.type, 1, 1, "u"), Control::kControlMoveMirror);
    ASSERT_NE(nullptr, bar);
    CCControlButton* mirror = bar->getButton(Delegate::kBtnReverse);
    EXPECT_EQ(c.visible, mirror->isVisible()) << c.id;
    EXPECT_EQ(c.enabled, mirror->isEnabled()) << c.id;
    EXPECT_EQ(c.sprite, bar->getReverseSprite()->isVisible()) << c.id;
    EXPECT_TRUE(bar->getMoveNode()->isVisible());
    EXPECT_FALSE(bar->getSelectNode()->isVisible());
    bar->removeFromParent();
  }
}

TEST_F(VothInteriorControlTest, ASingleSlotDecorationSendsThePreviousOneBackToStock) {
  owned("u-tree", 8, 1);
  owned("u-stored", 7, 0);
  owned("u-old", 7, 1);
  m_server.setReply(pathOf(Work::MiniVothWork::kApiRoomEdit), LoopbackReply::json(okReply("\"iuserMinivothInteriorList\":[]")));
  Control* bar = openBar(handled(7, TInteriorData::kPositionLandscape, 1, 1, "u-new"), Control::kControlMove);
  ASSERT_NE(nullptr, bar);
  bar->requestInteriorCommit(bar->getInteriorData());
  pump(3);
  CCArray* list = sentList();
  ASSERT_NE(nullptr, list);
  ASSERT_EQ(2u, list->count());
  EXPECT_EQ("u-new", apitest::textOf(entry(list, 0), "userMinivothInteriorId"));
  CCDictionary* previous = entry(list, 1);
  EXPECT_EQ("u-old", apitest::textOf(previous, "userMinivothInteriorId"));
  EXPECT_EQ(0.0, numberOf(previous, "positionX"));
  EXPECT_EQ(0.0, numberOf(previous, "positionY"));
  EXPECT_EQ(1.0, numberOf(previous, "interiorPositionType"));
  EXPECT_EQ("bool", apitest::kindOf(previous->objectForKey("reverseFlg")));
}

TEST_F(VothInteriorControlTest, AnErrorShowsTheServersMessageAndKeepsTheKind) {
  m_server.setReply(pathOf(Work::MiniVothWork::kApiRoomEdit),
                    LoopbackReply::json(codeReply(28150, "\"errorMessage\":\"準備中です\"")));
  Control* bar = openBar(handled(5, TInteriorData::kPositionFloor, 3, 3, "u-5"), Control::kControlMoveMirror);
  ASSERT_NE(nullptr, bar);
  finger.tap(kCommitAt);
  pump(3);
  EXPECT_EQ((std::vector<Listener::End> { { Delegate::kRequestCommit, true } }), listener.ends);
  EXPECT_EQ(Delegate::kRequestCommit, bar->getRequestKind());
  bool shown = false;
  CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
  for (unsigned i = 0; children && i < children->count(); ++i) {
    auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i));
    if (popup && popup->getContainerStringLabel() &&
        std::string(popup->getContainerStringLabel()->getString()) == "準備中です") {
      shown = true;
    }
  }
  EXPECT_TRUE(shown);
}

TEST_F(VothInteriorControlTest, StockSendsTheInteriorAtTheOrigin) {
  m_server.setReply(pathOf(Work::MiniVothWork::kApiRoomEdit), LoopbackReply::json(okReply("\"iuserMinivothInteriorList\":[]")));
  Control* bar = openBar(handled(6, TInteriorData::kPositionWall, 20, 2, "u-6"), Control::kControlSelect);
  ASSERT_NE(nullptr, bar);
  finger.tap(kStockAt);
  CCBPartsPopupMaster* popup = nullptr;
  CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
  for (unsigned i = 0; children && i < children->count(); ++i) {
    if (auto* found = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i))) popup = found;
  }
  ASSERT_NE(nullptr, popup);
  bar->pressedPopupPositiveButton(popup);
  EXPECT_EQ(Delegate::kRequestStock, bar->getRequestKind());
  pump(3);
  CCArray* list = sentList();
  ASSERT_NE(nullptr, list);
  ASSERT_EQ(1u, list->count());
  EXPECT_EQ(0.0, numberOf(entry(list, 0), "positionX"));
  EXPECT_EQ(2.0, numberOf(entry(list, 0), "interiorPositionType"));
  EXPECT_EQ((std::vector<Listener::End> { { Delegate::kRequestStock, false } }), listener.ends);
}

}  // namespace
}  // namespace minivothtest
