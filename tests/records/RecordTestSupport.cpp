// @file What the response-record tests share: reply fixtures read from tests/fixtures/records and a clean pool and log.
#include "tests/records/RecordTestSupport.h"

#include <fstream>
#include <sstream>

#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"

namespace recordtest {

void RecordTest::SetUp() { engine::LogRecorder::getInstance()->clear(); }

void RecordTest::TearDown() {
  CCAutoreleasePool::getInstance()->clear();
  engine::LogRecorder::getInstance()->clear();
}

CCDictionary* RecordTest::fixture(const std::string& name) {
  std::ifstream file(std::string(GAME_TEST_FIXTURES) + "/records/" + name);
  std::stringstream text;
  text << file.rdbuf();
  CCDictionary* parsed = reply(text.str());
  EXPECT_NE(nullptr, parsed) << "fixture " << name;
  return parsed;
}

CCDictionary* RecordTest::reply(const std::string& json) {
  return CCJSONConverter::sharedConverter()->dictionaryFrom(json.c_str());
}

}  // namespace recordtest
