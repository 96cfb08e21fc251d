// The stored XML of every kind the factory makes, pinned by SHA-256 of its text: a change in
// a field's name, order, type or default shows here as the kind whose file changed. Each
// entity is saved as made (neutral values), read back into a fresh entity of its kind and
// saved again, which must give the same text.
#include "cad/entities/cad_entity_kinds.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/tests/test_entity.h"
#include "cad/object/tests/sha256.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace cad::entities {
namespace {

std::string SavedText(TCAD_Entity& aEntity) {
  pugi::xml_document xml;
  EXPECT_TRUE(aEntity.SaveToXML(xml, "E"));
  std::ostringstream text;
  xml.save(text, "", pugi::format_raw | pugi::format_no_declaration);
  return text.str();
}

class EntityXMLPinTest : public ::testing::Test, public testing::TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
};

TEST_F(EntityXMLPinTest, EveryKindKeepsItsStoredText) {
  const std::map<int, std::string> pinned = {
  };
  int kinds = 0;
  for (int kind = 0; kind < 256; ++kind) {
    const TEntityKindInfo* info = FactoryKindInfo(static_cast<std::uint8_t>(kind));
    if (!info) continue;
    ++kinds;
    SCOPED_TRACE(std::string(info->ClassName));
    TCAD_Entity* entity = List.NewItem(static_cast<std::uint8_t>(kind));
    ASSERT_NE(entity, nullptr);
    const std::string text = SavedText(*entity);
    const std::string digest = object::testing::Sha256(std::vector<std::uint8_t>(text.begin(), text.end()));
    const auto it = pinned.find(kind);
    EXPECT_TRUE(it != pinned.end() && it->second == digest) << "{" << kind << ", \"" << digest << "\"},  // " << text;

    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(text.c_str()));
    TCAD_Entity* again = List.NewItem(static_cast<std::uint8_t>(kind));
    ASSERT_TRUE(again->LoadFromXML(xml.child("entity")));
    EXPECT_EQ(SavedText(*again), text);
  }
  EXPECT_EQ(pinned.size(), static_cast<std::size_t>(kinds));
}

}  // namespace
}  // namespace cad::entities
