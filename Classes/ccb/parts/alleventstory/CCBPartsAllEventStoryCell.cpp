// @file One story of an event's archive list.
#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryCell.h"

#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryCellDelegate.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCScrollView.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one story row and reports presses on it. The layout binds the label, the balloon node and
// two buttons; setData then copies the row and picks which button is visible from isRelease. A
// press first saves how far the surrounding list is scrolled and then calls the delegate, choosing
// the call by the same isRelease flag, so the visible button and the action agree.
const char* const kSource = "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryCell";

// The scroll view the cell lies in; null outside one.
CCScrollView* enclosingScrollView(CCNode* node) {
  // The walk starts at the parent and stops at the nearest scroll view; a null node skips the loop
  // and gives null.
  for (CCNode* up = node ? node->getParent() : nullptr; up; up = up->getParent()) {
    if (auto* view = dynamic_cast<CCScrollView*>(up)) return view;
  }
  return nullptr;
}

}  // namespace

CCBPartsAllEventStoryCell::~CCBPartsAllEventStoryCell() = default;

CCBPartsAllEventStoryCell* CCBPartsAllEventStoryCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsAllEventStoryCell>(parent, reader);
}

CCBPartsAllEventStoryCell* CCBPartsAllEventStoryCell::createFromCCB() {
  return dynamic_cast<CCBPartsAllEventStoryCell*>(
      Util::loadCustomParts("CCBPartsAllEventStoryCell", CCBPartsAllEventStoryCellBuilderLoader::loader()));
}

bool CCBPartsAllEventStoryCell::init() { return CCNode::init(); }

void CCBPartsAllEventStoryCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // The layout names its buttons by this class name, so their loader has to be in the reader's
  // library for them to be built.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsAllEventStoryCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsAllEventStoryCell::pressed);
  return nullptr;
}

bool CCBPartsAllEventStoryCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelTitle_")) return bindMember(m_labelTitle, node, kSource);
  if (isMemberName(name, "ccbNodeBalloon_")) return bindMember(m_balloonNode, node, kSource);
  if (isMemberName(name, "ccbPlayButton_")) return bindMember(m_playButton, node, kSource);
  if (isMemberName(name, "ccbReleaseButton_")) return bindMember(m_releaseButton, node, kSource);
  if (isMemberName(name, "ccbInnerBackGround_")) return bindMember(m_innerBackGround, node, kSource);
  return false;
}

void CCBPartsAllEventStoryCell::setData(const TAllEventStoryCellData& data) {
  // The copy comes first because balloonImage() below reads m_data.isRelease, not the argument.
  m_data = data;
  setTag(data.novelId);
  if (m_labelTitle) m_labelTitle->setString(data.title.c_str());
  // Exactly one of the two buttons is visible: play for a released story, release for a locked
  // one.
  if (m_playButton) m_playButton->setVisible(data.isRelease);
  if (m_releaseButton) m_releaseButton->setVisible(!data.isRelease);
  if (!m_balloonNode) return;
  // The old balloon goes before the new texture is requested, so a failed load leaves the node
  // empty instead of showing the balloon of the previous state.
  m_balloonNode->removeAllChildren();
  if (CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(balloonImage(), true)) {
    m_balloonNode->addChild(CCSprite::createWithTexture(texture));
  }
}

void CCBPartsAllEventStoryCell::pressed(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (CCScrollView* view = enclosingScrollView(this); view && view->getContainer()) {
    Data::GameDataManager* data = Data::GameDataManager::sharedManager();
    Data::EventStorySelectGameData record;
    // The record is read, changed and written back whole, so its other fields, such as the value
    // the top list stores there, are kept.
    data->getEventStorySelectGameData(&record);
    // The scroll offset is the y position of the view's container, not of this cell.
    record.position = view->getContainer()->getPositionY();
    data->setEventStorySelectGameData(&record);
  }
  // Saving the position does not depend on a delegate; without one the press ends here.
  if (!m_delegate) return;
  if (m_data.isRelease) {
    m_delegate->pressedNovel(m_data.novelId);
  } else {
    m_delegate->pressedRelease(m_data.novelId);
  }
}
