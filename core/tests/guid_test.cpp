/*
 * Checks that a TGUID survives the way to text and back, and that malformed text raises
 * EConvertError.
 */
#include "core/base/guid.h"

#include <gtest/gtest.h>

#include "core/base/errors.h"

using core::TGUID;

TEST(GUID, TextFormRoundTrip) {
  const TGUID guid{0x8A1F2C3D, 0x4E5F, 0x4A6B, {0x9C, 0x7D, 0x8E, 0x9F, 0x0A, 0x1B, 0x2C, 0x3D}};
  EXPECT_EQ(core::GUIDToString(guid), "{8A1F2C3D-4E5F-4A6B-9C7D-8E9F0A1B2C3D}");
  // Reading accepts lower-case digits, though writing gives upper-case ones.
  EXPECT_EQ(core::StringToGUID("{8a1f2c3d-4e5f-4a6b-9c7d-8e9f0a1b2c3d}"), guid);
  EXPECT_TRUE(TGUID{}.IsEmpty());
  EXPECT_FALSE(guid.IsEmpty());
  EXPECT_EQ(core::GUIDToString(TGUID{}), "{00000000-0000-0000-0000-000000000000}");
}

TEST(GUID, MalformedTextIsAConvertError) {
  // After the empty text: no braces, a non-hex last digit, the first hyphen one place late, and a
  // hyphen in place of a digit.
  for (const char* text : {"", "8A1F2C3D-4E5F-4A6B-9C7D-8E9F0A1B2C3D", "{8A1F2C3D-4E5F-4A6B-9C7D-8E9F0A1B2C3G}",
                           "{8A1F2C3D4-E5F-4A6B-9C7D-8E9F0A1B2C3D}", "{8A1F-C3D-4E5F-4A6B-9C7D-8E9F0A1B2C3D}"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(core::StringToGUID(text), core::EConvertError);
  }
  try {
    core::StringToGUID("x");
  } catch (const core::EConvertError& e) {
    EXPECT_STREQ(e.what(), "'x' is not a valid GUID value");
  }
}
