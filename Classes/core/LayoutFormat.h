// @file Checked filling of printf-style formats that come from layouts or master data.
#pragma once

#include <string>
#include <vector>

// A format taken from a layout is outside input: it is filled only when its conversions are the
// ones the caller passes, so that a stray "%n" or "%s" can never read or write past them.
class LayoutFormat {
 public:
  // One argument: a number (conversion "d") or a text (conversion "s").
  struct Argument {
    bool isText { false };
    long number { 0 };
    std::string text;
  };
  static Argument number(long value) { return Argument { false, value, std::string() }; }
  static Argument text(const std::string& value) { return Argument { true, 0, value }; }

  // Each conversion must be the next argument's own ("%d" a number, "%s" a text; flags "-+ 0#"
  // and a width of up to two digits allowed); "%%" reads "%"; fewer conversions than arguments
  // are fine. A format with any other conversion, or with more conversions than arguments, is
  // returned unfilled, with one logged line.
  static std::string fill(const std::string& format, const std::vector<Argument>& arguments);

 private:
  static bool fillConversion(const std::string& format, size_t* position, const Argument& argument,
                             std::string* out);
};
