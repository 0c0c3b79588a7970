// @file The rival battle result of the wish quest.
#include "Classes/ccb/parts/wish/CCBPartsWishPvpResult.h"

#include "Classes/ccb/parts/pvp/CCBPartsPvpResult.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpResultDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpResultGetMaterial.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Leads the player through a rival battle's result in two steps. The first entry fills the PvP
// result, hides the material view and loads the background for a win or a loss. pressedResult then
// swaps the result for the material view. That view reports back through pressedNext and
// endOutAnim, and the latter tells the panel's delegate that all is over; the panel does not
// remove itself.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishPvpResult";
}  // namespace

CCBPartsWishPvpResult* CCBPartsWishPvpResult::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishPvpResult>(parent, reader);
}

CCBPartsWishPvpResult::~CCBPartsWishPvpResult() {
  // The view can outlive the panel if something else retains it. Without this a late timeline end
  // would call into the destroyed panel.
  if (m_material) m_material->setDelegate(nullptr);
}

void CCBPartsWishPvpResult::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (!library) return;
  library->registerCCNodeLoader(CCBPartsWishPvpResultGetMaterial::kLayout,
                                CCBPartsWishPvpResultGetMaterialBuilderLoader::loader());
  library->registerCCNodeLoader(Zorvik::CCBPartsPvpResult::kLayout, Zorvik::CCBPartsPvpResultBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsWishPvpResult::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "pressedResult:")) return nullptr;
  return cccontrol_selector(&CCBPartsWishPvpResult::pressedResult);
}

bool CCBPartsWishPvpResult::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsWishPvpResultGetMaterial_")) return bindMember(m_material, node, kSource);
  if (isMemberName(name, "ccbNodeBG_")) return bindMember(m_background, node, kSource);
  if (isMemberName(name, "ccbPartsPvpResult_")) return bindMember(m_pvpResult, node, kSource);
  if (isMemberName(name, "ccbCtlBtnResult_")) return bindMember(m_resultButton, node, kSource);
  return false;
}

void CCBPartsWishPvpResult::onEnter() {
  CCNode::onEnter();
  // A node can enter the scene more than once. A second run would add another background and hide
  // a material view that is already open.
  if (m_entered) return;
  m_entered = true;
  if (m_pvpResult) {
    m_pvpResult->initializeDataForWishEvent();
    // The PvP result's own background is turned off because the panel brings one of its own.
    m_pvpResult->setResultBGVisible(false);
  }
  if (m_material) {
    m_material->setVisible(false);
    m_material->setDelegate(this);
  }
  loadBackground();
}

void CCBPartsWishPvpResult::loadBackground() {
  Data::WishGameData record;
  // Without a node to hold it or a record to tell win from loss, the panel goes on with no
  // background.
  if (!m_background || !Data::GameDataManager::sharedManager()->getWishGameData(&record)) return;
  const bool win = record.pvpResult.win;
  CCNode* background = Util::loadParts(win ? kWinBackground : kLoseBackground);
  if (!background) return;
  // Only the loss background is moved up on a tall screen; the win background keeps the place its
  // layout gives it.
  if (!win && ScreenConst::isTallScreen()) {
    background->setPositionY(background->getPositionY() + ScreenConst::kTallScreenShift);
  }
  m_background->addChild(background);
}

void CCBPartsWishPvpResult::pressedResult(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // A second press would start the "in" timeline again.
  if (m_resultButton) m_resultButton->setEnabled(false);
  if (m_pvpResult) m_pvpResult->setVisible(false);
  // The loaded background is a child of this node and disappears with it.
  if (m_background) m_background->setVisible(false);
  if (!m_material) return;
  m_material->setVisible(true);
  m_material->playAnimation(CCBPartsWishPvpResultGetMaterial::kIn);
}

void CCBPartsWishPvpResult::pressedNext() {
  if (m_material) m_material->playAnimation(CCBPartsWishPvpResultGetMaterial::kOut);
}

void CCBPartsWishPvpResult::endOutAnim() {
  // The delegate may remove the panel inside this call, so nothing that uses the panel should
  // follow it.
  if (m_delegate) m_delegate->endWishPvpResult(this);
}
