// @file Facade of the social-network data: the linked account, share campaigns and the player's progress in them.
#include "data/work/SnsDataWork.h"

#include "data/master/MDataManager.h"
#include "data/master/sns/MSnsData.h"
#include "data/user/UserDataManager.h"
#include "data/work/FacadeQuery.h"

namespace Data {

namespace {

using FacadeQuery::copies;
using FacadeQuery::copyFirst;

}  // namespace

// Answers queries on the linked account and the share campaigns, taking campaign definitions from
// the master holder and the player's account and progress from the user tables. Lookups test the
// full key of a row and copy the first match, while setters hand the row straight to the owner of
// the table. The account list is the one query that alters its result, blanking the credentials in
// the copies before they leave.
MSnsData* SnsDataWork::holder() { return MDataManager::sharedManager()->getMSnsData(); }

IUserSnsData* SnsDataWork::user() { return UserDataManager::sharedManager()->getUserSnsData(); }

void SnsDataWork::setIUserTwitter(const IUserTwitter& row) { user()->setIUserTwitter(row); }
void SnsDataWork::setIUserSnsCampaign(const IUserSnsCampaign& row) { user()->setIUserSnsCampaign(row); }
void SnsDataWork::setMSnsCampaig(const MSnsCampaign& row) { holder()->setMSnsCampaign(row); }
void SnsDataWork::setMSnsCampaignDetai(const MSnsCampaignDetail& row) { holder()->setMSnsCampaignDetail(row); }

bool SnsDataWork::getIUserTwitter(int userId, IUserTwitter* out) {
  return copyFirst(user()->getIUserTwitterListAll(), out,
                   [=](const IUserTwitter& row) { return row.userId == userId; });
}

// Progress is kept per campaign and per snsType: a player with rows (campaign 8, type 1) and
// (campaign 8, type 2) has two separate records, and asking for type 2 never answers with the
// first.
bool SnsDataWork::getIUserSnsCampaign(int userId, int snsCampaignId, int snsType, IUserSnsCampaign* out) {
  return copyFirst(user()->getIUserSnsCampaignListAll(), out, [=](const IUserSnsCampaign& row) {
    return row.userId == userId && row.snsCampaignId == snsCampaignId && row.snsType == snsType;
  });
}

bool SnsDataWork::getMSnsCampaign(int snsCampaignId, MSnsCampaign* out) {
  return copyFirst(holder()->getMSnsCampaignListAll(), out,
                   [=](const MSnsCampaign& row) { return row.snsCampaignId == snsCampaignId; });
}

// One campaign and snsType can have several detail rows, told apart by internalNumber.
bool SnsDataWork::getMSnsCampaignDetai(int snsCampaignId, int snsType, int internalNumber, MSnsCampaignDetail* out) {
  return copyFirst(holder()->getMSnsCampaignDetailListAll(), out, [=](const MSnsCampaignDetail& row) {
    return row.snsCampaignId == snsCampaignId && row.snsType == snsType && row.internalNumber == internalNumber;
  });
}

std::vector<IUserSnsCampaign> SnsDataWork::getIUserSnsCampaignListAll() {
  return copies(user()->getIUserSnsCampaignListAll());
}
std::vector<MSnsCampaign> SnsDataWork::getMSnsCampaignListAll() { return copies(holder()->getMSnsCampaignListAll()); }
std::vector<MSnsCampaignDetail> SnsDataWork::getMSnsCampaignDetailListAll() {
  return copies(holder()->getMSnsCampaignDetailListAll());
}

std::vector<IUserTwitter> SnsDataWork::getIUserTwitterListAll() {
  // The copies must be made before the wiping. Blanking the stored rows instead would also empty
  // the credentials that getIUserTwitter hands out.
  std::vector<IUserTwitter> accounts = copies(user()->getIUserTwitterListAll());
  // Loops by reference so that the elements of the returned vector are blanked, not temporaries.
  for (IUserTwitter& account : accounts) IUserSnsData::wipeCredentials(account);
  return accounts;
}
}  // namespace Data
