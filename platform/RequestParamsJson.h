// @file The request parameters that the Java side and the web pages ask for, as JSON objects.
#pragma once

#include <initializer_list>
#include <string>

class RequestParamsJson {
 public:
  // The common request parameters with the four purchase texts, every value a JSON string
  // (the "os" number among them as its decimal text), in the parameters' order.
  static std::string billing(const char* signature, const char* signedData, const char* orderId, const char* productId);
  // The common request parameters without "requestId", texts as strings and numbers as
  // numbers; in the scenes listed (the download scenes) also "randomFlg".
  static std::string page(std::initializer_list<int> randomFlagScenes);
  // True when the tutorial is finished (progress 1000) and a lost-time progress is pending
  // (the user default "tutorialLossTimeProgress" above 0).
  static bool randomFlag();
};
