// @file Facade of the social-network data: the linked account, share campaigns and the player's progress in them.
#pragma once

#include <vector>

#include "data/master/sns/MSnsCampaign.h"
#include "data/master/sns/MSnsCampaignDetail.h"
#include "data/user/IUserSnsCampaign.h"
#include "data/user/IUserTwitter.h"

namespace Data {

class IUserSnsData;
class MSnsData;

// Built on the caller's stack for each query; holds nothing. Lookups copy the first match into
// `out` and answer whether there was one; list queries answer copies in table order.
// The linked account's access token and secret are credentials: the single-row lookup copies
// them to the one caller that asks for the account, while the account list (which other code
// may print or keep) carries both texts emptied.
class SnsDataWork {
 public:
  SnsDataWork() = default;
  virtual ~SnsDataWork() = default;

  // In-memory upserts, passed on to the holder or the table set.
  void setIUserTwitter(const IUserTwitter& row);
  void setIUserSnsCampaign(const IUserSnsCampaign& row);
  void setMSnsCampaig(const MSnsCampaign& row);
  void setMSnsCampaignDetai(const MSnsCampaignDetail& row);

  bool getIUserTwitter(int userId, IUserTwitter* out);
  bool getIUserSnsCampaign(int userId, int snsCampaignId, int snsType, IUserSnsCampaign* out);
  bool getMSnsCampaign(int snsCampaignId, MSnsCampaign* out);
  bool getMSnsCampaignDetai(int snsCampaignId, int snsType, int internalNumber, MSnsCampaignDetail* out);

  // Every linked account, with the token and secret of each copy emptied.
  std::vector<IUserTwitter> getIUserTwitterListAll();

  // Copies of every row of a table.
  std::vector<IUserSnsCampaign> getIUserSnsCampaignListAll();
  std::vector<MSnsCampaign> getMSnsCampaignListAll();
  std::vector<MSnsCampaignDetail> getMSnsCampaignDetailListAll();

 private:
  static MSnsData* holder();
  static IUserSnsData* user();
};

}  // namespace Data
