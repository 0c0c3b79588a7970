// @file The visited user's profile over the room.
#pragma once

#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothRoomOverlay.h"
#include "engine/layout/CCNodeLoader.h"

// Read from "CCBPartsVothOtherUserInfo" (members "ccbNodeUserInfo_", "ccbLayerColorBg_"; timeline
// "out"). The profile part is the home's: it comes through the popup panels by its class name.
class CCBPartsVothOtherUserInfo : public CCBPartsVothRoomOverlay {
 public:
  static constexpr const char* kLayout = "CCBPartsVothOtherUserInfo";
  static constexpr const char* kProfileKind = "CCBPartsMyData";

  CCBPartsVothOtherUserInfo() : CCBPartsVothRoomOverlay(kLayout) {}
  static CCBPartsVothOtherUserInfo* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothOtherUserInfo* createFromCCB();

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // Tall screens make the background 64 higher.
  void onEnter() override;

  // Stores the user as the profile's user and puts a fresh profile into the user-info node
  // (lifted by 32 on tall screens); while no feature makes the profile, nothing is shown.
  void setData(int userId);
  CCNode* getUserInfoNode() const { return m_userInfoNode.get(); }

 private:
  bool m_adjusted { false };
  engine::RetainPtr<CCNode> m_userInfoNode;
};

class CCBPartsVothOtherUserInfoBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothOtherUserInfoBuilderLoader, CCBPartsVothOtherUserInfo,
                                                   CCNodeLoader> {};
