// @file One story of an event's archive list: its title and balloon, and the play button of a
// released story or the release button of a locked one.
#pragma once

#include "Classes/ccb/parts/alleventstory/AllEventStoryRows.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

// Declares a story cell that is both the receiver of its layout's named nodes and the target of
// its buttons' "pressed:" selector. The release state lives only in the copied row m_data, from
// which isRelease and balloonImage are derived, so nothing else has to be kept in step. Presses
// leave through a plain delegate pointer, which has to be set separately from the data.
class CCBPartsAllEventStoryCellDelegate;
class CCBPartsButtonSoundTap;
class CCLabelTTF;
class CCSprite;

class CCBPartsAllEventStoryCell : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  // Balloon images by state; balloonImage() picks between them and setData loads the result
  // through the resource manager.
  static constexpr const char* kReleasedBalloon = "ui_produce_event_baloon_002.png";
  static constexpr const char* kLockedBalloon = "ui_produce_event_baloon_001.png";

  ~CCBPartsAllEventStoryCell() override;
  static CCBPartsAllEventStoryCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsAllEventStoryCell* createFromCCB();

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // The cell takes no menu item callbacks; its buttons are controls and resolve through the method
  // below.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setData(const TAllEventStoryCellData& data);
  // Writes the list's scroll position into the selection record, then plays or releases.
  void pressed(CCObject* sender, CCControlEvent event);

  void setDelegate(CCBPartsAllEventStoryCellDelegate* delegate) { m_delegate = delegate; }
  bool isRelease() const { return m_data.isRelease; }
  const char* balloonImage() const { return m_data.isRelease ? kReleasedBalloon : kLockedBalloon; }
  CCBPartsButtonSoundTap* getPlayButton() const { return m_playButton.get(); }
  CCBPartsButtonSoundTap* getReleaseButton() const { return m_releaseButton.get(); }
  CCLabelTTF* getLabelTitle() const { return m_labelTitle.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_labelTitle;
  engine::RetainPtr<CCNode> m_balloonNode;
  engine::RetainPtr<CCBPartsButtonSoundTap> m_playButton;
  engine::RetainPtr<CCBPartsButtonSoundTap> m_releaseButton;
  engine::RetainPtr<CCNode> m_innerBackGround;
  // Not retained: whoever is set here must stay alive as long as the cell can be pressed, or be
  // replaced by null.
  CCBPartsAllEventStoryCellDelegate* m_delegate { nullptr };
  // Copy of the last row given to setData, so the caller's row may go away afterwards.
  TAllEventStoryCellData m_data;
};

class CCBPartsAllEventStoryCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsAllEventStoryCellBuilderLoader, CCBPartsAllEventStoryCell,
                                                   CCNodeLoader> {};
