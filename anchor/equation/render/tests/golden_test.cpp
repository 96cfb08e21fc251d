// Golden layouts and pictures of a table of formulas: the edge cases of the layout and the
// viewer, and formulas and column heads of the verification writers. The box dump of every
// token (class, text, point size, size, base size, anchor, paint origin, in 96-dpi units with
// Liberation Serif at 13 px) is compared with fixtures/layouts.txt; each formula's SVG, read
// back, must match its direct bitmap; six formulas keep reference PNGs in fixtures/pictures.
// SUITE_UPDATE_REFERENCE=1 rewrites the fixtures (look at them before committing).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <fstream>
#include <map>
#include <sstream>

#include "anchor/equation/render/equation_viewer.h"
#include "anchor/equation/render/tests/layout_support.h"
#include "testing/picture_compare.h"

namespace anchor::equation::render {
namespace {

const std::string kFixtures = std::string(SUITE_SOURCE_DIR) + "/anchor/equation/render/tests/fixtures/";

struct TGoldenCase {
  std::string Name;
  std::string Formula;
  bool Reference = false;  // keeps a reference PNG
};

// Formulas of the writers, by their names in the parser's fixture.
std::map<std::string, std::string> WriterFormulas() {
  std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/anchor/equation/tests/fixtures/formulas.txt");
  std::map<std::string, std::string> formulas;
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t tab = line.find('\t');
    if (!line.empty() && line[0] != '#' && tab != std::string::npos) formulas[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return formulas;
}

std::vector<TGoldenCase> GoldenCases() {
  std::vector<TGoldenCase> cases = {
      {"empty", ""},
      {"leading_script", "^2"},
      {"fraction_centred", "\\frac{a}{bbbb}", true},
      {"binom", "\\binom{n}{k}"},
      {"negative_space", "2\\!x"},
      {"automatic_gap", "2x"},
      {"delimiters_fraction", "\\left( \\frac{a}{b} \\right)", true},
      {"root_index", "\\sqrt[3]{x}", true},
      {"root_plain", "\\sqrt{x}"},
      {"scripts", "x_i^2"},
      {"squared_symbol", "a²"},
      {"unit_text", "A_{Nc} \\Quad \\Text{[mm²]}"},
      {"over_group", "{a+b \\over c}"},
      {"math_function", "\\sin x"},
      {"bold_letter", "\\bold{x}"},
      {"delimiters_mixed", "\\left( a \\right]"},
      {"text_escaped_brace", "\\text{a \\} b}"},
  };
  const auto writers = WriterFormulas();
  for (const char* name : {"aci_tension_04", "aci_tension_21", "aci_tension_43", "aci_bond_04", "aci_shear_13",
                           "aci_shear_25", "aci_pryout_11", "tr029_steel_01", "tr029_steel_02", "tr029_cone_01",
                           "tr029_cone_03", "tr029_edge_01", "tr029_interaction_01"}) {
    const auto found = writers.find(name);
    if (found == writers.end()) throw std::runtime_error(std::string("no writer formula ") + name);
    const bool reference = std::string(name) == "aci_tension_21" || std::string(name) == "aci_shear_25" ||
                           std::string(name) == "tr029_edge_01";
    cases.push_back({name, found->second, reference});
  }
  return cases;
}

std::string GoldenDump(const TGoldenCase& aCase) {
  TEquationSettings settings;
  settings.SetFormula(aCase.Formula);
  TEquationViewer viewer(settings);
  testing::TRecordingCanvas canvas;
  viewer.RootNode()->InitFontSettings();
  return testing::DumpLayout(*viewer.RootNode(), canvas);
}

TEST(GoldenLayoutTest, BoxesOfEveryToken) {
  const std::string path = kFixtures + "layouts.txt";
  const std::string identity = "font: " + testing::ReferenceFontIdentity();
  std::ostringstream actual;
  actual << identity << "\n";
  for (const auto& c : GoldenCases()) actual << "== " << c.Name << "\t" << c.Formula << "\n" << GoldenDump(c);
  if (suite::testing::UpdateReferences()) {
    std::ofstream(path) << actual.str();
    GTEST_SKIP() << "wrote " << path;
  }
  std::ifstream in(path);
  ASSERT_TRUE(in) << path << " is missing; SUITE_UPDATE_REFERENCE=1 writes it";
  std::string firstLine;
  std::getline(in, firstLine);
  // The figures hold for one font file only.
  ASSERT_EQ(firstLine, identity) << "the reference font differs from the one the golden layouts were made with; "
                                    "look at the pictures, then regenerate with SUITE_UPDATE_REFERENCE=1";
  std::stringstream expected;
  expected << firstLine << "\n" << in.rdbuf();
  // Compare case by case for a readable failure.
  std::map<std::string, std::string> wanted, got;
  auto split = [](const std::string& aText, std::map<std::string, std::string>& aCases) {
    std::istringstream lines(aText);
    std::string line, name;
    while (std::getline(lines, line)) {
      if (line.rfind("== ", 0) == 0) name = line;
      else if (!name.empty()) aCases[name] += line + "\n";
    }
  };
  split(expected.str(), wanted);
  split(actual.str(), got);
  EXPECT_EQ(wanted.size(), got.size());
  for (const auto& [name, dump] : got) EXPECT_EQ(wanted[name], dump) << name;
}

QImage RenderSvg(const QByteArray& aSvg, QSize aSize) {
  QSvgRenderer renderer(aSvg);
  QImage image(aSize, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(0, 0, aSize.width(), aSize.height()));
  return image;
}

TEST(GoldenPictureTest, SvgMatchesTheBitmapAndReferencesHold) {
  for (const auto& c : GoldenCases()) {
    if (c.Formula.empty()) continue;
    const auto bitmap = TEquationViewer::GetBitmapPicture(c.Formula, nullptr, nullptr);
    const auto svg = TEquationViewer::GetMetafilePicture(c.Formula, nullptr, nullptr);
    const QImage& direct = bitmap->Picture().Bitmap;
    ASSERT_EQ(QSize(svg->Picture().Width, svg->Picture().Height), direct.size()) << c.Name;
    const QImage fromSvg = RenderSvg(svg->Picture().Data, direct.size());
    const auto comparison = suite::testing::ComparePictures(fromSvg, direct);
    EXPECT_TRUE(comparison.Matches) << c.Name << ": " << comparison.Message;
    if (c.Reference) {
      const auto reference = suite::testing::CompareWithReference(direct, kFixtures + "pictures/" + c.Name + ".png");
      EXPECT_TRUE(reference.Matches) << c.Name << ": " << reference.Message;
    }
  }
}

}  // namespace
}  // namespace anchor::equation::render
