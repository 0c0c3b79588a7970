// @file The badge setting (scene 1006).
#include "Classes/ccb/scene/mypage/CCBSceneBadgeSetting.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsCommonNoticeTitle.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/common/CCBPartsPager.h"
#include "Classes/ccb/parts/mypage/CCBPartsBadgeSettingCell.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/mypage/BadgeSettingRules.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/GameDataRecords.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCString.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "platform/OSPluginManager.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Runs a badge list screen from the server request to the change back to the profile scene.
// Entering restores the filter labels and requests the badges; the answer fills m_all,
// updateListData derives m_filtered from it, and changeScrollView builds the current page after a
// short guarded delay. The label tags are the filter state: pickers write them, updateListData
// reads them, and onExit stores them. Pressing a badge cell sends the choice, and its answer
// leaves the screen.
const char* const kSource = "Classes/ccb/scene/mypage/CCBSceneBadgeSetting";
constexpr float kTallShift = 32;
// Twice kTallShift: the list origin moves down by 32 and the height grows by 64, so the upper edge
// rises by the same 32 as the header.
constexpr float kTallViewGrowth = 64;
constexpr float kPagerY = 5;
constexpr float kListMargin = 5;
constexpr int kPickerAttribute = 0;
constexpr int kPickerRarity = 1;
// Slots in the kept record's values. Changing these two numbers would swap the filters of a record
// that was kept earlier.
constexpr size_t kKeptRarity = 0;
constexpr size_t kKeptAttribute = 1;

void moveBy(CCNode* node, float dy) {
  if (node) node->setPositionY(node->getPositionY() + dy);
}

// A filter label shows the text of its index and keeps the index as its tag.
void showFilter(CCLabelTTF* label, const std::vector<const char*>& texts, int index) {
  if (!label) return;
  // An index outside the table, such as one from a kept record, falls back to 0, the entry that
  // filters nothing. Text and tag are set together so that they cannot disagree.
  if (index < 0 || index >= static_cast<int>(texts.size())) index = 0;
  label->setString(texts[static_cast<size_t>(index)]);
  label->setTag(index);
}

// A missing label counts as index 0, so its filter lets every badge through.
int tagOf(CCNode* node) { return node ? node->getTag() : 0; }

}  // namespace

CCBSceneBadgeSetting* CCBSceneBadgeSetting::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneBadgeSetting>(parent, reader);
}

CCBSceneBadgeSetting::CCBSceneBadgeSetting() = default;
CCBSceneBadgeSetting::~CCBSceneBadgeSetting() = default;

bool CCBSceneBadgeSetting::init() { return CCLayer::init(); }

void CCBSceneBadgeSetting::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  // Without a library there is nowhere to register the loaders, so the layout's custom parts stay
  // unregistered.
  if (!library) return;
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsScrollTemplateView", CCBPartsScrollTemplateViewBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsCommonNoticeTitle", CCBPartsCommonNoticeTitleBuilderLoader::loader());
}

SEL_MenuHandler CCBSceneBadgeSetting::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBSceneBadgeSetting::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Only selectors aimed at this screen are resolved; nested parts have targets of their own.
  if (target != this) return nullptr;
  if (isMemberName(name, "presseFilterAttributeButton:")) {
    return cccontrol_selector(&CCBSceneBadgeSetting::presseFilterAttributeButton);
  }
  if (isMemberName(name, "presseFilterRarityButton:")) {
    return cccontrol_selector(&CCBSceneBadgeSetting::presseFilterRarityButton);
  }
  return nullptr;
}

// Binds layout nodes to members by name. The strings must match the names in the layout, and a
// false return tells the reader that the name was not taken here. Later code checks these members
// for null before using them.
bool CCBSceneBadgeSetting::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(ccbPartsInnerHeader_, node, kSource);
  if (isMemberName(name, "ccbNodeHeaderContent_")) return bindMember(ccbNodeHeaderContent_, node, kSource);
  if (isMemberName(name, "ccbLabelFilterAttribute_")) return bindMember(ccbLabelFilterAttribute_, node, kSource);
  if (isMemberName(name, "ccbButtonFilterAttribute_")) return bindMember(ccbButtonFilterAttribute_, node, kSource);
  if (isMemberName(name, "ccbLabelFilterRarity_")) return bindMember(ccbLabelFilterRarity_, node, kSource);
  if (isMemberName(name, "ccbButtonFilterRarity_")) return bindMember(ccbButtonFilterRarity_, node, kSource);
  if (isMemberName(name, "ccbPartsCommonNoticeTitle_")) return bindMember(ccbPartsCommonNoticeTitle_, node, kSource);
  if (isMemberName(name, "ccbLabelNonBadge")) return bindMember(ccbLabelNonBadge, node, kSource);
  if (isMemberName(name, "ccbScrollView")) return bindMember(ccbScrollView, node, kSource);
  if (isMemberName(name, "ccbScrollPickerNode_")) return bindMember(ccbScrollPickerNode_, node, kSource);
  return false;
}

void CCBSceneBadgeSetting::onEnter() {
  CCLayer::onEnter();
  CCLog("CCBSceneBadgeSetting: the badge setting opens");
  // Created on the first entry and kept, so entering again reuses the same work object.
  if (!m_userWork) m_userWork = std::make_unique<Work::MyUserWork>();
  if (ccbPartsInnerHeader_) {
    ccbPartsInnerHeader_->setHeaderTitle("称号設定");
    ccbPartsInnerHeader_->setDelegate(this);
  }
  if (ccbPartsCommonNoticeTitle_ && ccbPartsCommonNoticeTitle_->getTitleLabel()) {
    ccbPartsCommonNoticeTitle_->getTitleLabel()->setString("称号を設定してください");
  }
  // Hidden until changeScrollView knows that the filtered list is empty; otherwise the label would
  // show while the request is still running.
  if (ccbLabelNonBadge) ccbLabelNonBadge->setVisible(false);
  if (ScreenConst::isTallScreen()) {
    moveBy(ccbPartsInnerHeader_.get(), kTallShift);
    moveBy(ccbNodeHeaderContent_.get(), kTallShift);
    if (ccbScrollView) {
      CCSize view = ccbScrollView->getViewSize();
      // The view grows before its origin is lowered, and together the two changes extend it by 32
      // at each end.
      view.height += kTallViewGrowth;
      ccbScrollView->setViewSize(view);
    }
    moveBy(ccbScrollView.get(), -kTallShift);
    moveBy(ccbScrollPickerNode_.get(), -kTallShift);
  }
  if (ccbScrollView) {
    ccbScrollView->setDirection(kCCScrollViewDirectionVertical);
    ccbScrollView->setBounceable(true);
    // A lower number receives touches earlier, so the list comes before controls at the scene's
    // own priority. The pager takes one lower still, see createContainerNode.
    ccbScrollView->setTouchPriority(Util::getTouchPriorityScene() - 1);
  }
  Data::BadgeGameData kept;
  Data::GameDataManager::sharedManager()->getBadgeGameData(&kept);
  // The labels must be restored before the request, because the answer filters by their tags.
  showFilter(ccbLabelFilterAttribute_.get(), BadgeSettingRules::attributeFilterTexts(), kept.values[kKeptAttribute]);
  showFilter(ccbLabelFilterRarity_.get(), BadgeSettingRules::rarityFilterTexts(), kept.values[kKeptRarity]);
  // The guard starts raised, so the first entry goes on to the request. An entry with the guard
  // already down keeps the list that was loaded before.
  if (!m_guard) return;
  // The callback is set first so that it is in place when the answer comes.
  m_userWork->SetBadgeGetCallback(this, &Work::MyUserWorkCallBack::myUserWorkCallBackBadgeGet);
  m_userWork->ApiRequestBadgeGet();
}

void CCBSceneBadgeSetting::onExit() {
  Data::BadgeGameData kept;
  // The record is read before it is written, so values other than the two filter slots keep their
  // contents.
  Data::GameDataManager::sharedManager()->getBadgeGameData(&kept);
  kept.values[kKeptRarity] = tagOf(ccbLabelFilterRarity_.get());
  kept.values[kKeptAttribute] = tagOf(ccbLabelFilterAttribute_.get());
  Data::GameDataManager::sharedManager()->setBadgeGameData(&kept);
  CCLayer::onExit();
}

// Takes over the answer through MyUserWork's static getters. The current id must be stored before
// updateListData, which uses it to put that badge in front.
void CCBSceneBadgeSetting::myUserWorkCallBackBadgeGet() {
  m_currentBadgeId = Work::MyUserWork::getBadgeId();
  m_all = Work::MyUserWork::getUserDataBadge();
  updateListData();
}

// Rebuilds m_filtered from the full list, so loosening a filter needs no new request. It runs
// after the badge answer and after each picker choice.
void CCBSceneBadgeSetting::updateListData() {
  const int attribute = tagOf(ccbLabelFilterAttribute_.get());
  // The rarity tag is an index, not a rarity: tag 1 becomes 31 through the table. The attribute
  // tag above is passed on unchanged, because its matcher takes the index.
  const int rarity = BadgeSettingRules::rarityValueAt(tagOf(ccbLabelFilterRarity_.get()));
  m_filtered = BadgeSettingRules::filteredBadges(m_all, m_currentBadgeId, attribute, rarity);
  // Back to the first page, since the new list may have fewer pages than the one shown before.
  m_currentPage = 1;
  addTouchGaurdUpdateView();
}

// Raises the guard, shows the loading indicator and switches touches off, then leaves the rebuild
// to viewDue 0.1 s later. Each of the three is undone in removeTouchGaurd, so a new path through
// here must also end there.
void CCBSceneBadgeSetting::addTouchGaurdUpdateView() {
  m_guard = true;
  SceneManager::getInstance()->showLoadingIndicator(true, false);
  OSPluginManager::setTouchEnable(false);
  scheduleOnce(schedule_selector(&CCBSceneBadgeSetting::viewDue), kGuardSeconds);
}

void CCBSceneBadgeSetting::viewDue(float) { changeScrollView(); }

// Shows either the empty label or a newly built page. The pager calls this directly, without the
// delay that addTouchGaurdUpdateView puts in front.
void CCBSceneBadgeSetting::changeScrollView() {
  if (m_filtered.empty()) {
    if (ccbLabelNonBadge) ccbLabelNonBadge->setVisible(true);
    if (ccbScrollView) ccbScrollView->setVisible(false);
  } else if (ccbScrollView) {
    if (ccbLabelNonBadge) ccbLabelNonBadge->setVisible(false);
    ccbScrollView->setVisible(true);
    // Empties the old container before it is replaced, so cells and pager of the previous page do
    // not linger.
    if (CCNode* old = ccbScrollView->getContainer()) old->removeAllChildren();
    CCNode* content = createContainerNode();
    ccbScrollView->setContainer(content);
    ccbScrollView->updateInset();
    // Positions count upwards from the lower edge, so the list's top needs an explicit offset.
    // With a view of 500 and content of 1200 the offset is -700; content of 300 gives 200 and
    // still sits at the top.
    ccbScrollView->setContentOffset(
        ccp(0, ccbScrollView->getViewSize().height - content->getContentSize().height), false);
  }
  // Stands outside both branches so that the guard also comes down for an empty list. After a
  // filter change the screen is therefore guarded for about 0.2 s: 0.1 s before the rebuild and
  // 0.1 s after it.
  scheduleOnce(schedule_selector(&CCBSceneBadgeSetting::guardEnded), kGuardSeconds);
}

void CCBSceneBadgeSetting::guardEnded(float) { removeTouchGaurd(); }

// Counterpart of addTouchGaurdUpdateView; without it touches stay off and back presses stay
// ignored.
void CCBSceneBadgeSetting::removeTouchGaurd() {
  m_guard = false;
  OSPluginManager::setTouchEnable(true);
  SceneManager::getInstance()->hideLoadingIndicatorForced();
}

// Stacks one page from the bottom up: pager, then the cells from last to first. With a pager 40
// high and ten cells of 60, the cells start at 45, end at 645, and the content is 650 high.
CCNode* CCBSceneBadgeSetting::createContainerNode() {
  const int count = static_cast<int>(m_filtered.size());
  // Refreshed here because the pager below needs the count of the current filtered list.
  m_pageCount = BadgeSettingRules::pageCount(count);
  CCNode* node = CCNode::create();
  float y = 0;
  auto* pager = dynamic_cast<CCBPartsPager*>(Util::loadCustomParts("CCBPartsPager", CCBPartsPagerBuilderLoader::loader()));
  if (pager) {
    pager->setDelegate(this);
    pager->setPositionY(kPagerY);
    // One step ahead of the scroll view's priority, so the pager gets a touch before the list can
    // take it as a drag.
    pager->setTouchPriority(Util::getTouchPriorityScene() - 2);
    pager->setMaxPage(m_pageCount);
    pager->setPage(m_currentPage);
    node->addChild(pager);
    y = pager->getContentSize().height + kListMargin;
  }
  for (int index : BadgeSettingRules::pageIndices(m_currentPage, count)) {
    CCBPartsBadgeSettingCell* cell = CCBPartsBadgeSettingCell::createFromCCB();
    // A cell that fails to load is skipped without advancing y, so it leaves no gap.
    if (!cell) continue;
    // The index is within m_filtered, because pageIndices drops those at or above count.
    const Work::MyUserWork::MyUserDataBadge& badge = m_filtered[static_cast<size_t>(index)];
    // The flag marks the badge in use, the one whose press removes it.
    cell->setBadgeData(badge, badge.badge.badgeId == m_currentBadgeId);
    cell->setDelegate(this);
    cell->setPositionY(y);
    node->addChild(cell);
    y += cell->getContentSize().height;
  }
  node->setContentSize(CCSizeMake(CCDirector::sharedDirector()->getWinSize().width, y + kListMargin));
  return node;
}

// Turning a page keeps m_filtered as it is; only the container is rebuilt, with the pager set to
// the new page.
void CCBSceneBadgeSetting::pagerPageChanged(CCNode* /*pager*/, int page) {
  m_currentPage = page;
  changeScrollView();
}

void CCBSceneBadgeSetting::presseFilterAttributeButton(CCObject*, CCControlEvent) { openPicker(kPickerAttribute); }

void CCBSceneBadgeSetting::presseFilterRarityButton(CCObject*, CCControlEvent) { openPicker(kPickerRarity); }

void CCBSceneBadgeSetting::openPicker(int mode) {
  using Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker;
  // Remembered because pickerClose receives a text and an index but not which filter they belong
  // to.
  m_pickerMode = mode;
  const std::vector<const char*>& texts = mode == kPickerAttribute ? BadgeSettingRules::attributeFilterTexts()
                                                                  : BadgeSettingRules::rarityFilterTexts();
  CCBPartsScrollPicker* picker = CCBPartsScrollPicker::createFromCCB();
  if (!picker || !ccbScrollPickerNode_) return;
  CCArray* list = CCArray::create();
  for (const char* text : texts) list->addObject(CCString::create(text));
  picker->createList(list, kPickerRowHeight, kPickerFontSize);
  picker->delegate = this;
  // Opens the picker at the filter's present index, read from the same label that pickerClose will
  // write.
  picker->setContentIndexOffset(tagOf(mode == kPickerAttribute ? ccbLabelFilterAttribute_.get()
                                                              : ccbLabelFilterRarity_.get()));
  ccbScrollPickerNode_->addChild(picker);
}

// Writes the choice into the label of the remembered filter. The index goes into the tag, and
// updateListData filters by that tag, so the label must be updated first.
void CCBSceneBadgeSetting::pickerClose(CCString* value, int index) {
  CCLabelTTF* label = m_pickerMode == kPickerAttribute ? ccbLabelFilterAttribute_.get() : ccbLabelFilterRarity_.get();
  if (label) {
    label->setString(value ? value->getCString() : "");
    label->setTag(index);
  }
  updateListData();
}

void CCBSceneBadgeSetting::pressedBadgeSetting(int badgeId) {
  // Set before each request, in the same order as for the badge list.
  m_userWork->SetBadgePutCallback(this, &Work::MyUserWorkCallBack::myUserWorkCallBackBadgePut);
  // The current badge's row removes it.
  m_userWork->ApiRequestBadgePut(badgeId == m_currentBadgeId ? 0 : badgeId);
}

// Leaves for the profile once the server has answered, so that screen opens after the change has
// been made.
void CCBSceneBadgeSetting::myUserWorkCallBackBadgePut() {
  m_guard = false;
  SceneManager::getInstance()->changeScene(kSceneProfile, false);
}

void CCBSceneBadgeSetting::backButtonClicked(CCObject* /*sender*/) {
  // A back press during loading or a rebuild is dropped, not queued; the player has to press again
  // once the guard is down.
  if (m_guard) return;
  SceneManager::getInstance()->changeScene(kSceneProfile, false);
}
