#pragma once
// The data sets of the ACI 318 anchors: one per unit system (inches, pounds, psi or mm, N,
// N/mm²). Several data are formula texts in hef and d0, evaluated on demand with a parser of
// their own whose number format reads a decimal comma ("1,5*hef").

#include <string>
#include <string_view>

#include "model/records/record_fields.h"
#include "model/records/temperaturbereich.h"

namespace model {

// The core diameter is the class's: its copy goes through the reader, which gives d where the
// set stores none.
#define TCUSTOMANCHORDATA_ACI318_FIELDS(X, X_FIELD, X_SHARED, X_BY_CLASS, ...) \
  X(f, std::string, DiameterName, )        \
  X(f, double, d, 0.0)                     \
  X(f, double, d_bit, 0.0)                 \
  X(f, std::string, c_min, "0")            \
  X(f, std::string, s_min, "0")            \
  X(f, std::string, c_min2, )              \
  X(f, std::string, s_min2, )              \
  X(f, std::string, h_min, "0")            \
  X(f, double, dfVorsteck, 0.0)            \
  X(f, double, dfDurchsteck, 0.0)          \
  X(F, double, Ase, 0.0)                   \
  X(f, double, N_sa, 0.0)                  \
  X(f, double, k_uncr, 0.0)                \
  X(f, double, k_cr, 0.0)                  \
  X(f, double, V_sa, 0.0)                  \
  X(f, std::string, k_cp, "0")             \
  X(f, double, f_c_min, 0.0)               \
  X(f, double, f_c_max, 0.0)               \
  X(f, double, fy, 0.0)                    \
  X(f, double, fut, 0.0)                   \
  X_BY_CLASS(f, double, Kerndurchmesser, 0.0) /* Kerndurchmesser() */

class TCustomAnchorData_ACI318 : public TDBObject {
  MODEL_FIELD_MEMBERS(TCustomAnchorData_ACI318, TCUSTOMANCHORDATA_ACI318_FIELDS)

 public:
  /// The core diameter; the anchor diameter d when none is stored.
  double Kerndurchmesser() const { return fKerndurchmesser == 0.0 ? fd : fKerndurchmesser; }
  void SetKerndurchmesser(double aValue) { fKerndurchmesser = aValue; }

  /// Every field; the core diameter through its property.
  void Assign(const TDBObject& aSource) override;

  // The formula getters, for the effective embedment depth in the unit of the set.

  /// c_min; with a second formula the larger of the two.
  double Get_c_min(double h_ef) const;
  /// c_min; with a second formula the smaller of the two.
  double Get_c_min2(double h_ef) const;
  /// s_min; with a second formula the smaller of the two.
  double Get_s_min(double h_ef) const;
  /// s_min; with a second formula the larger of the two.
  double Get_s_min2(double h_ef) const;
  /// h_min in hef, d0 and h0 (the drill hole depth of the set).
  double Get_h_min(double h_ef) const;
  /// k_cp in hef only.
  double Get_k_cp(double h_ef) const;

  /// The drill hole depth that goes with the embedment depth; for bonded anchors the depth.
  virtual double GetDrillHoleDepth(double h_ef) const { return h_ef; }

 protected:
  enum class TSymbols { hef, hef_d0, hef_d0_h0 };
  /// A new parser prepared by the anchors' SetupParser evaluates aFormula with the symbols.
  double Evaluate(std::string_view aFormula, double h_ef, TSymbols aSymbols) const;
};

// The temperature ranges are the class's: the copy refers to the source's ranges.
#define TANCHORDATA_ACI318_ADHESIVE_FIELDS(X, ...) X(f, double, h_ef_min, 0.0) X(f, double, h_ef_max, 0.0)

class TAnchorData_ACI318_Adhesive : public TCustomAnchorData_ACI318 {
  MODEL_FIELD_MEMBERS(TAnchorData_ACI318_Adhesive, TANCHORDATA_ACI318_ADHESIVE_FIELDS)

 public:
  /// The temperature ranges (referring to the mappers' records).
  TTemperaturbereichACI318List& Temperaturbereiche() { return fTemperatureRanges; }
  const TTemperaturbereichACI318List& Temperaturbereiche() const { return fTemperatureRanges; }

  void Assign(const TDBObject& aSource) override;

 protected:
  TTemperaturbereichACI318List fTemperatureRanges;
};

#define TANCHORDATA_ACI318_MECHANICAL_FIELDS(X, ...) \
  X(f, double, h_0, 0.0)                        \
  X(f, double, T_inst, 0.0)                     \
  X(f, double, h_ef, 0.0)                       \
  X(f, double, h_ef_inst, 0.0)                  \
  X(f, double, h_nom, 0.0)                      \
  X(f, double, c_cr, 0.0)                       \
  X(f, double, N_p_uncr, 0.0)                   \
  X(f, double, N_p_cr, 0.0)                     \
  X(f, double, N_eq, 0.0)                       \
  X(f, double, V_eq, 0.0)                       \
  X(f, std::string, ConcreteFactor_2500, "0")   \
  X(f, std::string, ConcreteFactor_3000, "0")   \
  X(f, std::string, ConcreteFactor_3500, "0")   \
  X(f, std::string, ConcreteFactor_4000, "0")   \
  X(f, std::string, ConcreteFactor_4500, "0")   \
  X(f, std::string, ConcreteFactor_5000, "0")   \
  X(f, std::string, ConcreteFactor_5500, "0")   \
  X(f, std::string, ConcreteFactor_6000, "0")   \
  X(f, std::string, ConcreteFactor_6500, "0")   \
  X(f, std::string, ConcreteFactor_7000, "0")   \
  X(f, std::string, ConcreteFactor_7500, "0")   \
  X(f, std::string, ConcreteFactor_8000, "0")   \
  X(f, std::string, ConcreteFactor_8500, "0")

class TAnchorData_ACI318_Mechanical : public TCustomAnchorData_ACI318 {
  MODEL_FIELD_MEMBERS(TAnchorData_ACI318_Mechanical, TANCHORDATA_ACI318_MECHANICAL_FIELDS)

 public:
  void Assign(const TDBObject& aSource) override;
  /// The set's drill hole depth h_0.
  double GetDrillHoleDepth(double h_ef) const override { return fh_0; }
};

}  // namespace model
