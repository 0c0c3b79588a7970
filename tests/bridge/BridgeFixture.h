// @file The bridge tests' Java side (secure store, notifications, asset copies) and their fixture.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/jni/JavaValue.h"
#include "tests/support/JavaCallRecorder.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/TempDir.h"

class CCScene;

namespace bridge_test {

constexpr const char* kBridge = "org/zelvoth/app/ZelvothBridge";
constexpr const char* kHelper = "org/engine/lib/EngineHelper";

// What the app's Java side does for the methods whose answers the game reads back: a secure
// store kept in a file readable only by the user, the pending local notifications, and asset
// copies from the app's packaged files into the writable folder. Every call is recorded.
class FakeJavaSide {
 public:
  struct Notification {
    int id{ 0 };
    std::string text;
    std::string time;
    int type{ 0 };
  };

  FakeJavaSide(testsupport::JavaCallRecorder& recorder, const std::string& storeFolder, const std::string& assetsFolder,
               const std::string& writableFolder);

  std::string storePath() const { return m_storePath; }
  // The store file's entries, read back from the file.
  std::map<std::string, std::string> storedValues() const;
  const std::vector<Notification>& pending() const { return m_pending; }
  int pendingOfType(int type) const;

 private:
  void writeStore(const std::map<std::string, std::string>& values) const;

  std::string m_storePath;
  std::string m_assets;
  std::string m_writable;
  std::vector<Notification> m_pending;
  int m_nextId{ 1 };
};

// A fresh scene graph with a running scene, the scene tables and the scene manager, a fresh
// game-data manager, the file sandbox, and the Java side above. Scene changes the manager is
// asked for are recorded (and not carried out).
class BridgeTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void setCurrentScene(int sceneId);
  const std::vector<int>& sceneChanges() const { return m_sceneChanges; }
  size_t logsContaining(const std::string& text) const;
  size_t assertionsContaining(const std::string& text) const;
  // The string arguments of the recorded calls of a method, in call order.
  std::vector<std::vector<engine::JavaValue>> argumentsOf(const std::string& method) const;
  CCScene* scene() const { return m_scene; }

  std::unique_ptr<testsupport::ScopedFileSandbox> m_files;
  testsupport::TempDir m_store{ "bridge-store" };
  std::unique_ptr<testsupport::JavaCallRecorder> m_java;
  std::unique_ptr<FakeJavaSide> m_javaSide;
  CCScene* m_scene{ nullptr };
  std::vector<int> m_sceneChanges;
};

// The player's sound settings all on, default volumes, no user status: the tests of this area do
// not read the local databases unless they ask for it.
void useNeutralPlayerData();

// Runs `entry` on a second thread while this thread holds the director's frame mutex: the entry
// must not finish (nor `done` become true) until the mutex is given back. With `expectBlocked`
// false the entry must finish while the mutex is still held.
void runWhileFrameLocked(const std::function<void()>& entry, const std::function<bool()>& done, bool expectBlocked);

}  // namespace bridge_test
