// @file Holder of the login stamp-card tables: cards, days, rewards and reward choices.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/stampcard/MStampcardDetail.h"
#include "data/master/stampcard/MStampcardRewardDetail.h"
#include "data/master/stampcard/MStampcard.h"
#include "data/master/stampcard/MStampcardReward.h"
#include "data/master/stampcard/MStampcardSelect.h"
#include "data/master/stampcard/MStampcardSelectInfo.h"
#include "data/master/stampcard/MStampcardSelectReward.h"

namespace Data {

// The login stamp-card tables; no set operations (they change only by a new download).
class MStampcardData {
 public:
  // Has to be declared explicitly, because declaring the copy constructor below stops the compiler
  // from supplying a default one.
  MStampcardData();
  // Virtual, so deleting a derived object through an MStampcardData pointer runs the full
  // destructor.
  virtual ~MStampcardData();
  // Declaring the copy operations as deleted also means no move operations are generated, so a
  // holder can be neither copied nor moved. Pass it by reference or pointer.
  MStampcardData(const MStampcardData&) = delete;
  MStampcardData& operator=(const MStampcardData&) = delete;

  void loadMStampcardDetail();
  void loadCheckMStampcardDetail();
  // The vector is returned by value, so sorting or trimming it does not reorder the table. Its
  // elements are pointers to non-const rows, so a write through one changes the row it points to.
  std::vector<MStampcardDetail*> getMStampcardDetailListAll();
  // Empties this one table; clearMasterData does it for all seven.
  void clearMStampcardDetail();

  void loadMStampcardRewardDetail();
  void loadCheckMStampcardRewardDetail();
  std::vector<MStampcardRewardDetail*> getMStampcardRewardDetailListAll();
  void clearMStampcardRewardDetail();

  void loadMStampcard();
  void loadCheckMStampcard();
  std::vector<MStampcard*> getMStampcardListAll();
  void clearMStampcard();

  void loadMStampcardReward();
  void loadCheckMStampcardReward();
  std::vector<MStampcardReward*> getMStampcardRewardListAll();
  void clearMStampcardReward();

  void loadMStampcardSelect();
  void loadCheckMStampcardSelect();
  std::vector<MStampcardSelect*> getMStampcardSelectListAll();
  void clearMStampcardSelect();

  void loadMStampcardSelectInfo();
  void loadCheckMStampcardSelectInfo();
  std::vector<MStampcardSelectInfo*> getMStampcardSelectInfoListAll();
  void clearMStampcardSelectInfo();

  void loadMStampcardSelectReward();
  void loadCheckMStampcardSelectReward();
  std::vector<MStampcardSelectReward*> getMStampcardSelectRewardListAll();
  void clearMStampcardSelectReward();

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads every table.
  void loadMasterData();

 private:
  // Members are built in this order and destroyed in reverse. Each row type needs its full header
  // included above, because its layout specialisation has to be visible before the table uses it.
  MasterTable<MStampcardDetail> m_mStampcardDetail;
  MasterTable<MStampcardRewardDetail> m_mStampcardRewardDetail;
  MasterTable<MStampcard> m_mStampcard;
  MasterTable<MStampcardReward> m_mStampcardReward;
  MasterTable<MStampcardSelect> m_mStampcardSelect;
  MasterTable<MStampcardSelectInfo> m_mStampcardSelectInfo;
  MasterTable<MStampcardSelectReward> m_mStampcardSelectReward;
};

}  // namespace Data
