// @file One cell of the interior shop or the owned interiors: thumbnail, price or stored count, limit, new and all-set marks.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCellDelegate.h"
#include "data/work/MiniVothRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

// Holds the display state of one tile that serves two lists: a shop entry with price and limit, or
// an owned kind with its stored count. The tile is loaded from a layout, whose named nodes are
// bound to the retained members below, and is then filled through setShopInteriorData or
// setHaveInteriorData. The list that shows the tile registers itself as delegate, hears of presses
// through pressInteriorCell and reads the record back through the getters.
class CCBAnimationManager;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

// Read from "CCBPartsVothInteriorCell". GL thread.
class CCBPartsVothInteriorCell : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsVothInteriorCell";
  static constexpr const char* kTimeline = "Default Timeline";
  // The cell list uses these same two values to choose between its shop records and its owned
  // records, so a change here changes the list's row count and filling too.
  enum eType { kTypeShop = 0, kTypeHave = 1 };

  static CCBPartsVothInteriorCell* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothInteriorCell* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setDelegate(CCBPartsVothInteriorCellDelegate* delegate) { m_delegate = delegate; }
  // Table rows are recycled, so this can run many times on one cell; whatever the former row
  // showed has to be replaced.
  void setShopInteriorData(const Data::TVothShopInteriorInfo& entry);
  void setHaveInteriorData(const Data::TVothInteriorInfo& kind);
  // Changes this one tile. The list updates its own record beside this call, so the mark survives
  // when the row is recycled and filled again.
  void setNew(bool isNew);
  // The layout's size.
  CCSize getBaseContentSize() const { return getContentSize(); }

  int getType() const { return m_type; }
  const Data::TVothShopInteriorInfo& getShopEntry() const { return m_shopEntry; }
  const Data::TVothInteriorInfo& getHaveKind() const { return m_haveKind; }
  // The list compares this with a minivothInteriorId to find the tile whose new mark must change.
  int getInteriorId() const;
  CCNode* getMember(const char* name) const;
  CCLabelTTF* getLabel(const char* name) const;
  CCControlButton* getButton() const { return m_button.get(); }
  CCSprite* getThumb() const { return m_thumb.get(); }

 private:
  void pressedButton(CCObject* sender, CCControlEvent event);
  void showThumb(int minivothInteriorId);

  // These references are empty until the layout has been bound, so the getters can return null.
  engine::RetainPtr<CCNode> m_nodeThumb;
  engine::RetainPtr<CCNode> m_nodePrice;
  engine::RetainPtr<CCNode> m_nodeValue;
  engine::RetainPtr<CCNode> m_nodeLimit;
  engine::RetainPtr<CCLabelTTF> m_labelPrice;
  engine::RetainPtr<CCLabelTTF> m_labelValue;
  engine::RetainPtr<CCLabelTTF> m_labelLimit;
  engine::RetainPtr<CCSprite> m_spriteNew;
  engine::RetainPtr<CCSprite> m_spriteRange;
  engine::RetainPtr<CCSprite> m_spriteAllSet;
  engine::RetainPtr<CCControlButton> m_button;
  engine::RetainPtr<CCSprite> m_thumb;
  // Owned by the layout's root node.
  CCBAnimationManager* m_animationManager { nullptr };
  int m_type { kTypeShop };
  Data::TVothShopInteriorInfo m_shopEntry;
  Data::TVothInteriorInfo m_haveKind;
  // A plain pointer without ownership; the delegate has to outlive the cell or be cleared first.
  CCBPartsVothInteriorCellDelegate* m_delegate { nullptr };
};

class CCBPartsVothInteriorCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothInteriorCellBuilderLoader, CCBPartsVothInteriorCell,
                                                   CCNodeLoader> {};
