// @file What the raid party screens' tests share.
#include "tests/raid/RaidDeckScreensTestKit.h"

#include <cstdio>

#include "Classes/Work/RaidWork.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/ccb/parts/list/CCBPartsListPicker.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "libs/webview/ZYWebView.h"
#include "Classes/popup/PopupFeature.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardBattleSkill.h"
#include "data/master/card/MCardBattleSkillEffect.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/common/MConfig.h"
#include "data/master/common/MMessage.h"
#include "data/master/raid/MRaidData.h"
#include "data/user/IUser.h"
#include "data/user/IUserCardDictionary.h"
#include "data/user/IUserPartnerCard.h"
#include "data/user/IUserStatus.h"
#include "data/user/UserDataManager.h"
#include "data/work/CardDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/MasterRows.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace raidtest {

// Builds the world the raid party screen tests run in and gives them ways to read and drive what
// is on screen. SetUp writes the layouts and creates the tables first, because the add and set
// helpers store their rows in them. A test then adds cards, saves a party from them and opens a
// screen, in that order, since saveParty looks up each id among the stored cards. The open screen
// is remembered in m_screen and hangs on the running scene until closeScreen detaches it. The free
// functions at the end walk the node tree to find pickers, popups and thumbnails.
void RaidDeckScreensTest::SetUp() {
  RaidPartsTest::SetUp();
  std::string failed;
  // A fatal failure here leaves SetUp at once, and the test body does not run; the text names what
  // could not be written.
  ASSERT_TRUE(devlayouts::writeAll(m_files.bundlePath(), failed)) << failed;
  // A tile with every mark, so that leader, badge, grey-out and status can be read.
  writeLayout("CCBPartsThumb", popupstest::layouts::markedTile("CCBPartsThumb"));
  PopupFeature::registerFeature();
  // The tables come before any row: addCard, addSkill and addEffect insert into the card tables,
  // and setDeckPoint stores a status as the last step.
  testsupport::createMasterTable<MCard>();
  testsupport::createMasterTable<MCardEvolution>();
  testsupport::createMasterTable<MCardBattleSkill>();
  testsupport::createMasterTable<MCardBattleSkillEffect>();
  testsupport::createMasterTable<MConfig>();
  testsupport::createMasterTable<MMessage>();
  testsupport::createMasterTable<MRaidSpecialCard>();
  testsupport::createMasterTable<IUserCard>();
  testsupport::createMasterTable<IUserCardDictionary>();
  testsupport::createMasterTable<IUserStatus>();
  // Ten cards of cost 10 need 100 points, so 2000 never limits such a party; a test about points
  // sets a lower number itself.
  setDeckPoint(2000);
}

// Detaches the screen before the base class tears down, so that the base's steps do not meet it on
// the scene.
void RaidDeckScreensTest::TearDown() {
  closeScreen();
  RaidPartsTest::TearDown();
}

// Does nothing when no screen is open, so both open and TearDown can call it freely. m_screen is a
// plain pointer: once the parent lets go of the screen it may be destroyed, hence the reset to
// null.
void RaidDeckScreensTest::closeScreen() {
  if (m_screen) m_screen->removeFromParent();
  m_screen = nullptr;
}

// Turns the drum directly with setContentIndexOffset, without a drag; only the decide button goes
// through the touch simulator. The row counts from 0 and is not checked against the picker's
// length.
bool RaidDeckScreensTest::choosePickerRow(CCNode* holder, int row) {
  using Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker;
  // A null holder leaves the list null, which skips the loop and ends in the false return.
  CCArray* children = holder ? holder->getChildren() : nullptr;
  CCBPartsScrollPicker* picker = nullptr;
  for (unsigned int i = 0; children && i < children->count(); ++i) {
    // There is no break, so with several pickers on the holder the one added last is used.
    if (auto* found = dynamic_cast<CCBPartsScrollPicker*>(children->objectAtIndex(i))) picker = found;
  }
  if (!picker || !picker->getDecideButton()) return false;
  testsupport::advanceSeconds(0.5f);  // opened
  picker->setContentIndexOffset(row);
  m_finger.tap(picker->getDecideButton());
  // Letting the closing run here means a caller can read the outcome straight after the call.
  testsupport::advanceSeconds(0.5f);  // closed
  return true;
}

// Derives the card from n: 7 gives "uc7", card id 1007, level 17, skill level 8 and the insert
// time 00:07. The returned card is a copy, so a test that changes it must store it again with
// setIUserCard.
IUserCard RaidDeckScreensTest::addCard(int n, int offense, int defense, int cost, int skillId, int attribute) {
  IUserCard card {};
  std::snprintf(card.userCardId, sizeof card.userCardId, "%s", id(n).c_str());
  card.cardId = 1000 + n;
  card.offense = offense;
  card.defense = defense;
  card.cost = cost;
  card.level = 10 + n;
  // Runs from 1 to 10 and starts over: n = 9 gives 10, n = 10 gives 1.
  card.skillLevel = n % 10 + 1;
  // A later card is a newer one.
  std::snprintf(card.insertDatetime, sizeof card.insertDatetime, "2026-01-01T%02d:%02d:00", n / 60, n % 60);
  Data::CardDataWork().setIUserCard(card);
  MCard master {};
  master.cardId = card.cardId;
  master.attribute = attribute;
  testsupport::insertRow(master);
  MCardEvolution stage {};
  stage.cardId = card.cardId;
  // The one stage row is for zero limit breaks, in line with the card, whose unset fields all stay
  // zero.
  stage.limitBreakCount = 0;
  stage.cardBattleSkillId = skillId;
  testsupport::insertRow(stage);
  return card;
}

// The effect ids are stored without a check, so a skill may be added before the effects it names.
void RaidDeckScreensTest::addSkill(int skillId, const char* name, int effect1, int effect2) {
  MCardBattleSkill skill {};
  skill.cardBattleSkillId = skillId;
  skill.cardBattleSkillEffect1Id = effect1;
  skill.cardBattleSkillEffect2Id = effect2;
  std::snprintf(skill.name, sizeof skill.name, "%s", name);
  testsupport::insertRow(skill);
}

// Id and type are separate numbers: a skill refers to the id, as with effect 11 of type 1.
void RaidDeckScreensTest::addEffect(int effectId, const char* name, int effectType) {
  MCardBattleSkillEffect effect {};
  effect.cardBattleSkillEffectId = effectId;
  effect.cardBattleSkillEffectType = effectType;
  std::snprintf(effect.name, sizeof effect.name, "%s", name);
  testsupport::insertRow(effect);
}

// Starts from the cached status, so that the other status fields keep their values.
void RaidDeckScreensTest::setDeckPoint(int points) {
  IUserStatus status = Work::UserRowStore::cachedStatus();
  status.deckPoint = points;
  Work::UserRowStore::storeStatus(status);
}

// Writes the partner's id in two places, the user record and the partner card record. Both start
// from zero instead of from the current record, so the user record passed on holds nothing but the
// partner id.
void RaidDeckScreensTest::setPartner(const std::string& userCardId) {
  IUser me {};
  std::snprintf(me.partnerUserCardId, sizeof me.partnerUserCardId, "%s", userCardId.c_str());
  Data::UserDataManager::sharedManager()->getMyUserData()->setUser(me);
  IUserPartnerCard partner {};
  std::snprintf(partner.userPartnerCardId, sizeof partner.userPartnerCardId, "%s", userCardId.c_str());
  Data::UserDataManager::sharedManager()->getMyUserData()->setUserPartnerCard(partner);
}

// Starts from kFrontSlots blank cards and fills in the named ones: { "uc4", "", "uc1" } leaves the
// second slot and the last seven blank. Ids beyond the last slot are ignored. The cards must have
// been added before.
void RaidDeckScreensTest::saveParty(const std::vector<std::string>& ids, int attribute) {
  std::vector<IUserCard> deck(Work::RaidWork::kFrontSlots);
  Data::CardDataWork cards;
  for (size_t slot = 0; slot < ids.size() && slot < deck.size(); ++slot) {
    if (!ids[slot].empty()) cards.getIUserCard(&deck[slot], ids[slot].c_str());
  }
  Work::RaidWork work;
  // A failed assertion ends only this helper; the calling test is marked as failed but goes on.
  ASSERT_TRUE(work.saveRaidDeck(deck, attribute));
}

// Reads through a new RaidWork, so the answer does not depend on one a test has worked with.
// Without a list the result is an empty vector, which differs from ten "" for a party of empty
// slots.
std::vector<std::string> RaidDeckScreensTest::savedIds(int attribute) {
  std::vector<std::string> ids;
  Work::RaidWork work;
  CCArray* array = work.getContactRaidDeckList(attribute);
  for (unsigned int index = 0; array && index < array->count(); ++index) {
    ids.emplace_back(dynamic_cast<CCString*>(array->objectAtIndex(index))->getCString());
  }
  return ids;
}

// Looks at the holder's last child alone, unlike choosePickerRow, which searches them all; if that
// child is not a picker the result is empty.
std::vector<std::string> pickerTexts(CCNode* holder) {
  using Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker;
  CCArray* children = holder ? holder->getChildren() : nullptr;
  auto* picker = children && children->count() > 0
                     ? dynamic_cast<CCBPartsScrollPicker*>(children->objectAtIndex(children->count() - 1))
                     : nullptr;
  std::vector<std::string> texts;
  // The drum's labels are tagged with their row from 0 up, so the first tag without a label marks
  // the end, and texts[1] is the row tagged 1.
  for (int row = 0; picker && picker->getStringDrum(); ++row) {
    auto* label = dynamic_cast<CCLabelTTF*>(picker->getStringDrum()->getChildByTag(row));
    if (!label) break;
    texts.emplace_back(label->getString());
  }
  return texts;
}

// Advances time by one second before it looks, even for a null popup.
std::string popupPageUrl(CCBPartsPopupMaster* popup) {
  testsupport::advanceSeconds(1.0f);
  return popup && popup->getWebView() ? popup->getWebView()->getPageUrl() : std::string();
}

// Searches depth first. A thumbnail ends its branch whether it matches or not, and only its own
// visible flag is tested, not those of its parents.
CCBPartsThumb* shownThumb(CCNode* node, const std::string& userCardId) {
  if (auto* thumb = dynamic_cast<CCBPartsThumb*>(node)) {
    return thumb->isVisible() && thumb->getUserCardId() == userCardId ? thumb : nullptr;
  }
  CCArray* children = node ? node->getChildren() : nullptr;
  for (unsigned int i = 0; children && i < children->count(); ++i) {
    // A child that is no CCNode becomes null in the cast, which the call handles as a node without
    // children.
    if (CCBPartsThumb* found = shownThumb(dynamic_cast<CCNode*>(children->objectAtIndex(i)), userCardId)) return found;
  }
  return nullptr;
}

// A null thumbnail or one without the leader sprite counts as not shown, so the result of
// shownThumb can be passed in directly.
bool leaderShown(CCBPartsThumb* thumb) {
  return thumb && thumb->getSpriteReader() && thumb->getSpriteReader()->isVisible();
}

}  // namespace raidtest
