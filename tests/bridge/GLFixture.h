// @file An offscreen GL context for the bridge tests that draw, with the scene graph's renderer.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "tests/bridge/BridgeFixture.h"

namespace bridge_test {

// One context for the suite (tests skip when the machine has none); the renderer is attached
// while each test runs.
class GLBridgeTest : public BridgeTest {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  static std::unique_ptr<engine::GLContext> s_context;
  engine::GLRenderer m_renderer;
};

}  // namespace bridge_test
