#pragma once
// Typed views on the five input objects of a rebar design case. The design case keeps every
// input as a short property of one of five universal objects in its parameter list; that list,
// saved as it is, is the project file, so the property ids and kinds below are the file format.
// A view keeps no copy: each read goes to the object, each write changes it at once.

#include <cstdint>
#include <optional>
#include <string>

#include "cad/object/universal_object.h"
#include "core/base/guid.h"
#include "rebar/model/rebar_types.h"

namespace rebar::model {

using cad::object::TUniversalList;
using cad::object::TUniversalObject;
using TDate = double;

/// What the views share: the binding to the object and the reads and writes by id and kind.
/// A read of a missing property, or of an id that a property of another kind holds, answers
/// the default and creates nothing; a write onto an id of another kind changes nothing.
class TRebarInputObject {
 public:
  TRebarInputObject(const TRebarInputObject&) = delete;
  TRebarInputObject& operator=(const TRebarInputObject&) = delete;
  virtual ~TRebarInputObject() = default;

  /// Binds the view to the list's object of this view's id (second id 0, all levels): 0; 3 and
  /// no change when the list has none.
  int BindToList(TUniversalList* aList);
  TUniversalList* UniList() const { return FUniList; }
  TUniversalObject* UniObject() const { return FUniObject; }
  std::int32_t ObjectID() const { return FObjectID; }

 protected:
  /// With a list: appends the view's object (id and type id aObjectID, second id 0).
  TRebarInputObject(TUniversalList* aList, std::int32_t aObjectID, const char* aObjectName);

  std::string ReadText(std::int32_t aID) const;
  std::optional<std::string> ReadStoredText(std::int32_t aID) const;
  TDate ReadDate(std::int32_t aID) const;
  std::optional<std::uint8_t> ReadByte(std::int32_t aID) const;
  std::optional<std::int32_t> ReadLongInt(std::int32_t aID) const;
  double ReadDouble(std::int32_t aID) const;
  bool ReadBoolean(std::int32_t aID, bool aAbsent) const;
  std::optional<bool> ReadStoredBoolean(std::int32_t aID) const;

  // Writes raise std::logic_error on an unbound view: a lost input must not pass silently.
  void WriteText(std::int32_t aID, const std::string& aValue) const;
  void WriteDate(std::int32_t aID, TDate aValue) const;
  void WriteByte(std::int32_t aID, std::uint8_t aValue) const;
  /// False when the ID is held by a property of another kind (nothing is written then).
  bool WriteLongInt(std::int32_t aID, std::int32_t aValue) const;
  void WriteDouble(std::int32_t aID, double aValue) const;
  void WriteBoolean(std::int32_t aID, bool aValue) const;
  void DeleteProperty(std::int32_t aID) const;

  /// An enumeration stored as a Byte of ord + aOffset: a stored value that maps to no member
  /// reads aOutside, a missing one aAbsent.
  template <core::NamedEnum E>
  E ReadByteEnum(std::int32_t aID, int aOffset, E aAbsent, E aOutside) const {
    const auto stored = ReadByte(aID);
    if (!stored) return aAbsent;
    return core::EnumFromOrdinal<E>(static_cast<long long>(*stored) - aOffset).value_or(aOutside);
  }
  /// Stores ord + aOffset; a value outside the enumeration is not stored.
  template <core::NamedEnum E>
  void WriteByteEnum(std::int32_t aID, int aOffset, E aValue) const {
    const int ord = core::EnumOrdinal(aValue);
    if (core::EnumInRange<E>(ord)) WriteByte(aID, static_cast<std::uint8_t>(ord + aOffset));
  }

 private:
  TUniversalObject& Bound() const;

  std::int32_t FObjectID;
  TUniversalList* FUniList = nullptr;
  TUniversalObject* FUniObject = nullptr;
};

#define REBAR_TEXT_PROPERTY(Name, ID)                             \
  std::string Get##Name() const { return ReadText(ID); }          \
  void Set##Name(const std::string& aValue) { WriteText(ID, aValue); }
#define REBAR_LONGINT_PROPERTY(Name, ID)                          \
  std::int32_t Get##Name() const { return ReadLongInt(ID).value_or(0); } \
  void Set##Name(std::int32_t aValue) { WriteLongInt(ID, aValue); }
#define REBAR_DOUBLE_PROPERTY(Name, ID)                           \
  double Get##Name() const { return ReadDouble(ID); }             \
  void Set##Name(double aValue) { WriteDouble(ID, aValue); }
#define REBAR_BOOLEAN_PROPERTY(Name, ID, Absent)                  \
  bool Get##Name() const { return ReadBoolean(ID, Absent); }      \
  void Set##Name(bool aValue) { WriteBoolean(ID, aValue); }

// The text properties of the project information, in the order Assign copies them.
#define REBAR_PROJECT_INFO_TEXTS(X)                                                                  \
  X(SoftwareGUID, 666) X(ProjectName, 2031) X(ProjectNumber, 2030) X(ContractorContact, 2002)        \
  X(ContractorName, 3000) X(ContractorAddress, 2005) X(ContractorTelephone, 2029) X(ContractorFax, 2027) \
  X(ContractorEmail, 2023) X(SubContractorContact, 3001) X(SubContractorName, 3002)                    \
  X(SubContractorAddress, 2006) X(SubContractorTelephone, 2020) X(SubContractorFax, 2028)             \
  X(SubContractorEmail, 2024) X(EngineerContact, 3003) X(EngineerName, 3004) X(EngineerAddress, 2004)  \
  X(EngineerTelephone, 2008) X(EngineerFax, 2026) X(EngineerEmail, 2022) X(Comments, 2032)

/// The program's own GUID, written into every new project.
inline constexpr const char* kRebarSoftwareGUID = "{1B536062-7002-41A2-AEFE-5D3D204BD7B7}";

/// Object 108, "Programmeinstellungen": the project information.
class TRebarProjectInfo : public TRebarInputObject {
 public:
  static constexpr std::int32_t kObjectID = 108;
  /// With a list the new object gets the defaults (SetDefaults).
  explicit TRebarProjectInfo(TUniversalList* aList = nullptr);

  REBAR_PROJECT_INFO_TEXTS(REBAR_TEXT_PROPERTY)
  /// Today's date when absent.
  TDate GetProjectDeadline() const { return ReadDate(2033); }
  void SetProjectDeadline(TDate aValue) { WriteDate(2033, aValue); }

  /// The program's GUID, today's deadline, the log-on name as contractor contact, the rest ''.
  void SetDefaults();
  /// All 23 properties of aSource, each through its read and this view's write.
  void Assign(const TRebarProjectInfo& aSource);
};

/// Object 109, "Bewehrung": the connection, the existing and the new reinforcement.
class TRebarParameter : public TRebarInputObject {
 public:
  static constexpr std::int32_t kObjectID = 109;
  explicit TRebarParameter(TUniversalList* aList = nullptr);

  /// Byte 2500 = ord; a stored or written value outside the enumeration counts as aFigure1.
  TApplication GetAnschlusstyp() const;
  void SetAnschlusstyp(TApplication aValue);
  /// LongInt 3000 (1 = beam or column); older files hold Boolean 2511, converted on read.
  TApplicationType GetApplicationType() const;
  void SetApplicationType(TApplicationType aValue);
  bool IsWandDecke() const { return GetApplicationType() == TApplicationType::atWallSlab; }
  /// Byte 2557 = ord + 1.
  TBohrverfahren GetBohrverfahren() const;
  void SetBohrverfahren(TBohrverfahren aValue);
  /// Byte 2552: 1 accidental, anything else basic.
  TKombination GetKombination() const;
  void SetKombination(TKombination aValue);
  TFormbeiwertEC GetFormbeiwertIndexEC_As1_alt() const { return ReadFormbeiwert(2542); }
  void SetFormbeiwertIndexEC_As1_alt(TFormbeiwertEC aValue) { WriteByteEnum(2542, 1, aValue); }
  TFormbeiwertEC GetFormbeiwertIndexEC_As2_alt() const { return ReadFormbeiwert(2543); }
  void SetFormbeiwertIndexEC_As2_alt(TFormbeiwertEC aValue) { WriteByteEnum(2543, 1, aValue); }
  TQuerstabkind GetQuerstabkindEC_As1_alt() const { return ReadQuerstabkind(2550); }
  void SetQuerstabkindEC_As1_alt(TQuerstabkind aValue) { WriteByteEnum(2550, 1, aValue); }
  TQuerstabkind GetQuerstabkindEC_As2_alt() const { return ReadQuerstabkind(2551); }
  void SetQuerstabkindEC_As2_alt(TQuerstabkind aValue) { WriteByteEnum(2551, 1, aValue); }
  TVerbundbereich GetVerbundbereich_As1() const { return ReadVerbundbereich(2546); }
  void SetVerbundbereich_As1(TVerbundbereich aValue) { WriteVerbundbereich(2546, aValue); }
  TVerbundbereich GetVerbundbereich_As2() const { return ReadVerbundbereich(2547); }
  void SetVerbundbereich_As2(TVerbundbereich aValue) { WriteVerbundbereich(2547, aValue); }

  /// Text 3006 in braced form; the empty GUID when absent or when the stored text is no GUID.
  core::TGUID GetSelectedProduct() const;
  /// The stored GUID; nullopt when Text 3006 holds a text that is no GUID (a damaged file,
  /// which the project loader refuses before it replaces anything).
  std::optional<core::TGUID> ReadSelectedProduct() const;
  void SetSelectedProduct(const core::TGUID& aValue);

  REBAR_BOOLEAN_PROPERTY(BohrtiefeBegrenzen, 2501, false)
  REBAR_LONGINT_PROPERTY(MaxBohrlochtiefe, 2509)
  REBAR_TEXT_PROPERTY(Baustoffguete_VorhBewehrung, 2544)
  REBAR_TEXT_PROPERTY(Baustoffguete_NeuBewehrung, 2545)
  REBAR_LONGINT_PROPERTY(QuerdruckEC_As1_alt, 2548)
  REBAR_LONGINT_PROPERTY(QuerdruckEC_As2_alt, 2549)
  REBAR_LONGINT_PROPERTY(C_alt, 2503)
  REBAR_LONGINT_PROPERTY(C_Seite_Alt, 2525)
  REBAR_LONGINT_PROPERTY(C_Stirn_Alt, 2523)
  REBAR_DOUBLE_PROPERTY(du_As1_alt, 2505)
  REBAR_DOUBLE_PROPERTY(du_As2_alt, 2506)
  REBAR_LONGINT_PROPERTY(ds_As1_alt, 2518)
  REBAR_LONGINT_PROPERTY(ds_As2_alt, 2519)
  REBAR_LONGINT_PROPERTY(Anzahl_As1_alt, 2534)
  REBAR_LONGINT_PROPERTY(Anzahl_As2_alt, 2535)
  REBAR_BOOLEAN_PROPERTY(Doppelstaebe_As1, 2507, false)
  REBAR_BOOLEAN_PROPERTY(Doppelstaebe_As2, 2508, false)
  REBAR_LONGINT_PROPERTY(C_neu, 2504)
  REBAR_LONGINT_PROPERTY(C_Seite_Neu, 2526)
  REBAR_LONGINT_PROPERTY(C_Stirn_Neu, 2524)
  REBAR_BOOLEAN_PROPERTY(ds1eqds2_As1, 2512, true)
  REBAR_BOOLEAN_PROPERTY(ds1eqds2_As2, 2513, true)
  REBAR_BOOLEAN_PROPERTY(StababstandVorgeben_As1, 2516, false)
  REBAR_BOOLEAN_PROPERTY(StababstandVorgeben_As2, 2517, false)
  REBAR_LONGINT_PROPERTY(ds_As1_neu, 2520)
  REBAR_LONGINT_PROPERTY(ds_As2_neu, 2521)
  REBAR_LONGINT_PROPERTY(Anzahl_As1_neu, 2536)
  REBAR_LONGINT_PROPERTY(Anzahl_As2_neu, 2537)
  REBAR_LONGINT_PROPERTY(AnteilLaengsversatz_As1, 2553)
  REBAR_LONGINT_PROPERTY(AnteilLaengsversatz_As2, 2554)
  REBAR_DOUBLE_PROPERTY(Mindestquerschnitt_As1, 2555)
  REBAR_DOUBLE_PROPERTY(Mindestquerschnitt_As2, 2556)
  REBAR_DOUBLE_PROPERTY(DiameterNew_As1, 3002)
  REBAR_DOUBLE_PROPERTY(DiameterNew_As2, 3003)
  REBAR_BOOLEAN_PROPERTY(IsUebergreifung_As1, 3004, true)
  REBAR_BOOLEAN_PROPERTY(IsUebergreifung_As2, 3005, false)

  // Working values of the calculation, not stored.
  bool Direkt = false;
  std::int32_t lue_As1 = 0;
  std::int32_t lue_As2 = 0;

 private:
  TFormbeiwertEC ReadFormbeiwert(std::int32_t aID) const;
  TQuerstabkind ReadQuerstabkind(std::int32_t aID) const;
  TVerbundbereich ReadVerbundbereich(std::int32_t aID) const;
  void WriteVerbundbereich(std::int32_t aID, TVerbundbereich aValue) const;
};

/// Object 103, "Material".
class TRebarMaterial : public TRebarInputObject {
 public:
  static constexpr std::int32_t kObjectID = 103;
  explicit TRebarMaterial(TUniversalList* aList = nullptr);
  /// LongInt 3001 = ord (C12_15 when absent or outside); older files hold Text 206, converted
  /// on read.
  TConcreteClass GetBaustoffguete() const;
  void SetBaustoffguete(TConcreteClass aValue);
};

/// Object 102, "Geometrie".
class TRebarGeometrie : public TRebarInputObject {
 public:
  static constexpr std::int32_t kObjectID = 102;
  explicit TRebarGeometrie(TUniversalList* aList = nullptr);
  REBAR_LONGINT_PROPERTY(Dicke, 118)
  REBAR_LONGINT_PROPERTY(BreiteBauteil, 122)
};

/// Object 101, "Belastung".
class TRebarBelastung : public TRebarInputObject {
 public:
  static constexpr std::int32_t kObjectID = 101;
  explicit TRebarBelastung(TUniversalList* aList = nullptr);
  REBAR_BOOLEAN_PROPERTY(Bemessungswerte, 28, true)
  REBAR_DOUBLE_PROPERTY(Ng_As1, 33)
  REBAR_DOUBLE_PROPERTY(Nq_As1, 35)
  REBAR_DOUBLE_PROPERTY(Nd_As1, 31)
  REBAR_DOUBLE_PROPERTY(Ng_As2, 34)
  REBAR_DOUBLE_PROPERTY(Nq_As2, 36)
  REBAR_DOUBLE_PROPERTY(Nd_As2, 32)
  REBAR_LONGINT_PROPERTY(LaengeZugkraftdeckung, 2529)
};

}  // namespace rebar::model
