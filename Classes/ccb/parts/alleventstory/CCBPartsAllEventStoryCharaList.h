// @file One student's story list of an event's archive view: the list with the student's name.
#pragma once

#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryList.h"

// Declares the story list variant that carries a name and reports to its own delegate type. It
// reuses the base layout and cell handling and changes only the binding and the two tell hooks.
class CCBPartsAllEventStoryCharaListDelegate;

class CCBPartsAllEventStoryCharaList : public CCBPartsAllEventStoryList {
 public:
  static CCBPartsAllEventStoryCharaList* create(CCNode* parent, CCBReader* reader);
  static CCBPartsAllEventStoryCharaList* createFromCCB();

  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void setCharaName(const char* name);

  void setCharaDelegate(CCBPartsAllEventStoryCharaListDelegate* delegate) { m_charaDelegate = delegate; }
  CCLabelTTF* getLabelName() const { return m_labelName.get(); }

 protected:
  // These overrides replace the base versions, so a delegate set with the base's setDelegate hears
  // nothing from this list; setCharaDelegate is the one to use.
  void tellNovel(int novelId) override;
  void tellRelease(int novelId) override;

 private:
  engine::RetainPtr<CCLabelTTF> m_labelName;
  // Not retained; null drops presses silently.
  CCBPartsAllEventStoryCharaListDelegate* m_charaDelegate { nullptr };
};

class CCBPartsAllEventStoryCharaListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsAllEventStoryCharaListBuilderLoader,
                                                   CCBPartsAllEventStoryCharaList, CCNodeLoader> {};
