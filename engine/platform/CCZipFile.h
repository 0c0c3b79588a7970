// @file A reader of zip archives (minizip): entry list, entry bytes, and extraction that refuses escaping names.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// One open archive. Not thread-safe: use an instance from one thread at a time.
class CCZipFile {
 public:
  struct Entry {
    std::string name;
    uint64_t size { 0 };
    uint64_t compressedSize { 0 };
    bool isDirectory { false };
  };

  // Opens the archive at a full path; isOpen() tells whether it could be read as a zip.
  explicit CCZipFile(const std::string& path);
  ~CCZipFile();
  CCZipFile(const CCZipFile&) = delete;
  CCZipFile& operator=(const CCZipFile&) = delete;

  bool isOpen() const { return m_archive != nullptr; }
  const std::string& getPath() const { return m_path; }

  // Every entry, in the archive's order.
  const std::vector<Entry>& getEntries() const { return m_entries; }
  bool fileExists(const std::string& name) const { return m_index.count(name) != 0; }

  // The entry's bytes. False, with a log line, when it is missing, encrypted or damaged
  // (its checksum does not match).
  bool readEntry(const std::string& name, std::string& bytes);
  // The entry's bytes in a buffer allocated with new[] that the caller delete[]s; null and
  // size 0 when it cannot be read.
  unsigned char* getFileData(const std::string& name, unsigned long* size);

  // Writes every entry under `folder` (created when missing), replacing files atomically.
  // An archive with any entry whose name is unsafe (see isSafeEntryName) is refused as a
  // whole with a log line per bad name, before anything is written. False also when an
  // entry cannot be read or written; the entries before it stay written.
  bool extractTo(const std::string& folder);

  // A relative path that stays inside the folder it is extracted to: not empty, no leading
  // "/", no drive letter, no "\" and no ".." component.
  static bool isSafeEntryName(const std::string& name);

 private:
  struct Position {
    uint64_t directoryOffset { 0 };
    uint64_t fileNumber { 0 };
  };

  bool listEntries();
  bool extractEntry(const Entry& entry, const std::string& folder);

  std::string m_path;
  void* m_archive { nullptr };
  std::vector<Entry> m_entries;
  std::vector<Position> m_positions;
  std::unordered_map<std::string, size_t> m_index;
};
