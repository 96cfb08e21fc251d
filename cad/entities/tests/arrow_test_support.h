#pragma once
// What the tests of both arrow kinds check alike: the extents box, the notices of the
// property setters, and a copy and an XML round trip (and an element without the kind's
// values, as older files hold it).
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace cad::entities::testing {

inline void ExpectExtents(TCAD_Entity& aEntity, const TPoint3D& aMin, const TPoint3D& aMax) {
  TPoint3D emax = core::MinPoint3D, emin = core::MaxPoint3D;
  ASSERT_TRUE(aEntity.Max_Min_Extents(emax, emin));
  ExpectNearPoint(emin, aMin, 1e-9);
  ExpectNearPoint(emax, aMax, 1e-9);
}

/// One property: its setter and getter over double (counts are converted).
struct TSetterCase {
  const char* Name;
  std::function<void(double)> Set;
  std::function<double()> Get;
};

/// Each setter given its current value sends nothing; given the value plus aStep it sends
/// one change and one data-change notice.
inline void ExpectNoticesOnlyOnChange(TCAD_Entity& aEntity, const std::vector<TSetterCase>& aCases, double aStep) {
  int changes = 0, dataChanges = 0;
  aEntity.SetOnChange([&](TGLPersistent*) { ++changes; });
  aEntity.SetOnDataChange([&](TGLPersistent*) { ++dataChanges; });
  for (const TSetterCase& c : aCases) {
    SCOPED_TRACE(c.Name);
    changes = dataChanges = 0;
    c.Set(c.Get());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(dataChanges, 0);
    c.Set(c.Get() + aStep);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dataChanges, 1);
  }
  aEntity.SetOnChange({});
  aEntity.SetOnDataChange({});
}

/// The entity (the only one of aList) copied through the list and written and read back keeps
/// what aExpectSame checks; an "entity" element of its kind with base values only loads and
/// is handed to aExpectEmpty.
inline void ExpectCopyAndXMLRoundTrip(TCAD_EntityList& aList, TCAD_Entity& aEntity,
                                      const std::function<void(const TCAD_Entity*)>& aExpectSame,
                                      const std::function<void(const TCAD_Entity*)>& aExpectEmpty) {
  ASSERT_EQ(aList.Count(), 1);
  aExpectSame(aList.CopyItem(aEntity));
  pugi::xml_document xml;
  ASSERT_TRUE(aList.SaveToXML(xml, "drawing"));
  TCAD_EntityList back(aList.Document());
  ASSERT_TRUE(back.LoadFromXML(xml.child("entitylist")));
  ASSERT_EQ(back.Count(), 2);
  aExpectSame(back.GetItem(0));
  aExpectSame(back.GetItem(1));
  pugi::xml_document old;
  const std::string text = "<entitylist><entity kind='" + std::to_string(aEntity.EntityKind()) +
                           "'><int name='FLayerID' value='0'/></entity></entitylist>";
  ASSERT_TRUE(old.load_string(text.c_str()));
  ASSERT_TRUE(back.LoadFromXML(old.child("entitylist")));
  ASSERT_EQ(back.Count(), 1);
  aExpectEmpty(back.GetItem(0));
}

}  // namespace cad::entities::testing
