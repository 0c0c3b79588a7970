// @file A line of the story message log: speaker, message and the voice button.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

// Declares a log row that is filled by its owner and reports presses back to it. The owner creates
// the row from the layout, gives it texts, an index and a delegate, and gets the row back as the
// argument when its play button is pressed. The labels and the button are held by reference count,
// while the delegate is a plain pointer.
class CCBPartsCellQuestStoryLogDeleagate;
class CCControlButton;
class CCLabelTTF;

namespace Zorvik::CCB::Parts::Cell {

class CCBPartsCellQuestStoryLog : public CCLayer, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr float kMessageFontSize = 10;

  static CCBPartsCellQuestStoryLog* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsCellQuestStoryLog".
  static CCBPartsCellQuestStoryLog* createFromCCB();
  ~CCBPartsCellQuestStoryLog() override;

  bool init() override { return CCLayer::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // The play button above the popup's touches, the message in its small font.
  void onEnter() override;

  // Either text may be null, which empties its label.
  void setData(const char* name, const char* message);
  void pressedPlayButton(CCObject* sender, CCControlEvent event);
  // Not retained.
  void setDelegate(CCBPartsCellQuestStoryLogDeleagate* delegate) { m_delegate = delegate; }
  // Kept for the owner only: nothing in the row depends on it, so the owner is free to choose the
  // numbering.
  void setIndex(int index) { m_index = index; }
  int getIndex() const { return m_index; }
  CCLabelTTF* getName() const { return m_name.get(); }
  CCLabelTTF* getMessage() const { return m_message.get(); }
  CCControlButton* getPlayButton() const { return m_playButton.get(); }

 private:
  // Null until the layout load binds it, as are the two members below; the getters can therefore
  // answer null.
  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCLabelTTF> m_message;
  engine::RetainPtr<CCControlButton> m_playButton;
  // A press calls through this pointer, so an owner that goes away before the row has to set it
  // back to null.
  CCBPartsCellQuestStoryLogDeleagate* m_delegate { nullptr };
  int m_index { 0 };
};

class CCBPartsCellQuestStoryLogBuilderLoader
    : public PartBuilderLoader<CCBPartsCellQuestStoryLogBuilderLoader, CCBPartsCellQuestStoryLog, CCLayerLoader> {};

}  // namespace Zorvik::CCB::Parts::Cell
