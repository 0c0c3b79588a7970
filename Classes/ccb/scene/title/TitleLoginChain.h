// @file The title's chain of session checks: version, registration, authorisation, entry check, advertising-id report.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/MyUserWorkCallBack.h"
#include "Classes/Work/UserAccountShiftDto.h"

class CCArray;

namespace Work {
class MyUserWork;
}

// What the chain asks of the title screen.
class TitleLoginChainView {
 public:
  virtual ~TitleLoginChainView() = default;
  // A device transfer is waiting: ask the player (question 200) with the account's name.
  virtual void showTransferQuestion(const std::string& accountName) = 0;
  // An unread server warning: show it; the screen calls `warningClosed` when it is closed.
  virtual void showWarning(const std::string& message) = 0;
  // Every check is done: the screen plays its closing timeline and calls `sceneOutCompleted`.
  virtual void playSceneOut() = 0;
};

// Each call of `checkRegistAndAuth` does the first step not yet done and comes back to it
// from the step's callback. Registration and authorisation are decided afresh from the stored
// credentials on every entry; the version check, the entry check and the report run once per
// chain. A failed request does not call back: the work object retries or returns to the title.
class TitleLoginChain : public Work::MyUserWorkCallBack {
 public:
  static constexpr const char* kWarningReadKey = "warningReadDatetime";
  static constexpr const char* kTalkRoomVersionKey = "TalkRoomVersion";
  static constexpr const char* kDataMismatchFixKey = "DATA_MISMATCH_FIX_FLAG";

  explicit TitleLoginChain(TitleLoginChainView* view);
  ~TitleLoginChain() override;
  TitleLoginChain(const TitleLoginChain&) = delete;
  TitleLoginChain& operator=(const TitleLoginChain&) = delete;

  void checkRegistAndAuth();
  // The entry check's answer.
  void checkUser(Work::APIEntryGet entry);
  // The advertising-id report's answer.
  void userBehave();
  // The warning popup has closed: its read time is stored and the chain goes on.
  void warningClosed();
  // The transfer question's answers.
  void acceptTransfer();
  void declineTransfer();
  // The transfer report's answer: the chain goes on (authorising with the new account).
  void checkUserAfterShift(Work::APIEntryGet entry);
  // The repair question's "OK": repairs and goes to the downloads, after a version check when
  // none has been made on this screen.
  void requestRepair();
  void runCacheClearAndChangeNextScene();
  // The closing timeline has ended: on to the start-up downloads, repairing first when the
  // player came back for mismatching data and the server asks for it.
  void sceneOutCompleted();

  // Resets every downloaded-resource version and the talk records, and the data-update
  // manager, so that everything is fetched again; then, when asked, goes to the downloads.
  static void runCacheClear(bool changeScene);
  // The report's records: [{"key": "adid", "values": [adid]}].
  static CCArray* behaveList(const std::string& adid);
  // Whether a warning sent at `sendTime` is unread, given the read time stored as text.
  static bool isWarningUnread(long sendTime, const std::string& storedReadTime);

  bool isVersionChecked() const { return m_versionChecked; }
  bool isEntryChecked() const { return m_entryChecked; }
  bool isBehaveSent() const { return m_behaveSent; }
  const Work::UserAccountShiftDto& pendingShift() const { return m_pendingShift; }
  Work::MyUserWork* userWork() const { return m_userWork.get(); }

 private:
  Work::MyUserWork& work();

  TitleLoginChainView* m_view;
  std::unique_ptr<Work::MyUserWork> m_userWork;
  bool m_entryChecked { false };
  bool m_behaveSent { false };
  bool m_versionChecked { false };
  Work::UserAccountShiftDto m_pendingShift;
};
