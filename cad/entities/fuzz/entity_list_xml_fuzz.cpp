// libFuzzer target: any bytes parsed as XML and read as an entity list of a standard document,
// or, for a "blocklist" root, as its block table, whose every block is then referenced and
// measured (blocks that reach themselves included); dimensions read are regenerated from what
// they read. A read either succeeds or answers false;
// every entity left in the list was read whole, and nothing crashes, recurses without end or
// leaks. Built only with clang (-DSUITE_FUZZ=ON); not part of the test run.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "cad/document/cad_document.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_dimension.h"
#include "cad/entities/cad_entity_list.h"

#include <string_view>

#include <pugixml.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  pugi::xml_document xml;
  if (!xml.load_buffer(aData, aSize)) return 0;
  cad::document::TCAD_Document doc;
  doc.New(true);
  cad::entities::TCAD_EntityList list(&doc);
  if (std::string_view(xml.document_element().name()) == "blocklist") {
    doc.Blockliste->LoadFromXML(xml.document_element());
    for (int i = 0; i < doc.Blockliste->Count(); ++i)
      list.AddInsert(1, 1.0, 0, core::UnitZ3D, 0.0, {}, {1, 1, 1}, 0.0, 1.0, 1.0, 0, 2, 2,
                     doc.Blockliste->GetItem(i)->BlockName());
  } else {
    list.LoadFromXML(xml.document_element());
  }
  for (int i = 0; i < list.Count(); ++i) {
    cad::entities::TCAD_Entity* entity = list.GetItem(i);
    if (!entity) std::abort();
    if (auto* dimension = dynamic_cast<cad::entities::TDimension_*>(entity)) dimension->RebuildBlock();
    core::TPoint3D emax = core::MinPoint3D, emin = core::MaxPoint3D;
    entity->Max_Min_Extents(emax, emin);
  }
  return 0;
}
