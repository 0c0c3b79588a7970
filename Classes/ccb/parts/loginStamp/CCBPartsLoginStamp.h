// @file A self-contained stamp sheet drawn from one dictionary: the days, today's and the next reward, the character's lines, faces and voices, and the period.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

class CCBAnimationManager;
class CCBPartsLoginStampItem;
class CCBReader;
class CCDictionary;
class CCLabelTTF;
class CCSprite;

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Mypage {

class CCBPartsLoginStampDelegate;

// Read from "CCBPartsLoginStamp.ccbi". Below six days the five-cell sheet is used, else the
// ten-cell one with the "10" forms of the timelines. Each touch inside the part runs the step
// after the last completed timeline; the last step removes the part from its parent.
class CCBPartsLoginStamp : public CCLayer,
                           public CCBSelectorResolver,
                           public CCBMemberVariableAssigner,
                           public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsLoginStamp";
  static constexpr int kTenCells = 10;
  static constexpr int kFiveCells = 5;
  static constexpr const char* kIntegerKeysAssert = "Should not call this function for integer dictionary";

  static CCBPartsLoginStamp* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsLoginStamp* createFromCCB();

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;
  void ccTouchesEnded(CCSet* touches, CCEvent* event) override;

  void setDelegate(CCBPartsLoginStampDelegate* delegate) { m_delegate = delegate; }
  // Copies every entry of `data` into the part's own dictionary and lays the sheet out; a
  // dictionary keyed by integers is refused with a log line. The flag is not used.
  void setStampData(CCDictionary* data, bool flag);
  void setTimeLineIntro();
  void pressedButton(CCObject* sender, unsigned int event);
  void pressedSkipButton(CCObject* sender, unsigned int event);
  // Shows the next line of the message list; false when every line was shown.
  bool setMessage();

  int getMaxCount() const;
  int getMessageIndex() const { return m_messageIndex; }
  const std::string& getLastCompleted() const { return m_lastCompleted; }
  CCDictionary* getData() const { return m_data.get(); }
  CCBPartsLoginStampItem* getCell(int index) const;
  CCSprite* getTodayItem() const { return m_todayItem.get(); }
  CCSprite* getNextItem() const { return m_nextItem.get(); }
  CCSprite* getCharaSprite(int index) const;
  CCLabelTTF* getNameLabel() const { return m_labelName.get(); }
  CCLabelTTF* getMessageLabel() const { return m_labelMessage.get(); }
  CCLabelTTF* getDateLabel() const { return m_dateLabel.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

  // The six character sprites, in the order of getCharaSprite.
  enum ECharaSprite { kBody = 0, kJoy, kHappy, kN1, kN2, kN3, kCharaSprites };

 private:
  void layOut();
  void showCharacter(const std::string& imagePath);
  void playVoice(const std::string& file);
  static void playEffect(const char* file);
  // The sounds that wait: timers of the scheduler, which the timelines' start (stopping the
  // root's actions) leaves running.
  void playLaterVoice(float dt);
  void playStampInSound(float dt);
  void playStampOutSound(float dt);
  void playStampingSound(float dt);
  void stopVoice();
  void runTimeline(const std::string& name);
  void startTimeline(const std::string& name);
  // The "10" form of a timeline on the ten-cell sheet.
  std::string timeline(const char* name) const;
  bool isTenSheet() const { return getMaxCount() >= 6; }
  bool hasNextReward() const;
  void removeSelf();

  engine::RetainPtr<CCDictionary> m_data;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  CCBPartsLoginStampDelegate* m_delegate { nullptr };    // not owned
  int m_messageIndex { 0 };
  int m_voiceId { 0 };
  std::string m_laterVoice;
  std::string m_lastCompleted;

  engine::RetainPtr<CCBPartsLoginStampItem> m_tenCells[kTenCells];
  engine::RetainPtr<CCBPartsLoginStampItem> m_fiveCells[kFiveCells];
  engine::RetainPtr<CCSprite> m_backGround;
  engine::RetainPtr<CCSprite> m_chara[kCharaSprites];
  engine::RetainPtr<CCSprite> m_todayItem;
  engine::RetainPtr<CCSprite> m_nextItem;
  engine::RetainPtr<CCLabelTTF> m_labelName;
  engine::RetainPtr<CCLabelTTF> m_labelMessage;
  engine::RetainPtr<CCLabelTTF> m_dateLabel;
};

class CCBPartsLoginStampBuilderLoader
    : public PartBuilderLoader<CCBPartsLoginStampBuilderLoader, CCBPartsLoginStamp, CCLayerLoader> {};

}  // namespace Mypage
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
