// @file The check panel of the daily ranking prediction: the title of its mode and up to three predicted places with their students.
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

// The layout has one slot per shown row ("ccbNodeSlot1_" to "ccbNodeSlot3_"), each with its
// place label ("ccbLabelRank<n>_") and icon holder ("ccbNodeIcon<n>_"); slots without a row hide.
class CCBPartsElectionDailyPrefigureCheckContainer : public CCNode, public CCBMemberVariableAssigner {
 public:
  static CCBPartsElectionDailyPrefigureCheckContainer* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsElectionDailyPrefigureCheckContainer".
  static CCBPartsElectionDailyPrefigureCheckContainer* createFromCCB();
  ~CCBPartsElectionDailyPrefigureCheckContainer() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setData(int mode, const std::vector<Work::DailyRankingPrefigure>* predictions);

  CCLabelTTF* getTitleLabel() const { return m_slots.title(); }
  CCNode* getSlot(int index) const { return m_slots.slot(index); }
  CCLabelTTF* getRankLabel(int index) const { return m_slots.rankLabel(index); }
  CCNode* getIconHolder(int index) const { return m_iconHolders[index].get(); }

 private:
  ElectionPrefigureSlots m_slots;
  ElectionPrefigureSlots::Holders m_iconHolders;
};

class CCBPartsElectionDailyPrefigureCheckContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsElectionDailyPrefigureCheckContainerBuilderLoader,
                                                   CCBPartsElectionDailyPrefigureCheckContainer, CCNodeLoader> {};
