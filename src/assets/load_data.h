// The model and texture openers: a .bmd by folder, stem and number into a model slot, and the
// textures named by its meshes.
#pragma once
#include <string>
#include <vector>

class CLoadData {
public:
    virtual ~CLoadData() = default;
    // Loads folder + "<stem>.bmd" (number -1), "<stem>0<n>.bmd" (n below 10) or "<stem><n>.bmd".
    void OpenModel(int slot, const char* folder, const char* stem, int number = -1);
    // Loads every mesh texture of the model from "Data\" + folder + its texture name.
    void OpenTexture(int slot, const char* folder, int wrap = 0x2901, int filter = 0x2600, bool check = true);
    // Adds the pictures OpenTexture would read for the slot's meshes now, in mesh order, as the texture
    // registry gets their paths; those loaded under their names already are left out.
    static void ListTexturePictures(int slot, const char* folder, std::vector<std::string>& out);
    // The file name OpenModel builds.
    static void MakeModelFileName(char* out, int cap, const char* stem, int number);
};

extern CLoadData g_LoadData;
