// @file Loading the game library and driving its frames.
#include "host/HostRunner.h"

#include <cxxabi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <typeinfo>

#include "engine/platform/BackgroundWork.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/FontConfig.h"
#include "engine/scene/NativeEntry.h"

namespace host {

namespace {

// Long enough for any answer of a loopback server and any download of the roads; work that is
// still running then goes on while the frames do.
constexpr std::chrono::seconds kBackgroundWorkWait { 30 };

std::string demangledClassName(const CCScene* scene) {
  const char* mangled = typeid(*scene).name();
  int status = 0;
  char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string result = status == 0 && name ? name : mangled;
  std::free(name);
  return result;
}

std::string withoutTrailingSlash(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

}  // namespace

std::string defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/game-host/";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/game-host/";
  return "game-host-data/";
}

HostRunner::~HostRunner() {
  // The touch player and the Java side go before the display; the library stays loaded.
  m_touches.reset();
  m_javaSide.reset();
}

int HostRunner::prepare() {
  std::string error;
  if (!m_options.settingsFile.empty()) {
    auto settings = HostSettings::load(m_options.settingsFile, error);
    if (!settings) {
      std::fprintf(stderr, "game-host: %s\n", error.c_str());
      return 2;
    }
    m_settings = *settings;
  }
  if (!applySettings(m_options, m_settings, error)) {
    std::fprintf(stderr, "game-host: %s: %s\n", m_options.settingsFile.c_str(), error.c_str());
    return 2;
  }
  if (!m_options.touchesFile.empty()) {
    m_script = TouchScript::load(m_options.touchesFile, error);
    if (!m_script) {
      std::fprintf(stderr, "game-host: %s\n", error.c_str());
      return 2;
    }
  }
  if (!prepareFolders()) return 1;
  m_javaSide = std::make_unique<DesktopJavaSide>(m_settings, JavaSideFolders { m_options.dataDir, m_options.assetsDir });
  if (!m_javaSide->start(error)) {
    std::fprintf(stderr, "game-host: %s\n", error.c_str());
    return 1;
  }
  if (m_script) m_touches = std::make_unique<TouchPlayer>(*m_script, m_javaSide->touchSwitches());
  return 0;
}

bool HostRunner::prepareFolders() {
  CCFileUtils* files = CCFileUtils::sharedFileUtils();
  if (m_options.dataDir.empty()) m_options.dataDir = defaultDataDir();
  if (!CCFileUtils::createDirectories(m_options.dataDir)) {
    std::fprintf(stderr, "game-host: cannot create the data folder %s\n", m_options.dataDir.c_str());
    return false;
  }
  files->setWritablePath(m_options.dataDir);
  // The host's own resources (our shader sources) come after the app's packaged files.
  if (m_options.assetsDir.empty()) {
    files->setDefaultResourceRootPath(GAME_HOST_RESOURCES);
  } else {
    files->setDefaultResourceRootPath(m_options.assetsDir);
    files->setSearchPaths({ m_options.assetsDir, GAME_HOST_RESOURCES });
  }
  if (!m_options.fontFile.empty()) engine::FontConfig::setDefaultFontFile(m_options.fontFile);
  return true;
}

bool HostRunner::startLibrary() {
  std::string error;
  if (!m_library.load(error)) {
    std::fprintf(stderr, "game-host: %s\n", error.c_str());
    return false;
  }
  if (!m_options.serverUrl.empty() && !m_library.setServer(withoutTrailingSlash(m_options.serverUrl))) {
    std::fprintf(stderr, "game-host: the game library has no server setting; --server is ignored\n");
  }
  if (!m_options.caBundle.empty() && !m_library.setCaBundle(m_options.caBundle)) {
    std::fprintf(stderr, "game-host: the game library has no certificate setting; ca_bundle is ignored\n");
  }
  // A scene whose screen this build lacks opens empty, said once instead of asserting.
  m_library.expectMissingScreens();
  // The GL surface exists before the renderer's init entry, as on the phone.
  if (!m_display.open(m_options.width, m_options.height)) {
    std::fprintf(stderr, "game-host: no OpenGL ES context; running without drawing\n");
  }
  const int version = m_library.onLoad();
  std::printf("JNI_OnLoad -> 0x%x\n", static_cast<unsigned int>(version));
  m_library.init(m_options.width, m_options.height);
  return true;
}

void HostRunner::reportSceneChange(long frame) {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  unsigned int id = scene ? scene->m_uID : 0;
  if (id == m_lastSceneId) return;
  m_lastSceneId = id;
  if (!scene) {
    std::printf("frame %ld: no running scene\n", frame);
    return;
  }
  std::printf("frame %ld: scene %s", frame, demangledClassName(scene).c_str());
  if (scene->getTag() >= 0) std::printf(" %d", scene->getTag());
  std::printf("\n");
  std::fflush(stdout);
}

void HostRunner::runFrame(long frame) {
  if (m_touches) m_touches->play(frame);
  followLinks(frame);
  const double interval = CCDirector::sharedDirector()->getAnimationInterval();
  if (m_options.fast) {
    waitForBackgroundWork(frame);
    nativeRenderWithDelta(static_cast<float>(interval));
    afterFrame(frame);
    return;
  }
  if (!m_frameDeadline) m_frameDeadline = std::chrono::steady_clock::now();
  nativeRender();
  afterFrame(frame);
  waitForNextFrame(interval);
}

void HostRunner::waitForBackgroundWork(long frame) {
  // Frames that run as fast as they can would otherwise pass while the server answers or a
  // download is saved, as many as the machine's load allows: work handed over in one frame is
  // done before the next.
  if (engine::BackgroundWork::waitUntilIdle(kBackgroundWorkWait)) return;
  std::fprintf(stderr, "game-host: frame %ld: background work is still running after %lld s\n", frame,
               static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(kBackgroundWorkWait).count()));
}

void HostRunner::followLinks(long frame) {
  if (!m_script) return;
  for (const LinkStep& link : m_script->links()) {
    if (link.frame != frame) continue;
    const bool followed = m_javaSide->followSceneLink(link.url);
    std::printf("link: frame %ld %s%s\n", frame, link.url.c_str(), followed ? "" : " (no scene web view shown)");
    std::fflush(stdout);
  }
}

void HostRunner::waitForNextFrame(double interval) {
  // Frames keep to deadlines counted from the first one, so the time of the host's own work
  // and the oversleeping of each wait do not add up over a run; after a frame that ran long
  // the next ones start at once until the run is back on time.
  using Clock = std::chrono::steady_clock;
  *m_frameDeadline += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
  std::this_thread::sleep_until(*m_frameDeadline);
}

void HostRunner::afterFrame(long frame) {
  JniHelper::clearLocalRefs();
  // What the Java side reports back (a page loaded) reaches the game between frames.
  for (const EntryCall& entry : m_javaSide->takeEntryCalls()) {
    const bool called = m_library.callBridgeEntry(entry.name, entry.arguments);
    std::string shown;
    for (const std::string& argument : JavaCallLog::describe(entry.arguments)) {
      shown += (shown.empty() ? "" : ", ") + argument;
    }
    m_javaSide->callLog().note(std::string(called ? "called " : "no native entry ") + entry.name + "(" + shown + ")");
  }
  reportSceneChange(frame);
  const auto& at = m_options.screenshotAt;
  if (std::find(at.begin(), at.end(), frame) != at.end()) {
    m_screenshotFailed |= !writeScreenshot(screenshotPath(m_options, frame));
  }
}

bool HostRunner::gameEnded(long frame) const {
  CCDirector* director = CCDirector::sharedDirector();
  return frame > 0 && !director->isAnimating() && !director->getRunningScene();
}

bool HostRunner::writeScreenshot(const std::string& path) {
  if (!m_display.screenshot(path)) {
    std::fprintf(stderr, "game-host: cannot write the screenshot %s\n", path.c_str());
    return false;
  }
  std::printf("screenshot %s (%dx%d)\n", path.c_str(), m_options.width, m_options.height);
  return true;
}

int HostRunner::run() {
  if (int status = prepare(); status != 0) return status;
  if (!startLibrary()) return 1;
  const auto started = std::chrono::steady_clock::now();
  long frame = 1;
  for (; m_options.frames < 0 || frame <= m_options.frames; ++frame) {
    runFrame(frame);
    if (m_options.frames < 0 && gameEnded(frame)) break;
  }
  const long ran = m_options.frames < 0 ? frame : m_options.frames;
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
  std::printf("game-host: ran %ld frames in %.3f s\n", ran, elapsed.count());
  for (long wanted : m_options.screenshotAt) {
    if (wanted > ran) {
      std::fprintf(stderr, "game-host: no screenshot after frame %ld: only %ld frames ran\n", wanted, ran);
      m_screenshotFailed = true;
    }
  }
  if (!m_options.screenshotFile.empty() && m_options.screenshotAt.empty()) {
    m_screenshotFailed |= !writeScreenshot(m_options.screenshotFile);
  }
  return m_screenshotFailed ? 1 : 0;
}

}  // namespace host
