// @file The material view of the rival battle result: the won materials dropping into a grid of
// seven to a row, the bonus banners between the ordinary and the bonus materials, the card's
// beloved-up presentation, a skip, and the buttons to go on.
#pragma once

#include <memory>

#include "Classes/Work/CardGrowthRecords.h"
#include "Classes/ccb/parts/cardBeLoved/CCBPartsCardBelovedUpAnimeDelegate.h"
#include "Classes/ccb/parts/cardBeLoved/CCBPartsCardBelovedUpAnimeZvDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/wish/WishPvpMaterialDrops.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

namespace Work {
// Presents the outcome of a rival battle as a layout-driven node that listens to everything it
// starts. Loading the layout binds the nodes, and entering fills the view from the battle result.
// From then on, ends of timelines, beloved-up presentations and the popup decide when the next
// stage begins. The stages share the current timeline index, the drops object and the stored
// beloved-up result. The delegate hears of the next button and of the end of the closing timeline.
struct ApiWishQuestPvpExecuteParam;
}  // namespace Work

class CCBAnimationManager;
class CCBPartsScrollTemplateView;
class CCBPartsWishPvpResultGetMaterialDelegate;
class CCControlButton;
class CCSprite;

// Filled on entering from the rival battle of the wish hand-over record; the drops start when
// the "in" timeline (or the beloved-up popup after it) has ended.
class CCBPartsWishPvpResultGetMaterial : public CCNode,
                                         public CCBSelectorResolver,
                                         public CCBMemberVariableAssigner,
                                         public CCBAnimationManagerDelegate,
                                         public CCBPartsCardBelovedUpAnimeDelegate,
                                         public CCBPartsCardBelovedUpAnimeZvDelegate,
                                         public CCBPartsPopupMasterDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishPvpResultGetMaterial";
  // The values are explicit because they are also used as plain ints: timelineName takes an int
  // and m_animType stores one. Renumbering an entry therefore changes which timeline an index
  // means.
  enum eAnimType { kIn = 0, kLoop = 1, kBonus = 2, kInEffects = 3, kOut = 4, kBonusOut = 5, kNone = 6 };
  // Spans the indices 0 to 6, so kNone falls inside the count. A new timeline needs this number
  // raised along with the enum.
  static constexpr int kTimelineCount = 7;
  // Applies until the layout supplies its own interval. At 0.1 a full row of seven has six gaps,
  // so it fills in about 0.6 seconds.
  static constexpr float kDefaultInterval = 0.1f;
  // Differs from kBelovedPopupTag, so a lookup by tag can tell the presentation from the popup.
  static constexpr int kBelovedAnimeTag = 786;
  static constexpr int kBelovedPopupTag = 787;
  static constexpr int kDefaultBelovedType = 1;
  static constexpr int kChallengeScene = 15002;
  static constexpr int kBonusHelpPage = 401;
  static constexpr const char* kWinJingle = "jingle_rescue_rescueboss_win.mp3";
  static constexpr const char* kLoseJingle = "jingle_rescue_rescueboss_lose.mp3";
  static constexpr const char* kDropSe = "se_produce_heart_get_short.mp3";
  static constexpr const char* kBelovedTypeKey = "WISH_BELOVED_POPUP";
  static constexpr const char* kBelovedLimitKey = "PVP_ADD_CARD_BELOVED_POINT_LIMIT_COUNT_PER_DAY";
  static constexpr const char* kDetailTitle = "対戦結果詳細";
  static constexpr const char* kBonusHelpTitle = "ボーナスについて";

  static CCBPartsWishPvpResultGetMaterial* create(CCNode* parent, CCBReader* reader);
  // Defined out of line, where the node classes that are merely forward-declared here can be
  // complete when the retained members let go of them.
  ~CCBPartsWishPvpResultGetMaterial() override;
  bool init() override { return CCNode::init(); }
  // Registers the scroll view, the material icon and the banners' parts.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // The engine calls this each time the node joins a running scene, not once per object.
  void onEnter() override;
  // The buttons here are controls, not menu items, so they are resolved by the control selector
  // lookup instead.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  // Timeline callbacks are looked up by name here. The bonus1End to bonus5End handlers have the
  // matching signature, a void member taking the sender node.
  SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  // "ccbPropItemInDuration_": seconds between two drops.
  bool onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Held as a plain pointer: the delegate must outlive this view or be replaced with nullptr
  // before it goes away.
  void setDelegate(CCBPartsWishPvpResultGetMaterialDelegate* delegate) { m_delegate = delegate; }
  // Remembers the index and runs the timeline of that name.
  void playAnimation(eAnimType type);
  static const char* timelineName(int type);

  void pressedChallenge(CCObject* sender, CCControlEvent event);
  void pressedBattleDetail(CCObject* sender, CCControlEvent event);
  void pressedNext(CCObject* sender, CCControlEvent event);
  void pressedHelpBonus(CCObject* sender, CCControlEvent event);
  // The skip: every material left at once, then the buttons.
  void pressedScreen(CCObject* sender, CCControlEvent event);

  // The plain and the Zv presentation report through separate delegate interfaces, so this
  // callback and belovedAnimZvCallback exist side by side.
  void endCardBelovedAnime() override;
  void belovedAnimZvCallback() override;
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;

  // The node getters lend pointers that the members still own, and they give null until the layout
  // has bound the node. Retain one to keep it beyond the life of this view.
  CCBPartsScrollTemplateView* getScrollView() const { return m_scrollView.get(); }
  CCNode* getContent() const { return m_content.get(); }
  CCNode* getBonusSlot(int n) const;
  CCNode* getButtons() const { return m_buttons.get(); }
  CCNode* getBelovedNode() const { return m_belovedNode.get(); }
  CCControlButton* getSkipButton() const { return m_skip.get(); }
  int getAnimType() const { return m_animType; }
  int getBelovedType() const { return m_belovedType; }
  float getInterval() const { return m_interval; }
  // Null until the drops object has been created; m_drops keeps the ownership.
  const WishPvpMaterialDrops* getDrops() const { return m_drops.get(); }

 private:
  void layoutForTallScreen();
  void fillFrom(const Work::ApiWishQuestPvpExecuteParam& result);
  void addBanners(const Work::ApiWishQuestPvpExecuteParam& result);
  void sizeContent(int count);
  void startDrops();
  void stopDrops();
  // The float parameter is the signature the scheduler expects of a timed callback.
  void itemIn(float dt);
  void addItem(const WishPvpMaterialDrops::Drop& drop);
  void showButtons();
  void bannerEnded(int n);
  // Five separate handlers are needed because a timeline callback brings its sender but no number;
  // bannerEnded takes that number as its argument.
  void bonus1End(CCNode* sender);
  void bonus2End(CCNode* sender);
  void bonus3End(CCNode* sender);
  void bonus4End(CCNode* sender);
  void bonus5End(CCNode* sender);
  void showBeloved();
  void playBelovedAnime();
  void playBelovedAnimeZv();
  // Also has the scheduler's signature, so the node can be emptied from a later tick instead of
  // from inside a presentation's own callback.
  void clearBelovedNode(float dt);
  void openBelovedPopup();
  void logUnexpectedType() const;

  // The length follows the slot count of the drops class, while the bonus end handlers are written
  // out one by one. A change of that count has to be matched there.
  engine::RetainPtr<CCNode> m_bonusSlots[WishPvpMaterialDrops::kBannerSlots];
  engine::RetainPtr<CCBPartsScrollTemplateView> m_scrollView;
  engine::RetainPtr<CCNode> m_content;
  engine::RetainPtr<CCNode> m_result;
  engine::RetainPtr<CCNode> m_getMaterial;
  engine::RetainPtr<CCNode> m_lineTop;
  engine::RetainPtr<CCNode> m_lineBottom;
  engine::RetainPtr<CCNode> m_buttons;
  engine::RetainPtr<CCNode> m_belovedNode;
  engine::RetainPtr<CCSprite> m_win;
  engine::RetainPtr<CCSprite> m_lose;
  engine::RetainPtr<CCControlButton> m_skip;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  CCBPartsWishPvpResultGetMaterialDelegate* m_delegate { nullptr };  // not retained
  std::unique_ptr<WishPvpMaterialDrops> m_drops;
  // Held by value, so it stays available while the presentation and the popup run.
  Work::CardBelovedUpResult m_belovedResult;
  bool m_belovedFlag { false };
  int m_belovedType { kDefaultBelovedType };
  float m_interval { kDefaultInterval };
  int m_animType { kNone };
  bool m_entered { false };
  bool m_dropping { false };
};

// The first template argument is the loader itself, which lets the shared base work with this
// exact type without virtual calls.
class CCBPartsWishPvpResultGetMaterialBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishPvpResultGetMaterialBuilderLoader,
                                                   CCBPartsWishPvpResultGetMaterial, CCNodeLoader> {};
