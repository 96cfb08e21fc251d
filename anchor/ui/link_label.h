#pragma once
// TQRTLinkLabel: a label that looks and reacts like a link: hand cursor, link colour, another
// colour and an underline while the mouse is over it. Colours are given as 24-bit values with
// red in the low byte, as the forms store them.

#include <QColor>
#include <QFont>
#include <QLabel>

#include <cstdint>

namespace anchor::ui {

/// A 24-bit colour value with red in the low byte.
QColor ColorFromRgbValue(std::uint32_t aValue);

class TQRTLinkLabel : public QLabel {
  Q_OBJECT
 public:
  static constexpr std::uint32_t kLinkColor = 0xCC6600;
  static constexpr std::uint32_t kHoverColor = 0xFF9933;

  explicit TQRTLinkLabel(QWidget* aOwner = nullptr);

  QColor HoverColor() const { return fHoverFontColor; }
  void SetHoverColor(const QColor& aValue) { fHoverFontColor = aValue; }
  bool UnderlineOnHover() const { return fUnderlineOnHover; }
  void SetUnderlineOnHover(bool aValue) { fUnderlineOnHover = aValue; }
  bool Hovered() const { return fHovered; }
  /// Entering takes the hover look, leaving the remembered normal look; a disabled label
  /// only follows the state.
  void SetHovered(bool aValue);

  /// The font colour the label shows.
  QColor FontColor() const;
  void SetFontColor(const QColor& aValue);

 signals:
  void clicked();

 protected:
  void enterEvent(QEnterEvent* aEvent) override;
  void leaveEvent(QEvent* aEvent) override;
  void mouseReleaseEvent(QMouseEvent* aEvent) override;

 private:
  QColor fNormalFontColor;
  QColor fHoverFontColor;
  QFont fNormalFontStyle;
  bool fUnderlineOnHover = true;
  bool fHovered = false;
};

}  // namespace anchor::ui
