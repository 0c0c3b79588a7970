// @file The home screen tests' fixture: the server-client fixture with every development layout and picture in the packaged files.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/SchoolMapRecords.h"
#include "tests/api/ApiTestSupport.h"

class CCNode;

namespace hometest {

class HomeTest : public apitest::ApiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A mission with one progress entry.
  static Work::Mission mission(int missionId, int type, int status, int current = 0, int clear = 0,
                               int conditionId = 1);
  // Each answer announces data versions the device lacks; the next request is to go straight out.
  void reply(int apiType, const std::string& members);
  static size_t logged(const std::string& text);
  // Every node of class T under `node`, the node included.
  template <class T>
  static std::vector<T*> collect(CCNode* node);
  // The popup of the tag on the running scene, or null.
  static CCNode* popupOfTag(int tag);
};

}  // namespace hometest

#include "tests/mypage/HomeTestKit.inl"
