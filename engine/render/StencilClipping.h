// @file Stencil-buffer masking for clipping nodes: one stencil bit per nesting level.
#pragma once

#include <vector>

#include "engine/base/ccTypes.h"

namespace engine {

// A clipping node at nesting level L owns bit L of the stencil buffer. Its pass clears the bit
// (sets it when inverted), then its stencil's fragments set it (clear it when inverted) without
// touching the colours; its content then draws only where this bit and the bits of every
// enclosing level are set. The GL stencil state in force before a level is put back after it.
class StencilClipping {
 public:
  // Starts a level: false, with one logged error the first time, when every stencil bit is
  // taken or the frame buffer has none; nothing is masked then.
  bool begin(bool inverted, float alphaThreshold);
  // Between begin and beginContent: the stencil is being drawn.
  bool isDrawingStencil() const { return !m_levels.empty() && m_levels.back().drawingStencil; }
  // The alpha at or under which stencil fragments are dropped; 1 or more keeps whole shapes.
  float stencilAlphaThreshold() const { return m_levels.empty() ? 1.0f : m_levels.back().alphaThreshold; }
  void beginContent();
  void end();
  // Forgets every level (at the start of a frame) and looks the frame buffer's bits up again.
  void reset();

 private:
  struct SavedState {
    bool enabled { false };
    GLint writeMask { 0 };
    GLint function { 0 };
    GLint reference { 0 };
    GLint valueMask { 0 };
    GLint fail { 0 };
    GLint depthFail { 0 };
    GLint depthPass { 0 };
  };
  struct Level {
    SavedState saved;
    GLuint mask { 0 };
    float alphaThreshold { 1 };
    bool drawingStencil { true };
  };

  static SavedState save();
  static void restore(const SavedState& state);
  int stencilBits();

  std::vector<Level> m_levels;
  int m_stencilBits { -1 };
  bool m_warned { false };
};

}  // namespace engine
