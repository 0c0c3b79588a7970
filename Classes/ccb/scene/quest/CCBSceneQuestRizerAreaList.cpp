// @file Scene 7007, the quest area list.
#include "Classes/ccb/scene/quest/CCBSceneQuestRizerAreaList.h"

#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/BannerWork.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/TutorialWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/cell/quest/CCBPartsCellQuestAreaListNavi.h"
#include "Classes/ccb/parts/cell/questRizer/CCBPartsQuestRizerAreaListCell.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/common/CCBScenePartsFooter.h"
#include "Classes/ccb/parts/common/CCBScenePartsHeader.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestItemBoostTime.h"
#include "Classes/ccb/scene/quest/QuestChapterStart.h"
#include "Classes/ccb/scene/quest/QuestManager.h"
#include "Classes/popup/QuestPointPopup.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "data/user/IUserQuest.h"
#include "data/work/CommonDataWork.h"
#include "data/work/QuestDataWork.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "engine/ui/CCTableViewCell.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using namespace QuestAreaList;

namespace {

// Shows the quest chapters in a table, together with a navigator, a beginner row, tabs and
// banners, and starts the chapter the player picks. Entering builds the chapter list, then the
// rows that index into it, then the nodes kept for the scene's life, and last the table that asks
// for all of them. A tab press repeats the first two steps and reloads. A chapter press either
// hands the chapter over and starts the resource request or opens the quest-point popup, whose
// answer leads to the shop or to an item request.
const char* const kSource = "Classes/ccb/scene/quest/CCBSceneQuestRizerAreaList";
// The row nodes are built with these heights, while the table gets its heights from
// QuestAreaListRules::rowHeight(); the two have to agree for neighbouring rows to meet.
constexpr float kBannerRowHeight = 80.0f;
constexpr float kChapterRowHeight = 137.0f;
constexpr float kBannerCommentY = 5.0f;
constexpr float kBannerCommentSize = 11.0f;
// Marks a chapter cell, the holder inside it and the part inside that; tableCellAtIndex() follows
// the same tag down to find a part it can reuse.
constexpr int kCellTag = kRowChapter;

void changeScene(int id) { SceneManager::getInstance()->changeScene(id, true); }

void addToRunningScene(CCNode* node) {
  if (!node) return;
  // With no running scene the node is not added and nobody here keeps it.
  if (CCNode* running = CCDirector::sharedDirector()->getRunningScene()) running->addChild(node);
}

void moveUp(CCNode* node, float by) {
  // Relative to the present height, so each call adds up; layout nodes that were not bound are
  // passed over.
  if (node) node->setPositionY(node->getPositionY() + by);
}

// A node of the part's size holding the part at its centre.
void holdCentred(CCNode* holder, CCNode* part) {
  holder->setContentSize(part->getContentSize());
  part->setAnchorPoint(CCPoint(0.5f, 0.5f));
  // With the anchor in the middle, a part of 300 by 100 goes to (150, 50) and fills the holder
  // exactly. The table measures the holder, so it must have the part's size.
  part->setPosition(CCPoint(part->getContentSize().width / 2, part->getContentSize().height / 2));
  holder->addChild(part);
}

bool imageOnDevice(const char* path) {
  // An empty path is refused before the lookup, since it names no image.
  if (!path || !*path) return false;
  return CCFileUtils::sharedFileUtils()->isFileExist(path);
}

}  // namespace

CCBSceneQuestRizerAreaList* CCBSceneQuestRizerAreaList::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneQuestRizerAreaList>(parent, reader);
}

CCBSceneQuestRizerAreaList::CCBSceneQuestRizerAreaList() = default;

CCBSceneQuestRizerAreaList::~CCBSceneQuestRizerAreaList() {
  // The header is released only if it still reports to this scene; a delegate set by someone else
  // in the meantime stays.
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_tabs) m_tabs->setDelegate(nullptr);
  // The table can outlive the scene if something else retains it, and it holds plain pointers back
  // to the scene, so both are cleared.
  if (m_tableView) {
    m_tableView->setDataSource(nullptr);
    m_tableView->setDelegate(nullptr);
  }
}

bool CCBSceneQuestRizerAreaList::init() { return CCLayer::init(); }

void CCBSceneQuestRizerAreaList::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBSceneQuestRizerAreaList::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBSceneQuestRizerAreaList::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "pressedSwitch:")) return nullptr;
  return cccontrol_selector(&CCBSceneQuestRizerAreaList::pressedSwitch);
}

bool CCBSceneQuestRizerAreaList::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names that belong to another target are refused, so a nested layout with the same member name
  // cannot overwrite the scene's nodes.
  if (target != this) return false;
  if (isMemberName(name, "ccbHeader")) return bindMember(m_header, node, kSource);
  if (isMemberName(name, "ccbFooter")) return bindMember(m_footer, node, kSource);
  if (isMemberName(name, "ccbPartsInnerHeader")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbButtonInnerHeaderTouchGuard")) return bindMember(m_innerHeaderTouchGuard, node, kSource);
  if (isMemberName(name, "ccbNodeContentMain")) return bindMember(m_contentMain, node, kSource);
  if (isMemberName(name, "ccbSwitchNode_")) return bindMember(m_switchNode, node, kSource);
  if (isMemberName(name, "ccbSwitchListSprite_")) return bindMember(m_switchListSprite, node, kSource);
  if (isMemberName(name, "ccbSwitchThumbSprite_")) return bindMember(m_switchThumbSprite, node, kSource);
  if (isMemberName(name, "ccbSwitchListButton_")) return bindMember(m_switchListButton, node, kSource);
  if (isMemberName(name, "ccbSwitchThumbButton_")) return bindMember(m_switchThumbButton, node, kSource);
  return false;
}

// ---- entry ----

void CCBSceneQuestRizerAreaList::onEnter() {
  CCLayer::onEnter();
  if (ScreenConst::isTallScreen()) {
    moveUp(m_innerHeader.get(), ScreenConst::kTallScreenShift);
    moveUp(m_innerHeaderTouchGuard.get(), ScreenConst::kTallScreenShift);
    moveUp(m_switchNode.get(), ScreenConst::kTallScreenShift);
    // The content area grows by twice the shift: with a shift of 40, a height of 400 would become
    // 480. This has to come before the table is created, because the table takes its view size
    // from this node.
    if (m_contentMain) {
      const CCSize size = m_contentMain->getContentSize();
      m_contentMain->setContentSize(CCSize(size.width, size.height + 2 * ScreenConst::kTallScreenShift));
    }
  }
  // A lower value gets the touch first. With a scene priority of -128 the guard has -129 and the
  // switch buttons -130, so the buttons win over the guard, and the guard over nodes at the
  // scene's own priority.
  const int priority = Util::getTouchPriorityScene();
  if (m_innerHeaderTouchGuard) m_innerHeaderTouchGuard->setTouchPriority(priority - 1);
  if (m_switchListButton) m_switchListButton->setTouchPriority(priority - 2);
  if (m_switchThumbButton) m_switchThumbButton->setTouchPriority(priority - 2);
  if (m_innerHeader) {
    m_innerHeader->setHeaderTitle(kHeaderTitle);
    m_innerHeader->setDelegate(this);
    m_innerHeader->setHiddenBackButton(true);
  }

  // A key that was never written reads as 0. The step is needed by buildChapterList() below, so it
  // is read first.
  m_guideStep = CCUserDefault::sharedUserDefault()->getIntegerForKey(Work::TutorialWork::kLossTimeProgressKey, 0);
  m_itemWork = std::make_unique<Work::ItemWork>();
  // The quest-point recovery items: category 1 of the item master.
  m_itemWork->initialize(Work::ItemWork::categoryBit(1), false);
  m_chapterType = kTypeNormal;

  // The order matters: the rows are made from the chapter ids, and the table asks for the sizes of
  // the persistent nodes as soon as it loads. The tab can be set only after buildPersistentNodes()
  // has made the tabs.
  buildChapterList(m_chapterType);
  buildRows();
  buildPersistentNodes();
  if (m_tabs) m_tabs->setCurrentTab(QuestAreaListRules::tabOfChapterType(m_chapterType));

  // A table from an earlier entry is kept, so the creation below happens once.
  if (!m_contentMain || m_tableView) return;
  CCTableView* table = CCTableView::create(this, m_contentMain->getContentSize());
  if (!table) return;
  table->setDelegate(this);
  table->setDirection(kCCScrollViewDirectionVertical);
  // Puts row 0 at the top; the rows are listed in reading order.
  table->setVerticalFillOrder(kCCTableViewFillTopDown);
  table->setPosition(CCPoint(0, 0));
  m_tableView.reset(table);
  m_contentMain->addChild(table);
  table->reloadData();
}

void CCBSceneQuestRizerAreaList::buildChapterList(int chapterType) {
  m_chapters.clear();
  Data::QuestDataWork quests;
  const std::vector<MQuestChapter> enabled = quests.getEnableMQuestChapterList(chapterType);
  std::vector<ChapterProgress> progress;
  for (const MQuestChapter& chapter : enabled) {
    IUserQuest row;
    ChapterProgress known;
    // The row is filled only when the player has one for this chapter, so its clear count is read
    // only then and counts as 0 otherwise.
    known.hasQuestRow = quests.getIUserQuest(chapter.chapterId, &row);
    known.clearCount = known.hasQuestRow ? row.clearCount : 0;
    progress.push_back(known);
  }
  // The rules answer with indexes into progress, which has one entry for each enabled chapter in
  // the same order, so the same index fits both lists. An answer of 2, 0 would put the third
  // enabled chapter first and the first one second.
  for (int index : QuestAreaListRules::listedChapters(chapterType, m_guideStep, progress)) {
    Work::tagChaperInfo info;
    info.setChapterInfo(static_cast<unsigned>(enabled[static_cast<size_t>(index)].chapterId), chapterType);
    m_chapters.push_back(info);
  }
  // front() needs at least one element, so an empty list ends here.
  if (m_chapters.empty()) return;
  // The first listed chapter is taken as the newest. The reference is to the stored entry, so the
  // flag reaches the cell through setDataInfo().
  Work::tagChaperInfo& newest = m_chapters.front();
  newest.current = QuestAreaListRules::newestIsCurrent(chapterType, m_guideStep, newest.clearCount);
}

void CCBSceneQuestRizerAreaList::buildRows() {
  m_banners.clear();
  std::vector<int> bannerIds;
  for (const MBanner& banner : Data::CommonDataWork::getMBannerEnableList(3)) {
    // A banner without its image is dropped from both lists together, which keeps them in step. If
    // the second of three is missing, the third gets index 1 in each, and that is the index its
    // row uses in m_banners.
    if (!imageOnDevice(banner.bannerImagePath)) continue;
    m_banners.push_back(banner);
    bannerIds.push_back(banner.bannerId);
  }
  std::vector<unsigned> chapterIds;
  for (const Work::tagChaperInfo& chapter : m_chapters) chapterIds.push_back(chapter.chapterId);
  // A row holds its kind and an index, not the data, so m_rows has to be rebuilt whenever
  // m_banners or m_chapters changes.
  m_rows = QuestAreaListRules::rows(Work::MyUserWork().isBeginnerQuest(),
                                    Data::GameDataManager::sharedManager()->getAppVersionFlag(), bannerIds, chapterIds);
}

void CCBSceneQuestRizerAreaList::buildPersistentNodes() {
  // Each of these nodes is made once and then moved from cell to cell. They keep their state while
  // the table scrolls, and a later call creates only what is still absent.
  if (!m_navi) {
    m_navi.reset(CCBPartsCellQuestAreaListNavi::createFromCCB());
    if (m_navi) {
      const char* text = Data::CommonDataWork::getMMessageValue(kNaviMessageKey);
      m_navi->setNaviText(text ? text : "");
    }
  }
  if (!m_beginnerNode) {
    m_beginnerNode.reset(CCNode::create());
    // Starts with no size and takes that of the part only if the layout exists and loads;
    // otherwise the measured height given to the row rules stays 0.
    m_beginnerNode->setContentSize(CCSizeZero);
    const std::string file = std::string(kBeginnerLayout) + ".ccbi";
    if (CCFileUtils::sharedFileUtils()->isFileExist(file)) {
      m_beginnerTime.reset(CCBPartsQuestItemBoostTime::createFromCCB(kBeginnerLayout));
      if (m_beginnerTime) holdCentred(m_beginnerNode.get(), m_beginnerTime.get());
    }
  }
  if (!m_tabNode) {
    m_tabNode.reset(CCNode::create());
    // Gives null when the layout does not load or its root is of another class; the tab node then
    // stays empty, and the later uses of m_tabs test for it.
    m_tabs.reset(dynamic_cast<CCBPartsTwoTabs*>(
        Util::loadCustomParts("CCBPartsTwoTabs", "CCBPartsTwoTabsLong", CCBPartsTwoTabsBuilderLoader::loader())));
    if (m_tabs) {
      m_tabs->setButtonTitle(kTabNameNormal, kTabNameSub);
      m_tabs->setDelegate(this);
      holdCentred(m_tabNode.get(), m_tabs.get());
    }
  }
}

void CCBSceneQuestRizerAreaList::reloadTable() {
  if (m_tableView) m_tableView->reloadData();
}

// ---- table ----

unsigned int CCBSceneQuestRizerAreaList::numberOfCellsInTableView(CCTableView* /*table*/) {
  return static_cast<unsigned int>(m_rows.size());
}

CCSize CCBSceneQuestRizerAreaList::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int idx) {
  // An index past the end takes no height; tableCellAtIndex() answers the same index with a row
  // that matches no chapter.
  if (idx >= m_rows.size()) return CCSize(kRowWidth, 0);
  // The three persistent rows are as tall as their nodes really are; a node that is absent leaves
  // the default of RowHeights.
  RowHeights heights;
  if (m_navi) heights.navigator = m_navi->getContentSize().height;
  if (m_beginnerNode) heights.beginner = m_beginnerNode->getContentSize().height;
  if (m_tabNode) heights.tabs = m_tabNode->getContentSize().height;
  return CCSize(kRowWidth, QuestAreaListRules::rowHeight(m_rows[idx].kind, heights));
}

CCTableViewCell* CCBSceneQuestRizerAreaList::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  const TableCellDataInfo row = idx < m_rows.size() ? m_rows[idx] : TableCellDataInfo { 0, 0, 0 };
  // Checked once for both the reuse and the building below. With 4 chapters the indexes 0 to 3
  // pass, while -1 and 4 give an empty cell.
  const bool isChapter = row.kind == kRowChapter && row.index >= 0 && static_cast<size_t>(row.index) < m_chapters.size();
  CCTableViewCell* cell = table ? table->dequeueCell() : nullptr;
  // The quick way: a recycled chapter cell only gets new data, without loading the layout again.
  // Both the wanted row and the old cell must be chapters, since the other kinds have no such part
  // inside.
  if (cell && isChapter && cell->getTag() == kCellTag) {
    CCNode* holder = cell->getChildByTag(kCellTag);
    auto* part = holder ? dynamic_cast<CCBPartsQuestRizerAreaListCell*>(holder->getChildByTag(kCellTag)) : nullptr;
    if (part) {
      part->setDelegate(this);
      part->setDataInfo(m_chapters[static_cast<size_t>(row.index)]);
      return cell;
    }
  }
  if (cell) {
    // Takes out whatever the cell showed before. A persistent node in it survives because the
    // scene still retains it. The tag is reset so that the cell no longer passes for a chapter
    // cell.
    cell->removeAllChildrenWithCleanup(true);
    cell->setTag(-1);
  } else {
    cell = CCTableViewCell::create();
  }
  switch (row.kind) {
    case kRowNavigator: moveInto(m_navi.get(), cell); break;
    case kRowBeginner:
      // Set each time the row is made, so the limit is current again after the row has scrolled
      // out and back.
      if (m_beginnerTime) m_beginnerTime->setLimitTime(Work::MyUserWork().getLimitTimeBeginnerQuest(), 0);
      moveInto(m_beginnerNode.get(), cell);
      break;
    case kRowTabs: moveInto(m_tabNode.get(), cell); break;
    case kRowBanner:
      if (row.index >= 0 && static_cast<size_t>(row.index) < m_banners.size()) {
        if (CCNode* banner = bannerRow(m_banners[static_cast<size_t>(row.index)])) cell->addChild(banner);
      }
      break;
    case kRowChapter:
      if (!isChapter) break;
      if (CCNode* chapter = chapterRow(m_chapters[static_cast<size_t>(row.index)])) {
        cell->addChild(chapter);
        // Tagged only once it really holds a chapter part; a cell whose part could not be created
        // stays at -1 or at its default tag.
        cell->setTag(kCellTag);
      }
      break;
    default: break;
  }
  return cell;
}

void CCBSceneQuestRizerAreaList::moveInto(CCNode* node, CCNode* cell) {
  if (!node) return;
  // The row node lives with the scene: held while it changes cells.
  engine::RetainPtr<CCNode> keep(node);
  // A node can have only one parent, so it leaves its old cell first. No cleanup is asked for,
  // which keeps its actions and timers running across the move.
  if (node->getParent()) node->removeFromParentAndCleanup(false);
  cell->addChild(node);
}

CCNode* CCBSceneQuestRizerAreaList::bannerRow(const MBanner& banner) {
  CCNode* row = CCNode::create();
  row->setContentSize(CCSize(kRowWidth, kBannerRowHeight));
  CCScale9Sprite* background = CCScale9Sprite::create(banner.bannerImagePath);
  // Without an image the row still gets its comment and its full height, so the rows below stay in
  // place.
  if (background) {
    CCControlButton* button = CCControlButton::create(background);
    // Hung from the middle of the top edge: an image 60 high covers 20 to 80 of the row and leaves
    // the strip below it to the comment.
    button->setAnchorPoint(CCPoint(0.5f, 1.0f));
    button->setPosition(CCPoint(kRowWidth / 2, kBannerRowHeight));
    button->setPreferredSize(background->getOriginalSize());
    // The tag carries the banner id to pressedBannerButton(), which therefore needs no lookup in
    // the list.
    button->setTag(banner.bannerId);
    // A factor of 1 keeps the banner from growing under the finger.
    button->setZoomOnTouchDown(1.0f);
    button->addTargetWithActionForControlEvents(this, cccontrol_selector(&CCBSceneQuestRizerAreaList::pressedBannerButton),
                                                CCControlEventTouchUpInside);
    row->addChild(button);
  }
  CCLabelTTF* comment = CCLabelTTF::create(banner.manageComment, "Helvetica-Bold", kBannerCommentSize);
  if (comment) {
    comment->setColor(ccWHITE);
    comment->setAnchorPoint(CCPoint(0.5f, 0));
    comment->setPosition(CCPoint(kRowWidth / 2, kBannerCommentY));
    row->addChild(comment);
  }
  return row;
}

CCNode* CCBSceneQuestRizerAreaList::chapterRow(const Work::tagChaperInfo& info) {
  CCBPartsQuestRizerAreaListCell* part = CCBPartsQuestRizerAreaListCell::createFromCCB();
  // Checked before the row is created; the caller then leaves its cell empty and untagged.
  if (!part) return nullptr;
  CCNode* row = CCNode::create();
  row->setContentSize(CCSize(kRowWidth, kChapterRowHeight));
  // The holder and the part both need the tag, because tableCellAtIndex() searches one level at a
  // time.
  row->setTag(kCellTag);
  part->setDelegate(this);
  part->setDataInfo(info);
  part->setAnchorPoint(CCPoint(0.5f, 0.5f));
  part->setPosition(CCPoint(kRowWidth / 2, kChapterRowHeight / 2));
  part->setTag(kCellTag);
  row->addChild(part);
  return row;
}

// ---- buttons ----

void CCBSceneQuestRizerAreaList::pressedSwitch(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  // Both switch buttons can share this handler: only the sender with the thumbnail tag changes the
  // scene, another one does nothing.
  if (node && node->getTag() == kThumbnailSwitchTag) changeScene(kSceneThumbnail);
}

void CCBSceneQuestRizerAreaList::pressedBannerButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  if (node) Work::BannerWork::bannerPressedAction(node->getTag(), true);
}

void CCBSceneQuestRizerAreaList::backButtonClicked(CCObject* /*sender*/) { changeScene(kSceneHome); }

void CCBSceneQuestRizerAreaList::tabClicked(CCBPartsTwoTabs::ETabType tab) {
  // The pressed tab is shown as current even when it has no chapter type; in that case the list
  // below stays as it is.
  if (m_tabs) m_tabs->setCurrentTab(tab);
  const int type = QuestAreaListRules::chapterTypeOfTab(tab);
  if (type == 0) return;
  m_chapterType = type;
  // Chapters before rows, as on entry, and the reload last: until then the table may still hold
  // cells made from the old lists.
  buildChapterList(m_chapterType);
  buildRows();
  reloadTable();
}

// Tells a drag from a tap, so a finger lifted over a cell's button after scrolling does not count
// as a press.
bool CCBSceneQuestRizerAreaList::tableMoved() const { return m_tableView && m_tableView->isTouchMoved(); }

const Work::tagChaperInfo* CCBSceneQuestRizerAreaList::chapterOf(int chapterId) const {
  for (const Work::tagChaperInfo& chapter : m_chapters) {
    // The ids are unsigned in the list and signed in the cell's callback, hence the cast. The
    // pointer returned leads into m_chapters and is good only until buildChapterList() runs again.
    if (static_cast<int>(chapter.chapterId) == chapterId) return &chapter;
  }
  return nullptr;
}

void CCBSceneQuestRizerAreaList::onPressedAdvanceButton(int chapterId) {
  if (tableMoved()) return;
  const Work::tagChaperInfo* chapter = chapterOf(chapterId);
  // An id that is not in the present list is ignored, for example from a cell of the tab shown
  // before.
  if (!chapter) return;
  if (!QuestChapterStart::hasEnoughPoints(chapter->vitalCost)) {
    // Remembered from the moment of opening, because the positive answer comes later and must
    // match what the popup offered: items to use, or the way to the shop.
    m_pointPopupOffersItems = QuestPointPopup::offersItems();
    QuestPointPopup::open(this, this);
    return;
  }
  // The chapter is handed over before the request starts, so the steps that follow can find which
  // one was chosen.
  QuestChapterStart::handOver(chapter->chapterId, m_chapterType);
  // Starting a chapter ends the guide. The step is written only if it was not finished yet, and
  // flushed at once so that it is stored before the quest flow goes on.
  if (m_guideStep != kGuideFinished) {
    CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
    defaults->setIntegerForKey(Work::TutorialWork::kLossTimeProgressKey, kGuideFinished);
    defaults->flush();
  }
  QuestManager::sharedManager()->stateApiQuestGetResourceInfoStart();
}

void CCBSceneQuestRizerAreaList::onPressedLockNaviButton(int chapterId) {
  if (tableMoved() || m_chapters.empty()) return;
  const Work::tagChaperInfo& first = m_chapters.front();
  // The first listed chapter is the reference for the rules: either an image named after the
  // locked chapter or the common text is shown.
  if (QuestAreaListRules::lockedShowsTipsImage(static_cast<unsigned>(chapterId), first.chapterId, first.chapterType)) {
    char image[64];
    // The name is cut to 63 characters and a closing zero, so a long one cannot run past the
    // buffer.
    std::snprintf(image, sizeof image, kTipsImageName, static_cast<unsigned>(chapterId));
    openLockedPopup(image, true);
    return;
  }
  openLockedPopup(kNaviMessage, false);
}

void CCBSceneQuestRizerAreaList::openLockedPopup(const char* text, bool image) {
  CCBPartsPopupMaster* popup = image ? PopupUtil::naviCharaImagePopup(text, this, false, "", nullptr)
                                     : PopupUtil::naviCharaPopup(text, this, false, "", nullptr);
  if (!popup) return;
  // The tag tells the shared popup handlers which popup is answering; for this one they only let
  // go of it.
  popup->setTag(kTagLocked);
  addToRunningScene(popup);
}

// ---- popups ----

void CCBSceneQuestRizerAreaList::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  // Detached before anything else, since the cases below can leave the scene and the popup must
  // not call back into it afterwards.
  popup->setDelegate(nullptr);
  switch (popup->getTag()) {
    case kTagNoQuestPoints:
      if (!m_pointPopupOffersItems) {
        changeScene(kSceneShop);
        return;
      }
      // Without a chosen item no request is sent. The choice comes from selectUseItemId(), which
      // has to be called before this button is pressed.
      if (m_itemId == kItemNone || !m_itemWork) return;
      m_itemWork->setUsedItemId(m_itemId, static_cast<unsigned>(m_itemCount));
      m_itemWork->ApiRequest(this);
      return;
    case kTagServerError: changeScene(kSceneHome); return;
    default: return;
  }
}

void CCBSceneQuestRizerAreaList::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  // Here the button only takes back the choice. The delegate is kept, so a later press on the same
  // popup still reaches the scene.
  if (popup->getTag() == kTagNoQuestPoints) {
    QuestPointPopup::clearChoice(popup);
    return;
  }
  popup->setDelegate(nullptr);
  // After a server error each of the three buttons leads home, so the player does not stay on a
  // list that may no longer be true.
  if (popup->getTag() == kTagServerError) changeScene(kSceneHome);
}

void CCBSceneQuestRizerAreaList::pressedPopupNegativeButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  popup->setDelegate(nullptr);
  if (popup->getTag() == kTagServerError) changeScene(kSceneHome);
}

void CCBSceneQuestRizerAreaList::endRemovePopupAnimation(CCBPartsPopupMaster* popup,
                                                         PopupMasterTypes::PopupButtonType /*type*/) {
  // The answer handlers may already have let go of the popup, or another owner may have taken it;
  // only a link to this scene is cut.
  if (popup && popup->getDelegate() == this) popup->setDelegate(nullptr);
}

void CCBSceneQuestRizerAreaList::selectUseItemId(int itemId, int count) {
  // Just noted here and sent when the positive button is pressed; a later choice replaces an
  // earlier one.
  m_itemId = static_cast<unsigned>(itemId);
  m_itemCount = count;
}

// ---- item use ----

void CCBSceneQuestRizerAreaList::ApiConnectResponse() { changeScene(kSceneId); }

void CCBSceneQuestRizerAreaList::ApiConnectResponseWithError(CCDictionary* answer) {
  // The scene passes itself along so that it can hear the answer to the error popup.
  QuestPointPopup::openError(answer, this);
}
