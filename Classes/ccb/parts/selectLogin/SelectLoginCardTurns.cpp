// @file The choice card's turn counting.
#include "Classes/ccb/parts/selectLogin/SelectLoginCardTurns.h"

// Counts a turn whenever the back goes from visible to hidden and reports when the art must be
// redrawn. changeCard and changeLimitBreak cut the wait to one turn, and completeTurn then settles
// the request and sets the longer wait.
void SelectLoginCardTurns::initSetCard(unsigned cardId) {
  m_cardId = cardId;
  m_turnsToWait = kFirstWait;
  m_counter = 0;
  m_step = 0;
  m_cardChangePending = false;
  m_stepChangePending = false;
}

void SelectLoginCardTurns::changeCard(unsigned cardId) {
  m_cardId = cardId;
  m_turnsToWait = 1;
  m_step = 0;
  m_cardChangePending = true;
}

void SelectLoginCardTurns::changeLimitBreak() {
  m_turnsToWait = 1;
  m_stepChangePending = true;
}

bool SelectLoginCardTurns::onFrame(bool backVisible) {
  const bool turned = m_backWasVisible && !backVisible;
  m_backWasVisible = backVisible;
  if (!turned) return false;
  return completeTurn();
}

bool SelectLoginCardTurns::completeTurn() {
  ++m_counter;
  // A change asked for mid-count lowers the wait below the count: the turn still completes.
  if (m_counter < m_turnsToWait) return false;
  m_counter = 0;
  // A new card goes before a step request: it shows step 0 and returns, leaving the other request
  // pending.
  if (m_cardChangePending) {
    m_step = 0;
    m_cardChangePending = false;
    m_turnsToWait = kChangedWait;
    return true;
  }
  m_step = m_step == 0 ? 1 : 0;
  if (m_stepChangePending) {
    m_stepChangePending = false;
    m_turnsToWait = kChangedWait;
  }
  return true;
}
