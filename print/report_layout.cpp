/*
 * Turns the subreports of a report into blocks and paints them on A4 pages of a PDF. RenderReport
 * passes each subreport to LayoutSubReport, which picks a layout function from kTemplates; the
 * resulting blocks carry a height, a paint function and flags for paging. Paginate then places
 * them by those heights alone, and the paint functions run page by page with a running y. Texts
 * are measured against the writer they are later painted on, so the writer and its resolution must
 * be set up before any layout. Paint functions run long after their layout function has returned,
 * so they own or share what they draw.
 */
#include "print/report_layout.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTextLayout>

#include <algorithm>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "print/pdf_bytes.h"
#include "print/rtf_reader.h"
#include "print/svg_formula.h"

namespace print {

namespace {

// A4 in points; the painter works in points (the writer's resolution is 72 dpi).
constexpr double kPageWidth = 595.28, kPageHeight = 841.89;
constexpr double kMargin = 40, kHeaderTop = 28, kHeaderHeight = 78, kFooterHeight = 46;
// With these numbers the body runs from y 116 to 781.89, which leaves 665.89 points of height and
// 515.28 of width for the blocks.
constexpr double kBodyTop = kHeaderTop + kHeaderHeight + 10;
constexpr double kBodyBottom = kPageHeight - kFooterHeight - 14;
constexpr double kBodyWidth = kPageWidth - 2 * kMargin;
// Applied on all four sides of a cell, so contents get 5 points less than the column's width and a
// row is 5 points taller than its tallest cell.
constexpr double kPadding = 2.5;
constexpr double kPixelToPoint = 0.75;  // 96 dpi pixels in points
// Decoded pictures above these are refused (an empty frame instead).
constexpr std::int64_t kMaxPixels = 16 * 1000 * 1000, kMaxDecodedBytes = 32LL * 1024 * 1024;

const char* const kFontFamily = "Liberation Sans";

QFont Font(double aPoints, bool aBold = false, bool aItalic = false) {
  QFont font(kFontFamily);
  font.setPointSizeF(aPoints);
  font.setBold(aBold);
  font.setItalic(aItalic);
  font.setKerning(false);
  return font;
}

// The length is passed along, so the text does not end at a NUL character inside it.
QString Q(const std::string& aText) { return QString::fromUtf8(aText.data(), static_cast<qsizetype>(aText.size())); }

/// Text wrapped to a width; paints itself at a position.
class TText {
 public:
  // Start and length count UTF-16 units of the QString, not bytes of the UTF-8 source.
  struct TRange {
    int Start, Length;
    bool Bold, Italic;
  };
  // All line breaking happens here, so the height is known before anything is painted. The device
  // supplies the font metrics; measuring for another device than the one painted on could give
  // other breaks and heights.
  TText(const QString& aText, const QFont& aFont, double aWidth, QPaintDevice* aDevice,
        Qt::Alignment aAlign = Qt::AlignLeft, const std::vector<TRange>& aRanges = {})
      : FLayout(WithLineSeparators(aText), aFont, aDevice), FAlign(aAlign) {
    QList<QTextLayout::FormatRange> formats;
    for (const TRange& range : aRanges) {
      QTextLayout::FormatRange format;
      format.start = range.Start;
      format.length = range.Length;
      // A range sets weight and slant only; family and size still come from the font of the whole
      // text.
      format.format.setFontWeight(range.Bold ? QFont::Bold : QFont::Normal);
      format.format.setFontItalic(range.Italic);
      formats.append(format);
    }
    FLayout.setFormats(formats);
    QTextOption option(aAlign);
    // Lines break between words where possible, and inside a word that is wider than the column on
    // its own.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    FLayout.setTextOption(option);
    FLayout.beginLayout();
    double y = 0;
    for (;;) {
      QTextLine line = FLayout.createLine();
      if (!line.isValid()) break;
      // A column narrower than its padding would give a zero or negative width; one point is the
      // least a line gets.
      line.setLineWidth(std::max(1.0, aWidth));
      line.setPosition(QPointF(0, y));
      y += line.height();
    }
    FLayout.endLayout();
    // Empty text counts as no height, whatever lines the layout made for it, so callers can use
    // the height to tell whether there is anything to show.
    FHeight = aText.isEmpty() ? 0 : y;
  }
  double Height() const { return FHeight; }
  void Paint(QPainter& aPainter, QPointF aAt) const { FLayout.draw(&aPainter, aAt); }

 private:
  // A text layout breaks lines only at the line separator: the line breaks of a value typed
  // in several lines (an address; "\r\n" from files written on Windows) become separators, one
  // for one, so that the character positions of the bold and italic ranges stay.
  static QString WithLineSeparators(QString aText) {
    // "a\r\nb" becomes a, space, separator, b: still four characters and one line break. A lone
    // carriage return or line feed becomes a separator itself.
    for (qsizetype i = 0; i < aText.size(); ++i) {
      if (aText[i] != u'\r' && aText[i] != u'\n') continue;
      if (aText[i] == u'\r' && i + 1 < aText.size() && aText[i + 1] == u'\n') aText[i] = u' ';
      else aText[i] = QChar::LineSeparator;
    }
    return aText;
  }

  QTextLayout FLayout;
  Qt::Alignment FAlign;
  double FHeight = 0;
};

using TTextPtr = std::shared_ptr<TText>;

// The text is shared because the paint functions that hold it get copied along with their blocks.
TTextPtr MakeText(const TLayoutContext& aContext, const std::string& aText, const QFont& aFont, double aWidth,
                  Qt::Alignment aAlign = Qt::AlignLeft) {
  return std::make_shared<TText>(Q(aText), aFont, aWidth, aContext.Device, aAlign);
}

/// A decoded picture: a vector formula or a bitmap; empty when it could not be decoded.
class TPictureBox {
 public:
  /// aJpegQuality 1..100 stores bitmaps at that JPEG quality (the image-quality option).
  explicit TPictureBox(const TValue* aValue, int aJpegQuality = 0) {
    // A missing value, a text value or a picture without bytes leaves the box empty but not
    // broken: it paints nothing, not even a frame.
    if (!aValue || !aValue->IsPicture || aValue->Picture.Data.empty()) return;
    const auto& data = aValue->Picture.Data;
    const QByteArray bytes(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    // Kind 2 is read as SVG; for other kinds the image reader finds out the format from the bytes.
    if (aValue->Picture.Kind == 2) {
      auto renderer = std::make_shared<QSvgRenderer>(bytes);
      if (!renderer->isValid()) {
        LogPrint("Print: a formula picture is no valid SVG; an empty frame is drawn");
        FBroken = true;
        return;
      }
      // A formula of no size (an empty symbol) is no picture: it takes no room.
      if (renderer->defaultSize().isEmpty()) return;
      // The renderer is kept beside the parsed formula: Paint falls back to it when there is no
      // parsed one.
      FSvg = renderer;
      // The renderer's characters become text of the PDF; its size stays the picture's.
      FFormula = TSvgFormula::Parse(bytes);
      FNatural = QSizeF(renderer->defaultSize()) * kPixelToPoint;
      return;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The dimensions are asked for ahead of the decoding, so an oversized picture is refused
    // before its pixels are read.
    const QSize size = reader.size();
    const std::int64_t pixels = static_cast<std::int64_t>(size.width()) * size.height();
    // At four bytes a pixel the byte limit is reached first, at 8388608 pixels: 4000 x 3000 needs
    // 48000000 bytes and is refused, while a scene of 2720 x 1920 passes. The product is formed in
    // 64 bits so that it cannot overflow.
    if (!size.isValid() || pixels > kMaxPixels || pixels * 4 > kMaxDecodedBytes) {
      LogPrint("Print: a picture is unreadable or larger than 16 Mpx / 32 MiB; an empty frame is drawn");
      FBroken = true;
      return;
    }
    QImage image = reader.read();
    if (image.isNull()) {
      LogPrint("Print: a picture cannot be decoded; an empty frame is drawn");
      FBroken = true;
      return;
    }
    // The picture takes a round trip through JPEG, so the loss of that quality is in the pixels
    // handed to the writer. If encoding or decoding fails, the picture stays as it was read; a
    // quality outside 1 to 100, such as the default 0, skips the step.
    if (aJpegQuality >= 1 && aJpegQuality <= 100) {
      QByteArray jpeg;
      QBuffer out(&jpeg);
      out.open(QIODevice::WriteOnly);
      if (image.convertToFormat(QImage::Format_RGB32).save(&out, "JPG", aJpegQuality)) {
        QImage lossy;
        if (lossy.loadFromData(jpeg, "JPG")) image = lossy;
      }
    }
    // This format has no alpha channel, so what is painted later carries no transparency.
    FImage = std::make_shared<QImage>(image.convertToFormat(QImage::Format_RGB32));
    FNatural = QSizeF(image.size()) * kPixelToPoint;
  }

  // True for a broken picture as well as for an absent one; Broken tells the two apart.
  bool Empty() const { return !FSvg && !FImage; }
  bool Broken() const { return FBroken; }
  QSizeF Natural() const { return FNatural; }
  /// The natural size, scaled down (aspect kept) to fit aMax.
  QSizeF Fitted(QSizeF aMax) const {
    // Without a natural size there is no aspect to keep, so the whole box is returned. Callers
    // that want no room for an empty picture have to check Empty themselves.
    if (FNatural.isEmpty()) return aMax;
    QSizeF size = FNatural;
    // Small pictures are not enlarged. A bitmap of 400 x 200 pixels is 300 x 150 points; in a box
    // of 140 x 110 it becomes 140 x 70, while in one of 400 x 300 it stays as it is.
    if (size.width() > aMax.width() || size.height() > aMax.height()) size.scale(aMax, Qt::KeepAspectRatio);
    return size;
  }

  /// Paints into the rectangle, aspect kept, centred vertically, left aligned.
  void Paint(QPainter& aPainter, const QRectF& aRect) const {
    // A picture that failed to decode shows as a thin grey frame, so the reader of the report sees
    // that something belongs there.
    if (Empty()) {
      if (FBroken) {
        aPainter.save();
        aPainter.setPen(QPen(QColor(160, 160, 160), 0.5));
        aPainter.setBrush(Qt::NoBrush);
        aPainter.drawRect(aRect);
        aPainter.restore();
      }
      return;
    }
    QSizeF size = FNatural.isEmpty() ? aRect.size() : FNatural;
    // Unlike Fitted, this enlarges too. A natural size of 60 x 30 in a rectangle of 100 x 40 is
    // painted 80 x 40; in one of 60 x 40 it stays 60 x 30 and starts 5 points lower.
    size.scale(aRect.size(), Qt::KeepAspectRatio);
    const QRectF target(aRect.left(), aRect.top() + (aRect.height() - size.height()) / 2, size.width(), size.height());
    // The parsed formula comes first because it yields text in the PDF, then the plain SVG
    // renderer, then the bitmap; after the check above at least one of the last two is set.
    if (FFormula) FFormula->Paint(aPainter, target);
    else if (FSvg) FSvg->render(&aPainter, target);
    else aPainter.drawImage(target, *FImage);
  }

 private:
  std::shared_ptr<QSvgRenderer> FSvg;
  std::shared_ptr<const TSvgFormula> FFormula;
  std::shared_ptr<QImage> FImage;
  QSizeF FNatural;
  // Set when there were bytes that could not be shown; it separates a failure from a picture that
  // was left out.
  bool FBroken = false;
};

using TPicturePtr = std::shared_ptr<TPictureBox>;

// Pictures of subreports get the image-quality option here. The logos of the page frame are built
// directly and keep the default quality.
TPicturePtr MakePicture(const TValue* aValue, const TLayoutContext& aContext) {
  return std::make_shared<TPictureBox>(aValue, aContext.Options.ImageQuality);
}

// Null stands for both an unknown field and a row without a value. The pointer leads into the
// subreport, so it must not be kept beyond it.
const TValue* FieldValue(const TSubReport& aSub, const std::string& aField, int aRow) {
  const TField* field = aSub.FindField(aField);
  if (!field) return nullptr;
  auto it = field->Rows.find(aRow);
  return it == field->Rows.end() ? nullptr : &it->second;
}

// A missing static and one that holds a picture both read as empty text, so templates need no
// check of their own.
std::string StaticText(const TSubReport& aSub, const std::string& aName) {
  const TValue* value = aSub.Static(aName);
  return value && !value->IsPicture ? value->Text : std::string();
}

// --- tables ----------------------------------------------------------------------------------

/// One cell: a text or a picture of a given box size.
struct TCell {
  TTextPtr Text;
  TPicturePtr Picture;
  QSizeF PictureBox;
  // Text and picture start at the same top edge, so the taller one counts, not the sum. An empty
  // picture is left out because Fitted gives it the whole box, which would blow up the row.
  double Height() const {
    return std::max(Text ? Text->Height() : 0.0, Picture && !Picture->Empty() ? PictureBox.height() : 0.0);
  }
};

struct TColumn {
  double Width;
  Qt::Alignment Align = Qt::AlignLeft;
};

// Rows are styled by listing the flags in this order, so {true, false, true} is a shaded head
// without a line; a new flag belongs at the end.
struct TRowStyle {
  bool Shaded = false;
  bool Rule = false;  // a line under the row
  bool Head = false;  // heads the rows after it: repeated when they go on to a new page
};

/// A table of rows of cells: one block, or one a row (Blocks) to be split between pages.
class TTableBuilder {
 public:
  TTableBuilder(const TLayoutContext& aContext, std::vector<TColumn> aColumns)
      : FContext(aContext), FColumns(std::move(aColumns)) {}

  // Empty text makes a cell without a layout. The column index gives the width and alignment, so
  // it has to be the position the cell will have in its row.
  TCell Text(std::size_t aColumn, const std::string& aText, const QFont& aFont) const {
    TCell cell;
    if (!aText.empty())
      cell.Text = MakeText(FContext, aText, aFont, FColumns[aColumn].Width - 2 * kPadding, FColumns[aColumn].Align);
    return cell;
  }
  TCell Picture(std::size_t aColumn, const TValue* aValue, QSizeF aMaxBox) const {
    TCell cell;
    cell.Picture = MakePicture(aValue, FContext);
    // The box is narrowed to the column before the picture is fitted. The input formula box of 120
    // x 24 pixels is 90 x 18 points and fits its column of about 113 points, so it is not narrowed
    // there.
    aMaxBox.setWidth(std::min(aMaxBox.width(), FColumns[aColumn].Width - 2 * kPadding));
    cell.PictureBox = cell.Picture->Broken() ? aMaxBox : cell.Picture->Fitted(aMaxBox);
    return cell;
  }
  // The height is fixed when the row is added. A row of blank cells is still 5 points high, the
  // padding alone.
  void AddRow(std::vector<TCell> aCells, TRowStyle aStyle = {}) {
    double height = 0;
    for (const TCell& cell : aCells) height = std::max(height, cell.Height());
    FRows.push_back({std::move(aCells), aStyle, height + 2 * kPadding});
  }
  bool Empty() const { return FRows.empty(); }

  /// The whole table as one block.
  TBlock Build() const { return Build(0, FRows.size(), 4); }

  /// One block a row, so that a table that does not fit goes on on the next page; a head row
  /// stays with the row after it and stands again above the rows it heads on a new page.
  std::vector<TBlock> Blocks() const {
    // For rows H1, a, b, H2, c the blocks of a and b carry H1 as their head and c carries H2: a
    // new head replaces the one before it.
    std::vector<TBlock> blocks;
    std::shared_ptr<const TBlock> head;
    for (std::size_t i = 0; i < FRows.size(); ++i) {
      // The last row's block carries the 4 points below the table, so the blocks together are as
      // high as the table built in one piece.
      TBlock block = Build(i, i + 1, i + 1 == FRows.size() ? 4 : 0);
      if (FRows[i].Style.Head) {
        head = std::make_shared<const TBlock>(block);
        // A head in the last row has nothing to stay with; tying it to the next block would bind
        // it to whatever follows the table.
        block.KeepWithNext = i + 1 < FRows.size();
      } else {
        block.Head = head;
      }
      blocks.push_back(std::move(block));
    }
    return blocks;
  }

 private:
  TBlock Build(std::size_t aBegin, std::size_t aEnd, double aSpaceBelow) const {
    TBlock block;
    // The rows are copied into the paint function because the builder is gone when the page is
    // painted. The copies share their texts and pictures, so this is cheap.
    const std::vector<TRow> rows(FRows.begin() + static_cast<std::ptrdiff_t>(aBegin),
                                 FRows.begin() + static_cast<std::ptrdiff_t>(aEnd));
    for (const TRow& row : rows) block.Height += row.Height;
    block.Height += aSpaceBelow;
    block.Paint = [rows, columns = FColumns](QPainter& aPainter, const QRectF& aRect) {
      double y = aRect.top();
      for (const TRow& row : rows) {
        double x = aRect.left();
        // The full table width is summed from the columns, not the cells, so shading and line span
        // the table even under a group title that has a single cell.
        double width = 0;
        for (const TColumn& column : columns) width += column.Width;
        if (row.Style.Shaded) aPainter.fillRect(QRectF(x, y, width, row.Height), QColor(235, 235, 235));
        // A row may have fewer cells than there are columns; cells beyond the last column are not
        // painted.
        for (std::size_t c = 0; c < row.Cells.size() && c < columns.size(); ++c) {
          const TCell& cell = row.Cells[c];
          const QRectF box(x + kPadding, y + kPadding, columns[c].Width - 2 * kPadding, row.Height - 2 * kPadding);
          if (cell.Picture) {
            // A head stands where its column's values stand.
            double left = box.left();
            // Texts align themselves inside their own layout; a picture has to be moved here. With
            // right alignment a box 60 wide in a cell ending at x 200 starts at 140.
            if (columns[c].Align & Qt::AlignRight) left = box.right() - cell.PictureBox.width();
            else if (columns[c].Align & Qt::AlignHCenter) left = box.center().x() - cell.PictureBox.width() / 2;
            cell.Picture->Paint(aPainter, QRectF(QPointF(left, box.top()), cell.PictureBox));
          }
          if (cell.Text) cell.Text->Paint(aPainter, box.topLeft());
          x += columns[c].Width;
        }
        if (row.Style.Rule) {
          aPainter.save();
          aPainter.setPen(QPen(QColor(120, 120, 120), 0.5));
          aPainter.drawLine(QPointF(aRect.left(), y + row.Height), QPointF(aRect.left() + width, y + row.Height));
          aPainter.restore();
        }
        y += row.Height;
      }
    };
    return block;
  }

  struct TRow {
    std::vector<TCell> Cells;
    TRowStyle Style;
    double Height;
  };
  // Held by reference: the context has to outlive the builder, though not the blocks it returns.
  const TLayoutContext& FContext;
  std::vector<TColumn> FColumns;
  std::vector<TRow> FRows;
};

// The space above is part of the block and the text is painted below it, so Paginate has to know
// nothing about gaps between blocks.
TBlock TextBlock(TTextPtr aText, double aSpaceAbove, double aSpaceBelow, bool aKeepWithNext,
                 QColor aColor = Qt::black) {
  TBlock block;
  block.Height = aSpaceAbove + aText->Height() + aSpaceBelow;
  block.KeepWithNext = aKeepWithNext;
  block.Paint = [aText, aSpaceAbove, aColor](QPainter& aPainter, const QRectF& aRect) {
    aPainter.save();
    aPainter.setPen(aColor);
    aText->Paint(aPainter, QPointF(aRect.left(), aRect.top() + aSpaceAbove));
    aPainter.restore();
  };
  return block;
}

// Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255. The cast to unsigned
// keeps the shifts free of a sign, and the top byte is ignored.
QColor FromBGR(std::int32_t aColor) {
  const auto value = static_cast<std::uint32_t>(aColor);
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// --- the templates -----------------------------------------------------------------------------

using TTemplate = std::vector<TBlock> (*)(const TSubReport&, const TLayoutContext&);

std::vector<TBlock> LayoutH1(const TSubReport& aSub, const TLayoutContext& aContext) {
  auto text = MakeText(aContext, StaticText(aSub, "H1_Text"), Font(11, true), aContext.Width - 8);
  TBlock block;
  // The bar is at least 18 points high and grows with wrapped text: a text height of 26 gives a
  // bar of 31 and, with 8 points above and 4 below, a block of 43.
  const double band = std::max(18.0, text->Height() + 5);
  block.Height = 8 + band + 4;
  // A headline must not stand alone at the foot of a page, so it moves on together with the block
  // after it.
  block.KeepWithNext = true;
  const QColor color = FromBGR(aContext.Options.HeadlineBGColor);
  block.Paint = [text, band, color](QPainter& aPainter, const QRectF& aRect) {
    const QRectF bar(aRect.left(), aRect.top() + 8, aRect.width(), band);
    aPainter.fillRect(bar, color);
    text->Paint(aPainter, QPointF(bar.left() + 4, bar.top() + (band - text->Height()) / 2));
  };
  return {block};
}

// The gap is larger above than below, so the title reads as part of what follows; the last
// argument ties it to that block.
std::vector<TBlock> LayoutH2(const TSubReport& aSub, const TLayoutContext& aContext) {
  return {TextBlock(MakeText(aContext, StaticText(aSub, "H2_Text"), Font(10, true), aContext.Width), 6, 3, true)};
}

std::vector<TBlock> LayoutFormel(const TSubReport& aSub, const TLayoutContext& aContext) {
  auto picture = MakePicture(aSub.Static("Formel_Bild"), aContext);
  // An undecodable formula has no size of its own; it gets a small frame of 120 x 20 points.
  // Others shrink to the body width and 300 points of height.
  const QSizeF size = picture->Broken() ? QSizeF(120, 20) : picture->Fitted(QSizeF(aContext.Width, 300));
  TBlock block;
  block.Height = size.height() + 6;
  block.KeepWithNext = true;
  block.Paint = [picture, size](QPainter& aPainter, const QRectF& aRect) {
    picture->Paint(aPainter, QRectF(aRect.left() + 10, aRect.top() + 3, size.width(), size.height()));
  };
  return {block};
}

// Template picture sizes (pixels at 96 dpi) of the tables' formula columns and the scene.
constexpr QSize kInputFormulaSize(120, 24), kHorFormulaSize(72, 24), kSceneSize(680, 480);

// The four columns are label, formula, value and unit; their shares add up to the full width. The
// value is right aligned so that it ends next to its unit.
std::vector<TBlock> LayoutEingabewerte(const TSubReport& aSub, const TLayoutContext& aContext) {
  const double w = aContext.Width;
  TTableBuilder table(aContext, {{w * 0.40}, {w * 0.22}, {w * 0.18, Qt::AlignRight}, {w * 0.20}});
  const QSizeF formulaBox = QSizeF(kInputFormulaSize) * kPixelToPoint;
  std::string group;
  const QFont font = Font(9);
  for (const std::int32_t row : aSub.RowIndices()) {
    // The group header stands once above the rows that share it.
    const std::string header = aSub.Text("Eingabewerte_Header", row);
    // Only a change of header opens a group: the headers A, empty, A, B give two title rows, one
    // for A and one for B, and the row without a header stays under A.
    if (!header.empty() && header != group) {
      table.AddRow({table.Text(0, header, Font(9, true))}, {true, false, true});
      group = header;
    }
    table.AddRow({table.Text(0, aSub.Text("Eingabewerte_Label", row), font),
                  table.Picture(1, FieldValue(aSub, "EingabeWerte_Formel", row), formulaBox),
                  table.Text(2, aSub.Text("Eingabewerte_Wert", row), font),
                  table.Text(3, aSub.Text("Eingabewerte_Einheit", row), font)},
                 {false, true});
  }
  if (table.Empty()) return {};
  return table.Blocks();
}

std::vector<TBlock> LayoutEingabewerteHor(const TSubReport& aSub, const TLayoutContext& aContext) {
  const double half = aContext.Width / 2;
  std::vector<TColumn> columns;
  // Five columns a side, ten in all, and the shares of one side add up to 1. The share 0.18 occurs
  // twice, so the position picks the column to align right: index 2 holds the value, index 4 the
  // extra text.
  for (int side = 0; side < 2; ++side)
    for (double share : {0.30, 0.22, 0.18, 0.12, 0.18})
      columns.push_back({half * share, share == 0.18 && columns.size() % 5 == 2 ? Qt::AlignRight : Qt::AlignLeft});
  TTableBuilder table(aContext, columns);
  const QFont font = Font(8.5);
  const QSizeF formulaBox = QSizeF(kHorFormulaSize) * kPixelToPoint;
  const std::string left = StaticText(aSub, "EingabewerteHor_UeberschriftLinks");
  const std::string right = StaticText(aSub, "EingabewerteHor_UeberschriftRechts");
  // One heading is enough for a head row. The right one is the sixth cell, so it starts where the
  // right half starts; the four blank cells between them keep that position.
  if (!left.empty() || !right.empty()) {
    TCell leftHead = table.Text(0, left, Font(9, true));
    TCell rightHead = table.Text(5, right, Font(9, true));
    table.AddRow({leftHead, {}, {}, {}, {}, rightHead}, {true, false, true});
  }
  static const char* const kSides[2] = {"Links", "Rechts"};
  for (const std::int32_t row : aSub.RowIndices()) {
    std::vector<TCell> cells;
    for (int side = 0; side < 2; ++side) {
      const std::string s = kSides[side];
      // First column of the side: 0 for the left, 5 for the right. The five cells pushed below
      // must keep the order of the columns.
      const std::size_t c = side * 5;
      cells.push_back(table.Text(c, aSub.Text("EingabewerteHor_Label" + s, row), font));
      // This field is spelled with a capital W inside the word, unlike the others of the template;
      // kPictureSizes uses the same spelling.
      cells.push_back(table.Picture(c + 1, FieldValue(aSub, "EingabeWerteHor_Formel" + s, row), formulaBox));
      cells.push_back(table.Text(c + 2, aSub.Text("EingabewerteHor_Wert" + s, row), font));
      cells.push_back(table.Text(c + 3, aSub.Text("EingabewerteHor_Einheit" + s, row), font));
      cells.push_back(table.Text(c + 4, aSub.Text("EingabewerteHor_WertText" + s, row), font));
    }
    table.AddRow(std::move(cells), {false, true});
  }
  if (table.Empty()) return {};
  return table.Blocks();
}

std::vector<TBlock> LayoutNachweisTabelle(const TSubReport& aSub, const TLayoutContext& aContext) {
  std::vector<TColumn> columns(6, TColumn{aContext.Width / 6, Qt::AlignRight});
  TTableBuilder table(aContext, columns);
  std::vector<TCell> heads;
  // The head row appears when at least one of the six symbols was sent. A missing one still adds
  // an empty cell, so the later symbols stay above their own columns.
  bool hasHead = false;
  for (int c = 1; c <= 6; ++c) {
    const TValue* head = aSub.Static("NachweisTabelle_HeadFormelzeichen" + std::to_string(c));
    hasHead = hasHead || head;
    heads.push_back(table.Picture(c - 1, head, QSizeF(columns[0].Width - 2 * kPadding, 40)));
  }
  if (hasHead) table.AddRow(std::move(heads), {true, true, true});
  for (const std::int32_t row : aSub.RowIndices()) {
    std::vector<TCell> cells;
    for (int c = 1; c <= 6; ++c)
      cells.push_back(table.Text(c - 1, aSub.Text("NachweisTabelle_Wert" + std::to_string(c), row), Font(9)));
    table.AddRow(std::move(cells), {false, true});
  }
  if (table.Empty()) return {};
  return table.Blocks();
}

/// Text in paragraphs split at line ends, one block each.
std::vector<TBlock> Paragraphs(const TLayoutContext& aContext, const std::string& aText, const QFont& aFont) {
  std::vector<TBlock> blocks;
  // The lines are views into aText, so each is copied into its own text before the block outlives
  // them. Separate blocks let a long text go on to the next page between two lines.
  for (std::string_view line : SplitLines(aText))
    blocks.push_back(TextBlock(MakeText(aContext, std::string(line), aFont, aContext.Width), 0, 3, false));
  return blocks;
}

std::vector<TBlock> LayoutHinweise(const TSubReport& aSub, const TLayoutContext& aContext) {
  std::vector<TBlock> blocks;
  for (const std::int32_t row : aSub.RowIndices())
    for (TBlock& block : Paragraphs(aContext, aSub.Text("Hinweise_Text", row), Font(9)))
      blocks.push_back(std::move(block));
  return blocks;
}

// Shared by the two results below, which differ in text and colour only.
std::vector<TBlock> Verdict(const std::string& aText, const TLayoutContext& aContext, QColor aColor) {
  return {TextBlock(MakeText(aContext, aText, Font(10, true), aContext.Width), 6, 6, false, aColor)};
}

std::vector<TBlock> LayoutNachweisOk(const TSubReport& aSub, const TLayoutContext& aContext) {
  return Verdict(StaticText(aSub, "NachweisOk_Label"), aContext, QColor(0, 120, 0));
}

std::vector<TBlock> LayoutNachweisNichtOk(const TSubReport& aSub, const TLayoutContext& aContext) {
  return Verdict(StaticText(aSub, "NachweisNichtOk_Label"), aContext, QColor(190, 0, 0));
}

// The block has no height and no paint function; Paginate acts on the flag and puts it on no page.
std::vector<TBlock> LayoutPageBreak(const TSubReport&, const TLayoutContext&) {
  TBlock block;
  block.PageBreak = true;
  return {block};
}

std::vector<TBlock> LayoutDisclaimer(const TSubReport& aSub, const TLayoutContext& aContext) {
  std::vector<TBlock> blocks;
  for (const TRtfParagraph& paragraph : ReadRtf(StaticText(aSub, "Disclaimer_RTF"))) {
    QString text;
    std::vector<TText::TRange> ranges;
    for (const TRtfRun& run : paragraph) {
      const QString part = Q(run.Text);
      // The start is the length of the text so far, so it is taken before the run is appended.
      // Runs "Note " and "text" give the ranges 0 to 5 and 5 to 9 of one paragraph, which then
      // wraps as a whole.
      ranges.push_back({static_cast<int>(text.size()), static_cast<int>(part.size()), run.Bold, run.Italic});
      text += part;
    }
    // Paragraphs of blanks only are dropped and leave no gap behind.
    if (text.trimmed().isEmpty()) continue;
    auto layout = std::make_shared<TText>(text, Font(7.5), aContext.Width, aContext.Device, Qt::AlignLeft, ranges);
    blocks.push_back(TextBlock(layout, 0, 2, false, QColor(60, 60, 60)));
  }
  return blocks;
}

std::vector<TBlock> LayoutProduktInfo(const TSubReport& aSub, const TLayoutContext& aContext) {
  std::vector<TBlock> blocks;
  const std::string title = StaticText(aSub, "ProduktInfo_Titel");
  if (!title.empty()) blocks.push_back(TextBlock(MakeText(aContext, title, Font(10, true), aContext.Width), 4, 2, true));
  // Labels pair with the value of the same name without "Label"; a later label of the same
  // name replaces the earlier one's text.
  std::vector<std::pair<std::string, std::string>> rows;
  for (const auto& [key, value] : aSub.Statics) {
    constexpr std::string_view kSuffix = "Label";
    // A key that is just "Label" is skipped too, since no value name would be left. "XLabel" pairs
    // with the value "X".
    if (key.size() <= kSuffix.size() || key.compare(key.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
      continue;
    const std::string valueName = key.substr(0, key.size() - kSuffix.size());
    auto same = std::find_if(rows.begin(), rows.end(), [&](const auto& aRow) { return aRow.first == valueName; });
    // The text is replaced in place, so the row keeps the position of its first label.
    if (same != rows.end()) same->second = value.Text;
    else rows.emplace_back(valueName, value.Text);
  }
  const TValue* pictureValue = aSub.Static("ProduktInfo_Bild");
  // The picture's column is 150 points, a gap of 10 and at most 140 of picture; without a picture
  // the table has the full width.
  const double pictureWidth = pictureValue ? 150 : 0;
  const double tableWidth = aContext.Width - pictureWidth;
  TTableBuilder table(aContext, {{tableWidth * 0.5}, {tableWidth * 0.5}});
  for (const auto& [valueName, label] : rows) {
    const std::string value = StaticText(aSub, valueName);
    table.AddRow({table.Text(0, label, Font(9)), table.Text(1, value, Font(9, true))}, {false, true});
  }
  // The table stays in one block because the picture stands beside it as a whole. Without rows the
  // block has no paint function, which the code below relies on.
  TBlock body = table.Empty() ? TBlock{} : table.Build();
  if (pictureValue) {
    auto picture = MakePicture(pictureValue, aContext);
    const QSizeF size = picture->Broken() ? QSizeF(140, 100) : picture->Fitted(QSizeF(140, 110));
    const double tableHeight = body.Height;
    auto paintTable = body.Paint;
    // Table and picture stand side by side, so the higher one decides: a table of 60 beside a
    // picture of 100 gives 104.
    body.Height = std::max(tableHeight, size.height() + 4);
    body.Paint = [paintTable, picture, size, tableWidth](QPainter& aPainter, const QRectF& aRect) {
      if (paintTable) paintTable(aPainter, aRect);
      picture->Paint(aPainter, QRectF(aRect.left() + tableWidth + 10, aRect.top() + 2, size.width(), size.height()));
    };
  }
  // Without rows and without a picture there is nothing to paint and no block is added.
  if (body.Paint) blocks.push_back(std::move(body));
  return blocks;
}

std::vector<TBlock> LayoutProjektdaten(const TSubReport& aSub, const TLayoutContext& aContext) {
  if (!aContext.Options.PrintProjectInfo) return {};
  // The rows of one title form one table under it, as the input tables do; a field left
  // empty says nothing and is left out.
  std::vector<TBlock> blocks;
  std::optional<TTableBuilder> table;
  std::string group;
  // Hands over the rows collected so far and drops the builder, so the next row opens a new table.
  // It has to run before any other block is added, or the rows would end up behind it.
  const auto closeGroup = [&] {
    if (table && !table->Empty())
      for (TBlock& block : table->Blocks()) blocks.push_back(std::move(block));
    table.reset();
  };
  for (const std::int32_t row : aSub.RowIndices()) {
    const std::string title = aSub.Text("Projektdaten_Title", row);
    const std::string label = aSub.Text("Projektdaten_Label", row);
    const std::string memo = aSub.Text("Projektdaten_Memo", row);
    const std::string bigMemo = aSub.Text("Projektdaten_BigMemo", row);
    // A row without a label passes even when it has no text, since its title alone may open a
    // group.
    if (!label.empty() && memo.empty() && bigMemo.empty()) continue;
    // A table is also missing after a long text has closed it, so a further row of the same title
    // starts a new table with that title again.
    if (!table || title != group) {
      closeGroup();
      group = title;
      table.emplace(aContext, std::vector<TColumn>{{aContext.Width * 0.35}, {aContext.Width * 0.65}});
      if (!title.empty()) table->AddRow({table->Text(0, title, Font(9, true))}, {true, false, true});
    }
    if (!label.empty() || !memo.empty())
      table->AddRow({table->Text(0, label, Font(9)), table->Text(1, memo, Font(9))}, {false, true});
    // Long texts take the full body width below the table instead of its right column, and as
    // paragraphs they can be split between pages.
    if (!bigMemo.empty()) {
      closeGroup();
      if (!blocks.empty()) blocks.back().KeepWithNext = true;  // the title with the text below
      for (TBlock& block : Paragraphs(aContext, bigMemo, Font(9))) blocks.push_back(std::move(block));
    }
  }
  // The last group has no following title to close it.
  closeGroup();
  return blocks;
}

std::vector<TBlock> LayoutSchnittkraefte(const TSubReport& aSub, const TLayoutContext& aContext) {
  const double w = aContext.Width / 3;
  TTableBuilder table(aContext, {{w}, {w, Qt::AlignRight}, {w, Qt::AlignRight}});
  // The head row is added without a check, so this table is not empty even when there are no rows.
  table.AddRow({table.Text(0, StaticText(aSub, "Schnittkraefte_AnchorHeader"), Font(9, true)),
                table.Text(1, StaticText(aSub, "Schnittkraefte_NormalKraftHeader"), Font(9, true)),
                table.Text(2, StaticText(aSub, "Schnittkraefte_QuerkraftHeader"), Font(9, true))},
               {true, true, true});
  for (const std::int32_t row : aSub.RowIndices())
    table.AddRow({table.Text(0, aSub.Text("Schnittkraefte_Anchor", row), Font(9)),
                  table.Text(1, aSub.Text("Schnittkraefte_Normalkraft", row), Font(9)),
                  table.Text(2, aSub.Text("Schnittkraefte_Querkraft", row), Font(9))},
                 {false, true});
  return table.Blocks();
}

std::vector<TBlock> LayoutBild(const TSubReport& aSub, const TLayoutContext& aContext) {
  const TValue* value = aSub.Static("Bild_Bild");
  if (!value) return {};
  auto picture = MakePicture(value, aContext);
  // The scene is sent at four times the template size; it is drawn at the template size.
  QSizeF size = QSizeF(kSceneSize) * kPixelToPoint;
  // The scale enlarges as well as shrinks: 680 x 480 pixels are 510 x 360 points and grow to the
  // body width of 515.28, about 363.7 high. The limit of 20 below the body height leaves room for
  // the 8 points added to the block.
  size.scale(QSizeF(aContext.Width, kBodyBottom - kBodyTop - 20), Qt::KeepAspectRatio);
  TBlock block;
  block.Height = size.height() + 8;
  block.Paint = [picture, size](QPainter& aPainter, const QRectF& aRect) {
    const QRectF target(aRect.left() + (aRect.width() - size.width()) / 2, aRect.top() + 4, size.width(), size.height());
    // The size does not depend on the picture, so a scene that cannot be shown leaves a frame of
    // the same size and the paging stays the same.
    if (picture->Empty()) {
      aPainter.save();
      aPainter.setPen(QPen(QColor(160, 160, 160), 0.5));
      aPainter.drawRect(target);
      aPainter.restore();
    } else {
      picture->Paint(aPainter, target);
    }
  };
  return {block};
}

/// Whatever has no template: its statics and its rows as label and value.
std::vector<TBlock> LayoutGeneric(const TSubReport& aSub, const TLayoutContext& aContext) {
  TTableBuilder table(aContext, {{aContext.Width * 0.4}, {aContext.Width * 0.6}});
  auto addValue = [&](const std::string& aLabel, const TValue& aValue) {
    if (aValue.IsPicture) table.AddRow({table.Text(0, aLabel, Font(9)), table.Picture(1, &aValue, QSizeF(200, 150))});
    else table.AddRow({table.Text(0, aLabel, Font(9)), table.Text(1, aValue.Text, Font(9))});
  };
  // Statics come first, then the fields one after another with their rows; rows of one field
  // repeat its name as the label.
  for (const auto& [key, value] : aSub.Statics) addValue(key, value);
  for (const TField& field : aSub.Fields)
    for (const auto& [row, value] : field.Rows) addValue(field.Name, value);
  if (table.Empty()) return {};
  return table.Blocks();
}

struct TTemplateEntry {
  const char* Name;
  TTemplate Layout;
};

// Names are compared exactly, and a subreport not listed here is drawn by LayoutGeneric. A new
// template needs an entry here to be used.
const TTemplateEntry kTemplates[] = {
    {"SubReport_H1", LayoutH1},
    {"SubReport_H2", LayoutH2},
    {"SubReport_Formel", LayoutFormel},
    {"SubReport_Eingabewerte", LayoutEingabewerte},
    {"SubReport_EingabewerteHor", LayoutEingabewerteHor},
    {"SubReport_Hinweise", LayoutHinweise},
    {"SubReport_NachweisOk", LayoutNachweisOk},
    {"SubReport_NachweisNichtOk", LayoutNachweisNichtOk},
    {"SubReport_NachweisTabelle", LayoutNachweisTabelle},
    {"SubReport_PageBreak", LayoutPageBreak},
    {"SubReport_Disclaimer", LayoutDisclaimer},
    {"SubReport_ProduktInfo", LayoutProduktInfo},
    {"SubReport_Projektdaten", LayoutProjektdaten},
    {"SubReport_Schnittkraefte", LayoutSchnittkraefte},
    {"SubReport_Bild", LayoutBild},
};

struct TPictureSizeEntry {
  const char* Module;
  const char* Picture;
  QSize Size;
};

// Sizes in pixels, taken from the constants the layouts draw with, so a caller that asks for a
// size gets the one used on the page.
const TPictureSizeEntry kPictureSizes[] = {
    {"Common", "Bild_Bild", kSceneSize},
    {"Common", "EingabeWerte_Formel", kInputFormulaSize},
    {"Common", "EingabeWerteHor_FormelLinks", kHorFormulaSize},
    {"Common", "EingabeWerteHor_FormelRechts", kHorFormulaSize},
};

// --- the page frame ----------------------------------------------------------------------------

std::string Component(const TStaticValues& aValues, const std::string& aName) {
  // A missing component reads as empty text, which has no height, so the page frame simply leaves
  // it blank.
  const TValue* value = FindComponent(aValues, "Master", aName);
  return value && !value->IsPicture ? value->Text : std::string();
}

void PaintHeader(QPainter& aPainter, const TReportInput& aInput, QPaintDevice* aDevice) {
  const TStaticValues& values = aInput.StaticValues;
  const double top = kHeaderTop;
  if (const TValue* logo = FindComponent(values, "Master", "Header_Logo")) {
    TPictureBox picture(logo);
    // The logo is moved left by its fitted width, so its right edge stands on the margin whatever
    // its shape.
    const QSizeF size = picture.Fitted(QSizeF(140, 40));
    picture.Paint(aPainter, QRectF(kPageWidth - kMargin - size.width(), top, size.width(), size.height()));
  }
  const double labelWidth = 85, valueWidth = 190;
  const std::pair<const char*, const char*> rows[] = {{"Header_ProjektLabel", "Header_Projekt"},
                                                      {"Header_ProjektnummerLabel", "Header_Projektnummer"},
                                                      {"Header_BearbeiterLabel", "Header_Bearbeiter"}};
  double y = top;
  for (const auto& [label, value] : rows) {
    TText labelText(Q(Component(values, label)), Font(8), labelWidth, aDevice);
    TText valueText(Q(Component(values, value)), Font(8, true), valueWidth, aDevice);
    labelText.Paint(aPainter, QPointF(kMargin, y));
    valueText.Paint(aPainter, QPointF(kMargin + labelWidth, y));
    // A long project name wraps and pushes the rows below it down; 11 points is the least, so
    // blank rows keep their place.
    y += std::max({labelText.Height(), valueText.Height(), 11.0});
  }
  const double rightX = kMargin + labelWidth + valueWidth + 10;
  TText date(Q(Component(values, "Header_Date")), Font(8), 110, aDevice);
  TText version(Q(Component(values, "Header_Version")), Font(8), 110, aDevice);
  date.Paint(aPainter, QPointF(rightX, top));
  version.Paint(aPainter, QPointF(rightX, top + 11));
  TText description(Q(Component(values, "Header_Beschreibung")), Font(8, false, true), kBodyWidth, aDevice);
  // The description starts at y 74 or, when the rows above need more room, 2 points below them.
  description.Paint(aPainter, QPointF(kMargin, std::max(y, top + 44) + 2));
  aPainter.save();
  aPainter.setPen(QPen(QColor(120, 120, 120), 0.6));
  aPainter.drawLine(QPointF(kMargin, top + kHeaderHeight), QPointF(kPageWidth - kMargin, top + kHeaderHeight));
  aPainter.restore();
}

void PaintFooter(QPainter& aPainter, const TReportInput& aInput, QPaintDevice* aDevice, const std::string& aPageText,
                 bool aContactLines) {
  const TStaticValues& values = aInput.StaticValues;
  const double top = kPageHeight - kFooterHeight;
  aPainter.save();
  aPainter.setPen(QPen(QColor(120, 120, 120), 0.6));
  aPainter.drawLine(QPointF(kMargin, top), QPointF(kPageWidth - kMargin, top));
  aPainter.restore();
  double x = kMargin;
  if (const TValue* logo = FindComponent(values, "Master", "Footer_Logo")) {
    TPictureBox picture(logo);
    const QSizeF size = picture.Fitted(QSizeF(80, 28));
    picture.Paint(aPainter, QRectF(x, top + 4, size.width(), size.height()));
    // Contact lines start behind the logo, or at the margin when there is none.
    x += size.width() + 8;
  }
  // Only the contact lines depend on this flag; line, logo and page number are painted regardless.
  if (aContactLines) {
    // The short footer (master report 3) sends four lines; the long one seven.
    static const char* const kLong[] = {"Footer_CompanyName", "Footer_Adress1",   "Footer_Adress2", "Footer_PhoneNumber",
                                        "Footer_FaxNumber",   "Footer_Email",     "Footer_Website"};
    static const char* const kShort[] = {"Footer_CompanyName", "Footer_Adress1", "Footer_Email", "Footer_Website"};
    std::vector<std::string> lines;
    if (aInput.MasterReportID == 3)
      for (const char* name : kShort) lines.push_back(Component(values, name));
    else
      for (const char* name : kLong) lines.push_back(Component(values, name));
    std::string first, second;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].empty()) continue;
      // The position in the name list decides the line, not the count of filled entries. In the
      // long footer name and both addresses go first and the rest second; in the short one only
      // the website goes second.
      std::string& target = i < 3 ? first : second;
      target += (target.empty() ? "" : "  |  ") + lines[i];
    }
    // The 60 points left free at the right belong to the page number, so the texts cannot run into
    // it.
    TText firstLine(Q(first), Font(7), kPageWidth - kMargin - x - 60, aDevice);
    TText secondLine(Q(second), Font(7), kPageWidth - kMargin - x - 60, aDevice);
    firstLine.Paint(aPainter, QPointF(x, top + 5));
    // If the first line wraps, the second moves down by its real height.
    secondLine.Paint(aPainter, QPointF(x, top + 5 + std::max(firstLine.Height(), 9.0)));
  }
  if (!aPageText.empty()) {
    TText page(Q(aPageText), Font(8), 60, aDevice, Qt::AlignRight);
    page.Paint(aPainter, QPointF(kPageWidth - kMargin - 60, top + 5));
  }
}

void PaintTitlePage(QPainter& aPainter, const TReportInput& aInput, QPaintDevice* aDevice) {
  const TStaticValues& values = aInput.StaticValues;
  if (const TValue* logo = FindComponent(values, "Master", "Header_Logo")) {
    TPictureBox picture(logo);
    const QSizeF size = picture.Fitted(QSizeF(220, 80));
    picture.Paint(aPainter, QRectF(kPageWidth - kMargin - size.width(), 60, size.width(), size.height()));
  }
  aPainter.fillRect(QRectF(kMargin, 260, kBodyWidth, 6), FromBGR(aInput.Options.HeadlineBGColor));
  double y = 280;
  TText project(Q(Component(values, "Header_Projekt")), Font(20, true), kBodyWidth, aDevice);
  project.Paint(aPainter, QPointF(kMargin, y));
  y += project.Height() + 10;
  const char* const lines[] = {"Header_Projektnummer", "Header_Beschreibung", "Header_Bearbeiter", "Header_Date",
                               "Header_Version"};
  for (const char* name : lines) {
    TText text(Q(Component(values, name)), Font(11), kBodyWidth, aDevice);
    text.Paint(aPainter, QPointF(kMargin, y));
    // An empty component adds neither height nor gap, so the lines below close up.
    y += std::max(text.Height(), 0.0) + (text.Height() > 0 ? 6 : 0);
  }
}

}  // namespace

void LogPrint(const std::string& aText) { std::clog << aText << '\n'; }

std::vector<TBlock> LayoutSubReport(const TSubReport& aSubReport, const TLayoutContext& aContext) {
  // Runs through the table until the name matches; an unknown name is logged and still printed, so
  // its data is not lost.
  for (const TTemplateEntry& entry : kTemplates)
    if (aSubReport.Name == entry.Name) return entry.Layout(aSubReport, aContext);
  LogPrint("Print: no template for \"" + aSubReport.Module + "\" / \"" + aSubReport.Name +
           "\"; drawn as labels and values");
  return LayoutGeneric(aSubReport, aContext);
}

std::optional<QSize> TemplatePictureSize(const std::string& aModule, const std::string& aPicture) {
  for (const TPictureSizeEntry& entry : kPictureSizes)
    if (aModule == entry.Module && aPicture == entry.Picture) return entry.Size;
  return std::nullopt;
}

// Returns the block indices of each page and leaves the blocks untouched. There is at least one
// page, even without blocks, so a report without content still gets its frame.
std::vector<std::vector<std::size_t>> Paginate(const std::vector<TBlock>& aBlocks, double aPageHeight) {
  std::vector<std::vector<std::size_t>> pages(1);
  double used = 0;
  std::size_t i = 0;
  while (i < aBlocks.size()) {
    if (aBlocks[i].PageBreak) {
      // A break on a page that is still empty opens no other, so two breaks in a row give no blank
      // page.
      if (!pages.back().empty()) pages.emplace_back();
      used = 0;
      ++i;
      continue;
    }
    // A run of keep-with-next blocks goes with the first block after it.
    std::size_t end = i;
    double height = aBlocks[i].Height;
    // With a title of 30, a subtitle of 25 and a row of 20, the run is 75 high and moves as one. A
    // page break ends the run, since nothing after it can share the page.
    while (aBlocks[end].KeepWithNext && end + 1 < aBlocks.size() && !aBlocks[end + 1].PageBreak) {
      ++end;
      height += aBlocks[end].Height;
    }
    // A block that opens a page stands under its table's head again.
    const auto openPage = [&](std::size_t aBlock) {
      pages.emplace_back();
      // The repeated head takes room that no index on the page shows. RenderReport paints it under
      // the same condition, and the two must agree or the page would overflow.
      used = aBlocks[aBlock].Head ? aBlocks[aBlock].Head->Height : 0;
    };
    // With 600 of 665.89 points used, a run of 75 opens a new page. A run higher than a page gains
    // nothing from that and is left to the single steps below.
    if (used + height > aPageHeight && !pages.back().empty() && height <= aPageHeight) openPage(i);
    // Checked again after the page change, because a repeated head may have taken the room the run
    // needed.
    if (height <= aPageHeight - used) {
      for (std::size_t k = i; k <= end; ++k) pages.back().push_back(k);
      used += height;
      i = end + 1;
      continue;
    }
    // The run is taller than a page: its blocks go one by one (a block taller than a page
    // stands alone and is clipped).
    if (used + aBlocks[i].Height > aPageHeight && !pages.back().empty()) openPage(i);
    pages.back().push_back(i);
    used += aBlocks[i].Height;
    // Advances by one block only, so the rest of the run is measured afresh and may fit together
    // on the next page.
    ++i;
  }
  // A break at the very end leaves an empty page behind; it is dropped, but the first page stays.
  if (pages.size() > 1 && pages.back().empty()) pages.pop_back();
  return pages;
}

std::vector<std::uint8_t> RenderReport(const TReportInput& aInput) {
  QByteArray bytes;
  {
    // The inner scope destroys writer and buffer before the bytes are read below, so nothing can
    // still write to them.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_4);
    // At 72 dots an inch one painter unit is one point, which the constants of this layout count
    // on. It must be set before the texts are measured.
    writer.setResolution(72);
    // The page margins are zero because the layout adds its own; otherwise they would be applied
    // twice.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setCreator("AnchorStudio");
    // The document's title is the report's description (the anchor of the calculation).
    writer.setTitle(Q(Component(aInput.StaticValues, "Header_Beschreibung")));
    // The same date goes to MakeDeterministic at the end, so the metadata packet and the
    // document's dates agree.
    writer.setDocumentXmpMetadata(XmpPacket(aInput.Options.Date));

    const TLayoutContext context{aInput.Options, &writer, kBodyWidth};
    std::vector<TBlock> blocks;
    for (const TSubReport& sub : aInput.SubReports)
      for (TBlock& block : LayoutSubReport(sub, context)) blocks.push_back(std::move(block));
    // Paging is complete before painting starts, since each page shows the number of the last one.
    const auto pages = Paginate(blocks, kBodyBottom - kBodyTop);

    QPainter painter;
    if (!painter.begin(&writer)) throw std::runtime_error("Print: the PDF writer cannot start");
    painter.setRenderHint(QPainter::Antialiasing);
    bool first = true;
    if (aInput.Options.DisplayTitelblatt) {
      PaintTitlePage(painter, aInput, &writer);
      // The title page uses the page the writer starts with, so the first body page then needs a
      // new one.
      first = false;
    }
    const std::int64_t start = aInput.Options.StartPageNumber;
    // The title page is not counted: start 5 with three body pages gives "5 / 7" to "7 / 7". The
    // sum is formed in 64 bits so that a high start number does not overflow.
    const std::int64_t last = start + static_cast<std::int64_t>(pages.size()) - 1;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      if (!first) writer.newPage();
      first = false;
      PaintHeader(painter, aInput, &writer);
      const bool lastPage = p + 1 == pages.size();
      const std::string pageText = aInput.Options.ShowPageNumbers
                                       ? std::to_string(start + static_cast<std::int64_t>(p)) + " / " + std::to_string(last)
                                       : std::string();
      // With PrintOnLastPage set, the contact lines appear on the last page only; otherwise they
      // are on every body page.
      PaintFooter(painter, aInput, &writer, pageText, !aInput.Options.PrintOnLastPage || lastPage);
      double y = kBodyTop;
      const auto paint = [&](const TBlock& aBlock) {
        if (aBlock.Paint) {
          painter.save();
          // A block higher than the body is cut off here and does not run into the footer. Two
          // points more on each side let lines drawn at the edges through.
          painter.setClipRect(QRectF(kMargin - 2, kBodyTop, kBodyWidth + 4, kBodyBottom - kBodyTop));
          aBlock.Paint(painter, QRectF(kMargin, y, kBodyWidth, aBlock.Height));
          painter.restore();
        }
        // Moves on even for a block that paints nothing, so positions follow the heights Paginate
        // added up.
        y += aBlock.Height;
      };
      // A table that goes on from the page before shows its head again.
      if (p > 0 && !pages[p].empty() && blocks[pages[p].front()].Head) paint(*blocks[pages[p].front()].Head);
      for (std::size_t index : pages[p]) paint(blocks[index]);
    }
    // Completes the document; before this the buffer does not hold a whole PDF.
    painter.end();
  }
  return MakeDeterministic(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), aInput.Options.Date);
}

}  // namespace print
