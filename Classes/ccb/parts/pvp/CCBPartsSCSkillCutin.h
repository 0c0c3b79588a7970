// @file The character cut-ins of a super-cooperation: one line after another, each with its
// voice; a line moves on when its play time has passed or, without one, when its voice ends.
#pragma once

#include <vector>

#include "Classes/ccb/parts/pvp/CCBPartsPvpTimelinePart.h"
#include "Classes/ccb/parts/pvp/CCBPartsSCSkillEffectDelegate.h"
#include "Classes/core/sound/SoundManagerDelegate.h"
#include "data/master/card/MSuperCooperationSkillSerif.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsSCSkillStepDelegate;

class CCBPartsSCSkillCutin : public CCBPartsPvpTimelinePart,
                             public CCBPartsSCSkillEffectDelegate,
                             public SoundManagerForAdx2Delegate {
 public:
  static constexpr const char* kLayout = "CCBPartsSCSkillCutin";
  static constexpr int kEffectTag = 567;
  static constexpr int kNoVoice = -1;

  static CCBPartsSCSkillCutin* create(CCNode* parent, CCBReader* reader);
  static CCBPartsSCSkillCutin* createFromCCB();
  // Forgets the sound manager's notice, which would come after the cut-in is gone.
  ~CCBPartsSCSkillCutin() override;

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Stops every sound and plays the first line. An empty list logs the assertion line and ends
  // the cut-ins at once, so that the presentation goes on to the name.
  void startCutinAnimation(const std::vector<MSuperCooperationSkillSerif>& rows, bool enemy);
  void setDelegate(CCBPartsSCSkillStepDelegate* delegate) { m_delegate = delegate; }

  void endEffect(CCBPartsSCSkillEffect* effect) override;
  bool voiceEndedQuery(int number) override;
  void finishSoundAdx2WithFileName(int soundId, std::string fileName) override;

  int getNumber() const { return m_number; }
  int getVoiceId() const { return m_voiceId; }
  bool isVoiceEnded() const { return m_voiceEnded; }

 private:
  void playRow();
  void nextRowOrEnd();
  void playTimeEnded(float dt);
  bool isLastRow() const { return m_number >= static_cast<int>(m_rows.size()); }

  CCBPartsSCSkillStepDelegate* m_delegate{ nullptr };
  std::vector<MSuperCooperationSkillSerif> m_rows;
  int m_number{ 0 };
  bool m_enemy{ false };
  int m_voiceId{ kNoVoice };
  bool m_voiceEnded{ false };
  engine::RetainPtr<CCNode> m_effectNode;
};

class CCBPartsSCSkillCutinBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSCSkillCutinBuilderLoader, CCBPartsSCSkillCutin,
                                                   CCNodeLoader> {};
