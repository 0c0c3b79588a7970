// @file Scene 16005: a resonance attack on the enemy circle's crystal.
#include "Classes/ccb/scene/gvg/CCBSceneGvgBattleResonance.h"

#include <cstdio>
#include <cstring>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GvgManager.h"
#include "Classes/ccb/parts/gvg/GvgComboDigits.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "Classes/ccb/scene/gvg/GvgSkipButton.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows a resonance attack from the manager's kept battle answer: both cards, the points gained
// and a sound, all set up in onEnter. The layout's timelines then drive the scene through
// completedAnimationSequenceNamed, where the end of "start" sets the resonance text moving and the
// end of "damage" leaves. The skip button takes the same way out through leave, and m_leaving
// keeps the two from changing the scene twice.
constexpr const char* kSource = "CCBSceneGvgBattleResonance.cpp";
// Timeline names are matched over their first 128 characters.
constexpr size_t kNameLength = 128;

// A null name matches no timeline, so the callers need no check of their own.
bool isTimeline(const char* name, const char* expected) {
  return name && std::strncmp(name, expected, kNameLength) == 0;
}
}  // namespace

CCBSceneGvgBattleResonance* CCBSceneGvgBattleResonance::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneGvgBattleResonance>(parent, reader);
}

void CCBSceneGvgBattleResonance::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  // Without this delegate the ends of "start" and "damage" would not arrive here, and skip would
  // be the only way out.
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBSceneGvgBattleResonance::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                           const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBSceneGvgBattleResonance::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "skipButtonClicked:")) {
    return cccontrol_selector(&CCBSceneGvgBattleResonance::skipButtonClicked);
  }
  return nullptr;
}

bool CCBSceneGvgBattleResonance::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int index = 0; index < kDigits; ++index) {
    char member[16];
    // The four names run from ccbNum10_ to ccbNum13_; the last figure is the index in m_digits.
    std::snprintf(member, sizeof member, "ccbNum1%d_", index);
    if (isMemberName(name, member)) return bindMember(m_digits[index], node, kSource);
  }
  if (isMemberName(name, "ccbNodeResoTxt_")) return bindMember(m_resonanceText, node, kSource);
  if (isMemberName(name, "ccbSpriteCardPlayer_")) return bindMember(m_playerCard, node, kSource);
  if (isMemberName(name, "ccbSpriteCardEnemy_")) return bindMember(m_enemyCard, node, kSource);
  if (isMemberName(name, "ccbBtnSkip_")) return bindMember(m_skipButton, node, kSource);
  if (isMemberName(name, "ccbSpriteSkip_")) return bindMember(m_skipSprite, node, kSource);
  return false;
}

// Null for an index outside 0 to 3, and for a digit that the layout has not bound.
CCSprite* CCBSceneGvgBattleResonance::getDigit(int index) const {
  return index >= 0 && index < kDigits ? m_digits[index].get() : nullptr;
}

void CCBSceneGvgBattleResonance::onEnter() {
  CCNode::onEnter();
  // Cleared on entry, because leave does nothing while it is set.
  m_leaving = false;
  GvgManager* manager = GvgManager::sharedManager();
  // Set on entry rather than in leave, so the mark is in place whichever way the scene ends.
  manager->setReturnedFromAttack(true);
  GvgSkipButton::prepare(m_skipButton.get(), m_skipSprite.get());
  // The player's card is read from the entry itself, while the enemy's card and the points come
  // from its resonance part, ch.
  const Work::GvgBattleHistory& history = manager->battleParam().gh;
  // A card without a stage row keeps the layout's image.
  PvpParts::showCardImage(m_playerCard.get(), history.p.cardId, history.p.limitBreakCount);
  PvpParts::showCardImage(m_enemyCard.get(), history.ch.ep.cardId, history.ch.ep.limitBreakCount);
  showGainPoint(history.ch.pt);
  PvpParts::playEffect(kSound);
}

void CCBSceneGvgBattleResonance::onEnterTransitionDidFinish() {
  CCNode::onEnterTransitionDidFinish();
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->hideLoadingIndicatorForced();
}

void CCBSceneGvgBattleResonance::showGainPoint(int points) {
  // All digits are hidden first because the loop below stops at the first place the number lacks.
  // For 250, three digits are shown, the fourth place gives a negative value, and that digit stays
  // hidden.
  for (auto& digit : m_digits) {
    if (digit) digit->setVisible(false);
  }
  for (int index = 0; index < kDigits; ++index) {
    const int digit = GvgComboDigits::digitAt(points, index);
    if (digit < 0) return;
    GvgComboDigits::showDigit(m_digits[index].get(), digit, false);
  }
}

void CCBSceneGvgBattleResonance::completedAnimationSequenceNamed(const char* name) {
  if (isTimeline(name, "start")) {
    // The text has an animation manager of its own, so its timeline runs apart from the one the
    // scene listens to.
    PvpParts::runTimeline(PvpParts::animationManagerOf(m_resonanceText.get()), "default");
    return;
  }
  // Other timeline names fall through and change nothing.
  if (isTimeline(name, "damage")) leave();
}

void CCBSceneGvgBattleResonance::skipButtonClicked(CCObject* /*sender*/, unsigned int /*event*/) { leave(); }

// Skip during "damage" and the end of "damage" both ask for the battle screen: it changes once.
void CCBSceneGvgBattleResonance::leave() {
  if (m_leaving) return;
  // Set before the scene change is requested, so a second call made in the meantime already stops
  // above.
  m_leaving = true;
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->changeSceneDirect(kSceneGvgBattle, false);
}
