// @file The three-card board of one front group.
#include "Classes/ccb/parts/pvpdeck/CCBPartsDeckContainer.h"

#include <algorithm>
#include <cstdio>

#include "Classes/Work/PvpWork/DeckSkillWork.h"
#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsDeckContainerDelegate.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbnailDeckCard.h"
#include "Classes/core/KizunaUtil.h"
#include "data/master/card/MCardEvolution.h"
#include "data/work/CardDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Manages the three card slots of one front group, with its attack, defence and cooperation-skill
// labels. Slots and skill labels are numbered from 1 outside and stored from 0. setUserCardThumb()
// is the central step: it updates the slot's thumb, keeps m_cards in line with the placed cards,
// and recomputes the labels from that list. Touches, cancel buttons and the help button are passed
// to the delegate as card ids or the group number.
constexpr const char* kSource = "CCBPartsDeckContainer.cpp";
constexpr const char* kSlotMessage = "linePosは1-3で入力";
constexpr const char* kArgumentMessage = "illigal argument exception";
constexpr int kCancelTagStep = 10;

std::string decimal(int value) {
  // The longest int, -2147483648, takes 11 characters plus the terminator, so 16 is enough.
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return text;
}

}  // namespace

CCBPartsDeckContainer* CCBPartsDeckContainer::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsDeckContainer>(parent, reader);
}

CCBPartsDeckContainer::~CCBPartsDeckContainer() { m_delegate = nullptr; }

void CCBPartsDeckContainer::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The layout nests the card thumbs as parts of their own, so the reader needs their loader under
  // this name to build them.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsThumbnailDeckCard",
                                                         CCBPartsThumbnailDeckCardBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsDeckContainer::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsDeckContainer::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "presseHelp:")) return cccontrol_selector(&CCBPartsDeckContainer::presseHelp);
  if (isMemberName(name, "presseCancelButton:")) return cccontrol_selector(&CCBPartsDeckContainer::presseCancelButton);
  return nullptr;
}

bool CCBPartsDeckContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this || !name) return false;
  if (isMemberName(name, "ccbDisplayNumber_")) return bindMember(m_displayNumber, node, kSource);
  if (isMemberName(name, "ccbAttackLabel_")) return bindMember(m_attackLabel, node, kSource);
  if (isMemberName(name, "ccbDefenceLabel_")) return bindMember(m_defenceLabel, node, kSource);
  // Layout names count from 1 and the arrays from 0: "ccbSkillLabel1_" is bound to
  // m_skillLabels[0]. The slot members below follow the same pattern.
  for (int i = 1; i <= kSkillLabels; ++i) {
    const std::string member = "ccbSkillLabel" + std::to_string(i) + "_";
    if (isMemberName(name, member.c_str())) return bindMember(m_skillLabels[static_cast<size_t>(i - 1)], node, kSource);
  }
  for (int slot = 1; slot <= kSlots; ++slot) {
    const std::string thumb = "ccbPartsThumbnailDeckCard" + std::to_string(slot) + "_";
    if (isMemberName(name, thumb.c_str())) return bindMember(m_thumbs[static_cast<size_t>(slot - 1)], node, kSource);
    const std::string cancel = "ccbCloseButton" + std::to_string(slot) + "_";
    if (isMemberName(name, cancel.c_str())) return bindMember(m_cancelNodes[static_cast<size_t>(slot - 1)], node, kSource);
  }
  return false;
}

bool CCBPartsDeckContainer::isSlot(int slot, const char* message) const {
  // A wrong slot is reported through the assertion and answered with false, so callers can return
  // before indexing an array.
  if (slot >= 1 && slot <= kSlots) return true;
  engine::assertFailed(message);
  return false;
}

void CCBPartsDeckContainer::setDespNumber(int number) {
  // The number is kept because the help button later sends it to the delegate. It also picks the
  // image: 7 gives "ui_deck_grouptext_007.png".
  m_despNumber = number;
  char image[48];
  std::snprintf(image, sizeof image, "ui_deck_grouptext_%03d.png", number);
  if (m_displayNumber) showFoundImage(m_displayNumber.get(), image);
}

CCBPartsThumbnailDeckCard* CCBPartsDeckContainer::getDeckCardThumb(int slot) {
  // Callers must expect null both for a slot outside 1 to 3 and for a thumb the layout did not
  // bind.
  return isSlot(slot, kSlotMessage) ? m_thumbs[static_cast<size_t>(slot - 1)].get() : nullptr;
}

CCLabelTTF* CCBPartsDeckContainer::getSkillLabel(int index) {
  if (index < 1 || index > kSkillLabels) return engine::assertFailedReturn<CCLabelTTF*>(nullptr, kArgumentMessage);
  return m_skillLabels[static_cast<size_t>(index - 1)].get();
}

CCNode* CCBPartsDeckContainer::getCancelNode(int slot) {
  return isSlot(slot, kSlotMessage) ? m_cancelNodes[static_cast<size_t>(slot - 1)].get() : nullptr;
}

std::string CCBPartsDeckContainer::getTargetUserCardId(int slot) {
  CCBPartsThumbnailDeckCard* thumb = getDeckCardThumb(slot);
  return thumb ? thumb->getUserCardId() : std::string();
}

bool CCBPartsDeckContainer::isDownloading(int slot) {
  // Unlike the getters, this query answers a slot outside the range with false and raises no
  // assertion.
  if (slot < 1 || slot > kSlots) return false;
  CCBPartsThumbnailDeckCard* thumb = m_thumbs[static_cast<size_t>(slot - 1)].get();
  return thumb && thumb->isDownloading();
}

void CCBPartsDeckContainer::setUserCardThumb(int slot, const std::string& userCardId, int cardId) {
  if (!isSlot(slot, kSlotMessage)) return;
  CCBPartsThumbnailDeckCard* thumb = m_thumbs[static_cast<size_t>(slot - 1)].get();
  CCNode* cancel = m_cancelNodes[static_cast<size_t>(slot - 1)].get();
  if (thumb) {
    // The old id has to be read before createCcbCard() gives the thumb its new card. It is used to
    // drop the replaced card from m_cards, which would otherwise still count towards power and
    // skills. With cards A and C placed, putting B over A gives C, then C and B, so the list
    // follows the order of placing and not the slots.
    const std::string previous = thumb->getUserCardId();
    m_cards.erase(std::remove_if(m_cards.begin(), m_cards.end(),
                                 [&](const IUserCard& card) { return !previous.empty() && previous == card.userCardId; }),
                  m_cards.end());
    thumb->createCcbCard(userCardId.c_str(), static_cast<unsigned int>(cardId));
    thumb->setDelegate(this);
  }
  IUserCard card;
  Data::CardDataWork cards;
  // Card id 0 means an emptied slot and skips the lookup. If the lookup fails for another id, the
  // thumb has been set but the card is not counted and its cancel button stays hidden.
  const bool placed = cardId != 0 && cards.getIUserCard(&card, userCardId.c_str());
  if (placed) {
    if (thumb) {
      thumb->setIUserCard(card);
      thumb->setKizunaBurst(KizunaUtil::isKizunaBursted(std::string(card.kizunaBurstStartDatetime)));
    }
    m_cards.push_back(card);
  }
  if (cancel) cancel->setVisible(placed);
  // Runs on every path past the slot check, so emptying a slot lowers the totals just as placing a
  // card raises them.
  setParameterLabel();
}

bool CCBPartsDeckContainer::isHaveCard() {
  // The thumbs' ids decide here, not m_cards. A slot whose thumb is unbound counts as empty, so it
  // also keeps isFullCardSetted() false.
  return std::any_of(m_thumbs.begin(), m_thumbs.end(), [](const auto& thumb) { return thumb && !thumb->getUserCardId().empty(); });
}

bool CCBPartsDeckContainer::isFullCardSetted() {
  return std::all_of(m_thumbs.begin(), m_thumbs.end(), [](const auto& thumb) { return thumb && !thumb->getUserCardId().empty(); });
}

void CCBPartsDeckContainer::removeCardList(const std::string& userCardId) {
  for (int slot = 1; slot <= kSlots; ++slot) {
    CCBPartsThumbnailDeckCard* thumb = m_thumbs[static_cast<size_t>(slot - 1)].get();
    // The loop does not stop at the first match, so an id shown in two slots is reset in both. An
    // empty id is refused because it would match the empty slots.
    if (thumb && !userCardId.empty() && thumb->getUserCardId() == userCardId) resetUserCardThumb(slot);
  }
}

void CCBPartsDeckContainer::setParameterLabel() {
  setCurrentSkillList();
  // Both totals are worked out afresh from m_cards, so no running sum can drift when cards are
  // swapped.
  if (m_attackLabel) m_attackLabel->setString(decimal(Work::PvpDeckWork::getDeckOffense(m_cards)).c_str());
  if (m_defenceLabel) m_defenceLabel->setString(decimal(Work::PvpDeckWork::getDeckDefense(m_cards)).c_str());
}

void CCBPartsDeckContainer::setCurrentSkillList() {
  std::vector<std::string> names;
  for (const MCooperationSkill& skill : Work::DeckSkillWork().getCooperationSkillList(m_cards)) names.push_back(skill.name);
  showSkillNames(names);
}

void CCBPartsDeckContainer::showSkillNames(const std::vector<std::string>& names) {
  // All four are emptied, so a name left from a longer list never stays behind.
  for (size_t i = 0; i < m_skillLabels.size(); ++i) {
    // With two names the first two labels show them and the others become blank; names beyond the
    // last label are dropped.
    if (m_skillLabels[i]) m_skillLabels[i]->setString(i < names.size() ? names[i].c_str() : "");
  }
}

void CCBPartsDeckContainer::presseHelp(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->presseHelpButton(m_despNumber);
}

void CCBPartsDeckContainer::presseCancelButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* button = dynamic_cast<CCNode*>(sender);
  if (!button || !m_delegate) return;
  // The button's tag carries the slot times ten: 20 means slot 2. A tag of 25 fails the remainder
  // test and 40 the range test, so neither reaches the delegate.
  const int slot = button->getTag() / kCancelTagStep;
  if (button->getTag() % kCancelTagStep != 0 || slot < 1 || slot > kSlots) return;
  // The delegate is told the card id and the slot is left untouched here; removing the card is up
  // to the receiver.
  m_delegate->presseCancelButton(getTargetUserCardId(slot));
}

void CCBPartsDeckContainer::onDeckCardTouchBegin(CCBPartsThumbnailDeckCard* thumb) {
  // The delegate works with card ids, so the thumb is translated here and its slot is not passed
  // on.
  if (thumb && m_delegate) m_delegate->onThumbnailDeckCardTouchBegin(thumb->getUserCardId());
}

void CCBPartsDeckContainer::onDeckCardLongTap(CCBPartsThumbnailDeckCard* thumb) {
  if (thumb && m_delegate) m_delegate->onThumbnailDeckCardLongTap(thumb->getUserCardId());
}
