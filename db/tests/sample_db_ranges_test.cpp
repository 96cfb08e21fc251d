// The numbers of the sample product database are those of real anchors: every numeric column of
// every product table lies in a range that anchors of its kind have (sizes M8 to M24, 3/8" to
// 3/4"), in the unit the readers take it in. A slip of a unit (N for kN, psi for N/mm²) or of a
// field (a concrete cone factor where the pry-out factor belongs) leaves that range and is named
// with its product, column and value.

#include "db/duebel_db.h"
#include "db/mapper_utils.h"
#include "db/tests/test_db.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>

namespace db {
namespace {

// Which data sets of a table a bound covers. The ACI 318 tables hold one row per unit system;
// everything else is metric.
enum class TUnits { Any, Imperial, Metric };

// One line of the range table: a column, the data set it applies to and its limits. The struct is
// an aggregate, so the rows of kBounds fill its members by position. A new member belongs at the
// end with a default, or the existing rows would shift into the wrong fields.
struct TBound {
  const char* Table;
  const char* Column;
  // Decides which rows the limits are held against. A column with imperial and metric values needs
  // two entries, one Imperial and one Metric, while Any applies to every row of its table.
  TUnits Units;
  // Text for the failure message alone. Nothing is converted by it, so Lower and Upper must
  // already be written in the unit the column is stored in.
  const char* Unit;
  // Both limits are inclusive: with 1.0 to 2.5 a partial factor of exactly 1.0 passes and 0.99
  // fails.
  double Lower;
  double Upper;
  // Without this flag a 0 is tested like any other number and fails wherever Lower is above 0.
  // With it, a kb of 0 passes although its range starts at 0.3, while 0.2 still fails.
  bool ZeroMeansNone = false;  // 0 stands for "not approved" / "not given"
  // Needed because a range alone lets fractions through: 1.5 lies between 1 and 2 but is no valid
  // pry-out factor, and 0.5 lies between 0 and 1 but is no flag.
  bool WholeNumber = false;    // a factor that takes whole values only
};

// Short names keep each entry of the range table on one line. They are declared before kBounds and
// kFamilies because both tables use them.
constexpr TUnits Any = TUnits::Any, Imp = TUnits::Imperial, Met = TUnits::Metric;
constexpr bool Z = true;  // ZeroMeansNone

// clang-format off
const TBound kBounds[] = {
    // --- anchors (mm, mm², Nm, degrees C)
    {"Duebel", "IsSupervisorOnly", Any, "flag", 0, 1, false, true},
    {"Duebel", "Visible", Any, "flag", 0, 1, false, true},
    {"Duebel", "IsWassergefuelltesBohrloch", Any, "flag", 0, 1, false, true},
    {"Duebel", "IsDemontierbar", Any, "flag", 0, 1, false, true},
    {"Duebel", "IsMehrfachbefestigung", Any, "flag", 0, 1, false, true},
    {"Duebel", "IsAbstandsMontage", Any, "flag", 0, 1, false, true},
    {"Duebel", "IsKlemmung", Any, "flag", 0, 1, false, true},
    {"Duebel", "IsSeismic", Any, "flag", 0, 1, false, true},
    {"Duebel", "IsDynamic", Any, "flag", 0, 1, false, true},
    {"Duebel", "Kerndurchmesser", Any, "mm", 4, 40},
    {"Duebel", "Tinst", Any, "Nm", 5, 400},
    {"Duebel", "Bohrernenndurchmesser", Any, "mm", 6, 40},
    {"Duebel", "Spannungsquerschnitt", Any, "mm²", 20, 600},
    {"Duebel", "hef", Any, "mm", 25, 600},
    {"Duebel", "df", Any, "mm", 6, 45},
    {"Duebel", "df_durchsteck", Any, "mm", 6, 45},
    {"Duebel", "df_vorsteck_min", Any, "mm", 6, 45},
    {"Duebel", "df_durchsteck_min", Any, "mm", 6, 45},
    {"Duebel", "le", Any, "mm", 25, 600},
    {"Duebel", "Tmax", Any, "°C", 40, 200},
    // --- European concrete data (kN, Nm, mm)
    {"DuebelSimpleConcreteEC", "Mrks0", Any, "Nm", 5, 2000},
    {"DuebelSimpleConcreteEC", "GammaMsqm", Any, "γ", 1.0, 2.5},
    {"DuebelSimpleConcreteEC", "scrn", Any, "mm", 50, 1800},
    {"DuebelSimpleConcreteEC", "ccrn", Any, "mm", 25, 900},
    {"DuebelSimpleConcreteEC", "smin", Any, "mm", 30, 400},
    {"DuebelSimpleConcreteEC", "cmin", Any, "mm", 30, 400},
    {"DuebelSimpleConcreteEC", "sminRand", Any, "mm", 30, 400},
    {"DuebelSimpleConcreteEC", "cminRand", Any, "mm", 30, 400},
    {"DuebelEx", "Nrks", Any, "kN", 5, 500},
    {"DuebelEx", "Vrks", Any, "kN", 3, 300},
    {"DuebelEx", "GammaMs", Any, "γ", 1.0, 2.5},
    {"DuebelEx", "GammaMp", Any, "γ", 1.0, 2.5},
    {"DuebelEx", "GammaMc", Any, "γ", 1.0, 2.5},
    {"DuebelEx", "GammaMsq", Any, "γ", 1.0, 2.5},
    {"DuebelEx", "Bohrlochtiefe", Any, "mm", 30, 700},
    {"DuebelEx", "AbminderungStahlversagenQuer", Any, "flag", 0, 1, false, true},
    {"DuebelEx", "ErhoehtesDfZulaessig", Any, "flag", 0, 1, false, true},
    {"DuebelTR029", "hnom", Any, "mm", 30, 700},
    {"DuebelTR029", "hefmax", Any, "mm", 25, 600},
    {"DuebelTR029", "smin_hefmax", Any, "mm", 30, 400},
    {"DuebelTR029", "cmin_hefmax", Any, "mm", 30, 400},
    {"DuebelTR029", "GammaMp_Wassergefuellt", Any, "γ", 1.0, 2.5, Z},
    {"DuebelTR029", "GammaMc_Wassergefuellt", Any, "γ", 1.0, 2.5, Z},
    {"DuebelTR029", "GammaMsp_Wassergefuellt", Any, "γ", 1.0, 2.5, Z},
    {"DuebelTR029", "GammaMcpq", Any, "γ", 1.0, 2.5},
    {"DuebelTR029", "GammaMcq2", Any, "γ", 1.0, 2.5},
    {"DuebelTR029", "GammaMsp", Any, "γ", 1.0, 2.5},
    // VRk,cp = k · min(NRk,p; NRk,c): 1 or 2, never the cone factor 7.2 or 10.1
    {"DuebelTR029", "k", Any, "pry-out factor", 1, 2, false, true},
    {"DuebelTR029", "Flankendurchmesser", Any, "mm", 5, 40},
    {"DuebelTR029", "Gamma2_N_Trocken", Any, "γ", 1.0, 2.5},
    {"DuebelTR029", "Gamma2_N_Wassergefuellt", Any, "γ", 1.0, 2.5, Z},
    {"DuebelTR029", "Gamma2_V", Any, "γ", 1.0, 2.5},
    {"DuebelTR029", "dnom", Any, "mm", 6, 40},
    {"TemperaturbereichTR029", "KurzzeitTemperatur", Any, "°C", 24, 200},
    {"TemperaturbereichTR029", "LangzeitTemperatur", Any, "°C", 20, 160},
    {"TemperaturbereichTR029", "TauRk_Trocken", Any, "N/mm²", 1, 30},
    {"TemperaturbereichTR029", "TauRk_Wassergefuellt", Any, "N/mm²", 1, 30},
    {"TemperaturbereichTR029", "TauRk_UnterWasser", Any, "N/mm²", 1, 30},
    {"TemperaturbereichTR029", "Delta_N_0", Any, "mm/(N/mm²)", 0.001, 1},
    {"TemperaturbereichTR029", "Delta_N_unendlich", Any, "mm/(N/mm²)", 0.001, 1},
    {"TemperaturbereichTR029", "Delta_V_0", Any, "mm/kN", 0.001, 1},
    {"TemperaturbereichTR029", "Delta_V_unendlich", Any, "mm/kN", 0.001, 1},
    // --- seismic data (kN, factors, mm)
    {"CustomEUSeismik", "IsSeismicC1", Any, "flag", 0, 1, false, true},
    {"CustomEUSeismik", "IsSeismicC2", Any, "flag", 0, 1, false, true},
    {"CustomEUSeismik", "Nrks0Seis_C1", Any, "kN", 5, 500, Z},
    {"CustomEUSeismik", "Nrks0Seis_C2", Any, "kN", 5, 500, Z},
    {"SeismikTR029", "UseAlphaFactors", Any, "flag", 0, 1, false, true},
    {"SeismikTR029", "AlphaNs_Seis_C1", Any, "α", 0.3, 1.0, Z},
    {"SeismikTR029", "AlphaNs_Seis_C2", Any, "α", 0.3, 1.0, Z},
    {"SeismikTR029", "AlphaNp_Seis_C1", Any, "α", 0.3, 1.0, Z},
    {"SeismikTR029", "AlphaNp_Seis_C2", Any, "α", 0.3, 1.0, Z},
    {"SeismikTR029", "AlphaVs_Seis_C1", Any, "α", 0.3, 1.0, Z},
    {"SeismikTR029", "AlphaVs_Seis_C2", Any, "α", 0.3, 1.0, Z},
    {"SeismikTR029", "AlphaGap_Kombiniert_Lochspiel", Any, "α", 0.3, 1.0},
    {"SeismikTR029", "AlphaGap_Kombiniert_KeinLochspiel", Any, "α", 0.3, 1.0},
    {"SeismikTR029", "AlphaSeis_Kombiniert_1", Any, "α", 0.3, 1.0},
    {"SeismikTR029", "AlphaSeis_Kombiniert_n", Any, "α", 0.3, 1.0},
    {"SeismikTR029", "Vrks0Seis_C1", Any, "kN", 3, 300, Z},
    {"SeismikTR029", "Vrks0Seis_C2", Any, "kN", 3, 300, Z},
    {"TemperaturbereichSeismikTR029", "IsSeismicCx", Any, "category", 1, 2, false, true},
    {"TemperaturbereichSeismikTR029", "KurzzeitTemperatur", Any, "°C", 24, 200},
    {"TemperaturbereichSeismikTR029", "LangzeitTemperatur", Any, "°C", 20, 160},
    {"TemperaturbereichSeismikTR029", "TauRk_Trocken", Any, "N/mm²", 1, 30},
    {"TemperaturbereichSeismikTR029", "TauRk_Wassergefuellt", Any, "N/mm²", 1, 30},
    {"TemperaturbereichSeismikTR029", "Delta_N_seis", Any, "mm", 0.05, 20, Z},
    {"TemperaturbereichSeismikTR029", "Delta_V_seis", Any, "mm", 0.05, 20, Z},
    {"TemperaturbereichSeismikTR029", "Delta_N_seis_ULS", Any, "mm", 0.05, 20, Z},
    {"TemperaturbereichSeismikTR029", "Delta_V_seis_ULS", Any, "mm", 0.05, 20, Z},
    // --- fire data (kN, Nm, mm)
    {"Brandbeanspruchung", "scrnfi", Any, "mm", 50, 1800},
    {"Brandbeanspruchung", "ccrnfi", Any, "mm", 25, 900},
    {"Brandbeanspruchung", "cminfi", Any, "mm", 30, 400},
    {"Brandbeanspruchung", "sminfi", Any, "mm", 30, 400},
    {"Brandbeanspruchung", "K8_fi", Any, "pry-out factor", 1, 2, false, true},
    // --- ACI 318 anchors: factors
    {"DuebelACI318", "DuebelACI318-AllowedInUncrackedConcrete", Any, "flag", 0, 1, false, true},
    {"DuebelACI318", "DuebelACI318-AllowedInCrackedConcrete", Any, "flag", 0, 1, false, true},
    {"DuebelACI318", "DuebelACI318-AllowedInSandLightweightConcrete", Any, "flag", 0, 1, false, true},
    {"DuebelACI318", "DuebelACI318-lambda", Any, "λ", 0.6, 1.0},
    {"DuebelACI318Mechanical", "DuebelACI318Mechanical-PullOutUsesConcreteFactor", Any, "flag", 0, 1, false, true},
    {"DuebelACI318Mechanical", "DuebelACI318Mechanical-AllowedOverhead", Any, "flag", 0, 1, false, true},
    {"DuebelACI318Mechanical", "DuebelACI318Mechanical-AllowedInWall", Any, "flag", 0, 1, false, true},
    {"DuebelACI318Mechanical", "DuebelACI318Mechanical-n_cr", Any, "exponent", 0, 1},
    {"DuebelACI318Mechanical", "DuebelACI318Mechanical-n_uncr", Any, "exponent", 0, 1},
    {"DuebelACI318Adhesive", "DuebelACI318Adhesive-alpha_N_seis", Any, "α", 0.3, 1.0},
    {"DuebelACI318Adhesive", "DuebelACI318Adhesive-alpha_V_seis", Any, "α", 0.3, 1.0},
    {"DuebelACI318Adhesive", "DuebelACI318Adhesive-Lambda_a_b", Any, "λ", 0.5, 1.0},
    {"DuebelACI318Adhesive", "DuebelACI318Adhesive-n_cr", Any, "exponent", 0, 1},
    {"DuebelACI318Adhesive", "DuebelACI318Adhesive-n_uncr", Any, "exponent", 0, 1},
    {"CustomTemperaturBereichAci318", "CustomTemperaturbereichACI318-AllowedOverhead", Any, "flag", 0, 1, false, true},
    {"CustomTemperaturBereichAci318", "CustomTemperaturbereichACI318-AllowedInWall", Any, "flag", 0, 1, false, true},
    {"CustomTemperaturBereichAci318", "CustomTemperaturbereichACI318-ContInspReqForOverheadInstall", Any, "flag", 0, 1, false, true},
    {"CustomTemperaturBereichAci318", "CustomTemperaturbereichACI318-ContInspReqForInWallInstall", Any, "flag", 0, 1, false, true},
    {"CustomTemperaturBereichAci318", "CustomTemperaturbereichACI318-Ksust", Any, "k_sust", 0.3, 1.0},
    // --- ACI 318 data sets, imperial (in, in², lbf, psi, ft-lbf) and metric (mm, mm², kN, N/mm², Nm)
    {"BaseAnchorData", "BaseAnchorData-d", Imp, "in", 0.25, 1.5},
    {"BaseAnchorData", "BaseAnchorData-d", Met, "mm", 6, 40},
    {"BaseAnchorData", "BaseAnchorData-d_bit", Imp, "in", 0.25, 1.75},
    {"BaseAnchorData", "BaseAnchorData-d_bit", Met, "mm", 6, 45},
    {"BaseAnchorData", "BaseAnchorData-Kerndurchmesser", Imp, "in", 0.15, 1.5},
    {"BaseAnchorData", "BaseAnchorData-Kerndurchmesser", Met, "mm", 4, 40},
    {"BaseAnchorData", "BaseAnchorData-dfVorsteck", Imp, "in", 0.25, 1.75},
    {"BaseAnchorData", "BaseAnchorData-dfVorsteck", Met, "mm", 6, 45},
    {"BaseAnchorData", "BaseAnchorData-dfDurchsteck", Imp, "in", 0.25, 1.75},
    {"BaseAnchorData", "BaseAnchorData-dfDurchsteck", Met, "mm", 6, 45},
    // N_sa of a 3/8" rod is about 4500 to 6500 lbf (20 to 29 kN), of a 3/4" one up to 26000 lbf
    {"BaseAnchorData", "BaseAnchorData-N_sa", Imp, "lbf", 1000, 60000},
    {"BaseAnchorData", "BaseAnchorData-N_sa", Met, "kN", 4.5, 270},
    {"BaseAnchorData", "BaseAnchorData-V_sa", Imp, "lbf", 500, 40000},
    {"BaseAnchorData", "BaseAnchorData-V_sa", Met, "kN", 2.2, 180},
    // k_c of N_b = k_c·λ·√f'c·hef^1.5: 17 to 24 with psi and in, about 7 to 10 with N/mm² and mm
    {"BaseAnchorData", "BaseAnchorData-k_uncr", Imp, "k_c", 17, 35},
    {"BaseAnchorData", "BaseAnchorData-k_uncr", Met, "k_c", 7, 15},
    {"BaseAnchorData", "BaseAnchorData-k_cr", Imp, "k_c", 14, 30},
    {"BaseAnchorData", "BaseAnchorData-k_cr", Met, "k_c", 5.8, 12.5},
    {"BaseAnchorData", "BaseAnchorData-f_c_min", Imp, "psi", 2000, 5000},
    {"BaseAnchorData", "BaseAnchorData-f_c_min", Met, "N/mm²", 13.8, 34.5},
    {"BaseAnchorData", "BaseAnchorData-f_c_max", Imp, "psi", 5000, 10000},
    {"BaseAnchorData", "BaseAnchorData-f_c_max", Met, "N/mm²", 34.5, 69},
    {"BaseAnchorData", "BaseAnchorData-f_y", Imp, "psi", 30000, 130000},
    {"BaseAnchorData", "BaseAnchorData-f_y", Met, "N/mm²", 200, 900},
    {"BaseAnchorData", "BaseAnchorData-f_ut", Imp, "psi", 50000, 150000},
    {"BaseAnchorData", "BaseAnchorData-f_ut", Met, "N/mm²", 340, 1040},
    {"BaseAnchorData", "Ase", Imp, "in²", 0.03, 0.5},
    {"BaseAnchorData", "Ase", Met, "mm²", 20, 330},
    {"AdhesiveAnchorData", "AdhesiveAnchorData-h_ef_min", Imp, "in", 1, 24},
    {"AdhesiveAnchorData", "AdhesiveAnchorData-h_ef_min", Met, "mm", 25, 600},
    {"AdhesiveAnchorData", "AdhesiveAnchorData-h_ef_max", Imp, "in", 1, 24},
    {"AdhesiveAnchorData", "AdhesiveAnchorData-h_ef_max", Met, "mm", 25, 600},
    {"MechanicalAnchorData", "MechanicalAnchorData-h_0", Imp, "in", 1, 24},
    {"MechanicalAnchorData", "MechanicalAnchorData-h_0", Met, "mm", 25, 600},
    {"MechanicalAnchorData", "MechanicalAnchorData-h_ef", Imp, "in", 1, 24},
    {"MechanicalAnchorData", "MechanicalAnchorData-h_ef", Met, "mm", 25, 600},
    {"MechanicalAnchorData", "MechanicalAnchorData-h_ef_inst", Imp, "in", 1, 24},
    {"MechanicalAnchorData", "MechanicalAnchorData-h_ef_inst", Met, "mm", 25, 600},
    {"MechanicalAnchorData", "MechanicalAnchorData-h_nom", Imp, "in", 1, 24},
    {"MechanicalAnchorData", "MechanicalAnchorData-h_nom", Met, "mm", 25, 600},
    {"MechanicalAnchorData", "MechanicalAnchorData-c_cr", Imp, "in", 2, 30},
    {"MechanicalAnchorData", "MechanicalAnchorData-c_cr", Met, "mm", 50, 760},
    {"MechanicalAnchorData", "MechanicalAnchorData-T_inst", Imp, "ft-lbf", 5, 300},
    {"MechanicalAnchorData", "MechanicalAnchorData-T_inst", Met, "Nm", 7, 400},
    {"MechanicalAnchorData", "MechanicalAnchorData-N_p_uncr", Imp, "lbf", 500, 40000},
    {"MechanicalAnchorData", "MechanicalAnchorData-N_p_uncr", Met, "kN", 2.2, 180},
    {"MechanicalAnchorData", "MechanicalAnchorData-N_p_cr", Imp, "lbf", 500, 40000},
    {"MechanicalAnchorData", "MechanicalAnchorData-N_p_cr", Met, "kN", 2.2, 180},
    {"MechanicalAnchorData", "MechanicalAnchorData-N_eq", Imp, "lbf", 500, 40000},
    {"MechanicalAnchorData", "MechanicalAnchorData-N_eq", Met, "kN", 2.2, 180},
    {"MechanicalAnchorData", "MechanicalAnchorData-V_eq", Imp, "lbf", 500, 40000},
    {"MechanicalAnchorData", "MechanicalAnchorData-V_eq", Met, "kN", 2.2, 180},
    {"TemperaturBereichAci318", "TemperaturbereichACI318-MaxShortTermTemp", Imp, "°F", 100, 300},
    {"TemperaturBereichAci318", "TemperaturbereichACI318-MaxShortTermTemp", Met, "°C", 38, 150},
    {"TemperaturBereichAci318", "TemperaturbereichACI318-MaxLongTermTemp", Imp, "°F", 70, 250},
    {"TemperaturBereichAci318", "TemperaturbereichACI318-MaxLongTermTemp", Met, "°C", 21, 121},
    // --- rods, base-material factors, drilling-and-cleaning partial factors (mm, mm², kN, Nm)
    {"AnkerstangeDurchmesser", "Kerndurchmesser", Any, "mm", 4, 40},
    {"AnkerstangeDurchmesser", "Spannungsquerschnitt", Any, "mm²", 20, 600},
    {"AnkerstangeDurchmesser", "NRk_s", Any, "kN", 5, 500},
    {"AnkerstangeDurchmesser", "VRk_s", Any, "kN", 3, 300},
    {"AnkerstangeDurchmesser", "MRk_s", Any, "Nm", 5, 2000},
    {"AnkerstangeDurchmesser", "Flankendurchmesser", Any, "mm", 5, 40},
    {"AnkerstangeDurchmesser", "d_nom", Any, "mm", 6, 40},
    {"Duebel_BaseMaterial_Strength", "PsiValue", Any, "ψc", 1.0, 2.0},
    {"Duebel_BaseMaterial_Strength", "kb", Any, "k_b", 0.3, 1.0, Z},
    {"Duebel_BaseMaterial_Strength", "kb_seis", Any, "k_b", 0.3, 1.0, Z},
    {"Duebel_BaseMaterial_Strength", "kb_100Y", Any, "k_b", 0.3, 1.0, Z},
    {"Duebel_BaseMaterial_Strength", "kb_seis_100Y", Any, "k_b", 0.3, 1.0, Z},
};
// clang-format on

// Column families of one kind, each a bound for every member: the seismic reduction factors,
// the fire resistances per duration, the ACI 318 φ and κ per condition and inspection, the bond
// strengths per condition, and the partial factors per drilling and cleaning.
struct TFamily {
  const char* Table;
  // Compared with the start of the column name, case included. A prefix that is too short would
  // also take in unrelated columns of the table and hold them to the wrong limits.
  const char* Prefix;  // every numeric column that begins with it
  TUnits Units;
  const char* Unit;
  double Lower;
  double Upper;
  // Same meaning as in TBound. A family has no whole-number flag, so a column that takes whole
  // values only needs its own entry in kBounds.
  bool ZeroMeansNone;
};
// A column may match entries here and in kBounds, and then all of them apply, so a prefix must not
// cover a column that has its own entry with other limits. The two bond strength entries span
// about the same stresses in two units: 100 to 3500 psi is roughly 0.7 to 24 N/mm². A strength of
// 12 N/mm² is about 1740 psi, so 1740 in a metric row or 12 in an imperial row falls outside.
const TFamily kFamilies[] = {
    {"CustomEUSeismik", "Alpha", Any, "α", 0.3, 1.0, false},
    {"Brandbeanspruchung", "Nrksfi", Any, "kN", 0.1, 100, false},
    {"Brandbeanspruchung", "Nrkpfi", Any, "kN", 0.1, 100, false},
    {"Brandbeanspruchung", "Nrkcfi", Any, "kN", 0.1, 100, false},
    {"Brandbeanspruchung", "Vrksfi", Any, "kN", 0.1, 100, false},
    {"Brandbeanspruchung", "Mrks0fi", Any, "Nm", 0.1, 500, false},
    {"DuebelACI318Adhesive", "DuebelACI318Adhesive-Phi_", Any, "φ", 0.4, 0.75, true},
    {"DuebelACI318Adhesive", "DuebelACI318Adhesive-kappa_", Any, "κ", 0.5, 1.0, true},
    {"TemperaturBereichAci318", "TemperaturbereichACI318-TauRk_", Imp, "psi", 100, 3500, false},
    {"TemperaturBereichAci318", "TemperaturbereichACI318-TauRk_", Met, "N/mm²", 0.7, 24, false},
    {"Duebel_Bohrverfahren_Reinigung", "Gamma_", Any, "γ", 1.0, 2.5, false},
};

// The unit-system column of the tables that hold imperial and metric rows.
const std::map<std::string, std::string> kUnitSystemColumn = {
    {"BaseAnchorData", "BaseAnchorData-UnitSystem_UnitSystemID"},
    {"AdhesiveAnchorData", "AdhesiveAnchorData-UnitSystem_UnitSystemID"},
    {"MechanicalAnchorData", "MechanicalAnchorData-UnitSystem_UnitSystemID"},
    {"TemperaturBereichAci318", "TemperaturbereichACI318-UnitSystem_UnitSystemID"},
};

// Product tables without an anchor column of their own.
const std::set<std::string> kMoreProductTables = {"AnkerstangeDurchmesser", "Duebel_Bohrverfahren_Reinigung",
                                                  "TemperaturBereichAci318"};

// What the tests need to know of a column: whether its values are numbers to be checked, and
// whether it merely identifies or links rows. Keys are left out of the range checks because an ID
// has no physical size.
struct TColumn {
  std::string Name;
  bool Numeric = false;
  bool Key = false;  // primary key or reference
};

// Opens the product database for each test and reads the list of tables and columns from the
// database itself, not from a fixed list. A table or column that is added later is therefore
// picked up by the tests and fails until it has a range.
class SampleDatabaseRanges : public ::testing::Test {
 protected:
  // The path, the key and the read-only mode are set on the connection before the database object
  // is built from it. Read-only access keeps the tests from changing the generated file that other
  // tests use as well.
  SampleDatabaseRanges() {
    FConnection.SetDatabase(testing::ProductDBPath());
    FConnection.SetEncryptionKey(testing::ProductDBKey());
    FConnection.SetReadOnly(true);
    FDB = std::make_unique<TDuebelDB>(FConnection);
  }

  // Returns copies of the names, so the callers can run further queries while they loop over the
  // result. The sorting gives the failures the same order in every run.
  std::vector<std::string> Tables() {
    std::vector<std::string> names;
    TLiteQuery& q = FDB->GetQuery("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;");
    for (q.Execute(); !q.Eof(); q.Next()) names.push_back(q.FieldByName("name").AsString());
    return names;
  }

  std::vector<TColumn> Columns(const std::string& aTable) {
    CheckSQLName(aTable);
    std::set<std::string> references;
    TLiteQuery& fk = FDB->GetQuery("PRAGMA foreign_key_list(" + aTable + ");");
    // The field "from" holds the column of this table, "to" would be the column of the table
    // referred to. A key of several columns delivers one row for each of them.
    for (fk.Execute(); !fk.Eof(); fk.Next()) references.insert(fk.FieldByName("from").AsString());
    std::vector<TColumn> columns;
    TLiteQuery& q = FDB->GetQuery("PRAGMA table_info(" + aTable + ");");
    for (q.Execute(); !q.Eof(); q.Next()) {
      TColumn c;
      c.Name = q.FieldByName("name").AsString();
      const std::string type = q.FieldByName("type").AsString();
      // Goes by the declared type, not by the values stored. Flags and categories are INTEGER
      // columns, so they need a range too, while text and picture columns need none.
      c.Numeric = type == "REAL" || type == "INTEGER";
      // The field pk is 0 outside the primary key and otherwise the position within it, counted
      // from 1. Testing for 1 instead of "not 0" would miss the second column of a composite key.
      c.Key = q.FieldByName("pk").AsInteger() != 0 || references.count(c.Name) != 0;
      columns.push_back(c);
    }
    return columns;
  }

  // A table counts as a product table if its rows belong to an anchor: it has a Duebel_ID column,
  // or it is the anchor table itself, whose key is named ID. The ID column counts for Duebel
  // alone, since lookup tables may have one as well.
  bool IsProductTable(const std::string& aTable) {
    // Tables that the column test below cannot recognise are listed by name. This comes first and
    // saves reading their columns.
    if (kMoreProductTables.count(aTable)) return true;
    for (const TColumn& c : Columns(aTable))
      if (c.Name == "Duebel_ID" || (aTable == "Duebel" && c.Name == "ID")) return true;
    return false;
  }

  // The bounds that apply to a column (one per unit system at most).
  static std::vector<TBound> BoundsOf(const std::string& aTable, const std::string& aColumn) {
    // An empty result means that the column has no range. The first test reports that, while the
    // second then has nothing to compare.
    std::vector<TBound> bounds;
    // The loop does not stop at the first match, because the imperial and the metric entry of a
    // column are separate rows. For BaseAnchorData-d it returns both 0.25 to 1.5 in and 6 to 40
    // mm, and the caller picks by unit system.
    for (const TBound& b : kBounds)
      if (aTable == b.Table && aColumn == b.Column) bounds.push_back(b);
    // rfind with start position 0 can match at the beginning only, which makes it a "starts with"
    // test. Each matching family is turned into a TBound, so the callers treat both tables alike;
    // its Column then holds the prefix, which is why messages take the name from the database
    // column.
    for (const TFamily& f : kFamilies)
      if (aTable == f.Table && aColumn.rfind(f.Prefix, 0) == 0)
        bounds.push_back({f.Table, f.Prefix, f.Units, f.Unit, f.Lower, f.Upper, f.ZeroMeansNone, false});
    return bounds;
  }

  // Declared before FDB, which is built from it. Members are destroyed in reverse order, so the
  // connection outlives the database object.
  TLiteConnection FConnection;
  std::unique_ptr<TDuebelDB> FDB;
};

// Double quotes make SQLite read the text as the name of a table or column, even where it would
// otherwise be a keyword. The name is checked first, since quoting alone does not handle a quote
// character inside it.
std::string Quoted(const std::string& aName) {
  CheckSQLName(aName);
  return "\"" + aName + "\"";
}

// Every numeric column of every product table has its range; no range names a column that
// is not there.
TEST_F(SampleDatabaseRanges, EveryNumericColumnOfTheProductTablesHasARange) {
  // Collects the table and column pairs found in the database, so that the range table can be
  // compared in the other direction at the end.
  std::set<std::pair<std::string, std::string>> seen;
  for (const std::string& table : Tables()) {
    if (!IsProductTable(table)) continue;
    for (const TColumn& c : Columns(table)) {
      // Text, keys and the unit-system column carry no measured value. The count before at() is
      // needed because at() throws for a table that is not in the map.
      if (!c.Numeric || c.Key || (kUnitSystemColumn.count(table) && kUnitSystemColumn.at(table) == c.Name)) continue;
      seen.insert({table, c.Name});
      const std::vector<TBound> bounds = BoundsOf(table, c.Name);
      EXPECT_FALSE(bounds.empty()) << table << "." << c.Name << " has no range";
      // A table without a unit-system column is treated as metric in the value test. An Imperial
      // entry would never be applied there, so only Any is accepted.
      if (!kUnitSystemColumn.count(table)) {
        for (const TBound& b : bounds) EXPECT_EQ(b.Units, Any) << table << "." << c.Name << ": one unit system only";
      } else if (!bounds.empty() && bounds.front().Units != Any) {
        // With a single entry the rows of the other unit system would pass unchecked. Columns
        // whose entry is Any, such as factors without a unit, are exempt.
        EXPECT_EQ(bounds.size(), 2u) << table << "." << c.Name << ": a range for each unit system";
      }
    }
  }
  // Catches misspelt names and entries left behind after a column was renamed or removed. An entry
  // for a key, a text column or a table that is no product table fails as well, because such
  // columns never get into the set.
  for (const TBound& b : kBounds) EXPECT_TRUE(seen.count({b.Table, b.Column})) << b.Table << "." << b.Column;
}

// Every value of those columns lies in its range, in both unit systems of the ACI 318 data.
TEST_F(SampleDatabaseRanges, EveryValueLiesInTheRangeOfItsKind) {
  // UnitSystemID -> imperial or metric, from the lookup table the readers filter by.
  std::map<std::int64_t, TUnits> unitSystems;
  // Read completely into the map before the tables are visited, so each row needs just a lookup.
  // The value 0 means imperial and every other value metric.
  TLiteQuery& u = FDB->GetQuery("SELECT UnitSystemID, UnitSystemValue FROM UnitSystem;");
  for (u.Execute(); !u.Eof(); u.Next())
    unitSystems[u.FieldByName("UnitSystemID").AsLargeInt()] =
        u.FieldByName("UnitSystemValue").AsInteger() == 0 ? TUnits::Imperial : TUnits::Metric;

  std::set<TUnits> unitSystemsSeen;
  for (const std::string& table : Tables()) {
    if (!IsProductTable(table)) continue;
    const std::vector<TColumn> columns = Columns(table);
    // Picks the column that names a row in a failure message: Duebel_ID if there is one, ID for
    // the anchor table, otherwise the first key column in table order.
    std::string key = table == "Duebel" ? "ID" : "";
    for (const TColumn& c : columns)
      if (c.Name == "Duebel_ID") key = c.Name;
    if (key.empty())
      for (const TColumn& c : columns)
        if (c.Key && key.empty()) key = c.Name;
    const auto unitColumn = kUnitSystemColumn.find(table);
    // Fields are fetched by name, so the column order of the result does not matter. No other
    // query is started inside the loop over the rows.
    TLiteQuery& q = FDB->GetQuery("SELECT * FROM " + Quoted(table) + ";");
    for (q.Execute(); !q.Eof(); q.Next()) {
      // Holds for every table without a unit-system column.
      TUnits units = TUnits::Metric;
      if (unitColumn != kUnitSystemColumn.end()) {
        // Uses find and not the index operator, which would add an unknown ID with the value Any.
        // Neither the imperial nor the metric limits would then match, and the row would pass
        // unchecked.
        const auto found = unitSystems.find(q.FieldByName(unitColumn->second).AsLargeInt());
        // ASSERT leaves the test at this point. The next line reads through the iterator, which
        // must not happen at the end of the map.
        ASSERT_NE(found, unitSystems.end()) << table << ": unknown unit system";
        units = found->second;
        unitSystemsSeen.insert(units);
      }
      const bool anchor = key == "Duebel_ID" || table == "Duebel";
      const std::string product = (anchor ? "product " : table + " row ") + q.FieldByName(key).AsString();
      for (const TColumn& c : columns) {
        // The unit-system column needs no exception here, even if it is not a key: it has no entry
        // in the range tables, so the loop over the bounds is empty for it.
        if (!c.Numeric || c.Key) continue;
        TLiteField& f = q.FieldByName(c.Name);
        // NULL means that the product has no such value, which is not an error. It must be skipped
        // before the conversion to a number.
        if (f.IsNull()) continue;
        for (const TBound& b : BoundsOf(table, c.Name)) {
          // An imperial row with d = 0.5 is compared with 0.25 to 1.5 in and not with 6 to 40 mm,
          // where it would fail.
          if (b.Units != TUnits::Any && b.Units != units) continue;
          const double v = f.AsFloat();
          if (b.ZeroMeansNone && v == 0.0) continue;
          const bool inside = std::isfinite(v) && v >= b.Lower && v <= b.Upper &&
                              (!b.WholeNumber || v == std::floor(v));
          // EXPECT lets the loop go on, so one run lists every value that is out of range.
          EXPECT_TRUE(inside) << product << ": " << table << "." << c.Name << " = " << v << " " << b.Unit
                              << ", outside " << b.Lower << " to " << b.Upper << (b.WholeNumber ? " (whole)" : "")
                              << (units == TUnits::Imperial ? " (imperial data set)" : "");
        }
      }
    }
  }
  // Guards against passing for want of data: if the sample held metric rows only, no imperial
  // limit would ever have been applied.
  EXPECT_EQ(unitSystemsSeen, (std::set<TUnits>{TUnits::Imperial, TUnits::Metric}));
}

}  // namespace
}  // namespace db
