// @file Holder of the guild-versus-guild battle event tables.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/gvg/MGvgEvent.h"
#include "data/master/gvg/MGvgOracle.h"
#include "data/master/gvg/MGvgOpeningNovel.h"
#include "data/master/gvg/MGvgSpecialCard.h"

namespace Data {

// Loads all four tables as soon as it is made; no per-table clear and no set operations.
class MGvgData {
 public:
  // Loads every table at once.
  MGvgData() { loadMasterData(); }
  virtual ~MGvgData();
  MGvgData(const MGvgData&) = delete;
  MGvgData& operator=(const MGvgData&) = delete;

  void loadMGvgEvent();
  void loadCheckMGvgEvent();
  std::vector<MGvgEvent*> getMGvgEventListAll();

  void loadMGvgOracle();
  void loadCheckMGvgOracle();
  std::vector<MGvgOracle*> getMGvgOracleListAll();

  void loadMGvgOpeningNovel();
  void loadCheckMGvgOpeningNovel();
  std::vector<MGvgOpeningNovel*> getMGvgOpeningNovelListAll();

  void loadMGvgSpecialCard();
  void loadCheckMGvgSpecialCard();
  std::vector<MGvgSpecialCard*> getMGvgSpecialCardListAll();

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads the tables.
  void loadMasterData();

 private:
  MasterTable<MGvgEvent> m_mGvgEvent;
  MasterTable<MGvgOracle> m_mGvgOracle;
  MasterTable<MGvgOpeningNovel> m_mGvgOpeningNovel;
  MasterTable<MGvgSpecialCard> m_mGvgSpecialCard;
};

}  // namespace Data
