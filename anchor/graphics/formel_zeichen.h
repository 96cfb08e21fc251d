#pragma once
// Text of a node shared by measuring and drawing: with Greek symbols on, a text holding a Greek
// letter is set character by character, the letters in the node's special-character font.

#include <QPoint>
#include <QSize>
#include <QString>

#include "anchor/graphics/formel_baum.h"

namespace anchor::graphics {

// Measures aText character by character (widths summed, largest height); with aDrawAt also
// draws the characters one after another from there.
QSize ZeichenweiseText(FormulaCanvas& aCanvas, const TFormelKnoten& aKnoten, const QString& aText,
                       const QPoint* aDrawAt);
// The node's operator text, measured (and drawn at aDrawAt when given).
QSize OperatorText(FormulaCanvas& aCanvas, const TFormelKnoten& aKnoten, const QPoint* aDrawAt);

}  // namespace anchor::graphics
