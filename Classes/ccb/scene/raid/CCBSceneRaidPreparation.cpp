// @file The raid preparation scene.
#include "Classes/ccb/scene/raid/CCBSceneRaidPreparation.h"

#include <cmath>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellBannerButton.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellBoss.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellDamageRanking.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellEventTopButton.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellFeverMode.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellResultBelt.h"
#include "Classes/ccb/parts/raid/cell/RaidCellSupport.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidCellDeckForm.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidCellPreparationAttackButton.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidCellPreparationReliefTwoButtons.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidCellPreparationTwoButtons.h"
#include "Classes/ccb/parts/raid/preparation_result/RaidPointPopups.h"
#include "Classes/ccb/parts/raid/preparation_result/RaidPreparationRules.h"
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseCellBoss.h"
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseCellDeckForm.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
namespace R = RaidPreparationRules;

namespace {

// Builds the screen on which a player gets ready for a raid boss, and after a battle also shows
// the points and rewards gained. onEnter sets up the request object, the header and the screen
// fit; the list itself is built once the transition has finished, from the bottom upwards, with a
// running y handed from part to part. Parts and popups report back to the scene as their delegate.
// The list reads the shared bossAdvance record, while the popup chain reads bossExecute. A Variant
// holds what differs between the raid and its reverse form.
const char* const kSource = "Classes/ccb/scene/raid/CCBSceneRaidPreparation";
constexpr const char* kClose = "閉じる";

// A reference into the shared game data, so every call sees the record as it is at that moment.
Data::RaidGameData& raidBlock() { return Data::GameDataManager::sharedManager()->raidGameData(); }

}  // namespace

// The values are matched to the fields by position, so both tables must keep the same order. The
// null entry is the ranking belt's text, which addRanking then leaves unset.
const CCBSceneRaidPreparation::Variant CCBSceneRaidPreparation::kRaid = {
  R::kScenePreparation,
  R::kSceneBossPlayback,
  R::kSceneDeckSelectCard,
  CCBPartsRaidCellBoss::kLayoutName,
  CCBPartsRaidCellPreparationAttackButton::kLayoutName,
  CCBPartsRaidCellPreparationTwoButtons::kLayoutName,
  "CCBPartsRaidCellFeverMode",
  "CCBPartsContainerRaidPtGet",
  "CCBPartsContainerRaidPtAchieve",
  nullptr,
  "専用パーティ編成",
  -1,
  false,
};

// The scene ids are the raid's own plus one fixed offset, so a change to a raid id carries over to
// the reverse form.
const CCBSceneRaidPreparation::Variant CCBSceneRaidPreparation::kReverse = {
  R::kScenePreparation + R::kReverseOffset,
  R::kSceneBossPlayback + R::kReverseOffset,
  R::kSceneDeckSelectCard + R::kReverseOffset,
  CCBPartsRaidReverseCellBoss::kLayoutName,
  CCBPartsRaidCellPreparationAttackButton::kReverseLayoutName,
  CCBPartsRaidCellPreparationTwoButtons::kReverseLayoutName,
  "CCBPartsRaidReverseCellFeverMode",
  "CCBPartsContainerRaidReversePtGet",
  "CCBPartsContainerRaidReversePtAchieve",
  "お助けランキング",
  "お助けパーティ編成",
  0,
  true,
};

CCBSceneRaidPreparation* CCBSceneRaidPreparation::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneRaidPreparation>(parent, reader);
}

CCBSceneRaidPreparation::CCBSceneRaidPreparation(const Variant& variant) : m_variant(variant) {}

CCBSceneRaidPreparation::~CCBSceneRaidPreparation() {
  // The objects below were given this scene as their delegate and may be held elsewhere as well,
  // so they are detached before the scene goes away.
  if (m_raidWork) m_raidWork->setDelegate(nullptr);
  if (m_attackRow) m_attackRow->setDelegate(nullptr);
  if (m_navigationRow) m_navigationRow->setDelegate(nullptr);
  if (m_deckCell) m_deckCell->setDelegate(nullptr);
  // Cleared only while the header still points here, so that a delegate set by another owner is
  // left in place.
  if (ccbPartsInnerHeader_ && ccbPartsInnerHeader_->getDelegate() == this) ccbPartsInnerHeader_->setDelegate(nullptr);
}

void CCBSceneRaidPreparation::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  // With no reader or no library there is nothing to register the loaders in.
  if (!library) return;
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  // The strings must match the custom class names used in the layout, since the reader finds the
  // loaders by them.
  library->registerCCNodeLoader("CCBPartsInnerHeader", CCBPartsInnerHeaderBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_CCControlHandler CCBSceneRaidPreparation::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Selectors meant for another target are left to that target.
  if (target != this) return nullptr;
  if (isMemberName(name, "battleHistoryClicked:")) {
    return cccontrol_selector(&CCBSceneRaidPreparation::battleHistoryClicked);
  }
  return nullptr;
}

bool CCBSceneRaidPreparation::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // False tells the reader that the member was not taken here, as it also does for a name that
  // matches none of the four below.
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(ccbPartsInnerHeader_, node, kSource);
  if (isMemberName(name, "ccbScrollNode_")) return bindMember(ccbScrollNode_, node, kSource);
  if (isMemberName(name, "ccbScrollPickerNode_")) return bindMember(ccbScrollPickerNode_, node, kSource);
  if (isMemberName(name, "ccbBtnBattleHistory_")) return bindMember(ccbBtnBattleHistory_, node, kSource);
  return false;
}

void CCBSceneRaidPreparation::onEnter() {
  CCLayer::onEnter();
  // The request object doubles as the mark of a first entry. Without this test a later entry would
  // shift the tall-screen layout again and replace the object.
  if (m_raidWork) return;
  m_raidWork = std::make_unique<Work::RaidWork>();
  m_raidWork->setDelegate(this);
  prepareVisit();
  Data::GameDataManager::sharedManager()->setRaidDeckReturnSceneId(m_variant.sceneId);
  // Has to run before buildContent, which takes the view size from the scroll node that is
  // enlarged here.
  fitTallScreen();
  setHeader();
  if (ccbBtnBattleHistory_) {
    ccbBtnBattleHistory_->setVisible(SceneManager::getInstance()->getPreviousSceneId() == R::kSceneBossPlayback);
  }
}

void CCBSceneRaidPreparation::onEnterTransitionDidFinish() {
  CCLayer::onEnterTransitionDidFinish();
  // The transition can finish more than once in the scene's life; the list and the points popup
  // belong to the first time only.
  if (m_built) return;
  m_built = true;
  buildContent();
  // The points popup appears only on arrival from this variant's own battle playback. It comes
  // after buildContent, so the list already stands behind it.
  if (SceneManager::getInstance()->getPreviousSceneId() == m_variant.playbackSceneId) showPointsEarned();
}

void CCBSceneRaidPreparation::fitTallScreen() {
  if (!ScreenConst::isTallScreen()) return;
  for (CCNode* node : { static_cast<CCNode*>(ccbBtnBattleHistory_.get()), static_cast<CCNode*>(ccbPartsInnerHeader_.get()) }) {
    if (node) node->setPositionY(node->getPositionY() + ScreenConst::kTallScreenShift);
  }
  if (ccbScrollNode_) {
    // The scroll node moves down by the shift and gains kTallGrowth in height, while the header
    // and the history button move up. The picker node below only moves.
    ccbScrollNode_->setPositionY(ccbScrollNode_->getPositionY() - ScreenConst::kTallScreenShift);
    const CCSize size = ccbScrollNode_->getContentSize();
    ccbScrollNode_->setContentSize(CCSize(size.width, size.height + kTallGrowth));
  }
  if (ccbScrollPickerNode_) {
    ccbScrollPickerNode_->setPositionY(ccbScrollPickerNode_->getPositionY() - ScreenConst::kTallScreenShift);
  }
}

void CCBSceneRaidPreparation::setHeader() {
  if (!ccbPartsInnerHeader_) return;
  ccbPartsInnerHeader_->setHeaderTitle(R::headerTitle(raidBlock().bossAdvance.findUserFlg, m_variant.reverse));
  ccbPartsInnerHeader_->setDelegate(this);
  ccbPartsInnerHeader_->setHiddenBackButton(true);
}

// The ordinary raid has no deck attribute and uses 0. Deck data, sorting and sort texts take the
// value from here, so they agree on it.
int CCBSceneRaidPreparation::deckAttribute() const { return m_variant.reverse ? raidBlock().reverseDeckAttribute : 0; }

// The part's bottom at y (x 0 unless it keeps its own); the next y above it and the gap.
float CCBSceneRaidPreparation::place(CCNode* part, float y, float gap, bool keepX) {
  // A part that could not be created leaves y untouched and adds no gap, so the next part closes
  // up.
  if (!part) return y;
  part->setPosition(keepX ? part->getPositionX() : 0, y);
  m_container->addChild(part);
  // The top of this part plus the gap is the bottom of the next: y 100, height 80 and gap 4 give
  // 184.
  return y + part->getContentSize().height + gap;
}

float CCBSceneRaidPreparation::addRanking(float y) {
  const std::vector<Work::BattleJoinUserList>& entries = raidBlock().bossAdvance.battleJoinUserList;
  // Runs from the last entry to the first because the list grows upwards, which puts rank 1 on
  // top. Three entries give the indexes 2, 1, 0 and the ranks 3, 2, 1; an empty list skips the
  // loop, and only the belt is placed.
  for (size_t index = entries.size(); index-- > 0;) {
    CCBPartsRaidCellDamageRanking* cell = CCBPartsRaidCellDamageRanking::createFromCCB();
    // A failed cell is skipped without changing the ranks of the others, as the rank comes from
    // the index.
    if (!cell) continue;
    cell->setAnchorPoint(CCPoint(0.5f, 0));
    if (m_variant.reverse) {
      cell->setReverseData(entries[index], static_cast<int>(index) + 1);
    } else {
      cell->setData(entries[index], static_cast<int>(index) + 1);
    }
    ++m_rankingCells;
    y = place(cell, y, kRankingGap, true);
  }
  CCBPartsRaidCellResultBelt* belt = CCBPartsRaidCellResultBelt::createFromCCB();
  // Without a text in the variant the belt keeps the one from its layout.
  if (belt && m_variant.rankingBelt) belt->setText(m_variant.rankingBelt);
  m_rankingBelt.reset(belt);
  return place(belt, y, kRankingGap, true);
}

void CCBSceneRaidPreparation::buildContent() {
  // Everything below hangs on this node, so without it no list is built and draw has nothing to
  // test.
  if (!ccbScrollNode_) return;
  const Work::APIRaidBossAdvanceParam& advance = raidBlock().bossAdvance;
  // The two visit flags are turned once into the choices used below: whether the ranking and the
  // relief row appear, and which attack buttons show.
  const R::VisitLayout visit = R::visitLayout(advance.findUserFlg, advance.firstTimesFlg);
  m_container.reset(CCNode::create());
  m_bossCell.reset(m_variant.reverse ? CCBPartsRaidReverseCellBoss::createFromCCB()
                                     : CCBPartsRaidCellBoss::createFromCCB());

  // y is the bottom of the next part. The order of the blocks below is therefore the order on
  // screen from the bottom up, and moving a block moves its part.
  float y = 0;
  if (CCBPartsRaidCellBannerButton* banner = CCBPartsRaidCellBannerButton::createFromCCB()) {
    banner->setDelegate(this);
    banner->setBanner();
    y = place(banner, y, 0);
  }
  CCBPartsRaidCellEventTopButton* eventTop = CCBPartsRaidCellEventTopButton::createFromCCB();
  if (eventTop) eventTop->setReverse(m_variant.reverse);
  y = place(eventTop, y, 0);
  if (visit.ranking) y = addRanking(y);

  m_deckCell.reset(createDeckCell());
  // Only logged: place accepts the null cell, and the rest of the list is still built.
  if (!m_deckCell) CCLogError("CCBSceneRaidPreparation: the raid party cell could not be read");
  y = place(m_deckCell.get(), y, kDeckGap);
  CCBPartsRaidCellResultBelt* partyBelt = CCBPartsRaidCellResultBelt::createFromCCB();
  // The belt is placed after the party cell and so sits above it as its heading.
  if (partyBelt) partyBelt->setText(m_variant.partyBelt);
  y = place(partyBelt, y, 0);

  m_navigationRow.reset(CCBPartsRaidCellPreparationTwoButtons::createFromCCB(m_variant.navigationLayout));
  if (m_navigationRow) {
    m_navigationRow->setDelegate(this);
    m_navigationRow->setReverse(m_variant.reverse);
    m_navigationRow->setNewSpriteVisible(advance.raidEventInfo.appearsBossNotAttackFlg);
  }
  y = place(m_navigationRow.get(), y, 0);
  // Without relief m_reliefRow stays null and the row takes up no height.
  if (visit.relief) {
    m_reliefRow.reset(CCBPartsRaidCellPreparationReliefTwoButtons::createFromCCB());
    if (m_reliefRow) m_reliefRow->setButtonEnable(advance.reliefPossibleFlg, advance.reliefPossibleGuildFlg);
    y = place(m_reliefRow.get(), y, 0);
  }
  m_attackRow.reset(CCBPartsRaidCellPreparationAttackButton::createFromCCB(m_variant.attackLayout));
  if (m_attackRow) {
    m_attackRow->setDelegate(this);
    m_attackRow->setReverse(m_variant.reverse);
    // The middle button and the left and right pair exclude each other: a first-attack visit shows
    // the middle one, any other visit the pair.
    m_attackRow->setMidButtonVisible(visit.firstAttackOnly);
    m_attackRow->setLeftButtonVisible(!visit.firstAttackOnly);
    m_attackRow->setRightButtonVisible(!visit.firstAttackOnly);
    m_attackRow->setRaidPoint(advance.raidPoint);
  }
  y = place(m_attackRow.get(), y, 0);
  // The banner takes up room only while fever time is on; otherwise the boss cell follows directly
  // on the attack row.
  if (advance.feverTimeFlg) {
    CCBPartsRaidCellFeverMode* fever = CCBPartsRaidCellFeverMode::createFromCCB(m_variant.feverLayout);
    if (fever) fever->setTimeText(advance.feverModeEndDatetime);
    y = place(fever, y, 0);
  }
  float bossHeight = 0;
  if (m_bossCell) {
    // Loaded before its height is read, so a size set by the loading is counted.
    m_bossCell->loadBossPreparation(advance.findUserFlg && advance.firstTimesFlg);
    bossHeight = m_bossCell->getContentSize().height;
    place(m_bossCell.get(), y, 0);
  }
  // y is still the boss cell's bottom here, because the result of its place call is dropped, so
  // its height is added by hand. With y 700 and a boss 200 high the content is 900 high; without a
  // boss cell it is 700.
  m_container->setContentSize(CCSize(kWidth, y + bossHeight));

  const CCSize view = ccbScrollNode_->getContentSize();
  m_scrollView.reset(CCBPartsScrollTemplateView::create(view, m_container.get()));
  if (!m_scrollView) return;
  m_scrollView->setKeepAboveMinimum(true);
  ccbScrollNode_->addChild(m_scrollView.get());
  // Starts at the top of the list, where the boss is: a view of 400 over 900 of content gives an
  // offset of -500.
  m_scrollView->setContentOffset(CCPoint(0, view.height - m_container->getContentSize().height), false);
}

void CCBSceneRaidPreparation::draw() {
  if (m_scrollView && m_bossCell) {
    const float bottom = std::fabs(m_scrollView->minContainerOffset().y);
    const float offset = std::fabs(m_scrollView->getContentOffset().y);
    // The difference is how far the list has been scrolled from its top. With a minimum offset of
    // -500 and a boss 200 high, an offset of -400 gives 100 and shows the cell, while -250 gives
    // 250 and hides it.
    m_bossCell->setVisible(bottom - offset < m_bossCell->getContentSize().height);
  }
  CCLayer::draw();
}

void CCBSceneRaidPreparation::showPointsEarned() {
  RaidPointPopups::showPointsEarned(raidBlock().bossExecute, m_variant.pointsLayout, R::kTagPointsEarned, this);
}

bool CCBSceneRaidPreparation::dispSubjugationPointCompReward() {
  const std::vector<Work::SubjugationPointCompReward>& rewards = raidBlock().bossExecute.subjugationPointCompRewardList;
  // False means that the rewards are used up, or that there were none, which tells
  // pressedPopupNegativeButton to go on to the relief notice.
  if (m_nextCompRewardIndex >= rewards.size()) return false;
  // The index moves on before the popup opens, so the next close shows the next reward: with two
  // rewards the calls show entry 0, then entry 1, then answer false.
  const Work::SubjugationPointCompReward reward = rewards[m_nextCompRewardIndex++];
  RaidPointPopups::showAchievement(reward, m_variant.achieveLayout, m_variant.reverse, R::kTagReward, this);
  return true;
}

void CCBSceneRaidPreparation::closePopup() { dispSubjugationPointCompReward(); }

void CCBSceneRaidPreparation::showReliefNotice() {
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup(kClose, kReliefNoticeText, PopupUtil::kSmallPopup, this);
  if (!popup) return;
  // The tag lets pressedPopupNegativeButton recognise the notice and stop there.
  popup->setTag(R::kTagReliefNotice);
  RaidCellSupport::addToRunningScene(popup);
}

void CCBSceneRaidPreparation::pressedPopupPositiveButton(CCBPartsPopupMaster* /*popup*/) {
  // Opening the present box does not move the chain; the next reward waits for closePopup.
  RaidPointPopups::openPresentBox(this);
}

void CCBSceneRaidPreparation::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  // A popup with a single button closes the same way as one that is declined, so both take the
  // same path through the chain.
  pressedPopupNegativeButton(popup);
}

// Closing a playback popup goes on with the chain: the points, each reward, the relief notice.
void CCBSceneRaidPreparation::pressedPopupNegativeButton(CCBPartsPopupMaster* popup) {
  const int tag = popup ? popup->getTag() : 0;
  // The notice is the last link. circleMemberReliefFlg is not reset here, so going on from its
  // close must not lead back to it.
  if (tag == R::kTagReliefNotice) return;
  // The scene is also the delegate of popups outside the chain, such as the request error one.
  // Their close must not use up a reward.
  if (tag != R::kTagPointsEarned && tag != R::kTagReward && tag != R::kTagRewardOther) return;
  // Rewards come first: the relief notice is considered only once none is left.
  if (dispSubjugationPointCompReward()) return;
  if (raidBlock().bossExecute.circleMemberReliefFlg) showReliefNotice();
}

void CCBSceneRaidPreparation::RaidWorkRequestErrorCallback(int /*status*/, std::string /*errorMessage*/) {
  // Whatever the status and message, the player sees the same fixed text.
  RaidCellSupport::addToRunningScene(
      PopupUtil::singleButtonPopup(kClose, CCBPartsRaidCellPreparationReliefTwoButtons::kNobodyText,
                                   PopupUtil::kSmallPopup, this));
}

void CCBSceneRaidPreparation::battleHistoryClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  RaidCellSupport::addToRunningScene(PopupUtil::raidCampaignsList(raidBlock().raidBattleId, nullptr));
}

void CCBSceneRaidPreparation::backButtonClicked(CCObject* /*sender*/) {
  changeScene(SceneManager::getInstance()->getPreviousSceneId());
}

void CCBSceneRaidPreparation::onSingleTap() { changeScene(m_variant.deckSelectSceneId); }

void CCBSceneRaidPreparation::onDeckAutoFormPicker(CCControlButton* button) {
  // The picker needs a node to live in, and the button's tag gives its starting row, so without
  // either nothing opens.
  if (!button || !ccbScrollPickerNode_) return;
  auto* picker = Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker::createFromCCB();
  if (!picker) return;
  CCArray* texts = CCArray::create();
  for (int row = 0; row < R::kSortRows; ++row) {
    // The texts are added in row order, because pickerClose turns the chosen index back into a
    // sort type and a name.
    texts->addObject(CCString::create(R::sortText(row, m_variant.reverse, deckAttribute())));
  }
  picker->delegate = this;
  picker->createList(texts, 48, 20);
  // A negative tag, such as the raid variant's -1, names no row, so the picker starts at row 0.
  picker->setContentIndexOffset(button->getTag() < 0 ? 0 : button->getTag());
  ccbScrollPickerNode_->addChild(picker);
  m_pickerButton.reset(button);
  // Set only after the old tag has given the starting row above.
  button->setTag(m_variant.pickerButtonTag);
}

void CCBSceneRaidPreparation::pickerClose(CCString* /*value*/, int index) {
  m_sortType = R::sortType(index);
  // An index past the last row, or one that maps to sort type 0, leaves the deck and its label as
  // they were, although m_sortType has already taken the new value.
  if (index >= R::kSortRows || m_sortType == 0) return;
  const int attribute = deckAttribute();
  // Sorting goes before the list update below, so that the cell is refreshed from the new order.
  if (m_raidWork) m_raidWork->sortRaidDeck(m_sortType, attribute);
  if (!m_deckCell) return;
  m_deckCell->setSortName(R::sortText(index, m_variant.reverse, attribute).c_str());
  // The reverse cell has an updateList that takes the attribute. The return keeps the plain
  // version from running after it.
  if (auto* reverse = dynamic_cast<CCBPartsRaidReverseCellDeckForm*>(m_deckCell.get())) {
    reverse->updateList(attribute);
    return;
  }
  m_deckCell->updateList();
}

CCBPartsRaidCellDeckForm* CCBSceneRaidPreparation::createDeckCell() {
  if (m_variant.reverse) {
    // The cast gives null when loading failed or the layout's root is of another class;
    // buildContent then logs the missing cell.
    auto* cell = dynamic_cast<CCBPartsRaidReverseCellDeckForm*>(Util::loadCustomParts(
        CCBPartsRaidReverseCellDeckForm::kLayout, CCBPartsRaidReverseCellDeckFormBuilderLoader::loader()));
    if (!cell) return nullptr;
    // The delegate is in place before the deck data is set, as in the ordinary branch below.
    cell->setDelegate(this);
    cell->setDeckData(deckAttribute());
    return cell;
  }
  auto* cell = dynamic_cast<CCBPartsRaidCellDeckForm*>(
      Util::loadCustomParts(CCBPartsRaidCellDeckForm::kLayout, CCBPartsRaidCellDeckFormBuilderLoader::loader()));
  if (!cell) return nullptr;
  cell->setDelegate(this);
  cell->setDeckData();
  return cell;
}

// Shared by the back button and the deck tap, so both pass the same flag to the scene manager.
void CCBSceneRaidPreparation::changeScene(int sceneId) { SceneManager::getInstance()->changeScene(sceneId, true); }
