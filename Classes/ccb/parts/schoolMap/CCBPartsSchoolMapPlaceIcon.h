// @file A place of the place select: its picture and name, the number of students there (drawn
// as stand images into a render texture), or its lock and open condition.
#pragma once

#include <vector>

#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaBaseDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/core/GameDataRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsSchoolMapPlaceIconDelegate;
class CCBPartsSSCharaBase;
class CCControlButton;
class CCLabelTTF;
class CCRenderTexture;
class CCSprite;

// Read from "CCBPartsSchoolMapPlaceIcon" with "ccbNodeBg_", "ccbNodeName_", "ccbNodeMaskChara_",
// "ccbNodeAttach_", "ccbLabelCharaCount_", "ccbLabelOpenCondition_", "ccbSpriteFrame_",
// "ccbSpriteLock_", "ccbButton_" and the selector "pressedButton:".
class CCBPartsSchoolMapPlaceIcon : public CCNode,
                                   public CCBSelectorResolver,
                                   public CCBMemberVariableAssigner,
                                   public CCBPartsSSCharaBaseDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsSchoolMapPlaceIcon";
  static constexpr const char* kBaseImage = "ui_schoolmap_placeicon_base.png";
  static constexpr ccColor3B kNobodyColor { 41, 38, 31 };
  static constexpr ccColor3B kSomebodyColor { 240, 47, 84 };

  static CCBPartsSchoolMapPlaceIcon* create(CCNode* parent, CCBReader* reader);
  // The icon of the place; null (logged) when the place is null or the layout cannot be read.
  static CCBPartsSchoolMapPlaceIcon* createIcon(const Data::SchoolMapPlaceData* place,
                                                CCBPartsSchoolMapPlaceIconDelegate* delegate = nullptr);
  CCBPartsSchoolMapPlaceIcon();
  ~CCBPartsSchoolMapPlaceIcon() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setDelegate(CCBPartsSchoolMapPlaceIconDelegate* delegate) { m_delegate = delegate; }
  // A locked place's button stays off.
  void setTouchEnable(bool enable);
  void setOpacity(GLubyte opacity) override;
  // Loads the stand images of the place's students and, once all are shown, draws them into the
  // render texture and tells the delegate.
  void startDrawChara();
  void pressedButton(CCObject* sender, CCControlEvent event);
  void downloadComplete(int result) override;

  const Data::SchoolMapPlaceData& getPlace() const { return m_place; }
  CCSprite* getBackground() const { return m_background.get(); }
  CCSprite* getNameSprite() const { return m_name.get(); }
  CCLabelTTF* getCountLabel() const { return m_labelCount.get(); }
  CCLabelTTF* getOpenConditionLabel() const { return m_labelOpenCondition.get(); }
  CCSprite* getLockSprite() const { return m_spriteLock.get(); }
  CCControlButton* getButton() const { return m_button.get(); }
  CCRenderTexture* getCharaTexture() const { return m_charaTexture.get(); }
  bool hasDrawnChara() const { return m_drawn; }

 private:
  void setPlace(const Data::SchoolMapPlaceData& place);
  void showPictures();
  void showCount();
  void showLock();
  void drawChara();

  Data::SchoolMapPlaceData m_place;
  CCBPartsSchoolMapPlaceIconDelegate* m_delegate { nullptr };  // not retained
  engine::RetainPtr<CCNode> m_nodeBg;
  engine::RetainPtr<CCNode> m_nodeName;
  engine::RetainPtr<CCNode> m_nodeMaskChara;
  engine::RetainPtr<CCNode> m_nodeAttach;
  engine::RetainPtr<CCLabelTTF> m_labelCount;
  engine::RetainPtr<CCLabelTTF> m_labelOpenCondition;
  engine::RetainPtr<CCSprite> m_spriteFrame;
  engine::RetainPtr<CCSprite> m_spriteLock;
  engine::RetainPtr<CCControlButton> m_button;
  engine::RetainPtr<CCSprite> m_background;
  engine::RetainPtr<CCSprite> m_name;
  engine::RetainPtr<CCRenderTexture> m_charaTexture;
  std::vector<engine::RetainPtr<CCBPartsSSCharaBase>> m_charas;
  size_t m_charasShown { 0 };
  bool m_drawn { false };
};

class CCBPartsSchoolMapPlaceIconBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSchoolMapPlaceIconBuilderLoader, CCBPartsSchoolMapPlaceIcon,
                                                   CCNodeLoader> {};
