// @file The invitation-wait settings on the development layouts against the loopback server: the
// stored record read into the form, unknown values at the first row, and the save.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberInvitationSetting.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildMemberInvitationSetting.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/NativeEntry.h"
#include "tests/guild/GuildSceneTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tools/dev-layouts/GuildMemberDevLayouts.h"

namespace {

using apitest::okReply;
using testsupport::LoopbackReply;
using Work::GuildWork;
using P = devlayouts::GuildMemberPoints;
using Screen = CCBSceneGuildMemberInvitationSetting;

// Checks the wait settings in both directions: the stored record shown in the form, and the chosen
// values sent back. openWith sets the record's reply before it opens the screen, because the
// screen asks for it on entry, and keeps the screen for the label helpers. The pickers work with
// rows counted from 0, while the server gets the values that belong to those rows.
class GuildMemberInvitationSettingSceneTest : public guildtest::GuildSceneTest {
 protected:
  Screen* openWith(const std::string& record) {
    m_server.setReply(pathOf(GuildWork::kAwaitGet), LoopbackReply::json(okReply(record)));
    m_screen = open<Screen>(12152, 12100);
    pump(3);
    testsupport::advanceFrames(1);
    return m_screen;
  }
  // Like experience, it needs a screen that openWith has returned and the test has checked for
  // null.
  std::string direction() const { return m_screen->getForm()->getDirectionLabel()->getString(); }
  std::string experience() const { return m_screen->getForm()->getExpLabel()->getString(); }

  Screen* m_screen { nullptr };
};

TEST_F(GuildMemberInvitationSettingSceneTest, TheStoredRecordFillsTheFormAndUnknownValuesTakeTheFirstRow) {
  // The first row stands in for whatever isn't known: empty strings, policy 0 and experience 9 all
  // end at 未設定 and 経験なし. The middle case has known values, so it shows that the form doesn't
  // simply keep the first row.
  const struct {
    const char* record;
    const char* policy;
    const char* experience;
    const char* comment;
  } cases[] = {
    { "\"policyType\":\"\",\"experienceType\":\"\",\"comment\":\"\"", "未設定", "経験なし", "" },
    { "\"policyType\":4,\"experienceType\":2,\"comment\":\"よろしく\"", "上位目標", "中級者", "よろしく" },
    { "\"policyType\":0,\"experienceType\":9,\"comment\":\"\"", "未設定", "経験なし", "" },
  };
  for (const auto& c : cases) {
    ASSERT_NE(nullptr, openWith(c.record)) << c.record;
    EXPECT_EQ(c.policy, direction()) << c.record;
    EXPECT_EQ(c.experience, experience()) << c.record;
    EXPECT_STREQ(c.comment, m_screen->getForm()->getCommentLabel()->getString()) << c.record;
  }
  // Still the screen of the last case, whose policy 0 fell back to row 0.
  EXPECT_EQ(0, m_screen->getPolicyRow());
}

TEST_F(GuildMemberInvitationSettingSceneTest, SavingSendsTheChosenValuesAndTheComment) {
  // Starts from policy 1 and experience 0, so both choices below change the stored value and the
  // save can't pass by sending the old record.
  ASSERT_NE(nullptr, openWith("\"policyType\":1,\"experienceType\":0,\"comment\":\"\""));
  m_finger.tap(CCPoint(P::kFormButtonX, P::kFormPolicyY));
  // Row 2 is the third policy, まったり.
  choosePickerRow(2);
  EXPECT_EQ("まったり", direction());
  m_finger.tap(CCPoint(P::kFormButtonX, P::kFormExperienceY));
  choosePickerRow(3);
  EXPECT_EQ("初心者", experience());
  m_finger.tap(m_screen->getForm()->getCommentField());
  nativeSetEditTextDialogResult("よろしくお願いします");
  testsupport::advanceFrames(1);

  // The reply has to be ready before the submit tap, which sends the request.
  m_server.setReply(pathOf(GuildWork::kAwaitPut), LoopbackReply::json(okReply()));
  nextRequest();
  m_finger.tap(CCPoint(P::kFormSubmitX, P::kFormSubmitY));
  pump(3);
  testsupport::advanceSeconds(0.5f);
  ASSERT_EQ(1u, m_server.sendCount(pathOf(GuildWork::kAwaitPut)));
  CCDictionary* body = bodyOf(pathOf(GuildWork::kAwaitPut));
  // Policy values start at 1, so row 2 is sent as 3. Experience values start at 0, so row 3 is
  // sent as 3 too: a row isn't a value for both pickers alike.
  EXPECT_EQ(3.0, apitest::numberOf(body, "policyType"));
  EXPECT_EQ(3.0, apitest::numberOf(body, "experienceType"));
  EXPECT_EQ("よろしくお願いします", apitest::textOf(body, "comment"));
  EXPECT_EQ("設定しました", popupText(topPopup()));
}

}  // namespace
