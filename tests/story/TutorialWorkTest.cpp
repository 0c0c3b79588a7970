// @file The tutorial's server calls against a loopback server: bodies, accepted codes, retries, answers and resources; the tutorial gacha cards.
#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/TutorialWork.h"
#include "Classes/ccb/scene/noveltutorial/NovelTutorialFeature.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothContactLog.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/character/MCharacter.h"
#include "data/master/coupon/MInviteCampaign.h"
#include "data/master/voice/MVoice.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/MasterRows.h"

namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::LoopbackReply;

// Kinds of request. pathOf turns one into the path the server answers and logs, and the retry log
// writes the bare number, as in [API_RETRY_MAX]169.
constexpr int kStatusApi = 168;
constexpr int kUpdateApi = 169;
constexpr int kPartnerApi = 170;
constexpr int kNameApi = 171;
constexpr int kInviteApi = 172;
constexpr int kTutorialScene = 102;

// Keeps one name per callback in call order, so a test can wait for a number of events and then
// compare the whole run. The message field is shared by the name and invite errors and holds the
// latest text.
struct Recorder : Work::TutorialDelegate {
  std::vector<std::string> events;
  std::list<std::string> urls;
  std::string message;
  void tutorialRequestCompleteWithResourceUrlList(std::list<std::string> list) override {
    events.push_back("status");
    urls = list;
  }
  void tutorialRequestComplete() override { events.push_back("complete"); }
  void tutorialRequestSendNameSuccess() override { events.push_back("nameOk"); }
  void tutorialRequestSendNameError(std::string text) override {
    events.push_back("nameError");
    message = text;
  }
  void tutorialRequestIntroIdSuccess() override { events.push_back("inviteOk"); }
  void tutorialRequestIntroIdError(std::string text) override {
    events.push_back("inviteError");
    message = text;
  }
  void tutorialResourceDownLoadSuccess() override { events.push_back("resources"); }
};

class TutorialWorkTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    setScene(kTutorialScene);  // the tutorial scene: requests go out without the data-version gate
    // The invite request looks for its campaign here; the table exists but stays empty, which
    // gives the id 1 checked in the first test.
    testsupport::createMasterTable<MInviteCampaign>();
    m_work.delegate = &m_recorder;
    // This static handler takes the manager's place, so partner ids land in m_partners. It
    // captures the fixture, which is why TearDown has to replace it before the fixture is gone.
    Work::TutorialWork::setPartnerCharacterHandler([this](int id) { m_partners.push_back(id); });
  }
  void TearDown() override {
    NovelTutorialFeature::registerFeature();  // the manager takes the partner again
    apitest::ApiTest::TearDown();
  }
  // The count is the total since the events were last cleared, so a second request waits for 2 and
  // not for 1. After 400 rounds it gives up and returns false instead of hanging.
  bool until(size_t events) {
    for (int round = 0; round < 400 && m_recorder.events.size() < events; ++round) pump();
    return m_recorder.events.size() >= events;
  }
  static size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }
  static IUser* cachedUser() { return Data::UserDataManager::sharedManager()->getMyUserData()->getMyUser(); }

  // Declared before m_work, which points to it: members are destroyed in reverse order, so the
  // delegate outlives the object that calls it.
  Recorder m_recorder;
  std::vector<int> m_partners;
  Work::TutorialWork m_work;
};

TEST_F(TutorialWorkTest, TheFiveRequestsCarryTheirBodies) {
  for (int api : { kStatusApi, kUpdateApi, kPartnerApi, kNameApi, kInviteApi }) {
    m_server.setReply(pathOf(api), LoopbackReply::json(okReply()));
  }
  m_work.ApiRequestGetStatus();
  ASSERT_TRUE(until(1));
  m_work.ApiRequestUpdate(41);
  ASSERT_TRUE(until(2));
  m_work.ApiRequestSelectPartner(18);
  ASSERT_TRUE(until(3));
  m_work.ApiRequestSendName("まほう太郎");
  ASSERT_TRUE(until(4));
  m_work.ApiRequestInvite("ABC123");
  ASSERT_TRUE(until(5));
  EXPECT_EQ((std::vector<std::string>{ "status", "complete", "complete", "nameOk", "inviteOk" }), m_recorder.events);
  EXPECT_EQ("501", apitest::textOf(bodyOf(pathOf(kStatusApi)), "userId"));
  EXPECT_EQ(41.0, apitest::numberOf(bodyOf(pathOf(kUpdateApi)), "progressType"));
  EXPECT_EQ(18.0, apitest::numberOf(bodyOf(pathOf(kPartnerApi)), "characterId"));
  EXPECT_EQ("まほう太郎", apitest::textOf(bodyOf(pathOf(kNameApi)), "name"));
  CCDictionary* invite = bodyOf(pathOf(kInviteApi));
  // This id travels as a JSON string, unlike progressType and characterId, which are numbers.
  EXPECT_EQ("string", apitest::kindOf(invite->objectForKey("inviteCampaignId")));
  EXPECT_EQ("1", apitest::textOf(invite, "inviteCampaignId")) << "no campaign rows";
  EXPECT_EQ("ABC123", apitest::textOf(invite, "inviteCode"));
}

TEST_F(TutorialWorkTest, KnownCodesAreAnswersOthersAreSentAgain) {
  // Expected sends per answer code. With 22306 the first reply is passed on after one send; with
  // 20001 the request goes out again and the queued ok reply ends it, which makes two.
  const struct {
    int code;
    size_t sends;
  } cases[] = { { 0, 1 }, { 22306, 1 }, { 22501, 1 }, { 22502, 1 }, { 22503, 1 }, { 23501, 1 }, { 20001, 2 }, { 1, 2 } };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // A case that ends after one send leaves its ok reply in the queue. Without clearing, the next
    // case would take that reply first and not see its own code.
    m_server.clearReplies();
    m_server.clearLog();
    m_recorder.events.clear();
    m_server.queueReply(pathOf(kPartnerApi), LoopbackReply::json(codeReply(c.code)));
    m_server.queueReply(pathOf(kPartnerApi), LoopbackReply::json(okReply()));
    m_work.ApiRequestSelectPartner(7);
    ASSERT_TRUE(until(1));
    EXPECT_EQ(c.sends, m_server.sendCount(pathOf(kPartnerApi)));
    EXPECT_EQ(7.0, apitest::numberOf(bodyOf(pathOf(kPartnerApi), c.sends - 1), "characterId")) << "the retry repeats it";
  }
}

TEST_F(TutorialWorkTest, SixFailedSendsGoToTheTitle) {
  m_server.setReply(pathOf(kUpdateApi), LoopbackReply::error(500));
  m_work.ApiRequestUpdate(51);
  // Stops as soon as the message is logged, so the send count is taken at that point and the later
  // pump(3) can show whether a seventh send follows.
  for (int round = 0; round < 100 && logged("通信エラーが発生しました。タイトル画面へ戻ります") == 0; ++round) pump();
  // The first send and five retries.
  EXPECT_EQ(6u, m_server.sendCount(pathOf(kUpdateApi)));
  EXPECT_EQ(1u, logged("通信エラーが発生しました。タイトル画面へ戻ります"));
  EXPECT_EQ(2, SceneManager::getInstance()->getErrorNextSceneId());
  ZelvothContactLog* log = ZelvothContactLog::getInstance();
  // The contact log is stored encrypted in a file named after the day, so the bytes are read raw
  // and decrypted before the comparison.
  const std::string bytes = m_sandbox.writable().read(std::string("zelvothLog/") + log->todayFileName());
  EXPECT_EQ("[API_RETRY_MAX]169\n", ZelvothContactLog::decrypted(bytes, ZelvothContactLog::logKey()));
  EXPECT_EQ(0, m_work.getRetryCount());
  EXPECT_TRUE(m_recorder.events.empty());
  pump(3);
  EXPECT_EQ(6u, m_server.sendCount(pathOf(kUpdateApi)));
}

TEST_F(TutorialWorkTest, AnAnswerThatIsNotAJsonObjectIsSentAgain) {
  // Valid JSON, but a string at the top level. The request must treat it like a failed send, not
  // like an answer without fields.
  m_server.queueReply(pathOf(kUpdateApi), LoopbackReply::json("\"text\""));
  m_server.queueReply(pathOf(kUpdateApi), LoopbackReply::json(okReply("\"progressType\":61,\"characterId\":22")));
  m_work.ApiRequestUpdate(61);
  ASSERT_TRUE(until(1));
  EXPECT_EQ(2u, m_server.sendCount(pathOf(kUpdateApi)));
  EXPECT_EQ(61, Data::GameDataManager::sharedManager()->getTutorialStep());
  EXPECT_EQ(std::vector<int>{ 22 }, m_partners);
}

TEST_F(TutorialWorkTest, TheStatusStoresTheProgressAndReportsItsResources) {
  Data::GameDataManager::sharedManager()->setTutorialStep(5);
  m_server.queueReply(pathOf(kStatusApi), LoopbackReply::json(okReply(
      "\"progressType\":-1,\"characterId\":30,\"tutorialResource\":{\"version\":1,\"resourceType\":1,"
      "\"resourceList\":[{\"signedUrl\":\"https://x/a.zip\",\"extensionType\":\"1\"}]}")));
  m_work.ApiRequestGetStatus();
  ASSERT_TRUE(until(1));
  // The reply does list a URL, but with a negative progress neither the list nor character 30 is
  // passed on.
  EXPECT_TRUE(m_recorder.urls.empty());
  EXPECT_EQ(5, Data::GameDataManager::sharedManager()->getTutorialStep()) << "a negative progress stores nothing";
  EXPECT_TRUE(m_partners.empty());

  m_server.queueReply(pathOf(kStatusApi), LoopbackReply::json(okReply(
      "\"progressType\":1000,\"characterId\":30,\"tutorialResource\":{\"version\":1,\"resourceType\":1,"
      "\"resourceList\":[{\"signedUrl\":\"https://x/a.zip\",\"extensionType\":\"1\"},"
      "{\"signedUrl\":\"https://x/b.zip\",\"extensionType\":\"1\"}]}")));
  m_work.ApiRequestGetStatus();
  ASSERT_TRUE(until(2));
  EXPECT_EQ(1000, Data::GameDataManager::sharedManager()->getTutorialStep());
  EXPECT_EQ((std::list<std::string>{ "https://x/a.zip", "https://x/b.zip" }), m_recorder.urls);
  EXPECT_EQ(std::vector<int>{ 30 }, m_partners);
}

TEST_F(TutorialWorkTest, ABannedWordLeavesTheCachedName) {
  // The reply to come carries the refused name in its user field; a cached name that differs from
  // it shows whether that field was merged.
  std::strcpy(cachedUser()->name, "元の名前");
  m_server.queueReply(pathOf(kNameApi), LoopbackReply::json(codeReply(22306, "\"user\":{\"name\":\"だめ\"}")));
  m_work.ApiRequestSendName("だめ");
  ASSERT_TRUE(until(1));
  EXPECT_EQ("nameError", m_recorder.events[0]);
  // The fields given to the reply hold no such text, so it does not come from them, while the
  // invite error further down shows the server's errorMessage.
  EXPECT_EQ("NGワードが含まれています", m_recorder.message);
  EXPECT_STREQ("元の名前", cachedUser()->name);

  m_server.queueReply(pathOf(kNameApi), LoopbackReply::json(okReply("\"user\":{\"name\":\"新しい名前\"}")));
  m_work.ApiRequestSendName("新しい名前");
  ASSERT_TRUE(until(2));
  EXPECT_EQ("nameOk", m_recorder.events[1]);
  EXPECT_STREQ("新しい名前", cachedUser()->name);

  m_server.queueReply(pathOf(kInviteApi), LoopbackReply::json(codeReply(22502, "\"errorMessage\":\"無効なコードです\"")));
  m_work.ApiRequestInvite("X");
  ASSERT_TRUE(until(3));
  EXPECT_EQ("inviteError", m_recorder.events[2]);
  EXPECT_EQ("無効なコードです", m_recorder.message);
}

TEST_F(TutorialWorkTest, TheResourcesDownloadOrFailToTheHome) {
  // No pump follows, so the callback has to come from inside this call.
  m_work.ApiRequestTutorialResource({});
  EXPECT_EQ(std::vector<std::string>{ "resources" }, m_recorder.events) << "an empty list at once";
  m_server.setReply("/files/bad.zip", LoopbackReply::error(500));
  m_work.ApiRequestTutorialResource({ m_server.url("/files/bad.zip") });
  for (int round = 0; round < 400 && logged("リソースのダウンロードに失敗しました。") == 0; ++round) pump();
  EXPECT_EQ(1u, logged("リソースのダウンロードに失敗しました。お手数ですが、通信環境を確認し再度やり直してください。"));
  EXPECT_EQ(1000, SceneManager::getInstance()->getErrorNextSceneId());
  // Still the one event of the empty list: a failed download shows in the logged message and the
  // next scene, not through the delegate.
  EXPECT_EQ(1u, m_recorder.events.size());
}

TEST_F(TutorialWorkTest, TheGachaCardRecordCutsTextsOnACharacterBoundary) {
  testsupport::createMasterTable<MCard>();
  testsupport::createMasterTable<MCardEvolution>();
  testsupport::createMasterTable<MCharacter>();
  testsupport::createMasterTable<MVoice>();
  MCard card;
  card.cardId = 110010001;
  card.characterId = 3;
  testsupport::insertRow(card);
  // The same object is changed and inserted again, so fields not set here keep the first card's
  // values. The evolution row works the same way and keeps rarity 4 and the image path.
  card.cardId = 2;
  card.characterId = 4;  // a character without a master row
  testsupport::insertRow(card);
  MCardEvolution evolution;
  evolution.cardId = 110010001;
  evolution.rarityType = 4;
  std::strcpy(evolution.cardImagePath, "card/110010001");
  testsupport::insertRow(evolution);
  evolution.cardId = 2;
  testsupport::insertRow(evolution);
  MCharacter character;
  character.characterId = 3;
  std::strcpy(character.nickName, "ミナ");
  testsupport::insertRow(character);
  MVoice voice;
  voice.characterId = 3;
  voice.voiceCategoryType = 5016;
  // The leading one-byte letter shifts the three-byte characters. 42 of them alone would fill 126
  // bytes exactly and a plain byte cut would look right; with the letter, a cut at 126 falls
  // inside a character.
  std::string serif = "a";
  for (int i = 0; i < 50; ++i) serif += "あ";
  std::strcpy(voice.serif, serif.c_str());
  std::strcpy(voice.voicePath, "voice/v3.hca");
  testsupport::insertRow(voice);

  Work::TutorialGachaData data;
  ASSERT_TRUE(Work::TutorialWork::getGachaDataByCardId(&data, 110010001, 0));
  EXPECT_EQ(4, data.rarityType);
  EXPECT_STREQ("card/110010001", data.cardImagePath);
  EXPECT_STREQ("ミナ", data.name);
  EXPECT_STREQ("voice/v3.hca", data.voicePath);
  EXPECT_EQ(serif.substr(0, 1 + 41 * 3), data.comment) << "124 bytes: the 42nd character would end past 126";

  // Card 2 has a card and an evolution row but no character row: the call returns true and yet
  // leaves the name empty, so a caller cannot take true to mean filled.
  Work::TutorialGachaData untouched;
  EXPECT_TRUE(Work::TutorialWork::getGachaDataByCardId(&untouched, 2, 0)) << "found, but not filled";
  EXPECT_STREQ("", untouched.name);
  // The last argument picks the evolution row; the rows were inserted with the default stage,
  // which 0 finds and 1 does not.
  EXPECT_FALSE(Work::TutorialWork::getGachaDataByCardId(&untouched, 2, 1)) << "no evolution row";
  EXPECT_FALSE(Work::TutorialWork::getGachaDataByCardId(&untouched, 99, 0));
  EXPECT_FALSE(Work::TutorialWork::getGachaDataByCardId(nullptr, 110010001, 0));
}

}  // namespace
