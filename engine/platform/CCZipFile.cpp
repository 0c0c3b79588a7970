// @file A reader of zip archives through minizip.
#include "engine/platform/CCZipFile.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"

namespace {

namespace fs = std::filesystem;

// Opens a zip archive, lists its entries once and then serves them by name or unpacks them all
// into a folder. The constructor fills three linked structures: the entries, their positions in
// the archive at the same indices, and a map from name to index that readEntry() uses to jump
// straight to an entry. Extraction checks every name first, then resolves or makes the folders
// step by step before it writes a file. Reading moves the current entry of the one minizip handle,
// so calls must not overlap.
constexpr size_t kReadChunk = 64 * 1024;
// Declared sizes are not trusted for more than this much memory up front.
constexpr uint64_t kMaxReserve = 64ull * 1024 * 1024;

unzFile handleOf(void* archive) {
  return static_cast<unzFile>(archive);
}

// Keeps empty parts: "a/b/" gives "a", "b" and "", because the loop still runs when start equals
// the length.
std::vector<std::string> components(const std::string& name) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    parts.push_back(name.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Compares whole components, not characters, so "/data/game2" is not inside "/data/game"; a folder
// counts as inside itself. Both paths must already be resolved, since links and ".." are not
// interpreted here.
bool isInside(const fs::path& path, const fs::path& folder) {
  auto inner = path.begin();
  for (auto outer = folder.begin(); outer != folder.end(); ++outer, ++inner) {
    if (outer->empty()) continue;
    if (inner == path.end() || *inner != *outer) return false;
  }
  return true;
}

// Walks `relative` below `root` one folder at a time: a folder that exists must resolve inside
// the root (links are followed only to check that), one that does not is made there. `made` is
// the resolved innermost folder. False, with nothing made past the bad component, when a
// component leads out of the root, is not a folder, or cannot be made.
bool makeFoldersInside(const fs::path& root, const fs::path& relative, fs::path& made) {
  fs::path current = root;
  for (const fs::path& component : relative) {
    if (component.empty() || component == ".") continue;
    const fs::path next = current / component;
    std::error_code error;
    // symlink_status does not follow the link, so a dangling link counts as existing; canonical
    // then fails on it and the walk stops instead of trying to make a folder.
    const fs::file_status status = fs::symlink_status(next, error);
    if (!error && fs::exists(status)) {
      const fs::path resolved = fs::canonical(next, error);
      if (error || !isInside(resolved, root) || !fs::is_directory(resolved, error)) return false;
      current = resolved;
      continue;
    }
    if (!fs::create_directory(next, error) || error) return false;
    current = next;
  }
  made = current;
  return true;
}

}  // namespace

CCZipFile::CCZipFile(const std::string& path) : m_path(path) {
  m_archive = unzOpen64(path.c_str());
  if (!m_archive) {
    CCLog("CCZipFile: \"%s\" cannot be opened as a zip archive", path.c_str());
    return;
  }
  // A partly read list is dropped together with the handle, so isOpen() is false and no entry is
  // found.
  if (!listEntries()) {
    CCLog("CCZipFile: the entry list of \"%s\" is damaged", path.c_str());
    unzClose(handleOf(m_archive));
    m_archive = nullptr;
    m_entries.clear();
    m_positions.clear();
    m_index.clear();
  }
}

CCZipFile::~CCZipFile() {
  if (m_archive) unzClose(handleOf(m_archive));
}

bool CCZipFile::listEntries() {
  unzFile archive = handleOf(m_archive);
  // Zip entry names are at most 65535 bytes long.
  std::vector<char> name(65536);
  int status = unzGoToFirstFile(archive);
  while (status == UNZ_OK) {
    unz_file_info64 info {};
    if (unzGetCurrentFileInfo64(archive, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0, nullptr,
                                0) != UNZ_OK) {
      return false;
    }
    unz64_file_pos position {};
    if (unzGetFilePos64(archive, &position) != UNZ_OK) return false;
    Entry entry;
    entry.name.assign(name.data(), std::min<size_t>(info.size_filename, name.size() - 1));
    entry.size = info.uncompressed_size;
    entry.compressedSize = info.compressed_size;
    entry.isDirectory = !entry.name.empty() && entry.name.back() == '/';
    // Must come before the push: the size is still this entry's index and its name has not been
    // moved away. emplace keeps the first of duplicate names, so lookups by name reach that one.
    m_index.emplace(entry.name, m_entries.size());
    m_entries.push_back(std::move(entry));
    m_positions.push_back({ position.pos_in_zip_directory, position.num_of_file });
    status = unzGoToNextFile(archive);
  }
  // Any other status means the walk broke off before the end of the list.
  return status == UNZ_END_OF_LIST_OF_FILE;
}

bool CCZipFile::readEntry(const std::string& name, std::string& bytes) {
  bytes.clear();
  auto found = m_index.find(name);
  if (!m_archive || found == m_index.end()) {
    CCLog("CCZipFile: no entry \"%s\" in \"%s\"", name.c_str(), m_path.c_str());
    return false;
  }
  unzFile archive = handleOf(m_archive);
  unz64_file_pos position { m_positions[found->second].directoryOffset, m_positions[found->second].fileNumber };
  unz_file_info64 info {};
  if (unzGoToFilePos64(archive, &position) != UNZ_OK ||
      unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
    CCLog("CCZipFile: entry \"%s\" of \"%s\" cannot be found", name.c_str(), m_path.c_str());
    return false;
  }
  // Bit 0 of the zip flags marks an encrypted entry.
  if (info.flag & 1u) {
    CCLog("CCZipFile: entry \"%s\" of \"%s\" is encrypted", name.c_str(), m_path.c_str());
    return false;
  }
  if (unzOpenCurrentFile(archive) != UNZ_OK) {
    CCLog("CCZipFile: entry \"%s\" of \"%s\" cannot be opened", name.c_str(), m_path.c_str());
    return false;
  }
  // Reserving is only a head start: an entry declared as 200 MiB reserves 64 MiB, and append()
  // grows the rest as data really arrives.
  bytes.reserve(static_cast<size_t>(std::min<uint64_t>(info.uncompressed_size, kMaxReserve)));
  std::vector<char> chunk(kReadChunk);
  int read = 0;
  while ((read = unzReadCurrentFile(archive, chunk.data(), static_cast<unsigned>(chunk.size()))) > 0) {
    bytes.append(chunk.data(), static_cast<size_t>(read));
  }
  // minizip reports a checksum mismatch when the entry is closed, so the close result counts as
  // much as the last read. The size check catches data that ends early: 8 bytes where 10 are
  // declared are refused.
  const int closed = unzCloseCurrentFile(archive);
  if (read < 0 || closed != UNZ_OK || bytes.size() != info.uncompressed_size) {
    CCLog("CCZipFile: entry \"%s\" of \"%s\" is damaged", name.c_str(), m_path.c_str());
    bytes.clear();
    return false;
  }
  return true;
}

unsigned char* CCZipFile::getFileData(const std::string& name, unsigned long* size) {
  if (size) *size = 0;
  std::string bytes;
  if (!readEntry(name, bytes)) return nullptr;
  // The extra byte holds the NUL, so an empty entry still gives a non-null buffer, with size 0.
  auto* data = new unsigned char[bytes.size() + 1];
  std::copy(bytes.begin(), bytes.end(), data);
  data[bytes.size()] = 0;
  if (size) *size = static_cast<unsigned long>(bytes.size());
  return data;
}

bool CCZipFile::isSafeEntryName(const std::string& name) {
  if (name.empty() || name.front() == '/') return false;
  if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
  if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) return false;
  // Only a whole ".." component is refused: "a..b" passes, while "a/../b" fails although it would
  // end inside the folder.
  for (const std::string& part : components(name)) {
    if (part == "..") return false;
  }
  return true;
}

bool CCZipFile::extractTo(const std::string& folder) {
  if (!m_archive) return false;
  bool safe = true;
  for (const Entry& entry : m_entries) {
    if (isSafeEntryName(entry.name)) continue;
    CCLog("CCZipFile: entry \"%s\" of \"%s\" refused: its name leaves the target folder", entry.name.c_str(),
          m_path.c_str());
    safe = false;
  }
  if (!safe) return false;
  // The folder must exist before extractEntry() runs, because canonical() fails on a missing path.
  if (!CCFileUtils::createDirectories(folder)) {
    CCLog("CCZipFile: folder \"%s\" cannot be created", folder.c_str());
    return false;
  }
  for (const Entry& entry : m_entries) {
    if (!extractEntry(entry, folder)) return false;
  }
  return true;
}

bool CCZipFile::extractEntry(const Entry& entry, const std::string& folder) {
  std::error_code error;
  const fs::path root = fs::canonical(folder, error);
  if (error) {
    CCLog("CCZipFile: folder \"%s\" cannot be read", folder.c_str());
    return false;
  }
  const fs::path relative = fs::path(entry.name).lexically_normal();
  // A directory entry such as "docs/" is walked in full, while "docs/a.txt" walks only "docs"; a
  // top-level file has an empty parent and lands in the root.
  const fs::path relativeParent = entry.isDirectory ? relative : relative.parent_path();
  fs::path parent;
  // Each folder on the way is checked before the next is made: a link already in the folder
  // could lead a safe name elsewhere, and nothing may be created where it points.
  if (!makeFoldersInside(root, relativeParent, parent)) {
    CCLog("CCZipFile: entry \"%s\" of \"%s\" refused: it leads outside the target folder", entry.name.c_str(),
          m_path.c_str());
    return false;
  }
  const fs::path target = parent / relative.filename();
  if (entry.isDirectory) return true;
  std::string bytes;
  if (!readEntry(entry.name, bytes)) return false;
  if (!CCFileUtils::writeFileAtomically(target.string(), bytes)) {
    CCLog("CCZipFile: \"%s\" cannot be written", target.string().c_str());
    return false;
  }
  return true;
}
