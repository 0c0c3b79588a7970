// @file Steps the director by hand: N frames or T seconds at a fixed delta.
#pragma once

namespace testsupport {

constexpr float kFrameDelta = 1.0f / 60.0f;

// Runs `frames` frames of the director (one mainLoopWithDelta each). While a test holds the
// device clock fixed, the clock moves by the same delta every frame.
void advanceFrames(int frames, float delta = kFrameDelta);

// Runs as many frames as it takes for `seconds` to pass (at least one frame for any positive
// time); returns the number of frames run.
int advanceSeconds(float seconds, float delta = kFrameDelta);

}  // namespace testsupport
