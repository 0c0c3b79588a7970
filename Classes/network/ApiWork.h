// @file The pre-call gate: renews the session, brings master data and resources up to date, then lets the call go.
#pragma once

#include <memory>

#include "Classes/Work/MyUserWorkCallBack.h"
#include "Classes/network/DataUpdateManagerDelegate.h"

namespace Work {
class MyUserWork;
}

namespace Network {

class ApiDownloadPopup;
class ApiWorkDelegate;

// Made by the connection for one send. checkUpdate() either lets the call go at once
// (endApiWorkUpdate(false)) or first re-authorises and/or downloads, then lets it go with
// endApiWorkUpdate(true) so that the waiting body gets the new session key and token.
// Scenes below 351 (title and start-up) and scene 4002 are never held back; debug scenes
// (90000 and above) skip only the session check.
class ApiWork : public Data::DataUpdateManagerDelegate, public Work::MyUserWorkCallBack {
 public:
  explicit ApiWork(ApiWorkDelegate* delegate);
  ~ApiWork() override;
  ApiWork(const ApiWork&) = delete;
  ApiWork& operator=(const ApiWork&) = delete;

  // Set by the connection: game start, master and each-data downloads skip the version check;
  // the authorisation call skips the session check.
  void setSkipVersionCheck(bool skip) { m_skipVersion = skip; }
  bool isSkipVersionCheck() const { return m_skipVersion; }
  void setSkipAuthCheck(bool skip) { m_skipAuth = skip; }
  bool isSkipAuthCheck() const { return m_skipAuth; }
  // The connection goes away: nothing is told any more.
  void detachDelegate() { m_delegate = nullptr; }

  void checkUpdate();
  bool needAuthUpdate() const;
  bool needVersionUpdate() const;
  bool needUpdate() const { return needAuthUpdate() || needVersionUpdate(); }

  // Work::MyUserWorkCallBack
  void authCheckEnd() override;

  // Data::DataUpdateManagerDelegate
  void finishMasterUpdate() override;
  void finishUpdateAll() override;
  void finishUpdateWithError() override;
  void resourcesDownloadTimeOver() override {}

  // The download popup has finished hiding.
  void hideComplete();
  bool isDownloadPopupShown() const { return m_downloadPopup != nullptr; }

  // The versions announced by the last accepted reply against the stored ones.
  static bool isResourceVersionUp();
  static bool isMasterVersionUp();

  // The scene ids the gate treats apart.
  static constexpr int kFirstCheckedScene = 351;
  static constexpr int kUncheckedScene = 4002;

 private:
  // Starts the master and resource download when the versions say so; false when none runs.
  bool startVersionUpdate();
  void hideDownloadPopup();
  // The data update manager tells this gate nothing more.
  void unregister();
  void tellDelegate(bool refresh);

  ApiWorkDelegate* m_delegate;
  bool m_skipVersion { false };
  bool m_skipAuth { false };
  std::unique_ptr<Work::MyUserWork> m_authWork;
  // An authorisation work object that finished inside its own reply; freed with the gate.
  std::unique_ptr<Work::MyUserWork> m_finishedAuthWork;
  // The download popup while the update runs; after its hide it is kept until the gate goes,
  // since its own hide is what reports the end.
  std::unique_ptr<ApiDownloadPopup> m_downloadPopup;
  std::unique_ptr<ApiDownloadPopup> m_hiddenPopup;
};

}  // namespace Network
