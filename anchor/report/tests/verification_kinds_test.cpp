// A verification kind is named in four tables in four folders: the class that carries it (calc),
// the step of a design library that creates it (engines), its display text (anchor/data) and
// its report writer (here). One test per library ties them: every kind the library can produce,
// taken from the library's own tables, carries a kind of the library's edition, has a text (else
// the result page and the report show "?") and a writer that prints its block (else the report
// leaves the verification out).

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "anchor/data/to_str.h"
#include "anchor/report/nachweis_helper.h"
#include "anchor/report/tests/nachweis_test_support.h"
#include "app/language_resources.h"
#include "app/tests/project_env.h"
#include "calc/custom_nachweis.h"
#include "core/base/enums.h"
#include "engines/aci318/calc_aci318.h"
#include "persistence/rtti/rtti.h"

namespace anchor::report {
namespace {

using calc::TNachweisClassInfo;
using calc::TNachweisKind;

class VerificationKindsTest : public app::test::TProjectTest {
 protected:
  void SetUp() override { InitCase(model::TUnitSystem::usMetric); }

  // The class's kind has a display text and a writer that prints a block for a performed
  // verification of the class: a heading that is no "?" and a table with its utilisation.
  static void ExpectTextAndWriter(const TNachweisClassInfo& aClass) {
    SCOPED_TRACE(aClass.QualifiedName());
    ASSERT_NE(aClass.Create, nullptr);
    const std::unique_ptr<calc::TCustomNachweis> n = aClass.Create();
    const TNachweisKind kind = n->FNachweisKind;
    const std::string name(core::EnumName(kind));
    const std::string text = app::TToStr::NachweisKind(kind);
    EXPECT_NE(text, "?") << name << " has no display text";
    EXPECT_FALSE(text.empty()) << name;
    n->FNachweisGefuehrt = true;
    n->FEta = 42.5;
    test::TRecordingSink sink;
    TCustomNachweisHelper::FillReport(*n, sink);
    const std::string& block = sink.Text();
    EXPECT_TRUE(block.starts_with("H2 ") && !block.starts_with("H2 ?\n") && !block.starts_with("H2 \n"))
        << name << " has no writer that heads its block:\n" << block;
    EXPECT_NE(block.find("R "), std::string::npos) << name << " prints no table";
    EXPECT_NE(block.find("42.50"), std::string::npos) << name << " prints no utilisation:\n" << block;
  }

  // The kind of a new object of the class.
  static TNachweisKind KindOf(const TNachweisClassInfo& aClass) { return aClass.Create()->FNachweisKind; }

  // The concrete verification classes of a unit, from the persistence registry (the program
  // creates verifications by "@Type" from there), with the kind a new object carries.
  static std::map<const TNachweisClassInfo*, TNachweisKind> UnitClasses(const std::string& aUnit) {
    const persistence::TRttiType* base = persistence::FindType("CustomCalcNachweise.TCustomNachweis");
    std::map<const TNachweisClassInfo*, TNachweisKind> classes;
    for (const persistence::TRttiType* t : persistence::RegisteredTypes()) {
      if (t->UnitName != aUnit || !t->CreateRaw || !t->InheritsFrom(base)) continue;
      const std::unique_ptr<calc::TCustomNachweis> n(
          static_cast<calc::TCustomNachweis*>(persistence::Upcast(t->CreateRaw(), t, base)));
      classes[&n->ClassType()] = n->FNachweisKind;
    }
    return classes;
  }

  app::TLanguageResources FTexts{app::TLanguageResources::DefaultLibrary()};
};

// ACI 318: the classes are those the steps of each edition create (the library's slot tables).
// A class of one edition carries a kind of that edition ("..._08", "..._11", "..._14"), unless
// its slot holds the same class in every edition; every class of the unit that carries a kind is
// created by some step.
TEST_F(VerificationKindsTest, EveryKindTheACI318LibraryProducesIsTied) {
  using engines::aci318::TEditionACI318;
  struct TEdition {
    TEditionACI318 Edition;
    const char* Suffix;
  };
  const TEdition editions[] = {
      {TEditionACI318::ed2008, "_08"}, {TEditionACI318::ed2011, "_11"}, {TEditionACI318::ed2014, "_14"}};
  // The slots of one edition, tension first.
  const auto ClassesOf = [](TEditionACI318 aEdition) {
    std::vector<const TNachweisClassInfo*> all = engines::aci318::TensionClassesACI318(aEdition).Classes();
    for (const TNachweisClassInfo* c : engines::aci318::ShearClassesACI318(aEdition).Classes()) all.push_back(c);
    return all;
  };
  const std::vector<const TNachweisClassInfo*> first = ClassesOf(editions[0].Edition);
  std::set<const TNachweisClassInfo*> produced;
  for (const TEdition& e : editions) {
    const std::vector<const TNachweisClassInfo*> classes = ClassesOf(e.Edition);
    ASSERT_EQ(classes.size(), first.size());
    for (std::size_t slot = 0; slot < classes.size(); ++slot) {
      const TNachweisClassInfo* c = classes[slot];
      if (!c) continue;  // the edition has no such step
      SCOPED_TRACE(std::string(e.Suffix) + " slot " + std::to_string(slot) + " " + c->QualifiedName());
      produced.insert(c);
      const std::string kind(core::EnumName(KindOf(*c)));
      EXPECT_NE(kind.find("_ACI318"), std::string::npos) << kind << " is no ACI 318 kind";
      bool sameInEveryEdition = true;
      for (const TEdition& other : editions)
        sameInEveryEdition = sameInEveryEdition && ClassesOf(other.Edition)[slot] == c;
      if (!sameInEveryEdition) {
        EXPECT_TRUE(kind.ends_with(e.Suffix)) << kind << " is no kind of this edition";
      }
      ExpectTextAndWriter(*c);
    }
  }
  for (std::size_t slot = 0; slot < first.size(); ++slot) {
    bool filled = false;
    for (const TEdition& e : editions) filled = filled || ClassesOf(e.Edition)[slot];
    EXPECT_TRUE(filled) << "slot " << slot << " holds a class in no edition";
  }
  for (const auto& [c, kind] : UnitClasses("CalcNachweiseACI318")) {
    if (kind == TNachweisKind::nkNone) continue;
    EXPECT_TRUE(produced.contains(c)) << c->QualifiedName() << " carries " << core::EnumName(kind)
                                      << " but no step creates it";
  }
}

// TR 029: the classes are the unit's own (its library creates no other), all but the bases
// named TCustom...; each carries a TR 029 kind of its own.
TEST_F(VerificationKindsTest, EveryKindTheTR029LibraryProducesIsTied) {
  std::map<TNachweisKind, const TNachweisClassInfo*> kinds;
  for (const auto& [c, kind] : UnitClasses("CalcNachweiseTR029")) {
    if (c->ClassName.starts_with("TCustom")) continue;
    SCOPED_TRACE(c->QualifiedName());
    const std::string name(core::EnumName(kind));
    EXPECT_TRUE(name.ends_with("TR029")) << name << " is no TR 029 kind";
    const auto [other, added] = kinds.emplace(kind, c);
    EXPECT_TRUE(added) << name << " is also the kind of " << other->second->QualifiedName();
    ExpectTextAndWriter(*c);
  }
  EXPECT_FALSE(kinds.empty());
}

}  // namespace
}  // namespace anchor::report
