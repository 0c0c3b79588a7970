// @file A separable Gaussian blur of 8-bit RGBA pixels in fixed point.
#pragma once

#include "engine/render/CCTexture2D.h"

// Blurs width × height pixels of `source` into `destination` (both width × height × 4 bytes),
// with a kernel of 2r + 1 taps (r clamped to 0 … 248, σ = r / 3); edges repeat their pixels.
// Does nothing for a pixel format other than RGBA8888.
void GaussianFilter(const unsigned char* source, unsigned char* destination, CCTexture2DPixelFormat pixelFormat,
                    int width, int height, int radius);
