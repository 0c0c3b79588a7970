// @file ccbi-dump: prints the node tree, decoded properties and sequences of a compiled layout file.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/layout/CCBDocumentParser.h"
#include "engine/layout/CCBDocumentPrinter.h"

// Reads the whole file named on the command line into memory, parses it and prints the resulting
// document to stdout, while messages go to stderr. It returns 2 for a wrong argument count and 1
// when the file cannot be opened or parsed.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ccbi-dump FILE\n");
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "ccbi-dump: cannot open %s\n", argv[1]);
    return 1;
  }
  // The extra parentheses around the first iterator keep this line from being parsed as a function
  // declaration.
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  engine::CCBDocument document;
  std::string error;
  if (!engine::CCBDocumentParser::parse(bytes.data(), bytes.size(), document, error)) {
    std::fprintf(stderr, "ccbi-dump: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  std::fputs(engine::CCBDocumentPrinter::print(document).c_str(), stdout);
  return 0;
}
