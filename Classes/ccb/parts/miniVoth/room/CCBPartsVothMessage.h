// @file The room's message panel: the one-to-one message part in its room form, sliding up.
#pragma once

#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothRoomOverlay.h"
#include "engine/layout/CCNodeLoader.h"

// Read from "CCBPartsVothMessage" (members "ccbNodeMessage_", "ccbLayerColorBg_"; timeline "out").
class CCBPartsVothMessage : public CCBPartsVothRoomOverlay {
 public:
  static constexpr const char* kLayout = "CCBPartsVothMessage";
  static constexpr float kSlideSeconds = 0.2f;

  CCBPartsVothMessage() : CCBPartsVothRoomOverlay(kLayout) {}
  static CCBPartsVothMessage* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothMessage* createFromCCB();

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // Tall screens lift the message node by 32 and make the background 64 higher.
  void onEnter() override;

  // Stores the partner as the message target, then slides a fresh message part up from one
  // content height below its place to (0, 0).
  void setData(int partnerUserId);
  CCNode* getMessageNode() const { return m_messageNode.get(); }

 private:
  bool m_adjusted { false };
  engine::RetainPtr<CCNode> m_messageNode;
};

class CCBPartsVothMessageBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothMessageBuilderLoader, CCBPartsVothMessage,
                                                   CCNodeLoader> {};
