// @file One row of the student list popup: the student's icon and name, the place and area, and the chat mark.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/core/GameDataRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

// Declares a popup row that displays one student and handles no taps itself. The layout reader
// binds its nodes, and setDataInfo then feeds them from a record that the row also keeps as its
// own copy. A caller can therefore read the shown record back through getData without holding on
// to the source. Creation goes through createFromCCB or, for a row nested in another layout,
// through the loader class below.
class CCBPartsSchoolMapChatIcon;
class CCBPartsSSCharaIcon;
class CCBReader;
class CCLabelTTF;
class CCScale9Sprite;
class CCSprite;

// Read from "CCBPartsSchoolMapPopupCharacterCell.ccbi".
class CCBPartsSchoolMapPopupCharacterCell : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsSchoolMapPopupCharacterCell";
  // Extra width of the backing beyond the measured area name.
  static constexpr float kAreaBackingPadding = 4.0f;
  // Space between the right edge of the backing and the place name; it is added on top of the
  // backing width, not included in it.
  static constexpr float kPlaceLabelGap = 2.0f;

  static CCBPartsSchoolMapPopupCharacterCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsSchoolMapPopupCharacterCell* createFromCCB();

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The record is the student's area with its one place with that one student.
  void setDataInfo(const Data::PartsSchoolMapAreaData& record);
  // The reference points into the row, so it is valid only as long as the row lives, and the next
  // setDataInfo changes what it refers to.
  const Data::PartsSchoolMapAreaData& getData() const { return m_data; }

  CCLabelTTF* getCharacterNameLabel() const { return m_characterName.get(); }
  CCLabelTTF* getAreaNameLabel() const { return m_areaName.get(); }
  CCLabelTTF* getPlaceNameLabel() const { return m_placeName.get(); }
  CCScale9Sprite* getAreaBacking() const { return m_areaBacking.get(); }
  CCBPartsSchoolMapChatIcon* getChatIcon() const { return m_chatIcon.get(); }
  CCBPartsSSCharaIcon* getIcon() const { return m_icon.get(); }

 private:
  // Held by value, so later changes to the caller's record do not reach the row.
  Data::PartsSchoolMapAreaData m_data;
  engine::RetainPtr<CCSprite> m_iconBackground;
  engine::RetainPtr<CCBPartsSSCharaIcon> m_icon;
  engine::RetainPtr<CCSprite> m_iconFrame;
  engine::RetainPtr<CCLabelTTF> m_characterName;
  engine::RetainPtr<CCScale9Sprite> m_areaBacking;
  engine::RetainPtr<CCLabelTTF> m_areaName;
  engine::RetainPtr<CCLabelTTF> m_placeName;
  engine::RetainPtr<CCNode> m_iconNode;
  engine::RetainPtr<CCBPartsSchoolMapChatIcon> m_chatIcon;
};

// Supplies the loader that createFromCCB passes along with the layout name.
class CCBPartsSchoolMapPopupCharacterCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSchoolMapPopupCharacterCellBuilderLoader,
                                                   CCBPartsSchoolMapPopupCharacterCell, CCNodeLoader> {};
