// @file The casino hall (scene 24000): chips, best score and totals, the jackpot, a dealer with lines, the open games and their tables.
#pragma once

#include <string>

#include "Classes/Work/CasinoWork/CasinoWork.h"
#include "Classes/Work/CasinoWork/CasinoWorkDelegate.h"
#include "Classes/Work/CharacterWork.h"
#include "Classes/Work/CharacterWorkDelegate.h"
#include "Classes/Work/ShopWork.h"
#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/parts/casino/CCBPartsCasinoBetNode.h"
#include "Classes/ccb/parts/casino/CCBPartsCasinoGameButton.h"
#include "Classes/ccb/parts/casino/CCBPartsItemBuyCell.h"
#include "Classes/ccb/parts/common/CCBPartsCommonCharaDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/container/CCBPartsShopListContainerDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapFooterDelegate.h"
#include "data/master/casino/MCasino.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

// Declares the casino hall and the state that steers it. The screen is the delegate of almost
// everything it shows: game button, table list, footer, dealer, shop, purchase cells, popups and
// its own timelines all report to it. Server answers come back through three work objects, one
// each for the casino, the dealer's pictures and the chip purchase. A few plain members, namely
// the view type, the chosen game, the shop flag and the article to buy, connect a press with the
// timeline or answer that follows it later.
class CCBAnimationManager;
class CCBPartsCharaBalloon;
class CCBPartsCommonChara;
class CCBPartsSchoolMapHeader;
class CCLabelTTF;
class CCScrollView;

// View 1 lists the open games, view 2 the tables of the chosen one; the shop menu lies over
// either. Coming back from poker opens on the table list of the game played. Choosing a table
// hands the game and table to the poker screen through `Data::CasinoGameData`.
class CCBSceneCasinoTop : public CCLayer,
                          public CCBSelectorResolver,
                          public CCBMemberVariableAssigner,
                          public CCBAnimationManagerDelegate,
                          public CCBPartsCasinoGameButtonDelegate,
                          public CCBPartsCasinoBetNodeDelegate,
                          public Work::CasinoWorkDelegate,
                          public CCBPartsCommonCharaDelegate,
                          public CCBPartsSchoolMapFooterDelegate,
                          public CCBPartsShopListContainerDelegate,
                          public CCBPartsItemBuyCellDelegate,
                          public Work::WorkResponseDelegate,
                          public Work::CharacterWorkDelegate,
                          public CCBPartsPopupMasterDelegate {
 public:
  // The shop menu is not a view of its own; m_shopMenuOpen records it beside the view type.
  enum eViewType { kViewGameList = 1, kViewTableList = 2 };
  static constexpr int kSceneId = 24000;
  // Must match CCBSceneCasinoPoker::kSceneId, which is defined separately.
  static constexpr int kSceneIdPoker = 24001;
  static constexpr int kSceneIdSchoolMap = 5000;
  static constexpr int kSceneIdHome = 1000;
  // Has a second use: setGameList looks for this tag in the scroll container to see whether the
  // button is already there.
  static constexpr int kGameButtonTag = 300;
  static constexpr int kHelpWebKind = 372;
  static constexpr const char* kPlaceName = "プレジャータウン";
  static constexpr const char* kHelpTitle = "ヘルプ";
  // The key under which the first automatic help page is remembered. Changing it makes the page
  // open by itself again for everyone.
  static constexpr const char* kHelpShownKey = "casinoHelpWebView";
  static constexpr const char* kDealerAction = "CenterToLeft";
  // Used both to load the chip articles and to send the purchase, so the list and the order refer
  // to the same shop.
  static constexpr int kShopTypeChip = 5;
  // Set on the popup in the running scene, not on a child of this screen, so it has to stay
  // distinct from other tags used at that level, such as kConfirmPopupTag.
  static constexpr int kBuyPopupTag = 2;
  static constexpr int kConfirmPopupTag = 900;
  // This tag and the next must match the tags of two labels in the chip cell's layout; if they
  // differ, the labels keep the text of the layout.
  static constexpr int kChipCellMessageTag = 600;
  static constexpr int kChipCellCoinTag = 800;

  static CCBSceneCasinoTop* create(CCNode* parent, CCBReader* reader);
  ~CCBSceneCasinoTop() override;

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  void onExit() override;
  // Menu items get no handler; the hall's buttons are controls and all go through "pressed:".
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  // Can also be called directly by playTimeline, so it must not assume that an animation has
  // really run.
  void completedAnimationSequenceNamed(const char* name) override;

  // Tags: 100 the shop menu, 200 the chip purchase, 400 back to the game list (view 2), 500 the help page.
  void pressed(CCObject* sender, CCControlEvent event);
  void pressedGameSelectButton(int casinoGameId, ZelvothCommon::eCasinoGameType gameType) override;
  void pressedBetNode(int casinoGameTableId) override;
  void footerBtnClicked(CCBPartsSchoolMapFooter::eFOOTER_ACTION action) override;

  void callbackApiCasinoTop(Work::ApiCasinoTopParam param) override;
  void callbackApiError(int code, std::string message) override;
  void endCharaDL(bool success) override;
  // The dealer's files have been fetched (or failed): the dealer is shown either way.
  void callBackDownloadCharacterListComplete() override;
  // An exchange or purchase changes the chips, so the numbers are read again.
  void completeBuyItem() override { setUserStatus(); }

  // ---- the chip purchase ----
  void pressedBuyCell(int articleId, CCBPartsItemBuyCell* cell) override;
  // Reacts only to the popup tagged kConfirmPopupTag, whatever other popup has this screen as its
  // delegate.
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void ApiConnectResponse() override;
  void ApiConnectResponseWithError(CCDictionary* answer) override;
  void ApiConnectFailed() override;
  void ApiConnectRetryError() override;

  // During a change of view this already gives the view being moved to, not the one still leaving.
  int getViewType() const { return m_viewType; }
  int getCasinoGameId() const { return m_casinoGameId; }
  bool isShopMenuOpen() const { return m_shopMenuOpen; }
  // Filled by onEnter; before that it is a zeroed record.
  const MCasino& getDealer() const { return m_dealer; }
  CCBPartsCharaBalloon* getBalloon() const { return m_balloon.get(); }
  CCBPartsCommonChara* getDealerChara() const { return m_chara.get(); }
  CCNode* getChipNode() const { return m_chipNode.get(); }
  CCNode* getJackPotNode() const { return m_jackPotNode.get(); }
  CCNode* getContainerNode() const { return m_containerNode.get(); }
  CCNode* getShopScrollNode() const { return m_shopScrollNode.get(); }
  CCScrollView* getGameScrollView() const { return m_gameScrollView.get(); }
  CCLabelTTF* getHighScoreLabel() const { return m_highScoreLabel.get(); }
  CCLabelTTF* getTotalChipLabel() const { return m_totalChipLabel.get(); }
  CCBPartsSchoolMapFooter* getFooter() const { return m_footer.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  // Safe to repeat, since it only reads and displays. Labels that the layout lacks are skipped.
  void setUserStatus();
  void setGameList();
  // Throws away the previous table list and builds a new one, even for the same game.
  void setBetGameList(int casinoGameId);
  // Flips between the two views and also changes the dealer's lines and the footer, so callers
  // should not set m_viewType themselves.
  void toggleShowType();
  void showBalloonLines(ZelvothCommon::eCasinoDisplayType displayType);
  // Fetches the dealer's stand image first when it is not on the device, then shows the dealer.
  void loadDealer();
  void showDealer();
  void showChipShopView();
  // The purchase popup of the chip articles; `reopen` replaces the open one.
  void showChipBuyPopoup(bool reopen);
  // The shared end of all the failure callbacks: hides the loading indicator, then shows the text.
  void showPurchaseFailure(const std::string& text);
  void openHelp();
  void playTimeline(const char* name);

  // A plain pointer taken from the reader, not retained like the members below. It is null if the
  // layout brought no manager, and playTimeline then treats each timeline as finished.
  CCBAnimationManager* m_animationManager { nullptr };
  Work::CasinoWork m_work;
  engine::RetainPtr<CCNode> m_downNode;
  engine::RetainPtr<CCNode> m_downNode2;
  engine::RetainPtr<CCNode> m_upNode;
  engine::RetainPtr<CCNode> m_upNode2;
  engine::RetainPtr<CCBPartsCharaBalloon> m_balloon;
  engine::RetainPtr<CCNode> m_charaNode;
  engine::RetainPtr<CCNode> m_chipNode;
  engine::RetainPtr<CCNode> m_containerNode;
  engine::RetainPtr<CCScrollView> m_gameScrollView;
  engine::RetainPtr<CCLabelTTF> m_highScoreLabel;
  engine::RetainPtr<CCNode> m_jackPotNode;
  engine::RetainPtr<CCBPartsSchoolMapFooter> m_footer;
  engine::RetainPtr<CCBPartsSchoolMapHeader> m_header;
  engine::RetainPtr<CCNode> m_shopScrollNode;
  engine::RetainPtr<CCLabelTTF> m_totalChipLabel;
  // Not bound from the layout but created by showDealer. Being non-null is the sign that the
  // dealer is already there.
  engine::RetainPtr<CCBPartsCommonChara> m_chara;
  // Also made in code, one for each chosen game, and replaced by setBetGameList.
  engine::RetainPtr<CCBPartsCasinoBetNode> m_betNode;
  Work::ShopWork m_shopWork;
  Work::CharacterWork m_characterWork;
  // True from the request for the dealer's files until its completion, so that another hall answer
  // does not start a second download.
  bool m_dealerDownloading { false };
  // Carries the article from the tap on its cell to the confirmation, because the popup passes
  // back only itself.
  int m_articleId { 0 };
  int m_casinoId { 1 };
  // 0 means no game is chosen. On entry this alone decides the view: 0 opens the game list,
  // anything else the tables of that game.
  int m_casinoGameId { 0 };
  int m_viewType { kViewGameList };
  // While true, the footer's back button closes the shop menu before it does anything else.
  bool m_shopMenuOpen { false };
  // Picked once in onEnter and then used for the pictures, the face and the lines, so that they
  // all belong to the same character.
  MCasino m_dealer {};
};

// Like the other builder loaders, it names itself as the first argument, which ties the shared
// base to this screen's own type.
class CCBSceneCasinoTopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneCasinoTopBuilderLoader, CCBSceneCasinoTop, CCLayerLoader> {};
