// @file The season top's deck power.
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopBattleStatus.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/ccb/parts/scroll/CCBScrollViewInterface.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows the power of the active PvP deck and opens the season deck editor. While the layout loads,
// its labels are bound by name and its button is tied to pressToDeck. Each onEnter then fetches
// the active deck anew and writes the three labels, so the figures are as fresh as the last time
// the node entered the scene. Nothing refreshes them in between.
const char* const kSource = "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopBattleStatus";

void write(CCLabelTTF* label, long value) {
  // A label the layout did not bind is skipped, so a missing label leaves the others working.
  if (label) label->setString(Util::convertStringToNumberWithComma(value).c_str());
}
}  // namespace

CCBPartsPvpSeasonTopBattleStatus* CCBPartsPvpSeasonTopBattleStatus::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpSeasonTopBattleStatus>(parent, reader);
}

CCBPartsPvpSeasonTopBattleStatus* CCBPartsPvpSeasonTopBattleStatus::createFromCCB() {
  return dynamic_cast<CCBPartsPvpSeasonTopBattleStatus*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpSeasonTopBattleStatusBuilderLoader::loader()));
}

SEL_MenuHandler CCBPartsPvpSeasonTopBattleStatus::onResolveCCBCCMenuItemSelector(CCObject*, const char*) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsPvpSeasonTopBattleStatus::onResolveCCBCCControlSelector(CCObject* target,
                                                                                     const char* name) {
  // Answers only for names addressed to this part; null leaves any other target or name unresolved
  // here.
  if (target != this || !isMemberName(name, "pressToDeck:")) return nullptr;
  return cccontrol_selector(&CCBPartsPvpSeasonTopBattleStatus::pressToDeck);
}

bool CCBPartsPvpSeasonTopBattleStatus::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelTotalStatusValue_")) return bindMember(m_total, node, kSource);
  if (isMemberName(name, "ccbLabelTotalAttackStatusValue_")) return bindMember(m_attack, node, kSource);
  if (isMemberName(name, "ccbLabelTotalDefenceStatusValue_")) return bindMember(m_defence, node, kSource);
  return false;
}

void CCBPartsPvpSeasonTopBattleStatus::onEnter() {
  CCNode::onEnter();
  const Work::PvpDeck deck = Work::PvpDeckWork::getActivePvpDeck();
  // The cast comes before the addition, so the sum is worked out as long: offense 12000 and
  // defense 8500 give 20500.
  write(m_total.get(), static_cast<long>(deck.offense) + deck.defense);
  write(m_attack.get(), deck.offense);
  write(m_defence.get(), deck.defense);
}

void CCBPartsPvpSeasonTopBattleStatus::pressToDeck(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (CCBScrollViewInterface::isRunningPageDragged()) return;
  // The flag is raised before the scene change is asked for, so it is already set whenever the
  // deck scene comes to read it.
  Data::GameDataManager::sharedManager()->m_pvpSeasonDeckEdit = true;
  SceneManager::getInstance()->changeScene(kSeasonDeckScene, false);
}
