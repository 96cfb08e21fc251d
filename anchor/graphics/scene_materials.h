#pragma once
// The surface materials of the anchor scene: "Beton" (the member), "Kante" (broken-off cuts of
// the member) and "Stahl" (the anchor plate), with their colours and textures. The textures
// are generated (the same pictures on every run), so one design case gives one picture.

namespace cad::document {
class TGLMaterialLibrary;
}

namespace anchor::graphics {

/// Empties aLibrary and fills it with the three scene materials.
void SetSceneMaterials(cad::document::TGLMaterialLibrary& aLibrary);

}  // namespace anchor::graphics
