// @file The points pop-up above the piece.
#include "Classes/ccb/parts/dice/CCBPartsDiceMinicharaMoji.h"

#include "Classes/ccb/parts/dice/DiceDigitSprites.h"
#include "Classes/core/Util.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Draws the points gained on a step and removes itself afterwards. The caller sets the effect
// flags and the numbers, then showMojiAnim arranges the lettering and starts the timeline. While
// it plays, visit copies the opacity of the ranking plus sprite to the digits of both rows. When a
// timeline ends, the removal is scheduled for a later frame. Both number setters put their row
// back to its starting places before drawing, so they can be called again with another number.
constexpr const char* kSource = "Classes/ccb/parts/dice/CCBPartsDiceMinicharaMoji";
const CCPoint kRankingPlus(-16, 0);
// Heights of the centre lettering: 0 while the fever lettering fills the bottom row, 15 lower when
// that row is empty.
constexpr float kCenterWithFever = 0;
constexpr float kCenterWithoutFever = -15;
// How much further down the top lettering goes when the centre row is empty too.
constexpr float kTopBelowCenter = 15;
}  // namespace

CCBPartsDiceMinicharaMoji::CCBPartsDiceMinicharaMoji() = default;
CCBPartsDiceMinicharaMoji::~CCBPartsDiceMinicharaMoji() = default;

CCBPartsDiceMinicharaMoji* CCBPartsDiceMinicharaMoji::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceMinicharaMoji>(parent, reader);
}

CCBPartsDiceMinicharaMoji* CCBPartsDiceMinicharaMoji::createFromCCB() {
  return dynamic_cast<CCBPartsDiceMinicharaMoji*>(
      Util::loadCustomParts(kLayout, CCBPartsDiceMinicharaMojiBuilderLoader::loader()));
}

// Becoming the manager's delegate is what leads to the removal: without it no timeline end would
// reach completedAnimationSequenceNamed and the pop-up would stay.
void CCBPartsDiceMinicharaMoji::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

bool CCBPartsDiceMinicharaMoji::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeTop_")) return bindMember(m_topNode, node, kSource);
  if (isMemberName(name, "ccbNodeCenter_")) return bindMember(m_centerNode, node, kSource);
  if (isMemberName(name, "ccbNodeBottom_")) return bindMember(m_bottomNode, node, kSource);
  if (isMemberName(name, "ccbSpriteTop_")) return bindMember(m_top, node, kSource);
  if (isMemberName(name, "ccbSpriteCenter_")) return bindMember(m_center, node, kSource);
  if (isMemberName(name, "ccbSpriteBottom_")) return bindMember(m_bottom, node, kSource);
  if (isMemberName(name, "ccbNodeRankingPt_")) return bindMember(m_rankingNode, node, kSource);
  if (isMemberName(name, "ccbSpriteRankingPlus_")) return bindMember(m_rankingPlus, node, kSource);
  if (isMemberName(name, "ccbSpriteRankingPt000001_")) return bindMember(m_rankingOnes, node, kSource);
  if (isMemberName(name, "ccbNodeRaise_")) return bindMember(m_raiseNode, node, kSource);
  if (isMemberName(name, "ccbSpriteRaisePlus_")) return bindMember(m_raisePlus, node, kSource);
  if (isMemberName(name, "ccbSpriteRaise001_")) return bindMember(m_raiseOnes, node, kSource);
  return false;
}

// Cancels a removal still waiting for its frame when something else takes the pop-up off the stage
// first.
void CCBPartsDiceMinicharaMoji::onExit() {
  unscheduleAllSelectors();
  CCNode::onExit();
}

// Runs its body once, on the first number set. A second reading would take positions that drawing
// has already shifted as the layout's own, and the rows would drift from call to call. The ranking
// digit and plus are not recorded because setRankingPt gives them fixed places.
void CCBPartsDiceMinicharaMoji::takeRests() {
  if (m_restsTaken) return;
  m_restsTaken = true;
  if (m_rankingNode) m_rankingNodeRest = m_rankingNode->getPosition();
  if (m_raiseNode) m_raiseNodeRest = m_raiseNode->getPosition();
  if (m_raisePlus) m_raisePlusRest = m_raisePlus->getPosition();
  if (m_raiseOnes) m_raiseOnesRest = m_raiseOnes->getPosition();
}

// The three positions are reset before the draw, since the draw starts from where the sprites
// stand and an earlier number may have moved them.
void CCBPartsDiceMinicharaMoji::setRankingPt(int points) {
  takeRests();
  if (m_rankingNode) m_rankingNode->setPosition(m_rankingNodeRest);
  if (m_rankingOnes) m_rankingOnes->setPosition(CCPoint(0, 0));
  if (m_rankingPlus) m_rankingPlus->setPosition(kRankingPlus);
  DiceDigitSprites::draw({ m_rankingOnes.get(), m_rankingNode.get(), m_rankingPlus.get(), kSheet, "rank_%d",
                           kRankingDigits, DiceMojiRules::kPopupDigitTag },
                         points);
}

void CCBPartsDiceMinicharaMoji::setRaiseExp(int exp) {
  takeRests();
  if (m_raiseNode) m_raiseNode->setPosition(m_raiseNodeRest);
  if (m_raiseOnes) m_raiseOnes->setPosition(m_raiseOnesRest);
  if (m_raisePlus) m_raisePlus->setPosition(m_raisePlusRest);
  const DiceDigitSprites::Target target {
    m_raiseOnes.get(), m_raiseNode.get(), m_raisePlus.get(), kSheet, "ikusei_%d", kRaiseDigits,
    DiceMojiRules::kPopupDigitTag,
  };
  // kRaiseDigits is 3, so 999 still fits and 1000 is reported as overflow. It is only logged, and
  // the pop-up carries on.
  if (DiceDigitSprites::draw(target, exp).overflow) CCLog("Assert failed: 桁数超え!! srcPoint = %d", exp);
}

// The frame is set only for lettering that is shown; a hidden sprite keeps its old frame.
void CCBPartsDiceMinicharaMoji::showLettering(CCSprite* sprite, const char* frame, bool shown) {
  if (!sprite) return;
  sprite->setVisible(shown);
  if (shown) DiceDigitSprites::showFrame(sprite, kSheet, frame);
}

// Reads the three effect flags at this moment, so they must be set before the call; a later change
// waits for the next call.
void CCBPartsDiceMinicharaMoji::showMojiAnim(bool showRaise) {
  if (m_raiseNode) m_raiseNode->setVisible(showRaise);
  showLettering(m_bottom.get(), "event_sugoroku_kaisingeki03", m_fever);
  showLettering(m_center.get(), "event_sugoroku_tokkou01", m_specialDice);
  showLettering(m_top.get(), "event_sugoroku_tokkouSeito", m_specialCard);
  const float centre = m_fever ? kCenterWithFever : kCenterWithoutFever;
  if (m_centerNode) m_centerNode->setPositionY(centre);
  // With the special die the top node shares the centre node's height. Without it the top drops by
  // 15 into the free row: -15 with fever, and -15 - 15 = -30 without.
  if (m_topNode) m_topNode->setPositionY(m_specialDice ? centre : centre - kTopBelowCenter);
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("GainPtAnim");
}

// The end of this timeline also arrives in completedAnimationSequenceNamed, so hiding the pop-up
// leads to its removal.
void CCBPartsDiceMinicharaMoji::hideMojiAnim() {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("RankingPtOut");
}

// The first digit is the layout's own sprite and is set directly. The further digits are found
// among the row's children by their tag, which leaves other children, such as the plus sprite,
// with their own opacity.
void CCBPartsDiceMinicharaMoji::fadeDigits(CCNode* node, CCSprite* ones, GLubyte opacity) {
  if (ones) ones->setOpacity(opacity);
  if (!node) return;
  // The child array is touched only inside the loop, so a node without children, whose array may
  // be null, is no problem.
  for (unsigned int i = 0; i < node->getChildrenCount(); ++i) {
    auto* digit = dynamic_cast<CCSprite*>(node->getChildren()->objectAtIndex(i));
    if (digit && digit->getTag() == DiceMojiRules::kPopupDigitTag) digit->setOpacity(opacity);
  }
}

// Both rows follow the ranking plus, the raise row included, so the two fade together. The copy
// has to come before CCNode::visit, which draws the children; after it the digits would lag one
// frame behind.
void CCBPartsDiceMinicharaMoji::visit() {
  if (m_rankingPlus) {
    const GLubyte opacity = m_rankingPlus->getOpacity();
    fadeDigits(m_rankingNode.get(), m_rankingOnes.get(), opacity);
    fadeDigits(m_raiseNode.get(), m_raiseOnes.get(), opacity);
  }
  CCNode::visit();
}

// The timeline that ended is still running its last step: the removal waits for the next frame.
void CCBPartsDiceMinicharaMoji::completedAnimationSequenceNamed(const char* /*name*/) {
  scheduleOnce(schedule_selector(&CCBPartsDiceMinicharaMoji::removeSelf), 0);
}

// Leaving the parent may drop the last reference to this object, so no member may be touched after
// the call.
void CCBPartsDiceMinicharaMoji::removeSelf(float /*dt*/) { removeFromParent(); }
