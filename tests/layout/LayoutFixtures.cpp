// @file Shared helpers of the layout tests.
#include "tests/layout/LayoutFixtures.h"

#include <algorithm>
#include <dirent.h>
#include <fstream>
#include <iterator>

namespace layouttest {

// Locates the shared sample layouts under the GAME_SHARED_FIXTURES folder, lists them and loads
// their bytes; a missing folder shows up as false or an empty list, not as an error.
std::string samplesFolder() { return std::string(GAME_SHARED_FIXTURES) + "/ccbi"; }

bool samplesPresent() {
  DIR* dir = opendir(samplesFolder().c_str());
  if (!dir) return false;
  closedir(dir);
  return true;
}

std::vector<std::string> sampleNames() {
  std::vector<std::string> names;
  const std::string folder = samplesFolder();
  DIR* dir = opendir(folder.c_str());
  if (!dir) return names;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    // The size test keeps compare's start from wrapping and drops a file named just ".ccbi".
    if (name.size() > 5 && name.compare(name.size() - 5, 5, ".ccbi") == 0) names.push_back(name);
  }
  closedir(dir);
  // readdir gives no fixed order; sorting makes runs repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

std::string samplePath(const std::string& name) {
  return samplesFolder() + "/" + name;
}

std::vector<unsigned char> readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

}  // namespace layouttest
