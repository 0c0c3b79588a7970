// @file The player's raid points as up to five marks.
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellRaidPoint.h"

#include <algorithm>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/popup/container/ItemUseStock.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellRaidPointDelegate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows a point count as a row of marks and passes button taps to a delegate. The layout's
// numbered mark nodes are bound into one array, which setRaidPoint then walks to show or hide
// them. The count itself is not stored, so it must be set after loading and again whenever it
// changes.
const char* const kSource = "Classes/ccb/parts/raid/cell/CCBPartsRaidCellRaidPoint";
}  // namespace

CCBPartsRaidCellRaidPoint* CCBPartsRaidCellRaidPoint::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidCellRaidPoint>(parent, reader);
}

CCBPartsRaidCellRaidPoint* CCBPartsRaidCellRaidPoint::createFromCCB() {
  return dynamic_cast<CCBPartsRaidCellRaidPoint*>(
      Util::loadCustomParts(kLayoutName, CCBPartsRaidCellRaidPointBuilderLoader::loader()));
}

void CCBPartsRaidCellRaidPoint::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (library) library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsRaidCellRaidPoint::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "buttonClicked:")) return cccontrol_selector(&CCBPartsRaidCellRaidPoint::buttonClicked);
  return nullptr;
}

bool CCBPartsRaidCellRaidPoint::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNode_")) return bindMember(ccbNode_, node, kSource);
  int slot = 0;
  // One pattern covers the numbered mark names. The slot is used only after a match and indexes
  // m_marks directly, so it must stay within 0 to 4.
  if (ItemUseStock::slotOfMember(name, "ccbRaidPoint%d_", kMarkCount, &slot)) {
    return bindMember(m_marks[slot], node, kSource);
  }
  return false;
}

void CCBPartsRaidCellRaidPoint::setRaidPoint(int points) {
  // Points above the number of marks are capped: 7 shows all five, 3 shows slots 0 to 2 and hides
  // 3 and 4. Zero or a negative count hides them all.
  const int shown = std::min(points, kMarkCount);
  for (int i = 0; i < kMarkCount; ++i) {
    if (m_marks[i]) m_marks[i]->setVisible(i < shown);
  }
}

void CCBPartsRaidCellRaidPoint::buttonClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Without a delegate the tap is ignored. The pointer is not retained, so an owner that goes
  // first must reset it with setDelegate(nullptr).
  if (m_delegate) m_delegate->buttonClicked(this);
}
