// @file The dice board: the map's tiles, squares, roads and decorations from master data, the
// piece, the camera and the walk square by square, reported to the screen.
#pragma once

#include <map>

#include "Classes/ccb/parts/common/CCBPartsBasicAnimDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/core/GameDataRecords.h"
#include "data/master/dicegame/MDicegameMapDecoration.h"
#include "data/master/dicegame/MDicegameMass.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

// Declares the board node that joins three jobs: building a map from master data, moving the
// camera and walking the piece. The layout reader creates it, the scene's enter callbacks fill it,
// and the screen then drives it through progressMass, jumpMass and the setters, hearing back
// through the delegate. The squares' data, the current and target ids and the remaining steps are
// shared by all three jobs, so a change to one of them shows in the roads, the camera and the
// walk.
class CCBAnimationManager;
class CCBPartsDiceBackgroundDelegate;
class CCBPartsDiceComa;
class CCBPartsDiceMass;
class CCBValue;
class CCDrawNode;
class CCScrollView;

// Read as the content of the dice screen's scroll view ("CCBPartsDiceBackground").
class CCBPartsDiceBackground : public CCNode,
                               public CCBMemberVariableAssigner,
                               public CCBSelectorResolver,
                               public CCBAnimationManagerDelegate,
                               public CCBPartsBasicAnimDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsDiceBackground";
  static constexpr const char* kSpecialRoadLayout = "CCBPartsDiceSpecialRoad";
  static constexpr const char* kRoadImage = "ui_sugoroku_event_mapline_yoko_001.png";
  static constexpr const char* kArrowImage = "ui_sugoroku_event_mapline_yoko_arrow_001.png";
  static constexpr const char* kMoveSound = "se_event_growth_piece_move.mp3";
  static constexpr const char* kRoadLoop = "loop";
  static constexpr const char* kRoadMake = "make";
  static constexpr int kComaTag = 999817;
  static constexpr int kRoadTag = 800;
  // A square's tag is this base plus its id, so square 12 is found under 670012. The offset keeps
  // small ids away from kRoadTag.
  static constexpr int kMassTagBase = 670000;
  // The time for one square, also used by moveMass whatever the distance.
  static constexpr float kStepSeconds = 0.5f;

  static CCBPartsDiceBackground* create(CCNode* parent, CCBReader* reader);
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  void completedAnimationSequenceNamed(const char* name) override;
  void onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) override;
  // "zoomInSpeed_" (float).
  bool onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) override;

  // Builds the board from the hand-over record and master data.
  void onEnter() override;
  // Places the piece; on a start square the start zoom begins.
  void onEnterTransitionDidFinish() override;

  void setDelegate(CCBPartsDiceBackgroundDelegate* delegate) { m_delegate = delegate; }
  // The scroll view the board is the content of; its parent when not given.
  void setScrollView(CCScrollView* view) { m_scrollView = view; }

  // Must run before initComa, since it reads the squares and drops any piece already on the board.
  void initParam();
  void initComa();

  // ---- camera ----
  void resetPosition();
  void updateContentOffset(float dt);
  void zoomInStart();
  void skipStartScroll();

  // ---- walking ----
  void progressMass(int steps, int nextMassId);
  void goMasu(int target);
  void arrivedMasu();
  void doMassAction();
  void jumpMass();
  void moveMass(int massId);
  void makeRoad(int targetMassId, const char* animation);

  void setSpecialEffectType(bool dice, bool card, bool fever);
  void setMassValue(int perStep, int squarePoints, int experience);
  void playMassAnim(bool success);
  void showItemPopup();
  void showNovelEvent();

  int getCurrentMassId() const { return m_currentMassId; }
  // Differs from the current square only while a step is under way; otherwise the two are equal.
  int getTargetMassId() const { return m_targetMassId; }
  // Steps still to come after the one being walked, as the count drops when a step starts and not
  // when it ends.
  int getRestSteps() const { return m_restSteps; }
  int getRankingPtPerStep() const { return m_rankingPtPerStep; }
  int getMassRankingPt() const { return m_massRankingPt; }
  int getRaiseExp() const { return m_raiseExp; }
  float getZoom() const { return m_zoom; }
  float getZoomInSpeed() const { return m_zoomInSpeed; }
  bool isTallScreen() const;
  CCBPartsDiceComa* getComa() const { return m_coma.get(); }
  CCDrawNode* getRoadLayer() const { return m_roadLayer.get(); }
  // Null when the map has no such square or its part could not be created.
  CCBPartsDiceMass* getMass(int massId) const;

 private:
  void buildTiles(const char* prefix, int columns, int rows);
  void buildMasses();
  void addRoad(const MDicegameMass& mass);
  void addDecoration(const MDicegameMapDecoration& decoration);
  void loadMapValues();
  CCScrollView* scrollView() const;
  CCPoint massPosition(int massId) const;
  void startZoomFrames(float dt);
  void zoomInFrame(float dt);
  void onStepArrived();

  CCBPartsDiceBackgroundDelegate* m_delegate { nullptr };  // the screen, not retained
  // When set, it takes precedence over the parent.
  CCScrollView* m_scrollView { nullptr };                   // not retained
  // The record read on entering; the map, the current square and a chosen next square come from
  // it.
  Data::DiceGameData m_data;
  // Squares of the current map only, keyed by id. Positions, kinds and next ids are looked up
  // here, while the nodes are found by tag.
  std::map<int, MDicegameMass> m_masses;
  // Held here as well as by the parent, so it must be reset along with the children when the board
  // is rebuilt.
  engine::RetainPtr<CCDrawNode> m_roadLayer;
  engine::RetainPtr<CCBPartsDiceComa> m_coma;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  int m_currentMassId { 0 };
  int m_targetMassId { 0 };
  int m_currentMapId { 0 };
  int m_rankingPtPerStep { 0 };
  int m_raiseExp { 0 };
  int m_massRankingPt { 0 };
  // The scale last given to the scroll view; it is below 1 only during the start zoom.
  float m_zoom { 1.0f };
  int m_restSteps { 0 };
  // Where the start zoom is looking, in board coordinates. It is used only by that zoom, as the
  // walk reads the piece's position directly.
  CCPoint m_cameraPosition;
  CCPoint m_cameraStep;
  float m_zoomInSpeed { 0.07f };
  // True from the start of a step's move until its arrival; jumpMass acts only while it is set.
  bool m_moving { false };
};

class CCBPartsDiceBackgroundBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceBackgroundBuilderLoader, CCBPartsDiceBackground,
                                                   CCNodeLoader> {};
