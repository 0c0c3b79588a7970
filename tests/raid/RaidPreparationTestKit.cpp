// @file The raid preparation tests' fixture.
#include "tests/raid/RaidPreparationTestKit.h"

#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/popup/CCBPartsListPopupTableView.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/popup/PopupFeature.h"
#include "Classes/popup/PopupPanels.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/item/MConsumeItemEffect.h"
#include "data/master/raid/MRaidData.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserConsumeItemExpire.h"
#include "data/user/UserDataManager.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCMenuItemSprite.h"
#include "engine/scene/CCScene.h"
#include "platform/FeatureServices.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LoopbackReply.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace raidtest {

// Sets up a player's raid data in master and user tables and reads back what the preparation
// screens show. SetUp brings in the layouts, the popup feature and the item rows. A test then adds
// its event, stock and party, loads replies by API path and taps nodes. Scene changes end in an
// intercept handler that only records their ids in m_asked, and popups are found as children of
// the running scene. The handler, the popup panels and the feature services outlive one test, so
// TearDown clears them before the base fixture goes down.
void RaidPreparationTest::SetUp() {
  RaidTest::SetUp();
  std::string failed;
  ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
  PopupFeature::registerFeature();
  testsupport::createMasterTable<MConsumeItem>();
  testsupport::createMasterTable<MConsumeItemEffect>();
  testsupport::createMasterTable<IUserConsumeItem>();
  testsupport::createMasterTable<IUserConsumeItemExpire>();
  for (int itemId : { 6, 7, 61 }) {
    MConsumeItem item {};
    item.itemId = itemId;
    std::snprintf(item.name, sizeof item.name, "item %d", itemId);
    testsupport::insertRow(item);
    MConsumeItemEffect effect {};
    effect.itemId = itemId;
    // Item 7 gets an effect value of 1, items 6 and 61 get 5, so a test can tell from the amount
    // which item was used.
    effect.effectValue = itemId == 7 ? 1 : 5;
    testsupport::insertRow(effect);
  }
  Data::GameDataManager::sharedManager()->raidGameData().raidBattleId = kPreparationBattle;
  // The lambda holds this, so it must not stay installed after the fixture is gone. Returning true
  // claims the request, so that only the id is kept.
  SceneManager::getInstance()->setInterceptHandler([this](int id) {
    m_asked.push_back(id);
    return true;
  });
}

void RaidPreparationTest::TearDown() {
  // Goes first, since the handler points into this fixture, which gtest destroys after TearDown.
  SceneManager::getInstance()->setInterceptHandler(nullptr);
  // Panels and rows a feature registered stay with the test that registered them.
  PopupPanels::clear();
  CCBPartsListPopupTableView::resetRowContents();
  FeatureServices::get().reset();
  RaidTest::TearDown();
}

void RaidPreparationTest::runEvent(int eventId, bool reverse) {
  // Wide windows: the answers' server time moves the game clock.
  constexpr long kDecade = 86400L * 3650;
  // Both windows run 315,360,000 seconds (3650 days) to each side, so a shift of the clock by an
  // answer cannot end the event in mid-test.
  testsupport::insertRow(raidEvent(eventId, true, -kDecade, kDecade, -kDecade, kDecade));
  MRaidEvent row {};
  row.eventId = eventId;
  row.raidType = reverse ? Work::RaidWork::kRaidTypeReverse : 1;
  testsupport::insertRow(row);
}

// Inserts a fresh row and does not add to an earlier one; the count is the whole stock of that
// row.
void RaidPreparationTest::own(int itemId, int count) {
  IUserConsumeItem stock {};
  stock.userId = Data::UserDataManager::getMyUserId();
  stock.itemId = itemId;
  stock.count = count;
  testsupport::insertRow(stock);
}

void RaidPreparationTest::ownExpiring(int itemId, int parentItemId, int count) {
  IUserConsumeItemExpire stock {};
  stock.userId = Data::UserDataManager::getMyUserId();
  stock.itemId = itemId;
  stock.parentItemId = parentItemId;
  stock.count = count;
  // One day ahead (86400 s), so the stock still counts as unexpired. snprintf cuts the text to the
  // column's size and ends it with a zero.
  std::snprintf(stock.expireDatetime, sizeof stock.expireDatetime, "%s", at(86400).c_str());
  testsupport::insertRow(stock);
}

void RaidPreparationTest::saveParty(const std::vector<int>& front, int boxCards) {
  setDeckPoint(500);
  // Card 3, for example, becomes boxCard(3, 103, 30, 15, 10): its figures follow from its id
  // alone.
  for (int id = 1; id <= boxCards; ++id) addCard(boxCard(id, 100 + id, 10 * id, 5 * id, 10));
  std::vector<IUserCard> slots(Work::RaidWork::kFrontSlots);
  // Ids beyond the front slots are dropped without an error, and slots without an id keep an empty
  // card.
  for (size_t slot = 0; slot < front.size() && slot < slots.size(); ++slot) {
    // Built with the same formula as the box cards, so slot and box agree. An id above boxCards
    // would name a card that the box does not hold.
    slots[slot] = boxCard(front[slot], 100 + front[slot], 10 * front[slot], 5 * front[slot], 10);
  }
  // A failed ASSERT leaves only this method; the calling test goes on unless it checks for fatal
  // failures itself.
  ASSERT_TRUE(Work::RaidWork().saveRaidDeck(slots, 0));
}

std::vector<CCBPartsPopupMaster*> RaidPreparationTest::popups() {
  std::vector<CCBPartsPopupMaster*> found;
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  CCArray* children = running ? running->getChildren() : nullptr;
  // A node without children may have no array at all, so the pointer is tested along with the
  // index. Only direct children of the scene are looked at.
  for (unsigned i = 0; children && i < children->count(); ++i) {
    if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i))) found.push_back(popup);
  }
  return found;
}

CCBPartsPopupMaster* RaidPreparationTest::lastPopup() {
  const std::vector<CCBPartsPopupMaster*> all = popups();
  return all.empty() ? nullptr : all.back();
}

std::vector<std::string> RaidPreparationTest::buttonTexts(CCBPartsPopupMaster* popup) {
  std::vector<std::string> texts;
  if (!popup) return texts;
  for (auto type : { PopupMasterTypes::kPositive, PopupMasterTypes::kNegative, PopupMasterTypes::kNeutral }) {
    CCBPartsPopupButton* button = popup->getButton(type);
    // Hidden or untitled buttons leave no gap: with only a negative button showing, its title is
    // at index 0.
    if (!button || !button->isVisible() || !button->getButtonLabel()) continue;
    std::string text = button->getButtonLabel()->getString();
    CCLabelBMFont* second = button->getButtonLabel2();
    if (second && second->isVisible()) text += std::string("\n") + second->getString();
    texts.push_back(text);
  }
  return texts;
}

// False also stands for a missing popup, button or image, so a test that expects false should
// first make sure that the popup is there.
bool RaidPreparationTest::positiveEnabled(CCBPartsPopupMaster* popup) {
  CCBPartsPopupButton* button = popup ? popup->getButton(PopupMasterTypes::kPositive) : nullptr;
  return button && button->getButtonImage() && button->getButtonImage()->isEnabled();
}

std::string RaidPreparationTest::messageOf(CCBPartsPopupMaster* popup) {
  CCLabelTTF* label = popup ? popup->getContainerStringLabel() : nullptr;
  return label ? label->getString() : std::string();
}

void RaidPreparationTest::settle() { testsupport::advanceSeconds(1); }

void RaidPreparationTest::tap(CCNode* node) {
  // An asked scene change leaves the loading indicator's touch guard; the change never runs here.
  SceneManager::getInstance()->hideLoadingIndicatorForced();
  testsupport::TouchSimulator().tap(node);
  testsupport::advanceFrames(1);
}

void RaidPreparationTest::closePopups() {
  // popups() returns its own vector, so taking popups off the scene does not disturb this loop as
  // it would when walking the child array itself.
  for (CCBPartsPopupMaster* popup : popups()) popup->removeFromParent();
}

size_t RaidPreparationTest::sent(int apiType) const { return m_server.sendCount(pathOf(apiType)); }

void RaidPreparationTest::replyOk(int apiType, const std::string& members) {
  m_server.setReply(pathOf(apiType), testsupport::LoopbackReply::json(apitest::okReply(members)));
}

void RaidPreparationTest::replyCode(int apiType, int code, const std::string& members) {
  m_server.setReply(pathOf(apiType), testsupport::LoopbackReply::json(apitest::codeReply(code, members)));
}

}  // namespace raidtest
