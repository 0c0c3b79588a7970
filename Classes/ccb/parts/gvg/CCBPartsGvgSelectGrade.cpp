// @file The guild-battle grade entry.
#include "Classes/ccb/parts/gvg/CCBPartsGvgSelectGrade.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GvgWork.h"
#include "Classes/ccb/parts/common/CCBPartsCommonBelt.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgGradeCell.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgSelectAreaContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/event/MEvent.h"
#include "data/master/event/MEventAreaDetail.h"
#include "data/work/EventDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCTableViewCell.h"

namespace {

// Lets a guild choose the grade, and where there are several the area, in which it enters the
// guild battle. The first onEnter gathers the event, the current entry and the area count, from
// which buildRows makes the rows the table draws. A press on a grade leads to a confirmation,
// directly or by way of the area popup, and the confirmed choice is sent to the server. The popups
// carry tags, and the shared callbacks tell by them which popup was answered. The server's answer
// updates the entry, rebuilds the rows and opens a closing message.
constexpr float kTallGrowth = 64.0f;
constexpr const char* kBeltLayout = "CCBPartsCommonBelt";
// The pink of the entered grade's belt title.
const ccColor3B kPink = { 255, 120, 170 };
// The area choice's content in the large-header popup.
const CCSize kAreaContentSize(270.0f, 240.0f);

// Asked both when a cell is drawn and when it is pressed, so the rule holds even if the role
// changes while the table is on screen.
bool mayEnter() { return GuildManager::sharedManager()->isMasterOrSubMaster(); }

}  // namespace

CCBPartsGvgSelectGrade* CCBPartsGvgSelectGrade::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgSelectGrade>(parent, reader);
}

CCBPartsGvgSelectGrade::CCBPartsGvgSelectGrade() : m_work(std::make_unique<Work::GvgWork>()) {}

CCBPartsGvgSelectGrade::~CCBPartsGvgSelectGrade() { m_work->setDelegate(nullptr); }

// The belt's loader is registered here for the layout; makeRowContent also loads belts on its own
// for the table rows.
void CCBPartsGvgSelectGrade::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader(kBeltLayout, CCBPartsCommonBeltBuilderLoader::loader());
}

void CCBPartsGvgSelectGrade::onEnter() {
  CCNode::onEnter();
  m_work->setDelegate(this);
  // The delegate is renewed on each entering, but the rest runs once; a second pass would make the
  // part taller again and add another table.
  if (m_laidOut) return;
  m_laidOut = true;
  if (ScreenConst::isTallScreen()) {
    const CCSize size = getContentSize();
    // Must precede the table's creation, which takes this size: on a tall screen a part 300 high
    // gives a table 364 high.
    setContentSize(CCSize(size.width, size.height + kTallGrowth));
  }
  Data::EventDataWork events;
  // Value-initialised, so that without a running event the id is 0 and not an indeterminate value.
  MEvent event {};
  if (!events.getEnableMEvent(kEventType, &event)) {
    CCLog("Assert failed: getEnableMEvent fail 開催中GVGイベントがありません。");
  }
  m_eventId = event.eventId;
  m_enteredGradeId = GuildManager::sharedManager()->getAreaEntryGradeId();
  m_enteredAreaId = GuildManager::sharedManager()->getAreaEntryAreaId();
  // The areas of grade 1 stand for every grade's.
  const std::vector<MEventAreaDetail> areas = events.getMEventAreaDetailListWithGradeId(m_eventId, 1);
  if (areas.empty()) CCLog("Assert failed: mEventAreaDetailList is must over than zero");
  // Decides whether a press on a grade opens the area choice or goes straight to the confirmation.
  m_multiArea = areas.size() > 1;
  // Needs the event id, the entered grade and m_multiArea set above, and must come before the
  // table asks for its rows.
  buildRows();
  m_table.reset(CCTableView::create(this, getContentSize()));
  if (!m_table) return;
  m_table->setDirection(kCCScrollViewDirectionVertical);
  m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
  addChild(m_table.get());
  m_table->reloadData();
}

// Run on entering and again after a successful entry, as the entered grade decides how the rows
// are arranged. The table has to be reloaded afterwards, since count, sizes and contents are all
// read from m_rows.
void CCBPartsGvgSelectGrade::buildRows() {
  m_rows = GvgGradeRows::build(Data::EventDataWork().getMEventGradeListWithEventId(m_eventId), m_enteredGradeId,
                               m_multiArea);
}

unsigned int CCBPartsGvgSelectGrade::numberOfCellsInTableView(CCTableView* /*table*/) {
  return static_cast<unsigned int>(GvgGradeRows::rowCount(m_rows));
}

CCSize CCBPartsGvgSelectGrade::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int idx) {
  return GvgGradeRows::rowSize(GvgGradeRows::kindOf(m_rows, static_cast<int>(idx)));
}

CCTableViewCell* CCBPartsGvgSelectGrade::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* row = table ? table->dequeueCell() : nullptr;
  if (row) {
    row->removeAllChildrenWithCleanup(true);
  } else {
    row = CCTableViewCell::create();
  }
  if (!row) return row;
  // When no content can be made the row stays empty, but it keeps its height in the table.
  if (CCNode* content = makeRowContent(idx)) row->addChild(content);
  return row;
}

// Turns a table index into a belt or a grade cell. GvgGradeRows tells the kind, so index
// arithmetic stays out of this method.
CCNode* CCBPartsGvgSelectGrade::makeRowContent(unsigned int row) {
  const int index = static_cast<int>(row);
  const GvgGradeRows::eRowKind kind = GvgGradeRows::kindOf(m_rows, index);
  const CCSize size = GvgGradeRows::rowSize(kind);
  if (kind == GvgGradeRows::eEnteredBelt || kind == GvgGradeRows::eOtherBelt) {
    auto* belt = dynamic_cast<CCBPartsCommonBelt*>(Util::loadCustomParts(kBeltLayout, CCBPartsCommonBeltBuilderLoader::loader()));
    if (!belt) return nullptr;
    const bool entered = kind == GvgGradeRows::eEnteredBelt;
    belt->setTag(kBeltTag);
    belt->setBeltTitle(entered ? kEnteredBelt : kOtherBelt);
    if (entered && belt->getTitleLabel()) belt->getTitleLabel()->setColor(kPink);
    // Centres the belt in its row: a belt 30 high in a row of 40 sits at 5.
    belt->setPositionY((size.height - belt->getContentSize().height) / 2);
    return belt;
  }
  const bool enteredRow = kind == GvgGradeRows::eEnteredGrade;
  const int other = GvgGradeRows::otherIndex(m_rows, index);
  // The entered grade is stored apart from the others, so just the other rows need an index check.
  // With three others, 0 to 2 pass, while -1 and 3 are logged and give no content.
  if (!enteredRow && (other < 0 || static_cast<size_t>(other) >= m_rows.others.size())) {
    CCLog("Assert failed: realIndex is over than gradeList realIndex");
    return nullptr;
  }
  const MEventGrade& grade = enteredRow ? m_rows.enteredGrade : m_rows.others[static_cast<size_t>(other)];
  CCBPartsGvgGradeCell* cell = CCBPartsGvgGradeCell::createFromCCB();
  if (!cell) return nullptr;
  cell->setTag(CCBPartsGvgGradeCell::kTag);
  cell->setDelegate(this);
  cell->setGrade(m_eventId, grade.gradeId);
  cell->setSelectBtnType(GvgGradeRows::buttonType(m_rows, enteredRow));
  // Grey is a look here; a press that still arrives is answered with the refusal in
  // entryBtnClickCallback.
  if (!mayEnter()) cell->setGreyButton();
  return cell;
}

// With no popup or no running scene nothing is shown. The tag is set before adding, as later
// callbacks identify the popup by it.
void CCBPartsGvgSelectGrade::addToRunningScene(CCBPartsPopupMaster* popup, int tag) {
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (!popup || !running) return;
  popup->setTag(tag);
  running->addChild(popup);
}

void CCBPartsGvgSelectGrade::confirm(int tag) {
  // The wording depends on whether the guild has already entered.
  const std::string text = GvgGradeRows::confirmText(m_rows.entered);
  addToRunningScene(PopupUtil::YesNoButtonPopup(kYesText, kNoText, text.c_str(), PopupUtil::kSmallPopup, this), tag);
}

void CCBPartsGvgSelectGrade::entryBtnClickCallback(int gradeId) {
  if (!mayEnter()) {
    addToRunningScene(PopupUtil::singleButtonPopup(kCloseText, kRefusalText, PopupUtil::kSmallPopup, nullptr), 0);
    return;
  }
  // Remembered here because the confirmation popup hands back no more than itself and its tag.
  m_chosenGradeId = gradeId;
  if (!m_multiArea) {
    confirm(kConfirmOneAreaTag);
    return;
  }
  // The current area is blocked just within its own grade. With grade 2, area 3 entered, choosing
  // grade 2 blocks area 3, while choosing grade 4 passes 0 and blocks none.
  const int disabledArea = gradeId == m_enteredGradeId ? m_enteredAreaId : 0;
  CCBPartsPopupMaster* popup =
      PopupUtil::singleButtonTitlePopup(kCloseText, kAreaTitle, "", PopupUtil::kLargeHeaderPopup, this);
  if (!popup) return;
  if (auto* areas = CCBPartsGvgSelectAreaContainer::create(kAreaContentSize, m_eventId, gradeId, disabledArea, this)) {
    popup->setCustomContainer(areas);
  }
  // The tag lets endRemovePopupAnimation find this popup in the scene and close it after the
  // entry.
  addToRunningScene(popup, kAreaPopupTag);
}

// The area popup stays open beneath the confirmation, so declining leads back to the choice.
void CCBPartsGvgSelectGrade::areaDetailClickCallback(int gradeId, int areaId) {
  m_chosenGradeId = gradeId;
  m_chosenAreaId = areaId;
  confirm(kConfirmAreaTag);
}

// Popups with other tags, such as the area choice and the done message, send no request.
void CCBPartsGvgSelectGrade::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  if (popup->getTag() == kConfirmOneAreaTag) {
    // Without an area choice m_chosenAreaId was not set by this press, so area 1 is sent outright.
    m_work->ApiRequestEventAreaEntry(m_eventId, m_chosenGradeId, 1);
  } else if (popup->getTag() == kConfirmAreaTag) {
    m_work->ApiRequestEventAreaEntry(m_eventId, m_chosenGradeId, m_chosenAreaId);
  }
}

void CCBPartsGvgSelectGrade::callbackApiEventAreaEntry(Work::ApiEventAreaEntryParam param) {
  m_chosenGradeId = 0;
  m_chosenAreaId = 0;
  // Taken before buildRows replaces m_rows, so the text reflects whether the guild had an entry
  // before this one.
  const std::string done = GvgGradeRows::doneText(m_rows.entered);
  // The entry is taken from the server's answer, not from the choice that was sent.
  m_enteredGradeId = param.gradeId;
  m_enteredAreaId = param.areaId;
  buildRows();
  // This part is given as delegate so that the end of the popup's closing reaches
  // endRemovePopupAnimation.
  addToRunningScene(PopupUtil::singleButtonPopup(kCloseText, done.c_str(), PopupUtil::kSmallPopup, this),
                    kDonePopupTag);
  if (m_table) m_table->reloadData();
}

void CCBPartsGvgSelectGrade::endRemovePopupAnimation(CCBPartsPopupMaster* popup,
                                                     PopupMasterTypes::PopupButtonType /*type*/) {
  if (!popup || popup->getTag() != kDonePopupTag) return;
  // The area choice behind the done message closes with it.
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  // Where the grade has a single area no such popup was opened; the lookup then gives null and
  // nothing more is closed.
  auto* areas = running ? dynamic_cast<CCBPartsPopupMaster*>(running->getChildByTag(kAreaPopupTag)) : nullptr;
  if (areas) areas->removePopup(PopupMasterTypes::kNeutral);
}

// Leaves for the event top scene, unlike the area choice, which shows its own errors in a popup
// and stays open.
void CCBPartsGvgSelectGrade::callbackGvgError(int /*resultCode*/, std::string message) {
  SceneManager::getInstance()->changeSceneForError(message, kSceneIdEventTop, kErrorTitle);
}
