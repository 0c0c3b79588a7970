// @file One cell of the create-challenge selector.
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelectCell.h"

#include <string>

#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelectCellDelegate.h"
#include "Classes/ccb/parts/wish/WishChallengeCellLook.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/core/Util.h"
#include "data/master/wish/MWishChallengeGroup.h"
#include "data/work/WishDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one challenge and lets the player raise or lower its count within what the materials
// allow. setData copies the record and draws the fixed parts, then updateValue draws all that
// depends on the counts. A tap on a count button goes through setSelectCount, and only a real
// change redraws the cell, plays the sound and tells the delegate. The owner answers by giving the
// other cells fresh data, as they may share materials.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishChallengeSelectCell";
// The number is padded to two digits, so 3 gives a name ending in _03.png.
constexpr const char* kRarityFrame = "ui_wish_event_challenge_base_rarelity_%02d.png";

}  // namespace

CCBPartsWishChallengeSelectCell* CCBPartsWishChallengeSelectCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishChallengeSelectCell>(parent, reader);
}

CCBPartsWishChallengeSelectCell* CCBPartsWishChallengeSelectCell::createFromCCB() {
  return dynamic_cast<CCBPartsWishChallengeSelectCell*>(
      Util::loadCustomParts(kLayout, CCBPartsWishChallengeSelectCellBuilderLoader::loader()));
}

// The buttons hold a bare pointer to this cell and may be retained elsewhere, so it is taken back
// first.
CCBPartsWishChallengeSelectCell::~CCBPartsWishChallengeSelectCell() {
  if (m_down) m_down->setDelegate(nullptr);
  if (m_up) m_up->setDelegate(nullptr);
}

void CCBPartsWishChallengeSelectCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsLongTapCountButton",
                                                          CCBPartsLongTapCountButtonBuilderLoader::loader());
}

bool CCBPartsWishChallengeSelectCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeKadaiItem_")) return bindMember(m_itemHolder, node, kSource);
  if (isMemberName(name, "ccbSpriteBg_")) return bindMember(m_bg, node, kSource);
  if (isMemberName(name, "ccbSpriteRarity_")) return bindMember(m_rarity, node, kSource);
  if (isMemberName(name, "ccbSpriteStar_")) return bindMember(m_star, node, kSource);
  if (isMemberName(name, "ccbSpriteGray_")) return bindMember(m_gray, node, kSource);
  if (isMemberName(name, "ccbSpriteText1_")) return bindMember(m_text1, node, kSource);
  if (isMemberName(name, "ccbSpriteText2_")) return bindMember(m_text2, node, kSource);
  if (isMemberName(name, "ccbLabelSelectCount_")) return bindMember(m_count, node, kSource);
  if (isMemberName(name, "ccbLabelPoint_")) return bindMember(m_point, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbButtonDown_") || isMemberName(name, "ccbButtonUp_")) {
    // A reference to the member itself, so that binding fills m_up or m_down and not a local copy.
    engine::RetainPtr<CCBPartsLongTapCountButton>& button = isMemberName(name, "ccbButtonUp_") ? m_up : m_down;
    // The delegate can be set only once the bind has succeeded, since the pointer may be null
    // otherwise.
    if (!bindMember(button, node, kSource)) return false;
    button->setDelegate(this);
    return true;
  }
  for (int slot = 0; slot < Data::TWishChallengeParameter::kSlots; ++slot) {
    // The layout numbers its slots from 1 and the array from 0, so element 0 binds the names of
    // slot 1.
    if (m_slots[slot].bind(slot + 1, name, node, kSource)) return true;
  }
  return false;
}

// Looks the picture up by tag on each call and keeps no pointer to it. The result is null when the
// holder is unbound or has no sprite under that tag.
CCSprite* CCBPartsWishChallengeSelectCell::getItemPicture() const {
  return m_itemHolder ? dynamic_cast<CCSprite*>(m_itemHolder->getChildByTag(kPictureTag)) : nullptr;
}

// A null record leaves the old content in place. The cell keeps a copy, so later taps change only
// that copy until the delegate reads the count back.
void CCBPartsWishChallengeSelectCell::setData(const Data::TWishChallengeParameter* parameter, int eventId) {
  if (!parameter) return;
  m_parameter = *parameter;
  WishChallengeCellLook::showChallenge({ m_itemHolder.get(), kPictureTag, m_name.get(), m_rarity.get(), kRarityFrame },
                                       m_parameter, eventId, m_slots);
  if (m_point) m_point->setString(std::to_string(m_parameter.challenge.point).c_str());
  updateValue();
}

// Draws one of three states. If one more can be made, everything is bright. If the challenge can
// be made but no more fits, picture and rarity are grey and text 2 shows. If it cannot be made at
// all, the grey cover and text 1 show, and the rarity sprite keeps its white tint.
void CCBPartsWishChallengeSelectCell::updateValue() {
  const WishChallengeSelectRules::CellView view = WishChallengeSelectRules::cellView(m_parameter);
  for (int slot = 0; slot < Data::TWishChallengeParameter::kSlots; ++slot) m_slots[slot].show(view.slots[slot]);
  if (m_count) m_count->setString(std::to_string(m_parameter.selectCount).c_str());
  const bool bright = view.creatable && view.oneMoreFits;
  WishChallengeCellLook::setStar(m_star.get(), m_parameter.challenge.wishChallengeRarityType, bright);
  if (CCSprite* picture = getItemPicture()) {
    picture->setColor(bright ? WishChallengeMaterialSlot::kWhite : WishChallengeMaterialSlot::kGrey);
  }
  if (m_gray) m_gray->setVisible(!view.creatable);
  if (m_text1) m_text1->setVisible(!view.creatable);
  const bool full = view.creatable && !view.oneMoreFits;
  if (m_text2) m_text2->setVisible(full);
  if (m_rarity) m_rarity->setColor(full ? WishChallengeMaterialSlot::kGrey : WishChallengeMaterialSlot::kWhite);
  // Down depends only on the cell's own count. With 2 chosen and no room for a third, down stays
  // on while up goes off.
  showButton(m_down.get(), m_parameter.selectCount > 0);
  showButton(m_up.get(), view.oneMoreFits);
}

void CCBPartsWishChallengeSelectCell::showButton(CCBPartsLongTapCountButton* button, bool enabled) {
  if (!button) return;
  button->setEnabled(enabled);
  // Puts the size back, so a button disabled while scaled does not stay that way.
  if (!enabled) button->setScale(1);
}

// Limits the count first and then compares. With materials for 5 and 5 already chosen, asking for
// 6 gives 5 again and returns false. It does not redraw; the caller does.
bool CCBPartsWishChallengeSelectCell::setSelectCount(int count) {
  const int limited = WishChallengeSelectRules::limitCount(m_parameter, count);
  if (limited == m_parameter.selectCount) return false;
  m_parameter.selectCount = limited;
  return true;
}

// Does not tell the delegate, because the selector calls this from its own reset after clearing
// its records.
void CCBPartsWishChallengeSelectCell::resetSelectCount() {
  m_parameter.selectCount = 0;
  m_parameter.otherUseCounts.fill(0);
  updateValue();
}

void CCBPartsWishChallengeSelectCell::pressedLongTapButton(CCBPartsLongTapCountButton::eTapType /*type*/,
                                                           CCBPartsLongTapCountButton* button) {
  if (!button) return;
  // The step follows the button's count, so one call may change the selection by more than 1.
  const int step = WishChallengeSelectRules::countStep(button->getCount());
  int wanted = m_parameter.selectCount;
  if (button->getTag() == kTagDown) {
    wanted -= step;
  } else if (button->getTag() == kTagUp) {
    wanted += step;
  } else {
    return;
  }
  // At a limit nothing has changed, so there is no redraw, no sound and no call to the delegate.
  if (!setSelectCount(wanted)) return;
  // The cell has to redraw itself here, since the selector skips the pressed cell when it
  // refreshes the others.
  updateValue();
  WishPartsSupport::playSe(kCountSound);
  if (m_delegate) m_delegate->pressCellButton(this);
}
