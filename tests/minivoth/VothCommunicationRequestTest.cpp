// @file Tests of the communication panel against a loopback server: one clear for a communication past its end, the clear and level-up answers, the cancel and its answer, the running confirmation closing at the end, and an error answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/MiniVothWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothChara.h"
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothCommunication.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/ZelvothTime.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/minivoth/RoomRequestTestSupport.h"
#include "tests/minivoth/VothCommunicationTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"

namespace minivothtest {
namespace {

using apitest::numberOf;
using testsupport::LoopbackReply;
using Panel = CCBPartsVothCommunication;
// The clear answer below spells this id out as 21 in its JSON text, so both have to change
// together.
constexpr int kChara = 21;

// The fixture is the panel's delegate itself. Each callback adds a line to one shared list, so a
// comparison with that list checks which calls came, how often and in what order.
class VothCommunicationRequestTest : public RoomRequestTest, public CCBPartsVothCommunicationDelegate {
 protected:
  // The layouts have to be in the sandbox's bundle before open() creates the panel from them.
  void SetUp() override {
    RoomRequestTest::SetUp();
    writeCommunicationLayouts(m_sandbox.bundle());
  }

  void pressedCommunicationButton(int tag) override { m_calls.push_back("commu " + std::to_string(tag)); }
  void pressedItemButton(int id) override { m_calls.push_back("item " + std::to_string(id)); }
  void callbackCharaCommunicationClear() override { m_calls.push_back("clear"); }
  void callbackCharaLevelUp() override { m_calls.push_back("level"); }
  void pressedBackButton() override { m_calls.push_back("back"); }

  // The character at level 1 in a communication (id 5) that ends `seconds` from now (past it when
  // negative).
  static void communicating(long seconds) { character(kChara, ZelvothTime::getAPIFormat(now() + seconds).c_str()); }
  // The character's state and the server's answers must be in place before this is called, because
  // giving the panel its character starts the work: a communication past its end is already being
  // cleared when this returns. The delegate is set before that step so that no report is lost.
  Panel* open() {
    Panel* panel = Panel::createFromCCB();
    EXPECT_NE(nullptr, panel);
    if (!panel) return nullptr;
    panel->setDelegate(this);
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    m_chara = CCBPartsVothChara::create(nullptr, nullptr);
    scene->addChild(m_chara);
    scene->addChild(panel);
    panel->setCharacterInfo(kChara, m_chara);
    return panel;
  }
  // The clear answer: the character back from its communication (id 5) at `level`.
  void answerClear(int level) {
    // Only the level varies between the cases; whether it is above the starting level 1 decides if
    // a rise is reported.
    const std::string own = "{\"userId\":" + std::to_string(Work::MyUserWork::getUserId()) +
                            ",\"minivothCharacterId\":21,\"level\":" + std::to_string(level) + "}";
    answerOk(Work::MiniVothWork::kApiCommunicationClear,
             "\"communicationResultList\":[{\"minivothCharacterId\":21,\"minivothCommunicationId\":5,\"exp\":30,"
             "\"boardPoint\":4,\"iuserMinivothCharacter\":" + own + "}],\"minivothCharacterList\":[]");
  }
  // Counts what reached the server, not what the panel believes it sent, so a doubled request
  // shows up here.
  size_t clearsSent() const { return m_server.requestsTo(pathOf(Work::MiniVothWork::kApiCommunicationClear)).size(); }
  static void tapCommunicationButton() {
    testsupport::advanceFrames(1);
    testsupport::TouchSimulator().tap(CCPoint(40, 60));
  }

  // Set by open() and kept alive by the scene it is added to, so it is not released here.
  CCBPartsVothChara* m_chara { nullptr };
  std::vector<std::string> m_calls;
};

// levelAfter is the level in the server's answer, and calls is the full list of delegate calls
// expected once the answer has been handled.
struct ClearCase {
  const char* name;
  int levelAfter;
  std::vector<std::string> calls;
};

class VothCommunicationClearTest : public VothCommunicationRequestTest, public testing::WithParamInterface<ClearCase> {};

// After the clear answer the room scene asks the panel for the status again; a level rise is
// reported instead of the clear voice, which the scene asks for once it has shown the rise.
TEST_P(VothCommunicationClearTest, AnEndedCommunicationIsClearedOnceWithoutACountDown) {
  // The end lies ten seconds back, so the panel opens with a clear to send and nothing to count
  // down.
  communicating(-10);
  answerClear(GetParam().levelAfter);
  Panel* panel = open();
  ASSERT_NE(nullptr, panel);
  EXPECT_FALSE(panel->isFree());
  EXPECT_TRUE(panel->isClearPending());
  EXPECT_FALSE(panel->isCounting());
  // Asks for the status while the first clear is still pending. Without the pending state this
  // would send a second request, which the count after the pump would catch.
  panel->setCommuStatus();
  pump(3);
  ASSERT_EQ(1u, clearsSent());
  CCDictionary* body = bodyOf(pathOf(Work::MiniVothWork::kApiCommunicationClear));
  ASSERT_NE(nullptr, body);
  // The ids travel as a list even for a single character.
  auto* ids = dynamic_cast<CCArray*>(body->objectForKey("minivothCharacterIdList"));
  ASSERT_NE(nullptr, ids);
  EXPECT_EQ(1u, ids->count());
  EXPECT_EQ(5, panel->getClearValue());

  // The test takes the room scene's part here. At level 1 only the clear is reported; at level 2
  // the clear comes first and the rise after it.
  panel->updateCommuStatus();
  EXPECT_EQ(GetParam().calls, m_calls);
  EXPECT_TRUE(panel->isFree());
  EXPECT_FALSE(panel->getRestNode()->isVisible());
  // A level-up keeps the clear open until the scene has shown it.
  EXPECT_EQ(GetParam().levelAfter > 1, panel->isClearPending());
  // Closes the clear that a level rise left open; with an unchanged level it is closed already and
  // the call changes nothing. The pump that follows shows that closing sends no further request.
  panel->endClearCommunication();
  EXPECT_FALSE(panel->isClearPending());
  pump(2);
  EXPECT_EQ(1u, clearsSent());
}

// The generator turns each case's name into part of the test's name, so names have to be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Levels, VothCommunicationClearTest,
                         testing::Values(ClearCase { "SameLevel", 1, { "clear" } },
                                         ClearCase { "LevelRose", 2, { "clear", "level" } }),
                         [](const testing::TestParamInfo<ClearCase>& info) { return std::string(info.param.name); });

TEST_F(VothCommunicationRequestTest, ACancelGoesOutForTheCharacterAndItsAnswerFreesThePanel) {
  // Ten minutes remain, far more than the few pumped rounds take, so the end cannot come in
  // between and add a clear.
  communicating(600);
  answerOk(Work::MiniVothWork::kApiCommunicationCancel, "\"minivothCharacterList\":[]");
  Panel* panel = open();
  ASSERT_NE(nullptr, panel);
  tapCommunicationButton();
  CCBPartsPopupMaster* confirm = popup(Panel::kPopupCancel);
  ASSERT_NE(nullptr, confirm);
  // The tap only opens the question; the request waits for the positive button.
  EXPECT_TRUE(m_server.requestsTo(pathOf(Work::MiniVothWork::kApiCommunicationCancel)).empty());

  // The popup's answer is passed to the panel directly instead of through a touch on the popup.
  panel->pressedPopupPositiveButton(confirm);
  pump(3);
  CCDictionary* body = bodyOf(pathOf(Work::MiniVothWork::kApiCommunicationCancel));
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(kChara, numberOf(body, "minivothCharacterId"));
  EXPECT_EQ("コミュを中止しました。", popupText());
  EXPECT_TRUE(panel->isFree());
  EXPECT_FALSE(panel->isCounting());
  EXPECT_FALSE(panel->getRestNode()->isVisible());
  // A cancel is not reported as a clear, so the delegate hears nothing.
  EXPECT_TRUE(m_calls.empty());
}

TEST_F(VothCommunicationRequestTest, AFailedCancelShowsTheMessageAndKeepsCounting) {
  communicating(600);
  // An answer with an error code carries its own text, and that text is what the popup has to
  // show.
  m_server.setReply(pathOf(Work::MiniVothWork::kApiCommunicationCancel),
                    LoopbackReply::json(apitest::codeReply(28001, "\"errorMessage\":\"中止できません\"")));
  Panel* panel = open();
  ASSERT_NE(nullptr, panel);
  tapCommunicationButton();
  ASSERT_NE(nullptr, popup(Panel::kPopupCancel));
  panel->pressedPopupPositiveButton(popup(Panel::kPopupCancel));
  pump(3);
  EXPECT_EQ("中止できません", popupText());
  // A refused cancel leaves the communication as it was: not free, still counting, and not cleared
  // either.
  EXPECT_FALSE(panel->isFree());
  EXPECT_TRUE(panel->isCounting());
  EXPECT_EQ(0u, clearsSent());
}

TEST_F(VothCommunicationRequestTest, TheRunningConfirmationClosesAtTheEndAndTheCommunicationIsCleared) {
  communicating(3);
  // Set before the panel opens, since the clear goes out by itself when the three seconds are
  // over.
  answerClear(1);
  Panel* panel = open();
  ASSERT_NE(nullptr, panel);
  tapCommunicationButton();
  CCBPartsPopupMaster* confirm = popup(Panel::kPopupCancel);
  ASSERT_NE(nullptr, confirm);
  auto* content = dynamic_cast<CCBPartsVothComConfirmContainer*>(confirm->getContainer());
  ASSERT_NE(nullptr, content);
  // The popup closes at the end and its content goes with it. The extra reference keeps the label
  // readable afterwards, when its last text is compared.
  engine::RetainPtr<CCLabelTTF> time(content->getTimeLabel());

  // Five seconds pass the end by two in one jump, so the clock has to stop at 00:00:00 rather than
  // show a negative rest. The frames after it let the panel and the popup notice.
  m_clock->advance(5);
  testsupport::advanceFrames(120);
  pump(3);
  EXPECT_EQ("00:00:00", std::string(time->getString()));
  EXPECT_EQ(nullptr, popup(Panel::kPopupCancel));
  EXPECT_EQ("00:00:00", std::string(panel->getRestLabel()->getString()));
  EXPECT_FALSE(panel->isCounting());
  EXPECT_EQ(1u, clearsSent());
  // The confirmation closing by itself must not count as a yes to the cancel question.
  EXPECT_TRUE(m_server.requestsTo(pathOf(Work::MiniVothWork::kApiCommunicationCancel)).empty());
  EXPECT_EQ((std::vector<std::string> { "clear" }), m_calls);
}

}  // namespace
}  // namespace minivothtest
