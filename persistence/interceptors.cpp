/*
 * Converts GUID records to and from a text node, and objects that hold a graphic to and from a
 * child object with a binary stream. Record nodes are made through fPersist, image nodes through
 * the parent node. Loading an image also records an undo step when the engine keeps a log.
 */
#include "persistence/interceptors.h"

namespace persistence {

TGUID StringToGUID(std::string_view aText) {
  if (auto g = core::TryStringToGUID(aText)) return *g;
  throw EConvertError("'" + std::string(aText) + "' is not a valid GUID value");
}

// --- GUID -----------------------------------------------------------------------------------

std::unique_ptr<TPersistValue> TGuidInterceptor::FromRecord(const void* aRecord, const TRttiType* aType,
                                                            const TRttiMember* aFieldOrProperty) {
  if (!aRecord || aType != TypeOf<TGUID>()) return fPersist->FromNull();
  return fPersist->FromString(core::GUIDToString(*static_cast<const TGUID*>(aRecord)));
}

TValue TGuidInterceptor::ToRecord(const TPersistValue* aSource, const TRttiType* aType,
                                  const TRttiMember* aFieldOrProperty) {
  if (auto* s = As<TPersistValue_String>(aSource)) {
    // Empty text gives an empty TValue without being parsed; other text that is no GUID raises
    // EConvertError.
    if (s->Value().empty()) return {};
    return TValue::From(StringToGUID(s->Value()));
  }
  // Anything but a string node is reported as a missing member; if that call returns, the result
  // is an empty value.
  fPersist->Validation_RequiredFieldOrPropMissing({}, {}, aFieldOrProperty);
  return {};
}

// --- images ---------------------------------------------------------------------------------

namespace {
// The graphic an image object holds: the graphic itself, a picture's graphic, or the graphic of
// an image control's picture.
TGraphic* GraphicOf(TInstance aInstance) {
  // Null at the end means an unrelated class; a picture or image control that holds no graphic
  // gives null as well.
  if (void* p = Upcast(aInstance.Ptr, aInstance.Type, TypeOf<TGraphic>())) return static_cast<TGraphic*>(p);
  if (void* p = Upcast(aInstance.Ptr, aInstance.Type, TypeOf<TPicture>())) return static_cast<TPicture*>(p)->Graphic.get();
  if (void* p = Upcast(aInstance.Ptr, aInstance.Type, TypeOf<TImage>())) return static_cast<TImage*>(p)->Picture.Graphic.get();
  return nullptr;
}
}  // namespace

void TImageInterceptor::Persist_InstanceValues(TPersistValue_Object* aParent, const std::string& aName,
                                               TInstance aInstance, const TRttiMember* aFieldOrProperty,
                                               const TPersistInstanceOptions& aInstanceOptions) {
  if (!aParent || !aInstance || aName.empty()) return;
  TMemoryStream stream;
  // Without a graphic the stream stays empty, but the child object and its ImageData are still
  // written.
  if (TGraphic* graphic = GraphicOf(aInstance)) graphic->SaveToStream(stream);
  aParent->Add_Object(aName)->Add_Binary("ImageData", stream);
}

void TImageInterceptor::Load_InstanceValues(TPersistValue_Object* aParent, const std::string& aName,
                                            TInstance aInstance, const TRttiMember* aFieldOrProperty,
                                            const TPersistInstanceOptions& aInstanceOptions) {
  if (!aParent || !aInstance) return;
  // With an empty name the parent node itself is taken as the image's node.
  TPersistValue_Object* source = aName.empty() ? aParent : aParent->Get_Object(aName);
  if (!source) return;
  TPersistValue_Binary* data = source->Get_Binary("ImageData");
  if (!data) return;
  if (TGraphic* graphic = GraphicOf(aInstance)) {
    // The present content is saved and logged before the load changes it, so a load that fails
    // midway can be undone too. The closure keeps a raw pointer, so the graphic must outlive the
    // log entry.
    if (TPersist::TUndoLog* log = fPersist->UndoLog()) {
      auto old = std::make_shared<TMemoryStream>();
      graphic->SaveToStream(*old);
      log->Add([graphic, old] {
        old->SetPosition(0);
        graphic->LoadFromStream(*old);
      });
    }
    // The node's stream may stand anywhere after earlier use, so reading starts from its
    // beginning.
    data->Value().SetPosition(0);
    graphic->LoadFromStream(data->Value());
  }
}

}  // namespace persistence
