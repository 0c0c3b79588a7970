// @file The road tests' fixture: the download tests' loopback server answering from the stand-in game server's replies, over the development layouts and master database.
#pragma once

#include "tests/api/DownloadTestSupport.h"
#include "tools/dev-server/ReplyServer.h"

namespace roadtest {

// Every request the test does not script is answered from the stand-in's reply folder; the
// master database holds the empty tables those replies fill; the log is not echoed (the
// slideshow's missing character sheets would fill the output). The road starts on `scene`.
class StandInRoadTest : public apitest::DownloadTest {
 protected:
  explicit StandInRoadTest(int scene) : m_startScene(scene) {}
  void SetUp() override;
  void TearDown() override;

  devserver::ReplyServer m_replies { devserver::ReplyFolders({ GAME_DEV_SERVER_REPLIES }), m_server.baseUrl() };

 private:
  int m_startScene;
};

}  // namespace roadtest
