// @file The desktop host: loads libgame.so, starts it through its entry points and drives frames.
#include <cstdio>
#include <string>

#include "host/HostOptions.h"
#include "host/HostRunner.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = host::parseHostOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "game-host: %s\n%s", error.c_str(), host::hostUsage());
    return 2;
  }
  if (options->help) {
    std::fputs(host::hostUsage(), stdout);
    return 0;
  }
  host::HostRunner runner(*options);
  return runner.run();
}
