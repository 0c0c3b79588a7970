// @file dev-server: the stand-in game server of the desktop road, on 127.0.0.1, answering each request from its reply file.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/LoopbackServer.h"
#include "tools/dev-server/ReplyServer.h"

namespace {

// Runs the server from the command line until SIGINT or SIGTERM. main parses the options, starts
// listening, and only then builds the ReplyServer, because the address put into replies contains
// the port actually taken. Each request goes through a callback that gets the answer, logs it and
// returns the reply. The port is announced after that callback is set, and the main thread then
// just polls the flag that the signal handler sets.
volatile std::sig_atomic_t g_stop = 0;

// Only sets the flag, since very little else may be done inside a signal handler; the shutdown
// itself runs in main.
void onSignal(int) { g_stop = 1; }

const char* const kUsage =
    "usage: dev-server --replies DIR [--replies DIR ...] [--port N] [--port-file FILE]\n"
    "  Listens on 127.0.0.1 (port 0, the default, takes a free one and prints it; --port-file\n"
    "  also writes its number into FILE once it listens) and answers\n"
    "  each request from the first reply folder that has a file for it:\n"
    "    /a/b/          DIR/a/b.json, or DIR/a/b@FIELD=VALUE[@FIELD=VALUE...].json when the\n"
    "                   request body is a JSON object whose top-level fields have those values\n"
    "                   (3 matches 3 and \"3\"); the file naming the most fields wins, among\n"
    "                   equals the name first in byte order; any other body gets DIR/a/b.json\n"
    "    /data/master/get/  DIR/data/master/get/TABLE.json, TABLE the body's first masterNameSet\n"
    "    /files/x/y.zip DIR/files/x/y.zip as it is, its content type by extension\n"
    "                   (application/octet-stream when not known)\n"
    "  In JSON, HTML and other text replies \"{{server}}\" becomes the server's own address\n"
    "  (http://127.0.0.1:PORT). Names are letters, digits, _ and - (and . in served files);\n"
    "  anything else, and a file leading out of its folder, is refused (403); no file is 404.\n"
    "  Prints one line per request: the path and the answering file.\n";

// Port 0 means any free port, and an empty portFile means none is written. The order of the
// folders is their search order.
struct Options {
  int port { 0 };
  std::string portFile;
  std::vector<std::string> folders;
};

// Repeated --replies options add up, while for the others the last one wins. False means the usage
// text is shown; that includes a command line without any folder.
bool parse(int argc, char** argv, Options& options) {
  for (int index = 1; index < argc; ++index) {
    const std::string argument = argv[index];
    // An option in last place has no value to take, so it falls through to the return false below,
    // as an unknown argument does.
    if ((argument == "--port" || argument == "--replies" || argument == "--port-file") && index + 1 < argc) {
      const std::string value = argv[++index];
      if (argument == "--replies") {
        options.folders.push_back(value);
        continue;
      }
      if (argument == "--port-file") {
        options.portFile = value;
        continue;
      }
      char* end = nullptr;
      const long port = std::strtol(value.c_str(), &end, 10);
      // The test on end refuses trailing text such as "80x". A number too large for long is
      // clamped by strtol to the largest long, which the upper bound then refuses.
      if (!end || *end != '\0' || port < 0 || port > 65535) return false;
      options.port = static_cast<int>(port);
      continue;
    }
    return false;
  }
  return !options.folders.empty();
}

// Writes the port into the file whole: into a neighbour first, then renamed over it, so a reader
// never sees half a number.
bool writePortFile(const std::string& path, int port) {
  // The neighbour is in the same directory, so the rename stays on one file system.
  const std::string partial = path + ".partial";
  std::FILE* file = std::fopen(partial.c_str(), "w");
  if (!file) return false;
  const bool written = std::fprintf(file, "%d\n", port) > 0;
  // fclose comes first in the test so that the file is closed even when the print failed. Its
  // result matters because buffered text may only reach the disk here.
  if (std::fclose(file) != 0 || !written) return false;
  return std::rename(partial.c_str(), path.c_str()) == 0;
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
  // Built after the isRunning check, since baseUrl must carry the real port when 0 was asked for.
  const devserver::ReplyServer replies(devserver::ReplyFolders(options.folders), server.baseUrl());
  std::mutex printing;
  server.setReplySource([&replies, &printing](const testsupport::LoopbackRequest& request) {
    devserver::ReplyServer::Answer answer = replies.answer(request.path, request.body);
    {
      // Held only for printing, so requests answered at the same time can look up and read files
      // in parallel while their log lines stay whole.
      std::lock_guard<std::mutex> lock(printing);
      std::printf("dev-server: %s\n", answer.logLine.c_str());
      std::fflush(stdout);
    }
    return std::move(answer.reply);
  });
  std::printf("dev-server: listening on http://127.0.0.1:%d\n", server.port());
  // Output to a pipe or file is buffered, so without the flush a program waiting for this line
  // might not see it.
  std::fflush(stdout);
  if (!options.portFile.empty() && !writePortFile(options.portFile, server.port())) {
    std::fprintf(stderr, "dev-server: cannot write the port file %s\n", options.portFile.c_str());
    return 1;
  }
  while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // The callback refers to replies and printing, which are declared after server and so destroyed
  // before it; the stop comes while both still exist.
  server.stop();
  return 0;
}
