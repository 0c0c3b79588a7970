// @file The potion choice before a triple full attack.
#include "Classes/ccb/parts/wish/CCBPartsWishContainerPvpSelectItem.h"

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeWishPvp.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpSelectItem.h"
#include "Classes/ccb/parts/wish/WishPvpAttackRules.h"
#include "data/master/item/MConsumeItem.h"
#include "data/work/ItemDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Lets the user pick potions of two kinds with a left and a right button and shows the points that
// the choice would give. Each press arrives in itemClickedCallback(), which raises one of two
// counters, redraws that button from its stock and ends in checkSelectBpEnough(). That method
// updates the gauge and decides which buttons of the popup and of this content can be pressed. The
// counters are the shared state: getSelectedConsumedItemList() turns them into the result, and
// initializeData() sets them back.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishContainerPvpSelectItem";

}  // namespace

CCBPartsWishContainerPvpSelectItem* CCBPartsWishContainerPvpSelectItem::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishContainerPvpSelectItem>(parent, reader);
}

CCBPartsWishContainerPvpSelectItem::~CCBPartsWishContainerPvpSelectItem() {
  // The buttons refer back to this object as their delegate. They may outlive it if retained
  // elsewhere, so the link is cut here.
  if (m_left) m_left->setDelegate(nullptr);
  if (m_right) m_right->setDelegate(nullptr);
}

void CCBPartsWishContainerPvpSelectItem::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // The layout nests both of these parts, so their loaders must be known before the reader reaches
  // them.
  library->registerCCNodeLoader("CCBPartsWishPvpSelectItem", CCBPartsWishPvpSelectItemBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsGaugeWishPvp", CCBPartsGaugeWishPvpBuilderLoader::loader());
}

bool CCBPartsWishContainerPvpSelectItem::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsWishPvpSelectItemLeft_")) return bindMember(m_left, node, kSource);
  if (isMemberName(name, "ccbPartsWishPvpSelectItemRight_")) return bindMember(m_right, node, kSource);
  if (isMemberName(name, "ccbPartsGaugeWishPvp_")) return bindMember(m_gauge, node, kSource);
  return false;
}

void CCBPartsWishContainerPvpSelectItem::onEnter() {
  CCNode::onEnter();
  // The delegates are set before initializeData(), and both steps run on every entry, so coming
  // back to the screen starts with an empty choice.
  if (m_left) m_left->setDelegate(this);
  if (m_right) m_right->setDelegate(this);
  initializeData();
}

std::vector<Work::WishPvpConsumedItem> CCBPartsWishContainerPvpSelectItem::getSelectedConsumedItemList() const {
  std::vector<Work::WishPvpConsumedItem> items;
  // Kinds that were not chosen are left out: one full potion and no single ones give a list with
  // one entry, and no choice gives an empty list. The full kind comes first.
  if (m_fullChoice > 0) items.push_back({ WishPvpAttackRules::kPotionFull, m_fullChoice });
  if (m_oneChoice > 0) items.push_back({ WishPvpAttackRules::kPotionOne, m_oneChoice });
  return items;
}

void CCBPartsWishContainerPvpSelectItem::clearSelectedItem() {
  initializeData();
  // initializeData() leaves the popup buttons alone for the positive-negative layout, so they are
  // switched off here for every layout.
  setPopupButtonsEnabled(false);
}

void CCBPartsWishContainerPvpSelectItem::showStock(CCBPartsWishPvpSelectItem* button,
                                                   const WishPotionStock::Shown& shown, int chosen) {
  if (!button) return;
  // Value-initialised, so the button gets an empty record rather than random data if the lookup
  // doesn't fill it.
  MConsumeItem item {};
  Data::ItemDataWork().getMConsumeItem(&item, shown.pictureItemId);
  button->setMConsumeItem(item);
  button->setItemCount(shown.remaining);
  button->setUseItemCount(chosen);
  // This only ever switches the button off. Switching it on is left to initializeData(), so
  // redrawing a stock can't reopen a button that checkSelectBpEnough() has closed.
  if (!shown.enabled) button->setButtonEnable(false);
}

void CCBPartsWishContainerPvpSelectItem::initializeData() {
  m_fullChoice = 0;
  m_oneChoice = 0;
  const int userId = Work::MyUserWork::getUserId();
  // Stocks are read afresh on each reset, and the presses that follow are counted against this
  // snapshot.
  m_fullStock = WishPotionStock::load(userId, WishPvpAttackRules::kPotionFull);
  m_oneStock = WishPotionStock::load(userId, WishPvpAttackRules::kPotionOne);
  for (CCBPartsWishPvpSelectItem* button : { m_left.get(), m_right.get() }) {
    if (!button) continue;
    button->setUseItemCount(0);
    // Must come before showStock(), which switches the button off again when the stock doesn't
    // allow a choice.
    button->setButtonEnable(true);
  }
  showStock(m_left.get(), m_fullStock.atStart(), 0);
  // The left button answers with the kind its stocks are counted under; the right one keeps
  // its id, since any id other than 4 reaches the right side.
  if (m_left) m_left->setItemId(WishPvpAttackRules::kPotionFull);
  showStock(m_right.get(), m_oneStock.atStart(), 0);
  // The positive-negative layout is skipped, so there the buttons keep the state they had.
  if (m_popup && m_popup->getButtonQuantity() != PopupMasterTypes::kQuantityPositiveNegative) {
    setPopupButtonsEnabled(false);
    m_popup->setButtonColorBlue(PopupMasterTypes::kNeutral);
  }
  // Run even with nothing chosen, so that the gauge shows the present points and the limit is
  // tested from the start.
  checkSelectBpEnough();
}

void CCBPartsWishContainerPvpSelectItem::itemClickedCallback(int itemId) {
  if (itemId == WishPvpAttackRules::kPotionFull) {
    // Raised before the stock is asked, so after() gets the total chosen so far: the second press
    // passes 2, not 1.
    ++m_fullChoice;
    showStock(m_left.get(), m_fullStock.after(m_fullChoice), m_fullChoice);
  } else {
    ++m_oneChoice;
    showStock(m_right.get(), m_oneStock.after(m_oneChoice), m_oneChoice);
  }
  checkSelectBpEnough();
}

void CCBPartsWishContainerPvpSelectItem::checkSelectBpEnough() {
  // Without a popup none of the following happens, not even the gauge update.
  if (!m_popup) return;
  // One potion of either kind is enough for the neutral button; the positive one also has to wait
  // for the limit below.
  if (m_fullChoice > 0 || m_oneChoice > 0) m_popup->setButtonEnable(PopupMasterTypes::kNeutral, true);
  // The total is worked out from the current points and both counters each time instead of being
  // added up, so repeated calls can't count a potion twice.
  const int points =
      WishPvpAttackRules::chosenPoints(Work::MyUserWork().getNowPvpPoint(), m_fullChoice, m_oneChoice);
  if (m_gauge) m_gauge->setPvpPoint(points);
  // With a limit of 3, a total of 2 returns here and leaves the potion buttons open. A total of 3
  // closes both of them, so no further potion can be added, and opens the positive button.
  if (points < m_bpLimit) return;
  if (m_left) m_left->setButtonEnable(false);
  if (m_right) m_right->setButtonEnable(false);
  m_popup->setButtonEnable(PopupMasterTypes::kPositive, true);
}

void CCBPartsWishContainerPvpSelectItem::setPopupButtonsEnabled(bool enabled) {
  // Does nothing until a popup is set; the choice itself works without one.
  if (!m_popup) return;
  m_popup->setButtonEnable(PopupMasterTypes::kPositive, enabled);
  m_popup->setButtonEnable(PopupMasterTypes::kNeutral, enabled);
}
