// @file The guild top (scene 12000).
#include "Classes/ccb/scene/guild/CCBSceneGuildTop.h"

#include <algorithm>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/Work/ShopWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildEquipmentListCell.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildInvestButton.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildTopBottom.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildTopTop.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/guild/GuildBanner.h"
#include "Classes/ccb/scene/guild/GuildSceneLayout.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/popup/PopupUtil.h"
#include "data/work/CommonDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {
constexpr const char* kSource = "CCBSceneGuildTop.cpp";
constexpr int kAnswerPopupTag = 700;
// Previous scene ids for which onEnter hides the back button. 12000 is this scene itself, so going
// back would only reopen it.
constexpr int kNoBackScenes[] = { 99999, 0, 12000 };

GuildManager* manager() { return GuildManager::sharedManager(); }
SceneManager* scenes() { return SceneManager::getInstance(); }

void addToRunningScene(CCNode* popup) {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (popup && scene) scene->addChild(popup);
}
}  // namespace

CCBSceneGuildTop* CCBSceneGuildTop::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneGuildTop>(parent, reader);
}

CCBSceneGuildTop::CCBSceneGuildTop() = default;

// The parts and the header are reference counted and may outlive the scene, so each must stop
// pointing to it. The header is touched only if this scene is still its delegate.
CCBSceneGuildTop::~CCBSceneGuildTop() {
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_work) m_work->setDelegate(nullptr);
  if (m_top) m_top->setDelegate(nullptr);
  if (m_bottom) m_bottom->setDelegate(nullptr);
  if (m_equipment) m_equipment->setDelegate(nullptr);
  if (m_investButton) m_investButton->setDelegate(nullptr);
}

void CCBSceneGuildTop::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  Zorvik::CCB::ContentView::registerSceneLoaders(reader->getCCNodeLoaderLibrary());
}

// The layout can bind only "buttonClicked:". The banner button, made in code, is given the same
// handler, which then tells the senders apart.
SEL_CCControlHandler CCBSceneGuildTop::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "buttonClicked:")) return cccontrol_selector(&CCBSceneGuildTop::buttonClicked);
  return nullptr;
}

bool CCBSceneGuildTop::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbPartsHeader_")) return bindMember(m_header, node, kSource);
  if (isMemberName(name, "ccbPartsFooter_")) return bindMember(m_footer, node, kSource);
  if (isMemberName(name, "ccbScrollNode_")) return bindMember(m_scrollNode, node, kSource);
  return false;
}

// Prepares the work, the parts and the screen size first, then chooses between the player's own
// guild, shown from data the manager already holds, and another guild, which is requested.
void CCBSceneGuildTop::onEnter() {
  CCLayer::onEnter();
  if (!m_work) {
    m_work = std::make_unique<Work::GuildWork>();
    m_work->setDelegate(this);
  }
  // Must be loaded before another guild is shown, because showOtherGuild matches that guild's
  // facility ids against these articles.
  m_articles = Work::ShopWork::articlesOnSale(kGuildShopType);
  if (!m_top) m_top.reset(CCBPartsGuildTopTop::createFromCCB());
  if (m_top) m_top->setDelegate(this);
  if (!m_bottom) m_bottom.reset(CCBPartsGuildTopBottom::createFromCCB());
  if (m_bottom) m_bottom->setDelegate(this);
  if (!m_investButton) m_investButton.reset(CCBPartsGuildInvestButton::createFromCCB());
  if (m_investButton) m_investButton->setDelegate(this);
  // On tall screens the header moves up, while the scroll node moves down and grows. This has to
  // come before any stacking, since stack takes the scroll view's size from this node.
  if (ScreenConst::isTallScreen()) {
    if (m_innerHeader) m_innerHeader->setPositionY(m_innerHeader->getPositionY() + ScreenConst::kTallScreenShift);
    if (m_scrollNode) {
      m_scrollNode->setPositionY(m_scrollNode->getPositionY() - ScreenConst::kTallScreenShift);
      const CCSize size = m_scrollNode->getContentSize();
      m_scrollNode->setContentSize(CCSize(size.width, size.height + GuildSceneLayout::kTallGrowth));
    }
  }
  if (m_innerHeader) {
    m_innerHeader->setHeaderTitle(kTitle);
    m_innerHeader->setDelegate(this);
    const int previous = scenes()->getPreviousSceneId();
    const bool noBack = std::find(std::begin(kNoBackScenes), std::end(kNoBackScenes), previous) != std::end(kNoBackScenes);
    if (noBack) m_innerHeader->setHiddenBackButton(true);
  }
  const std::string mine = manager()->getMyGuildId();
  const std::string shown = manager()->getGuildId();
  // With mine "A", an empty shown id or a shown "A" gives the own view, and a shown "B" is
  // requested from the server. When both are empty, the manager's stored answer goes straight to
  // the success callback without a request.
  if (mine.empty() && shown.empty()) {
    getTopRequestSuccessCallback(manager()->getApiMyGuildParam());
    return;
  }
  if (shown.empty() || shown == mine) {
    // The later member, history and leave requests all send m_shownGuildId, so it is set before
    // the tab click below can start one.
    m_shownGuildId = mine;
    if (m_innerHeader) m_innerHeader->setHiddenBackButton(true);
    showOwnGuild();
    if (m_bottom) m_bottom->tabClicked(CCBPartsThreeTabs::kTabFirst);
    forceLoadingOff();
    return;
  }
  m_shownGuildId = shown;
  // Nothing is stacked yet on this path; the view is built when the answer reaches
  // getTopRequestSuccessCallback.
  m_work->ApiRequestTopGet(shown);
}

// Clears the viewed user on the way out. The return scene id is dropped too, unless the player is
// going back to the profile, which sets m_backToProfile beforehand.
void CCBSceneGuildTop::onExit() {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  data->setGuildTopViewUserId(0);
  if (!m_backToProfile) data->setGuildTopReturnSceneId(-1);
  CCLayer::onExit();
}

void CCBSceneGuildTop::forceLoadingOff() { scenes()->hideLoadingIndicatorForced(); }

// Builds the own view from the manager's stored record. Parts are listed from the bottom of the
// screen upwards, and a missing one is left out, so it takes no space in the stack.
void CCBSceneGuildTop::showOwnGuild() {
  m_ownView = true;
  m_record = manager()->getApiMyGuildParam();
  if (m_top) m_top->setData(m_record, GuildManager::kStateTopOwn);
  if (m_investButton) m_investButton->setNewSpriteVisible(m_record.newFacilityFlg);
  makeBanner();
  std::vector<std::pair<CCNode*, float>> parts;
  if (m_bottom) parts.emplace_back(m_bottom.get(), m_bottom->getHeight() + kPaneGap);
  if (m_banner) parts.emplace_back(m_banner.get(), kBannerHeight);
  if (m_investButton) parts.emplace_back(m_investButton.get(), m_investButton->getContentSize().height);
  if (m_top) parts.emplace_back(m_top.get(), CCBPartsGuildTopTop::kHeight);
  stack(parts);
}

// Drops the old button first, so when there is no banner to show, m_banner stays null and
// showOwnGuild reserves no height for it.
void CCBSceneGuildTop::makeBanner() {
  m_banner.reset();
  CCControlButton* button = GuildBanner::firstButton(this, cccontrol_selector(&CCBSceneGuildTop::buttonClicked));
  if (!button) return;
  button->setPreferredSize(CCSize(kBannerWidth, kBannerHeight));
  // stack places nodes by their lower left corner, so the button's anchor has to be there as well.
  button->setAnchorPoint(ccp(0, 0));
  m_banner.reset(button);
}

// Shows the equipment list below the top part, without the tabs, banner and invest button of the
// own view. The top part's state depends on whether the player is a master and on the guild's
// record.
void CCBSceneGuildTop::showOtherGuild(const Work::ApiGuildTopParam& top) {
  m_ownView = false;
  m_record = top;
  m_facilities = GuildTopRules::listedFacilities(m_articles, top.facilityIdList);
  if (!m_equipment) m_equipment.reset(CCBPartsGuildEquipmentListCell::createFromCCB());
  if (m_equipment) {
    m_equipment->setDelegate(this);
    m_equipment->setEquipmentData(m_facilities);
  }
  if (m_top) m_top->setData(top, GuildTopRules::getStateTop(manager()->isMaster(), top));
  std::vector<std::pair<CCNode*, float>> parts;
  if (m_equipment) parts.emplace_back(m_equipment.get(), m_equipment->getFullHeight());
  if (m_top) parts.emplace_back(m_top.get(), CCBPartsGuildTopTop::kHeight);
  stack(parts);
}

// Lays the parts out from y = 0 upwards and wraps them in a new scroll view. Heights of 300, 100
// and 50 give positions 0, 300 and 400 and a content height of 450.
void CCBSceneGuildTop::stack(const std::vector<std::pair<CCNode*, float>>& bottomUp) {
  if (m_scrollView) m_scrollView->removeFromParentAndCleanup(true);
  m_container.reset(CCNode::create());
  float y = 0;
  for (const auto& [node, height] : bottomUp) {
    // A node can have only one parent, so a part kept from an earlier layout must leave it before
    // being added. The scene's own pointers keep the part alive in between.
    node->removeFromParentAndCleanup(false);
    node->setPosition(ccp(0, y));
    m_container->addChild(node);
    y += height;
  }
  m_container->setContentSize(CCSize(kWidth, y));
  // Without a scroll node the view is made as tall as the content.
  const CCSize view = m_scrollNode ? m_scrollNode->getContentSize() : CCSize(kWidth, y);
  m_scrollView.reset(CCBPartsScrollTemplateView::create(view, m_container.get()));
  if (!m_scrollView) return;
  m_scrollView->setDirection(kCCScrollViewDirectionVertical);
  if (m_scrollNode) m_scrollNode->addChild(m_scrollView.get());
  GuildSceneLayout::showTop(m_scrollView.get());
}

// Adjusts the existing stack after a part has changed height, without rebuilding it; a negative
// growth means the part shrank. It relies on m_savedOffset having been stored before the change.
void CCBSceneGuildTop::relayout(float growth) {
  if (!m_container || !m_scrollView) return;
  CCArray* children = m_container->getChildren();
  for (unsigned i = 0; children && i < children->count(); ++i) {
    auto* child = dynamic_cast<CCNode*>(children->objectAtIndex(i));
    if (child) child->setPositionY(child->getPositionY() + growth);
  }
  const CCSize size = m_container->getContentSize();
  m_container->setContentSize(CCSize(size.width, size.height + growth));
  // Children moved up by growth, so lowering the offset by the same amount keeps them at the same
  // place on screen: a saved -200 with a growth of 150 gives -350. The cap matters when shrinking:
  // a saved -100 with a growth of -150 would give 50, and a maximum of 0 brings it back to 0.
  const float offset = std::min(m_savedOffset - growth, m_scrollView->maxContainerOffset().y);
  m_scrollView->setContentOffset(ccp(0, offset), false);
}

void CCBSceneGuildTop::buttonClicked(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  if (!node) return;
  // The banner is recognised by its pointer and handled first, so its tag is never compared with
  // the invest button's.
  if (node == m_banner.get()) {
    GuildBanner::pressed(node);
    return;
  }
  if (node->getTag() == kInvestButtonTag) scenes()->changeScene(kSceneIdInvest, false);
}

void CCBSceneGuildTop::backButtonClicked(CCObject* /*sender*/) {
  const int previous = scenes()->getPreviousSceneId();
  if (previous == kSceneIdProfile) {
    Data::GameDataManager* data = Data::GameDataManager::sharedManager();
    // The viewed user must be copied before the scene changes, because onExit resets it to 0. The
    // flag set next tells onExit to keep the return scene id.
    data->setMyDataUserId(data->getGuildTopViewUserId());
    m_backToProfile = true;
  }
  scenes()->changeScene(previous, true);
}

void CCBSceneGuildTop::getTopRequestSuccessCallback(Work::ApiGuildTopParam top) { showOtherGuild(top); }

void CCBSceneGuildTop::applyToGuild(bool joinsAtOnce) {
  // The callback ignores the server's application record, so this flag is what later chooses
  // between the "joined" and the "applied" message.
  m_joinsAtOnce = joinsAtOnce;
  if (m_work) m_work->ApiRequestMemberAppicationRequest(m_shownGuildId);
}

void CCBSceneGuildTop::rejectApplication() {
  if (m_work) m_work->ApiRequestMemberAppicationDelete(m_shownGuildId);
}

void CCBSceneGuildTop::cancelInvited() {
  if (m_work) m_work->ApiRequestGuildInviteRefuseRequest(m_shownGuildId);
}

// Shared by the join, cancel, refuse, leave and error answers. The common tag lets one
// neutral-button handler finish them all.
void CCBSceneGuildTop::answerPopup(const char* button, const std::string& text) {
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup(button, text.c_str(), PopupUtil::kSmallPopup, this);
  if (!popup) return;
  popup->setTag(kAnswerPopupTag);
  addToRunningScene(popup);
}

void CCBSceneGuildTop::requestMemberAppllicationCallback(Work::ApiGuildMemberApplicationRequest /*application*/) {
  answerPopup("サークルへ", m_joinsAtOnce ? "加入しました。" : "加入申請しました。");
}

void CCBSceneGuildTop::deleteMemberApplicationCallback(IUserGuildJoinApplication /*application*/) {
  answerPopup("サークルへ", "加入申請を取り消しました。");
}

void CCBSceneGuildTop::getGuildInviteRefuseRequestResponseCallback() { answerPopup("サークルへ", "勧誘を断りました"); }

void CCBSceneGuildTop::getMemberLeaveCallback(IGuildMember /*member*/) { answerPopup("閉じる", "脱退しました。"); }

// The indicator is hidden first so that it does not stay over the message. The status that sends
// the player home is only remembered here; the scene changes once the popup is closed.
void CCBSceneGuildTop::guildWorkRequestErrorCallback(int status, std::string message) {
  forceLoadingOff();
  if (status == kGoHomeCode) m_goHome = true;
  answerPopup("閉じる", message);
}

void CCBSceneGuildTop::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  // The help popup has this scene as its delegate too, and the tag check keeps closing it from
  // changing the scene.
  if (!popup || popup->getTag() != kAnswerPopupTag) return;
  if (m_goHome) {
    scenes()->changeScene(kSceneIdHome, true);
    return;
  }
  // After an ordinary answer the guild top is opened again through the manager, so the view is
  // rebuilt and not patched in place.
  manager()->changeSceneGuildTop("");
}

void CCBSceneGuildTop::quitGuild() {
  if (m_work) m_work->ApiRequestMemberLeave(m_shownGuildId);
}

void CCBSceneGuildTop::requestMembersHistory() {
  scenes()->showLoadingIndicator(true, false);
  if (m_work) m_work->ApiRequestMembersHistory(m_shownGuildId);
}

// The data goes in first because it changes the tab part's height, and resetNodePosition then
// works from the new and previous heights.
void CCBSceneGuildTop::getMembersHistoryCallback(std::vector<Work::GuildMemberHistory> history) {
  if (m_bottom) m_bottom->setMemberHistoryData(history);
  resetNodePosition();
  forceLoadingOff();
}

// Asks for the first page of members; getMembersCallback goes on from there until the ranking is
// complete.
void CCBSceneGuildTop::requestPowerRankingData() {
  scenes()->showLoadingIndicator(true, false);
  if (m_work) m_work->ApiRequestMember(m_shownGuildId, m_ranking.nextOffset());
}

void CCBSceneGuildTop::getMembersCallback(Work::ApiGuildMemberGet members) {
  // While addPage reports that more is to come, the next offset is requested and nothing is drawn,
  // so the tab part receives the whole ranking at once and the indicator stays up.
  if (m_ranking.addPage(members) && m_work) {
    m_work->ApiRequestMember(m_shownGuildId, m_ranking.nextOffset());
    return;
  }
  if (m_bottom) m_bottom->setMemberPowerRankingData(m_ranking.rows());
  resetNodePosition();
  // Emptied only after the rows have been handed over, so the next ranking request starts from a
  // clean collection and does not add to this one.
  m_ranking.clear();
  if (m_scrollNode) m_scrollNode->setVisible(true);
  forceLoadingOff();
}

// The growth is the new height minus the previous one: from 400 to 550 it is 150, and from 550 to
// 400 it is -150.
void CCBSceneGuildTop::resetNodePosition() {
  if (!m_bottom) return;
  relayout(m_bottom->getHeight() - m_bottom->getPreviousHeight());
}

// Has to run before a part changes height, as relayout works from the offset stored here and not
// from the current one.
void CCBSceneGuildTop::setCurrentScrollPosition() {
  if (m_scrollView) m_savedOffset = m_scrollView->getContentOffset().y;
}

void CCBSceneGuildTop::openHelp() {
  const char* url = Network::ApiInformation::sharedApiInformation()->getWebViewApiUrl(kHelpWebKind, 0);
  CCBPartsPopupMaster* popup = PopupUtil::webviewPopupWithSizeType(kHelpTitle, url, kHelpSizeType, nullptr, this);
  if (!popup) return;
  popup->setTag(kHelpPopupTag);
  addToRunningScene(popup);
}

void CCBSceneGuildTop::pressedInfoButton(CCObject* /*sender*/) { openHelp(); }

// Records the scroll offset and the list's height before the new page is laid out.
// equipmentLaidOut then takes the difference, so the two calls must come in this order.
void CCBSceneGuildTop::equipmentPageChanged(int /*page*/) {
  setCurrentScrollPosition();
  m_equipmentHeight = m_equipment ? m_equipment->getFullHeight() : 0;
}

void CCBSceneGuildTop::equipmentLaidOut() {
  if (m_equipment) relayout(m_equipment->getFullHeight() - m_equipmentHeight);
}

void CCBSceneGuildTop::pressedEquipmentInfoButton(CCObject* /*sender*/) { openHelp(); }
