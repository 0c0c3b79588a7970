// @file The guidance office (scene 12100).
#include "Classes/ccb/scene/guild/CCBSceneGuildGuidanceTop.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/guild/GuildSceneLayout.h"
#include "Classes/core/ScreenConst.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Maps each button of the office to a scene through one table. A press passes the drag check in
// pressedButton and goes by its tag to openRoad, which stores what the target scene needs in the
// shared guild manager and then opens it. Several tags share a scene, so the stored request kind
// or list flag is what tells them apart. On entry the scene also fits the main node into the
// scroll view where needed and disables the member buttons for a player without a guild.
constexpr const char* kSource = "CCBSceneGuildGuidanceTop.cpp";

// A road: the request kind stored first (none for 0) and the scene opened.
struct Road {
  int tag;
  Work::eGuildRequestType requestType;
  int sceneId;
};
constexpr Road kRoads[] = {
  { 1, Work::kGuildRequestRecommend, 12006 },
  { 2, Work::kGuildRequestNone, 12101 },
  { 3, Work::kGuildRequestSearchRankingGet, 12006 },
  { 4, Work::kGuildRequestApplicationGet, 12102 },
  { 5, Work::kGuildRequestInvite, 12102 },
  { 6, Work::kGuildRequestNone, 12150 },
  { 7, Work::kGuildRequestNone, 12152 },
  { 8, Work::kGuildRequestNone, 12153 },
  { 9, Work::kGuildRequestNone, 12153 },
};
// Tags 8 and 9 open the same scene 12153 without a request kind, so they need the separate list
// flag set in openRoad.
constexpr int kApplicationsListTag = 8;
constexpr int kInvitationsListTag = 9;
}  // namespace

CCBSceneGuildGuidanceTop* CCBSceneGuildGuidanceTop::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneGuildGuidanceTop>(parent, reader);
}

CCBSceneGuildGuidanceTop::~CCBSceneGuildGuidanceTop() {
  // The header may outlive this scene through other references, so its pointer back is cleared,
  // but only if it is still this one.
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
}

void CCBSceneGuildGuidanceTop::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsScrollTemplateView", CCBPartsScrollTemplateViewBuilderLoader::loader());
}

SEL_CCControlHandler CCBSceneGuildGuidanceTop::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBSceneGuildGuidanceTop::pressedButton);
  return nullptr;
}

bool CCBSceneGuildGuidanceTop::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_scrollView, node, kSource);
  if (isMemberName(name, "ccbNodeMain_")) return bindMember(m_mainNode, node, kSource);
  if (isMemberName(name, "ccbButtonMemberSearch_")) return bindMember(m_memberSearch, node, kSource);
  if (isMemberName(name, "ccbButtonMemberApplication_")) return bindMember(m_memberApplication, node, kSource);
  if (isMemberName(name, "ccbButtonMemberInvite_")) return bindMember(m_memberInvite, node, kSource);
  return false;
}

void CCBSceneGuildGuidanceTop::onEnter() {
  CCLayer::onEnter();
  if (ScreenConst::isTallScreen()) Zorvik::CCB::ContentView::raiseForTallScreen(m_innerHeader.get());
  if (m_innerHeader) {
    m_innerHeader->setHeaderTitle(kTitle);
    m_innerHeader->setDelegate(this);
  }
  if (m_scrollView && ScreenConst::isTallScreen()) {
    // On a tall screen the main node stays where the layout put it and the scroll view is hidden;
    // on other screens the node moves into the scroll view.
    m_scrollView->setVisible(false);
  } else if (m_scrollView && m_mainNode && m_scrollView->getContainer() != m_mainNode.get()) {
    // A node can have one parent, so it leaves the old one first. m_mainNode keeps it alive
    // meanwhile, and false keeps its actions and scheduled calls. The container test above stops a
    // repeated onEnter from doing this again.
    m_mainNode->removeFromParentAndCleanup(false);
    m_mainNode->setPosition(ccp(0, 0));
    m_scrollView->setContainer(m_mainNode.get());
    GuildSceneLayout::showTop(m_scrollView.get());
  }
  // An empty id from the local data means no guild. This is read on each entry, so the buttons
  // follow a guild joined or left in between.
  const bool hasGuild = !Work::GuildWork::getMyGuildIdByDb().empty();
  for (CCControlButton* button : { m_memberSearch.get(), m_memberApplication.get(), m_memberInvite.get() }) {
    if (button) button->setEnabled(hasGuild);
  }
}

void CCBSceneGuildGuidanceTop::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  if (!node) return;
  // A touch that dragged the list is not a press, even if it ends on a button. A hidden scroll
  // view is left out of the test, so tall screens go straight on.
  if (m_scrollView && m_scrollView->isVisible() && m_scrollView->isTouchMoved()) return;
  openRoad(node->getTag());
}

void CCBSceneGuildGuidanceTop::openRoad(int tag) {
  for (const Road& road : kRoads) {
    if (road.tag != tag) continue;
    GuildManager* manager = GuildManager::sharedManager();
    // Tag 4 stores the application kind and opens 12102; tag 2 has no kind, so the manager keeps
    // its old one and 12101 opens. A tag missing from the table runs through the loop without
    // effect.
    if (road.requestType != Work::kGuildRequestNone) manager->setGuildRequestType(road.requestType);
    if (tag == kApplicationsListTag || tag == kInvitationsListTag) {
      // True for tag 8, the applications, and false for tag 9, the invitations; set before the
      // scene change so that the list can tell which it shows.
      manager->setInvitationListFlag(tag == kApplicationsListTag);
    }
    SceneManager::getInstance()->changeScene(road.sceneId, false);
    return;
  }
}

void CCBSceneGuildGuidanceTop::backButtonClicked(CCObject* /*sender*/) {
  SceneManager::getInstance()->changeScene(kSceneIdGuildTop, true);
}
