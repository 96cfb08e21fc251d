// libFuzzer target: any bytes parsed as XML and read as an entity list of a standard document.
// A read either succeeds or answers false; every entity left in the list was read whole, and
// nothing crashes or leaks. Built only with clang (-DSUITE_FUZZ=ON); not part of the test run.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "cad/document/cad_document.h"
#include "cad/entities/cad_entity_list.h"

#include <pugixml.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  pugi::xml_document xml;
  if (!xml.load_buffer(aData, aSize)) return 0;
  cad::document::TCAD_Document doc;
  doc.New(true);
  cad::entities::TCAD_EntityList list(&doc);
  list.LoadFromXML(xml.document_element());
  for (int i = 0; i < list.Count(); ++i) {
    cad::entities::TCAD_Entity* entity = list.GetItem(i);
    if (!entity) std::abort();
    core::TPoint3D emax = core::MinPoint3D, emin = core::MaxPoint3D;
    entity->Max_Min_Extents(emax, emin);
  }
  return 0;
}
