// @file A text typed out character by character at a given number of seconds per character.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/base/ccTypes.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsMessageTextDelegate;
class CCLabelTTF;

// The part draws its text with a label of its own. A text of n (UTF-8) characters takes
// n × seconds per character: each frame shows the first ⌊elapsed / seconds per character⌋
// characters, and when the elapsed time reaches the total the typing stops and the delegate
// is told. A change of speed during typing applies to the rest of the text.
class CCBPartsMessageText : public CCNode {
 public:
  static constexpr float kDefaultSecondsPerCharacter = 0.06f;
  static constexpr float kDefaultFontSize = 14.0f;

  static CCBPartsMessageText* create(CCNode* parent, CCBReader* reader);
  static CCBPartsMessageText* create() { return create(nullptr, nullptr); }

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void update(float delta) override;

  // Stops any typing, applies the font size, empties the label and keeps the text.
  void setMessage(const char* text);
  // Empties the label and starts typing the kept text.
  void playMessage();
  // Shows the whole text at once; the typing counts as done.
  void messageAllDraw();
  // 0: the label jumps (1 s, height 5, three jumps); 1: it scales by 2 and back in 0.15 s each, three times.
  void playTextAnimation(int animation);

  void setMessageDimensions(const CCSize& size);
  void setUpdateTime(float secondsPerCharacter);
  void setFontSize(float points);
  void setFontColor(const ccColor3B& color);
  void setOpacity(GLubyte opacity) override;
  void setHorizontalAlignment(CCTextAlignment alignment);
  void setVerticalAlignment(CCVerticalTextAlignment alignment);
  void setDelegate(CCBPartsMessageTextDelegate* delegate) { m_delegate = delegate; }

  const std::string& getMessage() const { return m_message; }
  // The characters shown now.
  std::string getShownText() const;
  float getUpdateTime() const { return m_secondsPerCharacter; }
  float getFontSize() const { return m_fontSize; }
  bool isTyping() const { return m_typing; }
  CCLabelTTF* getLabel() const { return m_label.get(); }

 private:
  void showCharacters(int count);
  void stopTyping();

  engine::RetainPtr<CCLabelTTF> m_label;
  std::string m_message;
  int m_characterCount { 0 };
  float m_secondsPerCharacter { kDefaultSecondsPerCharacter };
  float m_fontSize { kDefaultFontSize };
  double m_elapsed { 0 };
  bool m_typing { false };
  CCBPartsMessageTextDelegate* m_delegate { nullptr };
};

class CCBPartsMessageTextBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsMessageTextBuilderLoader, CCBPartsMessageText,
                                                   CCNodeLoader> {};
