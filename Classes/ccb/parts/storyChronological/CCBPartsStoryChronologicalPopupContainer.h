// @file The content of the chronology popup: an entry's stories in rows, and the flows that play
// a story, use a story ticket and buy one.
#pragma once

#include <memory>
#include <vector>

#include "Classes/Work/StoryRecords.h"
#include "Classes/Work/StoryWorkRecords.h"
#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/storyChronological/CCBPartsStoryChronologicalPopupCellDelegate.h"
#include "data/master/story/MChronologicalStory.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCTableView.h"

namespace Work {
// Declares the popup content that acts at once as table source, row delegate, popup delegate and
// receiver of request answers. The owner fills the rows with one of the two setDataInfo methods
// and then adds the container to a scene, where the table is built. From then on control returns
// through callbacks, so the state of an unfinished ticket use or purchase lives in the members. A
// single pending novel and a single request state are kept, so the flow handles one story at a
// time.
class ItemWork;
class ShopWork;
}  // namespace Work

class CCBPartsStoryChronologicalPopupContainer : public CCLayer,
                                                 public CCBSelectorResolver,
                                                 public CCBMemberVariableAssigner,
                                                 public CCBAnimationManagerDelegate,
                                                 public CCTableViewDelegate,
                                                 public CCTableViewDataSource,
                                                 public CCBPartsPopupMasterDelegate,
                                                 public CCBPartsStoryChronologicalPopupCellDelegate,
                                                 public Work::WorkResponseDelegate {
 public:
  // Says which request is awaiting its answer; kRequestNone means that an arriving success is
  // ignored.
  enum RequestState { kRequestNone = 0, kRequestTicketUse = 1, kRequestTicketBuy = 2 };
  // The row is as wide as the content, 270, so the table scrolls vertically. Banner images are
  // scaled to this width.
  static constexpr float kRowWidth = 270, kRowHeight = 66, kBannerHeight = 101;
  // Equal to kTagPlay without a clash: this tag is searched among a table cell's children, the
  // popup tags on the running scene.
  static constexpr int kRowTag = 101;
  // Item id of the story ticket, used both to look up the held count and to name the item being
  // used.
  static constexpr int kTicketItemId = 60002;
  // The values must differ from one another, because endRemovePopupAnimation chooses the next step
  // by tag alone.
  static constexpr int kTagPlay = 101, kTagTicketUse = 102, kTagTicketBuy = 103, kTagBuyConfirm = 104,
                       kTagPlayAfterBuy = 105, kTagCannotBuy = 106, kTagChronologyPopup = 100;
  static constexpr int kSceneIdChronology = 17002;
  static constexpr int kSceneIdNovel = 150;
  static constexpr const char* kPlayText = "ストーリーを再生します。\nよろしいですか？";
  static constexpr const char* kQuestNotYet = "メインクエストを進めると\n読むことができます。";
  static constexpr const char* kMissionNotYet = "メインミッションを進めると\n読むことができます。";
  static constexpr const char* kBoughtText = "ストーリーチケットを交換しました。\nストーリーを再生しますか？";
  static constexpr const char* kBuyFailed = "購入に失敗しました。";
  static constexpr const char* kConnectFailed = "通信に失敗しました。";

  ~CCBPartsStoryChronologicalPopupContainer() override;
  static CCBPartsStoryChronologicalPopupContainer* create(CCNode* parent, CCBReader* reader);
  // A container of the popup's content size (270 × 300), not read from a layout.
  static CCBPartsStoryChronologicalPopupContainer* create();

  bool init() override;
  void onEnter() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  // Nothing is bound from a layout; the table is created in code in onEnter.
  bool onAssignCCBMemberVariable(CCObject* /*target*/, const char* /*name*/, CCNode* /*node*/) override { return false; }
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // Both before the container enters the scene.
  void setDataInfoFromMainStory(const MChronologicalStory& entry);
  // The id selects the master entry, and the answer supplies the event's stories. Earlier rows are
  // dropped even if the id is unknown.
  void setDataInfoFromEventStory(const Work::APIEventStoryGetParam& answer, int chronologicalId);

  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  void scrollViewDidScroll(CCScrollView* /*view*/) override {}
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}
  void tableCellTouched(CCTableView* table, CCTableViewCell* cell) override;

  // The popup's tag, not its content, decides what follows.
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;
  void chronologicalPopupCellDelegatePressedStoryButton(CCObject* cell, int index) override;

  void ApiConnectResponse() override;
  void ApiConnectResponseWithError(CCDictionary* answer) override;
  void ApiConnectFailed() override;
  void ApiConnectRetryError() override;

  // Out-of-range indices are ignored, so callers need not check them.
  void selectIndex(int row, int storyIndex);
  void novelValidationPopup(int novelId);
  void novelNotActivePopup(const char* text);
  void ticketUseValidation();
  void ticketBuy();
  void ticketBuyValidation(const std::string& itemName);
  void ticketBuyCompUseValidation();
  // Updates the local rows after a ticket was accepted, so the list need not be requested again.
  void novelUseTicketComp(int novelId);
  std::vector<unsigned int> novelList(int novelId) const;
  void novelStart(int novelId, int chronologicalId);

  // The reference is to the live list, which the setDataInfo methods replace and
  // novelUseTicketComp passes on for opening.
  const std::vector<Work::ChronologicalDataInfo>& getRows() const { return m_rows; }
  CCTableView* getTableView() const { return m_tableView.get(); }
  // 0 means that no story is waiting for an answer.
  int getPendingNovelId() const { return m_pendingNovelId; }
  int getRequestState() const { return m_requestState; }
  int getShopType() const { return m_shopType; }
  int getShopArticleId() const { return m_shopArticleId; }
  // Stays 0 until the player accepts the purchase popup.
  int getBuyCount() const { return m_buyCount; }

 private:
  void addPopup(CCBPartsPopupMaster* popup, int tag);
  void sendTicketUse();
  void clearPurchase();
  void closeChronologyPopup();

  // Null until the first onEnter, so methods that may run earlier test it.
  engine::RetainPtr<CCTableView> m_tableView;
  // The entry on show; its id is stored as last read when a novel starts.
  MChronologicalStory m_entry;
  std::vector<Work::ChronologicalDataInfo> m_rows;
  int m_pendingNovelId { 0 };
  int m_requestState { kRequestNone };
  // ItemWork and ShopWork are just declared in this header, so the destructor has to be defined
  // where their full types are known.
  std::unique_ptr<Work::ItemWork> m_itemWork;
  std::unique_ptr<Work::ShopWork> m_shopWork;
  // Type and article of the offer, kept from ticketBuy until the purchase request is sent.
  int m_shopType { 0 };
  int m_shopArticleId { 0 };
  int m_buyCount { 0 };
  // The purchase panel of the open purchase popup (kept to read the chosen count).
  engine::RetainPtr<CCNode> m_buyContainer;
};

// Based on CCLayerLoader because the container is a CCLayer, unlike the rows, which are plain
// nodes.
class CCBPartsStoryChronologicalPopupContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsStoryChronologicalPopupContainerBuilderLoader,
                                                   CCBPartsStoryChronologicalPopupContainer, CCLayerLoader> {};
