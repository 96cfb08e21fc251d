// A text read into objects gives the same objects by either reader: the one-pass reader that
// fills the objects straight from the text (which a load tries first) and the walk over the
// text's value tree (which takes what the first declines). Checked on every stored text of the
// suite that is read into objects, found by walking the source tree so that a new file is
// covered as soon as it is there: the sample projects, the design goldens, the calculation
// goldens and the test fixtures; and on the text answers of the calculation libraries for the
// candidates of every design golden, as the design case reads them. Both back ends, each text
// saved again: the same text from both objects, and the one-pass reader must have taken the
// text itself. Every text is read with a key given twice refused, and the calculation's texts
// (the goldens, the results of the design goldens, the libraries' answers) under the rules of
// their reads: no null for a number, no number that is not finite but where its row allows an
// infinity.

#include "anchor/data/tests/design_case_run.h"

#include "app/project/save_parameter.h"
#include "calc/calc_duebel.h"
#include "calc/calc_duebel_aci318.h"
#include "calc/calc_duebel_forces.h"
#include "calc/calc_libraries.h"
#include "calc/calc_parameter_aci318.h"
#include "calc/calc_parameter_forces.h"
#include "calc/calc_parameter_tr029.h"
#include "calc/calc_thread.h"
#include "calc/custom_nachweis.h"
#include "calc/plausibility.h"
#include "calc/result.h"
#include "calc/schnittkraft.h"
#include "calc/tests/test_nachweise.h"
#include "persistence/backend/persist_json.h"
#include "persistence/backend/zlib_codec.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace app::design_case {
namespace {

namespace fs = std::filesystem;
using persistence::TPersistInstanceOptions;

const fs::path kSource = SUITE_SOURCE_DIR;

// What a text is: a project's, a calculation result, or another of the calculation's own texts.
enum class TText { ttProject, ttResult, ttCalc };

// A back end as the program has it, saying whether the one-pass reader took the text; or one
// that hands every text to the tree's walk.
template <class B>
class TReader : public B {
 public:
  TReader(bool aOnePass, TText aText) : fOnePass(aOnePass), fText(aText) {}
  mutable bool Taken = false;

  std::unique_ptr<persistence::TPersist> MakePersist() const override {
    std::unique_ptr<persistence::TPersist> persist = B::MakePersist();
    persist->Options().fValidation_KeysOnce = true;
    // The calculation's texts: values as their reads take them; the calculation's own texts
    // are read strictly, a type name that names no class is an error.
    if (fText != TText::ttProject) calc::CalcJson_ValueOptions(persist->Options());
    if (fText == TText::ttCalc) persist->Options().fDiag_TypeNotFound = true;
    return persist;
  }

 protected:
  bool LoadWithoutTree(std::string_view aText, persistence::TPersist& aPersist, persistence::TInstance aTarget,
                       const TPersistInstanceOptions& aOptions) const override {
    Taken = fOnePass && B::LoadWithoutTree(aText, aPersist, aTarget, aOptions);
    return Taken;
  }

 private:
  bool fOnePass;
  TText fText;
};

// What one reader made of a text: the objects saved again, or the error it raised.
struct TOutcome {
  bool Loaded = false;
  std::string Text;

  bool operator==(const TOutcome&) const = default;
};

template <class T, class B>
TOutcome Read(const std::string& aText, bool aOnePass, TText aKind, const TPersistInstanceOptions& aOptions,
              bool& aTaken) {
  TOutcome outcome;
  auto target = std::make_unique<T>();
  const TReader<B> reader(aOnePass, aKind);
  try {
    outcome.Loaded = reader.Object_LoadFromJsonString(aText, persistence::InstanceOf(*target), aOptions);
    outcome.Text = persistence::TPersist_Json_Jdo().Object_SaveToJsonString(persistence::InstanceOf(*target), aOptions);
  } catch (const std::exception& e) {
    outcome.Text = std::string("error: ") + e.what();
  }
  aTaken = reader.Taken;
  return outcome;
}

// Reads aText with both readers of both back ends into a new T and reports every difference.
using TCompare = std::function<void(const std::string& aText)>;

template <class T>
TCompare Both(TText aKind, TPersistInstanceOptions aOptions = persistence::DefaultInstanceOptions) {
  return [aKind, aOptions](const std::string& aText) {
    const auto compare = [&](auto aBackEnd, const char* aName) {
      using B = decltype(aBackEnd);
      SCOPED_TRACE(aName);
      bool taken = false, unused = false;
      const TOutcome onePass = Read<T, B>(aText, true, aKind, aOptions, taken);
      const TOutcome tree = Read<T, B>(aText, false, aKind, aOptions, unused);
      EXPECT_TRUE(taken) << "the one-pass reader declined the text: the comparison says nothing";
      EXPECT_TRUE(tree.Loaded) << tree.Text.substr(0, 300);
      EXPECT_EQ(onePass.Loaded, tree.Loaded);
      EXPECT_EQ(onePass.Text, tree.Text);
    };
    compare(persistence::TPersist_Json(), "platform back end");
    compare(persistence::TPersist_Json_Jdo(), "library back end");
  };
}

std::string ReadFile(const fs::path& aFile) {
  std::ifstream in(aFile, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text of a project file: compressed behind its marker, or plain.
std::string ProjectText(const fs::path& aFile) {
  const std::string bytes = ReadFile(aFile);
  const auto& marker = persistence::CompressedJsonMarker;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  if (bytes.size() < marker.size() || !std::equal(marker.begin(), marker.end(), data)) return bytes;
  std::string text, error;
  if (!persistence::ZlibDecompress(data + marker.size(), bytes.size() - marker.size(), text, error))
    ADD_FAILURE() << aFile << ": " << error;
  return text;
}

// How a stored file is read: the texts of objects it holds, each with the class it is read
// into; or none, with the reason, for a file that is no text of objects.
struct TRule {
  const char* Pattern;  // a regular expression over the path below the source tree
  std::function<void(const fs::path&)> Check;
  const char* NotObjects = nullptr;
};

std::function<void(const fs::path&)> Whole(TCompare aCompare, bool aProject = false) {
  return [aCompare, aProject](const fs::path& aFile) { aCompare(aProject ? ProjectText(aFile) : ReadFile(aFile)); };
}

// A design golden: each candidate's result as the design case read it from the libraries.
void DesignGolden(const fs::path& aFile) {
  const nlohmann::json golden = nlohmann::json::parse(ReadFile(aFile));
  const TCompare compare = Both<calc::TDuebelResult>(TText::ttResult);
  ASSERT_FALSE(golden.at("Candidates").empty());
  for (const nlohmann::json& candidate : golden.at("Candidates")) {
    SCOPED_TRACE(candidate.at("Anchor").get<std::string>());
    compare(candidate.at("Result").dump());
  }
}

// The project files are read as the design case's objects are: nested objects included, made
// where the text brings them.
constexpr TPersistInstanceOptions kProject{
    persistence::TPersistInstanceData::pidFields, persistence::TPersistInstanceNested::pinIncludedNestedInstances,
    persistence::TPersistInstanceCreate::picCreateIfNil, persistence::TPersistInstanceTypeName::pitSaveTypeInObjectList};

const TRule kRules[] = {
    // The projects: the samples, the report's cases and the fixtures of the project file.
    {R"((data/samples|anchor/report/tests/cases)/[^/]+\.tqp)",
     Whole(Both<TSaveParameter1>(TText::ttProject, kProject), true)},
    {R"(app/tests/fixtures/project/two_cases_v1\.json)",
     Whole(Both<TSaveParameter1>(TText::ttProject, kProject), true)},
    {R"(app/tests/fixtures/project/inflating\.tqp)", nullptr,
     "inflates beyond the limit: refused before any reader sees a text"},
    {R"(app/tests/fixtures/project/old_[a-z]+\.json)", nullptr,
     "a project of the old form, read field by field by the old file loader"},
    // The design goldens.
    {R"(anchor/data/tests/golden/design/[^/]+_golden\.json)", DesignGolden},
    // The calculation goldens, each with the class its test writes.
    {R"(calc/tests/golden/anchor_aci318_adhesive\.json)", Whole(Both<calc::TCalcDuebelACI318_Adhesive>(TText::ttCalc))},
    {R"(calc/tests/golden/anchor_aci318_mechanic\.json)", Whole(Both<calc::TCalcDuebelACI318_Mechanic>(TText::ttCalc))},
    {R"(calc/tests/golden/anchor_en_concrete(_default)?\.json)", Whole(Both<calc::TCalcAnchorEN_Concrete>(TText::ttCalc))},
    {R"(calc/tests/golden/anchor_forces_default\.json)", Whole(Both<calc::TCalcDuebelForces>(TText::ttCalc))},
    {R"(calc/tests/golden/converter_aci318_imperial\.json)", Whole(Both<calc::TCalcParameterACI318_14>(TText::ttCalc))},
    {R"(calc/tests/golden/parameter_aci318\.json)", Whole(Both<calc::TCalcParameterACI318_11>(TText::ttCalc))},
    {R"(calc/tests/golden/(converter_tr029_metric|parameter_tr029(_default)?)\.json)",
     Whole(Both<calc::TCalcParameterTR029>(TText::ttCalc))},
    {R"(calc/tests/golden/parameter_forces\.json)", Whole(Both<calc::TCalcParameterForces>(TText::ttCalc))},
    {R"(calc/tests/golden/forces(_new_set)?\.json)", Whole(Both<calc::TSchnittkraftList>(TText::ttResult))},
    {R"(calc/tests/golden/plausibility\.json)", Whole(Both<calc::TDuebelPlausibilityList>(TText::ttResult))},
    {R"(calc/tests/golden/result_(full|new)\.json)", Whole(Both<calc::TDuebelResult>(TText::ttResult))},
    {R"(calc/tests/golden/verification_report\.json)", Whole(Both<calc::TTestZug>(TText::ttResult))},
    {R"(calc/tests/golden/verifications\.json)", Whole(Both<calc::TNachweisList>(TText::ttResult))},
    // Settings files of the platform and the program, read by the settings' own JSON reader.
    {R"(app/tests/fixtures/update/[^/]+\.json)", nullptr, "update settings, read by the settings"},
    {R"(app/tests/fixtures/fuzz/app_config_file_fuzz/[^/]+\.json)", nullptr, "a configuration file, read by the settings"},
    {R"(platform/tests/fixtures/([^/]+/)*[^/]+\.json)", nullptr, "settings of the platform, read by the settings"},
};

// The stored files that may hold texts of objects: every .json and .tqp of the source tree.
std::vector<std::string> StoredTexts() {
  std::vector<std::string> files;
  for (auto it = fs::recursive_directory_iterator(kSource); it != fs::recursive_directory_iterator(); ++it) {
    const std::string name = it->path().filename().string();
    if (it->is_directory() && (name.starts_with(".") || name == "build")) {
      it.disable_recursion_pending();
      continue;
    }
    const std::string ext = it->path().extension().string();
    if (it->is_regular_file() && (ext == ".json" || ext == ".tqp"))
      files.push_back(it->path().lexically_relative(kSource).generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(BothReaders, EveryStoredTextGivesTheSameObjects) {
  const std::vector<std::string> files = StoredTexts();
  std::map<std::string, int> read;
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const TRule* rule = nullptr;
    for (const TRule& r : kRules) {
      if (!std::regex_match(file, std::regex(r.Pattern))) continue;
      EXPECT_EQ(rule, nullptr) << "two rules name the file";
      rule = &r;
    }
    if (!rule) {
      ADD_FAILURE() << "no rule says how the file is read: name the class its texts are read into";
      continue;
    }
    if (rule->Check) {
      rule->Check(kSource / file);
      ++read[rule->Pattern];
    }
  }
  // Every rule that reads found its files where they are.
  for (const TRule& r : kRules) {
    if (r.Check) {
      EXPECT_GT(read[r.Pattern], 0) << r.Pattern;
    }
  }
}

// The answers the libraries give in text for every candidate of each design golden, as the
// calculation thread hands them to its results: the resulting-forces library's in every case,
// the ACI 318 library's in the ACI 318 cases (the TR 029 library fills the objects themselves).
class LibraryAnswers : public ::testing::TestWithParam<TDesignCase> {};

std::vector<TDesignCase> GoldenCases() {
  std::vector<TDesignCase> golden;
  for (const TDesignCase& c : SweepDesignCases())
    if (std::string_view(c.Name).find("golden") != std::string_view::npos) golden.push_back(c);
  return golden;
}

TEST_P(LibraryAnswers, GiveTheSameResultsByEitherReader) {
  const TDesignCase& c = GetParam();
  std::mutex lock;
  std::map<std::string, std::vector<std::string>> answers;  // by library
  struct TProbe {
    explicit TProbe(decltype(calc::detail::LibraryAnswerProbe) aProbe) { calc::detail::LibraryAnswerProbe = std::move(aProbe); }
    ~TProbe() { calc::detail::LibraryAnswerProbe = nullptr; }
  };
  {
    const TProbe probe([&](const char* aLibrary, const std::string& aText) {
      const std::lock_guard<std::mutex> guard(lock);
      answers[aLibrary].push_back(aText);
    });
    TDesignCaseRun run(c.Country);
    run.Prepare(c);
    run.Calculate();
  }
  const bool aci = std::string_view(c.Name).starts_with("aci318");
  EXPECT_FALSE(answers[calc::ResultingForcesLibraryName].empty());
  EXPECT_EQ(answers[calc::ACI318LibraryName].empty(), !aci);
  const TCompare compare = Both<calc::TDuebelResult>(TText::ttResult);
  for (const auto& [library, texts] : answers)
    for (std::size_t i = 0; i < texts.size(); ++i) {
      SCOPED_TRACE(library + " answer " + std::to_string(i));
      // An ACI 318 answer brings verifications: it is not the result sent back unchanged.
      if (library == calc::ACI318LibraryName) {
        EXPECT_NE(texts[i].find("FNachweise\":{\"@Items\":[{"), std::string::npos) << texts[i].substr(0, 300);
      }
      compare(texts[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(DesignGoldens, LibraryAnswers, ::testing::ValuesIn(GoldenCases()),
                         [](const ::testing::TestParamInfo<TDesignCase>& aInfo) { return std::string(aInfo.param.Name); });

}  // namespace
}  // namespace app::design_case
