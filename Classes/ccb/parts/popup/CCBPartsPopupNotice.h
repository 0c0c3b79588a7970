// @file The what's-new popup of the home menu: one row per kind of pending notice, built from the
// new-arrival counts of the last home answer; a tap on a row opens the place that deals with it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/Work/SchoolMapRecords.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupGiftDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupGreetingListDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupNoticeDelegate.h"
#include "libs/webview/ZYWebViewDelegate.h"

class CCDictionary;

// A popup master that is its own delegate.
class CCBPartsPopupNotice : public CCBPartsPopupMaster,
                            public CCBPartsPopupMasterDelegate,
                            public CCBPartsPopupGiftDelegate,
                            public CCBPartsPopupGreetingListDelegate,
                            public ZYWebViewDelegate {
 public:
  static constexpr int kPopupTag = 1000;
  static constexpr int kNoticeCellType = 22;
  static constexpr const char* kTitle = "新着情報";
  static constexpr const char* kNoNotice = "新着情報はありません";

  // The kinds of the notice key table, by index.
  enum NoticeType : int {
    kNoticeNone = 0,
    kNoticeGift = 1,
    kNoticeGreet = 2,
    kNoticeEpisode = 3,
    kNoticeGuildJoinApplication = 4,
    kNoticeGuildInvite = 5,
    kNoticeGuildBbs = 6,
    kNoticeLike = 7,
    kNoticeMessage = 8,
    kNoticeBadge = 9,
    kNoticeNewTalk = 10,
    kNoticeNewTalkVoice = 11,
    kNoticeBeginnerGacha = 12,
    kNoticeDictionaryReward = 13,
    kNoticeBelovedMaxReward = 14,
    kNoticeGuildRoleAppointed = 15,
    kNoticeCharacterMissionClear = 16,
    kNoticeMainMissionClear = 17,
  };

  // What the popup reads and sets of features built apart from it; neutral until they fill it.
  struct Hooks {
    // The guild screens open on the join applications (nothing).
    std::function<void()> showGuildApplications;
    // The kind of guild request the invitation status screen shows (nothing).
    std::function<void(int type)> setGuildRequestType;
    // The greeting screen opens on the received likes (nothing).
    std::function<void()> openGreetingOnLikes;
  };
  static Hooks& hooks();
  static void resetHooks();

  // The kind of a row's "division" in the notice key table; 0 for an unknown one.
  static int noticeType(const std::string& division);
  // The rows for the entries, in their order: counted kinds only with a count, the two mission
  // kinds always.
  static CCArray* noticeRows(const std::vector<Work::NewArrivals>& entries);

  ~CCBPartsPopupNotice() override;
  static CCBPartsPopupNotice* create(CCNode* parent, CCBReader* reader);

  // The master's entry; then the close button, the title, the tag and the list.
  void onEnter() override;
  void setNoticeData();
  void setNoticeDelegate(CCBPartsPopupNoticeDelegate* delegate) { m_noticeDelegate = delegate; }
  CCBPartsPopupNoticeDelegate* getNoticeDelegate() const { return m_noticeDelegate; }
  CCArray* getNoticeRows() const { return m_rows.get(); }

  virtual void getMenuNoticeResponse(CCDictionary* response);
  virtual void getMenuNoticeResponseWithError(CCDictionary* response);
  void menuNoticeConnectionFailed();

  // The gift popup and the greeting list it opened report back.
  void updateNoticeData() override;
  void greetingSearchApiEnd() override;
  void guildActionHistoryApiEnd();

  void endPopupAnimation(CCBPartsPopupMaster* popup) override;
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;
  void pressedHeaderButton(CCBPartsPopupMaster* popup, int tag) override;
  bool getCellTouched(CCBPartsPopupMaster* popup, CCTableView* table, CCTableViewCell* cell) override;
  void infoNewRead() override {}
  void setCheckNew() {}

 private:
  void openNotice(CCDictionary* row);

  engine::RetainPtr<CCArray> m_rows;
  bool m_waiting { false };
  CCBPartsPopupNoticeDelegate* m_noticeDelegate { nullptr };
};

class CCBPartsPopupNoticeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupNoticeBuilderLoader, CCBPartsPopupNotice, CCLayerLoader> {
};
