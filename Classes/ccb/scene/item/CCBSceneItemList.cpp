// @file The item list screen (scene 10200).
#include "Classes/ccb/scene/item/CCBSceneItemList.h"

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/common/CCBScenePartsFooter.h"
#include "Classes/ccb/parts/common/CCBScenePartsHeader.h"
#include "Classes/ccb/parts/list/CCBPartsListItem.h"
#include "Classes/core/ScreenConst.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

namespace Zorvik {
namespace CCB {
namespace Scene {

namespace {

// Shows the player's items and keeps the empty message and the header's points in step with them.
// The layout reader binds the nodes, and binding the list also makes this scene its delegate. From
// then on the list calls setItemMessage and the two header setters, while onEnter sets the message
// once by itself.
const char* const kSource = "jni/../../Classes/ccb/scene/item/CCBSceneItemList";

}  // namespace

using Parts::bindMember;
using Parts::isMemberName;

CCBSceneItemList* CCBSceneItemList::create(CCNode* parent, CCBReader* reader) {
  return Parts::createPart<CCBSceneItemList>(parent, reader);
}

bool CCBSceneItemList::init() { return CCLayer::init(); }

void CCBSceneItemList::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (!library) return;
  // The reader finds custom classes by these names, so each must match the class name used in the
  // layout.
  library->registerCCNodeLoader("CCBNodeItemList", Parts::List::CCBPartsListItemBuilderLoader::loader());
  library->registerCCNodeLoader("CCBScenePartsFooter", Parts::CCBScenePartsFooterBuilderLoader::loader());
  library->registerCCNodeLoader("CCBScenePartsHeader", Parts::CCBScenePartsHeaderBuilderLoader::loader());
}

SEL_MenuHandler CCBSceneItemList::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBSceneItemList::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBSceneItemList::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "tableView")) {
    const bool bound = bindMember(tableView, node, kSource);
    // Without the delegate the list could not report back, and the message and points would stay
    // as they were on entry. It is set here because the list first exists for this scene at
    // binding.
    if (tableView) tableView->setDelegate(this);
    return bound;
  }
  if (isMemberName(name, "_ccbTabCon")) return bindMember(_ccbTabCon, node, kSource);
  if (isMemberName(name, "header")) return bindMember(header, node, kSource);
  if (isMemberName(name, "footer")) return bindMember(footer, node, kSource);
  if (isMemberName(name, "ccbItemMessage")) return bindMember(ccbItemMessage, node, kSource);
  if (isMemberName(name, "innerHeader")) return bindMember(innerHeader, node, kSource);
  return false;
}

void CCBSceneItemList::onEnter() {
  CCLayer::onEnter();
  CCLog("CCBSceneItemList: the item list opens");
  if (ScreenConst::isTallScreen()) {
    // The two move apart, the header up and the list down by the same shift, which opens twice
    // that distance between them.
    if (innerHeader) innerHeader->setPositionY(innerHeader->getPositionY() + ScreenConst::kTallScreenShift);
    if (tableView) tableView->setPositionY(tableView->getPositionY() - ScreenConst::kTallScreenShift);
  }
  setItemMessage();
}

void CCBSceneItemList::setItemMessage() {
  if (!tableView || !ccbItemMessage) return;
  // The label is hidden as well as shown here, so the message goes away again if the list gains an
  // item after being empty.
  if (tableView->getItemListNum() > 0) {
    ccbItemMessage->setVisible(false);
    return;
  }
  ccbItemMessage->setString(kEmptyMessage);
  ccbItemMessage->setVisible(true);
}

void CCBSceneItemList::setHeaderForQuestPoint() {
  if (!header) return;
  Work::MyUserWork user;
  // The points are read at the moment of the call, so the caller must update the user's data
  // before asking for a refresh.
  header->setQuestPoint(static_cast<unsigned int>(user.getNowQuestPoint()), static_cast<unsigned int>(user.getMaxVital()));
}

void CCBSceneItemList::setHeaderForPvpPoint() {
  if (!header) return;
  header->setPvpPoint(static_cast<unsigned int>(Work::MyUserWork().getNowPvpPoint()));
}

}  // namespace Scene
}  // namespace CCB
}  // namespace Zorvik
