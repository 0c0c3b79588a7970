// @file dev-layouts: writes the development layouts of the start-up road and their placeholder art into a folder (the development assets of the build tree).
#include <cstdio>
#include <string>

#include "tools/dev-layouts/DevLayouts.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: dev-layouts OUTPUT_DIR\n", stderr);
    return 2;
  }
  std::string folder = argv[1];
  if (folder.empty() || folder.back() != '/') folder += '/';
  std::string failed;
  if (!devlayouts::writeAll(folder, failed)) {
    std::fprintf(stderr, "dev-layouts: cannot write %s%s\n", folder.c_str(), failed.c_str());
    return 1;
  }
  return 0;
}
