// @file One line of a super-cooperation cut-in.
#include "Classes/ccb/parts/pvp/CCBPartsSCSkillEffect.h"

#include <algorithm>

#include "Classes/Work/PvpWork/PvpUtil.h"
#include "Classes/ccb/parts/pvp/CCBPartsSCSkillEffectDelegate.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "Classes/core/Util.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCBValue.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows one spoken line: the layout is picked by lightning type, and its remaining bound members
// are coloured by side and colour type. When the "in" timeline ends, the character and the text
// drift for the loop duration. endLoop then asks the delegate whether the voice is over and
// repeats the question after a delay until it is, and only then runs "out". The end of "out" goes
// to the delegate, or the effect removes itself if it has none.
constexpr const char* kSource = "CCBPartsSCSkillEffect.cpp";
}

CCBPartsSCSkillEffect* CCBPartsSCSkillEffect::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsSCSkillEffect>(parent, reader);
}

CCBPartsSCSkillEffect* CCBPartsSCSkillEffect::createFromCCB(int lightningType, int colorType, bool enemy) {
  // The lightning type is appended to the base name, so type 2 loads the layout file ending in
  // "2"; the class name passed along stays the same for each type.
  const std::string file = kLayout + std::to_string(lightningType);
  auto* effect = dynamic_cast<CCBPartsSCSkillEffect*>(
      Util::loadCustomParts(kLayout, file.c_str(), CCBPartsSCSkillEffectBuilderLoader::loader()));
  // Colouring has to wait until the layout is loaded, because binding fills the list of members to
  // be coloured.
  if (effect) effect->initEffect(colorType, lightningType, enemy);
  return effect;
}

float CCBPartsSCSkillEffect::loopDurationFor(float seconds) {
  // Zero means that no play time was given and selects the default length. Otherwise the loop is
  // shortened by kLoopLead, and a time shorter than that gives 0 rather than a negative duration.
  if (seconds == 0) return kDefaultLoopDuration;
  return std::max(0.0f, seconds - kLoopLead);
}

void CCBPartsSCSkillEffect::onLoadCCB(CCNode* parent, CCBReader* reader) {
  if (reader) {
    if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
      library->registerCCNodeLoader("CCBPartsClippingNode", CCBPartsClippingNodeBuilderLoader::loader());
      library->registerCCNodeLoader("CCBPartsSSCharaBase", CCBPartsSSCharaBaseBuilderLoader::loader());
    }
  }
  CCBPartsSCSkillColoredPart::onLoadCCB(parent, reader);
}

bool CCBPartsSCSkillEffect::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeCharacter_")) return bindMember(m_characterNode, node, kSource);
  if (isMemberName(name, "ccbBMLabelSerif_")) return bindMember(m_serif, node, kSource);
  if (isMemberName(name, "ccbSpriteMask_")) return bindMember(m_mask, node, kSource);
  if (isMemberName(name, "ccbPartsClippingNode_")) return bindMember(m_clipping, node, kSource);
  if (isMemberName(name, "ccbPartsCharacter_")) return bindMember(m_character, node, kSource);
  // Any other name is kept for colouring, so a new layout node needs no code here to be coloured.
  return keepMember(name, node);
}

bool CCBPartsSCSkillEffect::onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) {
  if (target != this || !value) return false;
  float* slot = nullptr;
  // These values are the distances that the character and the text travel during the loop; they
  // come from the layout, so each lightning type can move differently.
  if (isMemberName(name, "ccbPropLoopMoveCharaX_")) slot = &m_charaMoveX;
  if (isMemberName(name, "ccbPropLoopMoveCharaY_")) slot = &m_charaMoveY;
  if (isMemberName(name, "ccbPropLoopMoveLabelX_")) slot = &m_labelMoveX;
  if (isMemberName(name, "ccbPropLoopMoveLabelY_")) slot = &m_labelMoveY;
  if (!slot) return false;
  *slot = value->getFloatValue();
  return true;
}

SEL_CallFuncN CCBPartsSCSkillEffect::onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) {
  if (target != this || !name) return nullptr;
  // Every named keyframe gets the same handler, so the names are recorded in the order they are
  // resolved, and the handler passes that list on together with a running counter.
  m_keyframeNames.emplace_back(name);
  return callfuncN_selector(&CCBPartsSCSkillEffect::ccbCallbackParamChange);
}

void CCBPartsSCSkillEffect::ccbCallbackParamChange(CCNode* /*sender*/) {
  PvpUtil::ccbCallbackParamChange(m_colors.get(), m_archives, m_keyframeNames, m_keyframeCounter);
  // The counter advances once per fired keyframe, after the colours of the current one were
  // handled.
  ++m_keyframeCounter;
}

void CCBPartsSCSkillEffect::onEnter() {
  CCBPartsSCSkillColoredPart::onEnter();
  PvpParts::playEffect("se_super_cooperation_skill_battle_cutin.mp3");
}

void CCBPartsSCSkillEffect::initEffect(int colorType, int lightningType, bool enemy) {
  m_colorType = colorType;
  m_lightningType = lightningType;
  // The dictionary is held in a member because the keyframe callbacks use it again long after this
  // call. Colour type 3 on the player's side reads "SCSkillEffectPlayer3.plist", where loadColor
  // would take number 0.
  m_colors.reset(loadColorDictionary(enemy, colorType));
  applyColors(m_colors.get());
}

void CCBPartsSCSkillEffect::setCharacter(int characterId, int costumeType, int poseType, int faceType) {
  if (m_character) {
    m_character->setCharacterFromMaster(characterId, costumeType, poseType, "", true);
    m_character->setFace(faceType, true);
  }
  // Clipping is set up only when both nodes are bound. Threshold 0 leaves the mask's fully
  // transparent pixels out of the stencil, and without inversion the content shows inside the
  // mask.
  if (m_clipping && m_mask) {
    m_clipping->setStencil(m_mask.get());
    m_clipping->setAlphaThreshold(0);
    m_clipping->setInverted(false);
  }
}

void CCBPartsSCSkillEffect::setText(const char* text) {
  if (m_serif) m_serif->setString(text ? text : "");
}

void CCBPartsSCSkillEffect::completedAnimationSequenceNamed(const char* name) {
  if (PvpParts::sameName(name, "in")) {
    const auto loopMove = [this](CCNode* node, float x, float y) {
      if (!node) return;
      node->runAction(CCSequence::createWithTwoActions(
          CCMoveBy::create(m_loopDuration, ccp(x, y)),
          CCCallFunc::create(this, callfunc_selector(&CCBPartsSCSkillEffect::endLoopAfterMove))));
    };
    // Both moves last equally long and each ends in the same callback, so either node alone is
    // enough to end the loop if the other is not bound.
    loopMove(m_character.get(), m_charaMoveX, m_charaMoveY);
    loopMove(m_serif.get(), m_labelMoveX, m_labelMoveY);
    return;
  }
  if (!PvpParts::sameName(name, "out")) return;
  // A delegate takes over the removal as well, so nothing may touch the effect's place in the tree
  // after this call.
  if (m_delegate) {
    m_delegate->endEffect(this);
    return;
  }
  // This runs inside the effect's own callback; the extra reference keeps it alive until the
  // autorelease pool drains.
  retain();
  autorelease();
  removeFromParent();
}

void CCBPartsSCSkillEffect::endLoop(float /*dt*/) {
  // Without a delegate there is nobody to ask, so a caller that wants the effect to leave must
  // clear the delegate after this call, not before. m_leaving keeps a repeated call from starting
  // "out" twice.
  if (!m_delegate || m_leaving) return;
  // A direct call may arrive while a retry is pending; dropping that retry leaves at most one
  // scheduled.
  unschedule(schedule_selector(&CCBPartsSCSkillEffect::endLoop));
  if (m_delegate->voiceEndedQuery(m_number)) {
    m_leaving = true;
    runTimeline("out");
    return;
  }
  // The voice is still running, so the effect stays on screen and asks again after kRetryDelay.
  scheduleOnce(schedule_selector(&CCBPartsSCSkillEffect::endLoop), kRetryDelay);
}
