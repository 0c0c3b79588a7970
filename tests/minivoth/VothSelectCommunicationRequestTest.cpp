// @file Tests of the choice list's start request against a loopback server: the confirmed choice goes out with the character, and the answer shows the details.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Work/MiniVothWork.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothChara.h"
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothSelectCommunication.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "data/user/IUserMinivothCharacter.h"
#include "data/user/IUserMinivothDeck.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/layout/CCBFormat.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"

namespace minivothtest {
namespace {

using apitest::numberOf;
using apitest::okReply;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::LoopbackReply;
using Select = CCBPartsVothSelectCommunication;

// Runs the start of a communication from the choice to the server's answer. The fixture is also
// the list's delegate, so it sees when the details are to be shown.
class VothSelectCommunicationRequestTest : public apitest::ApiTest, public CCBPartsVothSelectCommunicationDelegate {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    testsupport::createMasterTable<IUserMinivothCharacter>();
    testsupport::createMasterTable<IUserMinivothDeck>();
    // The handlers are static and outlive a test. Ones that do nothing keep a started
    // communication from reaching real push notifications; TearDown clears them again.
    Work::MiniVothWork::setCommunicationPushHandlers([](int, const std::string&) {}, [](int) {});
    popupstest::writePopupFrames(m_sandbox.bundle());
    LayoutNode view("CCBPartsScrollTemplateView");
    view.member("ccbScrollView_", kCCBTargetTypeDocumentRoot).contentSize(320, 150);
    LayoutNode root(Select::kLayout);
    root.contentSize(320, 150).child(view);
    LayoutBuilder().sequence("in", 0.1f).sequence("out", 0.1f).root(root).writeTo(
        m_sandbox.bundle(), std::string(Select::kLayout) + ".ccbi");
  }
  void TearDown() override {
    Work::MiniVothWork::setCommunicationPushHandlers(nullptr, nullptr);
    apitest::ApiTest::TearDown();
  }
  void showVothDetail() override { ++m_detailShown; }

  // Walks the running scene's direct children and keeps the last popup in child order; null means
  // none is up.
  static CCBPartsPopupMaster* shownPopup() {
    CCBPartsPopupMaster* found = nullptr;
    CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i))) found = popup;
    }
    return found;
  }

  int m_detailShown { 0 };
};

TEST_F(VothSelectCommunicationRequestTest, TheConfirmedChoiceStartsWithTheCharacter) {
  // The reply has to be in place before the request goes out. Its empty character list is a
  // successful answer that carries no character to update.
  m_server.setReply(pathOf(Work::MiniVothWork::kApiCommunicationExec),
                    LoopbackReply::json(okReply("\"minivothCharacterList\":[]")));
  Select* list = Select::createFromCCB();
  ASSERT_NE(nullptr, list);
  list->setDelegate(this);
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  CCBPartsVothChara* chara = CCBPartsVothChara::create(nullptr, nullptr);
  scene->addChild(chara);
  scene->addChild(list);
  // The 6 given here is the character id the request must carry; the list needs a character node
  // as well, or it shows nothing.
  list->setCommunicationData(6, chara);
  list->playInAnime();
  // Lets the 0.1 second "in" timeline run out first, since a choice made while it plays does not
  // count.
  testsupport::advanceFrames(30);
  // This fixture writes no cell layout, so the call a tapped cell would make to its delegate is
  // made by hand.
  list->pressedSelectComCell(5);
  CCBPartsPopupMaster* popup = shownPopup();
  ASSERT_NE(nullptr, popup);
  // Choosing only opens the confirmation; nothing may reach the server until the popup's positive
  // button is pressed.
  EXPECT_EQ(0u, m_server.requestsTo(pathOf(Work::MiniVothWork::kApiCommunicationExec)).size());

  list->pressedPopupPositiveButton(popup);
  // Gives the request and its answer time to pass through the loopback server before the body is
  // read.
  pump(3);
  CCDictionary* body = bodyOf(pathOf(Work::MiniVothWork::kApiCommunicationExec));
  ASSERT_NE(nullptr, body);
  // Character 6 and communication 5 differ on purpose: if the two ids were swapped in the request,
  // both checks would fail.
  EXPECT_EQ(6, numberOf(body, "minivothCharacterId"));
  EXPECT_EQ(5, numberOf(body, "minivothCommunicationId"));
  EXPECT_EQ(1, m_detailShown);
}

}  // namespace
}  // namespace minivothtest
