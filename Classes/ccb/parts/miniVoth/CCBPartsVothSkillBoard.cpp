// @file The skill board panel of one mini character.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoard.h"

#include <cstdlib>

#include "Classes/Work/MiniVothDownloadWork.h"
#include "Classes/Work/MiniVothWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/common/CCBPartsGesture.h"
#include "Classes/ccb/parts/common/CCBPartsPagerCircle.h"
#include "Classes/ccb/parts/common/CCBPartsTouchGuard.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaStatus.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoardConfirm.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoardContainer.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoardReleaseContainer.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothPopup.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/popup/PopupUtil.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCScrollView.h"
#include "platform/RunningScene.h"

using namespace Zorvik::CCB::Parts;
using Rules = VothSkillBoardRules;

namespace {

// A null name matches nothing, and std::string compares the text rather than the pointer. Timeline
// and animation reports both pass through here.
bool isNamed(const char* name, const char* expected) { return name && std::string(name) == expected; }

// The character's parameter a stone raises: friendship for 3, trust for 4, love for 2.
int targetedParameter(const IUserMinivothCharacter& chara, int stoneType) {
  switch (stoneType) {
    case Rules::kStoneFriendship: return chara.friendshipPoint;
    case Rules::kStoneTrust: return chara.trustPoint;
    case Rules::kStoneLove: return chara.lovePoint;
    // Any other stone type reads as 0. The confirmation then gets before = 0 and after =
    // atoi(value), two numbers its body leaves unread for types that Rules::isAnnounced accepts.
    default: return 0;
  }
}

}  // namespace

CCBPartsVothSkillBoard::CCBPartsVothSkillBoard() = default;

// The parts held by RetainPtr can outlive the panel when something else retains them, so each
// pointer back to it is cleared first. The animation manager is cleared only while it still
// reports to this panel, because another part may have set itself as the delegate since.
CCBPartsVothSkillBoard::~CCBPartsVothSkillBoard() {
  if (m_work) m_work->setDelegate(nullptr);
  if (m_downloadWork) m_downloadWork->setDelegate(nullptr);
  if (m_gesture) m_gesture->setDelegate(nullptr);
  if (m_board) m_board->setDelegate(nullptr);
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
  m_delegate = nullptr;
}

CCBPartsVothSkillBoard* CCBPartsVothSkillBoard::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothSkillBoard>(parent, reader);
}

// The cast also gives null when the root of the layout is some other class, so a caller has one
// failure value to test.
CCBPartsVothSkillBoard* CCBPartsVothSkillBoard::createFromCCB() {
  return dynamic_cast<CCBPartsVothSkillBoard*>(Util::loadCustomParts(kLayout, CCBPartsVothSkillBoardBuilderLoader::loader()));
}

void CCBPartsVothSkillBoard::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
  // The reader can only build a custom class named in the layout if its loader is in the library,
  // so these four are registered for the parts that onAssignCCBMemberVariable binds later.
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsScrollTemplateView", CCBPartsScrollTemplateViewBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsPagerCircle", CCBPartsPagerCircleBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsVothCharaStatus", CCBPartsVothCharaStatusBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsGesture", CCBPartsGestureBuilderLoader::loader());
}

void CCBPartsVothSkillBoard::onEnter() {
  CCNode::onEnter();
  // Paging goes through the arrows and the gesture layer only.
  if (m_scrollView) m_scrollView->setTouchEnabled(false);
}

SEL_MenuHandler CCBPartsVothSkillBoard::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

// Resolves the arrow buttons' handlers. A null answer means the name or the target is not this
// panel's.
SEL_CCControlHandler CCBPartsVothSkillBoard::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedLeftButton:")) return cccontrol_selector(&CCBPartsVothSkillBoard::pressedLeftButton);
  if (isMemberName(name, "pressedRightButton:")) return cccontrol_selector(&CCBPartsVothSkillBoard::pressedRightButton);
  return nullptr;
}

// The paging timelines reach drawBoard through this selector. Without it a page move would play,
// but the board shown would stay the old one.
SEL_CallFuncN CCBPartsVothSkillBoard::onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "changeSkillBoard:")) return nullptr;
  return callfuncN_selector(&CCBPartsVothSkillBoard::changeSkillBoard);
}

// Returns true only for a name that belongs to this panel and was bound. The members stay null
// when the layout lacks them, which is why the drawing code tests each one before use.
bool CCBPartsVothSkillBoard::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_scrollView, node, kLayout);
  if (isMemberName(name, "ccbPartsPagerCircle_")) return bindMember(m_pager, node, kLayout);
  if (isMemberName(name, "ccbSpriteArrowLeft_")) return bindMember(m_arrowLeft, node, kLayout);
  if (isMemberName(name, "ccbSpriteArrowRight_")) return bindMember(m_arrowRight, node, kLayout);
  if (isMemberName(name, "ccbPartsVothCharaStatus_")) return bindMember(m_status, node, kLayout);
  if (isMemberName(name, "ccbNodeInnerHeader_")) return bindMember(m_innerHeader, node, kLayout);
  if (isMemberName(name, "ccbPartsGesture_")) {
    // The delegate is set through the bound member, so a failed bind has to leave before that
    // line.
    if (!bindMember(m_gesture, node, kLayout)) return false;
    m_gesture->setDelegate(this);
    return true;
  }
  return false;
}

// Created on first use and then kept, so answers arrive at the same delegate for as long as the
// panel lives.
Work::MiniVothWork& CCBPartsVothSkillBoard::getWork() {
  if (!m_work) {
    m_work = std::make_unique<Work::MiniVothWork>();
    m_work->setDelegate(this);
  }
  return *m_work;
}

// Reports to the same callbackApiError as getWork(). That callback tells the two apart by
// m_downloading alone.
Work::MiniVothDownloadWork& CCBPartsVothSkillBoard::getDownloadWork() {
  if (!m_downloadWork) {
    m_downloadWork = std::make_unique<Work::MiniVothDownloadWork>();
    m_downloadWork->setDelegate(this);
  }
  return *m_downloadWork;
}

// Parts read with the panel's layout may have taken the timeline reports over.
void CCBPartsVothSkillBoard::play(const char* timeline) {
  if (!m_animationManager) return;
  m_animationManager->setDelegate(this);
  m_animationManager->runAnimationsForSequenceNamed(timeline);
}

// Only starts the timeline. The panel leaves its parent in completedAnimationSequenceNamed once
// "out" is reported.
void CCBPartsVothSkillBoard::playOutAnime() { play("out"); }

// ---- opening and drawing

void CCBPartsVothSkillBoard::setMinivothCharacterId(int minivothCharacterId) {
  m_minivothCharacterId = minivothCharacterId;
  // The zero id is already stored here, but nothing is loaded or drawn for it.
  if (minivothCharacterId == 0) {
    engine::assertFailed("minivothCharacterId_ is not set.");
    return;
  }
  m_userId = Work::MyUserWork::getUserId();
  Data::MiniVothDataWork room;
  // The panel can be given another character later, so the old board numbers must go before the
  // new ones are appended.
  m_boards.clear();
  for (const MMinivothCharacterBoard& board : room.getMMinivothCharacterBoardListByCharacterId(minivothCharacterId)) {
    // The position in this list is the page number. With boards 1, 2 and 3, page 0 shows board 1
    // and page 2 shows board 3.
    m_boards.push_back(board.minivothCharacterBoardNumber);
  }
  if (m_pager) {
    m_pager->setMaxPage(getPageCount());
    m_pager->setVisible(Rules::showsPager(getPageCount()));
    m_pager->setParentCellWidth(kPagerWidth);
  }
  IUserMinivothCharacterBoard row;
  // A character without a user row starts on board 1: a row with that number is built here and
  // handed to the data work, and the same row then gives the starting page.
  if (!room.getIUserMinivothCharacterBoard(m_userId, minivothCharacterId, &row)) {
    row = IUserMinivothCharacterBoard {};
    row.userId = m_userId;
    row.minivothCharacterBoardNumber = 1;
    row.minivothCharacterId = minivothCharacterId;
    room.setIUserMinivothCharacterBoard(row);
  }
  m_page = Rules::pageOf(m_boards, row.minivothCharacterBoardNumber);
  // The container is created once and reused for each page and character. It goes into the scroll
  // view, or directly into the panel when the layout has none.
  if (!m_board) {
    m_board.reset(CCBPartsVothSkillBoardContainer::createFromCCB());
    if (m_board) {
      m_board->setDelegate(this);
      if (m_scrollView) m_scrollView->addChild(m_board.get());
      else addChild(m_board.get());
    }
  }
  // Needs m_boards, m_page and m_board, so it comes after all three are set.
  drawBoard();
  updateArrows();
  if (m_pager) m_pager->setCurrentPage(m_page, false, 0);
  refreshStatus();
}

void CCBPartsVothSkillBoard::drawBoard() {
  // With no boards the page count is 0, so page 0 is already out of range and nothing is drawn or
  // requested.
  if (!m_board || m_page < 0 || m_page >= getPageCount()) return;
  const int boardNumber = m_boards[static_cast<size_t>(m_page)];
  // A false result sends a board check for the following number: a failure on board 2 asks about
  // board 3. The answer comes back through callbackApiBoardCheck, which draws again.
  if (!m_board->setSkillBoard(m_minivothCharacterId, boardNumber)) {
    getWork().ApiRequestBoardCheck(m_minivothCharacterId, boardNumber + 1);
  }
}

void CCBPartsVothSkillBoard::updateArrows() {
  if (m_arrowLeft) m_arrowLeft->setVisible(Rules::showsLeftArrow(m_page, getPageCount()));
  if (m_arrowRight) m_arrowRight->setVisible(Rules::showsRightArrow(m_page, getPageCount()));
}

// The deck number is looked up on each call, so the status part gets the current one along with
// the character.
void CCBPartsVothSkillBoard::refreshStatus() {
  if (m_status) m_status->setCharacterInfo(m_minivothCharacterId, MiniVothUtil::getDeckNoByVothCharaId(m_minivothCharacterId));
}

// Reads the user's row again, because the current board may differ after the check, and moves to
// its page without animation. A missing row leaves page and drawing as they were.
void CCBPartsVothSkillBoard::callbackApiBoardCheck() {
  IUserMinivothCharacterBoard row;
  if (!Data::MiniVothDataWork().getIUserMinivothCharacterBoard(m_userId, m_minivothCharacterId, &row)) {
    engine::assertFailed("getIUserMinivothCharacterBoard fail");
    return;
  }
  m_page = Rules::pageOf(m_boards, row.minivothCharacterBoardNumber);
  drawBoard();
  updateArrows();
  if (m_pager) m_pager->setCurrentPage(m_page, false, 0);
}

// ---- paging

void CCBPartsVothSkillBoard::pressedLeftButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // A move in progress, the first page or an open popup ends the call before any state changes.
  if (m_moving || m_page <= 0 || m_popupOpen) return;
  // The page changes before the timeline starts, because changeSkillBoard draws whatever m_page
  // holds when the timeline calls it. From page 2 this gives 1, and the timeline then draws
  // m_boards[1].
  --m_page;
  SoundManager::sharedSoundManager()->playSe(kPageSe, false);
  m_moving = true;
  // Going back plays "rightClick" and going forward plays "leftClick", the reverse of the button
  // names.
  play("rightClick");
  if (m_pager) m_pager->setCurrentPage(m_page, true, kPagerSeconds);
}

void CCBPartsVothSkillBoard::pressedRightButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The last page is getPageCount() - 1, so with 3 boards the press is ignored on page 2. With no
  // boards the limit is -1 and page 0 is refused too.
  if (m_moving || m_page >= getPageCount() - 1 || m_popupOpen) return;
  ++m_page;
  SoundManager::sharedSoundManager()->playSe(kPageSe, false);
  m_moving = true;
  play("leftClick");
  if (m_pager) m_pager->setCurrentPage(m_page, true, kPagerSeconds);
}

// A swipe to the right goes back and one to the left goes forward. Calling the button handlers
// gives swipes the same checks for moving, range and open popups.
void CCBPartsVothSkillBoard::onGestureCallback(XTLayer::XTTouchDirection direction) {
  if (direction == XTLayer::XTTouchDirectionRight) pressedLeftButton(nullptr, CCControlEventTouchUpInside);
  if (direction == XTLayer::XTTouchDirectionLeft) pressedRightButton(nullptr, CCControlEventTouchUpInside);
}

void CCBPartsVothSkillBoard::changeSkillBoard(CCNode* /*sender*/) { drawBoard(); }

// Ends whatever timeline was played: "out" removes the panel, and the two click timelines end a
// page move. "loop" is left out before removeGuard so that its reports cannot lift a guard still
// in use.
void CCBPartsVothSkillBoard::completedAnimationSequenceNamed(const char* name) {
  if (isNamed(name, "loop")) return;
  removeGuard();
  if (isNamed(name, "out")) {
    // Removal can release the last reference to the panel, so no member may be touched after it.
    removeFromParent();
    return;
  }
  if (!isNamed(name, "leftClick") && !isNamed(name, "rightClick")) return;
  // Paging and stone taps work again from here, and the arrows are set for the new page only now
  // that the move is over.
  m_moving = false;
  updateArrows();
  // A press on the right button plays "leftClick" too, so the pending flag is what marks the move
  // made by moveToNextBoard.
  if (!m_boardOpenPending || !isNamed(name, "leftClick")) return;
  m_boardOpenPending = false;
  // removeGuard above has just lifted the guard, so it is set again for the wait and the
  // board-open animation that follows.
  addGuard();
  scheduleOnce(schedule_selector(&CCBPartsVothSkillBoard::playBoardOpen), kBoardOpenDelay);
}

// ---- stones and releases

void CCBPartsVothSkillBoard::stoneClickCallback(int boardNumber, int stoneNumber, Rules::eStoneStatus status) {
  // A released stone has nothing left to confirm. The other two tests keep a second popup from
  // opening and a tap from hitting a board that is being replaced.
  if (status == Rules::kStatusReleased || m_popupOpen || m_moving) return;
  // The selection is kept in members because it is needed long after the tap: sendRelease reads it
  // when the button is pressed, and stoneAnimationEnded reads it when the animation is over.
  m_selectedStone = stoneNumber;
  m_selectedBoard = boardNumber;
  openConfirmation(stoneNumber, status);
}

void CCBPartsVothSkillBoard::openConfirmation(int stoneNumber, Rules::eStoneStatus status) {
  Data::MiniVothDataWork room;
  MMinivothCharacterBoardStone stone;
  const bool hasStone = room.getMMinivothCharacterBoardStone(m_minivothCharacterId, m_selectedBoard, stoneNumber, &stone);
  IUserMinivothMoney money;
  const bool hasMoney = room.getIUserMinivothMoney(m_userId, &money);
  // Both rows must have been found, since otherwise the cost or the owned points would be
  // meaningless.
  const bool canPay = Rules::canPay(hasStone && hasMoney, money.boardPoint, stone.boardPoint);
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("解放する", "キャンセル", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  popup->setTitle("");
  // A stone that cannot be released yet, or that costs too much, still opens the popup to show its
  // details, but with the release button disabled.
  popup->setButtonEnable(PopupMasterTypes::kPositive, status == Rules::kStatusReleasable && canPay);
  if (CCBPartsVothSkillBoardConfirm* body = CCBPartsVothSkillBoardConfirm::createFromCCB()) {
    IUserMinivothCharacter chara;
    int before = 0;
    if (room.getIUserMinivothCharacter(m_userId, m_minivothCharacterId, &chara)) {
      before = targetedParameter(chara, stone.stoneType);
    } else {
      engine::assertFailed(engine::formatLine("getIUserMinivothCharacter fail, minivothCharacterId_ = %d", m_minivothCharacterId));
    }
    CCBPartsVothSkillBoardConfirm::ConfirmData data;
    data.stoneType = stone.stoneType;
    data.minivothCharacterId = m_minivothCharacterId;
    data.before = before;
    // The stone's value is text. A parameter of 120 and a value of "15" give 135, and the popup
    // shows the difference of 15 again.
    data.after = before + std::atoi(stone.value);
    data.cost = stone.boardPoint;
    data.ownPoints = money.boardPoint;
    data.value = stone.value;
    body->setBoardConfirmData(data);
    popup->setContainer(body);
  }
  showPopup(popup, kTagConfirm);
}

void CCBPartsVothSkillBoard::showPopup(CCBPartsPopupMaster* popup, int tag) {
  if (!popup) return;
  // Blocks stone taps and paging until endRemovePopupAnimation reports that the popup is gone.
  m_popupOpen = true;
  MiniVothPopup::show(popup, tag);
}

void CCBPartsVothSkillBoard::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  // The message and release popups name this panel as their delegate too, so the tag decides that
  // only the confirmation sends a request.
  if (popup && popup->getTag() == kTagConfirm) sendRelease();
}

// Looks the stone up again from the kept selection, sends the request and makes sure the stone's
// own board is on screen. The release is played later, when callbackApiBoardUpdate arrives.
void CCBPartsVothSkillBoard::sendRelease() {
  Data::MiniVothDataWork room;
  MMinivothCharacterBoardStone stone;
  const bool hasStone = room.getMMinivothCharacterBoardStone(m_minivothCharacterId, m_selectedBoard, m_selectedStone, &stone);
  IUserMinivothCharacterBoardStone released;
  // The preceding stone is looked up only when the selected one was found, because its number
  // comes from that row.
  const bool beforeReleased = hasStone && room.getIUserMinivothCharacterBoardStone(m_userId, m_minivothCharacterId,
                                                                                   stone.beforeStoneNumber, &released);
  getWork().ApiRequestBoardUpdate(m_minivothCharacterId, m_selectedBoard,
                                  Rules::releaseList(m_selectedStone, hasStone, stone.beforeStoneNumber, beforeReleased));
  // The board of the stone is turned back to without animation when another page is showing, so
  // the release is seen on the right board.
  const int page = Rules::pageOf(m_boards, m_selectedBoard);
  if (page == m_page) return;
  m_page = page;
  if (m_pager) m_pager->setCurrentPage(m_page, false, 0);
  drawBoard();
  updateArrows();
}

void CCBPartsVothSkillBoard::callbackApiBoardUpdate(Work::ApiMinivothBoardUpdate answer) { handleRelease(answer, true); }

// Plays a release: fetch missing files, redraw, run the stone animation and inform the delegate.
// When files are missing the answer is kept and the method leaves early; the download callbacks
// then enter again with checkFiles false, which prevents a second request.
void CCBPartsVothSkillBoard::handleRelease(const Work::ApiMinivothBoardUpdate& answer, bool checkFiles) {
  if (checkFiles) {
    std::vector<int> missing;
    MiniVothUtil::checkNeedResourcesForBoardUpdate(m_minivothCharacterId, missing);
    if (!missing.empty()) {
      // The answer must be stored before leaving, because the download callbacks bring no release
      // data of their own.
      m_kept = answer;
      m_downloading = getDownloadWork().ApiRequestResourceGimmick(missing);
      // Only a started download is waited for. If the request is refused, the release plays at
      // once with the files that are there.
      if (m_downloading) return;
    }
  }
  // Redrawn before the animation so that the board already shows the result of the release
  // underneath it.
  drawBoard();
  // Held until the stone animation, and the announcement if there is one, are over. moveOnWhenDue
  // then uses it up.
  m_nextBoardNumber = answer.nextBoardNumber;
  SoundManager::sharedSoundManager()->playSe(kStoneSe, false);
  // An earlier animation with this tag would otherwise stay as a child and be the one
  // getChildByTag finds.
  removeAnimation(kTagStoneAnim);
  if (auto* anim = dynamic_cast<CCBPartsBasicAnim*>(
          Util::loadCustomParts("CCBPartsBasicAnim", kStoneAnimLayout, CCBPartsBasicAnimBuilderLoader::loader()))) {
    anim->setDelegate(this);
    addChild(anim, 0, kTagStoneAnim);
    anim->playAnimation("stoneAnim");
  }
  // The delegate hears of unlocks only when the answer lists at least one gimmick or voice. The
  // money display is updated after every release.
  if (m_delegate && (!answer.minivothGimmickList.empty() || !answer.minivothVoiceList.empty())) {
    m_delegate->skillBoardUnlocked(answer);
  }
  if (m_delegate) m_delegate->updateMinivothMoneyInfo();
  // Lifted when "stoneAnim" reports its end in onCCBPartsBasicAnimCompleted.
  addGuard();
}

// The files were asked for once: whatever came of it, the kept release plays from its step 2.
void CCBPartsVothSkillBoard::callbackResourceDownload(int /*downloadType*/) {
  // An error may already have ended the wait and played the release. Without this test a later
  // report would play it twice.
  if (!m_downloading) return;
  m_downloading = false;
  showDownloadErrorOnce();
  handleRelease(m_kept, false);
}

// Returns true when a message was shown. The flag lives in the saved game data, not in the panel.
bool CCBPartsVothSkillBoard::showDownloadErrorOnce() {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::MinivothGameData record;
  if (!data->getMinivothGameData(&record) || !record.roomDownloadError) return false;
  // Cleared and written back before the popup is shown, so the same failure is not reported again
  // the next time.
  record.roomDownloadError = false;
  data->setMinivothGameData(&record);
  showPopup(PopupUtil::singleButtonPopup("閉じる", MiniVothUtil::getDownloadErrorText().c_str(), PopupUtil::kSmallPopup, this),
            0);
  return true;
}

void CCBPartsVothSkillBoard::callbackApiError(int /*code*/, std::string message) {
  showPopup(PopupUtil::singleButtonPopup("閉じる", message.c_str(), PopupUtil::kSmallPopup, this), 0);
  // An error from a board check or update ends with the message. Only while a download is awaited
  // does the kept release go on, without its files.
  if (!m_downloading) return;
  m_downloading = false;
  handleRelease(m_kept, false);
}

void CCBPartsVothSkillBoard::onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* /*anim*/, const char* name) {
  if (isNamed(name, "stoneAnim")) {
    removeAnimation(kTagStoneAnim);
    // The guard must go before stoneAnimationEnded, which may set it again for the move to the
    // next board. In the other order that new guard would be removed and touches would get through
    // during the delay.
    removeGuard();
    stoneAnimationEnded();
    return;
  }
  if (isNamed(name, "boardAnim")) {
    removeAnimation(kTagBoardAnim);
    removeGuard();
  }
}

// Chooses what follows a release. A stone that is not announced refreshes the status and moves on
// directly, while an announced one opens a popup, and the move waits until that closes.
void CCBPartsVothSkillBoard::stoneAnimationEnded() {
  Data::MiniVothDataWork room;
  MMinivothCharacterBoardStone stone;
  if (!room.getMMinivothCharacterBoardStone(m_minivothCharacterId, m_selectedBoard, m_selectedStone, &stone)) {
    engine::assertFailed(engine::formatLine(
        "getMMinivothCharacterBoardStone fail minivothCharacterId_ = %d, skillBoardNumber = %d, selectedStoneNumber_ = %d",
        m_minivothCharacterId, m_selectedBoard, m_selectedStone));
    return;
  }
  if (!Rules::isAnnounced(stone.stoneType)) {
    refreshStatus();
    moveOnWhenDue();
    return;
  }
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  popup->setTitle("");
  if (CCBPartsVothSkillBoardReleaseContainer* body = CCBPartsVothSkillBoardReleaseContainer::createFromCCB()) {
    MMinivothCharacter chara;
    if (!room.getMMinivothCharacter(m_minivothCharacterId, &chara)) {
      engine::assertFailed(
          engine::formatLine("getMMinivothCharacter faile minivothCharacterId_ = %dx", m_minivothCharacterId));
    }
    std::string gimmickName;
    const bool gimmick = stone.stoneType != Rules::kStoneVoice;
    if (gimmick) {
      MMinivothGimmick row;
      // For a gimmick stone the value is the gimmick's id, so "12" looks up gimmick 12. If the
      // lookup fails, the popup is still shown, with an empty gimmick name.
      if (room.getMMinivothGimmick(std::atoi(stone.value), &row)) {
        gimmickName = row.name;
      } else {
        engine::assertFailed(engine::formatLine("getMMinivothGimmick fail dstMMinivothCharacterBoardStone.value = %s", stone.value));
      }
    }
    body->setSkillBoardReleaseContainerData(gimmick, chara.name, gimmickName);
    popup->setContainer(body);
  }
  // This tag lets endRemovePopupAnimation carry on to moveOnWhenDue.
  showPopup(popup, kTagRelease);
}

void CCBPartsVothSkillBoard::endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType /*type*/) {
  // Cleared for every popup of the panel, whatever its tag and whichever button closed it.
  m_popupOpen = false;
  if (popup && popup->getTag() == kTagRelease) moveOnWhenDue();
}

void CCBPartsVothSkillBoard::moveOnWhenDue() {
  const bool due = Rules::nextBoardDue(m_nextBoardNumber, m_page, getPageCount());
  // Reset whether or not a move follows, so one answer can cause at most one move.
  m_nextBoardNumber = 0;
  if (!due) return;
  // m_moving is not set until the delay is over, so during the wait only the guard keeps the user
  // from paging.
  addGuard();
  scheduleOnce(schedule_selector(&CCBPartsVothSkillBoard::moveToNextBoard), kNextBoardDelay);
}

// Makes the same move as pressedRightButton, but without the page sound and with the board-open
// animation marked to follow.
void CCBPartsVothSkillBoard::moveToNextBoard(float /*dt*/) {
  ++m_page;
  m_moving = true;
  m_boardOpenPending = true;
  play("leftClick");
  if (m_pager) m_pager->setCurrentPage(m_page, true, kPagerSeconds);
}

// Runs kBoardOpenDelay after the automatic move has ended. The end of "boardAnim" removes the
// animation and lifts the guard.
void CCBPartsVothSkillBoard::playBoardOpen(float /*dt*/) {
  SoundManager::sharedSoundManager()->playSe(kBoardSe, false);
  removeAnimation(kTagBoardAnim);
  if (auto* anim = dynamic_cast<CCBPartsBasicAnim*>(
          Util::loadCustomParts("CCBPartsBasicAnim", kBoardAnimLayout, CCBPartsBasicAnimBuilderLoader::loader()))) {
    anim->setDelegate(this);
    addChild(anim, 0, kTagBoardAnim);
    anim->playAnimation("boardAnim");
  }
}

void CCBPartsVothSkillBoard::removeAnimation(int tag) {
  if (CCNode* anim = getChildByTag(tag)) {
    // The delegate is cleared first, so an animation that something else still retains cannot
    // report to the panel after its removal.
    if (auto* basic = dynamic_cast<CCBPartsBasicAnim*>(anim)) basic->setDelegate(nullptr);
    anim->removeFromParent();
  }
}

// ---- touch guard

void CCBPartsVothSkillBoard::addGuard() {
  CCScene* scene = RunningScene::scene();
  // The guard belongs to the running scene rather than the panel, and there is at most one. Calls
  // are not counted, so a single removeGuard undoes any number of addGuard calls.
  if (!scene || scene->getChildByTag(kTagGuard)) return;
  if (CCBPartsTouchGuard* guard = CCBPartsTouchGuard::create()) scene->addChild(guard, 0, kTagGuard);
}

void CCBPartsVothSkillBoard::removeGuard() {
  CCScene* scene = RunningScene::scene();
  if (scene && scene->getChildByTag(kTagGuard)) scene->removeChildByTag(kTagGuard);
}
