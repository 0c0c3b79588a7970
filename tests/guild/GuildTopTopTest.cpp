// @file The guild top's upper card on a fixture layout: the guild's labels, the owner's partner and, by the player's state, the notice, the action buttons and their captions.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/ccb/scene/guild/GuildTopRules.h"
#include "data/master/card/MCard.h"
#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaBase.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildTopTop.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildTopTopDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "tests/guild/GuildFixtures.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

using testsupport::LayoutNode;

using guildtest::kLimitY;
using guildtest::kNeutralY;

// Drives the card through setData with a guild record and a state, then checks what it shows and
// what its buttons do. An action button first opens a popup on the running scene, and only a
// positive answer reaches the delegate, which here writes down each call as a word. The guild's
// own buttons and the owner's thumbnail go to SceneManager instead, where an intercept handler
// collects the scene ids. GuildManager is shared by all tests and holds the player's role and the
// shown guild, so it is released before and after each one.
struct Actions : CCBPartsGuildTopTopDelegate {
  std::vector<std::string> told;
  void applyToGuild(bool joinsAtOnce) override { told.push_back(joinsAtOnce ? "join" : "apply"); }
  void rejectApplication() override { told.push_back("withdraw"); }
  void cancelInvited() override { told.push_back("refuse"); }
};

class GuildTopTopTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    std::string failed;
    // Has to run before the fixture card is written below, so that a layout of the same name from
    // this set cannot replace the fixture. ASSERT leaves SetUp at once when writing fails.
    ASSERT_TRUE(devlayouts::writeAll(m_files.bundlePath(), failed)) << failed;
    // The image has to exist as a file, because a later test loads it and compares its texture
    // with the button's background.
    writeImage(CCBPartsGuildTopTop::kRedButtonImage, 40, 20);
    writeLayout(CCBPartsGuildTopTop::kLayout, guildtest::topCardLayout());
    guildtest::addMasterRole();
    GuildManager::releaseManager();
  }
  void TearDown() override {
    GuildManager::releaseManager();
    PopupsTest::TearDown();
  }

  // A guild with places left and an owner with a name but no user id or partner card; tests that
  // need those set them on their own copy. The fund has seven digits so that both thousands
  // separators are checked.
  static Work::ApiGuildTopParam record() {
    Work::ApiGuildTopParam top;
    std::snprintf(top.guild.guildId, sizeof top.guild.guildId, "%s", "other");
    std::snprintf(top.guild.name, sizeof top.guild.name, "%s", "魔法研究会");
    std::snprintf(top.guild.comment, sizeof top.guild.comment, "%s", "よろしく");
    std::snprintf(top.guildOwnerUserDetail.name, sizeof top.guildOwnerUserDetail.name, "%s", "代表さん");
    top.guild.memberCount = 7;
    top.guild.maxMemberCount = 20;
    top.guild.policyType = 2;
    top.guild.level = 4;
    top.guild.fund = 1234567;
    return top;
  }
  static CCBPartsPopupMaster* topPopup() {
    CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
    // Walks from the last child to the first, so the newest popup wins when several are present.
    // The unsigned index runs from count down to 1 and is used as i - 1, so it cannot wrap below
    // zero.
    for (unsigned i = children ? children->count() : 0; i > 0; --i) {
      if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i - 1))) return popup;
    }
    return nullptr;
  }
  // Taps the card's button at `point`, then the popup's button of `type`; answers the popup's text.
  std::string confirm(const CCPoint& point, int type) {
    m_finger.tap(point);
    testsupport::advanceSeconds(0.5f);
    CCBPartsPopupMaster* popup = topPopup();
    // A missing popup or button becomes a text, so the caller's comparison fails with a readable
    // message instead of a null pointer being used.
    if (!popup || !popup->getButton(type)) return "(no popup)";
    // Copied before the tap, because answering closes the popup and its label may be gone
    // afterwards.
    const std::string asked = popup->getContainerStringLabel() ? popup->getContainerStringLabel()->getString() : "";
    m_finger.tap(popup->getButton(type));
    // Lets the popup finish closing, so that the next search does not find the old one.
    testsupport::advanceSeconds(0.5f);
    return asked;
  }

  testsupport::TouchSimulator m_finger;
  static std::string text(CCLabelTTF* label) { return label ? label->getString() : "(none)"; }
  // A null node counts as not shown, the same as a hidden one.
  static bool shown(CCNode* node) { return node && node->isVisible(); }
};

TEST_F(GuildTopTopTest, TheGuildsLabels) {
  CCBPartsGuildTopTop* card = CCBPartsGuildTopTop::createFromCCB();
  ASSERT_NE(nullptr, card);
  card->setData(record(), GuildManager::kStateTopApproval);
  EXPECT_EQ("魔法研究会", text(card->getLabel("ccbLabelName_")));
  EXPECT_EQ("代表さん", text(card->getLabel("ccbLabelLeaderName_")));
  EXPECT_EQ("よろしく", text(card->getLabel("ccbLabelLeaderComment_")));
  EXPECT_EQ("7/20", text(card->getLabel("ccbLabelMemberNum_")));
  // Policy type 2 is shown as its caption, not as a number.
  EXPECT_EQ("初心者歓迎", text(card->getLabel("ccbLabelPolicy_")));
  EXPECT_EQ("4", text(card->getLabel("ccbLabelLevel_")));
  EXPECT_EQ("1,234,567", text(card->getLabel("ccbLabelHoldings_")));
  EXPECT_EQ(0u, bindingErrors());
}

TEST_F(GuildTopTopTest, EachStateShowsItsControls) {
  // The texture cache returns the same object for the same image, so comparing pointers below is
  // enough to recognise the red background.
  CCTexture2D* red = CCTextureCache::sharedTextureCache()->addImage(CCBPartsGuildTopTop::kRedButtonImage);
  ASSERT_NE(nullptr, red);
  // The state column holds the numbers of the manager's states. limitLower and centreLower say how
  // far below its usual place a control sits. State 2 shows notice and button together, so the
  // notice stays in place and the button moves down by 10. States 0 and 3 have no button, and the
  // notice moves down by 20.
  const struct {
    int state;
    const char* limit;  // null: hidden
    float limitLower;
    const char* centre;  // null: hidden
    float centreLower;
    bool redCentre;
    bool sides;
    const char* left;  // "-": the layout's own caption, untouched
    const char* right;
    bool joinsAtOnce;
  } cases[] = {
    { 0, CCBPartsGuildTopTop::kMasterCannotApply, 20, nullptr, 0, false, false, "-", "-", false },
    { 1, nullptr, 0, "申請取り消し", 0, false, false, "-", "-", false },
    { 2, CCBPartsGuildTopTop::kGuildFull, 0, "勧誘を断る", 10, false, false, "-", "-", false },
    { 3, CCBPartsGuildTopTop::kGuildFull, 20, nullptr, 0, false, false, "-", "-", false },
    { 4, nullptr, 0, nullptr, 0, false, true, "-", "加入申請", false },
    { 5, nullptr, 0, "加入申請", 0, true, false, "-", "-", false },
    { 6, nullptr, 0, nullptr, 0, false, true, "勧誘を断る", "加入する", true },
    { 7, nullptr, 0, "加入する", 0, true, false, "-", "-", true },
  };
  for (const auto& c : cases) {
    // A new card for each state, since setData moves controls and changes captions. On a reused
    // card, the rows that expect the layout's own caption would see the one left by an earlier
    // state.
    CCBPartsGuildTopTop* card = CCBPartsGuildTopTop::createFromCCB();
    ASSERT_NE(nullptr, card) << c.state;
    card->setData(record(), c.state);
    CCLabelTTF* limit = card->getLabel("ccbLabelLimit_");
    EXPECT_EQ(c.limit != nullptr, shown(limit)) << c.state;
    if (c.limit) {
      EXPECT_EQ(c.limit, text(limit)) << c.state;
      // The y axis points up, so lower means a smaller value: in state 3 the notice is at kLimitY
      // - 20.
      EXPECT_FLOAT_EQ(kLimitY - c.limitLower, limit->getPositionY()) << c.state;
    }
    CCControlButton* centre = card->getButton("ccbButtonNeutral_");
    EXPECT_EQ(c.centre != nullptr, shown(centre)) << c.state;
    if (c.centre) {
      EXPECT_EQ(c.centre, text(card->getLabel("ccbLabelNeutral_"))) << c.state;
      EXPECT_FLOAT_EQ(kNeutralY - c.centreLower, centre->getPositionY()) << c.state;
      CCScale9Sprite* background = centre->getBackgroundSpriteForState(CCControlStateNormal);
      // Only the centre buttons that apply or join, states 5 and 7, are red; withdrawing and
      // refusing keep another background. A missing background counts as not red.
      EXPECT_EQ(c.redCentre, background && background->getTexture() == red) << c.state;
    }
    // The side buttons come as a pair, for an invited player while the guild has a place left.
    EXPECT_EQ(c.sides, shown(card->getButton("ccbButtonLeft_"))) << c.state;
    EXPECT_EQ(c.sides, shown(card->getButton("ccbButtonRight_"))) << c.state;
    EXPECT_EQ(c.left, text(card->getLabel("ccbLabelLeft_"))) << c.state;
    EXPECT_EQ(c.right, text(card->getLabel("ccbLabelRight_"))) << c.state;
    // True exactly for the two states that join without approval, 6 and 7. The flag decides
    // between "join" and "apply" when the listener is told.
    EXPECT_EQ(c.joinsAtOnce, card->joinsAtOnce()) << c.state;
    // Another guild's page offers none of the guild's own buttons.
    for (const char* member : { "ccbButtonChangeSetting_", "ccbButtonMember_", "ccbButtonBbs_" }) {
      EXPECT_FALSE(shown(card->getButton(member))) << c.state << " " << member;
    }
  }
}

TEST_F(GuildTopTopTest, AppliedMakesThisTheShownGuildAndTheOwnViewHidesSettingsFromMembers) {
  CCBPartsGuildTopTop* applied = CCBPartsGuildTopTop::createFromCCB();
  ASSERT_NE(nullptr, applied);
  // setData does more than draw here: in the applied state it also stores the record's guild id in
  // the manager, which SetUp had emptied.
  applied->setData(record(), GuildManager::kStateTopApplied);
  EXPECT_EQ("other", GuildManager::sharedManager()->getGuildId());

  CCBPartsGuildTopTop* member = CCBPartsGuildTopTop::createFromCCB();
  ASSERT_NE(nullptr, member);
  // No role has been given to the player yet, so he is not the master and the settings button
  // stays hidden.
  member->setData(record(), GuildManager::kStateTopOwn);
  EXPECT_FALSE(shown(member->getButton("ccbButtonChangeSetting_")));
  EXPECT_TRUE(shown(member->getButton("ccbButtonMember_")));
  EXPECT_TRUE(shown(member->getButton("ccbButtonBbs_")));
  EXPECT_FALSE(shown(member->getButton("ccbButtonNeutral_")));
  EXPECT_FALSE(shown(member->getLabel("ccbLabelLimit_")));

  // The role goes in before the next setData. Its id matches the row of type 1001 that SetUp
  // stored.
  guildtest::setPlayerRole(guildtest::kMasterRoleId);
  CCBPartsGuildTopTop* master = CCBPartsGuildTopTop::createFromCCB();
  ASSERT_NE(nullptr, master);
  master->setData(record(), GuildManager::kStateTopOwn);
  EXPECT_TRUE(shown(master->getButton("ccbButtonChangeSetting_")));
}

TEST_F(GuildTopTopTest, EachActionAsksFirstAndTellsTheListenerOnYes) {
  using PopupMasterTypes::kNegative;
  using PopupMasterTypes::kPositive;
  // Taps go to points on the screen, not to button objects, so these have to agree with the button
  // positions in the fixture layout.
  const CCPoint centre(160, kNeutralY), left(80, 60), right(240, 60);
  // The invited states pair the actions: right joins or applies, left refuses. The last row
  // answers no to the same question as the fourth and expects the listener to hear nothing.
  const struct {
    int state;
    CCPoint button;
    int answer;
    const char* asked;
    std::vector<std::string> told;
  } cases[] = {
    { GuildManager::kStateTopJoin, centre, kPositive, "魔法研究会\n加入しますか？", { "join" } },
    { GuildManager::kStateTopInvitedJoin, right, kPositive, "魔法研究会\n加入しますか？", { "join" } },
    { GuildManager::kStateTopInvitedJoin, left, kPositive, "勧誘を断りますか？", { "refuse" } },
    { GuildManager::kStateTopApproval, centre, kPositive, "魔法研究会\n加入申請しますか？", { "apply" } },
    { GuildManager::kStateTopInvitedApproval, right, kPositive, "魔法研究会\n加入申請しますか？", { "apply" } },
    { GuildManager::kStateTopApplied, centre, kPositive, "加入申請を取り消しますか？", { "withdraw" } },
    { GuildManager::kStateTopInvitedFull, centre, kPositive, "勧誘を断りますか？", { "refuse" } },
    { GuildManager::kStateTopApproval, centre, kNegative, "魔法研究会\n加入申請しますか？", {} },
  };
  for (const auto& c : cases) {
    CCBPartsGuildTopTop* card = CCBPartsGuildTopTop::createFromCCB();
    ASSERT_NE(nullptr, card) << c.state;
    // The card holds only a pointer to this listener, which ends with the round, so the card must
    // not be used beyond it.
    Actions actions;
    card->setDelegate(&actions);
    card->setData(record(), c.state);
    scene()->addChild(card);
    testsupport::advanceFrames(1);
    EXPECT_EQ(c.asked, confirm(c.button, c.answer)) << c.state;
    EXPECT_EQ(c.told, actions.told) << c.state;
    // Without this, the cards of earlier rounds would stay under the same tap points, with
    // delegates that no longer exist.
    card->removeFromParentAndCleanup(true);
  }
}

TEST_F(GuildTopTopTest, TheGuildsButtonsAndTheOwnersThumbnailOpenTheirScreens) {
  std::vector<int> asked;
  // Collects the scene ids in the order asked. It holds a reference to the local list, so it has
  // to be taken off before the test returns.
  SceneManager::getInstance()->setInterceptHandler([&asked](int id) {
    asked.push_back(id);
    return true;
  });
  // Only the master sees the settings button, and all three buttons are tapped below.
  guildtest::setPlayerRole(guildtest::kMasterRoleId);
  CCBPartsGuildTopTop* card = CCBPartsGuildTopTop::createFromCCB();
  ASSERT_NE(nullptr, card);
  Work::ApiGuildTopParam top = record();
  top.guildOwnerUserDetail.userId = 42;
  card->setData(top, GuildManager::kStateTopOwn);
  scene()->addChild(card);
  testsupport::advanceFrames(1);
  for (const char* member : { "ccbButtonMember_", "ccbButtonBbs_", "ccbButtonChangeSetting_" }) {
    // An indicator raised by the previous scene request must not stand in the way of the next tap.
    SceneManager::getInstance()->hideLoadingIndicatorForced();
    m_finger.tap(card->getButton(member));
  }
  // The handler gets no thumbnail and must manage without it: the user comes from the record given
  // to setData.
  card->singleTapFromThumb(nullptr);
  // The first three ids follow the order of the loop: members, board, settings. The last, 1003, is
  // the owner's profile, and 42 is handed over as the user to show there.
  EXPECT_EQ((std::vector<int> { 12003, 12005, 12004, 1003 }), asked);
  EXPECT_EQ(42, Data::GameDataManager::sharedManager()->getMyDataUserId());

  // Without an owner the thumbnail opens nothing.
  asked.clear();
  // The same card is given new data, so the earlier owner 42 must be forgotten and not opened
  // again.
  top.guildOwnerUserDetail.userId = 0;
  card->setData(top, GuildManager::kStateTopOwn);
  card->longTapFromThumb(nullptr);
  EXPECT_TRUE(asked.empty());
  // Clears the handler while the list it refers to still exists.
  SceneManager::getInstance()->setInterceptHandler(nullptr);
}

}  // namespace

TEST_F(GuildTopTopTest, TheOwnersPartnerStandsOnTheCardAndAnUnknownCardHidesIt) {
  testsupport::createMasterTable<MCard>();
  MCard partner;
  partner.cardId = 5001;
  partner.characterId = 12;
  testsupport::insertRow(partner);
  // The character comes from the card's master row: card 5001 leads to character 12. Costume and
  // pose are 1, and the face must not be empty.
  const CCBPartsSSCharaBase::TCharacterParam known = GuildTopRules::ownerPartnerCharacter(5001);
  EXPECT_EQ(12, known.characterId);
  EXPECT_EQ(1, known.costumeType);
  EXPECT_EQ(1, known.poseType);
  EXPECT_FALSE(known.face.empty());
  // No row exists for 5002, and character id 0 reports that.
  EXPECT_EQ(0, GuildTopRules::ownerPartnerCharacter(5002).characterId);

  // An unknown card and card id 0, meaning no partner, must give the same result.
  const struct {
    int cardId;
    bool shown;
    int characterId;
  } cases[] = { { 5001, true, 12 }, { 5002, false, 0 }, { 0, false, 0 } };
  for (const auto& c : cases) {
    CCBPartsGuildTopTop* card = CCBPartsGuildTopTop::createFromCCB();
    ASSERT_NE(nullptr, card) << c.cardId;
    Work::ApiGuildTopParam top = record();
    top.guildOwnerUserDetail.partner.cardId = c.cardId;
    card->setData(top, GuildManager::kStateTopOwn);
    auto* chara = dynamic_cast<CCBPartsSSCharaBase*>(card->getOwnerPartner());
    // The character node exists even when there is nothing to show; it is hidden, not left out, so
    // callers can rely on finding it.
    ASSERT_NE(nullptr, chara) << c.cardId;
    EXPECT_EQ(c.shown, chara->isVisible()) << c.cardId;
    EXPECT_EQ(c.characterId, chara->getCharacterId()) << c.cardId;
  }
}
