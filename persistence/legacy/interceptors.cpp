/*
 * Maps GUID records to JSON strings, and graphics to Base64 text in a child object, working
 * directly on JSON values and object proxies. Both image methods find the graphic through
 * GraphicOf and pass its bytes through a memory stream. Loading fills the graphic that is already
 * there and creates none.
 */
#include "persistence/legacy/interceptors.h"

#include "persistence/graphic.h"
#include "persistence/guid_record.h"
#include "persistence/legacy/persist_utils.h"

namespace persistence::legacy {

std::unique_ptr<TJSONValue> TGuidInterceptor::RecordToJson(const void* aRecord, const TRttiType* aType,
                                                           const TRttiMember* aFieldOrProperty) {
  if (!aRecord || aType != TypeOf<TGUID>()) return std::make_unique<TJSONNull>();
  return std::make_unique<TJSONString>(core::GUIDToString(*static_cast<const TGUID*>(aRecord)));
}

TValue TGuidInterceptor::JsonToRecord(const TJSONValue* aSource, const TRttiType* aType,
                                      const TRttiMember* aFieldOrProperty) {
  const TJSONString* s = AsString(aSource);
  // A node that is no string, or another record type, gives an empty TValue, which differs from
  // the zero GUID returned for empty text.
  if (!s || aType != TypeOf<TGUID>()) return {};
  if (s->Value().empty()) return TValue::From(TGUID{});
  return TValue::From(StringToGUID(s->Value()));
}

namespace {
// The graphic an image object holds: the graphic itself, a picture's graphic, or the graphic of
// an image control's picture.
TGraphic* GraphicOf(TInstance aInstance) {
  // Tried in the order graphic, picture, image control; null means that no graphic can be reached.
  if (void* p = Upcast(aInstance.Ptr, aInstance.Type, TypeOf<TGraphic>())) return static_cast<TGraphic*>(p);
  if (void* p = Upcast(aInstance.Ptr, aInstance.Type, TypeOf<TPicture>())) return static_cast<TPicture*>(p)->Graphic.get();
  if (void* p = Upcast(aInstance.Ptr, aInstance.Type, TypeOf<TImage>())) return static_cast<TImage*>(p)->Picture.Graphic.get();
  return nullptr;
}
}  // namespace

void TImageInterceptor::AddInstanceValue(TJsonObjectProxy* aParent, const std::string& aName, TInstance aInstance,
                                         const TRttiMember* aFieldOrProperty,
                                         const TPersistInstanceOptions& aInstanceOptions) {
  if (!aParent || !aInstance || aName.empty()) return;
  TMemoryStream stream;
  // Without a graphic the empty stream is encoded, so the child object and its ImageData member
  // are still written.
  if (TGraphic* graphic = GraphicOf(aInstance)) graphic->SaveToStream(stream);
  aParent->AddObject(aName)->AddValue("ImageData", TPersistUtils::Stream_SaveToBase64String(&stream));
}

void TImageInterceptor::SetInstanceValue(TJsonObjectProxy* aParent, const std::string& aName, TInstance aInstance,
                                         const TRttiMember* aFieldOrProperty,
                                         const TPersistInstanceOptions& aInstanceOptions) {
  if (!aParent || !aInstance) return;
  TJsonObjectProxy* source = aParent->GetObject(aName);
  if (!source) return;
  // Looked up before decoding, so bad ImageData raises no error when there is no graphic to fill.
  TGraphic* graphic = GraphicOf(aInstance);
  if (!graphic) return;  // a picture without a graphic has nothing to load into
  TMemoryStream stream;
  // A missing ImageData is treated like empty text. Text that fails to decode raises
  // EConvertError, with the path appended, before the graphic is touched.
  if (!TPersistUtils::Stream_LoadFromBase64String(source->GetValueOrDefault("ImageData", std::string()), &stream))
    throw EConvertError("TImageInterceptor: \"ImageData\" is no Base64 text" + fJsonPersist->Path_Print());
  // Decoding has written to the stream, so it is rewound for the graphic to read from the first
  // byte.
  stream.SetPosition(0);
  graphic->LoadFromStream(stream);
}

}  // namespace persistence::legacy
