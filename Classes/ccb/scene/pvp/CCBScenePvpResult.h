// @file Scene 6002, the PvP result: the result list, then a fixed chain of popups each shown once
// (affection up; the season crowns or the PvP event's points and rewards; the win rewards), the
// next matching or the season top from the battle button, and battle-point items.
#pragma once

#include <memory>

#include "Classes/Work/PvpWork/PvpWorkDelegate.h"
#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/common/CCBSceneLayoutOnly.h"
#include "Classes/ccb/parts/cardBeLoved/CCBPartsCardBelovedUpAnimeDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupGiftDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/popup/pvp/CCBPartsContainerPvpSelectItemDelegate.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultContainerDelegate.h"
#include "Classes/core/GameDataRecords.h"

namespace Work {
// Forward declarations are enough here because the members hold these types only through
// unique_ptr; code that calls into them needs their full headers.
class ItemWork;
class PvpWork;
}  // namespace Work

namespace Zorvik {
class CCBPartsPvpResultContainer;
}  // namespace Zorvik

class CCBPartsCardBelovedUpAnime;

// One object is the delegate for its popups, the affection animation, the battle button, the item
// choice and the two kinds of server answer. The popup callbacks carry little more than the popup
// itself, so its tag is what can tell one step of the chain from another. Progress has to live in
// the members or the stored record, because each step ends by returning to the engine and the next
// starts from a callback.
class CCBScenePvpResult : public CCBSceneLayoutOnly,
                          public Zorvik::CCBPartsPvpResultContainerDelegate,
                          public CCBPartsPopupMasterDelegate,
                          public CCBPartsPopupGiftDelegate,
                          public CCBPartsContainerPvpSelectItemDelegate,
                          public CCBPartsCardBelovedUpAnimeDelegate,
                          public Work::PvpWorkDelegate,
                          public Work::WorkResponseDelegate {
 public:
  static constexpr int kSceneId = 6002;
  // The popup tags must stay distinct within this class, or two popups would look the same in the
  // shared callbacks. They mean nothing outside it: 555 is the used-item popup here, while the PvP
  // top gives 555 to its reward popup and 666 to its used-item popup.
  static constexpr int kBelovedTag = 1000;
  static constexpr int kEventPointsTag = 425;
  static constexpr int kEventRewardTag = 1001;
  static constexpr int kGiftTag = 1002;
  static constexpr int kWinRewardTag = 1234;
  static constexpr int kCrownRewardTag = 2001;
  static constexpr int kUnlockedSlotsTag = 2002;
  static constexpr int kCrownGapTag = 2003;
  static constexpr int kItemPopupTag = 444;
  static constexpr int kShopPopupTag = 333;
  static constexpr int kUsedPopupTag = 555;
  static constexpr int kShopScene = 10110;
  static constexpr int kShopType = 1;
  static constexpr int kSeasonTopScene = 6050;
  static constexpr int kSeasonDeckScene = 2250;
  static constexpr int kWinRewardCellType = 19;
  static constexpr const char* kTitle = "対抗戦結果";
  static constexpr const char* kBelovedLimitKey = "PVP_ADD_CARD_BELOVED_POINT_LIMIT_COUNT_PER_DAY";
  static constexpr const char* kCrownGapText =
      "対戦相手との\nクラウン数の差が大きいため、\nクラウンが増加しませんでした。";

  static CCBScenePvpResult* create(CCNode* parent, CCBReader* reader);

  // Constructor and destructor are only declared here, because both may have to destroy the
  // unique_ptr members, which needs the complete ItemWork and PvpWork types. Defining either
  // inline would break files that include this header alone.
  CCBScenePvpResult();
  ~CCBScenePvpResult() override;
  // Registers the result list.
  void onLoadCCB(CCNode* parent, CCBReader* reader) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;
  // Starts the chain.
  void onEnterTransitionDidFinish() override;
  // Deliberately empty override: a back press neither leaves the scene nor interrupts the popup
  // chain.
  void backButtonClicked(CCObject* /*sender*/) override {}

  void battleStartFromResultContainer() override;
  // Reports the choice made inside the item popup; it is separate from the popup's button
  // callbacks, so the choice has to be remembered between the two.
  void selectUseItemId(int itemId, int count) override;
  void endCardBelovedAnime() override;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;
  void endRemoveGiftPopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;
  // The parameter arrives by value, so the handler owns its copy of the answer.
  void getPvpTargetMatchingApiCallback(Work::ApiPvpTargetsMatchingParam param) override;
  void ApiConnectResponse() override;
  void ApiConnectResponseWithError(CCDictionary* answer) override;
  void ApiConnectFailed() override;
  void ApiConnectRetryError() override {}

  // Returns a borrowed pointer; the scene keeps the reference. It is null as long as no container
  // has been bound.
  Zorvik::CCBPartsPvpResultContainer* getContainer() const { return m_container.get(); }
  bool isSeason() const { return m_season; }
  int getSeasonStep() const { return m_seasonStep; }

 private:
  // Returns the record by value, so changes to the result stay local until they are handed to
  // store(). Being static, the pair depends on no state of the scene.
  static Data::PvpGameData storedRecord();
  static void store(const Data::PvpGameData& record);
  // Step 2 on: the season chain, or the PvP event's popups, or the win rewards.
  void continueAfterBeloved();
  void openBelovedPopup();
  void checkSeasonResultPopup();
  void openEventPoints();
  void openEventReward();
  void showRewardPopupView();
  void openGiftBox();
  void openPopup(CCBPartsPopupMaster* popup, int tag);
  void showMessage(const char* text, int tag);

  // RetainPtr holds a reference to each node, so these pointers stay valid even if a node is taken
  // out of the scene tree.
  engine::RetainPtr<Zorvik::CCBPartsPvpResultContainer> m_container;
  engine::RetainPtr<CCNode> m_nodeCardBelovedUp;
  engine::RetainPtr<CCNode> m_nodeSeasonBG;
  engine::RetainPtr<CCBPartsCardBelovedUpAnime> m_belovedAnime;
  std::unique_ptr<Work::ItemWork> m_itemWork;
  std::unique_ptr<Work::PvpWork> m_pvpWork;
  int m_selectedItemId { 0 };
  int m_selectedCount { 0 };
  bool m_season { false };
  int m_seasonStep { 0 };
};

// The loader passes itself as the first template argument, so the base template can work with the
// concrete loader type; the second argument is the class it builds.
class CCBScenePvpResultBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBScenePvpResultBuilderLoader, CCBScenePvpResult, CCLayerLoader> {};
