// @file The characters that appear in an event, as thumbnails.
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"

// Declares the row of character thumbnails, a fixed array of retained slots next to the full id
// list last passed in. The two can differ in length, since the list is kept whole even when it
// exceeds the slots.
class CCBPartsCharaThumb;

class CCBPartsAllEventStoryCharaAppearsCell : public CCNode, public CCBMemberVariableAssigner {
 public:
  // Sets the array size and also the highest number accepted in the layout's thumbnail names, so
  // raising it needs matching nodes in the layout.
  static constexpr int kThumbCount = 5;

  ~CCBPartsAllEventStoryCharaAppearsCell() override;
  static CCBPartsAllEventStoryCharaAppearsCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsAllEventStoryCharaAppearsCell* createFromCCB();

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // One thumbnail per character, the rest hidden.
  void setData(const std::vector<int>& characterIds);
  const std::vector<int>& getCharacterIds() const { return m_characterIds; }

 private:
  engine::RetainPtr<CCBPartsCharaThumb> m_thumbs[kThumbCount];
  // Unlike the slots, not cut to kThumbCount; getCharacterIds() returns every id given.
  std::vector<int> m_characterIds;
};

class CCBPartsAllEventStoryCharaAppearsCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsAllEventStoryCharaAppearsCellBuilderLoader,
                                                   CCBPartsAllEventStoryCharaAppearsCell, CCNodeLoader> {};
