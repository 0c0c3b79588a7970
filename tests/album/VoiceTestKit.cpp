// @file The voice-download tests' archives, answers and versions.
#include "tests/album/VoiceTestKit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <stdlib.h>

#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "tests/api/ApiTestSupport.h"

namespace albumtest {

namespace fs = std::filesystem;

namespace {

// Supplies both ends of a voice download: zip archives as byte strings, the JSON answer that
// offers them, and version rows in the local data. An ArchiveMaker owns one scratch folder for its
// lifetime, and each zip() call rebuilds the same work folder and archive path there before
// returning a copy of the bytes. The version helpers write and read rows through the same shared
// OResouceData.
Data::OResouceData* versions() { return Data::OtherDataManager::sharedManager()->getOResouceData(); }

}  // namespace

bool hasZipTool() { return std::system("command -v zip >/dev/null 2>&1") == 0; }

ArchiveMaker::ArchiveMaker() {
  std::string pattern = (fs::temp_directory_path() / "voice-zip-XXXXXX").string();
  // mkdtemp replaces the X's inside the buffer, so pattern already holds the real folder name when
  // it is copied.
  if (mkdtemp(pattern.data())) m_folder = pattern;
  EXPECT_FALSE(m_folder.empty()) << "no scratch folder for the archives";
}

ArchiveMaker::~ArchiveMaker() {
  std::error_code error;
  if (!m_folder.empty()) fs::remove_all(m_folder, error);
}

std::string ArchiveMaker::zip(const std::vector<std::pair<std::string, std::string>>& files) {
  const fs::path source = m_folder / "work" / "pack";
  const fs::path archive = m_folder / "voice.zip";
  std::error_code error;
  // The zip tool adds to an archive that already exists, so without this clean-up entries of an
  // earlier call would turn up in the new bytes.
  fs::remove_all(m_folder / "work", error);
  fs::remove(archive, error);
  std::string names;
  for (const auto& file : files) {
    // "../x" resolves to work/x, still inside the scratch folder, while the command below gets the
    // name unchanged. At least one name must stay inside pack, because only create_directories
    // makes the folder that cd enters.
    const fs::path path = (source / file.first).lexically_normal();
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << file.second;
    names += " '" + file.first + "'";
  }
  const std::string command = "cd '" + source.string() + "' && zip -q '" + archive.string() + "'" + names;
  EXPECT_EQ(0, std::system(command.c_str())) << command;
  std::ifstream in(archive, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string voiceListReply(const std::vector<OfferedVoice>& voices) {
  std::string list;
  for (const OfferedVoice& voice : voices) {
    // Values are pasted in without JSON escaping, so signedUrl must hold no quote or backslash.
    list += std::string(list.empty() ? "" : ",") + "{\"characterId\":" + std::to_string(voice.characterId) +
            ",\"voiceGroupType\":" + std::to_string(voice.voiceGroupType) + ",\"version\":" +
            std::to_string(voice.version) + ",\"signedUrl\":\"" + voice.signedUrl +
            "\",\"fileName\":\"voice\",\"extensionType\":\"zip\"}";
  }
  return apitest::okReply("\"characterVoiceResourceList\":[" + list + "]");
}

void storeVoiceVersion(int characterId, int voiceGroupType, int version) {
  ODLVoiceVer row;
  row.characterId = characterId;
  row.voiceGroupType = voiceGroupType;
  row.version = version;
  ASSERT_TRUE(versions()->setODLVoiceVer(row));
}

int storedVoiceVersion(int characterId, int voiceGroupType) {
  const ODLVoiceVer* row = versions()->getODLVoiceVer(characterId, voiceGroupType);
  // A stored version 0 reads the same as no row.
  return row ? row->version : 0;
}

}  // namespace albumtest
