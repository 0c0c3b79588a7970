// @file Scene 16001: the replay of the battle log, last entry first, and the texts the cards ask for.
#include <vector>

#include "Classes/Work/GvgManager.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleCard.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleEffects.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleEffectsBg.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleHeadTerop.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleLogWindow.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleMedal.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleNumPoint.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattlePointTerop.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleTerop.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgBattle.h"

namespace {

// Plays the battle log one entry at a time on the two cards of the battle screen.
// playHistoryAnimation picks the entry from m_played, and playEntry turns it into card actions,
// sounds, effects and a log line, following the step that GvgBattleRules works out. Reports to
// animationSequenceEnd count m_awaited down; at zero the replay goes on to the next entry, and
// when none is left the cards rest in the neutral pose. While an entry runs, showTeropText relies
// on the type and points that playEntry stored.
constexpr const char* kBasicTimeline = "Default Timeline";
constexpr int kTypeRecovery = 1;
constexpr int kTypeResonance = 4;
constexpr int kTypeJoined = 6;

// The medals an entry of the type won: the attack's for 2 and 3, the resonance attack's for 4 and 5.
const std::vector<Work::BoxMedal>* medalsOf(const Work::GvgBattleHistory& entry) {
  // The result points into the entry itself, so it is valid only as long as the entry is. Other
  // types give null, and playEntry then leaves the medal part as it is.
  if (entry.hat == 2 || entry.hat == 3) return &entry.ah.bml;
  if (entry.hat == 4 || entry.hat == 5) return &entry.ch.bml;
  return nullptr;
}

void pointsOf(const Work::GvgBattleHistory& entry, int& points, int& special) {
  // Zeroed first, so that types outside 2 to 5 report no points and a strike then shows no point
  // text.
  points = 0;
  special = 0;
  if (entry.hat == 2 || entry.hat == 3) {
    points = entry.ah.pt;
    special = entry.ah.sppt;
  } else if (entry.hat == 4 || entry.hat == 5) {
    points = entry.ch.pt;
    special = entry.ch.sppt;
  }
}

}  // namespace

void CCBSceneGvgBattle::playHistoryAnimation() {
  // A local copy, so the entry passed on by reference stays valid even if the manager's list is
  // replaced meanwhile. An entry with nothing to show makes playEntry call back in here, one level
  // deeper each time, until an entry shows or the index is negative.
  const std::vector<Work::GvgBattleHistory> list = GvgManager::sharedManager()->getGvgBattleHistoryList();
  const int index = GvgBattleRules::replayIndex(list.size(), m_played);
  if (index < 0) {
    // With the count back at 0, the next call begins the list again. The idle flag makes
    // animationSequenceEnd ignore reports that arrive while the cards rest.
    m_played = 0;
    m_awaited = 0;
    m_replayIdle = true;
    showNeutralPose();
    return;
  }
  m_replayIdle = false;
  playEntry(list[static_cast<size_t>(index)]);
}

void CCBSceneGvgBattle::playEntry(const Work::GvgBattleHistory& entry) {
  GvgManager* manager = GvgManager::sharedManager();
  const GvgBattleRules::ReplayStep step = GvgBattleRules::replayStep(entry, manager->getLastAttackOutcome(), m_inFever);
  m_entryType = entry.hat;
  // Kept in members because showTeropText needs them later, when the entry is no longer at hand.
  pointsOf(entry, m_entryPoints, m_entrySpecialPoints);
  if (!step.shows) {
    // Nothing to show or wait for: straight on to the next entry.
    ++m_played;
    playHistoryAnimation();
    return;
  }
  // This has to be above zero for the entry to finish, as animationSequenceEnd drops reports while
  // it is zero or less.
  m_awaited = step.awaited;
  const bool enemyActs = !step.playerActs;
  if (const std::vector<Work::BoxMedal>* medals = medalsOf(entry); medals && m_medalPart) m_medalPart->setMedals(*medals);
  if (step.sound) PvpParts::playEffect(step.sound);
  if (step.resonance && m_effectsBg) m_effectsBg->startResonance(enemyActs);
  if (step.enemyBelt) {
    showEnemyBelt();
    if (m_headTerop) {
      m_headTerop->setEndTime(entry.bd);
      m_headTerop->startResonance(0);
    }
  }
  if (step.teropText3 && m_teropPlayer) m_teropPlayer->showTeropText(3);
  if (step.comboPoints) {
    if (CCBPartsGvgBattleNumPoint* number = getNumPoint(enemyActs)) number->setPoint(step.combo);
  }
  if (step.feverBurst && m_animFever) m_animFever->playAnimation(kBasicTimeline);
  // getCard takes true for the enemy side, so this is the card facing the acting one. It gets a
  // new image and action only when the step asks for it; the acting card gets them whenever it
  // exists.
  CCBPartsGvgBattleCard* other = getCard(!enemyActs);
  if (step.otherPlays && other) {
    other->setCardImage(step.otherCard.cardId, step.otherCard.limitBreakCount);
    other->setName(step.otherName);
    other->setNeutral(false);
    other->playAction(step.other.group, step.other.type);
  }
  if (CCBPartsGvgBattleCard* acting = getCard(enemyActs)) {
    acting->setCardImage(step.actingCard.cardId, step.actingCard.limitBreakCount);
    acting->setName(step.actingName);
    acting->setNeutral(false);
    acting->playAction(step.acting.group, step.acting.type);
  }
  if (m_logWindow) {
    m_logWindow->setHistoryLabel(step.logType, enemyActs, step.logName.c_str(), step.logName2.c_str(), step.logA,
                                 step.logB, step.logC);
  }
}

void CCBSceneGvgBattle::showNeutralPose() {
  for (bool enemy : { false, true }) {
    CCBPartsGvgBattleCard* card = getCard(enemy);
    if (!card) continue;
    // Index 0 holds the player's side and index 1 the enemy's. The cards go back to these base
    // values because playEntry has put the entries' cards and names on them.
    const Work::GvgBattleBaseStatus& base = m_base[enemy ? 1 : 0];
    card->playAction(GvgBattleRules::kNeutralAction.group, GvgBattleRules::kNeutralAction.type);
    card->setCardImage(base.p.cardId, base.p.limitBreakCount);
    card->setName(base.un);
    card->setNeutral(true);
  }
  if (m_logWindow) m_logWindow->hideLogWindow();
}

// Continues from the current m_played without resetting it. The resonance is stopped first, since
// the entry being cut short will not reach the stop in animationSequenceEnd.
void CCBSceneGvgBattle::restartReplay() {
  if (m_effectsBg) m_effectsBg->stopResonance();
  playHistoryAnimation();
}

void CCBSceneGvgBattle::animationSequenceEnd() {
  if (m_replayIdle || m_awaited <= 0) return;
  // With two ends awaited, the first report lowers the count to 1 and returns, and the second
  // brings it to 0 and moves the replay on.
  if (--m_awaited > 0) return;
  if (m_entryType == kTypeResonance && m_effectsBg) m_effectsBg->stopResonance();
  // The entry that ended came from a list replaced since: the new list starts at its end.
  if (!m_listReplaced) ++m_played;
  m_listReplaced = false;
  playHistoryAnimation();
}

void CCBSceneGvgBattle::showTeropText(eTeropTextType type, bool enemySide) {
  GvgManager* manager = GvgManager::sharedManager();
  CCBPartsGvgBattleTerop* terop = getTerop(enemySide);
  switch (type) {
    case eTeropTextStrike: {
      m_hasMedal = false;
      if (m_pointTerop && m_entryPoints > 0) m_pointTerop->showPoints(m_entryPoints, m_entrySpecialPoints);
      // An enemy strike returns from this branch early, so the outcome of the player's last attack
      // stays kept for the player's own strike.
      if (enemySide) {
        if (m_teropEnemy) m_teropEnemy->showTeropText(0);
        if (m_effectsPlayer) m_effectsPlayer->showDamage();
        return;
      }
      const int outcome = manager->getLastAttackOutcome();
      // Outcome 1 gives text 6 and outcome 2 gives text 7. Otherwise the text is 0, because
      // enemySide is false at this point.
      const int text = outcome == 1 ? 6 : outcome == 2 ? 7 : static_cast<int>(enemySide);
      if (m_teropPlayer) m_teropPlayer->showTeropText(text);
      if (m_effectsPlayer) m_effectsPlayer->showOutcome(outcome);
      if (m_effectsEnemy) m_effectsEnemy->showOutcome(outcome);
      // Cleared once shown, so later strikes in the replay use text 0 until a new outcome is set.
      manager->setLastAttackOutcome(0);
      return;
    }
    case eTeropTextCall:
      if (terop) terop->showTeropText(2);
      return;
    case eTeropTextJoin:
      // The request counts only for an entry of type 6; for other types it shows nothing. Recovery
      // below is tied to type 1 in the same way.
      if (terop && m_entryType == kTypeJoined) terop->showTeropText(4);
      return;
    case eTeropTextResonance:
      m_hasMedal = false;
      // The damage appears on the side opposite to the one passed in.
      if (CCBPartsGvgBattleEffects* effects = getEffects(!enemySide)) effects->showDamage();
      return;
    case eTeropTextRecovery:
      if (terop && m_entryType == kTypeRecovery) terop->showTeropText(5);
      return;
  }
}
