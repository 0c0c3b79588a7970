// @file The strip at the top of the wish scenes.
#include "Classes/ccb/parts/wish/CCBPartsWishHeader.h"

#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/wish/CCBPartsWishFeverTime.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderBingo.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderMessageArea.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderRouletteGauge.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderSheetProgress.h"
#include "Classes/ccb/parts/wish/WishFeaturedCell.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/core/ZelvothTime.h"
#include "data/work/WishDataWork.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Keeps the strip in step with the latest bingo state and passes taps and animation ends on to a
// delegate. The incoming state is stored in m_info, from which the progress and the featured cell
// are then worked out. A changed sheet count takes another path: the next board is filled, the
// current one plays its switch animation, and switchedHeaderBingo then refills the current one.
// One number, m_featured, decides which cell both the sheet progress and the current board show.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishHeader";
// Cells are numbered from 1 up to and including this value, not from 0.
constexpr int kCells = 9;
}  // namespace

CCBPartsWishHeader* CCBPartsWishHeader::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishHeader>(parent, reader);
}

CCBPartsWishHeader::~CCBPartsWishHeader() {
  // The manager may have been given another delegate since onEnter, and that one must be left in
  // place.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void CCBPartsWishHeader::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // Taken before the library is checked, so the strip's own timelines can be played even if no
  // loader could be registered.
  m_animationManager = reader->getAnimationManager();
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  if (!library) return;
  // The reader needs a loader for each nested part before it meets that part's node in the layout,
  // hence the registrations here.
  library->registerCCNodeLoader(CCBPartsWishHeaderSheetProgress::kLayout,
                                CCBPartsWishHeaderSheetProgressBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsWishHeaderBingo::kLayout, CCBPartsWishHeaderBingoBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsWishHeaderMessageArea::kLayout,
                                CCBPartsWishHeaderMessageAreaBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsWishHeaderRouletteGauge::kLayout,
                                CCBPartsWishHeaderRouletteGaugeBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsBasicAnim", CCBPartsBasicAnimBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsWishFeverTime::kLayout, CCBPartsWishFeverTimeBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsWishHeader::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedMenu:")) return cccontrol_selector(&CCBPartsWishHeader::pressedMenu);
  if (isMemberName(name, "pressedBingo:")) return cccontrol_selector(&CCBPartsWishHeader::pressedBingo);
  // Matched as text with the layout's name, so the spelling has to stay the same on both sides.
  if (isMemberName(name, "messaseAreaBtnClicked:")) return cccontrol_selector(&CCBPartsWishHeader::messaseAreaBtnClicked);
  return nullptr;
}

bool CCBPartsWishHeader::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsHeaderSheetProgress_")) return bindMember(m_sheetProgress, node, kSource);
  if (isMemberName(name, "ccbPartsCurrentHeaderBingo_")) return bindMember(m_currentBingo, node, kSource);
  if (isMemberName(name, "ccbPartsNextHeaderBingo_")) return bindMember(m_nextBingo, node, kSource);
  if (isMemberName(name, "ccbPartsWishMessageArea_")) return bindMember(m_messageArea, node, kSource);
  if (isMemberName(name, "ccbPartsHeaderRouletteGauge_")) return bindMember(m_rouletteGauge, node, kSource);
  if (isMemberName(name, "ccbNodeFever_")) return bindMember(m_feverNode, node, kSource);
  if (isMemberName(name, "ccbPartsAnimFeverBelt_")) return bindMember(m_feverBelt, node, kSource);
  if (isMemberName(name, "ccbPartsFeverTime_")) return bindMember(m_feverTime, node, kSource);
  if (isMemberName(name, "ccbSpriteNoticeIcon_")) return bindMember(m_noticeIcon, node, kSource);
  return false;
}

void CCBPartsWishHeader::onEnter() {
  CCNode::onEnter();
  // The children are bound by the time the strip enters the scene. Entering again only sets the
  // same pointers once more.
  if (m_currentBingo) m_currentBingo->setDelegate(this);
  if (m_nextBingo) m_nextBingo->setDelegate(this);
  if (m_rouletteGauge) m_rouletteGauge->setDelegate(this);
  if (m_sheetProgress) m_sheetProgress->setDelegate(this);
  if (m_feverTime) m_feverTime->setDelegate(this);
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void CCBPartsWishHeader::completedAnimationSequenceNamed(const char* name) {
  // The end of every sequence is passed on, whatever its name, so the delegate has to tell them
  // apart.
  if (m_delegate) m_delegate->headerAnimationEnded(name);
}

void CCBPartsWishHeader::initHeader(const Work::BingoInfo& info) {
  m_info = info;
  if (m_currentBingo) {
    m_currentBingo->resetHeaderBingo();
    m_currentBingo->initHeaderBingo(info);
  }
  if (m_nextBingo) {
    m_nextBingo->resetHeaderBingo();
    m_nextBingo->initHeaderBingo(info);
  }
  // Has to come after the current board is filled, because the choice of the featured cell asks
  // that board which cells are cleared.
  updateProgress();
}

void CCBPartsWishHeader::updateHeader(const Work::BingoInfo& info) {
  // The count must be compared before m_info is overwritten. With a stored count of 2, an incoming
  // 3 starts the switch to a new sheet, while another 2 updates both boards in place. Any
  // difference counts, a lower number too.
  if (info.bingoSheetCount != m_info.bingoSheetCount) {
    changeHeaderBingo(info);
    return;
  }
  m_info = info;
  if (m_nextBingo) m_nextBingo->updateHeaderBingo(info);
  if (m_currentBingo) m_currentBingo->updateHeaderBingo(info);
  updateProgress();
}

void CCBPartsWishHeader::changeHeaderBingo(const Work::BingoInfo& info) {
  // Stored now because switchedHeaderBingo gets no argument and later fills the current board from
  // m_info.
  m_info = info;
  if (m_nextBingo) {
    m_nextBingo->resetHeaderBingo();
    m_nextBingo->initHeaderBingo(info);
  }
  // The current board still shows the old sheet while this plays; only the next board has been
  // filled with the new one.
  if (m_currentBingo) m_currentBingo->playAnimation("switch");
}

void CCBPartsWishHeader::switchedHeaderBingo() {
  if (!m_currentBingo) return;
  m_currentBingo->resetHeaderBingo();
  m_currentBingo->initHeaderBingo(m_info);
  // Goes back to the resting timeline only after the refill, so the board returns with the new
  // sheet on it.
  m_currentBingo->playAnimation("default");
}

void CCBPartsWishHeader::updateProgress() {
  std::vector<MWishBingoMass> cells = Data::WishDataWork().getMWishBingoMassList(m_info.currentBingoSheetId);
  CCBPartsWishHeaderBingo* current = m_currentBingo.get();
  const int featured = WishFeaturedCell::afterUpdate(
      m_featured, m_info.clearedBingoMassList, cells,
      [current](int massNo) { return current && current->isClearMass(massNo); });
  // With nothing to feature, m_featured keeps its last number and the sheet progress is left
  // unchanged.
  if (featured == WishFeaturedCell::kNone) {
    unfeatureAllBut(WishFeaturedCell::kNone);
    return;
  }
  m_featured = featured;
  feature(m_featured, true);
}

void CCBPartsWishHeader::pressedArrow(bool left) {
  const int next = WishFeaturedCell::step(m_featured, left, m_info.clearedBingoMassList);
  // Getting the same number back means there is no other cell to move to, and returning here keeps
  // the animation from starting again.
  if (next == m_featured) return;
  m_featured = next;
  feature(m_featured, false);
}

// Shows one cell in the sheet progress and on the current board, then takes the mark from the
// others. steady is true after a data update and false for an arrow press, which uses the board's
// feature-in call instead.
void CCBPartsWishHeader::feature(int massNo, bool steady) {
  MWishBingoMass cell {};
  // If the sheet has no such cell, the progress keeps what it last showed; the empty cell is never
  // passed on.
  if (m_sheetProgress && findCell(massNo, &cell)) m_sheetProgress->setProgress(cell, m_info);
  if (m_currentBingo) {
    if (steady) {
      m_currentBingo->setFeaturedBingoMass(massNo);
    } else {
      m_currentBingo->setFeatureInBingoMass(massNo);
    }
  }
  unfeatureAllBut(massNo);
}

void CCBPartsWishHeader::unfeatureAllBut(int massNo) {
  if (!m_currentBingo) return;
  // For cell 5 this clears 1 to 4 and 6 to 9. A number outside 1 to 9 clears all nine.
  for (int other = 1; other <= kCells; ++other) {
    if (other != massNo) m_currentBingo->setUnFeature(other);
  }
}

// Searches the sheet named in m_info and writes to out only on a match, so the caller must check
// the result before using the cell.
bool CCBPartsWishHeader::findCell(int massNo, MWishBingoMass* out) const {
  for (const MWishBingoMass& cell : Data::WishDataWork().getMWishBingoMassList(m_info.currentBingoSheetId)) {
    if (cell.massNo != massNo) continue;
    *out = cell;
    return true;
  }
  return false;
}

void CCBPartsWishHeader::setRouletteInfo(Work::RouletteInfo info, bool animate) {
  if (m_rouletteGauge) m_rouletteGauge->setRouletteInfo(info, animate);
}

void CCBPartsWishHeader::updateFever(const std::string& endDate, bool remember) {
  showFever(true);
  // The text is read as Japan time, whatever zone the device is set to.
  if (m_feverTime) m_feverTime->setLimitTime(ZelvothTime::getTimeFromAPIFormatJST(endDate.c_str()));
  // Without remember the fever is shown but the stored date stays as it was.
  if (!remember) return;
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  defaults->setStringForKey(kFeverShownKey, endDate);
  // Writes the date out at once, so it does not depend on a later save.
  defaults->flush();
}

void CCBPartsWishHeader::endWishFeverTime() {
  // Hidden before the delegate is told, so a delegate that starts another fever in its callback is
  // not undone here.
  showFever(false);
  if (m_delegate) m_delegate->feverEnded();
}

void CCBPartsWishHeader::showFever(bool visible) {
  if (m_feverNode) m_feverNode->setVisible(visible);
  if (m_feverBelt) m_feverBelt->setVisible(visible);
  if (m_feverTime) m_feverTime->setVisible(visible);
}

void CCBPartsWishHeader::setMessageAreaLogList(std::vector<std::string> messages) {
  if (m_messageArea) m_messageArea->queueMessage(messages);
}

void CCBPartsWishHeader::setNoticeIcon(bool visible) {
  if (m_noticeIcon) m_noticeIcon->setVisible(visible);
}

void CCBPartsWishHeader::hideRouletteBadgeForNon4Inch() {
  if (m_rouletteGauge) m_rouletteGauge->hideBadgeForNon4Inch();
}

void CCBPartsWishHeader::loadBingoLineData() {
  if (m_currentBingo) m_currentBingo->loadBingoLineData();
}

void CCBPartsWishHeader::playAnimation(eAnimType type) {
  // kIn gives 1, kOut gives 2 and any other type 0, so kAnimName has to keep its names in that
  // order.
  const int index = type == kIn ? 1 : type == kOut ? 2 : 0;
  WishPartsSupport::runTimeline(m_animationManager, kAnimName[index]);
}

void CCBPartsWishHeader::pressedMenu(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->pressedWishHeaderMenu();
}

void CCBPartsWishHeader::pressedBingo(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->pressedWishHeaderBingo();
}

void CCBPartsWishHeader::messaseAreaBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->pressedMessageAreaText();
}

void CCBPartsWishHeader::pressedRoulette(Work::RouletteInfo info) {
  // The gauge got this strip as its delegate in onEnter; its info goes on unchanged, and without a
  // delegate the tap does nothing.
  if (m_delegate) m_delegate->pressedWishHeaderRoulette(info);
}
