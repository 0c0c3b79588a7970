// @file A clean scene graph for each test: the director reset, the view set, a running scene.
#pragma once

#include <gtest/gtest.h>

#include "engine/base/CCGeometry.h"

class CCScene;

namespace testsupport {

// Frame and design sizes of the tall phone screen the game lays out for.
constexpr CCSize kTallFrame { 640, 1136 };
constexpr CCSize kTallDesign { 320, 544 };

// Puts the scene graph back to a fresh state: the director's scenes exit and are cleaned up,
// schedules, actions and touch registrations go, counters and switches are reset, the view
// goes back to its start, text-input hooks are dropped and the autorelease pool is drained.
void resetScene();

// Sets the view (frame in pixels, design size with show-all) and runs `scene` (a fresh
// CCScene when null), stepping one frame so that it is the running scene. Returns it.
CCScene* startScene(CCScene* scene = nullptr, CCSize frame = kTallFrame, CCSize design = kTallDesign);

// Fixture: a reset scene graph with a running empty scene, reset again at the end.
class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  CCScene* scene() const { return m_scene; }

 private:
  CCScene* m_scene { nullptr };
};

}  // namespace testsupport
