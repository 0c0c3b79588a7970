// @file One mini character living in the room: steps, turns, idles, its gimmick lottery, gimmicks, voices and dress changes.
#pragma once

#include <memory>
#include <vector>

#include "Classes/Work/MinivothRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothMoveDelegate.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaDelegate.h"
#include "Classes/ccb/parts/miniVoth/common/GimmickListMap.h"
#include "data/work/MiniVothRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

// Keeps one room character's facing, status, slot and drawn gimmick, and offers the room calls
// that make it step, idle, play gimmicks or change dress. The room starts an action through a
// public method and hears of its end through the delegate, which gets the slot and the status.
// News from the character itself arrives the other way, through the overridden
// CCBPartsVothCharaDelegate methods. Layout nodes and the character are held in RetainPtr members,
// while the delegate is a plain pointer without ownership.
class CCBPartsVothChara;

// Read from "CCBPartsVothMove". The room decides what comes next from the status each action
// ends with (CCBPartsVothMoveDelegate::vothMoveEndCallback). GL thread.
class CCBPartsVothMove : public CCNode,
                         public CCBSelectorResolver,
                         public CCBMemberVariableAssigner,
                         public CCBPartsVothCharaDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsVothMove";
  // Together with kStepSeconds this makes 30 / 0.8 = 37.5 units a second, so changing one of the
  // two alone also changes the walking speed.
  static constexpr float kStep = 30.0f;
  static constexpr float kStepSeconds = 0.8f;
  static constexpr int kIdleGimmickId = 1;
  static constexpr int kWalkCategoryType = 2;
  static constexpr int kVoiceCategoryType = 3;
  static constexpr int kInteriorCategoryType = 4;
  static constexpr int kDressCategoryType = 6;

  // The numbers have gaps (8, 9 and 11 are missing), so they cannot serve as a dense array index.
  // The delegate receives them as a plain int, so a renumbering must also suit whatever the room
  // compares them with.
  enum eMoveVothStatus {
    kStatusReady = 0,
    kStatusWalk = 1,
    kStatusHold = 2,
    kStatusIdle = 3,
    kStatusGimmickDrawn = 4,
    kStatusPlaying = 5,
    kStatusRestart = 6,
    kStatusGimmickEnd = 7,
    kStatusRoute = 10,
    kStatusDressArrive = 12,
    kStatusDressIn = 13,
    kStatusDressChange = 14,
    kStatusDressOut = 15,
  };
  // These values overlap eMoveVothStatus: 3 is kUpperLottery here but kStatusIdle there. Both are
  // stored and returned as int, so the compiler will not notice when getStatus() is compared with
  // a kUpper name. The initial 0 of m_upper has no name here.
  enum eMoveVothStatusUpperLevel { kUpperLottery = 3, kUpperUsing = 4, kUpperRoute = 5, kUpperWalk = 6, kUpperDress = 7, kUpperStill = 8 };

  static CCBPartsVothMove* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothMove* createFromCCB();
  ~CCBPartsVothMove() override;

  bool init() override { return CCNode::init(); }
  void onEnter() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  bool onAssignCCBCustomProperty(CCObject* target, const char* memberVariableName, CCBValue* value) override;

  // CCBPartsVothCharaDelegate
  void endAnimVothChara(const char* timeline, int gimmickId, bool isLastTimeline) override;
  void errorCharaCcbiLoad(const char* name, int gimmickId, int first, int second) override;
  void errorSetChara(int minivothCharacterId) override;
  void errorSetAnim(int gimmickId) override;
  void endCharaVoice() override;
  void errorVoiceAction() override;

  // The pointer is kept without ownership, so the delegate must outlive its use here or be
  // replaced first.
  void setDelegate(CCBPartsVothMoveDelegate* delegate) { m_delegate = delegate; }
  // The slot is how the room tells its walkers apart in the delegate calls. It is stored unchecked
  // and starts at 0, so a walker that was never given one reports the same slot as a walker set to
  // 0.
  void setVothMoveIndex(int slot) { m_slot = slot; }
  int getVothMoveIndex() const { return m_slot; }

  void setCharacter(int minivothCharacterId, bool absent, bool visit);
  // One mass in `direction` (MiniVothUtil::eMoveDirection) in 0.8 s.
  void move(int direction);
  void route(int direction);
  // Idles now, then after `delay` seconds turns to `direction` and steps.
  void stockNextMoveDirection(int direction, float delay);
  void idle(bool force);
  void dressMove(int direction, bool mirrored);
  void dressIdle(int direction);
  void dressChange();
  void startGimmickRullet(bool walkNow);
  void stopGimmickRullet();
  void playGimikAnimation(const TLotteryGimmick& gimmick, bool force);
  void playMassGimmickAnimation(int gimmickId, int first, int second, int category, bool flag);
  void setDressRoomTag(int tag) { m_dressRoomTag = tag; }
  int getDressRoomTag() const { return m_dressRoomTag; }
  // Hidden after `delay` seconds (0: at once).
  void setDelayVisible(float delay);
  // Shown at once; a pending delayed hide is dropped.
  void showNow();
  void setCharaTapEnabled(bool on);
  void updateEnableGimmickMap(const Work::MinivothInteriorPosition* position, int costume);
  void updateEnableGimmickMapForVisit(const Work::MinivothDeck* deck, const Work::MinivothInteriorPosition* position);
  // Makes the node's present position the target. After placing the node directly with
  // setPosition, call this as well, or m_target still holds the earlier point.
  void updateMoveVothMapNum() { m_target = getPosition(); }

  // The pointer is borrowed from m_chara and is null while no character is held; a caller that
  // keeps it longer must retain it.
  CCBPartsVothChara* getVothChara() const { return m_chara.get(); }
  int getDirection() const { return m_direction; }
  int getStatus() const { return m_status; }
  int getUpperStatus() const { return m_upper; }
  bool isAbsent() const { return m_absent; }
  bool isMoving() const { return m_moving; }
  // Returns a reference to the member, so a later draw changes what the caller sees; copy it to
  // keep one result.
  const TLotteryGimmick& getLotteryGimmick() const { return m_lottery; }
  // Null until a map has been built. The map belongs to m_gimmickMap, so a pointer kept by the
  // caller dangles once that member is given another map.
  GimmickListMap* getGimmickMap() const { return m_gimmickMap.get(); }
  const std::vector<int>& getWalkGimmickIdList() const { return m_walkIds; }
  int getWalkGimmickId() const { return m_walkId; }
  CCSprite* getShadow() const { return m_shadow.get(); }
  CCControlButton* getCharaButton() const { return m_button.get(); }
  int getSchoolUniformRate() const { return m_schoolUniformRate; }

 private:
  void setStatus(int status);
  void step(int direction, int status);
  void endAction();
  void endActionCallback() { endAction(); }
  // The float is the elapsed time that cocos2d's scheduler passes to its callbacks; startGimmick
  // and hideDelayed have the same form, so the signature must stay as it is for scheduling.
  void fireStockedTurn(float dt);
  void setGimmickLotterySchedule();
  void startGimmick(float dt);
  void hideDelayed(float dt);
  void setWalkGimmickIdList();
  void drawWalkId();
  void checkShadow(int gimmickId);
  void charaObjClicked(CCObject* sender, CCControlEvent event);
  void rebuildMap(const Work::MinivothInteriorPosition* position, int costume, const Work::MinivothDeck* visitDeck);
  int vector() const;

  engine::RetainPtr<CCNode> m_charaParent;
  engine::RetainPtr<CCControlButton> m_button;
  engine::RetainPtr<CCSprite> m_shadow;
  engine::RetainPtr<CCBPartsVothChara> m_chara;
  int m_schoolUniformRate { 0 };
  int m_slot { 0 };
  CCBPartsVothMoveDelegate* m_delegate { nullptr };
  int m_direction { 3 };
  int m_status { 0 };
  int m_upper { 0 };
  CCPoint m_target;
  int m_walkId { 0 };
  int m_idleId { 0 };
  // The defaults are positional and must follow the order in which TLotteryGimmick takes its
  // values.
  TLotteryGimmick m_lottery { 0, 0, -1, 0, -1 };
  std::vector<int> m_walkIds;
  bool m_turned { false };
  std::unique_ptr<GimmickListMap> m_gimmickMap;
  std::unique_ptr<Data::TVothDeckInfo> m_deckInfo;
  bool m_moving { false };
  bool m_idleOnce { false };
  bool m_lotterySucceeded { false };
  int m_dressRoomTag { -1 };
  int m_characterId { 0 };
  bool m_absent { false };
};

// The class hands itself to its base as the first template argument, so the shared template knows
// the concrete loader as well as the node type it is for.
class CCBPartsVothMoveBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothMoveBuilderLoader, CCBPartsVothMove, CCNodeLoader> {};
