// @file The guild board (scene 12005): the own guild's responses as balloons, posting, deleting
// after a confirmation, older responses and the posters' profiles.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/BbsRecords.h"
#include "Classes/Work/GuildWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/community/CCBPartsCellCommunityTopicBBSRightDelegate.h"
#include "Classes/ccb/parts/community/CCBPartsCommunityMessageBarDelegate.h"
#include "Classes/ccb/parts/community/CCBPartsListCommunityTopicBBSDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "engine/input/CCTouchDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

// Declares the scene that stands between the board's views and the guild requests. Views report
// taps through their delegate interfaces, the scene turns them into GuildWork calls, and the
// answers come back through GuildWorkDelegate to rebuild the list. The mode, the requesting flag
// and the kept rows carry the state from a request to its answer.
class CCArray;
class CCBPartsCommunityMessageBar;
class CCBPartsInnerHeader;
class CCBPartsListCommunityTopicBBS;

namespace Work {
class GuildWork;
}

// The scene is the delegate of its header, popups, list, cells, message bar and work object alike,
// so it must detach itself from those it holds before it is destroyed.
class CCBSceneGuildBBS : public CCLayer,
                         public CCBSelectorResolver,
                         public CCBMemberVariableAssigner,
                         public CCBPartsInnerHeaderDelegate,
                         public CCBPartsPopupMasterDelegate,
                         public CCBPartsListCommunityTopicBBSDelegate,
                         public CCBPartsCellCommunityTopicBBSRightDelegate,
                         public CCBPartsCommunityMessageBarDelegate,
                         public Work::GuildWorkDelegate {
 public:
  // Set before each request; the get callback compares it with kModeMore to choose between
  // appending and replacing.
  enum RequestMode { kModeFirstPage = 1, kModeChange = 2, kModeMore = 4 };
  static constexpr const char* kTitle = "サークル掲示板";
  // An error with this status sends the player to the home scene after the error popup is closed.
  static constexpr int kReturnHomeCode = 22715;
  // The popup callbacks serve both popups and tell them apart by these tags, so the two values
  // must differ.
  static constexpr int kTagDeletePopup = 10;
  static constexpr int kTagErrorPopup = 11;
  static constexpr int kSceneIdProfile = 1003;
  static constexpr int kSceneIdHome = 1000;

  static CCBSceneGuildBBS* create(CCNode* parent, CCBReader* reader);
  CCBSceneGuildBBS();
  // Defined in the .cpp, where GuildWork is a complete type; the unique_ptr could not delete it
  // from this header.
  ~CCBSceneGuildBBS() override;

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  void onExit() override;
  // The layout gets no handlers from this scene: its input comes through the delegate methods and
  // ccTouchBegan.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

  void sendBtnClicked(std::string text) override;
  void deleteBtnClicked(std::string responseId) override;
  // The rows passed in are those already shown; their count is where the next request starts.
  void moreLoadRequest(CCArray* rows, float offset) override;
  void updateRequest() override;
  void singleTapForThumb(int index, CCArray* rows, float offset) override;
  void backButtonClicked(CCObject* sender) override;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;

  void getGuildBbsResponseGet(Work::ApiGuildBbs board) override;
  void getGuildBbsResponseCreate(Work::ApiGuildBbs board) override;
  void getGuildBbsResponseDelete(Work::ApiGuildBbs board) override;
  void guildWorkRequestErrorCallback(int status, std::string message) override;

  // One row per response that has an owner at the same index ("Assert failed: 配列の数が違うよ"
  // logged when the two lists differ in length).
  static CCArray* rowsOf(const Work::ApiGuildBbs& board);

  // Null until the first list is built, and again if creating a list fails.
  CCBPartsListCommunityTopicBBS* getList() const { return m_list.get(); }
  CCBPartsCommunityMessageBar* getMessageBar() const { return m_bar.get(); }
  CCBPartsInnerHeader* getInnerHeader() const { return m_innerHeader.get(); }
  bool isRequesting() const { return m_requesting; }
  const std::string& getPendingDelete() const { return m_pendingDelete; }

 private:
  void requestFirstPage();
  void buildList(CCArray* rows, bool keepOffset, float offset);
  // Ends the wait that blocks the back button; each answer and the error callback call it first.
  void answered();

  std::unique_ptr<Work::GuildWork> m_work;
  // Read from the database when the work object is made, and sent with each request.
  std::string m_guildId;
  RequestMode m_mode { kModeFirstPage };
  bool m_requesting { false };
  // Set by an error with kReturnHomeCode and used up when its popup closes.
  bool m_returnHome { false };
  // True while the layer is registered with the touch dispatcher.
  bool m_listening { false };
  // The response waiting for the player's confirmation; empty when none is.
  std::string m_pendingDelete;
  // The rows shown when older ones were requested, and m_keptOffset their scroll position.
  // Released once the answer has been merged.
  engine::RetainPtr<CCArray> m_keptRows;
  float m_keptOffset { 0 };
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCBPartsCommunityMessageBar> m_bar;
  engine::RetainPtr<CCNode> m_tableContainer, m_footer;
  engine::RetainPtr<CCBPartsListCommunityTopicBBS> m_list;
};

class CCBSceneGuildBBSBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGuildBBSBuilderLoader, CCBSceneGuildBBS, CCLayerLoader> {};
