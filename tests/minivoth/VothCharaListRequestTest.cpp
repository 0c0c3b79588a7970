// @file Tests of the character list's deck request against a loopback server: all eight decks with the chosen character in the edited one, what the room scene hears for a replaced and a filled deck, and an error answer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/Work/MiniVothWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaList.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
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
#include "tests/minivoth/VothCharaListTestKit.h"
#include "tests/support/MasterRows.h"

namespace minivothtest {
namespace {

using apitest::kindOf;
using apitest::numberOf;
using apitest::okReply;
using testsupport::LoopbackReply;
using List = CCBPartsVothCharaList;

class VothCharaListRequestTest : public apitest::ApiTest, public CCBPartsVothCharaListDelegate {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    testsupport::createMasterTable<IUserMinivothCharacter>();
    testsupport::createMasterTable<IUserMinivothDeck>();
    testsupport::createMasterTable<MMinivothCharacter>();
    testsupport::createMasterTable<MMinivothAbsent>();
    testsupport::createMasterTable<MMinivothCharacterLevel>();
    testsupport::createMasterTable<MCharacter>();
    Data::GameDataManager::sharedManager()->clearMinivothGameData();
    writeCharaListLayouts(m_sandbox.bundle());
  }
  void TearDown() override {
    Data::GameDataManager::sharedManager()->clearMinivothGameData();
    apitest::ApiTest::TearDown();
  }

  void endDeckSaveSuccessCharaList() override { m_calls.push_back("saved"); }
  void changeDeckNo(int deckNo) override { m_calls.push_back("change " + std::to_string(deckNo)); }
  void addDeckNo(int deckNo) override { m_calls.push_back("add " + std::to_string(deckNo)); }
  void endCharaAnim(const char* /*name*/) override {}

  static void character(int id) {
    MMinivothCharacter master;
    master.minivothCharacterId = id;
    master.characterId = 100 + id;
    testsupport::insertRow(master);
    MCharacter card;
    card.characterId = 100 + id;
    testsupport::insertRow(card);
    IUserMinivothCharacter own;
    own.userId = Work::MyUserWork::getUserId();
    own.minivothCharacterId = id;
    own.level = 1;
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
  static void editing(int deckNo) {
    Data::MinivothGameData record;
    record.editDeckNo = deckNo;
    Data::GameDataManager::sharedManager()->setMinivothGameData(&record);
  }
  List* open() {
    List* list = List::createFromCCB();
    EXPECT_NE(nullptr, list);
    if (!list) return nullptr;
    list->setDelegate(this);
    CCDirector::sharedDirector()->getRunningScene()->addChild(list);
    return list;
  }
  // Confirms character `id` in the list's popup and lets the answer arrive.
  void choose(List* list, int id) {
    list->singleTap(id);
    auto* popup = dynamic_cast<CCBPartsPopupMaster*>(
        CCDirector::sharedDirector()->getRunningScene()->getChildByTag(List::kPopupConfirm));
    ASSERT_NE(nullptr, popup);
    list->pressedPopupPositiveButton(popup);
    pump(3);
  }
  // "deck:character:leader:frame" of each deck sent, "null" for no character.
  std::vector<std::string> sentDecks() const {
    std::vector<std::string> sent;
    CCDictionary* body = bodyOf(pathOf(Work::MiniVothWork::kApiDeckCharaEdit));
    auto* list = body ? dynamic_cast<CCArray*>(body->objectForKey("minivothDeckList")) : nullptr;
    for (unsigned i = 0; list && i < list->count(); ++i) {
      auto* entry = dynamic_cast<CCDictionary*>(list->objectAtIndex(i));
      if (!entry) continue;
      auto* leader = dynamic_cast<CCBool*>(entry->objectForKey("leaderFlg"));
      const bool none = kindOf(entry->objectForKey("minivothCharacterId")) == "null";
      sent.push_back(std::to_string(static_cast<int>(numberOf(entry, "deckNo"))) + ":" +
                     (none ? "null" : std::to_string(static_cast<int>(numberOf(entry, "minivothCharacterId")))) + ":" +
                     (leader && leader->getValue() ? "L" : "-") + ":" +
                     std::to_string(static_cast<int>(numberOf(entry, "minivothDeckFrameType"))));
    }
    return sent;
  }
  void answerOk() {
    m_server.setReply(pathOf(Work::MiniVothWork::kApiDeckCharaEdit),
                      LoopbackReply::json(okReply("\"minivothDeckList\":[]")));
  }

  std::vector<std::string> m_calls;
};

TEST_F(VothCharaListRequestTest, FillingAnEmptyDeckSendsEveryDeckWithTheFrameTypeOfItsNumber) {
  character(11);
  character(12);
  character(13);
  deck(1, 11, 1, 1);
  deck(7, 13, 11);
  editing(2);
  answerOk();
  List* list = open();
  ASSERT_NE(nullptr, list);
  choose(list, 12);
  EXPECT_EQ((std::vector<std::string> { "1:11:L:1", "2:12:-:1", "3:null:-:1", "4:null:-:1", "5:null:-:1",
                                        "6:null:-:11", "7:13:-:11", "8:null:-:11" }),
            sentDecks());
  EXPECT_EQ((std::vector<std::string> { "add 2", "saved" }), m_calls);
  EXPECT_EQ(0, list->getChosenCharacterId());
}

TEST_F(VothCharaListRequestTest, ReplacingADecksCharacterReportsTheChange) {
  character(11);
  character(12);
  deck(1, 11, 1, 1);
  editing(1);
  answerOk();
  List* list = open();
  ASSERT_NE(nullptr, list);
  choose(list, 12);
  ASSERT_EQ(8u, sentDecks().size());
  EXPECT_EQ("1:12:L:1", sentDecks()[0]);
  EXPECT_EQ((std::vector<std::string> { "change 1", "saved" }), m_calls);
}

TEST_F(VothCharaListRequestTest, AnErrorAnswerShowsTheMessageAndTheListStays) {
  character(12);
  editing(3);
  m_server.setReply(pathOf(Work::MiniVothWork::kApiDeckCharaEdit),
                    LoopbackReply::json(apitest::codeReply(28001, "\"errorMessage\":\"編成できません\"")));
  List* list = open();
  ASSERT_NE(nullptr, list);
  choose(list, 12);
  CCBPartsPopupMaster* shown = dynamic_cast<CCBPartsPopupMaster*>(
      CCDirector::sharedDirector()->getRunningScene()->getChildByTag(0));
  ASSERT_NE(nullptr, shown);
  ASSERT_NE(nullptr, shown->getContainerStringLabel());
  EXPECT_EQ("編成できません", std::string(shown->getContainerStringLabel()->getString()));
  EXPECT_TRUE(m_calls.empty());
  EXPECT_NE(nullptr, list->getParent());
}

}  // namespace
}  // namespace minivothtest
