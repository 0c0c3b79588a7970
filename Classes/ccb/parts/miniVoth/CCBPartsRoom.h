// @file The isometric room: the grid model under the drawing, the placed interiors and decorations, their drawing order, and the edit modes in which the player moves, mirrors, confirms, cancels and stores an interior.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Classes/Work/MinivothRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsRoomDelegate.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothMoveDelegate.h"
#include "Classes/ccb/parts/miniVoth/VothGimmickPlayRule.h"
#include "Classes/ccb/parts/miniVoth/VothRoomDragRules.h"
#include "Classes/ccb/parts/miniVoth/VothRoomGrid.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsInteriorBaseDelegate.h"
#include "Classes/ccb/parts/miniVoth/interior/TInteriorData.h"
#include "data/master/minivoth/MMinivothInterior.h"
#include "data/user/IUserMinivothInterior.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsVothInterior;
class CCBPartsVothMove;
class CCScrollView;
struct TLotteryGimmick;

// Read from "CCBPartsRoom". The floor node (`ccbNodeMap_`, 480 × 480) holds the floor
// interiors (tag 16·positionX + positionY) and the walkers (tag 600000 + deck number); the two
// wall nodes draw at half scale. The room lives inside the scene's scroll view, which it pauses
// while an interior is dragged and scrolls while a drag rests near the screen's edge.
class CCBPartsRoom : public CCNode,
                     public CCBSelectorResolver,
                     public CCBMemberVariableAssigner,
                     public CCBPartsInteriorBaseDelegate,
                     public CCBPartsVothMoveDelegate {
 public:
  enum eRoomStatusType {
    kRoomNormal = 1,
    kRoomNone = 2,
    kRoomInteriorSelected = 3,
    kRoomFloorEdit = 4,
    kRoomWallEdit = 5,
    kRoomTouchOff = 6,
  };
  static constexpr const char* kLayout = "CCBPartsRoom";
  static constexpr int kWalkerTagBase = 600000;
  static constexpr int kFloorGridTag = 2000;
  static constexpr int kLeftWallGridTag = 2001;
  static constexpr int kRightWallGridTag = 2002;
  static constexpr int kEditZOrder = 1000;
  static constexpr int kDecorationTag = 1;
  static constexpr int kDressingRoomType = 15;
  static constexpr float kAutoScrollInterval = 0.1f;
  static constexpr const char* kLineImage = "ui_minivoth_masu_line_001.png";
  static constexpr const char* kButtonImage = "ui_dummy.png";
  static constexpr const char* kMoveSe = "se_minivoth_interior_move.mp3";
  static constexpr const char* kSettingSe = "se_minivoth_interior_setting.mp3";
  static constexpr int kWalkerSlots = 8;
  static constexpr float kTurnDelay = 0.3f;
  static constexpr float kHideDelay = 0.5f;

  static CCBPartsRoom* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsRoom* createFromCCB();

  bool init() override;
  void onEnter() override;
  void onExit() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setDelegate(CCBPartsRoomDelegate* delegate) { m_delegate = delegate; }
  // While it answers true, interior taps and long taps are ignored (the scene's own state).
  void setInteriorTapBlocker(std::function<bool()> blocker) { m_tapBlocker = std::move(blocker); }
  // The scene's view type; walkers wander on from a step end under 0, 10 and 12. 0 when unset.
  void setSceneViewType(std::function<int()> viewType) { m_viewType = std::move(viewType); }

  // ---- the interiors' delegate
  void interiorBaseClicked(TInteriorData data) override;
  void interiorBaseLongTapped(TInteriorData data) override;
  void interiorBaseControl(int type, unsigned int value) override;
  void interiorBaseMoved(int tag, CCTouch* touch) override;
  void interiorBaseMoveEnded(int tag, CCTouch* touch) override;

  // ---- the walkers' delegate
  void charaClicked(int slot) override;
  void vothMoveEndCallback(int slot, int status) override;

  // ---- the walkers (slot = deck number 1..8)
  void setDeck(int deckNo);
  void deleteDeck(int deckNo);
  void setMoveVothMapNum(int slot, int cellNumber);
  void resetVothMovePosition(int slot);
  void vothMoveStart(int slot);
  void vothMoveStartAll();
  void vothMoveIdle(int slot, bool selected, bool delayed);
  void vothMoveIdleAll(int selectedSlot, bool delayed);
  int getVothMoveIndex(int deckNo, bool forward);
  CCBPartsVothMove* getVothMoveFromIndex(int slot) const;
  // The 0-based cell number under the walker; −1 without one.
  int getVothMoveMapNumber(int slot) const;
  // A route to the 1-based map number 16·tx + ty becomes the walker's command.
  bool searchRoadToTargetMapNum(int slot, int targetMapNumber);
  void playGimmick(const TLotteryGimmick& gimmick, int slot);
  void playVothMoveGimik(int slot, int code, bool mirror);
  const std::vector<int>& getWalkerRoute(int slot) const { return m_commands[index(slot)].route; }
  int getWalkerRouteCounter(int slot) const { return m_commands[index(slot)].counter; }
  // The tag of the interior the walker uses, 0 when none.
  int getUsedInterior(int slot) const { return m_usedInterior[index(slot)]; }
  bool isWalkersDeleted() const { return m_walkersDeleted; }

  // ---- what the scene calls
  void setRoomMode(int mode);
  int getRoomMode() const { return m_mode; }
  CCNode* getSelectedInterior() const;
  bool needsToSettingInterior() const { return m_placeable; }
  void addShopInterior(const MMinivothInterior& interior, int positionType);
  void addInterior(const IUserMinivothInterior& interior, int positionType);
  void selectedInteriorMirror();
  void confirmInteriorEdit();
  void cancelInteriorEdit();
  void stockInterior();
  void stockInterior(const TInteriorData& data);
  void setBlurInterior(bool on, int slot);
  void setBlurOffInterior();
  void updateTreeDistance(float distance);
  void setAllCharaTapEnabled(bool on);
  void setAllInteriorTouchEnable(bool on);
  void initWeather();
  void sortZorderFloor();

  // ---- the model, for the walkers and the scene
  const VothRoomGrid& getGrid() const { return m_grid; }
  const Work::MinivothInteriorPosition& getInteriorPosition() const { return m_interiorPosition; }
  const std::vector<int>& getFreeMasses() const { return m_freeMasses; }
  const std::vector<int>& getDressingRooms() const { return m_dressingRooms; }
  const TInteriorData& getSelectedData() const { return m_selectedData; }
  const TInteriorData& getBeforeEditData() const { return m_beforeData; }
  bool isNewInterior() const { return m_newInterior; }
  bool isDragging() const { return m_dragging; }
  int getRoomUserId() const { return m_roomUserId; }
  int getRarityThreshold() const { return m_playRule.threshold(); }
  VothGimmickPlayRule& getGimmickPlayRule() { return m_playRule; }
  CCNode* getMapNode() const { return m_map.get(); }
  CCNode* getWallLeftNode() const { return m_wallLeft.get(); }
  CCNode* getWallRightNode() const { return m_wallRight.get(); }
  CCNode* getDecorationNode(int positionType) const;
  CCNode* getWeatherNode() const { return m_weather.get(); }

  // Runs the opening (placing, walkers, order, auto-scroll) once; entering the screen calls it.
  void openRoom();
  void initInteriorList(const std::vector<Work::MinivothInteriorPosition>& groups);
  void placeInteriorOhter(const Work::MinivothInterior& interior, int positionType);
  void resetFreeMass();
  // One step of the auto-scroll schedule.
  void updateAutoScroll(float dt);

 private:
  void pressedOverMassBtn(CCObject* sender, CCControlEvent event);
  void addPreview(int minivothInteriorId, const std::string& userMinivothInteriorId, int positionType, bool fromShop);
  void selectInterior(const TInteriorData& data, bool longTap);
  CCBPartsVothInterior* loadHolder(int minivothInteriorId, int positionType);
  CCBPartsInteriorBase* selectedBase() const;
  CCScrollView* parentScrollView() const;
  void addFloorGrid();
  void addWallGrid(CCNode* wall, int tag, float horizontalWidth);
  void removeGrids();
  void forEachInterior(const std::function<void(CCBPartsVothInterior*)>& visit) const;
  // Tests the selected interior's spot (floor point, or wall-grid point) and reports the mode.
  void checkSelectedSpot(const CCPoint& spot, bool wall, bool report = true);
  void dragFloor(const CCPoint& touch);
  void dragWall(CCNode* wall, const CCPoint& touch);
  void updateInterior();
  void moveToWall(CCBPartsVothInterior* holder, bool rightWall);
  void setInteriorPositionWall(CCBPartsVothInterior* holder, const TInteriorData& data);
  void writeFloorInterior(const TInteriorData& data, bool add);
  void writeWallInterior(const TInteriorData& data, bool add);
  void removeFromInteriorList(const std::string& userMinivothInteriorId);
  bool isDressingRoom(int minivothInteriorId) const;
  void removeDressingRoom(int tag);
  void clearEdit();
  void placeDecorationInUse(int positionType);
  // Walkers: create, delete, rebuild.
  struct WalkerCommand {
    int counter { 0 };
    std::vector<int> route;
  };
  static size_t index(int slot) { return static_cast<size_t>(slot < 1 || slot > kWalkerSlots ? 0 : slot - 1); }
  static bool checkSlot(int slot, const char* operation);
  // The own decks 1..8 that hold a character.
  std::vector<int> ownDeckNumbers() const;
  void initVothMove();
  void initVothMoveForVisit();
  void deleteAllVothMove();
  void recreateVothMove();
  CCBPartsVothMove* setVothMove(int deckNo, int minivothCharacterId, bool absent, bool visit);
  CCBPartsVothMove* createOwnWalker(int deckNo, int costume);
  void setMoveVothAbsent(int slot);
  void deleteMoveVothAbsent(int slot);
  // A random entry of the free masses; −1 when none is left.
  int randomFreeMass() const;
  // One random step from the walker's facing; four blocked draws idle it, or from a step end
  // restart its lottery.
  void randomStep(int slot, bool fromStepEnd);
  void walkAndRestartLottery(int slot);
  void restartLottery(int slot);
  void startRoute(int slot);
  void stepRoute(int slot);
  void arriveAtRoute(int slot);
  void endUse(int slot);
  void moveOffAbsentMasses();
  CCBPartsVothInterior* floorHolder(int tag) const;
  const Work::MinivothDeck* visitDeck(int deckNo) const;

  engine::RetainPtr<CCNode> m_wallLeft;
  engine::RetainPtr<CCNode> m_wallRight;
  engine::RetainPtr<CCNode> m_map;
  engine::RetainPtr<CCNode> m_landscape;
  engine::RetainPtr<CCNode> m_innerWall;
  engine::RetainPtr<CCNode> m_outerWall;
  engine::RetainPtr<CCNode> m_floor;
  engine::RetainPtr<CCNode> m_tree;
  engine::RetainPtr<CCNode> m_weather;
  engine::RetainPtr<CCNode> m_decoration;

  VothRoomGrid m_grid;
  Work::MinivothInteriorPosition m_interiorPosition { TInteriorData::kPositionFloor, {} };
  std::vector<int> m_freeMasses;
  std::vector<int> m_dressingRooms;
  bool m_opened { false };
  bool m_blurOn { false };
  bool m_tutorialComplete { false };
  bool m_walkersDeleted { false };
  bool m_newInterior { false };
  bool m_placeable { false };
  bool m_dragging { false };
  bool m_dragStarted { false };
  bool m_autoScroll { false };
  TInteriorData m_beforeData;
  TInteriorData m_selectedData;
  int m_ownUserId { 0 };
  int m_roomUserId { 0 };
  VothRoomDragRules::Spot m_scrollDirection;
  CCPoint m_lastDragLocation;
  VothGimmickPlayRule m_playRule;  // the high-rarity threshold (31 by default) and flag
  int m_mode { kRoomNormal };
  CCBPartsRoomDelegate* m_delegate { nullptr };
  std::function<bool()> m_tapBlocker;
  std::function<int()> m_viewType;
  std::array<WalkerCommand, kWalkerSlots> m_commands;
  std::array<int, kWalkerSlots> m_savedDress {};
  std::array<int, kWalkerSlots> m_absentMass {};  // the reserved cell number, −1 when none
  std::array<int, kWalkerSlots> m_usedInterior {};
  std::vector<Work::MinivothDeck> m_visitDecks;
  bool m_visit { false };
};

class CCBPartsRoomBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRoomBuilderLoader, CCBPartsRoom, CCNodeLoader> {};
