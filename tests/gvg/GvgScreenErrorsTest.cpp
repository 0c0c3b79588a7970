// @file The guild-battle screens' refusals by the server: the record list, the match result and the
// grade entry each show the server's message titled "エラー" and lead to the hub.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GvgWork.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgCampaignsList.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgResult.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgSelectGrade.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgCampaignsList.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgResult.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgSelectGrade.h"
#include "engine/base/CCLog.h"
#include "tests/gvg/GvgScreenKit.h"
#include "tests/gvg/GvgTestKit.h"

namespace gvgtest {
namespace {

using Work::GvgWork;

class GvgScreenErrorsTest : public GvgScreenTest {};

TEST_F(GvgScreenErrorsTest, ARefusalShowsTheMessageTitledErrorAndLeadsToTheHub) {
  replyTo(GvgWork::kHistoryList, apitest::okReply("\"gvgResultHistoryList\":[]"));
  replyTo(GvgWork::kHistoryResult, apitest::okReply());
  struct Case {
    const char* screen;
    std::function<Work::GvgWorkDelegate*()> open;
  };
  const Case cases[] = {
    { "record list",
      [this]() -> Work::GvgWorkDelegate* {
        auto* scene = open<CCBSceneGvgCampaignsList>(CCBSceneGvgCampaignsList::kSceneId);
        return scene ? scene->getList() : nullptr;
      } },
    { "match result",
      [this]() -> Work::GvgWorkDelegate* {
        auto* scene = open<CCBSceneGvgResult>(CCBSceneGvgResult::kSceneId);
        return scene ? scene->getResult() : nullptr;
      } },
    { "grade entry",
      [this]() -> Work::GvgWorkDelegate* {
        auto* scene = open<CCBSceneGvgSelectGrade>(CCBSceneGvgSelectGrade::kSceneId);
        return scene ? scene->getGrades() : nullptr;
      } },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    Work::GvgWorkDelegate* part = c.open();
    ASSERT_NE(nullptr, part);
    pump(2);
    // The error exit of the screen before is put back to none first.
    SceneManager::getInstance()->changeSceneForError("", 0);
    const std::string line = std::string("error popup [エラー] 期間外です (");
    const size_t before = engine::LogRecorder::getInstance()->countContaining(line);
    part->callbackGvgError(7001, "期間外です");
    EXPECT_EQ(before + 1, engine::LogRecorder::getInstance()->countContaining(line));
    EXPECT_EQ(16000, SceneManager::getInstance()->getErrorNextSceneId());
  }
}

}  // namespace
}  // namespace gvgtest
