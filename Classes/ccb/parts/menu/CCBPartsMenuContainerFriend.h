// @file The menu of guild and community entries.
#pragma once

#include "Classes/ccb/parts/menu/CCBPartsMenuContainer.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"

class CCControlButton;

// Tags 100-104: guild top, guild board, guild guidance, community top, greetings. Without a
// guild the board entry is disabled; under store review the greeting and board entries hide.
class CCBPartsMenuContainerFriend : public CCBPartsMenuContainer {
 public:
  static constexpr const char* kLayout = "CCBPartsMenuContainerFriend";

  static CCBPartsMenuContainerFriend* create(CCNode* parent, CCBReader* reader);
  // Null (logged) when the layout cannot be read.
  static CCBPartsMenuContainerFriend* createFromCCB();

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;

  CCControlButton* getCircleButton() const { return ccbCircleButton_.get(); }
  CCControlButton* getCircleBbsButton() const { return ccbCircleBbsButton_.get(); }
  CCNode* getGreetingButton() const { return ccbGreetingButton_.get(); }
  CCNode* getBbsNode() const { return ccbBbsNode_.get(); }

 protected:
  void pressedTag(int tag) override;

 private:
  engine::RetainPtr<CCControlButton> ccbCircleButton_;
  engine::RetainPtr<CCControlButton> ccbCircleBbsButton_;
  engine::RetainPtr<CCNode> ccbGreetingButton_;
  engine::RetainPtr<CCNode> ccbBbsNode_;
};

class CCBPartsMenuContainerFriendBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsMenuContainerFriendBuilderLoader,
                                                   CCBPartsMenuContainerFriend, CCLayerLoader> {};
