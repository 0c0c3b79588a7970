// @file The looks the card detail pages share.
#include "Classes/ccb/parts/card/CardDetailLook.h"

#include <cstring>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/CharacterAttributeUtil.h"
#include "Classes/core/RarityUtil.h"
#include "data/work/CardDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

namespace {

// Static helpers that put card data on labels and sprites belonging to the caller; the class
// itself keeps nothing between calls. Some only set text, colour or place, while the skill helpers
// look up rows through `CardDataWork` that the card record does not carry. The lock state lives in
// the sprite's tag: `showProtect` writes it and `isProtect` reads it back through `isTagProtect`.
constexpr float kBonusGap = 10.0f;

}  // namespace

void CardDetailLook::setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

void CardDetailLook::setText(CCLabelTTF* label, const std::string& text, const ccColor3B& colour) {
  if (!label) return;
  label->setString(text.c_str());
  label->setColor(colour);
}

void CardDetailLook::setVisible(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

void CardDetailLook::setColour(CCLabelTTF* label, const ccColor3B& colour) {
  if (label) label->setColor(colour);
}

void CardDetailLook::placeBeside(CCNode* label, CCLabelTTF* anchor, float gap) {
  if (!label || !anchor) return;
  // With the anchor at x 100, a width of 60 and a gap of 10, the label goes to 100 + 30 + 10 =
  // 140. The width is that of the anchor's present text, so set that text first. Half the width
  // reaches the right edge only for a horizontally centred anchor, and both nodes need the same
  // parent coordinates.
  label->setPosition(CCPoint(anchor->getPositionX() + anchor->getContentSize().width * 0.5f + gap, anchor->getPositionY()));
}

void CardDetailLook::showBonus(CCLabelTTF* label, CCLabelTTF* anchor, int bonus) {
  if (!label) return;
  label->setString(engine::formatLine("(+%d)", bonus).c_str());
  // The text is written even for a bonus of 0, but "(+0)" stays hidden.
  label->setVisible(bonus > 0);
  placeBeside(label, anchor, kBonusGap);
}

void CardDetailLook::showHeading(const Data::CompleteCardData& card, CCSprite* attributeIcon, CCLabelTTF* rarity,
                                 CCLabelTTF* name) {
  if (attributeIcon) {
    const std::string icon = CharacterAttributeUtil::getAttributeIconPath(card.mCard.attribute);
    // The lookup's result decides the visibility, so a reused icon does not keep showing the
    // attribute of the card before.
    attributeIcon->setVisible(Zorvik::CCB::Parts::showLookedUpImage(attributeIcon, icon.c_str()));
  }
  const int rarityType = card.mCardEvolution.rarityType;
  setText(rarity, RarityUtil::getRarityString(rarityType), RarityUtil::getRarityColorFrom(rarityType));
  setText(name, card.mCardEvolution.name);
}

bool CardDetailLook::hasDoubleSkill(const Data::CompleteCardData& card, const char* missingText) {
  // A raised second effect settles the answer before any row is looked up.
  if (card.iUserCard.raiseSkillEffect2Id != 0) return true;
  Data::CardDataWork work;
  // The master id comes first; the user card's id stands in when the master part of the record has
  // none.
  const int cardId = card.mCard.cardId != 0 ? card.mCard.cardId : card.iUserCard.cardId;
  // A branch card at stage 0 has its own query instead of a single awakened row. Once past stage 0
  // it is handled like any other card.
  if (card.mCard.cardType == kBranchCardType && card.iUserCard.limitBreakCount == 0) {
    return work.hasDoubleSkillForEevee(cardId);
  }
  MCardEvolution awakened;
  if (!work.getMCardEvolution(&awakened, cardId, kAwakenedStep)) {
    engine::assertFailed(engine::formatLine("%s%d", missingText, cardId));
    return false;
  }
  MCardBattleSkill skill;
  work.getMCardBattleSkill(&skill, awakened.cardBattleSkillId);
  return skill.cardBattleSkillEffect2Id != 0;
}

void CardDetailLook::showDoubleSkill(CCSprite* mark, const Data::CompleteCardData& card, const char* missingText) {
  if (!mark) return;
  const bool visible = hasDoubleSkill(card, missingText);
  mark->setVisible(visible);
  // Only stage 1 changes the picture; at other stages the mark keeps the one it has.
  if (visible && card.iUserCard.limitBreakCount == kAwakenedStep) {
    Zorvik::CCB::Parts::showLookedUpImage(mark, kDoubleSkillActiveImage);
  }
}

void CardDetailLook::showProtect(CCSprite* sprite, int protect) {
  if (!sprite) return;
  Zorvik::CCB::Parts::showLookedUpImage(sprite, protect != 0 ? kLockedImage : kFreeImage);
  // The tag keeps the flag as given, and any value other than 0 reads back as locked.
  sprite->setTag(protect);
}

int CardDetailLook::answeredProtectFlag(const std::vector<Work::UserCard>& cards, const char* userCardId) {
  for (const Work::UserCard& card : cards) {
    // The first matching card wins. A null id matches nothing, and the test must stand before
    // `strcmp`, which cannot take null.
    if (userCardId && std::strcmp(card.userCardId, userCardId) == 0) return card.protectionFlg;
  }
  return 0;
}

// Expects a sprite; `isProtect` does the null check before calling this.
bool CardDetailLook::isTagProtect(CCSprite* sprite) { return sprite->getTag() != 0; }

void CardDetailLook::showLookedUpBackground(CCSprite* sprite, const char* image) {
  if (sprite && image) Zorvik::CCB::Parts::showLookedUpImage(sprite, image);
}

std::string CardDetailLook::supportEffectText(const IUserCard& card, const MCardSupportSkill& skill, bool secondLine,
                                              const char* missing) {
  Data::CardDataWork work;
  const int effect1Id = card.raiseSupportSkillEffect1Id != 0 ? card.raiseSupportSkillEffect1Id : skill.cardSupportSkillEffect1Id;
  MCardBattleSkillEffect effect1;
  // `missing` is itself the format for the id, so it needs one integer placeholder. That differs
  // from `missingText` in `hasDoubleSkill`, which is plain text put before the id.
  if (!work.getMCardBattleSkillEffect(&effect1, effect1Id)) engine::assertFailed(engine::formatLine(missing, effect1Id));
  std::string text = effect1.name;
  // Either source is enough for a second line: the skill's own second effect or the card's raised
  // one.
  if (!secondLine || (skill.cardSupportSkillEffect2Id == 0 && card.raiseSupportSkillEffect2Id == 0)) return text;
  const int effect2Id = card.raiseSupportSkillEffect2Id != 0 ? card.raiseSupportSkillEffect2Id : skill.cardSupportSkillEffect2Id;
  MCardBattleSkillEffect effect2;
  work.getMCardBattleSkillEffect(&effect2, effect2Id);
  return text + "\n" + effect2.name;
}

std::string CardDetailLook::supportRateKey(int supportSkillEffect1Id, int convergeCount) {
  // The effect id picks the key family and the count ends it: a count of 3 gives
  // "SUPPORT_SKILL_INVOCATION_RATE_3" for a support skill that is no counter.
  const char* format = Data::CardDataWork::isBattleSkillEffectCounter(supportSkillEffect1Id)
                           ? "COUNTER_SKILL_INVOCATION_RATE_%d"
                           : "SUPPORT_SKILL_INVOCATION_RATE_%d";
  return engine::formatLine(format, convergeCount);
}

int CardDetailLook::growthPercent(int level, int maxLevel, int totalExp) {
  if (level == maxLevel) return 100;
  // Level 1 starts at 0 experience and each level takes 100, so level 3 starts at 200. A total of
  // 250 at level 3 gives 250 + 100 - 300 = 50. The result lies between 0 and 99 only while the
  // total belongs to the given level.
  return totalExp + 100 - 100 * level;
}
