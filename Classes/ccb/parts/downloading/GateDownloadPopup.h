// @file The pre-call gate's download popup: a CCBPartsDLPopup over the running scene.
#pragma once

#include <functional>
#include <memory>

#include "Classes/ccb/parts/downloading/CCBPartsDLPopupDelegate.h"
#include "Classes/network/ApiDownloadPopup.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsDLPopup;

// Placed as the downloads place their popup (CCBPartsDLPopup::openOnRunningScene), and shown in the form that the user default
// "legacyMasterDownloadMethod" asks for (the legacy form with its simulated progress). When its
// hide has ended it leaves the scene and tells the gate. Gone before that, it takes the popup
// with it.
class GateDownloadPopup : public Network::ApiDownloadPopup, public CCBPartsDLPopupDelegate {
 public:
  // Null when there is no running scene or the layout cannot be read.
  static std::unique_ptr<Network::ApiDownloadPopup> open(std::function<void()> hidden);

  explicit GateDownloadPopup(CCBPartsDLPopup* popup, std::function<void()> hidden);
  ~GateDownloadPopup() override;

  void hide() override;
  void setGauge(float percent) override;
  void hideComplete() override;

  CCBPartsDLPopup* getPopup() const { return m_popup.get(); }

 private:
  engine::RetainPtr<CCBPartsDLPopup> m_popup;
  std::function<void()> m_hidden;
};
