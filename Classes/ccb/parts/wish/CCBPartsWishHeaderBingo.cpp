// @file The header's small bingo sheet.
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderBingo.h"

#include <string>

#include "Classes/Work/WishWork.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderBingoDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderBingoMass.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/core/GameDataManager.h"
#include "data/work/WishDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs a nine-cell bingo sheet from the server's cleared-cell list and the master rows. The owner
// calls initHeaderBingo for a sheet, which records its state silently, then updateHeaderBingo as
// progress arrives, which animates only what was not recorded before. Both read the rows, mark
// cleared cells, dress the cells and then derive complete lines from the marks, so that order
// matters. Line flags are also written to the shared hand-over record, from which
// loadBingoLineData can restore them. The end of the "switch" timeline travels back to the owner
// through the delegate.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishHeaderBingo";
// The two task kinds that need more than a background. The numbers must stay equal to cases 3 and
// 4 in the cell's backgroundOf, or a cell would get artwork that does not fit its background.
constexpr int kKindChallenge = 3;
constexpr int kKindMaterial = 4;

std::string cellMember(int massNo) { return "ccbPartsBingoMass" + std::to_string(massNo) + "_"; }

}  // namespace

CCBPartsWishHeaderBingo* CCBPartsWishHeaderBingo::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishHeaderBingo>(parent, reader);
}

// Unregisters only while the manager still points here, so a delegate that another object has set
// since then stays in place.
CCBPartsWishHeaderBingo::~CCBPartsWishHeaderBingo() {
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void CCBPartsWishHeaderBingo::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    library->registerCCNodeLoader(CCBPartsWishHeaderBingoMass::kLayout, CCBPartsWishHeaderBingoMassBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsBasicAnim", CCBPartsBasicAnimBuilderLoader::loader());
  }
}

bool CCBPartsWishHeaderBingo::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this || !name) return false;
  for (int massNo = 1; massNo <= WishBingoLines::kCells; ++massNo) {
    // Cell names count from 1 and slots from 0: "ccbPartsBingoMass5_" binds to m_cells[4].
    if (cellMember(massNo) == name) return bindMember(m_cells[static_cast<size_t>(massNo - 1)], node, kSource);
  }
  // A line's index is shared by m_lines, m_lineShown and WishBingoLines::table(), so reordering
  // the table also changes the meaning of the stored flags.
  for (size_t line = 0; line < m_lines.size(); ++line) {
    if (isMemberName(name, WishBingoLines::table()[line].member)) return bindMember(m_lines[line], node, kSource);
  }
  if (isMemberName(name, "ccbSpriteBingoSheet_")) return bindMember(m_sheetSprite, node, kSource);
  return false;
}

void CCBPartsWishHeaderBingo::onEnter() {
  CCNode::onEnter();
  // dressCell looks up challenges with this id. Until the node has entered it is 0, so a sheet
  // with challenge cells has to be initialised after this point.
  m_eventId = Work::WishWork::getWishEventId();
  WishPartsSupport::setTexture(m_sheetSprite.get(), "ui_wish_event_header_wishsheet_" + std::to_string(m_eventId) + ".png");
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void CCBPartsWishHeaderBingo::completedAnimationSequenceNamed(const char* name) {
  if (WishPartsSupport::sameName(name, "switch")) switchedHeaderBingo();
}

// Clears the looks and the cells' own flags, but not m_cleared or m_lineShown, which
// initHeaderBingo empties. When a node is reused for another sheet, call this first, because
// initHeaderBingo never lowers a cell's own flag.
void CCBPartsWishHeaderBingo::resetHeaderBingo() {
  for (const auto& cell : m_cells) {
    if (!cell) continue;
    cell->playAnimation("default");
    cell->resetBingoMass();
  }
}

void CCBPartsWishHeaderBingo::initHeaderBingo(const Work::BingoInfo& info) {
  // Both arrays start empty because setClearedBingoMass only ever adds marks; without this, cells
  // of the previous sheet would count towards lines of the new one.
  m_lineShown.fill(false);
  m_cleared.fill(false);
  readRows(info);
  for (int massNo = 1; massNo <= WishBingoLines::kCells; ++massNo) {
    if (CCBPartsWishHeaderBingoMass* cell = getMass(massNo)) cell->setNumber(massNo);
  }
  setClearedBingoMass(info.clearedBingoMassList, true);
  if (m_hasSheet) setBingoMass();
  // Lines that are already complete count as shown, so the next updateHeaderBingo does not play
  // them. This also overwrites flags restored by loadBingoLineData, so a restore has to come after
  // this call.
  m_lineShown = WishBingoLines::completedLines(m_cleared);
  storeLineFlags();
}

void CCBPartsWishHeaderBingo::updateHeaderBingo(const Work::BingoInfo& info) {
  readRows(info);
  setClearedBingoMass(info.clearedBingoMassList, false);
  // For ordinary cells dressing changes only sprites, so a "bingo_clear_in" timeline started one
  // line earlier keeps running.
  if (m_hasSheet) setBingoMass();
  // Needs the marks set above. If one new cell completes two lines, both decorations start in this
  // call and the line sound is requested twice.
  for (int line : WishBingoLines::newLines(m_cleared, m_lineShown)) {
    if (CCBPartsBasicAnim* decoration = getLine(line)) decoration->playAnimation(WishBingoLines::table()[line].timeline);
    // Set even when no decoration node is bound, so the line is not reported again on the next
    // update.
    m_lineShown[static_cast<size_t>(line)] = true;
    WishPartsSupport::playSe(kLineSound);
  }
  storeLineFlags();
}

void CCBPartsWishHeaderBingo::readRows(const Work::BingoInfo& info) {
  Data::WishDataWork wish;
  m_conditions = wish.getMWishBingoMassClearConditionListAll();
  m_massRows = wish.getMWishBingoMassList(info.currentBingoSheetId);
  // When the sheet is not found, callers skip dressing but still process cleared cells and lines.
  m_hasSheet = wish.getMWishBingoSheet(info.currentBingoSheetId, &m_sheet);
}

// The server's cell numbers index the cells: numbers outside 1 to 9 are ignored.
void CCBPartsWishHeaderBingo::setClearedBingoMass(const std::vector<int>& massNos, bool instant) {
  for (int massNo : massNos) {
    // The mark also filters repeats: with {4, 4, 12}, the first 4 sets index 3, the second is
    // skipped and 12 is out of range. That is why an update can pass the full list each time and
    // animate only new cells.
    if (!WishBingoLines::isCellNumber(massNo) || m_cleared[static_cast<size_t>(massNo - 1)]) continue;
    // Marked before the cell is looked up, so line detection works even if the layout bound no
    // node for it.
    m_cleared[static_cast<size_t>(massNo - 1)] = true;
    CCBPartsWishHeaderBingoMass* cell = getMass(massNo);
    if (instant) {
      if (cell) cell->clearedBingoMass();
      continue;
    }
    if (cell) cell->clearInBingoMass();
    WishPartsSupport::playSe(kCellSound);
  }
}

// Row i of the sheet's list dresses cell i; a short list dresses only the cells it has rows for.
void CCBPartsWishHeaderBingo::setBingoMass() {
  // Only a short list is logged; rows beyond the ninth are ignored silently.
  if (m_massRows.size() < static_cast<size_t>(WishBingoLines::kCells)) {
    CCLog("CCBPartsWishHeaderBingo: the sheet %d has %d cells instead of 9", m_sheet.bingoSheetId,
          static_cast<int>(m_massRows.size()));
  }
  for (int massNo = 1; massNo <= WishBingoLines::kCells; ++massNo) {
    if (static_cast<size_t>(massNo) > m_massRows.size()) break;
    if (CCBPartsWishHeaderBingoMass* cell = getMass(massNo)) dressCell(cell, m_massRows[static_cast<size_t>(massNo - 1)]);
  }
}

void CCBPartsWishHeaderBingo::dressCell(CCBPartsWishHeaderBingoMass* cell, const MWishBingoMass& row) {
  // A free cell gets the cleared look here, but no cleared mark. It counts towards a line only if
  // the server's list contains its number.
  if (row.defaultClearFlg) {
    cell->setFreeMass();
    cell->playAnimation("bingo_clear_loop");
    return;
  }
  Data::WishDataWork wish;
  for (const MWishBingoMassClearCondition& task : m_conditions) {
    if (task.clearConditionId != row.clearConditionId) continue;
    // Must precede the material and challenge calls, because setMass hides the icon and star that
    // they show again.
    cell->setMass(task.bingoChallengeType);
    // The meaning of targetValue depends on the kind: an item id here, a challenge id below.
    if (task.bingoChallengeType == kKindMaterial) cell->setMaterial(task.targetValue);
    if (task.bingoChallengeType != kKindChallenge) continue;
    // The image hangs on the group, not on the challenge, hence two lookups: targetValue finds the
    // challenge, whose challengeGroupId finds the group.
    MWishChallenge challenge {};
    wish.getMWishChallenge(m_eventId, task.targetValue, &challenge);
    MWishChallengeGroup group {};
    wish.getMWishChallengeGroup(m_eventId, challenge.challengeGroupId, &group);
    cell->setChallenge(challenge.wishChallengeRarityType, group.imagePath);
  }
}

void CCBPartsWishHeaderBingo::storeLineFlags() const {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::WishGameData record;
  // Reads the record first so that its other fields survive the write. Without a stored record
  // nothing is saved, and the flags live only in this object.
  if (!data->getWishGameData(&record)) return;
  for (size_t line = 0; line < m_lineShown.size(); ++line) record.bingoLineFlags[line] = m_lineShown[line] ? 1 : 0;
  data->setWishGameData(&record);
}

void CCBPartsWishHeaderBingo::loadBingoLineData() {
  Data::WishGameData record;
  // With no record the current flags stay as they are.
  if (!Data::GameDataManager::sharedManager()->getWishGameData(&record)) return;
  for (size_t line = 0; line < m_lineShown.size(); ++line) m_lineShown[line] = record.bingoLineFlags[line] != 0;
}

// Asks the cell's own flag, not m_cleared; a missing cell or a number outside 1 to 9 gives false.
bool CCBPartsWishHeaderBingo::isClearMass(int massNo) const {
  CCBPartsWishHeaderBingoMass* cell = getMass(massNo);
  return cell && cell->isClear();
}

// Starts the steady focus loop, while setFeatureInBingoMass plays the step-in. Neither touches the
// other cells, so the caller must unfeature the previous one.
void CCBPartsWishHeaderBingo::setFeaturedBingoMass(int massNo) {
  if (CCBPartsWishHeaderBingoMass* cell = getMass(massNo)) cell->featuredBingoMass();
}

void CCBPartsWishHeaderBingo::setFeatureInBingoMass(int massNo) {
  if (CCBPartsWishHeaderBingoMass* cell = getMass(massNo)) cell->featureInBingoMass();
}

void CCBPartsWishHeaderBingo::setUnFeature(int massNo) {
  if (CCBPartsWishHeaderBingoMass* cell = getMass(massNo)) cell->unFeatureBingoMass();
}

void CCBPartsWishHeaderBingo::playAnimation(const char* name) { WishPartsSupport::runTimeline(m_animationManager, name); }

void CCBPartsWishHeaderBingo::switchedHeaderBingo() {
  WishPartsSupport::playSe(kCellSound);
  if (m_delegate) m_delegate->switchedHeaderBingo();
}

CCBPartsWishHeaderBingoMass* CCBPartsWishHeaderBingo::getMass(int massNo) const {
  // Checked before the subtraction, since 0 - 1 cast to size_t would index far outside the array.
  if (!WishBingoLines::isCellNumber(massNo)) return nullptr;
  return m_cells[static_cast<size_t>(massNo - 1)].get();
}

// Lines count from 0, unlike cells, so the last valid index is kLines - 1.
CCBPartsBasicAnim* CCBPartsWishHeaderBingo::getLine(int line) const {
  if (line < 0 || line >= WishBingoLines::kLines) return nullptr;
  return m_lines[static_cast<size_t>(line)].get();
}
