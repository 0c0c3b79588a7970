// @file The coupon tests' shared pieces: the coupon and invitation tables, and the fixture of the
// screens that read the development layouts.
#pragma once

#include "tests/api/ApiTestSupport.h"

namespace coupontest {

// The campaign, reward, coupon and invitation tables of the master and user databases, empty.
void createCouponTables();

// The loopback fixture with the scene tables and every development layout written.
class LayoutScreenTest : public apitest::ApiTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace coupontest
