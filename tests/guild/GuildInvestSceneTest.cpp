// @file The guild investment screen on fixture layouts against the loopback server: the values and gauge on entry, the typed amount kept within the coins, the refusals, the confirmation and the answer with and without a level-up.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/guild/CCBPartsContainerGuildLevelUp.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/guild/CCBPartsContainerGuildInvestConfirm.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildInvest.h"
#include "data/master/common/MMessage.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/NativeEntry.h"
#include "engine/ui/CCControlButton.h"
#include "tests/guild/GuildSceneTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SoundRecorder.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

using apitest::okReply;
using testsupport::LoopbackReply;

// Drives the investment screen with taps and typed text against replies prepared in advance. Each
// test opens the screen on the state stored by SetUp and then reads its labels, gauge, popups or
// sent requests. An investment runs in a fixed order: type an amount, set the reply, tap the
// button, wait for the confirmation, answer it, and pump until the server's answer has arrived.
// That answer replaces the guild's values on the screen, and its level decides between the plain
// popup and the level-up effect with its own popup.
constexpr int kInvest = 12008;
constexpr int kGuildTop = 12000;

// Gives the player 500 coins and a level 3 guild whose total of 150 lies between the level limits
// 100 and 300. The expected numbers in the tests are worked out from these values.
class GuildInvestSceneTest : public guildtest::GuildSceneTest {
 protected:
  void SetUp() override {
    GuildSceneTest::SetUp();
    m_sound = std::make_unique<testsupport::SoundRecorder>();
    testsupport::createMasterTable<MMessage>();
    coins(500);
    Work::ApiGuildTopParam mine;
    mine.hasGuild = true;
    mine.guildRoleId = 1;
    // snprintf cuts at the size of the fixed array and ends the text with a null. The own id and
    // the guild's id are the same, so the record describes the player's own guild.
    std::snprintf(mine.ownGuildId, sizeof mine.ownGuildId, "%s", "g-1");
    std::snprintf(mine.guild.guildId, sizeof mine.guild.guildId, "%s", "g-1");
    mine.guild.fund = 1000;
    mine.guild.level = 3;
    mine.guild.totalFund = 150;
    mine.ownGuildMember.totalFund = 40;
    mine.prevFund = 100;
    mine.nextFund = 300;
    GuildManager::sharedManager()->setApiMyGuildParam(mine);
  }
  void TearDown() override {
    // Released in the reverse order of SetUp, which creates the recorder after the base class is
    // ready.
    m_sound.reset();
    GuildSceneTest::TearDown();
  }
  // Reads the whole cached record, changes the coins and stores it back, so the other fields of
  // the money row keep their values.
  static void coins(int count) {
    IUserMoney money = Work::UserRowStore::cachedMoney();
    money.coin = count;
    Work::UserRowStore::storeMoney(money);
  }
  // Taps the amount box and answers the text dialog with `text`.
  void type(CCBSceneGuildInvest* screen, const char* text) {
    m_finger.tap(screen->getEditBox());
    // The dialog result belongs to the box that was tapped, so the tap has to come first. One
    // frame then passes before a caller reads the amount or the label.
    nativeSetEditTextDialogResult(text);
    testsupport::advanceFrames(1);
  }
  // A label that isn't there gives "(none)", so a comparison fails with readable text instead of
  // using a null pointer.
  static std::string text(CCBSceneGuildInvest* screen, const char* member) {
    CCLabelTTF* label = screen->getLabel(member);
    return label ? label->getString() : "(none)";
  }

  std::unique_ptr<testsupport::SoundRecorder> m_sound;
};

TEST_F(GuildInvestSceneTest, EnteringShowsTheGuildsValuesAndTheGauge) {
  auto* screen = open<CCBSceneGuildInvest>(kInvest, kGuildTop);
  ASSERT_NE(nullptr, screen);
  // From the limits 100 and 300 and the total 150: the gauge is 300 - 100 = 200 long, 150 - 100 =
  // 50 of it is filled, and 300 - 150 = 150 is still needed.
  EXPECT_EQ(200, screen->getGauge().maximum);
  EXPECT_EQ(50, screen->getGauge().value);
  EXPECT_EQ(150, screen->getGauge().needed);
  EXPECT_EQ("1,000", text(screen, "ccbLabelGuildHoldings_"));
  EXPECT_EQ("3", text(screen, "ccbLabelLevel_"));
  EXPECT_EQ("150", text(screen, "ccbLabelNecessary_"));
  EXPECT_EQ("40", text(screen, "ccbLabelMyTotalInvest_"));
  EXPECT_EQ("500", text(screen, "ccbLabelMyHoldings_"));
  EXPECT_EQ("投資額を入力してください。", text(screen, "ccbLabelInvest_"));
}

TEST_F(GuildInvestSceneTest, TheTypedAmountStaysWithinTheCoinsAndTheConfirmationOffersIt) {
  auto* screen = open<CCBSceneGuildInvest>(kInvest, kGuildTop);
  ASSERT_NE(nullptr, screen);
  ASSERT_NE(nullptr, screen->getEditBox());
  // The amounts are typed one after another on the same screen, so each replaces the last. With
  // 500 coins, 4294967396 and 600 come down to 500, 120 stays as it is and -5 becomes 0.
  const struct {
    const char* typed;
    long long amount;
    const char* shown;
  } cases[] = { { "4294967396", 500, "500" }, { "600", 500, "500" }, { "120", 120, "120" }, { "-5", 0, "0" } };
  for (const auto& c : cases) {
    type(screen, c.typed);
    EXPECT_EQ(c.amount, screen->getAmount()) << c.typed;
    EXPECT_EQ(c.shown, text(screen, "ccbLabelInvest_")) << c.typed;
  }
  // The loop ended with -5 and so left the amount at 0, which the button refuses. An amount has to
  // be typed again before the confirmation can open.
  type(screen, "4294967396");
  m_finger.tap(screen->getButtonInvest());
  testsupport::advanceSeconds(0.5f);
  CCBPartsPopupMaster* popup = topPopup();
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ(CCBSceneGuildInvest::kTagConfirm, popup->getTag());
  auto* confirm = dynamic_cast<CCBPartsContainerGuildInvestConfirm*>(popup->getContainer());
  ASSERT_NE(nullptr, confirm);
  // The typed digits 4294967396 don't contain 500, so finding it shows that the confirmation
  // offers the limited amount and not the raw text.
  EXPECT_NE(std::string::npos, std::string(confirm->getLabelConfirm()->getString()).find("500"));
}

TEST_F(GuildInvestSceneTest, NoAmountIsRefusedWithItsPopup) {
  auto* screen = open<CCBSceneGuildInvest>(kInvest, kGuildTop);
  ASSERT_NE(nullptr, screen);
  m_finger.tap(screen->getButtonInvest());
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ("投資額を設定してください。", popupText(topPopup()));
  // The refusal happens before anything is sent, so the server must not have seen a request.
  EXPECT_EQ(0u, m_server.sendCount(pathOf(Work::GuildWork::kInvest)));
}

TEST_F(GuildInvestSceneTest, AnAnswerWithoutALevelUpOffersTheShopAndKeepsTheLevel) {
  auto* screen = open<CCBSceneGuildInvest>(kInvest, kGuildTop);
  ASSERT_NE(nullptr, screen);
  type(screen, "500");
  // The reply matches an investment of 500: the fund goes from 1000 to 1500, the guild's total
  // from 150 to 650 and the player's own total from 40 to 540. The level stays at 3 although 650
  // is past the limit of 300.
  m_server.setReply(pathOf(Work::GuildWork::kInvest),
                    LoopbackReply::json(okReply("\"guild\":{\"guildId\":\"g-1\",\"level\":3,\"fund\":1500,\"totalFund\":650},"
                                                "\"ownGuildMember\":{\"totalFund\":540},\"prevFund\":100,\"nextFund\":300")));
  m_finger.tap(screen->getButtonInvest());
  testsupport::advanceSeconds(0.5f);
  // Comes before the popup is answered, because that answer is what sends the request.
  nextRequest();
  answerPopup(topPopup(), PopupMasterTypes::kPositive);
  pump(2);
  ASSERT_EQ(1u, m_server.sendCount(pathOf(Work::GuildWork::kInvest)));
  EXPECT_EQ("g-1", apitest::textOf(bodyOf(pathOf(Work::GuildWork::kInvest)), "guildId"));
  EXPECT_EQ(0, screen->getCoins());
  EXPECT_EQ("0", text(screen, "ccbLabelMyHoldings_"));
  EXPECT_EQ("1,500", text(screen, "ccbLabelGuildHoldings_"));
  // The total of 650 is past the next level's 300, where the difference would be negative; the
  // gauge then gives 1.
  EXPECT_EQ(1, screen->getGauge().needed);
  CCBPartsPopupMaster* done = topPopup();
  EXPECT_EQ("サークルに投資しました。", popupText(done));
  ASSERT_NE(nullptr, done);
  EXPECT_EQ(CCBSceneGuildInvest::kTagInvested, done->getTag());
  answerPopup(done, PopupMasterTypes::kPositive);
  // m_asked holds just this id, so the popup's positive button leads to the shop and nothing
  // before it asked for another scene.
  EXPECT_EQ((std::vector<int> { CCBSceneGuildInvest::kSceneIdGuildShop }), m_asked);
}

TEST_F(GuildInvestSceneTest, TwoLevelsUpPlayTheEffectAndTheJingleThenShowBothLevels) {
  auto* screen = open<CCBSceneGuildInvest>(kInvest, kGuildTop);
  ASSERT_NE(nullptr, screen);
  type(screen, "300");
  // Here the level rises from 3 to 5, and the new total of 150 + 300 = 450 lies between the new
  // limits 400 and 600. The reply has no ownGuildMember block.
  m_server.setReply(pathOf(Work::GuildWork::kInvest),
                    LoopbackReply::json(okReply("\"guild\":{\"guildId\":\"g-1\",\"level\":5,\"fund\":1300,\"totalFund\":450},"
                                                "\"prevFund\":400,\"nextFund\":600")));
  m_finger.tap(screen->getButtonInvest());
  testsupport::advanceSeconds(0.5f);
  nextRequest();
  answerPopup(topPopup(), PopupMasterTypes::kPositive);
  // Drops sounds recorded during the taps and the confirmation. It stands before pump, which
  // brings in the answer that plays the jingle.
  m_sound->clear();
  pump(2);
  ASSERT_EQ(1u, m_server.sendCount(pathOf(Work::GuildWork::kInvest)));
  EXPECT_EQ(5, screen->getLevel());
  // Effect and jingle are checked straight after the answer; the popup with the levels is looked
  // for only after a further half second.
  EXPECT_TRUE(screen->getLevelUpEffect()->isVisible());
  EXPECT_EQ((std::vector<std::string> { "jingle_01_level_up.mp3" }), m_sound->effectFileNames());
  testsupport::advanceSeconds(0.5f);
  CCBPartsPopupMaster* popup = topPopup();
  ASSERT_NE(nullptr, popup);
  // The level-up popup takes the place of the plain one, so the text of the test above must not
  // appear.
  EXPECT_NE("サークルに投資しました。", popupText(popup));
  auto* levels = dynamic_cast<CCBPartsContainerGuildLevelUp*>(popup->getContainer());
  ASSERT_NE(nullptr, levels);
  EXPECT_STREQ("Lv.3", levels->getLabelValueBefore()->getString());
  EXPECT_STREQ("Lv.5", levels->getLabelValueAfter()->getString());
}

}  // namespace
