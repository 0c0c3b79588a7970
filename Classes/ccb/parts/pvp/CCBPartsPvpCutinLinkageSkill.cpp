// @file The cooperation ("linkage") cut-in.
#include "Classes/ccb/parts/pvp/CCBPartsPvpCutinLinkageSkill.h"

#include "Classes/ccb/parts/pvp/CCBPartsPvpCutinLinkageSkillDelegate.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "engine/base/LogGuard.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Presents a cooperation skill. The scene first sets the text and the cards, then calls
// playAnimation, which runs the main timeline and the effect parts of one side. When a timeline
// ends, the delegate is told which side was playing, taken from the flag playAnimation stored.
constexpr const char* kSource = "CCBPartsPvpCutinLinkageSkill.cpp";

void setText(CCLabelTTF* label, const char* text) {
  if (label) label->setString(text ? text : "");
}
}  // namespace

CCBPartsPvpCutinLinkageSkill* CCBPartsPvpCutinLinkageSkill::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsPvpCutinLinkageSkill>(parent, reader);
}

bool CCBPartsPvpCutinLinkageSkill::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccSpriteCenterCard_")) return bindMember(m_center, node, kSource);
  if (isMemberName(name, "ccSpriteRightCard_")) return bindMember(m_right, node, kSource);
  if (isMemberName(name, "ccSpriteLeftCard_")) return bindMember(m_left, node, kSource);
  if (isMemberName(name, "ccbLabelSkillNameWhite_")) return bindMember(m_nameWhite, node, kSource);
  if (isMemberName(name, "ccbLabelSkillNameBlack_")) return bindMember(m_nameBlack, node, kSource);
  if (isMemberName(name, "ccbLabelSkillDetailWhite_")) return bindMember(m_detailWhite, node, kSource);
  if (isMemberName(name, "ccbLabelSkillDetailBlack_")) return bindMember(m_detailBlack, node, kSource);
  if (isMemberName(name, "ccbPartsSkillEffectRed_")) return bindMember(m_red, node, kSource);
  if (isMemberName(name, "ccbPartsSkillEffectRed2_")) return bindMember(m_red2, node, kSource);
  if (isMemberName(name, "ccbPartsSkillEffectBlue_")) return bindMember(m_blue, node, kSource);
  if (isMemberName(name, "ccbPartsSkillEffectBlue2_")) return bindMember(m_blue2, node, kSource);
  return false;
}

void CCBPartsPvpCutinLinkageSkill::completedAnimationSequenceNamed(const char* /*name*/) {
  // The name is ignored, so the delegate is called once for each timeline of this part that ends,
  // whichever it was.
  if (delegate) delegate->endAnimationLinkage(m_enemy);
}

void CCBPartsPvpCutinLinkageSkill::setSkillText(const char* name, const char* detail) {
  // White and black labels are two layers of the same text, so both must be written together.
  setText(m_nameWhite.get(), name);
  setText(m_nameBlack.get(), name);
  setText(m_detailWhite.get(), detail);
  setText(m_detailBlack.get(), detail);
}

CCSprite* CCBPartsPvpCutinLinkageSkill::getCardSprite(int position) const {
  switch (position) {
    case kPositionLeft: return m_left.get();
    case kPositionRight: return m_right.get();
    case kPositionCenter: return m_center.get();
    default: return nullptr;
  }
}

void CCBPartsPvpCutinLinkageSkill::setCardThumb(int position, int cardId, int limitBreakCount) {
  CCSprite* sprite = getCardSprite(position);
  // Separates a wrong position, which is logged, from a valid one whose sprite the layout did not
  // bind, which is passed over silently.
  if (position < kPositionLeft || position > kPositionCenter) {
    engine::assertFailed("position不正");
    return;
  }
  if (!sprite) return;
  // Hidden first, so a reused sprite cannot show the previous card when the new image is missing.
  sprite->setVisible(false);
  if (PvpParts::showCardImage(sprite, cardId, limitBreakCount)) sprite->setVisible(true);
}

void CCBPartsPvpCutinLinkageSkill::playAnimation(int count, bool enemy) {
  const char* side = enemy ? "Enemy_" : "Player_";
  if (count == 2 || count == 3) {
    // A count of 3 on the enemy's side gives "Enemy_3Linkage".
    runTimeline((side + std::to_string(count) + "Linkage").c_str());
  } else {
    engine::assertFailed("アニメ指定エラー");
    runTimeline("Player_2Linkage");
  }
  // Kept for completedAnimationSequenceNamed, which has no other way to know the side.
  m_enemy = enemy;
  // Red parts belong to the enemy and blue ones to the player; only the chosen pair is started.
  CCNode* const effects[] = { enemy ? m_red.get() : m_blue.get(), enemy ? m_red2.get() : m_blue2.get() };
  for (CCNode* effect : effects)
    PvpParts::runTimeline(PvpParts::animationManagerOf(effect), enemy ? "Enemy" : "Player");
}
