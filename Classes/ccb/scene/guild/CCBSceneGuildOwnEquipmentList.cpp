// @file The own guild's facility list (scene 12010).
#include "Classes/ccb/scene/guild/CCBSceneGuildOwnEquipmentList.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/Work/ShopWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildOwnEquipmentList.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/guild/GuildSceneLayout.h"
#include "Classes/ccb/scene/guild/GuildTopRules.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows which of the guild shop's articles the player's own guild has, one page at a time. onEnter
// loads the articles, keeps those matching the guild's facility ids, counts the pages and draws
// the current one through pressedPager, the same method the pager uses. Later page changes only
// cut another slice from the filtered list, with no new loading.
constexpr const char* kSource = "CCBSceneGuildOwnEquipmentList.cpp";
}  // namespace

CCBSceneGuildOwnEquipmentList* CCBSceneGuildOwnEquipmentList::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneGuildOwnEquipmentList>(parent, reader);
}

// Defined here, where ShopWork is a complete type, because the scene owns one through m_shopWork.
CCBSceneGuildOwnEquipmentList::CCBSceneGuildOwnEquipmentList() = default;

CCBSceneGuildOwnEquipmentList::~CCBSceneGuildOwnEquipmentList() {
  // The header is detached only if it still reports to this scene, so a delegate set by another
  // object is not lost.
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_list) m_list->setDelegate(nullptr);
}

void CCBSceneGuildOwnEquipmentList::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  // Both the scrolling frame and the list placed inside it are found by class name, so each needs
  // its loader registered before its layout is read.
  library->registerCCNodeLoader("CCBPartsScrollTemplateView", CCBPartsScrollTemplateViewBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsGuildOwnEquipmentList", CCBPartsGuildOwnEquipmentListBuilderLoader::loader());
}

bool CCBSceneGuildOwnEquipmentList::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbScrollNode_")) return bindMember(m_scrollView, node, kSource);
  return false;
}

void CCBSceneGuildOwnEquipmentList::onEnter() {
  CCLayer::onEnter();
  // The articles have to be loaded before the filtering further down, which would otherwise work
  // on an empty or outdated list.
  setListData();
  GuildSceneLayout::applyTallScreen(m_innerHeader.get(), m_scrollView.get());
  if (m_innerHeader) {
    m_innerHeader->setDelegate(this);
    m_innerHeader->setHeaderTitle(kTitle);
  }
  // The list is not bound by name like the header; it is obtained from the scroll view, with
  // createFromCCB passed as the way to build it. The result can be null and is tested before use.
  m_list = GuildSceneLayout::contentPart(m_scrollView.get(), &CCBPartsGuildOwnEquipmentList::createFromCCB);
  if (m_list) m_list->setDelegate(this);
  const Work::ApiGuildTopParam mine = GuildManager::sharedManager()->getApiMyGuildParam();
  // The order matters: the filter sets the length of m_facilities, the page count follows from
  // that length, and the page drawn last needs both.
  m_facilities = GuildTopRules::ownFacilities(m_articles, mine.facilityIdList);
  m_pageCount = GuildTopRules::listPageCount(m_facilities.size());
  // Draws with the stored m_page, so entering the scene again returns to the page last shown.
  pressedPager(m_page);
}

void CCBSceneGuildOwnEquipmentList::setListData() {
  // The work object is created once and reused, but it is initialized on every entry so that the
  // article list is fetched again for the guild shop type.
  if (!m_shopWork) m_shopWork = std::make_unique<Work::ShopWork>();
  m_shopWork->initialize(kGuildShopType);
  m_articles = m_shopWork->getMShopArticleList();
}

std::vector<MShopArticle> CCBSceneGuildOwnEquipmentList::getDispShopItemList() const {
  // The range is half-open: a first of 10 and a second of 13 give the items 10, 11 and 12. Both
  // ends must lie within m_facilities, since they are turned into iterators without a further
  // check.
  const auto range = GuildTopRules::pageRange(m_facilities.size(), m_page);
  return std::vector<MShopArticle>(m_facilities.begin() + static_cast<long>(range.first),
                                   m_facilities.begin() + static_cast<long>(range.second));
}

void CCBSceneGuildOwnEquipmentList::pressedPager(int page) {
  // Stored before the null test, so the choice is kept even without a list, and before
  // getDispShopItemList, which reads m_page to pick its slice.
  m_page = page;
  if (!m_list) return;
  m_list->setPagerParam(m_page, m_pageCount);
  m_list->setData(getDispShopItemList());
}

void CCBSceneGuildOwnEquipmentList::backButtonClicked(CCObject* /*sender*/) {
  SceneManager::getInstance()->changeScene(kSceneIdGuildTop, true);
}
