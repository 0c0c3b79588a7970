// @file Screenshots: the frame buffer read back and written as a PNG file.
#pragma once

#include <string>

namespace engine {

// Reads width × height pixels from the bottom-left of the bound frame buffer and writes them
// to path as an opaque RGB PNG, top row first. False, with one logged error, without GL or
// when the file cannot be written.
bool saveScreenshotPNG(const std::string& path, int width, int height);

}  // namespace engine
