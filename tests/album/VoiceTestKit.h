// @file What the voice-download tests share: voice archives made by the zip tool, the voice list's answer, stored voice versions.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace albumtest {

// Whether the zip tool is installed (the tests that make archives are skipped without it).
bool hasZipTool();

// A scratch folder of its own beside the sandbox, removed with the object.
class ArchiveMaker {
 public:
  ArchiveMaker();
  ~ArchiveMaker();
  ArchiveMaker(const ArchiveMaker&) = delete;
  ArchiveMaker& operator=(const ArchiveMaker&) = delete;

  // The bytes of an archive made by the zip tool, run in a folder that holds the files under
  // their names (a name may climb out of it, as "../x" does, and is stored as given).
  std::string zip(const std::vector<std::pair<std::string, std::string>>& files);

 private:
  std::filesystem::path m_folder;
};

// One archive of the voice list's answer.
struct OfferedVoice {
  int characterId { 0 };
  int voiceGroupType { 0 };
  int version { 0 };
  std::string signedUrl;
};

// The accepted answer of "/data/character/voice/get2" offering the archives.
std::string voiceListReply(const std::vector<OfferedVoice>& voices);

void storeVoiceVersion(int characterId, int voiceGroupType, int version);
// The device's version of a character's voice group; 0 when no row is stored.
int storedVoiceVersion(int characterId, int voiceGroupType);

}  // namespace albumtest
