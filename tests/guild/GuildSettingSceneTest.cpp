// @file The guild settings on the development layouts against the loopback server: only the
// master stays, the save button follows the differences from the stored guild, the update, and
// the two-step dissolve that ends on the entrance.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/container/CCBPartsContainerTitleMessage.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildSetting.h"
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

// Opens the settings form on a guild placed in the manager beforehand, edits it by touch and text
// input, and checks the save button, the requests and the popups. The fixture's mine() supplies
// the stored guild that the form starts from and compares against, so it has to run before
// openForm(). Requests go through press() or a popup answer, each with its server reply set first.
constexpr int kSetting = 12004;
constexpr int kGuildTop = 12000;

// Starts each test as master of g-1 with a matching local row; a test that needs another role
// calls mine() again before opening.
class GuildSettingSceneTest : public guildtest::GuildSceneTest {
 protected:
  void SetUp() override {
    GuildSceneTest::SetUp();
    // These ids are what mine() takes. The screen can tell a master only through the role's type,
    // so the rows must exist before it opens.
    addRole(1, GuildWork::kRoleTypeMaster);
    addRole(2, GuildWork::kRoleTypeSubMaster);
    addRole(3, GuildWork::kRoleTypeMember);
    storeLocalGuild("g-1");
    mine(1);
  }
  // Both id fields name g-1, making this the player's own guild. Name, comment, policy 3 and
  // approval 1 are the baseline of the save button tests: the button is enabled only while the
  // form differs from them.
  static void mine(int roleId) {
    Work::ApiGuildTopParam top;
    top.hasGuild = true;
    top.guildRoleId = roleId;
    std::snprintf(top.ownGuildId, sizeof top.ownGuildId, "%s", "g-1");
    std::snprintf(top.guild.guildId, sizeof top.guild.guildId, "%s", "g-1");
    std::snprintf(top.guild.name, sizeof top.guild.name, "%s", "魔法研究会");
    std::snprintf(top.guild.comment, sizeof top.guild.comment, "%s", "よろしく");
    top.guild.policyType = 3;
    top.guild.autoApproveFlg = 1;
    GuildManager::sharedManager()->setApiMyGuildParam(top);
  }
  // Unlike press(), it neither announces a request nor pumps; a test that expects traffic while
  // opening does both itself.
  CCBSceneGuildSetting* openForm() {
    m_screen = open<CCBSceneGuildSetting>(kSetting, kGuildTop);
    return m_screen;
  }
  // The tap makes the box the one waiting for input, and the native call then delivers the text as
  // the platform's dialog would. The text replaces the whole content, and the frame afterwards
  // lets the box pass it to the form.
  void type(CCEditBox* box, const std::string& text) {
    m_finger.tap(box);
    nativeSetEditTextDialogResult(text.c_str());
    testsupport::advanceFrames(1);
  }
  bool saveEnabled() const { return m_screen->getSaveButton()->isEnabled(); }
  size_t sent(int kind) const { return m_server.sendCount(pathOf(kind)); }
  // Announces the request before the tap that sends it, then gives the screen time to react and
  // the answer time to arrive.
  void press(CCControlButton* button) {
    nextRequest();
    m_finger.tap(button);
    testsupport::advanceSeconds(0.5f);
    pump(2);
  }

  // Null until openForm() has run; saveEnabled() reads it unchecked.
  CCBSceneGuildSetting* m_screen { nullptr };
};

TEST_F(GuildSettingSceneTest, OnlyTheMasterStays) {
  // The roles that are turned away ask for their guild's top data on the way out, so this answer
  // has to be ready before the first round.
  m_server.setReply(pathOf(GuildWork::kTopGet),
                    LoopbackReply::json(okReply("\"hasGuild\":true,\"ownGuildId\":\"g-1\",\"guildRoleId\":2,"
                                                "\"guild\":{\"guildId\":\"g-1\"}")));
  // The master comes last so that m_screen is the form that stayed open when the header is checked
  // after the loop.
  for (int role : { 2, 3, 1 }) {
    // Set anew in each round, because the role in the manager decides whether the form stays.
    mine(role);
    m_directScenes.clear();
    nextRequest();
    ASSERT_NE(nullptr, openForm()) << role;
    pump(3);
    // The sub-master and the member are sent to the own guild top at once.
    EXPECT_EQ(role == 1 ? std::vector<int> {} : std::vector<int> { kGuildTop }, m_directScenes) << role;
  }
  EXPECT_STREQ("サークル情報変更", m_screen->getInnerHeader()->getLabelHeader()->getString());
}

TEST_F(GuildSettingSceneTest, TheSaveButtonFollowsTheDifferences) {
  ASSERT_NE(nullptr, openForm());
  GuildProfileForm& form = m_screen->getForm();
  EXPECT_EQ("魔法研究会", form.getName());
  EXPECT_EQ("よろしく", form.getComment());
  EXPECT_STREQ("まったり", form.getPolicyLabel()->getString());
  // The button of the current setting is the disabled one, so a disabled ON button means approval
  // is on.
  EXPECT_FALSE(form.getAutoApproveOnButton()->isEnabled());
  EXPECT_FALSE(saveEnabled());

  type(form.getNameBox(), "新しい名前");
  EXPECT_TRUE(saveEnabled());
  // Typing the stored name again turns the button off: the form compares values and does not
  // remember that something was touched.
  type(form.getNameBox(), "魔法研究会");
  EXPECT_FALSE(saveEnabled()) << "changed back";
  type(form.getCommentBox(), "    ");
  EXPECT_EQ("よろしく", form.getComment());
  EXPECT_FALSE(saveEnabled()) << "spaces keep the text";
  m_finger.tap(form.getAutoApproveOnButton());
  EXPECT_FALSE(saveEnabled()) << "ON on a guild already on";
  m_finger.tap(form.getAutoApproveOffButton());
  EXPECT_TRUE(saveEnabled());
  m_finger.tap(form.getAutoApproveOnButton());
  EXPECT_FALSE(saveEnabled());
  m_finger.tap(form.getPolicyButton());
  // Rows count from 0, so row 4 is the fifth policy.
  choosePickerRow(4);
  EXPECT_STREQ("無言OK", form.getPolicyLabel()->getString());
  EXPECT_TRUE(saveEnabled());
}

TEST_F(GuildSettingSceneTest, SavingSendsTheFormAndDisablesTheButtonAgain) {
  ASSERT_NE(nullptr, openForm());
  type(m_screen->getForm().getCommentBox(), "毎日ログイン");
  // The answer carries the complete guild with the new comment. Afterwards the stored guild equals
  // the form again, which is what disables the save button.
  m_server.setReply(pathOf(GuildWork::kUpdate),
                    LoopbackReply::json(okReply("\"guild\":{\"guildId\":\"g-1\",\"name\":\"魔法研究会\",\"comment\":"
                                                "\"毎日ログイン\",\"policyType\":3,\"autoApproveFlg\":1}")));
  press(m_screen->getSaveButton());
  ASSERT_EQ(1u, sent(GuildWork::kUpdate));
  CCDictionary* body = bodyOf(pathOf(GuildWork::kUpdate));
  EXPECT_EQ("g-1", apitest::textOf(body, "guildId"));
  EXPECT_EQ("毎日ログイン", apitest::textOf(body, "comment"));
  // The policy was not touched but is sent all the same: the update carries the whole form, not
  // just the changed field.
  EXPECT_EQ(3, apitest::numberOf(body, "policyType"));
  EXPECT_EQ("毎日ログイン", std::string(m_screen->getStoredGuild().comment));
  EXPECT_FALSE(saveEnabled());
  EXPECT_EQ(CCBSceneGuildSetting::kUpdated, popupText(topPopup()));
}

TEST_F(GuildSettingSceneTest, CancellingEitherConfirmationSendsNothingAndDissolvingEndsOnTheEntrance) {
  ASSERT_NE(nullptr, openForm());
  // Cancel the first, then the second.
  for (int cancelled : { 1, 2 }) {
    // Each round starts from the delete button again, so a cancelled confirmation must leave the
    // screen ready for another try.
    m_finger.tap(m_screen->getDeleteButton());
    testsupport::advanceSeconds(0.5f);
    CCBPartsPopupMaster* first = topPopup();
    ASSERT_NE(nullptr, first);
    // The tag tells the two confirmations apart, since both are found as the topmost popup.
    EXPECT_EQ(CCBSceneGuildSetting::kTagFirstConfirm, first->getTag());
    auto* panel = dynamic_cast<CCBPartsContainerTitleMessage*>(first->getContainer());
    EXPECT_NE(nullptr, panel);
    if (cancelled == 1) {
      answerPopup(first, PopupMasterTypes::kNegative);
    } else {
      answerPopup(first, PopupMasterTypes::kPositive);
      // answerPopup() lets the first popup close, so the topmost one is now the second question.
      CCBPartsPopupMaster* second = topPopup();
      ASSERT_NE(nullptr, second);
      EXPECT_EQ(CCBSceneGuildSetting::kTagSecondConfirm, second->getTag());
      EXPECT_EQ(CCBSceneGuildSetting::kDissolveAgain, popupText(second));
      answerPopup(second, PopupMasterTypes::kNegative);
    }
    // Gives a request sent by mistake the chance to reach the server before the count is read.
    pump(2);
    EXPECT_EQ(nullptr, topPopup()) << cancelled;
    EXPECT_EQ(0u, sent(GuildWork::kDelete)) << cancelled;
  }

  m_server.setReply(pathOf(GuildWork::kDelete), LoopbackReply::json(okReply("\"guild\":{\"guildId\":\"g-1\"}")));
  m_finger.tap(m_screen->getDeleteButton());
  testsupport::advanceSeconds(0.5f);
  answerPopup(topPopup(), PopupMasterTypes::kPositive);
  // Stands between the two answers because only the second confirmation sends the request.
  nextRequest();
  answerPopup(topPopup(), PopupMasterTypes::kPositive);
  pump(2);
  ASSERT_EQ(1u, sent(GuildWork::kDelete));
  EXPECT_EQ("g-1", apitest::textOf(bodyOf(pathOf(GuildWork::kDelete)), "guildId"));
  // The row stored in SetUp has to go with the guild.
  EXPECT_EQ(0u, localGuildCount());
  CCBPartsPopupMaster* done = topPopup();
  EXPECT_EQ(CCBSceneGuildSetting::kDissolved, popupText(done));

  // Closing the last popup asks for the top data again. The answer says there is no guild any
  // more, and that leads to the entrance, so it must be set before the popup is answered.
  m_server.setReply(pathOf(GuildWork::kTopGet), LoopbackReply::json(okReply("\"hasGuild\":false")));
  nextRequest();
  answerPopup(done, PopupMasterTypes::kNeutral);
  pump(2);
  EXPECT_EQ(1u, sent(GuildWork::kTopGet));
  EXPECT_EQ((std::vector<int> { 12001 }), m_directScenes);
}

}  // namespace
