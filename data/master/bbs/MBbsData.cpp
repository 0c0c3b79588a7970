// @file Holder of the bulletin board's template phrases.
#include "data/master/bbs/MBbsData.h"

namespace Data {

// Forwards each call to the single table member, which holds the rows. No loaded flag is kept
// here, so every loadMasterData call clears the table and loads it again.
MBbsData::MBbsData() = default;
MBbsData::~MBbsData() = default;

void MBbsData::clearMasterData() {
  m_mBbsTemplatePhrase.clear();
}

void MBbsData::loadMasterData() {
  clearMasterData();
  m_mBbsTemplatePhrase.load();
}

void MBbsData::loadMBbsTemplatePhrase() { m_mBbsTemplatePhrase.load(); }
void MBbsData::loadCheckMBbsTemplatePhrase() { m_mBbsTemplatePhrase.loadCheck(); }
std::vector<MBbsTemplatePhrase*> MBbsData::getMBbsTemplatePhraseListAll() { return m_mBbsTemplatePhrase.listAll(); }
void MBbsData::clearMBbsTemplatePhrase() { m_mBbsTemplatePhrase.clear(); }

}  // namespace Data
