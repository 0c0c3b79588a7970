// @file The cards (by evolution stage, with their branch-evolution forms) the player has seen on this device.
#include "data/local/OCardReadData.h"

#include "data/work/CardDataWork.h"

namespace Data {

void OCardReadData::loadData() {
  clearData();
  checkTable();
  loadOUserCardRead();
  m_loaded = true;
}

void OCardReadData::clearData() {
  m_cardRead.clear();
  m_loaded = false;
}

OUserCardRead* OCardReadData::getOUserCardRead(int cardId, int limitBreakCount) {
  return m_cardRead.first(
      [=](const OUserCardRead& row) { return row.cardId == cardId && row.limitBreakCount == limitBreakCount; });
}

bool OCardReadData::insertAlreadyCard(int characterId, int cardId, int limitBreakCount) {
  OUserCardRead row;
  row.characterId = characterId;
  row.cardId = cardId;
  row.limitBreakCount = limitBreakCount;
  bool written = setOUserCardRead(row);
  // A card seen in one branch form counts as seen in its other forms.
  CardDataWork cards;
  for (const MCard& form : cards.getEeveeCardList(cardId)) {
    if (form.cardId == cardId) continue;
    row.cardId = form.cardId;
    row.characterId = form.characterId;
    written = setOUserCardRead(row) && written;
  }
  return written;
}

}  // namespace Data
