// @file Fuzz target of the story script path: line loading, then every line decoded into its record.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Classes/ccb/scene/novelScript/NovelCommandTable.h"
#include "Classes/ccb/scene/novelScript/NovelScriptLoader.h"
#include "engine/base/CCLog.h"

namespace {

// Reads the record's bytes, so that the sanitizers see any write past it.
void touch(ECmdType /*code*/, void* record) {
  volatile unsigned char sum = 0;
  const auto* bytes = static_cast<const unsigned char*>(record);
  for (size_t i = 0; i < sizeof(CmdSelect); ++i) sum = static_cast<unsigned char>(sum + bytes[i]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (engine::LogRecorder::getInstance()->setEcho(false), true);
  (void)quiet;
  static auto script = std::make_unique<ScriptInformation_tag>();
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (loadScriptBytes(bytes, "fuzz.spt", script.get()) != 1) return 0;
  // "message" and "goto" move the current line; a goto back may loop, so the steps are bounded.
  int steps = 0;
  for (script->currentLine = 0; script->currentLine < script->lineCount && steps < 4 * ScriptInformation_tag::kMaxLines;
       ++script->currentLine, ++steps) {
    decodeScript(script.get(), &touch);
  }
  return 0;
}
