/*
 * Keeps the built-in dialog texts in a constant table and their replacements in a second array,
 * both indexed by the value of TMsgDlgText. A text without a replacement falls back to the table.
 */
#include "app/dialog_texts.h"

#include <array>
#include <mutex>
#include <optional>

namespace app {
namespace {

constexpr std::size_t kCount = core::EnumCount<TMsgDlgText>();

// The rows follow the order of TMsgDlgText: mdtYes has the value 4 and so finds 20000270, "&Ja". A
// row left out still compiles, but shifts the later texts.
constexpr std::array<TMsgDlgTextInfo, kCount> kInfo{{
    {20000266, "Warnung"},
    {20000267, "Fehler"},
    {20000268, "Informationen"},
    {20000269, "Bestätigen"},
    {20000270, "&Ja"},
    {20000271, "&Nein"},
    {20000272, "OK"},
    {20000273, "Abbrechen"},
    {20000274, "&Hilfe"},
    {20000275, "Keine Hilfe verfügbar"},
    {20000276, "Hilfe"},
    {20000277, "&Abbrechen"},
    {20000278, "&Wiederholen"},
    {20000279, "&Ignorieren"},
    {20000280, "&Alle"},
    {20000281, "&Alle Nein"},
    {20000282, "A&lle Ja"},
    {20000466, "S&chließen"},
}};

std::mutex gMutex;
std::array<std::optional<std::string>, kCount> gReplaced;

}  // namespace

const TMsgDlgTextInfo& MsgDlgTextInfo(TMsgDlgText aText) { return kInfo.at(static_cast<std::size_t>(aText)); }

std::string MsgDlgText(TMsgDlgText aText) {
  const auto i = static_cast<std::size_t>(aText);
  std::lock_guard lock(gMutex);
  // A replacement that is an empty string still counts and is returned as it is.
  if (const auto& r = gReplaced.at(i)) return *r;
  return std::string(kInfo.at(i).BuiltIn);
}

void ReplaceMsgDlgTexts(const std::function<std::string(int aTextID)>& aFetch) {
  // Fetched before the lock is taken: the fetch may itself read dialog texts.
  std::array<std::optional<std::string>, kCount> texts;
  // If aFetch throws, gReplaced is still untouched.
  for (std::size_t i = 0; i < kCount; ++i) texts[i] = aFetch(kInfo[i].TextID);
  std::lock_guard lock(gMutex);
  gReplaced = std::move(texts);
}

void ResetMsgDlgTexts() {
  std::lock_guard lock(gMutex);
  for (auto& r : gReplaced) r.reset();
}

}  // namespace app
