// @file Helpers of the render tests.
#include "render/RenderFixtures.h"

#include <jpeglib.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/render/CCShaderCache.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/render/CCTextureCache.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/ContentScale.h"
#include "engine/render/MatrixStack.h"

namespace render_test {

// Gives the render tests a private folder, image files with known pixels and a fresh set of shared
// objects. ResourceTest::SetUp purges the caches, points the file search at the folder and clears
// the log; a test then writes its files and loads them by relative name, and TearDown purges
// again. mkdtemp replaces the X characters in place, so it needs a writable string, and on failure
// the path stays empty.
TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "render_test_XXXXXX").string();
  char* made = mkdtemp(&pattern[0]);
  if (made) m_path = made;
}

TempDir::~TempDir() {
  // The error_code overload reports a failed removal without throwing, which matters in a
  // destructor. The empty check skips a folder that was never made.
  std::error_code error;
  if (!m_path.empty()) std::filesystem::remove_all(m_path, error);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
  // Names such as ui/sheet.plist need their subfolder first, as an ofstream does not create
  // folders.
  std::filesystem::create_directories(std::filesystem::path(file(name)).parent_path());
  std::ofstream out(file(name), std::ios::binary);
  out << bytes;
}

void writePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba,
              bool withAlpha) {
  // A fatal assertion leaves only this function, so the caller's test carries on after a failure
  // here.
  ASSERT_EQ(rgba.size(), static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  std::string error;
  ASSERT_TRUE(engine::ImageCodec::writePNG(path, rgba.data(), width, height, withAlpha, error)) << error;
}

void writeJpeg(const std::string& path, int width, int height, const std::vector<unsigned char>& rgb, int quality) {
  FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  // The error handler must be in place before jpeg_create_compress, which may already report
  // errors through it.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // Rows are packed without padding: at width 4, row 2 starts at byte 2 * 4 * 3 = 24.
    // jpeg_write_scanlines advances next_scanline, which ends the loop.
    JSAMPROW row = const_cast<unsigned char*>(&rgb[static_cast<size_t>(info.next_scanline) * width * 3]);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(file);
}

std::vector<unsigned char> solid(int width, int height, unsigned char r, unsigned char g, unsigned char b,
                                 unsigned char a) {
  std::vector<unsigned char> pixels;
  for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {r, g, b, a});
  return pixels;
}

void drainAutoreleasePool() {
  CCAutoreleasePool::getInstance()->clear();
}

void purgeRenderCaches() {
  // The pool goes first, so that references still waiting in it are dropped before the caches are.
  drainAutoreleasePool();
  CCSpriteFrameCache::purgeSharedSpriteFrameCache();
  CCTextureCache::purgeSharedTextureCache();
  CCShaderCache::purgeSharedShaderCache();
}

void ResourceTest::SetUp() {
  // An empty path means mkdtemp failed, and the search path below would then become the root
  // folder.
  ASSERT_FALSE(m_dir.path().empty());
  purgeRenderCaches();
  CCFileUtils::purgeFileUtils();
  CCFileUtils::sharedFileUtils()->setSearchPaths({m_dir.path() + "/"});
  engine::ContentScale::set(1.f);
  engine::MatrixStack::reset();
  // Clearing comes last, so messages logged during the set-up do not count in a test.
  engine::LogRecorder::getInstance()->clear();
}

void ResourceTest::TearDown() {
  purgeRenderCaches();
  CCFileUtils::purgeFileUtils();
  engine::ContentScale::set(1.f);
}

size_t ResourceTest::errorsContaining(const std::string& text) const {
  size_t count = 0;
  for (const std::string& line : engine::LogRecorder::getInstance()->lines(engine::LogLevel::Error)) {
    // A line counts once, however often the text occurs in it.
    if (line.find(text) != std::string::npos) ++count;
  }
  return count;
}

}  // namespace render_test
