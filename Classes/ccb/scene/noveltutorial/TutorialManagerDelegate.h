// @file What the tutorial manager tells a screen before a story step starts.
#pragma once

class TutorialManagerDelegate {
 public:
  virtual ~TutorialManagerDelegate() = default;
  // A story step is next; the screen offers a button that starts it.
  virtual void showTutorialBtn() = 0;
};
