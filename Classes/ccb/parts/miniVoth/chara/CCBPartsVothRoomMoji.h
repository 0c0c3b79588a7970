// @file The room's full-screen letter animations: a completed communication and friendship gains.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsBasicAnimDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothRoomMojiDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

// Each animation is a layout played as a CCBPartsBasicAnim child; when its timeline completes the
// child goes and the delegate hears the type.
class CCBPartsVothRoomMoji : public CCNode,
                             public CCBSelectorResolver,
                             public CCBMemberVariableAssigner,
                             public CCBPartsBasicAnimDelegate {
 public:
  enum eAnimeType { kAnimeTypeCommunicationComp = 1, kAnimeTypeFriendUp = 2, kAnimeTypeFriendLv = 3 };
  static constexpr const char* kCompleteLayout = "CCBPartsVothMojiCompleteCom";
  static constexpr const char* kFriendUpLayout = "CCBPartsVothMojiFrendUp";
  static constexpr const char* kFriendLvLayout = "CCBPartsVothFrendLv";
  static constexpr const char* kCompleteSound = "se_minivoth_chara_commu_complete.mp3";
  static constexpr const char* kFriendUpSound = "se_minivoth_chara_levelup.mp3";
  static constexpr const char* kTimeline = "Default Timeline";

  static CCBPartsVothRoomMoji* create(CCNode* parent, CCBReader* reader);
  static CCBPartsVothRoomMoji* create();
  ~CCBPartsVothRoomMoji() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) override;

  void setDelegate(CCBPartsVothRoomMojiDelegate* delegate) { m_delegate = delegate; }
  // Types 1..3 play their sound and layout; any other type does nothing.
  void playAnimation(int type);
  int getAnimeType() const { return m_type; }

 private:
  CCBPartsVothRoomMojiDelegate* m_delegate { nullptr };
  int m_type { 0 };
};

class CCBPartsVothRoomMojiBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothRoomMojiBuilderLoader, CCBPartsVothRoomMoji,
                                                   CCNodeLoader> {};
