// @file Facade of the community board cache: template phrases, topics, the player's entries and responses.
#pragma once

#include <vector>

#include "data/master/bbs/MBbsTemplatePhrase.h"
#include "data/user/IBbsResponse.h"
#include "data/user/IBbsTopic.h"
#include "data/user/IUserBbs.h"

namespace Data {

class IUserBbsData;
class MBbsData;

// Built on the caller's stack for each query; holds nothing. A lookup copies the first match into
// `out` and answers whether there was one; a null `out` only asks whether it exists, and a null
// text finds nothing. List queries answer copies in table order.
class BbsDataWork {
 public:
  BbsDataWork() = default;
  virtual ~BbsDataWork() = default;

  // In-memory upserts, passed on to the holder or the table set.
  void setIBbsTopic(const IBbsTopic& row);
  void setIUserBbs(const IUserBbs& row);
  void setIBbsResponse(const IBbsResponse& row);

  bool getMBbsTemplatePhrase(MBbsTemplatePhrase* out, int bbsTemplatePhraseId);
  bool getIBbsTopic(IBbsTopic* out, const char* bbsTopicId);
  bool getIUserBbs(IUserBbs* out, int userId, const char* bbsTopicId);
  bool getIBbsResponse(IBbsResponse* out, const char* bbsTopicId, const char* bbsResponseId);

  // The template phrases, then the board tables read again.
  void loadMasterData();
  void clearMasterData() {}
  // Empty one cached table.
  void clearIBbsTopicListAll();
  void clearIUserBbsListAll();
  void clearIBbsResponseListAll();

  // Copies of every row of a table.
  std::vector<MBbsTemplatePhrase> getMBbsTemplatePhraseListAll();
  std::vector<IBbsTopic> getIBbsTopicListAll();
  std::vector<IUserBbs> getIUserBbsListAll();
  std::vector<IBbsResponse> getIBbsResponseListAll();

 private:
  static MBbsData* holder();
  static IUserBbsData* user();
};

}  // namespace Data
