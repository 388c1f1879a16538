// Entry point: joins the arguments into the command line that start-up parses.
#include <string>

#include "app/startup.h"

int main(int argc, char** argv) {
    // The program's own path in the game's spelling, so its name is what follows the last backslash.
    std::string commandLine = argc > 0 ? argv[0] : "vask-client";
    for (char& c : commandLine)
        if (c == '/') c = '\\';
    for (int i = 1; i < argc; ++i) {
        commandLine += ' ';
        commandLine += argv[i];
    }
    return WinMain(commandLine.c_str(), 1);
}
