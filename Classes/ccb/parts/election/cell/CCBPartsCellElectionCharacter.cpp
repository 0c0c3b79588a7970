// @file One student row of the election lists.
#include "Classes/ccb/parts/election/cell/CCBPartsCellElectionCharacter.h"

#include <algorithm>
#include <cstdio>

#include "Classes/ccb/parts/button/CCBPartsButtonImages.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/election/CCBPartsElectionPlate.h"
#include "Classes/ccb/parts/election/ElectionCharaIcon.h"
#include "Classes/ccb/parts/election/ElectionScreenRules.h"
#include "Classes/ccb/parts/election/cell/CCBPartsCellElectionCharacterDelegate.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

const char* const kSource = "Classes/ccb/parts/election/cell/CCBPartsCellElectionCharacter";

void setText(CCLabelTTF* label, const char* format, int value) {
  // A label is null until the layout has bound it, so the row setters can pass their members
  // without checking them.
  if (!label) return;
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  label->setString(text);
}

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

CCBPartsCellElectionCharacter::~CCBPartsCellElectionCharacter() = default;

CCBPartsCellElectionCharacter* CCBPartsCellElectionCharacter::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCellElectionCharacter>(parent, reader);
}

CCBPartsCellElectionCharacter* CCBPartsCellElectionCharacter::createFromCCB() {
  // Null when the layout does not load or its root is of another class; the caller has to check.
  return dynamic_cast<CCBPartsCellElectionCharacter*>(
      Util::loadCustomParts(kLayoutName, CCBPartsCellElectionCharacterBuilderLoader::loader()));
}

bool CCBPartsCellElectionCharacter::init() { return CCNode::init(); }
void CCBPartsCellElectionCharacter::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsCellElectionCharacter::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                             const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsCellElectionCharacter::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Names meant for another target are left alone, so only a layout that names this cell as the
  // target gets its handler.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedHeart:")) return cccontrol_selector(&CCBPartsCellElectionCharacter::pressedHeart);
  return nullptr;
}

bool CCBPartsCellElectionCharacter::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  // The result of bindMember is passed on as it is: a known name whose node could not be bound
  // also answers false.
  if (isMemberName(name, "ccbSpriteBadge_")) return bindMember(m_spriteBadge, node, kSource);
  if (isMemberName(name, "ccbLabelRank_")) return bindMember(m_labelRank, node, kSource);
  if (isMemberName(name, "ccbLabelVote_")) return bindMember(m_labelVote, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_labelName, node, kSource);
  if (isMemberName(name, "ccbLabelBefore_")) return bindMember(m_labelBefore, node, kSource);
  if (isMemberName(name, "ccbNodeIcon_")) return bindMember(m_nodeIcon, node, kSource);
  if (isMemberName(name, "ccbNodeGray_")) return bindMember(m_nodeGray, node, kSource);
  if (isMemberName(name, "ccbButtonHeart_")) return bindMember(m_buttonHeart, node, kSource);
  return false;
}

void CCBPartsCellElectionCharacter::showBadge(int rank, int before) {
  // Kept even when there is no sprite, so getBadgeImage still tells which badge the row chose.
  m_badgeImage = CCBPartsElectionPlate::badgeImage(rank, before);
  if (!m_spriteBadge) return;
  Zorvik::CCB::Parts::showLookedUpImage(m_spriteBadge.get(), m_badgeImage.c_str());
  // An earlier setDailyCellData, setSortView or setResult may have hidden the sprite, so it is
  // shown again here.
  m_spriteBadge->setVisible(true);
}

void CCBPartsCellElectionCharacter::showCommon(const ElectionCommon::ElectionCellCharacter& row) {
  // setRankView and pressedHeart work from this copy, so a row setter has to run before either of
  // them means anything.
  m_row = row;
  // Taken off for each new row, so a reused cell does not keep the cover of the student it showed
  // before. For the same reason setRankView has to come after the row setter.
  show(m_nodeGray.get(), false);
  if (m_labelName) m_labelName->setString(row.character.name);
  if (m_nodeIcon) ElectionCharaIcon::placeIn(m_nodeIcon.get(), row.characterId);
}

void CCBPartsCellElectionCharacter::setCellData(const ElectionCommon::ElectionCellCharacter& row, bool hideVotes) {
  showCommon(row);
  // This makes the badge visible, so setSortView and setResult(true), which hide it, have to be
  // called after this method.
  showBadge(row.rank, row.beforeRank);
  setText(m_labelRank.get(), "%d位", row.rank);
  if (hideVotes) {
    if (m_labelVote) m_labelVote->setString("現在???票");
  } else {
    setText(m_labelVote.get(), "現在%d票", row.point);
  }
  // The day before's rank belongs to the daily row only; a cell that last showed one would
  // otherwise keep it.
  show(m_labelBefore.get(), false);
}

void CCBPartsCellElectionCharacter::setDailyCellData(const ElectionCommon::ElectionCellCharacter& row, bool showHeart) {
  showCommon(row);
  // Ranks start at 1, so 0 or -1 means there was no rank the day before, and both the badge and
  // the "(前日...)" label go away.
  const bool hadRank = row.oldDailyRank >= 1;
  if (hadRank) {
    // The current rank given to the badge is at least 1: a dailyRank of 0 after an old rank of 5
    // is compared as 1 against 5.
    showBadge(std::max(row.dailyRank, 1), row.oldDailyRank);
    setText(m_labelBefore.get(), "(前日%d位)", row.oldDailyRank);
  } else {
    // Emptied so that getBadgeImage does not report the badge of the row shown before.
    m_badgeImage.clear();
  }
  show(m_spriteBadge.get(), hadRank);
  show(m_labelBefore.get(), hadRank);
  setText(m_labelRank.get(), "%d位", row.dailyRank);
  show(m_labelVote.get(), false);
  // Set both ways, so showHeart true also brings back a heart that an earlier daily row had
  // hidden.
  show(m_buttonHeart.get(), showHeart);
}

void CCBPartsCellElectionCharacter::setRankView() {
  // Rank 20 stays clear and 21 is covered. The rank comes from the kept row and is the overall
  // one, so after setDailyCellData this call would replace the daily rank in the label.
  show(m_nodeGray.get(), m_row.rank > ElectionScreenRules::kShownRankLimit);
  setText(m_labelRank.get(), "%d位", m_row.rank);
}

void CCBPartsCellElectionCharacter::setSortView() {
  // Nothing in this class makes the rank and vote labels visible again, nor does it restore the
  // name's font size, so a cell put in this view stays in it even when a row setter runs
  // afterwards.
  show(m_spriteBadge.get(), false);
  show(m_labelRank.get(), false);
  show(m_labelVote.get(), false);
  show(m_labelBefore.get(), false);
  if (m_labelName) m_labelName->setFontSize(kSortNameFontSize);
}

void CCBPartsCellElectionCharacter::setResult(bool announced) {
  // Recorded before the button is checked, so getHeartImage answers without a bound button too.
  m_heartImage = announced ? kHeartResult : kHeartVote;
  if (m_buttonHeart) Zorvik::CCB::Parts::setButtonImageForAllStates(m_buttonHeart.get(), m_heartImage.c_str());
  // This only ever hides: with announced false the badge stays as the row setter left it.
  if (announced) show(m_spriteBadge.get(), false);
}

// The visible cover itself is the state; without a bound cover the cell counts as not greyed.
bool CCBPartsCellElectionCharacter::isGreyed() const { return m_nodeGray && m_nodeGray->isVisible(); }

void CCBPartsCellElectionCharacter::pressedHeart(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The delegate receives the whole kept row and not just an id; without a delegate the press does
  // nothing.
  if (m_delegate) m_delegate->pressedCellHeart(m_row);
}
