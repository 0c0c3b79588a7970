// @file The shortest decimal texts that read back as the same double or float.
#pragma once

#include <string>

namespace engine {

// "0.1" for 0.1, "2" for 2.0, "1e+100" for 1e100.
std::string shortestText(double value);
// The same for a float: "0.1" for 0.1f (not the digits of its double widening).
std::string shortestText(float value);

}  // namespace engine
