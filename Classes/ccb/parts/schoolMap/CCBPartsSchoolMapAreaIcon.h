// @file An area of the school map: its picture, its bobbing name with the students of its open
// places above it, and two transparent buttons that report a press.
#pragma once

#include <string>

#include "Classes/core/GameDataRecords.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsSchoolMapAreaIconDelegate;
class CCBPartsSchoolMapSmallIcon;
class CCControlButton;
class CCSprite;

class CCBPartsSchoolMapAreaIcon : public CCNode {
 public:
  // The area name's place in the floating node, the small icon's height above it, and the
  // name's scale for every area but the mini room.
  static constexpr float kNameY = 40;
  static constexpr float kSmallIconAboveName = 28;
  static constexpr float kNameScale = 0.48f;
  static constexpr float kSecondButtonY = 60;
  static constexpr float kBobHeight = 2;
  static constexpr float kBobSeconds = 1;

  // `fileSuffix` is the time zone's image suffix ("night" tints the name); null for a null area.
  static CCBPartsSchoolMapAreaIcon* create(const Data::PartsSchoolMapAreaData* area, const char* fileSuffix);
  CCBPartsSchoolMapAreaIcon();
  ~CCBPartsSchoolMapAreaIcon() override;

  void setDelegate(CCBPartsSchoolMapAreaIconDelegate* delegate) { m_delegate = delegate; }
  void setTouchEnable(bool enable);
  void setOpacity(GLubyte opacity) override;
  void startCharaIconLoop();
  void cancelCharaIconLoop();
  void pressedButton(CCObject* sender, CCControlEvent event);

  const Data::PartsSchoolMapAreaData& getArea() const { return m_area; }
  CCSprite* getIconSprite() const { return m_icon.get(); }
  CCSprite* getNameSprite() const { return m_name.get(); }
  CCNode* getFloatingNode() const { return m_floating.get(); }
  CCBPartsSchoolMapSmallIcon* getSmallIcon() const { return m_smallIcon.get(); }
  CCControlButton* getButton(int index) const { return index == 0 ? m_iconButton.get() : m_nameButton.get(); }

 private:
  bool initWithArea(const Data::PartsSchoolMapAreaData& area, const std::string& fileSuffix);
  void addPictures(const std::string& fileSuffix);
  void addSmallIcon();
  void addButtons();
  CCControlButton* makeButton();

  Data::PartsSchoolMapAreaData m_area;
  CCBPartsSchoolMapAreaIconDelegate* m_delegate { nullptr };  // not retained
  engine::RetainPtr<CCSprite> m_icon;
  engine::RetainPtr<CCNode> m_floating;
  engine::RetainPtr<CCSprite> m_name;
  engine::RetainPtr<CCBPartsSchoolMapSmallIcon> m_smallIcon;
  engine::RetainPtr<CCControlButton> m_iconButton;
  engine::RetainPtr<CCControlButton> m_nameButton;
};
