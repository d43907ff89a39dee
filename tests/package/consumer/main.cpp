// Uses the package as an add-in would: opens a document, creates a level through its
// proxy and reads its elevation back. Exit code 0 when the level reads what it was made with.

#include "LevelRoundTrip.h"

#include <iostream>
#include <string>

int main() {
  if (const std::string failure = levelRoundTrip(L"Consumer"); !failure.empty()) {
    std::cerr << "consumer: " << failure << "\n";
    return 1;
  }
  std::cout << "consumer: created a level through its proxy and read its elevation back\n";
  return 0;
}
