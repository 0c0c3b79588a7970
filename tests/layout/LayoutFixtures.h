// @file Shared helpers of the layout tests: sample files, file bytes, the samples' folder layout.
#pragma once

#include <string>
#include <vector>

namespace layouttest {

// The folder of the shared sample layouts, and whether it is there: a clone without the shared
// fixtures beside it skips the tests over them.
std::string samplesFolder();
bool samplesPresent();

// Skips the running test, with one line naming the folder, when the shared samples are missing.
#define SKIP_WITHOUT_SAMPLE_LAYOUTS()                                                        \
  do {                                                                                       \
    if (!layouttest::samplesPresent()) {                                                     \
      GTEST_SKIP() << "shared sample layouts not found in " << layouttest::samplesFolder(); \
    }                                                                                        \
  } while (0)

// The sample layouts shipped with the shared fixtures (file names only).
std::vector<std::string> sampleNames();
// Full path of a sample.
std::string samplePath(const std::string& name);
std::vector<unsigned char> readFile(const std::string& path);

}  // namespace layouttest
