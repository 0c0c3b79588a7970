// @file Holder of the guild roles.
#include "data/master/guild/MGuildData.h"

namespace Data {

void MGuildData::clearMasterData() {
  m_mGuildRole.clear();
}

void MGuildData::loadMasterData() {
  clearMasterData();
  m_mGuildRole.load();
}

}  // namespace Data
