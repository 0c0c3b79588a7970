// @file The announcements screen.
#include "Classes/ccb/scene/notice/CCBSceneNoticeTop.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/network/ApiInformation.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCSprite.h"
#include "libs/webview/ZYWebViewScene.h"
#include "platform/OSPluginManager.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows the server's announcements page in a native web view laid over a container node from the
// layout, and returns home from the close button. The layout loader binds the container and header
// nodes first. Entering the scene then stretches them once for tall screens, makes the web view
// and opens the page in the container's rectangle, so the stretch has to come before the page is
// shown. Leaving takes the web view down again, and the destructor only detaches a view that is
// still held.
const char* const kSource = "Classes/ccb/scene/notice/CCBSceneNoticeTop";

// Y grows upwards here, so adding points raises the node. An unbound layout member is skipped.
void moveUp(CCNode* node, float points) {
  if (node) node->setPositionY(node->getPositionY() + points);
}

}  // namespace

// The web view holds this scene as its delegate. If one still exists at this point it has to
// forget the scene, or a later report would reach a destroyed object.
CCBSceneNoticeTop::~CCBSceneNoticeTop() {
  if (m_webViewScene) m_webViewScene->setDelegate(nullptr);
}

CCBSceneNoticeTop* CCBSceneNoticeTop::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneNoticeTop>(parent, reader);
}

bool CCBSceneNoticeTop::init() { return CCNode::init(); }

void CCBSceneNoticeTop::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The layout names this custom button class, so its loader has to be in the library before the
  // reader meets that node.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBSceneNoticeTop::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBSceneNoticeTop::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "closeBtnClicked:")) return cccontrol_selector(&CCBSceneNoticeTop::closeBtnClicked);
  return nullptr;
}

bool CCBSceneNoticeTop::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbWebViewContainer_")) return bindMember(m_webViewContainer, node, kSource);
  if (isMemberName(name, "ccbSpriteHeader_")) return bindMember(m_spriteHeader, node, kSource);
  if (isMemberName(name, "ccbSpriteHeaderTitle_")) return bindMember(m_spriteHeaderTitle, node, kSource);
  return false;
}

// On a tall screen the container gains 64 points of height and both header sprites rise by 32,
// half of that. A container 400 high becomes 464, and a header at y 430 moves to 462.
void CCBSceneNoticeTop::applyTallLayout() {
  // Once only, so that entering again keeps the layout.
  if (m_tallLayoutApplied || !ScreenConst::isTallScreen()) return;
  m_tallLayoutApplied = true;
  if (m_webViewContainer) {
    const CCSize size = m_webViewContainer->getContentSize();
    m_webViewContainer->setContentSize(CCSize(size.width, size.height + kTallGrowth));
  }
  moveUp(m_spriteHeader.get(), kTallGrowth / 2);
  moveUp(m_spriteHeaderTitle.get(), kTallGrowth / 2);
}

void CCBSceneNoticeTop::onEnter() {
  CCNode::onEnter();
  SceneManager* scenes = SceneManager::getInstance();
  scenes->showLoadingIndicator(true, false);
  OSPluginManager::setTouchEnable(false);
  applyTallLayout();
  // onExit drops the web view, so each entry after an exit makes a new one. The check keeps an
  // existing view if the scene is entered while it still holds one.
  if (!m_webViewScene) {
    auto* made = new ZYWebViewScene();
    m_webViewScene.reset(made);
    // The new object starts with one reference and the member takes its own, so this gives the
    // first one back. Without it the view would outlive the reset in onExit.
    made->release();
    m_webViewScene->init(true);
    m_webViewScene->setDelegate(this);
  }
  if (m_webViewContainer) {
    const CCPoint at = m_webViewContainer->getPosition();
    const CCSize size = m_webViewContainer->getContentSize();
    const char* url = Network::ApiInformation::sharedApiInformation()->getWebViewApiUrl(kAnnouncePage, 0);
    m_webViewScene->showWebView(url, at.x, at.y, size.width, size.height);
  }
  scenes->hideLoadingIndicator();
  OSPluginManager::setTouchEnable(true);
  scenes->hideLoadingIndicatorForced();
}

// The page is removed from the screen and the delegate cleared before the last reference held here
// goes, so that nothing reports to a scene that is leaving.
void CCBSceneNoticeTop::onExit() {
  if (m_webViewScene) {
    m_webViewScene->removeWebView();
    m_webViewScene->setDelegate(nullptr);
    m_webViewScene.reset();
  }
  CCNode::onExit();
}

void CCBSceneNoticeTop::closeBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  SceneManager::getInstance()->changeScene(kSceneHome, false);
}
