// datakit family "pets": Data\Local\pet.bmd, the records of the pet items, and their generated models.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "assets/model_writer.h"
#include "datakit/datakit.h"
#include "datakit/shapes.h"
#include "datakit/table_common.h"
#include "datakit/textures.h"
#include "pets/pet_file.h"

using namespace datakit;

namespace {

// Writes a flyer model and a checker picture for each usable row of pets.txt and gathers the rows'
// records into one pet.bmd at the end. DumpPets parses that file and prints a line per record. The
// actions and speeds of a record run in parallel, and both directions rely on the two lists being
// equally long.
constexpr int kSampleSlots = 4;  // N of the sample file: room for every sample record's slots

// Splits at commas and converts through atof, so one template serves whole numbers and fractions.
// Empty text gives an empty list, and "5,,7" gives 5, 0, 7.
template <class T>
std::vector<T> List(const std::string& text) {
    std::vector<T> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) out.push_back(static_cast<T>(std::atof(part.c_str())));
    return out;
}

bool BuildPets(const BuildContext& ctx) {
    std::vector<PetFileRecord> records;
    bool ok = true;
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/pets.txt")) {
        if (r.size() < 11) continue;
        PetFileRecord rec;
        rec.itemIndex = static_cast<int32_t>(Num(r, 0));
        rec.blendMesh = static_cast<int32_t>(Num(r, 1));
        rec.scale = static_cast<float>(std::atof(r[2].c_str()));
        rec.actions = List<int32_t>(r[3]);
        rec.speeds = List<float>(r[4]);
        // Makes the speeds match the actions: three actions with the single speed 0.4 get 0.4,
        // 0.5, 0.5, and surplus speeds are dropped.
        rec.speeds.resize(rec.actions.size(), 0.5f);
        if (static_cast<int>(rec.actions.size()) > kSampleSlots) {
            std::fprintf(stderr, "datakit: pets.txt: pet %d has more than %d slots\n", rec.itemIndex, kSampleSlots);
            // Ends the build before pet.bmd is written, though models and pictures of earlier rows
            // are already out.
            return false;
        }
        records.push_back(rec);
        const std::string& folder = r[5];
        const std::string& file = r[6];
        const std::string& texture = r[7];
        const ModelSource m = FigureModel(file.substr(0, file.rfind('.')), {0, 1}, texture, 0.25f, BodyPlan::FLYER);
        ok &= WriteOut(ctx, (folder + file).c_str(), WriteModelFile(m, 12, false));
        ok &= WriteContainerPicture(ctx, folder + texture, 32, 32,
                                    MakePicture(32, 32, "checker", std::atoi(r[8].c_str()), std::atoi(r[9].c_str()),
                                                std::atoi(r[10].c_str())));
    }
    // The record file is written only if every model and picture succeeded.
    return ok && WriteOut(ctx, "Data\\Local\\pet.bmd", WritePetFile(records, kSampleSlots));
}

DumpResult DumpPets(const std::string& path, const std::vector<unsigned char>& bytes) {
    if (!IsFile(path, "pet.bmd")) return DumpResult::NotMine;
    std::vector<PetFileRecord> records;
    if (!ParsePetFile(bytes.data(), bytes.size(), records)) return Refused(path, "damaged header, block or checksum");
    std::printf("# index\tblendMesh\tscale\tactions\tspeeds\n");
    for (const PetFileRecord& rec : records) {
        std::string actions, speeds;
        for (size_t i = 0; i < rec.actions.size(); ++i) {
            char speed[32];
            // The index runs over the actions, so it is valid for speeds only while both lists
            // have the same length.
            std::snprintf(speed, sizeof speed, "%s%g", i ? "," : "", rec.speeds[i]);
            actions += (i ? "," : "") + std::to_string(rec.actions[i]);
            speeds += speed;
        }
        std::printf("%d\t%d\t%g\t%s\t%s\n", rec.itemIndex, rec.blendMesh, rec.scale, actions.c_str(), speeds.c_str());
    }
    return DumpResult::Printed;
}

}  // namespace

DATAKIT_REGISTER("pets", BuildPets, DumpPets);
