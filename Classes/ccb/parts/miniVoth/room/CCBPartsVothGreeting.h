// @file The room's greeting panel: the greeting list of likes or messages under a header.
#pragma once

#include "Classes/ccb/parts/greeting/CCBPartsGreetingDelegate.h"
#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothRoomOverlay.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCLabelTTF.h"

class CCBPartsVothGreetingDelegate;

// Read from "CCBPartsVothGreeting" (members "ccbNodeGreeting_", "ccbNodeHeader_",
// "ccbLabelHeaderTitle_", "ccbLayerColorBg_"; timeline "out").
class CCBPartsVothGreeting : public CCBPartsVothRoomOverlay, public CCBPartsGreetingDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsVothGreeting";
  static constexpr const char* kMessageTitle = "メッセージ";
  static constexpr const char* kLikeTitle = "イイネ!";

  CCBPartsVothGreeting() : CCBPartsVothRoomOverlay(kLayout) {}
  static CCBPartsVothGreeting* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothGreeting* createFromCCB();

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // Tall screens lift the header by 64 and make the list and the background 64 higher.
  void onEnter() override;

  // Not owned.
  void setDelegate(CCBPartsVothGreetingDelegate* delegate) { m_delegate = delegate; }
  // Stores the mode in the hand-over and puts a fresh greeting list (2100 likes, 2101 messages)
  // into the greeting node.
  void setData(bool isMessage);
  void changeHeaderTitle(bool isMessage) override;
  void updateHeaderCoin(int coin) override;

  CCNode* getGreetingNode() const { return m_greetingNode.get(); }
  CCNode* getHeaderNode() const { return m_headerNode.get(); }
  CCLabelTTF* getHeaderTitle() const { return m_headerTitle.get(); }

 private:
  CCBPartsVothGreetingDelegate* m_delegate { nullptr };
  bool m_adjusted { false };
  engine::RetainPtr<CCNode> m_greetingNode;
  engine::RetainPtr<CCNode> m_headerNode;
  engine::RetainPtr<CCLabelTTF> m_headerTitle;
};

class CCBPartsVothGreetingBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothGreetingBuilderLoader, CCBPartsVothGreeting,
                                                   CCNodeLoader> {};
