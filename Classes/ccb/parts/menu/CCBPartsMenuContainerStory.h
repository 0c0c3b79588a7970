// @file The menu of story catalogues.
#pragma once

#include "Classes/ccb/parts/menu/CCBPartsMenuContainer.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"

// Tags 100 main story, 101 event story top, 102 special quests, 103 album, 104 story chronology.
// Under store review the event-story and student-story entries hide.
class CCBPartsMenuContainerStory : public CCBPartsMenuContainer {
 public:
  static constexpr const char* kLayout = "CCBPartsMenuContainerStory";

  static CCBPartsMenuContainerStory* create(CCNode* parent, CCBReader* reader);
  // Null (logged) when the layout cannot be read.
  static CCBPartsMenuContainerStory* createFromCCB();

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;

  CCNode* getEventStoryButton() const { return ccbEventStoryButton_.get(); }
  CCNode* getStudentStory() const { return ccbStudentStory_.get(); }

 protected:
  void pressedTag(int tag) override;

 private:
  engine::RetainPtr<CCNode> ccbEventStoryButton_;
  engine::RetainPtr<CCNode> ccbStudentStory_;
};

class CCBPartsMenuContainerStoryBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsMenuContainerStoryBuilderLoader,
                                                   CCBPartsMenuContainerStory, CCLayerLoader> {};
