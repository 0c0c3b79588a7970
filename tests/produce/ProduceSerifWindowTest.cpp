// @file The produce play's serif window over a fixture layout with frames stepped by hand: the
// line starts 0.25 s after the window comes in or when "SerifIn" ends, whichever is first.
#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/parts/common/CCBPartsMessageText.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceSerifWindow.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceSerifWindowDelegate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

class ProduceSerifWindowTest : public popupstest::PopupsTest, public CCBPartsProduceSerifWindowDelegate {
 protected:
  // A window whose "SerifIn" lasts `serifIn` seconds.
  void load(float serifIn) {
    LayoutNode root("CCBPartsProduceSerifWindow");
    root.contentSize(300, 80);
    LayoutNode message("CCBPartsMessageText");
    message.member("ccbPartsMessageText", kCCBTargetTypeDocumentRoot);
    root.child(popupstest::layouts::label("ccbLabelName")).child(message);
    LayoutBuilder().sequence("SerifIn", serifIn).sequence("Null", 0.1f).root(root).writeTo(
        m_files.bundle(), "CCBPartsProduceSerifWindow.ccbi");
    m_window = dynamic_cast<CCBPartsProduceSerifWindow*>(
        Util::loadCustomParts("CCBPartsProduceSerifWindow", CCBPartsProduceSerifWindowBuilderLoader::loader()));
    ASSERT_NE(nullptr, m_window);
    ASSERT_NE(nullptr, m_window->getMessageText());
    ASSERT_NE(nullptr, m_window->getNameLabel());
    scene()->addChild(m_window);
    m_window->setDelegate(this);
  }
  void endMessage() override { ++m_ends; }
  bool typing() const { return m_window->getMessageText()->isTyping(); }
  std::string name() const { return m_window->getNameLabel()->getString(); }

  CCBPartsProduceSerifWindow* m_window { nullptr };
  int m_ends { 0 };
};

TEST_F(ProduceSerifWindowTest, LineStartsAtTheEarlierOfTheDelayAndTheEndOfSerifIn) {
  struct Case {
    float serifIn;
    float startsAfter;
  };
  // A long "SerifIn" waits out the delay; a short one starts the line when it ends.
  for (const Case& c : { Case { 1.0f, CCBPartsProduceSerifWindow::kStartDelay }, Case { 0.1f, 0.1f } }) {
    SCOPED_TRACE(c.serifIn);
    load(c.serifIn);
    m_window->start("ミナ", "こんにちは");
    EXPECT_STREQ("SerifIn", m_window->getAnimationManager()->getRunningSequenceName());
    EXPECT_EQ("ミナ", name());
    EXPECT_EQ("こんにちは", m_window->getMessageText()->getMessage());
    testsupport::advanceSeconds(c.startsAfter - 0.05f);
    EXPECT_FALSE(typing());
    EXPECT_TRUE(m_window->isWaitingToStart());
    testsupport::advanceSeconds(0.1f);
    EXPECT_TRUE(typing());
    EXPECT_FALSE(m_window->isWaitingToStart());
    m_window->removeFromParent();
  }
}

TEST_F(ProduceSerifWindowTest, StartsOnceAndEndsAtTheOwner) {
  load(0.1f);
  m_window->start("", "あいうえおかきくけこ");
  EXPECT_EQ("-", name());  // no name given keeps the layout's text
  // "SerifIn" ends first; the delay that follows does not start the line again.
  testsupport::advanceSeconds(0.15f);
  ASSERT_TRUE(typing());
  testsupport::advanceSeconds(0.15f);
  EXPECT_EQ(0, m_ends);
  testsupport::advanceSeconds(1.0f);
  EXPECT_FALSE(typing());
  EXPECT_EQ(1, m_ends);
  EXPECT_EQ("あいうえおかきくけこ", m_window->getMessageText()->getShownText());
}

TEST_F(ProduceSerifWindowTest, ChangeLabelStartsAtOnceAndAllDrawShowsTheWholeLine) {
  load(1.0f);
  m_window->changeLabel("ユイ", "すぐに");
  EXPECT_EQ("ユイ", name());
  EXPECT_TRUE(typing());
  m_window->changeCharaName("レン");
  EXPECT_EQ("レン", name());

  // Drawing everything while still waiting shows the line and does not start it again later.
  m_window->start("ミナ", "ぜんぶみせる");
  m_window->messageAllDraw();
  EXPECT_EQ("ぜんぶみせる", m_window->getMessageText()->getShownText());
  EXPECT_FALSE(typing());
  testsupport::advanceSeconds(1.5f);
  EXPECT_FALSE(typing());
  EXPECT_EQ("ぜんぶみせる", m_window->getMessageText()->getShownText());
}

}  // namespace
