#pragma once
// The approved injection-mortar systems for post-installed rebars: one class per system. A
// product answers the design bond strength of a new bar, the amplification factor of the
// minimum lengths, the required concrete cover, its base bond table, its drilling methods, the
// drill bit per bar and the bar diameters it is calculated for. Products read the concrete
// class and the combination of the current design case (rebar_current_case.h).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cad/object/universal_object.h"
#include "core/base/guid.h"
#include "rebar/model/rebar_types.h"

namespace rebar::model {

/// The value of a missing bond strength.
inline constexpr double kNoBondStrength = -1.0;

class TRebarProduct {
 public:
  TRebarProduct(std::string aProductName, std::string aProductNameFull, std::string aProductApproval,
                std::string aFileProductImage, std::string aFileProductApproval, std::string aLinkDocuments);
  virtual ~TRebarProduct() = default;
  TRebarProduct(const TRebarProduct&) = delete;
  TRebarProduct& operator=(const TRebarProduct&) = delete;

  std::string ProductName;
  std::string ProductNameFull;
  std::string ProductApproval;
  std::string FileProductImage;
  std::string FileProductApproval;
  std::string LinkDocuments;

  core::TGUID Guid() const { return GetGuid(); }

  virtual core::TGUID GetGuid() const = 0;
  /// Amplification factor alpha_lb of the minimum anchorage and lap lengths.
  virtual double Getalphalb(double aDM) const;
  /// The new bar diameters to calculate, ascending.
  virtual std::vector<double> GetNewSteelDiameters() const;
  /// Required concrete cover (mm) for a drill-hole depth l (mm).
  virtual std::int32_t Geterfc(double aDM, TBohrverfahren aBohrverfahren, std::int32_t l) const;
  /// Base bond strength (N/mm2) of the class; -1.0 outside the classes.
  virtual double Getfbdn_base(TConcreteClass aConcreteClass) const;
  /// Design bond strength f_bd (N/mm2) of a new bar of grade aSteel (may be null); exactly -1.0
  /// when there is no positive value.
  virtual double Getfbdn(const cad::object::TUniversalObject* aSteel, double aDM,
                         TBohrverfahren aBohrverfahren) const = 0;
  /// Drill-bit diameter text, '' for a bar the table does not know.
  virtual std::string GetDrillingDiameter(double aRebarDiameter) const;
  virtual TBohrverfahrenSet GetDrillingMethods() const;
};

/// One row of a reduction table: in the class, for From <= d <= To (Equal: d = From within the
/// diameter tolerance), multiply by A and divide by B.
struct TBondFactor {
  TConcreteClass ConcreteClass;
  bool Equal;
  double From;
  double To;
  double A;
  double B;
};

/// The common frame of every Getfbdn: the grade's value of the current class (0 when it lacks
/// it, skipped without a grade), the factors of aTable, then the accidental factor 1.5/1.2 on a
/// positive value; -1.0 whenever no positive value results.
double RebarBondStrength(const cad::object::TUniversalObject* aSteel, double aDM,
                         const std::vector<TBondFactor>& aTable);

/// The grade's f_bd property of the class: Double 4 to 10, 12, 13 for C12/15 to C50/60.
std::int32_t SteelBondPropertyID(TConcreteClass aConcreteClass);

#define REBAR_PRODUCT_CLASS(Name, Base, ...)                              \
  class Name : public Base {                                             \
   public:                                                               \
    using Base::Base;                                                    \
    core::TGUID GetGuid() const override;                                \
    __VA_ARGS__                                                          \
  };

#define REBAR_PRODUCT_FBDN                                                                           \
  double Getfbdn(const cad::object::TUniversalObject* aSteel, double aDM, TBohrverfahren aBohrverfahren) \
      const override;
#define REBAR_PRODUCT_DIAMETERS std::vector<double> GetNewSteelDiameters() const override;
#define REBAR_PRODUCT_ERFC \
  std::int32_t Geterfc(double aDM, TBohrverfahren aBohrverfahren, std::int32_t l) const override;
#define REBAR_PRODUCT_FBDN_BASE double Getfbdn_base(TConcreteClass aConcreteClass) const override;
#define REBAR_PRODUCT_ALPHA double Getalphalb(double aDM) const override;
#define REBAR_PRODUCT_DRILL std::string GetDrillingDiameter(double aRebarDiameter) const override;
#define REBAR_PRODUCT_METHODS TBohrverfahrenSet GetDrillingMethods() const override;

REBAR_PRODUCT_CLASS(TRebarProduct_Plom_EASF, TRebarProduct, REBAR_PRODUCT_FBDN)
REBAR_PRODUCT_CLASS(TRebarProduct_Plom_EASFV, TRebarProduct, REBAR_PRODUCT_FBDN)
REBAR_PRODUCT_CLASS(TRebarProduct_Plom_EASFVE, TRebarProduct_Plom_EASFV)
REBAR_PRODUCT_CLASS(TRebarProduct_Plom_EASFV_Level2, TRebarProduct_Plom_EASFV, REBAR_PRODUCT_DIAMETERS
                    REBAR_PRODUCT_ERFC REBAR_PRODUCT_FBDN)
REBAR_PRODUCT_CLASS(TRebarProduct_Plom_EX1, TRebarProduct, REBAR_PRODUCT_DIAMETERS REBAR_PRODUCT_FBDN_BASE
                    REBAR_PRODUCT_FBDN REBAR_PRODUCT_DRILL)
REBAR_PRODUCT_CLASS(TRebarProduct_Plom_EX1_Level2, TRebarProduct_Plom_EX1, REBAR_PRODUCT_ALPHA
                    REBAR_PRODUCT_DIAMETERS REBAR_PRODUCT_ERFC REBAR_PRODUCT_FBDN_BASE REBAR_PRODUCT_FBDN)
REBAR_PRODUCT_CLASS(TRebarProduct_Plom_EX3, TRebarProduct, REBAR_PRODUCT_DIAMETERS REBAR_PRODUCT_FBDN
                    REBAR_PRODUCT_DRILL REBAR_PRODUCT_METHODS)
REBAR_PRODUCT_CLASS(TRebarProduct_Plom_EX3_Level2, TRebarProduct_Plom_EX3, REBAR_PRODUCT_DIAMETERS)
REBAR_PRODUCT_CLASS(TRebarProduct_Plom_XS, TRebarProduct, REBAR_PRODUCT_ALPHA REBAR_PRODUCT_ERFC
                    REBAR_PRODUCT_FBDN)
REBAR_PRODUCT_CLASS(TRebarProduct_Plom_XS_C, TRebarProduct_Plom_XS)
REBAR_PRODUCT_CLASS(TRebarProduct_Plom_XS_E, TRebarProduct_Plom_XS)

#undef REBAR_PRODUCT_CLASS
#undef REBAR_PRODUCT_FBDN
#undef REBAR_PRODUCT_DIAMETERS
#undef REBAR_PRODUCT_ERFC
#undef REBAR_PRODUCT_FBDN_BASE
#undef REBAR_PRODUCT_ALPHA
#undef REBAR_PRODUCT_DRILL
#undef REBAR_PRODUCT_METHODS

/// All products of the program (owned, in order of adding), a filtered view of them and the
/// selected product (not owned).
class TRebarProducts {
 public:
  using TPredicate = std::function<bool(const TRebarProduct&)>;

  /// Appends to both lists; null is ignored.
  void Add(std::unique_ptr<TRebarProduct> aRebarProduct);
  void Filter(const TPredicate& aPredicate);
  void ResetFilter();
  /// Frees every product; SelectedProduct is the owner's to reset.
  void Clear();
  bool IsEmpty() const { return FFilteredProducts.empty(); }
  bool Contains(const TRebarProduct* aRebarProduct) const;
  TRebarProduct* FirstOrNil() const { return FFilteredProducts.empty() ? nullptr : FFilteredProducts.front(); }
  /// The first product of the filtered view with that GUID.
  TRebarProduct* GetByGuid(const core::TGUID& aGuid) const;
  std::vector<TRebarProduct*> AllProducts() const;

  TRebarProduct* SelectedProduct() const { return FSelectedProduct; }
  void SetSelectedProduct(TRebarProduct* aValue) { FSelectedProduct = aValue; }

  auto begin() const { return FFilteredProducts.begin(); }
  auto end() const { return FFilteredProducts.end(); }

 private:
  std::vector<std::unique_ptr<TRebarProduct>> FAllProducts;
  std::vector<TRebarProduct*> FFilteredProducts;
  TRebarProduct* FSelectedProduct = nullptr;
};

}  // namespace rebar::model
