// Tests of the cloth sets: capes by class, wing and armour, the armour piece, monster cloths, the
// pants capes of the part renderer and the release of a torn set.
#include <gtest/gtest.h>

#include <vector>

#include "assets/bone_animation.h"
#include "characters/character_cloth.h"
#include "characters/cloth/physics_cloth_mesh.h"
#include "characters/cloth_fixture.h"

namespace {

// Drives the making, drawing and release of a character's cloths, and reads the outcome from the
// object's slots and the recorded GL calls. Each test starts from character 0, reset, with its
// wing and body parts at -1. Dress sets what the cape rules look at, a creation function or a draw
// then builds the set, and Piece and Made look into its slots. The character is global and its
// bone matrices are borrowed, so TearDown deletes the cloths and drops the pointer before the
// reset.
class ClothSetTest : public clothtest::ClothTest {
protected:
    void SetUp() override {
        ClothTest::SetUp();
        c = &g_Characters[0];
        c->Reset();
        c->Object.Type = clothtest::kModel;
        c->Object.BoneTransform = owner.BoneTransform;  // borrowed from the fixture's owner
        c->Wing.Type = -1;
        for (CharacterPart& p : c->BodyPart) p.Type = -1;
    }
    void TearDown() override {
        DeleteCharacterCloth(c, &c->Object, nullptr);
        c->Object.BoneTransform = nullptr;
        c->Reset();
        ClothTest::TearDown();
    }
    void Dress(int baseClass, int wing, int armour) {
        c->Class = static_cast<uint8_t>(baseClass);
        c->Wing.Type = static_cast<int16_t>(wing);
        c->BodyPart[2].Type = static_cast<int16_t>(armour);
    }
    CPhysicsCloth* Piece(int i) { return GetObjectCloth(&c->Object, i); }
    // A filled slot is not enough: a cloth that was never created, or was refused, has no owner,
    // so the owner tells a live piece from an empty one.
    bool Made(int i) { return Piece(i) && Piece(i)->GetOwner() == &c->Object; }
    // The draw also builds the set when there is none, so tests call this just to bring the set up
    // to date. The record is cleared first, so the result covers this draw alone. A piece drawn on
    // both sides adds 2.
    int DrawnQuadLists() {
        glrec::Clear();
        RenderCharacterCape(c, &c->Object, nullptr);
        return glrec::Count("Begin", GL_QUADS);
    }

    CHARACTER* c = nullptr;
};

}  // namespace

TEST_F(ClothSetTest, ClassFourWithWing7321AndArmour9383HasSixPiecesAndLosesPieceThreeWithTheArmour) {
    Dress(4, 7321, 9383);
    DrawnQuadLists();
    ASSERT_EQ(c->Object.ClothCount, 6);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Made(i)) << i;
    // GetFlags returns a signed int, and 0xC0000205 has the top bit set, so the expected value is
    // cast to the same negative number.
    EXPECT_EQ(Piece(0)->GetFlags(), static_cast<int>(0xC0000205u));
    EXPECT_EQ(Piece(2)->GetFrontTexture(), 30552);
    EXPECT_EQ(Piece(3)->GetFrontTexture(), 32277);
    EXPECT_EQ(Piece(3)->GetFlags(), 0x1406);
    EXPECT_EQ(Piece(4)->GetFrontTexture(), 30553);
    EXPECT_EQ(Piece(2)->GetColliderCount(), 4);
    EXPECT_EQ(Piece(4)->GetColliderCount(), 2);

    // Armour 9400 has no piece of its own. Slot 3 is emptied but the count stays 6, because pieces
    // 4 and 5 lie behind it; loops over the set must therefore accept a hole.
    c->BodyPart[2].Type = 9400;
    DrawnQuadLists();
    EXPECT_FALSE(Made(3));
    EXPECT_EQ(c->Object.ClothCount, 6);
    for (int i : {0, 1, 2, 4, 5}) EXPECT_TRUE(Made(i)) << i;

    // Back to the armour: piece 3 is made again, now from the later rule.
    c->BodyPart[2].Type = 9393;
    DrawnQuadLists();
    ASSERT_TRUE(Made(3));
    EXPECT_EQ(Piece(3)->GetFrontTexture(), 30559);
    EXPECT_EQ(Piece(3)->GetFlags(), 0x1407);
    EXPECT_FLOAT_EQ(Piece(3)->GetOffset()[1], 8.0f);
}

TEST_F(ClothSetTest, ClassFourWithAnotherWingCountsTheArmourPieceFromTheSecondDraw) {
    // 4 | 8 is class 12, which still gets the set of class 4.
    Dress(4 | 8, 7411, 9383);
    // The draw that builds the set counts three pieces and leaves the armour piece in slot 3
    // undrawn. The second draw counts it, which adds its front and back lists, hence first + 2.
    const int first = DrawnQuadLists();
    EXPECT_EQ(c->Object.ClothCount, 3);
    EXPECT_TRUE(Made(3));  // made, not yet counted
    EXPECT_EQ(Piece(2)->GetFrontTexture(), 30550);
    EXPECT_EQ(Piece(2)->GetFlags(), 0x1005);
    const int second = DrawnQuadLists();
    EXPECT_EQ(c->Object.ClothCount, 4);
    EXPECT_EQ(second, first + 2);
    EXPECT_EQ(Piece(3)->GetFlags(), 0x1407);  // 0x1406 | 0x1407
    EXPECT_FLOAT_EQ(Piece(3)->GetOffset()[1], 8.0f);
    EXPECT_EQ(Piece(3)->GetColliderCount(), 2);
    // Here the armour piece is the last one, so taking the armour off lowers the count to 3 again,
    // unlike the six-piece set, which keeps its count.
    c->BodyPart[2].Type = -1;
    DrawnQuadLists();
    EXPECT_EQ(c->Object.ClothCount, 3);
    EXPECT_FALSE(Made(3));
}

TEST_F(ClothSetTest, ClassSixWithWing7499DrawsPieceZeroOnly) {
    Dress(6, 7499, -1);
    glrec::Clear();
    RenderCharacterCape(c, &c->Object, nullptr);
    // The count covers three slots although just slot 0 holds a made cloth; drawing has to pass
    // over the other two.
    EXPECT_EQ(c->Object.ClothCount, 3);
    EXPECT_TRUE(Made(0));
    EXPECT_FALSE(Made(1));
    EXPECT_FALSE(Made(2));
    EXPECT_EQ(Piece(0)->GetFrontTexture(), 32481);
    EXPECT_EQ(glrec::Count("Begin", GL_QUADS), 2);        // front and back of piece 0
    // A grid of 10 by 10 vertices has 9 * 9 cells of four corners each, drawn on two sides: 648
    // vertices.
    EXPECT_EQ(glrec::Count("Vertex3f"), 2 * 9 * 9 * 4);  // its 10 x 10 grid
}

TEST_F(ClothSetTest, ClassSixWithWing7331HasThreeDrawnPieces) {
    Dress(6, 7331, -1);
    EXPECT_EQ(DrawnQuadLists(), 6);
    EXPECT_EQ(Piece(0)->GetFrontTexture(), 32476);
    // The flags of pieces 1 and 2 differ in bit 0x4000. With bit 0x8000 set, that bit turns the
    // side push of the wind around, as the vertex test in cloth_simulation_test.cpp shows.
    EXPECT_EQ(Piece(1)->GetFlags(), 0x9000);
    EXPECT_EQ(Piece(2)->GetFlags(), 0xD000);
}

// The order matters where two rules fit: monster type 55 and type 0 both wear wing 7320, yet type
// 55 gets its own texture 30545 and not the 30551 of the wing. The last row, with neither, is the
// plain cape, whose front and back textures differ.
TEST_F(ClothSetTest, OtherOwnersGetOnePieceInTheirOrder) {
    struct Case {
        int monsterType, wing, front, back, flags;
    } cases[] = {{55, 7320, 30545, 30545, 0x1001},
                 {361, -1, 32249, 32249, 0x1008},
                 {0, 7320, 30551, 30551, 0x1405},
                 {0, -1, 30543, 30544, 0x405}};
    for (const Case& k : cases) {
        // The set of the previous case has to go first, so that each case is built from empty
        // slots.
        DeleteCharacterCloth(c, &c->Object, nullptr);
        Dress(1, k.wing, -1);
        c->MonsterType = static_cast<int16_t>(k.monsterType);
        CreateCapeCloth(c, &c->Object);
        EXPECT_EQ(c->Object.ClothCount, 1);
        EXPECT_EQ(Piece(0)->GetFrontTexture(), k.front) << k.monsterType;
        EXPECT_EQ(Piece(0)->GetBackTexture(), k.back) << k.monsterType;
        EXPECT_EQ(Piece(0)->GetFlags(), k.flags) << k.monsterType;
    }
}

TEST_F(ClothSetTest, ASetMadeForOneClassStaysInsideItsArrayWhenTheClassChanges) {
    Dress(6, 7331, 9383);
    CreateCapeCloth(c, &c->Object);
    ASSERT_EQ(c->Object.ClothCount, 3);
    c->Class = 4;  // the armour rule now meets a count of 3
    // The set already exists, so a single draw both makes and counts piece 3, where a freshly
    // built set needs two. Slot 3 lies past the count of 3, so the array needs room beyond the
    // pieces in use.
    DrawnQuadLists();
    EXPECT_EQ(c->Object.ClothCount, 4);
    EXPECT_TRUE(Made(3));
}

TEST_F(ClothSetTest, MonsterClothsByType) {
    for (auto [type, texture] : {std::pair{71, 30546}, {74, 30548}, {301, 30548}, {77, 32227}}) {
        DeleteCharacterCloth(c, &c->Object, nullptr);
        c->MonsterType = static_cast<int16_t>(type);
        ASSERT_TRUE(CreateMonsterCloth(c, &c->Object));
        EXPECT_EQ(Piece(0)->GetFrontTexture(), texture) << type;
        // 0x1100 contains the stiff bit 0x100, so these cloths have no hard length limits and do
        // not tear when overstretched.
        EXPECT_EQ(Piece(0)->GetFlags(), 0x1100);
    }
    DeleteCharacterCloth(c, &c->Object, nullptr);
    c->MonsterType = 3;
    EXPECT_FALSE(CreateMonsterCloth(c, &c->Object));
    EXPECT_EQ(c->Object.Cloths, nullptr);
}

TEST_F(ClothSetTest, MeshClothMonsterIsReleasedAsTheClassItWasMadeWith) {
    std::vector<BmdMesh> meshes(3);
    std::vector<BmdVertex> vertices(3);
    std::vector<BmdTriangle> triangles(1);
    meshes[2].VertexCount = 3;
    meshes[2].TriangleCount = 1;
    meshes[2].Vertices = vertices.data();
    meshes[2].Triangles = triangles.data();
    triangles[0].VertexIndex[0] = 0, triangles[0].VertexIndex[1] = 1, triangles[0].VertexIndex[2] = 2;
    vertices[0].Node = vertices[1].Node = 18;
    g_TransformedVertices[2][2][2] = -10.0f;
    BmdModel& model = g_ModelTable[clothtest::kModel];
    model.Meshes = meshes.data();
    model.MeshCount = 3;
    c->MonsterType = 89;
    ASSERT_TRUE(CreateMonsterCloth(c, &c->Object));
    EXPECT_NE(dynamic_cast<CPhysicsClothMesh*>(Piece(0)), nullptr);
    EXPECT_EQ(Piece(0)->GetColliderCount(), 2);
    // One link for each edge of the single triangle.
    EXPECT_EQ(Piece(0)->GetLinkCount(), 3);
    EXPECT_EQ(Piece(1), nullptr);
    EXPECT_TRUE(RenderObjectCloth(c, &c->Object, nullptr));
    EXPECT_EQ(glrec::Count("Begin"), 0);  // a mesh cloth writes the buffer only
    DeleteCharacterCloth(c, &c->Object, nullptr);
    EXPECT_EQ(c->Object.Cloths, nullptr);
    // The mesh arrays are locals of this test while the model table is global, so the pointers are
    // cleared before the vectors die.
    model.Meshes = nullptr;
    model.MeshCount = 0;
}

TEST_F(ClothSetTest, SkinClothHasTwoPiecesWithTheirWind) {
    CreateSkinCloth(&c->Object);
    EXPECT_EQ(c->Object.ClothCount, 2);
    EXPECT_EQ(Piece(0)->GetFrontTexture(), 32310);
    EXPECT_EQ(Piece(1)->GetFrontTexture(), 32311);
    EXPECT_EQ(Piece(1)->GetVertexCount(), 16);
}

TEST_F(ClothSetTest, ATornPieceDeletesTheWholeSetAndTheBodyPartCapes) {
    Dress(4, 7321, 9383);
    CreateCapeCloth(c, &c->Object);
    // The slot takes over this cloth: the test never deletes it and expects the release of the set
    // to empty the slot.
    c->BodyPart[3].Cloths[0] = new CPhysicsClothMesh();
    c->BodyPart[3].ClothCount = 1;
    // The first six vertices stay and the next 24 drop by 5000, which overstretches the links
    // between them. Piece 0 lacks the stiff bit 0x100, so it can tear.
    for (int n = 6; n < 30; ++n) Piece(0)->GetVertices()[n].Position[2] -= 5000.0f;
    glrec::Clear();
    EXPECT_FALSE(RenderObjectCloth(c, &c->Object, nullptr));
    EXPECT_EQ(glrec::Count("Begin"), 0);
    EXPECT_EQ(c->Object.Cloths, nullptr);
    EXPECT_EQ(c->Object.ClothCount, 0);
    EXPECT_EQ(c->BodyPart[3].Cloths[0], nullptr);
    // The next draw makes the set again from its rest shape.
    DrawnQuadLists();
    EXPECT_EQ(c->Object.ClothCount, 6);
}

TEST_F(ClothSetTest, PantsCapeIsMadeSteppedAndWrittenIntoTheMeshBuffer) {
    std::vector<BmdMesh> meshes(3);
    std::vector<BmdVertex> vertices(40);
    std::vector<BmdTriangle> triangles(56);
    std::vector<BmdTexCoord> coords(40);
    // 40 vertices and 56 triangles fit a grid of 5 by 8: 4 * 7 cells of two triangles each.
    meshes[2].VertexCount = 40;
    meshes[2].TriangleCount = 56;
    meshes[2].TexCoordCount = 40;
    meshes[2].Vertices = vertices.data();
    meshes[2].Triangles = triangles.data();
    meshes[2].TexCoords = coords.data();
    BmdModel& pants = g_ModelTable[5763];
    pants.Meshes = meshes.data();
    pants.MeshCount = 3;
    CharacterPart& part = c->BodyPart[3];
    // A marker in the last vertex of the buffer; the comparison below holds only if the cape has
    // written over it.
    for (int k = 0; k < 3; ++k) g_TransformedVertices[2][39][k] = 12345.0f;
    RenderPartCloth(&c->Object, &part, 5763);
    ASSERT_NE(part.Cloths[0], nullptr);
    EXPECT_EQ(part.Cloths[1], nullptr);
    EXPECT_EQ(part.ClothCount, 1);
    CPhysicsCloth* cape = part.Cloths[0];
    EXPECT_EQ(cape->GetOwner(), &c->Object);
    EXPECT_EQ(cape->GetColliderCount(), 1);
    // Only the low 16 bits are compared; higher flag bits may be set as well.
    EXPECT_EQ(cape->GetFlags() & 0xFFFF, 0x1406);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(g_TransformedVertices[2][39][k], cape->GetVertices()[39].Position[k]);
    RenderPartCloth(&c->Object, &part, 5763);
    EXPECT_EQ(part.Cloths[0], cape);  // kept between draws
    RenderPartCloth(&c->Object, &part, 9403);  // no longer a caped pants model
    EXPECT_EQ(part.Cloths[0], nullptr);
    EXPECT_EQ(part.ClothCount, 0);
    pants.Meshes = nullptr;
    pants.MeshCount = 0;
}
