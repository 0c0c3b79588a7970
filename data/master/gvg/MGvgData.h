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
  virtual ~MGvgData() = default;
  MGvgData(const MGvgData&) = delete;
  MGvgData& operator=(const MGvgData&) = delete;

  void loadMGvgEvent() { m_mGvgEvent.load(); }
  void loadCheckMGvgEvent() { m_mGvgEvent.loadCheck(); }
  std::vector<MGvgEvent*> getMGvgEventListAll() { return m_mGvgEvent.listAll(); }

  void loadMGvgOracle() { m_mGvgOracle.load(); }
  void loadCheckMGvgOracle() { m_mGvgOracle.loadCheck(); }
  std::vector<MGvgOracle*> getMGvgOracleListAll() { return m_mGvgOracle.listAll(); }

  void loadMGvgOpeningNovel() { m_mGvgOpeningNovel.load(); }
  void loadCheckMGvgOpeningNovel() { m_mGvgOpeningNovel.loadCheck(); }
  std::vector<MGvgOpeningNovel*> getMGvgOpeningNovelListAll() { return m_mGvgOpeningNovel.listAll(); }

  void loadMGvgSpecialCard() { m_mGvgSpecialCard.load(); }
  void loadCheckMGvgSpecialCard() { m_mGvgSpecialCard.loadCheck(); }
  std::vector<MGvgSpecialCard*> getMGvgSpecialCardListAll() { return m_mGvgSpecialCard.listAll(); }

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
