// @file The resource pipeline over loopback: 50 MB of archives downloaded and unpacked with overlap, against download alone and unpack alone.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <minizip/zip.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Classes/network/ResourceManager.h"
#include "Classes/network/ResourcesDownloader.h"
#include "engine/platform/CCFileUtils.h"

namespace {

constexpr int kArchives = 10;
// Only sets the size of an entry; how many entries an archive gets depends on the file size
// reached in makeArchive.
constexpr int kEntriesPerArchive = 8;
constexpr size_t kArchiveBytes = 5 * 1024 * 1024;

using Clock = std::chrono::steady_clock;

// Bytes that deflate about in half, so that unpacking costs what a real image archive does.
std::string entryBytes(std::mt19937& random, size_t size) {
  std::string bytes(size, '\0');
  // Each byte is one of 32 equally likely values, sixteen from 'a' upwards with or without 64
  // added, so it carries 5 bits of information in 8.
  for (char& byte : bytes) byte = static_cast<char>('a' + random() % 16 + (random() % 2) * 64);
  return bytes;
}

std::string makeArchive(const std::string& path, int index, std::mt19937& random) {
  zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
  size_t written = 0;
  // Entries are added until the file reaches kArchiveBytes, so an archive ends somewhat above 5
  // MiB and not exactly on it.
  for (int entry = 0; written < kArchiveBytes; ++entry) {
    // Both the folder and the file name carry the archive's index, so no two archives unpack to
    // the same path.
    const std::string name = "pack" + std::to_string(index) + "/image/e" + std::to_string(index) + "_" +
                             std::to_string(entry) + ".png";
    // 5,242,880 / 8 * 2 gives 1,310,720 bytes before compression.
    const std::string bytes = entryBytes(random, kArchiveBytes / kEntriesPerArchive * 2);
    zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6);
    zipWriteInFileInZip(archive, bytes.data(), static_cast<unsigned>(bytes.size()));
    zipCloseFileInZip(archive);
    // A second handle opened at the end of the file gives its size while the archive is still open
    // for writing.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    written = static_cast<size_t>(in.tellg());
  }
  // Closing writes the archive's central directory, so the file can be read back only after this.
  zipClose(archive, nullptr);
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A loopback HTTP server holding the archives, and a writable root in a temporary folder.
class PipelineFixture {
 public:
  PipelineFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "resource_pipeline_XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so the folder path is taken from the
    // pattern afterwards.
    if (!mkdtemp(pattern.data())) std::abort();
    m_folder = pattern + "/";
    std::filesystem::create_directories(m_folder + "root");
    CCFileUtils::sharedFileUtils()->setWritablePath(m_folder + "root/");
    // The fixed seed gives the same archives in every run, and sharing one generator makes them
    // differ from each other.
    std::mt19937 random(7);
    for (int index = 0; index < kArchives; ++index) {
      m_archives.push_back(makeArchive(m_folder + "a.zip", index, random));
      std::filesystem::remove(m_folder + "a.zip");
      m_totalBytes += m_archives.back().size();
    }
    // The handler runs on the server's threads and reads m_archives without a lock, so the list
    // must be complete before listening starts and stay unchanged afterwards.
    m_server.Get(R"(/files/a(\d+)\.zip)", [this](const httplib::Request& request, httplib::Response& response) {
      const size_t index = std::stoul(request.matches[1]);
      response.set_content(m_archives.at(index), "application/zip");
    });
    // The system picks a free port. Binding before the thread starts means m_port is known before
    // urls() can be called.
    m_port = m_server.bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~PipelineFixture() {
    // Listening returns only after stop, so joining first would wait forever. The folder goes
    // last, when nothing is served any more.
    m_server.stop();
    m_thread.join();
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
  }
  std::vector<std::string> urls() const {
    std::vector<std::string> list;
    for (int index = 0; index < kArchives; ++index) {
      list.push_back("http://127.0.0.1:" + std::to_string(m_port) + "/files/a" + std::to_string(index) + ".zip?sig=x");
    }
    return list;
  }
  const std::vector<std::string>& archives() const { return m_archives; }
  size_t totalBytes() const { return m_totalBytes; }
  // Empties the root but keeps the directory itself, which stays set as the writable path.
  void clearRoot() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder + "root")) std::filesystem::remove_all(entry, ignored);
  }

 private:
  std::string m_folder;
  std::vector<std::string> m_archives;
  size_t m_totalBytes { 0 };
  httplib::Server m_server;
  int m_port { 0 };
  std::thread m_thread;
};

PipelineFixture& fixture() {
  static PipelineFixture instance;
  return instance;
}

// Runs a downloader over every archive with `save` until all are saved; the wall time in seconds.
double runDownloader(const Data::ResourcesDownloader::SaveFunction& save) {
  Data::ResourcesDownloader downloader;
  downloader.setDownloadUrls(fixture().urls());
  // An empty function leaves the downloader's own saving in place, which is how the full pipeline
  // is run.
  if (save) downloader.setSaveFunction(save);
  const auto start = Clock::now();
  // The clock starts after the setup. The wait polls every 200 microseconds, which is also about
  // how late the end can be noticed, and it stops on giving up too, so a failed download does not
  // hang the run.
  downloader.beginUpdate();
  while (!downloader.isComplete() && !downloader.hasGivenUp()) std::this_thread::sleep_for(std::chrono::microseconds(200));
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double unpackAlone() {
  Data::ResourceManager* files = Data::ResourceManager::sharedResourceManager();
  const auto start = Clock::now();
  int index = 0;
  for (const std::string& archive : fixture().archives()) {
    files->saveFile(archive.data(), archive.size(), "a" + std::to_string(index++) + ".zip");
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Download alone (bodies dropped), unpack alone (from memory), then the overlapped pipeline;
// the figure is the pipeline's time over the longer of the two.
void BM_ResourcePipeline(benchmark::State& state) {
  // Builds the archives and starts the server before the first measurement.
  fixture();
  double download = 0;
  double unpack = 0;
  double pipeline = 0;
  for (auto _ : state) {
    // Returning true counts the body as saved, so only the transfer is measured.
    download = runDownloader([](const void*, size_t, const std::string&) { return true; });
    // Cleared after every step, so that each one starts with an empty root.
    fixture().clearRoot();
    unpack = unpackAlone();
    fixture().clearRoot();
    pipeline = runDownloader(nullptr);
    fixture().clearRoot();
    // Only the pipeline's time is reported as the benchmark's own; the other two appear as
    // counters.
    state.SetIterationTime(pipeline);
  }
  // The counters show the last iteration, as each pass overwrites the three times.
  state.counters["download_s"] = download;
  state.counters["unpack_s"] = unpack;
  state.counters["pipeline_s"] = pipeline;
  // With 0.4 s of download, 1.0 s of unpacking and 1.1 s for the pipeline this is 1.1; the two
  // steps one after the other would give 1.4.
  state.counters["ratio_to_longer"] = pipeline / std::max(download, unpack);
  state.counters["MB"] = static_cast<double>(fixture().totalBytes()) / (1024 * 1024);
}

BENCHMARK(BM_ResourcePipeline)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
