// @file The map-move pop-up.
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapMovePopup.h"

#include <algorithm>
#include <cstring>

#include "Classes/ccb/parts/cell/schoolmap/CCBPartsCellSchoolMapMoveList.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupContainer.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapMovePopupDelegate.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScrollView.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Builds a scrolling list of map cells inside a pop-up read from a layout and runs its way in and
// out. Loading hooks the animation manager, entering the scene plays the sound and the opening
// timeline, and a cell press goes straight to the delegate. The footer button starts the way out;
// the end of that timeline schedules leave, which removes the node and then reports the close.
// Once m_leaving is set it stays set, so later presses do nothing.
const char* const kSource = "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapMovePopup";

}  // namespace

CCBPartsSchoolMapMovePopup::CCBPartsSchoolMapMovePopup() = default;

CCBPartsSchoolMapMovePopup::~CCBPartsSchoolMapMovePopup() {
  // Undoes the setDelegate(this) of onLoadCCB, so the manager is not left pointing at a destroyed
  // node.
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
  m_delegate = nullptr;
}

CCBPartsSchoolMapMovePopup* CCBPartsSchoolMapMovePopup::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSchoolMapMovePopup>(parent, reader);
}

CCBPartsSchoolMapMovePopup* CCBPartsSchoolMapMovePopup::createFromCCB() {
  return dynamic_cast<CCBPartsSchoolMapMovePopup*>(
      Util::loadCustomParts(kLayout, CCBPartsSchoolMapMovePopupBuilderLoader::loader()));
}

void CCBPartsSchoolMapMovePopup::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsPopupContainer", CCBPartsPopupContainerBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsCellSchoolMapMoveList::kLayout, CCBPartsCellSchoolMapMoveListBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsSchoolMapMovePopup::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsSchoolMapMovePopup::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedFooterButton:")) {
    return cccontrol_selector(&CCBPartsSchoolMapMovePopup::pressedFooterButton);
  }
  return nullptr;
}

bool CCBPartsSchoolMapMovePopup::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbFooterButton")) return bindMember(m_footerButton, node, kSource);
  if (isMemberName(name, "ccbScrollView")) return bindMember(m_scrollView, node, kSource);
  if (isMemberName(name, "ccbTouchMask")) return bindMember(m_touchMask, node, kSource);
  if (isMemberName(name, "ccbScreenMask")) return bindMember(m_screenMask, node, kSource);
  if (isMemberName(name, "ccbNodePopup")) return bindMember(m_nodePopup, node, kSource);
  return false;
}

void CCBPartsSchoolMapMovePopup::setMapList(const std::vector<int>& mapIds) {
  // Without a scroll view the call changes nothing: m_cells keeps what it held.
  if (!m_scrollView || !m_scrollView->getContainer()) {
    CCLogError("school-map move pop-up: no scroll view for the map list");
    return;
  }
  CCNode* container = m_scrollView->getContainer();
  // A second call replaces the list, so the old cells leave the container before their plain
  // pointers are dropped.
  for (CCBPartsCellSchoolMapMoveList* cell : m_cells) cell->removeFromParentAndCleanup(true);
  m_cells.clear();
  std::vector<CCBPartsCellSchoolMapMoveList*> made;
  float height = 0;
  for (const int mapId : mapIds) {
    CCBPartsCellSchoolMapMoveList* cell = CCBPartsCellSchoolMapMoveList::createFromCCB();
    // A cell that fails to load leaves no gap, because only the cells made count towards the
    // height.
    if (!cell) continue;
    cell->setMapData(mapId);
    cell->setDelegate(this);
    made.push_back(cell);
    height += cell->getContentSize().height;
  }
  // The y axis points up, so cells are placed downwards from the top of the content, which is at
  // least as tall as the view. Three cells of 100 in a view of 400 get y 300, 200 and 100; in a
  // view of 250 the total is 300 and they get 200, 100 and 0.
  const CCSize view = m_scrollView->getViewSize();
  const float total = std::max(height, view.height);
  float top = total;
  for (CCBPartsCellSchoolMapMoveList* cell : made) {
    top -= cell->getContentSize().height;
    cell->setPosition(ccp(0, top));
    container->addChild(cell);
    m_cells.push_back(cell);
  }
  m_scrollView->setContentSize(CCSize(view.width, total));
  // Brings the top of the content to the top of the view: a view of 250 and a total of 300 give
  // -50, while a short list gives 0.
  m_scrollView->setContentOffset(ccp(0, view.height - total), false);
}

void CCBPartsSchoolMapMovePopup::onEnter() {
  CCNode::onEnter();
  SoundManager::sharedSoundManager()->playSe(kOpenSe, false);
  play(kSceneIn);
}

void CCBPartsSchoolMapMovePopup::play(const char* timeline) {
  if (m_animationManager && m_animationManager->hasSequenceNamed(timeline)) {
    m_animationManager->runAnimationsForSequenceNamed(timeline);
    return;
  }
  // A layout without the timeline ends the way out at once.
  if (std::strcmp(timeline, kSceneOut) == 0) completedAnimationSequenceNamed(kSceneOut);
}

void CCBPartsSchoolMapMovePopup::pressedFooterButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_leaving) return;
  // Set before play, which may report the end of the way out before it returns.
  m_leaving = true;
  play(kSceneOut);
}

void CCBPartsSchoolMapMovePopup::pressedMoveListCell(int mapId) {
  if (m_leaving) return;
  if (m_delegate) m_delegate->pressedMoveMap(mapId);
}

void CCBPartsSchoolMapMovePopup::completedAnimationSequenceNamed(const char* name) {
  // The end of the way in arrives here too and must not close the pop-up.
  if (!name || std::strcmp(name, kSceneOut) != 0) return;
  // Not from inside the animation manager's own call: it belongs to this node.
  scheduleOnce(schedule_selector(&CCBPartsSchoolMapMovePopup::leave), 0);
}

void CCBPartsSchoolMapMovePopup::leave(float /*dt*/) {
  // Removal can release the last reference to this node, so the delegate is copied first and no
  // member is touched afterwards.
  CCBPartsSchoolMapMovePopupDelegate* delegate = m_delegate;
  removeFromParentAndCleanup(true);
  if (delegate) delegate->closedMovePopup();
}
