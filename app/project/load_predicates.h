#pragma once
// Which load components act on a design case's anchor layout. The loads page, the scene, the
// report, the project checks and the calculation all ask these, so that a component that
// cannot act is neither shown nor calculated.

#include "model/enums/anchor_types.h"

namespace app {

class TAnchorPosition;

/// False for da1_0, da2_2, da4_2, da4_4, da6_2, da6_3 and da6_4.
bool IsLoadMxUsed(model::TAnchorArrangement aArrangement);
/// Whether a shear load in y can act: da2_2 and da4_4 only with the profile on the anchors'
/// z axis (da4_4 also turned by 90 degrees); any group of two or three anchors; a group
/// without slotted holes that is not a single anchor; otherwise only with the profile at the
/// anchors' mean z.
bool IsLoadVyUsed(const TAnchorPosition& aCase);
/// The same for z with y and z exchanged (da4_4 turned by 0 or 180 degrees).
/// A group without anchors rules nothing out: both answer true.
bool IsLoadVzUsed(const TAnchorPosition& aCase);

}  // namespace app
