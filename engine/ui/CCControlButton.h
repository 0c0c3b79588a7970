// @file A push button: a title and a nine-slice background for each control state, zoom on touch-down.
#pragma once

#include <map>
#include <string>

#include "engine/ui/CCControl.h"

class CCScale9Sprite;
class CCSpriteFrame;
class CCString;

// Each state (normal, highlighted, disabled, selected) may have its own title text, title
// colour, title label node and background; a state without one shows the normal state's.
// The background takes the preferred size when one is set (else it wraps the title with the
// margins), and the button's content size covers title and background. While pushed the
// button is highlighted and, with zoom on, scales to the zoom factor in 0.05 s (back to 1 on
// release). Touch handling: began only inside an enabled button visible with its ancestors
// (touch down); moves give drag enter, inside, exit and outside; the end gives up inside or
// up outside; a cancel gives cancel.
class CCControlButton : public CCControl {
 public:
  // The zoom factor of setZoomOnTouchDown(true).
  static constexpr float kDefaultZoomScale = 1.1f;
  static constexpr int kZoomActionTag = 0x0CCB0001;
  static constexpr float kMarginLeftRight = 8;
  static constexpr float kMarginTopBottom = 2;

  CCControlButton();
  ~CCControlButton() override;

  // An empty "Helvetica" 12 title on an empty background.
  static CCControlButton* create();
  static CCControlButton* create(CCNode* label, CCScale9Sprite* backgroundSprite);
  static CCControlButton* create(const std::string& title, const char* fontName, float fontSize);
  static CCControlButton* create(CCScale9Sprite* backgroundSprite);

  bool init() override;
  // The label must be a label node (CCLabelTTF or CCLabelBMFont).
  virtual bool initWithLabelAndBackgroundSprite(CCNode* label, CCScale9Sprite* backgroundSprite);
  virtual bool initWithTitleAndFontNameAndFontSize(const std::string& title, const char* fontName, float fontSize);
  virtual bool initWithBackgroundSprite(CCScale9Sprite* backgroundSprite);

  void needsLayout() override;
  void setEnabled(bool enabled) override;
  void setSelected(bool selected) override;
  void setHighlighted(bool highlighted) override;

  // Per-state parts; getters fall back to the normal state's.
  virtual CCString* getTitleForState(CCControlState state);
  virtual void setTitleForState(CCString* title, CCControlState state);
  void setTitleForState(const char* title, CCControlState state);
  virtual ccColor3B getTitleColorForState(CCControlState state);
  virtual void setTitleColorForState(ccColor3B color, CCControlState state);
  virtual CCNode* getTitleLabelForState(CCControlState state);
  virtual void setTitleLabelForState(CCNode* label, CCControlState state);
  // A TrueType title label for the state (12 points until a size is set).
  virtual void setTitleTTFForState(const char* fontName, CCControlState state);
  virtual const char* getTitleTTFForState(CCControlState state);
  virtual void setTitleTTFSizeForState(float size, CCControlState state);
  virtual float getTitleTTFSizeForState(CCControlState state);
  // A bitmap-font title label for the state.
  virtual void setTitleBMFontForState(const char* fntFile, CCControlState state);
  virtual CCScale9Sprite* getBackgroundSpriteForState(CCControlState state);
  virtual void setBackgroundSpriteForState(CCScale9Sprite* sprite, CCControlState state);
  virtual void setBackgroundSpriteFrameForState(CCSpriteFrame* frame, CCControlState state);

  // What the current state shows.
  CCNode* getTitleLabel() const { return m_titleLabel; }
  CCScale9Sprite* getBackgroundSprite() const { return m_backgroundSprite; }
  CCString* getCurrentTitle();
  ccColor3B getCurrentTitleColor();

  const CCSize& getPreferredSize() const { return m_preferredSize; }
  // Zero means "wrap the title"; anything else sizes every background.
  virtual void setPreferredSize(const CCSize& size);
  const CCPoint& getLabelAnchorPoint() const { return m_labelAnchorPoint; }
  virtual void setLabelAnchorPoint(const CCPoint& anchor);
  bool doesAdjustBackgroundImage() const { return m_doesAdjustBackgroundImage; }
  void setAdjustBackgroundImage(bool adjust);
  float getHorizontalOrigin() const { return m_marginH; }
  float getVerticalMargin() const { return m_marginV; }
  void setMargins(float marginH, float marginV);

  // Zoom while pushed: true is the default factor, false (or a factor of 1.0) none.
  void setZoomOnTouchDown(bool zoom);
  void setZoomOnTouchDown(float zoomScale);
  void setZoomOnTouchDown(double zoomScale) { setZoomOnTouchDown(static_cast<float>(zoomScale)); }
  bool getZoomOnTouchDown() const { return m_zoomScale != 1.0f; }
  float getZoomOnTouchDownScale() const { return m_zoomScale; }
  bool isPushed() const { return m_isPushed; }

  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
  void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
  void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

 protected:
  bool m_bParentInited { false };
  bool m_isPushed { false };
  float m_zoomScale { kDefaultZoomScale };
  bool m_doesAdjustBackgroundImage { true };
  CCSize m_preferredSize;
  CCPoint m_labelAnchorPoint { 0.5f, 0.5f };
  float m_marginH { kMarginLeftRight };
  float m_marginV { kMarginTopBottom };
  CCNode* m_titleLabel { nullptr };
  CCScale9Sprite* m_backgroundSprite { nullptr };
  // Retained per state.
  std::map<CCControlState, CCString*> m_titles;
  std::map<CCControlState, ccColor3B> m_titleColors;
  std::map<CCControlState, CCNode*> m_titleLabels;
  std::map<CCControlState, CCScale9Sprite*> m_backgroundSprites;

 private:
  void zoomFor(bool highlighted);
};
