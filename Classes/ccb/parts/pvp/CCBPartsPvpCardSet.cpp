// @file The PvP top's leader-card viewer.
#include "Classes/ccb/parts/pvp/CCBPartsPvpCardSet.h"

#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/ccb/parts/common/CCBPartsCardFull.h"
#include "Classes/ccb/parts/pvp/CCBPartsPageControl.h"
#include "Classes/core/Util.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControl.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows a deck's leader cards one at a time. Entering the scene loads the active deck's list,
// setLeaderCards stores it and starts at the first card, and each accepted tap moves one card on.
// The list and m_index are the shared state: showCurrent draws the card from them, and the page
// dots are told the same index, so the two must be updated together.
const char* const kSource = "Classes/ccb/parts/pvp/CCBPartsPvpCardSet";
}  // namespace

CCBPartsPvpCardSet::~CCBPartsPvpCardSet() = default;

CCBPartsPvpCardSet* CCBPartsPvpCardSet::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpCardSet>(parent, reader);
}

CCBPartsPvpCardSet* CCBPartsPvpCardSet::createFromCCB() {
  return dynamic_cast<CCBPartsPvpCardSet*>(Util::loadCustomParts(kLayout, CCBPartsPvpCardSetBuilderLoader::loader()));
}

// Nested custom parts are created by loaders looked up by class name, so the reader's library has
// to know both before it meets those nodes.
void CCBPartsPvpCardSet::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader(CCBPartsPageControl::kLayout, CCBPartsPageControlBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsCardFull", CCBPartsCardFullBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsPvpCardSet::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsPvpCardSet::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "cardClicked:")) return nullptr;
  return cccontrol_selector(&CCBPartsPvpCardSet::cardClicked);
}

bool CCBPartsPvpCardSet::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsPageControl_")) return bindMember(m_pageControl, node, kSource);
  if (isMemberName(name, "ccbSpriteCard_")) return bindMember(m_cardSprite, node, kSource);
  if (isMemberName(name, "cccontrolCard_")) return bindMember(m_cardControl, node, kSource);
  if (isMemberName(name, "ccbPartsCardFull_")) return bindMember(m_card, node, kSource);
  return false;
}

// Entering again reloads the active deck, which picks up a changed deck but also returns to the
// first leader.
void CCBPartsPvpCardSet::onEnter() {
  CCNode::onEnter();
  setLeaderCards(Work::PvpDeckWork::getLeaderCardList(Work::PvpDeckWork::getActiveDeckNumber()));
}

// An empty list sets the page size to 0 and leaves the card as it was, since showCurrent then does
// nothing.
void CCBPartsPvpCardSet::setLeaderCards(std::vector<std::string> userCardIds) {
  m_leaders = std::move(userCardIds);
  m_index = 0;
  showCurrent();
  if (m_pageControl) {
    m_pageControl->setPageSize(static_cast<unsigned>(m_leaders.size()));
    m_pageControl->changeCurrentPage(0);
  }
}

void CCBPartsPvpCardSet::showCurrent() {
  // The index test also covers the empty list, where index 0 is not below count 0.
  if (!m_card || m_index >= getCount()) return;
  m_card->createCardWithUserCardIdToDetailCardData(m_leaders[static_cast<size_t>(m_index)].c_str());
}

void CCBPartsPvpCardSet::cardClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // A tap during the move would start the jump from a half-way position, and the card would come
  // to rest off its place. The test for an empty list also keeps the modulo below from dividing by
  // zero.
  if (!m_card || m_card->isDownloading() || m_card->numberOfRunningActions() > 0 || m_leaders.empty()) return;
  // The jump is immediate and the action undoes exactly the same distance: from x 100 the card
  // goes to 150 and slides back to 100.
  m_card->setPositionX(m_card->getPositionX() + kJumpDistance);
  m_card->runAction(CCMoveBy::create(kReturnDuration, CCPoint(-kJumpDistance, 0)));
  // Wraps round: with 3 leaders, index 2 is followed by 0. A single leader stays at 0 and is shown
  // again.
  m_index = (m_index + 1) % getCount();
  showCurrent();
  if (m_pageControl) m_pageControl->changeCurrentPage(static_cast<unsigned>(m_index));
}
