// @file A novel square's short scene ("CCBPartsDiceNovel"): a character, a background and lines,
// then up to three answers; the server's verdict plays the chosen answer's lines, a good or bad
// stamp and the count of good answers towards the character's next story.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/CharacterWork.h"
#include "Classes/Work/CharacterWorkDelegate.h"
#include "Classes/Work/DicegameRecords.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnimDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsCommonCharaDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceNovelChoicesDelegate.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindowDelegate.h"
#include "data/master/dicegame/MDicegameNovelChallenge.h"
#include "data/master/dicegame/MDicegameNovelChallengeAnimation.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControl.h"

class CCBAnimationManager;
class CCBPartsBasicAnim;
class CCBPartsCommonChara;
class CCBPartsDiceNovelChoices;
class CCBPartsDiceNovelDelegate;
class CCBPartsNovelMsgWindow;
class CCLabelTTF;
class CCSprite;

// Multi-touch is off from the first line to the end. A character whose stand image is not on the
// device is fetched first; a failed fetch reads the lines without the picture.
class CCBPartsDiceNovel : public CCNode,
                          public CCBMemberVariableAssigner,
                          public CCBSelectorResolver,
                          public CCBAnimationManagerDelegate,
                          public CCBPartsDiceNovelChoicesDelegate,
                          public CCBPartsNovelMsgWindowDelegate,
                          public CCBPartsCommonCharaDelegate,
                          public CCBPartsBasicAnimDelegate,
                          public Work::CharacterWorkDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsDiceNovel";
  static constexpr const char* kStoryOpened = "ストーリー解放！";
  static constexpr const char* kStoryAlreadyOpened = "ストーリー解放済み";
  static constexpr const char* kStoryRest = "あと%d回でストーリー解放！";
  static constexpr const char* kGoodSound = "se_event_growth_talk_goodchoice.mp3";
  static constexpr const char* kBadSound = "se_event_growth_talk_badchoice.mp3";
  enum eStatusType {
    kStatusLoaded = 0,
    kStatusReading = 2,
    kStatusChoices = 3,
    kStatusAnswer = 4,
    kStatusAcknowledged = 5,
    kStatusFinished = 6,
    kStatusClosing = 7,
  };
  enum eSuccessType { kSuccessNone = 0, kSuccessGood = 1, kSuccessBad = 2 };

  static CCBPartsDiceNovel* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsDiceNovel* createFromCCB();
  // The story line under the good-answer count: -1 opened already, else the answers still
  // needed, or opened when none are left after an answer.
  static std::string storyMessage(int next, int successCount, bool afterAnswer);
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void setDelegate(CCBPartsDiceNovelDelegate* delegate) { m_delegate = delegate; }
  void setMDicegameChallenge(const MDicegameNovelChallenge* row);
  void showNovelResult(int successType, int selectNo);
  void updateUserNovelData(const Work::UserDicegameCharacterNovel& row, bool write);

  void novelStart();
  void novelNext();
  void novelExec(const char* text, int face, const char* emotion, const char* action);
  void showChoices();
  void hideChoices(int selectNo);
  void novelEnd();
  void setStatus(eStatusType status) { m_status = status; }
  void createGoodChoiceView(int characterId, int eventId, bool afterAnswer);
  void createCharacter(int characterId, int costumeType);
  void createBackground(const char* path);
  void screenTapped(CCObject* sender, CCControlEvent event);

  // CCBPartsDiceNovelChoicesDelegate
  void sendSelectNo(int selectNo) override;
  // CCBPartsNovelMsgWindowDelegate
  void endNovelMsgWindow() override {}
  void endAnimation(const char* name) override;
  // CCBPartsCommonCharaDelegate
  void endCharaDL(bool success) override;
  void endCharaFade() override;
  // CCBPartsBasicAnimDelegate: the stamp has ended.
  void onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) override;
  // Work::CharacterWorkDelegate: the missing character's fetch has ended.
  void callBackDownloadCharacterListComplete() override;

  eStatusType getStatus() const { return m_status; }
  CCBPartsDiceNovelChoices* getChoices() const { return m_choices.get(); }
  CCBPartsNovelMsgWindow* getMessageWindow() const { return m_window.get(); }
  CCBPartsBasicAnim* getStamp() const { return m_stamp.get(); }
  CCLabelTTF* getLabelGoodChoiceCount() const { return m_labelCount.get(); }
  CCLabelTTF* getLabelStoryMsg() const { return m_labelStory.get(); }
  CCBPartsCommonChara* getCharacter() const { return m_chara.get(); }

 private:
  void stampEnded();
  void showCharacter();
  void startReading();
  bool fade(float from, float to, float seconds);

  engine::RetainPtr<CCNode> m_up;
  engine::RetainPtr<CCLabelTTF> m_labelCount;
  engine::RetainPtr<CCLabelTTF> m_labelStory;
  engine::RetainPtr<CCNode> m_down;
  engine::RetainPtr<CCNode> m_charaHolder;
  engine::RetainPtr<CCBPartsNovelMsgWindow> m_window;
  engine::RetainPtr<CCBPartsDiceNovelChoices> m_choices;
  engine::RetainPtr<CCBPartsBasicAnim> m_stamp;
  // The tall-screen placement is done on the first entry only.
  bool m_tallShifted { false };
  engine::RetainPtr<CCSprite> m_background;
  engine::RetainPtr<CCBPartsCommonChara> m_chara;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  CCBPartsDiceNovelDelegate* m_delegate { nullptr };
  Work::CharacterWork m_characterWork;
  int m_charaId { 0 };
  int m_charaCostume { 0 };
  MDicegameNovelChallenge m_challenge {};
  std::vector<MDicegameNovelChallengeAnimation> m_lines;
  size_t m_nextLine { 0 };
  std::string m_charaName;
  eStatusType m_status { kStatusLoaded };
  int m_success { kSuccessNone };
  int m_successCount { 0 };
  int m_fadeMarker { 0 };
};

class CCBPartsDiceNovelBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceNovelBuilderLoader, CCBPartsDiceNovel, CCNodeLoader> {};
