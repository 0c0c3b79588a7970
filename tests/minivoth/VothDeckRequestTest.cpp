// @file Tests of the room deck's requests against a loopback server: a new leader and a release go out as all eight decks, a stop goes out as a cancel, and the answers and errors show their popups.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Classes/Work/MiniVothWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothDeckContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/character/MCharacter.h"
#include "data/master/minivoth/MMiniVothData.h"
#include "data/user/IUserMiniVothData.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/minivoth/VothDeckTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"

namespace minivothtest {
namespace {

using apitest::kindOf;
using apitest::numberOf;
using apitest::okReply;
using testsupport::LoopbackReply;
using Container = CCBPartsVothDeckContainer;

struct SentDeck {
  int deckNo;
  std::string character;  // the number, or "null"
  bool leader;
  int frameType;
};

class VothDeckRequestTest : public apitest::ApiTest, public CCBPartsVothDeckContainerDelegate {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    testsupport::createMasterTable<IUserMinivothCharacter>();
    testsupport::createMasterTable<IUserMinivothDeck>();
    testsupport::createMasterTable<IUserMinivothDeckItem>();
    testsupport::createMasterTable<IUserMinivothItem>();
    testsupport::createMasterTable<MMinivothCharacter>();
    testsupport::createMasterTable<MMinivothAbsent>();
    testsupport::createMasterTable<MMinivothCommunication>();
    testsupport::createMasterTable<MMinivothCharacterLevel>();
    testsupport::createMasterTable<MMinivothItem>();
    testsupport::createMasterTable<MCharacter>();
    Work::MiniVothWork::setCommunicationPushHandlers([](int, const std::string&) {}, [](int) {});
    Data::GameDataManager::sharedManager()->clearMinivothGameData();
    writeDeckLayouts(m_sandbox.bundle());
  }
  void TearDown() override {
    Work::MiniVothWork::setCommunicationPushHandlers(nullptr, nullptr);
    Data::GameDataManager::sharedManager()->clearMinivothGameData();
    apitest::ApiTest::TearDown();
  }

  void editDeckCharacter() override {}
  void showRoomView(int /*deckNo*/) override {}
  void releasedCharacterInDeckNo(int deckNo) override { m_released = deckNo; }

  static void character(int id, const char* end = "") {
    MMinivothCharacter master;
    master.minivothCharacterId = id;
    master.characterId = 100 + id;
    std::strcpy(master.name, "ミニアリス");
    testsupport::insertRow(master);
    MCharacter card;
    card.characterId = 100 + id;
    card.attribute = 1;
    testsupport::insertRow(card);
    IUserMinivothCharacter own;
    own.userId = Work::MyUserWork::getUserId();
    own.minivothCharacterId = id;
    own.level = 1;
    if (*end) {
      own.communicationStatusType = 1;
      own.minivothCommunicationId = 5;
      std::strcpy(own.communicationEndDatetime, end);
    }
    testsupport::insertRow(own);
  }
  static void deck(int deckNo, int characterId, int frameType, int leader = 0) {
    IUserMinivothDeck row;
    row.userId = Work::MyUserWork::getUserId();
    row.deckNo = deckNo;
    row.minivothCharacterId = characterId;
    row.minivothDeckFrameType = frameType;
    row.leaderFlg = leader;
    testsupport::insertRow(row);
  }
  Container* open() {
    Container* container = Container::createFromCCB();
    EXPECT_NE(nullptr, container);
    if (!container) return nullptr;
    container->setDelegate(this);
    CCDirector::sharedDirector()->getRunningScene()->addChild(container);
    return container;
  }
  static CCBPartsPopupMaster* popup(int tag) {
    return dynamic_cast<CCBPartsPopupMaster*>(CCDirector::sharedDirector()->getRunningScene()->getChildByTag(tag));
  }
  static std::string popupText() {
    CCBPartsPopupMaster* shown = popup(0);
    return shown && shown->getContainerStringLabel() ? shown->getContainerStringLabel()->getString() : "(none)";
  }
  // The decks of the n-th edit request, in the order sent.
  std::vector<SentDeck> sentDecks(size_t index = 0) const {
    std::vector<SentDeck> sent;
    CCDictionary* body = bodyOf(pathOf(Work::MiniVothWork::kApiDeckCharaEdit), index);
    auto* list = body ? dynamic_cast<CCArray*>(body->objectForKey("minivothDeckList")) : nullptr;
    for (unsigned i = 0; list && i < list->count(); ++i) {
      auto* entry = dynamic_cast<CCDictionary*>(list->objectAtIndex(i));
      if (!entry) continue;
      CCObject* chara = entry->objectForKey("minivothCharacterId");
      auto* leader = dynamic_cast<CCBool*>(entry->objectForKey("leaderFlg"));
      sent.push_back({ static_cast<int>(numberOf(entry, "deckNo")),
                       kindOf(chara) == "null" ? "null" : std::to_string(static_cast<int>(numberOf(entry, "minivothCharacterId"))),
                       leader && leader->getValue(), static_cast<int>(numberOf(entry, "minivothDeckFrameType")) });
    }
    return sent;
  }
  static void expectDecks(const std::vector<SentDeck>& expected, const std::vector<SentDeck>& sent) {
    ASSERT_EQ(expected.size(), sent.size());
    for (size_t i = 0; i < sent.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(expected[i].deckNo, sent[i].deckNo);
      EXPECT_EQ(expected[i].character, sent[i].character);
      EXPECT_EQ(expected[i].leader, sent[i].leader);
      EXPECT_EQ(expected[i].frameType, sent[i].frameType);
    }
  }
  void reply(int apiType, const std::string& body) {
    m_server.setReply(pathOf(apiType), LoopbackReply::json(body));
  }

  int m_released { 0 };
};

TEST_F(VothDeckRequestTest, ANewLeaderGoesOutWithEveryOtherDeckNotLeading) {
  character(11);
  character(12);
  character(16);
  deck(1, 11, 1, 1);
  deck(2, 12, 1);
  deck(6, 16, 11);
  reply(Work::MiniVothWork::kApiDeckCharaEdit, okReply("\"minivothDeckList\":[]"));
  Container* container = open();
  ASSERT_NE(nullptr, container);
  container->pressedSetLeaderButton(2);
  CCBPartsPopupMaster* confirm = popup(Container::kPopupLeader);
  ASSERT_NE(nullptr, confirm);
  EXPECT_TRUE(m_server.requestsTo(pathOf(Work::MiniVothWork::kApiDeckCharaEdit)).empty());

  container->pressedPopupPositiveButton(confirm);
  pump(3);
  ASSERT_EQ(1u, m_server.requestsTo(pathOf(Work::MiniVothWork::kApiDeckCharaEdit)).size());
  expectDecks({ { 1, "11", false, 1 }, { 2, "12", true, 1 }, { 3, "null", false, 0 }, { 4, "null", false, 0 },
                { 5, "null", false, 0 }, { 6, "16", false, 11 }, { 7, "null", false, 0 }, { 8, "null", false, 0 } },
              sentDecks());
  EXPECT_EQ(0, m_released);
  EXPECT_EQ(nullptr, popup(0));
}

TEST_F(VothDeckRequestTest, AReleaseSendsTheDeckEmptyAndTellsTheRoomScene) {
  character(11);
  character(12);
  character(13);
  deck(1, 11, 1, 1);
  deck(2, 12, 1);
  deck(3, 13, 1);
  reply(Work::MiniVothWork::kApiDeckCharaEdit, okReply("\"minivothDeckList\":[]"));
  Container* container = open();
  ASSERT_NE(nullptr, container);
  container->pressedReleaseDeck(2);
  ASSERT_NE(nullptr, popup(Container::kPopupRelease));
  container->pressedPopupPositiveButton(popup(Container::kPopupRelease));
  pump(3);
  expectDecks({ { 1, "11", true, 1 }, { 2, "null", false, 0 }, { 3, "13", false, 1 }, { 4, "null", false, 0 },
                { 5, "null", false, 0 }, { 6, "null", false, 0 }, { 7, "null", false, 0 }, { 8, "null", false, 0 } },
              sentDecks());
  EXPECT_EQ(2, m_released);
  EXPECT_EQ(Container::kReleasedText, popupText());
}

TEST_F(VothDeckRequestTest, AFailedReleaseShowsTheMessageAndTellsNothing) {
  character(11);
  deck(1, 11, 1);
  reply(Work::MiniVothWork::kApiDeckCharaEdit,
        apitest::codeReply(28001, "\"errorMessage\":\"デッキを変更できません\""));
  Container* container = open();
  ASSERT_NE(nullptr, container);
  container->pressedReleaseDeck(1);
  container->pressedPopupPositiveButton(popup(Container::kPopupRelease));
  pump(3);
  EXPECT_EQ("デッキを変更できません", popupText());
  EXPECT_EQ(0, m_released);
  EXPECT_EQ(11, container->getCharaParamCell(1)->getMinivothCharacterId());
}

TEST_F(VothDeckRequestTest, StoppingARunningCommunicationSendsTheCancelAndShowsItsEnd) {
  character(11, ZelvothTime::getAPIFormat(now() + 600).c_str());
  deck(1, 11, 1);
  reply(Work::MiniVothWork::kApiCommunicationCancel, okReply("\"minivothCharacterList\":[]"));
  Container* container = open();
  ASSERT_NE(nullptr, container);
  container->pressedStopCommu(11);
  CCBPartsPopupMaster* confirm = popup(Container::kPopupStopCommu);
  ASSERT_NE(nullptr, confirm);
  container->pressedPopupPositiveButton(confirm);
  pump(3);
  CCDictionary* body = bodyOf(pathOf(Work::MiniVothWork::kApiCommunicationCancel));
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(11, numberOf(body, "minivothCharacterId"));
  EXPECT_EQ(Container::kCancelledText, popupText());
  EXPECT_EQ(0, m_released);
}

}  // namespace
}  // namespace minivothtest
