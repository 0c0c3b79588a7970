// @file The full bingo sheet.
#include "Classes/ccb/parts/wish/CCBPartsWishBingo.h"

#include <string>

#include "Classes/Work/WishWork.h"
#include "Classes/ccb/parts/wish/CCBPartsWishBingoDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishBingoMass.h"
#include "Classes/ccb/parts/wish/WishBingoLines.h"
#include "Classes/ccb/parts/wish/WishBingoProgress.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "data/work/WishDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Lays out a bingo sheet from its master rows and then overlays the guild's progress and the
// cleared cells. Cells are numbered from 1 and stored from index 0. initBingo resets the sheet,
// and updateBingo always runs it first, then sets progress, then plays the cleared animations. The
// end of a timeline comes back from the animation manager and is passed to the delegate.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishBingo";

std::string cellMember(int massNo) { return "ccbPartsWishBingoMass" + std::to_string(massNo) + "_"; }

}  // namespace

CCBPartsWishBingo* CCBPartsWishBingo::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishBingo>(parent, reader);
}

CCBPartsWishBingo::~CCBPartsWishBingo() {
  // The manager may outlive the sheet, so it must not keep a pointer to it; the check leaves a
  // delegate set by someone else in place.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void CCBPartsWishBingo::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    // The reader needs this loader before it meets a cell node, so it is registered during loading
    // and not in onEnter.
    library->registerCCNodeLoader(CCBPartsWishBingoMass::kLayout, CCBPartsWishBingoMassBuilderLoader::loader());
  }
}

bool CCBPartsWishBingo::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this || !name) return false;
  for (int massNo = 1; massNo <= kCells; ++massNo) {
    // The whole name must match: number 5 gives "ccbPartsWishBingoMass5_", which binds slot 4.
    if (cellMember(massNo) == name) return bindMember(m_cells[static_cast<size_t>(massNo - 1)], node, kSource);
  }
  if (isMemberName(name, "ccbSpriteBingoSheet_")) return bindMember(m_sheetSprite, node, kSource);
  if (isMemberName(name, "ccbLabelSheetNumber_")) return bindMember(m_sheetNumber, node, kSource);
  return false;
}

void CCBPartsWishBingo::onEnter() {
  CCNode::onEnter();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void CCBPartsWishBingo::completedAnimationSequenceNamed(const char* name) {
  if (m_delegate) m_delegate->endWishBingoAnimation(name);
}

// The first nine rows of the sheet, each on the cell of its number; a row with a number outside
// the sheet, or one whose cell an earlier row took, is skipped with a log line.
void CCBPartsWishBingo::initBingo(int bingoSheetId) {
  m_eventId = Work::WishWork::getWishEventId();
  WishPartsSupport::setTexture(m_sheetSprite.get(), "ui_wish_event_wishsheet_" + std::to_string(m_eventId) + ".png");
  Data::WishDataWork wish;
  const std::vector<MWishBingoMass> rows = wish.getMWishBingoMassList(bingoSheetId);
  std::array<bool, kCells> drawn {};
  // The sheet can be filled again with another id; a flag left from the last one would make
  // updateBingo skip a cell that now has a task.
  m_free.fill(false);
  for (size_t index = 0; index < rows.size() && index < static_cast<size_t>(kCells); ++index) {
    const MWishBingoMass& row = rows[index];
    CCBPartsWishBingoMass* cell = getMass(row.massNo);
    // The null test must come first: getMass rejects numbers outside the sheet, and for 0 the
    // index massNo - 1 would wrap to a huge value.
    if (!cell || drawn[static_cast<size_t>(row.massNo - 1)]) {
      CCLog("CCBPartsWishBingo: the sheet %d has a cell row numbered %d that fits no cell", bingoSheetId, row.massNo);
      continue;
    }
    drawn[static_cast<size_t>(row.massNo - 1)] = true;
    if (row.defaultClearFlg) {
      // A free cell gets no task or progress here, and the flag keeps updateBingo from looking up
      // a condition for it.
      m_free[static_cast<size_t>(row.massNo - 1)] = true;
      cell->setFreeMass();
      continue;
    }
    cell->setBingoMass(row, m_eventId);
    cell->playAnimation("default");
    // Runs after setBingoMass because the target value is read back from the cell's condition.
    cell->setProgress(0, cell->getCondition().value);
  }
  MWishBingoSheet sheet {};
  if (wish.getMWishBingoSheet(bingoSheetId, &sheet) && m_sheetNumber) {
    m_sheetNumber->setString(std::to_string(sheet.displayNo).c_str());
  }
}

void CCBPartsWishBingo::updateBingo(const Work::BingoInfo& info, int bingoSheetId) {
  // Rebuilding puts each task cell back to 0, so a task with no entry in the progress list shows 0
  // and not an older value.
  initBingo(bingoSheetId);
  for (int massNo = 1; massNo <= kCells; ++massNo) {
    CCBPartsWishBingoMass* cell = getMass(massNo);
    if (!cell || m_free[static_cast<size_t>(massNo - 1)]) continue;
    const MWishBingoMassClearCondition& task = cell->getCondition();
    const Work::WishGuildBingoProgress* entry =
        WishBingoProgress::find(info.wishGuildBingoProgressList, task, WishBingoProgress::Pick::Last);
    if (entry) cell->setProgress(entry->value, task.value);
  }
  // Must stay last: initBingo plays "default" on the task cells, which would replace the cleared
  // look if it ran afterwards.
  setClearedBingoMass(info.clearedBingoMassList);
}

void CCBPartsWishBingo::setClearedBingoMass(const std::vector<int>& massNos) {
  for (int massNo : massNos) {
    // Numbers that fit no cell are ignored, and a repeated number just starts the same loop again.
    if (CCBPartsWishBingoMass* cell = getMass(massNo)) cell->playAnimation("bingo_clear_loop");
  }
}

void CCBPartsWishBingo::allClear(bool animateIn) {
  // Goes over the cells directly, so free cells are animated too.
  for (const auto& cell : m_cells) {
    if (cell) cell->playAnimation(animateIn ? "bingo_clear_in" : "bingo_clear_loop");
  }
}

void CCBPartsWishBingo::playAnimation(const char* name) { WishPartsSupport::runTimeline(m_animationManager, name); }

CCBPartsWishBingoMass* CCBPartsWishBingo::getMass(int massNo) const {
  // Guards the index below: 1 reads slot 0, while 0 gives null. A valid number also gives null if
  // the layout bound no cell to it.
  if (!WishBingoLines::isCellNumber(massNo)) return nullptr;
  return m_cells[static_cast<size_t>(massNo - 1)].get();
}
