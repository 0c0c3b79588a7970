// @file The guild creation form on the development layouts against the loopback server: the
// text rule of the typed name and comment, the empty-name refusal, the request's values and the
// success popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/guild/CCBPartsContainerGuildCreateMsg.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildCreate.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/NativeEntry.h"
#include "engine/ui/CCControlButton.h"
#include "tests/guild/GuildSceneTestKit.h"
#include "tests/support/FrameStepper.h"

namespace {

using apitest::okReply;
using testsupport::LoopbackReply;
using Work::GuildWork;

// Drives the guild creation screen with simulated taps, then checks the form's text, the request
// that reached the loopback server and the popup that follows. A test opens the screen first,
// because the helpers for typing, reading and creating go through the pointer that openForm
// stores. Where the answer matters, the reply is set before the create button is pressed, since
// that helper also pumps the exchange. Afterwards the request body, the guild manager and the top
// popup are compared with what was typed and what was answered.
constexpr int kCreate = 12002;
constexpr int kEntrance = 12001;

class GuildCreateSceneTest : public guildtest::GuildSceneTest {
 protected:
  CCBSceneGuildCreate* openForm() {
    m_screen = open<CCBSceneGuildCreate>(kCreate, kEntrance);
    return m_screen;
  }
  // Taps the box and answers the text dialog with `text`.
  void type(CCEditBox* box, const std::string& text) {
    // The tap has to come first: the native call carries only the text and names no box, so the
    // tapped box is what decides where the text goes.
    m_finger.tap(box);
    nativeSetEditTextDialogResult(text.c_str());
    testsupport::advanceFrames(1);
  }
  std::string name() { return m_screen->getForm().getName(); }
  std::string comment() { return m_screen->getForm().getComment(); }
  void pressCreate() {
    nextRequest();
    m_finger.tap(m_screen->getCreateButton());
    testsupport::advanceSeconds(0.5f);
    pump(2);
  }
  // Counts requests to the create path alone, so traffic to other paths does not disturb the
  // expected 0 or 1.
  size_t sent() const { return m_server.sendCount(pathOf(GuildWork::kCreate)); }

  CCBSceneGuildCreate* m_screen { nullptr };
};

TEST_F(GuildCreateSceneTest, TypedTextKeepsTheRule) {
  ASSERT_NE(nullptr, openForm());
  CCEditBox* nameBox = m_screen->getForm().getNameBox();
  CCEditBox* commentBox = m_screen->getForm().getCommentBox();
  ASSERT_NE(nullptr, nameBox);
  ASSERT_NE(nullptr, commentBox);
  EXPECT_STREQ("サークル作成", m_screen->getInnerHeader()->getLabelHeader()->getString());

  // The steps build on each other. Spaces only fall back to the previous text, which is still
  // empty here; after a real name has been typed, the same input has to bring that name back.
  type(nameBox, "   ");
  EXPECT_EQ("", name()) << "spaces only keep the empty name";
  type(nameBox, "あいうえおかきくけこさ");
  EXPECT_EQ("あいうえおかきくけこさ", name());
  type(nameBox, "   ");
  EXPECT_EQ("あいうえおかきくけこさ", name()) << "spaces only keep the previous name";
  // Twelve characters are cut to eleven. The limit counts characters and not bytes, as eleven kana
  // already take 33 bytes in UTF-8.
  type(nameBox, "あいうえおかきくけこさし");
  EXPECT_EQ("あいうえおかきくけこさ", name());
  EXPECT_TRUE(m_screen->getForm().getNameLabel()->isVisible());
  // The label shows the accepted name while the edit box itself is left empty, so the name must be
  // read from the form and not from the box.
  EXPECT_STREQ("", nameBox->getText());
  // The comment has its own limit: 21 characters go in and the first 20 remain.
  type(commentBox, "一二三四五六七八九十一二三四五六七八九十一");
  EXPECT_EQ("一二三四五六七八九十一二三四五六七八九十", comment());
}

TEST_F(GuildCreateSceneTest, AnEmptyNameSendsNothing) {
  ASSERT_NE(nullptr, openForm());
  pressCreate();
  EXPECT_EQ(CCBSceneGuildCreate::kEmptyName, popupText(topPopup()));
  EXPECT_EQ(0u, sent());
}

TEST_F(GuildCreateSceneTest, TheRequestCarriesTheFormAndTheSuccessPopupTheReturnedRecord) {
  ASSERT_NE(nullptr, openForm());
  GuildProfileForm& form = m_screen->getForm();
  // The button of the current choice is the disabled one, so a disabled "on" button means that
  // auto-approval is on.
  EXPECT_FALSE(form.getAutoApproveOnButton()->isEnabled()) << "a new form starts with auto-approval on";
  EXPECT_TRUE(form.getAutoApproveOffButton()->isEnabled());
  type(form.getNameBox(), "魔法研究会");
  m_finger.tap(form.getPolicyButton());
  testsupport::advanceSeconds(0.5f);
  ASSERT_EQ(1u, form.getPickerNode()->getChildrenCount()) << "the policy picker opened";
  auto* picker = dynamic_cast<Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker*>(form.getPickerNode()->getChildByTag(0));
  ASSERT_NE(nullptr, picker);
  // Cancelling is tried before choosing, while the row is still 0, so a picker that stored its row
  // on cancel or stayed open would show up here.
  m_finger.tap(picker->getCancelButton());
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(0u, form.getPickerNode()->getChildrenCount());
  EXPECT_EQ(0, form.getPolicyRow()) << "cancelling changes nothing";
  m_finger.tap(form.getPolicyButton());
  choosePickerRow(4);
  EXPECT_EQ(0u, form.getPickerNode()->getChildrenCount());
  EXPECT_EQ(4, form.getPolicyRow());
  EXPECT_STREQ("無言OK", form.getPolicyLabel()->getString());
  m_finger.tap(form.getAutoApproveOffButton());
  EXPECT_EQ(0, form.getAutoApprove());
  EXPECT_FALSE(form.getAutoApproveOffButton()->isEnabled());

  // The server answers another policy and auto-approval on: the popup names what it answered.
  m_server.setReply(pathOf(GuildWork::kCreate),
                    LoopbackReply::json(okReply("\"guild\":{\"guildId\":\"g-new\",\"name\":\"魔法研究会\",\"policyType\":3,"
                                                "\"comment\":\"よろしくおねがいします\",\"autoApproveFlg\":1}")));
  // The reply is already in place at this point and differs from the form on purpose: policy 3
  // against the chosen 5, and auto-approval on against off.
  pressCreate();
  ASSERT_EQ(1u, sent());
  CCDictionary* body = bodyOf(pathOf(GuildWork::kCreate));
  EXPECT_EQ("魔法研究会", apitest::textOf(body, "name"));
  // Rows count from 0 and policy types from 1, so row 4 is sent as 5.
  EXPECT_EQ(5, apitest::numberOf(body, "policyType"));
  EXPECT_EQ("よろしくおねがいします", apitest::textOf(body, "comment")) << "an untouched comment";
  // The id comes from the reply, which shows that the manager took over the created guild.
  EXPECT_EQ("g-new", GuildManager::sharedManager()->getGuildId());

  CCBPartsPopupMaster* popup = topPopup();
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ(CCBSceneGuildCreate::kTagCreatedPopup, popup->getTag());
  auto* message = dynamic_cast<CCBPartsContainerGuildCreateMsg*>(popup->getContainer());
  ASSERT_NE(nullptr, message);
  EXPECT_STREQ("サークルを作成しました！", message->getLabelTextTop()->getString());
  // Policy 3 reads "まったり" and the flag reads ON, both from the reply; text built from the form
  // would say "無言OK" and OFF. The separating lines hold one space each.
  EXPECT_STREQ("魔法研究会\nまったり\n \nよろしくおねがいします\n \n自動承認 ON", message->getLabelTextBottom()->getString());
  answerPopup(popup, PopupMasterTypes::kNeutral);
  EXPECT_EQ((std::vector<int> { 12000 }), m_asked);
}

TEST_F(GuildCreateSceneTest, TheAutoApprovalFlagIsSentAsChosen) {
  ASSERT_NE(nullptr, openForm());
  type(m_screen->getForm().getNameBox(), "abc");
  type(m_screen->getForm().getCommentBox(), "hi");
  m_server.setReply(pathOf(GuildWork::kCreate), LoopbackReply::json(okReply("\"guild\":{\"guildId\":\"g\"}")));
  pressCreate();
  ASSERT_EQ(1u, sent());
  CCDictionary* body = bodyOf(pathOf(GuildWork::kCreate));
  EXPECT_EQ("hi", apitest::textOf(body, "comment"));
  // The policy was not touched, so row 0 goes out as type 1.
  EXPECT_EQ(1, apitest::numberOf(body, "policyType"));
  // The flag must travel as a boolean, although the form's getter is compared with a number and
  // the server's reply writes it as 1.
  EXPECT_EQ("bool", apitest::kindOf(body->objectForKey("autoApproveFlg")));
}

}  // namespace
