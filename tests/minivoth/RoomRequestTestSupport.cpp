// @file Fixture of the room part tests that talk to a loopback server.
#include "tests/minivoth/RoomRequestTestSupport.h"

#include <cstring>

#include "Classes/Work/MiniVothWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/character/MCharacter.h"
#include "data/master/minivoth/MMiniVothData.h"
#include "data/user/IUserMiniVothData.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/base/CCValue.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/support/MasterRows.h"

namespace minivothtest {

using testsupport::createMasterTable;

// Prepares the tables and shared state for tests that send room requests to a loopback server, and
// turns what was sent into short strings to compare. A test inserts its rows and sets the server's
// answer, runs the part under test, then reads the popup on the running scene or the bodies of the
// edit requests. The mini-room record and the push handlers are global, so they are reset on both
// sides of a test.
void RoomRequestTest::SetUp() {
  apitest::ApiTest::SetUp();
  // The player's tables are created by the same call as the master tables, so one insertRow serves
  // both kinds of rows.
  createMasterTable<IUserMinivothCharacter>();
  createMasterTable<IUserMinivothCharacterVoice>();
  createMasterTable<IUserMinivothDeck>();
  createMasterTable<IUserMinivothDeckItem>();
  createMasterTable<IUserMinivothItem>();
  createMasterTable<IUserMinivothMoney>();
  createMasterTable<MMinivothCharacter>();
  createMasterTable<MMinivothAbsent>();
  createMasterTable<MMinivothCommunication>();
  createMasterTable<MMinivothCharacterCommunication>();
  createMasterTable<MMinivothCharacterSpecialCommunication>();
  createMasterTable<MMinivothCharacterLevel>();
  createMasterTable<MMinivothCharacterCommonGimmick>();
  createMasterTable<MMinivothCommonGimmick>();
  createMasterTable<MMinivothItem>();
  createMasterTable<MCharacter>();
  // Handlers that do nothing take the place of the push calls, so a communication started or ended
  // in a test schedules no notification.
  Work::MiniVothWork::setCommunicationPushHandlers([](int, const std::string&) {}, [](int) {});
  Data::GameDataManager::sharedManager()->clearMinivothGameData();
}

void RoomRequestTest::TearDown() {
  // The shared state is undone before the base class tears down, in the reverse of the order in
  // SetUp.
  Work::MiniVothWork::setCommunicationPushHandlers(nullptr, nullptr);
  Data::GameDataManager::sharedManager()->clearMinivothGameData();
  apitest::ApiTest::TearDown();
}

void RoomRequestTest::character(int minivothCharacterId, const char* end) {
  MMinivothCharacter master;
  master.minivothCharacterId = minivothCharacterId;
  // The card id is the mini character's id plus 100, so character 5 uses card 105. Both rows need
  // the same value, since the attribute is found through it.
  master.characterId = 100 + minivothCharacterId;
  std::strcpy(master.name, "ミニアリス");
  testsupport::insertRow(master);
  MCharacter card;
  card.characterId = 100 + minivothCharacterId;
  card.attribute = 1;
  testsupport::insertRow(card);
  IUserMinivothCharacter own;
  // The row belongs to whoever is logged in at this moment, so the user has to be set before the
  // builder is called.
  own.userId = Work::MyUserWork::getUserId();
  own.minivothCharacterId = minivothCharacterId;
  own.level = 1;
  // An empty text leaves the character free. The pointer is read without a check, so null must not
  // be passed.
  if (*end) {
    own.communicationStatusType = 1;
    own.minivothCommunicationId = 5;
    std::strcpy(own.communicationEndDatetime, end);
  }
  testsupport::insertRow(own);
}

void RoomRequestTest::deck(int deckNo, int minivothCharacterId, int frameType, int leader) {
  IUserMinivothDeck row;
  row.userId = Work::MyUserWork::getUserId();
  row.deckNo = deckNo;
  row.minivothCharacterId = minivothCharacterId;
  row.minivothDeckFrameType = frameType;
  row.leaderFlg = leader;
  testsupport::insertRow(row);
}

void RoomRequestTest::editing(int deckNo) {
  // A fresh record is stored, so everything in it except the deck number has its default value; a
  // test that needs more must set it after this call.
  Data::MinivothGameData record;
  record.editDeckNo = deckNo;
  Data::GameDataManager::sharedManager()->setMinivothGameData(&record);
}

CCBPartsPopupMaster* RoomRequestTest::popup(int tag) {
  // The cast gives null both when no child has the tag and when the child is another kind of node.
  // A running scene has to exist.
  return dynamic_cast<CCBPartsPopupMaster*>(CCDirector::sharedDirector()->getRunningScene()->getChildByTag(tag));
}

std::string RoomRequestTest::popupText() {
  CCBPartsPopupMaster* shown = popup(0);
  // A popup without a text label also gives "(none)", so that answer alone does not prove that no
  // popup is open.
  return shown && shown->getContainerStringLabel() ? shown->getContainerStringLabel()->getString() : "(none)";
}

std::vector<std::string> RoomRequestTest::sentDecks(size_t index) const {
  using apitest::numberOf;
  std::vector<std::string> sent;
  CCDictionary* body = bodyOf(pathOf(Work::MiniVothWork::kApiDeckCharaEdit), index);
  // A missing body or list leaves the pointer null and the loop does not run, so an empty result
  // can mean that no such request was sent or that its list was empty.
  auto* list = body ? dynamic_cast<CCArray*>(body->objectForKey("minivothDeckList")) : nullptr;
  for (unsigned i = 0; list && i < list->count(); ++i) {
    auto* entry = dynamic_cast<CCDictionary*>(list->objectAtIndex(i));
    if (!entry) continue;
    // Only a real boolean can count as the leader; a flag sent as a number fails the cast and
    // shows as "-".
    auto* leader = dynamic_cast<CCBool*>(entry->objectForKey("leaderFlg"));
    // The kind is tested before the number is read, so that an explicit null is told apart from
    // the id 0. Deck 2 without a character in frame 1 reads "2:null:-:1", and deck 1 with leader 5
    // reads "1:5:L:1".
    const bool none = apitest::kindOf(entry->objectForKey("minivothCharacterId")) == "null";
    sent.push_back(std::to_string(static_cast<int>(numberOf(entry, "deckNo"))) + ":" +
                   (none ? "null" : std::to_string(static_cast<int>(numberOf(entry, "minivothCharacterId")))) + ":" +
                   (leader && leader->getValue() ? "L" : "-") + ":" +
                   std::to_string(static_cast<int>(numberOf(entry, "minivothDeckFrameType"))));
  }
  return sent;
}

std::vector<std::string> RoomRequestTest::sentDeckItems(size_t index) const {
  using apitest::numberOf;
  std::vector<std::string> sent;
  CCDictionary* body = bodyOf(pathOf(Work::MiniVothWork::kApiDeckItemEdit), index);
  auto* items = body ? dynamic_cast<CCArray*>(body->objectForKey("minivothDeckItemList")) : nullptr;
  for (unsigned i = 0; items && i < items->count(); ++i) {
    auto* entry = dynamic_cast<CCDictionary*>(items->objectAtIndex(i));
    auto* id = entry ? dynamic_cast<CCString*>(entry->objectForKey("userMinivothItemId")) : nullptr;
    // An entry whose id is not a string is left out, so the result can be shorter than the list
    // that was sent. Item u1 in frame 2 at place 1 reads "u1:2:1".
    if (!id) continue;
    sent.push_back(std::string(id->getCString()) + ":" +
                   std::to_string(static_cast<int>(numberOf(entry, "minivothDeckFrameType"))) + ":" +
                   std::to_string(static_cast<int>(numberOf(entry, "dispNo"))));
  }
  return sent;
}

void RoomRequestTest::answerOk(int apiType, const std::string& members) {
  // The reply is tied to the path of the request, so it has to be set before the request goes out.
  // The members are inserted as JSON text.
  m_server.setReply(pathOf(apiType), testsupport::LoopbackReply::json(apitest::okReply(members)));
}

}  // namespace minivothtest
