// @file The interface of nodes that show a text.
#pragma once

class CCLabelProtocol {
 public:
  virtual ~CCLabelProtocol() = default;
  virtual void setString(const char* text) = 0;
  virtual const char* getString() = 0;
};
