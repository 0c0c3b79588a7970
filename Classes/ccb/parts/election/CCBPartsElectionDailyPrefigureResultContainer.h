// @file The result panel of the daily ranking prediction: the title of its mode, up to three places with the predicted and the real student, and a stamp on each prediction.
#pragma once

#include <array>
#include <vector>

#include "Classes/Work/ElectionRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/election/ElectionPrefigureRules.h"
#include "Classes/ccb/parts/election/ElectionPrefigureSlots.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;
class CCSprite;

// Slots as in the check panel, with the holders "ccbNodePredicted<n>_" (icon 50 points wide) and
// "ccbNodeActual<n>_" (70 wide). (i + 1) × 0.7 s after setData, row i gets the stamp layout
// "CCBPartsElectionStampAnime" over its predicted student, playing "Good" for a hit and "Bad"
// for a miss; a miss's icon also gets a black cover that waits 0.7 s and fades to 128 in 0.5 s.
class CCBPartsElectionDailyPrefigureResultContainer : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kStampLayout = "CCBPartsElectionStampAnime";
  static constexpr const char* kHitSequence = "Good";
  static constexpr const char* kMissSequence = "Bad";
  static constexpr const char* kMissCover = "ui_common_chara_bg_desable.png";
  static constexpr float kPredictedWidth = 50.0f;
  static constexpr float kActualWidth = 70.0f;
  static constexpr float kCoverWidth = 71.0f;
  static constexpr float kCoverWaitSeconds = 0.7f;
  static constexpr float kCoverFadeSeconds = 0.5f;
  static constexpr unsigned char kCoverOpacity = 128;
  static constexpr int kStampTag = 41;
  static constexpr int kCoverTag = 42;

  static CCBPartsElectionDailyPrefigureResultContainer* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsElectionDailyPrefigureResultContainer".
  static CCBPartsElectionDailyPrefigureResultContainer* createFromCCB();
  ~CCBPartsElectionDailyPrefigureResultContainer() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setData(int mode, const std::vector<Work::PrefigureResult>* results);

  CCLabelTTF* getTitleLabel() const { return m_slots.title(); }
  CCNode* getSlot(int index) const { return m_slots.slot(index); }
  CCLabelTTF* getRankLabel(int index) const { return m_slots.rankLabel(index); }
  CCNode* getPredictedHolder(int index) const { return m_predicted[index].get(); }
  CCNode* getActualHolder(int index) const { return m_actual[index].get(); }
  // The stamp of a row once it has come; null before.
  CCNode* getStamp(int index) const;

 private:
  void playStamp(CCNode* holder);
  static void placeIcon(CCNode* holder, int characterId, float width);

  std::array<bool, ElectionPrefigureRules::kShownRows> m_hits {};
  ElectionPrefigureSlots m_slots;
  ElectionPrefigureSlots::Holders m_predicted;
  ElectionPrefigureSlots::Holders m_actual;
};

class CCBPartsElectionDailyPrefigureResultContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsElectionDailyPrefigureResultContainerBuilderLoader,
                                                   CCBPartsElectionDailyPrefigureResultContainer, CCNodeLoader> {};
