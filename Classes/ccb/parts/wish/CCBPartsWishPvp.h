// @file The rival panel of the wish quest: both teams, the attacks in three strengths with their
// battle-point tests, the battle-point item and potion popups, the escape, and the attack request.
#pragma once

#include <memory>
#include <vector>

#include "Classes/Work/PvpRecords.h"
#include "Classes/Work/WishRecords.h"
#include "Classes/Work/WishWork.h"
#include "Classes/Work/WishWorkDelegate.h"
#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnimDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/popup/pvp/CCBPartsContainerPvpSelectItemDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpFooterDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsBasicAnim;
class CCBPartsPopupMaster;
class CCBPartsPvpPrepare;
class CCBPartsPvpSeasonPrepare;
class CCBPartsWishPvpDelegate;
class CCBPartsWishPvpFooter;

namespace Work {
class ItemWork;
}  // namespace Work

// The quest scene adds the panel and then hands it the rival with `setPvpInfo`. Attacks that lack
// battle points open the item popup; an item used there is answered first, and only then is the
// attack tried again with the new points. An answered attack changes to the battle replay.
class CCBPartsWishPvp : public CCNode,
                        public CCBMemberVariableAssigner,
                        public CCBPartsBasicAnimDelegate,
                        public Work::WishWorkDelegate,
                        public Work::WorkResponseDelegate,
                        public CCBPartsWishPvpFooterDelegate,
                        public CCBPartsPopupMasterDelegate,
                        public CCBPartsContainerPvpSelectItemDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishPvp";
  static constexpr const char* kBannerLayout = "CCBPartsWishMojiRival";
  static constexpr const char* kBannerTimeline = "show";
  static constexpr const char* kJingle = "jingle_event_wish_questevent.mp3";
  static constexpr const char* kBgm = "bgm_pvp_page.mp3";
  static constexpr const char* kRewardListTitle = "ライバル生徒登場報酬一覧";
  static constexpr const char* kNoItemsTitle = "BPがなくなりました";
  static constexpr const char* kTripleShortTitle = "BPアイテムが足りません";
  static constexpr const char* kPotionTitle = "BPポーションを使用してください";
  static constexpr const char* kBadResultText = "不正なリクエストです。";
  static constexpr const char* kUserDataText = "ユーザーデータが不正なため、再取得します";
  static constexpr int kSceneTag = 12;
  static constexpr int kBannerTag = 888;
  static constexpr int kBannerRewardButton = 9999;
  static constexpr int kRewardListPage = 398;
  static constexpr int kInfoPopupTag = 5;
  static constexpr int kSceneReplay = 15005;
  static constexpr int kSceneShop = 10110;
  static constexpr int kSceneTitle = 2;
  static constexpr int kShopId = 1;
  static constexpr int kStayingError = 29011;
  static constexpr int kSeasonPrepareY = 50;
  static constexpr float kTallShift = 32.0f;

  static CCBPartsWishPvp* create(CCNode* parent, CCBReader* reader);
  CCBPartsWishPvp();
  ~CCBPartsWishPvp() override;
  bool init() override { return CCNode::init(); }
  // Registers the footer's and the prepare part's loaders.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void onEnter() override;

  void setDelegate(CCBPartsWishPvpDelegate* delegate) { m_delegate = delegate; }
  // The rival waiting when the walk resumes, or the one that has just appeared.
  void setPvpInfo(const Work::ApiWishQuestGetParam& param);
  void setPvpInfo(const Work::ApiWishQuestExecuteParam& param);
  // The mini characters of both sides on the prepare part, or none while the mini room is closed.
  void setMinivoth(const Work::PvpTargetUser* rival);

  // The banner's timeline ended.
  void onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) override;
  // The banner's button tagged 9999 opens the reward list.
  void pressedBannerReward(CCObject* sender, CCControlEvent event);

  void pressedAttack(WishCommon::eWishPvpExecuteType type) override;
  void pressedEscape() override;
  void selectUseItemId(int itemId, int count) override;

  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;

  void callbackApiWishQuestPvpExecute(Work::ApiWishQuestPvpExecuteParam param) override;
  void callbackWishError(int code, std::string message) override;
  void ApiConnectResponse() override;
  void ApiConnectResponseWithError(CCDictionary* answer) override;
  void ApiConnectFailed() override;
  void ApiConnectRetryError() override;

  CCBPartsPvpPrepare* getPrepare() const { return m_prepare.get(); }
  CCBPartsPvpSeasonPrepare* getSeasonPrepare() const { return m_seasonPrepare.get(); }
  CCBPartsWishPvpFooter* getFooter() const { return m_footer.get(); }
  CCBPartsBasicAnim* getBanner() const;
  bool isSeason() const { return m_season; }
  int getTargetUserId() const { return m_targetUserId; }
  int getExecuteType() const { return m_executeType; }
  Work::WishWork* getWishWork() const { return m_wishWork.get(); }

 private:
  template <class Param>
  void takeRival(const Param& param);
  void requestWishPvp(const std::vector<Work::WishPvpConsumedItem>& items);
  void createBPSelectPopup(int type);
  void createTripleFullAttackPopup();
  void useSelectedItem(CCBPartsPopupMaster* popup);
  void showInfo(const char* text);

  engine::RetainPtr<CCBPartsPvpPrepare> m_prepare;
  engine::RetainPtr<CCBPartsWishPvpFooter> m_footer;
  engine::RetainPtr<CCNode> m_animNode;
  engine::RetainPtr<CCBPartsPvpSeasonPrepare> m_seasonPrepare;
  std::unique_ptr<Work::WishWork> m_wishWork;
  std::unique_ptr<Work::ItemWork> m_itemWork;
  CCBPartsWishPvpDelegate* m_delegate { nullptr };  // not retained
  std::vector<Work::WishPvpConsumedItem> m_consumedItems;
  Work::PvpTargetUser m_rival;
  int m_eventId { 0 };
  int m_targetUserId { 0 };
  int m_executeType { 0 };
  int m_rivalPower { 0 };
  int m_wins { 0 };
  int m_losses { 0 };
  bool m_season { false };
  bool m_entered { false };
};

class CCBPartsWishPvpBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishPvpBuilderLoader, CCBPartsWishPvp, CCNodeLoader> {};
