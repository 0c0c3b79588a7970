// @file Holder of the guild-versus-guild battle event tables.
#include "data/master/gvg/MGvgData.h"

namespace Data {

// Keeps four battle event tables in step by clearing and loading them together, and forwards the
// single-table calls. The inline constructor runs loadMasterData, so a new holder has already been
// through a load.
MGvgData::~MGvgData() = default;

void MGvgData::clearMasterData() {
  m_mGvgEvent.clear();
  m_mGvgOracle.clear();
  m_mGvgOpeningNovel.clear();
  m_mGvgSpecialCard.clear();
}

void MGvgData::loadMasterData() {
  clearMasterData();
  m_mGvgEvent.load();
  m_mGvgOracle.load();
  m_mGvgOpeningNovel.load();
  m_mGvgSpecialCard.load();
}

// Adds to what is held without clearing: after the constructor has read 3 events, a direct call
// would leave 6. Use loadMasterData to refresh.
void MGvgData::loadMGvgEvent() { m_mGvgEvent.load(); }
void MGvgData::loadCheckMGvgEvent() { m_mGvgEvent.loadCheck(); }
// The pointers become invalid once clearMasterData or loadMasterData runs.
std::vector<MGvgEvent*> MGvgData::getMGvgEventListAll() { return m_mGvgEvent.listAll(); }
void MGvgData::loadMGvgOracle() { m_mGvgOracle.load(); }
void MGvgData::loadCheckMGvgOracle() { m_mGvgOracle.loadCheck(); }
std::vector<MGvgOracle*> MGvgData::getMGvgOracleListAll() { return m_mGvgOracle.listAll(); }
void MGvgData::loadMGvgOpeningNovel() { m_mGvgOpeningNovel.load(); }
void MGvgData::loadCheckMGvgOpeningNovel() { m_mGvgOpeningNovel.loadCheck(); }
std::vector<MGvgOpeningNovel*> MGvgData::getMGvgOpeningNovelListAll() { return m_mGvgOpeningNovel.listAll(); }
void MGvgData::loadMGvgSpecialCard() { m_mGvgSpecialCard.load(); }
void MGvgData::loadCheckMGvgSpecialCard() { m_mGvgSpecialCard.loadCheck(); }
std::vector<MGvgSpecialCard*> MGvgData::getMGvgSpecialCardListAll() { return m_mGvgSpecialCard.listAll(); }

}  // namespace Data
