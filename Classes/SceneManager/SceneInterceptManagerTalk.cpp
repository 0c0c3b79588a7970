// @file The scene intercept manager's talk row: the voice files of the current talk before the telephone opens (20001).
#include "Classes/SceneManager/SceneInterceptManager.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/SceneManager/TalkVoiceDownloader.h"
#include "Classes/Work/TalkWork.h"
#include "engine/base/CCLog.h"

namespace {

constexpr SceneInterceptManager::SceneId kSceneIdTalkTelephone = 20001;

}  // namespace

bool SceneInterceptManager::callTalkResourceVoice() {
  // Its own kind, so an error exit does not follow an earlier prefetch's landing.
  m_lastApiKind = Work::TalkWork::kApiTalkResourceVoiceGet;
  Work::TalkWork* talk = Work::TalkWork::sharedWork();
  talk->setDelegate(this);
  talk->ApiRequestTalkResourceVoiceGet(talk->getCurrentTalkRoomId(), talk->getCurrentTalkId());
  return true;
}

void SceneInterceptManager::callbackTalkResourceVoiceGet(const Work::ApiTalkResourceVoiceGetParam& param) {
  if (!m_talkVoiceDownloader) m_talkVoiceDownloader = std::make_shared<TalkVoiceDownloader>();
  m_talkVoiceDownloader->start(param, [](bool ok) {
    if (!ok) CCLog("SceneInterceptManager: a talk voice could not be downloaded; the telephone opens without it");
    SceneManager::getInstance()->changeSceneDirect(kSceneIdTalkTelephone, false);
  });
}
