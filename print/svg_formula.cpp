/*
 * Reads an SVG formula into a flat list of drawing items and paints them with a QPainter. Parse
 * walks the XML with a stack of inherited states: Apply puts an element's attributes onto a copy
 * of its parent's state, and the element then becomes a text item or, through Shape, a path with
 * brush and pen. Each item carries its full transform and colours, so Paint needs no tree, only
 * the view box to map the items into the target. Whatever cannot be drawn faithfully makes Parse
 * give null, so a caller gets the whole formula or nothing.
 */
#include "print/svg_formula.h"

#include <QPaintDevice>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace print {

namespace {

// Pictures above this many elements are no formula; they are drawn as before.
constexpr int kMaxItems = 20000;

// The inherited presentation attributes, starting from the SVG defaults for fill and stroke: black
// fill, no stroke, width 1, miter limit 4. The "none" flags stand apart from the colours, so a
// child can set a colour again inside a group that has none.
struct TState {
  QTransform Transform;
  QColor Fill = Qt::black;
  bool FillNone = false;
  double FillOpacity = 1;
  Qt::FillRule FillRule = Qt::WindingFill;
  QColor Stroke = Qt::black;
  bool StrokeNone = true;
  double StrokeOpacity = 1, StrokeWidth = 1, MiterLimit = 4;
  Qt::PenCapStyle Cap = Qt::FlatCap;
  Qt::PenJoinStyle Join = Qt::MiterJoin;
  bool Cosmetic = false;
  QString Family;
  double Size = 16;
  bool Bold = false, Italic = false;
};

bool Number(QStringView aText, double& aValue) {
  bool ok = false;
  aValue = aText.trimmed().toDouble(&ok);
  return ok && std::isfinite(aValue);
}

/// "matrix(a,b,c,d,e,f)", the only form the writer uses.
bool Matrix(QStringView aText, QTransform& aTransform) {
  const QStringView text = aText.trimmed();
  if (!text.startsWith(u"matrix(") || !text.endsWith(u')')) return false;
  // Cuts off the 7 characters of "matrix(" and the closing bracket: "matrix(1,0,0,1,5,6)" has 19
  // characters, and the 11 from position 7 on are the six numbers.
  const QStringList parts = text.mid(7, text.size() - 8).toString().split(QLatin1Char(','));
  if (parts.size() != 6) return false;
  double m[6];
  for (int i = 0; i < 6; ++i)
    if (!Number(parts[i], m[i])) return false;
  // SVG's a to f and the six-argument QTransform have the same order: the 2 x 2 part row by row,
  // then the shift.
  aTransform = QTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
  return true;
}

// "none" leaves aColor as it was and only sets the flag; a colour clears the flag again. A
// reference such as "url(#a)" is no valid colour and so fails the whole read.
bool Color(QStringView aText, QColor& aColor, bool& aNone) {
  const QString text = aText.trimmed().toString();
  aNone = text == QLatin1String("none");
  if (aNone) return true;
  aColor = QColor::fromString(text);
  return aColor.isValid();
}

/// The attributes of an element onto the inherited state; false for one that this painter
/// cannot honour (it would change the picture).
bool Apply(const QXmlStreamAttributes& aAttributes, TState& aState) {
  for (const QXmlStreamAttribute& attribute : aAttributes) {
    const QStringView name = attribute.qualifiedName();
    const QStringView value = attribute.value();
    bool ok = true;
    if (name == u"fill") ok = Color(value, aState.Fill, aState.FillNone);
    else if (name == u"stroke") ok = Color(value, aState.Stroke, aState.StrokeNone);
    else if (name == u"fill-opacity") ok = Number(value, aState.FillOpacity);
    else if (name == u"stroke-opacity") ok = Number(value, aState.StrokeOpacity);
    else if (name == u"stroke-width") ok = Number(value, aState.StrokeWidth);
    else if (name == u"stroke-miterlimit") ok = Number(value, aState.MiterLimit);
    else if (name == u"fill-rule") aState.FillRule = value == u"evenodd" ? Qt::OddEvenFill : Qt::WindingFill;
    else if (name == u"stroke-linecap")
      aState.Cap = value == u"round" ? Qt::RoundCap : value == u"square" ? Qt::SquareCap : Qt::FlatCap;
    else if (name == u"stroke-linejoin")
      aState.Join = value == u"round" ? Qt::RoundJoin : value == u"bevel" ? Qt::BevelJoin : Qt::MiterJoin;
    else if (name == u"vector-effect") aState.Cosmetic = value == u"non-scaling-stroke";
    else if (name == u"transform") {
      // The element's own matrix acts on a point first, then the inherited one. With an outer
      // shift of 10 and a local scale of 2, x = 1 becomes 2 and then 12; the other order would
      // give 22.
      QTransform local;
      ok = Matrix(value, local);
      aState.Transform = local * aState.Transform;
    } else if (name == u"font-family") aState.Family = value.toString();
    else if (name == u"font-size") ok = Number(value, aState.Size) && aState.Size > 0;
    else if (name == u"font-weight") {
      // From 600 on a numeric weight counts as bold, so 700 is bold and 500 is not. Words other
      // than "bold" and "normal" are no numbers and fail.
      double weight = 400;
      ok = value == u"bold" || value == u"normal" || Number(value, weight);
      aState.Bold = value == u"bold" || (value != u"normal" && weight >= 600);
    } else if (name == u"font-style") aState.Italic = value == u"italic" || value == u"oblique";
    else if (name == u"clip-path" || name == u"style" || name == u"opacity" || name == u"mask" ||
             name == u"filter" || name == u"stroke-dasharray")
      ok = false;
    // Everything else (ids, namespaces, the coordinates read by the elements) changes nothing.
    if (!ok) return false;
  }
  return true;
}

// A missing coordinate is 0, as SVG has it; one that is there but is no number fails.
bool Coordinate(const QXmlStreamAttributes& aAttributes, QLatin1String aName, double& aValue) {
  aValue = 0;
  return !aAttributes.hasAttribute(aName) || Number(aAttributes.value(aName), aValue);
}

/// The writer's path data: absolute M, L, C and Z with comma- or blank-separated numbers.
bool PathData(QStringView aData, QPainterPath& aPath) {
  QString data = aData.toString();
  // Commands may touch their numbers, so blanks are put around them before splitting: "M0,0L10,5"
  // becomes M, 0, 0, L, 10, 5. Lower-case (relative) commands are not separated and are refused
  // below, either as an unknown letter or as part of a bad number.
  data.replace(QLatin1Char(','), QLatin1Char(' '));
  for (const QChar command : {QChar(u'M'), QChar(u'L'), QChar(u'C'), QChar(u'Z')})
    data.replace(command, QStringLiteral(" ") + command + QStringLiteral(" "));
  const QStringList tokens = data.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QChar command;
  std::vector<double> numbers;
  // Draws the command read last with the numbers gathered since, so it runs when the next command
  // comes and once more at the end. Numbers before the first command, numbers after Z and an
  // incomplete group fail: C takes them in sixes, M and L in pairs.
  const auto flush = [&]() -> bool {
    const std::size_t arity = command == u'C' ? 6 : command == u'Z' ? 0 : 2;
    if (command.isNull()) return numbers.empty();
    if (arity == 0) {
      if (!numbers.empty()) return false;
      aPath.closeSubpath();
      return true;
    }
    if (numbers.empty() || numbers.size() % arity != 0) return false;
    for (std::size_t i = 0; i < numbers.size(); i += arity) {
      // Only the first pair after M moves; further pairs are lines, so "M0 0 10 0 10 10" is one
      // move and two lines.
      if (command == u'C')
        aPath.cubicTo(numbers[i], numbers[i + 1], numbers[i + 2], numbers[i + 3], numbers[i + 4], numbers[i + 5]);
      else if (command == u'M' && i == 0)
        aPath.moveTo(numbers[i], numbers[i + 1]);
      else
        aPath.lineTo(numbers[i], numbers[i + 1]);
    }
    numbers.clear();
    return true;
  };
  for (const QString& token : tokens) {
    if (token.size() == 1 && token[0].isLetter()) {
      if (!flush()) return false;
      command = token[0];
      if (command != u'M' && command != u'L' && command != u'C' && command != u'Z') return false;
      continue;
    }
    double value = 0;
    if (!Number(token, value)) return false;
    numbers.push_back(value);
  }
  return flush();
}

bool Points(QStringView aPoints, QPainterPath& aPath, bool aClose) {
  QString data = aPoints.toString();
  data.replace(QLatin1Char(','), QLatin1Char(' '));
  const QStringList tokens = data.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // At least two points are needed, and an odd count means a coordinate is missing.
  if (tokens.size() < 4 || tokens.size() % 2 != 0) return false;
  for (qsizetype i = 0; i < tokens.size(); i += 2) {
    double x = 0, y = 0;
    if (!Number(tokens[i], x) || !Number(tokens[i + 1], y)) return false;
    if (i == 0) aPath.moveTo(x, y);
    else aPath.lineTo(x, y);
  }
  if (aClose) aPath.closeSubpath();
  return true;
}

// The opacity multiplies an alpha the colour already has: 0.5 on a half-transparent colour leaves
// 0.25.
QColor WithOpacity(QColor aColor, double aOpacity) {
  aColor.setAlphaF(static_cast<float>(std::clamp(aOpacity, 0.0, 1.0)) * aColor.alphaF());
  return aColor;
}

/// A shape with the state's brush and pen.
TSvgFormula::TItem Shape(const TState& aState, QPainterPath aPath) {
  TSvgFormula::TItem item;
  item.Transform = aState.Transform;
  aPath.setFillRule(aState.FillRule);
  item.Path = std::move(aPath);
  if (!aState.FillNone) item.Brush = WithOpacity(aState.Fill, aState.FillOpacity);
  if (!aState.StrokeNone) {
    QPen pen(WithOpacity(aState.Stroke, aState.StrokeOpacity), aState.StrokeWidth, Qt::SolidLine, aState.Cap,
             aState.Join);
    pen.setMiterLimit(aState.MiterLimit);
    // A cosmetic pen keeps its width whatever the transform, which is what "non-scaling-stroke"
    // asks for.
    pen.setCosmetic(aState.Cosmetic || aState.StrokeWidth == 0);
    item.Pen = pen;
  }
  return item;
}

}  // namespace

std::unique_ptr<TSvgFormula> TSvgFormula::Parse(const QByteArray& aSvg) {
  auto formula = std::unique_ptr<TSvgFormula>(new TSvgFormula);
  QXmlStreamReader reader(aSvg);
  // One entry for each open element. Every branch that lets the end element come through the loop
  // has to push, and those that consume it themselves (skipCurrentElement, readElementText) must
  // not; otherwise later elements inherit from the wrong parent.
  std::vector<TState> states;
  bool root = false;
  while (!reader.atEnd()) {
    const QXmlStreamReader::TokenType token = reader.readNext();
    if (token == QXmlStreamReader::EndElement) {
      if (!states.empty()) states.pop_back();
      continue;
    }
    if (token != QXmlStreamReader::StartElement) continue;
    // Counted while reading, so that a huge picture stops early instead of being read to its end.
    if (static_cast<int>(formula->FItems.size()) > kMaxItems) return nullptr;
    const QStringView name = reader.name();
    // A copy, so that an element's attributes reach its descendants but not its siblings.
    TState state = states.empty() ? TState() : states.back();
    const QXmlStreamAttributes attributes = reader.attributes();
    if (name == u"title" || name == u"desc") {
      reader.skipCurrentElement();
      continue;
    }
    if (name == u"defs") {
      // Definitions are only used through references (clip paths, gradients), which make the
      // read fail where they are used; the writer's empty block is passed over.
      reader.skipCurrentElement();
      continue;
    }
    if (!root) {
      if (name != u"svg") return nullptr;
      root = true;
      // Four numbers with blanks between them are required. Paint divides by the width and height,
      // hence the test for positive sizes. The root's other attributes are not applied: its
      // children start from the TState defaults.
      const QStringList box = attributes.value(QLatin1String("viewBox")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
      double v[4];
      if (box.size() != 4) return nullptr;
      for (int i = 0; i < 4; ++i)
        if (!Number(box[i], v[i])) return nullptr;
      if (!(v[2] > 0 && v[3] > 0)) return nullptr;
      formula->FViewBox = QRectF(v[0], v[1], v[2], v[3]);
      states.push_back(state);
      continue;
    }
    if (!Apply(attributes, state)) return nullptr;
    if (name == u"g") {
      states.push_back(state);
      continue;
    }
    if (name == u"text") {
      TItem item;
      item.IsText = true;
      item.Transform = state.Transform;
      double x = 0, y = 0;
      if (!Coordinate(attributes, QLatin1String("x"), x) || !Coordinate(attributes, QLatin1String("y"), y)) return nullptr;
      item.At = QPointF(x, y);
      item.Family = state.Family;
      item.Size = state.Size;
      item.Bold = state.Bold;
      item.Italic = state.Italic;
      item.Fill = WithOpacity(state.Fill, state.FillOpacity);
      // A child element such as tspan raises a reader error here, and the formula is refused
      // rather than drawn without that part.
      item.Characters = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
      if (reader.hasError()) return nullptr;
      // Text without fill or without characters would show nothing and gets no item.
      if (!state.FillNone && !item.Characters.isEmpty()) formula->FItems.push_back(std::move(item));
      continue;  // readElementText consumed the end element
    }
    QPainterPath path;
    if (name == u"path") {
      if (!PathData(attributes.value(QLatin1String("d")), path)) return nullptr;
    } else if (name == u"rect") {
      double x = 0, y = 0, w = 0, h = 0;
      if (!Coordinate(attributes, QLatin1String("x"), x) || !Coordinate(attributes, QLatin1String("y"), y) ||
          !Coordinate(attributes, QLatin1String("width"), w) || !Coordinate(attributes, QLatin1String("height"), h) ||
          attributes.hasAttribute(QLatin1String("rx")) || attributes.hasAttribute(QLatin1String("ry")))
        return nullptr;
      path.addRect(x, y, w, h);
    } else if (name == u"polyline" || name == u"polygon") {
      if (!Points(attributes.value(QLatin1String("points")), path, name == u"polygon")) return nullptr;
    } else if (name == u"line") {
      double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      if (!Coordinate(attributes, QLatin1String("x1"), x1) || !Coordinate(attributes, QLatin1String("y1"), y1) ||
          !Coordinate(attributes, QLatin1String("x2"), x2) || !Coordinate(attributes, QLatin1String("y2"), y2))
        return nullptr;
      path.moveTo(x1, y1);
      path.lineTo(x2, y2);
      // A line encloses no area, so it gets a pen only.
      state.FillNone = true;
    } else {
      return nullptr;
    }
    formula->FItems.push_back(Shape(state, std::move(path)));
    states.push_back(state);
  }
  // A reader error also ends the loop, so items gathered before broken XML are thrown away here.
  // Empty input ends the same way.
  if (reader.hasError() || !root) return nullptr;
  return formula;
}

void TSvgFormula::Paint(QPainter& aPainter, const QRectF& aTarget) const {
  if (FViewBox.isEmpty() || aTarget.isEmpty()) return;
  // The step written last acts first on a point: off with the view box's origin, then the scale,
  // then the target's corner. With the box 0 0 30 16 and a target of 60 x 32 at (100, 50), the
  // point (10, 8) goes to (20, 16) and then to (120, 66).
  QTransform box;
  box.translate(aTarget.left(), aTarget.top());
  box.scale(aTarget.width() / FViewBox.width(), aTarget.height() / FViewBox.height());
  box.translate(-FViewBox.left(), -FViewBox.top());
  // Read once before the loop, because setWorldTransform replaces the painter's transform for each
  // item and the caller's own would be lost.
  const QTransform outer = aPainter.worldTransform();
  // Font sizes are in the picture's units; a point is a device unit only at 72 dpi.
  const double pointsPerUnit = 72.0 / std::max(1, aPainter.device() ? aPainter.device()->logicalDpiY() : 72);
  aPainter.save();
  for (const TItem& item : FItems) {
    aPainter.setWorldTransform(item.Transform * box * outer);
    if (item.IsText) {
      QFont font(item.Family);
      // At 96 dpi the factor is 0.75, so a size of 16 units becomes 12 points, which is 16 device
      // units again.
      font.setPointSizeF(item.Size * pointsPerUnit);
      font.setBold(item.Bold);
      font.setItalic(item.Italic);
      // Kerning and hinting could shift the glyphs inside a run away from the places the renderer
      // computed, and font merging could take a missing glyph from another font.
      font.setKerning(false);
      font.setHintingPreference(QFont::PreferNoHinting);
      font.setStyleStrategy(QFont::NoFontMerging);
      aPainter.setFont(font);
      // Qt draws text with the pen, so the fill colour goes there.
      aPainter.setPen(item.Fill);
      aPainter.drawText(item.At, item.Characters);
      continue;
    }
    aPainter.setPen(item.Pen ? *item.Pen : QPen(Qt::NoPen));
    aPainter.setBrush(item.Brush ? QBrush(*item.Brush) : QBrush(Qt::NoBrush));
    aPainter.drawPath(item.Path);
  }
  aPainter.restore();
}

QString TSvgFormula::Text() const {
  // Items are joined without blanks; shapes add nothing.
  QString text;
  for (const TItem& item : FItems)
    if (item.IsText) text += item.Characters;
  return text;
}

}  // namespace print
