#pragma once
// Shared set-up of the rebar model tests: a design case as the current case, steel grades made
// on the spot, and every product class by name.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "rebar/model/rebar_current_case.h"
#include "rebar/model/rebar_parameter.h"
#include "rebar/model/rebar_products.h"

namespace rebar::model::testing {

/// Points XDG_DATA_HOME (where the user grade files live) at aFolder, made empty, for its
/// lifetime; puts the previous value back and removes the folder at the end.
class ScopedDataHome {
 public:
  explicit ScopedDataHome(std::filesystem::path aFolder) : FFolder(std::move(aFolder)) {
    if (const char* old = std::getenv("XDG_DATA_HOME")) FOld = old;
    std::filesystem::remove_all(FFolder);
    std::filesystem::create_directories(FFolder);
    setenv("XDG_DATA_HOME", FFolder.c_str(), 1);
  }
  ~ScopedDataHome() {
    if (FOld) setenv("XDG_DATA_HOME", FOld->c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    std::error_code ec;
    std::filesystem::remove_all(FFolder, ec);
  }
  ScopedDataHome(const ScopedDataHome&) = delete;
  ScopedDataHome& operator=(const ScopedDataHome&) = delete;
  const std::filesystem::path& Folder() const { return FFolder; }

 private:
  std::filesystem::path FFolder;
  std::optional<std::string> FOld;
};

/// A design case's parameter list made the current case for the fixture's lifetime.
struct CurrentCase {
  TUniversalList list;
  TRebarMaterial material{&list};
  TRebarParameter parameter{&list};
  TRebarProducts products;
  TRebarCurrentCaseScope scope{{&parameter, &material, &products}};

  void Set(TConcreteClass aClass, bool aAccidental = false) {
    material.SetBaustoffguete(aClass);
    parameter.SetKombination(aAccidental ? TKombination::koAuszergewoehnlicheKombination
                                         : TKombination::koGrundKombination);
  }
};

/// A grade object holding f_bd aBond for every class (none when aBond is empty).
inline std::unique_ptr<TUniversalObject> SteelWithBond(const std::vector<double>& aBond) {
  auto steel = std::make_unique<TUniversalObject>(-1, 0, 0, 0, 0, "steel", nullptr);
  steel->PreparePropertyListShort();
  for (std::size_t i = 0; i < aBond.size(); ++i)
    steel->SetPropertyShort_Double(aBond[i], SteelBondPropertyID(static_cast<TConcreteClass>(i)));
  return steel;
}

inline std::unique_ptr<TUniversalObject> SteelWithBond(double aBond) {
  return SteelWithBond(std::vector<double>(9, aBond));
}

struct ProductClass {
  const char* name;
  std::function<std::unique_ptr<TRebarProduct>()> make;
};

template <class P>
ProductClass Product(const char* aName) {
  return {aName, [] { return std::make_unique<P>("", "", "", "", "", ""); }};
}

inline std::vector<ProductClass> AllProductClasses() {
  return {Product<TRebarProduct_Plom_EASF>("TRebarProduct_Plom_EASF"),
          Product<TRebarProduct_Plom_EASFV>("TRebarProduct_Plom_EASFV"),
          Product<TRebarProduct_Plom_EASFVE>("TRebarProduct_Plom_EASFVE"),
          Product<TRebarProduct_Plom_EASFV_Level2>("TRebarProduct_Plom_EASFV_Level2"),
          Product<TRebarProduct_Plom_EX1>("TRebarProduct_Plom_EX1"),
          Product<TRebarProduct_Plom_EX1_Level2>("TRebarProduct_Plom_EX1_Level2"),
          Product<TRebarProduct_Plom_EX3>("TRebarProduct_Plom_EX3"),
          Product<TRebarProduct_Plom_EX3_Level2>("TRebarProduct_Plom_EX3_Level2"),
          Product<TRebarProduct_Plom_XS>("TRebarProduct_Plom_XS"),
          Product<TRebarProduct_Plom_XS_C>("TRebarProduct_Plom_XS_C"),
          Product<TRebarProduct_Plom_XS_E>("TRebarProduct_Plom_XS_E")};
}

}  // namespace rebar::model::testing
