// @file The home screen's card panel: the shown card's name, rarity, attribute, affection and partner mark, with its voice, episode, detail and album buttons.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

// Declares the home screen's card panel and the loader that builds it from its layout. The panel
// is a node that the layout reader fills through the resolver and assigner bases, and that the
// animation manager calls back through the delegate base when a timeline ends. Its owner creates
// it, sets a delegate, gives it a card id and starts the timelines; presses travel the other way,
// through the delegate.
class CCBAnimationManager;
class CCBPartsGaugeCardBeloved;
class CCBPartsMypageCardContainerDelegate;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

class CCBPartsMypageCardContainer : public CCNode,
                                    public CCBSelectorResolver,
                                    public CCBMemberVariableAssigner,
                                    public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayoutName = "CCBPartsMypageCardContainer";
  // Distance in layout units that the upper node moves up and the lower node moves down on a tall
  // screen, so the gap between them grows by 64.
  static constexpr float kTallShift = 32.0f;
  // Tags that pressed switches on; they have to stay equal to those on the layout's buttons.
  static constexpr int kTagToggle = 100;
  static constexpr int kTagVoice = 200;
  static constexpr int kTagEpisode = 300;
  static constexpr int kTagDetail = 400;
  static constexpr int kTagAlbum = 500;
  // Scene numbers handed to the delegate, which receives them instead of the panel changing the
  // scene itself.
  static constexpr int kSceneCardDetail = 2300;
  static constexpr int kSceneAlbumDetail = 3001;

  static CCBPartsMypageCardContainer* create(CCNode* parent, CCBReader* reader);
  // Registers the loader and reads the layout; null when it cannot be read.
  static CCBPartsMypageCardContainer* createFromCCB();
  ~CCBPartsMypageCardContainer() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;
  void onEnter() override;

  void setCardInfo(const std::string& userCardId);
  // "out" when true, else "In".
  void runAnimation(bool out);
  // Follows finished timelines: during "buttonIn" or "buttonOut" it still gives the state from
  // before.
  bool isCardContainerVisible() const { return m_buttonsVisible; }
  void toggleContainerVisible();
  void pressed(CCObject* sender, CCControlEvent event);

  void setDelegate(CCBPartsMypageCardContainerDelegate* delegate) { m_delegate = delegate; }
  // This getter and those below return null when the layout did not bind the node.
  CCControlButton* getVoiceButton() const { return m_voiceButton.get(); }
  CCControlButton* getEpisodeButton() const { return m_episodeButton.get(); }
  CCLabelTTF* getCardLabel() const { return m_cardLabel.get(); }
  CCLabelTTF* getRarityLabel() const { return m_labelRarity.get(); }
  CCSprite* getAttributeIcon() const { return m_attributeIcon.get(); }
  CCNode* getPartnerSprite() const { return m_partnerSprite.get(); }
  CCNode* getUpperNode() const { return m_upperNode.get(); }
  CCNode* getDownNode() const { return m_downNode.get(); }
  CCBPartsGaugeCardBeloved* getGauge() const { return m_gauge.get(); }

 private:
  void play(const char* timeline);

  // Not owned. It may be null, and each call through it is checked; a listener that dies before
  // the panel has to reset it with setDelegate(nullptr).
  CCBPartsMypageCardContainerDelegate* m_delegate { nullptr };
  // Starts true, so the first toggle plays "buttonOut".
  bool m_buttonsVisible { true };
  bool m_entered { false };
  CCBAnimationManager* m_animationManager { nullptr };
  // The bound nodes are retained, so they stay valid for the panel even if they are taken out of
  // the node tree.
  engine::RetainPtr<CCControlButton> m_voiceButton;
  engine::RetainPtr<CCControlButton> m_episodeButton;
  engine::RetainPtr<CCNode> m_upperNode;
  engine::RetainPtr<CCNode> m_downNode;
  engine::RetainPtr<CCLabelTTF> m_cardLabel;
  engine::RetainPtr<CCSprite> m_attributeIcon;
  engine::RetainPtr<CCBPartsGaugeCardBeloved> m_gauge;
  engine::RetainPtr<CCLabelTTF> m_labelRarity;
  engine::RetainPtr<CCNode> m_partnerSprite;
};

class CCBPartsMypageCardContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsMypageCardContainerBuilderLoader,
                                                   CCBPartsMypageCardContainer, CCNodeLoader> {};
