// @file The party screen's answers over loopback: a saved auto-form shows what it changed; a failed rename says so and puts the old name back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/Work/UserRowStore.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsCellPvpDeckForm.h"
#include "Classes/ccb/scene/pvpdeck/CCBScenePvpDeckForm.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/PvpDeckEditEntry.h"
#include "Classes/core/Util.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserDeck.h"
#include "data/user/IUserDeckCard.h"
#include "data/user/IUserStatus.h"
#include "data/work/CardDataWork.h"
#include "data/work/DeckDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/support/MasterRows.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/PvpDeckDevLayouts.h"

namespace {

using apitest::okReply;
using testsupport::LoopbackReply;

class PvpDeckFormScreenSaveTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    setScene(CCBScenePvpDeckForm::kSceneId);
    popupstest::writePopupFrames(m_sandbox.bundle());
    for (auto& [name, layout] : devlayouts::pvpDeckLayouts()) layout.writeTo(m_sandbox.bundle(), name);
    const std::vector<std::string> shared = { "CCBPartsInnerHeader.ccbi", "CCBPartsThumb.ccbi", "CCBPartsCommonBelt.ccbi",
                                              "CCBPartsArrowL.ccbi",      "CCBPartsArrowR.ccbi", "CCBPartsScrollPicker.ccbi" };
    for (auto& [name, layout] : devlayouts::all()) {
      if (std::find(shared.begin(), shared.end(), name) != shared.end()) layout.writeTo(m_sandbox.bundle(), name);
    }
    testsupport::createMasterTable<IUserCard>();
    testsupport::createMasterTable<IUserDeck>();
    testsupport::createMasterTable<IUserDeckCard>();
    // The strongest attacker and the strongest defender; a deck point of 10 holds one of them.
    card("uc-1", 12000, 8000);
    card("uc-2", 11500, 8300);
    IUserStatus status = Work::UserRowStore::cachedStatus();
    status.deckPoint = 10;
    Work::UserRowStore::storeStatus(status);
    for (int deckNo = 1; deckNo <= 5; ++deckNo) {
      testsupport::insertMaster("IUserDeck", { { "userId", "501" }, { "deckNo", std::to_string(deckNo) },
                                               { "activeFlg", deckNo == 2 ? "1" : "0" },
                                               { "name", "デッキ" + std::to_string(deckNo) } });
    }
    for (int deckNo : { 1, 2 }) {
      testsupport::insertMaster("IUserDeckCard", { { "userId", "501" }, { "deckNo", std::to_string(deckNo) }, { "dispNo", "1" },
                                                   { "lineNo", "1" }, { "formationType", "1" }, { "userCardId", "uc-1" } });
    }
    IUserCard loaded;
    Data::CardDataWork().getIUserCard(&loaded, "uc-1");
    PvpDeckEditEntry::clear();
    m_screen = dynamic_cast<CCBScenePvpDeckForm*>(
        Util::loadCustomParts("CCBScenePvpDeckForm", CCBScenePvpDeckFormBuilderLoader::loader()));
    ASSERT_NE(nullptr, m_screen);
    scene()->addChild(m_screen);
    pump();
    ASSERT_EQ(1, m_screen->getCurrentDeckNo());
  }
  void TearDown() override {
    if (m_screen) m_screen->removeFromParent();
    PvpDeckEditEntry::clear();
    Data::GameDataManager::clearAll();
    apitest::ApiTest::TearDown();
  }
  static void card(const char* id, int offense, int defense) {
    testsupport::insertMaster("IUserCard", { { "userCardId", id }, { "userId", "501" }, { "cardId", "40" },
                                             { "offense", std::to_string(offense) }, { "defense", std::to_string(defense) },
                                             { "cost", "10" } });
  }
  // The texts of the popups on the scene, oldest first.
  std::vector<std::string> popupTexts() const {
    std::vector<std::string> texts;
    CCArray* children = scene()->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
      auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i));
      if (popup && popup->getContainerStringLabel()) texts.emplace_back(popup->getContainerStringLabel()->getString());
    }
    return texts;
  }
  void waitForPopup() {
    for (int round = 0; round < 400 && popupTexts().empty(); ++round) pump();
  }
  static std::string tableName(int deckNo) {
    for (const IUserDeck& deck : Data::DeckDataWork().getIUserDeckListAll()) {
      if (deck.deckNo == deckNo) return deck.name;
    }
    return "";
  }

  CCBScenePvpDeckForm* m_screen { nullptr };
};

TEST_F(PvpDeckFormScreenSaveTest, ASavedAutoFormShowsTheAttackAndDefenceBeforeAndAfter) {
  m_server.setReply(pathOf(Work::PvpDeckWork::kApiDeckUpdate), LoopbackReply::json(okReply()));
  m_screen->onDeckAutoFormPicker(nullptr);
  ASSERT_EQ(5u, m_screen->getAutoFormEntries().size()) << "no PvP event: the five plain entries";
  m_screen->pickerClose(nullptr, 4);  // "防御重視"
  waitForPopup();
  EXPECT_EQ(std::vector<std::string>{ "自動編成しました！\n攻撃力  12000  →  11500(-500)\n防御力  8000  →  8300(+300)" },
            popupTexts());
  const std::vector<IUserDeck> decks = Data::DeckDataWork().getIUserDeckListAll();
  ASSERT_FALSE(decks.empty());
  EXPECT_EQ(std::vector<std::string>{ "uc-2" }, decks[0].mainUserCardIds) << "the defender now leads the deck";
  CCDictionary* body = bodyOf(pathOf(Work::PvpDeckWork::kApiDeckUpdate));
  ASSERT_NE(nullptr, body);
  auto* list = dynamic_cast<CCArray*>(body->objectForKey("deckList"));
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(5u, list->count());
}

TEST_F(PvpDeckFormScreenSaveTest, AFailedRenameSaysSoAndPutsTheOldNameBack) {
  m_server.setReply(pathOf(Work::PvpDeckWork::kApiDeckUpdate), LoopbackReply::error(500));
  m_screen->updateDeckName(1, "新しい名前");
  waitForPopup();
  const std::vector<std::string> texts = popupTexts();
  EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), "通信エラーが発生しました\n通信状態の良い場所で再度お試しください"))
      << (texts.empty() ? std::string("no popup") : texts.back());
  EXPECT_EQ("デッキ1", tableName(1));
  EXPECT_EQ("デッキ1", m_screen->getEditor().getDeck(1)->name);
  ASSERT_NE(nullptr, m_screen->getDeckList()->getCell(0));
  EXPECT_STREQ("デッキ1", m_screen->getDeckList()->getCell(0)->getNameLabel()->getString()) << "the page shows the old name";
}

}  // namespace
