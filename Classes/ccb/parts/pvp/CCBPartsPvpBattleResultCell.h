// @file One entry of the battle log: the acting card's thumbnail, its owner's name and lines of coloured words.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/BattleEffectRecords.h"
#include "Classes/Work/PvpRecords.h"
#include "Classes/Work/PvpWork/TAddStatusResult.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbDelegate.h"
#include "engine/base/ccTypes.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsThumb;
class CCBReader;
class CCLabelTTF;
class CCScale9Sprite;
class CCSprite;

// Read from "CCBPartsPvpBattleResultCell.ccbi". Each line is a row of labels laid side by side
// from measured widths, starting at the detail label; player lines run right from it, enemy
// lines end at x 204. A long tap on the thumbnail keeps the PvP hand-over record through the
// next clear of its group, so the log's screen still has it when the player comes back.
class CCBPartsPvpBattleResultCell : public CCNode, public CCBMemberVariableAssigner, public CCBPartsThumbDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpBattleResultCell";
  static constexpr const char* kFontName = "Helvetica-Bold";
  static constexpr float kFontSize = 11.0f;
  static constexpr float kWrapWidth = 198.0f;
  static constexpr float kEnemyLineRight = 204.0f;
  static constexpr int kActorTag = 56789;
  static constexpr int kActorParticleTag = 56790;

  static const ccColor3B kBlue;
  static const ccColor3B kDark;
  static const ccColor3B kOrange;
  static const ccColor3B kGreen;
  static const ccColor3B kRed;

  static CCBPartsPvpBattleResultCell* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsPvpBattleResultCell* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void singleTapFromThumb(CCObject* /*sender*/) override {}
  void longTapFromThumb(CCObject* sender) override;

  void setEnemy(bool enemy);
  void setUserName(const char* name);
  void setThumbInfo(int cardId, int limitBreakCount, int belovedPoint, int maxBelovedPoint);
  int getLineCount() const { return m_lineCount; }
  // The height of the side's background.
  float getCellHeight() const;
  // Starts the next line; from the third line on the cell moves up and its background grows.
  void changeLine();

  // The actor and "が"; answers the width of both.
  float setDetailInfoFor(const char* actor);
  void setDetailInfoForSkillSimple(int skillId, float width);
  void setDetailInfoForSuperCooperationSkillSimple(const char* actor, int superSkillId);
  // `hp` is the signed change: 0 tells that the actor could not move.
  void setDetailInfoForNormalAttack(const char* actor, const char* target, int hp);
  void setDetailInfoForCounterNormalAttack(const char* actor, const char* target, int group);
  void setDetailInfoForSkill(const char* actor, const char* target, int skillId, int hp, int attack, int defence);
  void setDetailInfoForDoubleEffect(const char* target, int effectId, int hp, int attack, int defence);
  void setDetailInfoForSupportSkillSimple(const char* target, int supportSkillId);
  void setDetailInfoForSupportSkill(const char* target, int supportSkillId, int hp, int attack, int defence,
                                    int unused);
  void setDetailInfoForParalysis(const char* target, int turns);
  void setDetailInfoForParalysisMiss(const char* target);
  void setDetailInfoForSkillCancelByParalysis(const char* target);
  void setDetailInfoForTurnEndEffect(const PvpCommon::TAddStatusResult* result);
  // The defending side's groups countered the attack.
  void setDetailInfoForCounter(const char* target, int damage, const std::vector<int>& groups);
  void setDetailInfoForCure(const char* target, int hp, const std::vector<Work::PvpRecoveredStatus>& statuses);
  // The side's poison and regeneration at the turn's end; false when the side had none.
  bool createDetailInfoForTurnEndAction(bool enemy, const std::vector<Work::TurnEndAction>& actions);

  // The labels of each line, first line first, left to right.
  const std::vector<std::vector<engine::RetainPtr<CCLabelTTF>>>& getLines() const { return m_lines; }
  CCBPartsThumb* getThumb() const { return m_thumb.get(); }
  CCLabelTTF* getLabelName() const { return m_labelName.get(); }
  CCLabelTTF* getLabelDetail() const { return m_labelDetail.get(); }
  CCSprite* getSpriteStatus() const { return m_spriteStatus.get(); }
  CCScale9Sprite* getBackground() const;
  bool isEnemy() const { return m_enemy; }

 private:
  struct Word {
    std::string text;
    ccColor3B color;
    float fontSize { kFontSize };
  };

  static Word target(const char* text);
  static Word actor(const char* text);
  // The labels go on the current line; with `wrap`, a label that would pass the wrap width
  // starts the next line (a label alone on its line stays there).
  void addWords(const std::vector<Word>& words, bool wrap);
  // The detail label becomes the line's first word.
  void useDetailLabel(const Word& word, int tag);
  void hideDetailLabel();
  CCLabelTTF* makeLabel(const Word& word);
  void layOutLine(size_t index);
  float lineWidth() const;
  float lineHeight() const;
  // An effect id without a master row is logged (worded for a support skill's effect or a skill's).
  void drawEffectLine(const char* targetText, int hp, int attack, int defence, int effectId, bool supportSkill);
  void drawStatusAmount(const char* targetText, const char* particle, const char* what, int value);
  std::string party(bool enemySide) const;

  engine::RetainPtr<CCBPartsThumb> m_thumb;
  engine::RetainPtr<CCSprite> m_spriteStatus;
  engine::RetainPtr<CCLabelTTF> m_labelName;
  engine::RetainPtr<CCLabelTTF> m_labelDetail;
  engine::RetainPtr<CCSprite> m_spriteBottomLine;
  engine::RetainPtr<CCSprite> m_spriteTopLine;
  engine::RetainPtr<CCScale9Sprite> m_bgPlayer;
  engine::RetainPtr<CCScale9Sprite> m_bgEnemy;
  std::vector<std::vector<engine::RetainPtr<CCLabelTTF>>> m_lines { 1 };
  char m_userName[128] {};
  bool m_enemy { false };
  int m_lineCount { 1 };
};

class CCBPartsPvpBattleResultCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpBattleResultCellBuilderLoader,
                                                   CCBPartsPvpBattleResultCell, CCNodeLoader> {};
