// @file The mini-room tutorial's progress, its two server requests, its release checks and its introduction stories.
#pragma once

#include "Classes/Work/ApiRequestWork.h"
#include "Classes/Work/VothTutorialWorkDelegate.h"

namespace Work {

// The progress is kept in the user default "minivothTutorialLossTimeProgress" (0 before the
// tutorial); 1000 marks it complete. The server confirms every step; the callers store what it
// answers (setTutorialProgressType). A request fails over to the title after six failures with
// the own text; an answer that cannot be read is not sent again (the server may have moved the
// progress). GL thread only.
class VothTutorialWork : public ApiRequestWork {
 public:
  enum eTutorialProgressType {
    kProgressNone = 0,
    kProgressFirstNovel = 1,
    kProgressReleased = 11,
    kProgressSecondNovel = 21,
    kProgressRoom = 31,
    kProgressComplete = 1000,
  };
  static constexpr const char* kProgressKey = "minivothTutorialLossTimeProgress";
  static constexpr int kApiNone = 405;
  static constexpr int kApiUpdate = 291;
  static constexpr int kApiCommunicationExec = 292;
  static constexpr int kNovelBeforeRelease = 1;
  static constexpr int kNovelReleased = 21;

  VothTutorialWork();
  ~VothTutorialWork() override;

  static int getTutorialProgressType();
  static bool isVothTutorialComplete() { return getTutorialProgressType() == kProgressComplete; }
  // The room may be entered (progress above 30).
  static bool isAccessibleMinivoth() { return getTutorialProgressType() > kProgressRoom - 1; }
  // The home page's mini-room button is on (progress above 10).
  static bool isMiniVothButtonEnable() { return getTutorialProgressType() > kProgressReleased - 1; }

  // Not owned; may be null.
  void setDelegate(VothTutorialWorkDelegate* delegate) { m_delegate = delegate; }

  // Stores the value even when it goes back (logged); answers whether it did not go back.
  static bool setTutorialProgressType(int value);
  // The tutorial's configured ids; -1 when absent.
  int getTutorialCommunicationCharacterId() const;
  int getTutorialCommunicationId() const;
  int getTutorialGimmickId() const;
  int getTutorialItemId() const;
  // Whether the player has cleared the main mission the tutorial needs.
  bool checkClearedMainMissionForMinivoth() const;
  // Whether the game clock is past the configured release time (false when not configured).
  bool checkMinivothTutorialReleased() const;
  // Queues the introduction story of the type (1 before the release, 21 at it) for the story
  // scene; answers whether one was queued.
  bool stackReadNovel(int type);
  bool alreadyReadNovel(int type) const;

  // ---- requests: each answers whether it went out ----
  bool ApiRequestMinivothTutorialUpdate(int progress);
  bool ApiRequestMinivothTutorialCommunicationExec(int characterId, int communicationId, int progress);

  int getRequestKind() const { return m_requestKind; }

  // Whether the result code goes to the delegate's error slot.
  static bool isOwnerErrorCode(int status);

 protected:
  void onAnswer(CCDictionary* answer) override;
  void onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) override;
  void onConnectionFailed(int code) override;
  void onRetryError() override;

 private:
  bool sendStored();
  void initRequestParam();
  void ApiCallbackCommunicationExec(CCDictionary* answer);

  VothTutorialWorkDelegate* m_delegate { nullptr };
  int m_requestKind { kApiNone };
  int m_characterId { 0 };
  int m_communicationId { 0 };
  int m_progress { 0 };
};

}  // namespace Work
