// The model headers must compile after a windowing header that defines None as a macro,
// and must leave that macro as they found it.
#define None 0L
#include "model/enums/duebel_types.h"

static_assert(None == 0L);
#undef None

#include <gtest/gtest.h>

TEST(Enumerations, MemberNoneSurvivesTheX11Macro) {
  EXPECT_EQ(core::EnumName(model::TKrafteinleitungType::None), "None");
}
