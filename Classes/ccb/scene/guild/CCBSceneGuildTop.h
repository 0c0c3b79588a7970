// @file The guild top (scene 12000): the player's own guild (card, investment button, banner, activity and rankings) or another guild's public page with the actions that fit and its facilities.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/GuildWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildEquipmentListCellDelegate.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildInvestButtonDelegate.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildTopBottomDelegate.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildTopTopDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/scene/guild/GuildBanner.h"
#include "Classes/ccb/scene/guild/GuildTopRules.h"
#include "data/master/shop/MShopArticle.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

// Declares one scene layer that is the layout's resolver, the delegate of Work::GuildWork and the
// delegate of the cards, cells and popups it shows. Player actions and request answers therefore
// both arrive as overrides on the same object. What is shown depends on state kept between those
// calls: the last record, the shown guild's id and a few flags that start out false. The parts are
// stacked in a scroll view, and a part that changes height goes through relayout, which relies on
// a saved offset.
class CCBPartsGuildEquipmentListCell;
class CCBPartsGuildInvestButton;
class CCBPartsGuildTopBottom;
class CCBPartsGuildTopTop;
class CCBPartsInnerHeader;
class CCScrollView;

namespace Work {
class GuildWork;
}

// CCLayer has to stay the CCObject side of this class. Each delegate base sits at its own address
// inside the object, so a CCObject pointer must be turned into a delegate pointer with a proper
// C++ cast, never by way of void*.
class CCBSceneGuildTop : public CCLayer,
                         public CCBSelectorResolver,
                         public CCBMemberVariableAssigner,
                         public Work::GuildWorkDelegate,
                         public CCBPartsGuildTopBottomDelegate,
                         public CCBPartsPopupMasterDelegate,
                         public CCBPartsInnerHeaderDelegate,
                         public CCBPartsGuildTopTopDelegate,
                         public CCBPartsGuildInvestButtonDelegate,
                         public CCBPartsGuildEquipmentListCellDelegate {
 public:
  static constexpr const char* kTitle = "サークル";
  static constexpr const char* kHelpTitle = "施設について";
  static constexpr int kSceneIdHome = 1000;
  static constexpr int kSceneIdProfile = 1003;
  // The same number as GuildFeature::kSceneIdGuildTop, whose intercept row catches changes to this
  // scene; the two constants must stay equal.
  static constexpr int kSceneIdGuildTop = 12000;
  static constexpr int kSceneIdInvest = 12008;
  // Compared with a sender's tag, so it has nothing to do with kSceneIdHome although both are
  // 1000; changing one does not call for changing the other.
  static constexpr int kInvestButtonTag = 1000;
  static constexpr int kGoHomeCode = 23715;
  // Taken from GuildBanner, so a new type is entered there and follows here by itself.
  static constexpr int kBannerInstallationType = GuildBanner::kInstallationType;
  static constexpr int kHelpWebKind = 369;
  static constexpr int kHelpPopupTag = 9988;
  static constexpr int kHelpSizeType = 2;
  static constexpr int kGuildShopType = 11;
  static constexpr float kWidth = 320;
  static constexpr float kPaneGap = 5;
  // Width and height are plain literals equal to GuildBanner::kWidth and GuildBanner::kHeight, so
  // a new banner size has to be entered in both places.
  static constexpr float kBannerWidth = 320;
  static constexpr float kBannerHeight = 80;

  static CCBSceneGuildTop* create(CCNode* parent, CCBReader* reader);
  CCBSceneGuildTop();
  ~CCBSceneGuildTop() override;

  // Adds no content of its own, because the layout's nodes are handed over only afterwards,
  // through onAssignCCBMemberVariable.
  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  void onExit() override;
  // No menu item of the layout gets a handler from this scene; its buttons are resolved as
  // controls by the next method.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  // Returns whether the name was taken, as the layout reader expects from an assigner. A name used
  // here has to match the one in the layout, or the field stays empty.
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // "buttonClicked:": the investment screen for the sender tagged 1000.
  void buttonClicked(CCObject* sender, CCControlEvent event = 0);
  void backButtonClicked(CCObject* sender) override;

  // The guild's answers.
  void getTopRequestSuccessCallback(Work::ApiGuildTopParam top) override;
  void getMembersHistoryCallback(std::vector<Work::GuildMemberHistory> history) override;
  void getMembersCallback(Work::ApiGuildMemberGet members) override;
  void getMemberLeaveCallback(IGuildMember member) override;
  void requestMemberAppllicationCallback(Work::ApiGuildMemberApplicationRequest application) override;
  void deleteMemberApplicationCallback(IUserGuildJoinApplication application) override;
  void getGuildInviteRefuseRequestResponseCallback() override;
  void guildWorkRequestErrorCallback(int status, std::string message) override;

  // The upper card's actions, confirmed by the player.
  void applyToGuild(bool joinsAtOnce) override;
  void rejectApplication() override;
  void cancelInvited() override;

  // The lower pane.
  void quitGuild() override;
  void requestMembersHistory() override;
  void requestPowerRankingData() override;
  void resetNodePosition() override;
  void setCurrentScrollPosition() override;
  void pressedInfoButton(CCObject* sender) override;

  // The facility list of another guild's page.
  void equipmentPageChanged(int page) override;
  void equipmentLaidOut() override;
  void pressedEquipmentInfoButton(CCObject* sender) override;

  // Closing an answer's popup opens the guild top again, or home after code 23715.
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;

  // Refers to the scene's own string, so a caller that outlives the scene or needs the earlier
  // value has to copy it.
  const std::string& getShownGuildId() const { return m_shownGuildId; }
  bool isOwnGuildView() const { return m_ownView; }
  bool goesHome() const { return m_goHome; }
  // This getter and the node getters below lend a pointer that the scene's own fields keep alive.
  // A pointer is null as long as its part has not been made, so callers check it first.
  CCBPartsGuildTopTop* getTopCard() const { return m_top.get(); }
  CCBPartsGuildTopBottom* getBottomPane() const { return m_bottom.get(); }
  CCBPartsGuildInvestButton* getInvestButton() const { return m_investButton.get(); }
  CCBPartsGuildEquipmentListCell* getEquipmentCell() const { return m_equipment.get(); }
  // Null is an ordinary result here: GuildBanner::firstButton gives no button when no enabled
  // banner has its image on disk.
  CCNode* getBanner() const { return m_banner.get(); }
  CCScrollView* getScrollView() const { return m_scrollView.get(); }
  CCNode* getContainer() const { return m_container.get(); }
  CCBPartsInnerHeader* getInnerHeader() const { return m_innerHeader.get(); }

 private:
  void showOwnGuild();
  void showOtherGuild(const Work::ApiGuildTopParam& top);
  void makeBanner();
  // Stacks the nodes bottom-up (the first lowest) in a new scroll view showing the top.
  void stack(const std::vector<std::pair<CCNode*, float>>& bottomUp);
  // Moves the content up by the growth of a part and restores the saved offset.
  void relayout(float growth);
  void answerPopup(const char* button, const std::string& text);
  void openHelp();
  void forceLoadingOff();

  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCNode> m_header;
  engine::RetainPtr<CCNode> m_footer;
  engine::RetainPtr<CCNode> m_scrollNode;
  engine::RetainPtr<CCScrollView> m_scrollView;
  engine::RetainPtr<CCNode> m_container;
  engine::RetainPtr<CCBPartsGuildTopTop> m_top;
  engine::RetainPtr<CCBPartsGuildTopBottom> m_bottom;
  engine::RetainPtr<CCBPartsGuildInvestButton> m_investButton;
  engine::RetainPtr<CCBPartsGuildEquipmentListCell> m_equipment;
  engine::RetainPtr<CCNode> m_banner;
  // GuildWork is only forward declared here, and unique_ptr needs the full type to delete it. The
  // constructor and destructor must therefore be defined where GuildWork.h is included, not
  // defaulted in this header.
  std::unique_ptr<Work::GuildWork> m_work;

  Work::ApiGuildTopParam m_record;
  std::string m_shownGuildId;
  bool m_ownView { false };
  bool m_goHome { false };
  bool m_joinsAtOnce { false };
  bool m_backToProfile { false };
  // The offset relayout puts back. It has to be saved before a part changes its height, otherwise
  // the view jumps to an older position, or to 0 if none was saved.
  float m_savedOffset { 0 };
  float m_equipmentHeight { 0 };
  GuildTopRules::RankingCollector m_ranking;
  std::vector<MShopArticle> m_articles;
  std::vector<MShopArticle> m_facilities;
};

// Passes itself to the base template so that the base knows the concrete loader type.
// GuildFeature::registerFeature registers it under the name "CCBSceneGuildTop".
class CCBSceneGuildTopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGuildTopBuilderLoader, CCBSceneGuildTop, CCLayerLoader> {};
