// @file The two lines under a card's battle skill.
#include "Classes/ccb/parts/card/CCBPartsCardSkillDetail.h"

#include <utility>

#include "Classes/ccb/parts/card/CardDetailLook.h"
#include "data/work/CardDataWork.h"
#include "engine/base/Autoreleased.h"
#include "engine/scene/CCLabelTTF.h"

namespace {

// Turns one card record into one or two centred lines of text. `setData` copies the card, makes
// the two labels on first use and then takes the branch-card or the normal path; both end in
// `showTwoLines` or `showOneLine`. Those two set text, height, colour and visibility anew, so the
// same node can show one card after another. The normal path looks up other stages of the card and
// may rewrite the effects, but only in the node's own copy.
constexpr const char* kFont = "Helvetica-Bold";
constexpr float kFontSize = 10.0f;

}  // namespace

// The labels release themselves.
CCBPartsCardSkillDetail::~CCBPartsCardSkillDetail() = default;

CCBPartsCardSkillDetail* CCBPartsCardSkillDetail::create() {
  return engine::createAutoreleased<CCBPartsCardSkillDetail>([](CCBPartsCardSkillDetail* made) { return made->init(); });
}

bool CCBPartsCardSkillDetail::init() { return CCNode::init(); }

// Both labels start out alike at the node's origin, whatever the index. Height and final colour
// are left to the show methods.
CCLabelTTF* CCBPartsCardSkillDetail::createText(int /*index*/) {
  CCLabelTTF* label = CCLabelTTF::create("", kFont, kFontSize);
  if (!label) return nullptr;
  label->setAnchorPoint(CCPoint(0.5f, 0.5f));
  label->setPosition(CCPoint(0, 0));
  label->setColor(CardDetailLook::kDarkText);
  addChild(label);
  return label;
}

void CCBPartsCardSkillDetail::setData(const Data::CompleteCardData* card) {
  // A null card leaves the lines and the stored copy as they were.
  if (!card) return;
  // A fresh copy on each call matters because `dispNormalCard` may replace or swap the effects in
  // it; changes made for the previous card are overwritten here.
  m_card = *card;
  if (!m_first) m_first.reset(createText(0));
  if (!m_second) m_second.reset(createText(1));
  if (m_card.mCard.cardType == CardDetailLook::kBranchCardType) {
    dispEeveeCard();
    return;
  }
  dispNormalCard();
}

void CCBPartsCardSkillDetail::dispNormalCard() {
  Data::CardDataWork work;
  const int cardId = m_card.mCard.cardId;
  const int step = m_card.mCardEvolution.limitBreakCount;
  if (step != CardDetailLook::kAwakenedStep) {
    // Before awakening: the awakened skill's other effect is the one to come.
    MCardEvolution awakened;
    MCardBattleSkill skill;
    // Each lookup needs the row found by the one before it, and the short circuit stops at the
    // first failure. Both effects of the awakened skill must exist, otherwise there is nothing to
    // announce and the single line below is shown.
    if (work.getMCardEvolution(&awakened, cardId, CardDetailLook::kAwakenedStep) &&
        work.getMCardBattleSkill(&skill, awakened.cardBattleSkillId) && skill.cardBattleSkillEffect1Id != 0 &&
        skill.cardBattleSkillEffect2Id != 0) {
      // Picks whichever awakened effect the card does not hold yet. With awakened effects 10 and
      // 20, a card holding 20 gets 10 as the coming one; a card holding 10 gets 20.
      const int coming = skill.cardBattleSkillEffect2Id == m_card.mCardBattleSkillEffect1.cardBattleSkillEffectId
                             ? skill.cardBattleSkillEffect1Id
                             : skill.cardBattleSkillEffect2Id;
      MCardBattleSkillEffect effect;
      if (work.getMCardBattleSkillEffect(&effect, coming)) {
        m_card.mCardBattleSkillEffect2 = effect;
        showTwoLines(m_card.mCardBattleSkillEffect1.name, m_card.mCardBattleSkillEffect2.name, false);
        return;
      }
    }
  } else if (m_card.mCardBattleSkillEffect2.cardBattleSkillEffectId != 0) {
    // Awakened: the effect held before awakening comes first.
    MCardEvolution before;
    MCardBattleSkill skill;
    // The stage 0 skill tells which effect is the older one. If its first effect is 10 and the
    // card stores 20 then 10, the swap gives 10 then 20. When a lookup fails, the stored order
    // stays.
    if (work.getMCardEvolution(&before, cardId, 0) && work.getMCardBattleSkill(&skill, before.cardBattleSkillId) &&
        skill.cardBattleSkillEffect1Id == m_card.mCardBattleSkillEffect2.cardBattleSkillEffectId) {
      std::swap(m_card.mCardBattleSkillEffect1, m_card.mCardBattleSkillEffect2);
    }
    showTwoLines(m_card.mCardBattleSkillEffect1.name, m_card.mCardBattleSkillEffect2.name, true);
    return;
  }
  // Reached by a card with no coming effect to show and by an awakened card without a second
  // effect. An effect id of 0 means there is no skill, so the fixed text takes the place of a
  // name.
  showOneLine(m_card.mCardBattleSkillEffect1.cardBattleSkillEffectId != 0 ? m_card.mCardBattleSkillEffect1.name
                                                                          : kNoSkillText);
}

void CCBPartsCardSkillDetail::dispEeveeCard() {
  const int step = m_card.mCardEvolution.limitBreakCount;
  // Any stage other than 0 counts as awakened here, while the normal path tests for exactly 1.
  if (step != 0) {
    showTwoLines(m_card.mCardBattleSkillEffect1.name, m_card.mCardBattleSkillEffect2.name, true);
    return;
  }
  showTwoLines(m_card.mCardBattleSkillEffect1.name, kBranchNote, false);
}

void CCBPartsCardSkillDetail::showTwoLines(const char* first, const char* second, bool secondDark) {
  m_first->setVisible(true);
  // The y axis points up, so the first line sits 7 above the centre and the second 7 below it, 14
  // apart.
  m_first->setPositionY(kLineOffset);
  m_first->setColor(CardDetailLook::kDarkText);
  m_first->setString(first);
  m_second->setVisible(true);
  m_second->setPositionY(-kLineOffset);
  m_second->setColor(secondDark ? CardDetailLook::kDarkText : CardDetailLook::kGreyText);
  m_second->setString(second);
}

void CCBPartsCardSkillDetail::showOneLine(const char* text) {
  m_first->setVisible(true);
  // Back to the centre, as an earlier `showTwoLines` may have left this label 7 higher.
  m_first->setPositionY(0);
  m_first->setColor(CardDetailLook::kDarkText);
  m_first->setString(text);
  m_second->setVisible(false);
}
