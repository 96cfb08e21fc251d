#pragma once
// The graphic, picture and image-control classes the image interceptor persists. A graphic
// writes and reads itself in its own stream form; the user interface derives the concrete
// graphic classes.

#include <memory>

#include "persistence/rtti/declare.h"
#include "persistence/stream.h"

namespace persistence {

class TGraphic : public TObject {
 public:
  virtual void SaveToStream(TStream& aStream) const = 0;
  virtual void LoadFromStream(TStream& aStream) = 0;
};

/// Holds one graphic, or none.
class TPicture : public TObject {
 public:
  std::unique_ptr<TGraphic> Graphic;
};

/// An image control: its picture.
class TImage : public TObject {
 public:
  TPicture Picture;
};

PERSIST_CLASS(TGraphic, "Vcl.Graphics", TObject) {}
PERSIST_CLASS(TPicture, "Vcl.Graphics", TObject) {}
PERSIST_CLASS(TImage, "Vcl.ExtCtrls", TObject) {}

}  // namespace persistence
