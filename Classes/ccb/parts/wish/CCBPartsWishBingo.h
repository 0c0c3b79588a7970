// @file The full bingo sheet: nine cells drawn from master data, each with its task and the
// circle's progress from the server's record, and the cleared-cell and whole-sheet timelines.
#pragma once

#include <array>
#include <vector>

#include "Classes/Work/WishRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCBPartsWishBingoDelegate;
class CCBPartsWishBingoMass;
class CCLabelTTF;
class CCSprite;

// Timelines "default", "bingo_complete", "switch", "selectEf". Each drawing starts again from
// master data; the server's cell numbers index the cells, and numbers outside 1 to 9 are ignored.
class CCBPartsWishBingo : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishBingo";
  static constexpr int kCells = 9;

  static CCBPartsWishBingo* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsWishBingo() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void onEnter() override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Every non-free cell at zero progress.
  void initBingo(int bingoSheetId);
  // Each cell's progress from the last matching entry, then the cleared cells.
  void updateBingo(const Work::BingoInfo& info, int bingoSheetId);
  void setClearedBingoMass(const std::vector<int>& massNos);
  void allClear(bool animateIn);
  void playAnimation(const char* name);
  void setDelegate(CCBPartsWishBingoDelegate* delegate) { m_delegate = delegate; }

  CCBPartsWishBingoMass* getMass(int massNo) const;
  CCSprite* getSheetSprite() const { return m_sheetSprite.get(); }
  CCLabelTTF* getSheetNumber() const { return m_sheetNumber.get(); }
  int getEventId() const { return m_eventId; }

 private:
  engine::RetainPtr<CCSprite> m_sheetSprite;
  engine::RetainPtr<CCLabelTTF> m_sheetNumber;
  std::array<engine::RetainPtr<CCBPartsWishBingoMass>, kCells> m_cells;
  std::array<bool, kCells> m_free {};
  int m_eventId { 0 };
  CCBPartsWishBingoDelegate* m_delegate { nullptr };
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
};

class CCBPartsWishBingoBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishBingoBuilderLoader, CCBPartsWishBingo, CCNodeLoader> {};
