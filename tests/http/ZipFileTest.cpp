// @file The zip reader: listing, reading and extracting archives made here with minizip, and refusing names that escape.
#include <gtest/gtest.h>

#include <minizip/zip.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/CCLog.h"
#include "engine/platform/CCZipFile.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::TempDir;

// One entry to put into a test archive. A name ending in "/" with no bytes makes a folder entry.
struct ZipItem {
  std::string name;
  std::string bytes;
  bool stored { false };  // no compression, so that the test can find and damage the bytes
};

// Writes a zip archive with the items, in order.
std::string writeZip(const std::string& path, const std::vector<ZipItem>& items) {
  // This mode starts a new archive and replaces a file of that name, which a test relies on when
  // it writes the same path in a loop.
  zipFile archive = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
  // returns a string; the next line does the early return.
  EXPECT_NE(nullptr, archive);
  if (!archive) return path;
  for (const ZipItem& item : items) {
    zip_fileinfo info {};
    // Method 0 stores the bytes unchanged, so they can be found again in the archive file.
    EXPECT_EQ(ZIP_OK, zipOpenNewFileInZip64(archive, item.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                            item.stored ? 0 : Z_DEFLATED, item.stored ? 0 : Z_DEFAULT_COMPRESSION,
                                            0));
    // Without bytes the entry is still opened and closed, so folders and empty files are listed
    // too.
    if (!item.bytes.empty()) {
      EXPECT_EQ(ZIP_OK, zipWriteInFileInZip(archive, item.bytes.data(), static_cast<unsigned>(item.bytes.size())));
    }
    zipCloseFileInZip(archive);
  }
  // Closing writes the central directory, which a reader needs to find the entries.
  zipClose(archive, nullptr);
  return path;
}

// Lists all that lies below the folder, with relative paths and a slash after folders. Sorting is
// needed because the iterator promises no order.
std::vector<std::string> filesUnder(const std::string& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    found.push_back(fs::relative(entry.path(), folder).string() + (entry.is_directory() ? "/" : ""));
  }
  std::sort(found.begin(), found.end());
  return found;
}

class ZipFileTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::LogRecorder::getInstance()->clear(); }
  TempDir m_folder { "game-zip" };
};

TEST_F(ZipFileTest, ListsReadsAndExtractsEveryEntry) {
  // The length keeps the zero bytes, which would otherwise end the text at once. They show that
  // entries are handled as binary data.
  const std::string binary("\x00\x01\xff\x00zip", 7);
  // One repeated character shrinks well, so the compressed size below is sure to be smaller.
  const std::string big(200000, 'q');
  const std::string path = writeZip(m_folder.file("res.zip"), {
    { "a.txt", "alpha" },
    { "dir/", "" },
    { "dir/b.bin", binary },
    { "dir/sub/c.txt", big },
    { "empty.txt", "" },
  });
  CCZipFile zip(path);
  ASSERT_TRUE(zip.isOpen());

  std::vector<std::string> names;
  for (const CCZipFile::Entry& entry : zip.getEntries()) names.push_back(entry.name);
  EXPECT_EQ((std::vector<std::string> { "a.txt", "dir/", "dir/b.bin", "dir/sub/c.txt", "empty.txt" }), names);
  EXPECT_TRUE(zip.getEntries()[1].isDirectory);
  EXPECT_EQ(big.size(), zip.getEntries()[3].size);
  EXPECT_LT(zip.getEntries()[3].compressedSize, zip.getEntries()[3].size);
  EXPECT_TRUE(zip.fileExists("dir/b.bin"));
  // The full path in the archive is needed; the bare file name does not match.
  EXPECT_FALSE(zip.fileExists("b.bin"));

  std::string bytes;
  ASSERT_TRUE(zip.readEntry("dir/b.bin", bytes));
  EXPECT_EQ(binary, bytes);
  // The same string is used again, so this also shows that a read replaces the old content and
  // does not append.
  ASSERT_TRUE(zip.readEntry("dir/sub/c.txt", bytes));
  EXPECT_EQ(big, bytes);
  unsigned long size = 0;
  unsigned char* data = zip.getFileData("a.txt", &size);
  ASSERT_NE(nullptr, data);
  EXPECT_EQ("alpha", std::string(reinterpret_cast<char*>(data), size));
  // The buffer belongs to the caller and is released with delete[].
  delete[] data;

  const std::string target = m_folder.file("out/");
  ASSERT_TRUE(zip.extractTo(target));
  // "dir/sub/" has no entry in the archive; it is made because "dir/sub/c.txt" needs it.
  EXPECT_EQ((std::vector<std::string> { "a.txt", "dir/", "dir/b.bin", "dir/sub/", "dir/sub/c.txt", "empty.txt" }),
            filesUnder(target));
  EXPECT_EQ(binary, m_folder.read("out/dir/b.bin"));
  EXPECT_EQ(big, m_folder.read("out/dir/sub/c.txt"));

  // Extracting again replaces what is there.
  m_folder.write("out/a.txt", "changed");
  ASSERT_TRUE(zip.extractTo(target));
  EXPECT_EQ("alpha", m_folder.read("out/a.txt"));
}

TEST_F(ZipFileTest, MissingEntriesAndNonArchivesFailWithALogLine) {
  CCZipFile zip(writeZip(m_folder.file("one.zip"), { { "a.txt", "alpha" } }));
  // Filled beforehand to show that a failed read empties the output; the 99 below does the same
  // for the size.
  std::string bytes = "stale";
  EXPECT_FALSE(zip.readEntry("missing.txt", bytes));
  EXPECT_TRUE(bytes.empty());
  unsigned long size = 99;
  EXPECT_EQ(nullptr, zip.getFileData("missing.txt", &size));
  EXPECT_EQ(0u, size);
  // One line from readEntry and one from getFileData.
  EXPECT_EQ(2u, engine::LogRecorder::getInstance()->countContaining("no entry \"missing.txt\""));

  const std::string notZip = m_folder.write("text.zip", "this is not an archive");
  // One file exists but is no archive, the other does not exist; both must end the same way.
  const std::string cases[] = { notZip, m_folder.file("absent.zip") };
  for (const std::string& path : cases) {
    SCOPED_TRACE(path);
    CCZipFile broken(path);
    EXPECT_FALSE(broken.isOpen());
    EXPECT_TRUE(broken.getEntries().empty());
    EXPECT_FALSE(broken.extractTo(m_folder.file("never/")));
  }
  EXPECT_FALSE(fs::exists(m_folder.file("never")));
  // Two lines for two paths: the message comes once per archive, and the later calls on it do not
  // repeat it.
  EXPECT_EQ(2u, engine::LogRecorder::getInstance()->countContaining("cannot be opened as a zip archive"));
}

TEST_F(ZipFileTest, DamagedEntryDataIsRefused) {
  const std::string content = "0123456789abcdefghijklmnopqrstuvwxyz";
  const std::string path = writeZip(m_folder.file("damaged.zip"), { { "ok.txt", "fine" }, { "bad.txt", content, true } });
  std::string archive = m_folder.read("damaged.zip");
  const size_t at = archive.find(content);
  ASSERT_NE(std::string::npos, at);
  // Changes the character "5" to "#". The length stays the same, so offsets and sizes still fit
  // and only the recorded checksum no longer matches.
  archive[at + 5] = '#';
  m_folder.write("damaged.zip", archive);

  CCZipFile zip(path);
  // The directory of the archive is untouched, so opening succeeds and the damage shows only when
  // the entry is read.
  ASSERT_TRUE(zip.isOpen());
  std::string bytes;
  EXPECT_TRUE(zip.readEntry("ok.txt", bytes));
  EXPECT_FALSE(zip.readEntry("bad.txt", bytes));
  EXPECT_TRUE(bytes.empty());
  // Counted before extractTo, which meets the same entry again.
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("\"bad.txt\" of"));
  EXPECT_FALSE(zip.extractTo(m_folder.file("out/")));
  // A failed entry leaves no partial file behind.
  EXPECT_FALSE(fs::exists(m_folder.file("out/bad.txt")));
}

TEST_F(ZipFileTest, EntryNamesThatLeaveTheFolderAreRecognised) {
  // Two dots count only as a whole path part: "a..b.txt" and "dir/..hidden" pass, "dir/.." does
  // not. Backslashes are treated as separators, and a leading slash, a drive letter or an empty
  // name is refused.
  const std::pair<const char*, bool> names[] = {
    { "a.txt", true },          { "dir/sub/c.png", true },    { "./a.txt", true },
    { "a..b.txt", true },        { "dir/..hidden", true },      { "dir/", true },
    { "", false },               { "/etc/passwd", false },      { "../up.txt", false },
    { "dir/../../up.txt", false }, { "dir/..", false },         { "..", false },
    { "dir\\..\\up.txt", false }, { "C:up.txt", false },        { "c:/windows/up.txt", false },
  };
  for (const auto& [name, safe] : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(safe, CCZipFile::isSafeEntryName(name));
  }
}

// An archive with one escaping name is refused as a whole: nothing is written anywhere.
TEST_F(ZipFileTest, ZipSlipArchiveIsRefusedBeforeAnythingIsWritten) {
  const char* evilNames[] = { "../evil.txt", "dir/../../evil.txt", "/tmp/evil-absolute.txt", "..\\evil.txt" };
  for (const char* evil : evilNames) {
    SCOPED_TRACE(evil);
    engine::LogRecorder::getInstance()->clear();
    // A new folder for each name, so the listing below shows only what this round wrote.
    TempDir folder { "game-zip-slip" };
    // The good entry comes first, so checking names one by one while extracting would already have
    // written it; the names must all be checked beforehand.
    const std::string path = writeZip(folder.file("slip.zip"), { { "good.txt", "good" }, { evil, "evil" } });
    CCZipFile zip(path);
    ASSERT_TRUE(zip.isOpen());
    EXPECT_FALSE(zip.extractTo(folder.file("target/")));
    EXPECT_FALSE(fs::exists(folder.file("target")));
    EXPECT_EQ((std::vector<std::string> { "slip.zip" }), filesUnder(folder.path()));
    EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining(std::string("entry \"") + evil + "\""));
    EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("refused"));
  }
  EXPECT_FALSE(fs::exists("/tmp/evil-absolute.txt"));
}

// A link already in the target folder does not let a safe-looking name write elsewhere.
TEST_F(ZipFileTest, LinkInTheTargetFolderIsNotFollowedOutside) {
  TempDir outside { "game-zip-outside" };
  fs::create_directories(m_folder.file("target"));
  // The entry name below has no ".." and passes the name check, so only a look at the real folder
  // on disk can reveal where it leads.
  fs::create_directory_symlink(outside.path(), m_folder.file("target/link"));
  CCZipFile zip(writeZip(m_folder.file("link.zip"), { { "link/escaped.txt", "evil" } }));
  EXPECT_FALSE(zip.extractTo(m_folder.file("target/")));
  EXPECT_FALSE(fs::exists(outside.file("escaped.txt")));
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("leads outside the target folder"));
}

// A folder below a link is never made where the link points, for a file or a folder entry; the
// folders before the link still come inside the target.
TEST_F(ZipFileTest, NoFolderIsMadeBeyondALinkInTheTargetFolder) {
  TempDir outside { "game-zip-outside" };
  fs::create_directories(m_folder.file("target"));
  fs::create_directory_symlink(outside.path(), m_folder.file("target/lnk"));
  // The first name is a file whose parent would have to be made beyond the link, the second a
  // folder entry that would be made there itself.
  for (const char* name : { "lnk/newdir/f", "lnk/newdir/deeper/" }) {
    SCOPED_TRACE(name);
    CCZipFile zip(writeZip(m_folder.file("nested.zip"), { { "inside/ok.txt", "fine" }, { name, "evil" } }));
    EXPECT_FALSE(zip.extractTo(m_folder.file("target/")));
    EXPECT_FALSE(fs::exists(outside.file("newdir")));
    EXPECT_TRUE(fs::is_empty(outside.path()));
    // Unlike a bad name, a link is met only during extraction, so the entry before it has already
    // been written and stays.
    EXPECT_TRUE(fs::exists(m_folder.file("target/inside/ok.txt")));
  }
}

}  // namespace
