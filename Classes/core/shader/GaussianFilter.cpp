// @file A separable Gaussian blur of 8-bit RGBA pixels in fixed point.
#include "Classes/core/shader/GaussianFilter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int kMaxRadius = 248;
constexpr int64_t kOne = 8192;
constexpr int64_t kHalf = 4096;

// Integer weights of the taps -r … r, each floor(8192 × weight / sum of weights), adding up to 8192.
std::vector<int64_t> kernel(int radius) {
  std::vector<double> weights(static_cast<size_t>(2 * radius + 1), 1.0);
  if (radius > 0) {
    const double sigma = radius / 3.0;
    for (int d = 1; d <= radius; ++d) {
      const double w = std::exp(-(d * d) / (2.0 * sigma * sigma));
      weights[static_cast<size_t>(radius - d)] = w;
      weights[static_cast<size_t>(radius + d)] = w;
    }
  }
  double sum = 0.0;
  for (double w : weights) sum += w;
  std::vector<int64_t> taps(weights.size());
  int64_t total = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    taps[i] = static_cast<int64_t>(std::floor(kOne * weights[i] / sum));
    total += taps[i];
  }
  // What the flooring lost goes to the centre tap, so the weights add up to exactly one and a
  // wide blur does not darken the picture.
  taps[static_cast<size_t>(radius)] += kOne - total;
  return taps;
}

// One pass along lines of `length` pixels: `step` bytes between the pixels of a line and
// `lineStep` bytes between lines; taps past either end read the line's end pixel.
void pass(const unsigned char* in, unsigned char* out, int lines, int length, size_t step, size_t lineStep,
          const std::vector<int64_t>& taps, int radius) {
  for (int line = 0; line < lines; ++line) {
    const unsigned char* lineIn = in + static_cast<size_t>(line) * lineStep;
    unsigned char* lineOut = out + static_cast<size_t>(line) * lineStep;
    for (int i = 0; i < length; ++i) {
      for (int byte = 0; byte < 4; ++byte) {
        int64_t sum = kHalf;
        for (int t = -radius; t <= radius; ++t) {
          const int at = std::clamp(i + t, 0, length - 1);
          sum += taps[static_cast<size_t>(t + radius)] * lineIn[static_cast<size_t>(at) * step + byte];
        }
        lineOut[static_cast<size_t>(i) * step + byte] = static_cast<unsigned char>(std::min<int64_t>(sum / kOne, 255));
      }
    }
  }
}

}  // namespace

void GaussianFilter(const unsigned char* source, unsigned char* destination, CCTexture2DPixelFormat pixelFormat,
                    int width, int height, int radius) {
  if (pixelFormat != kCCTexture2DPixelFormat_RGBA8888 || !source || !destination || width <= 0 || height <= 0) {
    return;
  }
  radius = std::clamp(radius, 0, kMaxRadius);
  const std::vector<int64_t> taps = kernel(radius);
  std::vector<unsigned char> work(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  const size_t row = static_cast<size_t>(width) * 4;
  // Rows, then columns.
  pass(source, work.data(), height, width, 4, row, taps, radius);
  pass(work.data(), destination, width, height, row, 4, taps, radius);
}
