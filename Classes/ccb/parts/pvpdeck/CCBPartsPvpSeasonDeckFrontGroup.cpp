// @file The season front group board.
#include "Classes/ccb/parts/pvpdeck/CCBPartsPvpSeasonDeckFrontGroup.h"

#include <string>

#include "Classes/ccb/parts/pvpdeck/CCBPartsPvpSeasonDeckFrontGroupDelegate.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbnailDeckFront.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Extends the front group board with one support thumb per group and the crown lock buttons.
// Binding, drawing and taps go through the base class first or last, depending on the step: member
// names are tried here before the base, while setDeckData lets the base draw the front cards
// before the support cards are filled. Support thumbs report taps through the base's
// singleTapFromThumb, and crown locks through the season delegate.
constexpr const char* kSource = "CCBPartsPvpSeasonDeckFrontGroup.cpp";
}  // namespace

CCBPartsPvpSeasonDeckFrontGroup* CCBPartsPvpSeasonDeckFrontGroup::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsPvpSeasonDeckFrontGroup>(parent, reader);
}

CCBPartsPvpSeasonDeckFrontGroup::~CCBPartsPvpSeasonDeckFrontGroup() { m_seasonDelegate = nullptr; }

void CCBPartsPvpSeasonDeckFrontGroup::onLoadCCB(CCNode* parent, CCBReader* reader) {
  // The support thumbs are CCBPartsThumb tiles as well, so the base's loader registration covers
  // them.
  CCBPartsPvpDeckFrontGroup::onLoadCCB(parent, reader);
}

SEL_CCControlHandler CCBPartsPvpSeasonDeckFrontGroup::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "pressedCrownLock:")) return nullptr;
  return cccontrol_selector(&CCBPartsPvpSeasonDeckFrontGroup::pressedCrownLock);
}

bool CCBPartsPvpSeasonDeckFrontGroup::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target == this && name) {
    for (int group = 1; group <= kGroups; ++group) {
      const std::string member = "ccbPartsSupportThumb" + std::to_string(group) + "_";
      if (isMemberName(name, member.c_str())) {
        return bindMember(m_supportThumbs[static_cast<size_t>(group - 1)], node, kSource);
      }
    }
  }
  // Reached for the front group's own names; without this call its leaders and thumbs would stay
  // unbound.
  return CCBPartsPvpDeckFrontGroup::onAssignCCBMemberVariable(target, name, node);
}

CCBPartsThumb* CCBPartsPvpSeasonDeckFrontGroup::getSupportThumb(int group) const {
  return group >= 1 && group <= kGroups ? m_supportThumbs[static_cast<size_t>(group - 1)].get() : nullptr;
}

void CCBPartsPvpSeasonDeckFrontGroup::setDeckData(const std::vector<Work::PvpDeckCard>& mainCards,
                                                  const std::vector<Work::PvpDeckCard>& supportCards) {
  // This overload hides the one-argument version, hence the qualified call. It also refreshes the
  // partner id and empties the front tiles.
  CCBPartsPvpDeckFrontGroup::setDeckData(mainCards);
  for (int group = 1; group <= kGroups; ++group) {
    CCBPartsThumb* thumb = getSupportThumb(group);
    if (!thumb) continue;
    thumb->setTag(group);  // a tap on it names its group
    thumb->createCcbCard("", 0);
    thumb->setDelegate(this);
    thumb->openDetail = false;
  }
  for (const Work::PvpDeckCard& card : supportCards) {
    // Only dispNo picks the tile; a value outside 1 to 5 gives null and the record is skipped. If
    // two records name the same group, the later one stays.
    CCBPartsThumb* thumb = getSupportThumb(card.dispNo);
    if (!thumb) continue;
    thumb->createCcbCard(card.userCard.userCardId, static_cast<unsigned int>(card.userCard.cardId));
    thumb->setIUserCard(card.userCard, 0);
    thumb->setStatusType(getStatusType());
  }
}

void CCBPartsPvpSeasonDeckFrontGroup::setSeasonDelegate(CCBPartsPvpSeasonDeckFrontGroupDelegate* delegate) {
  m_seasonDelegate = delegate;
  // The same object is stored twice: the base uses its pointer for group taps, this class its own
  // for crown locks. Calling setDelegate alone would leave the locks without a receiver.
  setDelegate(delegate);
}

void CCBPartsPvpSeasonDeckFrontGroup::pressedCrownLock(CCObject* sender, CCControlEvent /*event*/) {
  // The button's tag is the lock number, so it must be set in the layout.
  auto* button = dynamic_cast<CCNode*>(sender);
  if (button && m_seasonDelegate) m_seasonDelegate->pressedCrownLock(button->getTag());
}
