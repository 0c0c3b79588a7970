// @file The circle's message board inside the wish circle menu: the guild board's responses in the
// board list, the message bar to post, a pull for the first page, older posts at the end and
// deletion after a question.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/GuildWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/community/CCBPartsCellCommunityTopicBBSRightDelegate.h"
#include "Classes/ccb/parts/community/CCBPartsCommunityMessageBarDelegate.h"
#include "Classes/ccb/parts/community/CCBPartsListCommunityTopicBBSDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

// Declares a node that stands between the board's views and the guild requests. The list, its
// cells, the message bar and the popups report user actions to it, and it turns them into
// requests; GuildWork reports the answers, which it turns into table contents. One m_request field
// serves all requests, so it describes the latest one sent.
class CCArray;
class CCBPartsCommunityMessageBar;
class CCBPartsListCommunityTopicBBS;

namespace Work {
class GuildWork;
}  // namespace Work

class CCBPartsWishGuildBbs : public CCNode,
                             public CCBMemberVariableAssigner,
                             public CCBPartsPopupMasterDelegate,
                             public CCBPartsListCommunityTopicBBSDelegate,
                             public CCBPartsCellCommunityTopicBBSRightDelegate,
                             public CCBPartsCommunityMessageBarDelegate,
                             public Work::GuildWorkDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishGuildBbs";
  // Both popups have this node as delegate, so the two tags must stay different.
  static constexpr int kTagDeletePopup = 30;
  static constexpr int kTagErrorPopup = 31;
  static constexpr float kListY = 44, kListYTall = 12;
  static constexpr float kListWidth = 320, kListHeight = 392, kListHeightTall = 456;
  static constexpr int kBarZOrder = 49;
  // The kind of request in flight.
  enum eRequest { kRequestNone = 0, kRequestFirst = 1, kRequestChange = 2, kRequestMore = 4 };

  static CCBPartsWishGuildBbs* create(CCNode* parent, CCBReader* reader);
  static CCBPartsWishGuildBbs* createFromCCB();
  CCBPartsWishGuildBbs();
  ~CCBPartsWishGuildBbs() override;

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void ApiRequestResGet();
  void ApiRequestResMoreLoad(int offset);
  void ApiRequestCreateRes(const std::string& text);
  void ApiRequestDeleteRes(const std::string& responseId);
  // The list's touch on or off.
  void setActive(bool active);

  void updateRequest() override;
  void moreLoadRequest(CCArray* rows, float offset) override;
  void deleteBtnClicked(std::string responseId) override;
  void sendBtnClicked(std::string text) override;
  void getGuildBbsResponseGet(Work::ApiGuildBbs board) override;
  void getGuildBbsResponseCreate(Work::ApiGuildBbs board) override;
  void getGuildBbsResponseDelete(Work::ApiGuildBbs board) override;
  void guildWorkRequestErrorCallback(int status, std::string message) override;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;

  CCBPartsListCommunityTopicBBS* getList() const { return m_list.get(); }
  CCBPartsCommunityMessageBar* getMessageBar() const { return m_bar.get(); }
  const std::string& getGuildId() const { return m_guildId; }
  const std::string& getPendingDelete() const { return m_pendingDelete; }
  Work::GuildWork* getGuildWork() const { return m_work.get(); }

 private:
  void createTable(CCArray* rows);
  void moreLoadCreateTable(CCArray* rows);
  void reloadTable(CCArray* rows);
  float heightOf(CCArray* rows) const;

  // GuildWork is only forward-declared here, so the constructor and destructor are defined in the
  // .cpp, where the type is complete.
  std::unique_ptr<Work::GuildWork> m_work;
  // Read once, at the first entry; requests made earlier would carry an empty id.
  std::string m_guildId;
  eRequest m_request { kRequestNone };
  // Filled by the delete button and emptied on confirmation. Declining leaves it set until the
  // next delete tap overwrites it.
  std::string m_pendingDelete;
  // Holds the rows on show from the pull until the older page has been joined to them.
  engine::RetainPtr<CCArray> m_keptRows;
  // The offset the list passed with its pull, handed back to it unchanged when the longer table is
  // built.
  float m_keptOffset { 0 };
  // The table's own scroll position at the pull, from which the new position is worked out.
  float m_savedOffsetY { 0 };
  engine::RetainPtr<CCBPartsListCommunityTopicBBS> m_list;
  engine::RetainPtr<CCBPartsCommunityMessageBar> m_bar;
  bool m_entered { false };
};

class CCBPartsWishGuildBbsBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishGuildBbsBuilderLoader, CCBPartsWishGuildBbs,
                                                   CCNodeLoader> {};
