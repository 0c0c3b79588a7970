// @file The visited room's menu footer: profile, message and back to the own room.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothOtherRoomFooterDelegate.h"
#include "Classes/ccb/parts/miniVoth/VothFooterTimeline.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

// Read from "CCBPartsVothOtherRoomFooter". GL thread.
class CCBPartsVothOtherRoomFooter : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsVothOtherRoomFooter";

  static CCBPartsVothOtherRoomFooter* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothOtherRoomFooter* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onEnter() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* reader) { m_timeline.keepReader(reader); }
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* /*target*/, const char* /*name*/, CCNode* /*node*/) override { return false; }

  void setDelegate(CCBPartsVothOtherRoomFooterDelegate* delegate) { m_delegate = delegate; }
  // "in" when true, else "out" (the footer then leaves its parent).
  void playAnime(bool in) { m_timeline.play(in); }

 private:
  void pressedButton(CCObject* sender, CCControlEvent event);
  void reportEnd(const char* name);

  CCBPartsVothOtherRoomFooterDelegate* m_delegate { nullptr };
  VothFooterTimeline m_timeline { this, [this](const char* name) { reportEnd(name); } };
};

class CCBPartsVothOtherRoomFooterBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothOtherRoomFooterBuilderLoader,
                                                   CCBPartsVothOtherRoomFooter, CCNodeLoader> {};
