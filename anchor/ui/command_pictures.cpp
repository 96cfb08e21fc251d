#include "anchor/ui/command_pictures.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace anchor::ui {

QIcon CommandPicture(const char* aName) {
  // Drawn here rather than through the image plug-ins, so that no plug-in can be missing.
  QSvgRenderer renderer(QStringLiteral(":/anchor_ui/commands/%1.svg").arg(QLatin1String(aName)));
  QIcon icon;
  if (!renderer.isValid()) return icon;
  for (const int size : {16, 24, 32}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace anchor::ui
