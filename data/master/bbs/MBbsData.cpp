// @file Holder of the bulletin board's template phrases.
#include "data/master/bbs/MBbsData.h"

namespace Data {

void MBbsData::clearMasterData() {
  m_mBbsTemplatePhrase.clear();
}

void MBbsData::loadMasterData() {
  clearMasterData();
  m_mBbsTemplatePhrase.load();
}

}  // namespace Data
