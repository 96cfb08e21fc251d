#include "persistence/attributes.h"

namespace persistence {

DoNotValidateKeys::DoNotValidateKeys(std::string_view aKeys) {
  std::size_t pos = 0;
  while (true) {
    std::size_t end = aKeys.find(',', pos);
    fKeys.emplace_back(aKeys.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
    if (end == std::string_view::npos) break;
    pos = end + 1;
  }
}

}  // namespace persistence
