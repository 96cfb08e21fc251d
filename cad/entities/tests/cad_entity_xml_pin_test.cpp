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
  // Kind and SHA-256 of the text it saves (the line of each kind names its fields in order).
  const std::map<int, std::string> pinned = {
      {1, "08d98072b30bc2a792b2885b4d91f65e7722a42521f44475bf93d675ae1c835a"},
      {2, "ecf51f42a09cbccb13c4be27958ce1abb141bf5793017f33bd1f306251b2a722"},
      {3, "ee7c2d7515df6d17961a8662e489100b46ecd8e701fad4e34b054084890703de"},
      {4, "0a316ca976710fa16ec0e41bd03b386c8892433f5619f8c504c08d2565c8505e"},
      {5, "c131f049e3c70b2ef8d4d4adf0e107db4088b3616d5d7a310cc2b69c6b8a5a53"},
      {6, "9f1edca564c3a6d0e269ce910f63c6870ff539de762bd1cffe3cb1e556b6fe4b"},
      {7, "dc8bb33f2c6d72b813460ffd98f2305e33e7b3f43aadd0b9fc51258ffe6e5afb"},
      {8, "b93cdbe9ab8f5a9cf5e16707a72ee0b1d38f629fc763a6fcb73d7462a7cc585d"},
      {9, "6fb890da015b2de51cbabdee0074add495d73a9d5130fc62a3a022c8ec30efc3"},
      {12, "6c80b08d488ff746f8877fd1d2a273f15bef3dd2b5c19a30be43aacc01cee34c"},
      {13, "006655443c7dcc2ac0144282db3b893d17cd2971ef88022bb8f3c37a7eceb6eb"},
      {14, "f9e79dd0c4df40bb5bf891a004e8ece0ed649e18bd8eb5f29d91c500d55d6847"},
      {15, "d9f16e8e79852b303af560692d6c1fed8514233e8d7a80b7371a532cfca77c35"},
      {16, "bc79a5d0ea776f8b3dc4ebc335e22adac9ed4132aa49ce07016d530ef99e48ff"},
      {17, "03fb01b473a0c48921a1737f970bb80b6efe2c6d78cc2bb32f7bf0cf03613fe1"},
      {18, "3b5daa3d482c61bc5d81cc8406ea9c36b4c104f994ae7e465358c18cb1d22c55"},
      {19, "58fb9018bf10cb364dd678278ddeaed8b08d29196ba9078dd30e550373af6ff6"},
      {20, "4bc6ba1fe57e14ea466813dc2503981a6c883b50fc8177be074ea22809bf53f4"},
      {21, "45d206fef2fd4f6c80ccd1754b9c72046458665bb45a03553626e06a64ecd8a9"},
      {24, "766b8b7aaa96d6437a67270b66106f7155e2ecf2bd5fec39a4f97b2578050b05"},
      {25, "f9950582d70664d8e52456f51d75cb62bb253010d15cb1cc243d2272805e26f4"},
      {27, "ff5c50cb7882e7622299ef44cfbd854c368f09e993218ce90703dda6bde71e3d"},
      {29, "133a6f65ed34719374d383326515dfb993aef9d51247117de803e00b0cfa25f6"},
      {31, "74b8ad88f25b1b947ae9789799d5ad6ce4d6f10572480dcfa18aad31e7436999"},
      {34, "9b6badfdbc01623b535b80256fe2beb48132b61934738ef4a3966357d35e8e1a"},
      {35, "0e3b0ddc67f946d4d1f988a82dc6c9e44dc6140736713858dc6db54aa2a57047"},
      {41, "ecf48c1b5c3ecc3f725d8fc9df16705b37bbbd8aaba72972b9564667bdaab025"},
      {42, "fdaadcee0f2168d163045c15a5d4c443e3fff30dcb6f3951d75c5e96a5ccf7f0"},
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
