// @file The back group strip of a PvP deck page: the first five back cards and how many more.
#pragma once

#include <array>
#include <vector>

#include "Classes/Work/PvpDeckRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/pvpdeck/CcbThumbnailDeckInfo.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

// Declares a layout-built strip that keeps the ids of the shown cards apart from the tiles drawing
// them. setDeckData fills it, while changeStatusType and removeCard act directly on whichever
// tiles the layout has bound.
class CCBPartsPvpDeckBackGroupDelegate;
class CCBPartsThumb;
class CCBReader;
class CCLabelTTF;

// Read from "CCBPartsPvpDeckBackGroup.ccbi".
class CCBPartsPvpDeckBackGroup : public CCNode, public CCBMemberVariableAssigner, public CCBPartsThumbDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpDeckBackGroup";
  // Sets the array sizes, the number of tile names looked for in the layout and the point where
  // the rest count starts, so a change here needs matching tiles in the layout.
  static constexpr int kShown = 5;

  static CCBPartsPvpDeckBackGroup* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsPvpDeckBackGroup() override;

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The first five cards in their tiles; "他N名" for the rest, hidden when there is none.
  void setDeckData(const std::vector<Work::PvpDeckCard>& subCards);
  // Applies at once to the bound tiles and stays in force for decks set later.
  void changeStatusType(int statusType);
  void removeCard();
  // setDeckData calls this itself, so a count set by hand lasts only until the next deck.
  void setRestMemberCount(int count);
  int getRestMemberCount() const { return m_restCount; }
  void setDelegate(CCBPartsPvpDeckBackGroupDelegate* delegate) { m_delegate = delegate; }

  // Counts from 1; null outside 1 to 5 or when the layout did not bind that tile.
  CCBPartsThumb* getThumb(int index) const;
  CCLabelTTF* getRestLabel() const { return m_restLabel.get(); }

  void singleTapFromThumb(CCObject* sender) override;
  // Long taps are ignored, so the delegate hears of single taps only.
  void longTapFromThumb(CCObject* /*sender*/) override {}

 private:
  void drawThumbs();

  // Entries may be null, so each use checks first.
  std::array<engine::RetainPtr<CCBPartsThumb>, kShown> m_thumbs;
  engine::RetainPtr<CCLabelTTF> m_restLabel;
  // Entry i belongs to m_thumbs[i]. These are copies, so drawing does not need the caller's vector
  // again.
  std::array<CcbThumbnailDeckInfo, kShown> m_infos {};
  int m_restCount { 0 };
  int m_statusType { 0 };
  CCBPartsPvpDeckBackGroupDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsPvpDeckBackGroupBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpDeckBackGroupBuilderLoader, CCBPartsPvpDeckBackGroup,
                                                   CCNodeLoader> {};
