// @file The breakable pieces of a raid boss figure.
#include "Classes/ccb/parts/raid/CCBPartsRaidBossAction.h"

#include <cstdio>
#include <cstring>

#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

namespace {

// Binds the break and fog nodes of a boss figure into two tables of three rows by eight pieces,
// and switches a whole row at a time. A layout name is built from a stage number and a letter, and
// the same stage number later selects the row, so binding and lookup share one list of stages.
const char* const kSource = "Classes/ccb/parts/raid/CCBPartsRaidBossAction";
// The position in this list is the row in both tables, and the number is part of the layout names.
// Changing an entry therefore changes which nodes are bound; adding one also means enlarging the
// tables and the loops over three rows.
const int kStages[] = { 70, 50, 30 };

}  // namespace

CCBPartsRaidBossAction* CCBPartsRaidBossAction::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidBossAction>(parent, reader);
}

void CCBPartsRaidBossAction::onLoadCCB(CCNode* parent, CCBReader* reader) {
  if (reader && reader->getCCNodeLoaderLibrary()) {
    reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsRaidBossAction",
                                                           CCBPartsRaidBossActionBuilderLoader::loader());
  }
  CCBPartsQuestBossAction::onLoadCCB(parent, reader);
}

bool CCBPartsRaidBossAction::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this || !name) return false;
  for (int row = 0; row < 3; ++row) {
    for (int index = 0; index < kPiecesPerRow; ++index) {
      // The longest name, such as "ccbBossPartsBreak70A", has 20 characters, so it fits with its
      // closing null.
      char expected[32];
      const char letter = static_cast<char>('A' + index);
      // Row 1 with index 2 gives "ccbBossPartsBreak50C"; index 7 gives the last letter, H.
      std::snprintf(expected, sizeof expected, "ccbBossPartsBreak%d%c", kStages[row], letter);
      if (std::strcmp(name, expected) == 0) return Zorvik::CCB::Parts::bindMember(m_breaks[row][index], node, kSource);
      std::snprintf(expected, sizeof expected, "ccbBossPartsFog%d%c", kStages[row], letter);
      if (std::strcmp(name, expected) == 0) return Zorvik::CCB::Parts::bindMember(m_fogs[row][index], node, kSource);
    }
  }
  return false;
}

int CCBPartsRaidBossAction::rowOf(int stage) {
  for (int row = 0; row < 3; ++row) {
    if (kStages[row] == stage) return row;
  }
  // Callers have to test for this before using the result as an index.
  return -1;
}

void CCBPartsRaidBossAction::setPartsVisible(int stage, bool visible) {
  const int row = rowOf(stage);
  if (row < 0) return;
  for (int index = 0; index < kPiecesPerRow; ++index) {
    if (m_breaks[row][index]) m_breaks[row][index]->setVisible(visible);
    // Fog stands in for the hidden pieces: setPartsVisible(50, false) hides the row 1 break pieces
    // and shows the row 1 fog.
    if (m_fogs[row][index]) m_fogs[row][index]->setVisible(!visible);
  }
}

CCNode* CCBPartsRaidBossAction::getBreakPiece(int stage, int index) const {
  const int row = rowOf(stage);
  // The bounds are tested before the table is touched. Null can also mean a valid place whose node
  // the layout did not bind.
  return row < 0 || index < 0 || index >= kPiecesPerRow ? nullptr : m_breaks[row][index].get();
}

CCNode* CCBPartsRaidBossAction::getFogPiece(int stage, int index) const {
  const int row = rowOf(stage);
  return row < 0 || index < 0 || index >= kPiecesPerRow ? nullptr : m_fogs[row][index].get();
}
