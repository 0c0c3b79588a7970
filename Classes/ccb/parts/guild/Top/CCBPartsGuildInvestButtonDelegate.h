// @file The listener of the guild top's investment button part.
#pragma once

// The button's selectors change the scene themselves, so the listener is told nothing yet; the
// guild top registers as one so that the part always knows its owner.
class CCBPartsGuildInvestButtonDelegate {
 public:
  virtual ~CCBPartsGuildInvestButtonDelegate() = default;
};
