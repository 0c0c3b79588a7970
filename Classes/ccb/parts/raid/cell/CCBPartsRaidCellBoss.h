// @file The raid boss cell of the preparation and result screens: the boss figure, name, level,
// HP gauge and text, the escape count-down with its popup at 0, and the contribution points.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossZvDelegate.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCBPartsGaugeBarSprite;
class CCBPartsPopupMaster;
class CCLabelTTF;
class CCSprite;
struct MRaidBoss;

class CCBPartsRaidCellBoss : public CCNode,
                             public CCBSelectorResolver,
                             public CCBMemberVariableAssigner,
                             public CCBAnimationManagerDelegate,
                             public CCBPartsQuestBossZvDelegate,
                             public CCBPartsPopupMasterDelegate {
 public:
  static constexpr const char* kLayoutName = "CCBPartsRaidCellBoss";
  static constexpr const char* kWinTimeline = "winAnimation";
  static constexpr int kRareBossType = 11;
  // The design screen height of 480 points divided by 2.5, downwards.
  static constexpr float kBossOffsetY = -192;

  static CCBPartsRaidCellBoss* create(CCNode* parent, CCBReader* reader);
  // Null, with a log line, when the layout cannot be read.
  static CCBPartsRaidCellBoss* createFromCCB();
  // `preferred` when "<preferred>.ccbi" is in the resource search path, else `fallback`.
  static std::string existingLayout(const std::string& preferred, const std::string& fallback);

  ~CCBPartsRaidCellBoss() override;
  bool init() override { return CCNode::init(); }
  // Registers the gauge's and the boss pieces' loaders; the cell hears its own timelines.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // The gauge shows the stored boss-advance answer's HP; the important mark follows the point text.
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // The escape count-down runs while the cell is drawn.
  void draw() override;
  void completedAnimationSequenceNamed(const char* name) override;
  void onQuestBossAnimationCompleted(CCBPartsQuestBossZv::AnimeId /*id*/) override {}
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNegativeButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;

  // From the stored boss-advance answer.
  virtual void loadBossPreparation(bool showPoint);
  // From the stored boss-execute answer; ends with "winAnimation".
  virtual void loadBossResult();
  // The escape time in the server's format; the time left is shown at once and counted down.
  void setEscapeTimeLabel(const char* escapeDatetime);
  void updateTimeLabel(long seconds);
  void setContributePointLabel(int points);
  // `ccbNodePoint_` shown only when asked; its children then fade in.
  void loadFadeoutAnim(bool show);

  CCBPartsQuestBossZv* getBoss() const { return m_boss.get(); }
  const std::string& getBossLayoutName() const { return m_bossLayout; }
  CCNode* getBossNode() const { return ccbBossNode_.get(); }
  CCBPartsGaugeBarSprite* getGauge() const { return ccbBossHitPointBar_.get(); }
  CCNode* getRareFlag() const { return ccbRareFlag_.get(); }
  CCLabelTTF* getNameLabel() const { return ccbBossName_.get(); }
  CCLabelTTF* getLevelLabel() const { return ccbBossLevel_.get(); }
  CCNode* getEscapeTimeNode() const { return ccbEscapeTimeNode_.get(); }
  CCLabelTTF* getEscapeTimeLabel() const { return ccbEscapeTimeLabel_.get(); }
  CCLabelTTF* getContributeLabel() const { return ccbContributePointLabel_.get(); }
  CCNode* getPointNode() const { return ccbNodePoint_.get(); }
  CCLabelTTF* getImportantLabel() const { return ccbLabelImportant_.get(); }
  CCLabelTTF* getPointLabel() const { return ccbLabelPoint_.get(); }
  CCLabelTTF* getPointRightLabel() const { return ccbLabelPointRight_.get(); }
  CCLabelTTF* getHpLabel() const { return ccbBossHpLabel.get(); }

 protected:
  // What the escape popup says and where its buttons lead.
  struct EscapePopup {
    const char* positive;
    const char* message;
    int positiveScene;
    int otherScene;
  };
  virtual EscapePopup escapePopup() const;
  virtual void fillGauge();
  // Replaces the figure with the layout's, placed in the boss node.
  void placeBoss(const std::string& layout);
  // Name, "Lv.%d" and the rarity flag of the boss's master row (false without one).
  bool showBoss(int bossId, int bossLevel, MRaidBoss* row);
  // "%d/%d" when the level row exists, else the text hidden.
  void showHp(int bossId, int bossLevel, int shown);
  void runTimeline(const char* name);
  void stopCountdown() { m_counting = false; }

 private:
  long remaining() const;
  void openEscapePopup();

  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  engine::RetainPtr<CCBPartsQuestBossZv> m_boss;
  // Kept so that a cell that goes first no longer answers the popup.
  engine::RetainPtr<CCBPartsPopupMaster> m_escapePopup;
  std::string m_bossLayout;
  long m_escapeTime { 0 };
  long m_lastRemaining { 0 };
  bool m_counting { false };
  engine::RetainPtr<CCNode> ccbBossNode_;
  engine::RetainPtr<CCBPartsGaugeBarSprite> ccbBossHitPointBar_;
  engine::RetainPtr<CCNode> ccbRareFlag_;
  engine::RetainPtr<CCLabelTTF> ccbBossName_;
  engine::RetainPtr<CCLabelTTF> ccbBossLevel_;
  engine::RetainPtr<CCNode> ccbEscapeTimeNode_;
  engine::RetainPtr<CCLabelTTF> ccbEscapeTimeLabel_;
  engine::RetainPtr<CCLabelTTF> ccbContributePointLabel_;
  engine::RetainPtr<CCNode> ccbNodePoint_;
  engine::RetainPtr<CCSprite> ccbSpritePoint_;
  engine::RetainPtr<CCLabelTTF> ccbLabelImportant_;
  engine::RetainPtr<CCLabelTTF> ccbLabelPoint_;
  engine::RetainPtr<CCLabelTTF> ccbLabelPointRight_;
  engine::RetainPtr<CCLabelTTF> ccbBossHpLabel;
};

class CCBPartsRaidCellBossBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidCellBossBuilderLoader, CCBPartsRaidCellBoss,
                                                   CCNodeLoader> {};
