// @file The pre-call gate: which scenes and request kinds it checks, the 300-second session window, and the announced data versions.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiConnect.h"
#include "Classes/network/ApiDownloadPopup.h"
#include "Classes/network/ApiWork.h"
#include "data/local/OtherDataManager.h"
#include "platform/OSPluginManager.h"
#include "tests/api/ApiTestSupport.h"

namespace {

using Network::ApiConnect;
using Network::ApiWork;
using Network::CCHttpNetwork;
using testsupport::LoopbackReply;

// Records what the gate tells its connection.
struct GateListener : Network::ApiWorkDelegate {
  // One entry for each report, holding its refresh flag, so a test can check the number and order
  // of reports as well as their values.
  std::vector<bool> calls;
  void endApiWorkUpdate(bool refresh) override { calls.push_back(refresh); }
};

// The helpers set the gate's inputs: the session's expiry, the versions the server announced and
// the versions the device has stored. Kinds 1 to 4 in store match the order of the arguments of
// announce.
class GateTest : public apitest::ApiTest {
 protected:
  void expireIn(long seconds) { OSPluginManager::setExpireDate(ZelvothTime::getAPIFormat(now() + seconds).c_str()); }
  void announce(int master, int image, int sound, int ccbi) {
    Data::DownLoadGameData versions;
    versions.versions = { master, image, sound, ccbi, 0 };
    Data::GameDataManager::sharedManager()->setDownLoadGameData(versions);
  }
  void store(int kind, int version) {
    ODLResourceVer row;
    row.resouceType = kind;
    row.version = version;
    Data::OtherDataManager::sharedManager()->getOResouceData()->setODLResourceVer(row);
  }
  GateListener m_listener;
};

TEST_F(GateTest, SessionWindowIsThreeHundredSeconds) {
  ApiWork gate(&m_listener);
  expireIn(299);
  EXPECT_TRUE(gate.needAuthUpdate());
  expireIn(300);
  // The limit itself still counts as too close: 300 seconds left ask for a new session, 301 do
  // not.
  EXPECT_TRUE(gate.needAuthUpdate());
  expireIn(301);
  EXPECT_FALSE(gate.needAuthUpdate());
  OSPluginManager::setSignature("");
  EXPECT_TRUE(gate.needAuthUpdate()) << "a missing credential";
}

TEST_F(GateTest, ScenesThatAreNeverHeldBack) {
  // Without credentials and with a newer master version announced, both checks have a reason to
  // hold the call, so a false below can come only from the scene.
  clearCredentials();
  announce(5, 0, 0, 0);
  ApiWork gate(&m_listener);
  struct Case {
    int scene;
    bool auth;
    bool version;
  };
  // 350 and 351, like 89999 and 90000, lie on the two sides of a change. 4002 is exempt although
  // it lies between checked scenes, and 90000 and 90018 drop the session check but keep the
  // version check.
  const Case cases[] = {
    { 0, false, false },     { 2, false, false },     { 350, false, false },   { 351, true, true },
    { 1000, true, true },    { 4002, false, false },  { 89999, true, true },   { 90000, false, true },
    { 90018, false, true },
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.scene);
    setScene(test.scene);
    EXPECT_EQ(test.auth, gate.needAuthUpdate());
    EXPECT_EQ(test.version, gate.needVersionUpdate());
    EXPECT_EQ(test.auth || test.version, gate.needUpdate());
  }
}

TEST_F(GateTest, EachKindSkipsOnlyItsOwnCheck) {
  ApiConnect connect;
  struct Case {
    int kind;
    bool skipAuth;
    bool skipVersion;
  };
  // 152 is the request the gate sends to renew the session, so it must not wait for that renewal
  // itself. The flags are read directly after each request, before any frame runs.
  const Case cases[] = { { 152, true, false }, { 161, false, false }, { 162, false, true },
                         { 163, false, true }, { 164, false, true },  { 173, false, false } };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.kind);
    connect.RequestNetwork(test.kind, CCHttpNetwork::kHttpContentGzipText, true);
    ASSERT_NE(nullptr, connect.getApiWork());
    EXPECT_EQ(test.skipAuth, connect.getApiWork()->isSkipAuthCheck());
    EXPECT_EQ(test.skipVersion, connect.getApiWork()->isSkipVersionCheck());
  }
  // Lets the requests started above proceed while their connection still exists.
  pump();
}

TEST_F(GateTest, VersionsAreCheckedOnlyWhenTheServerAnnouncedThem) {
  ApiWork gate(&m_listener);
  EXPECT_FALSE(gate.needVersionUpdate()) << "nothing announced yet";
  // The four stored numbers differ, so a kind compared with the wrong announced version would
  // show.
  store(1, 20);
  store(2, 30);
  store(3, 31);
  store(4, 32);
  announce(20, 30, 31, 32);
  EXPECT_FALSE(gate.needVersionUpdate()) << "everything as stored";
  struct Case {
    int master, image, sound, ccbi;
    bool master_up, resource_up;
  };
  // The first four rows raise one version by one step: master alone sets the master flag, each of
  // the others the resource flag. In the last row all four are below the stored ones, which is no
  // update: only a higher number counts.
  const Case cases[] = {
    { 21, 30, 31, 32, true, false }, { 20, 31, 31, 32, false, true }, { 20, 30, 32, 32, false, true },
    { 20, 30, 31, 33, false, true }, { 19, 29, 30, 31, false, false },
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.master);
    announce(test.master, test.image, test.sound, test.ccbi);
    EXPECT_EQ(test.master_up, ApiWork::isMasterVersionUp());
    EXPECT_EQ(test.resource_up, ApiWork::isResourceVersionUp());
    EXPECT_EQ(test.master_up || test.resource_up, gate.needVersionUpdate());
  }
  gate.setSkipVersionCheck(true);
  announce(99, 99, 99, 99);
  EXPECT_FALSE(gate.needVersionUpdate());
}

TEST_F(GateTest, AGateWithNothingToDoLetsTheCallGoAtOnce) {
  ApiWork gate(&m_listener);
  gate.checkUpdate();
  // The report comes from within checkUpdate, without a frame being run.
  EXPECT_EQ((std::vector<bool>{ false }), m_listener.calls);
  gate.detachDelegate();
  gate.checkUpdate();
  EXPECT_EQ(1u, m_listener.calls.size());
  EXPECT_EQ(0u, m_server.requestCount());
}

TEST_F(GateTest, AFinishedDataUpdateLetsTheCallGoWithAFreshBody) {
  ApiWork gate(&m_listener);
  // The finishing callbacks are called directly, so only the gate's answer to them is tested, not
  // a real update.
  gate.finishUpdateAll();
  EXPECT_EQ((std::vector<bool>{ true }), m_listener.calls) << "the waiting body gets the fresh session key and token";
  gate.finishUpdateWithError();
  EXPECT_EQ((std::vector<bool>{ true, false }), m_listener.calls) << "a failed update runs the whole gate again";
}

// The call waits for the download popup's hide, which the gate shows while it updates.
TEST_F(GateTest, TheCallGoesWhenTheDownloadPopupHasHidden) {
  // This hide only counts its calls. The test runs the hidden callback itself, which separates the
  // start of the hide from its end.
  struct Popup : Network::ApiDownloadPopup {
    std::function<void()> hidden;
    int hides { 0 };
    void hide() override { ++hides; }
  };
  Popup* shown = nullptr;
  Network::ApiDownloadPopup::setOpener([&shown](std::function<void()> hidden) {
    auto popup = std::make_unique<Popup>();
    popup->hidden = std::move(hidden);
    // The raw pointer is taken before ownership moves to the caller of the opener, so it is good
    // only while that owner keeps the popup.
    shown = popup.get();
    return std::unique_ptr<Network::ApiDownloadPopup>(std::move(popup));
  });
  announce(5, 0, 0, 0);
  // The delayed error keeps the update that checkUpdate starts from finishing by itself before the
  // test calls finishUpdateAll.
  m_server.setDefaultReply(LoopbackReply::slow(30, LoopbackReply::error(500)));
  {
    ApiWork gate(&m_listener);
    gate.checkUpdate();
    ASSERT_NE(nullptr, shown);
    EXPECT_TRUE(gate.isDownloadPopupShown());
    gate.finishUpdateAll();
    EXPECT_EQ(1, shown->hides);
    EXPECT_TRUE(m_listener.calls.empty()) << "the hide has not ended";
    shown->hidden();
    EXPECT_EQ((std::vector<bool>{ true }), m_listener.calls);
    EXPECT_FALSE(gate.isDownloadPopupShown());
  }
  // The opener holds a reference to the local variable shown, so it has to be removed before this
  // function returns.
  Network::ApiDownloadPopup::resetOpener();
  m_server.stop();
}

TEST_F(GateTest, AFailedAuthorisationNeverReleasesTheCall) {
  // Ten seconds left lie inside the 300-second window, so the call must first go through 152,
  // which fails each time. 173 has a good reply waiting; its count of 0 therefore means it was
  // never sent, not that it failed.
  expireIn(10);
  m_server.setReply(pathOf(152), LoopbackReply::error(500));
  m_server.setReply(pathOf(173), LoopbackReply::json(apitest::okReply()));
  ApiConnect connect;
  connect.RequestNetwork(173, CCHttpNetwork::kHttpContentGzipText, true);
  pump(8);
  EXPECT_EQ(6u, m_server.sendCount(pathOf(152)));
  EXPECT_EQ(0u, m_server.sendCount(pathOf(173)));
}

}  // namespace
