// @file One gift of the gift box.
#include "Classes/ccb/parts/cell/CCBPartsCellGiftTop.h"

#include <cstdio>

#include "Classes/Work/GiftWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/cell/GiftDisplay.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterTableViewDelegate.h"
#include "Classes/core/Util.h"
#include "data/master/card/MCardEvolution.h"
#include "data/work/CardDataWork.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScrollView.h"
#include "engine/ui/CCTableViewCell.h"

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Cell {

namespace {

using namespace ZelvothCommon;

// Fills one row of the gift box and reports taps on its button. setData first returns the row to
// its normal state, then fills it by kind: cards go through setDataOfCellCard, other gifts through
// GiftDisplay. Either path may call showOverLimit, which swaps the button for a notice when the
// gift does not fit. pressedButton passes on the row index or the stored gift id, depending on
// whether a table delegate is set. The nodes are bound while the layout loads, so loading has to
// come before setData.
const char* const kSource = "Classes/ccb/parts/cell/CCBPartsCellGiftTop";
const char* const kOpenTitle = "開封する";
const char* const kExpandTitle = "拡張する";
constexpr float kCardWidth = 50;

// True just for a value held as a string: a number object under the key counts as absent. The
// dictionary must not be null.
bool has(CCDictionary* data, const char* key) { return dynamic_cast<CCString*>(data->objectForKey(key)) != nullptr; }

std::string textOf(CCDictionary* data, const char* key) {
  // A missing key and a value that is not a string both end as empty text, so callers need no
  // check of their own.
  auto* text = dynamic_cast<CCString*>(data->objectForKey(key));
  return text ? text->getCString() : "";
}

void setLabel(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

// The scroll view the cell scrolls in, or null.
CCScrollView* enclosingScroll(CCNode* node) {
  // The search starts at the parent, so a scroll view passed in as the node would not find itself.
  // The nearest one wins when several are nested.
  for (CCNode* up = node ? node->getParent() : nullptr; up; up = up->getParent()) {
    if (auto* scroll = dynamic_cast<CCScrollView*>(up)) return scroll;
  }
  return nullptr;
}

}  // namespace

CCBPartsCellGiftTop::~CCBPartsCellGiftTop() = default;

CCBPartsCellGiftTop* CCBPartsCellGiftTop::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCellGiftTop>(parent, reader);
}

CCBPartsCellGiftTop* CCBPartsCellGiftTop::createFromCCB() {
  return dynamic_cast<CCBPartsCellGiftTop*>(Util::loadCustomParts(kLayout, CCBPartsCellGiftTopBuilderLoader::loader()));
}

bool CCBPartsCellGiftTop::init() { return CCLayer::init(); }

void CCBPartsCellGiftTop::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

void CCBPartsCellGiftTop::onEnter() {
  CCLayer::onEnter();
  // The button comes from the layout, so its priority is set on entry, when the binding is done,
  // and skipped if there is no button.
  if (m_openButton) m_openButton->setTouchPriority(Util::getPopupContainerButtonToucnPriority());
}

SEL_CCControlHandler CCBPartsCellGiftTop::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsCellGiftTop::pressedButton);
  return nullptr;
}

bool CCBPartsCellGiftTop::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbGiftNode")) return bindMember(m_giftNode, node, kSource);
  if (isMemberName(name, "ccbNameLabel")) return bindMember(m_nameLabel, node, kSource);
  if (isMemberName(name, "ccbDateLabel")) return bindMember(m_dateLabel, node, kSource);
  if (isMemberName(name, "ccbOverLabel")) return bindMember(m_overLabel, node, kSource);
  if (isMemberName(name, "ccbLimitLabel")) return bindMember(m_limitLabel, node, kSource);
  if (isMemberName(name, "ccbCommentLabel")) return bindMember(m_commentLabel, node, kSource);
  if (isMemberName(name, "ccbOpenButton")) return bindMember(m_openButton, node, kSource);
  return false;
}

void CCBPartsCellGiftTop::setButtonTitle(const char* title) {
  if (!m_openButton) return;
  // All three states get the title, so the text stays the same when the button is pressed or
  // disabled.
  for (CCControlState state : { CCControlStateNormal, CCControlStateHighlighted, CCControlStateDisabled }) {
    m_openButton->setTitleForState(title, state);
  }
}

void CCBPartsCellGiftTop::setButtonVisible(bool visible) {
  if (m_openButton) {
    m_openButton->setVisible(visible);
    m_openButton->setEnabled(visible);
  }
  // Hiding the button takes the over-limit notice away too, which leaves the row with neither.
  // Showing the button does not touch the notice.
  if (!visible && m_overLabel) m_overLabel->setVisible(false);
}

void CCBPartsCellGiftTop::showOverLimit() {
  // The notice takes the button's place, and disabling the button as well as hiding it keeps it
  // from reacting to taps. This lasts until setData or setButtonVisible changes the button again.
  if (m_overLabel) m_overLabel->setVisible(true);
  if (!m_openButton) return;
  m_openButton->setVisible(false);
  m_openButton->setEnabled(false);
}

void CCBPartsCellGiftTop::setTexts(const std::string& date, const std::string& limit, const std::string& comment) {
  // Empty strings are written as well, so a row filled again loses the texts of its previous gift.
  setLabel(m_dateLabel.get(), date);
  setLabel(m_limitLabel.get(), limit);
  setLabel(m_commentLabel.get(), comment);
}

void CCBPartsCellGiftTop::setData(CCDictionary* data) {
  if (!data) return;
  const int kind = GiftDisplay::numberOf(data, "giftDivision");
  const int giftId = GiftDisplay::numberOf(data, "giftId");
  const int count = GiftDisplay::numberOf(data, "giftCount");
  // The prefix is added only when there is a date; without "limitDate" the whole label is empty
  // instead of showing a bare prefix.
  const std::string limit = has(data, "limitDate") ? "受取期限 " + textOf(data, "limitDate") : "";
  // Stored before the card branch returns, because pressedButton needs the id for cards as well.
  m_userGiftId = textOf(data, "userGiftId");

  // The reset has to come before the limit checks below. Done after them it would bring the button
  // back for a gift that does not fit, and left out it would keep the notice of the previous gift.
  if (m_overLabel) m_overLabel->setVisible(false);
  if (m_openButton) {
    m_openButton->setVisible(true);
    m_openButton->setEnabled(true);
  }
  setButtonTitle(kOpenTitle);

  if (kind == GIFT_TYPE_CARD) {
    // For a card the three texts go together: if either "comment" or "createDate" is missing, the
    // comment, the date and the receive limit are all left blank. Other gifts show whichever of
    // them exist.
    const bool dated = has(data, "comment") && has(data, "createDate");
    setDataOfCellCard(static_cast<unsigned>(giftId), static_cast<unsigned>(count), dated ? textOf(data, "comment") : "",
                      dated ? textOf(data, "createDate") : "", dated ? limit : "");
    return;
  }
  // A gift that exactly fills the room still fits: with room for 3, a count of 3 keeps the button
  // and a count of 4 shows the notice.
  if (kind == GIFT_TYPE_ITEM && count > GiftDisplay::itemRoom(giftId)) showOverLimit();
  // This changes the title alone; whether the button is visible is decided by the limit checks.
  if (kind == GIFT_TYPE_CARD_SLOT) setButtonTitle(kExpandTitle);
  if (GiftDisplay::minivothOverLimit(kind, count)) showOverLimit();

  const GiftDisplay::Shown shown = GiftDisplay::of(kind, giftId, count, GiftDisplay::Cell::kUnopened);
  // For an unknown gift the name label keeps its earlier text, while the other labels and the
  // picture are still updated.
  if (shown.known) setLabel(m_nameLabel.get(), shown.name);
  setTexts(textOf(data, "createDate"), limit, textOf(data, "comment"));
  GiftDisplay::showImage(m_giftNode.get(), shown.image, GiftDisplay::Fit::kFill);
}

void CCBPartsCellGiftTop::setDataOfCellCard(unsigned cardId, unsigned count, const std::string& comment,
                                            const std::string& date, const std::string& limit) {
  // With room for 2 students, a count of 2 fits and a count of 3 shows the notice. This method can
  // only turn the notice on; the reset is in setData, so a direct call on a used row keeps a
  // notice already showing.
  if (Work::GiftWork::studentRoom() < static_cast<int>(count)) showOverLimit();
  MCardEvolution base;
  // When no record is found the name part is empty, but the count and the picture are still
  // handled.
  const bool found = Data::CardDataWork().getMCardEvolution(&base, static_cast<int>(cardId), 0);
  setLabel(m_nameLabel.get(),
           GiftDisplay::countedName(found ? base.name : "", static_cast<int>(count), GiftDisplay::Cell::kUnopened));
  setTexts(date, limit, comment);
  GiftDisplay::showCard(m_giftNode.get(), static_cast<int>(cardId), kCardWidth, false);
}

void CCBPartsCellGiftTop::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  CCScrollView* scroll = enclosingScroll(this);
  // A touch that has moved the list is a scroll, not a tap, so it must not open a gift. Outside a
  // scroll view this check is skipped.
  if (scroll && scroll->isTouchMoved()) return;
  auto* button = dynamic_cast<CCNode*>(sender);
  if (!button || !m_openButton || button->getTag() != m_openButton->getTag()) return;
  // The cell has to be the direct child of its table cell, since the row index is read from there.
  // Without such a parent the tap is dropped, also for the owner popup, which itself gets no
  // index.
  auto* row = dynamic_cast<CCTableViewCell*>(getParent());
  if (!row) return;
  // The delegate takes precedence: when both are set, the popup is not told.
  if (m_delegate) {
    m_delegate->pressedCellButtonIdx(static_cast<int>(row->getIdx()));
    return;
  }
  if (m_ownerPopup) m_ownerPopup->pressedPopupCellButtonUserGiftId(m_userGiftId);
}

}  // namespace Cell
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
