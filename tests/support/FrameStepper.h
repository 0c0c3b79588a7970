// @file Steps the director by hand: N frames or T seconds at a fixed delta.
#pragma once

#include <chrono>

namespace testsupport {

constexpr float kFrameDelta = 1.0f / 60.0f;

// Runs `frames` frames of the director (one mainLoopWithDelta each). While a test holds the
// device clock fixed, the clock moves by the same delta every frame.
void advanceFrames(int frames, float delta = kFrameDelta);

// Runs as many frames as it takes for `seconds` to pass (at least one frame for any positive
// time); returns the number of frames run.
int advanceSeconds(float seconds, float delta = kFrameDelta);

// As advanceSeconds, but each frame starts once the background work handed over so far is
// done (at most `wait` per frame), so a loopback answer arrives in the frame after its request
// however loaded the machine is. For replies that come at once, not for deliberately slow ones.
int advanceSecondsAnswered(float seconds, std::chrono::milliseconds wait = std::chrono::seconds(20));

}  // namespace testsupport
