// libFuzzer target: the name-filter patterns. The first line of the input is the pattern, the
// rest the text it is matched against. A pattern that does not compile raises
// std::invalid_argument; matching never crashes, whatever the bytes.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "platform/fuzz/fuzz_support.h"
#include "db/text_pattern.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  const std::string_view input = platform::fuzz::AsText(aData, aSize);
  const std::size_t lineEnd = input.find('\n');
  const std::string_view pattern = input.substr(0, lineEnd);
  const std::string_view text = lineEnd == std::string_view::npos ? std::string_view() : input.substr(lineEnd + 1);
  try {
    const db::TTextPattern compiled(pattern);
    compiled.Matches(text);
    compiled.Matches(pattern);
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
