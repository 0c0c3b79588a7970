// @file The coupon tests' shared pieces.
#include "tests/coupon/CouponTestKit.h"

#include <string>

#include "Classes/SceneManager/SceneConst.h"
#include "data/master/coupon/MCampaignReward.h"
#include "data/master/coupon/MCampaignRewardDetail.h"
#include "data/master/coupon/MCouponCampaign.h"
#include "data/master/coupon/MCouponCode.h"
#include "data/master/coupon/MInviteCampaign.h"
#include "data/master/coupon/MInviteCampaignReward.h"
#include "data/user/IUserCoupon.h"
#include "data/user/IUserInvite.h"
#include "data/user/IUserInvited.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SceneTest.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace coupontest {

// Prepares the database tables and the fixture that the coupon tests share. The fixture sets up
// the base test, the scene table and the development layouts, and takes them down in the opposite
// order. It doesn't create the coupon tables, so a test that reads them must call
// createCouponTables itself.
void createCouponTables() {
  testsupport::createMasterTable<MInviteCampaign>();
  testsupport::createMasterTable<MInviteCampaignReward>();
  testsupport::createMasterTable<MCampaignReward>();
  testsupport::createMasterTable<MCampaignRewardDetail>();
  testsupport::createMasterTable<IUserCoupon>();
  testsupport::createMasterTable<IUserInvite>();
  testsupport::createMasterTable<IUserInvited>();
  testsupport::createMasterTable<MCouponCampaign>();
  testsupport::createMasterTable<MCouponCode>();
}

void LayoutScreenTest::SetUp() {
  apitest::ApiTest::SetUp();
  SceneConst::createInstance()->create();
  std::string failed;
  // A failure here skips the test body but not TearDown, and the message carries the text that
  // writeAll left in failed.
  ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
}

void LayoutScreenTest::TearDown() {
  // The scene goes first, while the scene table that its nodes may use still exists.
  testsupport::resetScene();
  SceneConst::destroyInstance();
  apitest::ApiTest::TearDown();
}

}  // namespace coupontest
