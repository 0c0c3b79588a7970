// @file Scene 4002, the draw's card opening: in the tutorial, the tutorial's cards one at a time
// with their lines and voices, then the tutorial's gacha story over the last one.
#pragma once

#include <cstddef>

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"
#include "Classes/ccb/scene/novelScript/CCBSceneNovelScriptDelegate.h"
#include "Classes/ccb/scene/noveltutorial/CCBSceneTutorial.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

namespace Work {
struct TutorialGachaData;
}

// On entry it reads the gacha hand-over record. When the record marks the tutorial's draw, it
// shows the tutorial manager's gacha list one entry at a time (card image, name, comment, voice;
// an empty text loads or plays nothing); a tap shows the next entry. Once the last entry is shown
// (at once for an empty list) it starts the gacha story a single time: the tutorial scene becomes
// its child above the card, plays the manager's script and tells this scene of the story's end,
// which asks for scene 100, the tutorial's next step. Without the mark it stays the layout-only
// scene of its siblings.
class CCBSceneGachaAnimeCardOpen : public CCBSceneLayoutOnly, public CCBSceneNovelScriptDelegate {
 public:
  static constexpr int kSceneIdTutorialNext = 100;
  // The tutorial scene stands above every node of the layout.
  static constexpr int kTutorialOrder = 100;

  static CCBSceneGachaAnimeCardOpen* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneGachaAnimeCardOpen>(parent, reader);
  }
  ~CCBSceneGachaAnimeCardOpen() override;

  // The card sprite "ccbCardSprite", the labels "ccbLabelName" and "ccbLabelComment", then the
  // header, footer and inner header of the base.
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;

  // Targeted without swallowing, so the layout's buttons keep their taps.
  void registerWithTouchDispatcher() override;
  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void ccTouchEnded(CCTouch* touch, CCEvent* event) override;

  // The story has ended: scene 100, once.
  void EndNovel() override;

  bool isTutorialDraw() const { return m_tutorialDraw; }
  // The entry on show (0-based); meaningful only in the tutorial's draw.
  size_t getShownIndex() const { return m_shown; }
  CCBSceneTutorial* getTutorial() const { return m_tutorial.get(); }
  CCSprite* getCardSprite() const { return m_cardSprite.get(); }
  CCLabelTTF* getNameLabel() const { return m_nameLabel.get(); }
  CCLabelTTF* getCommentLabel() const { return m_commentLabel.get(); }

 private:
  void startTutorialDraw();
  void showEntry(const Work::TutorialGachaData& entry);
  void showNext();
  // Starts the gacha story once the last entry is on show.
  void startStoryAtLast();
  bool isLastShown() const;

  engine::RetainPtr<CCSprite> m_cardSprite;
  engine::RetainPtr<CCLabelTTF> m_nameLabel;
  engine::RetainPtr<CCLabelTTF> m_commentLabel;
  engine::RetainPtr<CCBSceneTutorial> m_tutorial;  // a child once the story has started
  size_t m_shown { 0 };
  bool m_entered { false };
  bool m_tutorialDraw { false };
  bool m_ended { false };
};

class CCBSceneGachaAnimeCardOpenBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGachaAnimeCardOpenBuilderLoader, CCBSceneGachaAnimeCardOpen,
                                                   CCLayerLoader> {};
