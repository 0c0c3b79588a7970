// @file The PvP party screen (2200).
#include "Classes/ccb/scene/pvpdeck/CCBScenePvpDeckForm.h"

#include <algorithm>
#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/VothTutorialWork.h"
#include "Classes/Work/PvpWork/DeckSkillWork.h"
#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/ccb/parts/common/CCBPartsCommonBelt.h"
#include "Classes/ccb/parts/common/CCBPartsArrow.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaEditButton.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsCellPvpDeckForm.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsCellPvpDeckCooperationSkill.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/GameDataRecords.h"
#include "Classes/core/PvpDeckEditEntry.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SceneMusicManager.h"
#include "Classes/customView/FitScrollView.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using Zorvik::CCB::Parts::List::CCBPartsListPvpDeckForm;
using Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker;

namespace {

// Runs a paged list of PvP parties in which the focused page decides what the footer, arrows, page
// markers and skill list show. onEnter hands the decks to the list and stacks the scroll content;
// onEnterTransitionDidFinish then builds the pages and picks the first one shown. Scrolling moves
// m_focusIndex, counted from 0, and updateFooterButtons derives m_currentDeckNo, counted from 1,
// from it. Edits go to m_editor and come back through onAnswer, which redraws what they touched.
// Leaving for a card picker keeps the shared edit entry, so the way back survives the trip.
constexpr const char* kSource = "CCBScenePvpDeckForm.cpp";
constexpr int kPages = CCBPartsListPvpDeckForm::kPages;
constexpr float kPageWidth = CCBPartsListPvpDeckForm::kPageWidth;
// The return scenes that show the back button.
constexpr int kBackScenes[] = { 6000, 6004, 15001, 16000 };
constexpr const char* kArrowTimeline = "move_arrow";
constexpr float kArrowTouchScale = 2.0f;
constexpr int kArrowZOrder = 10;
constexpr float kHelpVoiceVolume = 1.0f;
constexpr int kSkillListSizeType = 2;
constexpr float kPageDotsMargin = 10;
constexpr float kBeltMargin = 14;
constexpr float kSkillLabelMargin = 5;
constexpr const char* kSkillLabelFont = "Helvetica-Bold";
constexpr float kSkillLabelFontSize = 12;
const ccColor3B kSkillLabelColor { 41, 38, 31 };
const CCPoint kSkillLabelPosition(160, 8);

const char* webPageUrl(int kind) { return Network::ApiInformation::sharedApiInformation()->getWebViewApiUrl(kind, 0); }

void playHelpVoice() {
  SceneMusicManager::sharedSceneMusicManager()->playSceneVoice(kSceneVoiceHelp, kHelpVoiceVolume);
}

Data::GameDataManager* gameData() { return Data::GameDataManager::sharedManager(); }

// Without a scene manager the answer is kSceneIdNone, which onEnterTransitionDidFinish takes as no
// way back to record.
int previousSceneId() {
  SceneManager* scenes = SceneManager::getInstance();
  return scenes ? scenes->getPreviousSceneId() : SceneConst::kSceneIdNone;
}

}  // namespace

CCBScenePvpDeckForm* CCBScenePvpDeckForm::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBScenePvpDeckForm>(parent, reader);
}

// The listener captures this, so the destructor has to take it off again.
CCBScenePvpDeckForm::CCBScenePvpDeckForm() : m_editor(std::make_unique<PvpDeckFormEditor>()) {
  m_editor->setAnswerListener([this](int kind, bool saved) { onAnswer(kind, saved); });
}

// Cuts these pointers back to the scene before its members go, since a part retained elsewhere
// could outlive it and call a dead delegate.
CCBScenePvpDeckForm::~CCBScenePvpDeckForm() {
  m_editor->setAnswerListener(nullptr);
  if (m_twoButtons) m_twoButtons->setDelegate(nullptr);
  if (m_arrowLeft) m_arrowLeft->setDelegate(nullptr);
  if (m_arrowRight) m_arrowRight->setDelegate(nullptr);
  if (m_deckList) {
    m_deckList->setDelegate(nullptr);
    if (m_deckList->getScrollView()) m_deckList->getScrollView()->setDelegate(nullptr);
  }
  // pressedThumbnailTap sets m_leftForPicker before it changes scene. The entry then stays, with
  // its edit group and return scene, for the picker trip; any other way out clears it.
  if (!m_leftForPicker) PvpDeckEditEntry::clear();
}

void CCBScenePvpDeckForm::onLoadCCB(CCNode* parent, CCBReader* reader) {
  CCBSceneLayoutOnly::onLoadCCB(parent, reader);
  if (!reader) return;
  // The reader builds a custom class in a layout through the loader registered under its name, so
  // a part added to this layout needs a line here. The belt has none because stackScrollContent
  // loads it by itself.
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsTwoButtons", CCBPartsTwoButtonsBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsListPvpDeckForm::kLayout, CCBPartsListPvpDeckFormBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsArrow", CCBPartsArrowBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsScrollTemplateView", CCBPartsScrollTemplateViewBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsVothCharaEditButton::kLayout, CCBPartsVothCharaEditButtonBuilderLoader::loader());
}

bool CCBScenePvpDeckForm::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target == this) {
    if (isMemberName(name, "ccbPartsTwoButtons_")) return bindMember(m_twoButtons, node, kSource);
    if (isMemberName(name, "ccbDeckList_")) return bindMember(m_deckList, node, kSource);
    if (isMemberName(name, "ccbScrollPickerNode_")) return bindMember(m_pickerNode, node, kSource);
    if (isMemberName(name, "ccbNodeArrow_")) return bindMember(m_arrowNode, node, kSource);
    if (isMemberName(name, "ccbPartsArrowL_")) return bindMember(m_arrowLeft, node, kSource);
    if (isMemberName(name, "ccbPartsArrowR_")) return bindMember(m_arrowRight, node, kSource);
    if (isMemberName(name, "ccbPartsVothCharaEditButton_")) return bindMember(m_vothCharaEditButton, node, kSource);
    if (isMemberName(name, "ccbScroll_")) return bindMember(m_scroll, node, kSource);
    if (isMemberName(name, "ccbPageControl_")) return bindMember(m_pageControl, node, kSource);
    if (isMemberName(name, "ccbBtnNode_")) return bindMember(m_buttonRow, node, kSource);
    // The layout numbers the markers from 0: index 0 binds ccbButtonDeck0_, and the last name ends
    // in kPages - 1.
    for (int i = 0; i < kPages; ++i) {
      const std::string marker = "ccbButtonDeck" + std::to_string(i) + "_";
      if (isMemberName(name, marker.c_str())) return bindMember(m_markers[static_cast<size_t>(i)], node, kSource);
    }
  }
  return CCBSceneLayoutOnly::onAssignCCBMemberVariable(target, name, node);
}

SEL_CCControlHandler CCBScenePvpDeckForm::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedBtnHelpSkill:")) return cccontrol_selector(&CCBScenePvpDeckForm::pressedBtnHelpSkill);
  if (isMemberName(name, "pressedBtnHelpParty:")) return cccontrol_selector(&CCBScenePvpDeckForm::pressedBtnHelpParty);
  if (isMemberName(name, "pressedBtnSkillList:")) return cccontrol_selector(&CCBScenePvpDeckForm::pressedBtnSkillList);
  return nullptr;
}

void CCBScenePvpDeckForm::pressedBtnHelpSkill(CCObject* /*sender*/, CCControlEvent /*event*/) {
  showPopup(PopupUtil::webviewPopup(kHelpSkillTitle, webPageUrl(kHelpSkillPage), nullptr, this), 0);
  playHelpVoice();
}

void CCBScenePvpDeckForm::pressedBtnHelpParty(CCObject* /*sender*/, CCControlEvent /*event*/) {
  showPopup(PopupUtil::webviewPopup(kHelpPartyTitle, webPageUrl(kHelpPartyPage), nullptr, this), 0);
  playHelpVoice();
}

void CCBScenePvpDeckForm::pressedBtnSkillList(CCObject* /*sender*/, CCControlEvent /*event*/) {
  showPopup(PopupUtil::webviewPopupWithSizeType(kSkillListTitle, webPageUrl(kSkillListPage), kSkillListSizeType,
                                                nullptr, this),
            kSkillListTag);
}

// Can run again for the same scene object, so the arrow move, the edit button's placing and the
// scroll stacking each check whether they are already done.
void CCBScenePvpDeckForm::onEnter() {
  CCBSceneLayoutOnly::onEnter();
  // Comes before createList, which onEnterTransitionDidFinish calls to build the pages.
  if (m_deckList) m_deckList->setDecks(&m_editor->getDecks());
  // The arrows ride on the deck list, above its pages.
  if (m_arrowNode && m_deckList && m_arrowNode->getParent() != m_deckList.get()) {
    // The node has to leave its old parent first, as addChild takes only a node without one.
    // Cleanup is false so that its running actions survive the move.
    m_arrowNode->removeFromParentAndCleanup(false);
    m_deckList->addChild(m_arrowNode.get(), kArrowZOrder);
  }
  showVothCharaEditButton();
  stackScrollContent();
  // Among siblings the inner header (15) is drawn over the picker (10), and the picker over the
  // footer buttons (5), so an open picker covers the footer.
  if (m_pickerNode) m_pickerNode->setZOrder(10);
  if (m_twoButtons) m_twoButtons->setZOrder(5);
  if (getInnerHeader()) getInnerHeader()->setZOrder(15);
}

// Decides at every entry whether the button is visible, but places and fills it only the first
// time it is shown.
void CCBScenePvpDeckForm::showVothCharaEditButton() {
  if (!m_vothCharaEditButton) return;
  // Hidden while the mini room is in maintenance or its tutorial is not finished.
  const bool shown = !MiniVothUtil::isMinivothMaintenance() && Work::VothTutorialWork::isVothTutorialComplete();
  m_vothCharaEditButton->setVisible(shown);
  if (!shown || m_vothCharaEditButtonPlaced) return;
  // The changes below are relative to the current size and position. Without this mark a second
  // entry would take the button's height off the scroll view again and shift the button twice on a
  // tall screen.
  m_vothCharaEditButtonPlaced = true;
  if (m_scroll) {
    CCSize view = m_scroll->getViewSize();
    view.height -= kVothEditButtonHeight;
    m_scroll->setViewSize(view);
  }
  if (ScreenConst::isTallScreen()) {
    m_vothCharaEditButton->setPositionY(m_vothCharaEditButton->getPositionY() + ScreenConst::kTallScreenShift);
  }
  m_vothCharaEditButton->setDelegate(this);
  const int userId = Work::MyUserWork::getUserId();
  m_vothCharaEditButton->setData(MiniVothUtil::getVothLeaderCharacterId(userId),
                                 MiniVothUtil::getVothDeckTotalParameter(userId));
}

void CCBScenePvpDeckForm::pressedVothCharaEditButton(CCNode* /*button*/) {
  SceneManager::getInstance()->changeScene(kMiniRoomScene, false);
}

// Stacks the deck pages, page dots, belt, skill label, skill cells and button row in that order,
// once. m_skillNode doubles as the mark that this is done, so a later entry does not grow the view
// or push the children again.
void CCBScenePvpDeckForm::stackScrollContent() {
  if (!m_scroll || m_skillNode) return;
  CCSize view = m_scroll->getViewSize();
  if (ScreenConst::isTallScreen()) view.height += kTallScrollExtra;
  m_scroll->setViewSize(view);
  m_scroll->setDirection(kCCScrollViewDirectionVertical);
  // The content is one page wide and this view moves vertically; paging sideways is left to the
  // deck list's own scroll view.
  m_scroll->setContentSize(CCSize(kPageWidth, m_scroll->getContentSize().height));
  if (m_deckList) m_scroll->pushChild(m_deckList.get(), m_deckList->getContentSize().height);
  if (m_pageControl) m_scroll->pushChild(m_pageControl.get(), m_pageControl->getContentSize().height + kPageDotsMargin);
  // A belt that fails to load, or is of another type, gives null and is left out while the rest
  // still stacks.
  if (auto* belt = dynamic_cast<CCBPartsCommonBelt*>(
          Util::loadCustomParts("CCBPartsCommonBelt", CCBPartsCommonBeltBuilderLoader::loader()))) {
    belt->setBeltTitle(kSkillBeltTitle);
    m_scroll->pushChild(belt, belt->getContentSize().height + kBeltMargin);
  }
  m_skillLabel.reset(CCLabelTTF::create(kSkillFoundText, kSkillLabelFont, kSkillLabelFontSize));
  m_skillLabel->setColor(kSkillLabelColor);
  m_skillLabel->setPosition(kSkillLabelPosition);
  // The wrapper is what the scroll view places, so the label keeps its own position of (160, 8)
  // inside it.
  CCNode* labelNode = CCNode::create();
  labelNode->setContentSize(CCSize(kPageWidth, m_skillLabel->getContentSize().height));
  labelNode->addChild(m_skillLabel.get());
  m_scroll->pushChild(labelNode, labelNode->getContentSize().height + kSkillLabelMargin);
  m_skillNode.reset(CCNode::create());
  m_skillNode->setContentSize(CCSize(kPageWidth, 0));
  // Pushed with height 0 to hold the place between the label and the button row. updateSkillNode
  // gives it its real height later.
  m_scroll->pushChild(m_skillNode.get(), 0);
  if (m_buttonRow) m_scroll->pushChild(m_buttonRow.get(), m_buttonRow->getContentSize().height);
  m_scroll->updateView();
}

// Rebuilds the skill cells of m_currentDeckNo from nothing. It does nothing until
// stackScrollContent has made the node and the label. With no such deck the skill list is empty,
// the label says so and the node shrinks to height 0.
void CCBScenePvpDeckForm::updateSkillNode() {
  if (!m_skillNode || !m_skillLabel) return;
  m_skillNode->removeAllChildrenWithCleanup(true);
  std::vector<MCooperationSkill> skills;
  if (const Work::PvpDeck* deck = m_editor->getDeck(m_currentDeckNo)) {
    const Work::DeckSkillWork work;
    for (const auto& group : Work::PvpDeckWork::getPartyList(deck)) {
      // Skills are gathered group by group without merging, so one found in two groups gets two
      // cells.
      for (const MCooperationSkill& skill : work.getCooperationSkillList(group)) skills.push_back(skill);
    }
  }
  m_skillLabel->setString(skills.empty() ? kNoSkillText : kSkillFoundText);
  float height = 0;
  for (const MCooperationSkill& skill : skills) {
    // One byte more than the limit leaves room for the terminator after a text of full length.
    char name[CCBPartsCellPvpDeckCooperationSkill::kNameBytes + 1] = {};
    char effect[CCBPartsCellPvpDeckCooperationSkill::kEffectBytes + 1] = {};
    if (!Work::DeckSkillWork::getSkillNameAndEffect(&skill, name, effect)) {
      engine::errorLine("cooperation skill " + std::to_string(skill.cooperationSkillId) + " has no effect row; not shown");
      // Skipped before the height grows, so a missing row leaves no gap between the cells.
      continue;
    }
    CCBPartsCellPvpDeckCooperationSkill* cell = CCBPartsCellPvpDeckCooperationSkill::createFromCCB();
    if (!cell) continue;
    const CCSize size = cell->setSkill(name, effect, PvpCommon::kPvpCooperationSkill);
    cell->ignoreAnchorPointForPosition(false);
    cell->setAnchorPoint(CCPointZero);
    // Cells are placed by their bottom left corner, centred across the page and stacked upwards,
    // so the first skill is the lowest. With cells 50 and 40 high, the second starts at 50 +
    // kSkillCellGap and the node ends up 90 + 2 * kSkillCellGap high.
    cell->setPosition(CCPoint((kPageWidth - size.width) / 2, height));
    m_skillNode->addChild(cell);
    height += size.height + kSkillCellGap;
  }
  m_skillNode->setContentSize(CCSize(kPageWidth, height));
  if (!m_scroll) return;
  // The scroll view was given a height of 0 when the node was pushed, so it has to be given the
  // new one before updateView lays the content out again.
  m_scroll->changeCellHeight(m_skillNode.get(), height);
  m_scroll->updateView();
}

void CCBScenePvpDeckForm::onEnterTransitionDidFinish() {
  CCBSceneLayoutOnly::onEnterTransitionDidFinish();
  const int previous = previousSceneId();
  const bool fromPicker = previous == kBackPickerScene || previous == kFrontPickerScene;
  int initialIndex = 0;
  if (fromPicker || previous == kCardDetailScene) {
    Data::DeckGameData edited;
    // pressedThumbnailTap stored the deck number, counted from 1, so deck 3 reopens at index 2.
    // The clamp turns a number of 0 into index 0 and one past the end into the last page. With no
    // stored record the first page opens.
    if (gameData()->getDeckGameData(&edited)) initialIndex = std::max(0, std::min(kPages - 1, edited.deckId - 1));
  }
  if (m_deckList) {
    // The start index and the delegates are set before createList, so the list knows its page and
    // a callback raised while it is built already reaches this scene.
    m_deckList->setInitIndex(initialIndex);
    m_deckList->setDelegate(this);
    m_deckList->setScrollViewDelegate(this);
    m_deckList->createList(kUseType);
  }
  // The way back is the scene this screen was opened from, kept across the card pickers.
  if (!fromPicker && previous != SceneConst::kSceneIdNone) PvpDeckEditEntry::openFromPvp(previous);
  if (CCBPartsInnerHeader* header = getInnerHeader()) {
    header->setHeaderTitle(kTitle);
    // The return scene was recorded just above or, after a picker, on an earlier visit. The button
    // appears only when that scene is one of kBackScenes, and the header gets its delegate only
    // then.
    const int back = PvpDeckEditEntry::returnSceneId();
    const bool shown = PvpDeckEditEntry::isFromPvp() &&
                       std::find(std::begin(kBackScenes), std::end(kBackScenes), back) != std::end(kBackScenes);
    header->setHiddenBackButton(!shown);
    if (shown) header->setDelegate(this);
    if (ScreenConst::isTallScreen()) header->setPositionY(header->getPositionY() + ScreenConst::kTallScreenShift);
  }
  if (m_twoButtons) {
    m_twoButtons->setButtonTitle("パーティ削除", "このパーティを使う");
    m_twoButtons->setDelegate(this);
  }
  startArrows();
  // Must be set before setArrow and updateFooterButtons, since both read it.
  m_focusIndex = initialIndex;
  setArrow();
  updateFooterButtons();
  if (m_deckList) m_deckList->updateListNode(kUseType, initialIndex);
  // The page was filled just above; marking it as seen keeps the next scroll callback from filling
  // it again.
  m_pageVisible[static_cast<size_t>(initialIndex)] = true;
  std::string names;
  for (const Work::PvpDeck& deck : m_editor->getDecks()) names += std::string(names.empty() ? "" : ", ") + deck.name;
  CCLog("CCBScenePvpDeckForm: the party screen pages %zu decks from page %d: %s", m_editor->getDecks().size(),
        initialIndex + 1, names.c_str());
}

// Follows the deck list's sideways scrolling: fills pages as they come into view and passes a new
// focus on to the arrows, the footer and the skill cells. Calls from any other scroll view are
// ignored.
void CCBScenePvpDeckForm::scrollViewDidScroll(CCScrollView* view) {
  if (!view || !m_deckList || view != m_deckList->getScrollView()) return;
  // The content offset falls as the pages move left, so its negative is the distance scrolled. At
  // 1.25 page widths, page is 1 and rest a quarter page, so pages 1 and 2 are marked.
  const float x = -view->getContentOffset().x;
  const int page = static_cast<int>(x / kPageWidth);
  std::array<bool, kPages> visible {};
  const auto mark = [&visible](int index) {
    if (index >= 0 && index < kPages) visible[static_cast<size_t>(index)] = true;
  };
  mark(page);
  // Capping x at the start of the last page gives a rest of 0 when the list is pulled a little
  // past the end. Pulled a quarter page before the start, page truncates to 0 and rest is
  // negative, and mark drops index -1.
  const float rest = std::min(x, kPageWidth * (kPages - 1)) - static_cast<float>(page) * kPageWidth;
  if (rest > 0) mark(page + 1);
  if (rest < 0) mark(page - 1);
  for (int i = 0; i < kPages; ++i) {
    const auto index = static_cast<size_t>(i);
    // A page coming into view is filled again; one leaving only forgets it was seen.
    if (visible[index] && !m_pageVisible[index]) m_deckList->updateListNode(kUseType, i);
    m_pageVisible[index] = visible[index];
  }
  const int focus = m_deckList->getFocusIndex();
  if (focus != m_focusIndex) {
    // Stored before the offset is set, so a scroll callback raised by that call finds the focus
    // unchanged and does not set it again.
    m_focusIndex = focus;
    if (m_deckList->getScrollView()) m_deckList->getScrollView()->setContentIndexOffset(focus);
  }
  setArrow();
  updateFooterButtons();
}

// The focused page's marker is the one enabled. At index 0 the left arrow is hidden, at kPages - 1
// the right one, as there is no page beyond.
void CCBScenePvpDeckForm::setArrow() {
  for (int i = 0; i < kPages; ++i) {
    if (CCControlButton* marker = m_markers[static_cast<size_t>(i)].get()) marker->setEnabled(i == m_focusIndex);
  }
  if (m_arrowLeft) m_arrowLeft->setVisible(m_focusIndex != 0);
  if (m_arrowRight) m_arrowRight->setVisible(m_focusIndex != kPages - 1);
}

void CCBScenePvpDeckForm::startArrows() {
  // Either arrow may be unbound, in which case it is skipped. The delegate set here is what brings
  // a press to pressedArrowButton.
  for (CCBPartsArrow* arrow : { m_arrowLeft.get(), m_arrowRight.get() }) {
    if (!arrow) continue;
    arrow->setDelegate(this);
    arrow->playAnimation(kArrowTimeline);
    arrow->setTouchScale(kArrowTouchScale);
  }
}

// Direction 1 goes one page back and 2 one page on; other values are ignored. The clamp keeps a
// step back from page 0 at 0. m_focusIndex is not changed here: scrollViewDidScroll takes it from
// the list as the pages move.
void CCBScenePvpDeckForm::pressedArrowButton(int direction) {
  if (!m_deckList || !m_deckList->getScrollView() || (direction != 1 && direction != 2)) return;
  const int target = std::max(0, std::min(kPages - 1, m_focusIndex + (direction == 1 ? -1 : 1)));
  m_deckList->getScrollView()->setContentIndexOffset(target);
}

// Brings m_currentDeckNo in line with the focus before working out which buttons the deck allows.
// Without a deck list both buttons are disabled and the deck number stays as it was.
void CCBScenePvpDeckForm::updateFooterButtons() {
  if (!m_twoButtons) return;
  if (!m_deckList || !m_deckList->getScrollView()) {
    m_twoButtons->setButtonEnable(CCBPartsTwoButtons::kLeftButton, false);
    m_twoButtons->setButtonEnable(CCBPartsTwoButtons::kRightButton, false);
    return;
  }
  // Focus 2 is deck 3. This runs on every scroll step of the deck list, so the skill cells are
  // rebuilt only when the number changes. An edit within the same deck needs its own
  // updateSkillNode call, and that reads m_currentDeckNo, which is why the number is stored first.
  const bool deckChanged = m_currentDeckNo != m_focusIndex + 1;
  m_currentDeckNo = m_focusIndex + 1;
  if (deckChanged) updateSkillNode();
  const Work::PvpDeck* deck = m_editor->getDeck(m_currentDeckNo);
  // A number without a deck gets the default footer state.
  const PvpDeckFormRules::FooterState state = deck ? PvpDeckFormRules::footerState(*deck) : PvpDeckFormRules::FooterState();
  m_twoButtons->setButtonEnable(CCBPartsTwoButtons::kLeftButton, state.canClear);
  m_twoButtons->setButtonEnable(CCBPartsTwoButtons::kRightButton, state.canUse);
}

// The press is ignored unless the entry was opened from PvP, because the scene to return to is
// read from that entry.
void CCBScenePvpDeckForm::backButtonClicked(CCObject* /*sender*/) {
  SceneManager* scenes = SceneManager::getInstance();
  if (!scenes || !PvpDeckEditEntry::isFromPvp()) return;
  scenes->changeScene(PvpDeckEditEntry::returnSceneId(), true);
}

// Popups hang on the running scene rather than on this layer. The tag is how
// pressedPopupPositiveButton tells later which question was confirmed. A null popup, or no running
// scene, shows nothing.
void CCBScenePvpDeckForm::showPopup(CCNode* popup, int tag) {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (scene && popup) scene->addChild(popup, 0, tag);
}

// Only asks for confirmation, the left button for deleting the party and the right one for using
// it. The request itself is sent from pressedPopupPositiveButton.
void CCBScenePvpDeckForm::buttonClicked(CCBPartsTwoButtons::ETwoButtonType type) {
  if (type == CCBPartsTwoButtons::kLeftButton) {
    showPopup(PopupUtil::doubleButtonTitlePopup("削除する", "キャンセル", "このパーティを削除しますか？", PopupUtil::kSmallPopup,
                                                "確認", this),
              kClearTag);
  } else if (type == CCBPartsTwoButtons::kRightButton) {
    showPopup(PopupUtil::doubleButtonTitlePopup("使用する", "キャンセル", "このパーティを使用しますか？", PopupUtil::kSmallPopup,
                                                "確認", this),
              kUseTag);
  }
}

// Acts on m_currentDeckNo as it is when the popup is confirmed. The outcome arrives in onAnswer,
// which refreshes the list and the footer.
void CCBScenePvpDeckForm::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  if (popup->getTag() == kClearTag) m_editor->clear(m_currentDeckNo);
  if (popup->getTag() == kUseTag) m_editor->setActive(m_currentDeckNo);
}

// The deck number comes from the caller and need not be the focused one.
void CCBScenePvpDeckForm::updateDeckName(int deckNo, const std::string& name) { m_editor->rename(deckNo, name); }

// Opens the picker of auto-form choices. Today's attributes are added to the choices only while a
// PvP event is open; otherwise the rules get an empty list.
void CCBScenePvpDeckForm::onDeckAutoFormPicker(CCControlButton* button) {
  if (!m_pickerNode) return;
  // Kept as a member because pickerClose looks the choice up by its index. The picker's texts are
  // made from these entries in the same order, so the two must not be sorted or filtered apart.
  m_autoFormEntries = PvpDeckFormRules::autoFormEntries(
      Work::PvpWork::isOpenedPvpEvent()
          ? PvpDeckFormRules::eventAttributes(Work::PvpWork::getTodayExtrabattleEffectCorrectList())
          : std::vector<int>());
  CCArray* texts = CCArray::create();
  for (const auto& entry : m_autoFormEntries) texts->addObject(CCString::create(entry.text));
  CCBPartsScrollPicker* picker = CCBPartsScrollPicker::createFromCCB();
  if (!picker) return;
  picker->createList(texts, 48, 20);
  picker->setContentIndexOffset(0);
  picker->delegate = this;
  m_pickerNode->addChild(picker);
  if (button) button->setTag(-1);
}

// Turns the chosen row back into an auto-form kind. Kind 0 stands for nothing to do, and no
// request is made.
void CCBScenePvpDeckForm::pickerClose(CCString* /*value*/, int index) {
  const int kind = PvpDeckFormRules::autoFormKind(m_autoFormEntries, index);
  if (kind == 0) return;
  m_editor->autoForm(m_currentDeckNo, kind);
  // Redrawn at once, without waiting for the answer. If the request fails, onAnswer draws the
  // cells again from the restored deck.
  updateSkillNode();
}

// A tap while the pages are moving is dropped, as it may belong to a swipe. The formation chooses
// between the front and the back picker.
void CCBScenePvpDeckForm::pressedThumbnailTap(int formation, int deckNo, int group) {
  if (!m_deckList || m_deckList->isScrollMoving()) return;
  SceneManager* scenes = SceneManager::getInstance();
  if (!scenes) return;
  // All of this has to be stored before the scene changes. The deck number lets the next visit
  // reopen this page, and m_leftForPicker keeps the destructor from clearing the entry that holds
  // the edit group.
  Data::DeckGameData edited;
  edited.deckId = deckNo;
  gameData()->setDeckGameData(&edited);
  PvpDeckEditEntry::setEditGroup(group);
  m_leftForPicker = true;
  scenes->changeScene(formation == ZelvothCommon::kDeckFormationFront ? kFrontPickerScene : kBackPickerScene, true);
}

// Brings the screen in line with the decks once a request has ended. Without a deck list there is
// nothing to redraw, so the answer is dropped.
void CCBScenePvpDeckForm::onAnswer(int kind, bool saved) {
  if (!m_deckList) return;
  if (!saved) {
    // The decks are back as they were before the request, and so are the skills they trigger.
    updateFooterButtons();
    // Called directly because the deck number has not changed, and updateFooterButtons alone would
    // leave the old cells standing. The clear case below does the same for that reason.
    updateSkillNode();
    if (kind == PvpDeckFormEditor::kRequestRename) {
      // Draws the list from the restored decks, so the refused name does not stay on the page
      // behind the message.
      m_deckList->updateList();
      showPopup(PopupUtil::singleButtonPopup("閉じる", PvpDeckFormEditor::kRenameFailedText, PopupUtil::kSmallPopup, this),
                kClearTag);
    }
    return;
  }
  switch (kind) {
    case PvpDeckFormEditor::kRequestRename:
      break;
    case PvpDeckFormEditor::kRequestClear:
      m_deckList->updateList();
      m_deckList->removeCard(m_focusIndex);
      updateFooterButtons();
      updateSkillNode();
      break;
    case PvpDeckFormEditor::kRequestSetActive:
      // The choice of active party leaves the cards as they are, so the list refreshes its active
      // marks without a full update.
      m_deckList->updateListActiveInfo();
      updateFooterButtons();
      break;
    case PvpDeckFormEditor::kRequestAutoForm: {
      m_deckList->updateList();
      updateFooterButtons();
      // The backup is the deck before the request, which lets the message compare it with the
      // filled one; if either is missing, no popup appears. The skill cells are not rebuilt here,
      // since pickerClose did that right after asking.
      const Work::PvpDeck* before = m_editor->getBackupDeck(m_currentDeckNo);
      const Work::PvpDeck* after = m_editor->getDeck(m_currentDeckNo);
      if (before && after) {
        showPopup(PopupUtil::singleButtonPopup("閉じる", PvpDeckFormRules::autoFormMessage(*before, *after).c_str(),
                                               PopupUtil::kSmallPopup, this),
                  kClearTag);
      }
      break;
    }
    default:
      engine::assertFailed("PG error.");
      break;
  }
}
