// @file The talk service the other screens use: maintenance, the version reset of the device's talks, new-talk counts, released talks and the talk voices.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/ApiRequestWork.h"
#include "Classes/Work/TalkRecords.h"
#include "Classes/Work/TalkWorkDelegate.h"
#include "data/local/OUserTalkCache.h"
#include "data/user/IUserTalk.h"

namespace Work {

// Lazily created, lives for the process (tests destroy it). The new-talk counts read the talk
// facade: the rooms of a type are its master rooms active now, and a new talk is an unread talk
// of the room's time line on the device. The voice request answers the delegate set last; the
// room and talk the telephone opens on are kept here. GL thread only.
class TalkWork : public ApiRequestWork {
 public:
  static constexpr int kApiTalkResourceVoiceGet = 256;
  // The user default holding the talk version whose reset the device has done.
  static constexpr const char* kMaintenanceVersionKey = "TalkMaintenanceVersion";
  static constexpr const char* kVersionResetMessage = "トークデータを更新しました。";
  static constexpr const char* kCloseButton = "閉じる";

  static TalkWork* sharedWork();
  static void destroyInstance();

  // Whether the other data must be refreshed when the talk top opens; this build keeps no talk
  // synchronisation of its own, so never.
  bool getOtherDataUpdateFlag() const { return false; }

  // The configuration's TALK_MAINTENANCE_FLG holds a text other than "false", "False" or "0".
  static bool isTalkMaintenance();
  // When the configuration's TALK_MAINTENANCE_VERSION is above the version stored on the device:
  // a one-button notice on the running scene, the device's talks emptied, the version stored.
  void checkVersionAndResetTalk();

  // The sum of the new-talk counts over the active rooms of the type; the newest new talk goes
  // into `record` (and its room into `roomId`). With none, 0 and both left alone.
  int getNewTalkAllRoom(OUserTalkCache* record, int roomType);
  int getNewTalkAllRoomOUserTalk(OUserTalkCache* record, int roomType);
  int getNewTalkAllRoomOUserTalk(OUserTalkCache* record, int* roomId, int roomKind);
  // The display record of the room's newest talk on its time line, read or not; false (record
  // untouched) when it has none.
  static bool getNewestTalk(int talkRoomId, OUserTalkCache* record);

  // Talks released by another feature: each stored as the server's talk, then as the device's
  // (memory and file).
  void addUserTalk(const std::vector<IUserTalk>& talks);

  // The room and talk whose voices the telephone plays.
  void setCurrentTalk(int talkRoomId, int talkId);
  int getCurrentTalkRoomId() const { return m_currentTalkRoomId; }
  int getCurrentTalkId() const { return m_currentTalkId; }

  // Not owned; null: nobody hears the answers.
  void setDelegate(TalkWorkDelegate* delegate) { m_delegate = delegate; }
  TalkWorkDelegate* getDelegate() const { return m_delegate; }
  // Clears the delegate of the shared work when it is `delegate` (which is going away); creates
  // nothing.
  static void forgetDelegate(TalkWorkDelegate* delegate);
  // The voice files of a talk (256); the answer reaches `callbackTalkResourceVoiceGet`.
  void ApiRequestTalkResourceVoiceGet(int talkRoomId, int talkId);
  const ApiTalkResourceVoiceGetParam& getTalkResourceVoiceGetParam() const { return m_voiceParam; }

  // The file name of a talk's n-th voice (1-based): "room%d_talk%d_no%d.mp3".
  static std::string talkVoiceFileName(int talkRoomId, int talkId, int number);
  // The file names of every resource of an answer, in its order.
  static std::vector<std::string> talkVoiceFileNames(const ApiTalkResourceVoiceGetParam& param);

 protected:
  void onAnswer(CCDictionary* answer) override;
  void onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) override;
  void onConnectionFailed(int code) override;
  void onRetryError() override {}

 private:
  TalkWork() = default;

  static TalkWork* s_instance;

  TalkWorkDelegate* m_delegate { nullptr };
  ApiTalkResourceVoiceGetParam m_voiceParam;
  int m_requestedTalkRoomId { 0 };
  int m_requestedTalkId { 0 };
  int m_currentTalkRoomId { 0 };
  int m_currentTalkId { 0 };
};

}  // namespace Work
