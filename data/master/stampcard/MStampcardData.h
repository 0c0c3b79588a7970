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
  MStampcardData() = default;
  virtual ~MStampcardData() = default;
  MStampcardData(const MStampcardData&) = delete;
  MStampcardData& operator=(const MStampcardData&) = delete;

  void loadMStampcardDetail() { m_mStampcardDetail.load(); }
  void loadCheckMStampcardDetail() { m_mStampcardDetail.loadCheck(); }
  std::vector<MStampcardDetail*> getMStampcardDetailListAll() { return m_mStampcardDetail.listAll(); }
  void clearMStampcardDetail() { m_mStampcardDetail.clear(); }

  void loadMStampcardRewardDetail() { m_mStampcardRewardDetail.load(); }
  void loadCheckMStampcardRewardDetail() { m_mStampcardRewardDetail.loadCheck(); }
  std::vector<MStampcardRewardDetail*> getMStampcardRewardDetailListAll() { return m_mStampcardRewardDetail.listAll(); }
  void clearMStampcardRewardDetail() { m_mStampcardRewardDetail.clear(); }

  void loadMStampcard() { m_mStampcard.load(); }
  void loadCheckMStampcard() { m_mStampcard.loadCheck(); }
  std::vector<MStampcard*> getMStampcardListAll() { return m_mStampcard.listAll(); }
  void clearMStampcard() { m_mStampcard.clear(); }

  void loadMStampcardReward() { m_mStampcardReward.load(); }
  void loadCheckMStampcardReward() { m_mStampcardReward.loadCheck(); }
  std::vector<MStampcardReward*> getMStampcardRewardListAll() { return m_mStampcardReward.listAll(); }
  void clearMStampcardReward() { m_mStampcardReward.clear(); }

  void loadMStampcardSelect() { m_mStampcardSelect.load(); }
  void loadCheckMStampcardSelect() { m_mStampcardSelect.loadCheck(); }
  std::vector<MStampcardSelect*> getMStampcardSelectListAll() { return m_mStampcardSelect.listAll(); }
  void clearMStampcardSelect() { m_mStampcardSelect.clear(); }

  void loadMStampcardSelectInfo() { m_mStampcardSelectInfo.load(); }
  void loadCheckMStampcardSelectInfo() { m_mStampcardSelectInfo.loadCheck(); }
  std::vector<MStampcardSelectInfo*> getMStampcardSelectInfoListAll() { return m_mStampcardSelectInfo.listAll(); }
  void clearMStampcardSelectInfo() { m_mStampcardSelectInfo.clear(); }

  void loadMStampcardSelectReward() { m_mStampcardSelectReward.load(); }
  void loadCheckMStampcardSelectReward() { m_mStampcardSelectReward.loadCheck(); }
  std::vector<MStampcardSelectReward*> getMStampcardSelectRewardListAll() { return m_mStampcardSelectReward.listAll(); }
  void clearMStampcardSelectReward() { m_mStampcardSelectReward.clear(); }

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads every table.
  void loadMasterData();

 private:
  MasterTable<MStampcardDetail> m_mStampcardDetail;
  MasterTable<MStampcardRewardDetail> m_mStampcardRewardDetail;
  MasterTable<MStampcard> m_mStampcard;
  MasterTable<MStampcardReward> m_mStampcardReward;
  MasterTable<MStampcardSelect> m_mStampcardSelect;
  MasterTable<MStampcardSelectInfo> m_mStampcardSelectInfo;
  MasterTable<MStampcardSelectReward> m_mStampcardSelectReward;
};

}  // namespace Data
