// @file The friend invitation screen over loopback: the campaign's panel, the code and its copy,
// no request without a campaign, and an error answer leaving the panel empty.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/friendInvite/CCBPartsFriendInviteContainer.h"
#include "Classes/ccb/scene/friendInvite/CCBSceneFriendInvite.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/popup/PopupFeature.h"
#include "data/master/coupon/MCampaignReward.h"
#include "data/master/coupon/MCampaignRewardDetail.h"
#include "data/master/coupon/MInviteCampaign.h"
#include "data/master/coupon/MInviteCampaignReward.h"
#include "data/work/CouponDataWork.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/coupon/CouponTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/CouponDevLayouts.h"

namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::LoopbackReply;

// Builds the invitation screen against a loopback server and checks the labels it fills, the
// requests it sends and the Java call behind its copy button. Each test prepares its campaign rows
// and the server's reply first and calls open() last, because the request has already gone out and
// been answered by the time open() returns. The tests then read the labels, the server's send
// count and the Java recorder. Nothing is asked of the server unless a campaign is running, so the
// rows decide whether a reply is needed at all.
constexpr int kGetInvite = 175;

class FriendInviteSceneTest : public coupontest::LayoutScreenTest {
 protected:
  void SetUp() override {
    coupontest::LayoutScreenTest::SetUp();
    coupontest::createCouponTables();
    PopupFeature::registerFeature();
    // Registers the static bridge method with the recorder, so that a copy can be counted and its
    // argument read back. The signature stands for one string in and nothing returned.
    m_java.recorder().onStatic("org/zelvoth/app/ZelvothBridge", "inviteIdCopy", "(Ljava/lang/String;)V");
  }

  // A campaign running from an hour ago for a day, titled, with one reward step.
  static void runningCampaign(int id) {
    // Both ends of the period are taken from one reading of the clock, so the present lies inside
    // it whenever the test runs: 3600 seconds back to 86400 seconds ahead.
    const long t = now();
    MInviteCampaign row {};
    row.inviteCampaignId = id;
    std::snprintf(row.startDatetime, sizeof row.startDatetime, "%s", ZelvothTime::getAPIFormat(t - 3600).c_str());
    std::snprintf(row.endDatetime, sizeof row.endDatetime, "%s", ZelvothTime::getAPIFormat(t + 86400).c_str());
    std::snprintf(row.title, sizeof row.title, "春の招待キャンペーン");
    testsupport::insertRow(row);
    MInviteCampaignReward step {};
    step.inviteCampaignId = id;
    // The value 1 ties three rows together: the step names the reward, and the reward's detail row
    // names it again. Changing it in one place breaks the chain.
    step.campaignRewardId = 1;
    step.inviteCount = 3;
    testsupport::insertRow(step);
    MCampaignReward reward {};
    reward.campaignRewardId = 1;
    std::snprintf(reward.description, sizeof reward.description, "ゴールド");
    testsupport::insertRow(reward);
    MCampaignRewardDetail detail {};
    detail.campaignRewardDetailId = 1;
    detail.campaignRewardId = 1;
    detail.count = 100;
    testsupport::insertRow(detail);
    // Comes after the last insert, since rows added later would not be part of this load.
    Data::CouponDataWork().loadMasterData();
  }

  // Returns null if the layout does not produce this screen, which the callers assert before using
  // it.
  CCBSceneFriendInvite* open() {
    auto* screen = dynamic_cast<CCBSceneFriendInvite*>(
        Util::loadCustomParts("CCBSceneFriendInvite", CCBSceneFriendInviteBuilderLoader::loader()));
    if (!screen) return nullptr;
    scene()->addChild(screen);
    pump();
    // Cleared only after the pump has let the answer arrive. The tests read labels after this
    // point, so they see text the screen has already taken over.
    Data::GameDataManager::sharedManager()->clearDownLoadGameData();
    return screen;
  }
};

TEST_F(FriendInviteSceneTest, TheRunningCampaignShowsItsTitleCountAndCodeAndTheCodeCopies) {
  runningCampaign(4);
  // The count of 5 is meant to reach the panel inside a sentence, while the code is shown as it
  // came.
  m_server.setReply(pathOf(kGetInvite),
                    LoopbackReply::gzip(okReply("\"userInvite\":{\"inviteCount\":5,\"inviteCode\":\"AB12CD\"}")));
  CCBSceneFriendInvite* screen = open();
  ASSERT_NE(nullptr, screen);
  ASSERT_EQ(1u, m_server.sendCount(pathOf(kGetInvite)));
  ASSERT_NE(nullptr, screen->getContainer());
  EXPECT_STREQ("春の招待キャンペーン", screen->getContainer()->getCampaignTitle()->getString());
  EXPECT_STREQ("ただ今5人招待中", screen->getContainer()->getInviteCountTitle()->getString());
  ASSERT_NE(nullptr, screen->getInviteCodeLabel());
  EXPECT_STREQ("AB12CD", screen->getInviteCodeLabel()->getString());

  using S = devlayouts::FriendInviteScreenPoints;
  // Tapped by position, so the test goes through the real touch path to the button.
  testsupport::TouchSimulator().tap(ccp(S::kCopyX, S::kCopyY));
  const std::vector<testsupport::JavaCall> copies = m_java.recorder().callsTo("inviteIdCopy");
  // Fatal on purpose, as the next line indexes the first call.
  ASSERT_EQ(1u, copies.size());
  EXPECT_EQ("AB12CD", copies[0].arguments.at(0).asString());
}

TEST_F(FriendInviteSceneTest, WithoutARunningCampaignNothingIsSentAndThePanelStaysEmpty) {
  CCBSceneFriendInvite* screen = open();
  ASSERT_NE(nullptr, screen);
  // With the coupon tables created but no campaign inserted, the screen reports -1 as its
  // campaign.
  EXPECT_EQ(-1, screen->getCampaignId());
  EXPECT_EQ(0u, m_server.sendCount(pathOf(kGetInvite)));
  ASSERT_NE(nullptr, screen->getContainer());
  EXPECT_STREQ("", screen->getContainer()->getInviteCountTitle()->getString());
}

TEST_F(FriendInviteSceneTest, AnErrorAnswerLeavesThePanelEmpty) {
  runningCampaign(4);
  m_server.setReply(pathOf(kGetInvite), LoopbackReply::gzip(codeReply(22705)));
  CCBSceneFriendInvite* screen = open();
  ASSERT_NE(nullptr, screen);
  // The request did go out, so the empty labels below come from the error code and not from a
  // missing campaign.
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kGetInvite)));
  EXPECT_STREQ("", screen->getContainer()->getInviteCountTitle()->getString());
  EXPECT_STREQ("", screen->getInviteCodeLabel()->getString());
  // With no code on the screen, a tap on the copy button must not reach Java.
  testsupport::TouchSimulator().tap(ccp(devlayouts::FriendInviteScreenPoints::kCopyX,
                                        devlayouts::FriendInviteScreenPoints::kCopyY));
  EXPECT_TRUE(m_java.recorder().callsTo("inviteIdCopy").empty());
}

}  // namespace
