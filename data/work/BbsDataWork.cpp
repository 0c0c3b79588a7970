// @file Facade of the community board cache: template phrases, topics, the player's entries and responses.
#include "data/work/BbsDataWork.h"

#include "data/master/MDataManager.h"
#include "data/master/bbs/MBbsData.h"
#include "data/user/UserDataManager.h"
#include "data/work/FacadeQuery.h"

namespace Data {

namespace {

using FacadeQuery::copies;
using FacadeQuery::copyFirst;
using FacadeQuery::sameText;

}  // namespace

// Template phrases are reached through this holder, while topics, entries and responses go through
// user(). Both are asked of their shared manager on each call, so no pointer is kept between
// queries.
MBbsData* BbsDataWork::holder() { return MDataManager::sharedManager()->getMBbsData(); }

IUserBbsData* BbsDataWork::user() { return UserDataManager::sharedManager()->getUserBbsData(); }

void BbsDataWork::setIBbsTopic(const IBbsTopic& row) { user()->setIBbsTopic(row); }
void BbsDataWork::setIUserBbs(const IUserBbs& row) { user()->setIUserBbs(row); }
void BbsDataWork::setIBbsResponse(const IBbsResponse& row) { user()->setIBbsResponse(row); }

bool BbsDataWork::getMBbsTemplatePhrase(MBbsTemplatePhrase* out, int bbsTemplatePhraseId) {
  return FacadeQuery::copyFirstOrProbe(
      holder()->getMBbsTemplatePhraseListAll(), out,
      [=](const MBbsTemplatePhrase& row) { return row.bbsTemplatePhraseId == bbsTemplatePhraseId; });
}

// Ids are compared as text by sameText, not by address. The lambda captures only the pointer, so
// the caller's string has to stay valid until the call returns.
bool BbsDataWork::getIBbsTopic(IBbsTopic* out, const char* bbsTopicId) {
  return FacadeQuery::copyFirstOrProbe(user()->getIBbsTopicListAll(), out,
                                       [=](const IBbsTopic& row) { return sameText(row.bbsTopicId, bbsTopicId); });
}

// The user and the topic identify an entry together: user 5 and user 7 can each have a row for the
// same topic, and only the pair tells them apart.
bool BbsDataWork::getIUserBbs(IUserBbs* out, int userId, const char* bbsTopicId) {
  return FacadeQuery::copyFirstOrProbe(user()->getIUserBbsListAll(), out, [=](const IUserBbs& row) {
    return row.userId == userId && sameText(row.bbsTopicId, bbsTopicId);
  });
}

// The response id is matched within its topic, so an id that is right but paired with another
// topic's id finds nothing.
bool BbsDataWork::getIBbsResponse(IBbsResponse* out, const char* bbsTopicId, const char* bbsResponseId) {
  return FacadeQuery::copyFirstOrProbe(user()->getIBbsResponseListAll(), out, [=](const IBbsResponse& row) {
    return sameText(row.bbsTopicId, bbsTopicId) && sameText(row.bbsResponseId, bbsResponseId);
  });
}

// The list holds row copies, so changing it leaves the cached table as it was.
std::vector<MBbsTemplatePhrase> BbsDataWork::getMBbsTemplatePhraseListAll() {
  return copies(holder()->getMBbsTemplatePhraseListAll());
}
std::vector<IBbsTopic> BbsDataWork::getIBbsTopicListAll() { return copies(user()->getIBbsTopicListAll()); }
std::vector<IUserBbs> BbsDataWork::getIUserBbsListAll() { return copies(user()->getIUserBbsListAll()); }
std::vector<IBbsResponse> BbsDataWork::getIBbsResponseListAll() { return copies(user()->getIBbsResponseListAll()); }

void BbsDataWork::loadMasterData() {
  holder()->loadMasterData();
  user()->loadUserData();
}

// This asks for the topics alone to be cleared. Entries and responses carry a bbsTopicId too, and
// each has its own clear call below.
void BbsDataWork::clearIBbsTopicListAll() { user()->clearIBbsTopic(); }

void BbsDataWork::clearIUserBbsListAll() { user()->clearIUserBbs(); }

void BbsDataWork::clearIBbsResponseListAll() { user()->clearIBbsResponse(); }
}  // namespace Data
