// @file The holder of the room scene's panels: makes each on first use under its tag, gives it
// the scene as its delegate and switches between them by view type.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsVothCharaList;
class CCBPartsVothCommunication;
class CCBPartsVothDeck;
class CCBPartsVothGreeting;
class CCBPartsVothInteriorControl;
class CCBPartsVothInteriorMenu;
class CCBPartsVothItemMenu;
class CCBPartsVothItemSetting;
class CCBPartsVothMessage;
class CCBPartsVothOtherRoomFooter;
class CCBPartsVothOtherUserInfo;
class CCBPartsVothRoomFooter;
class CCBPartsVothSelectCommunication;
class CCBPartsVothSkillBoard;

// Panels keep living while hidden; the holder never removes one itself. Panels that remove
// themselves when their "out" ends are made again by their getter on the next request. The
// delegate given to a panel is the holder's parent (the room scene) when it implements the
// panel's delegate interface.
class CCBPartsVothRoomEtc : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsVothRoomEtc";

  static CCBPartsVothRoomEtc* create(CCNode* parent, CCBReader* reader);
  static CCBPartsVothRoomEtc* create();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject*, const char*, CCNode*) override { return false; }

  CCBPartsVothRoomFooter* getRoomFooterNode();
  CCBPartsVothCommunication* getCommunicationNode();
  CCBPartsVothSelectCommunication* getVothSelectCommunicationNode();
  CCBPartsVothDeck* getVothDeckNode();
  CCBPartsVothCharaList* getVothCharaListNode();
  CCBPartsVothItemSetting* getVothItemSettingNode();
  CCNode* getVothShopItemListNode();
  CCBPartsVothSkillBoard* getVothSkillBoardNode();
  CCBPartsVothItemMenu* getVothItemMenuNode();
  CCBPartsVothInteriorMenu* getVothInteriorMenuNode();
  CCBPartsVothInteriorControl* getVothInteriorControlNode();
  CCBPartsVothOtherRoomFooter* getOtherRoomFooterNode();
  CCBPartsVothOtherUserInfo* getOtherUserInfoNode();
  CCBPartsVothMessage* getMessageNode();
  CCBPartsVothGreeting* getGreetingNode();

  // The panel of a tag (0..14) through its getter; null for another tag.
  CCNode* getPanelNode(int tag);
  // Every child plays its out animation, by its tag.
  void removePartsNode();
  // removePartsNode, then the panel of the view type is fetched or made and shown (none for view
  // type 13 and unknown ones).
  void setViewType(int viewType);
  int getViewType() const { return m_viewType; }

 private:
  using Maker = CCNode* (*)(CCNode* scene);
  CCNode* fetch(int tag, Maker maker);

  int m_viewType { -1 };
};

class CCBPartsVothRoomEtcBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothRoomEtcBuilderLoader, CCBPartsVothRoomEtc,
                                                   CCNodeLoader> {};
