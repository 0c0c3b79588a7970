// @file The student-card detail page: art, rarity, name, bond, level and growth, offence and
// defence with their bond bonuses, battle and support skills, the cost of each converge step,
// the exchange tickets and the lock button. It is also the result page of the growth screens.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/PvpWork/PvpDeckWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/work/CompleteCardData.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsCardDetailOwner;
class CCBPartsCardFull;
class CCBPartsCardSkillDetail;
class CCBPartsGaugeBarSprite;
class CCBPartsGaugeCardBeloved;
class CCBPartsPopupMaster;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

namespace Work {
class PvpDeckWork;
}

// GL thread only. The card comes from the card-detail hand-over record or from the caller's
// card id; the results from the growth answers the game-data manager holds. The lock state is
// the lock sprite's tag (1 locked, 0 free); a lock request in flight is marked only by the
// disabled lock button.
class CCBPartsCardDetail : public CCNode,
                           public CCBSelectorResolver,
                           public CCBMemberVariableAssigner,
                           public Work::PvpDeckWorkDelegate {
 public:
  enum ECardDetailType : int {
    TYPE_NORMAL = 0,
    TYPE_ENHANCE_RESULT = 1,
    TYPE_EVOLUTION_RESULT = 2,
    TYPE_CONVERGE_RESULT = 3,
    TYPE_PRESENT_RESULT = 4,
  };

  static constexpr const char* kLayout = "CCBPartsCardDetail";
  static constexpr const char* kSupportBackground = "ui_enhance_result_bg_004.png";
  static constexpr const char* kNoBattleSkillText = "所持していません";
  static constexpr const char* kNoLevelText = "ー";
  static constexpr int kCostSteps = 6;
  static constexpr int kCostLabelTag = 10;
  static constexpr int kMaxConvergeCount = 5;
  // The result scenes, whose page a lock change does not refresh.
  static constexpr int kResultScenes[] = { 2002, 2102, 18001, 19001 };

  static CCBPartsCardDetail* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsCardDetail"; null when it cannot be read.
  static CCBPartsCardDetail* createFromCCB();
  ~CCBPartsCardDetail() override;

  bool init() override;
  void onEnter() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Fills the page from the hand-over card for the screen of `type`.
  void setCardDetailData(ECardDetailType type);
  // Fills the page for a master card at one stage: maximum or initial offence and defence.
  void setCardDetailData(int cardId, int limitBreakCount, bool showMaxStatus);
  void showChangeTicket(bool show);
  void setProtect(int protect);
  bool isProtect() const;

  // "pressedProtect:": sends the other lock state of the shown card.
  void pressedProtect(CCObject* sender, CCControlEvent event);
  // "closeUpBtnClicked:": the card art in a full-size popup.
  void closeUpBtnClicked(CCObject* sender, CCControlEvent event);

  // The close-up popup of a card (by user card id, or by card id and stage when the id is
  // empty), not yet added to a scene; null when the popup layout cannot be read.
  static CCBPartsPopupMaster* createCloseUpPopup(const std::string& userCardId, int cardId, int limitBreakCount);

  void createSupportSkillView(int supportSkillId, int convergeCount, const char* bgImage, const char* bgResultImage);
  void setHasNotSupportSkillView(const char* bgImage, const char* bgResultImage);
  void setCostDownNode(Data::CompleteCardData card);

  void ApiCallBackCardProtect(std::vector<Work::UserCard> cards) override;
  void ApiCallBackErrorCardProtect() override;
  // A failed connection: the lock button works again and the lock stays as it was.
  void onApiConnectFailed() override;

  const std::string& getUserCardId() const { return m_userCardId; }
  CCLabelTTF* label(const char* member) const;
  CCSprite* sprite(const char* member) const;
  CCNode* node(const char* member) const;
  CCBPartsCardSkillDetail* getSkillDetail() const { return m_skillDetail; }
  CCControlButton* getProtectButton() const { return m_protectButton.get(); }
  CCBPartsCardFull* getCardFull() const { return m_cardFull.get(); }
  CCBPartsGaugeCardBeloved* getBelovedGauge() const { return m_belovedGauge.get(); }
  CCBPartsGaugeBarSprite* getGrowthGauge() const { return m_growthGauge.get(); }
  CCNode* getCostDownNode() const { return m_costDownNode.get(); }

 private:
  struct Bound;

  CCBPartsCardDetailOwner* owner() const;
  void fillCommon(const Data::CompleteCardData& card);
  void fillPlain(const Data::CompleteCardData& card, ECardDetailType type);
  void fillGrowthResult(const Data::CompleteCardData& card, ECardDetailType type);
  void showBeforeAfter(CCLabelTTF* before, CCLabelTTF* after, CCLabelTTF* bonus, int from, int to, int bonusValue);
  void showOwnedSkillLevel(const Data::CompleteCardData& card);
  void fillSupport(const Data::CompleteCardData& card, ECardDetailType type, const char* bgImage,
                   const char* bgResultImage, const char* bgWithoutImage, const char* bgResultWithoutImage);
  void fillMasterSupport(const Data::CompleteCardData& card);
  void showSkillDetail(const Data::CompleteCardData& card);
  void showBackgrounds(const char* bgImage, const char* bgResultImage);
  void hideTickets();
  void enableProtectButton();

  std::unique_ptr<Bound> m_bound;
  engine::RetainPtr<CCBPartsCardFull> m_cardFull;
  engine::RetainPtr<CCBPartsGaugeCardBeloved> m_belovedGauge;
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_growthGauge;
  engine::RetainPtr<CCControlButton> m_protectButton;
  engine::RetainPtr<CCNode> m_skillDetailHolder;
  engine::RetainPtr<CCNode> m_costDownNode;
  CCBPartsCardSkillDetail* m_skillDetail { nullptr };  // a child of the holder
  std::unique_ptr<Work::PvpDeckWork> m_protectWork;
  std::string m_userCardId;
  int m_cardId { 0 };
  int m_limitBreakCount { 0 };
};

class CCBPartsCardDetailBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCardDetailBuilderLoader, CCBPartsCardDetail, CCNodeLoader> {};
