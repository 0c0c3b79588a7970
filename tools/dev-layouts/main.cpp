// @file dev-layouts: writes the development layouts of the start-up road and their placeholder art into a folder (the development assets of the build tree).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/dev-layouts/DevLayouts.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: dev-layouts OUTPUT_DIR\n", stderr);
    return 2;
  }
  const std::filesystem::path folder(argv[1]);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "dev-layouts: cannot make %s\n", folder.c_str());
    return 1;
  }
  for (const auto& [name, layout] : devlayouts::all()) {
    const std::vector<unsigned char> bytes = layout.bytes();
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "dev-layouts: cannot write %s\n", (folder / name).c_str());
      return 1;
    }
  }
  for (const devlayouts::PlaceholderImage& image : devlayouts::images()) {
    if (!devlayouts::writeImage(image, folder.string() + "/")) {
      std::fprintf(stderr, "dev-layouts: cannot write %s\n", image.name);
      return 1;
    }
  }
  return 0;
}
