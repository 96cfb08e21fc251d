#pragma once
// The rebar project: the design cases (positions) with their inputs, messages and results, the
// report settings, the steel grades and the change queue. A project file is the current
// position's parameter list, packed ("vrw").

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/project/report.h"
#include "cad/object/universal_object.h"
#include "core/base/enums.h"
#include "core/notify/notify_change_manager.h"
#include "model/enums/common_types.h"
#include "model/records/land.h"
#include "rebar/model/rebar_parameter.h"
#include "rebar/model/rebar_plausibility.h"
#include "rebar/model/rebar_products.h"
#include "rebar/model/rebar_steel.h"

namespace rebar::model {

SUITE_ENUM(TLoadProjectStatus, lpSuccess, lpError_TooOld, lpError_TooNew, lpError_InvalidFile)

/// The extension the program window offers for project files.
inline constexpr const char* kRebarProjectFileExtension = "vrw";
/// Assignment number of the files of the older generation (they carry no software GUID).
inline constexpr std::int32_t kRebarOldFileZuordnungNr = 105;
/// A project file is a few kB; anything larger is refused unread.
inline constexpr std::uintmax_t kMaxRebarProjectFileSize = 16u << 20;

/// What the project needs of the data module: the products, the countries, the registered
/// country and the interface language. Any of them may be missing (null, -1).
class IRebarProjectHost {
 public:
  virtual ~IRebarProjectHost() = default;
  virtual TRebarProducts* GetProducts() const = 0;
  virtual const ::model::TLandList* GetLaender() const = 0;
  /// The ISO number of the registered country, -1 when none is.
  virtual std::int32_t GetRegisteredCountryID() const = 0;
  virtual ::model::TSprache* GetCurrentLanguage() const = 0;
  virtual void SetCurrentLanguage(::model::TSprache* aLanguage) = 0;
};

/// One calculated bar diameter of one layer; lengths mm, areas cm² (per metre for walls and
/// slabs), utilisations per cent; _v the existing, _n the new reinforcement.
class TRebarResult {
 public:
  TLayerType LayerType = TLayerType::ltAs1;
  double Durchmesser = 0;
  TRebarPlausibilityList Plausibilities;
  double AuslastungAsvorh = 0;
  double AuslastungAsneu = 0;
  std::int32_t lmaxBohrlochtiefe = 0;
  double lb_min_n = 0;
  double lZuschlag = 0;
  std::int32_t lmassg = 0;
  std::int32_t dsneu = 0;
  double Asvorh = 0, Asneu = 0;
  double AsvorhErf = 0, AsneuErf = 0;
  double l0_min_v = 0, l0_min_n = 0;
  double l0_v = 0, l0_n = 0;
  double l_brqd_v = 0, l_brqd_n = 0;
  double l_bd = 0;
  double lu_as = 0;
  double alp_1_v = 0;
  double ErfAsDurchVorhAsn = 0, ErfAsDurchVorhAsv = 0;
  double lb_eq_n = 0, lb_eq_v = 0;
  double alp_1_n = 0;
  double alp_2_v = 0, alp_2_n = 0, alp_3_v = 0, alp_3_n = 0, alp_4_v = 0, alp_4_n = 0, alp_5_v = 0,
         alp_5_n = 0, alp_6_v = 0, alp_6_n = 0;

  /// No error and neither utilisation above 100 per cent.
  bool Passes() const;
  double MaxAuslastung() const { return AuslastungAsvorh > AuslastungAsneu ? AuslastungAsvorh : AuslastungAsneu; }
};

/// The results of one layer, in the order of creation.
class TRebarResultList {
 public:
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  /// Null for an index outside 0..Count-1.
  TRebarResult* GetResult(int aIndex) const;
  TRebarResult* NewResult(TLayerType aLayerType, double aDiameter);
  /// Raises EUniListIndexError for an empty list.
  TRebarResult* First() const;
  /// The first result of that diameter (default floating-point tolerance), else the first one.
  TRebarResult* GetResultByDiameter(double aDiameter) const;
  /// The passing result with the highest governing utilisation (ties keep the earlier one);
  /// null when no result passes, so a failing diameter is never offered.
  TRebarResult* GetNiedrigsteAuslastung() const;

  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

 private:
  std::vector<std::unique_ptr<TRebarResult>> FItems;
};

/// The report settings: zero or empty at creation, the defaults after Init.
class TRebarReportTypes {
 public:
  std::int32_t ZoomPercentage = 0;
  app::TZoomSettingType ZoomSettingsType = app::TZoomSettingType::zsWholePage;
  ::model::TDateType DateType = ::model::TDateType::dtNone;
  TDate CurrentDate = 0;
  bool PrintProjectInfo = false;

  /// 100 per cent, page width, the current date (today), no project information.
  void Init();
};

/// One design case: its five input objects (108, 109, 103, 102, 101, the order of a file), its
/// messages and the results of both layers.
class TRebarPosition {
 public:
  explicit TRebarPosition(IRebarProjectHost* aHost = nullptr);
  TRebarPosition(const TRebarPosition&) = delete;
  TRebarPosition& operator=(const TRebarPosition&) = delete;
  ~TRebarPosition();

  TUniversalList& ParameterList() const { return *FParameterList; }
  TRebarProjectInfo& ProjectInfo() const { return *FProjectInfo; }
  TRebarParameter& RebarParameter() const { return *FRebarParameter; }
  TRebarMaterial& Material() const { return *FMaterial; }
  TRebarGeometrie& Geometrie() const { return *FGeometrie; }
  TRebarBelastung& Belastung() const { return *FBelastung; }
  TRebarPlausibilityList& Plausibilities() const { return *FPlausibilities; }
  TRebarResultList& ResultsAs1() const { return *FResultsAs1; }
  TRebarResultList& ResultsAs2() const { return *FResultsAs2; }
  bool IsCalculated() const { return FIsCalculated; }
  void SetIsCalculated(bool aValue) { FIsCalculated = aValue; }
  /// The country belongs to the product-database reader; null at creation.
  ::model::TLand* Country() const { return FCountry; }

  /// The defaults of a new design case.
  void Init();
  /// The country of that ISO number (> 0); when there is none: the previous country, else the
  /// registered one, else the first of the database.
  void SetCountry(std::int32_t aCountryIsoNumber);

 private:
  friend class TRebarProject;
  /// Binds the five views to the parameter list; false when an object is missing.
  bool BindViews();

  IRebarProjectHost* FHost;
  std::unique_ptr<TUniversalList> FParameterList;
  std::unique_ptr<TRebarProjectInfo> FProjectInfo;
  std::unique_ptr<TRebarParameter> FRebarParameter;
  std::unique_ptr<TRebarMaterial> FMaterial;
  std::unique_ptr<TRebarGeometrie> FGeometrie;
  std::unique_ptr<TRebarBelastung> FBelastung;
  std::unique_ptr<TRebarPlausibilityList> FPlausibilities;
  std::unique_ptr<TRebarResultList> FResultsAs1;
  std::unique_ptr<TRebarResultList> FResultsAs2;
  bool FIsCalculated = false;
  ::model::TLand* FCountry = nullptr;
};

/// Owns its positions.
class TRebarPositionList {
 public:
  explicit TRebarPositionList(IRebarProjectHost* aHost = nullptr) : FHost(aHost) {}
  /// A new position with its defaults, appended.
  TRebarPosition* AddPosition();
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  TRebarPosition* First() const { return FItems.empty() ? nullptr : FItems.front().get(); }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

 private:
  IRebarProjectHost* FHost;
  std::vector<std::unique_ptr<TRebarPosition>> FItems;
};

class TRebarProject {
 public:
  using TNotifyDone = std::function<void()>;

  explicit TRebarProject(IRebarProjectHost* aHost = nullptr);
  TRebarProject(const TRebarProject&) = delete;
  TRebarProject& operator=(const TRebarProject&) = delete;
  ~TRebarProject();

  TRebarPositionList& Positions() const { return *FPositions; }
  /// The current position; the first one when none is set; null for an empty list.
  TRebarPosition* CurrentPosition() const;
  void SetCurrentPosition(TRebarPosition* aValue);
  /// Told whenever another position becomes current (the data module points the current
  /// design case of the products and the steel grades at it).
  void SetOnCurrentPositionChanged(std::function<void(TRebarPosition*)> aValue);
  TRebarReportTypes& Report() const { return *FReport; }
  TRebarSteel& Steel() const { return *FSteel; }
  bool Changed() const { return FChanged; }
  /// True also queues LastChangedItem.
  void SetChanged(bool aValue);
  std::int32_t LastChangedItem() const { return FLastChangedItem; }
  void SetLastChangedItem(std::int32_t aValue) { FLastChangedItem = aValue; }
  const core::TNotifyChange& OnChange() const { return FNotifyChangeManager->OnChange(); }
  void SetOnChange(core::TNotifyChange aValue) { FNotifyChangeManager->SetOnChange(std::move(aValue)); }
  const TNotifyDone& OnNotifyChangeDone() const { return FOnNotifyChangeDone; }
  void SetOnNotifyChangeDone(TNotifyDone aValue) { FOnNotifyChangeDone = std::move(aValue); }

  /// Init of the current position, then of the report settings.
  void Init();
  /// One new, current, initialised position; keeps the language and the old position's country.
  void New();
  /// Reads a project file into the current position. The whole file is checked first (size,
  /// stream, objects 108/109/103/102/101, assignment number 0 with this program's GUID or 105,
  /// SelectedProduct a GUID): a file that fails any check answers lpError_InvalidFile and
  /// leaves the open position as it was. A file above the size limit, and one the list reader
  /// refuses, is reported as the list's errors are (its message hook, or raised and caught).
  TLoadProjectStatus LoadFromFile(const std::string& aFileName);
  /// Writes the current position's parameter list, packed. False when nothing was written (no
  /// position, or the write failed: the list's message hook has the reason, and the old file
  /// is as it was).
  [[nodiscard]] bool SaveToFile(const std::string& aFileName) const;
  /// Queues the item as a user action, even when it already waits.
  void QueueNotifyChange(std::int32_t aLastChangedItem);

 private:
  IRebarProjectHost* FHost;
  std::unique_ptr<core::TNotifyChangeManager> FNotifyChangeManager;
  std::unique_ptr<TRebarPositionList> FPositions;
  TRebarPosition* FCurrentPosition = nullptr;
  std::unique_ptr<TRebarReportTypes> FReport;
  std::unique_ptr<TRebarSteel> FSteel;
  bool FChanged = false;
  std::int32_t FLastChangedItem = -1;
  TNotifyDone FOnNotifyChangeDone;
  std::function<void(TRebarPosition*)> FOnCurrentPositionChanged;
};

}  // namespace rebar::model
