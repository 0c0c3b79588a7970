// @file The raid tests' fixture: tables, the player's points and cards, and the recorded platform.
#include "tests/raid/RaidTestSupport.h"

#include <cstdio>
#include <cstring>

#include "Classes/Work/TalkWork.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardBattleSkill.h"
#include "data/master/card/MCardBattleSkillEffect.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/common/MConfig.h"
#include "data/master/raid/MRaidData.h"
#include "data/master/user/MUserLevel.h"
#include "data/user/IUserCardDictionary.h"
#include "data/user/IUserCharacter.h"
#include "data/user/IUserGift.h"
#include "data/user/IUserMoney.h"
#include "data/user/IUserRaidNovel.h"
#include "data/user/IUserStatus.h"
#include "data/user/IUserTalk.h"
#include "data/work/CardDataWork.h"
#include "data/work/CommonDataWork.h"
#include "tests/support/MasterRows.h"

namespace raidtest {

std::string at(long offset) { return ZelvothTime::getAPIFormat(ZelvothTime::sharedTime()->getNowTimeJST() + offset); }

MEvent raidEvent(int eventId, bool enabled, long start, long end, long publicStart, long publicEnd) {
  MEvent row;
  row.eventId = eventId;
  row.eventType = 5;
  row.enableFlg = enabled ? 1 : 0;
  std::snprintf(row.startDatetime, sizeof row.startDatetime, "%s", at(start).c_str());
  std::snprintf(row.endDatetime, sizeof row.endDatetime, "%s", at(end).c_str());
  std::snprintf(row.publicStartDatetime, sizeof row.publicStartDatetime, "%s", at(publicStart).c_str());
  std::snprintf(row.publicEndDatetime, sizeof row.publicEndDatetime, "%s", at(publicEnd).c_str());
  return row;
}

IUserCard boxCard(int userCardId, int cardId, int offense, int defense, int cost, int limitBreakCount) {
  IUserCard card {};
  std::snprintf(card.userCardId, sizeof card.userCardId, "%d", userCardId);
  card.cardId = cardId;
  card.offense = offense;
  card.defense = defense;
  card.cost = cost;
  card.limitBreakCount = limitBreakCount;
  return card;
}

void RaidTest::SetUp() {
  apitest::ApiTest::SetUp();
  setScene(150);  // requests go out without the data-version gate
  testsupport::createMasterTable<MEvent>();
  testsupport::createMasterTable<MRaidEvent>();
  testsupport::createMasterTable<MRaidNovel>();
  testsupport::createMasterTable<MRaidSpecialCard>();
  testsupport::createMasterTable<MCard>();
  testsupport::createMasterTable<MCardEvolution>();
  testsupport::createMasterTable<MCardBattleSkill>();
  testsupport::createMasterTable<MCardBattleSkillEffect>();
  testsupport::createMasterTable<MConfig>();
  testsupport::createMasterTable<MUserLevel>();
  testsupport::createMasterTable<IUserCard>();
  testsupport::createMasterTable<IUserCardDictionary>();
  testsupport::createMasterTable<IUserCharacter>();
  testsupport::createMasterTable<IUserGift>();
  testsupport::createMasterTable<IUserStatus>();
  testsupport::createMasterTable<IUserMoney>();
  testsupport::createMasterTable<IUserRaidNovel>();
  testsupport::createMasterTable<IUserTalk>();
  Network::ClientPlatform& platform = Network::ClientPlatform::get();
  m_saved = platform;
  platform.showLoadingIndicator = [this](bool, bool) { m_platform.push_back("show"); };
  platform.hideLoadingIndicator = [this] { m_platform.push_back("hide"); };
  platform.setTouchEnable = [this](bool enabled) { m_platform.push_back(enabled ? "touch on" : "touch off"); };
  platform.changeSceneForError = [this](const std::string& message, int sceneId, const std::string&) {
    m_platform.push_back("error " + std::to_string(sceneId) + " " + message);
  };
  platform.changeSceneForApiRetryError = [this](const std::string& message, int sceneId, int) {
    m_platform.push_back("retry " + std::to_string(sceneId) + " " + message);
  };
}

void RaidTest::TearDown() {
  Network::ClientPlatform::get() = m_saved;
  Work::TalkWork::destroyInstance();
  Data::GameDataManager::sharedManager()->clearAll();
  apitest::ApiTest::TearDown();
}

void RaidTest::setDeckPoint(int points) {
  IUserStatus status = Work::UserRowStore::cachedStatus();
  status.deckPoint = points;
  Work::UserRowStore::storeStatus(status);
}

void RaidTest::addCard(const IUserCard& card, int attribute) {
  Data::CardDataWork().setIUserCard(card);
  if (!m_masterCards.insert(card.cardId).second) return;
  MCard master {};
  master.cardId = card.cardId;
  master.attribute = attribute;
  testsupport::insertRow(master);
}

void RaidTest::setAttributeCorrect(const char* value) {
  MConfig config;
  std::snprintf(config.configKeyType, sizeof config.configKeyType, "%s", "RAID_ATTRIBUTE_CORRECT");
  std::snprintf(config.value, sizeof config.value, "%s", value);
  Data::CommonDataWork::setMConfig(config);
}

}  // namespace raidtest
