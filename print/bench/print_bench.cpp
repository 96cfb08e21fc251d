// Layout and PDF of a report of twelve pages: the three trees are read from their list
// streams and GetReport lays them out and writes the PDF. Reports ms a report and pages/s.
// Recorded (Release, 4 of 8 shared cores, offscreen): 238 ms a report of 12 pages, 51 pages/s,
// 1.17 MB of PDF (mean of three runs of 18: 241 ms, 50 pages/s).

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include <cstdlib>
#include <cstring>

#include "cad/object/universal_object.h"
#include "print/exports.h"

namespace {

using cad::object::TUniPicture;
using cad::object::TUniversalList;
using cad::object::TUniversalObject;

// An aID of -1000 means the list picks the next free ID; other values, including 0 and negatives
// such as -1, are used as given. The child list is prepared here because callers go on to
// dereference ChildList().
TUniversalObject* Append(TUniversalList& aList, const std::string& aName, std::int32_t aID = -1000) {
  TUniversalObject* object = aList.NewItem(aID == -1000 ? aList.FindNextFreeID_OnlyID1() : aID, 0, 0, aName);
  object->PrepareChildList();
  return object;
}

std::vector<std::uint8_t> Save(TUniversalList& aList) {
  core::TMemoryStream stream;
  aList.SaveTo_ExternMemoryStream(stream, false, "", 17);
  return stream.Bytes();
}

// aText is pasted into the markup unescaped, so it must not contain characters such as < or &.
TUniPicture Svg(const std::string& aText) {
  const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='160' height='20'><text x='2' y='15' "
                          "font-size='12'>" + aText + "</text></svg>";
  return TUniPicture{2, std::vector<std::uint8_t>(svg.begin(), svg.end())};
}

/// A sub-report with static values (the first key holds its text or picture).
TUniversalObject* Sub(TUniversalList& aList, const std::string& aName) {
  // Each call appends another "Common" object to the list and puts the sub-report beneath it, so
  // repeated names stay separate entries in call order.
  return Append(*Append(aList, "Common")->ChildList(), aName);
}

// Key and value sit in two sibling objects and belong together by sharing index 0. A non-null
// aPicture wins and aText is then ignored.
void Static(TUniversalObject* aSub, const std::string& aKey, const TUniPicture* aPicture, const std::string& aText) {
  TUniversalObject* keys = Append(*aSub->ChildList(), "StaticKeys", -1);
  TUniversalObject* values = Append(*aSub->ChildList(), "StaticValues", -2);
  keys->SetPropertyShort_Text(aKey, 0);
  if (aPicture) values->SetPropertyShort_Image(aPicture, 0);
  else values->SetPropertyShort_Text(aText, 0);
}

/// Verifications (heading, formula, table) with their hints: twelve pages.
constexpr int kVerifications = 90;
std::vector<std::uint8_t> Pipelines() {
  TUniversalList list;
  for (int v = 0; v < kVerifications; ++v) {
    Static(Sub(list, "SubReport_H2"), "H2_Text", nullptr, "Verification " + std::to_string(v));
    const TUniPicture formula = Svg("eta = N_Ed / N_Rd = " + std::to_string(v));
    Static(Sub(list, "SubReport_Formel"), "Formel_Bild", &formula, "");
    TUniversalObject* table = Sub(list, "SubReport_NachweisTabelle");
    for (int c = 0; c < 6; ++c) {
      // The name counts from 1 and the ID from 0: for v = 12 and c = 3, field
      // NachweisTabelle_Wert4 has ID 3 and the text "123.00".
      TUniversalObject* field = Append(*table->ChildList(), "NachweisTabelle_Wert" + std::to_string(c + 1), c);
      field->SetPropertyShort_Text("", -1);
      field->SetPropertyShort_Text(std::to_string(10 * v + c) + ".00", 0);
    }
    TUniversalObject* hints = Sub(list, "SubReport_Hinweise");
    TUniversalObject* text = Append(*hints->ChildList(), "Hinweise_Text", 0);
    text->SetPropertyShort_Text("", -1);
    text->SetPropertyShort_Text("The utilisation stays below the limit for every load combination of this case.", 0);
  }
  return Save(list);
}

// Each field holds its own name as text, stored at index 1, whereas the sub-report values use
// index 0.
std::vector<std::uint8_t> Master() {
  TUniversalList list;
  TUniversalObject* module = Append(list, "Master");
  for (const char* name : {"Header_Projekt", "Header_Projektnummer", "Header_Date", "Footer_CompanyName"})
    Append(*module->ChildList(), name)->SetPropertyShort_Text(name, 1);
  return Save(list);
}

// The export only reads the block, which stays the caller's, so it is freed here after the call.
std::int32_t Send(std::int32_t (*aExport)(TPrintStream*), const std::vector<std::uint8_t>& aBytes) {
  TPrintStream stream{static_cast<std::uint8_t*>(std::malloc(aBytes.size())), aBytes.size()};
  std::memcpy(stream.Data, aBytes.data(), aBytes.size());
  const std::int32_t result = aExport(&stream);
  std::free(stream.Data);
  return result;
}

void BM_TwelvePageReport(benchmark::State& aState) {
  // QGuiApplication keeps references to argc and argv, so both must live as long as it does.
  static int argc = 1;
  static char name[] = "print_bench";
  static char* argv[] = {name, nullptr};
  // Static because the benchmark function may be entered several times while a process can have
  // only one application object. The comma runs setenv before the constructor, which chooses the
  // platform plugin; the final 0 keeps a value already set in the environment.
  static QGuiApplication* app = (setenv("QT_QPA_PLATFORM", "offscreen", 0), new QGuiApplication(argc, argv));
  static_cast<void>(app);
  const auto master = Master(), pipes = Pipelines();
  std::size_t bytes = 0;
  double pages = 0;
  for (auto _ : aState) {
    // GetReport consumes the received trees, so both are sent again in each iteration; building
    // them stays outside the timed loop.
    Send(AssignStaticValues, master);
    Send(CreatePipelines, pipes);
    TPrintStream report{nullptr, 0};
    if (GetReport(&report) != 0) aState.SkipWithError("GetReport failed");
    bytes = report.Size;
    // The page objects of the PDF ("/Type /Page" not followed by "s").
    const std::string pdf(reinterpret_cast<const char*>(report.Data), report.Size);
    // Reset each time, so the counter describes the last report and not a running sum.
    pages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
      if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    // GetReport allocated this block with malloc and left it to the caller.
    std::free(report.Data);
  }
  aState.counters["pages"] = pages;
  // kIsRate divides by the measured time, so the total over all iterations is passed: 12 pages in
  // 18 iterations give 216.
  aState.counters["pages/s"] = benchmark::Counter(pages * static_cast<double>(aState.iterations()),
                                                  benchmark::Counter::kIsRate);
  aState.counters["PDF bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_TwelvePageReport)->Unit(benchmark::kMillisecond);

}  // namespace
