// @file The dice work object over loopback: paths and bodies, the version gate, the top page, resends, result codes, what the answers store, and what a failure logs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/DicegameWork/DicegameWork.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ClientPlatform.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "tests/api/ApiTestSupport.h"

namespace {

using apitest::codeReply;
using apitest::keysOf;
using apitest::numberOf;
using apitest::okReply;
using testsupport::LoopbackReply;
using Work::DicegameWork;

// Sends the dice requests through a DicegameWork against a loopback server and checks what goes
// out, what is stored and who hears of the result. An answer travels from m_server through the
// work into GameDataManager and on to the delegate m_answers, while scene changes, indicator and
// touch switches end up as text lines in m_platform. A test sets its replies first, sends, and
// then pumps until the transfer is over. GameDataManager, SceneManager and the client platform are
// shared by the tests, so the fixture cleans up the first and puts the platform's own functions
// back.
constexpr int kTop = DicegameWork::kApiDicegameTop;
constexpr int kMapGet = DicegameWork::kApiDicegameMapGet;
constexpr int kThrow = DicegameWork::kApiDicegameDiceThrow;
constexpr int kExec = DicegameWork::kApiDicegameChallengeExec;
constexpr int kCancel = DicegameWork::kApiDicegameChallengeCancel;
constexpr int kRaiseTop = DicegameWork::kApiDicegameRaiseCardTop;
constexpr int kEnhance = DicegameWork::kApiDicegameRaiseCardEnhance;
// The message handed over when the resends are used up. pumpUntilGivenUp() waits for the line made
// of it, so it has to match to the character.
constexpr const char* kGiveUp = "通信エラーが発生しました。タイトル画面へ戻ります";

// Keeps each callback as a word in the order of arrival, so one comparison covers which callbacks
// came, how often and in what order. Errors have their own list, which lets a test show that a
// result took one way and not the other.
struct DiceAnswers : Work::DicegameWorkDelegate {
  std::vector<std::string> events;
  std::vector<std::pair<int, std::string>> errors;
  Work::ApiDicegameMapGet map;
  void getDicegameTopApiCallback() override { events.push_back("top"); }
  void getDicegameMapGetApiCallback(Work::ApiDicegameMapGet answer) override {
    events.push_back("map");
    map = std::move(answer);
  }
  void getDicegameDiceThrowApiCallback(Work::ApiDicegameDiceThrow) override { events.push_back("throw"); }
  void getDicegameChallengeExecApiCallback(Work::ApiDicegameChallengeExec) override { events.push_back("exec"); }
  void getDicegameChallengeCancelApiCallback(Work::ApiDicegameChallengeCancel) override { events.push_back("cancel"); }
  void getDicegameRaiseCardTopApiCallback(Work::ApiDicegameRaiseCardTop) override { events.push_back("raiseTop"); }
  void getDicegameRaiseCardEnhanceApiCallback(Work::ApiDicegameRaiseCardEnhance) override {
    events.push_back("enhance");
  }
  void callbackDicegameError(int code, std::string message) override { errors.emplace_back(code, message); }
};

// The braces set all other fields to zero, so a test knows the whole card and not just the two
// values it passes.
IUserRaiseCard raiseCard(int cardId, int offensePoint) {
  IUserRaiseCard card {};
  card.cardId = cardId;
  card.offensePoint = offensePoint;
  return card;
}

// Puts recording functions in place of the platform's and hands the work its delegate, so a test
// can read what the work asked of the app.
class DicegameWorkTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    setScene(150);  // requests go out without the data-version gate
    Network::ClientPlatform& platform = Network::ClientPlatform::get();
    // The copy has to be taken before the functions are replaced, since TearDown() restores the
    // platform from it.
    m_saved = platform;
    platform.showLoadingIndicator = [this](bool, bool) { m_platform.push_back("show"); };
    platform.hideLoadingIndicator = [this] { m_platform.push_back("hide"); };
    platform.setTouchEnable = [this](bool enabled) { m_platform.push_back(enabled ? "touch on" : "touch off"); };
    // The two kinds of error change get different first words, so a test can tell a result code
    // from used-up resends. A line reads for example "error 1000" followed by the message.
    platform.changeSceneForError = [this](const std::string& message, int sceneId, const std::string&) {
      m_platform.push_back("error " + std::to_string(sceneId) + " " + message);
    };
    platform.changeSceneForApiRetryError = [this](const std::string& message, int sceneId, int) {
      m_platform.push_back("retry " + std::to_string(sceneId) + " " + message);
    };
    m_work.setDelegate(&m_answers);
  }
  void TearDown() override {
    // The delegate goes first, so no late answer reaches m_answers. The recording functions hold
    // this fixture's address and therefore must not stay in the shared platform after the test.
    m_work.setDelegate(nullptr);
    Network::ClientPlatform::get() = m_saved;
    Data::GameDataManager::sharedManager()->clearAll();
    apitest::ApiTest::TearDown();
  }

  // Compares whole lines, so the scene id and the full message have to be right, not just the
  // first word.
  bool saw(const std::string& line) const {
    for (const std::string& entry : m_platform) {
      if (entry == line) return true;
    }
    return false;
  }
  // Takes the keys common to the requests from the generator itself, so a new common field needs
  // no change in the tests. The results are compared as vectors, so the extra keys are listed in
  // the order in which the body gives them.
  static std::vector<std::string> commonKeysAnd(std::vector<std::string> extra) {
    std::vector<std::string> keys = keysOf(CCJSONConverter::sharedConverter()->dictionaryFrom(
        Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForDefault()));
    keys.insert(keys.end(), extra.begin(), extra.end());
    return keys;
  }
  // Reads the stored record into a copy. When there is none the test is marked as failed but goes
  // on with a default record.
  static Data::DiceGameData stored() {
    Data::DiceGameData dice;
    EXPECT_TRUE(Data::GameDataManager::sharedManager()->getDiceGameData(&dice));
    return dice;
  }
  static void store(const Data::DiceGameData& dice) { Data::GameDataManager::sharedManager()->setDiceGameData(&dice); }
  // Lets the request finish; the answer's announced versions are forgotten so that the next
  // request's gate finds nothing to download.
  void answer(int rounds = 1) {
    pump(rounds);
    Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  }
  // Pumps until the change to the title is recorded, as the number of rounds for all the resends
  // is not fixed. The limit of 60 turns a work that never gives up into a failed check and not an
  // endless loop.
  void pumpUntilGivenUp() {
    for (int round = 0; round < 60 && !saw(std::string("retry 2 ") + kGiveUp); ++round) pump();
  }

  std::vector<std::string> m_platform;
  DiceAnswers m_answers;
  DicegameWork m_work;

 private:
  Network::ClientPlatform m_saved;
};

TEST_F(DicegameWorkTest, EachRequestGoesToItsPathWithItsBody) {
  m_server.setDefaultReply(LoopbackReply::json(okReply()));
  // The top request is answered with a page; a JSON answer like the default one would count as
  // failed there and be sent again.
  m_server.setReply(pathOf(kTop), LoopbackReply::html("<html>dice</html>"));
  // Only three fields are filled in; the others show further down that a point value of 0 is sent
  // as well.
  Work::ApiRequestDicegameRaiseCardEnhance enhance;
  enhance.cardId = 900;
  enhance.offensePoint = 10;
  enhance.supportSkill2EffectPoint = 3;
  // Each call stands beside the type whose path it should use. Throw and exec appear twice, with
  // and without their optional argument, so body 0 has the extra key and body 1 does not.
  const std::vector<std::pair<int, std::function<bool()>>> requests = {
    { kTop, [&] { return m_work.ApiRequestDicegameTop(); } },
    { kMapGet, [&] { return m_work.ApiRequestDicegameMapGet(7); } },
    { kThrow, [&] { return m_work.ApiRequestDicegameDiceThrow(7, 3); } },
    { kThrow, [&] { return m_work.ApiRequestDicegameDiceThrow(7, 0); } },
    { kExec, [&] { return m_work.ApiRequestDicegameChallengeExec(7, 6, 2); } },
    { kExec, [&] { return m_work.ApiRequestDicegameChallengeExec(7, 4, 0); } },
    { kCancel, [&] { return m_work.ApiRequestDicegameChallengeCancel(7, 4); } },
    { kRaiseTop, [&] { return m_work.ApiRequestDicegameRaiseCardTop(); } },
    { kEnhance, [&] { return m_work.ApiRequestDicegameRaiseCardEnhance(enhance); } },
  };
  for (const auto& request : requests) {
    SCOPED_TRACE(request.first);
    EXPECT_TRUE(request.second());
    // Each request is finished before the next one is sent, which makes the order of the callbacks
    // and the index of the bodies certain.
    answer();
  }
  EXPECT_EQ((std::vector<std::string> { "top", "map", "throw", "throw", "exec", "exec", "cancel", "raiseTop",
                                        "enhance" }),
            m_answers.events);

  EXPECT_EQ("/dicegame/top/", pathOf(kTop));
  EXPECT_EQ("/dicegame/map/get/", pathOf(kMapGet));
  EXPECT_EQ("/dicegame/dice/throw/", pathOf(kThrow));
  EXPECT_EQ("/dicegame/challenge/exec/", pathOf(kExec));
  EXPECT_EQ("/dicegame/challenge/cancel/", pathOf(kCancel));
  EXPECT_EQ("/raise/card/top/", pathOf(kRaiseTop));
  EXPECT_EQ("/raise/card/enhance/", pathOf(kEnhance));
  EXPECT_EQ(commonKeysAnd({}), keysOf(bodyOf(pathOf(kTop))));
  EXPECT_EQ(commonKeysAnd({ "eventId" }), keysOf(bodyOf(pathOf(kMapGet))));
  EXPECT_EQ(7.0, numberOf(bodyOf(pathOf(kMapGet)), "eventId"));
  EXPECT_EQ(commonKeysAnd({ "eventId", "diceId" }), keysOf(bodyOf(pathOf(kThrow), 0)));
  EXPECT_EQ(3.0, numberOf(bodyOf(pathOf(kThrow), 0), "diceId"));
  EXPECT_EQ(commonKeysAnd({ "eventId" }), keysOf(bodyOf(pathOf(kThrow), 1))) << "no item die, no key";
  EXPECT_EQ(commonKeysAnd({ "eventId", "type", "subParam" }), keysOf(bodyOf(pathOf(kExec), 0)));
  EXPECT_EQ(6.0, numberOf(bodyOf(pathOf(kExec), 0), "type"));
  EXPECT_EQ(2.0, numberOf(bodyOf(pathOf(kExec), 0), "subParam"));
  EXPECT_EQ(commonKeysAnd({ "eventId", "type" }), keysOf(bodyOf(pathOf(kExec), 1))) << "sub-parameter 0, no key";
  EXPECT_EQ(commonKeysAnd({ "eventId", "type" }), keysOf(bodyOf(pathOf(kCancel))));
  EXPECT_EQ(commonKeysAnd({}), keysOf(bodyOf(pathOf(kRaiseTop))));
  CCDictionary* enhanceBody = bodyOf(pathOf(kEnhance));
  // All ten point values are sent even when they are 0, unlike the die and the sub-parameter
  // above, whose keys are left out at 0.
  EXPECT_EQ(commonKeysAnd({ "cardId", "offensePoint", "defensePoint", "skill1RangePoint", "skill1EffectPoint",
                            "skill2RangePoint", "skill2EffectPoint", "supportSkill1RangePoint",
                            "supportSkill1EffectPoint", "supportSkill2RangePoint", "supportSkill2EffectPoint" }),
            keysOf(enhanceBody));
  EXPECT_EQ(900.0, numberOf(enhanceBody, "cardId"));
  EXPECT_EQ(10.0, numberOf(enhanceBody, "offensePoint"));
  EXPECT_EQ(0.0, numberOf(enhanceBody, "defensePoint"));
  EXPECT_EQ(3.0, numberOf(enhanceBody, "supportSkill2EffectPoint"));
}

// With a newer master announced on a checked scene, the moves on the board are not sent: the
// player goes back to the dice event top. The reading requests are the connection's to hold.
TEST_F(DicegameWorkTest, ARequiredUpdateStopsTheBoardMovesAndLeadsToTheEventTop) {
  // Replaces scene 150 from SetUp(), on which the version gate would not be looked at.
  setScene(26003);
  Data::DownLoadGameData versions;
  versions.versions = { 5, 0, 0, 0, 0 };
  Data::GameDataManager::sharedManager()->setDownLoadGameData(versions);
  const std::vector<std::function<bool()>> moves = {
    [&] { return m_work.ApiRequestDicegameDiceThrow(7, 0); },
    [&] { return m_work.ApiRequestDicegameChallengeExec(7, 4, 0); },
    [&] { return m_work.ApiRequestDicegameChallengeCancel(7, 4); },
  };
  for (size_t index = 0; index < moves.size(); ++index) {
    SCOPED_TRACE(index);
    // Set back for each move, so that each one has to ask for the event top itself.
    SceneManager::getInstance()->setNextSceneId(SceneConst::kSceneIdNone);
    // False tells the caller that nothing was sent, so it must not wait for a callback.
    EXPECT_FALSE(moves[index]());
    EXPECT_EQ(26000, SceneManager::getInstance()->getNextSceneId());
    EXPECT_EQ(DicegameWork::kApiNone, m_work.getRequestType()) << "nothing remembered";
  }
  EXPECT_TRUE(m_platform.empty()) << "no indicator: nothing was sent";

  SceneManager::getInstance()->setNextSceneId(SceneConst::kSceneIdNone);
  // The map request is taken on despite the announced version: it returns true, is remembered as
  // the last type and shows the indicator, with no change of scene.
  EXPECT_TRUE(m_work.ApiRequestDicegameMapGet(7));
  EXPECT_EQ(SceneConst::kSceneIdNone, SceneManager::getInstance()->getNextSceneId());
  EXPECT_EQ(kMapGet, m_work.getLastApiType());
  EXPECT_TRUE(saw("show"));
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
}

TEST_F(DicegameWorkTest, TheTopPageIsStoredWholeAndAJsonAnswerIsAFailedRequest) {
  const std::string page = "<html><body><a href=\"action:changeScene/26003\">x</a></body></html>";
  // Queued replies are used in order: the first request meets the JSON answer and the resend gets
  // the page.
  m_server.queueReply(pathOf(kTop), LoopbackReply::json(codeReply(1, "\"errorMessage\":\"x\"")));
  m_server.queueReply(pathOf(kTop), LoopbackReply::html(page));
  ASSERT_TRUE(m_work.ApiRequestDicegameTop());
  // More than one round, because the first answer, the resend and the second answer all have to
  // pass.
  answer(4);
  EXPECT_EQ(2u, m_server.sendCount(pathOf(kTop))) << "the JSON answer was sent again";
  EXPECT_TRUE(saw("touch on"));
  EXPECT_EQ(page, Data::GameDataManager::sharedManager()->getDicegameTopHtml());
  // The owner hears once, of the page; the failed first try leaves no trace in either list.
  EXPECT_EQ(std::vector<std::string> { "top" }, m_answers.events);
  EXPECT_TRUE(m_answers.errors.empty());
}

TEST_F(DicegameWorkTest, AJsonTopAnswerCountsTowardTheLimitOfFiveResends) {
  // A set reply stays in force for each send, unlike a queued one, so no resend can succeed. On a
  // throw the same code 26101 would go to the owner.
  m_server.setReply(pathOf(kTop), LoopbackReply::json(codeReply(26101, "\"errorMessage\":\"x\"")));
  ASSERT_TRUE(m_work.ApiRequestDicegameTop());
  pumpUntilGivenUp();
  // Goes on pumping after the work has given up, so a seventh send would show in the count.
  answer(3);
  EXPECT_EQ(6u, m_server.sendCount(pathOf(kTop))) << "the request and five resends";
  EXPECT_TRUE(saw(std::string("retry 2 ") + kGiveUp));
  EXPECT_TRUE(m_answers.events.empty());
  EXPECT_TRUE(m_answers.errors.empty()) << "a dice code on the top page is a failed request too";
  EXPECT_EQ("", Data::GameDataManager::sharedManager()->getDicegameTopHtml());
  EXPECT_EQ(0, m_work.getRetryCount()) << "set back once the title is on its way";
}

TEST_F(DicegameWorkTest, FailedTransfersResendTheKeptArgumentsAndLogNeitherBodyNorCredentials) {
  // Known texts are planted in the stored token and in the failed answer, so that the log can be
  // searched for them at the end.
  Data::GameDataManager::sharedManager()->setTokenText("token-secret-7");
  m_server.setReply(pathOf(kExec), LoopbackReply::error(500, "{\"sessionId\":\"reply-secret\"}"));
  // Emptied just before the request, so that whatever is found afterwards was written because of
  // it.
  engine::LogRecorder::getInstance()->clear();
  ASSERT_TRUE(m_work.ApiRequestDicegameChallengeExec(7, 6, 2));
  pumpUntilGivenUp();
  answer(3);
  // This has to stop the test on a mismatch, since the loop reads six bodies by index.
  ASSERT_EQ(6u, m_server.sendCount(pathOf(kExec)));
  for (size_t index = 0; index < 6; ++index) {
    SCOPED_TRACE(index);
    // Each resend has to carry the arguments of the first call, 6 and 2, though the caller passed
    // them only once.
    EXPECT_EQ(6.0, numberOf(bodyOf(pathOf(kExec), index), "type"));
    EXPECT_EQ(2.0, numberOf(bodyOf(pathOf(kExec), index), "subParam"));
  }
  EXPECT_TRUE(saw(std::string("retry 2 ") + kGiveUp));
  // At least one line has to come from the work, or the searches below would pass on an empty log.
  EXPECT_LE(1u, engine::LogRecorder::getInstance()->countContaining("DicegameWork"));
  // The last entry is a key of the request body and no credential; finding it would mean that the
  // body was logged.
  for (const char* secret : { "token-secret-7", "reply-secret", "session-1", "signature-1", "uuid-1", "subParam" }) {
    SCOPED_TRACE(secret);
    EXPECT_FALSE(apitest::leaked(secret));
  }
}

TEST_F(DicegameWorkTest, AJsonTopAnswerIsLoggedWithoutItsCredentials) {
  // Token and message stand in the same answer, so the log has to keep the one out while it writes
  // the other.
  m_server.queueReply(pathOf(kTop),
                      LoopbackReply::json(codeReply(1, "\"token\":\"reply-token-9\",\"errorMessage\":\"page down\"")));
  m_server.queueReply(pathOf(kTop), LoopbackReply::html("<html></html>"));
  engine::LogRecorder::getInstance()->clear();
  m_work.ApiRequestDicegameTop();
  answer(4);
  // The helper serves as a plain search here and is expected to find the message, which also
  // proves that the answer was logged at all.
  EXPECT_TRUE(apitest::leaked("page down")) << "the error body is written";
  EXPECT_FALSE(apitest::leaked("reply-token-9"));
}

TEST_F(DicegameWorkTest, TheDiceCodesReachTheOwnerAndTenThousandFiveGoesHome) {
  // Each code comes with a message of its own, so the first and last entries show that code and
  // text stay together.
  for (int code = 26101; code <= 26106; ++code) {
    SCOPED_TRACE(code);
    m_server.setReply(pathOf(kThrow), LoopbackReply::json(codeReply(code, "\"errorMessage\":\"dice " +
                                                                              std::to_string(code) + "\"")));
    m_work.ApiRequestDicegameDiceThrow(7, 0);
    answer();
  }
  ASSERT_EQ(6u, m_answers.errors.size());
  EXPECT_EQ(std::make_pair(26101, std::string("dice 26101")), m_answers.errors.front());
  EXPECT_EQ(std::make_pair(26106, std::string("dice 26106")), m_answers.errors.back());
  // None of the six codes may reach the normal throw callback as well.
  EXPECT_TRUE(m_answers.events.empty());

  m_server.setReply(pathOf(kThrow), LoopbackReply::json(codeReply(10005, "\"errorMessage\":\"期間外\"")));
  m_work.ApiRequestDicegameDiceThrow(7, 0);
  answer();
  // 10005 passes the owner by: the platform is asked for scene 1000 with the server's message, and
  // the error count stays at six.
  EXPECT_TRUE(saw("error 1000 期間外"));
  EXPECT_EQ(6u, m_answers.errors.size());

  // Another code is read as an answer.
  m_server.setReply(pathOf(kThrow), LoopbackReply::json(codeReply(26100, "\"diceNumber\":4")));
  // 26100 lies just below the range of dice codes, so the owner gets the normal throw callback and
  // no error.
  m_work.ApiRequestDicegameDiceThrow(7, 0);
  answer();
  EXPECT_EQ(std::vector<std::string> { "throw" }, m_answers.events);
  EXPECT_EQ(6u, m_answers.errors.size());
}

TEST_F(DicegameWorkTest, TheBoardAnswerStartsAFreshRecord) {
  Data::DiceGameData before;
  // The old record has a value in each of three places. The first two have to be back at their
  // defaults after the map answer, and the mass has to change from 2 to 12.
  before.raiseScreenValue = 3;
  before.raiseCardTop.iuserRaiseCardList = { raiseCard(900, 10) };
  before.mapGet.userDicegameMass.currentMassId = 2;
  store(before);
  m_server.setReply(pathOf(kMapGet), LoopbackReply::json(okReply(
      "\"userDicegameMass\":{\"eventId\":7,\"currentMapId\":3,\"currentMassId\":12},"
      "\"raiseCardInfoList\":[{\"cardId\":900,\"evolutionFlg\":1}],"
      "\"novel\":{\"storyType\":1,\"storySeq\":1,\"eventId\":7}")));
  m_work.ApiRequestDicegameMapGet(7);
  answer();
  ASSERT_EQ(std::vector<std::string> { "map" }, m_answers.events);
  // The owner's copy and the stored record have to agree on the new mass.
  EXPECT_EQ(12, m_answers.map.userDicegameMass.currentMassId);
  const Data::DiceGameData dice = stored();
  EXPECT_EQ(0, dice.raiseScreenValue);
  EXPECT_TRUE(dice.raiseCardTop.iuserRaiseCardList.empty());
  EXPECT_EQ(3, dice.mapGet.userDicegameMass.currentMapId);
  EXPECT_EQ(12, dice.mapGet.userDicegameMass.currentMassId);
  ASSERT_EQ(1u, dice.mapGet.raiseCardInfoList.size());
  // The answer writes the flag as the number 1, which has to arrive as true.
  EXPECT_TRUE(dice.mapGet.raiseCardInfoList[0].evolutionFlg);
  EXPECT_EQ(1, dice.mapGet.novel.storyType);
}

TEST_F(DicegameWorkTest, TheRaiseCardAnswersReplaceOrMergeTheStoredCards) {
  Data::DiceGameData before;
  // A board value to watch: unlike the map answer, the raise answers must leave the rest of the
  // record alone.
  before.mapGet.userDicegameMass.currentMassId = 12;
  store(before);
  // The second card is there to show later that the merge touches only the card it is meant for.
  m_server.setReply(pathOf(kRaiseTop), LoopbackReply::json(okReply(
      "\"iuserDicegame\":{\"eventId\":7,\"raiseLevel\":4,\"raisePoint\":25},"
      "\"iuserRaiseCardList\":[{\"cardId\":900,\"offensePoint\":10},{\"cardId\":901}]")));
  m_work.ApiRequestDicegameRaiseCardTop();
  answer();
  Data::DiceGameData dice = stored();
  EXPECT_EQ(12, dice.mapGet.userDicegameMass.currentMassId) << "the board stays";
  EXPECT_EQ(25, dice.raiseCardTop.iuserDicegame.raisePoint);
  ASSERT_EQ(2u, dice.raiseCardTop.iuserRaiseCardList.size());
  EXPECT_EQ(10, dice.raiseCardTop.iuserRaiseCardList[0].offensePoint);

  m_server.setReply(pathOf(kEnhance), LoopbackReply::json(okReply(
      "\"iuserDicegame\":{\"eventId\":7,\"raiseLevel\":4,\"raisePoint\":5},"
      "\"iuserRaiseCard\":{\"cardId\":900,\"offensePoint\":30}")));
  // The request stays at its defaults and names no card, so the merge has to go by card 900 in the
  // answer.
  m_work.ApiRequestDicegameRaiseCardEnhance(Work::ApiRequestDicegameRaiseCardEnhance {});
  answer();
  dice = stored();
  EXPECT_EQ(5, dice.raiseCardTop.iuserDicegame.raisePoint);
  // Still two cards: 900 is replaced in its place, with its points going from 10 to 30, and 901
  // stays behind it. A merge that appended would give three.
  ASSERT_EQ(2u, dice.raiseCardTop.iuserRaiseCardList.size());
  EXPECT_EQ(30, dice.raiseCardTop.iuserRaiseCardList[0].offensePoint);
  EXPECT_EQ(901, dice.raiseCardTop.iuserRaiseCardList[1].cardId);
  EXPECT_EQ((std::vector<std::string> { "raiseTop", "enhance" }), m_answers.events);

  // Without a stored card the answer is not merged, and the owner still hears of it.
  Data::DiceGameData empty;
  // The points are stored but no card is. The server still answers with 5, so the 25 found
  // afterwards shows that no part of the answer was taken over, the points included.
  empty.raiseCardTop.iuserDicegame.raisePoint = 25;
  store(empty);
  m_work.ApiRequestDicegameRaiseCardEnhance(Work::ApiRequestDicegameRaiseCardEnhance {});
  answer();
  dice = stored();
  EXPECT_EQ(25, dice.raiseCardTop.iuserDicegame.raisePoint);
  EXPECT_TRUE(dice.raiseCardTop.iuserRaiseCardList.empty());
  // The two callbacks from before and one more, so the owner is told even when nothing was stored.
  EXPECT_EQ(3u, m_answers.events.size());
  EXPECT_EQ("enhance", m_answers.events.back());
}

}  // namespace
