// @file The battle playback scene: binds the field's parts and replays one battle record on them.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsCommonTabBtnDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpCutinLinkageSkillDelegate.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpThumb.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpThumbDelegate.h"
#include "Classes/ccb/parts/pvp/CCBPartsSCSkillDelegate.h"
#include "Classes/ccb/scene/pvp/BattleAnimePlayback.h"
#include "Classes/ccb/scene/pvp/BattleAnimeWidgets.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/scene/CCSprite.h"

// Plays one recorded battle on a field of layout parts. The layout reader hands named nodes to the
// scene, which keeps them as retained pointers and card slots. The playback member holds the
// record and the running state, and acts on the field through the `BattleAnimeWidgets` overrides.
// Parts and timelines report back through the delegate overrides. A scene timeline that ends the
// result goes to `onResultEnded`, which calls `skip()`, so a press and a natural end can share one
// way out.
class CCBAnimationManager;
class CCBPartsCommonTabBtn;
class CCBPartsPvpBattleBG;
class CCBPartsPvpCardSkill;
class CCBPartsPvpCutinBackMember;
class CCBPartsPvpCutinBase;
class CCBPartsPvpCutinLinkageSkill;
class CCBPartsPvpCutinThumbEffect;
class CCBPartsPvpSkillEffectAll;
class CCBPartsPvpStatusUser;
class CCBReader;

// Abstract: a subclass fills the record and the opponent's name before `onEnter` of this class
// runs, and decides what `skip()` does and which super-cooperation lines play.
class CCBSceneBattleAnimeBase : public CCNode,
                                public CCBSelectorResolver,
                                public CCBMemberVariableAssigner,
                                public CCBAnimationManagerDelegate,
                                public CCBPartsPvpThumbDelegate,
                                public CCBPartsCommonTabBtnDelegate,
                                public CCBPartsPvpCutinLinkageSkillDelegate,
                                public CCBPartsSCSkillDelegate,
                                public BattleAnimeWidgets {
 public:
  static constexpr float kCountUpInterval = 0.02f;

  CCBSceneBattleAnimeBase();
  ~CCBSceneBattleAnimeBase() override;

  // Sets up only the bare node. The parts come later, one by one, through
  // `onAssignCCBMemberVariable`, so nothing here may rely on them.
  bool init() override { return CCNode::init(); }
  // Registers the loaders of the field's parts.
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  // No menu item of the layout gets a handler from this scene; buttons are resolved through the
  // control selector below.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;
  void endAnimationLinkage(bool enemy) override;
  void commonTabBtnClicked(CCObject* sender) override;
  void animationSequenceEnded(const char* name, bool isReaction) override;
  void endTurnEndAction(ZelvothCommon::ePvpStatusType status, bool enemy) override;
  void endSCSkillAnimation(CCBPartsSCSkill* part) override;
  // Empty by default. Because `onResultEnded` calls it, a subclass that overrides neither stays on
  // the finished battle.
  virtual void skip() {}
  // The playback reaches this through `superCooperationSkillList`, which forwards the key
  // unchanged. The rows come back by value, so an override may build them from a temporary record.
  virtual std::vector<MSuperCooperationSkillSerif> getSuperCooperationSkillList(int key) = 0;

  // The default arguments let code call it without a button event; the same holds for the voice
  // and count-up functions below.
  void skipButtonClicked(CCObject* sender = nullptr, CCControlEvent event = 0);
  void voiceSeiretu(CCNode* sender = nullptr);
  void voiceHajime(CCNode* sender = nullptr);
  void countUpTimer(float dt = 0);
  void countUpTimerEnemy(float dt = 0);
  // The card's battle image from the card master; empty when not found.
  static std::string getCardThumbnailPath(int cardId, int limitBreakCount);

  // A live reference, not a snapshot. The PvP subclass uses it to set the arrow order and the back
  // members before this class's `onEnter`, and later to ask for a skip.
  BattleAnimePlayback& playback() { return m_playback; }
  // Null until a manager has been set, so check it before starting a timeline.
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }
  // Null when the layout bound no background. Callers test it first, as the season set-up of the
  // PvP scene does.
  CCBPartsPvpBattleBG* getBackground() const { return m_background.get(); }
  // Gives the layout part itself, while `thumb` gives the playback its narrower `BattleThumbView`.
  // Code that belongs to the playback should stay with the latter.
  CCBPartsPvpThumb* getThumb(bool enemy, int slot) const;
  // The side flag becomes the index: false reads entry 0, the player, and true reads entry 1, the
  // opponent. The result is null while that part is unbound.
  CCBPartsPvpStatusUser* getStatus(bool enemy) const { return m_status[enemy ? 1 : 0].get(); }
  CCNode* getWinNode() const { return m_win.get(); }
  CCNode* getLoseNode() const { return m_lose.get(); }

  // ---- the widgets the playback drives ----
  BattleThumbView* thumb(bool enemy, int slot) override;
  void runSceneTimeline(const std::string& name) override;
  void playBackground(int number) override;
  void setStatusName(bool enemy, const std::string& name) override;
  void setAttackPoint(bool enemy, long long value) override;
  void playStatusAnimation(bool enemy, int type, long long value) override;
  void playStatusOpening(bool enemy) override;
  void playBonusCutin(int index, int kind) override;
  void showArrow(int index) override;
  void playSideCutin(int type) override;
  void playBackMember(int cardId, int limitBreakCount, const std::string& userCardId, bool enemy) override;
  void playLinkage(const BattleCooperationSkillAction& action, bool enemy) override;
  void playMiniVoth(const std::vector<int>& characterIds, bool enemy) override;
  void endMiniVoth(bool enemy) override;
  void playCardSkill(const UserCardInfo& info, int dispNo, bool support) override;
  void playSkillEffectAll(int skillEffectId, bool enemySide) override;
  void playSuperCooperation(int group, int superCooperationSkillId, bool enemy,
                            const std::vector<MSuperCooperationSkillSerif>& rows) override;
  void playResultLogo(bool win) override;
  void startCountUp(bool enemy) override;
  void stopCountUp(bool enemy) override;
  void playSe(const std::string& file) override;
  // Bridges the widget interface to the subclass hook, so the playback needs no knowledge of where
  // the lines are stored.
  std::vector<MSuperCooperationSkillSerif> superCooperationSkillList(int key) override {
    return getSuperCooperationSkillList(key);
  }

 protected:
  // Refers to the record inside the playback, so a subclass fills it in place and nothing has to
  // be handed over afterwards.
  BattleExecuteParam& record() { return m_playback.record(); }
  void setOpponentName(const std::string& name) { m_playback.setOpponentName(name); }
  // The scene's own timeline ended: the result's end leaves through `skip()`.
  virtual void onResultEnded() { skip(); }

 private:
  // One card slot on a thumbnail part.
  class Slot : public BattleThumbView {
   public:
    void bind(CCBPartsPvpThumb* part, CCBPartsPvpThumbDelegate* delegate);
    // Null until a part is bound, so a slot can exist without anything on the field.
    CCBPartsPvpThumb* part() const { return m_part.get(); }
    void setUp(const BattleCard& card, bool enemy, const std::string& imagePath, int baseHitPoint) override;
    void setBonusMarks(bool kizuna, bool etc, bool back) override;
    void addBelovedMaxEffect() override;
    void setVisible(bool visible) override;
    void setEnemy(bool enemy) override;
    void setShadow(bool on) override;
    void showBonusEffect(int type) override;
    std::string userCardId() const override;
    // Answered from the slot's own copy, which is 0 until it is set, so it needs no bound part.
    int dispNo() const override { return m_dispNo; }
    int hp() const override;
    bool isDead() const override;
    void playAction(int type, bool ignoreParalysis) override;
    void changeHp(int delta, bool forceNumber) override;
    void changeHpWithDelay(int delta) override;
    void playReaction(int type, int skillEffectId, const std::vector<AddStatus>& added,
                      const std::vector<RecoveredStatus>& recovered) override;
    void playReactionParalysis() override;
    void playTurnEnd(ZelvothCommon::ePvpStatusType status, int amount) override;
    void playDead() override;

   private:
    // Retained, so the part stays alive for the slot even if it is taken off its parent node.
    engine::RetainPtr<CCBPartsPvpThumb> m_part;
    // Not owned. When the delegate is the scene that contains this slot, retaining it would make a
    // cycle that keeps both alive.
    CCBPartsPvpThumbDelegate* m_delegate { nullptr };
    int m_dispNo { 0 };
  };

  bool bindSlot(bool enemy, int slot, CCNode* node);

  // Held by value, so its record and skip state live exactly as long as the scene. Being declared
  // first, it is built before the part pointers below and destroyed after them.
  BattleAnimePlayback m_playback;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, kept by the layout root
  // Two rows, one for each side, with `kSlots` entries each. The slots are stored in place, so a
  // `BattleThumbView` pointer to one stays valid until the scene is destroyed.
  std::array<std::array<Slot, kSlots>, 2> m_slots {};
  // This and the retained pointers below start as null and hold a node only once one is bound. The
  // scene owns a reference to each, apart from the node tree's own.
  engine::RetainPtr<CCBPartsPvpBattleBG> m_background;
  // Indexed by side as in `getStatus`: 0 for the player, 1 for the opponent.
  std::array<engine::RetainPtr<CCBPartsPvpStatusUser>, 2> m_status;
  std::array<engine::RetainPtr<CCBPartsPvpCutinBase>, 4> m_bonus;
  engine::RetainPtr<CCBPartsPvpCutinThumbEffect> m_cutin;
  engine::RetainPtr<CCBPartsPvpCutinBackMember> m_backMember;
  engine::RetainPtr<CCNode> m_skillCutinNode;
  engine::RetainPtr<CCBPartsPvpCardSkill> m_cardSkill;
  engine::RetainPtr<CCBPartsPvpSkillEffectAll> m_skillEffectAll;
  std::array<engine::RetainPtr<CCSprite>, 3> m_arrows;
  engine::RetainPtr<CCNode> m_miniVothNode;
  engine::RetainPtr<CCNode> m_win;
  engine::RetainPtr<CCNode> m_lose;
  engine::RetainPtr<CCBPartsCommonTabBtn> m_skipButton;
  engine::RetainPtr<CCBPartsPvpCutinLinkageSkill> m_linkage;
  engine::RetainPtr<CCNode> m_superCooperationNode;
};
