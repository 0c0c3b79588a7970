// @file The special-dice item: a carousel of the special dice the player may hold, each paid
// for by a consumable item, dragged sideways to choose and swiped up to throw.
#pragma once

#include <map>
#include <vector>

#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItemBase.h"
#include "Classes/ccb/parts/dice/dice/CCBPartsRotationViewDelegate.h"
#include "data/master/dicegame/MDicegameDice.h"
#include "data/user/IUserConsumeItem.h"

class CCBPartsRotationView;

// Read from "CCBPartsDiceItemAllScroll.ccbi". Without special dice the item is hidden, so it
// takes no touches.
class CCBPartsDiceItemAllScroll : public CCBPartsDiceItemBase, public CCBPartsRotationViewDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsDiceItemAllScroll";
  static constexpr const char* kSelectSound = "se_8091.mp3";

  CCBPartsDiceItemAllScroll();
  ~CCBPartsDiceItemAllScroll() override;
  static CCBPartsDiceItemAllScroll* create(CCNode* parent, CCBReader* reader);
  static CCBPartsDiceItemAllScroll* createFromCCB();

  void onLoadCCB(CCNode* parent, CCBReader* reader) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  // Loads every special die with the player's held counts.
  void onEnter() override;

  void onScrollViewLock(bool lock, CCPoint point) override;
  void onGestureTouchMoved(CCPoint point) override;
  void selectedDice(MDicegameDice row, bool byPlayer) override;

  // After the server used one die of `diceId`: one fewer held, written to the player's items.
  void updateDice(int diceId);
  // True: only the fixed-value dice; the list is reloaded from the first die.
  void disableSpecialEffectDice(bool disable);
  // Reloads the list after a purchase.
  void buyComplete() { reloadDice(); }

  void leftBtnClicked(CCObject* sender);
  void rightBtnClicked(CCObject* sender);

  CCBPartsRotationView* getRotationView() const { return m_rotationView.get(); }
  CCSprite* getSpriteSpecialDiceEffectBG() const { return m_effectBG.get(); }
  CCLabelTTF* getLabelSpecialDiceEffectValue() const { return m_effectValue.get(); }
  int heldCount(int itemId) const;

 protected:
  bool assignMember(const char* name, CCNode* node) override;
  const char* source() const override { return "Classes/ccb/parts/dice/dice/CCBPartsDiceItemAllScroll"; }

 private:
  void reloadDice();
  // The player's row of the item; a row of 0 held (false) when the player has none.
  static bool heldRow(int itemId, IUserConsumeItem* out);

  engine::RetainPtr<CCBPartsRotationView> m_rotationView;
  engine::RetainPtr<CCSprite> m_effectBG;
  engine::RetainPtr<CCLabelTTF> m_effectValue;
  std::vector<MDicegameDice> m_list;
  std::map<int, IUserConsumeItem> m_items;
  CCPoint m_centerStart;
  bool m_horizontalScroll { false };
  bool m_disableSpecialEffect { false };
};

class CCBPartsDiceItemAllScrollBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceItemAllScrollBuilderLoader, CCBPartsDiceItemAllScroll,
                                                   CCNodeLoader> {};
