// @file The scene intercept manager's dice row: the board before the dice game (26003), or the novel the board asks for first.
#include "Classes/SceneManager/SceneInterceptManager.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/DicegameWork/DicegameWork.h"
#include "Classes/core/GameDataManager.h"
#include "data/work/DicegameDataWork.h"
#include "engine/base/CCLog.h"

namespace {

constexpr SceneInterceptManager::SceneId kSceneIdDiceGame = 26003;
constexpr SceneInterceptManager::SceneId kSceneIdStory = 150;

// The story the board answer asks to be played before the board, 0 for none.
unsigned int requestedNovelId(const Work::ApiDicegameMapGet& answer) {
  const IUserDicegameNovel& novel = answer.novel;
  if (novel.storyType <= 0 || novel.storySeq <= 0) return 0;
  MDicegameNovel row;
  if (!Data::DicegameDataWork().getMDicegameNovel(static_cast<unsigned>(novel.eventId),
                                                  static_cast<unsigned>(novel.storyType),
                                                  static_cast<unsigned>(novel.storySeq), &row)) {
    CCLog("SceneInterceptManager: no dice novel for event %d, type %d, seq %d; the board opens", novel.eventId,
          novel.storyType, novel.storySeq);
    return 0;
  }
  return static_cast<unsigned>(row.novelId);
}

}  // namespace

bool SceneInterceptManager::callDicegameMapGet() {
  m_lastApiKind = kApiKindDicegameMapGet;
  if (!m_dicegameWork) m_dicegameWork = std::make_unique<Work::DicegameWork>();
  m_dicegameWork->setDelegate(this);
  return m_dicegameWork->ApiRequestDicegameMapGet(Work::DicegameWork::getDicegameEventId());
}

// The work has stored the answer in the dice hand-over record. Coming back from the story, the
// board opens even when the answer still names the novel.
void SceneInterceptManager::getDicegameMapGetApiCallback(Work::ApiDicegameMapGet answer) {
  SceneManager* manager = SceneManager::getInstance();
  const unsigned int novelId = manager->getCurrentSceneId() == kSceneIdStory ? 0 : requestedNovelId(answer);
  if (novelId != 0) {
    Data::GameDataManager::sharedManager()->setNovelGameDataWithNovelId(novelId, kSceneIdDiceGame, kSceneIdDiceGame);
    manager->changeSceneDirect(kSceneIdStory, false);
    return;
  }
  manager->changeSceneDirect(kSceneIdDiceGame, false);
}

void SceneInterceptManager::callbackDicegameError(int code, std::string message) { callbackApiError(code, message); }
