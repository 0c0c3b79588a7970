// @file Desktop settings of the silent sound stand-ins: how long sounds play, and whether a
// missing file fails.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace engine {

// Sounds play for the length configured for their file or cue, else the length in the file's
// header, else the default length. On the desktop most sound files are absent, so a missing
// file plays silently for the default length unless failing on missing files is asked for.
class SoundSettings {
 public:
  static constexpr int64_t kDefaultLengthMillis = 1000;
  // A configured length that never ends.
  static constexpr int64_t kEndless = -1;

  static SoundSettings* getInstance();

  // Back to the defaults (tests).
  void reset();

  int64_t defaultLengthMillis() const { return m_defaultLengthMillis; }
  void setDefaultLengthMillis(int64_t millis) { m_defaultLengthMillis = millis; }
  // A length for a file (full path or file name) or a cue name; kEndless for one that never ends.
  void setLengthMillis(const std::string& name, int64_t millis) { m_lengths[name] = millis; }

  bool failsMissingFiles() const { return m_failMissingFiles; }
  void setFailMissingFiles(bool fail) { m_failMissingFiles = fail; }

  // The full path of a sound file through the resource search order; "" when there is none.
  // A name under "assets/" is also looked up without that folder, the resource root.
  static std::string findFile(const std::string& name);
  // The length of a file asked for by `name` and found at `fullPath` ("" when missing).
  int64_t lengthOfFile(const std::string& name, const std::string& fullPath) const;
  // The configured length of `name`, its file name or its full path; false when none is.
  bool configuredLength(const std::string& name, int64_t& millis) const;

 private:
  SoundSettings() = default;

  int64_t m_defaultLengthMillis { kDefaultLengthMillis };
  std::map<std::string, int64_t> m_lengths;
  bool m_failMissingFiles { false };
};

}  // namespace engine
