// @file The header of the school-map screens, the casino and the mini room: date and time, the time zone's clock, names, students or room money.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/core/GameDataRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBAnimationManager;
class CCBPartsSchoolMapHeaderDelegate;
class CCBPartsSchoolMapSmallIcon;
class CCBReader;
class CCLabelTTF;
class CCSprite;

// Read from "CCBPartsSchoolMapHeader.ccbi" with the members "ccbSpriteTimeIcon", "ccbLabelDate",
// "ccbLabelMapName", "ccbNodeAreaPlace", "ccbLabelAreaName", "ccbLabelPlaceName",
// "ccbNodeStudents", "ccbScale9BG", "ccbNodeRoomGroup_", "ccbRoomPointLabel_",
// "ccbRoomCoinLabel_". Once entered its clock runs every 10 s on the game clock.
class CCBPartsSchoolMapHeader : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  // 2 shows the students, 3 the mini-room money; the others neither.
  enum eViewType { kViewTypeNormal = 0, kViewTypeMap = 1, kViewTypeStudents = 2, kViewTypeRoom = 3, kViewTypeCasino = 4 };
  enum eAnimeType {
    kAnimeChipIn = 1,
    kAnimeChipOut = 2,
    kAnimeCasinoAppealIn = 3,
    kAnimeCasinoAppealOut = 4,
    kAnimeStudentsIn = 5,
    kAnimeStudentsOut = 6,
    kAnimeIn = 7,
    kAnimeOut = 8,
  };
  enum eHeaderActionTag { kActionNone = 0 };
  static constexpr const char* kLayout = "CCBPartsSchoolMapHeader";
  static constexpr float kClockInterval = 10.0f;
  static constexpr const char* kDateFormat = "%d/%d(%s)%02d:%02d";

  static CCBPartsSchoolMapHeader* create(CCNode* parent, CCBReader* reader);
  static CCBPartsSchoolMapHeader* createFromCCB();

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;
  void onExit() override;

  void setDelegate(CCBPartsSchoolMapHeaderDelegate* delegate) { m_delegate = delegate; }
  void setViewType(eViewType type);
  void setMapName(const char* name);
  void setAreaPlaceName(const char* areaName, const char* placeName);
  // By the MArea and MPlace rows (a missing row leaves its name empty).
  void setAreaPlaceName(int areaId, int placeId);
  void setAreaPlaceName(const char* text);
  // The player's mini-room coins and points.
  void setRoomInfo();
  void setTimeZoneIcon(const char* fileSuffix);
  void initCharacters(const std::vector<Data::SchoolMapCharacterData>& students);
  void playAnimation(eAnimeType type);
  // The clock: the date label when the minute changed; the notice on a new game day or zone.
  void updateTime(float dt = 0);

  CCLabelTTF* getDateLabel() const { return m_date.get(); }
  CCLabelTTF* getAreaLabel() const { return m_areaName.get(); }
  CCLabelTTF* getPlaceLabel() const { return m_placeName.get(); }
  CCLabelTTF* getRoomCoinLabel() const { return m_roomCoin.get(); }
  CCLabelTTF* getRoomPointLabel() const { return m_roomPoint.get(); }
  CCNode* getStudentsNode() const { return m_students.get(); }
  CCNode* getRoomGroup() const { return m_roomGroup.get(); }
  int getDateWrites() const { return m_dateWrites; }

 private:
  CCBAnimationManager* m_animationManager { nullptr };
  CCBPartsSchoolMapHeaderDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCSprite> m_timeIcon;
  engine::RetainPtr<CCLabelTTF> m_date;
  engine::RetainPtr<CCLabelTTF> m_mapName;
  engine::RetainPtr<CCNode> m_areaPlace;
  engine::RetainPtr<CCLabelTTF> m_areaName;
  engine::RetainPtr<CCLabelTTF> m_placeName;
  engine::RetainPtr<CCNode> m_students;
  engine::RetainPtr<CCNode> m_background;
  engine::RetainPtr<CCNode> m_roomGroup;
  engine::RetainPtr<CCLabelTTF> m_roomPoint;
  engine::RetainPtr<CCLabelTTF> m_roomCoin;
  std::vector<CCBPartsSchoolMapSmallIcon*> m_icons;  // children of the students node
  eViewType m_viewType { kViewTypeNormal };
  long m_lastTime { 0 };  // game seconds of the last reading; 0 before the first
  Data::SchoolMapTimeZoneData m_zone;
  bool m_scheduled { false };
  int m_dateWrites { 0 };
};

class CCBPartsSchoolMapHeaderBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSchoolMapHeaderBuilderLoader, CCBPartsSchoolMapHeader,
                                                   CCNodeLoader> {};
