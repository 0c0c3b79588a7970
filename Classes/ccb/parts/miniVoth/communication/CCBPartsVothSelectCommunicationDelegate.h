// @file The listener of the communication choice list.
#pragma once

class CCBPartsVothSelectCommunicationDelegate {
 public:
  virtual ~CCBPartsVothSelectCommunicationDelegate() = default;
  // A communication has started; the room shows the character's details again.
  virtual void showVothDetail() {}
};
