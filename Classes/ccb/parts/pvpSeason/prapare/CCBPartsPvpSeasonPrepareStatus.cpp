// @file One status plate of the versus panel.
#include "Classes/ccb/parts/pvpSeason/prapare/CCBPartsPvpSeasonPrepareStatus.h"

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonUserBelongCrown.h"
#include "Classes/core/Util.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Fills one plate that has two alternative sets of labels, one with name and crowns and one for
// wish battles with power, wins and losses. setNameAndCrown and setWishInfo each show their own
// set and hide the other, so the last call decides what is seen. setGvgInfo is an addition for
// guild battles on top of the name and crown set and does not switch between the two.
const char* const kSource = "Classes/ccb/parts/pvpSeason/prapare/CCBPartsPvpSeasonPrepareStatus";

// A label missing from the layout is skipped, so the remaining texts are still set.
void showText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}
}  // namespace

CCBPartsPvpSeasonPrepareStatus* CCBPartsPvpSeasonPrepareStatus::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpSeasonPrepareStatus>(parent, reader);
}

CCBPartsPvpSeasonPrepareStatus* CCBPartsPvpSeasonPrepareStatus::createFromCCB() {
  return dynamic_cast<CCBPartsPvpSeasonPrepareStatus*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpSeasonPrepareStatusBuilderLoader::loader()));
}

// Returns false for another target or an unknown name. A name that does not match the layout
// leaves its member null, and the setters then pass over it.
bool CCBPartsPvpSeasonPrepareStatus::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeStatus_")) return bindMember(m_status, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbLabelCrown_")) return bindMember(m_crown, node, kSource);
  if (isMemberName(name, "ccbNodeSeasonWish_")) return bindMember(m_wish, node, kSource);
  if (isMemberName(name, "ccbLabelNameWish_")) return bindMember(m_wishName, node, kSource);
  if (isMemberName(name, "ccbLabelTotalPower_")) return bindMember(m_totalPower, node, kSource);
  if (isMemberName(name, "ccbLabelWinCount_")) return bindMember(m_winCount, node, kSource);
  if (isMemberName(name, "ccbLabelLoseCount_")) return bindMember(m_loseCount, node, kSource);
  if (isMemberName(name, "ccbSpriteBG_")) return bindMember(m_background, node, kSource);
  return false;
}

// Switches the two groups but does not show the crown label itself, so a crown hidden by
// setGvgInfo stays hidden after this call.
void CCBPartsPvpSeasonPrepareStatus::setNameAndCrown(const std::string& name, int crowns) {
  show(m_status.get(), true);
  show(m_wish.get(), false);
  showText(m_name.get(), name);
  showText(m_crown.get(), CCBPartsPvpSeasonUserBelongCrown::crownText(crowns));
}

// The total is shown as given; the caller adds it up beforehand.
void CCBPartsPvpSeasonPrepareStatus::setWishInfo(const std::string& name, int totalPower, int wins, int losses) {
  show(m_status.get(), false);
  show(m_wish.get(), true);
  showText(m_wishName.get(), name);
  showText(m_totalPower.get(), std::to_string(totalPower));
  showText(m_winCount.get(), std::to_string(wins));
  showText(m_loseCount.get(), std::to_string(losses));
}

void CCBPartsPvpSeasonPrepareStatus::setGvgInfo(bool enemy) {
  if (m_background) Zorvik::CCB::Parts::showLookedUpImage(m_background.get(), enemy ? kGvgEnemyPlate : kGvgOwnPlate);
  show(m_crown.get(), false);
  // The shift is relative to the current position, to the right for the player's plate and to the
  // left for the opponent's. Call this once per plate: a second call would move the name by the
  // same distance again.
  if (m_name) m_name->setPositionX(m_name->getPositionX() + (enemy ? -kGvgNameShift : kGvgNameShift));
}
