// @file The member search form and the wait settings form on their development layouts: the
// buttons they report, their text boxes' limits and the labels that follow the typed text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberInvitationSetting.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberInvitationSettingDelegate.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberSearch.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberSearchDelegate.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/NativeEntry.h"
#include "tests/guild/GuildSceneTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tools/dev-layouts/GuildMemberDevLayouts.h"

namespace {

using P = devlayouts::GuildMemberPoints;
using Search = CCBPartsGuildMemberSearch;
using Setting = CCBPartsGuildMemberInvitationSetting;

// Puts one member form at a time into an empty scene and listens to it as its delegate. Owner
// appends the reported buttons and texts to two lists, whichever form they come from, so a test
// compares the whole sequence. shown loads a form, sets the delegate and only then adds the form
// to the running scene. Typed text comes in through the native dialog result and is cut to the
// form's limit before the delegate and the label get it.
struct Owner : CCBPartsGuildMemberSearchDelegate, CCBPartsGuildMemberInvitationSettingDelegate {
  std::vector<int> buttons;
  std::vector<std::string> texts;
  void memberSearchCallback(CCObject* /*sender*/, Search::eSelectedBtnType type) override { buttons.push_back(type); }
  void memberNameChangeCallback(const char* name) override { texts.push_back(name); }
  void memberInvitationSettingCallback(CCObject* /*sender*/, Setting::eSelectedBtnType type) override {
    buttons.push_back(type);
  }
  void commentChangeCallback(const char* comment) override { texts.push_back(comment); }
};

class GuildMemberFormsTest : public guildtest::GuildSceneTest {
 protected:
  void SetUp() override {
    GuildSceneTest::SetUp();
    // shown adds the form to the running scene, so an empty one is put there first. replaceScene
    // takes effect with the next frame, which is why a frame follows.
    CCDirector::sharedDirector()->replaceScene(CCScene::create());
    testsupport::advanceFrames(1);
  }
  // Gives null, with the failure already recorded, when the layout doesn't load or its root isn't
  // a Part. EXPECT is used because ASSERT can't stand in a function that returns a value, so
  // callers assert the result.
  template <typename Part, typename Loader>
  Part* shown(const char* layout) {
    auto* part = dynamic_cast<Part*>(Util::loadCustomParts(layout, Loader::loader()));
    EXPECT_NE(nullptr, part) << layout;
    if (!part) return nullptr;
    part->setDelegate(&m_owner);
    CCDirector::sharedDirector()->getRunningScene()->addChild(part);
    return part;
  }
  void type(CCEditBox* box, const std::string& text) {
    m_finger.tap(box);
    nativeSetEditTextDialogResult(text.c_str());
    testsupport::advanceFrames(1);
  }
  // Taps policy, experience and submit in this order, which is the order of the expected types 1,
  // 2 and 3.
  void tapButtons() {
    for (float y : { P::kFormPolicyY, P::kFormExperienceY }) m_finger.tap(CCPoint(P::kFormButtonX, y));
    m_finger.tap(CCPoint(P::kFormSubmitX, P::kFormSubmitY));
  }

  Owner m_owner;
};

TEST_F(GuildMemberFormsTest, SearchFormReportsItsButtonsAndTakesElevenCharacters) {
  Search* form = shown<Search, CCBPartsGuildMemberSearchBuilderLoader>("CCBPartsGuildMemberSearch");
  ASSERT_NE(nullptr, form);
  ASSERT_NE(nullptr, form->getNameBox());
  tapButtons();
  EXPECT_EQ((std::vector<int> { 1, 2, 3 }), m_owner.buttons);

  // 15 characters are typed and the first 11 remain, ending with さ. They take 33 bytes in UTF-8,
  // so the limit counts characters and not bytes.
  type(form->getNameBox(), "あいうえおかきくけこさしすせそ");
  EXPECT_EQ((std::vector<std::string> { "あいうえおかきくけこさ" }), m_owner.texts);
  EXPECT_STREQ("あいうえおかきくけこさ", form->getNameLabel()->getString());
  EXPECT_TRUE(form->getNameLabel()->isVisible());
  form->setDirectionString("まったり");
  form->setExpString("上級者");
  EXPECT_STREQ("まったり", form->getDirectionLabel()->getString());
  EXPECT_STREQ("上級者", form->getExpLabel()->getString());
  EXPECT_EQ(0u, logged("function:onAssignCCBMemberVariable"));
}

TEST_F(GuildMemberFormsTest, SettingsFormTakesTwentyCharactersAndItsLabelFollowsTheField) {
  Setting* form = shown<Setting, CCBPartsGuildMemberInvitationSettingBuilderLoader>(
      "CCBPartsGuildMemberInvitationSetting");
  ASSERT_NE(nullptr, form);
  CCEditBox* field = form->getCommentField();
  ASSERT_NE(nullptr, field);
  tapButtons();
  EXPECT_EQ((std::vector<int> { 1, 2, 3 }), m_owner.buttons);

  form->setCommentString("よろしく");
  // While the dialog is open the label is hidden and the field holds the current comment; the
  // label comes back with the result.
  m_finger.tap(field);
  EXPECT_FALSE(form->getCommentLabel()->isVisible());
  EXPECT_STREQ("よろしく", field->getText());
  // Read before the dialog is answered, because the field moves down by kFieldDropAfterEdit once
  // editing ends.
  const float startY = field->getPositionY();
  // 24 characters: ten digits, ten small letters and four capitals. The limit of 20 cuts off
  // exactly the capitals.
  nativeSetEditTextDialogResult("0123456789abcdefghijKLMN");
  testsupport::advanceFrames(1);
  EXPECT_EQ((std::vector<std::string> { "0123456789abcdefghij" }), m_owner.texts);
  EXPECT_STREQ("0123456789abcdefghij", form->getCommentLabel()->getString());
  EXPECT_TRUE(form->getCommentLabel()->isVisible());
  EXPECT_FLOAT_EQ(startY - Setting::kFieldDropAfterEdit, field->getPositionY());
}

}  // namespace
