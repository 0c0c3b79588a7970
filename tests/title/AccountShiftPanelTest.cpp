// @file The data-transfer navigator on its development layouts, against the loopback server: the pages, the issued code, the code field and the copy button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/accountShift/CCBPartsAccountShiftGetCode.h"
#include "Classes/ccb/parts/accountShift/CCBPartsAccountShiftNaviController.h"
#include "Classes/ccb/parts/accountShift/CCBPartsAccountShiftSendCode.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "tests/support/FrameStepper.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/NativeEntry.h"
#include "engine/ui/CCControlButton.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

using apitest::okReply;
using testsupport::LoopbackReply;
using Navigator = CCBPartsAccountShiftNaviController;
using Points = devlayouts::AccountShiftPoints;

// Where the navigator sits in the scene. tapPage adds it to a page's own point, so (10, 20) on a
// page is tapped at (35, 110).
constexpr float kLeft = 25, kBottom = 90;

class AccountShiftPanelTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    setScene(2);
    std::string failed;
    // The layouts have to be in the bundle before createFromCCB reads them.
    ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
    // Registers the static Java method, so that a copy shows up as a recorded call with its
    // argument.
    m_java.recorder().onStatic("org/zelvoth/app/ZelvothBridge", "inviteIdCopy", "(Ljava/lang/String;)V");
    m_navigator = Navigator::createFromCCB();
    ASSERT_NE(nullptr, m_navigator);
    m_navigator->setPosition(ccp(kLeft, kBottom));
    CCDirector::sharedDirector()->getRunningScene()->addChild(m_navigator);
  }
  // A tap at a point of a page, in the page's own design points.
  static void tapPage(float x, float y) { testsupport::TouchSimulator().tap(ccp(kLeft + x, kBottom + y)); }
  // False for a hidden page and equally for one that does not exist, so a false result does not
  // prove that the page was built.
  bool shown(int status) const {
    CCNode* page = m_navigator->page(status);
    return page && page->isVisible();
  }
  CCBPartsAccountShiftSendCode* sendPage() const {
    return dynamic_cast<CCBPartsAccountShiftSendCode*>(m_navigator->page(Navigator::kStatusSendCode));
  }
  // The player types `text` into the code field.
  void type(const std::string& text) {
    // Opening the keyboard first makes this field the one that receives the text; the native entry
    // then delivers it the way the platform's dialog would.
    sendPage()->getEditBox()->openKeyboard();
    nativeSetEditTextDialogResult(text.c_str());
  }

  Navigator* m_navigator { nullptr };
};

TEST_F(AccountShiftPanelTest, AnIssuedCodeShowsWithItsExpiryAndBackLeadsToTheTop) {
  EXPECT_TRUE(shown(Navigator::kStatusTop));
  // The reply has to be in place before the tap sends the request. The page changes once pump has
  // let the answer through.
  m_server.setReply(pathOf(195), LoopbackReply::json(okReply(
      "\"accountShiftCode\":\"AB12CD34\",\"expireDatetime\":\"2020-01-08T12:34:56\"")));
  tapPage(Points::kLeftX, Points::kButtonsY);
  pump();
  ASSERT_TRUE(shown(Navigator::kStatusGetCode));
  EXPECT_FALSE(shown(Navigator::kStatusTop));
  auto* issued = dynamic_cast<CCBPartsAccountShiftGetCode*>(m_navigator->page(Navigator::kStatusGetCode));
  EXPECT_EQ(std::string("AB12CD34"), issued->getCodeLabel()->getString());
  // The server's date is rewritten for display: dashes become slashes and the T becomes a space.
  EXPECT_EQ(std::string("有効期限:2020/01/08 12:34:56"), issued->getExpirationLabel()->getString());

  // The pages share their button points, so the page on show decides what a tap does. The right
  // button opens the code field on the top page, copies on this one and sends on the code field
  // page; the left one asks for a code on the top page and goes back here.
  tapPage(Points::kRightX, Points::kButtonsY);
  const std::vector<testsupport::JavaCall> copies = m_java.recorder().callsTo("inviteIdCopy");
  ASSERT_EQ(1u, copies.size());
  EXPECT_EQ("AB12CD34", copies[0].arguments.at(0).asString());
  // Gives the popup time to open before it is looked up as the scene's last child and tapped.
  testsupport::advanceSeconds(0.3f);
  auto* copied = dynamic_cast<CCBPartsPopupMaster*>(CCDirector::sharedDirector()->getRunningScene()->getChildren()->lastObject());
  ASSERT_NE(nullptr, copied);
  EXPECT_EQ(std::string("クリップボードにコピーしました。"), copied->getContainerStringLabel()->getString());
  testsupport::TouchSimulator().tap(ccp(devlayouts::PopupPoints::kNeutralX, devlayouts::PopupPoints::kButtonsY));
  testsupport::advanceSeconds(0.5f);
  // Only the pointer is compared; the closed popup may be gone by now and must not be used.
  EXPECT_NE(copied, CCDirector::sharedDirector()->getRunningScene()->getChildren()->lastObject()) << "closed";

  tapPage(Points::kLeftX, Points::kButtonsY);
  EXPECT_TRUE(shown(Navigator::kStatusTop));
  EXPECT_FALSE(shown(Navigator::kStatusGetCode));
}

TEST_F(AccountShiftPanelTest, CopyingAnEmptyCodeDoesNothing) {
  // Shown directly, without a request, so the page has no code to copy.
  m_navigator->showContentView(Navigator::kStatusGetCode);
  const size_t children = CCDirector::sharedDirector()->getRunningScene()->getChildrenCount();
  tapPage(Points::kRightX, Points::kButtonsY);
  EXPECT_TRUE(m_java.recorder().callsTo("inviteIdCopy").empty());
  EXPECT_EQ(children, CCDirector::sharedDirector()->getRunningScene()->getChildrenCount()) << "no popup";
}

TEST_F(AccountShiftPanelTest, TheCodeFieldKeepsTheCodeWithoutLeadingSpaces) {
  tapPage(Points::kRightX, Points::kButtonsY);
  ASSERT_TRUE(shown(Navigator::kStatusSendCode));
  CCBPartsAccountShiftSendCode* page = sendPage();
  ASSERT_NE(nullptr, page->getEditBox());
  type("  AB12CD");
  EXPECT_EQ("AB12CD", page->getCode());
  EXPECT_EQ(std::string("AB12CD"), page->getCodeLabel()->getString());
  EXPECT_TRUE(page->getCodeLabel()->isVisible());
  EXPECT_TRUE(page->getConfirmButton()->isEnabled());
  // Nothing is left once the spaces are stripped, so the entry is dropped and the field gets the
  // kept code back as its text.
  type("   ");
  EXPECT_EQ("AB12CD", page->getCode()) << "only spaces bring the previous code back";
  EXPECT_EQ(std::string("AB12CD"), page->getEditBox()->getText());
  type("ABCDEFGHI");
  EXPECT_EQ("ABCDEFGH", page->getCode()) << "a ninth character is refused";
  // An empty entry is not treated like one of spaces: it disables the confirm button, while the
  // last code stays stored.
  type("");
  EXPECT_FALSE(page->getConfirmButton()->isEnabled());
  EXPECT_EQ("ABCDEFGH", page->getCode());

  m_server.setReply(pathOf(196), LoopbackReply::json(apitest::codeReply(23903, "\"errorMessage\":\"m\"")));
  // The empty entry above switched the button off. Switching it on by hand lets the tap send the
  // stored code, which proves that it outlived that entry.
  page->getConfirmButton()->setEnabled(true);
  tapPage(Points::kRightX, Points::kButtonsY);
  pump();
  ASSERT_EQ(1u, m_server.sendCount(pathOf(196)));
  EXPECT_EQ("ABCDEFGH", apitest::textOf(bodyOf(pathOf(196)), "accountShiftCode"));
  EXPECT_TRUE(shown(Navigator::kStatusSendCode)) << "a refusal leaves the player on the page";
}

// Stripping stops at the first character that is not an ASCII space: the space inside "AB 12"
// stays, and so does a tab that follows a space. Text of spaces alone becomes empty.
TEST(AccountShiftCodeTextTest, OnlyLeadingAsciiSpacesGo) {
  EXPECT_EQ("AB 12", CCBPartsAccountShiftSendCode::withoutLeadingSpaces("  AB 12"));
  EXPECT_EQ("", CCBPartsAccountShiftSendCode::withoutLeadingSpaces("   "));
  EXPECT_EQ("\tAB", CCBPartsAccountShiftSendCode::withoutLeadingSpaces(" \tAB"));
  EXPECT_EQ("　AB", CCBPartsAccountShiftSendCode::withoutLeadingSpaces("　AB")) << "an ideographic space stays";
}

}  // namespace
