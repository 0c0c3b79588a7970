// @file The guild entrance (scene 12001).
#include "Classes/ccb/scene/guild/CCBSceneGuildEntrance.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/guild/CCBPartsGuildEntranceScrollConetnt.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/guild/GuildSceneLayout.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Turns button presses on the entrance into scene changes or the help popup. The loaders are
// registered and the nodes bound while the layout is read; onEnter then sizes the scroll view,
// moves it to its start and makes this scene the delegate of the scrolled content. From then on
// the content reports presses by tag, and the scene's own guidance button joins the same path. The
// request kind for the list scene travels through the shared guild manager, since changeScene is
// given just an id and a flag.
constexpr const char* kSource = "CCBSceneGuildEntrance.cpp";

void open(int sceneId) { SceneManager::getInstance()->changeScene(sceneId, false); }
}  // namespace

CCBSceneGuildEntrance* CCBSceneGuildEntrance::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneGuildEntrance>(parent, reader);
}

CCBSceneGuildEntrance::~CCBSceneGuildEntrance() {
  // The content keeps a pointer back to this scene and may outlive it, so the link is cut here.
  // getContent still works at this point because members are released after the destructor's body.
  if (CCBPartsGuildEntranceScrollConetnt* content = getContent()) content->setDelegate(nullptr);
}

void CCBSceneGuildEntrance::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsScrollTemplateView", CCBPartsScrollTemplateViewBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsGuildEntranceScrollConetnt",
                                CCBPartsGuildEntranceScrollConetntBuilderLoader::loader());
}

SEL_CCControlHandler CCBSceneGuildEntrance::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "guidanceBtnClicked:")) return cccontrol_selector(&CCBSceneGuildEntrance::guidanceBtnClicked);
  return nullptr;
}

bool CCBSceneGuildEntrance::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbButtonGuildGuidance_")) return bindMember(m_guidanceButton, node, kSource);
  if (isMemberName(name, "ccbScrollTemp_")) return bindMember(m_scrollView, node, kSource);
  return false;
}

// Null when the scroll view is unbound, has no container or holds one of another class, so callers
// check the result.
CCBPartsGuildEntranceScrollConetnt* CCBSceneGuildEntrance::getContent() const {
  return m_scrollView ? dynamic_cast<CCBPartsGuildEntranceScrollConetnt*>(m_scrollView->getContainer()) : nullptr;
}

void CCBSceneGuildEntrance::onEnter() {
  CCLayer::onEnter();
  if (ScreenConst::isTallScreen()) {
    if (m_innerHeader) m_innerHeader->setPositionY(m_innerHeader->getPositionY() + ScreenConst::kTallScreenShift);
    if (m_scrollView) {
      m_scrollView->setPositionY(m_scrollView->getPositionY() - ScreenConst::kTallScreenShift);
      const CCSize view = m_scrollView->getViewSize();
      // The view is moved down by the shift and made higher. This has to come before the offset is
      // set at the end of onEnter, which depends on the view's height.
      m_scrollView->setViewSize(CCSize(view.width, view.height + GuildSceneLayout::kTallGrowth));
    }
  }
  if (m_innerHeader) {
    m_innerHeader->setHeaderTitle(kTitle);
    m_innerHeader->setHiddenBackButton(true);
  }
  CCBPartsGuildEntranceScrollConetnt* content = getContent();
  if (content) content->setDelegate(this);
  if (!m_scrollView || !m_scrollView->getContainer()) return;
  m_scrollView->setContentSize(m_scrollView->getContainer()->getContentSize());
  // The minimum offset follows from the view and content sizes, so both are set first. A view 500
  // high over content 800 high gives 500 - 800 = -300, which brings the content's top into view;
  // false jumps there without animation.
  m_scrollView->setContentOffset(m_scrollView->minContainerOffset(), false);
}

void CCBSceneGuildEntrance::entranceButtonPressed(int tag) {
  switch (tag) {
    case kTagSearch:
      // Stored before the scene opens because the condition search form leads to the same list
      // scene with another kind. Tag 100 thus gives recommended guilds in scene 12006, whatever
      // was asked for last.
      GuildManager::sharedManager()->setGuildRequestType(Work::kGuildRequestRecommend);
      open(kSceneIdSearchList);
      return;
    case kTagCreate:
      open(kSceneIdCreate);
      return;
    case kTagQuest:
      open(kSceneIdQuestMap);
      return;
    case kTagHelp:
      openHelp();
      return;
    default:
      return;
  }
}

void CCBSceneGuildEntrance::entranceGuidancePressed() { open(kSceneIdGuidance); }

void CCBSceneGuildEntrance::guidanceBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  entranceGuidancePressed();
}

void CCBSceneGuildEntrance::openHelp() {
  const char* url = Network::ApiInformation::sharedApiInformation()->getWebViewApiUrl(kHelpWebKind, 0);
  CCBPartsPopupMaster* popup = PopupUtil::webviewPopup(kHelpTitle, url, nullptr, this);
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  // The popup hangs on the running scene, not on this layer; if either is missing the press has no
  // effect.
  if (!popup || !scene) return;
  popup->setTag(kHelpPopupTag);
  scene->addChild(popup);
}
