// @file Fuzz target of the game clock's reading of the server's date-time texts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Classes/core/ZelvothTime.h"
#include "engine/base/CCLog.h"

namespace {

// 2000-01-01T00:00:00 and 2037-01-01T00:00:00 on the game clock's scale.
constexpr long kFirstChecked = 946684800;
constexpr long kLastChecked = 2114380800;

}  // namespace

// A text is read or refused without a fault; a refused text reads as 0 on both scales, and a
// time read from a text writes back into a text that reads as the same time.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::LogRecorder::getInstance()->setEcho(false);
    return true;
  }();
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::LogRecorder::getInstance()->clear();
  const long game = ZelvothTime::getTimeFromAPIFormatJST(text.c_str());
  const long utc = ZelvothTime::getTimeFromAPIFormatUTC(text.c_str());
  const bool refused = engine::LogRecorder::getInstance()->countContaining("is not a server date-time text") > 0;
  if (refused && (game != 0 || utc != 0)) std::abort();
  if (refused || game < kFirstChecked || game >= kLastChecked) return 0;
  const std::string written = ZelvothTime::getAPIFormat(game);
  if (ZelvothTime::getTimeFromAPIFormatJST(written.c_str()) != game) std::abort();
  return 0;
}
