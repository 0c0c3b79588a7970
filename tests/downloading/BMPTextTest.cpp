// @file The typed bitmap-font text: typing speed in characters, the whole text at once, an empty text, fades and the listener.
#include <gtest/gtest.h>

#include "Classes/ccb/parts/drama/CCBPartsBMPText.h"
#include "engine/scene/CCLabelBMFont.h"
#include "tests/downloading/DownloadingFixture.h"
#include "tests/downloading/DownloadingLayouts.h"
#include "tests/support/FrameStepper.h"

namespace downloadingtest {
namespace {

// Drives the typed text through simulated frames and compares the shown part, the finished flag
// and the number of completion calls. The fixture writes the layout, loads the part into the
// running scene and attaches a counting listener; a test then sets a message, plays it and
// advances time. The count shows that completion is reported once after typing to the end and not
// at all when the text is drawn whole.
struct CompleteListener : CCBPartsBMPTextListener {
  int completes { 0 };
  void messageComplete() override { ++completes; }
};

class BMPTextTest : public DownloadingFixture {
 protected:
  void SetUp() override {
    DownloadingFixture::SetUp();
    // The layout file has to exist before load reads it. A failed ASSERT here ends SetUp and keeps
    // the test body from running on a null text.
    write("CCBPartsBMPText", bmpTextLayout());
    m_text = dynamic_cast<CCBPartsBMPText*>(load("CCBPartsBMPText", CCBPartsBMPTextBuilderLoader::loader()));
    ASSERT_NE(nullptr, m_text);
    ASSERT_NE(nullptr, m_text->getLabel());
    m_text->setListener(&m_listener);
  }
  CCBPartsBMPText* m_text { nullptr };
  CompleteListener m_listener;
};

constexpr const char* kTenCharacters = "あいうえおかきくけこ";

TEST_F(BMPTextTest, TenCharactersTypeInOneSecondCountingCharactersNotBytes) {
  // Ten characters in 1.0 second make 0.1 second each, so 0.5 second shows five. In UTF-8 each of
  // these kana takes three bytes, so counting bytes would give a length of 30.
  m_text->setMessage(kTenCharacters);
  EXPECT_EQ(10, m_text->getLength());
  EXPECT_FLOAT_EQ(1.0f, m_text->getTotalTime());
  m_text->playMessage();
  testsupport::advanceFrames(1);  // the timer's time 0
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ("あいうえお", m_text->shownText());
  EXPECT_FALSE(m_text->isFinished());
  // The total is now 1.05 seconds, slightly past the end so that frame rounding cannot leave the
  // last character out.
  testsupport::advanceSeconds(0.55f);
  EXPECT_EQ(kTenCharacters, m_text->shownText());
  EXPECT_TRUE(m_text->isFinished());
  EXPECT_EQ(1, m_listener.completes);
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(1, m_listener.completes);
}

TEST_F(BMPTextTest, TheWholeTextAtOnceStopsTheTyping) {
  m_text->setMessage(kTenCharacters);
  m_text->playMessage();
  testsupport::advanceSeconds(0.3f);
  m_text->messageAllDraw();
  EXPECT_EQ(kTenCharacters, m_text->shownText());
  // Long enough for the typing to have ended if it were still running, which would have raised the
  // completion count.
  testsupport::advanceSeconds(1.5f);
  EXPECT_EQ(kTenCharacters, m_text->shownText());
  EXPECT_FALSE(m_text->isFinished()) << "drawn whole, not typed to the end";
  EXPECT_EQ(0, m_listener.completes);
}

TEST_F(BMPTextTest, AnEmptyTextCompletesOnItsFirstUpdate) {
  m_text->setUpdateTime(0.001f);
  m_text->setMessage("");
  m_text->playMessage();
  EXPECT_FALSE(m_text->isFinished());
  // Two frames, because the first one only gives the timer its time 0.
  testsupport::advanceFrames(2);
  EXPECT_TRUE(m_text->isFinished());
  EXPECT_EQ(1, m_listener.completes);
}

TEST_F(BMPTextTest, AFadeTakesTheLabelToItsOpacity) {
  m_text->setOpacity(0);
  EXPECT_EQ(0, m_text->getLabel()->getOpacity());
  m_text->actionFade(0.5f, 255);
  testsupport::advanceSeconds(0.55f);
  EXPECT_EQ(255, m_text->getLabel()->getOpacity());
}

}  // namespace
}  // namespace downloadingtest
