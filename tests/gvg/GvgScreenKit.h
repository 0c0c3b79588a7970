// @file What the guild-battle screen tests share: the loopback server with the development layouts,
// every data version held, the scene tables, the guild and guild-battle registrations, the scene web
// view's Java side recorded, and scene changes asked for instead of carried out.
#pragma once

#include <string>
#include <vector>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/network/ClientPlatform.h"
#include "engine/scene/CCDirector.h"
#include "tests/api/ApiTestSupport.h"

namespace gvgtest {

class GvgScreenTest : public apitest::ApiTest {
 protected:
  static constexpr int kHome = 1000;

  void SetUp() override;
  void TearDown() override;

  // From the home scene to the screen on a screen of the frame height; the screen's request is
  // not answered yet. Null when the screen is not that class.
  template <class Scene>
  Scene* open(int sceneId, float frameHeight = 960) {
    enter(sceneId, frameHeight);
    auto* running = dynamic_cast<BasicScene*>(CCDirector::sharedDirector()->getRunningScene());
    return running ? dynamic_cast<Scene*>(running->getLayoutRoot()) : nullptr;
  }
  // The scenes asked for since the last call, directly or not (the screens opened by open() are
  // let through); the indicator of each change is put away.
  std::vector<int> asked();
  // The answer to a guild-battle request kind.
  void replyTo(int kind, const std::string& body);
  size_t sent(int kind) const;

 private:
  void enter(int sceneId, float frameHeight);

  std::vector<int> m_asked;
  int m_opening { 0 };
  Network::ClientPlatform m_saved;
};

}  // namespace gvgtest
