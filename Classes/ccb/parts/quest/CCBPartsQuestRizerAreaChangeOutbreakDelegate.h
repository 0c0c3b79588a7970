// @file What the outbreak change button tells its screen.
#pragma once

class CCBPartsQuestRizerAreaChangeOutbreakDelegate {
 public:
  virtual ~CCBPartsQuestRizerAreaChangeOutbreakDelegate() = default;
  virtual void pressedChangeOutbreak() = 0;
  // The outbreak chapter's time is over.
  virtual void questRizerAreaChangeOutbreakTimeOut() = 0;
};

class CCBPartsQuestRizerAreaChangeNormalDelegate {
 public:
  virtual ~CCBPartsQuestRizerAreaChangeNormalDelegate() = default;
  virtual void pressedChangeNormal() = 0;
};
