// @file The own room's menu footer: deck, character shop, items, interiors and back, with the new badges of the shops.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothRoomFooterDelegate.h"
#include "Classes/ccb/parts/miniVoth/VothFooterTimeline.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

// Read from "CCBPartsVothRoomFooter". Reports the pressed button and the end of its timelines;
// the room decides what follows. GL thread.
class CCBPartsVothRoomFooter : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsVothRoomFooter";
  static constexpr int kInviteLogType = 9;
  static constexpr int kItemLogType = 10;
  static constexpr int kInviteShopType = 8;
  static constexpr int kItemShopType = 9;

  static CCBPartsVothRoomFooter* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothRoomFooter* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onEnter() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* reader) { m_timeline.keepReader(reader); }
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setDelegate(CCBPartsVothRoomFooterDelegate* delegate) { m_delegate = delegate; }
  // "in" when true, else "out" (the footer then leaves its parent).
  void playAnime(bool in) { m_timeline.play(in); }
  // Shows the badges of what is new since the player last looked.
  void updateDisp();

  CCNode* getNewInviteBadge() const { return m_newInvite.get(); }
  CCNode* getNewItemBadge() const { return m_newItem.get(); }
  CCNode* getNewInteriorBadge() const { return m_newInterior.get(); }

 private:
  void pressedButton(CCObject* sender, CCControlEvent event);
  void reportEnd(const char* name);

  engine::RetainPtr<CCNode> m_newInvite;
  engine::RetainPtr<CCNode> m_newItem;
  engine::RetainPtr<CCNode> m_newInterior;
  CCBPartsVothRoomFooterDelegate* m_delegate { nullptr };
  VothFooterTimeline m_timeline { this, [this](const char* name) { reportEnd(name); } };
};

class CCBPartsVothRoomFooterBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothRoomFooterBuilderLoader, CCBPartsVothRoomFooter,
                                                   CCNodeLoader> {};
