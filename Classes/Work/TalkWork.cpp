// @file The talk service: maintenance, the version reset, new-talk counts, released talks and the talk voices.
#include "Classes/Work/TalkWork.h"

#include <cstdio>
#include <cstring>

#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "data/local/OtherDataManager.h"
#include "data/master/common/MConfigKey.h"
#include "data/work/CommonDataWork.h"
#include "data/work/TalkDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "platform/FeatureServices.h"

namespace Work {

namespace {

// The texts of TALK_MAINTENANCE_FLG that leave the talks open.
constexpr const char* kMaintenanceOff[] = { "false", "False", "0" };

// The newest new talk of the rooms looked at so far, and the sum of their counts.
struct NewTalks {
  // Runs over all rooms handed to collectRoom with the same NewTalks, so two unread talks in one
  // room and one in another give 3.
  int count { 0 };
  // Points at the talk found, without copying it. It is read after collectRoom's loop has ended,
  // so the talk itself must still exist then.
  const IUserTalk* newest { nullptr };
  long newestSent { 0 };
};

// Orders talks by send time and, at equal times, by id, so the winner does not depend on the order
// of the rooms: of talks 8 and 9 sent in the same second, 9 wins. The first talk looked at wins
// outright, which is why newestSent needs no special start value.
bool isNewer(const IUserTalk& talk, long sent, const NewTalks& found) {
  if (!found.newest) return true;
  if (sent != found.newestSent) return sent > found.newestSent;
  return talk.talkId > found.newest->talkId;
}

// Counts the room's time-line talks (with `unreadOnly`, the unread ones) and keeps the newest.
void collectRoom(Data::TalkDataWork& talks, int talkRoomId, bool unreadOnly, NewTalks* found) {
  // Adds to what `found` already holds and does not clear it. A caller that wants one room's
  // result must pass a fresh NewTalks.
  for (const IUserTalk* talk : talks.getOUserTalkListForTimeLine(talkRoomId, false)) {
    // A read time that starts with the terminator marks the talk as unread.
    if (unreadOnly && talk->readDatetime[0] != '\0') continue;
    ++found->count;
    const long sent = ZelvothTime::getTimeFromAPIFormatJST(talk->sendDatetime);
    if (!isNewer(*talk, sent, *found)) continue;
    found->newest = talk;
    found->newestSent = sent;
  }
}

// The display record of a device talk; a talk without its master row keeps its ids.
void fillRecord(Data::TalkDataWork& talks, const IUserTalk& talk, OUserTalkCache* record) {
  MTalk master;
  // The master row is looked up by room and talk id together. Without it the record is still
  // built, from a default MTalk carrying just those two ids.
  if (!talks.getMTalk(talk.talkRoomId, talk.talkId, &master)) {
    master.talkRoomId = talk.talkRoomId;
    master.talkId = talk.talkId;
  }
  talks.getOuserTalkCacheFromOtherData(master, talk, false, record);
}

void showNotice(const char* message) {
  // With no popup factory set, or no scene running, nothing is shown and the caller simply carries
  // on.
  const auto& factory = FeatureServices::get().singleButtonPopup;
  CCNode* popup = factory ? factory(TalkWork::kCloseButton, message, std::string()) : nullptr;
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (scene && popup) scene->addChild(popup);
}

}  // namespace

TalkWork* TalkWork::s_instance = nullptr;

TalkWork* TalkWork::sharedWork() {
  if (!s_instance) s_instance = new TalkWork();
  return s_instance;
}

void TalkWork::destroyInstance() {
  // Deleting null does nothing, so this may be called before any sharedWork. Pointers taken from
  // sharedWork earlier are dead afterwards; the next sharedWork call builds a new object with no
  // delegate and no current talk.
  delete s_instance;
  s_instance = nullptr;
}

void TalkWork::forgetDelegate(TalkWorkDelegate* delegate) {
  // The comparison protects a successor: when a new screen has already set itself as delegate, the
  // old screen going away does not disconnect it.
  if (s_instance && s_instance->m_delegate == delegate) s_instance->m_delegate = nullptr;
}

// ---- maintenance and version ----

bool TalkWork::isTalkMaintenance() {
  // A missing setting leaves the talks open, but any text outside the list closes them. The match
  // is exact, so "FALSE" counts as maintenance.
  const char* flag = Data::CommonDataWork::getMConfigValue(Data::MConfigKey::TALK_MAINTENANCE_FLG);
  if (!flag) return false;
  for (const char* off : kMaintenanceOff) {
    if (std::strcmp(flag, off) == 0) return false;
  }
  return true;
}

void TalkWork::checkVersionAndResetTalk() {
  const char* text = Data::CommonDataWork::getMConfigValue(Data::MConfigKey::TALK_MAINTENANCE_VERSION);
  // A missing setting counts as version 0, which is also the default for a device that has stored
  // nothing, so no reset happens in that case.
  const int version = text ? Data::CommonDataWork::getMConfigValueInt(Data::MConfigKey::TALK_MAINTENANCE_VERSION) : 0;
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  const int stored = defaults->getIntegerForKey(kMaintenanceVersionKey, 0);
  // Only a higher version resets. With 3 stored, 4 clears the talks once and stores 4; a later 4
  // or 2 does nothing.
  if (version <= stored) return;
  CCLog("TalkWork: talk version %d replaces %d; the device's talks are cleared", version, stored);
  showNotice(kVersionResetMessage);
  Data::OtherDataManager::sharedManager()->clearTalkData();
  // Stored after the clearing, so if the app ends in between, the next check does the reset again
  // instead of taking it for done.
  defaults->setIntegerForKey(kMaintenanceVersionKey, version);
  defaults->flush();
}

// ---- new talks ----

int TalkWork::getNewTalkAllRoom(OUserTalkCache* record, int roomType) {
  // The null stands for the room id the caller did not ask for; the three-argument overload does
  // the work.
  return getNewTalkAllRoomOUserTalk(record, nullptr, roomType);
}

int TalkWork::getNewTalkAllRoomOUserTalk(OUserTalkCache* record, int roomType) {
  return getNewTalkAllRoomOUserTalk(record, nullptr, roomType);
}

int TalkWork::getNewTalkAllRoomOUserTalk(OUserTalkCache* record, int* roomId, int roomKind) {
  Data::TalkDataWork talks;
  NewTalks found;
  for (const MTalkRoom* room : talks.getMTalkRoomListAll()) {
    // Rooms of another type and rooms not active now add neither to the count nor to the choice of
    // the newest talk.
    if (room->talkRoomType != roomKind || !talks.isActiveTalkRoom(room->talkRoomId)) continue;
    collectRoom(talks, room->talkRoomId, true, &found);
  }
  // Returns before either output is written, so callers must test the result before they use
  // `record` or `roomId`.
  if (found.count == 0 || !found.newest) return 0;
  if (record) fillRecord(talks, *found.newest, record);
  if (roomId) *roomId = found.newest->talkRoomId;
  return found.count;
}

bool TalkWork::getNewestTalk(int talkRoomId, OUserTalkCache* record) {
  Data::TalkDataWork talks;
  NewTalks found;
  // Read talks are included here, unlike in the new-talk counts, so a room whose talks are all
  // read still yields its newest one.
  collectRoom(talks, talkRoomId, false, &found);
  if (!found.newest) return false;
  if (record) fillRecord(talks, *found.newest, record);
  return true;
}

// ---- released talks ----

void TalkWork::addUserTalk(const std::vector<IUserTalk>& talks) {
  Data::TalkDataWork data;
  for (const IUserTalk& talk : talks) {
    data.setIUserTalk(talk);
    data.setOUserTalk(talk, true);
  }
}

// ---- talk voices ----

void TalkWork::setCurrentTalk(int talkRoomId, int talkId) {
  // Independent of the ids kept for the voice request: asking for another talk's voices does not
  // change the current talk.
  m_currentTalkRoomId = talkRoomId;
  m_currentTalkId = talkId;
}

void TalkWork::ApiRequestTalkResourceVoiceGet(int talkRoomId, int talkId) {
  // Kept so that onAnswer can name the talk when the answer itself does not.
  m_requestedTalkRoomId = talkRoomId;
  m_requestedTalkId = talkId;
  send(kApiTalkResourceVoiceGet,
       Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForTalkResourceVoiceGet(talkRoomId,
                                                                                                        talkId));
}

std::string TalkWork::talkVoiceFileName(int talkRoomId, int talkId, int number) {
  // Three 32-bit numbers of up to 11 characters each plus 16 fixed characters and the terminator
  // make 50 at most, so the name is not cut.
  char name[96];
  std::snprintf(name, sizeof name, "room%d_talk%d_no%d.mp3", talkRoomId, talkId, number);
  return name;
}

std::vector<std::string> TalkWork::talkVoiceFileNames(const ApiTalkResourceVoiceGetParam& param) {
  std::vector<std::string> names;
  for (size_t index = 0; index < param.resourceList.size(); ++index) {
    // The list counts from 0 and the names from 1: room 3, talk 7 with two resources gives
    // room3_talk7_no1.mp3 and room3_talk7_no2.mp3.
    names.push_back(talkVoiceFileName(param.talkRoomId, param.talkId, static_cast<int>(index) + 1));
  }
  return names;
}

void TalkWork::onAnswer(CCDictionary* answer) {
  // Starts from an empty record, so no resources of an earlier answer remain for
  // getTalkResourceVoiceGetParam.
  m_voiceParam = ApiTalkResourceVoiceGetParam {};
  WorkParameter::getApiApiTalkResourceVoiceGetParamFromCCDictionary(answer, &m_voiceParam);
  // An answer that does not repeat the talk (absent ids read as -1) is the talk asked for.
  if (m_voiceParam.talkRoomId <= 0) m_voiceParam.talkRoomId = m_requestedTalkRoomId;
  if (m_voiceParam.talkId <= 0) m_voiceParam.talkId = m_requestedTalkId;
  // Told last, when the ids are filled in, because the file names are built from them.
  if (m_delegate) m_delegate->callbackTalkResourceVoiceGet(m_voiceParam);
}

void TalkWork::onErrorAnswer(CCDictionary* /*answer*/, const ApiCommonResponse& common) {
  if (m_delegate) m_delegate->callbackApiError(common.status, common.errorMessage);
}

void TalkWork::onConnectionFailed(int code) {
  if (m_delegate) m_delegate->callbackApiError(code, kRetryErrorMessage);
}

}  // namespace Work
