// @file The room deck.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothDeck.h"

#include <string>

#include "Classes/ccb/parts/miniVoth/CCBPartsVothDeckContainer.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Drives the deck part through its in and out timelines and relays requests from the container
// inside its scroll view to its own delegate. onLoadCCB hooks up the animation manager and the
// container's loader, the first onEnter sizes the view and starts listening, and finished
// timelines move m_state on. m_pending links the three request methods: opening the list or the
// room sets it, and a reported release clears it.
const char* const kSource = "CCBPartsVothDeck";

}  // namespace

CCBPartsVothDeck::~CCBPartsVothDeck() {
  // The manager may have been given another delegate since onLoadCCB, so it is detached only while
  // it still points here.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
  if (CCBPartsVothDeckContainer* container = getDeckContainer()) container->setDelegate(nullptr);
  m_delegate = nullptr;
}

CCBPartsVothDeck* CCBPartsVothDeck::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothDeck>(parent, reader);
}

CCBPartsVothDeck* CCBPartsVothDeck::createFromCCB() {
  return dynamic_cast<CCBPartsVothDeck*>(Util::loadCustomParts(kLayout, CCBPartsVothDeckBuilderLoader::loader()));
}

void CCBPartsVothDeck::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
  // Registered while this layout is being read, so that a nested container layout is built as its
  // own class and getDeckContainer can cast to it.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader(CCBPartsVothDeckContainer::kLayout,
                                                         CCBPartsVothDeckContainerBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsVothDeck::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothDeck::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsVothDeck::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_scrollView, node, kSource);
  return false;
}

CCBPartsVothDeckContainer* CCBPartsVothDeck::getDeckContainer() const {
  return m_scrollView ? dynamic_cast<CCBPartsVothDeckContainer*>(m_scrollView->getContainer()) : nullptr;
}

void CCBPartsVothDeck::onEnter() {
  CCNode::onEnter();
  if (m_entered) return;
  m_entered = true;
  if (m_scrollView && ScreenConst::isTallScreen()) {
    // The view grows downwards; its top stays where the layout put it.
    CCSize size = m_scrollView->getViewSize();
    // For example, a view 500 high at y 100 becomes 564 high at y 36, and its top edge stays at
    // 600.
    size.height += kTallExtra;
    m_scrollView->setViewSize(size);
    m_scrollView->setPositionY(m_scrollView->getPositionY() - kTallExtra);
  }
  if (CCBPartsVothDeckContainer* container = getDeckContainer()) container->setDelegate(this);
  m_state = kStateEntering;
}

void CCBPartsVothDeck::onEnterTransitionDidFinish() {
  CCNode::onEnterTransitionDidFinish();
  // The container scrolled to its top while the children entered, before onEnter made the view
  // taller. With content 1200 high the lowest offset was 500 - 1200 = -700 and is now 564 - 1200 =
  // -636, so it is set again here.
  if (m_scrollView) m_scrollView->setContentOffset(m_scrollView->minContainerOffset(), false);
}

void CCBPartsVothDeck::completedAnimationSequenceNamed(const char* name) {
  const std::string timeline = name ? name : "";
  if (timeline == "in") {
    m_state = kStateShown;
    return;
  }
  if (timeline != "out") return;
  m_state = kStateGone;
  // Removal can destroy this object, so the state is written before it and nothing follows it.
  removeFromParent();
}

void CCBPartsVothDeck::playOutAnime() {
  m_state = kStateLeaving;
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("out");
}

void CCBPartsVothDeck::editDeckCharacter() {
  if (m_state == kStateEntering || m_state == kStateLeaving || m_pending) return;
  // Set before the delegate runs, so a second tap arriving during that call is dropped.
  m_pending = true;
  if (m_delegate) m_delegate->showCharacterList();
}

void CCBPartsVothDeck::showRoomView(int deckNo) {
  if (m_pending) return;
  m_pending = true;
  if (m_delegate) m_delegate->showRoomView(deckNo);
}

void CCBPartsVothDeck::releasedCharacterInDeckNo(int deckNo) {
  // Cleared first, so the delegate can already start a new request from inside this call.
  m_pending = false;
  if (m_delegate) m_delegate->releasedCharacterInDeckNo(deckNo);
}
