// The texts the design case of the ACI 318-14 golden hands the built libraries, with one
// object-list item damaged as a transfer or a hand may damage it: an edge of the member or an
// anchor that is no object would drop out of the calculation, which then answers for another
// member (no edge: an edge capacity many times too high) or another group (three anchors for
// four). Each library refuses such a text with its failure code and the item's place.

#include "anchor/data/tests/design_case_run.h"

#include "calc/calc_thread.h"
#include "calc/engine_exports.h"
#include "calc/result.h"
#include "platform/dynamic_library.h"
#include "platform/wide_string.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace app::design_case {
namespace {

// The first call of each library in a run: the entry point and its three texts.
struct TCall {
  std::string EntryPoint;
  std::string Parameter, Anchor, Result;
};

std::map<std::string, TCall> FirstCalls(const char* aCaseName) {
  std::mutex lock;
  std::map<std::string, TCall> calls;
  struct TProbe {
    explicit TProbe(decltype(calc::detail::LibraryCallProbe) aProbe) { calc::detail::LibraryCallProbe = std::move(aProbe); }
    ~TProbe() { calc::detail::LibraryCallProbe = nullptr; }
  };
  const TProbe probe([&](const char* aLibrary, const char* aEntryPoint, const std::u16string& aParameter,
                         const std::string& aAnchor, const std::string& aResult) {
    const std::lock_guard<std::mutex> guard(lock);
    calls.try_emplace(aLibrary, TCall{aEntryPoint, platform::WideToUtf8(aParameter.c_str()), aAnchor, aResult});
  });
  const auto& cases = SweepDesignCases();
  const auto it = std::find_if(cases.begin(), cases.end(), [&](const TDesignCase& c) { return c.Name == std::string(aCaseName); });
  if (it == cases.end()) throw std::runtime_error(std::string("no design case ") + aCaseName);
  TDesignCaseRun run(it->Country);
  run.Prepare(*it);
  run.Calculate();
  return calls;
}

// aText with item aIndex of the item array that follows aWithin and then aList replaced by
// aReplacement; the text unchanged when there is no such item.
std::string WithItem(const std::string& aText, const std::string& aWithin, const std::string& aList, std::size_t aIndex,
                     const std::string& aReplacement) {
  const std::size_t within = aText.find(aWithin);
  if (within == std::string::npos) return aText;
  const std::size_t list = aText.find(aList + "{\"@Items\":[", within);
  if (list == std::string::npos) return aText;
  std::size_t pos = list + aList.size() + 11;
  // The items' extents, strings and nesting taken into account.
  for (std::size_t item = 0;; ++item) {
    const std::size_t start = pos;
    int depth = 0;
    bool inString = false;
    for (; pos < aText.size(); ++pos) {
      const char c = aText[pos];
      if (inString) {
        if (c == '\\') ++pos;
        else if (c == '"') inString = false;
      } else if (c == '"') {
        inString = true;
      } else if (c == '{' || c == '[') {
        ++depth;
      } else if (c == '}' || c == ']') {
        if (depth == 0) break;
        --depth;
      } else if (c == ',' && depth == 0) {
        break;
      }
    }
    if (pos >= aText.size() || pos == start) return aText;
    if (item == aIndex) return aText.substr(0, start) + aReplacement + aText.substr(pos);
    if (aText[pos] != ',') return aText;
    ++pos;
  }
}

class TLibrary {
 public:
  explicit TLibrary(const char* aFile) {
    EXPECT_TRUE(FLibrary.Load((kBin / "lib" / aFile).string(), true)) << FLibrary.LastError();
  }
  struct TAnswer {
    std::int32_t Code;
    std::string Result;
    std::string Reported;  // on the standard error stream
  };
  TAnswer Call(const std::string& aEntryPoint, const std::string& aParameter, const std::string& aAnchor,
               const std::string& aResult) const {
    const auto entry = FLibrary.Function<calc::TCalcJsonProc>(aEntryPoint.c_str());
    EXPECT_NE(entry, nullptr) << aEntryPoint;
    if (!entry) return {-1, {}, {}};
    const std::u16string parameter = platform::Utf8ToUtf16(aParameter), anchor = platform::Utf8ToUtf16(aAnchor);
    char16_t* text = platform::AllocWideString(platform::Utf8ToUtf16(aResult));
    ::testing::internal::CaptureStderr();
    const std::int32_t code = entry(parameter.c_str(), anchor.c_str(), &text);
    TAnswer answer{code, platform::WideToUtf8(text), ::testing::internal::GetCapturedStderr()};
    platform::FreeWideString(text);
    return answer;
  }

 private:
  platform::TDynamicLibrary FLibrary;
};

TEST(DamagedLibraryTexts, AnObjectListItemThatIsNoObjectIsRefusedWithItsPlace) {
  const std::map<std::string, TCall> calls = FirstCalls("aci318_14_one_edge_golden");
  ASSERT_EQ(calls.count(calc::ResultingForcesLibraryName), 1u);
  ASSERT_EQ(calls.count(calc::ACI318LibraryName), 1u);
  const TCall& forces = calls.at(calc::ResultingForcesLibraryName);
  const TCall& aci = calls.at(calc::ACI318LibraryName);
  const TLibrary forcesLibrary("AnchorEngine.ResultingForces.so"), aciLibrary("AnchorEngine.ACI318.so");

  // The sound texts calculate; the ACI 318 library's answer to them is its result text.
  const TLibrary::TAnswer soundForces = forcesLibrary.Call(forces.EntryPoint, forces.Parameter, forces.Anchor, forces.Result);
  ASSERT_NE(soundForces.Code, calc::kCalcJsonFailed) << soundForces.Reported;
  const TLibrary::TAnswer soundAci = aciLibrary.Call(aci.EntryPoint, aci.Parameter, aci.Anchor, aci.Result);
  ASSERT_EQ(soundAci.Code, 0) << soundAci.Reported;

  struct TDamage {
    const char* What;
    const char* Within;  // the object whose list is damaged
    const char* List;
    std::size_t Index;
    const char* Place;   // in the reason
  };
  const TDamage damages[] = {
      {"the first member edge", "\"FMember\":{", "\"FEdges\":", 0, "FGeometry.FMember.FEdges[0]"},
      {"the second anchor", "\"FAnchorGroup\":{", "\"FPoints\":", 1, "FGeometry.FAnchorGroup.FPoints[1]"},
  };
  const std::string reason = "vOduruzodozu: Object list item not read: it is no object";
  for (const TDamage& d : damages)
    for (const char* replacement : {"null", "7"}) {
      SCOPED_TRACE(std::string(d.What) + " replaced by " + replacement);
      const std::string forcesText = WithItem(forces.Parameter, d.Within, d.List, d.Index, replacement);
      const std::string aciText = WithItem(aci.Parameter, d.Within, d.List, d.Index, replacement);
      ASSERT_NE(forcesText, forces.Parameter);
      ASSERT_NE(aciText, aci.Parameter);

      // Resulting forces: the failure code, the result as it came, the reason reported.
      const TLibrary::TAnswer f = forcesLibrary.Call(forces.EntryPoint, forcesText, forces.Anchor, forces.Result);
      EXPECT_EQ(f.Code, calc::kCalcJsonFailed);
      EXPECT_EQ(f.Result, forces.Result);
      EXPECT_NE(f.Reported.find(reason), std::string::npos) << f.Reported;
      EXPECT_NE(f.Reported.find(std::string("Current path: CalcParameterForces.TCalcParameterForces: ") + d.Place),
                std::string::npos)
          << f.Reported;

      // ACI 318: the failure code and the reason as the result's one error item.
      const TLibrary::TAnswer a = aciLibrary.Call(aci.EntryPoint, aciText, aci.Anchor, aci.Result);
      EXPECT_EQ(a.Code, calc::kCalcJsonFailed);
      calc::TDuebelResult back;
      ASSERT_TRUE(back.FromJson(a.Result)) << a.Result.substr(0, 300);
      ASSERT_EQ(back.PlausibilityList()->Count(), 1);
      const std::string text = (*back.PlausibilityList())[0]->Text();
      EXPECT_EQ(text.rfind(aci.EntryPoint + ": " + reason, 0), 0u) << text;
      EXPECT_NE(text.find(std::string("Current path: CalcParameterACI318.TCalcParameterACI318_14: ") + d.Place),
                std::string::npos)
          << text;
    }
}

}  // namespace
}  // namespace app::design_case
