// @file The serial-code screen over loopback: the 16-character cut, the send button, the error texts, redeemed and re-enterable campaigns, and the way back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneHistory.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/cell/CCBPartsCellSerialCode.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/serialCode/CCBSceneSerialCode.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/popup/PopupFeature.h"
#include "data/master/coupon/MCampaignReward.h"
#include "data/master/coupon/MCampaignRewardDetail.h"
#include "data/master/coupon/MCouponCampaign.h"
#include "data/master/coupon/MCouponCode.h"
#include "data/master/coupon/MInviteCampaign.h"
#include "data/master/coupon/MInviteCampaignReward.h"
#include "data/user/IUserCoupon.h"
#include "data/user/IUserInvite.h"
#include "data/user/IUserInvited.h"
#include "data/work/CouponDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/storycatalog/StoryCatalogSceneKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::LoopbackReply;

// Runs the serial-code screen from its campaign list through typing, sending and the popups that
// answer, up to leaving the screen. The fixture offers two running campaigns, 7 for a single entry
// and 8 for repeated ones, and loads them before any screen is opened. The helpers stand in for
// the player: type() goes through the edit callbacks, send() sets the reply before it taps, and
// closePopup() clears the way for the next tap. Scene requests are caught by a reporter, so
// leaving is checked by the id asked for.
constexpr int kCouponInput = 174;
constexpr int kPlayer = 501;

// A missing label gives a text of its own instead of a crash, and it stays distinct from a label
// that is present but empty.
std::string label(CCLabelTTF* text) { return text ? text->getString() : "<none>"; }

class SerialCodeSceneTest : public storycatalog::CatalogSceneTest {
 protected:
  void SetUp() override {
    storycatalog::CatalogSceneTest::SetUp();
    std::string failed;
    // A failure here is fatal, so the test body is not run without its layouts; the message
    // carries the text that writeAll left in the string.
    ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
    PopupFeature::registerFeature();
    testsupport::createMasterTable<MCouponCampaign>();
    testsupport::createMasterTable<MCouponCode>();
    testsupport::createMasterTable<MInviteCampaign>();
    testsupport::createMasterTable<MInviteCampaignReward>();
    testsupport::createMasterTable<MCampaignReward>();
    testsupport::createMasterTable<MCampaignRewardDetail>();
    testsupport::createMasterTable<IUserCoupon>();
    testsupport::createMasterTable<IUserInvite>();
    testsupport::createMasterTable<IUserInvited>();
    // The types set the two campaigns apart: with 1 the screen shows the one-entry notice and the
    // entered mark once redeemed, with 3 it shows no notice and takes another code after a
    // success.
    addCampaign(7, "春のキャンペーン", 1);
    addCampaign(8, "何度でもキャンペーン", 3);
    // Has to follow both inserts, or the list would open without the campaigns.
    Data::CouponDataWork().loadMasterData();
    // The callback holds a pointer to this fixture and keeps scene ids only, passing over other
    // keys.
    SceneHistory::setReporter([this](const std::string& key, long value) {
      if (key == "sceneId") m_asked.push_back(static_cast<int>(value));
    });
  }
  void TearDown() override {
    // Taken off before the rest is torn down, so the reporter can't call into a fixture that no
    // longer exists.
    SceneHistory::setReporter(nullptr);
    storycatalog::CatalogSceneTest::TearDown();
  }
  static void addCampaign(int id, const char* title, int type) {
    MCouponCampaign row {};
    row.couponCampaignId = id;
    row.couponCodeType = type;
    std::snprintf(row.title, sizeof row.title, "%s", title);
    // Open from 100 seconds ago until 100000 seconds ahead, so the campaign counts as running
    // throughout the test.
    std::snprintf(row.startDatetime, sizeof row.startDatetime, "%s", ZelvothTime::getAPIFormat(now() - 100).c_str());
    std::snprintf(row.endDatetime, sizeof row.endDatetime, "%s", ZelvothTime::getAPIFormat(now() + 100000).c_str());
    testsupport::insertRow(row);
  }
  CCBSceneSerialCode* openScreen() {
    return dynamic_cast<CCBSceneSerialCode*>(open("CCBSceneSerialCode", CCBSceneSerialCodeBuilderLoader::loader()));
  }
  // Begins, sets and ends an edit in the order a real input would. Twenty letters put in here read
  // back as sixteen, and the send button has been updated by the time it returns.
  static void type(CCBSceneSerialCode* screen, const std::string& text) {
    screen->editBoxEditingDidBegin(screen->getTextField());
    screen->getTextField()->setText(text.c_str());
    screen->editBoxEditingDidEnd(screen->getTextField());
  }
  // Only works with the send button enabled, so a code has to be typed first. The reply is set
  // before the tap, because the request is answered during the pump.
  void send(CCBSceneSerialCode* screen, const std::string& reply) {
    m_server.setReply(pathOf(kCouponInput), LoopbackReply::gzip(reply));
    testsupport::TouchSimulator().tap(screen->getSendButton());
    pump();
    Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  }
  // Taps the open popup's one button and lets it close.
  static void closePopup() {
    // Waits for the popup to finish opening before the tap, and again afterwards so that the next
    // tap does not meet it.
    testsupport::advanceSeconds(1.0f);
    testsupport::TouchSimulator().tap(CCPoint(devlayouts::PopupPoints::kNeutralX, devlayouts::PopupPoints::kButtonsY));
    testsupport::advanceSeconds(1.0f);
  }
  // Looks at the direct children of the scene only and skips those that are no popup or have no
  // text label. The texts come in child order, so callers take the last one as the newest. A scene
  // without children gives an empty list.
  std::vector<std::string> popupTexts() const {
    std::vector<std::string> texts;
    CCArray* children = scene()->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
      auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i));
      if (CCLabelTTF* text = popup ? popup->getContainerStringLabel() : nullptr) texts.emplace_back(text->getString());
    }
    return texts;
  }

  std::vector<int> m_asked;
};

TEST_F(SerialCodeSceneTest, TheListShowsTheRunningCampaignsFirstOnTop) {
  CCBSceneSerialCode* screen = openScreen();
  ASSERT_NE(nullptr, screen);
  EXPECT_TRUE(screen->isListMode());
  std::vector<CCBPartsCellSerialCode*> cells;
  CCArray* children = screen->getScrollView()->getContainer()->getChildren();
  for (unsigned int i = 0; children && i < children->count(); ++i) {
    if (auto* cell = dynamic_cast<CCBPartsCellSerialCode*>(children->objectAtIndex(i))) cells.push_back(cell);
  }
  ASSERT_EQ(2u, cells.size());
  // The y axis points upwards, so the larger value is the higher cell. Comparing positions keeps
  // the check independent of the order in which cells were added.
  const CCBPartsCellSerialCode* top = cells[0]->getPositionY() > cells[1]->getPositionY() ? cells[0] : cells[1];
  EXPECT_EQ(7, top->getCampaignId());
  EXPECT_EQ("春のキャンペーン", label(top->getNameLabel()));
}

TEST_F(SerialCodeSceneTest, ACodeIsCutToSixteenCharactersAndAnEmptyFieldCannotBeSent) {
  EXPECT_EQ("ABCDEFGHIJKLMNOP", CCBSceneSerialCode::limitCode("ABCDEFGHIJKLMNOPQRST"));
  // The text is 48 bytes long and must pass whole, which shows that characters are counted, not
  // bytes. A cut at 16 bytes would fall inside the sixth character, since five take 15 bytes.
  const std::string wide = "あいうえおかきくけこさしすせそた";  // 16 characters of three bytes
  EXPECT_EQ(wide, CCBSceneSerialCode::limitCode(wide));

  CCBSceneSerialCode* screen = openScreen();
  ASSERT_NE(nullptr, screen);
  screen->pressedCellSerialCode(7);
  EXPECT_FALSE(screen->isListMode());
  EXPECT_EQ("春のキャンペーン", label(screen->getCampaignName()));
  EXPECT_EQ("＊シリアルコードはお一人様につき一回のみ有効です", label(screen->getInfoText2()));
  EXPECT_FALSE(screen->getSendButton()->isEnabled());
  // An edit that ends empty must not enable the button either.
  type(screen, "");
  EXPECT_FALSE(screen->getSendButton()->isEnabled());
  type(screen, "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ("ABCDEFGHIJKLMNOP", std::string(screen->getTextField()->getText()));
  EXPECT_TRUE(screen->getSendButton()->isEnabled());
}

TEST_F(SerialCodeSceneTest, CouponErrorsShowTheirTextsAndKeepTheInput) {
  const std::pair<int, const char*> cases[] = {
    { 22701, "既に入力済みです。" },
    { 22702, "入力されたシリアルコードが\n正しくありません。" },
    { 22703, "既に他ユーザーが入力済みです。" },
    { 22704, "シリアルコードの有効期限が過ぎています。" },
  };
  CCBSceneSerialCode* screen = openScreen();
  ASSERT_NE(nullptr, screen);
  screen->pressedCellSerialCode(7);
  // Typed once for all four errors. Each round sends the same code again, which works only because
  // an error leaves the field filled.
  type(screen, "CODE1");
  for (const auto& [code, text] : cases) {
    send(screen, codeReply(code));
    ASSERT_FALSE(popupTexts().empty()) << code;
    // Compared as text, since the popup side is a std::string.
    EXPECT_EQ(text, popupTexts().back()) << code;
    EXPECT_EQ("CODE1", std::string(screen->getTextField()->getText()));
    closePopup();
  }
  // A code outside the four gives null, so a caller must check before using the text.
  EXPECT_EQ(nullptr, CCBSceneSerialCode::errorText(22705));
}

TEST_F(SerialCodeSceneTest, ARedeemedCampaignOpensEnteredAndAReenterableOneTakesAnotherCode) {
  IUserCoupon redeemed {};
  redeemed.userId = kPlayer;
  redeemed.couponCampaignId = 7;
  // Recorded before the screen opens, so campaign 7 is already redeemed when its cell is pressed.
  Data::CouponDataWork().setIUserCoupon(redeemed);
  CCBSceneSerialCode* screen = openScreen();
  ASSERT_NE(nullptr, screen);
  screen->pressedCellSerialCode(7);
  EXPECT_EQ("シリアルコードの入力が完了しました", label(screen->getInfoText1()));
  EXPECT_TRUE(screen->getEnteredMark()->isVisible());
  EXPECT_FALSE(screen->getTextField()->isVisible());

  // Moves straight from one campaign to the other without going back to the list, so whatever the
  // entered form hid must be shown again.
  screen->pressedCellSerialCode(8);
  EXPECT_EQ("", label(screen->getInfoText2()));
  type(screen, "AGAIN1");
  send(screen, okReply("\"userCoupon\":{\"userId\":501,\"couponCodeId\":\"AGAIN1\",\"couponCampaignId\":8}"));
  ASSERT_FALSE(popupTexts().empty());
  EXPECT_EQ("入力完了しました。\nプレゼントはギフトに送りました。", popupTexts().back());
  EXPECT_TRUE(screen->getTextField()->isVisible());
  // Success empties the field, and with it the send button goes off until another code is typed.
  // An error, by contrast, keeps the input.
  EXPECT_EQ("", std::string(screen->getTextField()->getText()));
  EXPECT_FALSE(screen->getSendButton()->isEnabled());
  type(screen, "AGAIN2");
  EXPECT_TRUE(screen->getSendButton()->isEnabled()) << "a second code";
}

TEST_F(SerialCodeSceneTest, BackReturnsToTheListThenLeaves) {
  // Gives the second press a known target: 1000 is the id expected at the end.
  SceneManager::getInstance()->setPreviousSceneId(1000);
  CCBSceneSerialCode* screen = openScreen();
  ASSERT_NE(nullptr, screen);
  screen->pressedCellSerialCode(7);
  screen->pressedButton(screen->getBackButton(), CCControlEventTouchUpInside);
  EXPECT_TRUE(screen->isListMode());
  // The first press only changes the mode within the screen, so no scene may have been asked for
  // yet.
  EXPECT_TRUE(m_asked.empty());
  screen->pressedButton(screen->getBackButton(), CCControlEventTouchUpInside);
  EXPECT_EQ(std::vector<int>{ 1000 }, m_asked);
}

}  // namespace
