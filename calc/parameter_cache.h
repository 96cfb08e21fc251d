#pragma once
// What a calculation library reads of its parameter text, kept per thread for the calls that
// follow with the same text. The host hands every candidate of a design case the same
// parameter text, so reading it once per case instead of once per candidate takes the largest
// text out of every call but the first. The texts are compared in full, never by address (the
// host may hand the same text at a new address or another text at the old one). Another text
// replaces what is kept; a text that does not read leaves nothing kept and raises as the read
// does. The calculations take their parameter as const, so what is kept stays as it was read.

#include "calc/calc_json.h"
#include "platform/wide_string.h"

#include <memory>
#include <string>
#include <string_view>

namespace calc {

template <class TParameter>
class TParameterCache {
 public:
  /// The parameter read from aText, a library's wide text.
  static const TParameter& Read(const char16_t* aText) {
    TSlot& slot = Slot();
    const std::u16string_view text = platform::WideStringView(aText);
    if (slot.Parameter && platform::SameWideText(slot.Text, text)) return *slot.Parameter;
    slot.Parameter.reset();
    slot.Text.clear();
    auto parameter = std::make_unique<TParameter>();
    parameter->FromJson(platform::WideToUtf8(aText), TCalcJsonTarget::cjtNew);
    slot.Text.assign(text);
    slot.Parameter = std::move(parameter);
    return *slot.Parameter;
  }

  /// Whether this thread keeps what it read of aText.
  static bool Holds(const char16_t* aText) {
    const TSlot& slot = Slot();
    return slot.Parameter && platform::SameWideText(slot.Text, platform::WideStringView(aText));
  }

 private:
  struct TSlot {
    std::u16string Text;
    std::unique_ptr<TParameter> Parameter;
  };
  static TSlot& Slot() {
    thread_local TSlot slot;
    return slot;
  }
};

}  // namespace calc
