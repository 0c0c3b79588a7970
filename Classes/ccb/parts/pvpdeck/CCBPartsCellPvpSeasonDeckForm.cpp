// @file The page of one season PvP deck.
#include "Classes/ccb/parts/pvpdeck/CCBPartsCellPvpSeasonDeckForm.h"

#include "Classes/ccb/parts/pvpdeck/CCBPartsPvpDeckBackGroup.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsPvpSeasonDeckFrontGroup.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCScale9Sprite.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Fits the deck page to a season deck by swapping in the season front group and leaving the rest
// to the base class. During layout loading the group's loader is registered and the group is bound
// into the base's front-group field. updateList() then hands it the front and support cards and
// makes this page its delegate, so a crown lock tap travels from group to page to season delegate.
constexpr const char* kSource = "CCBPartsCellPvpSeasonDeckForm.cpp";
}  // namespace

CCBPartsCellPvpSeasonDeckForm* CCBPartsCellPvpSeasonDeckForm::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCellPvpSeasonDeckForm>(parent, reader);
}

CCBPartsCellPvpSeasonDeckForm* CCBPartsCellPvpSeasonDeckForm::createFromCCB() {
  return dynamic_cast<CCBPartsCellPvpSeasonDeckForm*>(
      Util::loadCustomParts(kSeasonLayout, CCBPartsCellPvpSeasonDeckFormBuilderLoader::loader()));
}

void CCBPartsCellPvpSeasonDeckForm::onLoadCCB(CCNode* parent, CCBReader* reader) {
  CCBPartsCellPvpDeckForm::onLoadCCB(parent, reader);
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader(CCBPartsPvpSeasonDeckFrontGroup::kSeasonLayout,
                                                         CCBPartsPvpSeasonDeckFrontGroupBuilderLoader::loader());
}

bool CCBPartsCellPvpSeasonDeckForm::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // The season layout uses its own member name, but the group lands in the inherited m_frontGroup,
  // so base code working on that field reaches it too.
  if (target == this && isMemberName(name, "ccbPartsPvpSeasonDeckFrontGroup_")) {
    return bindMember(m_frontGroup, node, kSource);
  }
  return CCBPartsCellPvpDeckForm::onAssignCCBMemberVariable(target, name, node);
}

void CCBPartsCellPvpSeasonDeckForm::updateList() {
  if (!m_deck) return;
  // The inherited field has the plain group's type, and support cards need the season type. If the
  // cast fails, the front cards are skipped and the rest of the page is still refreshed.
  if (auto* front = dynamic_cast<CCBPartsPvpSeasonDeckFrontGroup*>(m_frontGroup.get())) {
    front->setDeckData(m_deck->frontCards, m_deck->supportCards);
    front->setSeasonDelegate(this);
  }
  if (m_backGroup) m_backGroup->setDeckData(m_deck->backCards);
  updateActiveInfo();
  showName(m_deck->name);
  showNumbers();
}

void CCBPartsCellPvpSeasonDeckForm::setSeasonDelegate(CCBPartsCellPvpSeasonDeckFormDelegate* delegate) {
  m_seasonDelegate = delegate;
  // The base keeps its own delegate pointer for names and group taps. Calling setDelegate() alone
  // would leave crown lock taps without a receiver.
  setDelegate(delegate);
}

void CCBPartsCellPvpSeasonDeckForm::pressedCrownLock(int lockNumber) {
  if (m_seasonDelegate) m_seasonDelegate->pressedCrownLock(lockNumber);
}

int CCBPartsCellPvpSeasonDeckForm::currentStatusType() const {
  return Data::GameDataManager::sharedManager()->getCardThumbStatusType();
}
