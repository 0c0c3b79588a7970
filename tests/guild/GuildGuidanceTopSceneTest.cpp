// @file The guidance office on the development layouts: the member buttons without a guild, and
// the request kind and scene of each of the nine buttons.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Work/GuildManager.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildGuidanceTop.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/ui/CCControlButton.h"
#include "tests/guild/GuildSceneTestKit.h"
#include "tests/support/FrameStepper.h"

namespace {

// Checks the guidance office: which buttons depend on belonging to a guild, and what each numbered
// button stores and opens. The local guild is stored before the screen is opened, and the screen
// is opened anew for every state or button examined. Buttons are found by tag in the main node and
// tapped, after which the scene asked for, the request kind and the invitation flag are read back.
constexpr int kGuidance = 12100;
constexpr int kEntrance = 12001;

// Looks only at direct children and returns the first match; a null parent, a parent without
// children or an unknown tag gives null, which the caller must check.
CCControlButton* buttonTagged(CCNode* parent, int tag) {
  CCArray* children = parent ? parent->getChildren() : nullptr;
  for (unsigned i = 0; children && i < children->count(); ++i) {
    auto* button = dynamic_cast<CCControlButton*>(children->objectAtIndex(i));
    if (button && button->getTag() == tag) return button;
  }
  return nullptr;
}

class GuildGuidanceTopSceneTest : public guildtest::GuildSceneTest {};

TEST_F(GuildGuidanceTopSceneTest, TheMemberButtonsNeedALocalGuild) {
  // The pass without a guild has to come first, because the loop never removes the guild once it
  // is stored.
  for (bool member : { false, true }) {
    if (member) storeLocalGuild("g-1");
    auto* screen = open<CCBSceneGuildGuidanceTop>(kGuidance, kEntrance);
    ASSERT_NE(nullptr, screen);
    EXPECT_STREQ("案内所", screen->getInnerHeader()->getLabelHeader()->getString());
    EXPECT_EQ(screen->getMainNode(), screen->getScrollView()->getContainer()) << "a normal screen scrolls the buttons";
    for (CCControlButton* button : { screen->getMemberSearchButton(), screen->getMemberApplicationButton(),
                                     screen->getMemberInviteButton() }) {
      ASSERT_NE(nullptr, button);
      EXPECT_EQ(member, button->isEnabled()) << member;
    }
  }
}

TEST_F(GuildGuidanceTopSceneTest, EachButtonStoresItsRequestKindAndOpensItsScene) {
  // The member buttons are disabled without a guild, and the cases below tap them too.
  storeLocalGuild("g-1");
  const struct {
    int tag;
    int scene;
    Work::eGuildRequestType kind;  // kGuildRequestNone: left as it was
  } cases[] = {
    { 1, 12006, Work::kGuildRequestRecommend },   { 2, 12101, Work::kGuildRequestNone },
    { 3, 12006, Work::kGuildRequestSearchRankingGet }, { 4, 12102, Work::kGuildRequestApplicationGet },
    { 5, 12102, Work::kGuildRequestInvite },      { 6, 12150, Work::kGuildRequestNone },
    { 7, 12152, Work::kGuildRequestNone },        { 8, 12153, Work::kGuildRequestNone },
    { 9, 12153, Work::kGuildRequestNone },
  };
  GuildManager* manager = GuildManager::sharedManager();
  for (const auto& c : cases) {
    auto* screen = open<CCBSceneGuildGuidanceTop>(kGuidance, kEntrance);
    ASSERT_NE(nullptr, screen);
    // The kind is reset before each tap, so a button that stores none reads as none. Without this,
    // tag 2 would still show the kind left by tag 1.
    manager->setGuildRequestType(Work::kGuildRequestNone);
    // The flag starts as the opposite of what the button must set: false before tag 8, which turns
    // it on, and true before tag 9, which turns it off. A button that left it alone would
    // therefore fail.
    manager->setInvitationListFlag(c.tag == 9);
    CCControlButton* button = buttonTagged(screen->getMainNode(), c.tag);
    ASSERT_NE(nullptr, button) << c.tag;
    m_finger.tap(button);
    testsupport::advanceSeconds(0.5f);
    EXPECT_EQ((std::vector<int> { c.scene }), m_asked) << c.tag;
    EXPECT_EQ(c.kind, manager->getSearchParams().requestType) << c.tag;
    if (c.tag >= 8) {
      EXPECT_EQ(c.tag == 8, manager->getInvitationListFlag()) << c.tag;
    }
  }

  auto* screen = open<CCBSceneGuildGuidanceTop>(kGuidance, kEntrance);
  ASSERT_NE(nullptr, screen);
  m_finger.tap(screen->getInnerHeader()->getBackButton());
  testsupport::advanceSeconds(0.5f);
  // The back button asks for 12000 and not for the entrance, 12001, that was passed when opening.
  EXPECT_EQ((std::vector<int> { 12000 }), m_asked);
}

}  // namespace
