// @file What the tutorial's server calls tell their owner, and the card record of the tutorial gacha.
#pragma once

#include <list>
#include <string>

namespace Work {

// Every operation does nothing unless the owner overrides it.
class TutorialDelegate {
 public:
  virtual ~TutorialDelegate() = default;
  // The status answer arrived; the tutorial resources to download (empty with no progress).
  virtual void tutorialRequestCompleteWithResourceUrlList(std::list<std::string> urls) { (void)urls; }
  // A progress report or the partner choice was accepted.
  virtual void tutorialRequestComplete() {}
  virtual void tutorialRequestSendNameSuccess() {}
  virtual void tutorialRequestSendNameError(std::string message) { (void)message; }
  virtual void tutorialRequestIntroIdSuccess() {}
  virtual void tutorialRequestIntroIdError(std::string message) { (void)message; }
  // The tutorial resources are saved.
  virtual void tutorialResourceDownLoadSuccess() {}
};

// One card the tutorial gacha shows; texts are cut on a UTF-8 character boundary.
struct TutorialGachaData {
  int rarityType { 0 };
  char cardImagePath[127] {};
  char name[127] {};
  char comment[127] {};
  char voicePath[127] {};
};

}  // namespace Work
