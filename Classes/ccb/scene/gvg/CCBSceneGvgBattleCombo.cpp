// @file Scene 16004: the cut-ins of the attackers of the circle's combo.
#include "Classes/ccb/scene/gvg/CCBSceneGvgBattleCombo.h"

#include <cstdio>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GvgManager.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleComboCutin.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "Classes/ccb/scene/gvg/GvgSkipButton.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows a cut-in for each of the last attackers of a combo, then moves on to the next battle
// scene. The static helpers turn the combo count into a number of cut-ins, a timeline name, a
// shown number and a list entry; playComboAnimation fills the parts with them and runs the
// timeline. The timeline's callbacks start the later cut-ins through startCutin. The timeline's
// end and the skip button both finish in changeNextScene, where m_leaving lets one scene change
// through. onEnter has to read m_comboCount before the parts are filled, since the later steps
// work from it.
constexpr const char* kSource = "CCBSceneGvgBattleCombo.cpp";

SceneManager* scenes() { return SceneManager::getInstance(); }
}  // namespace

// Keeps the result between 2 and 4: a count of 7 gives 4, 3 gives 3, and anything below 3 gives 2.
// It never exceeds kCutins, so it can bound loops over m_cutins.
int CCBSceneGvgBattleCombo::cutinCountFor(int comboCount) {
  if (comboCount >= 4) return 4;
  return comboCount == 3 ? 3 : 2;
}

// Long combos share one timeline: counts of 4 and 7 both give "combo4".
std::string CCBSceneGvgBattleCombo::timelineFor(int comboCount) {
  return "combo" + std::to_string(cutinCountFor(comboCount));
}

// The cut-ins count up to N, the last one showing N.
int CCBSceneGvgBattleCombo::numberFor(int comboCount, int cutin) {
  // For a count of 7 there are four cut-ins: cut-in 0 shows 7 - 3 + 0 = 4 and cut-in 3 shows 7.
  return comboCount - (cutinCountFor(comboCount) - 1) + cutin;
}

// The last cut-in shows the list's first entry, the one that reached the count.
int CCBSceneGvgBattleCombo::listIndexFor(int comboCount, int cutin) { return cutinCountFor(comboCount) - 1 - cutin; }

CCBSceneGvgBattleCombo* CCBSceneGvgBattleCombo::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneGvgBattleCombo>(parent, reader);
}

void CCBSceneGvgBattleCombo::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    library->registerCCNodeLoader(CCBPartsGvgBattleComboCutin::kLayout,
                                  CCBPartsGvgBattleComboCutinBuilderLoader::loader());
  }
  m_animationManager = reader->getAnimationManager();
  // As the delegate, this scene is told when a timeline ends; without that, only the skip button
  // would leave it.
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBSceneGvgBattleCombo::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBSceneGvgBattleCombo::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "skipButtonClicked:")) return cccontrol_selector(&CCBSceneGvgBattleCombo::skipButtonClicked);
  return nullptr;
}

SEL_CallFuncN CCBSceneGvgBattleCombo::onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "combo1start:")) return callfuncN_selector(&CCBSceneGvgBattleCombo::combo1start);
  if (isMemberName(name, "combo2start:")) return callfuncN_selector(&CCBSceneGvgBattleCombo::combo2start);
  if (isMemberName(name, "combo3start:")) return callfuncN_selector(&CCBSceneGvgBattleCombo::combo3start);
  return nullptr;
}

bool CCBSceneGvgBattleCombo::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int index = 0; index < kCutins; ++index) {
    char member[48];
    // The layout numbers its cut-ins from 1 and the array from 0, so the name ending in 01_ fills
    // m_cutins[0] and the one ending in 04_ fills m_cutins[3].
    std::snprintf(member, sizeof member, "ccbPartsGvgBattleComboCutin0%d_", index + 1);
    if (isMemberName(name, member)) return bindMember(m_cutins[index], node, kSource);
  }
  if (isMemberName(name, "ccbBtnSkip_")) return bindMember(m_skipButton, node, kSource);
  if (isMemberName(name, "ccbSpriteSkip_")) return bindMember(m_skipSprite, node, kSource);
  return false;
}

// Null for an index outside 0 to 3, and also for a cut-in that the layout has not bound.
CCBPartsGvgBattleComboCutin* CCBSceneGvgBattleCombo::getCutin(int index) const {
  return index >= 0 && index < kCutins ? m_cutins[index].get() : nullptr;
}

void CCBSceneGvgBattleCombo::onEnter() {
  CCNode::onEnter();
  // Cleared on entry, since changeNextScene does nothing while it is set.
  m_leaving = false;
  m_comboCount = GvgManager::sharedManager()->getComboCount();
  GvgSkipButton::prepare(m_skipButton.get(), m_skipSprite.get());
  playComboAnimation();
  // Serves as the sound of cut-in 0, for which startCutin plays none.
  PvpParts::playEffect(kSoundNext);
}

void CCBSceneGvgBattleCombo::onEnterTransitionDidFinish() {
  CCNode::onEnterTransitionDidFinish();
  if (SceneManager* manager = scenes()) manager->hideLoadingIndicatorForced();
}

void CCBSceneGvgBattleCombo::playComboAnimation() {
  const std::vector<Work::GvgBattleComboStatus>& combos = GvgManager::sharedManager()->battleParam().c;
  const int count = cutinCountFor(m_comboCount);
  for (int cutin = 0; cutin < count; ++cutin) {
    CCBPartsGvgBattleComboCutin* part = m_cutins[cutin].get();
    if (!part) continue;
    // With a count of 4 and only two entries, cut-ins 0 and 1 ask for entries 3 and 2 and are
    // hidden, while cut-ins 2 and 3 take entries 1 and 0.
    const int entry = listIndexFor(m_comboCount, cutin);
    // A shorter list than the count asks for: that cut-in stays hidden.
    if (entry >= static_cast<int>(combos.size())) {
      part->setVisible(false);
      continue;
    }
    part->setThumb(combos[entry].p.cardId, combos[entry].p.limitBreakCount);
    part->setName(combos[entry].un.c_str());
  }
  PvpParts::runTimeline(m_animationManager, timelineFor(m_comboCount));
  // Has to follow the loop, because startCutin passes over a part that was hidden there.
  startCutin(0);
}

// Cut-in 0 starts with the timeline; the timeline's callbacks start the others, the last one
// with the closing sound.
void CCBSceneGvgBattleCombo::startCutin(int cutin) {
  const int count = cutinCountFor(m_comboCount);
  // A callback for a cut-in beyond the count is ignored, for instance combo3start when only two
  // are shown.
  if (cutin >= count) return;
  CCBPartsGvgBattleComboCutin* part = m_cutins[cutin].get();
  if (!part || !part->isVisible()) return;
  part->playComobCutinAnimation(numberFor(m_comboCount, cutin));
  // With two cut-ins, cut-in 1 is already the last and gets the closing sound; with four, cut-ins
  // 1 and 2 get the ordinary one.
  if (cutin > 0) PvpParts::playEffect(cutin == count - 1 ? kSoundLast : kSoundNext);
}

void CCBSceneGvgBattleCombo::combo1start(CCNode* /*sender*/) { startCutin(1); }
void CCBSceneGvgBattleCombo::combo2start(CCNode* /*sender*/) { startCutin(2); }
void CCBSceneGvgBattleCombo::combo3start(CCNode* /*sender*/) { startCutin(3); }

void CCBSceneGvgBattleCombo::completedAnimationSequenceNamed(const char* /*name*/) {
  if (SceneManager* manager = scenes()) manager->showLoadingIndicator(true, false);
  // If skip changes the scene before the delay is over, the call from leaveLater stops at
  // m_leaving.
  scheduleOnce(schedule_selector(&CCBSceneGvgBattleCombo::leaveLater), kLeaveDelay);
}

void CCBSceneGvgBattleCombo::leaveLater(float /*delta*/) { changeNextScene(); }

void CCBSceneGvgBattleCombo::skipButtonClicked(CCObject* /*sender*/, unsigned int /*event*/) { changeNextScene(); }

void CCBSceneGvgBattleCombo::changeNextScene() {
  if (m_leaving) return;
  SceneManager* manager = scenes();
  // Returning before m_leaving is set leaves a later skip or timeline end free to try again.
  if (!manager) return;
  manager->showLoadingIndicator(true, false);
  m_leaving = true;
  const bool noOpponent = GvgManager::sharedManager()->battleParam().gs.tui == 0;
  manager->changeScene(noOpponent ? kSceneResonance : kScenePlayback, false);
}
