// @file The character work: the stand-image check over fixture rows and files, list downloads from a loopback server, the partner character.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Classes/Work/CharacterWork.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/card/MCard.h"
#include "data/master/character/MCharacterStandImage.h"
#include "data/user/IUserCard.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/platform/CCFileUtils.h"
#include "tests/api/DownloadTestSupport.h"
#include "tests/support/MasterRows.h"

namespace {

namespace fs = std::filesystem;
using testsupport::LoopbackReply;

// Checks how the character work finds stand images, downloads a list of characters and looks up
// the partner. Lists go through the loopback server: answer() queues one resource reply per
// character, the work asks for them one after another, and the Recorder set as its delegate notes
// each finished character and the end of the list. The other two lookups are static and read
// master and user rows that the tests insert, plus sheet files in the download folder. Replies and
// the delegate must be in place before a list is started.
constexpr int kCharacterApi = 165;
constexpr int kStoryScene = 150;

// Keeps the finished characters in order and counts the ends, so a list that reports its end twice
// is noticed as well.
struct Recorder : Work::CharacterWorkDelegate {
  std::vector<int> done;
  int completes { 0 };
  void callBackDownloadCharacterList(int characterId) override { done.push_back(characterId); }
  void callBackDownloadCharacterListComplete() override { ++completes; }
};

class CharacterWorkTest : public apitest::DownloadTest {
 protected:
  void SetUp() override {
    apitest::DownloadTest::SetUp();
    setScene(kStoryScene);
    // The download folder has to be on the search path, or a sheet written there by a test
    // wouldn't be found by its bare name.
    CCFileUtils::sharedFileUtils()->addSearchPath(root());
    testsupport::createMasterTable<MCharacterStandImage>();
  }
  static std::string root() { return Data::ResourceManager::sharedResourceManager()->getDefaultPath(); }
  // Builds the list in the shape the work takes: one dictionary per character with its numbers as
  // text. Costume and pose are always 1, which matches the resource that answer() describes.
  static CCArray* list(const std::vector<int>& ids) {
    CCArray* array = CCArray::create();
    for (int id : ids) {
      CCDictionary* entry = CCDictionary::create();
      entry->setObject(CCString::createWithFormat("%d", id), "characterId");
      entry->setObject(CCString::create("1"), "costumeType");
      entry->setObject(CCString::create("1"), "poseType");
      array->addObject(entry);
    }
    return array;
  }
  void answer(int id) {
    const std::string resource = "{\"characterId\":" + std::to_string(id) +
                                 ",\"costumeType\":1,\"poseType\":1,\"version\":1,\"signedUrl\":\"" +
                                 m_server.url("/files/c" + std::to_string(id) + ".png") + "\"}";
    // Queued replies are used in order, one per request, so answer() has to be called in the order
    // of the list.
    m_server.queueReply(pathOf(kCharacterApi), LoopbackReply::json(apitest::okReply(
        "\"characterResourceList\":[{\"resourceList\":[" + resource + "]}]")));
  }

  Recorder m_recorder;
  Work::CharacterWork m_work;
};

TEST_F(CharacterWorkTest, AStandImageIsThereWithItsRowAndItsSheet) {
  MCharacterStandImage stand;
  stand.characterId = 3;
  stand.costumeType = 1;
  stand.poseType = 1;
  std::snprintf(stand.imagePath, sizeof(stand.imagePath), "chara003_school");
  testsupport::insertRow(stand);
  // The same row object is used again with only the character and path changed; costume and pose
  // stay 1, so the sheet file is the only thing that sets 3 and 4 apart.
  stand.characterId = 4;
  std::snprintf(stand.imagePath, sizeof(stand.imagePath), "chara004_school");
  testsupport::insertRow(stand);
  std::ofstream(fs::path(root()) / "chara003_school.plist") << "<plist/>";
  EXPECT_TRUE(Work::CharacterWork::isStandImageExist(3, 1, 1));
  EXPECT_FALSE(Work::CharacterWork::isStandImageExist(4, 1, 1)) << "its sheet was never downloaded";
  // Character 3 has its sheet, but no row for costume 11, so the file alone isn't enough.
  EXPECT_FALSE(Work::CharacterWork::isStandImageExist(3, 11, 1)) << "no row";
}

TEST_F(CharacterWorkTest, AListDownloadsInTurnAndAFailureStillEndsIt) {
  for (int id : { 1, 2, 3 }) m_server.setReply("/files/c" + std::to_string(id) + ".png", LoopbackReply::file("png"));
  // Replaces the good reply the loop has just set for character 2. Its resource request still
  // succeeds; only the file behind it fails.
  m_server.setReply("/files/c2.png", LoopbackReply::error(500));
  answer(1);
  answer(2);
  answer(3);
  m_work.delegate = &m_recorder;
  m_work.ApiRequestDownloadCharacterList(list({ 1, 2, 3 }));
  ASSERT_TRUE(runUntil([&] { return m_recorder.completes > 0; }));
  // Character 2 is reported as done although its file failed, so a delegate can't read this call
  // as proof that the picture is there.
  EXPECT_EQ((std::vector<int>{ 1, 2, 3 }), m_recorder.done);
  EXPECT_EQ(1, m_recorder.completes);
  EXPECT_EQ(3u, m_server.sendCount(pathOf(kCharacterApi)));
  for (size_t i = 0; i < 3; ++i) {
    // Request i carries the single id i + 1 as text: the first asks for "1", the third for "3".
    CCArray* ids = dynamic_cast<CCArray*>(bodyOf(pathOf(kCharacterApi), i)->objectForKey("characterIdList"));
    ASSERT_NE(nullptr, ids);
    ASSERT_EQ(1u, ids->count()) << "one character at a time";
    EXPECT_EQ(std::to_string(i + 1), dynamic_cast<CCString*>(ids->objectAtIndex(0))->getCString());
  }
  // The file after the failed one is still fetched, which shows that the list went on and didn't
  // just report its end.
  EXPECT_EQ(1u, m_server.sendCount("/files/c3.png"));
}

TEST_F(CharacterWorkTest, AnEmptyListEndsAtOnce) {
  m_work.delegate = &m_recorder;
  m_work.ApiRequestDownloadCharacterList(CCArray::create());
  // Checked without pumping: the end is reported inside the call itself, so a delegate must be
  // ready for it before the request returns.
  EXPECT_EQ(1, m_recorder.completes);
  EXPECT_TRUE(m_recorder.done.empty());
}

TEST_F(CharacterWorkTest, ThePartnerIsTheCharacterOfThePartnerCard) {
  testsupport::createMasterTable<MCard>();
  testsupport::createMasterTable<IUserCard>();
  // Without a partner card or rows the answer is 0, not an error.
  EXPECT_EQ(0, Work::CharacterWork::getPartnerCharacterId());
  MCard card;
  card.cardId = 110010001;
  card.characterId = 12;
  testsupport::insertRow(card);
  IUserCard userCard;
  userCard.userId = 501;
  userCard.cardId = 110010001;
  // The partner is found in steps: the partner's "uc-1" names this user card, its card id names
  // the master card, and that card gives character 12. If one link is missing, the lookup can't
  // reach the character.
  std::snprintf(userCard.userCardId, sizeof(userCard.userCardId), "uc-1");
  testsupport::insertRow(userCard);
  IUserPartnerCard partner;
  std::snprintf(partner.userPartnerCardId, sizeof(partner.userPartnerCardId), "uc-1");
  Data::UserDataManager::sharedManager()->getMyUserData()->setUserPartnerCard(partner);
  EXPECT_EQ(12, Work::CharacterWork::getPartnerCharacterId());
}

}  // namespace
