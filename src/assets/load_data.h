// The model and texture openers: a .bmd by folder, stem and number into a model slot, and the
// textures named by its meshes.
#pragma once

class CLoadData {
public:
    virtual ~CLoadData() = default;
    // Loads folder + "<stem>.bmd" (number -1), "<stem>0<n>.bmd" (n below 10) or "<stem><n>.bmd".
    void OpenModel(int slot, const char* folder, const char* stem, int number = -1);
    // Loads every mesh texture of the model from "Data\" + folder + its texture name.
    void OpenTexture(int slot, const char* folder, int wrap = 0x2901, int filter = 0x2600, bool check = true);
    // The file name OpenModel builds.
    static void MakeModelFileName(char* out, int cap, const char* stem, int number);
};

extern CLoadData g_LoadData;
