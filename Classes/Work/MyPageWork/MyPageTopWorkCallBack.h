// @file The answer interface of the home request.
#pragma once

#include "Classes/Work/MyPageRecords.h"

namespace Work {

class MyPageTopWorkCallBack {
 public:
  virtual ~MyPageTopWorkCallBack() = default;
  // The decoded home answer; an empty one when the server refused the request.
  virtual void myPageTopWorkCallBack(const APIMyPageParam& param) = 0;
};

}  // namespace Work
