// @file What the guild-battle scene tests share: the battle field parts' fixture with the scene tables, a fresh guild-battle manager and the guild-battle registration, and scenes run by id.
#pragma once

#include <cstddef>

#include "Classes/SceneManager/BasicScene.h"
#include "data/master/event/MEvent.h"
#include "engine/scene/CCDirector.h"
#include "tests/pvp/PvpFieldTestKit.h"

namespace gvgtest {

// An enabled guild-battle event row (type 7) open from `start` to `end` seconds from the game clock's
// now, public for a day longer.
MEvent gvgEventRow(int eventId, long start, long end);

class GvgSceneTest : public pvpfieldtest::PvpFieldTest {
 protected:
  // The card stage table, the scene tables and manager, the guild-battle loaders.
  void SetUp() override;
  void TearDown() override;

  // A base scene of the id, entered, as the running scene.
  static void run(int id);
  template <class Scene>
  static Scene* playing() {
    auto* running = dynamic_cast<BasicScene*>(CCDirector::sharedDirector()->getRunningScene());
    return running ? dynamic_cast<Scene*>(running->getLayoutRoot()) : nullptr;
  }
  // How often the scene history holds the id.
  static size_t changesTo(int id);
};

}  // namespace gvgtest
