// @file The raid boss result (14003) and the rescue raid's (14503).
#include "Classes/ccb/scene/raid/CCBSceneRaidBossResult.h"

#include <cstdio>
#include <vector>

#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellBoss.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellDamageRanking.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellEventTopButton.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellFeverMode.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellGetRewardButton.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellResultBelt.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellResultTwoButtons.h"
#include "Classes/ccb/parts/raid/cell/RaidCellSupport.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsContainerRaidPtAchieve.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsContainerRaidPtGet.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidRewardList.h"
#include "Classes/ccb/parts/raid/preparation_result/RaidPointPopups.h"
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseCellBoss.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/raid/MRaidQuest.h"
#include "data/work/RaidDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
namespace Rules = RaidBossResultRules;

namespace {

// Turns the stored answer of a finished raid battle into a scroll list and then leads the player
// through its popups one at a time. The first onEnter works in a fixed order: it sizes the popup
// chain, stretches the layout for tall screens, fills the list and opens the points popup. From
// then on the popup callbacks drive the flow, asking dispSubjugationPointCompReward for the next
// step. The Variant given at construction supplies texts, layout names and the reverse flag, so
// one code path serves both raids. Cells are measured first and then put where
// RaidBossResultRules::stackOf says.
const char* const kSource = "Classes/ccb/scene/raid/CCBSceneRaidBossResult";

// The scene only reads the hand-over record.
const Data::RaidGameData& raidBlock() { return Data::GameDataManager::sharedManager()->raidGameData(); }
// Returns a reference into the shared game data, not a copy, so the list, the chain and the unlock
// notice read the record as it stands when they ask for it.
const Work::APIRaidBossExecuteParam& battle() { return raidBlock().bossExecute; }

// A cell that could not be created counts as height 0, which lets initScrollView measure its cells
// without a null test at every line.
float heightOf(const CCNode* node) { return node ? node->getContentSize().height : 0; }

}  // namespace

// The values are matched to Variant by position, so a field added there needs its value at the
// same place here and in kReverse. The null second entry makes initScrollView leave the ranking
// belt's text alone.
const CCBSceneRaidBossResult::Variant CCBSceneRaidBossResult::kRaid = {
  "レイドボス戦闘結果",
  nullptr,
  CCBPartsRaidCellResultTwoButtons::kLayoutName,
  CCBPartsRaidCellFeverMode::kLayoutName,
  CCBPartsContainerRaidPtGet::kLayoutName,
  CCBPartsContainerRaidPtAchieve::kLayoutName,
  false,
};

// The closing true selects the reverse boss cell and setReverseData for the ranking rows, and is
// passed on to the buttons, the reward list and the achievement popup.
const CCBSceneRaidBossResult::Variant CCBSceneRaidBossResult::kReverse = {
  "お助け結果",
  "お助け参加者ランキング",
  "CCBPartsRaidReverseCellResultTwoButtons",
  CCBPartsRaidCellFeverMode::kReverseLayoutName,
  "CCBPartsContainerRaidReversePtGet",
  "CCBPartsContainerRaidReversePtAchieve",
  true,
};

CCBSceneRaidBossResult* CCBSceneRaidBossResult::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneRaidBossResult>(parent, reader);
}

// Keeps a reference to the variant, not a copy, so the argument must live as long as the scene.
// kRaid and kReverse are static and do.
CCBSceneRaidBossResult::CCBSceneRaidBossResult(const Variant& variant) : m_variant(variant) {}

// The header only forward-declares the classes its RetainPtr members hold; at this point they are
// complete types.
CCBSceneRaidBossResult::~CCBSceneRaidBossResult() = default;

void CCBSceneRaidBossResult::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (!library) return;
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  // The reader looks up custom classes by these strings, so they must match the class names used
  // in the layout.
  library->registerCCNodeLoader("CCBPartsInnerHeader", CCBPartsInnerHeaderBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_CCControlHandler CCBSceneRaidBossResult::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Names that belong to another target are left unresolved here.
  if (target != this) return nullptr;
  // The colon is part of the selector name in the layout and must stay in the string.
  if (isMemberName(name, "battleHistoryClicked:")) {
    return cccontrol_selector(&CCBSceneRaidBossResult::battleHistoryClicked);
  }
  return nullptr;
}

bool CCBSceneRaidBossResult::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(ccbPartsInnerHeader_, node, kSource);
  if (isMemberName(name, "ccbScrollNode_")) return bindMember(ccbScrollNode_, node, kSource);
  if (isMemberName(name, "ccbBtnBattleHistory_")) return bindMember(ccbBtnBattleHistory_, node, kSource);
  return false;
}

void CCBSceneRaidBossResult::onEnter() {
  CCLayer::onEnter();
  // onEnter runs again whenever the node re-enters the stage. Without this guard the tall-screen
  // shift would be added twice, a second list would cover the first and the points popup would
  // open again.
  if (m_entered) return;
  m_entered = true;
  // The chain needs the number of achievements before a popup can close, because the close
  // callbacks ask it for the next step.
  m_chain = Rules::PopupChain(battle().subjugationPointCompRewardList.size());
  // Must come before initScrollView, which takes the scroll view's size from ccbScrollNode_.
  fitTallScreen();
  if (ccbPartsInnerHeader_) {
    ccbPartsInnerHeader_->setHeaderTitle(m_variant.title);
    ccbPartsInnerHeader_->setHiddenBackButton(true);
  }
  initScrollView();
  showRaidPointPopup();
}

void CCBSceneRaidBossResult::fitTallScreen() {
  if (!ScreenConst::isTallScreen()) return;
  // The button and the header move up by the shift, while the scroll node moves down by it and
  // grows by kTallGrowth, so a node 400 high becomes 464. Members that were not bound are skipped.
  for (CCNode* node : { static_cast<CCNode*>(ccbBtnBattleHistory_.get()), static_cast<CCNode*>(ccbPartsInnerHeader_.get()) }) {
    if (node) node->setPositionY(node->getPositionY() + ScreenConst::kTallScreenShift);
  }
  if (ccbScrollNode_) {
    ccbScrollNode_->setPositionY(ccbScrollNode_->getPositionY() - ScreenConst::kTallScreenShift);
    const CCSize size = ccbScrollNode_->getContentSize();
    ccbScrollNode_->setContentSize(CCSize(size.width, size.height + kTallGrowth));
  }
}

// The cell's bottom at y, its own x kept (x 0 with `atLeft`).
void CCBSceneRaidBossResult::place(CCNode* cell, float y, bool atLeft) {
  // A null cell is dropped here, so callers can pass on the result of a failed createFromCCB as it
  // is.
  if (!cell) return;
  cell->setPosition(atLeft ? 0 : cell->getPositionX(), y);
  m_container->addChild(cell);
}

void CCBSceneRaidBossResult::initScrollView() {
  // Without the scroll node there is neither a place nor a size for the list. The boss cell and
  // the scroll view then stay null, and draw skips its visibility test.
  if (!ccbScrollNode_) return;
  const Work::APIRaidBossExecuteParam& result = battle();
  m_container.reset(CCNode::create());
  m_container->setAnchorPoint(CCPoint(0, 0));
  // Held in a member, unlike the other cells, because draw changes its visibility in later frames.
  m_bossCell.reset(m_variant.reverse ? CCBPartsRaidReverseCellBoss::createFromCCB()
                                     : CCBPartsRaidCellBoss::createFromCCB());
  if (m_bossCell) {
    m_bossCell->setAnchorPoint(CCPoint(0, 0));
    m_bossCell->loadBossResult();
  }
  CCBPartsRaidCellEventTopButton* eventTop = CCBPartsRaidCellEventTopButton::createFromCCB();
  if (eventTop) eventTop->setReverse(m_variant.reverse);
  // Rows of the ranking in server order (rank order).
  const std::vector<Work::BattleJoinUserList>& ranking = result.battleJoinUserList;
  std::vector<CCBPartsRaidCellDamageRanking*> rows;
  for (size_t index = 0; index < ranking.size(); ++index) {
    CCBPartsRaidCellDamageRanking* row = CCBPartsRaidCellDamageRanking::createFromCCB();
    // A row that could not be created is left out, but ranks still come from the position in the
    // list: if the second of three fails, the remaining rows carry ranks 1 and 3.
    if (!row) continue;
    // Anchored at the middle of the bottom edge, since place keeps the row's own x and sets only
    // its bottom.
    row->setAnchorPoint(CCPoint(0.5f, 0));
    if (m_variant.reverse) {
      row->setReverseData(ranking[index], static_cast<int>(index) + 1);
    } else {
      row->setData(ranking[index], static_cast<int>(index) + 1);
    }
    rows.push_back(row);
  }
  CCBPartsRaidCellResultBelt* belt = CCBPartsRaidCellResultBelt::createFromCCB();
  if (belt && m_variant.rankingBelt) belt->setText(m_variant.rankingBelt);
  CCBPartsRaidCellGetRewardButton* getReward = CCBPartsRaidCellGetRewardButton::createFromCCB();
  const int rewards = static_cast<int>(result.raidBossBattleRewardList.size());
  CCBPartsRaidRewardList* rewardList = CCBPartsRaidRewardList::createFromCCB();
  if (rewardList) {
    rewardList->setReverseMode(m_variant.reverse);
    rewardList->initializeData(rewards);
  }
  CCBPartsRaidCellResultTwoButtons* twoButtons = CCBPartsRaidCellResultTwoButtons::createFromCCB(m_variant.twoButtonsLayout);
  if (twoButtons) {
    twoButtons->setReverse(m_variant.reverse);
    twoButtons->setNewSpriteVisible(result.raidEventInfo.appearsBossNotAttackFlg);
    twoButtons->setRaidPoint(result.raidPoint);
  }
  // Null stands both for no fever and for a banner that failed to load; stackOf is told there is
  // no banner in either case.
  CCBPartsRaidCellFeverMode* fever =
      result.feverTimeFlg ? CCBPartsRaidCellFeverMode::createFromCCB(m_variant.feverLayout) : nullptr;
  if (fever) fever->setTimeText(result.feverModeEndDatetime);

  Rules::CellHeights heights;
  heights.eventTopButton = heightOf(eventTop);
  // The first row's height stands for every row, as they all come from the same layout.
  heights.rankingRow = rows.empty() ? 0 : heightOf(rows.front());
  heights.belt = heightOf(belt);
  heights.getRewardButton = heightOf(getReward);
  // Computed from the number of rewards rather than read from the node, unlike the other heights.
  heights.rewardList = CCBPartsRaidRewardList::getContentHeight(rewards);
  heights.twoButtons = heightOf(twoButtons);
  heights.fever = heightOf(fever);
  heights.boss = heightOf(m_bossCell.get());
  // Takes rows.size(), not ranking.size(), so that the positions in m_stack.ranking pair up with
  // the rows that were really created.
  m_stack = Rules::stackOf(heights, rows.size(), fever != nullptr);

  place(eventTop, m_stack.eventTopButton);
  for (size_t i = 0; i < rows.size(); ++i) place(rows[i], m_stack.ranking[i]);
  place(belt, m_stack.belt);
  place(getReward, m_stack.getRewardButton);
  place(rewardList, m_stack.rewardList);
  place(twoButtons, m_stack.twoButtons);
  // The fever banner is the one cell forced to x 0; the others keep the x they already have.
  place(fever, m_stack.fever, true);
  place(m_bossCell.get(), m_stack.boss);
  // Set before the scroll view receives the container, because the scroll limits follow from this
  // height.
  m_container->setContentSize(CCSize(kWidth, m_stack.contentHeight));

  const CCSize view = ccbScrollNode_->getContentSize();
  m_scrollView.reset(CCBPartsScrollTemplateView::create(view, m_container.get()));
  if (!m_scrollView) return;
  m_scrollView->setBounceable(true);
  m_scrollView->setKeepAboveMinimum(true);
  m_scrollView->setDirection(kCCScrollViewDirectionVertical);
  ccbScrollNode_->addChild(m_scrollView.get());
  // Offsets count from the bottom, so view height minus content height shows the top of the list:
  // a view of 400 over 1000 of content starts at -600.
  m_scrollView->setContentOffset(CCPoint(0, view.height - m_stack.contentHeight), false);
}

void CCBSceneRaidBossResult::draw() {
  // Tested again at every draw, because scrolling alone can bring the boss cell in or out of view.
  if (m_scrollView && m_bossCell) {
    m_bossCell->setVisible(Rules::isBossCellVisible(m_scrollView->minContainerOffset().y,
                                                    m_scrollView->getContentOffset().y, heightOf(m_bossCell.get())));
  }
  CCLayer::draw();
}

void CCBSceneRaidBossResult::showRaidPointPopup() {
  // The tag marks this popup for pressedPopupNeutralButton, which both searches for it and
  // compares against it.
  RaidPointPopups::showPointsEarned(battle(), m_variant.pointsLayout, Rules::kTagRaidPointPopup, this);
}

bool CCBSceneRaidBossResult::dispSubjugationPointCompReward() {
  const std::vector<Work::SubjugationPointCompReward>& rewards = battle().subjugationPointCompRewardList;
  std::size_t index = 0;
  // Takes one step in the chain. The index test covers a stored list that is shorter than when
  // onEnter sized the chain; that case, like any answer other than kAchievement, goes on to the
  // unlock notice.
  if (m_chain.next(false, &index) != Rules::Next::kAchievement || index >= rewards.size()) {
    return showOpenQuestPopup();
  }
  return RaidPointPopups::showAchievement(rewards[index], m_variant.achieveLayout, m_variant.reverse,
                                          Rules::kTagAchievementPopup, this) != nullptr;
}

bool CCBSceneRaidBossResult::showOpenQuestPopup() {
  const int questId = battle().nextQuestId;
  // An id of -1 means there is no quest to announce.
  if (questId == -1) return false;
  MRaidQuest quest {};
  if (!Data::RaidDataWork().getMRaidQuest(Work::RaidWork::getRaidEventId(), questId, &quest)) return false;
  char text[512];
  // At most 511 bytes and the terminator are written, so an overlong quest name is cut instead of
  // running past the buffer.
  std::snprintf(text, sizeof text, kUnlockedFormat, quest.raidQuestName);
  // The null delegate makes this the end of the chain: closing the notice calls nothing on the
  // scene.
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup(kClose, text, PopupUtil::kSmallPopup, nullptr);
  if (!popup) return false;
  RaidCellSupport::addToRunningScene(popup);
  return true;
}

void CCBSceneRaidBossResult::closePopup() { dispSubjugationPointCompReward(); }

void CCBSceneRaidBossResult::pressedPopupPositiveButton(CCBPartsPopupMaster* /*popup*/) {
  // The chain is not advanced here. It waits until the present box closes and closePopup takes the
  // next step, so the box and the next popup do not overlap.
  RaidPointPopups::openPresentBox(this);
}

void CCBSceneRaidBossResult::pressedPopupNegativeButton(CCBPartsPopupMaster* popup) {
  // Of the popups closed this way, only an achievement moves the chain on.
  if (popup && popup->getTag() == Rules::kTagAchievementPopup) dispSubjugationPointCompReward();
}

void CCBSceneRaidBossResult::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  if (CCScene* running = CCDirector::sharedDirector()->getRunningScene()) {
    // Removes a points popup still in the scene when the button belongs to another popup. The
    // pressed popup itself is spared, as its tag is read below.
    if (CCNode* points = running->getChildByTag(Rules::kTagRaidPointPopup)) {
      if (points != popup) points->removeFromParent();
    }
  }
  const int tag = popup ? popup->getTag() : 0;
  // Other tags are ignored, so a popup from outside the chain cannot use up an achievement.
  if (tag == Rules::kTagRaidPointPopup || tag == Rules::kTagAchievementPopup) dispSubjugationPointCompReward();
}

void CCBSceneRaidBossResult::battleHistoryClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  RaidCellSupport::addToRunningScene(PopupUtil::raidCampaignsList(raidBlock().raidBattleId, nullptr));
}
