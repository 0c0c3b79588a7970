// @file The item setting's sub-item page: ten item slots, the summed love, trust and friendship, and the deck-menu button.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemCellDelegate.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemThumb.h"
#include "data/user/IUserMinivothItem.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlTypes.h"

// Read from "CCBPartsVothItemSubNode". Slot taps and the deck-menu button go to the delegate.
class CCBPartsVothItemSubNode : public CCNode,
                                public CCBSelectorResolver,
                                public CCBMemberVariableAssigner,
                                public CCBPartsVothItemThumbDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsVothItemSubNode";
  static constexpr int kSlotCount = 10;

  static CCBPartsVothItemSubNode* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothItemSubNode* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void pressedVothItemThumb(CCBPartsVothItemThumb* thumb) override;
  void pressedDeckMenu(CCObject* sender, CCControlEvent event);

  // Not owned.
  void setDelegate(CCBPartsVothItemCellDelegate* delegate) { m_delegate = delegate; }
  // Filled slots show the sub items in order, the first free slot the add mark, later ones
  // nothing. The labels show the sums of the sub items' worth beside the main items.
  void setItemList(const std::vector<IUserMinivothItem>& subItems, const std::vector<IUserMinivothItem>& mainItems);

  // 1-based, as in the layout; null outside 1 to 10.
  CCBPartsVothItemThumb* getThumb(int slot) const;
  CCLabelTTF* getLoveLabel() const { return m_love.get(); }
  CCLabelTTF* getTrustLabel() const { return m_trust.get(); }
  CCLabelTTF* getFriendshipLabel() const { return m_friendship.get(); }
  CCLabelTTF* getAutoDeckLabel() const { return m_autoDeck.get(); }

 private:
  void showSlot(int index, const std::vector<IUserMinivothItem>& subItems);
  void showSums(const std::vector<IUserMinivothItem>& subItems, const std::vector<IUserMinivothItem>& mainItems);

  CCBPartsVothItemCellDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCLabelTTF> m_love;
  engine::RetainPtr<CCLabelTTF> m_trust;
  engine::RetainPtr<CCLabelTTF> m_friendship;
  engine::RetainPtr<CCLabelTTF> m_autoDeck;
  engine::RetainPtr<CCBPartsVothItemThumb> m_thumbs[kSlotCount];
};

class CCBPartsVothItemSubNodeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothItemSubNodeBuilderLoader, CCBPartsVothItemSubNode,
                                                   CCNodeLoader> {};
