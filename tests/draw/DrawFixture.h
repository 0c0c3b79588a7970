// @file Shared set-up of the drawing tests: an offscreen context, the GL renderer, a running scene, pixel reads.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/CCGeometry.h"
#include "engine/render/GLRenderer.h"
#include "tests/support/TempDir.h"

class CCNode;
class CCScene;

namespace engine {
class GLContext;
}

namespace drawtest {

struct Rgba {
  int r { 0 }, g { 0 }, b { 0 }, a { 0 };
};

// The frame is 320 × 280 pixels showing a 160 × 120 design area (show-all): two pixels a
// point, and a black band of 20 pixels above and below the design area. The content scale is
// 2, as the game sets it, so a 16-pixel image is 8 points wide.
constexpr int kFrameWidth = 320;
constexpr int kFrameHeight = 280;
constexpr float kDesignWidth = 160;
constexpr float kDesignHeight = 120;
constexpr int kLetterBox = 20;

// One context for the suite; each test gets a fresh scene graph, caches and a folder of
// images on the search path, with the GL renderer attached.
class DrawTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  CCScene* scene() const { return m_scene; }
  // Writes a PNG of width × height RGBA pixels (straight alpha, top row first) to the image folder.
  void writePng(const std::string& name, int width, int height, const std::vector<unsigned char>& rgba) const;
  // Runs one frame: the scene is drawn.
  static void drawFrame();

  // The frame's pixel under a design point (origin bottom-left, as nodes are placed).
  static Rgba pixelAt(float x, float y);
  // The frame's pixel by frame coordinates, counted from the top-left corner.
  static Rgba framePixel(int x, int y);
  // The frame pixels (top-left origin) covering a rectangle in design points.
  static void frameRectFor(const CCRect& design, int& left, int& top, int& right, int& bottom);

  static engine::GLContext* s_context;
  engine::GLRenderer m_renderer;
  testsupport::TempDir m_images { "draw-images" };
  CCScene* m_scene { nullptr };
};

// Pixels of one colour, width × height, RGBA.
std::vector<unsigned char> solid(int width, int height, Rgba colour);
// A picture whose top half is `top` and bottom half `bottom`.
std::vector<unsigned char> halves(int width, int height, Rgba top, Rgba bottom);

// Whether the colour is the expected one within `tolerance` per channel; the message names both.
::testing::AssertionResult isColour(const Rgba& actual, const Rgba& expected, int tolerance = 2);

}  // namespace drawtest
