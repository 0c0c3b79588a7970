// @file What the greeting list tells the room panel that holds it.
#pragma once

class CCBPartsGreetingDelegate {
 public:
  virtual ~CCBPartsGreetingDelegate() = default;
  // True for the message list ("メッセージ"), false for the likes ("イイネ!").
  virtual void changeHeaderTitle(bool isMessage) { (void)isMessage; }
  // The greeting coins now held.
  virtual void updateHeaderCoin(int count) { (void)count; }
};
