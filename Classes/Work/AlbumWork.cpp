// @file The album work: main mission names and the voice-list downloads.
#include "Classes/Work/AlbumWork.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/DownloadResouce.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/school/MMainMission.h"
#include "data/work/SchoolDataWork.h"
#include "engine/actions/CCScheduler.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCDirector.h"

namespace Work {

namespace {

Data::OResouceData* versions() { return Data::OtherDataManager::sharedManager()->getOResouceData(); }

CCScheduler* scheduler() { return CCDirector::sharedDirector()->getScheduler(); }

}  // namespace

// Runs one call on the next frame, from the scheduler's per-frame updates (the scheduler keeps
// it alive until then).
class AlbumWork::NextFrame : public CCObject {
 public:
  explicit NextFrame(std::function<void()> call) : m_call(std::move(call)) {}

  void schedule() { scheduler()->scheduleUpdateForTarget(this, 0, false); }
  // Dropping the call as well as the schedule means that the AlbumWork it captured can no longer
  // be reached through this object.
  void cancel() {
    m_call = nullptr;
    scheduler()->unscheduleUpdateForTarget(this);
  }

  void update(float /*dt*/) override {
    // Taken into a local because cancel() empties m_call. Unscheduling comes before the call, so
    // it runs once and not on every frame.
    const std::function<void()> call = std::move(m_call);
    cancel();
    if (call) call();
  }

 private:
  std::function<void()> m_call;
};

AlbumWork::AlbumWork() = default;

// Cuts each path that could still call back into this object: the pending next-frame call and the
// downloader's report.
AlbumWork::~AlbumWork() {
  delegate = nullptr;
  if (m_nextFrame) m_nextFrame->cancel();
  if (m_download) m_download->setDelegate(nullptr);
}

std::string AlbumWork::getMainMissionName(int mainMissionId) {
  MMainMission mission;
  // An unknown mission id gives an empty name, not an error.
  if (!Data::SchoolDataWork().getMMainMission(&mission, mainMissionId)) return std::string();
  return mission.missionName;
}

// Groups keep the order of first appearance and repeated characters are dropped. Written as
// (character, group), the list (1,2), (3,1), (1,2), (4,2) becomes group 2 with 1 and 4, then group
// 1 with 3.
std::vector<AlbumWork::VoiceGroup> AlbumWork::groupsOf(const std::vector<CharacterVoiceKey>& list) {
  std::vector<VoiceGroup> groups;
  for (const CharacterVoiceKey& key : list) {
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const VoiceGroup& each) { return each.voiceGroupType == key.voiceGroupType; });
    if (group == groups.end()) {
      groups.push_back(VoiceGroup { key.voiceGroupType, {} });
      // push_back may move the vector's storage, so the iterator from find_if is replaced and not
      // reused.
      group = groups.end() - 1;
    }
    std::vector<int>& ids = group->characterIds;
    if (std::find(ids.begin(), ids.end(), key.characterId) == ids.end()) ids.push_back(key.characterId);
  }
  return groups;
}

bool AlbumWork::isVoiceVersionUp(const CharacterVoiceResponse& offered) {
  const ODLVoiceVer* stored = versions()->getODLVoiceVer(offered.characterId, offered.voiceGroupType);
  // No stored row counts as version 0. An offered version 1 is then fetched, while an offered 3
  // against a stored 3 is not.
  return offered.version > (stored ? stored->version : 0);
}

// ---- the list ----

void AlbumWork::ApiRequestGetVoiceResourceList(const std::vector<CharacterVoiceKey>& list) {
  // A new list replaces the one before it: its pending report is cancelled and its downloader
  // detached before the state is reset.
  if (m_nextFrame) m_nextFrame->cancel();
  if (m_download) m_download->setDelegate(nullptr);
  m_download.reset();
  m_groups = groupsOf(list);
  m_groupIndex = 0;
  m_archives.clear();
  m_archiveIndex = 0;
  // Starts true and is only ever lowered during a run, so one failed group or archive makes the
  // final report false. An empty list reports true.
  m_ok = true;
  m_running = true;
  if (m_groups.empty()) {
    // Told from the next frame, so that the caller has finished taking the change over first.
    auto* call = new NextFrame([this] { finish(); });
    call->autorelease();
    m_nextFrame.reset(call);
    call->schedule();
    return;
  }
  requestGroup();
}

void AlbumWork::requestGroup() {
  const VoiceGroup& group = m_groups[m_groupIndex];
  // The body is kept in a member so that a failed connection can send the same request again.
  m_body = Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForVoiceResource2(
      group.characterIds, group.voiceGroupType);
  send(kApiVoiceResource, m_body.c_str());
}

void AlbumWork::nextGroup() {
  m_archives.clear();
  m_archiveIndex = 0;
  // Groups are handled strictly one after another. With two groups the index goes from 0 to 1 and
  // requests, then from 1 to 2 and finishes.
  if (++m_groupIndex < m_groups.size()) {
    requestGroup();
    return;
  }
  finish();
}

void AlbumWork::onAnswer(CCDictionary* answer) {
  ApiResponseVoiceGet2 voices;
  WorkParameter::getApiResponseVoiceGet2FromCCDictionary(answer, &voices);
  m_archives.clear();
  for (const CharacterVoiceResponse& offered : voices.characterVoiceResourceList) {
    if (isVoiceVersionUp(offered)) m_archives.push_back(offered);
  }
  m_archiveIndex = 0;
  // Also right when nothing is newer: with no archives, downloadNext() goes straight on to the
  // next group.
  downloadNext();
}

void AlbumWork::onErrorAnswer(CCDictionary* /*answer*/, const ApiCommonResponse& common) {
  CCLog("AlbumWork: voice group %d refused (result %d)", m_groups[m_groupIndex].voiceGroupType, common.status);
  // A refusal costs only this group; the remaining ones are still requested.
  m_ok = false;
  nextGroup();
}

void AlbumWork::onConnectionFailed(int /*code*/) {
  // Sent again; the road counts the failures and gives up past its limit.
  send(kApiVoiceResource, m_body.c_str());
}

void AlbumWork::onRetryError() {
  // The player is on the way to the title: the list ends here without a word to the delegate.
  m_running = false;
}

// ---- the archives ----

void AlbumWork::downloadNext() {
  // The loop only steps over archives without an address. The first one with an address starts a
  // download and returns, and callbackDownloadAndSave() moves the index and comes back here.
  while (m_archiveIndex < m_archives.size()) {
    const CharacterVoiceResponse& archive = m_archives[m_archiveIndex];
    if (!archive.signedUrl.empty()) {
      if (!m_download) m_download = std::make_unique<Data::DownloadResouce>();
      m_download->setDelegate(this);
      m_download->runDownloadAndSave({ archive.signedUrl }, false);
      return;
    }
    engine::errorLine("AlbumWork: the voices of character " + std::to_string(archive.characterId) +
                      " came without an address");
    m_ok = false;
    ++m_archiveIndex;
  }
  nextGroup();
}

void AlbumWork::callbackDownloadAndSave(bool ok) {
  // A report with no current archive is ignored, since the index would point past the end.
  if (m_archiveIndex >= m_archives.size()) return;
  const CharacterVoiceResponse& archive = m_archives[m_archiveIndex];
  if (ok) {
    // The version is written only after a successful save. If version 3 fails over a stored 2, the
    // row stays at 2 and the next list fetches 3 again.
    writeVersion(archive);
  } else {
    CCLog("AlbumWork: the voices of character %d (group %d, version %d) were not saved", archive.characterId,
          archive.voiceGroupType, archive.version);
    m_ok = false;
  }
  ++m_archiveIndex;
  downloadNext();
}

void AlbumWork::writeVersion(const CharacterVoiceResponse& saved) {
  ODLVoiceVer row;
  row.characterId = saved.characterId;
  row.voiceGroupType = saved.voiceGroupType;
  row.version = saved.version;
  row.updateDatetime = static_cast<int>(ZelvothTime::sharedTime()->getNowTimeJST());
  // A failed write is only logged and leaves m_ok alone, since the voices themselves were saved.
  if (!versions()->setODLVoiceVer(row)) {
    CCLog("AlbumWork: the version of character %d's voices could not be written", saved.characterId);
  }
}

void AlbumWork::finish() {
  // Cleared before the delegate is told: a list started from inside that call sets it to true, and
  // clearing it afterwards would mark the new run as ended.
  m_running = false;
  if (delegate) delegate->voiceResourceListDownloaded(m_ok);
}

}  // namespace Work
