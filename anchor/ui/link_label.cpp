/*
 * Switches a label between a normal and a hover look, and emits clicked() when the left button is
 * released over it. The constructor, enterEvent and leaveEvent all work through the palette and
 * SetHovered.
 */
#include "anchor/ui/link_label.h"

#include <QMouseEvent>

namespace anchor::ui {

QColor ColorFromRgbValue(std::uint32_t aValue) {
  // kLinkColor 0xCC6600 gives red 0x00, green 0x66 and blue 0xCC, a blue tone.
  return QColor(aValue & 0xFF, (aValue >> 8) & 0xFF, (aValue >> 16) & 0xFF);
}

TQRTLinkLabel::TQRTLinkLabel(QWidget* aOwner) : QLabel(aOwner) {
  setCursor(Qt::PointingHandCursor);
  SetFontColor(ColorFromRgbValue(kLinkColor));
  fHoverFontColor = ColorFromRgbValue(kHoverColor);
  fNormalFontColor = FontColor();
  fNormalFontStyle = font();
}

QColor TQRTLinkLabel::FontColor() const { return palette().color(QPalette::WindowText); }

void TQRTLinkLabel::SetFontColor(const QColor& aValue) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, aValue);
  setPalette(p);
}

void TQRTLinkLabel::SetHovered(bool aValue) {
  if (aValue == fHovered) return;
  fHovered = aValue;
  if (!isEnabled()) return;
  if (aValue) {
    // The normal look is taken afresh on each entry, so a colour or font set since the last hover
    // comes back on leaving.
    fNormalFontColor = FontColor();
    fNormalFontStyle = font();
    SetFontColor(fHoverFontColor);
    if (fUnderlineOnHover) {
      QFont f = font();
      f.setUnderline(true);
      setFont(f);
    }
  } else {
    SetFontColor(fNormalFontColor);
    if (fUnderlineOnHover) setFont(fNormalFontStyle);
  }
}

void TQRTLinkLabel::enterEvent(QEnterEvent* aEvent) {
  QLabel::enterEvent(aEvent);
  SetHovered(true);
}

void TQRTLinkLabel::leaveEvent(QEvent* aEvent) {
  QLabel::leaveEvent(aEvent);
  SetHovered(false);
}

void TQRTLinkLabel::mouseReleaseEvent(QMouseEvent* aEvent) {
  QLabel::mouseReleaseEvent(aEvent);
  // A press that is dragged off the label and released outside does not count as a click.
  if (aEvent->button() == Qt::LeftButton && rect().contains(aEvent->position().toPoint())) emit clicked();
}

}  // namespace anchor::ui
