// @file The battle-point item-use panel.
#include "Classes/ccb/parts/popup/pvp/CCBPartsContainerPvpSelectItem.h"

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugePvp.h"
#include "Classes/ccb/parts/popup/pvp/CCBPartsContainerPvpSelectItemDelegate.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupPanels.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using namespace Zorvik::CCB::Parts;

// Supplies what sets the battle-point panel apart from the two-slot item panel it derives from:
// its gauge, its opening value and its delegate. makePanel loads the layout, hands over the popup
// and the delegate, then starts the panel at the player's current points. The base class reaches
// this code through the overridden hooks, showValue for the gauge and tellDelegate for the owner.
CCBPartsContainerPvpSelectItem* CCBPartsContainerPvpSelectItem::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsContainerPvpSelectItem>(parent, reader);
}

CCNode* CCBPartsContainerPvpSelectItem::makePanel(const PopupPanelArgs& args) {
  // The cast gives null both when loading fails and when the loaded node is of another class.
  auto* panel = dynamic_cast<CCBPartsContainerPvpSelectItem*>(
      Util::loadCustomParts("CCBPartsContainerPvpSelectItem", CCBPartsContainerPvpSelectItemBuilderLoader::loader()));
  if (!panel) return nullptr;
  // The popup and the delegate are set before initSetting, so they are already in place for
  // whatever it triggers.
  panel->setPopupMaster(args.popup);
  panel->setDelegate(args.pvpSelectItemDelegate);
  panel->initSetting(Work::MyUserWork().getNowPvpPoint(), args.flag2);
  return panel;
}

CCBPartsContainerPvpSelectItem::~CCBPartsContainerPvpSelectItem() { m_delegate = nullptr; }

void CCBPartsContainerPvpSelectItem::onLoadCCB(CCNode* parent, CCBReader* reader) {
  CCBPartsContainerTwoSlotSelectItem::onLoadCCB(parent, reader);
  if (reader) reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsGaugePvp", CCBPartsGaugePvpBuilderLoader::loader());
}

bool CCBPartsContainerPvpSelectItem::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // The spelling of this name must match the layout's; if only one side changes, the gauge is no
  // longer bound here and showValue does nothing.
  if (target == this && isMemberName(name, "ccbPartsGaguePvp_")) return bindMember(m_gauge, node, sourceName());
  return CCBPartsContainerTwoSlotSelectItem::onAssignCCBMemberVariable(target, name, node);
}

void CCBPartsContainerPvpSelectItem::showValue(int value) {
  // Negative values become 0 before the cast, since -1 as an unsigned int would turn into a huge
  // point count.
  if (m_gauge) m_gauge->setPoint(static_cast<unsigned int>(value < 0 ? 0 : value));
}

void CCBPartsContainerPvpSelectItem::tellDelegate(int itemId, int count) {
  if (m_delegate) m_delegate->selectUseItemId(itemId, count);
}
