// @file Holder of the guild-versus-guild battle event tables.
#include "data/master/gvg/MGvgData.h"

namespace Data {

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

}  // namespace Data
