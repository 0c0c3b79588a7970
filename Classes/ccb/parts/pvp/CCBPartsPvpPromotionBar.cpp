// @file The bar of a promotion battle.
#include "Classes/ccb/parts/pvp/CCBPartsPvpPromotionBar.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"

using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs the refusal of a promotion battle as a chain of callbacks. The button opens a confirmation
// popup, its positive button sends the request, the answer opens a second popup, and that one's
// neutral button changes to the top scene. The bar is the delegate of both popups and of the
// request, and the popup tags tell the steps apart.
const ccColor3B kNoticeColour { 41, 38, 31 };
constexpr float kNoticeFontSize = 11;

// The tag must be set here, since the button callbacks compare it. Without a running scene or a
// popup nothing is shown.
void addToRunningScene(CCNode* node, int tag) {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (scene && node) scene->addChild(node, 0, tag);
}

}  // namespace

CCBPartsPvpPromotionBar* CCBPartsPvpPromotionBar::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpPromotionBar>(parent, reader);
}

CCBPartsPvpPromotionBar* CCBPartsPvpPromotionBar::createFromCCB() {
  return dynamic_cast<CCBPartsPvpPromotionBar*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpPromotionBarBuilderLoader::loader()));
}

SEL_CCControlHandler CCBPartsPvpPromotionBar::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "retireBtnClicked:")) return nullptr;
  return cccontrol_selector(&CCBPartsPvpPromotionBar::retireBtnClicked);
}

void CCBPartsPvpPromotionBar::retireBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  addToRunningScene(PopupUtil::doubleButtonTitlePopup("はい", "いいえ", kConfirmText, PopupUtil::kMediumHeaderPopup,
                                                      "昇格戦辞退", this),
                    kConfirmTag);
}

// Call once per bar, as a further call adds another label.
void CCBPartsPvpPromotionBar::hasNpc() {
  CCLabelTTF* label = CCLabelTTF::create(kNpcNotice, "Helvetica-Bold", kNoticeFontSize);
  if (!label) return;
  label->setColor(kNoticeColour);
  label->setAnchorPoint(CCPoint(0.5f, 0.5f));
  // Child positions count from the bar's lower left corner: a bar 320 wide puts the notice at x
  // 160, and y -12 lies below its bottom edge.
  label->setPosition(CCPoint(getContentSize().width / 2, kNpcNoticeY));
  addChild(label);
}

void CCBPartsPvpPromotionBar::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup || popup->getTag() != kConfirmTag) return;
  // One refusal per bar: a later confirmation finds the work object and sends nothing.
  if (m_pvpWork) return;
  m_pvpWork = std::make_unique<Work::PvpWork>();
  // Set before the request goes out, so that the answer finds its receiver.
  m_pvpWork->setDelegate(this);
  m_pvpWork->ApiRequestPromotionRefuse();
}

void CCBPartsPvpPromotionBar::getPvpPromotionRefuseApiCallback(int /*pvpBattleType*/) {
  addToRunningScene(PopupUtil::singleButtonPopup("OK", kRefusedText, PopupUtil::kSmallPopup, this), kRefusedTag);
}

void CCBPartsPvpPromotionBar::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  if (!popup || popup->getTag() != kRefusedTag) return;
  SceneManager::getInstance()->changeScene(kTopScene, false);
}

CCBPartsPvpPromotionBar::~CCBPartsPvpPromotionBar() {
  // Detaches the bar while the work object still exists; m_pvpWork is destroyed after this body.
  if (m_pvpWork) m_pvpWork->setDelegate(nullptr);
}
