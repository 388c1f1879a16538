// Entry point: joins the arguments into the command line that start-up parses.
#include <string>

#include "app/startup.h"

int main(int argc, char** argv) {
    std::string commandLine = argc > 0 ? argv[0] : "vask-client";
    for (int i = 1; i < argc; ++i) {
        commandLine += ' ';
        commandLine += argv[i];
    }
    return WinMain(commandLine.c_str(), 1);
}
