// @file File-list downloads, the card resource work and the resource-set updater against a loopback server.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/Work/DownloadCardWork.h"
#include "Classes/network/DownloadResouce.h"
#include "Classes/network/DownloadResouceDelegate.h"
#include "Classes/network/ResourceManager.h"
#include "Classes/network/UpdateResource.h"
#include "Classes/network/UpdateResourceDelegate.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "data/user/IUserCardData.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/base/CCLog.h"
#include "tests/api/DownloadTestSupport.h"

namespace {

namespace fs = std::filesystem;
using testsupport::LoopbackReply;

// What a file download tells.
struct FileListener : Data::DownloadResouceDelegate {
  std::vector<int> remaining;
  std::vector<bool> ends;
  // The two overloads differ only by argument type: the int one receives the number of files still
  // to fetch after a save, the bool one the end of the run. They go to separate vectors, so a test
  // can check that a failed run reported no further saves.
  void callbackDownloadAndSave(int left) override { remaining.push_back(left); }
  void callbackDownloadAndSave(bool ok) override { ends.push_back(ok); }
};

// What the card work tells.
struct CardListener : Work::DownloadCardWorkCallBack, Work::DownloadCardWorkDelegate {
  std::vector<bool> ends;
  std::vector<std::pair<int, int>> progress;
  // This is no override: startCards hands it over as a member selector through setCallback. The
  // end of the work thus arrives by the callback, while the card counts arrive by the delegate,
  // and both must be set for a test to see the whole run.
  void done(bool ok) { ends.push_back(ok); }
  void completeDownloadProgress(int remaining, int total) override { progress.emplace_back(remaining, total); }
};

// The completions are counted rather than flagged, because one test runs the updater twice with
// the same listener and expects the count to go from 1 to 2.
struct SetListener : Data::UpdateResourceDelegate {
  std::vector<float> fractions;
  int completes { 0 };
  void updateProgressResource(float fraction) override { fractions.push_back(fraction); }
  void updateResouceComplete() override { ++completes; }
};

class CardResourceDownloadTest : public apitest::DownloadTest {
 protected:
  void SetUp() override {
    apitest::DownloadTest::SetUp();
    nestDownloadRoot();
  }
  // Reads the file back in binary mode, so bytes compare exactly. A file that can't be opened
  // gives "<missing>", which keeps an absent file apart from an empty one, for which the result is
  // "".
  std::string saved(const std::string& name) const {
    std::ifstream in(Data::ResourceManager::sharedResourceManager()->getDefaultPath() + name, std::ios::binary);
    if (!in) return "<missing>";
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  static Data::OResouceData* versions() { return Data::OtherDataManager::sharedManager()->getOResouceData(); }
  // Scans the stored rows for the first one with this card id. The -1 means that no row exists at
  // all, which differs from a row whose version is 0, the state that resetDownloadVersion leaves
  // behind.
  static int storedCardVersion(int cardId) {
    for (const ODLCardVer* row : versions()->getODLCardVerListAll()) {
      if (row->cardId == cardId) return row->version;
    }
    return -1;
  }
  static CCArray* ids(std::initializer_list<int> values) {
    CCArray* list = CCArray::create();
    for (int value : values) list->addObject(CCInteger::create(value));
    return list;
  }
  // One card entry of the answer with files named after the card.
  std::string cardEntry(int cardId, int version, const std::vector<std::string>& files) const {
    std::string list;
    // Each address ends in "?sig=1", so a test that finds "card20.png" on disk also shows that the
    // query is cut from the saved name. An empty file list still yields "resourceList":[], which
    // is not the same as an entry with no such member.
    for (const std::string& file : files) {
      if (!list.empty()) list += ",";
      list += "{\"signedUrl\":\"" + m_server.url("/files/" + file) + "?sig=1\",\"extensionType\":\"png\"}";
    }
    return "{\"cardId\":" + std::to_string(cardId) + ",\"version\":" + std::to_string(version) + ",\"resourceList\":[" +
           list + "]}";
  }
  void answerCards(const std::vector<std::string>& entries) {
    std::string list;
    // Puts a comma before each entry except the first: entries A and B give "A", then "A,B". The
    // entries go in unchecked, so a test can also pass a malformed one such as "null".
    for (const std::string& entry : entries) list += (list.empty() ? "" : ",") + entry;
    // The reply is queued, not set, so it takes its turn behind replies queued earlier. The retry
    // test depends on this: its code 1 answer is consumed first and this one answers the second
    // request.
    m_server.queueReply(pathOf(167), LoopbackReply::json(apitest::okReply("\"cardResourceList\":[" + list + "]")));
  }
  void serveFile(const std::string& name, const std::string& bytes) {
    m_server.setReply("/files/" + name, LoopbackReply::file(bytes));
  }
  // Both listeners are attached before the request is made, so no report can come before there is
  // someone to receive it. The caller must keep the listener alive as long as the work can still
  // report.
  void startCards(Work::DownloadCardWork& work, CardListener& listener, CCArray* cardIds) {
    work.setCallback(&listener, Work::downloadcardwork_selector(&CardListener::done));
    work.delegate = &listener;
    work.ApiRequestCardResouceDownload(cardIds);
  }
};

TEST_F(CardResourceDownloadTest, FilesSaveInOrderCountingDown) {
  serveFile("a.png", "AAA");
  serveFile("b.png", "BB");
  serveFile("c.png", "C");
  FileListener listener;
  Data::DownloadResouce downloader;
  downloader.setDelegate(&listener);
  // Only the first address carries a query; its file must still be saved as "a.png". The count is
  // reported after each save, so three files give 2, 1, 0 and the end report follows.
  downloader.runDownloadAndSave({ m_server.url("/files/a.png?x=1"), m_server.url("/files/b.png"), m_server.url("/files/c.png") },
                                false);
  ASSERT_TRUE(runUntil([&] { return !listener.ends.empty(); }));
  EXPECT_EQ((std::vector<int> { 2, 1, 0 }), listener.remaining);
  EXPECT_EQ(std::vector<bool> { true }, listener.ends);
  EXPECT_EQ("AAA", saved("a.png"));
  EXPECT_EQ("BB", saved("b.png"));
  EXPECT_EQ("C", saved("c.png"));
  const auto requests = m_server.requests();
  // The server's log shows the order of the fetches. The first path is compared without "?x=1",
  // since the server keeps the path apart from the query.
  ASSERT_EQ(3u, requests.size());
  EXPECT_EQ("/files/a.png", requests[0].path);
  EXPECT_EQ("/files/c.png", requests[2].path);
}

TEST_F(CardResourceDownloadTest, AFileFailingFiveTimesEndsFalseKeepingEarlierFiles) {
  serveFile("a.png", "AAA");
  m_server.setReply("/files/bad.png", LoopbackReply::error(500));
  serveFile("c.png", "C");
  FileListener listener;
  Data::DownloadResouce downloader;
  downloader.setDelegate(&listener);
  // The failing file stands in the middle on purpose: a.png shows what happens to work already
  // done, and c.png shows that the run goes no further.
  downloader.runDownloadAndSave({ m_server.url("/files/a.png"), m_server.url("/files/bad.png"), m_server.url("/files/c.png") },
                                false);
  ASSERT_TRUE(runUntil([&] { return !listener.ends.empty(); }));
  // Only a.png was saved, leaving two files, so 2 is the single count reported. Failed attempts at
  // bad.png report no count of their own.
  EXPECT_EQ(std::vector<int> { 2 }, listener.remaining);
  EXPECT_EQ(std::vector<bool> { false }, listener.ends);
  EXPECT_EQ(5u, m_server.sendCount("/files/bad.png"));
  EXPECT_EQ(0u, m_server.sendCount("/files/c.png"));
  EXPECT_EQ("AAA", saved("a.png"));
}

TEST_F(CardResourceDownloadTest, EmptyListEndsTrueAtOnce) {
  FileListener listener;
  Data::DownloadResouce downloader;
  downloader.setDelegate(&listener);
  // With nothing to fetch, the end is reported inside this call. That is why the test checks the
  // listener straight away, without runUntil.
  downloader.runDownloadAndSave({}, false);
  EXPECT_EQ(std::vector<bool> { true }, listener.ends);
  EXPECT_TRUE(listener.remaining.empty());
  EXPECT_FALSE(downloader.isRunning());
}

TEST_F(CardResourceDownloadTest, ARefusedFileNameFailsTheRun) {
  // The address ends in a folder separator: no file name is left, and nothing is written.
  m_server.setReply("/files/", LoopbackReply::file("X"));
  FileListener listener;
  Data::DownloadResouce downloader;
  downloader.setDelegate(&listener);
  downloader.runDownloadAndSave({ m_server.url("/files/") }, false);
  ASSERT_TRUE(runUntil([&] { return !listener.ends.empty(); }));
  EXPECT_EQ(std::vector<bool> { false }, listener.ends);
  EXPECT_TRUE(listener.remaining.empty());
}

TEST_F(CardResourceDownloadTest, GivenNamesReplaceTheAddressesLastPartAndAreChecked) {
  serveFile("v1", "one");
  serveFile("v2", "two");
  FileListener listener;
  Data::DownloadResouce downloader;
  downloader.setDelegate(&listener);
  // The names pair with the addresses by position: v1 is saved under the first name and v2 under
  // the second. The last part of the address is then not used, as the "<missing>" check on v1
  // shows.
  downloader.runDownloadAndSave({ m_server.url("/files/v1?sig=1"), m_server.url("/files/v2") }, false,
                                { "room3_talk7_no1.mp3", "room3_talk7_no2.mp3" });
  ASSERT_TRUE(runUntil([&] { return !listener.ends.empty(); }));
  EXPECT_EQ(std::vector<bool> { true }, listener.ends);
  EXPECT_EQ("one", saved("room3_talk7_no1.mp3"));
  EXPECT_EQ("two", saved("room3_talk7_no2.mp3"));
  EXPECT_EQ("<missing>", saved("v1"));

  // A name that leaves the folder, or a list of another length, ends the run before any fetch.
  const std::vector<std::vector<std::string>> refused = { { "../zz-escaped-name" }, { "a.mp3", "b.mp3" } };
  // The first case has the right number of names, but one climbs out of the folder; the second has
  // two harmless names for one address. Each case therefore fails for a single reason.
  for (const auto& names : refused) {
    // Clearing here lets each round see only its own result. The failure is reported within the
    // call, so no pumping is needed before the check.
    listener.ends.clear();
    downloader.runDownloadAndSave({ m_server.url("/files/v1") }, false, names);
    EXPECT_EQ(std::vector<bool> { false }, listener.ends);
  }
  // The one fetch belongs to the accepted run above. A count of 2 or more would mean that a
  // refused list had still reached the server.
  EXPECT_EQ(1u, m_server.sendCount("/files/v1"));
  // The default path ends in a separator, so the first parent_path() only drops that separator and
  // the second goes up one folder. For "x/y/" this gives "x", which is where "../zz-escaped-name"
  // would land.
  const fs::path outside = fs::path(Data::ResourceManager::sharedResourceManager()->getDefaultPath()).parent_path().parent_path() / "zz-escaped-name";
  EXPECT_FALSE(fs::exists(outside));
}

TEST_F(CardResourceDownloadTest, OnlyCardsOfferedNewerDownloadAndStoreTheirVersion) {
  // The four cards cover the cases: 10 is stored at the offered version 3, 20 has no row, 30 is
  // stored at 5 but offered at 4, and 40 comes with no resource list.
  Work::saveDownloadVersion(10, 3);
  Work::saveDownloadVersion(30, 5);
  serveFile("card10.png", "10");
  serveFile("card20_a.png", "20a");
  serveFile("card20_b.png", "20b");
  serveFile("card30.png", "30");
  answerCards({ cardEntry(10, 3, { "card10.png" }), cardEntry(20, 2, { "card20_a.png", "card20_b.png" }),
                cardEntry(30, 4, { "card30.png" }), "{\"cardId\":40,\"version\":1}" });
  CardListener listener;
  Work::DownloadCardWork work;
  startCards(work, listener, ids({ 10, 20, 30, 40 }));
  ASSERT_TRUE(runUntil([&] { return !listener.ends.empty(); }));
  EXPECT_EQ(std::vector<bool> { true }, listener.ends);
  EXPECT_EQ(0u, m_server.sendCount("/files/card10.png")) << "stored at the offered version";
  EXPECT_EQ(0u, m_server.sendCount("/files/card30.png")) << "offered older than stored";
  EXPECT_EQ("20a", saved("card20_a.png"));
  EXPECT_EQ("20b", saved("card20_b.png"));
  // Progress counts cards, not files, and only cards that need a download. Card 20 has two files
  // but counts once, so the total is 1: one card left at the start, none left at the end.
  EXPECT_EQ((std::vector<std::pair<int, int>> { { 1, 1 }, { 0, 1 } }), listener.progress);
  EXPECT_EQ(3, storedCardVersion(10));
  EXPECT_EQ(2, storedCardVersion(20));
  EXPECT_EQ(5, storedCardVersion(30));
  EXPECT_EQ(-1, storedCardVersion(40)) << "an entry without a resource list adds nothing";
  CCDictionary* body = bodyOf(pathOf(167));
  ASSERT_NE(nullptr, body);
  auto* sent = dynamic_cast<CCArray*>(body->objectForKey("cardIdList"));
  ASSERT_NE(nullptr, sent);
  // All four ids are sent, including those already up to date. The choice of what to download is
  // made from the versions in the answer, not before the request.
  EXPECT_EQ(4u, sent->count());
}

TEST_F(CardResourceDownloadTest, AFailedFileStoresNoVersion) {
  m_server.setReply("/files/card20.png", LoopbackReply::error(404));
  answerCards({ cardEntry(20, 2, { "card20.png" }) });
  CardListener listener;
  Work::DownloadCardWork work;
  startCards(work, listener, ids({ 20 }));
  ASSERT_TRUE(runUntil([&] { return !listener.ends.empty(); }));
  EXPECT_EQ(std::vector<bool> { false }, listener.ends);
  // The version is the record that a card's files are present. Storing it after a failed file
  // would make the card look complete, and the same version would not be offered for download
  // again.
  EXPECT_EQ(-1, storedCardVersion(20));
}

TEST_F(CardResourceDownloadTest, VersionQueries) {
  // The recorder is emptied first so that the count of 1 below can only come from the call with id
  // 0. That call logs an assertion yet still answers true.
  engine::LogRecorder::getInstance()->clear();
  EXPECT_TRUE(Work::DownloadCardWork::isResouceExist(0));
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("Assert failed: カードID0のリソースDLを指定しています"));
  EXPECT_FALSE(Work::DownloadCardWork::isResouceExist(7));
  Work::saveDownloadVersion(7, 2);
  EXPECT_TRUE(Work::DownloadCardWork::isResouceExist(7));
  // A version counts as newer only when strictly greater than the stored one: against a stored 2,
  // both 2 and 1 give false and 3 gives true. Card 8 has no row, so version 1 is already newer.
  EXPECT_FALSE(Work::DownloadCardWork::isResouceVersionUp(7, 2));
  EXPECT_FALSE(Work::DownloadCardWork::isResouceVersionUp(7, 1));
  EXPECT_TRUE(Work::DownloadCardWork::isResouceVersionUp(7, 3));
  EXPECT_TRUE(Work::DownloadCardWork::isResouceVersionUp(8, 1));
  Work::DownloadCardWork::resetDownloadVersion();
  EXPECT_FALSE(Work::DownloadCardWork::isResouceExist(7)) << "reset to version 0 counts as missing";
  EXPECT_TRUE(Work::DownloadCardWork::isResouceVersionUp(7, 1));
}

TEST_F(CardResourceDownloadTest, SixFailedRequestsEndFalse) {
  m_server.setReply(pathOf(167), LoopbackReply::error(500));
  CardListener listener;
  Work::DownloadCardWork work;
  startCards(work, listener, ids({ 20 }));
  ASSERT_TRUE(runUntil([&] { return !listener.ends.empty(); }));
  EXPECT_EQ(std::vector<bool> { false }, listener.ends);
  // The list request gives up after six sends, whereas a single file gives up after five. The two
  // limits are separate, so changing one should not change the other test.
  EXPECT_EQ(6u, m_server.sendCount(pathOf(167)));
}

TEST_F(CardResourceDownloadTest, AnErrorStatusRetriesAndAnAcceptedAnswerGoesOn) {
  // This reply arrives as a proper JSON answer, but with result code 1. It shows that a refusal
  // inside the body is retried just as a failed transfer is.
  m_server.queueReply(pathOf(167), LoopbackReply::json(apitest::codeReply(1)));
  serveFile("card20.png", "20");
  answerCards({ cardEntry(20, 2, { "card20.png" }) });
  CardListener listener;
  Work::DownloadCardWork work;
  startCards(work, listener, ids({ 20 }));
  ASSERT_TRUE(runUntil([&] { return !listener.ends.empty(); }));
  EXPECT_EQ(std::vector<bool> { true }, listener.ends);
  EXPECT_EQ(2u, m_server.sendCount(pathOf(167)));
  // The counter is back at 0 although one retry took place, so an accepted answer leaves no
  // used-up attempts behind.
  EXPECT_EQ(0, work.getRetryCount());
}

TEST_F(CardResourceDownloadTest, ABrokenEntryEndsFalseWithNothingFetched) {
  for (const char* broken : { "{}", "null" }) {
    SCOPED_TRACE(broken);
    m_server.clearLog();
    serveFile("card20.png", "20");
    // The good entry comes first, so a work that fetched entry by entry would already have
    // requested card20.png before it met the broken one. Zero fetches show that the whole answer
    // is checked beforehand. Card 40 in the earlier test is accepted because only its resource
    // list is absent.
    answerCards({ cardEntry(20, 2, { "card20.png" }), broken });
    CardListener listener;
    Work::DownloadCardWork work;
    startCards(work, listener, ids({ 20 }));
    ASSERT_TRUE(runUntil([&] { return !listener.ends.empty(); }));
    EXPECT_EQ(std::vector<bool> { false }, listener.ends);
    EXPECT_EQ(0u, m_server.sendCount("/files/card20.png"));
    EXPECT_EQ(-1, storedCardVersion(20));
  }
}

TEST_F(CardResourceDownloadTest, ResourceSetsReportTheirFractionsThenTheEnd) {
  IUserCard held;
  held.cardId = 20;
  // The user card id is a character array, so it is filled with snprintf, which stays within the
  // array's size and always ends the text with a zero.
  std::snprintf(held.userCardId, sizeof held.userCardId, "%s", "501");
  Data::UserDataManager::sharedManager()->getUserCardData()->setIUserCard(held);
  serveFile("card20.png", "20");
  answerCards({ cardEntry(20, 2, { "card20.png" }) });
  SetListener listener;
  Data::UpdateResource updater;
  updater.setDelegate(&listener);
  // No card ids are passed here, so the updater has to find card 20 through the user's held cards.
  // Without the row set above there would be no card to download.
  updater.startResourcesUpdate();
  ASSERT_TRUE(runUntil([&] { return listener.completes > 0; }));
  // The floats are compared exactly, so the expected values are written as divisions by 6 rather
  // than as rounded decimals. Each of the six sets adds one step, and the last must be exactly 1.
  EXPECT_EQ((std::vector<float> { 1.0f / 6, 2.0f / 6, 3.0f / 6, 4.0f / 6, 5.0f / 6, 1.0f }), listener.fractions);
  EXPECT_EQ(1, listener.completes);
  EXPECT_EQ(2, storedCardVersion(20));
  EXPECT_EQ("20", saved("card20.png"));

  // Everything is stored now: the sets end at once, without a request.
  m_server.clearLog();
  // Only the fractions are cleared. The completion count carries on from the first run, which is
  // why 2 is expected below.
  listener.fractions.clear();
  updater.startResourcesUpdate();
  EXPECT_EQ(6u, listener.fractions.size());
  EXPECT_EQ(2, listener.completes);
  EXPECT_EQ(0u, m_server.requestCount());
}

}  // namespace
