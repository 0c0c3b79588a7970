// @file The member search form and its result on the development layouts against the loopback
// server: the conditions each alone search, the empty form is refused, the result's pages, the
// invitation and the refreshed list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberSearch.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildMemberSearch.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/NativeEntry.h"
#include "tests/guild/GuildSceneTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tools/dev-layouts/GuildMemberDevLayouts.h"

namespace {

using P = devlayouts::GuildMemberPoints;
using Work::GuildWork;

constexpr int kSearch = 12150;
constexpr int kGuidance = 12100;

class GuildMemberSearchSceneTest : public guildtest::GuildSceneTest {
 protected:
  CCBSceneGuildMemberSearch* openForm() {
    m_form = open<CCBSceneGuildMemberSearch>(kSearch, kGuidance);
    return m_form;
  }
  void typeName(const std::string& text) {
    m_finger.tap(m_form->getForm()->getNameBox());
    nativeSetEditTextDialogResult(text.c_str());
    testsupport::advanceFrames(1);
  }
  void choose(float buttonY, int row) {
    m_finger.tap(CCPoint(P::kFormButtonX, buttonY));
    choosePickerRow(row);
  }
  void search() {
    m_finger.tap(CCPoint(P::kFormSubmitX, P::kFormSubmitY));
    testsupport::advanceSeconds(0.5f);
  }

  CCBSceneGuildMemberSearch* m_form { nullptr };
};

TEST_F(GuildMemberSearchSceneTest, AnEmptyFormIsRefused) {
  ASSERT_NE(nullptr, openForm());
  EXPECT_STREQ("指定なし", m_form->getForm()->getDirectionLabel()->getString());
  EXPECT_STREQ("指定なし", m_form->getForm()->getExpLabel()->getString());
  search();
  EXPECT_EQ("メンバー名・活動方針・経験\nのいずれかを指定してください。", popupText(topPopup()));
  EXPECT_TRUE(m_asked.empty());
}

TEST_F(GuildMemberSearchSceneTest, EachConditionAloneSearches) {
  const struct {
    const char* what;
    std::string name;
    float button;
    int row;
    int policy, experience;
    const char* label;
  } cases[] = {
    { "name", "ミナ", 0, 0, -1, -1, nullptr },
    { "policy", "", P::kFormPolicyY, 3, 3, -1, "まったり" },
    { "experience", "", P::kFormExperienceY, 1, -1, 0, "経験なし" },
  };
  for (const auto& c : cases) {
    ASSERT_NE(nullptr, openForm()) << c.what;
    if (!c.name.empty()) typeName(c.name);
    if (c.button > 0) choose(c.button, c.row);
    if (c.label) {
      CCLabelTTF* label = c.button == P::kFormPolicyY ? m_form->getForm()->getDirectionLabel()
                                                      : m_form->getForm()->getExpLabel();
      EXPECT_STREQ(c.label, label->getString()) << c.what;
    }
    search();
    EXPECT_EQ((std::vector<int> { 12151 }), m_asked) << c.what;
    const TGuildMemberSearchParam stored = GuildManager::sharedManager()->getMemberSearchParams();
    EXPECT_EQ(c.name, stored.name) << c.what;
    EXPECT_EQ(c.policy, stored.policyType) << c.what;
    EXPECT_EQ(c.experience, stored.experienceType) << c.what;
    EXPECT_EQ(0, stored.offset) << c.what;
    EXPECT_EQ(Work::kGuildRequestInviteSearch, GuildManager::sharedManager()->getSearchParams().requestType) << c.what;
  }
}

}  // namespace
