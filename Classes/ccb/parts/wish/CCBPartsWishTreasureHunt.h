// @file A treasure chance inside the wish quest: the banner, the chests, free openings and then
// openings paid with quest points, and the end towards the create challenge or back to the quest.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/WishRecords.h"
#include "Classes/Work/WishWorkDelegate.h"
#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestSelectItemDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasureHuntAnimDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasureHuntFooterDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasurePositionDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

// Declares the node that owns a treasure chance and is the common receiver for its banner, chests,
// footer, popups and requests. The owner sets the number of chests, adds the node to a scene and
// then passes the free openings, either as a new chance or as a resumed one. After that the
// callbacks drive everything, and a few flags carry the state between them: whether free openings
// are left, whether the footer is in and where the player wants to go. The delegate is told when
// the exit animation has ended.
class CCBPartsWishTreasureHuntAnim;
class CCBPartsWishTreasureHuntDelegate;
class CCBPartsWishTreasureHuntFooter;
class CCBPartsWishTreasurePosition;

namespace Work {
class ItemWork;
class WishWork;
}  // namespace Work

// Each opening is one treasure request (kind 298); chests stay disabled from a press until the
// answer's opening has ended. The footer comes in once no free opening is left.
class CCBPartsWishTreasureHunt : public CCNode,
                                 public CCBMemberVariableAssigner,
                                 public Work::WishWorkDelegate,
                                 public CCBPartsWishTreasureHuntAnimDelegate,
                                 public CCBPartsWishTreasurePositionDelegate,
                                 public CCBPartsPopupMasterDelegate,
                                 public CCBPartsWishTreasureHuntFooterDelegate,
                                 public CCBPartsContainerQuestSelectItemDelegate,
                                 public Work::WorkResponseDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishTreasureHunt";
  static constexpr const char* kJingle = "jingle_event_wish_treasure.mp3";
  static constexpr const char* kNoQuepTitle = "クエPがなくなりました";
  static constexpr int kSceneTag = 10;
  static constexpr int kBannerTag = 7;
  // The popups share this node as their receiver, so the tag alone tells the handlers which one
  // was pressed or closed, and these values must stay distinct. kInfoPopupTag has no case in
  // endRemovePopupAnimation, so closing a message changes nothing.
  static constexpr int kItemPopupTag = 3;
  static constexpr int kNoItemPopupTag = 4;
  static constexpr int kEndPopupTag = 6;
  static constexpr int kInfoPopupTag = 8;
  static constexpr int kSceneCreateChallenge = 15002;
  static constexpr int kSceneShop = 10110;
  static constexpr int kShopId = 1;
  // The wishQuestStatusType that ends the chance: openedTreasure then leaves the chests disabled,
  // and leaving skips the question and the end request.
  static constexpr int kStatusOver = 1;
  static constexpr float kTallRatio = 1.7f;
  static constexpr float kTallShift = 32.0f;

  static CCBPartsWishTreasureHunt* create(CCNode* parent, CCBReader* reader);
  CCBPartsWishTreasureHunt();
  // Defined in the .cpp because the unique_ptr members need the complete WishWork and ItemWork
  // types to delete them.
  ~CCBPartsWishTreasureHunt() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void onEnter() override;

  // Needed before the banner's in timeline ends, when the chests are built with this count, and
  // before resumeTreasureHunt, which compares it with the stored rows.
  void setTreasureCount(int count) { m_treasureCount = count; }
  // A new chance with that many free openings.
  void setRemainFreeDraw(int freeOpenings);
  // The quest resumed inside a chance.
  void resumeTreasureHunt(int freeOpenings);
  // The quest-point test of a paid opening, with the configured rate and the player's points.
  static bool enoughQuepForTreasureOpen();

  void wishTreasureAnimationEnded(int kind) override;
  void pressedAnyTreasure(int index) override;
  void openedTreasure() override;
  void cancelTreasureHunt(bool toCreate) override;
  void selectUseItemId(int itemId, int count) override;
  void callbackApiWishQuestTreasureExecute(Work::ApiWishQuestTreasureExecuteParam param) override;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;
  void ApiConnectResponse() override;
  void ApiConnectResponseWithError(CCDictionary* answer) override;
  void ApiConnectFailed() override;
  void ApiConnectRetryError() override;

  // The pointer is used when the banner's out timeline ends, so the receiver must still exist then
  // or have set null here; with null that end goes unreported.
  void setDelegate(CCBPartsWishTreasureHuntDelegate* delegate) { m_delegate = delegate; }
  // Found by kBannerTag under m_animNode on each call; null before the first onEnter.
  CCBPartsWishTreasureHuntAnim* getBanner() const;
  CCBPartsWishTreasurePosition* getChests() const { return m_chests.get(); }
  CCBPartsWishTreasureHuntFooter* getFooter() const { return m_footer.get(); }
  bool isFooterShown() const { return m_footerShown; }
  bool isResumed() const { return m_resumed; }
  const Work::ApiWishQuestTreasureExecuteParam& getLastAnswer() const { return m_answer; }
  Work::WishWork* getWishWork() const { return m_wishWork.get(); }
  // "宝箱チャンスを終了して\n<target>に<verb>ますか？"
  static std::string endQuestion(bool toCreate);

 private:
  void sendExecute(int type);
  void endHunt();
  void setChestsEnabled(bool enabled);
  void openQuepPopup();
  void showInfo(const char* text);
  void footerIn();

  engine::RetainPtr<CCNode> m_animNode;
  engine::RetainPtr<CCNode> m_treasureBase;
  engine::RetainPtr<CCBPartsWishTreasureHuntFooter> m_footer;
  // Null until the banner's in timeline has ended; setChestsEnabled does nothing before that.
  engine::RetainPtr<CCBPartsWishTreasurePosition> m_chests;
  std::unique_ptr<Work::WishWork> m_wishWork;
  std::unique_ptr<Work::ItemWork> m_itemWork;
  CCBPartsWishTreasureHuntDelegate* m_delegate { nullptr };  // not retained
  Work::ApiWishQuestTreasureExecuteParam m_answer;
  int m_eventId { 0 };
  // The chest whose request is under way, or -1 before the first press.
  int m_openingIndex { -1 };
  int m_treasureCount { 0 };
  bool m_resumed { false };
  // Set by footerIn, and keeps openedTreasure from playing the footer's entrance again after each
  // paid opening.
  bool m_footerShown { false };
  bool m_toCreate { false };
  // While true a press skips the quest-point test. It follows the count in each answer: 1 or more
  // gives true, 0 gives false.
  bool m_freeLeft { false };
  bool m_entered { false };
};

class CCBPartsWishTreasureHuntBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishTreasureHuntBuilderLoader, CCBPartsWishTreasureHunt,
                                                   CCNodeLoader> {};
