// @file Brings the in-game resource sets up to date, one set after another.
#pragma once

#include <memory>
#include <vector>

#include "Classes/Work/DownloadCardWorkCallBack.h"

namespace Work {
class DownloadCardWork;
}

namespace Data {

class UpdateResourceDelegate;

// The sets run in this order: card images, character images, cooperation voices, mini-room
// characters, interiors, gimmicks. The card images are the held cards whose art is not stored,
// fetched through the card resource work; a set whose service is not part of the game yet ends
// at once. After each set the delegate hears the share done, after the last the end. A set that
// fails is left for the next update (its versions are not stored) and the run goes on.
class UpdateResource : public Work::DownloadCardWorkCallBack {
 public:
  enum class Set { CardImages, CharacterImages, CooperationVoices, MiniRoomCharacters, Interiors, Gimmicks };
  static constexpr int kSetCount = 6;

  UpdateResource();
  ~UpdateResource() override;
  UpdateResource(const UpdateResource&) = delete;
  UpdateResource& operator=(const UpdateResource&) = delete;

  void setDelegate(UpdateResourceDelegate* delegate) { m_delegate = delegate; }
  UpdateResourceDelegate* getDelegate() const { return m_delegate; }

  void startResourcesUpdate();
  bool isRunning() const { return m_running; }

  // The distinct ids of the held cards whose art is not stored, in the order held.
  static std::vector<int> missingCardIds();

 private:
  void runSet();
  // The running set is done: report and go on with the next.
  void setDone();
  void cardImagesDone(bool ok);

  UpdateResourceDelegate* m_delegate { nullptr };
  std::unique_ptr<Work::DownloadCardWork> m_cardWork;
  int m_set { 0 };
  bool m_running { false };
};

}  // namespace Data
