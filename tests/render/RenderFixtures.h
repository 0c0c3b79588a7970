// @file Helpers of the render tests: a temporary resource folder, PNG and JPEG writers, cache reset.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace render_test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return m_path; }
  std::string file(const std::string& name) const { return m_path + "/" + name; }
  void write(const std::string& name, const std::string& bytes) const;

 private:
  std::string m_path;
};

// Writes RGBA8888 pixels (straight alpha, top row first) with libpng, as RGBA or RGB.
void writePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba,
              bool withAlpha = true);
// Writes RGB pixels with libjpeg at the given quality.
void writeJpeg(const std::string& path, int width, int height, const std::vector<unsigned char>& rgb,
               int quality = 95);
// width × height pixels of one RGBA colour.
std::vector<unsigned char> solid(int width, int height, unsigned char r, unsigned char g, unsigned char b,
                                 unsigned char a = 255);

// Resource tests: the temporary folder is the only search path, the caches and the content
// scale start fresh and are purged afterwards, and the log starts empty.
class ResourceTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  size_t errorsContaining(const std::string& text) const;

  TempDir m_dir;
};

void drainAutoreleasePool();
void purgeRenderCaches();

}  // namespace render_test
