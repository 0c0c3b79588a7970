// @file Shared helpers of the layout tests: sample files, file bytes, the samples' folder layout.
#pragma once

#include <string>
#include <vector>

namespace layouttest {

// The sample layouts shipped with the shared fixtures (file names only).
std::vector<std::string> sampleNames();
// Full path of a sample.
std::string samplePath(const std::string& name);
std::vector<unsigned char> readFile(const std::string& path);

}  // namespace layouttest
