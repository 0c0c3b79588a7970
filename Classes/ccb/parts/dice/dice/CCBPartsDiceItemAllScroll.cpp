// @file The special-dice item.
#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItemAllScroll.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Classes/ccb/parts/dice/dice/CCBPartsRotationView.h"
#include "Classes/ccb/parts/dice/dice/DiceItemRules.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "data/user/UserDataManager.h"
#include "data/work/DicegameDataWork.h"
#include "data/work/ItemDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows the special dice in a rotating view and turns touches into either sideways scrolling or an
// upward throw. reloadDice reads the dice rows and the player's item rows, caches both and fills
// the view; selectedDice then redraws the count, button and badge for one die from that cache. A
// touch runs through onScrollViewLock with true, onGestureTouchMoved, and onScrollViewLock with
// false, sharing m_centerStart and m_horizontalScroll. updateDice takes one die off the stored
// count and redraws.
const CCPoint kFixedValuePosition(-4, 82);
const CCPoint kEffectValuePosition(24, 82);
}  // namespace

CCBPartsDiceItemAllScroll::CCBPartsDiceItemAllScroll() = default;
CCBPartsDiceItemAllScroll::~CCBPartsDiceItemAllScroll() = default;

CCBPartsDiceItemAllScroll* CCBPartsDiceItemAllScroll::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceItemAllScroll>(parent, reader);
}

CCBPartsDiceItemAllScroll* CCBPartsDiceItemAllScroll::createFromCCB() {
  return dynamic_cast<CCBPartsDiceItemAllScroll*>(
      Util::loadCustomParts(kLayout, CCBPartsDiceItemAllScrollBuilderLoader::loader()));
}

void CCBPartsDiceItemAllScroll::onLoadCCB(CCNode* parent, CCBReader* reader) {
  CCBPartsDiceItemBase::onLoadCCB(parent, reader);
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  // The layout embeds the rotation view, so its loader has to be in the reader's library.
  if (library) library->registerCCNodeLoader(CCBPartsRotationView::kLayout, CCBPartsRotationViewBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsDiceItemAllScroll::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "leftBtnClicked:")) return menu_selector(&CCBPartsDiceItemAllScroll::leftBtnClicked);
  if (isMemberName(name, "rightBtnClicked:")) return menu_selector(&CCBPartsDiceItemAllScroll::rightBtnClicked);
  return nullptr;
}

bool CCBPartsDiceItemAllScroll::assignMember(const char* name, CCNode* node) {
  if (isMemberName(name, "ccbPartsRotationView_")) return bindMember(m_rotationView, node, source());
  if (isMemberName(name, "ccbSpriteSpecialDiceEffectBG_")) return bindMember(m_effectBG, node, source());
  if (isMemberName(name, "ccbLabelSpecialDiceEffectValue_")) return bindMember(m_effectValue, node, source());
  return false;
}

void CCBPartsDiceItemAllScroll::onEnter() {
  CCBPartsDiceItemBase::onEnter();
  setDiceType(kDiceTypeFixedValue);
  // Set before reloadDice fills the view, so the view already has its delegate when the list
  // arrives.
  if (m_rotationView) m_rotationView->setDelegate(this);
  reloadDice();
}

// Returns true only when the player has a stored row. Otherwise it leaves a fresh row holding just
// the user and item ids, so callers can use the result either way.
bool CCBPartsDiceItemAllScroll::heldRow(int itemId, IUserConsumeItem* out) {
  const int me = Data::UserDataManager::getMyUserId();
  if (Data::ItemDataWork().getIUserConsumeItem(out, me, itemId)) return true;
  *out = IUserConsumeItem();
  out->userId = me;
  out->itemId = itemId;
  return false;
}

void CCBPartsDiceItemAllScroll::reloadDice() {
  // The flag is passed inverted: disabling special-effect dice passes false.
  m_list = Data::DicegameDataWork().getMDicegameDiceListWithType(!m_disableSpecialEffect);
  m_items.clear();
  // The return value is not needed here: dice the player has no row for get an entry too. Dice
  // with the same itemId share one entry, and so one count.
  for (const MDicegameDice& row : m_list) heldRow(row.itemId, &m_items[row.itemId]);
  // Without special dice there is nothing to choose or throw.
  setVisible(!m_list.empty());
  if (!m_rotationView) return;
  // The new list may be shorter than the old one, so the old centre index is dropped before the
  // list goes in.
  m_rotationView->resetCenterItemIndex();
  m_rotationView->setDiceList(m_list);
}

int CCBPartsDiceItemAllScroll::heldCount(int itemId) const {
  const auto found = m_items.find(itemId);
  return found == m_items.end() ? 0 : found->second.count;
}

void CCBPartsDiceItemAllScroll::selectedDice(MDicegameDice row, bool byPlayer) {
  // The node's tag carries the id of the die on show.
  setTag(row.diceId);
  const int count = heldCount(row.itemId);
  setBelongCount(count);
  setEnable(count != 0);
  char text[64];
  std::snprintf(text, sizeof text, "所持数：%d", count);
  setBelongText(text, count <= 0);
  showImage(getSpriteDiceBG(), count > 0 ? "ui_sugoroku_event_btn_red.png" : "ui_sugoroku_event_btn_desable.png");
  const bool held = count > 0;
  // Another dice type matches neither branch and keeps the earlier type, images and value, while
  // the tag and count above have already changed.
  if (row.diceType == kSpecialDiceFixedValue) {
    setDiceType(kDiceTypeFixedValue);
    showImage(getSpriteDiceEnable(), held ? "ui_sugoroku_event_btn_red_text1.png" : "ui_sugoroku_event_btn_red_text3.png");
    showImage(m_effectBG.get(), "ui_sugoroku_event_btn_badege_text_kanarazu_001.png");
  } else if (row.diceType == kSpecialDiceEffect) {
    setDiceType(kDiceTypeSpecialEffect);
    showImage(getSpriteDiceEnable(), held ? "ui_sugoroku_event_btn_red_text2.png" : "ui_sugoroku_event_btn_red_text4.png");
    showImage(m_effectBG.get(), "ui_sugoroku_event_btn_badege_text_tokko_001.png");
  }
  if (m_effectValue && (row.diceType == kSpecialDiceFixedValue || row.diceType == kSpecialDiceEffect)) {
    // The effect value is stored as text; going through atoi drops leading zeros, so "06" is shown
    // as 6.
    std::snprintf(text, sizeof text, "%d", std::atoi(row.diceEffectValue));
    m_effectValue->setString(text);
    // The two badges leave room for the number at different places, x -4 for fixed value and x 24
    // for effect, at the same height.
    m_effectValue->setPosition(row.diceType == kSpecialDiceFixedValue ? kFixedValuePosition : kEffectValuePosition);
  }
  if (byPlayer) SoundManager::sharedSoundManager()->playSe(kSelectSound, false);
}

void CCBPartsDiceItemAllScroll::onScrollViewLock(bool lock, CCPoint point) {
  // Read before the base handler runs, so nothing that handler changes can affect whether this
  // touch is handled here.
  const bool listening = getDelegate() && isVisible();
  CCBPartsDiceItemBase::onScrollViewLock(lock, point);
  if (!listening || !m_rotationView) return;
  if (lock) {
    // Stays fixed for the whole touch. Moves are measured from the touch start, so adding them to
    // a centre updated on the way would count the same distance twice.
    m_centerStart = m_rotationView->getCenterPosition();
    return;
  }
  m_horizontalScroll = false;
  m_rotationView->touchEnd(isThrowReady());
}

void CCBPartsDiceItemAllScroll::onGestureTouchMoved(CCPoint point) {
  if (!isListening() || !m_rotationView) return;
  const float dy = point.y - getTouchStart().y;
  const float dx = point.x - getTouchStart().x;
  // Upward movement wins over sideways movement until a sideways scroll has begun; from then on
  // m_horizontalScroll blocks a throw until the touch ends. With a threshold of 20, a finger 25 up
  // and 40 across prepares a throw.
  if (dy > getThresholdMoveY() && !m_horizontalScroll) {
    float height = 0;
    // A false result leaves the view as it is, and the height is used only on true.
    if (prepareThrow(dy, &height)) m_rotationView->prepareThrowDice(height);
    return;
  }
  if (std::fabs(dx) <= getThresholdMoveX()) return;
  m_horizontalScroll = true;
  // The dice follow the finger from where the centre stood when the touch began.
  m_rotationView->updateChildPositionHorizontal(dx, m_centerStart.x - m_rotationView->getCenterX());
}

void CCBPartsDiceItemAllScroll::updateDice(int diceId) {
  MDicegameDice row;
  if (!Data::DicegameDataWork().getMDicegameDice(static_cast<unsigned int>(diceId), &row)) {
    CCLog("dice %d not found", diceId);
    return;
  }
  IUserConsumeItem held;
  // Both tests are needed: the first avoids storing a row the player does not have, the second
  // keeps the count from falling below 0. A count of 3 is stored as 2.
  if (heldRow(row.itemId, &held) && held.count > 0) {
    held.count -= 1;
    Data::ItemDataWork().setIUserConsumeItem(held);
  }
  // selectedDice reads the count from this cache, so the new row must be in it before the redraw.
  m_items[row.itemId] = held;
  // False marks a redraw the player did not ask for, so the selection sound stays silent.
  selectedDice(row, false);
}

void CCBPartsDiceItemAllScroll::disableSpecialEffectDice(bool disable) {
  // Stored first because reloadDice reads it to choose the list.
  m_disableSpecialEffect = disable;
  reloadDice();
}

void CCBPartsDiceItemAllScroll::leftBtnClicked(CCObject* /*sender*/) {
  // Both arrows share clickArrow; false is the left one and true the right.
  if (m_rotationView) m_rotationView->clickArrow(false);
}

void CCBPartsDiceItemAllScroll::rightBtnClicked(CCObject* /*sender*/) {
  if (m_rotationView) m_rotationView->clickArrow(true);
}
