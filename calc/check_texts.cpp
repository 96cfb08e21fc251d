#include "calc/check_texts.h"

#include <map>
#include <mutex>

namespace calc {

// The last five give English texts to checks that had only their German one.
const int kCheckTextIDs[40] = {20000576, 20000577, 20000578, 20000579, 20012284, 20000582, 20000580, 20000581,
                               20000583, 20000584, 20000879, 20000878, 20000588, 20000589, 20000877, 20000597,
                               20000599, 20000600, 20000601, 20000563, 20000649, 20000800, 20000585, 20000586,
                               20000590, 20000591, 20000592, 20000594, 20000595, 20000596, 20000598, 20000602,
                               20000837, 20000587, 20000593, 20090580, 20090581, 20090582, 20090583, 20090584};

namespace {

// Calculation threads read while the main thread may load another language.
struct TTable {
  std::mutex Lock;
  std::map<int, std::string> Texts;
};

TTable& Table() {
  static TTable* table = new TTable;  // outlives every thread, also at static exit
  return *table;
}

}  // namespace

void SetCheckTexts(const std::function<std::string(int aID)>& aLookup) {
  std::map<int, std::string> texts;
  for (int id : kCheckTextIDs) {
    std::string text = aLookup(id);
    if (!text.empty()) texts[id] = std::move(text);
  }
  TTable& table = Table();
  std::lock_guard<std::mutex> guard(table.Lock);
  table.Texts = std::move(texts);
}

void ClearCheckTexts() {
  TTable& table = Table();
  std::lock_guard<std::mutex> guard(table.Lock);
  table.Texts.clear();
}

std::string CheckText(const TLocalPlausibilityText& aText) {
  if (aText.TextID != 0) {
    TTable& table = Table();
    std::lock_guard<std::mutex> guard(table.Lock);
    const auto it = table.Texts.find(aText.TextID);
    if (it != table.Texts.end()) return it->second;
  }
  return aText.Text;
}

}  // namespace calc
