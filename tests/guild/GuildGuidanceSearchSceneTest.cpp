// @file The guild search form on the development layouts: the refusal of a form without a
// condition, each condition alone, the power box's rule and the conditions handed to the list.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/Work/GuildManager.h"
#include "Classes/ccb/parts/guild/CCBPartsGuildGuidanceSearch.h"
#include "Classes/ccb/parts/guild/CCBPartsGuildGuidanceSearchDelegate.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildGuidanceSearch.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/NativeEntry.h"
#include "engine/ui/CCControlButton.h"
#include "tests/guild/GuildSceneTestKit.h"
#include "tests/support/FrameStepper.h"

namespace {

// Fills the guild search form by tapping and typing, then checks whether a search is refused or
// handed on with the right conditions. Each test opens the form first, since the helpers reach it
// through m_screen. Pickers are handled by choose, which presses the button, turns to a row and
// compares the label, while text goes through the edit dialog. An accepted search is seen in two
// places: the scene asked for and the parameters stored in the guild manager.
constexpr int kForm = 12101;
constexpr int kGuidance = 12100;
using Delegate = CCBPartsGuildGuidanceSearchDelegate;

class GuildGuidanceSearchSceneTest : public guildtest::GuildSceneTest {
 protected:
  CCBSceneGuildGuidanceSearch* openForm() {
    m_screen = open<CCBSceneGuildGuidanceSearch>(kForm, kGuidance);
    return m_screen;
  }
  void type(CCEditBox* box, const std::string& text) {
    m_finger.tap(box);
    // The call gives no box, so the text goes to the one tapped just before.
    nativeSetEditTextDialogResult(text.c_str());
    testsupport::advanceFrames(1);
  }
  // Taps the form's button of the tag (1 policy, 2 auto-approval, 3 search).
  void press(int tag) {
    CCArray* children = m_screen->getForm()->getChildren();
    // Only direct children of the form are searched, and the first button with the tag is used. A
    // tag that is not found is reported as a failure but does not stop the test.
    for (unsigned i = 0; children && i < children->count(); ++i) {
      auto* button = dynamic_cast<CCControlButton*>(children->objectAtIndex(i));
      if (!button || button->getTag() != tag) continue;
      m_finger.tap(button);
      testsupport::advanceSeconds(0.5f);
      return;
    }
    ADD_FAILURE() << "no button tagged " << tag;
  }
  // Opens the picker of the button, turns its drum to the row and taps its decide button; the
  // form then shows the row's text.
  void choose(int button, const char* text, int row) {
    press(button);
    // A failed assertion leaves only this helper; the test that called it goes on.
    ASSERT_EQ(1u, m_screen->getPickerNode()->getChildrenCount());
    choosePickerRow(row);
    // Any button other than the policy one is compared with the auto-approval label, so choose
    // suits just these two.
    CCLabelTTF* shown = button == Delegate::kButtonPolicy ? m_screen->getForm()->getDirectionLabel()
                                                          : m_screen->getForm()->getAutoAcceptLabel();
    EXPECT_STREQ(text, shown->getString());
  }
  void search() { press(Delegate::kButtonSearch); }

  CCBSceneGuildGuidanceSearch* m_screen { nullptr };
};

TEST_F(GuildGuidanceSearchSceneTest, AFormAtItsDefaultsIsRefused) {
  ASSERT_NE(nullptr, openForm());
  EXPECT_STREQ("指定なし", m_screen->getForm()->getDirectionLabel()->getString());
  search();
  EXPECT_EQ(CCBSceneGuildGuidanceSearch::kNoCondition, popupText(topPopup()));
  EXPECT_TRUE(m_asked.empty());
}

TEST_F(GuildGuidanceSearchSceneTest, EachConditionAloneSearches) {
  struct Expect {
    std::string name;
    int policy, autoApprove, power;
  };
  // Each case states all four values, so a condition that leaks into another field is caught as
  // well. Unset is -1 for policy and auto-approval and 0 for power. The functions read m_screen
  // when called, which is why they can be built before a form is open.
  const struct {
    const char* what;
    std::function<void()> fill;
    Expect expected;
  } cases[] = {
    { "name", [this] { type(m_screen->getForm()->getNameBox(), "魔法"); },
      { "魔法", -1, -1, 0 } },
    { "policy", [this] { choose(Delegate::kButtonPolicy, "無言OK", 5); },
      { "", 5, -1, 0 } },
    { "auto-approval", [this] { choose(Delegate::kButtonAutoApprove, "承認必要", 2); },
      { "", -1, 0, 0 } },
    { "power", [this] { type(m_screen->getForm()->getPowerBox(), "1500"); },
      { "", -1, -1, 1500 } },
  };
  for (const auto& c : cases) {
    // A new form for each case keeps the condition of the previous one from making the search
    // pass.
    ASSERT_NE(nullptr, openForm()) << c.what;
    c.fill();
    search();
    EXPECT_EQ((std::vector<int> { 12006 }), m_asked) << c.what;
    const TGuildSearchParam stored = GuildManager::sharedManager()->getSearchParams();
    EXPECT_EQ(Work::kGuildRequestSearch, stored.requestType) << c.what;
    EXPECT_EQ(c.expected.name, stored.name) << c.what;
    EXPECT_EQ(c.expected.policy, stored.policyType) << c.what;
    // The stored value is not the picker row: row 2, "承認必要", is stored as 0, which must stay
    // distinct from the unset -1.
    EXPECT_EQ(c.expected.autoApprove, stored.autoApproveFlg) << c.what;
    EXPECT_EQ(c.expected.power, stored.avgStrength) << c.what;
    EXPECT_EQ(0, stored.offset) << c.what;
  }
}

TEST_F(GuildGuidanceSearchSceneTest, ThePowerBoxKeepsEightDigitsAndZeroLeavesTheConditionUnset) {
  ASSERT_NE(nullptr, openForm());
  CCBPartsGuildGuidanceSearch* form = m_screen->getForm();
  type(form->getPowerBox(), "123456789012");
  EXPECT_STREQ("12345678", form->getPowerLabel()->getString());
  // The cut text is written back to the box too, so the box and the label agree on the eight
  // digits.
  EXPECT_STREQ("12345678", form->getPowerBox()->getText());
  EXPECT_TRUE(form->getPowerLabel()->isVisible());
  // Typing 0 over a valid power has to clear it; if 12345678 were kept, the search below would be
  // accepted.
  type(form->getPowerBox(), "0");
  EXPECT_FALSE(form->getPowerLabel()->isVisible());
  search();
  EXPECT_EQ(CCBSceneGuildGuidanceSearch::kNoCondition, popupText(topPopup())) << "a power of 0 is no condition";
}

}  // namespace
