// @file What the download tests share: master tables made in the sandbox, a listener of the data update, and waiting on the workers.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "Classes/network/DataUpdateManagerDelegate.h"
#include "tests/api/ApiTestSupport.h"

namespace apitest {

// Records what the data update tells.
struct UpdateListener : Data::DataUpdateManagerDelegate {
  std::vector<std::string> calls;
  void finishMasterUpdate() override { calls.push_back("finishMasterUpdate"); }
  void finishUpdateAll() override { calls.push_back("finishUpdateAll"); }
  void finishUpdateWithError() override { calls.push_back("finishUpdateWithError"); }
  void resourcesDownloadTimeOver() override { calls.push_back("resourcesDownloadTimeOver"); }
  void finishResourceDL() override { calls.push_back("finishResourceDL"); }
  void updateErrorResorce() override { calls.push_back("updateErrorResorce"); }
  bool heard(const std::string& call) const;
};

// The server-client fixture with the data update manager and resource manager fresh.
class DownloadTest : public ApiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Moves the download root two folders down inside the sandbox, so that a name climbing out
  // of it lands in this test's own folders, never in the system's temporary folder.
  void nestDownloadRoot();

  // Runs frames (letting transfers finish) until `done` holds; false when it did not within
  // a generous bound of rounds (worker threads are waited for between frames).
  bool runUntil(const std::function<bool()>& done, int rounds = 4000);
  // Makes a master table with these text columns.
  static void makeTable(const std::string& table, const std::vector<std::string>& columns);
  static int rowCount(const std::string& table);
  static std::string cell(const std::string& query);
  // The announced versions of the last accepted reply.
  static void announce(int master, int image, int sound, int ccbi);
  static int storedVersion(int kind);
  // A reply of one master table, rows given as JSON objects.
  static std::string tableReply(const std::string& table, const std::vector<std::string>& rows);
  // The game-start reply naming the tables; it announces `masterVersion` as every accepted
  // reply does.
  static std::string gameStartReply(const std::vector<std::string>& tables, int masterVersion, bool legacy = false,
                                    const std::string& user = "{}");
  // A resource-list reply naming these loopback files as one image set of version 3.
  std::string resourceListReply(const std::vector<std::string>& paths) const;
  // The tutorial-progress reply with one loopback resource path.
  std::string tutorialProgressReply(int progress, const std::string& resourcePath) const;
  // How many master tables the game-start reply of a stand-in reply folder names.
  static size_t masterTablesOfTheGameStart(const std::string& repliesFolder);

  UpdateListener m_listener;
};

}  // namespace apitest
