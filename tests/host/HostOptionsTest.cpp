// @file The host's command line and settings file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/HostOptions.h"
#include "host/HostSettings.h"

namespace {

using host::HostOptions;
using host::HostSettings;

std::optional<HostOptions> parse(std::vector<std::string> words, std::string& error) {
  words.insert(words.begin(), "game-host");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(&word[0]);
  return host::parseHostOptions(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(HostOptionsTest, EveryOptionIsRead) {
  std::string error;
  auto options = parse({"--frames", "60", "--size", "320x480", "--fast", "--touches", "t.txt", "--screenshot", "x.png",
                        "--screenshot-at", "10", "--screenshot-at", "20", "--data-dir", "/tmp/d", "--assets", "/tmp/a",
                        "--server", "https://example.org", "--settings", "s.conf"},
                       error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->frames, 60);
  EXPECT_EQ(options->width, 320);
  EXPECT_EQ(options->height, 480);
  EXPECT_TRUE(options->sizeGiven);
  EXPECT_TRUE(options->fast);
  EXPECT_EQ(options->touchesFile, "t.txt");
  EXPECT_EQ(options->screenshotAt, (std::vector<long> {10, 20}));
  EXPECT_EQ(options->dataDir, "/tmp/d");
  EXPECT_EQ(options->assetsDir, "/tmp/a");
  EXPECT_EQ(options->serverUrl, "https://example.org");
  EXPECT_EQ(options->settingsFile, "s.conf");
  EXPECT_EQ(host::screenshotPath(*options, 10), "x-10.png");
}

TEST(HostOptionsTest, DefaultsAreTheTallPhoneFrame) {
  std::string error;
  auto options = parse({}, error);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->width, 640);
  EXPECT_EQ(options->height, 1136);
  EXPECT_EQ(options->frames, -1);
  EXPECT_FALSE(options->fast);
}

TEST(HostOptionsTest, MalformedOptionsAreRefused) {
  const std::vector<std::vector<std::string>> cases = {
      {"--frames"},         {"--frames", "x"},          {"--frames", "-1"},        {"--size", "640"},
      {"--size", "0x10"},   {"--size", "10x"},          {"--size", "x10"},         {"--screenshot-at", "5"},
      {"--screenshot-at", "0", "--screenshot", "a.png"}, {"--touches"},            {"--bogus"},
  };
  for (const auto& words : cases) {
    std::string error;
    EXPECT_FALSE(parse(words, error)) << words[0];
    EXPECT_FALSE(error.empty());
  }
}

TEST(HostOptionsTest, ScreenshotPathOfOneFrameIsTheFileItself) {
  HostOptions options;
  options.screenshotFile = "/tmp/shot.png";
  options.screenshotAt = {7};
  EXPECT_EQ(host::screenshotPath(options, 7), "/tmp/shot.png");
  options.screenshotAt = {7, 8};
  EXPECT_EQ(host::screenshotPath(options, 8), "/tmp/shot-8.png");
  options.screenshotFile = "/tmp/dir.v2/shot";
  EXPECT_EQ(host::screenshotPath(options, 8), "/tmp/dir.v2/shot-8");
}

TEST(HostSettingsTest, KeyValueLinesWithCommentsAndSpaces) {
  std::string error;
  auto settings = HostSettings::parse(
      "# device facts\n"
      "model = Test Phone\n"
      "\n"
      "  network_type=Network_NON  \r\n"
      "empty =\n"
      "user_agent = a=b c\n"
      "model = Second\n",
      error);
  ASSERT_TRUE(settings) << error;
  EXPECT_EQ(settings->get("model"), "Second");
  EXPECT_EQ(settings->get("network_type"), "Network_NON");
  EXPECT_TRUE(settings->has("empty"));
  EXPECT_EQ(settings->get("empty", "fallback"), "");
  EXPECT_EQ(settings->get("user_agent"), "a=b c");
  EXPECT_EQ(settings->get("missing", "fallback"), "fallback");
}

TEST(HostSettingsTest, LinesWithoutAKeyAreRefusedWithTheirNumber) {
  for (const char* text : {"ok=1\nno equals\n", "ok=1\n= value\n"}) {
    std::string error;
    EXPECT_FALSE(HostSettings::parse(text, error)) << text;
    EXPECT_EQ(error.rfind("line 2", 0), 0u) << error;
  }
  std::string error;
  EXPECT_FALSE(HostSettings::load("/nonexistent/settings.conf", error));
}

TEST(HostSettingsTest, SettingsFillWhatTheCommandLineLeftOpen) {
  HostSettings settings;
  settings.set("frame_size", "750x1334");
  settings.set("server", "https://settings.example");
  settings.set("data_dir", "/tmp/settings-data");
  settings.set("font", "/tmp/font.ttf");
  std::string error;
  HostOptions fromSettings;
  ASSERT_TRUE(host::applySettings(fromSettings, settings, error));
  EXPECT_EQ(fromSettings.width, 750);
  EXPECT_EQ(fromSettings.height, 1334);
  EXPECT_EQ(fromSettings.serverUrl, "https://settings.example");
  EXPECT_EQ(fromSettings.dataDir, "/tmp/settings-data");
  EXPECT_EQ(fromSettings.fontFile, "/tmp/font.ttf");

  auto given = parse({"--size", "100x200", "--server", "https://cli.example"}, error);
  ASSERT_TRUE(given);
  ASSERT_TRUE(host::applySettings(*given, settings, error));
  EXPECT_EQ(given->width, 100);
  EXPECT_EQ(given->serverUrl, "https://cli.example");

  settings.set("frame_size", "big");
  HostOptions bad;
  EXPECT_FALSE(host::applySettings(bad, settings, error));
}

}  // namespace
