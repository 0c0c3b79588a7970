// @file The wish menu's popup content.
#include "Classes/ccb/parts/wish/CCBPartsWishContainerMenu.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/wish/CCBPartsWishContainerMenuDelegate.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/core/Util.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/network/ResourceManager.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs a menu of six buttons and a notice icon whose nodes and press handlers are resolved by name
// while the layout loads. setMenuMode() decides both the picture on the switch button and the
// scene that pressedWishBtn() opens. The other menu buttons share one handler that reads its
// target from the sender's tag, and the board button is passed on to the delegate. Touch
// priorities are set on entering, when the buttons have been bound.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishContainerMenu";
// The order fixes the indexes of m_buttons and so of getButton(). setMenuMode() relies on the
// first entry being the switch button, and the list must keep kButtons entries, because the
// binding loop reads one name per button.
constexpr const char* kMembers[] = { "ccbCtlBtnLeftTop_", "ccbCtlBtnRightTop_", "ccbCtlBtn1_",
                                     "ccbCtlBtn2_",       "ccbCtlBtn3_",        "ccbCtlBtn4_" };
constexpr const char* kHelpTitle = "ヘルプ";

}  // namespace

CCBPartsWishContainerMenu* CCBPartsWishContainerMenu::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishContainerMenu>(parent, reader);
}

void CCBPartsWishContainerMenu::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // Has to happen while the layout is being read, so that the reader can build nested nodes of
  // this class.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsWishContainerMenu::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Names are resolved only for this object; null leaves the selector unresolved here.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedWishBtn:")) return cccontrol_selector(&CCBPartsWishContainerMenu::pressedWishBtn);
  if (isMemberName(name, "pressedMenuButton:")) return cccontrol_selector(&CCBPartsWishContainerMenu::pressedMenuButton);
  if (isMemberName(name, "pressedBbs:")) return cccontrol_selector(&CCBPartsWishContainerMenu::pressedBbs);
  return nullptr;
}

bool CCBPartsWishContainerMenu::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (size_t index = 0; index < m_buttons.size(); ++index) {
    if (isMemberName(name, kMembers[index])) return bindMember(m_buttons[index], node, kSource);
  }
  if (isMemberName(name, "ccbSpriteNoticeIcon_")) return bindMember(m_noticeIcon, node, kSource);
  return false;
}

void CCBPartsWishContainerMenu::onEnter() {
  CCNode::onEnter();
  // The buttons sit inside a popup, so they need the popup's priority to get touches ahead of what
  // lies beneath it.
  setAllBtnTouchPriority(Util::getPopupButtonToucnPriority());
}

void CCBPartsWishContainerMenu::setAllBtnTouchPriority(int priority) {
  for (const auto& button : m_buttons) {
    if (button) button->setTouchPriority(priority);
  }
}

// The whole picture becomes the switch button's normal, highlighted and disabled backgrounds.
void CCBPartsWishContainerMenu::setMenuMode(eMenuMode mode) {
  // Stored before any picture work, so the switch button leads to the right scene even when the
  // early returns below leave its picture unchanged.
  m_mode = mode;
  // Create picks entry 1, quest entry 2, and any other mode entry 0, so the index stays inside the
  // three-entry table.
  const char* picture = kTextureTbl[mode == kMenuModeCreate ? 1 : mode == kMenuModeQuest ? 2 : 0];
  CCControlButton* button = m_buttons[0].get();
  if (!button || !*picture) return;
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(picture, true);
  // If the texture can't be had, the button keeps its present backgrounds.
  if (!texture) return;
  const CCSize size = texture->getContentSize();
  // Each state gets a sprite of its own, because a node can have only one parent and so can't
  // serve as three backgrounds. The texture behind them is shared.
  for (CCControlState state : { CCControlStateNormal, CCControlStateHighlighted, CCControlStateDisabled }) {
    CCSpriteFrame* frame = CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, size.width, size.height));
    if (CCScale9Sprite* background = CCScale9Sprite::createWithSpriteFrame(frame)) {
      button->setBackgroundSpriteForState(background, state);
    }
  }
}

void CCBPartsWishContainerMenu::setNoticeIcon(bool visible) {
  if (m_noticeIcon) m_noticeIcon->setVisible(visible);
}

void CCBPartsWishContainerMenu::pressedWishBtn(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The mode names the destination, not the current screen: create opens 15002 and quest 15001.
  // With kMenuModeNone neither test matches and the press does nothing.
  if (m_mode == kMenuModeCreate) SceneManager::getInstance()->changeScene(kSceneCreateChallenge, false);
  if (m_mode == kMenuModeQuest) SceneManager::getInstance()->changeScene(kSceneWishQuest, false);
}

void CCBPartsWishContainerMenu::pressedMenuButton(CCObject* sender, CCControlEvent /*event*/) {
  // The cast also gives null for a null sender, so the one check below covers both cases.
  auto* button = dynamic_cast<CCNode*>(sender);
  if (!button) return;
  // The layout tag is the scene id itself: a button tagged 15001 changes to scene 15001. A new
  // menu button therefore needs a tag in the layout but no code here.
  if (button->getTag() != kHelpTag) {
    SceneManager::getInstance()->changeScene(button->getTag(), false);
    return;
  }
  const char* url = Network::ApiInformation::sharedApiInformation()->getApiUrl(kWebHelp);
  // The help page opens over the running scene, so the menu is not left as it is with a scene
  // change.
  WishPartsSupport::addToRunningScene(PopupUtil::webviewPopup(kHelpTitle, url, nullptr, nullptr), kHelpPopupTag);
}

void CCBPartsWishContainerMenu::pressedBbs(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The delegate is a plain pointer that is not retained, so its owner must reset it before going
  // away.
  if (m_delegate) m_delegate->menuBbsTapped();
}

CCControlButton* CCBPartsWishContainerMenu::getButton(int index) const {
  // Indexes outside 0 to 5 give null, and negative ones are ruled out before the cast to an
  // unsigned type. A valid index can still give null if the layout bound no such button.
  if (index < 0 || index >= kButtons) return nullptr;
  return m_buttons[static_cast<size_t>(index)].get();
}
