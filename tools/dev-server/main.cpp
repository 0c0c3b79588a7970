// @file dev-server: the stand-in game server of the desktop road, on 127.0.0.1, answering each request from its reply file.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/LoopbackServer.h"
#include "tools/dev-server/ReplyFolders.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void onSignal(int) { g_stop = 1; }

const char* const kUsage =
    "usage: dev-server --replies DIR [--replies DIR ...] [--port N]\n"
    "  Listens on 127.0.0.1 (port 0, the default, takes a free one and prints it) and answers\n"
    "  each request from the JSON file of its path in the first reply folder that has it.\n"
    "  Prints one line per request: the path and the answering file.\n";

struct Options {
  int port { 0 };
  std::vector<std::string> folders;
};

bool parse(int argc, char** argv, Options& options) {
  for (int index = 1; index < argc; ++index) {
    const std::string argument = argv[index];
    if ((argument == "--port" || argument == "--replies") && index + 1 < argc) {
      const std::string value = argv[++index];
      if (argument == "--replies") {
        options.folders.push_back(value);
        continue;
      }
      char* end = nullptr;
      const long port = std::strtol(value.c_str(), &end, 10);
      if (!end || *end != '\0' || port < 0 || port > 65535) return false;
      options.port = static_cast<int>(port);
      continue;
    }
    return false;
  }
  return !options.folders.empty();
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  // The port is asked for by number only when one is given; the loopback server otherwise
  // takes a free one.
  testsupport::LoopbackServer server(testsupport::LoopbackServer::Scheme::Http, testsupport::kLoopbackServerNames,
                                     options.port);
  if (!server.isRunning()) {
    std::fprintf(stderr, "dev-server: cannot listen on 127.0.0.1:%d\n", options.port);
    return 1;
  }
  const devserver::ReplyFolders folders(options.folders);
  std::mutex printing;
  server.setReplySource([&folders, &printing](const testsupport::LoopbackRequest& request) {
    const auto file = folders.find(request.path, request.body);
    {
      std::lock_guard<std::mutex> lock(printing);
      std::printf("dev-server: %s -> %s\n", request.path.c_str(), file ? file->c_str() : "(no reply file) 404");
      std::fflush(stdout);
    }
    return file ? testsupport::LoopbackReply::json(readFile(*file)) : testsupport::LoopbackReply::error(404);
  });
  std::printf("dev-server: listening on http://127.0.0.1:%d\n", server.port());
  std::fflush(stdout);
  while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  server.stop();
  return 0;
}
