#pragma once
// The pictures of the program's commands. They ship in the program's resources and never come
// from a desktop icon theme, which a plain machine does not have.

#include <QIcon>

namespace anchor::ui {

/// The command picture aName (":/anchor_ui/commands/<aName>.svg") drawn at 16, 24 and 32
/// pixels; a null icon when the resource is missing.
QIcon CommandPicture(const char* aName);

}  // namespace anchor::ui
