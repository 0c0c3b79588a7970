// @file Scene 7005, the quest top page: one chapter at a time with its titles, background, character and area panel, the chapter selector with its key unlocks, and the limited chapters of the running events.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/Work/tagChaperInfo.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnimDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsCommonCharaDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsLossTimeDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestSelectItemDelegate.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaChangeOutbreakDelegate.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoDelegate.h"
#include "Classes/ccb/scene/quest/QuestThumbnailRules.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/ui/CCScrollView.h"

// Keeps one chapter as the shown state, next to the list of chapters and the default one, and has
// separate methods for each region of the page built from it. Input comes from control handlers,
// from the delegate callbacks of child parts and popups, and from server answers. A chapter picked
// in the area panel goes through the same changeChapter as any other caller. Flags record running
// animations and the stages of a key unlock, since these last longer than a single call. The const
// getters expose that state without letting a caller change it.
class CCBAnimationManager;
class CCBPartsBasicAnim;
class CCBPartsCommonChara;
class CCBPartsInnerHeader;
class CCBPartsLossTime;
class CCBPartsScrollTemplateView;
class CCControlButton;
class CCSprite;
namespace Work {
class ItemWork;
}  // namespace Work
namespace Zorvik {
namespace CCB {
namespace Parts {
class CCBScenePartsFooter;
class CCBScenePartsHeader;
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik

// Each delegate base is a subobject of its own, so a delegate pointer to this scene can hold
// another address than its CCLayer pointer. Implicit conversion and static_cast adjust for that; a
// trip through void* or a reinterpret_cast would call into the wrong base.
class CCBSceneQuestRizerAreaThumbnail : public CCLayer,
                                        public CCBSelectorResolver,
                                        public CCBMemberVariableAssigner,
                                        public CCBAnimationManagerDelegate,
                                        public CCScrollViewDelegate,
                                        public Work::WorkResponseDelegate,
                                        public CCBPartsInnerHeaderDelegate,
                                        public CCBPartsQuestRizerAreaInfoDelegate,
                                        public CCBPartsPopupMasterDelegate,
                                        public CCBPartsContainerQuestSelectItemDelegate,
                                        public CCBPartsCommonCharaDelegate,
                                        public CCBPartsQuestRizerAreaChangeOutbreakDelegate,
                                        public CCBPartsQuestRizerAreaChangeNormalDelegate,
                                        public CCBPartsBasicAnimDelegate,
                                        public CCBPartsLossTimeDelegate {
 public:
  // The same number is kSceneChapterThumbnails in QuestBossRules.h, where chapterEnd names it as
  // the scene to reach after a won fight. The two constants are separate and have to be changed
  // together.
  static constexpr int kSceneId = 7005;
  static constexpr int kSceneHome = 1000;
  static constexpr int kSceneAreaList = 7007;
  static constexpr int kSceneSchoolMap = 5000;
  static constexpr int kSceneShop = 10100;
  // Tags are looked up among the children of one parent and the first match wins, so a new tag
  // must differ from the others wherever they share a parent.
  static constexpr int kListSwitchTag = 120;
  static constexpr int kSelectorContainerTag = 200;
  static constexpr int kButtonExtraTag = 201;
  static constexpr int kTouchGuardTag = 202;
  static constexpr int kAreaPanelTag = 7981234;
  // Negative, so that an item id of 0 is not mistaken for "no item"; m_itemId starts with it.
  static constexpr int kItemNone = -1;
  static constexpr float kCharacterScaleTall = 0.68f;
  static constexpr float kCharacterScaleShort = 0.58f;
  static constexpr float kKeyUnlockWait = 0.3f;
  static constexpr const char* kHeaderTitle = "クエスト";
  static constexpr const char* kNaviMessage = "進行中のメインミッションを\n一定数クリアすると\nこのクエストに挑戦できるぞ！";
  // The %03u pads to at least three digits and expects an unsigned argument: 7 gives "007", 42
  // gives "042", and 1234 stays "1234" without being cut. The three selector icon names below
  // follow the same pattern.
  static constexpr const char* kTipsImageName = "ui_quest_text_popup_tips_%03u.png";
  static constexpr const char* kSelectNormal = "ui_quest_story_icon_blue_%03u.png";
  static constexpr const char* kSelectShown = "ui_quest_story_icon_normal_%03u.png";
  static constexpr const char* kSelectDisabled = "ui_quest_story_icon_gray_%03u.png";
  // Has no number in its name, unlike the icons above, so one lock picture serves whichever
  // chapter is locked.
  static constexpr const char* kSelectKeyLock = "ui_quest_icon_lock.png";
  static constexpr const char* kBackImageBurst = "bg_novel_quest_chance.jpg";
  static constexpr const char* kBackImageHighBurst = "bg_novel_quest_hiChance.jpg";
  static constexpr const char* kKeyLayout = "CCBPartsQuestRizerKey";
  static constexpr const char* kGuerrillaLayout = "CCBPartsQuestRizerAreaMojiGuerrilla";
  static constexpr const char* kNoticeGotReward = "プレゼントに送りました。";
  static constexpr const char* kNoticeShowReward = "ストーリーの後編を読了後に貰えます。";

  static CCBSceneQuestRizerAreaThumbnail* create(CCNode* parent, CCBReader* reader);
  CCBSceneQuestRizerAreaThumbnail();
  // Declared here and defined where Work::ItemWork is complete, because m_itemWork is a unique_ptr
  // to a type this header only forward-declares. A defaulted destructor in the header would fail
  // to compile in files that do not include ItemWork.
  ~CCBSceneQuestRizerAreaThumbnail() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  void onExit() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  // Matches a control by the selector name written in the layout, so renaming a handler in the
  // layout or in the code alone breaks the link without a compile error.
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  // Binds layout nodes to the members below by name. Until a node has been bound its RetainPtr is
  // null, so code that can run earlier has to check it.
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // This and the next two handlers need exactly the sender and event parameters of
  // SEL_CCControlHandler. The selector is formed with a cast, so a changed signature could compile
  // and still fail when the button is pressed.
  void pressedSwitch(CCObject* sender, CCControlEvent event);
  void pressedStorySelect(CCObject* sender, CCControlEvent event);
  void pressedBannerButton(CCObject* sender, CCControlEvent event);
  void changeChapter(unsigned chapterId);
  void changeChapterContent();
  // The main-mission check once the character is ready.
  void start();
  // The main mission's rewards with the notice of whether they were sent already.
  void showRewardPopup(int missionId, bool received);

  // CCBAnimationManagerDelegate
  void completedAnimationSequenceNamed(const char* name) override;
  // CCScrollViewDelegate
  void scrollViewDidScroll(CCScrollView* view) override;
  // Overridden with an empty body because the selector does nothing on zoom; only scrolling is
  // handled.
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}
  // Work::WorkResponseDelegate
  void ApiConnectResponse() override;
  void ApiConnectResponseWithError(CCDictionary* answer) override;
  // A failed connection and a retry error leave the scene's state as it is, whereas an error
  // answer from the server has its own handler above.
  void ApiConnectFailed() override {}
  void ApiConnectRetryError() override {}
  // CCBPartsInnerHeaderDelegate
  void backButtonClicked(CCObject* sender) override;
  // CCBPartsQuestRizerAreaInfoDelegate
  void onPressedAdvanceButton(unsigned chapterId) override;
  void onPressedLockNaviButton(unsigned chapterId) override;
  void questRizerAreaInfoTimeOut(unsigned chapterId) override;
  void questStoryButtonClicked(bool toStory) override;
  // Forwards without a check of its own, so whatever guards a chapter change needs must sit in
  // changeChapter.
  void onPressedChangeChapter(unsigned chapterId) override { changeChapter(chapterId); }
  // CCBPartsPopupMasterDelegate
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNegativeButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;
  // Arrives after the popup's closing animation and carries the button type, so work that must
  // wait until the popup is gone can be told apart from work done on the press itself.
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;
  // CCBPartsContainerQuestSelectItemDelegate
  void selectUseItemId(int itemId, int count) override;
  // CCBPartsCommonCharaDelegate
  void endCharaDL(bool success) override;
  // CCBPartsQuestRizerAreaChangeOutbreakDelegate / ...ChangeNormalDelegate
  void pressedChangeOutbreak() override;
  void questRizerAreaChangeOutbreakTimeOut() override;
  void pressedChangeNormal() override;
  // CCBPartsBasicAnimDelegate
  void onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) override;
  // CCBPartsLossTimeDelegate
  void tutorialButtonTapped(int step) override;

  // For the scene's tests.
  const std::vector<Work::tagChaperInfo>& getChapterList() const { return m_chapterList; }
  // Returns a reference to the live member: after a chapter change it reads as the new chapter, so
  // copy it to compare before and after.
  const Work::tagChaperInfo& getShownChapter() const { return m_shown; }
  const Work::tagChaperInfo& getDefaultChapter() const { return m_default; }
  CCBPartsScrollTemplateView* getSelector() const { return m_selector.get(); }
  CCNode* getSelectorButton(unsigned chapterId) const;
  size_t getKeyAnimationCount() const { return m_keyAnimations.size(); }
  bool isKeyUnlockScrolling() const { return m_keyUnlockScrolling; }
  bool isContentAnimating() const { return m_contentAnimating; }
  bool isRewardPopupOpen() const { return m_rewardPopup != nullptr; }
  CCSprite* getBackImage() const { return m_backImage.get(); }
  CCSprite* getTitleSprite() const { return m_titleSprite.get(); }
  CCSprite* getSubTitleSprite() const { return m_subTitleSprite.get(); }
  CCBPartsCommonChara* getCharacter() const { return m_character.get(); }
  CCNode* getAreaPanelHolder() const { return m_questInfoNode.get(); }
  CCNode* getChangeHolder() const { return m_contentMainUp.get(); }
  CCNode* getArrowLeft() const { return m_arrowL.get(); }
  CCNode* getArrowRight() const { return m_arrowR.get(); }
  // The pictures and character the shown chapter asked for.
  const std::string& getBackImageName() const { return m_backImageName; }
  const std::array<std::string, 2>& getTitleImageNames() const { return m_titleImageNames; }
  int getCharacterId() const { return m_characterId; }

 private:
  std::vector<Work::tagChaperInfo> chapterInfoList(int chapterType) const;
  // Static, as is outbreakRunning, so neither can depend on the scene's list or shown chapter. The
  // chapter is delivered through out and the return value tells whether there was one.
  static bool chapterInfo(unsigned chapterId, Work::tagChaperInfo* out);
  // Has the same shape as nowTimeOutbreakChapter but reads as a separate question, so burst and
  // outbreak chapters can be asked for independently.
  bool nowTimeBurstChapter(Work::tagChaperInfo* out) const;
  bool nowTimeOutbreakChapter(Work::tagChaperInfo* out) const;
  static bool outbreakRunning();
  void setDefaultChapterInfoList(bool forMainMission);
  bool keyUnlockPending() const;
  void setQuestChapterParts();
  void setChangeParts();
  void setImages();
  void setCharacterParts(int characterId);
  void placeCharacter();
  void setAreaPanel();
  void setQuestSelectScrollParts();
  void setButtonImage(CCControlButton* button, const Work::tagChaperInfo& chapter);
  void runContentIn();
  // Takes the float that scheduler callbacks receive, which lets it run after a delay such as
  // kKeyUnlockWait; the parameter has to stay for that even if unused.
  void finishKeyUnlock(float dt);
  void openLockPopup(unsigned chapterId, int chapterType);
  void openTimeOutPopup(const char* message);
  void removeLossTime();
  // Empty, so calling it has no effect.
  void checkTutorialArrow() {}
  static CCTexture2D* texture(const std::string& name);

  // Must not be used after the reader's animation manager is gone; the RetainPtr members below
  // keep their nodes alive, this one does not.
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  engine::RetainPtr<Zorvik::CCB::Parts::CCBScenePartsHeader> m_header;
  engine::RetainPtr<Zorvik::CCB::Parts::CCBScenePartsFooter> m_footer;
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCControlButton> m_innerHeaderTouchGuard;
  engine::RetainPtr<CCNode> m_contentMainDown;
  engine::RetainPtr<CCNode> m_contentMainDown2;
  engine::RetainPtr<CCNode> m_contentMainDown3;
  engine::RetainPtr<CCNode> m_contentMainUp;
  engine::RetainPtr<CCNode> m_switchNode;
  engine::RetainPtr<CCSprite> m_switchListSprite;
  engine::RetainPtr<CCSprite> m_switchThumbSprite;
  engine::RetainPtr<CCControlButton> m_switchListButton;
  engine::RetainPtr<CCControlButton> m_switchThumbButton;
  engine::RetainPtr<CCSprite> m_backImage;
  engine::RetainPtr<CCNode> m_questInfoNode;
  engine::RetainPtr<CCNode> m_storyNode;
  engine::RetainPtr<CCNode> m_storySelectNode;
  engine::RetainPtr<CCNode> m_arrowL;
  engine::RetainPtr<CCNode> m_arrowR;
  engine::RetainPtr<CCNode> m_characterNode;
  engine::RetainPtr<CCBPartsCommonChara> m_character;
  engine::RetainPtr<CCBPartsBasicAnim> m_bannerAnim;
  engine::RetainPtr<CCNode> m_titleNode;
  engine::RetainPtr<CCSprite> m_titleSprite;
  engine::RetainPtr<CCNode> m_subTitleNode;
  engine::RetainPtr<CCSprite> m_subTitleSprite;

  engine::RetainPtr<CCBPartsScrollTemplateView> m_selector;
  engine::RetainPtr<CCBPartsLossTime> m_lossTime;
  // Holds a reference to each key animation, so one that has been taken off the screen stays valid
  // until its entry is erased. Erasing inside a loop over this vector invalidates the iterators.
  std::vector<engine::RetainPtr<CCBPartsBasicAnim>> m_keyAnimations;
  std::vector<Work::tagChaperInfo> m_chapterList;
  // Held by value, like m_default, so replacing or reordering m_chapterList leaves both intact;
  // equally, they do not pick up changes made to the list.
  Work::tagChaperInfo m_shown;
  Work::tagChaperInfo m_default;
  QuestThumbnail::SelectorLayout m_selectorLayout;
  // Owned by this scene alone and null until it is created.
  std::unique_ptr<Work::ItemWork> m_itemWork;
  int m_itemId { kItemNone };
  int m_itemCount { 0 };
  // Starts at the short-screen scale, so that 0.58 applies unless the tall scale of 0.68 is
  // chosen.
  float m_characterScale { kCharacterScaleShort };
  bool m_contentAnimating { false };
  bool m_bannerAnimates { false };
  bool m_storyMode { false };
  bool m_hasStoryTab { false };
  bool m_forMainMission { false };
  // Tracks a different stage from m_keyUnlockWaiting, and only this one is visible through
  // isKeyUnlockScrolling; a false answer there does not prove that no unlock is under way.
  bool m_keyUnlockScrolling { false };
  bool m_keyUnlockWaiting { false };
  bool m_pointPopupOffersItems { false };
  // The open reward popup; not retained, cleared when it is removed.
  CCBPartsPopupMaster* m_rewardPopup { nullptr };
  // Starts at 0, as does m_lastAreaPanelChapterId, so a comparison with a nonzero chapter id shows
  // a difference until the field is first set.
  unsigned m_mainMissionChapterId { 0 };
  unsigned m_lastAreaPanelChapterId { 0 };
  std::string m_backImageName;
  // A fixed pair, so both slots always exist and an unset one is an empty string rather than a
  // missing entry.
  std::array<std::string, 2> m_titleImageNames;
  int m_characterId { 0 };
};

// Passes itself as the first template argument so that the base can work with the concrete loader
// type; the second names the scene it builds and the third the loader whose layer properties it
// inherits.
class CCBSceneQuestRizerAreaThumbnailBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneQuestRizerAreaThumbnailBuilderLoader,
                                                   CCBSceneQuestRizerAreaThumbnail, CCLayerLoader> {};
