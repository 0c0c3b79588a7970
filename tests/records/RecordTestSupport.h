// @file What the response-record tests share: reply fixtures read from tests/fixtures/records and a clean pool and log.
#pragma once

#include <gtest/gtest.h>

#include <string>

class CCDictionary;

namespace recordtest {

// Runs each test with an empty log and drains the pool after it.
class RecordTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The reply of a fixture file (tests/fixtures/records/<name>), parsed; a test fails without it.
  static CCDictionary* fixture(const std::string& name);
  // A reply written in the test.
  static CCDictionary* reply(const std::string& json);
};

}  // namespace recordtest
