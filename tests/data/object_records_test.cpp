// The object record's per-tick alpha easing.
#include <gtest/gtest.h>

#include "data/object_records.h"

TEST(ObjectRecords, UpdateObjectAlphaEasesTowardItsTarget) {
    OBJECT o;
    // Fade-in steps: 0.05 a tick, stopping at 0 and 1; the blend-mesh light follows alpha down.
    o.AlphaFade = 1;
    o.Alpha = 0.98f;
    o.AlphaTarget = 1.0f;
    o.BlendMeshLight = 2.0f;
    EXPECT_EQ(UpdateObjectAlpha(&o), &o);
    EXPECT_FLOAT_EQ(o.Alpha, 1.0f);
    EXPECT_FLOAT_EQ(o.BlendMeshLight, 1.0f);
    o.AlphaTarget = 0.0f;
    o.Alpha = 0.03f;
    UpdateObjectAlpha(&o);
    EXPECT_FLOAT_EQ(o.Alpha, 0.0f);
    EXPECT_FLOAT_EQ(o.BlendMeshLight, 0.0f);
    o.Alpha = 0.5f;
    o.AlphaTarget = 0.5f;
    UpdateObjectAlpha(&o);
    EXPECT_FLOAT_EQ(o.Alpha, 0.5f);
    // Without the flag: a tenth of the distance each tick.
    o.AlphaFade = 0;
    o.Alpha = 0.0f;
    o.AlphaTarget = 1.0f;
    o.BlendMeshLight = 0.05f;
    UpdateObjectAlpha(&o);
    EXPECT_FLOAT_EQ(o.Alpha, 0.1f);
    EXPECT_FLOAT_EQ(o.BlendMeshLight, 0.05f);  // below alpha: kept
    UpdateObjectAlpha(&o);
    EXPECT_FLOAT_EQ(o.Alpha, 0.19f);
}
