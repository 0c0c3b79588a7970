// @file The bridge tests' Java side and their fixture.
#include "tests/bridge/BridgeFixture.h"

#include <cjson/cJSON.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/sound/SoundManager.h"
#include "engine/base/CCLog.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/CCDirector.h"
#include "libs/webview/WebViewSecurity.h"
#include "platform/AndroidPluginManager.h"
#include "platform/FeatureServices.h"
#include "platform/InAppPurchaseManager.h"
#include "tests/support/SceneTest.h"

namespace bridge_test {

using engine::JavaValue;

// Plays the app's Java side for the bridge tests and builds the fixture around it. Handlers
// registered on the recorder keep secure strings in a JSON file, notifications in a list, and copy
// assets between two folders. SetUp connects them to fresh folders and puts the shared managers
// into a known state, and TearDown takes this apart again. The handlers hold a pointer to this
// object, so it must exist for as long as bridge calls can arrive. runWhileFrameLocked stands
// apart and checks whether an entry point waits for the director's frame mutex.
FakeJavaSide::FakeJavaSide(testsupport::JavaCallRecorder& recorder, const std::string& storeFolder,
                           const std::string& assetsFolder, const std::string& writableFolder)
    : m_storePath(storeFolder + "secure-store.json"), m_assets(assetsFolder), m_writable(writableFolder) {
  recorder.onStaticCall(kBridge, "setSecureString", "(Ljava/lang/String;Ljava/lang/String;)V",
                        [this](const std::vector<JavaValue>& args) {
                          // The file is the only copy of the values: each call reads it all,
                          // changes one entry and writes it all back, so a test that reads the
                          // store sees what was really saved.
                          auto values = storedValues();
                          values[args.at(0).asString()] = args.at(1).asString();
                          writeStore(values);
                          return JavaValue();
                        });
  recorder.onStaticCall(kBridge, "getSecureString", "(Ljava/lang/String;)Ljava/lang/String;",
                        [this](const std::vector<JavaValue>& args) {
                          auto values = storedValues();
                          auto found = values.find(args.at(0).asString());
                          // A key that was never stored gives a Java null, which the caller can
                          // tell apart from a stored empty string.
                          return found == values.end() ? JavaValue::null() : JavaValue(found->second);
                        });
  recorder.onStaticCall(
      kBridge, "addLocalNotificationSchedule", "(Ljava/lang/String;Ljava/lang/String;I)I",
      [this](const std::vector<JavaValue>& args) {
        // Ids start at 1 and rise with each schedule. Cancelling does not reset the counter, so an
        // id is not used again within a test.
        Notification notification{ m_nextId++, args.at(0).asString(), args.at(1).asString(), args.at(2).asInt() };
        m_pending.push_back(notification);
        return JavaValue(static_cast<int32_t>(notification.id));
      });
  recorder.onStaticCall(kBridge, "cancelLocalNotificationType", "(I)V", [this](const std::vector<JavaValue>& args) {
    const int type = args.at(0).asInt();
    m_pending.erase(
        std::remove_if(m_pending.begin(), m_pending.end(), [type](const Notification& n) { return n.type == type; }),
        m_pending.end());
    return JavaValue();
  });
  recorder.onStaticCall(kBridge, "cancelLocalNotification", "(I)V", [this](const std::vector<JavaValue>& args) {
    const int id = args.at(0).asInt();
    m_pending.erase(
        std::remove_if(m_pending.begin(), m_pending.end(), [id](const Notification& n) { return n.id == id; }),
        m_pending.end());
    return JavaValue();
  });
  recorder.onStaticCall(kBridge, "cancelLocalNotificationAll", "()V", [this](const std::vector<JavaValue>&) {
    m_pending.clear();
    return JavaValue();
  });
  recorder.onStaticCall(kBridge, "copyAssetsToNative", "(Ljava/lang/String;ZLjava/lang/String;)V",
                        [this](const std::vector<JavaValue>& args) {
                          const std::string name = args.at(0).asString();
                          const bool force = args.at(1).asBool();
                          std::filesystem::path target = std::filesystem::path(m_writable) / name;
                          // A failed copy, for instance of an asset that does not exist, is
                          // reported here instead of being thrown, and the call still returns
                          // normally.
                          std::error_code ignored;
                          // Without force, a file already in the writable folder keeps its
                          // content. With force it is replaced, which is why the copy asks for
                          // overwrite_existing.
                          if (force || !std::filesystem::exists(target)) {
                            std::filesystem::copy_file(std::filesystem::path(m_assets) / name, target,
                                                       std::filesystem::copy_options::overwrite_existing, ignored);
                          }
                          return JavaValue();
                        });
}

std::map<std::string, std::string> FakeJavaSide::storedValues() const {
  std::map<std::string, std::string> values;
  std::ifstream in(m_storePath);
  std::stringstream text;
  text << in.rdbuf();
  cJSON* root = cJSON_Parse(text.str().c_str());
  // A missing or empty store file does not parse, so root is null, the loop is skipped and the map
  // stays empty. cJSON_Delete accepts the null.
  for (cJSON* item = root ? root->child : nullptr; item; item = item->next) {
    if (cJSON_IsString(item)) values[item->string] = item->valuestring;
  }
  cJSON_Delete(root);
  return values;
}

void FakeJavaSide::writeStore(const std::map<std::string, std::string>& values) const {
  cJSON* root = cJSON_CreateObject();
  for (const auto& [key, value] : values) cJSON_AddStringToObject(root, key.c_str(), value.c_str());
  char* text = cJSON_PrintUnformatted(root);
  // The mode given here takes effect only when the file is created. The fchmod after it also
  // brings a file that already exists to owner-only access.
  int fd = ::open(m_storePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd >= 0) {
    ::fchmod(fd, 0600);
    ssize_t written = ::write(fd, text, std::strlen(text));
    (void)written;
    ::close(fd);
  }
  // cJSON allocated the text, so it goes back through cJSON's own release function.
  cJSON_free(text);
  cJSON_Delete(root);
}

int FakeJavaSide::pendingOfType(int type) const {
  int count = 0;
  for (const auto& notification : m_pending) count += notification.type == type ? 1 : 0;
  return count;
}

void BridgeTest::SetUp() {
  engine::LogRecorder::getInstance()->setEcho(false);
  engine::LogRecorder::getInstance()->clear();
  m_files = std::make_unique<testsupport::ScopedFileSandbox>();
  m_java = std::make_unique<testsupport::JavaCallRecorder>();
  // As the library's load entry keeps it.
  JniHelper::setJavaVM(engine::JavaBridge::getInstance()->javaVM());
  // Needs the recorder and the sandbox paths, so it comes after both. It is also built before the
  // managers below, so their Java calls would find the handlers in place.
  m_javaSide = std::make_unique<FakeJavaSide>(*m_java, m_store.path(), m_files->bundlePath(), m_files->writablePath());
  testsupport::resetScene();
  m_scene = testsupport::startScene();
  // The reset comes first so that the neutral answers set on the next line are the ones the tests
  // meet.
  FeatureServices::get().reset();
  useNeutralPlayerData();
  WebViewSecurity::reset();
  AndroidPluginManager::sharedAndroidPluginManager()->resetCache();
  InAppPurchaseManager::sharedInAppPurchaseManager()->setDelegate(nullptr);
  SoundManager::sharedSoundManager()->resetForTests();
  Data::GameDataManager::clearAll();
  SceneConst::createInstance()->create();
  SceneManager* manager = SceneManager::createInstance();
  manager->create();
  // Returning true marks the change as dealt with, so the manager does not carry it out and the
  // test only finds the id in m_sceneChanges, in the order of the requests.
  manager->setInterceptHandler([this](int id) {
    m_sceneChanges.push_back(id);
    return true;
  });
}

void BridgeTest::TearDown() {
  // The managers go first, while the Java side and the file sandbox they may still use exist.
  SoundManager::sharedSoundManager()->resetForTests();
  SceneManager::destroyInstance();
  SceneConst::destroyInstance();
  Data::GameDataManager::destroyInstance();
  FeatureServices::get().reset();
  WebViewSecurity::reset();
  testsupport::resetScene();
  // The recorder's handlers still point at this object until the next line, so no bridge call may
  // be made between the two resets.
  m_javaSide.reset();
  m_java.reset();
  AndroidPluginManager::sharedAndroidPluginManager()->resetCache();
  m_files.reset();
  engine::LogRecorder::getInstance()->clear();
  engine::LogRecorder::getInstance()->setEcho(true);
}

// Replaces only the answers listed here and leaves other services as they are, so it belongs after
// FeatureServices::reset().
void useNeutralPlayerData() {
  FeatureServices& services = FeatureServices::get();
  services.soundSettingEnabled = [](const std::string&) { return true; };
  services.naviVoiceEnabled = [] { return true; };
  services.bgmVolume = [] { return 0.2f; };
  services.seVolume = [] { return 0.2f; };
  services.voiceVolume = [] { return 0.45f; };
  services.questPointRecoveryTime = [] { return std::string(); };
}

void BridgeTest::setCurrentScene(int sceneId) { SceneManager::getInstance()->setCurrentSceneId(sceneId); }

size_t BridgeTest::logsContaining(const std::string& text) const {
  return engine::LogRecorder::getInstance()->countContaining(text);
}

// Looks at assertion lines only, unlike logsContaining, and counts a line once even if the text
// occurs in it twice.
size_t BridgeTest::assertionsContaining(const std::string& text) const {
  size_t count = 0;
  for (const auto& line : engine::LogRecorder::getInstance()->assertions()) {
    if (line.find(text) != std::string::npos) ++count;
  }
  return count;
}

std::vector<std::vector<JavaValue>> BridgeTest::argumentsOf(const std::string& method) const {
  std::vector<std::vector<JavaValue>> list;
  for (const auto& call : m_java->callsTo(method)) list.push_back(call.arguments);
  return list;
}

void runWhileFrameLocked(const std::function<void()>& entry, const std::function<bool()>& done, bool expectBlocked) {
  std::recursive_mutex& mutex = CCDirector::sharedDirector()->getFrameMutex();
  std::unique_lock<std::recursive_mutex> lock(mutex);
  // The mutex is recursive, so this thread could lock it again without waiting. The async policy
  // forces a second thread, where the lock really blocks.
  auto future = std::async(std::launch::async, entry);
  if (expectBlocked) {
    // The entry waits for the frame: it cannot finish while the mutex is held here.
    EXPECT_EQ(std::future_status::timeout, future.wait_for(std::chrono::milliseconds(100)));
    EXPECT_FALSE(done());
    // The lock has to go before get(): an entry waiting for the mutex could never finish while
    // this thread waited for it.
    lock.unlock();
    future.get();
    EXPECT_TRUE(done());
  } else {
    // Ten seconds is only an upper bound, since the wait ends as soon as the entry returns. The
    // lock is still held here, which shows that the entry does not need the frame.
    EXPECT_EQ(std::future_status::ready, future.wait_for(std::chrono::seconds(10)));
    // Also rethrows an exception from the entry, so a failure on the second thread reaches the
    // test.
    future.get();
    EXPECT_TRUE(done());
  }
}

}  // namespace bridge_test
