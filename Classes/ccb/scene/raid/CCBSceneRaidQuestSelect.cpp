// @file The raid quest select scene (14004) and the rescue raid's (14504).
#include "Classes/ccb/scene/raid/CCBSceneRaidQuestSelect.h"

#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsCellRaidQuest.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRaidStoryReleaseContainer.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/popup/PopupUtil.h"
#include "data/local/OtherDataManager.h"
#include "data/work/RaidDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows the event's raid quests as a scrolling list and moves the player on to a quest, a story or
// the raid top. On first entry it copies the stored quest data into m_quest, sizes the view,
// builds one row per quest and then looks for a released story to offer. Each row carries its
// index in questList as its tag, and both row buttons come back through the delegate methods,
// which use that tag to find the quest. The raid and the rescue raid run the same code and differ
// in the Variant that m_variant refers to.
const char* const kSource = "Classes/ccb/scene/raid/CCBSceneRaidQuestSelect";
// Touch dispatch serves lower priority values first, so a negative one lets the row buttons see a
// touch ahead of handlers at the default 0.
constexpr int kScrollButtonPriority = -100;

// The format must hold exactly one int conversion. With 3, "ui_raidevent_quest_listtext_%03d.png"
// becomes "ui_raidevent_quest_listtext_003.png"; a result over 255 bytes is cut off.
std::string formatted(const char* format, int value) {
  char text[256];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

void addToRunningScene(CCNode* node) {
  if (!node) return;
  if (CCNode* running = CCDirector::sharedDirector()->getRunningScene()) running->addChild(node);
}

Data::ONovelReadData* readNovels() { return Data::OtherDataManager::sharedManager()->getONovelReadData(); }
Data::ONovelReadPopupData* offeredNovels() { return Data::OtherDataManager::sharedManager()->getONovelReadPopupData(); }

}  // namespace

// The values fill Variant by position, so a new field has to go into both tables at the same
// place. The locked text takes a string first and an int second, the order in which
// pressedQuestCheckButton passes them.
const CCBSceneRaidQuestSelect::Variant CCBSceneRaidQuestSelect::kRaid = {
  14004, 14005, 14000, "event_%d_raid_header_questlist.jpg", CCBPartsCellRaidQuest::kLayoutName,
  "ui_raidevent_quest_listtext_%03d.png", "%sでレイドボスを%d体討伐すると、\nこのクエストに挑戦できるぞ！", false,
};

const CCBSceneRaidQuestSelect::Variant CCBSceneRaidQuestSelect::kReverse = {
  14504, 14505, 14500, "event_%d_rescue_header_questlist.jpg", CCBPartsCellRaidQuest::kReverseLayoutName,
  "ui_rescue_event_quest_listtext_%03d.png", "%sでお助けを%d回成功すると、\nこのクエストに挑戦できるぞ！", true,
};

// Stacks the rows upwards from y = 0 with a gap after each and one more gap on top. Three rows of
// 80 in a view of 268 get offsets 0, 84 and 168, a height of 256, no scrolling and a content
// offset of 12, which pushes the short list up to the view's top edge. Four rows give a height of
// 340, scrolling and an offset of -72, so the topmost row shows first.
CCBSceneRaidQuestSelect::ListLayout CCBSceneRaidQuestSelect::layoutRows(size_t rows, float rowHeight,
                                                                        float viewHeight) {
  ListLayout layout;
  float offset = 0;
  for (size_t i = 0; i < rows; ++i) {
    layout.offsets.push_back(offset);
    offset += rowHeight + kRowGap;
  }
  layout.containerHeight = offset + kRowGap;
  layout.scrolls = layout.containerHeight > viewHeight;
  layout.contentOffsetY = viewHeight - layout.containerHeight;
  return layout;
}

CCBSceneRaidQuestSelect* CCBSceneRaidQuestSelect::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneRaidQuestSelect>(parent, reader);
}

// Only a reference to the variant is kept, so the object passed in must outlive the scene; kRaid
// and kReverse are static and do.
CCBSceneRaidQuestSelect::CCBSceneRaidQuestSelect(const Variant& variant) : m_variant(variant) {}

CCBSceneRaidQuestSelect::~CCBSceneRaidQuestSelect() = default;

// The layout names its node classes as strings, so these loaders have to be registered before the
// reader comes to nodes of those classes.
void CCBSceneRaidQuestSelect::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsScrollTemplateView", CCBPartsScrollTemplateViewBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_CCControlHandler CCBSceneRaidQuestSelect::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBSceneRaidQuestSelect::pressedButton);
  return nullptr;
}

// The strings must match the names in the layout file letter for letter, "ccbPatrs" included;
// changing one here alone leaves its member unbound. The list is the one member whose own name
// differs from its layout name.
bool CCBSceneRaidQuestSelect::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPatrsHeader")) return bindMember(ccbPatrsHeader, node, kSource);
  if (isMemberName(name, "ccbPatrsFooter")) return bindMember(ccbPatrsFooter, node, kSource);
  if (isMemberName(name, "ccbBMFontTitle")) return bindMember(ccbBMFontTitle, node, kSource);
  if (isMemberName(name, "ccbControlButtonBack")) return bindMember(ccbControlButtonBack, node, kSource);
  if (isMemberName(name, "ccbNodeBanner")) return bindMember(ccbNodeBanner, node, kSource);
  if (isMemberName(name, "ccbNodeTitle")) return bindMember(ccbNodeTitle, node, kSource);
  if (isMemberName(name, "ccbScrollView")) return bindMember(m_scrollView, node, kSource);
  if (isMemberName(name, "ccbSpriteBanner")) return bindMember(ccbSpriteBanner, node, kSource);
  return false;
}

void CCBSceneRaidQuestSelect::onEnter() {
  CCLayer::onEnter();
  // A scene can be entered more than once. Without this guard a second entry would build the rows
  // again and shift the tall-screen nodes a second time.
  if (m_entered) return;
  m_entered = true;
  // The change shows the indicator twice; the list takes touches only once it is gone.
  SceneManager::getInstance()->hideLoadingIndicatorForced();
  Data::GameDataManager::sharedManager()->getRaidQuestGameData(&m_quest);
  // Touches stay off while the rows are built; setQuestCell turns them on again only when the list
  // is taller than the view.
  if (m_scrollView) m_scrollView->setTouchEnabled(false);
  setBanner();
  // Has to come before setQuestCell, which reads the view size to place the rows and to decide on
  // scrolling.
  fitTallScreen();
  setQuestCell();
  checkNovelPopup();
}

void CCBSceneRaidQuestSelect::setBanner() {
  const std::string file = formatted(m_variant.bannerFormat, Work::RaidWork::getRaidEventId());
  Zorvik::CCB::Parts::showLookedUpImage(ccbSpriteBanner.get(), file.c_str());
}

// The view height is set outright, to 268 + 64 = 332, but the positions move relative to where
// they are, so this may run only once per scene. The list moves down and the title and banner move
// up by the same shift.
void CCBSceneRaidQuestSelect::fitTallScreen() {
  if (!ScreenConst::isTallScreen()) return;
  if (m_scrollView) {
    m_scrollView->setViewSize(CCSize(m_scrollView->getViewSize().width, kViewHeight + kTallGrowth));
    m_scrollView->setPositionY(m_scrollView->getPositionY() - ScreenConst::kTallScreenShift);
  }
  for (CCNode* node : { ccbNodeTitle.get(), ccbNodeBanner.get() }) {
    if (node) node->setPositionY(node->getPositionY() + ScreenConst::kTallScreenShift);
  }
}

// Builds the rows in a first pass and places them in a second, because the layout needs the row
// count and height. The height of the last row made stands for all of them. Quest 0 ends up lowest
// and the last quest on top.
void CCBSceneRaidQuestSelect::setQuestCell() {
  if (!m_scrollView) return;
  const CCSize view = m_scrollView->getViewSize();
  m_container.reset(CCNode::create());
  std::vector<CCBPartsCellRaidQuest*> cells;
  float rowHeight = 0;
  for (size_t i = 0; i < m_quest.questList.size(); ++i) {
    CCBPartsCellRaidQuest* cell = CCBPartsCellRaidQuest::createFromCCB(m_variant.rowLayout);
    if (!cell) continue;
    const MRaidQuest& quest = m_quest.questList[i];
    // Either list may be shorter than questList: a quest without an entry counts 0 bosses and is
    // treated as locked.
    const int bossCount = i < m_quest.bossCounts.size() ? m_quest.bossCounts[i] : 0;
    const bool open = i < m_quest.openFlags.size() && m_quest.openFlags[i];
    cell->setLabel(quest.raidQuestTitle, quest.vital, quest.exp, bossCount);
    cell->setRankSprite(formatted(m_variant.rankFormat, quest.dispSeq));
    // The tag is the index in questList and not in cells, since the two drift apart once a row
    // could not be created and was skipped.
    cell->setTag(static_cast<int>(i));
    cell->setDelegate(this);
    // An open quest gets its quest button enabled and the check button hidden; a locked one gets
    // the reverse, so a row answers through one of the two.
    cell->setQuestButtonEnabled(open);
    cell->setVisibleCheckButton(!open);
    for (CCControlButton* button : { static_cast<CCControlButton*>(cell->getQuestButton()),
                                     static_cast<CCControlButton*>(cell->getCheckButton()) }) {
      if (button) button->setTouchPriority(kScrollButtonPriority);
    }
    rowHeight = cell->getContentSize().height;
    cells.push_back(cell);
  }
  const ListLayout layout = layoutRows(cells.size(), rowHeight, view.height);
  for (size_t i = 0; i < cells.size(); ++i) {
    // Centres the row on the screen width: a row 300 wide starts at x = 10.
    cells[i]->setPosition((kScreenWidth - cells[i]->getContentSize().width) / 2, layout.offsets[i]);
    m_container->addChild(cells[i]);
  }
  m_container->setContentSize(CCSize(view.width, layout.containerHeight));
  m_scrollView->setContainer(m_container.get());
  m_scrollView->setContentSize(m_container->getContentSize());
  m_scrollView->setTouchEnabled(layout.scrolls);
  m_scrollView->setContentOffset(CCPoint(0, layout.contentOffsetY));
}

// Both row handlers ask this first, so that a finger lifted over a button after scrolling does not
// count as a press.
bool CCBSceneRaidQuestSelect::isDragging() const {
  return m_scrollView && (m_scrollView->isDragging() || m_scrollView->isTouchMoved());
}

void CCBSceneRaidQuestSelect::changeScene(int sceneId) { SceneManager::getInstance()->changeScene(sceneId, true); }

void CCBSceneRaidQuestSelect::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  if (node && node->getTag() == kTagBack) changeScene(m_variant.topSceneId);
}

// Tells how a locked quest opens by naming the quest it depends on and that quest's required
// count. When the premise quest is not found, no popup appears.
void CCBSceneRaidQuestSelect::pressedQuestCheckButton(CCBPartsCellRaidQuest* cell) {
  if (!cell || isDragging()) return;
  // A negative tag turns into a huge size_t, so the single comparison below rejects it as well.
  const size_t index = static_cast<size_t>(cell->getTag());
  if (index >= m_quest.questList.size()) return;
  MRaidQuest premise;
  if (!Data::RaidDataWork().getMRaidQuest(m_quest.eventId, m_quest.questList[index].premiseRaidQuestId, &premise)) return;
  char text[512];
  std::snprintf(text, sizeof text, m_variant.lockedFormat, premise.raidQuestName, premise.clearBossSubjugationCount);
  addToRunningScene(PopupUtil::naviCharaPopup(text, nullptr, false, nullptr, nullptr));
}

void CCBSceneRaidQuestSelect::pressedQuestButton(CCBPartsCellRaidQuest* cell) {
  if (!cell || isDragging()) return;
  const size_t index = static_cast<size_t>(cell->getTag());
  if (index >= m_quest.questList.size()) return;
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  m_quest.raidQuestId = m_quest.questList[index].raidQuestId;
  // The chosen quest id goes back into the shared game data before any scene change, since this
  // scene's m_quest is its own copy.
  data->setRaidQuestGameData(&m_quest);
  MRaidNovel opening;
  if (Data::RaidDataWork().getMRaidNovelFromSequence(m_quest.eventId, m_quest.raidQuestId, false, &opening) &&
      !readNovels()->isAlreadyNovel(opening.novelId)) {
    // Marked as read before the story starts, so the next press on this quest goes straight to the
    // quest scene.
    readNovels()->insertAlreadyNovel(opening.novelId);
    // Passes the select scene and the quest scene, whereas the popup's story passes the select
    // scene twice and so does not lead into a quest.
    data->setNovelGameDataWithNovelId(static_cast<unsigned>(opening.novelId), m_variant.selectSceneId,
                                      m_variant.questSceneId);
    return changeScene(kSceneIdStory);
  }
  changeScene(m_variant.questSceneId);
}

// Collects the stories released by boss kills for the open quests, then offers the first one that
// is neither read nor offered before. One entry offers at most one story; further ones wait for
// later entries.
void CCBSceneRaidQuestSelect::checkNovelPopup() {
  Data::RaidDataWork raid;
  m_releasedNovels.clear();
  // Runs from the last quest to the first, so stories of later quests are offered first. The test
  // before the decrement keeps the unsigned index from wrapping on an empty list.
  for (size_t i = m_quest.questList.size(); i-- > 0;) {
    if (i >= m_quest.openFlags.size() || !m_quest.openFlags[i]) continue;
    const int bossCount = i < m_quest.bossCounts.size() ? m_quest.bossCounts[i] : 0;
    for (const MRaidNovel& novel :
         raid.getMRaidNovelListFromBossKill(m_quest.eventId, m_quest.questList[i].raidQuestId, bossCount)) {
      m_releasedNovels.push_back(novel);
    }
  }
  // Stays -1 when nothing is left to offer, which pressedPopupPositiveButton takes as nothing to
  // open.
  m_offeredNovel = -1;
  for (size_t i = 0; i < m_releasedNovels.size(); ++i) {
    const int novelId = m_releasedNovels[i].novelId;
    if (readNovels()->isAlreadyNovel(novelId) || offeredNovels()->isAlreadyNovelPopup(novelId)) continue;
    m_offeredNovel = static_cast<int>(i);
    break;
  }
  if (m_offeredNovel < 0) return;
  const MRaidNovel& novel = m_releasedNovels[static_cast<size_t>(m_offeredNovel)];
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("読む", "閉じる", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  if (CCBPartsRaidStoryReleaseContainer* content = CCBPartsRaidStoryReleaseContainer::createFromCCB()) {
    MRaidQuest quest;
    raid.getMRaidQuest(novel.eventId, novel.raidQuestId, &quest);
    content->setReleaseText(quest.raidQuestName, novel.bossSubjugationCount, m_variant.reverse);
    popup->setContainer(content);
  }
  // Recorded as soon as the popup exists, whichever button is pressed later, so closing it does
  // not bring the offer back. A popup that could not be made returns above and leaves the story to
  // be offered again.
  offeredNovels()->insertAlreadyNovelPopup(novel.novelId);
  addToRunningScene(popup);
}

// Opens the story that checkNovelPopup left in m_offeredNovel. The index is checked against
// m_releasedNovels because it is only meaningful together with that list.
void CCBSceneRaidQuestSelect::pressedPopupPositiveButton(CCBPartsPopupMaster* /*popup*/) {
  if (m_offeredNovel < 0 || static_cast<size_t>(m_offeredNovel) >= m_releasedNovels.size()) return;
  const int novelId = m_releasedNovels[static_cast<size_t>(m_offeredNovel)].novelId;
  readNovels()->insertAlreadyNovel(novelId);
  Data::GameDataManager::sharedManager()->setNovelGameDataWithNovelId(static_cast<unsigned>(novelId),
                                                                     m_variant.selectSceneId, m_variant.selectSceneId);
  changeScene(kSceneIdStory);
}
