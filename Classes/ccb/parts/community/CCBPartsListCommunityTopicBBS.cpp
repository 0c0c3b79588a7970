// @file The board list.
#include "Classes/ccb/parts/community/CCBPartsListCommunityTopicBBS.h"

#include <algorithm>

#include "Classes/Work/BbsRecords.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/community/CCBPartsCellCommunityTopicBBSRightDelegate.h"
#include "Classes/ccb/parts/community/CCBPartsListCommunityTopicBBSDelegate.h"
#include "Classes/ccb/parts/list/CCBPartsListTemplateTableView.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCTableViewCell.h"

namespace {

// Turns a board's responses into rows of text values and shows each row as a balloon in a table,
// the player's own on the right. The table must exist before a reload has an effect:
// createTableView makes it, setTableList stores the rows, and reloadTableView draws them and
// settles the scroll position. Row lookups go through rowAt, which bounds the index and yields
// null for an entry that is not a dictionary. Drags are watched in two places: the scroll callback
// records the pull and reports reaching the end, and the per-frame update notices the release and
// asks for a refresh.
const char* const kFont = "Helvetica-Bold";
constexpr float kShortRowHeight = 72.0f;
constexpr float kShortCommentBelow = 40.0f;
constexpr float kRowPadding = 35.0f;
// The balloon's members: the card at the outer edge, the texts beside it.
constexpr float kThumbSize = 50.0f;
constexpr float kMargin = 5.0f;
// The four margins are split the same way on both sides: one outside the card, one outside or
// before the text, and two left over. For another poster the text starts at 60 and ends 10 short
// of the right edge; for the player it starts at 5 and ends 10 short of the card.
constexpr float kBalloonWidth = kThumbSize + CCBPartsListCommunityTopicBBS::kCommentWidth + 4 * kMargin;
constexpr float kDeleteWidth = 40.0f;
constexpr float kDeleteHeight = 20.0f;

// A null row, a missing key and a value that is not a CCString all read as the empty string, so
// callers need no checks of their own.
std::string textOf(CCDictionary* row, const char* key) {
  auto* text = row ? dynamic_cast<CCString*>(row->objectForKey(key)) : nullptr;
  return text ? text->getCString() : "";
}

int intOf(CCDictionary* row, const char* key) {
  auto* text = row ? dynamic_cast<CCString*>(row->objectForKey(key)) : nullptr;
  return text ? text->intValue() : 0;
}

// Flags arrive as text, so "0", "false" and a missing value count as unset, and anything else,
// such as "1", as set.
bool isSet(CCDictionary* row, const char* key) {
  const std::string text = textOf(row, key);
  return !text.empty() && text != "0" && text != "false";
}

// A row without a user id is treated as another poster's, which also keeps the delete button off
// it.
bool isOwnRow(CCDictionary* row) {
  const std::string userId = textOf(row, "userId");
  return !userId.empty() && userId == std::to_string(Work::MyUserWork::getUserId());
}

// The board's times come as "YYYY-MM-DD HH:MM:SS"; the clock reads the date and the time of day
// apart only at a "T".
std::string apiTimeText(std::string text) {
  // Only the first space is replaced; text without one comes back unchanged.
  const size_t space = text.find(' ');
  if (space != std::string::npos) text[space] = 'T';
  return text;
}

CCLabelTTF* makeLabel(const std::string& text, float fontSize, const CCSize& dimensions) {
  CCLabelTTF* label = CCLabelTTF::create(text.c_str(), kFont, fontSize, dimensions, kCCTextAlignmentLeft);
  // The anchor is the top left corner, so a label's position is where its text begins and longer
  // text grows downwards.
  label->setAnchorPoint(CCPoint(0, 1));
  label->setColor(ccBLACK);
  return label;
}

}  // namespace

CCBPartsListCommunityTopicBBS* CCBPartsListCommunityTopicBBS::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsListCommunityTopicBBS>(parent, reader);
}

CCBPartsListCommunityTopicBBS* CCBPartsListCommunityTopicBBS::createFromCCB() {
  return dynamic_cast<CCBPartsListCommunityTopicBBS*>(
      Util::loadCustomParts("CCBPartsListCommunityTopicBBS", CCBPartsListCommunityTopicBBSBuilderLoader::loader()));
}

float CCBPartsListCommunityTopicBBS::cellHeightForLaidOutHeight(float laidOutHeight) {
  // A laid-out height of 39 gives the fixed 72, which leaves room for the 50 point card and its
  // margins; 40 gives 75 and 60 gives 95.
  return laidOutHeight < kShortCommentBelow ? kShortRowHeight : laidOutHeight + kRowPadding;
}

float CCBPartsListCommunityTopicBBS::cellHeightFor(const std::string& comment) {
  // Zero height lets the label wrap at kCommentWidth and grow as tall as it needs. The font size
  // and width must match those of the comment label in fillBalloon, or the row height no longer
  // fits the text drawn in it.
  CCLabelTTF* label = makeLabel(comment, kCommentFontSize, CCSize(kCommentWidth, 0));
  return cellHeightForLaidOutHeight(label->getContentSize().height);
}

void CCBPartsListCommunityTopicBBS::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

void CCBPartsListCommunityTopicBBS::onEnter() {
  CCNode::onEnter();
  // update(float) has to run each frame because the end of a drag is found by polling the table,
  // not by a callback.
  scheduleUpdate();
}

void CCBPartsListCommunityTopicBBS::onExit() {
  unscheduleUpdate();
  CCNode::onExit();
}

void CCBPartsListCommunityTopicBBS::createTableView() {
  // A repeated call replaces the old table instead of adding a second one under the same tag. The
  // new table takes the list's content size as it is now, and stays empty-handed about scroll
  // flags, which live in this class.
  if (m_table) removeChild(m_table.get(), true);
  m_table.reset(CCBPartsListTemplateTableView::create(this, getContentSize()));
  if (!m_table) return;
  // With row 0 at the top, the minimum offset shows the start of the list and the maximum its end;
  // setOffsetMin and the drag checks rely on this.
  m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
  m_table->setDelegate(this);
  m_table->setTouchEnabled(true);
  addChild(m_table.get(), 0, kTableTag);
}

void CCBPartsListCommunityTopicBBS::setTableList(CCArray* rows) {
  m_rows.reset(rows);
  // A new list may report its end again. The table still shows the old cells until reloadTableView
  // is called.
  m_moreLoadTold = false;
}

void CCBPartsListCommunityTopicBBS::reloadTableView() {
  // Without a table the two flags below stay set and take effect at the first reload that has one.
  if (!m_table) return;
  m_table->reloadData();
  // A change wins over a pending next page: the list goes to its top and both flags are cleared,
  // so the kept offset cannot move a later reload.
  if (m_reloadedAfterChange) {
    m_reloadedAfterChange = false;
    m_nextPageLoad = false;
    setOffsetMin();
    return;
  }
  if (m_nextPageLoad) {
    m_nextPageLoad = false;
    setOffset(m_keptOffset);
  }
}

void CCBPartsListCommunityTopicBBS::setOffsetMin() {
  if (m_table) setOffset(m_table->minContainerOffset().y);
}

void CCBPartsListCommunityTopicBBS::setOffsetMax() {
  if (m_table) setOffset(m_table->maxContainerOffset().y);
}

void CCBPartsListCommunityTopicBBS::setOffset(float y) {
  if (m_table) m_table->setContentOffset(CCPoint(0, y), false);
}

void CCBPartsListCommunityTopicBBS::stopScrollBounuce() {
  // Stops the coasting and the animated move back alike; the content stays where it stands.
  if (m_table) m_table->stopBounce();
}

void CCBPartsListCommunityTopicBBS::setNextPageLoad(bool nextPage, float offset) {
  // Both values wait for the next reloadTableView, which uses the offset once, as given and
  // without animation.
  m_nextPageLoad = nextPage;
  m_keptOffset = offset;
}

void CCBPartsListCommunityTopicBBS::setReloadedAfterChange(bool changed) { m_reloadedAfterChange = changed; }

float CCBPartsListCommunityTopicBBS::offsetY() const { return m_table ? m_table->getContentOffset().y : 0; }

CCDictionary* CCBPartsListCommunityTopicBBS::rowAt(unsigned int idx) const {
  // The null and range checks matter for delete buttons, whose tag may hold an index from a longer
  // list shown earlier.
  if (!m_rows || idx >= m_rows->count()) return nullptr;
  return dynamic_cast<CCDictionary*>(m_rows->objectAtIndex(idx));
}

unsigned int CCBPartsListCommunityTopicBBS::numberOfCellsInTableView(CCTableView* /*table*/) {
  return m_rows ? m_rows->count() : 0;
}

CCSize CCBPartsListCommunityTopicBBS::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int idx) {
  CCDictionary* row = rowAt(idx);
  auto* height = row ? dynamic_cast<CCString*>(row->objectForKey("cellHeight")) : nullptr;
  // Rows from rowsOf carry their height, which spares building a label every time the table asks
  // for a size. Other rows are measured here, and a null row is measured as an empty comment.
  const float rowHeight = height ? height->floatValue() : cellHeightFor(textOf(row, "comment"));
  // A negative stored height is raised to 0.
  return CCSize(getContentSize().width, std::max(0.0f, rowHeight));
}

CCTableViewCell* CCBPartsListCommunityTopicBBS::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* cell = table->dequeueCell();
  if (!cell) cell = CCTableViewCell::create();
  // A reused cell still holds the balloon of the row it showed before, so it is emptied before
  // anything is added.
  cell->removeAllChildrenWithCleanup(true);
  CCDictionary* row = rowAt(idx);
  if (!row) {
    CCLogError("CCBPartsListCommunityTopicBBS: row %u is not a dictionary", idx);
    return cell;
  }
  CCNode* balloon = CCNode::create();
  cell->addChild(balloon, 0, kBalloonTag);
  // The balloon gets the same height the table was told for this row, since its contents are
  // placed down from that height.
  fillBalloon(balloon, row, idx, tableCellSizeForIndex(table, idx).height);
  return cell;
}

// Other posters' balloons sit on the left with the card at the left edge; the player's own on
// the right with the card at the right edge and, unless deleted, a delete button.
void CCBPartsListCommunityTopicBBS::fillBalloon(CCNode* balloon, CCDictionary* row, unsigned int idx, float height) {
  const bool own = isOwnRow(row);
  balloon->setContentSize(CCSize(kBalloonWidth, height));
  balloon->setPosition(CCPoint(own ? getContentSize().width - kBalloonWidth : 0, 0));
  // These are card centres: 30 from the left edge for others, 30 from the right edge for the
  // player.
  const float thumbX = own ? kBalloonWidth - kMargin - kThumbSize / 2 : kMargin + kThumbSize / 2;
  const float textX = own ? kMargin : 2 * kMargin + kThumbSize;
  if (auto* thumb = dynamic_cast<CCBPartsThumb*>(
          Util::loadCustomParts("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader()))) {
    thumb->setCardId(static_cast<unsigned int>(intOf(row, "userCartId")), intOf(row, "userCartLimitBreak"), 0,
                     intOf(row, "userCardMaxCardBelovedPoint"));
    // Position then refers to the anchor set below, the card's centre; a node that ignores its
    // anchor would be placed by its lower left corner.
    thumb->ignoreAnchorPointForPosition(false);
    thumb->setAnchorPoint(CCPoint(0.5f, 0.5f));
    thumb->setPosition(CCPoint(thumbX, height - kMargin - kThumbSize / 2));
    thumb->openDetail = false;
    // Taps on the card come back through singleTapFromThumb, which depends on the thumb being a
    // direct child of the balloon and the balloon of the cell.
    thumb->setDelegate(this);
    balloon->addChild(thumb, 1, kThumbTag);
  }
  CCLabelTTF* name = makeLabel(textOf(row, "userName"), kCommentFontSize, CCSizeZero);
  name->setPosition(CCPoint(textX, height - kMargin));
  balloon->addChild(name, 1, kNameTag);
  CCLabelTTF* comment = makeLabel(textOf(row, "comment"), kCommentFontSize, CCSize(kCommentWidth, 0));
  // The comment starts two font sizes below the top of the name, leaving a line for it.
  comment->setPosition(CCPoint(textX, height - kMargin - 2 * kCommentFontSize));
  balloon->addChild(comment, 1, kCommentTag);
  const long time = ZelvothTime::getTimeFromAPIFormatJST(apiTimeText(textOf(row, "updateDate")).c_str());
  CCLabelTTF* date = makeLabel(ZelvothTime::getGiftTimeFormat(time), kCommentFontSize - 2, CCSizeZero);
  date->setPosition(CCPoint(textX, kMargin + kCommentFontSize));
  balloon->addChild(date, 1, kDateTag);
  if (!own || isSet(row, "deleted")) return;
  CCControlButton* remove = CCControlButton::create("削除", kFont, kCommentFontSize);
  remove->setPreferredSize(CCSize(kDeleteWidth, kDeleteHeight));
  // The button's centre is 85 from the balloon's right edge, so its right side ends at 65, 10
  // short of the card, whose left side is at 55.
  remove->setPosition(CCPoint(kBalloonWidth - kThumbSize - 3 * kMargin - kDeleteWidth / 2, kMargin + kDeleteHeight / 2));
  // The tag carries the row index to pressedDeleteButton, the only link between the button and its
  // post.
  remove->setTag(static_cast<int>(idx));
  remove->addTargetWithActionForControlEvents(this, cccontrol_selector(&CCBPartsListCommunityTopicBBS::pressedDeleteButton),
                                              CCControlEventTouchUpInside);
  balloon->addChild(remove, 2);
}

void CCBPartsListCommunityTopicBBS::pressedDeleteButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* button = dynamic_cast<CCNode*>(sender);
  CCDictionary* row = button ? rowAt(static_cast<unsigned int>(button->getTag())) : nullptr;
  if (!row || !m_cellDelegate) return;
  // The row itself is left in place here; the list changes only when new rows are set and
  // reloaded.
  m_cellDelegate->deleteBtnClicked(textOf(row, "allBbsResponseId"));
}

void CCBPartsListCommunityTopicBBS::singleTapFromThumb(CCObject* sender) {
  auto* thumb = dynamic_cast<CCNode*>(sender);
  // The thumb's cell knows its row.
  auto* cell = thumb && thumb->getParent() ? dynamic_cast<CCTableViewCell*>(thumb->getParent()->getParent()) : nullptr;
  if (!cell || !m_delegate) return;
  m_delegate->singleTapForThumb(static_cast<int>(cell->getIdx()), m_rows.get(), offsetY());
}

// While a drag runs: how far the list is pulled past its top, and whether its end came into view.
void CCBPartsListCommunityTopicBBS::scrollViewDidScroll(CCScrollView* view) {
  // Movement without a finger, such as coasting or the jump made by setOffset, neither counts as a
  // pull nor reports the end.
  if (!m_table || view != m_table.get() || !m_table->isDragging()) return;
  const float y = offsetY();
  // Keeps the furthest pull of the drag: with a minimum of -600, an offset of -650 is a pull of
  // 50, and sliding back to -610 leaves it at 50.
  m_pull = std::max(m_pull, m_table->minContainerOffset().y - y);
  if (!m_moreLoadEnabled || m_moreLoadTold || y < m_table->maxContainerOffset().y) return;
  // Set before the delegate is called, so the end is told once for each list, even if the call
  // scrolls the table again.
  m_moreLoadTold = true;
  if (m_delegate) m_delegate->moreLoadRequest(m_rows.get(), y);
}

// A drag that ended past the pull distance asks for an update.
void CCBPartsListCommunityTopicBBS::update(float /*dt*/) {
  const bool dragging = m_table && m_table->isDragging();
  // True only in the first frame after a drag ends. The furthest pull decides, so moving back
  // before letting go does not cancel the request.
  if (m_wasDragging && !dragging) {
    const bool pulled = m_pull > kPullToUpdate;
    // Cleared after every drag, long or short, so the next one is measured afresh.
    m_pull = 0;
    if (pulled && m_delegate) m_delegate->updateRequest();
  }
  m_wasDragging = dragging;
}

namespace {
void putText(CCDictionary* row, const char* key, const std::string& value) {
  // Values are stored as CCString because textOf and intOf read nothing else; numbers are
  // therefore converted to text first.
  row->setObject(CCString::create(value), key);
}
}  // namespace

CCArray* CCBPartsListCommunityTopicBBS::rowsOf(const Work::ApiGuildBbs& board) {
  const size_t responses = board.bbsResponseList.size();
  const size_t owners = board.bbsResponseOwnerUserList.size();
  if (responses != owners) CCLog("Assert failed: 配列の数が違うよ");
  CCArray* rows = CCArray::create();
  // Responses and owners belong together by index. When the counts differ, the mismatch is logged
  // and only full pairs become rows: 10 responses with 9 owners give 9 rows.
  for (size_t i = 0; i < std::min(responses, owners); ++i) {
    const IBbsResponse& response = board.bbsResponseList[i];
    const Work::OwnerUser& owner = board.bbsResponseOwnerUserList[i];
    CCDictionary* row = CCDictionary::create();
    putText(row, "topicId", board.bbsTopic.bbsTopicId);
    putText(row, "allBbsResponseId", response.bbsResponseId);
    putText(row, "userId", std::to_string(response.ownerUserId));
    putText(row, "commentType", std::to_string(response.commentType));
    putText(row, "updateDate", ZelvothTime::getGiftTimeFormat(ZelvothTime::getTimeFromAPIFormatJST(response.updateDatetime)));
    putText(row, "comment", response.comment);
    putText(row, "deleted", std::to_string(response.deleteFlg));
    putText(row, "userName", owner.name);
    putText(row, "userCartId", std::to_string(owner.partnerCardId));
    putText(row, "userCartLimitBreak", std::to_string(owner.partnerCardLimitBreakCount));
    putText(row, "belovedPoint", std::to_string(owner.partnerCardBelovedPoint));
    putText(row, "userCardCardBelovedPoint", std::to_string(owner.partnerCardCardBelovedPoint));
    putText(row, "userCardMaxCardBelovedPoint", std::to_string(owner.partnerCardMaxCardBelovedPoint));
    // Measured once here and read back by tableCellSizeForIndex; if the comment text of a row is
    // changed later, this value has to change with it.
    putText(row, "cellHeight", std::to_string(cellHeightFor(response.comment)));
    rows->addObject(row);
  }
  return rows;
}
