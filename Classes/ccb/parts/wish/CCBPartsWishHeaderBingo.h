// @file The header's small bingo sheet: nine cells, the cleared marks from the server's record, and
// eight line decorations that each play once when their row, column or diagonal is complete.
#pragma once

#include <array>

#include "Classes/Work/WishRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/wish/WishBingoLines.h"
#include "data/master/wish/MWishBingoMass.h"
#include "data/master/wish/MWishBingoMassClearCondition.h"
#include "data/master/wish/MWishBingoSheet.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

#include <vector>

class CCBAnimationManager;
class CCBPartsBasicAnim;
class CCBPartsWishHeaderBingoDelegate;
class CCBPartsWishHeaderBingoMass;
class CCSprite;

// The line flags are also kept in the wish hand-over record, so that a line played before a scene
// change is not played again in the next scene.
class CCBPartsWishHeaderBingo : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishHeaderBingo";
  static constexpr const char* kCellSound = "se_event_wish_alarmmass.mp3";
  static constexpr const char* kLineSound = "se_event_wish_alarmcomplete.mp3";

  static CCBPartsWishHeaderBingo* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsWishHeaderBingo() override;
  bool init() override { return CCNode::init(); }
  // Registers the loaders of the cells and the line decorations.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  // Reads the event id, shows its sheet picture and listens to its own timelines.
  void onEnter() override;
  void completedAnimationSequenceNamed(const char* name) override;

  void resetHeaderBingo();
  // Without animations; complete lines are only recorded.
  void initHeaderBingo(const Work::BingoInfo& info);
  // Newly cleared cells and newly completed lines animate, each with its sound.
  void updateHeaderBingo(const Work::BingoInfo& info);
  bool isClearMass(int massNo) const;
  void setFeaturedBingoMass(int massNo);
  void setFeatureInBingoMass(int massNo);
  void setUnFeature(int massNo);
  void playAnimation(const char* name);
  // The line flags from the hand-over record, when one is stored.
  void loadBingoLineData();
  void switchedHeaderBingo();
  void setDelegate(CCBPartsWishHeaderBingoDelegate* delegate) { m_delegate = delegate; }

  CCBPartsWishHeaderBingoMass* getMass(int massNo) const;
  CCBPartsBasicAnim* getLine(int line) const;
  const std::array<bool, WishBingoLines::kLines>& getLineFlags() const { return m_lineShown; }
  CCSprite* getSheetSprite() const { return m_sheetSprite.get(); }

 private:
  void readRows(const Work::BingoInfo& info);
  void setClearedBingoMass(const std::vector<int>& massNos, bool instant);
  void setBingoMass();
  void dressCell(CCBPartsWishHeaderBingoMass* cell, const MWishBingoMass& row);
  void storeLineFlags() const;

  std::array<engine::RetainPtr<CCBPartsWishHeaderBingoMass>, WishBingoLines::kCells> m_cells;
  int m_eventId { 0 };
  MWishBingoSheet m_sheet {};
  bool m_hasSheet { false };
  std::vector<MWishBingoMass> m_massRows;
  std::vector<MWishBingoMassClearCondition> m_conditions;
  CCBPartsWishHeaderBingoDelegate* m_delegate { nullptr };
  std::array<engine::RetainPtr<CCBPartsBasicAnim>, WishBingoLines::kLines> m_lines;
  std::array<bool, WishBingoLines::kLines> m_lineShown {};
  std::array<bool, WishBingoLines::kCells> m_cleared {};
  engine::RetainPtr<CCSprite> m_sheetSprite;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
};

class CCBPartsWishHeaderBingoBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishHeaderBingoBuilderLoader, CCBPartsWishHeaderBingo,
                                                   CCNodeLoader> {};
