// @file Fuzz target of the engine's readers of outside data: JSON text, property lists and zip archives.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/base/CCArray.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCZipFile.h"

namespace {

// One scratch file for the readers that take a path.
const std::string& scratchPath() {
  // Runs on first use only. mkstemp creates the file and writes its final name into pattern; only
  // the name is needed, so the descriptor is closed at once.
  static const std::string path = [] {
    char pattern[] = "/tmp/engine-parsers-fuzz-XXXXXX";
    const int descriptor = ::mkstemp(pattern);
    if (descriptor >= 0) ::close(descriptor);
    engine::LogRecorder::getInstance()->setEcho(false);
    return std::string(pattern);
  }();
  return path;
}

// Replaces the previous contents. The stream closes on return, so the bytes are in the file before
// a reader opens it.
void writeScratch(const std::string& bytes) {
  std::ofstream out(scratchPath(), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void fuzzJson(const std::string& text) {
  CCJSONConverter* converter = CCJSONConverter::sharedConverter();
  if (CCDictionary* dictionary = converter->dictionaryFrom(text.c_str())) {
    char* printed = converter->strFrom(dictionary);
    if (!converter->dictionaryFrom(printed)) std::abort();  // what was written must read back
    // strFrom hands over a buffer that the caller must release with free, not delete.
    std::free(printed);
  }
  if (CCArray* array = converter->arrayFrom(text.c_str())) std::free(converter->strFrom(array));
}

void fuzzPlist(const std::string& bytes) {
  writeScratch(bytes);
  if (CCDictionary* dictionary = CCDictionary::createWithContentsOfFile(scratchPath().c_str())) {
    dictionary->writeToFile(scratchPath().c_str());
    CCDictionary::createWithContentsOfFile(scratchPath().c_str());
  }
  // Reads the file as rewritten above if the bytes gave a dictionary, and the raw input otherwise.
  CCArray::createWithContentsOfFile(scratchPath().c_str());
}

void fuzzZip(const std::string& bytes) {
  writeScratch(bytes);
  CCZipFile zip(scratchPath());
  std::string entry;
  for (const CCZipFile::Entry& one : zip.getEntries()) {
    CCZipFile::isSafeEntryName(one.name);
    // Runs for every entry, whatever the name check answered.
    zip.readEntry(one.name, entry);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first byte picks the reader and the rest is its input: 7 % 3 is 1, a property list. An
  // empty input has no such byte, and size - 1 would wrap around.
  if (size == 0) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  engine::LogRecorder::getInstance()->clear();
  switch (data[0] % 3) {
    case 0:
      fuzzJson(bytes);
      break;
    case 1:
      fuzzPlist(bytes);
      break;
    default:
      fuzzZip(bytes);
      break;
  }
  CCAutoreleasePool::getInstance()->clear();
  return 0;
}
