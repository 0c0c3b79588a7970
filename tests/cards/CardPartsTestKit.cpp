// @file The card-list parts' test fixture.
#include "tests/cards/CardPartsTestKit.h"

#include <cstring>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardBelovedBonus.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/card/MCardRarity.h"
#include "data/master/common/MConfig.h"
#include "data/user/IUser.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserDeck.h"
#include "data/user/IUserDeckCard.h"
#include "data/user/UserDataManager.h"
#include "engine/ui/CCControl.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace cardstest {

using testsupport::LayoutNode;

// Both the member and the selector are bound to the document root, so the class that loads the
// layout has to know the two names. The selector is sent on touch up inside, that is, when the
// finger is lifted within the button.
LayoutNode button(const std::string& name, const std::string& selector, int tag, float x, float y, float width,
                  float height) {
  LayoutNode made("CCControlButton");
  made.member(name, kCCBTargetTypeDocumentRoot)
      .tag(tag)
      .position(x, y)
      .propSize("preferedSize", width, height, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

// The base SetUp comes first, as the layouts and tables below need the file bundle and database it
// prepares.
void CardPartsTest::SetUp() {
  PopupsTest::SetUp();
  // The popup frames and buttons of the development layouts.
  devlayouts::popupMaster().writeTo(m_files.bundle(), "CCBPartsSmallPopup.ccbi");
  devlayouts::popupButton().writeTo(m_files.bundle(), "CCBPartsPopupButton.ccbi");
  // The tables start empty; the insert helpers below add rows to them, so each test supplies its
  // own cards and kinds.
  createTable(Data::MasterRowLayout<MCard>::get());
  createTable(Data::MasterRowLayout<MCardEvolution>::get());
  createTable(Data::MasterRowLayout<MCardRarity>::get());
  createTable(Data::MasterRowLayout<MCardBelovedBonus>::get());
  createTable(Data::MasterRowLayout<MConfig>::get());
  createTable(Data::MasterRowLayout<IUserCard>::get());
  createTable(Data::MasterRowLayout<IUserDeck>::get());
  createTable(Data::MasterRowLayout<IUserDeckCard>::get());
  createTable(Data::MasterRowLayout<IUser>::get());
  writeLayout("CCBPartsThumb", popupstest::layouts::markedTile());
  LayoutNode navi("CCBPartsContainerNavi");
  navi.child(popupstest::layouts::label("ccbLabelText"))
      .child(popupstest::layouts::sprite("ccbSpriteImage"))
      .child(popupstest::layouts::label("ccbLabelSubText"));
  writeLayout("CCBPartsContainerNavi", navi);
  // Removes a manager left from before, then creates SceneConst ahead of the new SceneManager.
  // TearDown takes them down in the opposite order.
  SceneManager::destroyInstance();
  SceneConst::createInstance()->create();
  SceneManager::createInstance()->create();
}

void CardPartsTest::TearDown() {
  SceneManager::destroyInstance();
  SceneConst::destroyInstance();
  PopupsTest::TearDown();
}

// Returns a copy of the scene history, oldest id first as the history holds it, so a later scene
// change does not alter a list already taken.
std::vector<int> CardPartsTest::askedScenes() {
  const auto& ids = SceneManager::getInstance()->getHistory().ids();
  return std::vector<int>(ids.begin(), ids.end());
}

// Writes a card of the test user with a limit break count of 0. The given fields are applied last
// and win over these defaults, so a test names only what matters to it.
void CardPartsTest::insertCard(const std::string& userCardId, int cardId, const Data::STRMAP& fields) {
  Data::STRMAP row { { "userId", std::to_string(kMyUserId) }, { "userCardId", userCardId },
                     { "cardId", std::to_string(cardId) }, { "limitBreakCount", "0" } };
  for (const auto& [key, value] : fields) row[key] = value;
  insertRow("IUserCard", row);
}

// A kind needs a row in two tables. The evolution row has limit break count 0, the same as the
// cards from insertCard(), so the two belong together unless a test overrides one of them.
void CardPartsTest::insertKind(int cardId, int rarityType, const Data::STRMAP& cardFields,
                               const Data::STRMAP& evolutionFields) {
  Data::STRMAP card { { "cardId", std::to_string(cardId) } };
  for (const auto& [key, value] : cardFields) card[key] = value;
  insertRow("MCard", card);
  Data::STRMAP evolution { { "cardId", std::to_string(cardId) }, { "limitBreakCount", "0" },
                           { "rarityType", std::to_string(rarityType) } };
  for (const auto& [key, value] : evolutionFields) evolution[key] = value;
  insertRow("MCardEvolution", evolution);
}

// Replaces the whole user record with a fresh one in which only the partner is set, so other user
// fields set earlier are lost. At most the buffer size less one byte is copied, and a longer id is
// cut.
void CardPartsTest::setPartner(const std::string& userCardId) {
  IUser me;
  std::strncpy(me.partnerUserCardId, userCardId.c_str(), sizeof me.partnerUserCardId - 1);
  Data::UserDataManager::sharedManager()->getMyUserData()->setUser(me);
}

}  // namespace cardstest
