// @file The pre-call gate's download popup.
#include "Classes/ccb/parts/downloading/GateDownloadPopup.h"

#include <utility>

#include "Classes/ccb/parts/downloading/CCBPartsDLPopup.h"
#include "engine/platform/CCUserDefault.h"

namespace {

constexpr const char* kLegacyMethodKey = "legacyMasterDownloadMethod";
// The simulated progress of the legacy form: 30 of 100 over 20 s.
constexpr int kLegacyDone = 30;
constexpr int kLegacyTotal = 100;
constexpr float kLegacySeconds = 20.0f;

}  // namespace

std::unique_ptr<Network::ApiDownloadPopup> GateDownloadPopup::open(std::function<void()> hidden) {
  CCBPartsDLPopup* popup = CCBPartsDLPopup::openOnRunningScene();
  if (!popup) return nullptr;
  auto view = std::make_unique<GateDownloadPopup>(popup, std::move(hidden));
  const bool legacy = CCUserDefault::sharedUserDefault()->getBoolForKey(kLegacyMethodKey, false);
  popup->show(legacy);
  if (legacy) popup->updateDummy(kLegacyDone, kLegacyTotal, kLegacySeconds);
  return view;
}

GateDownloadPopup::GateDownloadPopup(CCBPartsDLPopup* popup, std::function<void()> hidden)
    : m_popup(popup), m_hidden(std::move(hidden)) {
  m_popup->setDelegate(this);
}

GateDownloadPopup::~GateDownloadPopup() {
  m_popup->setDelegate(nullptr);
  m_popup->removeFromParentAndCleanup(true);
}

void GateDownloadPopup::hide() { m_popup->hide(); }

void GateDownloadPopup::setGauge(float percent) { m_popup->setGauge(percent); }

void GateDownloadPopup::hideComplete() {
  m_popup->removeFromParentAndCleanup(true);
  // The gate may let this popup go from here: nothing of it is used afterwards.
  const std::function<void()> hidden = m_hidden;
  if (hidden) hidden();
}
