/*
 * Pins down how the views over a parameter list store and read their values: defaults, property
 * ids and kinds, byte mappings, conversion of old entries, and behaviour on damaged data. Most
 * tests build a Case, write through a setter or directly through UniObject, and then look at the
 * other side, so that setter, stored property and getter are checked apart from each other.
 * Getters can change the data too: reading the member kind or the concrete class replaces an old
 * entry with its new one. The last test covers views that are created unbound and attached to a
 * list later.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/project/project_info.h"
#include "platform/date_time.h"
#include "rebar/model/rebar_parameter.h"

namespace rebar::model {
namespace {

// One design case's parameter list with its five views, as the design case builds it.
struct Case {
  // Must stay the first member: members are initialised in order of declaration and destroyed in
  // reverse, so the list exists before the views receive its address and outlives them.
  TUniversalList list;
  TRebarBelastung belastung{&list};
  TRebarGeometrie geometrie{&list};
  TRebarMaterial material{&list};
  TRebarProjectInfo info{&list};
  TRebarParameter parameter{&list};
};

TEST(RebarParameter, FreshObjectsReadTheirDefaults) {
  Case c;
  ASSERT_EQ(c.list.Count(), 5);
  EXPECT_EQ(c.list.SearchObjectByID(109, 0, true)->Name(), "Bewehrung");
  EXPECT_EQ(c.list.SearchObjectByID(108, 0, true)->Name(), "Programmeinstellungen");
  EXPECT_EQ(c.list.SearchObjectByID(101, 0, true)->TypID(), 101);

  const TRebarParameter& p = c.parameter;
  EXPECT_TRUE(p.GetIsUebergreifung_As1());
  EXPECT_FALSE(p.GetIsUebergreifung_As2());
  EXPECT_TRUE(p.Getds1eqds2_As1());
  EXPECT_TRUE(p.Getds1eqds2_As2());
  EXPECT_TRUE(c.belastung.GetBemessungswerte());
  EXPECT_EQ(p.GetAnschlusstyp(), TApplication::aNone);
  EXPECT_EQ(p.GetApplicationType(), TApplicationType::atWallSlab);
  EXPECT_TRUE(p.IsWandDecke());
  EXPECT_EQ(p.GetBohrverfahren(), TBohrverfahren::bvHammerOhne);
  EXPECT_EQ(p.GetKombination(), TKombination::koGrundKombination);
  EXPECT_EQ(p.GetC_neu(), 0);
  EXPECT_EQ(p.Getdu_As1_alt(), 0.0);
  EXPECT_EQ(p.GetBaustoffguete_NeuBewehrung(), "");
  EXPECT_TRUE(p.GetSelectedProduct().IsEmpty());
  EXPECT_EQ(c.material.GetBaustoffguete(), TConcreteClass::C12_15);
  EXPECT_EQ(c.geometrie.GetDicke(), 0);
  EXPECT_EQ(c.belastung.GetNd_As1(), 0.0);
  // Reads create nothing.
  EXPECT_EQ(c.parameter.UniObject()->ShortProps()->Count(), 0);
  EXPECT_FALSE(p.Direkt);
  EXPECT_EQ(p.lue_As1, 0);
}

TEST(RebarParameter, ProjectInfoDefaultsAndAssign) {
  Case c;
  EXPECT_EQ(c.info.GetSoftwareGUID(), "{1B536062-7002-41A2-AEFE-5D3D204BD7B7}");
  EXPECT_EQ(c.info.GetProjectDeadline(), platform::CurrentDate());
  EXPECT_EQ(c.info.GetContractorContact(), app::TCustomInfo::GetLogonUserName());
  EXPECT_EQ(c.info.GetComments(), "");

  Case other;
  other.info.SetSoftwareGUID("{00000000-0000-0000-0000-000000000001}");
  other.info.SetEngineerEmail("a@b.c");
  // A leap day, so the date has to pass through the setter and Assign without being shifted to a
  // neighbouring day.
  other.info.SetProjectDeadline(platform::EncodeDate(2020, 2, 29));
  c.info.Assign(other.info);
  EXPECT_EQ(c.info.GetSoftwareGUID(), "{00000000-0000-0000-0000-000000000001}");
  EXPECT_EQ(c.info.GetEngineerEmail(), "a@b.c");
  EXPECT_EQ(c.info.GetProjectDeadline(), platform::EncodeDate(2020, 2, 29));
  EXPECT_EQ(c.info.GetContractorContact(), other.info.GetContractorContact());
}

// Stored Byte -> value read, for the enumerations with their own mappings.
struct ByteCase {
  const char* name;
  std::int32_t id;
  std::uint8_t stored;
  int expectedOrdinal;
  int (*read)(const TRebarParameter&);
};

int Anschluss(const TRebarParameter& p) { return core::EnumOrdinal(p.GetAnschlusstyp()); }
int Bohr(const TRebarParameter& p) { return core::EnumOrdinal(p.GetBohrverfahren()); }
int Form1(const TRebarParameter& p) { return core::EnumOrdinal(p.GetFormbeiwertIndexEC_As1_alt()); }
int Quer1(const TRebarParameter& p) { return core::EnumOrdinal(p.GetQuerstabkindEC_As1_alt()); }
int Verbund2(const TRebarParameter& p) { return core::EnumOrdinal(p.GetVerbundbereich_As2()); }
int Kombi(const TRebarParameter& p) { return core::EnumOrdinal(p.GetKombination()); }

TEST(RebarParameter, StoredBytesReadThroughTheirMappings) {
  // Stored bytes and ordinals do not run in parallel: drilling method 6 reads as ordinal 5, shape
  // 4 as 3, and bond 2 as 0. Unknown bytes fall back to a fixed value, such as 7 to bvHammerOhne,
  // but the connection type falls back to aFigure1 and not to its default aNone.
  const ByteCase cases[] = {
      {"Anschlusstyp 0 is aNone", 2500, 0, 0, Anschluss},
      {"Anschlusstyp 5 is aFigure5", 2500, 5, 5, Anschluss},
      {"Anschlusstyp 9 counts as aFigure1", 2500, 9, 1, Anschluss},
      {"Bohrverfahren 0 is bvHammerOhne", 2557, 0, 0, Bohr},
      {"Bohrverfahren 6 is bvDiamantbohrenMit", 2557, 6, 5, Bohr},
      {"Bohrverfahren 7 is bvHammerOhne", 2557, 7, 0, Bohr},
      {"Formbeiwert 1 is straight", 2542, 1, 0, Form1},
      {"Formbeiwert 4 is a loop", 2542, 4, 3, Form1},
      {"Formbeiwert 5 is straight", 2542, 5, 0, Form1},
      {"Querstab 0 is none", 2550, 0, 0, Quer1},
      {"Querstab 2 is welded", 2550, 2, 1, Quer1},
      {"Querstab 3 is none", 2550, 3, 0, Quer1},
      {"Verbund 1 is moderate", 2547, 1, 1, Verbund2},
      {"Verbund 2 is good", 2547, 2, 0, Verbund2},
      {"Kombination 1 is accidental", 2552, 1, 1, Kombi},
      {"Kombination 7 is basic", 2552, 7, 0, Kombi},
  };
  for (const auto& k : cases) {
    // A new case for each row keeps a byte stored by one row from being seen by the next.
    Case c;
    c.parameter.UniObject()->SetPropertyShort_Byte(k.stored, k.id);
    EXPECT_EQ(k.read(c.parameter), k.expectedOrdinal) << k.name;
  }
}

std::uint8_t StoredByte(const TRebarParameter& p, std::int32_t id) {
  // If the property is not found, the check below reports the id and the caller gets this 0.
  std::uint8_t v = 0;
  EXPECT_NE(p.UniObject()->GetPropertyShort_Byte(id, v), nullptr) << id;
  return v;
}

TEST(RebarParameter, EnumerationsWriteTheirStoredBytes) {
  Case c;
  TRebarParameter& p = c.parameter;
  p.SetBohrverfahren(TBohrverfahren::bvDiamantbohrenMit);
  EXPECT_EQ(StoredByte(p, 2557), 6);
  p.SetFormbeiwertIndexEC_As2_alt(TFormbeiwertEC::fbSchlaufe);
  EXPECT_EQ(StoredByte(p, 2543), 4);
  p.SetQuerstabkindEC_As1_alt(TQuerstabkind::qsOhne);
  EXPECT_EQ(StoredByte(p, 2550), 1);
  p.SetQuerstabkindEC_As2_alt(TQuerstabkind::qsangeschweisst);
  EXPECT_EQ(StoredByte(p, 2551), 2);
  p.SetKombination(TKombination::koAuszergewoehnlicheKombination);
  EXPECT_EQ(StoredByte(p, 2552), 1);
  p.SetVerbundbereich_As1(TVerbundbereich::vbMaeszig);
  EXPECT_EQ(StoredByte(p, 2546), 1);

  // Values outside the enumerations: the connection type counts as figure 1, the others are
  // not stored.
  p.SetAnschlusstyp(static_cast<TApplication>(17));
  EXPECT_EQ(StoredByte(p, 2500), 1);
  // The 6 is left over from the bvDiamantbohrenMit written at the top of the test, so this shows
  // that a rejected value keeps the earlier one.
  p.SetBohrverfahren(static_cast<TBohrverfahren>(9));
  EXPECT_EQ(StoredByte(p, 2557), 6);
  // Only the As2 shape, id 2543, was written above. Id 2542 has never been set in this case, so
  // the rejected value must not create it.
  p.SetFormbeiwertIndexEC_As1_alt(static_cast<TFormbeiwertEC>(-1));
  EXPECT_EQ(p.UniObject()->SearchShortPropertyByID(2542), nullptr);
}

// The ids and kinds are the project file's format.
TEST(RebarParameter, PropertiesAreStoredWithTheirKinds) {
  using cad::object::TPropertyKind;
  Case c;
  c.parameter.SetBohrverfahren(TBohrverfahren::bvHammerMit);
  c.parameter.SetApplicationType(TApplicationType::atBeamColumn);
  // Passed as a whole number, but it has to be stored as a Double, like the 3 for Nd_As2 below.
  c.parameter.Setdu_As1_alt(14);
  c.parameter.SetIsUebergreifung_As2(true);
  c.material.SetBaustoffguete(TConcreteClass::C20_25);
  c.belastung.SetNd_As2(3);
  // No setter is called for the two info rows, so a fresh project info must already hold 666 and
  // 2033, unlike a fresh parameter object, which holds no properties.
  const struct { const TRebarInputObject* view; std::int32_t id; TPropertyKind kind; } rows[] = {
      {&c.parameter, 2557, TPropertyKind::pkByte},    {&c.parameter, 3000, TPropertyKind::pkLongInt},
      {&c.parameter, 2505, TPropertyKind::pkDouble},  {&c.parameter, 3005, TPropertyKind::pkBoolean},
      {&c.material, 3001, TPropertyKind::pkLongInt},  {&c.belastung, 32, TPropertyKind::pkDouble},
      {&c.info, 666, TPropertyKind::pkText},          {&c.info, 2033, TPropertyKind::pkDate},
  };
  for (const auto& r : rows) {
    const auto* property = r.view->UniObject()->SearchShortPropertyByID(r.id);
    ASSERT_NE(property, nullptr) << r.id;
    EXPECT_EQ(property->PropertyKind(), r.kind) << r.id;
  }
}

TEST(RebarParameter, OlderFilesAreConvertedOnRead) {
  {
    Case c;
    c.parameter.UniObject()->SetPropertyShort_Boolean(false, 2511);
    // This read does the conversion: the false under 2511 becomes LongInt 1 under 3000, and the
    // old entry is removed. The checks that follow look at the stored data, so they must come
    // after it.
    EXPECT_EQ(c.parameter.GetApplicationType(), TApplicationType::atBeamColumn);
    EXPECT_EQ(c.parameter.UniObject()->SearchShortPropertyByID(2511), nullptr);
    std::int32_t v = -1;
    ASSERT_NE(c.parameter.UniObject()->GetPropertyShort_LongInt(3000, v), nullptr);
    EXPECT_EQ(v, 1);
    EXPECT_FALSE(c.parameter.IsWandDecke());
  }
  // The text must match exactly, including case: "c30/37" gives C12_15 just like "C55/67". The
  // fallback is also written to 3001 and the old text removed, so the original text is gone after
  // the first read.
  for (const auto& [text, expected] : {std::pair{"C30/37", TConcreteClass::C30_37},
                                       std::pair{"C55/67", TConcreteClass::C12_15},
                                       std::pair{"c30/37", TConcreteClass::C12_15}}) {
    Case c;
    c.material.UniObject()->SetPropertyShort_Text(text, 206);
    EXPECT_EQ(c.material.GetBaustoffguete(), expected) << text;
    EXPECT_EQ(c.material.UniObject()->SearchShortPropertyByID(206), nullptr);
    std::int32_t v = -1;
    ASSERT_NE(c.material.UniObject()->GetPropertyShort_LongInt(3001, v), nullptr);
    EXPECT_EQ(v, core::EnumOrdinal(expected));
  }
  Case c;
  // The number is stored under the new id here, so no conversion takes part; an ordinal without a
  // class reads as C12_15.
  c.material.UniObject()->SetPropertyShort_LongInt(9, 3001);
  EXPECT_EQ(c.material.GetBaustoffguete(), TConcreteClass::C12_15);
}

// A damaged file can hold an old entry twice. Converting only the first copy would leave the
// second to be converted on the next read, over whatever was set in between.
TEST(RebarParameter, AnOldEntryHeldTwiceIsConvertedOnce) {
  {
    Case c;
    auto* object = c.parameter.UniObject();
    object->SetPropertyShort_Boolean(false, 2511);
    object->ShortProps()->CopyItem(object->SearchShortPropertyByID(2511));
    EXPECT_EQ(c.parameter.GetApplicationType(), TApplicationType::atBeamColumn);
    EXPECT_EQ(object->SearchShortPropertyByID(2511), nullptr);
    // Sets the opposite of what the old entry says. If a copy of 2511 were left, the next read
    // would turn the value back into atBeamColumn.
    c.parameter.SetApplicationType(TApplicationType::atWallSlab);
    EXPECT_EQ(c.parameter.GetApplicationType(), TApplicationType::atWallSlab);
  }
  Case c;
  auto* object = c.material.UniObject();
  object->SetPropertyShort_Text("C30/37", 206);
  object->ShortProps()->CopyItem(object->SearchShortPropertyByID(206));
  EXPECT_EQ(c.material.GetBaustoffguete(), TConcreteClass::C30_37);
  EXPECT_EQ(object->SearchShortPropertyByID(206), nullptr);
  c.material.SetBaustoffguete(TConcreteClass::C40_50);
  EXPECT_EQ(c.material.GetBaustoffguete(), TConcreteClass::C40_50);
}

TEST(RebarParameter, AnOldEntryStaysTheSourceWhileItsNewIdHoldsAnotherKind) {
  // Converted but not writable: each read converts again, the same value, and the old entry is
  // kept so that a save and a reload read it too.
  {
    Case c;
    auto* object = c.parameter.UniObject();
    object->SetPropertyShort_Boolean(false, 2511);
    // The Text occupies 3000, so the converted LongInt cannot be stored there.
    object->SetPropertyShort_Text("x", 3000);
    // The second read is the real check: it gives the same answer only if the first one left the
    // old entry in place.
    for (int read = 0; read < 2; ++read) EXPECT_EQ(c.parameter.GetApplicationType(), TApplicationType::atBeamColumn);
    EXPECT_NE(object->SearchShortPropertyByID(2511), nullptr);
  }
  Case c;
  auto* object = c.material.UniObject();
  object->SetPropertyShort_Text("C30/37", 206);
  object->SetPropertyShort_Double(2.0, 3001);
  for (int read = 0; read < 2; ++read) EXPECT_EQ(c.material.GetBaustoffguete(), TConcreteClass::C30_37);
  EXPECT_NE(object->SearchShortPropertyByID(206), nullptr);
}

TEST(RebarParameter, SelectedProductGuid) {
  Case c;
  // TryStringToGUID returns an optional that is dereferenced unchecked, so the literal has to be a
  // well-formed GUID.
  const core::TGUID guid = *core::TryStringToGUID("{76FD59B6-8C8A-4AF8-AE16-3CCD7ABB1484}");
  c.parameter.SetSelectedProduct(guid);
  std::string stored;
  c.parameter.UniObject()->GetPropertyShort_Text(3006, stored);
  EXPECT_EQ(stored, "{76FD59B6-8C8A-4AF8-AE16-3CCD7ABB1484}");
  EXPECT_EQ(c.parameter.GetSelectedProduct(), guid);
  EXPECT_EQ(c.parameter.ReadSelectedProduct(), guid);

  // A damaged text answers the empty GUID and says so instead of raising.
  c.parameter.UniObject()->SetPropertyShort_Text("not a guid", 3006);
  EXPECT_TRUE(c.parameter.GetSelectedProduct().IsEmpty());
  EXPECT_EQ(c.parameter.ReadSelectedProduct(), std::nullopt);
}

TEST(RebarParameter, WriteOntoAnIdOfAnotherKindChangesNothing) {
  Case c;
  c.parameter.SetC_neu(40);
  // Id 2504 already holds the 40 in another kind, so the Double is dropped and the getter still
  // finds the old value.
  c.parameter.UniObject()->SetPropertyShort_Double(1.5, 2504);
  EXPECT_EQ(c.parameter.GetC_neu(), 40);
  c.parameter.Setdu_As1_alt(12);
  c.parameter.UniObject()->SetPropertyShort_LongInt(7, 2505);
  EXPECT_EQ(c.parameter.Getdu_As1_alt(), 12.0);
  // A Boolean default still answers when the id holds another kind.
  c.parameter.UniObject()->SetPropertyShort_Byte(0, 3004);
  EXPECT_TRUE(c.parameter.GetIsUebergreifung_As1());
  // One property each for 2504, 2505 and 3004; the two refused writes added no second entry under
  // their ids.
  EXPECT_EQ(c.parameter.UniObject()->ShortProps()->Count(), 3);
}

TEST(RebarParameter, BindToListFindsTheObjectsOfALoadedList) {
  Case c;
  c.parameter.SetMaxBohrlochtiefe(450);
  c.geometrie.SetBreiteBauteil(300);
  TUniversalList copy;
  copy.Assign(&c.list, false, true, 0, false);

  TRebarParameter parameter;
  TRebarGeometrie geometrie;
  EXPECT_EQ(parameter.UniObject(), nullptr);
  // An unbound view still answers reads with the default, but a write has no object to go to and
  // throws std::logic_error.
  EXPECT_EQ(parameter.GetMaxBohrlochtiefe(), 0);
  EXPECT_THROW(parameter.SetMaxBohrlochtiefe(1), std::logic_error);
  ASSERT_EQ(parameter.BindToList(&copy), 0);
  ASSERT_EQ(geometrie.BindToList(&copy), 0);
  EXPECT_EQ(parameter.GetMaxBohrlochtiefe(), 450);
  EXPECT_EQ(geometrie.GetBreiteBauteil(), 300);

  TUniversalList empty;
  // Binding to a list without the object returns 3, not 0, and leaves the view on the list it was
  // bound to before, so callers have to look at the result to notice the failure.
  EXPECT_EQ(parameter.BindToList(&empty), 3);
  EXPECT_EQ(parameter.UniList(), &copy);
}

}  // namespace
}  // namespace rebar::model
